// The Kelba, Lumma and Marvo windows on their simulated sensors: built with one plug-in's entry
// points, a test program tests that plug-in's window (KelbaGroupCase says what its sensor,
// simulated device and catalogue are). The bench is the framework's sensor-window bench with what
// these tests share: the connect through the direction dialog, the frame log's polls and writes,
// the tree's entries and the warnings shown.
#pragma once

#include "PromptScript.h"
#include "SensorWindow.h"
#include "SensorWindowBench.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/charts/ChartTimeLine.h"

#include <QAction>
#include <QComboBox>
#include <QMessageBox>
#include <QtTest>
#include <qwt_interval.h>
#include <qwt_plot.h>

struct KelbaGroupCase
{
    const char* pcSensor;  // catalogue name
    const char* pcDevice;  // simulated device file
    const char* pcPlugin;  // plug-in name
    bool bLumma;
    bool bMarvo;
    int nValueBytes;       // of the switching points
    // A model of the catalogue wider than the fixed chart scales, and its range (mm).
    const char* pcWideProduct;
    double dWideRange;

    static const KelbaGroupCase& oCurrent()
    {
        static const KelbaGroupCase cases[] = {
            {"Kelba 100", "kelba-ultrasonic.json", "IoLinkKelbafamily", false, false, 2, "KLB250", 2500.0},
            {"Lumma 120", "lumma-ultrasonic.json", "IoLinkLummafamily", true, false, 2, "LMU-350", 3500.0},
            {"Marvo 190", "marvo-ultrasonic.json", "IoLinkMarvofamily", false, true, 4, "MRV-600", 6000.0}};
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
    // The simulator's arguments that make its sensor the wide model.
    static QStringList oWideModel()
    {
        return {QStringLiteral("--set"),
                QStringLiteral("18:0=") + QString::fromLatin1(QByteArray(oCurrent().pcWideProduct).toHex())};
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

// The texts of the warnings the prompt service was asked to show; with `critical` also those of
// the error boxes.
inline QStringList kelbaGroupWarnings(const PromptScript& prompts, bool critical = false)
{
    QStringList texts;
    for (const Utils::Prompt::Request& request : prompts.requests) {
        if (request.icon == QMessageBox::Warning || (critical && request.icon == QMessageBox::Critical))
            texts << request.text;
    }
    return texts;
}

// How many warnings the prompt service was asked to show.
inline int warningCount(const PromptScript& prompts)
{
    return kelbaGroupWarnings(prompts).size();
}

// The hexadecimal digits of a text's UTF-8 bytes (a simulator's "--set" value).
inline QString hexText(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toHex());
}

template <typename Window = CorvelSensorPlugin::Core::SensorWindow>
struct KelbaGroupBench : SensorWindowBench<Window>
{
    using Base = SensorWindowBench<Window>;

    // The simulator started with the console `commands` and further `arguments`, the window of
    // this plug-in's sensor made on its channel.
    bool bStart(const QStringList& commands = QStringList(), const QStringList& arguments = QStringList())
    {
        Base::oSimArguments = arguments;
        return Base::bStart(QStringLiteral("kalvio-sim-iolink"), QString::fromLatin1(KelbaGroupCase::oCurrent().pcDevice),
                            commands, [] { return new Window(KelbaGroupCase::oSensor()); });
    }
    // Started with `arguments` and connected (see bConnected).
    bool bOnline(PromptScript* prompts, const QStringList& arguments = QStringList(), bool writes = false)
    {
        return bStart(QStringList(), arguments) && bConnected(prompts, writes);
    }
    // Connected through the direction dialog's `button` (answered through the prompt service);
    // with `writes` the edits then go to the sensor.
    bool bConnected(PromptScript* prompts, bool writes = false, const QString& button = QStringLiteral("sensorToPc"))
    {
        prompts->answerDialog(QStringLiteral("connectionSwitchingDialog"), button);
        if (button == QLatin1String("pcToSensor"))
            prompts->answerButton(QMessageBox::Ok);  // "Sensor settings will be overwritten ..."
        Base::window->data()->poPortCombo->setCurrentIndex(2);
        Base::window->actionConnectSensor(2);
        (void)Base::bRunUntil([this]() { return !Base::window->bConnectPhase(); }, 30000);
        if (writes)
            Base::window->form()->actionWritePermanent->setChecked(true);
        return Base::window->isOnline();
    }
    // Connected "Sensor -> PC" in write mode, the live data off.
    bool bEditing(PromptScript* prompts)
    {
        const bool online = bConnected(prompts, true);
        Base::window->vStopQuery();
        return online;
    }
    // The polls the master has received so far; whether `more` arrive within timeoutMs.
    int nPolls() { return Base::framesReceived().count(QStringLiteral("02 22")); }
    bool bPolled(int more, int timeoutMs = 10000)
    {
        const int from = nPolls();
        return Base::bRunUntil([&]() { return nPolls() >= from + more; }, timeoutMs);
    }
    bool bWritten(const QString& frame, int timeoutMs = 10000)
    {
        return Base::bRunUntil([&]() { return Base::writes().contains(frame); }, timeoutMs);
    }
    CorvelSensorPlugin::Core::PropertyAccess tree() const { return CorvelSensorPlugin::Core::PropertyAccess(Base::window.get()); }
    // A choice as the user makes it: through the manager with the value handlers connected.
    void vChoose(const char* id, int item) { Base::window->data()->poEnumManager->setValue(Base::property(id), item); }
    // A picture of the window for a look by eye, saved as kelba-<device>-<what>.png when the
    // environment names a folder (KALVIO_SHOT_DIR); true when none is asked for.
    bool bSaveShot(const char* what)
    {
        const QString shots = qEnvironmentVariable("KALVIO_SHOT_DIR");
        if (shots.isEmpty())
            return true;
        Base::window->resize(1400, 900);
        Base::window->show();
        QTest::qWait(1500);
        const QString device = QString::fromLatin1(KelbaGroupCase::oCurrent().pcDevice).section(QLatin1Char('-'), 0, 0);
        return Base::window->grab().save(shots + QStringLiteral("/kelba-%1-%2.png").arg(device, QLatin1String(what)));
    }
    // The distance plot's value axis and the timeline's range, as the chart holds them.
    QwtInterval signalScale() const { return Base::window->poChartPlot(0)->axisInterval(QwtPlot::yLeft); }
    QwtInterval timelineScale() const
    {
        // The chart lays its timeline out in the window, not below itself.
        auto* timeline = Base::window->template findChild<Utils::ChartTimeLine*>();
        return timeline ? timeline->poPlot().axisInterval(QwtPlot::yLeft) : QwtInterval();
    }
    bool isShown(const char* id) const
    {
        QtTreePropertyBrowser* browser = Base::window->data()->poPropertyBrowser;
        const QList<QtBrowserItem*> items = browser->items(Base::property(id));
        return !items.isEmpty() && browser->isItemVisible(items.first());
    }
};
