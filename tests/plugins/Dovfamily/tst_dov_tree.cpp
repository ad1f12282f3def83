#include "tst_dov_tree.h"

#include "TestFolder.h"

void TestDovTree::initTestCase()
{
    // The program's pictures, as its main window registers them.
    Q_INIT_RESOURCE(icons);
    m_poWork = poTestFolder();
    QVERIFY(m_poWork->isValid());
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    QVERIFY(QDir::setCurrent(m_poWork->path()));
    Utils::Platform::Pause::setTimeScale(0.1);
    // The simulated TESK with a measuring range of 0 to 50 mm.
    m_oDevice = DovBench::oTeskFromZero(m_poWork->path());
    QVERIFY(!m_oDevice.isEmpty());
}

SensorWindow* TestDovTree::connectedTesk(DovBench& bench)
{
    if (!bench.bStartSimulator(QStringLiteral("dov-tesk.json"), {QStringLiteral("--device"), m_oDevice}))
        return nullptr;
    SensorWindow* window = bench.window();
    if (!bench.bConnectSensorToPc(window) || !bench.process.bWaitForLine(QStringLiteral("REQ \"get /get_usrio4_switch_res_mm\""), 5000))
        return nullptr;
    return window;
}

void TestDovTree::switchingPointWrittenAndReadBack()
{
    DovBench bench;
    SensorWindow* window = connectedTesk(bench);
    QVERIFY(window);
    const int before = bench.requests().size();
    window->chartPanel()->outputCombo()->setCurrentIndex(3);
    edit(window, QStringLiteral("A1SwitchingPoint"), 12.5);
    // The parked change waits on the session's send delay, with the status poll held.
    QVERIFY(window->dispatcher()->bHasPending());
    QVERIFY(window->poSession()->poSendDelayTimer()->isActive());
    QVERIFY(window->bQueryPaused());
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("REQ \"get /usrio1_switch_dist_mm=12.5\""), 5000));
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("REQ \"get /get_usrio1_switch_dist_mm\""), 5000));
    QTRY_VERIFY(!window->dispatcher()->bHasPending());
    QTRY_VERIFY(!window->bQueryPaused());
    QCOMPARE(value(window, QStringLiteral("A1SwitchingPoint")).toDouble(), 12.5);
    const QStringList sent = bench.requests().mid(before);
    QCOMPARE(sent.count(QStringLiteral("get /usrio1_switch_dist_mm=12.5")), 1);
    // The chart shows the output written.
    QCOMPARE(window->chartPanel()->outputCombo()->currentIndex(), 0);
    // The length read back is clamped into the measuring range (0..50 mm).
    edit(window, QStringLiteral("A1SwitchingPoint"), 49.0);
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("REQ \"get /usrio1_switch_dist_mm=49\""), 5000));
    QTRY_COMPARE(value(window, QStringLiteral("A1SwitchingPoint")).toDouble(), 49.0);
}

void TestDovTree::quickEditsMakeOneRequest()
{
    DovBench bench;
    SensorWindow* window = connectedTesk(bench);
    QVERIFY(window);
    const int before = bench.requests().size();
    QSignalSpy applied(window->dispatcher(), &DovDispatcher::pendingApplied);
    edit(window, QStringLiteral("FixedShutterNEW"), 12.0);
    edit(window, QStringLiteral("FixedShutterNEW"), 12.5);
    // The status poll waits while a change is parked.
    QVERIFY(window->bQueryPaused());
    QVERIFY(applied.wait(kAppliedWaitMs));
    QVERIFY(!window->bQueryPaused());
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("REQ \"set_shutter=12.5\""), 5000));
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("REQ \"get_shutter\""), 5000));
    QStringList shutters;
    for (const QString& request : bench.requests().mid(before)) {
        if (request.startsWith(QLatin1String("set_shutter")))
            shutters << request;
    }
    QCOMPARE(shutters, QStringList{QStringLiteral("set_shutter=12.5")});
    QCOMPARE(applied.size(), 1);
}

void TestDovTree::typedDecimalsReachTheSensor_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("request");
    QTest::addColumn<double>("shown");
    QTest::newRow("switching point") << "A2SwitchingPoint" << "35.75" << "get /usrio2_switch_dist_mm=35.75" << 35.75;
    QTest::newRow("maximum shutter") << "MaxShutterNEW" << "12.75" << "set_max_shutter=12.75" << 12.75;
}

void TestDovTree::typedDecimalsReachTheSensor()
{
    // The value typed goes out 400 ms later as it stands, decimals and all, and is read back.
    QFETCH(QString, id);
    QFETCH(QString, typed);
    QFETCH(QString, request);
    QFETCH(double, shown);
    DovBench bench;
    SensorWindow* window = connectedTesk(bench);
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QSignalSpy applied(window->dispatcher(), &DovDispatcher::pendingApplied);
    type(window, id, typed);
    // The send delay may run out while the editor closes, before type() returns.
    QVERIFY(!applied.isEmpty() || applied.wait(kAppliedWaitMs));
    const QString key = request.section(QLatin1Char('='), 0, 0);
    QVERIFY2(bench.process.bWaitForLine(QStringLiteral("REQ \"%1\"").arg(request), 5000),
             qPrintable(bench.requests().filter(key).join(" | ")));
    QCOMPARE(bench.requests().filter(key).size(), 1);
    QTRY_COMPARE(value(window, id).toDouble(), shown);
}

void TestDovTree::typedValueBeyondItsLimits()
{
    // The switching point of a sensor measuring from 0 to 50 mm: 62.5 typed is refused with the
    // limits named, nothing is sent and the tree keeps the sensor's value.
    DovBench bench;
    SensorWindow* window = connectedTesk(bench);
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const double before = value(window, QStringLiteral("A2SwitchingPoint")).toDouble();
    const int sent = bench.requests().size();
    PromptScript prompts;
    type(window, QStringLiteral("A2SwitchingPoint"), QStringLiteral("62.5"));
    QTRY_VERIFY(!prompts.requests.isEmpty());
    const QString said = prompts.requests.first().text;
    QVERIFY2(said.contains(QLatin1String("0")) && said.contains(QLatin1String("50")), qPrintable(said));
    QVERIFY(!window->dispatcher()->bHasPending());
    QVERIFY2(bench.requests().mid(sent).filter(QStringLiteral("switch_dist_mm=")).isEmpty(),
             qPrintable(bench.requests().mid(sent).join(" | ")));
    QCOMPARE(value(window, QStringLiteral("A2SwitchingPoint")).toDouble(), before);
}

// The tree as the user works it, through the real editors: a shutter time typed at once and key
// by key is sent once each; one beyond its limits is refused with a message naming them and sends
// nothing; a choice picked from its list is sent.
void TestDovTree::userTypesAndPicks()
{
    PromptScript prompts;
    DovBench bench;
    SensorWindow* window = connectedTesk(bench);
    QVERIFY(window);
    window->resize(1200, 900);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    TreeHands hands = TreeHands::of(window);
    const auto shutters = [&bench](int from) { return bench.requests().mid(from).filter(QStringLiteral("set_shutter")); };

    int before = bench.requests().size();
    QVERIFY2(hands.type(QStringLiteral("FixedShutterNEW"), QStringLiteral("12.5")), qPrintable(hands.problem()));
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("REQ \"set_shutter=12.5\""), 5000));
    QTRY_VERIFY(!window->dispatcher()->bHasPending());
    QCOMPARE(shutters(before), QStringList{QStringLiteral("set_shutter=12.5")});

    before = bench.requests().size();
    QVERIFY2(hands.type(QStringLiteral("FixedShutterNEW"), QStringLiteral("7.25"), Utils::Platform::Pause::scaled(1500)),
             qPrintable(hands.problem()));
    QTRY_COMPARE(shutters(before), QStringList{QStringLiteral("set_shutter=7.25")});
    QTRY_VERIFY(!window->dispatcher()->bHasPending());
    QCOMPARE(shutters(before), QStringList{QStringLiteral("set_shutter=7.25")});

    before = bench.requests().size();
    QVERIFY2(hands.type(QStringLiteral("FixedShutterNEW"), QStringLiteral("99999")), qPrintable(hands.problem()));
    QTRY_COMPARE(prompts.requests.size(), 1);
    const QString said = prompts.requests.first().text;
    QVERIFY2(said.contains(QLatin1String("99999")) && said.contains(QLatin1String("0.00"))
                 && said.contains(QLatin1String("100.00")),
             qPrintable(said));
    QCOMPARE(value(window, QStringLiteral("FixedShutterNEW")).toDouble(), 7.25);

    QVERIFY2(hands.pick(QStringLiteral("AutomaticLaserNEW"), QStringLiteral("On")), qPrintable(hands.problem()));
    // The laser power follows the sensor's own regulation again, as the shutter time does.
    QVERIFY2(bench.process.bWaitForLine(QStringLiteral("REQ \"set_regulator=0\""), 5000),
             qPrintable(bench.requests().mid(before).join(" | ")));
    QTRY_VERIFY(!window->dispatcher()->bHasPending());
    QVERIFY2(shutters(before).isEmpty(), qPrintable(bench.requests().mid(before).join(" | ")));
    QCOMPARE(prompts.requests.size(), 1);
}

void TestDovTree::windowMarkDragSendsWidthAndCentre()
{
    DovBench bench;
    SensorWindow* window = connectedTesk(bench);
    QVERIFY(window);
    PropertyAccess tree(window);
    setSwitchingOutput(window, 1, 1, 20.0, 10.0);
    window->treeWriter()->vUpdateMarks(1);
    QCOMPARE(window->treeWriter()->oMarks(1).dMinimum, 15.0);
    QCOMPARE(window->treeWriter()->oMarks(1).dMaximum, 25.0);

    // The upper mark dragged beyond the range end stays half a millimetre inside it.
    QVERIFY(window->treeWriter()->bMarkDragged(1, 1, 80.0));
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("REQ \"get /usrio1_window_size_mm=34.5\""), 5000));
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("REQ \"get /usrio1_switch_dist_mm=32.25\""), 5000));
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("REQ \"get /get_usrio1_window_size_mm \""), 5000));
    QCOMPARE(value(window, QStringLiteral("A1WindowWidth")).toDouble(), 34.5);
    QCOMPARE(value(window, QStringLiteral("A1SwitchingPoint")).toDouble(), 32.25);

    // In switching-point mode the dragged value goes out as it came.
    window->enableTreeDataHandling(false);
    tree.vSetItem(QStringLiteral("A1TeachMode"), 0);
    window->enableTreeDataHandling(true);
    QVERIFY(window->treeWriter()->bMarkDragged(1, 1, 80.0));
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("REQ \"get /usrio1_switch_dist_mm=80\""), 5000));
}

void TestDovTree::pcToSensorWritesEveryItem()
{
    DovBench bench;
    SensorWindow* window = connectedTesk(bench);
    QVERIFY(window);
    PropertyAccess tree(window);
    window->enableTreeDataHandling(false);
    tree.vSetValue(item(window, QStringLiteral("MeassurementRateNEW")), 2000);
    tree.vSetDouble(QStringLiteral("FixedShutterNEW"), 3.5);
    tree.vSetDouble(QStringLiteral("MaxShutterNEW"), 7.25);
    tree.vSetDouble(QStringLiteral("A2SwitchingPoint"), 11.0);
    tree.vSetDouble(QStringLiteral("A2Hysteresis"), 1.5);
    tree.vSetItem(QStringLiteral("AverageFilterOffNEW"), 0);
    tree.vShow(QStringLiteral("AverageFilterNEW"), true);
    tree.vSetValue(item(window, QStringLiteral("AverageFilterNEW")), 5);
    window->enableTreeDataHandling(true);
    const int before = bench.requests().size();

    const QStringList failed = window->treeWriter()->oWriteAll();
    QVERIFY2(failed.isEmpty(), qPrintable(failed.join(QLatin1String(", "))));
    QVERIFY(!window->dispatcher()->bHasPending());
    QVERIFY(!window->pcToSensor());
    const QStringList sent = bench.requests().mid(before);
    // Integers, doubles of parked rows and every user I/O enumeration, each with the tree's value.
    // (Output 4 is an input on this sensor: its input settings go out, its output mode is hidden.)
    const QStringList expected{QStringLiteral("set_meas_freq=2000 "), QStringLiteral("set_shutter=3.5"),
                               QStringLiteral("set_max_shutter=7.25"), QStringLiteral("get /usrio2_switch_dist_mm=11"),
                               QStringLiteral("get /usrio2_hysteresis_mm=1.5"),
                               QStringLiteral("get /usrio1_pin_function=6"),
                               QStringLiteral("get /usrio2_output_mode=1"),
                               QStringLiteral("get /usrio4_input_function=1")};
    for (const QString& request : expected)
        QVERIFY2(sent.contains(request), qPrintable(request + QLatin1String(" not in ") + sent.join(" | ")));
    // The averaging count goes out once, with its switch, and keeps the tree's count.
    QCOMPARE(sent.count(QStringLiteral("set_avg_filter_cnt=5")), 1);
    QVERIFY2(!sent.contains(QStringLiteral("set_avg_filter_cnt=2")), qPrintable(sent.join(" | ")));
    QCOMPARE(value(window, QStringLiteral("AverageFilterNEW")).toInt(), 5);
    // No status poll slips between the writes; polling goes on afterwards.
    QVERIFY2(!sent.contains(QStringLiteral("get /peak ")), qPrintable(sent.join(" | ")));
    QVERIFY(!window->bQueryPaused());
    const int after = bench.requests().size();
    QTRY_VERIFY(bench.requests().mid(after).contains(QStringLiteral("get /peak ")));
    // Items of the older sensors, hidden on this one, are not written.
    QVERIFY(!sent.contains(QStringLiteral("get /regulator=0 ")));
}

void TestDovTree::pcToSensorConnection_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("overwritten") << int(QMessageBox::Ok);
    QTest::newRow("cancelled") << int(QMessageBox::Cancel);
}

void TestDovTree::pcToSensorConnection()
{
    QFETCH(int, answer);
    DovBench bench;
    QVERIFY(bench.bStartSimulator(QStringLiteral("dov-tesk.json"), {QStringLiteral("--device"), m_oDevice}));
    SensorWindow* window = bench.window();
    PropertyAccess tree(window);
    window->enableTreeDataHandling(false);
    tree.vSetDouble(QStringLiteral("A2SwitchingPoint"), 17.5);
    tree.vSetDouble(QStringLiteral("FixedShutterNEW"), 2.25);
    window->enableTreeDataHandling(true);
    window->ipEdit()->setText(bench.address);
    answerConnectionDialog([](ConnectionSwitchDialog* dialog) {
        auto* button = dialog->findChild<QPushButton*>(QStringLiteral("pcToSensor"));
        QVERIFY(button);
        button->click();
    });
    PromptScript prompts;
    Utils::Prompt::Answer reply;
    reply.button = QMessageBox::StandardButton(answer);
    prompts.answers << reply;
    window->actionConnectSensor();
    // The user is asked first.
    QVERIFY(!prompts.requests.isEmpty());
    QCOMPARE(prompts.requests.first().title, QStringLiteral("Kalvio"));
    QCOMPARE(prompts.requests.first().text, QStringLiteral("Sensor settings will be overwritten with the ones from PC"));
    QVERIFY(!window->pcToSensor());
    QVERIFY(window->connectButton()->isEnabled());
    const QStringList sent = bench.requests();
    if (answer == QMessageBox::Cancel) {
        QCOMPARE(prompts.requests.size(), 1);
        QVERIFY(!window->isSensorConnected());
        QVERIFY2(sent.isEmpty(), qPrintable(sent.join(" | ")));
        return;
    }
    QVERIFY(window->isSensorConnected());
    QVERIFY2(sent.contains(QStringLiteral("get /usrio2_switch_dist_mm=17.5")), qPrintable(sent.join(" | ")));
    QVERIFY(sent.contains(QStringLiteral("set_shutter=2.25")));
    // The sensor's values are not read first.
    QVERIFY(!sent.contains(QStringLiteral("get /get_calc_mode")));
    QCOMPARE(value(window, QStringLiteral("A2SwitchingPoint")).toDouble(), 17.5);
    // Its identity is read afterwards and shown.
    QCOMPARE(value(window, QStringLiteral("HardwareVersion")).toString(), QStringLiteral("HW2.1"));
    QCOMPARE(value(window, QStringLiteral("MacAddress")).toString(), QStringLiteral("00:11:22:33:44:55"));
    QCOMPARE(value(window, QStringLiteral("ProductVersion")).toString(), QStringLiteral("P1.4"));
    QCOMPARE(value(window, QStringLiteral("SerialNumber")).toString(), QStringLiteral("2407001"));
}

void TestDovTree::offlinePinFunctionVisibility_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QStringList>("visible");
    QTest::addColumn<QStringList>("hidden");
    QTest::newRow("switching output") << "A1" << 0 << QStringList{"Output", "TeachMode", "SwitchingPoint", "Reserve"}
                                      << QStringList{"WindowWidth", "InputSettings", "InputLoad"};
    QTest::newRow("last entry of output 1 is an input")
        << "A1" << 6 << QStringList{"InputSettings", "InputLoad"}
        << QStringList{"Output", "OutputFunction", "TeachMode", "SwitchingPoint"};
    QTest::newRow("last entry of output 3 is an input") << "A3" << 5 << QStringList{"InputSettings", "InputLoad"}
                                                       << QStringList{"Output", "TeachMode", "Hysteresis"};
    QTest::newRow("input") << "A2" << 2 << QStringList{"InputSettings", "InputLoad"}
                           << QStringList{"Output", "OutputFunction", "Teach", "WindowWidth"};
    // The special entries (7 on outputs 1 and 2, 6 on outputs 3 and 4) keep output mode and function.
    QTest::newRow("special entry of output 2") << "A2" << 7 << QStringList{"Output", "OutputFunction"}
                                               << QStringList{"TeachMode", "SwitchingPoint", "InputSettings"};
    QTest::newRow("special entry of output 4") << "A4" << 6 << QStringList{"Output", "OutputFunction"}
                                               << QStringList{"Teach", "Reserve", "InputLoad"};
    QTest::newRow("entry 9 changes nothing") << "A1" << 9 << QStringList{"Output", "TeachMode", "InputLoad"}
                                             << QStringList{};
}

void TestDovTree::offlinePinFunctionVisibility()
{
    QFETCH(QString, output);
    QFETCH(int, entry);
    QFETCH(QStringList, visible);
    QFETCH(QStringList, hidden);
    DovBench bench;
    SensorWindow* window = bench.window();
    QVERIFY(!window->isSensorConnected());
    PropertyAccess tree(window);
    window->enableTreeDataHandling(false);
    tree.vSetItem(output + QStringLiteral("TeachMode"), 1);
    tree.vSetItem(output + QStringLiteral("PinFunction"), entry == 0 ? 1 : 0);
    window->enableTreeDataHandling(true);
    QtProperty* pin = item(window, output + QStringLiteral("PinFunction"));
    if (entry < window->data()->poEnumManager->enumNames(pin).size()) {
        edit(window, output + QStringLiteral("PinFunction"), entry);
        QCOMPARE(value(window, output + QStringLiteral("TeachMode")).toInt(), 0);
    } else {
        // Beyond this catalogue's entries: the rule itself.
        window->treeWriter()->vShowOutputItems(output.mid(1).toInt());
        window->treeWriter()->vApplyPinFunctionVisibility(output.mid(1).toInt(), entry);
    }
    for (const QString& id : visible)
        QVERIFY2(shown(window, output + id), qPrintable(output + id));
    for (const QString& id : hidden)
        QVERIFY2(!shown(window, output + id), qPrintable(output + id));
    QVERIFY(!window->dispatcher()->bHasPending());
}

void TestDovTree::encoderStepAndInverter()
{
    DovBench bench;
    SensorWindow* window = connectedTesk(bench);
    QVERIFY(window);
    // No packets move the time axis meanwhile.
    window->liveDataAction()->setChecked(false);
    window->chartPanel()->distanceTimelineCombo()->setCurrentIndex(1);
    Utils::Charts::GenericChart* chart = window->chartPanel()->chart();
    chart->vAppendDataNoTime(3, 10.0, 100.0);
    QSignalSpy applied(window->dispatcher(), &DovDispatcher::pendingApplied);
    edit(window, QStringLiteral("EncoderStep"), 0.5);
    QVERIFY(applied.wait(kAppliedWaitMs));
    QCOMPARE(window->liveData()->encoder().dStep(), 0.5);
    // The chart starts again over one counter span of half steps.
    QCOMPARE(chart->getData(3)->size(), 0);
    const QwtScaleDiv axis = chart->poPlot(3)->axisScaleDiv(QwtPlot::xBottom);
    QCOMPARE(axis.lowerBound(), 0.0);
    QCOMPARE(axis.upperBound(), 32767.5);
    const int steps = qMax(1, chart->plotWidth(3) / 115);
    const QList<double> ticks = axis.ticks(QwtScaleDiv::MajorTick);
    QVERIFY(ticks.size() >= 2);
    QCOMPARE(ticks.at(1) - ticks.at(0), 32767.5 / steps);

    // Inverted, the counter runs down from the span's end.
    chart->vAppendDataNoTime(3, 10.0, 100.0);
    edit(window, QStringLiteral("EncoderInverter"), 1);
    QCOMPARE(window->liveData()->encoder().dPosition(0), 32767.5);
    QCOMPARE(chart->getData(3)->size(), 0);
    edit(window, QStringLiteral("EncoderInverter"), 0);
    QCOMPARE(window->liveData()->encoder().dPosition(0), 0.0);
}

QTEST_MAIN(TestDovTree)
