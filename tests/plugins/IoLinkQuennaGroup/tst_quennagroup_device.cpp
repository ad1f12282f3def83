// A window of the group's plug-in (this program is built once per plug-in) against its simulated
// device on a pseudo-terminal: the connect reads the record into the tree, the process-data word
// fills the family's rows, the live-data switch (frame log, chart samples), and the two timed
// re-reads of index 1 (frame log, scaled pauses) take over what the family takes of the device's
// current record. A sensor that falls silent takes the window offline once, in its own words.
#include "PromptScript.h"
#include "SensorWindowBench.h"
#include "TreeHands.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "plugins/framework/plugin/SensorInterface.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/iolink/IoLinkMasterSequences.h"
#include "plugins/framework/recordwindow/RecordChart.h"
#include "plugins/framework/recordwindow/RecordProgressPopup.h"
#include "plugins/framework/recordwindow/RecordSensorWindow.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "utils/csvexport/ExportDialog.h"
#include "utils/print/PlotDocument.h"

#include <QAction>
#include <QComboBox>
#include <QLoggingCategory>
#include <QTimer>
#include <QToolBar>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

using Bench = SensorWindowBench<RecordSensorWindow>;

struct Expected
{
    const char* pcModel;
    const char* pcDevice;
    int nSwitchingPoint;  // after the connect (Lirva: its record holds no switching point)
    int nWriteCounter;
    const char* pcSerial;
    const char* pcVariant; // the device's sub-entry of the catalogue, as the "Sensor" row shows it
    const char* pcWord;   // a process-data word, and the rows it gives (caption, state)
    QList<QPair<QString, QString>> oRows;
    bool bPropsUpdate;    // the family has the update after writes
    // After the re-reads of a record with byte 4 = 0x25 and byte 6 = 90 (update), then 60
    // (refresh): the switching point, -1: unchanged.
    int nAfterUpdate;
    int nAfterRefresh;
};

const Expected& expected()
{
    static const QMap<QString, Expected> table{
        {"IoLinkQuennafamily",
         {"QN 110", "quenna-reflex.json", 100, 7, "12345", "QN 110 basic", "7F40",
          {{"Measured value", "  127"}, {"Temperature", "Too high"}, {"Write mode", "OK"}, {"Switching output 1", "Off"}},
          true, 90, 60}},
        {"IoLinkUlvar16family",
         {"UV 16-200", "quenna-ulvar16.json", 80, 3, "12346", "UV 16-200 standard", "7F61",
          {{"Measured value", "  127"}, {"Temperature", "Too high"}, {"Error", "Error"}, {"Switching output 1", "On"},
           {"Warning", "No"}, {"Signal strength", "OK"}},
          false, -1, 60}},
        {"IoLinkUlvar16Teachfamily",
         {"UV 16-T400", "quenna-ulvar16teach.json", 80, 3, "12346", "UV 16-T400 standard", "7F48",
          {{"Measured value", "  127"}, {"Temperature", "Too high"}, {"Error", "Error"}, {"Write mode", "OK"},
           {"Switching output 1", "Off"}, {"Signal strength", "OK"}},
          true, 90, 60}},
        {"IoLinkLirvafamily",
         {"LV 30", "quenna-lirva.json", 128, 3, "12346", "LV 30 standard", "0141",
          {{"Switching output 1", "On"}, {"Pin 2", "Off"}, {"Stable signal", "On"}, {"Teach state", "Off"},
           {"Temperature", "Too high"}, {"Write mode", "OK"}},
          true, -1, -1}},
    };
    return *table.find(QString::fromLatin1(pcVarnholtKalvioPluginName()));
}

Morlix::SensorBasic model()
{
    std::list<Morlix::SensorBasic> entries;
    vSensorMap(&entries);
    for (const Morlix::SensorBasic& entry : entries) {
        if (entry.name() == expected().pcModel)
            return entry;
    }
    return Morlix::SensorBasic();
}

} // namespace

class tst_quennagroup_device : public QObject
{
    Q_OBJECT

    bool bConnect(Bench& bench, PromptScript& prompts)
    {
        if (!bench.bStart(QStringLiteral("kalvio-sim-iolink"), QLatin1String(expected().pcDevice), {}, [] {
                return static_cast<RecordSensorWindow*>(poCreateSensorWindow(model()));
            }))
            return false;
        connect(bench.window.get(), &SensorWindowBase::vComPortSelected, bench.window.get(),
                [&bench](const QString& port) { bench.window->vSetChannel(port.isEmpty() ? nullptr : bench.channel.get()); });
        prompts.answerDialog(QStringLiteral("connectionSwitchingDialog"), QStringLiteral("sensorToPc"));
        // The simulator's port picked in the window's port list, as the user picks it.
        QComboBox* ports = bench.window->data()->poPortCombo;
        ports->setCurrentIndex(2);
        emit ports->activated(2);
        return Bench::bRunUntil([&] { return bench.window->isOnline() && bench.process.oLines("RX 02 70 22 OK").size() > 2; }, 20000);
    }
    static QString text(Bench& bench, const char* id)
    {
        QtProperty* property = bench.property(id);
        return static_cast<QtStringPropertyManager*>(property->propertyManager())->value(property);
    }
    static int number(Bench& bench, const char* id)
    {
        return bench.window->data()->poIntManager->value(bench.property(id));
    }
    // The state beside a caption of the process-data view, as the user reads the row.
    static QString row(Bench& bench, const QString& caption)
    {
        QTreeWidget* view = bench.window->poProcessDataTree();
        for (int position = 0; position < view->topLevelItemCount(); ++position) {
            QTreeWidgetItem* item = view->topLevelItem(position);
            if (item->text(0).trimmed() == caption)
                return item->isHidden() ? QStringLiteral("<hidden>") : item->text(1);
        }
        return QStringLiteral("<no row>");
    }
    static QTimer* timer(Bench& bench, const char* name)
    {
        return bench.window->findChild<QTimer*>(QLatin1String(name));
    }
    static double mark(Bench& bench)
    {
        RecordChart* chart = bench.window->poRecordChart();
        return chart ? chart->poThresholdWidget()->getUpperMark() : -1.0;
    }

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
    }

    // The connect reads the record (switching point, write counter, serial number) and the
    // process-data word shows in the family's rows; the chart's mark follows the switching point
    // and can be dragged once connected.
    void connectsAndShowsProcessData()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bConnect(bench, prompts));
        RecordSensorWindow* window = bench.window.get();
        QCOMPARE(number(bench, "SwitchingPoint"), expected().nSwitchingPoint);
        QCOMPARE(number(bench, "WriteCounter"), expected().nWriteCounter);
        QCOMPARE(text(bench, "SerialNumber"), QLatin1String(expected().pcSerial));
        // The device information as the tree shows it: the variant the identification found,
        // the record's serial number and write counter.
        window->show();
        const TreeHands tree = TreeHands::of(window);
        const QList<QPair<const char*, QString>> identity{{"SensorNumber", QLatin1String(expected().pcVariant)},
                                                          {"SerialNumber", QLatin1String(expected().pcSerial)},
                                                          {"WriteCounter", QString::number(expected().nWriteCounter)}};
        for (const auto& shown : identity) {
            QTreeWidgetItem* item = tree.row(QLatin1String(shown.first));
            QVERIFY2(item, shown.first);
            QCOMPARE(item->text(1), shown.second);
        }
        // No row of the device information stands empty.
        QTreeWidgetItem* information = tree.row(QStringLiteral("DeviceInfo"));
        QVERIFY(information);
        for (int child = 0; child < information->childCount(); ++child) {
            const QTreeWidgetItem* item = information->child(child);
            if (!item->isHidden())
                QVERIFY2(!item->text(1).trimmed().isEmpty(), qPrintable(item->text(0)));
        }
        QVERIFY(window->form()->sensorOperationsToolbar->isEnabled());
        if (RecordChart* chart = window->poRecordChart()) {
            QCOMPARE(mark(bench), double(expected().nSwitchingPoint));
            QVERIFY(chart->poThresholdWidget()->poMark(Utils::ThresholdWindowWidget::UpperMark)->bMovable());
        }

        QVERIFY(bench.bCommand(QByteArray("processword ") + expected().pcWord));
        const auto rows = expected().oRows;
        QVERIFY2(Bench::bRunUntil([&] {
                     for (const auto& shown : rows) {
                         if (row(bench, shown.first) != shown.second)
                             return false;
                     }
                     return true;
                 }, 30000),
                 qPrintable(rows.first().first + QLatin1String(": ") + row(bench, rows.first().first)));
        QVERIFY(prompts.requests.isEmpty());

        const QString shots = qEnvironmentVariable("KALVIO_SHOT_DIR");
        if (!shots.isEmpty()) {
            window->resize(1100, 650);
            window->show();
            QTest::qWait(600);
            const QString family = QString::fromLatin1(pcVarnholtKalvioPluginName()).mid(6).chopped(6).toLower();
            QVERIFY(window->grab().save(shots + QStringLiteral("/quenna-%1-device.png").arg(family)));
        }
    }

    // Quenna's and Ulvar16's "Pin 2" row follows pin 2 only where its function gives it a state
    // (a teach input or an alarm output): while pin 2 is a switching output of its own, the row
    // is not shown rather than shown empty. The user picks "Alarm output" in the tree (the
    // record write reaches the device), goes offline and connects again: the row is back and
    // shows the pin's state.
    void pinTwoRowShownWithItsState()
    {
        const QString family = QString::fromLatin1(pcVarnholtKalvioPluginName());
        if (family != QLatin1String("IoLinkQuennafamily") && family != QLatin1String("IoLinkUlvar16family"))
            QSKIP("only Quenna and Ulvar16 have the pin-2 row");
        PromptScript prompts;
        Bench bench;
        QVERIFY(bConnect(bench, prompts));
        RecordSensorWindow* window = bench.window.get();
        window->show();
        QCOMPARE(text(bench, "PinFunctionA2"), QStringLiteral("Switching output"));
        QCOMPARE(row(bench, QStringLiteral("Pin 2")), QStringLiteral("<hidden>"));

        TreeHands tree = TreeHands::of(window);
        const int writes = bench.process.oLines(QStringLiteral("RECORD")).size();
        QVERIFY2(tree.pick(QStringLiteral("PinFunctionA2"), QStringLiteral("Alarm output")), qPrintable(tree.problem()));
        QVERIFY(Bench::bRunUntil([&] { return bench.process.oLines(QStringLiteral("RECORD")).size() > writes; }, 20000));

        QComboBox* ports = window->data()->poPortCombo;
        ports->setCurrentIndex(0);
        emit ports->activated(0);
        QVERIFY(Bench::bRunUntil([&] { return !window->isOnline(); }, 20000));
        const int polls = bench.process.oLines("RX 02 70 22 OK").size();
        prompts.answerDialog(QStringLiteral("connectionSwitchingDialog"), QStringLiteral("sensorToPc"));
        ports->setCurrentIndex(2);
        emit ports->activated(2);
        QVERIFY(Bench::bRunUntil([&] { return window->isOnline() && bench.process.oLines("RX 02 70 22 OK").size() > polls + 2; }, 20000));
        QCOMPARE(text(bench, "PinFunctionA2"), QStringLiteral("Alarm output"));
        // An alarm output is on while no warning is reported.
        QVERIFY(bench.bCommand(QByteArray("processword 7F00")));
        QVERIFY2(Bench::bRunUntil([&] { return row(bench, QStringLiteral("Pin 2")) == QLatin1String("On"); }, 30000),
                 qPrintable(row(bench, QStringLiteral("Pin 2"))));
        QVERIFY(prompts.requests.isEmpty());
    }

    // Lirva's catalogue keeps "Switching point" read-only: after the user has worked in another
    // row (which opens the editable rows again), a click on it opens no editor, the value stays
    // and nothing is written.
    void readOnlyRowStaysShut()
    {
        if (QLatin1String(pcVarnholtKalvioPluginName()) != QLatin1String("IoLinkLirvafamily"))
            QSKIP("only Lirva's catalogue marks the switching point read-only");
        PromptScript prompts;
        Bench bench;
        QVERIFY(bConnect(bench, prompts));
        RecordSensorWindow* window = bench.window.get();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        TreeHands hands = TreeHands::of(window);
        QVERIFY2(hands.open(QStringLiteral("OutputLogic")), qPrintable(hands.problem()));
        QTest::keyClick(hands.editor(), Qt::Key_Escape);
        const int records = bench.process.oLines("RECORD").size();
        QVERIFY(!hands.type(QStringLiteral("SwitchingPoint"), QStringLiteral("77")));
        QCOMPARE(number(bench, "SwitchingPoint"), expected().nSwitchingPoint);
        QVERIFY(!Bench::bRunUntil([&] { return bench.process.oLines("RECORD").size() > records; }, 1500));
    }

    // Going offline the process-data rows show what a window shows before its first poll: the
    // device's last states are gone, also after a language change.
    void processRowsAreClearedOffline()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bConnect(bench, prompts));
        RecordSensorWindow* window = bench.window.get();
        QVERIFY(bench.bCommand(QByteArray("processword ") + expected().pcWord));
        const auto shown = expected().oRows.first();
        QVERIFY(Bench::bRunUntil([&] { return row(bench, shown.first) == shown.second; }, 30000));

        window->data()->poPortCombo->setCurrentIndex(0);
        QMetaObject::invokeMethod(window, "actionConnectSensor", Q_ARG(int, 0));
        QVERIFY(!window->isOnline());
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(window, &change);
        std::unique_ptr<RecordSensorWindow> fresh(static_cast<RecordSensorWindow*>(poCreateSensorWindow(model())));
        QTreeWidget* view = window->poProcessDataTree();
        QCOMPARE(view->topLevelItemCount(), fresh->poProcessDataTree()->topLevelItemCount());
        for (int position = 0; position < view->topLevelItemCount(); ++position) {
            const QTreeWidgetItem* before = fresh->poProcessDataTree()->topLevelItem(position);
            const QTreeWidgetItem* after = view->topLevelItem(position);
            QCOMPARE(after->text(1), before->text(1));
            QCOMPARE(after->icon(1).isNull(), before->icon(1).isNull());
        }
    }

    // The chart's switching-point mark follows the tree: after a switching point written in
    // temporary writing, and at once for one only collected while writing is switched off.
    void switchingPointMarkFollowsTheTree_data()
    {
        QTest::addColumn<bool>("writing");
        QTest::newRow("temporary writing") << true;
        QTest::newRow("writing off") << false;
    }
    void switchingPointMarkFollowsTheTree()
    {
        QFETCH(bool, writing);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bConnect(bench, prompts));
        RecordSensorWindow* window = bench.window.get();
        if (!window->poRecordChart())
            return;  // Lirva draws no chart
        QVERIFY(Bench::bRunUntil([&] { return !window->bConnecting() && !window->progress()->bShown(); }, 20000));
        timer(bench, "continuousDataTimer")->stop();
        QCOMPARE(mark(bench), double(expected().nSwitchingPoint));
        if (!writing) {
            window->form()->actionWriting->trigger();
            QVERIFY(!window->form()->actionWriting->isChecked());
        }
        const int records = bench.process.oLines("RECORD").size();
        // Typed into the tree: through the manager, the window's value handling connected.
        window->data()->poIntManager->setValue(bench.property("SwitchingPoint"), 30);
        if (writing)
            QVERIFY(Bench::bRunUntil([&] { return bench.process.oLines("RECORD").size() > records; }, 20000));
        QVERIFY(Bench::bRunUntil([&] { return mark(bench) == 30.0; }, 30000));
        QCOMPARE(number(bench, "SwitchingPoint"), 30);
        if (!writing) {
            // The send delay has run out and only marked the change.
            QVERIFY(Bench::bRunUntil([&] { return !window->poSendDelayTimer()->isActive(); }, 30000));
            QCOMPARE(bench.process.oLines("RECORD").size(), records);
        }
        QVERIFY(prompts.requests.isEmpty());
    }

    // Chart families: clearing the history after "Yes" empties the chart and disables its tools
    // until the next answered poll; closing the export or print dialog sets the master up again.
    void chartActions()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bConnect(bench, prompts));
        RecordSensorWindow* window = bench.window.get();
        if (!window->poRecordChart()) {
            QVERIFY(!window->poChart());
            return;
        }
        timer(bench, "continuousDataTimer")->stop();
        QVERIFY(Bench::bRunUntil([&] { return window->poChart()->getData(0)->size() > 1; }, 30000));
        QVERIFY(window->form()->chartToolbar->isEnabled());
        Utils::Prompt::Answer yes;
        yes.button = QMessageBox::Yes;
        prompts.answers << yes;
        window->form()->actionClear_History->trigger();
        QCOMPARE(prompts.requests.size(), 1);
        QCOMPARE(prompts.requests.at(0).title, QStringLiteral("Clear chart history"));
        QVERIFY(!window->form()->chartToolbar->isEnabled());
        QVERIFY(Bench::bRunUntil([&] { return window->form()->chartToolbar->isEnabled(); }, 30000));

        QStringList initialisation;
        for (const IoLinkMasterSequences::Step& step : IoLinkMasterSequences::oInitialisation())
            initialisation << QString::fromLatin1(step.oFrame.toHex(' ').toUpper());
        const int before = bench.framesLogged().size();
        QTimer::singleShot(0, window, [window]() {
            if (auto* dialog = window->findChild<Utils::ExportDialog*>())
                dialog->reject();
        });
        window->form()->actionExport_chart_view->trigger();
        QVERIFY(Bench::bInOrder(bench.framesLogged().mid(before), initialisation));

        int dialogs = 0;
        Utils::PlotDocument::setPrintDialogHandler([&dialogs](QPrinter*) {
            ++dialogs;
            return false;
        });
        const int printed = bench.framesLogged().size();
        window->form()->actionPrint_chart_view->trigger();
        Utils::PlotDocument::setPrintDialogHandler(nullptr);
        QCOMPARE(dialogs, 1);
        QVERIFY(Bench::bInOrder(bench.framesLogged().mid(printed), initialisation));
    }

    // Live data: switched off, the polls go on (the rows still follow the device) but the chart
    // takes no samples and the master is left as it is; switched on, the master is set up anew
    // (its frames in order) and the chart takes samples again. Lirva's window has no switch.
    void liveDataSwitch()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bConnect(bench, prompts));
        RecordSensorWindow* window = bench.window.get();
        for (const char* name : {"continuousDataTimer", "thresholdTimer", "propsUpdateTimer"}) {
            if (QTimer* quiet = timer(bench, name))
                quiet->stop();
        }
        QStringList initialisation;
        for (const IoLinkMasterSequences::Step& step : IoLinkMasterSequences::oInitialisation())
            initialisation << QString::fromLatin1(step.oFrame.toHex(' ').toUpper());
        const QString setUp = initialisation.at(1);
        auto polls = [&bench](int from) { return bench.framesLogged().mid(from).count(QStringLiteral("02 70 22")); };
        QAction* live = window->form()->actionEnable_live_data;
        Utils::Charts::GenericChart* chart = window->poChart();

        if (chart) {
            QVERIFY(live->isChecked());
            QVERIFY(Bench::bRunUntil([&] { return chart->getData(0)->size() > 1; }, 30000));
        } else {
            QVERIFY(!live->isEnabled());
            QVERIFY(!live->isVisible());
            live->setChecked(true);
        }
        live->trigger();
        QVERIFY(!live->isChecked());
        const int off = bench.framesLogged().size();
        const int samples = chart ? int(chart->getData(0)->size()) : 0;
        QVERIFY(Bench::bRunUntil([&] { return polls(off) >= 4; }, 30000));
        QVERIFY(!bench.framesLogged().mid(off).contains(setUp));
        if (chart)
            QCOMPARE(int(chart->getData(0)->size()), samples);
        QVERIFY(bench.bCommand(QByteArray("processword ") + expected().pcWord));
        const auto first = expected().oRows.first();
        QVERIFY(Bench::bRunUntil([&] { return row(bench, first.first) == first.second; }, 30000));

        const int on = bench.framesLogged().size();
        live->trigger();
        QVERIFY(live->isChecked());
        QVERIFY(Bench::bRunUntil([&] { return polls(on) >= 4; }, 30000));
        if (!chart) {
            QVERIFY(!bench.framesLogged().mid(on).contains(setUp));
            return;
        }
        QVERIFY(Bench::bInOrder(bench.framesLogged().mid(on), initialisation));
        QVERIFY(Bench::bRunUntil([&] { return int(chart->getData(0)->size()) > samples + 1; }, 30000));
        QVERIFY(prompts.requests.isEmpty());
    }

    // Reading all, writing all, the permanent write and the window's values written at a connect
    // make every editable row editable again; read-only rows stay as they are.
    void editableAgainAfterBulkRuns_data()
    {
        QTest::addColumn<QString>("run");
        QTest::addColumn<bool>("writes");
        QTest::newRow("read all") << "actionRead" << false;
        QTest::newRow("write all") << "actionWriting" << true;
        QTest::newRow("permanent write") << "actionWritePermanent" << true;
        QTest::newRow("window's values at a connect") << "pcToSensor" << true;
    }
    void editableAgainAfterBulkRuns()
    {
        QFETCH(QString, run);
        QFETCH(bool, writes);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bConnect(bench, prompts));
        RecordSensorWindow* window = bench.window.get();
        timer(bench, "continuousDataTimer")->stop();
        // Every editable row but the switching point's (its source decides about it) greyed.
        QList<QtProperty*> editable;
        for (QtProperty* property : window->oCollectSubProperties(window->data()->poRootProperty)) {
            if (property->isEnabled() && property->statusTip() != QLatin1String("readOnly")
                && !property->propertyId().startsWith(QLatin1String("SwitchingPoint")))
                editable << property;
        }
        QVERIFY(editable.size() > 3);
        QtProperty* readOnly = bench.property("SerialNumber");
        QCOMPARE(readOnly->statusTip(), QStringLiteral("readOnly"));
        for (QtProperty* property : editable)
            property->setEnabled(false);
        readOnly->setEnabled(false);
        const int records = bench.process.oLines("RECORD").size();
        const int frames = bench.framesLogged().size();
        if (run == QLatin1String("pcToSensor")) {
            prompts.answerDialog(QStringLiteral("connectionSwitchingDialog"), QStringLiteral("pcToSensor"));
            prompts.answerButton(QMessageBox::Ok);
            QMetaObject::invokeMethod(window, "actionConnectSensor", Q_ARG(int, 2));
        } else {
            auto* action = window->findChild<QAction*>(run);
            QVERIFY(action);
            action->setChecked(false);
            action->trigger();
        }
        // A write sets off the read-back of what the sensor made of it, with its own progress: the
        // run has ended once that is done too (on a slow machine the write's progress can close
        // before the read-back starts).
        QTimer* update = timer(bench, "propsUpdateTimer");
        QVERIFY(Bench::bRunUntil(
            [&] { return window->isOnline() && !window->progress()->bShown() && !(update && update->isActive()); },
            20000));
        if (writes)
            QVERIFY(Bench::bRunUntil([&] { return bench.process.oLines("RECORD").size() > records; }, 30000));
        else
            QVERIFY(bench.framesLogged().size() > frames);
        for (QtProperty* property : editable)
            QVERIFY2(property->isEnabled(), qPrintable(property->propertyId()));
        QVERIFY(!readOnly->isEnabled());
    }

    // The update after a write reads index 1 with its frames, fetches and takes over what the
    // family takes (the switching point, Quenna also the teach result); the refresh reads again
    // and re-arms itself. Lirva fetches and takes nothing.
    void timedRereads()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bConnect(bench, prompts));
        RecordSensorWindow* window = bench.window.get();
        timer(bench, "continuousDataTimer")->stop();
        QVERIFY(bench.bCommand("set 1 0 00 25 00 5A 00 07 00 00 2A 00 00 00 00 00 30 39 00"));
        const int before = bench.framesLogged().size();
        if (expected().bPropsUpdate) {
            QMetaObject::invokeMethod(window, "vSlotUpdatePropsOnTimer");
            QStringList update{"02 52 25", "02 70 22", "05 73 26 01 00 00"};
            for (int poll = 0; poll < 6; ++poll)
                update << QStringLiteral("02 70 22");
            update << "02 73 27";
            // The simulator's log of what it received comes on its own pipe, after the answers.
            QVERIFY(Bench::bRunUntil([&] { return Bench::bInOrder(bench.framesLogged().mid(before), update); }, 30000));
            const int point = expected().nAfterUpdate < 0 ? expected().nSwitchingPoint : expected().nAfterUpdate;
            QCOMPARE(number(bench, "SwitchingPoint"), point);
            if (window->poRecordChart())
                QCOMPARE(mark(bench), double(point));
            if (QString::fromLatin1(pcVarnholtKalvioPluginName()) == QLatin1String("IoLinkQuennafamily")) {
                QCOMPARE(text(bench, "LastTeachState"), QStringLiteral("Failed"));
                QVERIFY(window->bLastTeachFailed());
            }
            QVERIFY(!timer(bench, "propsUpdateTimer")->isActive());
        }

        QVERIFY(bench.bCommand("set 1 0 00 25 00 3C 00 07 00 00 2A 00 00 00 00 00 30 39 00"));
        const int refresh = bench.framesLogged().size();
        QMetaObject::invokeMethod(window, "slotThresholdTimer");
        const QStringList reread{"05 73 26 01 00 00", "02 70 22", "02 70 22", "02 73 27"};
        QVERIFY(Bench::bRunUntil([&] { return Bench::bInOrder(bench.framesLogged().mid(refresh), reread); }, 30000));
        const int expectedPoint = expected().nAfterRefresh >= 0 ? expected().nAfterRefresh : number(bench, "SwitchingPoint");
        QCOMPARE(number(bench, "SwitchingPoint"), expectedPoint);
        if (expected().nAfterRefresh < 0)
            QCOMPARE(number(bench, "SwitchingPoint"), expected().nSwitchingPoint);
        QVERIFY(timer(bench, "thresholdTimer")->isActive());
        QVERIFY(!timer(bench, "continuousDataTimer")->isActive());
        QVERIFY(prompts.requests.isEmpty());

        // A short fetch keeps the tree: nothing the answer lacks is taken over.
        timer(bench, "thresholdTimer")->stop();
        QVERIFY(bench.bCommand("set 1 0 00 25 00 14 00 07 00 00 2A 00 00 00 00 00 30 39 00"));
        QVERIFY(bench.bCommand("shortfetch 6"));
        const int shortFetch = bench.framesLogged().size();
        QMetaObject::invokeMethod(window, "slotThresholdTimer");
        QCOMPARE(number(bench, "SwitchingPoint"), expectedPoint);
        QVERIFY(Bench::bRunUntil([&] { return Bench::bInOrder(bench.framesLogged().mid(shortFetch), reread); }, 30000));

        // Offline: nothing is sent.
        window->vAutoConnect(QStringLiteral("/dev/no-such-port"));
        QVERIFY(!window->isOnline());
        // The mark cannot be dragged any more.
        if (RecordChart* chart = window->poRecordChart())
            QVERIFY(!chart->poThresholdWidget()->poMark(Utils::ThresholdWindowWidget::UpperMark)->bMovable());
        const int offline = bench.framesLogged().size();
        QMetaObject::invokeMethod(window, "slotThresholdTimer");
        QTest::qWait(50);
        QCOMPARE(bench.framesLogged().size(), offline);
    }

    // A sensor that falls silent while the process data is polled: two missed polls are allowed,
    // the third takes the window offline once, with the window's own message (in German its own
    // words, not the device session's), and nothing is polled any more.
    void silentSensorGoesOfflineOnce_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        QTest::newRow("German") << "de";
    }
    void silentSensorGoesOfflineOnce()
    {
        QFETCH(QString, language);
        QTranslator german;
        if (language == QLatin1String("de")) {
            QVERIFY(german.load(qEnvironmentVariable("KALVIO_BIN_DIR") + QStringLiteral("/../translations/KalvioSensors_de.qm")));
            QCoreApplication::installTranslator(&german);
        }
        const char* source = "The sensor did not respond, please make sure it is properly connected.";
        const QString lost = QCoreApplication::translate("CorvelSensorPlugin::Core::RecordSensorWindow", source);
        if (language == QLatin1String("de"))
            QVERIFY(lost != QCoreApplication::translate("DeviceSession", source));
        PromptScript prompts;
        Bench bench;
        QVERIFY(bConnect(bench, prompts));
        RecordSensorWindow* window = bench.window.get();
        QVERIFY(Bench::bRunUntil([&] { return !window->bConnecting() && window->bPolling(); }, 20000));
        // Only the polls find the sensor gone: the identity watchdog and the timed re-reads rest.
        for (const char* name : {"continuousDataTimer", "thresholdTimer", "propsUpdateTimer"}) {
            if (QTimer* quiet = timer(bench, name))
                quiet->stop();
        }
        const QString poll = QStringLiteral("RX 02 70 22 OK");
        const int before = bench.process.oLines(poll).size();
        QVERIFY(bench.bCommand("silent 1"));
        QVERIFY(Bench::bRunUntil([&] { return !window->isOnline(); }, 30000));
        const int polled = bench.process.oLines(poll).size();
        QVERIFY2(polled - before >= 3, qPrintable(QString::number(polled - before)));
        QTest::qWait(300);
        QCOMPARE(prompts.messages(), QStringList{lost});
        QCOMPARE(bench.process.oLines(poll).size(), polled);
        QVERIFY(!window->bPolling());
        QCOMPARE(window->data()->poPortCombo->currentIndex(), 0);
        QVERIFY(!window->form()->sensorOperationsToolbar->isEnabled());
        QCoreApplication::removeTranslator(&german);
    }
};

QTEST_MAIN(tst_quennagroup_device)
#include "tst_quennagroup_device.moc"
