// The record writes of each family of the group against its simulated device (built with one
// plug-in's entry points): a listed choice written as one whole record and confirmed, a settings
// file saved and opened again while connected (a chart's samples only where the family has a
// chart) and the factory reset: the sub-entry's reset values, or Lirva's reset command bit.
#include "PromptScript.h"
#include "SensorWindowBench.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/PluginExports.h"
#include "plugins/framework/SensorInterface.h"
#include "plugins/framework/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/recordwindow/RecordSensorWindow.h"

#include <QAction>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

using Bench = SensorWindowBench<RecordSensorWindow>;

struct Family
{
    const char* pcModel;
    const char* pcDevice;
    // The record after Hysteresis's second item, after the factory reset (the log's record
    // octets); Lirva's reset is its command bit (bit 5 of CONFIG_2) in the record it holds.
    const char* pcChosen;
    const char* pcReset;
    bool bChart;
};

const Family& family()
{
    static const QMap<QString, Family> table{
        {"IoLinkQuennafamily",
         {"QN 110", "quenna-reflex.json", "00 02 10 64 00 07 00 00 2A 00 00 00 00 00 30 39 00",
          "00 00 20 80 00 07 00 00 2A 00 00 00 00 00 30 39 00", true}},
        {"IoLinkUlvar16family",
         {"UV 16-200", "quenna-ulvar16.json", "00 01 10 50 00 03 00 00 00 00 00 00 00 00 30 3A 00",
          "00 01 00 50 00 03 00 00 00 00 00 00 00 00 30 3A 00", true}},
        {"IoLinkUlvar16Teachfamily",
         {"UV 16-T400", "quenna-ulvar16teach.json", "00 01 10 50 00 03 00 00 00 00 00 00 00 00 30 3A 00",
          "00 00 00 50 00 03 00 00 00 00 00 00 00 00 30 3A 00", true}},
        {"IoLinkLirvafamily",
         {"LV 30", "quenna-lirva.json", "00 01 10 00 00 03 00 00 00 00 00 00 00 00 30 3A 00", nullptr, false}},
    };
    return *table.find(QString::fromLatin1(pcVarnholtKalvioPluginName()));
}

Morlix::SensorBasic model()
{
    std::list<Morlix::SensorBasic> entries;
    vSensorMap(&entries);
    for (const Morlix::SensorBasic& entry : entries) {
        if (entry.name() == family().pcModel)
            return entry;
    }
    return Morlix::SensorBasic();
}

QStringList messages(const PromptScript& prompts)
{
    QStringList texts;
    for (const Utils::Prompt::Request& request : prompts.requests) {
        if (request.kind == Utils::Prompt::Kind::Message)
            texts << request.text;
    }
    return texts;
}

} // namespace

class tst_quennagroup_records : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
    }

    void recordWrites()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart(QStringLiteral("kalvio-sim-iolink"), QLatin1String(family().pcDevice), {}, [] {
            return static_cast<RecordSensorWindow*>(poCreateSensorWindow(model()));
        }));
        RecordSensorWindow* window = bench.window.get();
        connect(window, &SensorWindowBase::vComPortSelected, window,
                [&bench](const QString& port) { bench.window->vSetChannel(port.isEmpty() ? nullptr : bench.channel.get()); });
        prompts.answerDialog(QStringLiteral("connectionSwitchingDialog"), QStringLiteral("sensorToPc"));
        window->data()->poPortCombo->setCurrentIndex(2);
        QMetaObject::invokeMethod(window, "actionConnectSensor", Q_ARG(int, 2));
        QVERIFY(Bench::bRunUntil([&] { return window->isOnline() && window->form()->sensorOperationsToolbar->isEnabled(); }, 20000));
        if (QTimer* watchdog = window->findChild<QTimer*>(QStringLiteral("continuousDataTimer")))
            watchdog->stop();

        // A choice: one record, confirmed.
        QtProperty* hysteresis = bench.property("Hysteresis");
        QVERIFY(hysteresis);
        window->vSetPropertyValueQuietly(hysteresis, window->propertyItems().value(QStringLiteral("Hysteresis")).value(1));
        window->data()->poCurrentProperty = hysteresis;
        window->comboIndexChangedInt(1);
        QVERIFY(Bench::bRunUntil([&] { return bench.process.oLines("RECORD").size() == 1; }, 20000));
        QCOMPARE(bench.process.oLines("RECORD").first(), QStringLiteral("RECORD 00 ") + QLatin1String(family().pcChosen));
        QVERIFY(messages(prompts).isEmpty());

        // A settings file saved and opened again: the tree to the sensor in one record.
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("Sensor-Einstellung-ä.wts"));
        prompts.answerFile(file);
        window->form()->actionSave_Settings->trigger();
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray xml = saved.readAll();
        QVERIFY(xml.contains("pluginid=\"" + QByteArray(pcVarnholtKalvioPluginName()) + "\""));
        QVERIFY(xml.contains("Hysteresis=1;"));
        QCOMPARE(xml.contains("<chartdata"), family().bChart);
        prompts.answerButton(QMessageBox::Ok);
        QVERIFY(window->bOpenSettings(file));
        QCOMPARE(bench.process.oLines("RECORD").size(), 2);
        QCOMPARE(messages(prompts), QStringList{"Loaded settings will override the current project"});

        // The factory reset.
        prompts.answerButton(QMessageBox::Ok);
        window->form()->actionDefaultSettings->trigger();
        QVERIFY(Bench::bRunUntil([&] { return bench.process.oLines("RECORD").size() == 3; }, 20000));
        const QString reset = bench.process.oLines("RECORD").last();
        if (family().pcReset)
            QCOMPARE(reset, QStringLiteral("RECORD 00 ") + QLatin1String(family().pcReset));
        else
            QVERIFY2(reset.split(QLatin1Char(' ')).value(3).toInt(nullptr, 16) & 0x20, qPrintable(reset));
        QCOMPARE(messages(prompts).size(), 2);
    }
};

QTEST_MAIN(tst_quennagroup_records)
#include "tst_quennagroup_records.moc"
