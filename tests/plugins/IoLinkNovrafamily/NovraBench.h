// The Novra window on the simulated colour sensor (tools/sim/devices/novra-colour.json) with a
// prompt script that answers its questions, for the tests of the device commands, the colour
// chart and the settings files.
#pragma once

#include "PromptScript.h"
#include "SensorWindow.h"
#include "SensorWindowBench.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "utils/ButtonManager.h"

#include <QAction>
#include <QComboBox>
#include <QtTest>

// The window with its chart hooks open to the tests.
class NovraTestWindow : public CorvelSensorPlugin::Core::SensorWindow
{
public:
    explicit NovraTestWindow(const Morlix::SensorBasic& sensor)
        : SensorWindow(sensor)
    {
    }
    using SensorWindow::oExportColumns;
};

inline Morlix::SensorBasic novraSensor()
{
    Morlix::SensorBasic sensor;
    sensor.setName("NCS 2");
    return sensor;
}

// The bench of any Novra window on the simulated sensor.
template <class Window>
struct NovraBenchOf : SensorWindowBench<Window>
{
    PromptScript prompts;

    bool bStart(const QStringList& commands = QStringList())
    {
        return SensorWindowBench<Window>::bStart(QStringLiteral("kalvio-sim-iolink"), QStringLiteral("novra-colour.json"),
                                                 commands, [] { return new Window(novraSensor()); });
    }
    void vConnectSensorToPc()
    {
        prompts.answerDialog(QStringLiteral("connectionSwitchingDialog"), QStringLiteral("sensorToPc"));
        this->vConnect();
    }
    // Connected "Sensor -> PC" in write mode, the prompts so far forgotten.
    bool bConnectForWrites()
    {
        vConnectSensorToPc();
        if (!this->window->isOnline())
            return false;
        this->window->form()->actionRead->setChecked(false);
        this->window->form()->actionWritePermanent->setChecked(true);
        prompts.requests.clear();
        return true;
    }
    // No further process-data query; one in flight is given time to end.
    void vQuiet()
    {
        this->window->vStopQuery();
        QTest::qWait(150);
    }
    // A tree button pressed as the user does.
    void vPress(const char* id) { emit this->window->data()->poButtonManager->buttonClicked(this->property(id)); }
    // An edit of a whole number as the user makes it.
    void vEditInt(const char* id, int value) { this->window->data()->poIntManager->setValue(this->property(id), value); }
    int nInt(const char* id) const { return this->window->data()->poIntManager->value(this->property(id)); }
    int nItem(const char* id) const { return this->window->data()->poEnumManager->value(this->property(id)); }
    double dValue(const char* id) const { return this->window->data()->poDoubleManager->value(this->property(id)); }
    QString text(const char* id) const
    {
        QtProperty* entry = this->property(id);
        return static_cast<QtStringPropertyManager*>(entry->propertyManager())->value(entry);
    }
    QStringList promptTexts() const
    {
        QStringList texts;
        for (const auto& request : prompts.requests)
            texts << request.title + QStringLiteral(": ") + request.text;
        return texts;
    }
};

using NovraBench = NovraBenchOf<NovraTestWindow>;
