#include "tst_vestoflow_device.h"

void tst_vestoflow_device::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    Morlix::Globals::setLanguage("en");
}

// Offline from the catalogue: the flow model charts temperature and flow, the temperature
// model the temperature only, without the flow rows; three decimals.
void tst_vestoflow_device::opensOffline_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("plots");
    QTest::addColumn<bool>("flowRows");
    QTest::newRow("flow") << VestoModel::oFlowName() << 2 << true;
    QTest::newRow("temperature") << VestoModel::oTemperatureName() << 1 << false;
}

void tst_vestoflow_device::opensOffline()
{
    QFETCH(QString, model);
    QFETCH(int, plots);
    QFETCH(bool, flowRows);
    Bench bench(model);
    QVERIFY(bench.bStart());
    QCOMPARE(bench.window->nPlots(), plots);
    QCOMPARE(bench.window->poProcessDataItem(4)->isHidden(), !flowRows);
    QCOMPARE(bench.window->poProcessDataItem(2)->isHidden(), !flowRows);
    QCOMPARE(bench.window->data()->poDoubleManager->decimals(bench.property("ThresholdsTemp1A1")), 3);
}

// Each sensor's tree comes from its own catalogue entry (the temperature sensor's has no flow
// points); the sensor's texts show their captions until it tells them, the tag its "***".
void tst_vestoflow_device::treeOfItsOwnEntry_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("flowPoints");
    QTest::newRow("flow") << VestoModel::oFlowName() << true;
    QTest::newRow("temperature") << VestoModel::oTemperatureName() << false;
}

void tst_vestoflow_device::treeOfItsOwnEntry()
{
    QFETCH(QString, model);
    QFETCH(bool, flowPoints);
    Bench bench(model);
    QVERIFY(bench.bStartShown());
    for (const char* id : {"SettingsPointsFlowA1", "SettingsPointsFlowA2", "AnalogPointsCurrent"})
        QCOMPARE(bench.property(id) != nullptr, flowPoints);
    QVERIFY(bench.property("ThresholdsTemp1A1"));
    TreeHands hands = TreeHands::of(bench.window.get());
    QTreeWidgetItem* vendor = hands.row(QStringLiteral("VendorNameReadOnly"));
    QVERIFY(vendor);
    QCOMPARE(vendor->text(1), QStringLiteral("Vendor"));
    QCOMPARE(hands.row(QStringLiteral("AppSpecificTag"))->text(1), QStringLiteral("***"));
}

// The chart's export: the flow model's flow and temperature, the temperature model's
// temperature.
void tst_vestoflow_device::exportsItsPlots_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("simulated");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("heading");
    QTest::newRow("flow") << VestoModel::oFlowName() << "flow" << "en" << "Time,Flow,Temperature";
    QTest::newRow("temperature") << VestoModel::oTemperatureName() << "temperature" << "en" << "Time,Temperature";
    QTest::newRow("flow, German") << VestoModel::oFlowName() << "flow" << "de" << "Zeit,Strömung,Temperatur";
}

// "Export chart view" on the chart tool bar of the connected window: the file names a column
// per plot, in the window's language.
void tst_vestoflow_device::exportsItsPlots()
{
    QFETCH(QString, model);
    QFETCH(QString, simulated);
    QFETCH(QString, language);
    std::unique_ptr<GermanCatalogue> german;
    if (language == QLatin1String("de")) {
        german.reset(new GermanCatalogue);
        QVERIFY(german->bLoaded);
    }
    PromptScript prompts;
    Bench bench(model);
    QVERIFY(bench.bStartShown(simulated));
    bench.vConnect();
    QVERIFY2(bench.window->isOnline(), qPrintable(messages(prompts).join(" | ")));
    QVERIFY(bench.bRunUntil([&]() { return bench.window->chart()->getData(0)->size() > 0; }, 5000));
    QAction* exportAction = bench.window->form()->actionExport_chart_view;
    QVERIFY2(bench.bRunUntil([&]() { return exportAction->isEnabled() && bench.window->form()->chartToolbar->isEnabled(); }, 10000),
             qPrintable(QStringLiteral("action %1, tool bar %2, visible %3")
                            .arg(exportAction->isEnabled())
                            .arg(bench.window->form()->chartToolbar->isEnabled())
                            .arg(exportAction->isVisible())));
    QTemporaryDir folder;
    // The user waits for the connect's panel to go.
    QVERIFY(bWaitWhileUpdating());
    const QStringList lines = chartExportFile(bench.window.get(), exportAction, prompts,
                                              folder.filePath(QStringLiteral("export.csv")));
    QTEST(lines.value(0), "heading");
}

// "Sensor -> PC": the master's start frames once the check is answered, then the product
// name's read at 18; the poll's word on the chart's value boxes and the tool bar's lamps. The
// process-data dock, which the window keeps off the screen, is left as it was built.
void tst_vestoflow_device::connectsAndPolls_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("simulated");
    QTest::addColumn<QString>("flow");  // the flow plot's value, empty: no such plot
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("flow") << VestoModel::oFlowName() << "flow" << "3"
                          << QStringList{"SettingsPointsFlowA1", "AnalogPointsCurrent", "AnalogMode"};
    // The temperature model's function 1 of output 2 is the analogue temperature output.
    QTest::newRow("temperature") << VestoModel::oTemperatureName() << "temperature" << ""
                                 << QStringList{"AnalogPointsTemperature", "AnalogMode"};
}

void tst_vestoflow_device::connectsAndPolls()
{
    QFETCH(QString, model);
    QFETCH(QString, simulated);
    QFETCH(QString, flow);
    QFETCH(QStringList, shown);
    PromptScript prompts;
    Bench bench(model);
    QVERIFY(bench.bStartShown(simulated));
    const QStringList dock = bench.window->oHiddenDockTexts();
    bench.vConnect();
    QVERIFY2(bench.window->isOnline(), qPrintable(messages(prompts).join(" | ")));
    const int start = bench.nSequenceAt(kStartFrames);
    QVERIFY2(start >= 0, qPrintable(bench.received().join(" | ")));
    QVERIFY2(bench.received().indexOf(QStringLiteral("05 57 26 12 00 00"), start) > start,
             qPrintable(bench.received().join(" | ")));
    QVERIFY2(bench.bRunUntil([&]() { return bench.window->oShownValue(0).toDouble() == 25.0; }, 5000),
             qPrintable(plotValueBoxText(bench.window->chart()->poPlot(0), false)));
    QVERIFY(bench.window->bLampLit(1));
    if (!flow.isEmpty())
        QCOMPARE(bench.window->oShownValue(1).toDouble(), flow.toDouble());
    QCOMPARE(bench.window->oHiddenDockTexts(), dock);
    for (const QString& id : shown)
        QVERIFY2(bench.isShown(id.toLatin1().constData()), qPrintable(id));
    QVERIFY2(messages(prompts).isEmpty(), qPrintable(messages(prompts).join(" | ")));
}

// A connect from the port choice is told in a box once its panel closes; the program's
// automatic connect is not, and does not keep a later connect from the port choice from it.
void tst_vestoflow_device::connectFromThePortChoiceIsTold()
{
    PromptScript prompts;
    Bench bench(VestoModel::oFlowName());
    QVERIFY(bench.bStartShown());
    bench.window->vAutoConnect(bench.process.oFirstLine());
    QVERIFY2(bench.window->isOnline(), qPrintable(messages(prompts).join(" | ")));
    QVERIFY(bWaitWhileUpdating());
    QVERIFY(bench.bRunUntil([&]() { return !bench.window->bConnectPhase(); }, 10000));
    QCOMPARE(connectBoxes(prompts), QStringList());
    for (int round = 1; round <= 2; ++round) {
        bench.window->data()->poPortCombo->setCurrentIndex(0);
        QMetaObject::invokeMethod(bench.window.get(), "actionConnectSensor", Q_ARG(int, 0));
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->isOnline(); }, 10000));
        bench.vConnect();
        QVERIFY2(bench.window->isOnline(), qPrintable(messages(prompts).join(" | ")));
        QVERIFY(bench.bRunUntil([&]() { return connectBoxes(prompts).size() == round; }, 10000));
        QVERIFY(!bUpdatingShown());
    }
    QCOMPARE(connectBoxes(prompts).first(), QStringLiteral("Connecting to sensor: Successfuly connected to sensor"));
    QVERIFY2(messages(prompts).isEmpty(), qPrintable(messages(prompts).join(" | ")));
}

// The plots: blue curves without a filling, each panning as far as its offsets; the flow
// model's temperature dock comes and goes with its toggle on the file tool bar, the
// temperature model has no dock toggle there.
void tst_vestoflow_device::plotsAndTheirDock_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QList<int>>("pans");  // minimum and maximum offset of each plot
    QTest::newRow("flow") << VestoModel::oFlowName() << QList<int>{160, 350, 100, 500};
    QTest::newRow("temperature") << VestoModel::oTemperatureName() << QList<int>{160, 350};
}

void tst_vestoflow_device::plotsAndTheirDock()
{
    QFETCH(QString, model);
    QFETCH(QList<int>, pans);
    Bench bench(model);
    QVERIFY(bench.bStartShown());
    Utils::Charts::GenericChart* chart = bench.window->chart();
    QCOMPARE(chart->count() * 2, pans.size());
    for (int plot = 0; plot < chart->count(); ++plot) {
        auto* shown = dynamic_cast<Utils::Plot*>(chart->poPlot(plot));
        QVERIFY(shown);
        const QwtPlotItemList curves = shown->itemList(QwtPlotItem::Rtti_PlotCurve);
        QVERIFY(!curves.isEmpty());
        const auto* curve = static_cast<const QwtPlotCurve*>(curves.first());
        QCOMPARE(curve->pen().color(), QColor(0, 0, 188, 255));
        QCOMPARE(curve->pen().width(), 1);
        QCOMPARE(curve->brush().style(), Qt::NoBrush);
        QCOMPARE(shown->panMinOffset(), pans.at(2 * plot));
        QCOMPARE(shown->panMaxOffset(), pans.at(2 * plot + 1));
    }
    QToolBar* bar = bench.window->form()->fileToolBar;
    QDockWidget* temperature = chart->getDockChartItem(0);
    const bool flow = model == VestoModel::oFlowName();
    QCOMPARE(temperature && bar->actions().contains(temperature->toggleViewAction()), flow);
    if (!flow)
        return;
    QVERIFY(temperature->isVisible());
    QVERIFY(ScreenClick::bClickAction(temperature->toggleViewAction(), bar));
    QTRY_VERIFY(!temperature->isVisible());
    QVERIFY(ScreenClick::bClickAction(temperature->toggleViewAction(), bar));
    QTRY_VERIFY(temperature->isVisible());
}

// Every parameter read: the request, three polls, two fetches whose answers are not used,
// then the fetch that carries the value.
void tst_vestoflow_device::eachReadFetchesThrice()
{
    PromptScript prompts;
    Bench bench(VestoModel::oFlowName());
    QVERIFY(bench.bStartShown());
    bench.vConnect();
    QVERIFY2(bench.window->isOnline(), qPrintable(messages(prompts).join(" | ")));
    const QStringList log = bench.received();
    const QStringList tail{"02 70 22", "02 70 22", "02 70 22", "02 73 27", "02 73 27", "02 73 27"};
    int reads = 0;
    for (int at = 0; at < log.size(); ++at) {
        const QString& frame = log.at(at);
        // Parameter reads other than the identification's.
        if (!frame.startsWith(QLatin1String("05 ")) || frame.mid(5, 3) != QLatin1String(" 26")
            || frame.mid(8, 3) == QLatin1String(" 12"))
            continue;
        ++reads;
        QVERIFY2(log.mid(at + 1, tail.size()) == tail, qPrintable(log.mid(at, 8).join(" | ")));
    }
    QVERIFY2(reads > 10, qPrintable(log.join(" | ")));
}

// A product name other than the entry's id, or only its start: a warning, offline.
void tst_vestoflow_device::foreignNameWarns_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("another sensor") << QByteArray("VXL 80-T");
    QTest::newRow("the id's start") << QByteArray("VFL");
    QTest::newRow("the id and more") << QByteArray("VFL1X");
}

void tst_vestoflow_device::foreignNameWarns()
{
    QFETCH(QByteArray, name);
    PromptScript prompts;
    Bench bench(VestoModel::oFlowName());
    bench.oSimArguments = QStringList{QStringLiteral("--set"), QStringLiteral("18:0=") + QString::fromLatin1(name.toHex())};
    QVERIFY(bench.bStart());
    bench.vConnect();
    QVERIFY(!bench.window->isOnline());
    QVERIFY(!messages(prompts).isEmpty());
}

// The watchdog: a while after the connect the sensor is asked for its name again; another
// name now (seven times) takes the window offline with one message, the same name keeps it.
void tst_vestoflow_device::watchdogChecksTheName_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("online");
    QTest::newRow("another sensor now") << QByteArray("VXL 80-T") << false;
    QTest::newRow("the same sensor") << QByteArray("VFL1") << true;
}

void tst_vestoflow_device::watchdogChecksTheName()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, online);
    PromptScript prompts;
    Bench bench(VestoModel::oFlowName());
    QVERIFY(bench.bStartShown());
    bench.vConnect();
    QVERIFY(bench.window->isOnline());
    QVERIFY(bench.bCommand("set 18 0 " + name.toHex()));
    const int from = bench.nReceived();
    const QString read = QStringLiteral("05 57 26 12 00 00");
    // Seven identifications at most, then the verdict.
    QVERIFY2(bench.bRunUntil([&]() { return bench.received(from).count(read) >= (online ? 1 : 7); }, 60000),
             qPrintable(bench.received(from).join(" | ")));
    if (!online)
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->isOnline(); }, 10000));
    QCOMPARE(bench.window->isOnline(), online);
    QCOMPARE(messages(prompts).size(), online ? 0 : 1);
    QCOMPARE(bench.received(from).count(read), online ? 1 : 7);
}

// The lamps on the sensor-operations tool bar follow the process data: "Output 1" and
// "Output 2" are enabled while their output is switched, "Output 3" shows the flow strength
// (flow too low or steady); output 2's lamp only while output 2 switches, the flow strength
// only on the flow model. The window has no process-data dock.
void tst_vestoflow_device::lampsFollowTheProcessData_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("output2");  // the sensor's pin function of output 2
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("output1On");
    QTest::addColumn<bool>("output2Shown");
    QTest::addColumn<bool>("output2On");
    QTest::addColumn<QString>("flowIcon");  // empty: no flow strength shown
    const QString flow = VestoModel::oFlowName();
    const QString low = QStringLiteral(":/newPrefix/icons/Stroemlow.svg");
    const QString steady = QStringLiteral(":/newPrefix/icons/Stroemstabil.svg");
    QTest::newRow("output 1, flow too low") << flow << "03" << "0000FA00C5" << true << false << false << low;
    QTest::newRow("both off, flow steady") << flow << "03" << "00FF9C0000" << false << false << false << steady;
    QTest::newRow("output 2 switching, on") << flow << "01" << "0000FA0002" << false << true << true << steady;
    QTest::newRow("temperature model") << VestoModel::oTemperatureName() << "00" << "000065" << true << true << false
                                       << "";
}

void tst_vestoflow_device::lampsFollowTheProcessData()
{
    QFETCH(QString, model);
    QFETCH(QString, output2);
    QFETCH(QString, answer);
    QFETCH(bool, output1On);
    QFETCH(bool, output2Shown);
    QFETCH(bool, output2On);
    QFETCH(QString, flowIcon);
    vInitProgramIcons();
    PromptScript prompts;
    Bench bench(model);
    QVERIFY(bench.bStartShown(model == VestoModel::oFlowName() ? QStringLiteral("flow") : QStringLiteral("temperature")));
    QVERIFY(bench.bCommand(QByteArray("set 67 0 ") + output2.toLatin1()));
    bench.vConnect();
    QVERIFY(bench.window->isOnline());
    QToolBar* bar = bench.window->form()->sensorOperationsToolbar;
    const auto lamp = [&](int output) {
        QAction* action = bar->findChild<QAction*>(QStringLiteral("actionOutput_%1").arg(output));
        return action ? ScreenClick::poToolButton(action, bar) : nullptr;
    };
    for (int output = 1; output <= 3; ++output)
        QVERIFY2(lamp(output), qPrintable(QString::number(output)));
    QVERIFY(bench.bCommand(QByteArray("pollanswer ") + answer.toLatin1()));
    QTRY_COMPARE(lamp(1)->isEnabled(), output1On);
    QTRY_COMPARE(lamp(2)->isVisible(), output2Shown);
    QTRY_COMPARE(lamp(2)->isEnabled(), output2On);
    QCOMPARE(lamp(1)->toolTip(), QStringLiteral("Output 1 led"));
    QCOMPARE(lamp(3)->isVisible(), !flowIcon.isEmpty());
    if (!flowIcon.isEmpty()) {
        QCOMPARE(lamp(3)->toolTip(), QStringLiteral("Flow strenght"));
        // Enabled from the first chart reading on, whatever the flow.
        QTRY_VERIFY(lamp(3)->isEnabled());
        const QImage expected = QIcon(flowIcon).pixmap(24, 24).toImage();
        QVERIFY(!expected.isNull());
        QTRY_VERIFY(lamp(3)->icon().pixmap(24, 24, QIcon::Disabled).toImage()
                    == QIcon(flowIcon).pixmap(24, 24, QIcon::Disabled).toImage());
    }
    // No process-data dock, nor its toggle.
    for (QDockWidget* dock : bench.window->findChildren<QDockWidget*>(QStringLiteral("processdata")))
        QVERIFY(!dock->isVisible() && !dock->toggleViewAction()->isVisible());
    QVERIFY2(messages(prompts).isEmpty(), qPrintable(messages(prompts).join(" | ")));
}

// A negative temperature of the flow model's signed field.
void tst_vestoflow_device::negativeTemperature()
{
    PromptScript prompts;
    Bench bench(VestoModel::oFlowName());
    QVERIFY(bench.bStartShown());
    bench.vConnect();
    QVERIFY(bench.window->isOnline());
    QVERIFY(bench.bCommand("pollanswer 00FF9C0000"));
    QVERIFY2(bench.bRunUntil([&]() { return bench.window->oShownValue(0).toDouble() == -10.0; }, 5000),
             qPrintable(plotValueBoxText(bench.window->chart()->poPlot(0), false)));
    QCOMPARE(bench.window->oShownValue(1).toDouble(), 0.0);
    QVERIFY(!bench.window->bLampLit(1));
}

// Fahrenheit in write mode: typed temperatures go out in hundredths of a degree Celsius,
// once each; the sensor's 20 Celsius shows as 68.
void tst_vestoflow_device::fahrenheitGoesOutInCelsius_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("frame");
    QTest::newRow("212 F") << "212" << "07 5D 24 50 00 00 27 10";
    QTest::newRow("-40 F") << "-40" << "07 73 24 50 00 00 F0 60";
}

void tst_vestoflow_device::fahrenheitGoesOutInCelsius()
{
    QFETCH(QString, typed);
    QFETCH(QString, frame);
    PromptScript prompts;
    Bench bench(VestoModel::oFlowName());
    // Output 1 switches on the temperature; its switching point 2 is 20 Celsius.
    bench.oSimArguments = QStringList{QStringLiteral("--set"), QStringLiteral("65:0=00"), QStringLiteral("--set"),
                                      QStringLiteral("81:0=07D0")};
    QVERIFY(bench.bStartShown());
    QVERIFY(bench.bConnectForWrites());
    TreeHands hands = TreeHands::of(bench.window.get());
    QVERIFY2(hands.pick(QStringLiteral("TemperatureSettings"), QString::fromUtf8("\u00B0F")), qPrintable(hands.problem()));
    QVERIFY(bench.bRunUntil([&]() { return !bench.received().filter(QStringLiteral(" 24 40 00 00 01")).isEmpty(); }, 5000));
    QCOMPARE(bench.window->nTemperatureUnit(), 1);
    QCOMPARE(bench.doubleValue("ThresholdsTemp2A1"), 68.0);
    QCOMPARE(bench.doubleValue("ThresholdsTemp1A1"), 140.0);
    const int from = bench.nReceived();
    QVERIFY2(hands.type(QStringLiteral("ThresholdsTemp1A1"), typed), qPrintable(hands.problem()));
    QVERIFY2(bench.bRunUntil([&]() { return bench.received(from).contains(frame); }, 5000),
             qPrintable(bench.received(from).join(" | ")));
    QCOMPARE(bench.received(from).filter(QStringLiteral(" 24 50 00 00")), QStringList{frame});
    QCOMPARE(bench.doubleValue("ThresholdsTemp1A1"), typed.toDouble());
    QVERIFY2(messages(prompts).isEmpty(), qPrintable(messages(prompts).join(" | ")));
}

// Binary values are the sensor's bytes as they are: a flow threshold of 256 (01 00) reads as
// 256, not as 1 with its NUL dropped.
void tst_vestoflow_device::flowThresholdReadsRaw()
{
    PromptScript prompts;
    Bench bench(VestoModel::oFlowName());
    bench.oSimArguments = QStringList{QStringLiteral("--set"), QStringLiteral("82:0=0100")};
    QVERIFY(bench.bStart());
    bench.vConnect();
    QVERIFY(bench.window->isOnline());
    QCOMPARE(bench.value("ThresholdsFlow1A1").toInt(), 256);
}

// A typed edit waits 320 ms after the last change (scaled like every fixed wait of the
// tests), then goes to the sensor.
void tst_vestoflow_device::editWaitsItsSendDelay()
{
    PromptScript prompts;
    Bench bench(VestoModel::oFlowName());
    QVERIFY(bench.bStartShown());
    QVERIFY(bench.bConnectForWrites());
    const int from = bench.nReceived();
    TreeHands hands = TreeHands::of(bench.window.get());
    QVERIFY2(hands.type(QStringLiteral("analogFlow10V"), QStringLiteral("350")), qPrintable(hands.problem()));
    QCOMPARE(bench.window->poSendDelayTimer()->interval(), Utils::Platform::Pause::scaled(320));
    QVERIFY2(bench.bRunUntil([&]() { return !bench.received(from).filter(QStringLiteral(" 24 5B 00 00 01 5E")).isEmpty(); },
                             5000),
             qPrintable(bench.received(from).join(" | ")));
}

QTEST_MAIN(tst_vestoflow_device)
