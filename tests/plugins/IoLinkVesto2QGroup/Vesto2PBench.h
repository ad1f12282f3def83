#pragma once

// The Vesto2P window on the simulated pressure sensor behind the master on a pseudo-terminal, as
// the family's GUI tests drive it.
#include "IoLinkWindowBench.h"
#include "PromptScript.h"
#include "SensorToPcWindow.h"
#include "SensorWindow.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/charts/generic/GenericChart.h"

#include <QPair>
#include <QStringList>
#include <QtTest>

class Vesto2PWindow : public SensorToPcWindow<CorvelSensorPlugin::Core::SensorWindow>
{
public:
    using SensorToPcWindow<CorvelSensorPlugin::Core::SensorWindow>::SensorToPcWindow;
    using CorvelSensorPlugin::Core::SensorWindow::vWriteChartThreshold;
    int nPlots() const { return chart() ? chart()->count() : 0; }
};

struct Vesto2PBench : IoLinkWindowBench<Vesto2PWindow>
{
    explicit Vesto2PBench(const QString& model = QStringLiteral("Vesto2P 3"))
        : IoLinkWindowBench<Vesto2PWindow>(QStringLiteral("vesto2p-pressure.json"), model)
    {
    }
    // The simulator with its device values `set` ("index:sub=hex" each), the window shown.
    bool bStartShown(const QStringList& set = QStringList())
    {
        for (const QString& value : set)
            oSimArguments << QStringLiteral("--set") << value;
        if (!bStart())
            return false;
        window->resize(1200, 900);
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }
    bool isShown(const QString& id) const { return bPropertyShown(window.get(), id.toLatin1().constData()); }
    QPair<double, double> limits(const char* id) const
    {
        QtDoublePropertyManager* doubles = window->data()->poDoubleManager;
        return {doubles->minimum(property(id)), doubles->maximum(property(id))};
    }
};

// The texts of the messages the window showed.
inline QStringList vesto2pMessages(const PromptScript& prompts)
{
    QStringList texts;
    for (const Utils::Prompt::Request& request : prompts.requests)
        if (request.kind == Utils::Prompt::Kind::Message)
            texts << request.text;
    return texts;
}
