// The record writes of each family of the group against its simulated device (built with one
// plug-in's entry points): a listed choice written as one whole record and confirmed, a settings
// file saved and opened again while connected (a chart's samples only where the family has a
// chart) and the factory reset: the sub-entry's reset values, or Lirva's reset command bit.
#include "PromptScript.h"
#include "RecordRows.h"
#include "SensorWindowBench.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "plugins/framework/plugin/SensorInterface.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/widgets/IoLinkProgressDialog.h"
#include "plugins/framework/recordwindow/RecordProgressPopup.h"
#include "plugins/framework/recordwindow/RecordSensorWindow.h"
#include "propertybrowser/QtBoolPropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtStringPropertyManager.h"

#include <QAction>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>
#include <functional>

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
    // Steps of the popup of one edit's write and of the factory reset; whether the props update
    // follows a write (its popup of 30 steps); the switching point's lowest value (0: none).
    int nEditSteps;
    int nResetSteps;
    bool bPropsUpdate;
    int nMinSwitchingPoint;
    // A listed row whose edit the props update follows (null: none).
    const char* pcRereadRow;
};

const Family& family()
{
    static const QMap<QString, Family> table{
        {"IoLinkQuennafamily",
         {"QN 110", "quenna-reflex.json", "00 02 10 64 00 07 00 00 2A 00 00 00 00 00 30 39 00",
          "00 00 20 80 00 07 00 00 2A 00 00 00 00 00 30 39 00", true, 90, 120, true, 0, "ThresholdPercentage"}},
        {"IoLinkUlvar16family",
         {"UV 16-200", "quenna-ulvar16.json", "00 01 10 50 00 03 00 00 00 00 00 00 00 00 30 3A 00",
          "00 01 00 50 00 03 00 00 00 00 00 00 00 00 30 3A 00", true, 90, 120, false, 20, nullptr}},
        {"IoLinkUlvar16Teachfamily",
         {"UV 16-T400", "quenna-ulvar16teach.json", "00 01 10 50 00 03 00 00 00 00 00 00 00 00 30 3A 00",
          "00 00 00 50 00 03 00 00 00 00 00 00 00 00 30 3A 00", true, 110, 120, true, 0, nullptr}},
        {"IoLinkLirvafamily",
         {"LV 30", "quenna-lirva.json", "00 01 10 00 00 03 00 00 00 00 00 00 00 00 30 3A 00", nullptr, false, 110, 110, true, 0, nullptr}},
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

// The family's window on its simulated device, connected "Sensor -> PC" (the identity watchdog
// stopped, so that only the test's requests reach the device).
bool bConnect(Bench& bench, PromptScript& prompts, int popupSteps = 0)
{
    if (!bench.bStart(QStringLiteral("kalvio-sim-iolink"), QLatin1String(family().pcDevice), {}, [] {
            return static_cast<RecordSensorWindow*>(poCreateSensorWindow(model()));
        }))
        return false;
    RecordSensorWindow* window = bench.window.get();
    QObject::connect(window, &SensorWindowBase::vComPortSelected, window,
                     [&bench](const QString& port) { bench.window->vSetChannel(port.isEmpty() ? nullptr : bench.channel.get()); });
    prompts.answerDialog(QStringLiteral("connectionSwitchingDialog"), QStringLiteral("sensorToPc"));
    window->data()->poPortCombo->setCurrentIndex(2);
    // A popup already up lends its length to the connect's.
    if (popupSteps > 0)
        window->progress()->vShow(popupSteps);
    QMetaObject::invokeMethod(window, "actionConnectSensor", Q_ARG(int, 2));
    // Without a popup of its own the connect is waited out: it ends with its popup.
    if (!Bench::bRunUntil([&] { return window->isOnline() && window->form()->sensorOperationsToolbar->isEnabled()
                                       && (popupSteps > 0 || !window->bConnecting()); }, 20000))
        return false;
    if (QTimer* watchdog = window->findChild<QTimer*>(QStringLiteral("continuousDataTimer")))
        watchdog->stop();
    return true;
}

// The user's choice of item `value` for a row: a listed text through its combo box, an
// enumerator or a switch through its editor.
void vChoose(RecordSensorWindow* window, QtProperty* property, int value)
{
    const SensorWindowData* d = window->data();
    if (property->propertyManager() == d->poEnumManager) {
        d->poEnumManager->setValue(property, value);
    } else if (property->propertyManager() == d->poBoolManager) {
        d->poBoolManager->setValue(property, value == 1, QString(), QString());
    } else {
        window->vSetPropertyValueQuietly(property, window->propertyItems().value(property->propertyId()).value(value));
        window->vSetCurrentProperty(property);
        window->comboIndexChangedInt(value);
    }
}

// A row set to the item at position without writing anything.
void vSetQuietly(RecordSensorWindow* window, QtProperty* property, int position)
{
    const SensorWindowData* d = window->data();
    if (property->propertyManager() == d->poEnumManager)
        window->vSetPropertyValueQuietly(property, position);
    else if (property->propertyManager() == d->poBoolManager)
        window->vSetPropertyValueQuietly(property, position == 1);
    else
        window->vSetPropertyValueQuietly(property, window->propertyItems().value(property->propertyId()).value(position));
}

// The position a row shows.
int nShown(RecordSensorWindow* window, QtProperty* property)
{
    const SensorWindowData* d = window->data();
    if (property->propertyManager() == d->poEnumManager)
        return d->poEnumManager->value(property);
    if (property->propertyManager() == d->poBoolManager)
        return d->poBoolManager->value(property) ? 1 : 0;
    return window->propertyItems().value(property->propertyId()).indexOf(d->poEditStringManager->value(property));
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
        QVERIFY(bConnect(bench, prompts));
        RecordSensorWindow* window = bench.window.get();

        // A choice: one record, confirmed.
        QtProperty* hysteresis = bench.property("Hysteresis");
        QVERIFY(hysteresis);
        window->vSetPropertyValueQuietly(hysteresis, window->propertyItems().value(QStringLiteral("Hysteresis")).value(1));
        window->vSetCurrentProperty(hysteresis);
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

    // Every field the user edits, written through its editor (one confirmed record each) and read
    // back from the device after the tree was set back: the tree shows the written value, and
    // every field written before still shows its own.
    void everyFieldReadsBackAsWritten()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bConnect(bench, prompts));
        RecordSensorWindow* window = bench.window.get();
        QAction* read = window->form()->actionRead;
        QAction* writing = window->form()->actionWriting;
        const QStringList rows = recordRows(window);
        QVERIFY(rows.size() >= 4);
        QMap<QString, int> written;
        for (const QString& id : rows) {
            QtProperty* property = bench.property(id.toLatin1().constData());
            const int count = window->oRecordItems().value(id).size();
            const int before = nShown(window, property);
            const int value = (qMax(0, before) + 1) % count;
            const int records = bench.process.oLines("RECORD").size();
            vChoose(window, property, value);
            QVERIFY2(Bench::bRunUntil([&] { return bench.process.oLines("RECORD").size() == records + 1; }, 20000), qPrintable(id));
            written.insert(id, value);
            // The tree set back: only the device can show the written value again.
            vSetQuietly(window, property, before);
            read->trigger();
            QVERIFY(read->isChecked());
            QVERIFY(Bench::bRunUntil([&] { return !window->progress()->bShown(); }, 20000));
            read->setChecked(false);
            writing->setChecked(true);
            for (auto it = written.constBegin(); it != written.constEnd(); ++it)
                QVERIFY2(nShown(window, bench.property(it.key().toLatin1().constData())) == it.value(),
                         qPrintable(QStringLiteral("%1 after %2").arg(it.key(), id)));
        }
        QVERIFY(messages(prompts).isEmpty());
    }

    // A factory reset the sensor refuses (the sub-entry's values, or Lirva's bit) is told once, in
    // the words every window uses, and the record the sensor holds is read back once; the sensor
    // stays connected.
    void factoryResetRefused()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bConnect(bench, prompts));
        RecordSensorWindow* window = bench.window.get();
        QVERIFY(bench.bCommand("writeerror 1 0 23"));
        const QString recordRead = QStringLiteral("RX 05 73 26 01 00 00 OK");
        const int readsBefore = bench.process.oLines(recordRead).size();
        prompts.answerButton(QMessageBox::Ok);
        window->form()->actionDefaultSettings->trigger();
        QVERIFY(Bench::bRunUntil([&] { return messages(prompts).size() == 2 && !window->progress()->bShown(); }, 20000));
        // Told once, as every window tells a refused reset; nothing stored.
        QCOMPARE(messages(prompts).last(), QStringLiteral("The sensor refused the factory reset (error 80 23)."));
        QVERIFY(bench.process.oLines("RECORD").isEmpty());
        // The record the reset was written into, then once read back (and, after the reset values,
        // the props update where the family has one).
        const int reads = 2 + (family().pcReset && family().bPropsUpdate ? 1 : 0);
        QTimer* props = window->findChild<QTimer*>(QStringLiteral("propsUpdateTimer"));
        QVERIFY(Bench::bRunUntil([&] {
            return bench.process.oLines(recordRead).size() - readsBefore >= reads && !(props && props->isActive())
                   && !window->progress()->bShown();
        }, 20000));
        QCOMPARE(bench.process.oLines(recordRead).size() - readsBefore, reads);
        QVERIFY(window->isOnline());
    }

    // The popup's steps per operation, each run's first show: read all, write all, permanent
    // write, one edit, the props update after a write, a settings file opened, the factory reset
    // and closing with the permanent write.
    void popupStepsPerOperation()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bConnect(bench, prompts));
        RecordSensorWindow* window = bench.window.get();
        Ui_SensorWindow* form = window->form();
        QSignalSpy shown(window->progress(), &RecordProgressPopup::shown);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("steps.wts"));
        const QString shots = qEnvironmentVariable("KALVIO_SHOT_DIR");
        struct Operation
        {
            const char* pcName;
            std::function<void()> run;
            int nSteps;
        };
        const QList<Operation> operations{
            {"read all", [&] { form->actionRead->trigger(); }, 90},
            {"write all",
             [&] {
                 form->actionWriting->setChecked(false);
                 form->actionWriting->trigger();
             },
             170},
            {"permanent write", [&] { form->actionWritePermanent->trigger(); }, 180},
            {"edit",
             [&] {
                 QtProperty* hysteresis = bench.property("Hysteresis");
                 vChoose(window, hysteresis, (nShown(window, hysteresis) + 1) % 2);
                 QVERIFY(Bench::bRunUntil([&] { return !shown.isEmpty(); }, 20000));
             },
             family().nEditSteps},
            {"settings file opened",
             [&] {
                 prompts.answerFile(file);
                 form->actionSave_Settings->trigger();
                 prompts.answerButton(QMessageBox::Ok);
                 window->bOpenSettings(file);
             },
             60},
            {"factory reset",
             [&] {
                 prompts.answerButton(QMessageBox::Ok);
                 form->actionDefaultSettings->trigger();
             },
             family().nResetSteps},
        };
        for (const Operation& operation : operations) {
            if (QTimer* props = window->findChild<QTimer*>(QStringLiteral("propsUpdateTimer")))
                props->stop();
            QVERIFY2(Bench::bRunUntil([&] { return !window->progress()->bShown(); }, 20000), operation.pcName);
            shown.clear();
            operation.run();
            QVERIFY2(!shown.isEmpty(), operation.pcName);
            QVERIFY2(shown.first().at(0).toInt() == operation.nSteps,
                     qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(operation.pcName)).arg(shown.first().at(0).toInt())));
            QCOMPARE(window->progress()->popup()->objectName(), QStringLiteral("DataFrameSenderUi"));
            // The write in progress, as the user sees it.
            if (!shots.isEmpty() && operation.nSteps == 170 && window->progress()->bShown()) {
                const QString family = QString::fromLatin1(pcVarnholtKalvioPluginName()).mid(6).chopped(6).toLower();
                QVERIFY(window->progress()->popup()->grab().save(shots + QStringLiteral("/quenna-%1-popup.png").arg(family)));
            }
            // The group write is followed by the props update with its short popup.
            if (family().bPropsUpdate && operation.nSteps == 170) {
                shown.clear();
                QVERIFY(Bench::bRunUntil([&] { return !shown.isEmpty(); }, 20000));
                QCOMPARE(shown.first().at(0).toInt(), 30);
            }
        }
        QVERIFY(Bench::bRunUntil([&] { return !window->progress()->bShown(); }, 20000));
        QCOMPARE(window->progress()->nSteps(), RecordProgressPopup::kDefaultSteps);
        // Closing after agreeing to the permanent write.
        shown.clear();
        prompts.answerButton(QMessageBox::Yes);
        window->close();
        QVERIFY(!shown.isEmpty());
        QCOMPARE(shown.first().at(0).toInt(), 55);
    }

    // A settings file opened right after an edit, while the re-read its write has timed is still
    // to come: the file's value goes to the sensor and stays in the tree (the sensor's value from
    // before the file does not come back over it).
    void fileOpenedBeforeTheEditsReread()
    {
        if (!family().pcRereadRow)
            QSKIP("The family reads nothing again after an edit of a listed row.");
        PromptScript prompts;
        Bench bench;
        QVERIFY(bConnect(bench, prompts));
        RecordSensorWindow* window = bench.window.get();
        QtProperty* edited = bench.property(family().pcRereadRow);
        QVERIFY(edited);
        QTimer* reread = window->findChild<QTimer*>(QStringLiteral("propsUpdateTimer"));
        QVERIFY(reread);
        const int filed = nShown(window, edited);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("before.wts"));
        prompts.answerFile(file);
        window->form()->actionSave_Settings->trigger();
        QVERIFY(QFileInfo(file).size() > 0);

        // The re-read the edit's write times is held back until the test lets it fall due.
        reread->setInterval(600000);
        const int records = bench.process.oLines("RECORD").size();
        vChoose(window, edited, (filed + 1) % 2);
        QVERIFY(Bench::bRunUntil([&] {
            return bench.process.oLines("RECORD").size() == records + 1 && reread->isActive() && !window->progress()->bShown();
        }, 20000));
        // The user is quick: the re-read falls due while the file is being opened (the window's
        // tool-bar action).
        reread->start(0);
        prompts.answerFile(file);
        prompts.answerButton(QMessageBox::Ok);
        window->form()->actionOpen_Settings->trigger();
        QVERIFY(Bench::bRunUntil([&] { return bench.process.oLines("RECORD").size() == records + 2; }, 20000));
        QVERIFY(Bench::bRunUntil([&] { return !reread->isActive() && !window->progress()->bShown(); }, 20000));
        QCOMPARE(nShown(window, edited), filed);
        // What the sensor holds, read back whole.
        vSetQuietly(window, edited, (filed + 1) % 2);
        window->form()->actionRead->trigger();
        QVERIFY(Bench::bRunUntil([&] { return nShown(window, edited) == filed && !window->progress()->bShown(); }, 20000));
        QCOMPARE(messages(prompts), QStringList{"Loaded settings will override the current project"});
    }

    // A connect's popup decides when polling starts: while it is up the connect is still
    // finishing and nothing is polled; when it has run, polling starts, and after vAutoConnect the
    // live data is switched on only then.
    void connectFinishesWithThePopup_data()
    {
        QTest::addColumn<bool>("automatic");
        QTest::newRow("Sensor -> PC") << false;
        QTest::newRow("auto-connect") << true;
    }
    void connectFinishesWithThePopup()
    {
        QFETCH(bool, automatic);
        PromptScript prompts;
        Bench bench;
        // A popup long enough to outlast the connect's reads.
        constexpr int longPopup = 2000;
        if (automatic) {
            QVERIFY(bench.bStart(QStringLiteral("kalvio-sim-iolink"), QLatin1String(family().pcDevice), {}, [] {
                return static_cast<RecordSensorWindow*>(poCreateSensorWindow(model()));
            }));
            RecordSensorWindow* window = bench.window.get();
            connect(window, &SensorWindowBase::vComPortSelected, window,
                    [&bench](const QString& port) { bench.window->vSetChannel(port.isEmpty() ? nullptr : bench.channel.get()); });
            window->progress()->vShow(longPopup);
            window->vAutoConnect(window->data()->poPortCombo->itemText(2));
            QVERIFY(window->isOnline());
        } else {
            QVERIFY(bConnect(bench, prompts, longPopup));
        }
        RecordSensorWindow* window = bench.window.get();
        QAction* liveData = window->form()->actionEnable_live_data;
        QVERIFY(window->progress()->bShown());
        QVERIFY(window->bConnecting());
        QCOMPARE(window->bAutoConnecting(), automatic);
        if (automatic)
            QVERIFY(!liveData->isChecked());
        // What was polled up to the popup's end (the window's own follow-ups run first).
        int answersAtEnd = -1;
        connect(window->progress(), &RecordProgressPopup::completed, this, [&] { answersAtEnd = window->nPollAnswers(); });
        QVERIFY(Bench::bRunUntil([&] { return !window->progress()->bShown(); }, 30000));
        QCOMPARE(answersAtEnd, 0);
        QVERIFY(!window->bConnecting());
        QVERIFY(!window->bAutoConnecting());
        QVERIFY(window->bPolling());
        QCOMPARE(liveData->isChecked(), window->bHasProcessValue());
        QVERIFY(Bench::bRunUntil([&] { return window->nPollAnswers() > 0; }, 20000));
    }

    // The switching point's mark moved to 10: the point (in the tree and in octet 6 of the written
    // record) keeps to the device's lowest value where its sub-entry gives one.
    void switchingPointKeepsItsLowestValue()
    {
        if (!family().bChart)
            QSKIP("The family has no chart and no switching-point mark.");
        PromptScript prompts;
        Bench bench;
        QVERIFY(bConnect(bench, prompts));
        RecordSensorWindow* window = bench.window.get();
        QCOMPARE(window->nMinSwitchingPoint(), family().nMinSwitchingPoint);
        window->chartThresholdChanged(1, 10.0);
        const int expected = qMax(10, family().nMinSwitchingPoint);
        QCOMPARE(window->data()->poIntManager->value(bench.property("SwitchingPoint")), expected);
        QVERIFY(Bench::bRunUntil([&] { return bench.process.oLines("RECORD").size() == 1; }, 20000));
        QCOMPARE(bench.process.oLines("RECORD").first().split(QLatin1Char(' ')).value(5).toInt(nullptr, 16), expected);
    }
};

QTEST_MAIN(tst_quennagroup_records)
#include "tst_quennagroup_records.moc"
