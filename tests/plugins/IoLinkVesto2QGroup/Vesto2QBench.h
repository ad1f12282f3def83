#pragma once

// The Vesto2Q window on the simulated pressure sensor behind the master on a pseudo-terminal, as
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

class Vesto2QWindow : public SensorToPcWindow<CorvelSensorPlugin::Core::SensorWindow>
{
public:
    using SensorToPcWindow<CorvelSensorPlugin::Core::SensorWindow>::SensorToPcWindow;
    using CorvelSensorPlugin::Core::SensorWindow::vPrintDocument;
    using CorvelSensorPlugin::Core::SensorWindow::vWriteChartThreshold;
    int nPlots() const { return chart() ? chart()->count() : 0; }
};

struct Vesto2QBench : IoLinkWindowBench<Vesto2QWindow>
{
    explicit Vesto2QBench(const QString& model = QStringLiteral("Vesto2Q 3"))
        : IoLinkWindowBench<Vesto2QWindow>(QStringLiteral("vesto2q-pressure.json"), model)
    {
    }
    // The simulator as `simulated` (empty: the bench's model), the window shown at a fair size.
    bool bStartShown(const QString& simulated = QString())
    {
        if (!bStartModel(simulated))
            return false;
        window->resize(1200, 900);
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }
    QPair<double, double> limits(const char* id) const
    {
        QtDoublePropertyManager* doubles = window->data()->poDoubleManager;
        return {doubles->minimum(property(id)), doubles->maximum(property(id))};
    }
    QString name(const char* id) const { return property(id)->propertyName(); }
};

// The texts of the messages the window showed.
inline QStringList vesto2qMessages(const PromptScript& prompts)
{
    QStringList texts;
    for (const Utils::Prompt::Request& request : prompts.requests)
        if (request.kind == Utils::Prompt::Kind::Message)
            texts << request.text;
    return texts;
}
