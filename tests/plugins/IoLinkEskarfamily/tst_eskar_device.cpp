// The Eskar window against the simulated Eskar sensor on a pseudo-terminal, through the
// program's own channel: connecting "Sensor -> PC" identifies the model, builds the calibration
// table and reads the parameters into the tree; a silent sensor goes offline; a failed read keeps the
// previous value; edits are written after the send delay and a value the sensor cannot or does
// not take is read back. The live data: tst_eskar_live.

#include "EskarBench.h"
#include "plugins/framework/widgets/ConnectionSwitchDialog.h"
#include "EskarTestSetup.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "app/communication/CommunicationThread.h"
#include "morlix/Globals.h"
#include "morlix/PortSettings.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/widgets/IoLinkProgressDialog.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDockWidget>
#include <QLabel>
#include <QProgressBar>
#include <QTreeWidget>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QLocale>
#include <QApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItem>
#include <QHash>
#include <QPointer>
#include <QScopeGuard>
#include <memory>

using AppCore::Communication::CommunicationThread;
using CorvelSensorPlugin::Core::SensorWindow;

using EskarTest::Bench;

class TestEskarDevice : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { EskarTest::vPrepareEskarTests(&prompts); }
    void init() { prompts.clear(); }

    void connectIdentifiesAndReadsAll()
    {
        Bench bench;
        // 412.5 mm in the sensor: the tree shows what the sensor holds, not the catalogue default.
        QVERIFY(bench.bStart({"set 108 0 00 06 4B 54", "distance 000003E8", "status 03"}));
        QCOMPARE(bench.doubleValue("SwitchingThresholdA1"), 150.0);
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QVERIFY2(prompts.isEmpty(), qPrintable(prompts.join('|')));

        // Identification by the product name, the model's options and the calibration table.
        QCOMPARE(bench.window->oProductName(), QStringLiteral("ESL 320-M12"));
        QCOMPARE(bench.window->oModelCode(), QStringLiteral("320"));
        QCOMPARE(bench.window->dMaximumRange(), 660.0);
        QCOMPARE(bench.window->dMinimumRange(), 60.0);
        QCOMPARE(bench.window->oCalibrationTable().size(), 1024);
        // The identification texts read after the connect.
        const char* const texts[][2] = {{"FirmwareRevisionReadOnly", "FW 3.4.1"},
                                        {"SerialNumberReadOnly", "26041700"},
                                        {"HardwareRevisionReadOnly", "HW 1.2"}};
        for (const auto& text : texts)
            QCOMPARE(bench.window->data()->poStringManager->value(bench.property(text[0])), QLatin1String(text[1]));
        QVERIFY(bench.window->oCalibrationTable().at(100) > 0.0);

        // The read of all parameters, and the model's editing limits.
        QCOMPARE(bench.doubleValue("SwitchingThresholdA1"), 412.5);
        QCOMPARE(bench.window->data()->poDoubleManager->maximum(bench.property("SwitchingThresholdA1")), 660.0);
        QCOMPARE(bench.window->data()->poDoubleManager->minimum(bench.property("SwitchingThresholdA1")), 60.0);

        // Live distance and status bits.
        QVERIFY(bench.window->bLiveData());
        QTRY_COMPARE_WITH_TIMEOUT(bench.row(SensorWindow::kDistanceRow, 2), QStringLiteral("1.000"), 10000);
        QCOMPARE(bench.row(SensorWindow::kDistanceRow, 3), QStringLiteral(" mm"));
        QCOMPARE(bench.lastChartValue(), 1.0);
        QCOMPARE(bench.row(SensorWindow::kFirstStatusRow, 3), QStringLiteral("On"));
        QCOMPARE(bench.window->poProcessDataItem(SensorWindow::kFirstStatusRow)->data(2, Qt::UserRole + 1).toString(),
                 QStringLiteral(":/newPrefix/icons/led_state_2_1.svg"));
        QCOMPARE(bench.window->poProcessDataItem(SensorWindow::kFirstStatusRow + 7)->data(2, Qt::UserRole + 1).toString(),
                 QStringLiteral(":/newPrefix/icons/led_state_F_2.svg"));
        QCOMPARE(bench.row(SensorWindow::kFirstStatusRow + 1, 3), QStringLiteral("On"));
        for (int bit = 2; bit < 8; ++bit)
            QCOMPARE(bench.row(SensorWindow::kFirstStatusRow + bit, 3), QStringLiteral("Off"));

        QVERIFY(bench.bCommand("distance 7ffffffc"));
        QTRY_COMPARE_WITH_TIMEOUT(bench.row(SensorWindow::kDistanceRow, 3), QStringLiteral("No data"), 10000);
        QVERIFY(bench.bCommand("distance FFFFFFFF"));
        QTRY_COMPARE_WITH_TIMEOUT(bench.row(SensorWindow::kDistanceRow, 2), QStringLiteral("-0.001"), 10000);

        // A read answered with a device error keeps the value; a good one takes the new value.
        QVERIFY(bench.bCommand("set 108 0 00 03 0D 40"));
        QVERIFY(bench.bCommand("readerror 108 0 20"));
        QVERIFY(!bench.window->bReadParameter(QStringLiteral("SwitchingThresholdA1"), false));
        QCOMPARE(bench.doubleValue("SwitchingThresholdA1"), 412.5);
        QVERIFY(bench.bCommand("readerror 108 0 0"));
        QVERIFY(bench.window->bReadParameter(QStringLiteral("SwitchingThresholdA1"), false));
        QCOMPARE(bench.doubleValue("SwitchingThresholdA1"), 200.0);

        // The query cycle runs on during the reads, but never between a read request and its
        // fetch: each read request is followed by exactly its own poll and fetch.
        for (int i = 0; i < 5; ++i)
            QVERIFY(bench.window->bReadParameter(QStringLiteral("SwitchingThresholdA1"), false));
        // The simulator logs a request after it has answered it: the last read's lines may come
        // after the read has returned.
        const auto isRead = [](const QString& line) {
            return line.startsWith(QLatin1String("RX 05 ")) && line.endsWith(" 26 6C 00 00 OK");
        };
        const auto loggedReads = [&]() {
            const QStringList lines = bench.process.oLines(QStringLiteral("RX "));
            int count = 0;
            for (int i = 0; i + 2 < lines.size(); ++i)
                count += isRead(lines.at(i)) ? 1 : 0;
            return count;
        };
        QTRY_VERIFY(loggedReads() >= 8);
        const QStringList received = bench.process.oLines(QStringLiteral("RX "));
        int reads = 0;
        for (int i = 0; i + 2 < received.size(); ++i) {
            if (!isRead(received.at(i)))
                continue;
            ++reads;
            QCOMPARE(received.at(i + 1), QStringLiteral("RX 02 70 22 OK"));
            QCOMPARE(received.at(i + 2), QStringLiteral("RX 02 73 27 OK"));
        }
        QVERIFY(reads >= 8);

        // The query cycle is still alive after the reads.
        QVERIFY(bench.bCommand("distance 000003E8"));
        QTRY_COMPARE_WITH_TIMEOUT(bench.row(SensorWindow::kDistanceRow, 2), QStringLiteral("1.000"), 10000);
    }

    void linearityRecordOfProfileModels()
    {
        // A model with the signal profile: the query reads the linearity record once, which
        // enables the calibration page.
        Bench bench;
        QVERIFY(bench.bStart({"set 18 0 45 53 4C 20 33 31 30 2D 4D 31 32"}));  // "ESL 310-M12"
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QCOMPARE(bench.window->oModelCode(), QStringLiteral("310"));
        QCOMPARE(bench.window->dMaximumRange(), 660.0);  // the "sensors" child of ID3 "3"
        QVERIFY(bench.window->form()->actionPDF->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(bench.window->form()->actionPDF->isEnabled(), 15000);
    }

    void wrongProductNameIsRefused()
    {
        Bench bench;
        // "XY 320-M12" at index 18.
        QVERIFY(bench.bStart({"set 18 0 58 59 20 33 32 30 2D 4D 31 32"}));
        bench.vConnect();
        QVERIFY(!bench.window->isOnline());
        QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 0);
        QCOMPARE(prompts.size(), 1);
        QVERIFY(prompts.first().contains(QStringLiteral("does not match")));
        // The progress dialog is gone and requests show their busy waiter again.
        QVERIFY(!bench.window->bProgressShown());
        QVERIFY(bench.window->bShowProgress());
    }

    // Connecting "Sensor -> PC": each connection check starts the port at 115200 baud; the
    // progress dialog runs 1400 steps, hides the busy waiter meanwhile, and only its end (step
    // 1002) starts the polls; a dialog shown later closes by itself without touching them.
    void connectRunsTheProgressDialog()
    {
        Bench bench;
        QVERIFY(bench.bStart({"distance 000003E8"}));
        Morlix::PortSettings settings = *bench.channel->poPortSettings();
        settings.nBaudRate = 9600;
        bench.channel->vSetPortSettings(settings);
        QTreeWidgetItem* distance = bench.window->poProcessDataItem(SensorWindow::kDistanceRow);
        QList<bool> shownInConnectPhase;
        connect(distance->treeWidget(), &QTreeWidget::itemChanged, this,
                [&](QTreeWidgetItem* item, int column) {
                    if (item == distance && column == 2)
                        shownInConnectPhase << bench.window->bConnectPhase();
                });

        bench.vConnect(false);
        QVERIFY(bench.window->isOnline());
        QCOMPARE(bench.channel->poPortSettings()->nBaudRate, 115200);
        QCOMPARE(bench.channel->poPortSettings()->oPortName, settings.oPortName);
        auto* dialog = bench.window->findChild<QDialog*>(QStringLiteral("DataFrameSenderUi"));
        QVERIFY(dialog);
        auto* steps = qobject_cast<CorvelSensorPlugin::Core::IoLinkProgressDialog*>(dialog);
        QVERIFY(steps);
        QCOMPARE(dialog->findChild<QProgressBar*>()->maximum(), 1400);
        QCOMPARE(dialog->findChild<QLabel*>()->text(), QStringLiteral("updating..."));
        // The connect waits for the sensor's answers, the dialog steps by the time scale: on a
        // loaded machine the dialog may pass its live-data step before the connect returns. The
        // connect phase lasts exactly until that step, the dialog (without the busy waiter) to
        // its last one.
        const int reached = steps->nValue();
        QCOMPARE(bench.window->bConnectPhase(), reached <= 1002);
        QVERIFY(bench.window->bProgressShown() || reached == 1400);
        QCOMPARE(bench.window->bShowProgress(), !bench.window->bProgressShown());

        QVERIFY(Bench::bRunUntil([&bench]() { return !bench.window->bConnectPhase(); }, 20000));
        QVERIFY(steps->nValue() > 1002);
        QVERIFY(bench.window->bProgressShown() || steps->nValue() == 1400);  // the last steps still to go
        QVERIFY(bench.window->form()->actionEnable_live_data->isChecked());
        QTRY_COMPARE_WITH_TIMEOUT(bench.row(SensorWindow::kDistanceRow, 2), QStringLiteral("1.000"), 10000);
        QVERIFY(!shownInConnectPhase.isEmpty());
        QVERIFY(!shownInConnectPhase.contains(true));
        QVERIFY(Bench::bRunUntil([&bench]() { return !bench.window->bProgressShown(); }, 10000));
        QVERIFY(bench.window->bShowProgress());

        // A read-all's dialog: 1000 steps, closed early or at its end; the polls go on.
        bench.window->vShowDataFrameSenderUi(true);
        QCOMPARE(dialog->findChild<QProgressBar*>()->maximum(), 1000);
        QVERIFY(!bench.window->bShowProgress());
        QVERIFY(!bench.window->bConnectPhase());
        QVERIFY(Bench::bRunUntil([&bench]() { return !bench.window->bProgressShown(); }, 10000));
        QVERIFY(bench.window->bShowProgress());
        bench.window->vShowDataFrameSenderUi(true);
        bench.window->vShowDataFrameSenderUi(false);
        QVERIFY(!bench.window->bProgressShown());
        QVERIFY(bench.window->bShowProgress());
        QVERIFY(bench.bCommand("distance 000007D0"));
        QTRY_COMPARE_WITH_TIMEOUT(bench.row(SensorWindow::kDistanceRow, 2), QStringLiteral("2.000"), 10000);
        QVERIFY2(prompts.isEmpty(), qPrintable(prompts.join('|')));
    }

    // A sensor that answers slowly while it is identified: the connect's dialog runs out before
    // the read begins. The read runs a dialog of its own, whose end still ends the connect phase
    // and starts the polls.
    void slowIdentificationStillEndsTheConnectPhase()
    {
        Bench bench;
        QVERIFY(bench.bStart({"distance 000003E8", "delay 700"}));
        // Once the first dialog has run out, the sensor answers at its usual pace again.
        bool ranOut = false;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&]() {
            if (!ranOut && !bench.window->bProgressShown()
                && bench.window->findChild<QDialog*>(QStringLiteral("DataFrameSenderUi"))) {
                ranOut = true;
                bench.process.vWrite("delay 0");
            }
        });
        watch.start(1);
        bench.vConnect(false);
        watch.stop();
        QVERIFY(ranOut);
        QVERIFY(bench.window->isOnline());
        QVERIFY(Bench::bRunUntil([&bench]() { return !bench.window->bConnectPhase(); }, 20000));
        QVERIFY(bench.window->form()->actionEnable_live_data->isChecked());
        QTRY_COMPARE_WITH_TIMEOUT(bench.row(SensorWindow::kDistanceRow, 2), QStringLiteral("1.000"), 10000);
        QVERIFY(Bench::bRunUntil([&bench]() { return !bench.window->bProgressShown(); }, 10000));
        QVERIFY(bench.window->bShowProgress());
        QVERIFY2(prompts.isEmpty(), qPrintable(prompts.join('|')));
    }

    // The host's automatic connect: a 1000-step dialog, whose end checks the live-data action
    // and starts the polls.
    void autoConnectStartsLiveDataWhenTheDialogEnds()
    {
        Bench bench;
        QVERIFY(bench.bStart({"distance 000003E8"}));
        bench.window->form()->actionEnable_live_data->setChecked(false);
        bench.window->vAutoConnect(bench.process.oFirstLine());
        QVERIFY(bench.window->isOnline());
        // On a heavily loaded machine the connect itself may outlast the dialog's ten seconds.
        if (bench.window->bConnectPhase()) {
            auto* dialog = bench.window->findChild<QDialog*>(QStringLiteral("DataFrameSenderUi"));
            QVERIFY(dialog && dialog->isVisible());
            QCOMPARE(dialog->findChild<QProgressBar*>()->maximum(), 1000);
        }
        QVERIFY(Bench::bRunUntil([&bench]() { return !bench.window->bProgressShown(); }, 20000));
        QVERIFY(!bench.window->bConnectPhase());
        QVERIFY(bench.window->form()->actionEnable_live_data->isChecked());
        QTRY_COMPARE_WITH_TIMEOUT(bench.row(SensorWindow::kDistanceRow, 2), QStringLiteral("1.000"), 10000);
        QVERIFY2(prompts.isEmpty(), qPrintable(prompts.join('|')));
    }

    // Ticking the master-to-device rows of the process-data dock sends the output byte: the
    // first row (laser) on clears bit 0, the others set bits 1, 3 and 4. Clicks beside the
    // check boxes send nothing.
    void outputByteFollowsTheTickedRows()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QTreeWidgetItem* rows[4];
        for (int i = 0; i < 4; ++i) {
            rows[i] = bench.window->poProcessDataItem(SensorWindow::kFirstOutputRow + i);
            QVERIFY(rows[i]);
        }
        QTreeWidget* tree = rows[0]->treeWidget();
        const auto outputFrames = [&bench]() {
            QStringList frames;
            for (const QString& line : bench.process.oLines(QStringLiteral("RX 03 ")))
                if (line.section(QLatin1Char(' '), 3, 3) == QLatin1String("23"))
                    frames << line.section(QLatin1Char(' '), 4, 4);
            return frames;
        };
        QCOMPARE(rows[0]->checkState(2), Qt::Checked);  // the laser is on at the start

        struct Case
        {
            bool ticked[4];
            int clicked;
            const char* byte;
        };
        const Case cases[] = {
            {{false, false, false, false}, 0, "01"},
            {{true, false, false, false}, 0, "00"},
            {{true, true, false, false}, 1, "02"},
            {{true, true, true, true}, 3, "1A"},
            {{false, false, false, true}, 2, "11"},
        };
        for (const Case& c : cases) {
            const int before = outputFrames().size();
            for (int i = 0; i < 4; ++i)
                rows[i]->setCheckState(2, c.ticked[i] ? Qt::Checked : Qt::Unchecked);
            emit tree->itemClicked(rows[c.clicked], 2);
            const QStringList frames = outputFrames();
            QCOMPARE(frames.size(), before + 1);
            QCOMPARE(frames.last(), QString::fromLatin1(c.byte));
            for (int i = 0; i < 4; ++i)
                QCOMPARE(rows[i]->text(3), c.ticked[i] ? QStringLiteral("On") : QStringLiteral("Off"));
        }
        // The output byte is taken over by the parameter write that follows it.
        QCOMPARE(bench.process.oLines(QStringLiteral("RX 06 4C 24 00 00 01 98 OK")).size(),
                 int(sizeof cases / sizeof cases[0]));

        // Beside the check box, and on rows that are no outputs, nothing is sent.
        const int before = outputFrames().size();
        emit tree->itemClicked(rows[1], 0);
        emit tree->itemClicked(bench.window->poProcessDataItem(SensorWindow::kDistanceRow), 2);
        QTRY_VERIFY(!bench.window->isBusy());
        QCOMPARE(outputFrames().size(), before);
        QVERIFY2(prompts.isEmpty(), qPrintable(prompts.join('|')));
    }

    void silentSensorGoesOffline()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QVERIFY(bench.bCommand("silent 1"));
        // Three unanswered queries (2 s each) end the connection.
        QTRY_VERIFY_WITH_TIMEOUT(!bench.window->isOnline(), 20000);
        QCOMPARE(prompts.size(), 1);
        QVERIFY(prompts.first().contains(QStringLiteral("did not respond")));
    }

    // The direction dialog a user sees offers "PC -> Sensor".
    void directionDialogOffersPcToSensor()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.window->bOffersPcToSensorToUser());
        CorvelSensorPlugin::Core::ConnectionSwitchDialog dialog(bench.window->bOffersPcToSensorToUser());
        QVERIFY(dialog.pcToSensorButton());
    }

    // The toolbar's read action reads every parameter; it leaves no mode behind.
    void readActionReadsAll()
    {
        Bench bench;
        QVERIFY(bench.bStart({"set 108 0 00 06 4B 54"}));
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QCOMPARE(bench.doubleValue("SwitchingThresholdA1"), 412.5);
        QVERIFY(bench.bCommand("set 108 0 00 03 0D 40"));
        QVERIFY(bench.bCommand("set 61 0 00 01 86 A0"));
        bench.window->form()->actionRead->trigger();
        QCOMPARE(bench.doubleValue("SwitchingThresholdA1"), 200.0);
        QCOMPARE(bench.doubleValue("LowerThresholdA1"), 100.0);
        QVERIFY(!bench.window->form()->actionRead->isChecked());
        QVERIFY2(prompts.isEmpty(), qPrintable(prompts.join('|')));
    }

    // A sensor that falls silent while all parameters are read is reported within seconds, and
    // the window goes offline once.
    void silentDuringReadAllGoesOffline()
    {
        Bench bench;
        // The connection check, the identification and the calibration table take 21 frames.
        QVERIFY(bench.bStart({"silentafter 60"}));
        bench.vConnect(false);
        QVERIFY(bench.process.bWaitForLine(QStringLiteral("SILENT"), 30000));
        QElapsedTimer clock;
        clock.start();
        QTRY_VERIFY_WITH_TIMEOUT(!bench.window->isOnline(), 20000);
        QVERIFY2(clock.elapsed() < 12000, qPrintable(QString::number(clock.elapsed())));
        QTRY_COMPARE(prompts.size(), 1);
        QVERIFY2(prompts.first().contains(QStringLiteral("were not read")), qPrintable(prompts.first()));
        QTest::qWait(500);
        QCOMPARE(prompts.size(), 1);
    }

    // A sensor that falls silent while the tree is written is reported within seconds: the window
    // goes offline once and says how many parameters were not written and that the ones written
    // before stay written.
    void silentDuringWriteAllGoesOffline()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QVERIFY(prompts.isEmpty());
        const int before = bench.writes().size();
        // About eight writes are answered, then nothing.
        QVERIFY(bench.bCommand("silentafter 40"));
        QElapsedTimer clock;
        clock.start();
        bench.window->vWriteAllSettings(true);
        QVERIFY(!bench.window->isOnline());
        QVERIFY2(clock.elapsed() < 15000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(prompts.size(), 1);
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("(\\d+) of (\\d+) parameters were not written; the (\\d+) written before "
                                              "stay written"))
                .match(prompts.first());
        QVERIFY2(match.hasMatch(), qPrintable(prompts.first()));
        // Only writes the sensor confirmed count as written: never more than the master took (the
        // simulated sensor refuses some, and the last one may have gone unconfirmed).
        const int written = bench.writes().size() - before;
        QVERIFY2(match.captured(3).toInt() >= 1 && match.captured(3).toInt() <= written,
                 qPrintable(QString::number(written) + QLatin1Char(' ') + prompts.first()));
        QVERIFY(match.captured(1).toInt() > 0);
        QVERIFY(match.captured(2).toInt() > match.captured(1).toInt());
        QTest::qWait(300);
        QCOMPARE(prompts.size(), 1);
    }

    // The progress dialog's Cancel stops a write-all after the request in flight: the window
    // stays connected, says how many values were written (they stay written) and closes the
    // dialog; the values after it are not sent. Without the cancel the same run writes them all.
    void cancelStopsWriteAll_data()
    {
        QTest::addColumn<int>("cancelAfter");  // writes the master took; 0: never cancelled
        QTest::newRow("never") << 0;
        QTest::newRow("after three writes") << 3;
    }
    void cancelStopsWriteAll()
    {
        QFETCH(int, cancelAfter);
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        const int before = bench.writes().size();
        bool clicked = false;
        QTimer user;
        user.setInterval(1);
        connect(&user, &QTimer::timeout, [&]() {
            if (!cancelAfter || bench.writes().size() < before + cancelAfter)
                return;
            auto* dialog = bench.window->findChild<CorvelSensorPlugin::Core::IoLinkProgressDialog*>();
            if (!dialog || !dialog->isVisible())
                return;
            QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
            clicked = true;
            user.stop();
        });
        user.start();
        bench.window->vWriteAllSettings(true);
        user.stop();
        QVERIFY(bench.window->isOnline());
        QVERIFY(bench.bCommand("status 03"));  // every frame sent so far is in the log
        const int written = bench.writes().size() - before;
        auto* dialog = bench.window->findChild<CorvelSensorPlugin::Core::IoLinkProgressDialog*>();
        QVERIFY(dialog);
        // Besides the parameters the simulated sensor refuses (reported as before), one message
        // tells of the cancel.
        const QStringList cancelled = prompts.filter(QStringLiteral("cancelled"));
        if (!cancelAfter) {
            QVERIFY2(written >= 30, qPrintable(QString::number(written)));
            QVERIFY2(cancelled.isEmpty(), qPrintable(cancelled.join('|')));
            QTRY_VERIFY(!dialog->isVisible());
            return;
        }
        QVERIFY(clicked);
        // The write in flight when the button was clicked ends; none follows it.
        QVERIFY2(written >= cancelAfter && written <= cancelAfter + 1, qPrintable(QString::number(written)));
        QCOMPARE(cancelled.size(), 1);
        QVERIFY2(cancelled.first().contains(QStringLiteral("stay written")), qPrintable(cancelled.first()));
        QVERIFY(prompts.filter(QStringLiteral("stopped answering")).isEmpty());
        QVERIFY(!dialog->isVisible());
        // Live data goes on.
        const QString poll = QStringLiteral("RX 02 70 22 OK");
        const int polls = bench.process.oLines(poll).size();
        QTRY_VERIFY(bench.process.oLines(poll).size() > polls + 2);
    }

    // A write and a tag edit restart the query countdown.
    void writesRestartTheCountdown()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QVERIFY(bench.window->bStopQuery());
        bench.window->vSetQuerySelector(10);
        const int before = bench.writes().size();
        bench.vEdit("HysteresisA1", 3.0);
        QTRY_COMPARE(bench.writes().size(), before + 1);
        QTRY_VERIFY(!bench.window->isBusy());
        QCOMPARE(bench.window->nQuerySelector(), 105);

        bench.window->vSetQuerySelector(10);
        QVERIFY(bench.window->bWriteTag(bench.property("LocationTag"), QStringLiteral("hall 2")));
        QCOMPARE(bench.window->nQuerySelector(), 105);
    }

    // Any IO-Link error code fails a read: the property keeps its value (a refused read never
    // turns a threshold of 412.5 into the error's bytes); the next read takes the value again.
    void readErrorsKeepTheValue()
    {
        Bench bench;
        QVERIFY(bench.bStart({"set 108 0 00 06 4B 54"}));
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QCOMPARE(bench.doubleValue("SwitchingThresholdA1"), 412.5);
        for (const char* code : {"11", "20", "23", "30", "41", "82"}) {
            QVERIFY(bench.bCommand(QByteArray("readerror 108 0 ") + code));
            QVERIFY2(!bench.window->bReadParameter(QStringLiteral("SwitchingThresholdA1"), false), code);
            QCOMPARE(bench.doubleValue("SwitchingThresholdA1"), 412.5);
            QVERIFY2(bench.window->bReadParameter(QStringLiteral("SwitchingThresholdA1"), false), code);
            QCOMPARE(bench.doubleValue("SwitchingThresholdA1"), 412.5);
        }
        QVERIFY2(prompts.isEmpty(), qPrintable(prompts.join('|')));
    }

    // A four-byte value the sensor answers with two bytes is those two bytes (2000 um), never
    // the answer's header bytes, and write-all sends that value back.
    void shortAnswerTakesNoHeaderBytes()
    {
        Bench bench;
        QVERIFY(bench.bStart({"set 63 0 07 D0"}));
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QCOMPARE(bench.doubleValue("HysteresisA1"), 2.0);
        const int before = bench.writes().size();
        bench.window->vWriteAllSettings(true);
        QTRY_VERIFY(bench.writes().size() > before);
        QTRY_VERIFY(!bench.window->isBusy());
        QVERIFY(bench.writes().mid(before).contains(QStringLiteral("09 24 3F 00 00 00 00 07 D0")));
    }

    // An edit reaches the sensor once the send delay has passed, converted to um in a frame of
    // the address's width; edits of different properties within the delay are all written.
    void editsAreWrittenAfterTheDelay()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QTimer* delay = bench.window->poSendDelayTimer();
        bench.vSetRange("LowerThresholdA1", 0.0, 10001.0);

        int before = bench.writes().size();
        QElapsedTimer clock;
        clock.start();
        bench.vEdit("LowerThresholdA1", 12.3456);
        QVERIFY(delay->isActive());
        QTRY_COMPARE(bench.writes().size(), before + 1);
        QVERIFY(clock.elapsed() >= delay->interval());
        QCOMPARE(bench.writes().last(), QStringLiteral("09 24 3D 00 00 00 00 30 39"));
        QVERIFY(bench.window->bReadParameter(QStringLiteral("LowerThresholdA1"), false));
        QCOMPARE(bench.doubleValue("LowerThresholdA1"), 12.345);

        before = bench.writes().size();
        bench.vEdit("SwitchingThresholdA1", 300.0);
        bench.vEdit("HysteresisA1", 5.0);
        bench.vEdit("SwitchingThresholdA1", 301.0);
        QTRY_COMPARE(bench.writes().size(), before + 2);
        QCOMPARE(bench.writes().mid(before), (QStringList{QStringLiteral("09 24 6C 00 00 00 04 97 C8"),
                                                          QStringLiteral("09 24 3F 00 00 00 00 13 88")}));
        QTRY_VERIFY(!delay->isActive() && !bench.window->isBusy());
        QCOMPARE(bench.writes().size(), before + 2);
        QVERIFY2(prompts.isEmpty(), qPrintable(prompts.join('|')));
    }

    // A value wider than its frame is never sent; a value the sensor refuses is reported; in
    // both cases the tree shows again what the sensor holds.
    void refusedValuesAreReadBack()
    {
        Bench bench;
        // The sensor keeps HysteresisA1 in two bytes: a four-byte write is refused (too long).
        QVERIFY(bench.bStart({"set 63 0 07 D0"}));
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QVERIFY2(prompts.isEmpty(), qPrintable(prompts.join('|')));

        QtIntPropertyManager* ints = bench.window->data()->poIntManager;
        QtProperty* delay = bench.property("OnDelay1");
        const int kept = ints->value(delay);
        bench.window->enableTreeDataHandling(false);
        ints->setRange(delay, 0, 100000);
        bench.window->enableTreeDataHandling(true);
        int before = bench.writes().size();
        ints->setValue(delay, 66000);  // two bytes hold at most 65535
        QTRY_COMPARE(prompts.size(), 1);
        QVERIFY2(prompts.first().contains(QStringLiteral("does not fit")), qPrintable(prompts.first()));
        QTRY_COMPARE(ints->value(delay), kept);
        QTRY_VERIFY(!bench.window->isBusy());
        QCOMPARE(bench.writes().size(), before);

        prompts.clear();
        const double hysteresis = bench.doubleValue("HysteresisA1");
        QVERIFY(hysteresis != 5.0);
        before = bench.writes().size();
        bench.vEdit("HysteresisA1", 5.0);
        QTRY_COMPARE(prompts.size(), 1);
        QVERIFY2(prompts.first().contains(QStringLiteral("refused")), qPrintable(prompts.first()));
        QTRY_COMPARE(bench.doubleValue("HysteresisA1"), hysteresis);
        QCOMPARE(bench.writes().mid(before), QStringList{QStringLiteral("09 24 3F 00 00 00 00 13 88")});
        // The read-back follows the refused write.
        const QStringList received = bench.process.oLines(QStringLiteral("RX "));
        int write = -1;
        for (int i = 0; i < received.size(); ++i) {
            if (received.at(i).contains(QLatin1String(" 24 3F 00 00 00 00 13 88")))
                write = i;
        }
        QVERIFY(write >= 0);
        bool readBack = false;
        for (int i = write + 1; i < received.size(); ++i)
            readBack = readBack || received.at(i).endsWith(QLatin1String(" 26 3F 00 00 OK"));
        QVERIFY(readBack);
    }

private:
    QStringList prompts;
};

QTEST_MAIN(TestEskarDevice)
#include "tst_eskar_device.moc"
