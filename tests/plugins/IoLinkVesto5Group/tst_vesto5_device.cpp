// The Vesto5Q or Vesto5P window (the plug-in this program links) connected "Sensor -> PC"
// through the three-button dialog to its simulated sensor behind the master on a
// pseudo-terminal: the connection check at 115200 baud, the master's start-up and the product
// ID, the identified variant's range and divisor, every id of the tree read, typed and refused writes,
// a foreign sensor after ten start-ups and a master that never answers.
#include "Vesto5Bench.h"
#include "ScreenClick.h"
#include "TreeHands.h"
#include "morlix/Globals.h"
#include "plugins/framework/catalogue/PluginName.h"
#include "plugins/framework/catalogue/ParameterAddress.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/settingsfile/SettingsFile.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/generic/GenericChart.h"

#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <limits>

using CorvelSensorPlugin::Core::SensorWindow;

using namespace vesto5;

class tst_vesto5_device : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
    }

    // "Sensor -> PC": the connection check at 115200 baud, then the master's start-up and the
    // product ID's fetch; its last three characters pick the variant's range and divisor, and
    // every id of the tree is read (a pressure of FF 38 is -0.2 bar at 1000 counts per bar).
    void connectReadsTheVariant_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("pressure");
        QTest::newRow("10 bar") << "P10" << -1.0 << 10.0 << -0.2;
        QTest::newRow("16 bar") << "P16" << 0.0 << 16.0 << 0.0;
        QTest::newRow("25 bar, 100 counts per bar") << "P25" << 0.0 << 25.0 << 0.0;
    }
    void connectReadsTheVariant()
    {
        QFETCH(QString, variant);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, pressure);
        PromptScript prompts;
        Bench bench;
        // Below the range's lower end the tree shows the lower end.
        QVERIFY(bench.bStartWith({QStringLiteral("19:0=") + hexText(Bench::productId(variant)),
                                  QStringLiteral("60:0=FF38")}));
        QVERIFY2(bench.bConnected(&prompts), qPrintable(messages(prompts).join(" | ")));
        QCOMPARE(bench.channel->poPortSettings()->nBaudRate, 115200);
        const QStringList frames = bench.received();
        QCOMPARE(frames.value(0), QStringLiteral("03 51 12 01"));
        QVERIFY2(runAt(frames, startUp(), 1) > 0, qPrintable(frames.join(" | ")));
        QCOMPARE(bench.window->range().dMinimum, minimum);
        QCOMPARE(bench.window->range().dMaximum, maximum);
        QCOMPARE(bench.limits("ThresholdsPressure2A2"), qMakePair(minimum, maximum));
        const bool hundredths = variant == QLatin1String("P25");
        QCOMPARE(bench.window->range().dDivisor, hundredths ? 100.0 : 1000.0);
        // The pressures show the decimals of the variant's step.
        QCOMPARE(bench.window->data()->poDoubleManager->decimals(bench.property("ThresholdsPressure1A1")),
                 hundredths ? 2 : 3);
        QVERIFY2(frames.contains(QStringLiteral("05 62 26 3C 00 00")), qPrintable(frames.join(" | ")));
        // Every id the tree shows (a hidden node has no place in it to take a value).
        for (auto it = bench.window->addressMap().cbegin(); it != bench.window->addressMap().cend(); ++it) {
            if (bench.window->data()->oHiddenIds.contains(it.key()))
                continue;
            int index = 0;
            int subIndex = 0;
            int size = 0;
            QVERIFY(CorvelSensorPlugin::Core::ParameterAddress::bParse(it.value(), &index, &subIndex, &size));
            const QString read = QStringLiteral(" 26 %1 %2 %3")
                                     .arg(index & 0xFF, 2, 16, QLatin1Char('0'))
                                     .arg(index >> 8, 2, 16, QLatin1Char('0'))
                                     .arg(subIndex, 2, 16, QLatin1Char('0'))
                                     .toUpper();
            QVERIFY2(!frames.filter(read).isEmpty(), qPrintable(it.key() + read));
        }
        if (variant == QLatin1String("P10"))
            QCOMPARE(bench.doubleValue("ThresholdsPressure1A1"), pressure);
        // Reading the sensor writes nothing to it.
        QVERIFY2(writes(frames).isEmpty(), qPrintable(writes(frames).join(" | ")));
        QVERIFY2(messages(prompts).isEmpty(), qPrintable(messages(prompts).join(" | ")));
    }

    // A sensor that tells a unit mode the window does not know: the values, limits and plot stay
    // in bar, and the polls show bar.
    void unknownUnitModeChangesNothing()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStartWith({QStringLiteral("65:0=09"), QStringLiteral("60:0=07D0")}));
        QVERIFY2(bench.bConnected(&prompts), qPrintable(messages(prompts).join(" | ")));
        QCOMPARE(bench.window->nUnitMode(), 0);
        QCOMPARE(bench.doubleValue("ThresholdsPressure1A1"), 2.0);
        QCOMPARE(bench.limits("ThresholdsPressure1A1"), qMakePair(-1.0, 10.0));
        QVERIFY(bench.bCommand("pollanswer 00 03 E8 0F A0"));
        QVERIFY2(bench.bRunUntil([&]() { return bench.row(bench.pressureRow(), 2).trimmed() == QLatin1String("1.000"); },
                                 30000),
                 qPrintable(bench.row(bench.pressureRow(), 2)));
    }

    // The poll's last four bytes on the rows: the pressure in counts of 1/1000 bar (FF 38 is
    // -0.2 bar, psi in that unit), the temperature in tenths, output 1 and the signal.
    void pollOnTheRows_data()
    {
        QTest::addColumn<QString>("poll");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("pressure");
        QTest::addColumn<QString>("temperature");  // on the Vesto5Q window
        QTest::addColumn<QString>("output1");
        QTest::newRow("-0.2 bar") << "00 FF 38 0F A1" << "bar" << "-0.200" << "25" << "On";
        QTest::newRow("-0.2 bar in psi") << "00 FF 38 0F A0" << "psi" << "-2.901" << "25" << "Off";
        QTest::newRow("1 bar, output 1 on") << "00 03 E8 00 01" << "bar" << "1.000" << "0" << "On";
        QTest::newRow("-0.1 bar") << "00 FF 9C 00 00" << "bar" << "-0.100" << "0" << "Off";
    }
    void pollOnTheRows()
    {
        QFETCH(QString, poll);
        QFETCH(QString, unit);
        QFETCH(QString, pressure);
        QFETCH(QString, temperature);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStartWith({}));
        QVERIFY2(bench.bConnected(&prompts), qPrintable(messages(prompts).join(" | ")));
        if (unit != QLatin1String("bar")) {
            TreeHands hands = TreeHands::of(bench.window.get());
            QVERIFY2(hands.pick(QStringLiteral("TemperatureSettings"), isQ() ? unit + QStringLiteral(", °C") : unit),
                     qPrintable(hands.problem()));
        }
        QVERIFY(bench.bCommand(QByteArray("pollanswer ") + poll.toLatin1()));
        // The simulator's own answer may show the same pressure and output 1 (1 bar, on): the rows
        // are read once a poll sent after the command was answered and shown, which is before the
        // next poll goes out.
        const int from = bench.nReceived();
        QVERIFY2(bench.bRunUntil([&]() { return bench.received(from).filter(QStringLiteral("02 70 22")).size() >= 2; },
                                 30000),
                 qPrintable(bench.received(from).join(" | ")));
        const int row = bench.pressureRow();
        QVERIFY2(bench.bRunUntil([&]() { return bench.row(row, 2).trimmed() == pressure; }, 30000),
                 qPrintable(bench.row(row, 2)));
        if (isQ())
            QCOMPARE(bench.row(3, 2).trimmed(), temperature);
        else
            QCOMPARE(bench.window->nProcessDataItemCount(), 4);
        QTEST(bench.row(0, 3), "output1");
    }

    // 03 E8 0F A5 at the end of the poll's answer: 1 bar, 25.0 Celsius, output 1 on, output 2
    // off and the signal too low, and every plot gains a sample. An answer of seven bytes
    // changes nothing and is no miss.
    void pollFillsRowsAndCharts()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStartWith({}));
        QVERIFY2(bench.bConnected(&prompts), qPrintable(messages(prompts).join(" | ")));
        QVERIFY(bench.bCommand("pollanswer 00 03 E8 0F A5"));
        QVERIFY2(bench.bRunUntil([&]() { return bench.row(2, 3) == QLatin1String("Signal too low"); }, 30000),
                 qPrintable(bench.row(2, 3)));
        QCOMPARE(bench.row(bench.pressureRow(), 2).trimmed(), QStringLiteral("1.000"));
        if (isQ())
            QCOMPARE(bench.row(3, 2).trimmed(), QStringLiteral("25"));
        QCOMPARE(bench.row(0, 3), QStringLiteral("On"));
        QCOMPARE(bench.row(1, 3), QStringLiteral("Off"));
        const int plots = isQ() ? 2 : 1;
        QList<int> samples;
        for (int plot = 0; plot < plots; ++plot)
            samples << bench.window->chart()->getData(plot)->size();
        for (int plot = 0; plot < plots; ++plot)
            QVERIFY(bench.bRunUntil([&]() { return bench.window->chart()->getData(plot)->size() > samples.at(plot); },
                                    30000));
        // Seven bytes: the rows stay as they are while the polls go on.
        QVERIFY(bench.bCommand("pollanswer 07 D0 0F A0"));
        const int from = bench.nReceived();
        QVERIFY2(bench.bRunUntil([&]() { return bench.received(from).filter(QStringLiteral("02 70 22")).size() >= 6; },
                                 30000),
                 qPrintable(bench.received(from).join(" | ")));
        QCOMPARE(bench.row(bench.pressureRow(), 2).trimmed(), QStringLiteral("1.000"));
        QCOMPARE(bench.row(0, 3), QStringLiteral("On"));
        QVERIFY(bench.window->isOnline());
        QVERIFY2(messages(prompts).isEmpty(), qPrintable(messages(prompts).join(" | ")));
    }

    // With the live data off the process-data rows and the plots stay as they are for 3 s, whatever
    // the polls meanwhile answer.
    void liveDataOffKeepsRows()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY2(bench.bReady(&prompts), qPrintable(messages(prompts).join(" | ")));
        QVERIFY(bench.bCommand("pollanswer 00 03 E8 0F A1"));
        const int row = bench.pressureRow();
        QVERIFY(bench.bRunUntil([&]() { return bench.row(row, 2).trimmed() == QLatin1String("1.000"); }, 30000));
        QVERIFY(bench.bRunUntil([&]() { return bench.row(0, 3) == QLatin1String("On"); }, 30000));
        bench.window->form()->actionEnable_live_data->trigger();
        QVERIFY(!bench.window->form()->actionEnable_live_data->isChecked());
        const int plots = isQ() ? 2 : 1;
        QList<int> samples;
        for (int plot = 0; plot < plots; ++plot)
            samples << bench.window->chart()->getData(plot)->size();
        QVERIFY(bench.bCommand("pollanswer 00 07 D0 0F A0"));
        const int from = bench.nReceived();
        // Five polls, or 3 s where none comes.
        bench.bRunUntil([&]() { return bench.received(from).filter(QStringLiteral("02 70 22")).size() >= 5; }, 30000);
        QCOMPARE(bench.row(row, 2).trimmed(), QStringLiteral("1.000"));
        QCOMPARE(bench.row(0, 3), QStringLiteral("On"));
        for (int plot = 0; plot < plots; ++plot)
            QCOMPARE(bench.window->chart()->getData(plot)->size(), samples.at(plot));
        QVERIFY(bench.window->isOnline());
    }

    // "Enable live data" clicked off on its tool-bar button: the status poll goes on (its frame and
    // nothing else), and a sensor that then stops answering takes the window offline, said once.
    void liveDataOffKeepsPolling()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY2(bench.bReady(&prompts), qPrintable(messages(prompts).join(" | ")));
        QAction* live = bench.window->form()->actionEnable_live_data;
        QVERIFY(live->isVisible() && live->isChecked());
        QVERIFY(ScreenClick::bClickAction(live));
        QVERIFY(!live->isChecked());
        // The identity watchdog (a check every 1.9 s at the test's time scale) reads the product
        // ID within eight polls on a busy machine: held while they are counted.
        auto* watchdog = bench.window->findChild<QTimer*>(QStringLiteral("sessionWatchdog"));
        QVERIFY(watchdog && watchdog->isActive());
        watchdog->stop();
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->bProgressShown(); }, 30000));
        const int from = bench.nReceived();
        QVERIFY2(bench.bRunUntil([&]() { return bench.received(from).filter(QStringLiteral("02 70 22")).size() >= 8; },
                                 30000),
                 qPrintable(bench.received(from).join(" | ")));
        // The poll's frame and nothing else (no connection check in its place).
        QStringList sent = bench.received(from);
        sent.removeDuplicates();
        QVERIFY2(sent == QStringList{QStringLiteral("02 70 22")}, qPrintable(sent.join(" | ")));
        QVERIFY(bench.window->isOnline());
        watchdog->start();

        const int told = messages(prompts).size();
        QVERIFY(bench.bCommand("silentafter 0"));
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->isOnline(); }, 20000));
        QTest::qWait(300);
        QCOMPARE(messages(prompts).size(), told + 1);
    }

    // A sensor that stops answering the polls: offline after three misses, with one warning.
    void silentPollsGoOffline()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStartWith({}));
        QVERIFY2(bench.bConnected(&prompts), qPrintable(messages(prompts).join(" | ")));
        QVERIFY(bench.bCommand("silentafter 0"));
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->isOnline(); }, 20000));
        QTest::qWait(300);
        using CorvelSensorPlugin::Core::DeviceSession;
        QCOMPARE(messages(prompts), QStringList{DeviceSession::oLostText()});
    }

    // 1.5 bar typed into the pressure point at 0x3C: 1500 counts, two bytes, high byte first.
    // Refused by the sensor: a message, and the tree shows what the sensor holds.
    void typedPressureGoesOut_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("taken") << false;
        QTest::newRow("refused") << true;
    }
    void typedPressureGoesOut()
    {
        QFETCH(bool, refused);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStartWith({}));
        QVERIFY2(bench.bConnected(&prompts), qPrintable(messages(prompts).join(" | ")));
        bench.vWriteMode();
        const double held = bench.doubleValue("ThresholdsPressure1A1");
        if (refused)
            QVERIFY(bench.bCommand("writeerror 60 0 23"));
        const int from = bench.nReceived();
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.type(QStringLiteral("ThresholdsPressure1A1"), QStringLiteral("1.5")), qPrintable(hands.problem()));
        const QString frame = QStringLiteral("07 54 24 3C 00 00 05 DC");
        QVERIFY2(bench.bRunUntil([&]() { return bench.received(from).contains(frame); }, 30000),
                 qPrintable(bench.received(from).join(" | ")));
        if (!refused) {
            QVERIFY(bench.bRunUntil([&]() { return bench.doubleValue("ThresholdsPressure1A1") == 1.5; }, 30000));
            QVERIFY2(messages(prompts).isEmpty(), qPrintable(messages(prompts).join(" | ")));
            return;
        }
        QVERIFY(bench.bRunUntil([&]() { return !messages(prompts).isEmpty(); }, 30000));
        // Read back after the refusal.
        QVERIFY2(bench.bRunUntil([&]() { return runAt(bench.received(from), {frame}) >= 0
                                                 && bench.received(from).filter(" 26 3C 00 00").size() >= 1; },
                                 30000),
                 qPrintable(bench.received(from).join(" | ")));
        QVERIFY(bench.bRunUntil([&]() { return bench.doubleValue("ThresholdsPressure1A1") == held; }, 30000));
        QVERIFY(bench.window->isOnline());
    }

    // psi picked in the unit mode's choice: 2.0 bar shows 29.008 psi (and 20 Celsius 68.0
    // Fahrenheit where the mode has it). Five values typed into the pressure point at 0x3C one
    // after the other: only the last goes out, 2.5 psi as 172 counts of 1/1000 bar.
    void psiTypedAfterTheUnitChange()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStartWith({QStringLiteral("60:0=07D0"), QStringLiteral("62:0=07D0")}));
        QVERIFY2(bench.bConnected(&prompts), qPrintable(messages(prompts).join(" | ")));
        bench.vWriteMode();
        QCOMPARE(bench.doubleValue("ThresholdsPressure1A1"), 2.0);
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.pick(QStringLiteral("TemperatureSettings"), isQ() ? QStringLiteral("psi, °F") : QStringLiteral("psi")),
                 qPrintable(hands.problem()));
        QVERIFY(bench.bRunUntil([&]() { return bench.doubleValue("ThresholdsPressure1A1") == 29.008; }, 30000));
        // The limits follow: -1 to 10 bar in psi.
        QCOMPARE(bench.limits("ThresholdsPressure1A1"), qMakePair(-14.504, 145.04));
        if (isQ())
            QCOMPARE(bench.doubleValue("ThresholdsTemp1A1"), 68.0);
        const QString unitFrame = isQ() ? QStringLiteral(" 24 41 00 00 21") : QStringLiteral(" 24 41 00 00 01");
        QVERIFY2(bench.bRunUntil([&]() { return !bench.received().filter(unitFrame).isEmpty(); }, 30000),
                 qPrintable(bench.received().join(" | ")));
        const int from = bench.nReceived();
        // The five typed within one send delay, however long typing them takes on a busy machine
        // (the test's time scale makes the delay short): the delay held while they are typed,
        // then run from the last edit on (a new interval starts an active timer anew).
        QTimer* delay = bench.window->poSendDelayTimer();
        const int interval = delay->interval();
        delay->setInterval(std::numeric_limits<int>::max());
        for (const char* typed : {"3", "2.9", "2.8", "2.6", "2.5"})
            QVERIFY2(hands.type(QStringLiteral("ThresholdsPressure1A1"), QString::fromLatin1(typed)),
                     qPrintable(hands.problem()));
        QVERIFY(delay->isActive());
        QVERIFY2(writes(bench.received(from)).isEmpty(), qPrintable(bench.received(from).join(" | ")));
        delay->setInterval(interval);
        const QString frame = QStringLiteral("07 7F 24 3C 00 00 00 AC");
        QVERIFY2(bench.bRunUntil([&]() { return bench.received(from).contains(frame); }, 30000),
                 qPrintable(bench.received(from).join(" | ")));
        QCOMPARE(bench.received(from).filter(QStringLiteral(" 24 3C 00 00 ")).size(), 1);
        QVERIFY2(messages(prompts).isEmpty(), qPrintable(messages(prompts).join(" | ")));
    }

    // The factory reset asks first, then sends the system command 0x82 and reads the tree back;
    // cancelled, nothing goes; refused by the sensor, the user is told and the window stays online.
    void factoryReset_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("refused");
        QTest::newRow("confirmed") << int(QMessageBox::Ok) << false;
        QTest::newRow("cancelled") << int(QMessageBox::Cancel) << false;
        QTest::newRow("refused") << int(QMessageBox::Ok) << true;
    }
    void factoryReset()
    {
        QFETCH(int, answer);
        QFETCH(bool, refused);
        PromptScript prompts;
        Bench bench;
        QVERIFY2(bench.bReady(&prompts), qPrintable(messages(prompts).join(" | ")));
        if (refused)
            QVERIFY(bench.bCommand("writeerror 2 0 23"));
        const int asked = messages(prompts).size();
        prompts.answerButton(QMessageBox::StandardButton(answer));
        const int from = bench.nReceived();
        bench.window->form()->actionDefaultSettings->trigger();
        QCOMPARE(messages(prompts).value(asked),
                 QStringLiteral("All settings will be restored to factory defaults, continue ?"));
        const QString frame = QStringLiteral("06 6B 24 02 00 00 82");
        if (answer == QMessageBox::Cancel) {
            QVERIFY(!bench.received(from).contains(frame));
            return;
        }
        QVERIFY2(bench.bRunUntil([&]() { return bench.received(from).contains(frame); }, 30000),
                 qPrintable(bench.received(from).join(" | ")));
        QVERIFY(bench.bRunUntil([&]() { return !bench.received(from).filter(QStringLiteral(" 26 3C 00 00")).isEmpty(); },
                                30000));
        // The read-back of every parameter, then the filter setting once more on its own.
        const QString filter = QStringLiteral(" 26 4C 00 00");
        QVERIFY2(bench.bRunUntil([&]() { return bench.received(from).filter(filter).size() >= 2; }, 30000),
                 qPrintable(bench.received(from).join(" | ")));
        QVERIFY(bench.received(from).filter(filter).first().startsWith(QStringLiteral("05 ")));
        QCOMPARE(bench.received(from).filter(filter).size(), 2);
        const QStringList told = messages(prompts).mid(asked + 1);
        QCOMPARE(told.size(), refused ? 1 : 0);
        if (refused)
            QVERIFY2(told.first().contains(QLatin1String("refused the factory reset")), qPrintable(told.first()));
        QVERIFY(bench.window->isOnline());
    }

    // Vesto5Q: output 2 as a remote switching output or a remote analogue value, picked in the
    // tree's editor: the function's code goes out, and the output's rows are the remote one's.
    void remoteOutput2_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        QTest::newRow("remote switching output")
            << "Remote switching output" << "04" << QStringList{"RemoteSwitchingOutput"}
            << QStringList{"remoteAnalogValue", "AnalogMode", "SettingsPointsPressureA2", "OnDelay2", "NONCA2"};
        QTest::newRow("remote analogue value")
            << "Remote analogue value" << "05" << QStringList{"remoteAnalogValue", "AnalogMode"}
            << QStringList{"RemoteSwitchingOutput", "SettingsPointsPressureA2", "AnalogPointsPressure", "OffDelay2"};
    }
    void remoteOutput2()
    {
        if (!isQ())
            QSKIP("the Vesto5P's output 2 has no remote functions");
        QFETCH(QString, entry);
        QFETCH(QString, code);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        PromptScript prompts;
        Bench bench;
        QVERIFY2(bench.bReady(&prompts), qPrintable(messages(prompts).join(" | ")));
        bench.vWriteMode();
        const int from = bench.nReceived();
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.pick(QStringLiteral("PinFunctionA2"), entry), qPrintable(hands.problem()));
        const QString frame = QStringLiteral(" 24 43 00 00 ") + code;
        QVERIFY2(bench.bRunUntil([&]() { return !bench.received(from).filter(frame).isEmpty(); }, 30000),
                 qPrintable(bench.received(from).join(" | ")));
        QVERIFY2(bench.received(from).filter(frame).first().startsWith(QStringLiteral("06 ")),
                 qPrintable(bench.received(from).filter(frame).first()));
        for (const QString& id : shown)
            QVERIFY2(bench.isShown(qPrintable(id)), qPrintable(id));
        for (const QString& id : hidden)
            QVERIFY2(!bench.isShown(qPrintable(id)), qPrintable(id));
        QVERIFY2(messages(prompts).isEmpty(), qPrintable(messages(prompts).join(" | ")));
    }

    // File -> Save: the values, a list text as its position, every plot's samples ("t:v;", three
    // decimals). Loaded into the connected window: the values go to the sensor and the plots
    // come back; a text keeps the value it has.
    void settingsFileRoundTrip()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("vesto5.wts"));
        PromptScript prompts;
        Bench bench;
        // The sensor holds "Oil" as its medium.
        QVERIFY(bench.bStartWith({QStringLiteral("60:0=07D0"), QStringLiteral("25:0=4F696C")}));
        QVERIFY2(bench.bConnected(&prompts), qPrintable(messages(prompts).join(" | ")));
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->bProgressShown(); }, 30000));
        QVERIFY(bench.bRunUntil([&]() { return bench.property("MediumName")->valueText() == QLatin1String("Oil"); }, 30000));
        bench.vWriteMode();
        TreeHands hands = TreeHands::of(bench.window.get());
        bench.window->form()->actionEnable_live_data->trigger();
        QVERIFY(!bench.window->form()->actionEnable_live_data->isChecked());
        const int plots = isQ() ? 2 : 1;
        for (int plot = 0; plot < plots; ++plot)
            bench.window->chart()->vAppendDataRealTime(plot, 2.5 + plot, 1000.0);
        prompts.answerFile(path);
        QVERIFY(bench.window->form()->actionSave_Settings->isEnabled());
        bench.window->form()->actionSave_Settings->trigger();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        QVERIFY2(content.contains("ThresholdsPressure1A1=2.000000;"), content.constData());
        QVERIFY2(content.contains("MediumName=1;"), content.constData());
        QVERIFY2(content.contains("<chartdata ") && content.contains("1000.000:2.500;"), content.constData());
        QCOMPARE(content.contains("<chartdata1 "), isQ());
        if (isQ())
            QVERIFY2(content.contains("1000.000:3.500;"), content.constData());

        // The sensor's medium is now "Water". A text picked in the tree is not written: it is
        // read back from the sensor.
        bench.process.vWrite("set 25 0 5761746572");
        QVERIFY(bench.process.bWaitForLine(QStringLiteral("CMD set 25 0 5761746572 OK"), 10000));
        QVERIFY2(hands.pick(QStringLiteral("MediumName"), QStringLiteral("Air")), qPrintable(hands.problem()));
        QVERIFY2(hands.type(QStringLiteral("ThresholdsPressure1A1"), QStringLiteral("3")), qPrintable(hands.problem()));
        QVERIFY(bench.bRunUntil([&]() { return bench.doubleValue("ThresholdsPressure1A1") == 3.0; }, 30000));
        QVERIFY(bench.bRunUntil([&]() { return !bench.received().filter(QStringLiteral(" 24 3C 00 00 0B B8")).isEmpty(); },
                                30000));
        QVERIFY(bench.bRunUntil([&]() { return bench.property("MediumName")->valueText() == QLatin1String("Water"); }, 30000));
        const QString text = bench.property("MediumName")->valueText();
        const int from = bench.nReceived();
        const int told = messages(prompts).size();
        prompts.answerButton(QMessageBox::Ok);
        QVERIFY2(bench.window->bOpenSettings(path), qPrintable(messages(prompts).join(" | ")));
        QVERIFY2(bench.bRunUntil([&]() { return !bench.received(from).filter(QStringLiteral(" 24 3C 00 00 07 D0")).isEmpty(); },
                                 20000),
                 qPrintable(bench.received(from).join(" | ")));
        QCOMPARE(bench.doubleValue("ThresholdsPressure1A1"), 2.0);
        QCOMPARE(bench.property("MediumName")->valueText(), text);
        for (int plot = 0; plot < plots; ++plot)
            QVERIFY(bench.window->chart()->getData(plot)->size() > 0);
        QVERIFY2(messages(prompts).size() <= told + 1, qPrintable(messages(prompts).join(" | ")));
    }

    // "PC -> Sensor": the tree's values go to the sensor (the pressures in its counts, other
    // fractional values in hundredths), then everything is read back. The Vesto5P window writes
    // only bool, int, double and enumeration values (its tag stays as the sensor has it); the
    // Vesto5Q window writes its tag as well.
    void pcToSensorWritesTheTree()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStartWith({}));
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.type(QStringLiteral("ThresholdsPressure1A1"), QStringLiteral("1.5")), qPrintable(hands.problem()));
        QVERIFY2(bench.bConnected(&prompts, QStringLiteral("pcToSensor")), qPrintable(messages(prompts).join(" | ")));
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->bProgressShown(); }, 20000));
        const QStringList frames = bench.received();
        const QStringList written = writes(frames);
        QVERIFY2(written.contains(QStringLiteral("07 54 24 3C 00 00 05 DC")), qPrintable(written.join(" | ")));
        QVERIFY2(!written.filter(QStringLiteral(" 24 41 00 00 ")).isEmpty(), qPrintable(written.join(" | ")));
        // A fractional value other than a pressure in hundredths: 4.000 s of damping is 400.
        QVERIFY2(written.contains(QStringLiteral("07 57 24 4D 00 00 01 90")), qPrintable(written.join(" | ")));
        // The tag (index 0x18) and the medium's text (0x19).
        QCOMPARE(!written.filter(QStringLiteral(" 24 18 00 00")).isEmpty(), isQ());
        QVERIFY2(written.filter(QStringLiteral(" 24 19 00 00")).isEmpty(), qPrintable(written.join(" | ")));
        // Read back after the last write.
        const int lastWrite = frames.lastIndexOf(written.last());
        QVERIFY2(!frames.mid(lastWrite).filter(QStringLiteral(" 26 3C 00 00")).isEmpty(),
                 qPrintable(frames.mid(lastWrite).join(" | ")));
        QCOMPARE(bench.doubleValue("ThresholdsPressure1A1"), 1.5);
        QVERIFY(bench.window->isOnline());
    }

    // A file the connected window cannot take changes nothing on the sensor and says why: one of
    // another sensor, one without "chartdata", one whose pressure lies outside the variant's
    // range (-1 to 10 bar; 150 psi is 10.342 bar).
    void refusedFileSendsNothing_data()
    {
        QTest::addColumn<QString>("sensorId");  // empty: the window's
        QTest::addColumn<QString>("entries");
        QTest::addColumn<bool>("withChart");
        QTest::addColumn<QString>("told");      // a part of the message
        QTest::newRow("another sensor") << "Vesto2Q 10" << "ThresholdsPressure1A1=2.000000;" << true
                                        << "The selected settings are not for the current sensor";
        QTest::newRow("no chartdata") << "" << "ThresholdsPressure1A1=2.000000;" << false << "";
        QTest::newRow("above the range in bar")
            << "" << "TemperatureSettings=0;ThresholdsPressure1A1=12.000000;" << true << "Switching point 1";
        QTest::newRow("above the range in psi")
            << "" << "TemperatureSettings=1;ThresholdsPressure1A1=150.000000;" << true << "Switching point 1";
    }
    void refusedFileSendsNothing()
    {
        QFETCH(QString, sensorId);
        QFETCH(QString, entries);
        QFETCH(bool, withChart);
        QFETCH(QString, told);
        QTemporaryDir dir;
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStartWith({}));
        QVERIFY2(bench.bConnected(&prompts), qPrintable(messages(prompts).join(" | ")));
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->bProgressShown(); }, 30000));
        bench.vWriteMode();
        using CorvelSensorPlugin::Core::SettingsFile;
        SettingsFile file(QString::fromUtf8(pcVarnholtKalvioPluginName()),
                          sensorId.isEmpty() ? QString::fromStdString(bench.window->sensor().name()) : sensorId);
        file.vSetPropertyTreeData(entries);
        if (withChart)
            file.vSetChartData(QStringLiteral("chartdata"), QStringLiteral("0.0;1.0;0.1;1.1;"));
        const QString path = dir.filePath(QStringLiteral("refused.wts"));
        QVERIFY(file.bSave(nullptr, path));
        const double held = bench.doubleValue("ThresholdsPressure1A1");
        const int asked = messages(prompts).size();
        const int from = bench.nReceived();
        prompts.answerButton(QMessageBox::Ok);
        QVERIFY(!bench.window->bOpenSettings(path));
        const QStringList said = messages(prompts).mid(asked);
        QVERIFY2(!said.isEmpty(), "nothing was said");
        QVERIFY2(said.last().contains(told), qPrintable(said.join(" | ")));
        // The polls go on and nothing is written.
        QVERIFY(bench.bRunUntil([&]() { return bench.received(from).filter(QStringLiteral("02 70 22")).size() >= 4; },
                                30000));
        QVERIFY2(writes(bench.received(from)).isEmpty(), qPrintable(bench.received(from).join(" | ")));
        QCOMPARE(bench.doubleValue("ThresholdsPressure1A1"), held);
        QCOMPARE(bench.window->nUnitMode(), 0);
        QVERIFY(bench.window->isOnline());
    }

    // A sensor of another family: the mismatch warning after ten start-ups, offline. A master
    // that never answers: five connection checks and its own message.
    void failedConnects_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::newRow("foreign id") << false;
        QTest::newRow("silent master") << true;
    }
    void failedConnects()
    {
        QFETCH(bool, silent);
        PromptScript prompts;
        Bench bench;
        if (silent)
            QVERIFY(bench.bStartWith({}, {QStringLiteral("--silent")}));
        else
            QVERIFY(bench.bStartWith({QStringLiteral("19:0=") + hexText(QStringLiteral("VQ2A-00-P10"))}));
        QVERIFY(!bench.bConnected(&prompts));
        QVERIFY(!bench.window->isOnline());
        using CorvelSensorPlugin::Core::DeviceSession;
        QCOMPARE(messages(prompts), QStringList{silent ? DeviceSession::oSilentText() : DeviceSession::oNoMatchText()});
        if (!silent)
            QCOMPARE(bench.received().filter(QStringLiteral("05 46 26 13 00 00")).size(), 10);
    }
};

QTEST_MAIN(tst_vesto5_device)
#include "tst_vesto5_device.moc"
