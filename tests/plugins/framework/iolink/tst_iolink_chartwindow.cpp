#include "tst_iolink_chartwindow.h"

#include "plugins/framework/widgets/IoLinkProgressDialog.h"
#include "utils/platform/Pause.h"

#include <QThread>

void tst_iolink_chartwindow::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    Morlix::Globals::setLanguage("en");
}

// The direction dialog as a new user meets it: both directions offered. "Sensor -> PC" reads
// every parameter and writes nothing; "PC -> Sensor" (after the OK to overwrite) writes the
// tree, which the device then holds; either way the live data runs afterwards.
void tst_iolink_chartwindow::directions_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("switchPoint");
    QTest::addColumn<bool>("inverted");
    QTest::addColumn<bool>("writesTree");
    QTest::newRow("sensor to pc") << "sensorToPc" << 50 << true << false;
    QTest::newRow("pc to sensor") << "pcToSensor" << 42 << false << true;
}

void tst_iolink_chartwindow::directions()
{
    QFETCH(QString, button);
    QFETCH(int, switchPoint);
    QFETCH(bool, inverted);
    QFETCH(bool, writesTree);
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vSet("SwitchPoint", 42);
    bench.vSet("Inverted", false);

    prompts.answerDialog(QStringLiteral("connectionSwitchingDialog"), button);
    prompts.answerButton(QMessageBox::Ok);  // "Sensor settings will be overwritten ..."
    bench.vPickPort(2);

    QCOMPARE(prompts.dialogButtons.size(), 1);
    QVERIFY(prompts.dialogButtons.first().contains(QStringLiteral("pcToSensor")));
    QVERIFY(prompts.dialogButtons.first().contains(QStringLiteral("sensorToPc")));
    QVERIFY(bench.window->isOnline());
    QVERIFY2(warnings(prompts).isEmpty(), qPrintable(warnings(prompts).join(QLatin1Char('|'))));
    if (writesTree) {
        // The question before the overwrite: an information box titled "Kalvio".
        const Utils::Prompt::Request& asked = prompts.requests.first();
        QCOMPARE(asked.text, QStringLiteral("Sensor settings will be overwritten with the ones from PC"));
        QCOMPARE(asked.title, QStringLiteral("Kalvio"));
        QCOMPARE(asked.icon, QMessageBox::Information);
    }
    QCOMPARE(bench.value("SwitchPoint").toInt(), switchPoint);
    QCOMPARE(bench.value("Inverted").toBool(), inverted);
    // The identification text is read after the connect either way.
    QCOMPARE(bench.value("SerialNumberReadOnly").toString(), QString("TF-007"));
    const QString switchPointWrite = QStringLiteral("07 7C 24 41 00 01 00 2A");
    QCOMPARE(bench.writes().contains(switchPointWrite), writesTree);
    if (writesTree) {
        // The device holds what was written: read back into a changed tree.
        bench.vSet("SwitchPoint", 7);
        QVERIFY(bench.window->bReadParameter(QStringLiteral("SwitchPoint"), false));
        QCOMPARE(bench.value("SwitchPoint").toInt(), 42);
    }
    QVERIFY(bench.bRunUntil([&]() { return bench.window->nAnswers() > 2; }, 10000));
    QVERIFY(bench.window->form()->sensorOperationsToolbar->isEnabled());
}

// "PC -> Sensor" writes the tree; a policy that reads back then reads every parameter after
// the last write. Printing on a connected window identifies the sensor once more, unless the
// shell variant says otherwise.
void tst_iolink_chartwindow::readBackAndPrinting_data()
{
    QTest::addColumn<bool>("flags");
    QTest::newRow("kit") << false;
    QTest::newRow("read back, no identification after printing") << true;
}

void tst_iolink_chartwindow::readBackAndPrinting()
{
    QFETCH(bool, flags);
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.SensorWindowBench::bStart(QStringLiteral("kalvio-sim-iolink"),
                                            QStringLiteral("iolink-testfamily.json"), {}, [flags] {
                                                Morlix::SensorBasic sensor;
                                                sensor.setName("TF-100");
                                                return new CountingWindow(sensor, !flags, flags);
                                            }));
    auto* window = static_cast<CountingWindow*>(bench.window.get());
    prompts.answerDialog(QStringLiteral("connectionSwitchingDialog"), QStringLiteral("pcToSensor"));
    prompts.answerButton(QMessageBox::Ok);  // "Sensor settings will be overwritten ..."
    bench.vPickPort(2);
    QVERIFY(window->isOnline());
    const QStringList lines = bench.process.oLines(QStringLiteral("RX "));
    int lastWrite = -1;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).mid(3).split(QLatin1Char(' ')).value(2) == QLatin1String("24"))
            lastWrite = i;
    }
    QVERIFY(lastWrite >= 0);
    const QString switchPointRead = QStringLiteral("05 7A 26 41 00 01");  // index 65, sub-index 1
    QCOMPARE(!lines.mid(lastWrite).filter(switchPointRead).isEmpty(), flags);
    QVERIFY(bench.bRunUntil([&]() { return window->nAnswers() > 0; }, 10000));
    const int identified = window->nIdentifications();
    Utils::PlotDocument::setPrintDialogHandler([](QPrinter*) { return false; });
    window->vPrintDocument();
    Utils::PlotDocument::setPrintDialogHandler(nullptr);
    QCOMPARE(window->nIdentifications(), identified + (flags ? 0 : 1));
    QVERIFY(window->isOnline());
}

// Write-all writes the ids the window names last after all the others, in that order; an
// id write-all does not write stays out.
void tst_iolink_chartwindow::writtenLast_data()
{
    QTest::addColumn<QStringList>("last");
    QTest::addColumn<QStringList>("tail");  // index and sub-index of the last writes
    QTest::newRow("one id") << QStringList{"OutputMode"} << QStringList{"40 00"};
    QTest::newRow("two ids, in their order")
        << QStringList{"SwitchPoint", "OutputMode"} << QStringList{"41 00", "40 00"};
    QTest::newRow("an id not written") << QStringList{"Hysteresis", "SerialNumberReadOnly"}
                                       << QStringList{"43 00"};
}

void tst_iolink_chartwindow::writtenLast()
{
    QFETCH(QStringList, last);
    QFETCH(QStringList, tail);
    PromptScript prompts;
    SensorWindowBench<OrderedWindow> bench;
    QVERIFY(bench.bStart(QStringLiteral("kalvio-sim-iolink"), QStringLiteral("iolink-testfamily.json"), {},
                         [last] {
                             Morlix::SensorBasic sensor;
                             sensor.setName("TF-100");
                             return new OrderedWindow(sensor, last);
                         }));
    prompts.answerDialog(QStringLiteral("connectionSwitchingDialog"), QStringLiteral("sensorToPc"));
    bench.window->data()->poPortCombo->setCurrentIndex(2);
    bench.window->actionConnectSensor(2);
    QVERIFY(bench.window->isOnline());
    const int from = bench.nFramesReceived();
    bench.window->writeAllSettings();
    QStringList indexes;
    for (const QString& frame : bench.framesReceived(from)) {
        if (frame.section(QLatin1Char(' '), 1, 1) == QLatin1String("24"))
            indexes << frame.section(QLatin1Char(' '), 2, 3);
    }
    QVERIFY(indexes.size() > tail.size());
    QCOMPARE(indexes.mid(indexes.size() - tail.size()), tail);
    QCOMPARE(indexes.count(tail.last()), 1);
}

// The sensor falls silent while polled, while every parameter is read (the toolbar's read
// action) or written (its write action): one message, one offline transition, the port
// selection back at "Offline", no more polls, the live data off.
void tst_iolink_chartwindow::sensorFallsSilent_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<bool>("readAll");
    QTest::addColumn<bool>("writeAll");
    QTest::newRow("polled") << QByteArray("silent 1") << false << false;
    QTest::newRow("read all") << QByteArray("silentafter 6") << true << false;
    QTest::newRow("write all") << QByteArray("silentafter 6") << false << true;
}

void tst_iolink_chartwindow::sensorFallsSilent()
{
    QFETCH(QByteArray, command);
    QFETCH(bool, readAll);
    QFETCH(bool, writeAll);
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bConnected(&prompts));
    QSignalSpy selected(bench.window.get(), &SensorWindowBase::vComPortSelected);

    QVERIFY(bench.bCommand(command));
    if (readAll)
        bench.window->form()->actionRead->trigger();
    if (writeAll) {
        bench.window->form()->actionWritePermanent->setChecked(false);
        bench.window->form()->actionWritePermanent->trigger();
    }
    QVERIFY(bench.bRunUntil([&]() { return !bench.window->isOnline(); }, 15000));
    const int answers = bench.window->nAnswers();
    // Time for a second transition or more polls, were there any.
    QTest::qWait(300);
    QCOMPARE(warnings(prompts).size(), 1);
    QCOMPARE(prompts.requests.last().title, QString("Connecting to sensor"));
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.first().first().toString(), QString());
    QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 0);
    QVERIFY(!bench.window->form()->sensorOperationsToolbar->isEnabled());
    QVERIFY(!bench.window->form()->actionEnable_live_data->isChecked());
    QCOMPARE(bench.window->nAnswers(), answers);
}

// The connect's first step, the master's connection check at its default rate: one answered
// check goes on to the identification; a silent master is asked at most the policy's five
// times (fewer when the channel gives up first), then the window warns once and stays offline.
void tst_iolink_chartwindow::connectionCheck_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<int>("checks");
    QTest::addColumn<bool>("online");
    QTest::addColumn<QString>("warning");
    QTest::newRow("answered at once") << QByteArray() << 1 << true << QString();
    // Nothing answered: a silent sensor, never called another one.
    QTest::newRow("silent master") << QByteArray("silent 1") << 5 << false << DeviceSession::oSilentText();
}

void tst_iolink_chartwindow::connectionCheck()
{
    QFETCH(QByteArray, command);
    QFETCH(int, checks);
    QFETCH(bool, online);
    QFETCH(QString, warning);
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    if (!command.isEmpty())
        QVERIFY(bench.bCommand(command));
    prompts.answerDialog(QStringLiteral("connectionSwitchingDialog"), QStringLiteral("sensorToPc"));
    bench.vPickPort(2);
    QCOMPARE(bench.window->isOnline(), online);
    QCOMPARE(warnings(prompts), online ? QStringList() : QStringList{warning});
    // The leading run of connection checks in the master's log.
    const QString check = spaced(CorvelSensorPlugin::Core::IoLinkExchange::oConnectionCheckFrame());
    int leading = 0;
    for (const QString& line : bench.process.oLines(QStringLiteral("RX "))) {
        if (!line.startsWith(QStringLiteral("RX ") + check + QLatin1Char(' ')))
            break;
        ++leading;
    }
    QVERIFY2(leading >= 1 && leading <= checks, qPrintable(QString::number(leading)));
    if (online)
        QCOMPARE(leading, checks);
}

// A connect that finds no sensor of the window: "does not match" only when another sensor
// answered; when nothing answered behind the master, the sensor did not answer.
void tst_iolink_chartwindow::unmatchedSensor_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QString>("warning");
    QTest::newRow("another sensor") << QStringList{"--set", "18:0=58592D31323334"} << QByteArray()
                                    << DeviceSession::oNoMatchText();
    QTest::newRow("the master answers, the sensor does not")
        << QStringList() << QByteArray("silentafter 1") << DeviceSession::oSilentText();
}

void tst_iolink_chartwindow::unmatchedSensor()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, command);
    QFETCH(QString, warning);
    PromptScript prompts;
    Bench bench;
    bench.oSimArguments = arguments;
    QVERIFY(bench.SensorWindowBench::bStart(QStringLiteral("kalvio-sim-iolink"),
                                            QStringLiteral("iolink-testfamily.json"), {}, [] {
                                                Morlix::SensorBasic sensor;
                                                sensor.setName("TF-100");
                                                return new IdentifyingWindow(sensor);
                                            }));
    if (!command.isEmpty())
        QVERIFY(bench.bCommand(command));
    prompts.answerDialog(QStringLiteral("connectionSwitchingDialog"), QStringLiteral("sensorToPc"));
    bench.vPickPort(2);
    QVERIFY(!bench.window->isOnline());
    QCOMPARE(warnings(prompts), QStringList{warning});
    QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 0);
}

// "Offline" in the port selection: offline once, without a message; the polls stop.
void tst_iolink_chartwindow::userGoesOffline()
{
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bConnected(&prompts));
    QSignalSpy selected(bench.window.get(), &SensorWindowBase::vComPortSelected);

    bench.vPickPort(0);
    QVERIFY(!bench.window->isOnline());
    const int answers = bench.window->nAnswers();
    QTest::qWait(300);
    QCOMPARE(selected.count(), 1);
    QVERIFY2(warnings(prompts).isEmpty(), qPrintable(warnings(prompts).join(QLatin1Char('|'))));
    QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 0);
    QVERIFY(!bench.window->form()->sensorOperationsToolbar->isEnabled());
    QCOMPARE(bench.window->nAnswers(), answers);
}

// A family's own connect phase: the end of the progress dialog starts the live data (action checked, tool bar on); a phase ended before the
// dialog's end leaves the live data off.
void tst_iolink_chartwindow::connectPhaseOfAFamily_data()
{
    QTest::addColumn<bool>("endedBefore");
    QTest::newRow("ends with the dialog") << false;
    QTest::newRow("ended before the dialog") << true;
}

void tst_iolink_chartwindow::connectPhaseOfAFamily()
{
    QFETCH(bool, endedBefore);
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bConnected(&prompts));
    QAction* live = bench.window->form()->actionEnable_live_data;
    live->setChecked(false);
    bench.window->actionEnableLiveData();
    bench.window->vSetConnectPhase(true);
    QVERIFY(bench.window->bConnectPhase());
    live->setChecked(true);
    bench.window->actionEnableLiveData();
    bench.window->vShowProgress(100);
    const int answers = bench.window->nAnswers();
    if (endedBefore) {
        bench.window->vSetConnectPhase(false);
        live->setChecked(false);
        bench.window->actionEnableLiveData();
    }
    QVERIFY(Bench::bRunUntil([&]() { return !bench.window->bProgressShown(); }, 10000));
    QVERIFY(!bench.window->bConnectPhase());
    QCOMPARE(live->isChecked(), !endedBefore);
    if (!endedBefore) {
        QVERIFY(bench.window->form()->chartToolbar->isEnabled());
        QVERIFY(Bench::bRunUntil([&]() { return bench.window->nAnswers() > answers; }, 10000));
    }
    QVERIFY2(warnings(prompts).isEmpty(), qPrintable(warnings(prompts).join(QLatin1Char('|'))));
}

// The progress dialog keeps to the clock: a program too busy to step its bar meanwhile finds it
// at its end the next time it comes to it, and the dialog ends then.
void tst_iolink_chartwindow::progressKeepsToTheClock()
{
    Bench bench;
    QVERIFY(bench.bStart());
    bench.window->vShowProgress(100);
    QVERIFY(bench.window->bProgressShown());
    QThread::msleep(ulong(100 * Utils::Platform::Pause::scaled(10) + 50));
    QCoreApplication::processEvents();
    QCOMPARE(bench.window->progressDialog()->nValue(), 100);
    QVERIFY(Bench::bRunUntil([&]() { return !bench.window->bProgressShown(); }, 10000));
}

// A finished text edit: a text other than the tags goes to the sensor through its own address
// where the family writes such texts, and the tree's current text property takes the edit
// when none is selected where the family says so.
void tst_iolink_chartwindow::textEditOfAddressedText_data()
{
    QTest::addColumn<bool>("writesTexts");
    QTest::addColumn<bool>("onCurrent");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("written");
    QTest::newRow("written through its address") << true << true << "V2.5" << true;
    QTest::newRow("kept in the tree") << false << true << "V2.5" << false;
    QTest::newRow("nothing selected") << true << false << "1.0" << false;
}

void tst_iolink_chartwindow::textEditOfAddressedText()
{
    QFETCH(bool, writesTexts);
    QFETCH(bool, onCurrent);
    QFETCH(QString, shown);
    QFETCH(bool, written);
    IoLinkChartWindow::Policy policy = TestfamilyChartWindow::oTestfamilyPolicy();
    policy.oWrite.bWritesAddressedTexts = writesTexts;
    policy.oWrite.bTextEditOnCurrentProperty = onCurrent;
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bConnected(&prompts, policy));
    QCOMPARE(bench.value("FirmwareRevision").toString(), QString("1.0"));
    bench.window->vSetCurrentProperty(bench.property("FirmwareRevision"));
    bench.window->textEdited(QStringLiteral("V2.5"));
    bench.window->vTextEditFinished();
    QCOMPARE(bench.value("FirmwareRevision").toString(), shown);
    // Index 23 (two bytes), sub-index 0, the text zero-filled to the parameter's 16 bytes.
    const QStringList texts = bench.writes().filter(QRegularExpression(QStringLiteral("^.. .. 24 17 00 00 56 32 2E 35")));
    QCOMPARE(texts.size(), written ? 1 : 0);
    QVERIFY2(warnings(prompts).isEmpty(), qPrintable(warnings(prompts).join(QLatin1Char('|'))));
}

QTEST_MAIN(tst_iolink_chartwindow)
