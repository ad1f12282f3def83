// The Vesto2Q window on the simulated pressure sensor behind the master on a pseudo-terminal:
// offline with three decimals, five rows and two plots; connected "Sensor -> PC" it reads the
// product ID at 0x13 and takes the model's range from its end; the poll's word on the rows; and
// values typed into the tree's own editors, checked by the frames the master took.
#include "Vesto2QBench.h"
#include "Vesto2Sequences.h"
#include "PlotReading.h"
#include "ScreenClick.h"
#include "TreeHands.h"
#include "ScreenClick.h"
#include "morlix/Globals.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "plugins/framework/fluid/FluidUnits.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/platform/Pause.h"

#include <QAction>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>
#include <QTreeWidgetItem>
#include <QtTest>

#include <qwt_plot.h>

using namespace CorvelSensorPlugin::Core;

namespace {
using Bench = Vesto2QBench;

QStringList messages(const PromptScript& prompts) { return vesto2qMessages(prompts); }
} // namespace

class tst_vesto2q_device : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
    }

    // The plug-in's description is the fluid plug-ins' (two blanks around the maker's name).
    void description()
    {
        QCOMPARE(QString::fromUtf8(pcDescription()),
                 QStringLiteral("Plugin for handling MASTER IO_LINK-Sarnik  VARNHOLT  FLUID sensors family"));
    }

    // Offline: five rows, two plots, three decimals, the pressures limited by the entry's range;
    // the switching points at half and a quarter of its upper end, the analogue points at its
    // ends, each only where the sensor's two bytes of 0.0001 bar hold it (else the catalogue's);
    // an output's switching points as a pair, so that where half the range does not fit, both
    // keep the catalogue's and point 1 still stands above point 2.
    void opensOffline_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<QList<double>>("points");  // 1A1, 2A1, 1A2, 2A2, 0 V, 10 V
        QTest::newRow("3.2 bar") << "Vesto2Q 3" << 3.2 << QList<double>{1.6, 0.8, 1.6, 0.8, -1.0, 3.2};
        QTest::newRow("10 bar") << "Vesto2Q 10" << 10.0 << QList<double>{1.5, 0.75, 1.5, 0.75, -1.0, 3.2};
    }
    void opensOffline()
    {
        QFETCH(QString, model);
        QFETCH(double, maximum);
        QFETCH(QList<double>, points);
        Bench bench(model);
        QVERIFY(bench.bStart());
        QCOMPARE(bench.window->nProcessDataItemCount(), 5);
        QCOMPARE(bench.window->nPlots(), 2);
        QCOMPARE(bench.window->data()->poDoubleManager->decimals(bench.property("ThresholdsPressure1A1")), 3);
        QCOMPARE(bench.limits("ThresholdsPressure1A1"), qMakePair(-1.0, maximum));
        QCOMPARE(bench.limits("analogPressure10V"), qMakePair(-1.0, maximum));
        QCOMPARE(bench.limits("ThresholdsTemp1A1"), qMakePair(-40.0, 125.0));
        QCOMPARE(bench.window->range().dMaximum, maximum);
        QList<double> shown;
        for (const char* id : {"ThresholdsPressure1A1", "ThresholdsPressure2A1", "ThresholdsPressure1A2",
                               "ThresholdsPressure2A2", "analogPressure0V", "analogPressure10V"})
            shown << bench.doubleValue(id);
        QCOMPARE(shown, points);
        QVERIFY2(shown.at(0) >= shown.at(1), "output 1: point 1 below point 2");
        QVERIFY2(shown.at(2) >= shown.at(3), "output 2: point 1 below point 2");
        // The signal is fine until the process data tell otherwise.
        QTreeWidgetItem* signal = bench.window->poProcessDataItem(2);
        QCOMPARE(signal->text(3), QStringLiteral("OK"));
        QCOMPARE(signal->data(2, Qt::UserRole + 1).toString(), QStringLiteral(":/newPrefix/icons/Check_box_galben_Negru_mare.svg"));
    }

    // The factory reset: the system command, every parameter read again, then the filter once
    // more.
    void factoryResetReadsTheFilterLast()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStartShown());
        QVERIFY(bench.bConnectForWrites());
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->bProgressShown(); }, 30000));
        const int from = bench.nReceived();
        prompts.answerButton(QMessageBox::Ok);
        QVERIFY(ScreenClick::bClickAction(bench.window->form()->actionDefaultSettings));
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->bProgressShown() && !bench.window->bConnectPhase(); }, 30000));
        const QStringList after = bench.received(from);
        const int reset = after.indexOf(QRegularExpression(QStringLiteral("^06 .. 24 02 00 00 82$")));
        QVERIFY2(reset >= 0, qPrintable(after.join(" | ")));
        // The watchdog's identification may come right after the sequence on a busy machine: it
        // is not part of it.
        QStringList sequence = after.mid(reset);
        const int watchdog = sequence.indexOf(QRegularExpression(QStringLiteral("^03 (.. )?12 01$")));
        if (watchdog > 0)
            sequence = sequence.mid(0, watchdog);
        const QStringList reads = sequence.filter(QRegularExpression(QStringLiteral("^05 .. 26 ")));
        QVERIFY2(reads.size() > 10 && reads.last().endsWith(QLatin1String(" 26 4C 00 00"))
                     && reads.filter(QStringLiteral(" 26 4C 00 00")).size() == 2,
                 qPrintable(reads.join(" | ")));
    }

    // Closing keeps the window's layout in "IoLinkVesto2Qfamily.ini" for the next window.
    void windowStateOnClosing()
    {
        checkWindowStateOnClosing<SensorWindow>(QStringLiteral("vesto2q-pressure.json"), QStringLiteral("Vesto2Q 3"),
                                                QStringLiteral("IoLinkVesto2Qfamily.ini"));
    }

    // The read of every parameter waits 120 ms before each read.
    void readAllPauses()
    {
        checkReadAllPauses<SensorWindow>(QStringLiteral("vesto2q-pressure.json"), QStringLiteral("Vesto2Q 3"));
    }

    // A connect "Sensor -> PC" shows the small panel of 350 steps, the tool bar's Read one of 430.
    void panelsOfTheSequences()
    {
        checkPanels<SensorWindow>(QStringLiteral("vesto2q-pressure.json"), QStringLiteral("Vesto2Q 3"), 350, 430);
    }

    // "PC -> Sensor" writes the tree, then reads every parameter back under a panel of 470
    // steps: the identification rows show the sensor's texts.
    void pcToSensorReadsEverythingBack()
    {
        checkPcToSensorReadBack<SensorWindow>(QStringLiteral("vesto2q-pressure.json"), QStringLiteral("Vesto2Q 3"), 470);
    }

    // "Sensor -> PC": the product ID's read at 0x13, the range of its model code (the identity
    // wins over the entry's range) on the tree's limits and the pressure plot, then the poll's word on the rows: 1.0 bar, 25.0 Celsius,
    // output 1 on.
    void connectsAndPolls_data()
    {
        QTest::addColumn<QString>("productId");
        QTest::addColumn<double>("maximum");
        QTest::newRow("its own code") << "VQ2A-00-P32" << 3.2;
        QTest::newRow("the 10 bar code") << "VQ2A-00-P10" << 10.0;
    }
    void connectsAndPolls()
    {
        QFETCH(QString, productId);
        QFETCH(double, maximum);
        PromptScript prompts;
        Bench bench(QStringLiteral("Vesto2Q 3"));
        // Both outputs switch: the pressure plot shows the model's range.
        bench.oSimArguments = QStringList{QStringLiteral("--set"),
                                          QStringLiteral("19:0=") + QString::fromLatin1(productId.toLatin1().toHex()),
                                          QStringLiteral("--set"), QStringLiteral("67:0=01")};
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY2(bench.window->isOnline(), qPrintable(messages(prompts).join(" | ")));
        QVERIFY2(bench.received().contains(QStringLiteral("05 46 26 13 00 00")), qPrintable(bench.received().join(" | ")));
        QCOMPARE(bench.window->range().dMaximum, maximum);
        QCOMPARE(bench.limits("ThresholdsPressure2A2"), qMakePair(-1.0, maximum));
        QCOMPARE(bench.item("PinFunctionA2"), 1);
        const QwtInterval left = PlotReading(bench.window->chart()->poPlot(0)).oLeftRange();
        QCOMPARE(qMakePair(left.minValue(), left.maxValue()), qMakePair(-1.0, maximum));
        QVERIFY(bench.bRunUntil([&]() { return bench.row(4, 2).trimmed() == QLatin1String("1"); }, 5000));
        QCOMPARE(bench.row(3, 2).trimmed(), QStringLiteral("25"));
        QCOMPARE(bench.row(0, 3), QStringLiteral("On"));
    }

    // "Enable live data" clicked off: the plots stand still while the status poll goes on (the
    // poll's frame and nothing else), and a sensor that stops answering takes the window offline
    // after the allowed misses, said once.
    void liveDataOffKeepsPolling()
    {
        PromptScript prompts;
        Bench bench(QStringLiteral("Vesto2Q 3"));
        QVERIFY(bench.bStartShown());
        QVERIFY(bench.bConnected(&prompts));
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->bProgressShown() && bench.window->chart()->getData(0)->size() > 0; }, 30000));
        QAction* live = bench.window->form()->actionEnable_live_data;
        QVERIFY(live->isVisible() && live->isChecked());
        QVERIFY(ScreenClick::bClickAction(live));
        QVERIFY(!live->isChecked());
        // An answer on its way when the click came may still be drawn.
        bench.bRunUntil([]() { return false; }, 300);
        const int samples = bench.window->chart()->getData(0)->size();
        int from = bench.nFramesReceived();
        QVERIFY(bench.bRunUntil([&]() { return bench.framesReceived(from).size() >= 8; }, 10000));
        QStringList sent = bench.framesReceived(from);
        sent.removeDuplicates();
        // The watchdog's identification runs every 19 s, polls or not.
        for (const char* identification : {"03 12 01", "04 11 09 03", "03 21 03", "05 26 13 00 00", "02 27"})
            sent.removeAll(QLatin1String(identification));
        QVERIFY2(sent == QStringList{QStringLiteral("02 22")}, qPrintable(sent.join(" | ")));
        QCOMPARE(bench.window->chart()->getData(0)->size(), samples);
        QVERIFY(bench.window->isOnline());

        // The master falls silent right after an identification, at the window's real pace: the
        // watchdog's next one is a whole period away, and the polls alone find the master gone.
        struct RealPace
        {
            const double dScale = Utils::Platform::Pause::timeScale();
            RealPace() { Utils::Platform::Pause::setTimeScale(1.0); }
            ~RealPace() { Utils::Platform::Pause::setTimeScale(dScale); }
        } realPace;
        QTimer* watchdog = bench.window->findChild<QTimer*>(QStringLiteral("sessionWatchdog"));
        QVERIFY(watchdog);
        QVERIFY(bench.bRunUntil([&]() { return watchdog->interval() == 19000 && watchdog->remainingTime() > 18000; }, 30000));
        const int told = messages(prompts).size();
        QVERIFY(bench.bCommand("silentafter 0"));
        // Counted from the master's silence: a poll it took before the knob was answered.
        from = bench.nFramesReceived();
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->isOnline(); }, 15000));
        QVERIFY2(bench.framesReceived(from).count(QStringLiteral("02 22")) <= 3, qPrintable(bench.framesReceived(from).join(" | ")));
        QTest::qWait(300);
        QCOMPARE(messages(prompts).size(), told + 1);
    }

    // A product ID shorter than the four characters compared is no match, whatever it starts
    // with: the window stays offline and says so.
    void shortProductIdIsNoMatch()
    {
        PromptScript prompts;
        Bench bench(QStringLiteral("Vesto2Q 3"));
        bench.oSimArguments = QStringList{QStringLiteral("--set"),
                                          QStringLiteral("19:0=") + QString::fromLatin1(QByteArray("VQ2").toHex())};
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(!bench.window->isOnline());
        QVERIFY(!messages(prompts).isEmpty());
        QCOMPARE(bench.window->range().dMaximum, 3.2);
    }

    // The outputs' items follow the pin functions as the user picks them (offline here).
    void outputItemsFollowThePinFunctions_data()
    {
        QTest::addColumn<QString>("output1");
        QTest::addColumn<QString>("output2");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        QTest::newRow("pressure, analogue pressure")
            << "Pressure switching output" << "Analogue output pressure"
            << QStringList{"SettingsPointsPressureA1", "AnalogPointsPressure", "AnalogMode"}
            << QStringList{"SettingsPointsTemperatureA1", "SettingsPointsPressureA2", "OnDelay2", "RemoteSwitchingOutput"};
        QTest::newRow("temperature, temperature")
            << "Temperature switching output" << "Temperature switching output"
            << QStringList{"SettingsPointsTemperatureA1", "SettingsPointsTemperatureA2", "OnDelay2", "NONCA2"}
            << QStringList{"SettingsPointsPressureA1", "AnalogPointsPressure", "AnalogMode"};
        QTest::newRow("remote analogue value")
            << "Pressure switching output" << "Remote analogue value"
            << QStringList{"SettingsPointsPressureA1", "remoteAnalogValue", "AnalogMode"}
            << QStringList{"AnalogPointsPressure", "AnalogPointsTemperature", "SettingsPointsPressureA2", "OffDelay2"};
    }
    void outputItemsFollowThePinFunctions()
    {
        QFETCH(QString, output1);
        QFETCH(QString, output2);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        Bench bench(QStringLiteral("Vesto2Q 3"));
        QVERIFY(bench.bStartShown());
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.pick(QStringLiteral("PinFunctionA1"), output1), qPrintable(hands.problem()));
        QVERIFY2(hands.pick(QStringLiteral("PinFunctionA2"), output2), qPrintable(hands.problem()));
        for (const QString& id : shown)
            QVERIFY2(bench.isShown(id.toLatin1().constData()), qPrintable(id));
        for (const QString& id : hidden)
            QVERIFY2(!bench.isShown(id.toLatin1().constData()), qPrintable(id));
    }

    // A sensor in unit mode 5 (stored as 33): after "Sensor -> PC" the tree and the rows show psi
    // and Fahrenheit: the poll's 1.0 bar and 25.0 Celsius as 14.504 and 77.
    void sensorInPsiAndFahrenheit()
    {
        PromptScript prompts;
        Bench bench(QStringLiteral("Vesto2Q 3"));
        bench.oSimArguments = QStringList{QStringLiteral("--set"), QStringLiteral("65:0=21")};
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY2(bench.window->isOnline(), qPrintable(messages(prompts).join(" | ")));
        QCOMPARE(bench.window->nUnitMode(), 5);
        QCOMPARE(bench.item("TemperatureSettings"), 5);
        QCOMPARE(bench.doubleValue("ThresholdsPressure1A1"), 21.756);  // 1.5 bar
        QCOMPARE(bench.doubleValue("ThresholdsTemp1A1"), 140.0);       // 60 Celsius
        QVERIFY(bench.bRunUntil([&]() { return bench.row(4, 2).trimmed() == QLatin1String("14.504"); }, 5000));
        QCOMPARE(bench.row(3, 2).trimmed(), QStringLiteral("77"));
    }

    // Connected, 2.5 bar typed, then psi picked at once: the tree shows 36.26, and the pressure
    // goes out once as 2.5 bar, whether its write came before the unit's or after it.
    void typedValueFollowsTheUnitMode()
    {
        PromptScript prompts;
        Bench bench(QStringLiteral("Vesto2Q 3"));
        QVERIFY(bench.bStartShown());
        QVERIFY(bench.bConnectForWrites());
        const int from = bench.nReceived();
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.type(QStringLiteral("ThresholdsPressure1A1"), QStringLiteral("2.5")), qPrintable(hands.problem()));
        QVERIFY2(hands.pick(QStringLiteral("TemperatureSettings"), QString::fromUtf8("psi, \u00B0C")), qPrintable(hands.problem()));
        QVERIFY(bench.bRunUntil([&]() { return bench.received(from).contains(QStringLiteral("06 5B 24 41 00 00 01")); }, 5000));
        QVERIFY(bench.bRunUntil([&]() { return !bench.received(from).filter(QStringLiteral(" 24 3C 00 00")).isEmpty(); }, 5000));
        QCOMPARE(bench.received(from).filter(QStringLiteral(" 24 3C 00 00")), QStringList{"07 40 24 3C 00 00 61 A8"});
        QCOMPARE(bench.doubleValue("ThresholdsPressure1A1"), 36.26);
        QVERIFY2(messages(prompts).isEmpty(), qPrintable(messages(prompts).join(" | ")));
    }

    // Offline and outside write mode a new unit mode converts the tree at once: 1.6 bar in psi.
    void unitModeConvertsOffline()
    {
        Bench bench(QStringLiteral("Vesto2Q 3"));
        QVERIFY(bench.bStartShown());
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.pick(QStringLiteral("TemperatureSettings"), QString::fromUtf8("psi, \u00B0C")), qPrintable(hands.problem()));
        QCOMPARE(bench.window->nUnitMode(), 1);
        QCOMPARE(bench.doubleValue("ThresholdsPressure1A1"), 23.206);
        QCOMPARE(bench.limits("ThresholdsPressure1A1"), qMakePair(-14.504, 46.413));
        QCOMPARE(bench.doubleValue("ThresholdsTemp1A1"), 60.0);
    }

    // Values typed into the tree's editors in write mode: the frame the master took, once; a
    // pressure the two value bytes cannot hold is refused and nothing is sent.
    void typedValuesGoOut_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("frame");  // empty: refused
        QTest::newRow("2.5 bar") << "Vesto2Q 3" << "ThresholdsPressure1A1" << "2.5" << "07 40 24 3C 00 00 61 A8";
        QTest::newRow("-1.0 bar") << "Vesto2Q 3" << "ThresholdsPressure1A1" << "-1.0" << "07 45 24 3C 00 00 D8 F0";
        QTest::newRow("2.345 bar exactly") << "Vesto2Q 3" << "ThresholdsPressure1A1" << "2.345" << "07 62 24 3C 00 00 5B 9A";
        QTest::newRow("5 bar on the 10 bar model") << "Vesto2Q 10" << "ThresholdsPressure1A1" << "5" << "";
    }
    void typedValuesGoOut()
    {
        QFETCH(QString, model);
        QFETCH(QString, id);
        QFETCH(QString, typed);
        QFETCH(QString, frame);
        PromptScript prompts;
        Bench bench(model);
        QVERIFY(bench.bStartShown(model == QLatin1String("Vesto2Q 10") ? model : QString()));
        QVERIFY(bench.bConnectForWrites());
        const int from = bench.nReceived();
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.type(id, typed), qPrintable(hands.problem()));
        if (frame.isEmpty()) {
            QVERIFY(bench.bRunUntil([&]() { return !messages(prompts).isEmpty(); }, 5000));
            QVERIFY(bench.received(from).filter(QStringLiteral(" 24 3C 00 00")).isEmpty());
            return;
        }
        QVERIFY2(bench.bRunUntil([&]() { return bench.received(from).contains(frame); }, 5000),
                 qPrintable(bench.received(from).join(" | ")));
        QCOMPARE(bench.received(from).filter(frame.mid(9, 12)), QStringList{frame});
        QVERIFY2(messages(prompts).isEmpty(), qPrintable(messages(prompts).join(" | ")));
    }

    // A write the sensor refuses is told, and the tree shows again what the sensor holds.
    void refusedWriteShowsTheSensorsValue()
    {
        PromptScript prompts;
        Bench bench(QStringLiteral("Vesto2Q 3"));
        QVERIFY(bench.bStartShown());
        QVERIFY(bench.bConnectForWrites());
        QCOMPARE(bench.doubleValue("ThresholdsPressure1A1"), 1.5);
        QVERIFY(bench.bCommand("writeerror 60 0 23"));
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.type(QStringLiteral("ThresholdsPressure1A1"), QStringLiteral("2.5")), qPrintable(hands.problem()));
        QVERIFY(bench.bRunUntil([&]() { return !messages(prompts).isEmpty(); }, 5000));
        QVERIFY2(bench.bRunUntil([&]() { return bench.doubleValue("ThresholdsPressure1A1") == 1.5; }, 5000),
                 qPrintable(QString::number(bench.doubleValue("ThresholdsPressure1A1"))));
    }

    // The unit mode: mode 5 goes out as 33 and the tree shows psi and Fahrenheit.
    void unitModeGoesOutAsItsCode()
    {
        PromptScript prompts;
        Bench bench(QStringLiteral("Vesto2Q 3"));
        QVERIFY(bench.bStartShown());
        QVERIFY(bench.bConnectForWrites());
        const double pressure = bench.doubleValue("ThresholdsPressure1A1");
        const int from = bench.nReceived();
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.pick(QStringLiteral("TemperatureSettings"), QString::fromUtf8("psi, \u00B0F")), qPrintable(hands.problem()));
        const QString frame = QStringLiteral("06 7F 24 41 00 00 21");
        QVERIFY2(bench.bRunUntil([&]() { return bench.received(from).contains(frame); }, 5000),
                 qPrintable(bench.received(from).join(" | ")));
        QCOMPARE(bench.window->nUnitMode(), 5);
        QCOMPARE(bench.doubleValue("ThresholdsPressure1A1"), FluidUnits::dFromBase(FluidUnits::Pressure, 5, pressure));
        QCOMPARE(bench.doubleValue("ThresholdsTemp1A1"), 140.0);  // 60 Celsius
    }
};

QTEST_MAIN(tst_vesto2q_device)
#include "tst_vesto2q_device.moc"
