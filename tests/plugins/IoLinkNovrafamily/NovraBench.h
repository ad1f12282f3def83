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

struct NovraBench : SensorWindowBench<NovraTestWindow>
{
    PromptScript prompts;

    bool bStart(const QStringList& commands = QStringList())
    {
        return SensorWindowBench::bStart(QStringLiteral("kalvio-sim-iolink"), QStringLiteral("novra-colour.json"),
                                         commands, [] { return new NovraTestWindow(novraSensor()); });
    }
    // Connected "Sensor -> PC" in write mode, the prompts so far forgotten.
    bool bConnectForWrites()
    {
        prompts.answerDialog(QStringLiteral("connectionSwitchingDialog"), QStringLiteral("sensorToPc"));
        vConnect();
        if (!window->isOnline())
            return false;
        window->form()->actionRead->setChecked(false);
        window->form()->actionWritePermanent->setChecked(true);
        prompts.requests.clear();
        return true;
    }
    // No further process-data query; one in flight is given time to end.
    void vQuiet()
    {
        window->vStopQuery();
        QTest::qWait(150);
    }
    // A tree button pressed as the user does.
    void vPress(const char* id) { emit window->data()->poButtonManager->buttonClicked(property(id)); }
    // An edit of a whole number as the user makes it.
    void vEditInt(const char* id, int value) { window->data()->poIntManager->setValue(property(id), value); }
    int nInt(const char* id) const { return window->data()->poIntManager->value(property(id)); }
    int nItem(const char* id) const { return window->data()->poEnumManager->value(property(id)); }
    double dValue(const char* id) const { return window->data()->poDoubleManager->value(property(id)); }
    QString text(const char* id) const
    {
        QtProperty* entry = property(id);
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
