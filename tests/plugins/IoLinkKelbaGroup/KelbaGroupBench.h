// The Kelba, Lumma and Marvo windows on their simulated sensors, for the tests of the rules and
// the settings files: built with one plug-in's entry points, a program tests that plug-in's
// window (KelbaGroupCase says what its sensor and catalogue are).
#pragma once

#include "PromptScript.h"
#include "SensorWindow.h"
#include "SensorWindowBench.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/PluginExports.h"
#include "plugins/framework/PropertyAccess.h"
#include "plugins/framework/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtTreePropertyBrowser.h"

#include <QAction>
#include <QMessageBox>

struct KelbaGroupCase
{
    const char* pcSensor;  // catalogue name
    const char* pcDevice;  // simulated device file
    const char* pcPlugin;  // plug-in name
    bool bLumma;
    bool bMarvo;
    int nValueBytes;       // of the switching points

    static const KelbaGroupCase& oCurrent()
    {
        static const KelbaGroupCase cases[] = {
            {"Kelba 100", "kelba-ultrasonic.json", "IoLinkKelbafamily", false, false, 2},
            {"Lumma 120", "lumma-ultrasonic.json", "IoLinkLummafamily", true, false, 2},
            {"Marvo 190", "marvo-ultrasonic.json", "IoLinkMarvofamily", false, true, 4}};
        for (const KelbaGroupCase& entry : cases) {
            if (QLatin1String(entry.pcPlugin) == QLatin1String(pcVarnholtKalvioPluginName()))
                return entry;
        }
        return cases[0];
    }
    static Morlix::SensorBasic oSensor()
    {
        Morlix::SensorBasic sensor;
        sensor.setName(oCurrent().pcSensor);
        return sensor;
    }
    // The write frame of a value at index (sub-index 0) as the master logs it.
    static QString oWrite(int index, qint64 value, int bytes)
    {
        QString frame = QStringLiteral("%1 24 %2 00 00").arg(bytes + 5, 2, 16, QLatin1Char('0')).arg(index, 2, 16, QLatin1Char('0'));
        for (int k = bytes - 1; k >= 0; --k)
            frame += QStringLiteral(" %1").arg((value >> (8 * k)) & 0xFF, 2, 16, QLatin1Char('0'));
        return frame.toUpper();
    }
};

struct KelbaGroupBench : SensorWindowBench<CorvelSensorPlugin::Core::SensorWindow>
{
    using Window = CorvelSensorPlugin::Core::SensorWindow;

    bool bStart(const QStringList& commands = QStringList())
    {
        return SensorWindowBench::bStart(QStringLiteral("kalvio-sim-iolink"),
                                         QString::fromLatin1(KelbaGroupCase::oCurrent().pcDevice), commands,
                                         [] { return new Window(KelbaGroupCase::oSensor()); });
    }
    // Connected "Sensor -> PC" through the direction dialog, in write mode, the live data off.
    bool bConnected(PromptScript* prompts)
    {
        prompts->answerDialog(QStringLiteral("connectionSwitchingDialog"), QStringLiteral("sensorToPc"));
        window->data()->poPortCombo->setCurrentIndex(2);
        window->actionConnectSensor(2);
        (void)bRunUntil([this]() { return !window->bConnectPhase(); }, 30000);
        window->form()->actionWritePermanent->setChecked(true);
        window->vStopQuery();
        return window->isOnline();
    }
    CorvelSensorPlugin::Core::PropertyAccess tree() const { return CorvelSensorPlugin::Core::PropertyAccess(window.get()); }
    // A choice as the user makes it: through the manager with the value handlers connected.
    void vChoose(const char* id, int item) { window->data()->poEnumManager->setValue(property(id), item); }
    bool isShown(const char* id) const
    {
        QtTreePropertyBrowser* browser = window->data()->poPropertyBrowser;
        const QList<QtBrowserItem*> items = browser->items(property(id));
        return !items.isEmpty() && browser->isItemVisible(items.first());
    }
    static QStringList warnings(const PromptScript& prompts)
    {
        QStringList texts;
        for (const Utils::Prompt::Request& request : prompts.requests) {
            if (request.icon == QMessageBox::Warning || request.icon == QMessageBox::Critical)
                texts << request.text;
        }
        return texts;
    }
};
