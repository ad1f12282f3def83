#include "tst_vestoflow_device.h"

// An analogue point typed equal to the other one: the sensor gets the value typed, the tree
// shows it one unit beside the other point.
void tst_vestoflow_device::equalAnaloguePointsShownApart_data()
{
    QTest::addColumn<QStringList>("set");  // the sensor's values before the connect
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("frame");  // from the command on
    QTest::addColumn<double>("shown");
    QTest::newRow("flow end on the start 0") << QStringList{} << "analogFlow10V" << "0" << "24 5B 00 00 00 00" << 1.0;
    QTest::newRow("flow end on the start 400")
        << QStringList{"90:0=0190", "91:0=012C"} << "analogFlow10V" << "400" << "24 5B 00 00 01 90" << 399.0;
    QTest::newRow("flow end on the start 300")
        << QStringList{"90:0=012C", "91:0=0190"} << "analogFlow10V" << "300" << "24 5B 00 00 01 2C" << 301.0;
    QTest::newRow("flow start on the end 0")
        << QStringList{"90:0=0005", "91:0=0000"} << "analogFlow0V" << "0" << "24 5A 00 00 00 00" << 1.0;
    QTest::newRow("flow start on the end 400") << QStringList{} << "analogFlow0V" << "400" << "24 5A 00 00 01 90"
                                               << 399.0;
    QTest::newRow("temperature start on the end 150")
        << QStringList{"67:0=02"} << "analogTemp0V" << "150" << "24 58 00 00 3A 98" << 149.0;
    QTest::newRow("temperature end on the start")
        << QStringList{"67:0=02", "88:0=0FA0"} << "analogTemp10V" << "40" << "24 59 00 00 0F A0" << 41.0;
}

void tst_vestoflow_device::equalAnaloguePointsShownApart()
{
    QFETCH(QStringList, set);
    QFETCH(QString, id);
    QFETCH(QString, typed);
    QFETCH(QString, frame);
    QFETCH(double, shown);
    PromptScript prompts;
    Bench bench(VestoModel::oFlowName());
    for (const QString& value : set)
        bench.oSimArguments << QStringLiteral("--set") << value;
    QVERIFY(bench.bStartShown());
    QVERIFY(bench.bConnectForWrites());
    const int from = bench.nReceived();
    TreeHands hands = TreeHands::of(bench.window.get());
    QVERIFY2(hands.type(id, typed), qPrintable(hands.problem()));
    const auto written = [&]() {
        QStringList frames;
        for (const QString& taken : bench.received(from))
            if (taken.mid(6, 11) == frame.left(11))
                frames << taken.mid(6);
        return frames;
    };
    QVERIFY2(bench.bRunUntil([&]() { return !written().isEmpty(); }, 5000), qPrintable(bench.received(from).join(" | ")));
    QCOMPARE(written(), QStringList{frame});
    QCOMPARE(bench.value(id.toLatin1().constData()).toDouble(), shown);
    QVERIFY2(messages(prompts).isEmpty(), qPrintable(messages(prompts).join(" | ")));
}

// The analogue output's signal of a temperature on the chart: 25 Celsius between the points
// 0 and 100 is 2.5 V or 8 mA, also with the tree in Fahrenheit; equal points give none.
void tst_vestoflow_device::analogueSignalOfATemperature_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<double>("signal");
    QTest::newRow("voltage") << "Voltage 0-10 V" << QString::fromUtf8("\u00B0C") << "0" << "100" << 2.5;
    QTest::newRow("current") << "Current 4-20 mA" << QString::fromUtf8("\u00B0C") << "0" << "100" << 8.0;
    QTest::newRow("current, Fahrenheit") << "Current 4-20 mA" << QString::fromUtf8("\u00B0F") << "32" << "212" << 8.0;
    QTest::newRow("equal points") << "Voltage 0-10 V" << QString::fromUtf8("\u00B0C") << "50" << "50" << -65000.0;
    QTest::newRow("equal points, Fahrenheit")
        << "Current 4-20 mA" << QString::fromUtf8("\u00B0F") << "122" << "122" << -65000.0;
}

void tst_vestoflow_device::analogueSignalOfATemperature()
{
    QFETCH(QString, mode);
    QFETCH(QString, unit);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(double, signal);
    Bench bench(VestoModel::oFlowName());
    QVERIFY(bench.bStartShown());
    TreeHands hands = TreeHands::of(bench.window.get());
    QVERIFY2(hands.pick(QStringLiteral("PinFunctionA2"), QStringLiteral("Analogue output temperature")),
             qPrintable(hands.problem()));
    QVERIFY2(hands.pick(QStringLiteral("AnalogMode"), mode), qPrintable(hands.problem()));
    QVERIFY2(hands.pick(QStringLiteral("TemperatureSettings"), unit), qPrintable(hands.problem()));
    QVERIFY2(hands.type(QStringLiteral("analogTemp0V"), start), qPrintable(hands.problem()));
    QVERIFY2(hands.type(QStringLiteral("analogTemp10V"), end), qPrintable(hands.problem()));
    // The edits taken (an end equal to the start is shown a degree beside it by then): the
    // signal follows the points as entered.
    QTRY_VERIFY(!bench.window->poSendDelayTimer()->isActive());
    QCOMPARE(bench.window->dAnalogueSample(0, 25.0), signal);
    // The flow plot has no analogue output now.
    QCOMPARE(bench.window->dAnalogueSample(1, 25.0), -65000.0);
}

// The analogue signal of a flow between its points 0 and 400 cm/s: 100 cm/s is 8 mA.
void tst_vestoflow_device::analogueSignalOfAFlow()
{
    Bench bench(VestoModel::oFlowName());
    QVERIFY(bench.bStartShown());
    TreeHands hands = TreeHands::of(bench.window.get());
    QVERIFY2(hands.pick(QStringLiteral("PinFunctionA2"), QStringLiteral("Analogue output flow")), qPrintable(hands.problem()));
    QCOMPARE(bench.window->dAnalogueSample(1, 100.0), 8.0);
    QCOMPARE(bench.window->dAnalogueSample(0, 25.0), -65000.0);
}

// A write the master leaves unanswered goes again until it is answered: taken once, no
// message.
void tst_vestoflow_device::unansweredWriteIsSentAgain()
{
    PromptScript prompts;
    Bench bench(VestoModel::oFlowName());
    QVERIFY(bench.bStartShown());
    QVERIFY(bench.bConnectForWrites());
    // The write's fetch of its result goes unanswered three times, whatever else the window
    // sends meanwhile (polls, the watchdog's identification).
    QVERIFY(bench.bCommand("skipframe 3 02 73 27"));
    const int from = bench.nReceived();
    TreeHands hands = TreeHands::of(bench.window.get());
    QVERIFY2(hands.type(QStringLiteral("ThresholdsFlow1A1"), QStringLiteral("300")), qPrintable(hands.problem()));
    const QString frame = QStringLiteral(" 24 52 00 00 01 2C");
    QVERIFY2(bench.bRunUntil([&]() { return !bench.received(from).filter(frame).isEmpty(); }, 10000),
             qPrintable(bench.received(from).join(" | ")));
    QVERIFY2(bench.received(from).filter(QStringLiteral("02 73 27")).size() >= 4, qPrintable(bench.received(from).join(" | ")));
    QCOMPARE(bench.value("ThresholdsFlow1A1").toInt(), 300);
    QVERIFY(bench.bRunUntil([&]() { return bench.window->isOnline(); }, 2000));
    QVERIFY2(messages(prompts).isEmpty(), qPrintable(messages(prompts).join(" | ")));
}

// After a factory reset the tree shows what the sensor read back (its 200 cm/s, not the
// family's 150); the family's factory value fills in a read that failed (200 cm/s for the
// sensor's 150).
void tst_vestoflow_device::factoryResetShowsTheReadBack()
{
    PromptScript prompts;
    Bench bench(VestoModel::oFlowName());
    QVERIFY(bench.bStartShown());
    QVERIFY(bench.bConnectForWrites());
    QCOMPARE(bench.value("ThresholdsFlow1A1").toInt(), 200);
    QCOMPARE(bench.value("ThresholdsFlow2A1").toInt(), 150);
    QVERIFY(bench.bCommand("readerror 83 0 11"));
    prompts.answerButton(QMessageBox::Ok);
    bench.window->form()->actionDefaultSettings->trigger();
    QVERIFY(bench.bRunUntil([&]() { return bench.value("ThresholdsFlow2A1").toInt() == 200; }, 30000));
    QCOMPARE(bench.value("ThresholdsFlow1A1").toInt(), 200);
    QCOMPARE(bench.value("analogFlow10V").toInt(), 400);
    QVERIFY(bench.window->isOnline());
}

// Offline, the marks and the analogue outputs' right axes follow the pin functions: the
// switching points' marks drawn on the plot of each switching output at the points typed
// (output 1's flow points 200/150, output 2's 100/50; the temperature points 60/55 of either),
// the output choice when both switch on one quantity (showing output 1's), a right axis for an
// analogue output.
void tst_vestoflow_device::marksAndAxesFollowThePinFunctions_data()
{
    QTest::addColumn<QString>("output1");
    QTest::addColumn<QString>("output2");
    QTest::addColumn<bool>("temperatureMarks");
    QTest::addColumn<QPointF>("flowMarks");  // lower and upper; (0, 0) none
    QTest::addColumn<bool>("choice");
    QTest::addColumn<bool>("temperatureAxis");
    QTest::addColumn<bool>("flowAxis");
    const QString temperature = QStringLiteral("Temperature switching output");
    const QString flow = QStringLiteral("Flow switching output");
    const QPointF none;
    const QPointF first(150, 200);
    const QPointF second(50, 100);
    QTest::newRow("both on temperature") << temperature << temperature << true << none << true << false << false;
    QTest::newRow("temperature and flow") << temperature << flow << true << second << false << false << false;
    QTest::newRow("both on flow") << flow << flow << false << first << true << false << false;
    QTest::newRow("flow, analogue temperature")
        << flow << "Analogue output temperature" << false << first << false << true << false;
    QTest::newRow("temperature, analogue flow")
        << temperature << "Analogue output flow" << true << none << false << false << true;
    QTest::newRow("flow, remote") << flow << "Remote switching output" << false << first << false << false << false;
}

void tst_vestoflow_device::marksAndAxesFollowThePinFunctions()
{
    QFETCH(QString, output1);
    QFETCH(QString, output2);
    QFETCH(bool, temperatureMarks);
    QFETCH(QPointF, flowMarks);
    Bench bench(VestoModel::oFlowName());
    QVERIFY(bench.bStartShown());
    TreeHands hands = TreeHands::of(bench.window.get());
    QVERIFY2(hands.pick(QStringLiteral("PinFunctionA1"), output1), qPrintable(hands.problem()));
    QVERIFY2(hands.pick(QStringLiteral("PinFunctionA2"), output2), qPrintable(hands.problem()));
    // The points typed into the entries the pin functions show.
    const QList<QPair<QString, QString>> points{{"ThresholdsFlow1A1", "200"}, {"ThresholdsFlow2A1", "150"},
                                                {"ThresholdsFlow1A2", "100"}, {"ThresholdsFlow2A2", "50"},
                                                {"ThresholdsTemp1A1", "60"},  {"ThresholdsTemp2A1", "55"},
                                                {"ThresholdsTemp1A2", "60"},  {"ThresholdsTemp2A2", "55"}};
    for (const auto& point : points) {
        if (hands.row(point.first))
            QVERIFY2(hands.type(point.first, point.second), qPrintable(hands.problem()));
    }
    QTRY_VERIFY(!bench.window->poSendDelayTimer()->isActive());
    QTEST(bench.window->bMarks(0), "temperatureMarks");
    if (temperatureMarks)
        QTRY_VERIFY2(bench.window->bMarksDrawnAt(0, 55, 60), qPrintable(bench.window->oMarksDrawn(0)));
    if (flowMarks.isNull())
        QVERIFY(!bench.window->bMarks(1));
    else
        QTRY_VERIFY2(bench.window->bMarksDrawnAt(1, flowMarks.x(), flowMarks.y()), qPrintable(bench.window->oMarksDrawn(1)));
    QTEST(bench.window->bChoiceShown(), "choice");
    QTEST(bench.window->bRightAxis(0), "temperatureAxis");
    QTEST(bench.window->bRightAxis(1), "flowAxis");
}

// Presentation mode hides the property dock and, on the flow model, the temperature plot's
// dock; leaving it shows both again, and the toggle on the file tool bar opens the plot's dock.
void tst_vestoflow_device::presentationHidesTheTemperatureDock()
{
    Bench bench(VestoModel::oFlowName());
    QVERIFY(bench.bStartShown());
    QDockWidget* temperature = bench.window->chart()->getDockChartItem(0);
    QDockWidget* tree = bench.window->data()->poPropertyDock;
    QVERIFY(temperature && tree);
    QTRY_VERIFY(temperature->isVisible() && tree->isVisible());
    bench.window->vSensorUpdate(true);
    QTRY_VERIFY(!temperature->isVisible() && !tree->isVisible());
    bench.window->vSensorUpdate(false);
    QTRY_VERIFY(temperature->isVisible() && tree->isVisible());
    QVERIFY(ScreenClick::bClickAction(temperature->toggleViewAction(), bench.window->form()->fileToolBar));
    QTRY_VERIFY(!temperature->isVisible());
}

// The property dock may be made as narrow as 300 pixels (the tree then scrolls sideways) and
// as wide as 480, or as wide as the tree's names and values need; the user drags its edge as
// far as that.
void tst_vestoflow_device::propertyDockBetweenItsWidths()
{
    Bench bench(VestoModel::oFlowName());
    QVERIFY(bench.bStartShown());
    QDockWidget* dock = bench.window->data()->poPropertyDock;
    QVERIFY(dock && dock->isVisible());
    const int needed = bench.window->data()->poPropertyBrowser->sizeHint().width() + 4;
    QCOMPARE(dock->minimumWidth(), 300);
    QCOMPARE(dock->maximumWidth(), qMax(480, needed));
    bench.window->resizeDocks({dock}, {2000}, Qt::Horizontal);
    QTRY_COMPARE(dock->width(), qMax(480, needed));
    bench.window->resizeDocks({dock}, {100}, Qt::Horizontal);
    QTRY_COMPARE(dock->width(), 300);
}

// The entries of output 2 follow its pin function picked in the tree: a remote switching
// output shows its state and the switching type.
void tst_vestoflow_device::output2EntriesFollowItsPinFunction_data()
{
    QTest::addColumn<QString>("output2");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    QTest::newRow("temperature switching") << "Temperature switching output" << QStringList{"SettingsPointsTemperatureA2", "NONCA2"}
                                           << QStringList{"RemoteSwitchingOutput", "remoteAnalogValue", "AnalogMode"};
    QTest::newRow("remote switching") << "Remote switching output" << QStringList{"RemoteSwitchingOutput", "NPNPNPA"}
                                      << QStringList{"remoteAnalogValue", "NONCA2", "SettingsPointsFlowA2"};
    QTest::newRow("remote analogue") << "Remote analogue value" << QStringList{"remoteAnalogValue"}
                                     << QStringList{"RemoteSwitchingOutput", "NONCA2", "AnalogMode"};
}

void tst_vestoflow_device::output2EntriesFollowItsPinFunction()
{
    QFETCH(QString, output2);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    Bench bench(VestoModel::oFlowName());
    QVERIFY(bench.bStartShown());
    TreeHands hands = TreeHands::of(bench.window.get());
    QVERIFY2(hands.pick(QStringLiteral("PinFunctionA2"), output2), qPrintable(hands.problem()));
    for (const QString& id : shown)
        QVERIFY2(bench.isShown(id.toLatin1().constData()), qPrintable(id));
    for (const QString& id : hidden)
        QVERIFY2(!bench.isShown(id.toLatin1().constData()), qPrintable(id));
}

// An analogue output's plot: the quantity's label over the left axis, the signal's over the
// right one.
void tst_vestoflow_device::analogueLabelsOverTheirAxes_data()
{
    QTest::addColumn<QString>("output2");
    QTest::addColumn<QString>("quantity");
    QTest::newRow("flow") << "Analogue output flow" << "Flow  (cm/s)";
    QTest::newRow("temperature") << "Analogue output temperature" << QString::fromUtf8("Temperature (\u00B0C)");
}

void tst_vestoflow_device::analogueLabelsOverTheirAxes()
{
    QFETCH(QString, output2);
    QFETCH(QString, quantity);
    Bench bench(VestoModel::oFlowName());
    QVERIFY(bench.bStartShown());
    TreeHands hands = TreeHands::of(bench.window.get());
    QVERIFY2(hands.pick(QStringLiteral("PinFunctionA1"), QStringLiteral("Temperature switching output")),
             qPrintable(hands.problem()));
    QVERIFY2(hands.pick(QStringLiteral("PinFunctionA2"), output2), qPrintable(hands.problem()));
    const auto shown = [&bench](const QString& text) -> QLabel* {
        for (QLabel* label : bench.window->findChildren<QLabel*>())
            if (label->isVisibleTo(bench.window.get()) && label->text() == text)
                return label;
        return nullptr;
    };
    QLabel* left = shown(quantity);
    QLabel* right = shown(QStringLiteral("Voltage (V)"));
    if (!right)
        right = shown(QStringLiteral("Current (mA)"));
    QStringList texts;
    for (QLabel* label : bench.window->findChildren<QLabel*>())
        if (label->isVisibleTo(bench.window.get()))
            texts << label->text();
    QVERIFY2(left && right, qPrintable(texts.join(" | ")));
    const int leftX = left->mapTo(bench.window.get(), left->rect().center()).x();
    const int rightX = right->mapTo(bench.window.get(), right->rect().center()).x();
    QVERIFY2(leftX < rightX, qPrintable(QStringLiteral("%1 | %2").arg(leftX).arg(rightX)));
}

// Both outputs on the temperature: the output choice picks whose switching points the marks
// show (point 2 the lower, point 1 the upper mark).
void tst_vestoflow_device::outputChoiceMovesTheMarks()
{
    Bench bench(VestoModel::oFlowName());
    QVERIFY(bench.bStartShown());
    TreeHands hands = TreeHands::of(bench.window.get());
    QVERIFY2(hands.pick(QStringLiteral("PinFunctionA1"), QStringLiteral("Temperature switching output")),
             qPrintable(hands.problem()));
    QVERIFY2(hands.pick(QStringLiteral("PinFunctionA2"), QStringLiteral("Temperature switching output")),
             qPrintable(hands.problem()));
    QVERIFY2(hands.type(QStringLiteral("ThresholdsTemp1A2"), QStringLiteral("70")), qPrintable(hands.problem()));
    QVERIFY2(hands.type(QStringLiteral("ThresholdsTemp2A2"), QStringLiteral("45")), qPrintable(hands.problem()));
    QCOMPARE(bench.window->marks(0), qMakePair(55.0, 60.0));
    bench.window->outputCombo()->setCurrentIndex(1);
    QCOMPARE(bench.window->marks(0), qMakePair(45.0, 70.0));
}

// The catalogue does not let the marks cross: the lower mark dragged with the mouse far
// above the upper one stops below it.
void tst_vestoflow_device::marksDoNotCross()
{
    PromptScript prompts;
    Bench bench(VestoModel::oFlowName());
    QVERIFY(bench.bStartShown());
    TreeHands hands = TreeHands::of(bench.window.get());
    QVERIFY2(hands.pick(QStringLiteral("PinFunctionA1"), QStringLiteral("Temperature switching output")),
             qPrintable(hands.problem()));
    QVERIFY2(hands.type(QStringLiteral("ThresholdsTemp1A1"), QStringLiteral("60")), qPrintable(hands.problem()));
    QVERIFY2(hands.type(QStringLiteral("ThresholdsTemp2A1"), QStringLiteral("40")), qPrintable(hands.problem()));
    QVERIFY(bWaitWhileUpdating());
    const int plot = 0;
    auto* marks = bench.window->poThresholdWidget(plot);
    QVERIFY(marks && bench.window->bMarks(plot));
    QCOMPARE(bench.window->marks(plot), qMakePair(40.0, 60.0));
    QWidget* lower = marks->poMark(Utils::ThresholdWindowWidget::LowerMark);
    QVERIFY(lower && lower->isVisible());
    const double upper = marks->getUpperMark();
    const double before = marks->getLowerMark();
    const QPoint start = lower->rect().center();
    const QPoint end = start - QPoint(0, lower->parentWidget()->height());
    const auto mouse = [lower](QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, lower->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          buttons, Qt::NoModifier);
        QApplication::sendEvent(lower, &event);
    };
    mouse(QEvent::MouseButtonPress, start, Qt::LeftButton);
    mouse(QEvent::MouseMove, end, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, lower->rect().center(), Qt::NoButton);
    // It went up, as far as the upper mark lets it.
    QVERIFY2(marks->getLowerMark() > before,
             qPrintable(QStringLiteral("lower %1, before %2").arg(marks->getLowerMark()).arg(before)));
    QVERIFY2(marks->getLowerMark() < upper,
             qPrintable(QStringLiteral("lower %1, upper %2").arg(marks->getLowerMark()).arg(upper)));
    QCOMPARE(marks->getUpperMark(), upper);
}

// The marks stand at the typed switching points, a flow's whole cm/s as a temperature's
// decimals (point 2 the lower, point 1 the upper mark).
void tst_vestoflow_device::marksStandAtTheSwitchingPoints_data()
{
    QTest::addColumn<QString>("output1");
    QTest::addColumn<int>("plot");
    QTest::addColumn<QString>("point1");
    QTest::addColumn<QString>("point2");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::newRow("flow") << "Flow switching output" << 1 << "ThresholdsFlow1A1" << "ThresholdsFlow2A1" << 120.0
                          << 250.0;
    QTest::newRow("temperature") << "Temperature switching output" << 0 << "ThresholdsTemp1A1"
                                 << "ThresholdsTemp2A1" << 42.5 << 66.25;
}

void tst_vestoflow_device::marksStandAtTheSwitchingPoints()
{
    QFETCH(QString, output1);
    QFETCH(int, plot);
    QFETCH(QString, point1);
    QFETCH(QString, point2);
    QFETCH(double, lower);
    QFETCH(double, upper);
    Bench bench(VestoModel::oFlowName());
    QVERIFY(bench.bStartShown());
    TreeHands hands = TreeHands::of(bench.window.get());
    QVERIFY2(hands.pick(QStringLiteral("PinFunctionA1"), output1), qPrintable(hands.problem()));
    QVERIFY2(hands.pick(QStringLiteral("PinFunctionA2"), QStringLiteral("Remote switching output")),
             qPrintable(hands.problem()));
    QVERIFY2(hands.type(point1, QString::number(upper)), qPrintable(hands.problem()));
    QVERIFY2(hands.type(point2, QString::number(lower)), qPrintable(hands.problem()));
    QCOMPARE(bench.window->marks(plot), qMakePair(lower, upper));
}

// An analogue output's right axis: 4 to 20 mA or 0 to 10 V, its points named so.
void tst_vestoflow_device::analogueAxisByItsMode_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::newRow("current") << "Current 4-20 mA" << "4mA" << "20mA";
    QTest::newRow("voltage") << "Voltage 0-10 V" << "0 volt" << "10 volt";
}

void tst_vestoflow_device::analogueAxisByItsMode()
{
    QFETCH(QString, mode);
    Bench bench(VestoModel::oFlowName());
    QVERIFY(bench.bStartShown());
    TreeHands hands = TreeHands::of(bench.window.get());
    QVERIFY2(hands.pick(QStringLiteral("PinFunctionA2"), QStringLiteral("Analogue output temperature")),
             qPrintable(hands.problem()));
    QVERIFY2(hands.pick(QStringLiteral("AnalogMode"), mode), qPrintable(hands.problem()));
    QVERIFY(bench.window->bRightAxis(0));
    QTEST(bench.property("analogTemp0V")->propertyName(), "start");
    QTEST(bench.property("analogTemp10V")->propertyName(), "end");
}

// A dragged flow mark takes the nearest whole cm/s, with the output choice shown or not.
void tst_vestoflow_device::draggedFlowMarkRounds_data()
{
    QTest::addColumn<QString>("output1");
    QTest::addColumn<double>("dragged");
    QTest::addColumn<int>("taken");
    QTest::newRow("choice hidden, up") << "Temperature switching output" << 150.7 << 151;
    QTest::newRow("choice shown, up") << "Flow switching output" << 150.7 << 151;
    QTest::newRow("choice shown, down") << "Flow switching output" << 150.3 << 150;
}

void tst_vestoflow_device::draggedFlowMarkRounds()
{
    QFETCH(QString, output1);
    QFETCH(double, dragged);
    QFETCH(int, taken);
    Bench bench(VestoModel::oFlowName());
    QVERIFY(bench.bStartShown());
    TreeHands hands = TreeHands::of(bench.window.get());
    QVERIFY2(hands.pick(QStringLiteral("PinFunctionA1"), output1), qPrintable(hands.problem()));
    QVERIFY2(hands.pick(QStringLiteral("PinFunctionA2"), QStringLiteral("Flow switching output")),
             qPrintable(hands.problem()));
    bench.window->vDrag(1, 1, dragged);
    // The upper mark is switching point 1 of output 2 (the output choice's first entry is
    // output 1 when it is shown).
    const char* id = output1.startsWith(QLatin1String("Flow")) ? "ThresholdsFlow1A1" : "ThresholdsFlow1A2";
    QCOMPARE(bench.value(id).toInt(), taken);
    QCOMPARE(bench.window->marks(1).second, double(taken));
}

// Closing a connected window: the master's stop frames, in order.
void tst_vestoflow_device::closingStopsTheMaster()
{
    PromptScript prompts;
    Bench bench(VestoModel::oFlowName());
    QVERIFY(bench.bStartShown());
    bench.vConnect();
    QVERIFY(bench.window->isOnline());
    const int from = bench.nReceived();
    bench.window->close();
    QVERIFY2(bench.bRunUntil([&]() { return bench.nSequenceAt(kStopFrames, from) >= 0; }, 5000),
             qPrintable(bench.received(from).join(" | ")));
}

// Going offline: the master's stop frames come last, also when a poll's answer was still on its
// way (its end times no poll after them).
void tst_vestoflow_device::offlineStopsTheMasterLast_data()
{
    QTest::addColumn<bool>("pollInFlight");
    QTest::newRow("between polls") << false;
    QTest::newRow("a poll in flight") << true;
}

void tst_vestoflow_device::offlineStopsTheMasterLast()
{
    QFETCH(bool, pollInFlight);
    PromptScript prompts;
    Bench bench(VestoModel::oFlowName());
    QVERIFY(bench.bStartShown());
    bench.vConnect();
    QVERIFY(bench.window->isOnline());
    QVERIFY(bench.bRunUntil([&]() { return !bench.window->bConnectPhase(); }, 10000));
    if (pollInFlight) {
        // Offline comes right after a poll that the master answers late (not the watchdog's
        // name check, which the poll would wait behind).
        QVERIFY(bench.bAnswerOnItsWay(QStringLiteral("02 70 22")));
        QVERIFY(bench.window->queryCycle()->bInFlight());
    }
    const int from = bench.nReceived();
    bench.window->data()->poPortCombo->setCurrentIndex(0);
    QMetaObject::invokeMethod(bench.window.get(), "actionConnectSensor", Q_ARG(int, 0));
    QVERIFY(bench.bRunUntil([&]() { return !bench.window->isOnline(); }, 10000));
    QVERIFY(!bench.window->queryCycle()->bTimerActive());
    QTest::qWait(300);
    const QStringList sent = bench.received(from);
    QVERIFY2(sent.mid(qMax(0, sent.size() - kStopFrames.size())) == kStopFrames, qPrintable(sent.join(" | ")));
    // Before them, at most the request that was on its way and not yet logged by the master:
    // between polls, the one just sent; with a poll in flight, the next one, when the late answer
    // came and timed it before the test looked (a busy machine can hold the test back longer
    // than the master's delay).
    QVERIFY2(sent.size() <= kStopFrames.size() + 1, qPrintable(sent.join(" | ")));
}
