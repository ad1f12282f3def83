#include "tst_garbo1_window.h"

// The connected model's ranges become the distances' limits and the chart's axes, in the
// unit shown; the distance axis is never left at its initial 0-300.
void TestGarbo1Window::modelRangesAreLimitsAndAxes()
{
    Bench bench;
    bench.oModel = QStringLiteral("Garbo1 600");
    bench.oSimArguments = QStringList{"--model", "wide"};
    QVERIFY(bench.bStart({QStringLiteral("distance 0756")}));
    QVERIFY(bench.bConnectForWrites());
    QCOMPARE(bench.window->oModel().oCode, QStringLiteral("600"));
    QtDoublePropertyManager* doubles = bench.window->data()->poDoubleManager;
    QCOMPARE(doubles->maximum(bench.property("SwitchingThresholdA1")), 6000.0);
    QCOMPARE(doubles->minimum(bench.property("SwitchingThresholdA1")), 1.0);
    QCOMPARE(doubles->maximum(bench.property("HysteresisA2")), 1000.0);
    QCOMPARE(doubles->maximum(bench.property("DetectionRangeFar")), 6001.0);
    QCOMPARE(doubles->minimum(bench.property("DetectionRangeNear")), 60.0);
    QVERIFY(bench.bRunUntil([&]() { return bench.row(0, 2) == QLatin1String("1878"); }, 10000));
    QCOMPARE(bench.window->chart()->getYLeftMax(0), 6000.0);
    QCOMPARE(bench.window->chart()->getXMax(1), 6001.0);
    // A zoom survives an edit that changes no range.
    bench.window->chart()->setScale(0, 0.0, 1000.0);
    bench.window->data()->poEnumManager->setValue(bench.property("Filter"), 2);
    QVERIFY(bench.bWritten(QStringLiteral("06 24 03 13 00 02")));
    QCOMPARE(bench.window->chart()->getYLeftMax(0), 1000.0);
    // Inches: the limits and the axes follow.
    bench.window->data()->poEnumManager->setValue(bench.property("MesurementUnit"), 1);
    QVERIFY(bench.bRunUntil([&]() { return bench.window->nTreeUnit() == 1; }, 5000));
    QCOMPARE(doubles->maximum(bench.property("SwitchingThresholdA1")), 6000 * 0.03937007874015748);
    QCOMPARE(bench.window->chart()->getYLeftMax(0), 236.0);
    QCOMPARE(bench.window->chart()->getXMax(1), 236.0);
    // The axis reset of the object plot gives the model's object range again.
    bench.window->chart()->setPlotAxisScale(1, 0.0, 50.0, 10.0);
    emit bench.window->chart()->IndependentPlotDoubleClick(1);
    QCOMPARE(bench.window->chart()->getXMax(1), 236.0);
}

// A model without the acceleration sensor: no crash pin functions, crash detection or crash
// reset row; its error/warning lists lose entry 12 (group 2). Lists stay cut after a
// language change.
void TestGarbo1Window::modelWithoutAccelerationSensorTrimsChoices()
{
    Bench bench;
    bench.oModel = QStringLiteral("Garbo1 600");
    bench.oSimArguments = QStringList{"--model", "wide", "--set", "4630:0=1E"};
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    QCOMPARE(bench.choices("PinFunctionA1").size(), 6);
    QCOMPARE(bench.choices("PinFunctionA2").size(), 7);
    QCOMPARE(bench.choices("PinFunctionA3").size(), 3);
    QVERIFY(!bPropertyShown(bench.window.get(), "CrashDetection"));
    QVERIFY(bench.window->poProcessDataItem(14)->isHidden());
    QCOMPARE(bench.choices("ErrorWarning1").size(), 15);
    QVERIFY(!bench.choices("ErrorWarning1").contains(QStringLiteral("Acceleration")));
    // Raw 30 is choice 14 in group 2; its text is the row's tool tip.
    QCOMPARE(bench.item("ErrorWarning1"), 14);
    QCOMPARE(bench.choices("ErrorWarning1").at(14), QStringLiteral("Any error"));
    QCOMPARE(bench.window->poProcessDataItem(6)->toolTip(0), QStringLiteral("Any error"));
    // Identified again (the print action does it): still cut once only.
    bench.window->bIdentifyForTest();
    QCOMPARE(bench.choices("ErrorWarning1").size(), 15);
    QCOMPARE(bench.choices("PinFunctionA1").size(), 6);
    Morlix::Globals::setLanguage("de");
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(bench.window.get(), &change);
    QCOMPARE(bench.choices("ErrorWarning1").size(), 15);
    QCOMPARE(bench.choices("ErrorWarning1").at(14), QStringLiteral("Jeder Fehler"));
    QCOMPARE(bench.item("ErrorWarning1"), 14);
    QCOMPARE(bench.choices("PinFunctionA1").size(), 6);
    // A choice goes to the sensor by the group's table: choice 12 of group 2 is raw 28.
    bench.window->data()->poEnumManager->setValue(bench.property("ErrorWarning2"), 12);
    QVERIFY(bench.bWritten(QStringLiteral("06 24 17 12 00 1C")));
}

// A model with an analog output: the analog settings in place of output 2, the distance axis
// between the analog end points; its error/warning lists lose entry 15 (group 1).
void TestGarbo1Window::analogModelScalesTheDistanceAxis()
{
    Bench bench;
    bench.oSimArguments = QStringList{"--model", "analog", "--set", "4636:0=0064", "--set", "4637:0=0BB8"};
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    QVERIFY(bench.window->oModel().bAnalogOutput);
    QVERIFY(bPropertyShown(bench.window.get(), "AnalogMode"));
    QVERIFY(bPropertyShown(bench.window.get(), "AnalogSubt"));
    QVERIFY(!bPropertyShown(bench.window.get(), "PinFunctionA2"));
    QCOMPARE(bench.choices("ErrorWarning1").size(), 15);
    QCOMPARE(bench.choices("ErrorWarning1").last(), QStringLiteral("Any warning"));
    QCOMPARE(bench.choices("PinFunctionA1").size(), 7);
    QCOMPARE(bench.doubleValue("analog0V"), 100.0);
    QCOMPARE(bench.window->chart()->getYLeftMax(0), 3000.0);
    // A new end point moves the axis.
    bench.vEdit("analog10V", 2500.0);
    QVERIFY(bench.bWritten(QStringLiteral("07 24 1D 12 00 09 C4")));
    QVERIFY(bench.bRunUntil([&]() { return bench.window->chart()->getYLeftMax(0) == 2500.0; }, 5000));
}

// Choices with raw values of their own: the third pin function's crash detection (raw 10),
// the teach lock bit within its word, the distance simulation in a four-byte field.
void TestGarbo1Window::choicesGoToTheSensorAsRawValues()
{
    Bench bench;
    bench.oSimArguments = QStringList{"--set", "4640:0=0A", "--set", "4882:0=01"};
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    QCOMPARE(bench.item("PinFunctionA3"), 3);
    QCOMPARE(bench.item("TeachLoked"), 0);
    // An open far end read back shows the end of the object range.
    QCOMPARE(bench.doubleValue("DetectionRangeFar"), 3501.0);
    QtEnumPropertyManager* enums = bench.window->data()->poEnumManager;
    enums->setValue(bench.property("PinFunctionA3"), 1);
    QVERIFY(bench.bWritten(QStringLiteral("06 24 20 12 00 04")));
    enums->setValue(bench.property("TeachLoked"), 1);
    QVERIFY(bench.bWritten(QStringLiteral("06 24 06 13 00 07")));
    // A four-byte field carries the whole 32-bit value.
    QVERIFY(!bPropertyShown(bench.window.get(), "SimulationMeasurementValue"));
    bench.vEdit("SimulationMeasurementValue", 900.0);
    QVERIFY(bench.bWritten(QStringLiteral("07 24 11 13 00 03 84")));
    enums->setValue(bench.property("SimulationDistanceValue"), 1);
    QVERIFY(bench.bWritten(QStringLiteral("09 24 10 13 00 00 00 01 F4")));
    // Switched on, the simulated distance starts at 500 mm and is shown.
    QCOMPARE(bench.doubleValue("SimulationMeasurementValue"), 500.0);
    QVERIFY(bPropertyShown(bench.window.get(), "SimulationMeasurementValue"));
    enums->setValue(bench.property("SimulationDistanceValue"), 0);
    QVERIFY(bench.bWritten(QStringLiteral("09 24 10 13 00 00 01 00 00")));
    QVERIFY(!bPropertyShown(bench.window.get(), "SimulationMeasurementValue"));
    QVERIFY(m_oPrompts.isEmpty());
}

// The distance simulation switched by the user brings the test and simulation entries into
// view, also outside test mode; switched on, the simulated distance starts at 500 mm in the
// unit shown and is shown itself.
void TestGarbo1Window::distanceSimulationShowsTheTestEntries_data()
{
    QTest::addColumn<bool>("inch");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<double>("simulated");
    QTest::newRow("on, millimetres") << false << 1 << "09 24 10 13 00 00 00 01 F4" << 500.0;
    QTest::newRow("on, inch") << true << 1 << "09 24 10 13 00 00 00 01 F4" << 19.68503937007874;
    // Switched off, the simulated distance keeps its value and stays hidden.
    QTest::newRow("off") << false << 0 << "09 24 10 13 00 00 01 00 00" << 900.0;
}

void TestGarbo1Window::distanceSimulationShowsTheTestEntries()
{
    QFETCH(bool, inch);
    QFETCH(int, choice);
    QFETCH(QString, frame);
    QFETCH(double, simulated);
    Bench bench;
    if (inch)
        bench.oSimArguments = QStringList{"--set", "4864:0=01"};
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    SensorWindow* window = bench.window.get();
    QCOMPARE(bench.item("TestMode"), 0);
    const QStringList tests{"TestA1", "TestA2", "SimulationWarning", "SimulationShortCircuit",
                            "SimulationAccelerationSensor", "SimulationDistanceValue"};
    for (const QString& id : tests)
        QVERIFY2(!bPropertyShown(window, qPrintable(id)), qPrintable(id));
    const double millimetres = 900.0;
    window->vSetPropertyValueQuietly(bench.property("SimulationMeasurementValue"),
                                     inch ? millimetres * 0.03937007874015748 : millimetres);
    window->vSetPropertyValueQuietly(bench.property("SimulationDistanceValue"), 1 - choice);
    window->data()->poEnumManager->setValue(bench.property("SimulationDistanceValue"), choice);
    QVERIFY2(bench.bWritten(frame), qPrintable(bench.writes().join(QLatin1String(" | "))));
    QTRY_VERIFY_WITH_TIMEOUT(bPropertyShown(window, "TestA1"), 5000);
    for (const QString& id : tests)
        QVERIFY2(bPropertyShown(window, qPrintable(id)), qPrintable(id));
    // No analog output on this model.
    QVERIFY(!bPropertyShown(window, "SimulationAnalogOutput"));
    QCOMPARE(bPropertyShown(window, "SimulationMeasurementValue"), choice == 1);
    QCOMPARE(bench.doubleValue("SimulationMeasurementValue"), simulated);
    // Nothing but the switch went to the sensor; the test mode is as it was.
    QCOMPARE(bench.item("TestMode"), 0);
    QVERIFY(!bench.writes().join(QLatin1Char('|')).contains(QLatin1String("24 11 13 00")));
    QVERIFY(m_oPrompts.isEmpty());
}

// A tag edited in the tree while connected goes to the tag whose editor was edited.
void TestGarbo1Window::editedTagGoesToItsOwnIndex()
{
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    // An edit of another entry before: the tag edit must not land in its place.
    bench.vEdit("SwitchingThresholdA1", 250.0);
    QVERIFY(bench.bWritten(QStringLiteral("07 24 02 12 00 00 FA")));
    QtTreePropertyBrowser* browser = bench.window->data()->poPropertyBrowser;
    browser->setCurrentItem(browser->items(bench.property("LocationTag")).first());
    bench.window->textEdited(QStringLiteral("hall"));
    bench.window->vTextEditFinished();
    QString frame = QStringLiteral("25 24 1A 00 00 68 61 6C 6C");
    for (int i = 4; i < 32; ++i)
        frame += QStringLiteral(" 00");
    QVERIFY2(bench.bWritten(frame), qPrintable(bench.writes().join(QLatin1String(" | "))));
    QCOMPARE(PropertyAccess(bench.window.get()).oValue(bench.property("LocationTag")).toString(), QStringLiteral("hall"));
}

// "Print chart view" clicked where it is on the chart tool bar hands the distance plot to the
// print dialog, and the sensor is identified again afterwards; offline the button is greyed
// with the rest of the chart tool bar.
void TestGarbo1Window::printThenIdentify()
{
    int dialogs = 0;
    Utils::PlotDocument::setPrintDialogHandler([&dialogs](QPrinter*) {
        ++dialogs;
        return false;
    });
    const auto handler = qScopeGuard([] { Utils::PlotDocument::setPrintDialogHandler(nullptr); });
    Bench bench;
    QVERIFY(bench.bStart());
    bench.window->resize(1200, 900);
    bench.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(bench.window.get()));
    QAction* print = bench.window->form()->actionPrint_chart_view;
    QToolButton* button = ScreenClick::poToolButton(print);
    QVERIFY(button && button->isVisible());
    QVERIFY(!button->isEnabled());
    bench.vConnect();
    QVERIFY(bench.window->isOnline());
    QVERIFY(bench.bRunUntil([&]() { return button->isEnabled(); }, 10000));
    const int reads = count(bench.received(), "26 12 00 00");
    QVERIFY(ScreenClick::bClickAction(print));
    QCOMPARE(dialogs, 1);
    QVERIFY(count(bench.received(), "26 12 00 00") > reads);
}

// A settings file loaded into a connected window is written to the sensor; a file that is
// refused writes nothing.
void TestGarbo1Window::settingsFileLoadedWhileConnected()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("garbo1.wts"));
    {
        SensorWindow source(garbo1Sensor());
        source.vSetPropertyValueQuietly(find(&source, "SwitchingThresholdA1"), 1234.0);
        source.vSetPropertyValueQuietly(find(&source, "ErrorWarning1"), 8);
        m_oFiles = QStringList{path};
        source.vSaveSettings();
    }
    QVERIFY(QFileInfo::exists(path));
    const QString foreign = folder.filePath(QStringLiteral("other.wts"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray text = file.readAll();
        text.replace("Garbo1 350", "Garbo1 600");
        QFile other(foreign);
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write(text);
    }
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnect();
    QVERIFY(bench.window->isOnline());
    m_oPrompts.clear();
    const int before = bench.writes().size();
    QVERIFY(!bench.window->bOpenSettings(foreign));
    QCOMPARE(bench.writes().size(), before);
    QCOMPARE(bench.doubleValue("SwitchingThresholdA1"), 200.0);
    QVERIFY(bench.window->bOpenSettings(path));
    QVERIFY(bench.bWritten(QStringLiteral("07 24 02 12 00 04 D2")));
    QVERIFY(bench.writes().contains(QStringLiteral("06 24 16 12 00 11")));  // choice 8: raw 17
    QCOMPARE(bench.doubleValue("SwitchingThresholdA1"), 1234.0);
    QVERIFY(bench.window->isOnline());
}

// The chart's marks show the thresholds of the output the combo selects; the window ends only
// in window teach mode, where the window's entries are shown too.
void TestGarbo1Window::marksFollowTheTree()
{
    SensorWindow window(garbo1Sensor());
    window.show();  // the marks are widgets: visible only in a shown window
    Utils::ThresholdWindowWidgetUniversal* marks = window.poThresholdWidget(0);
    window.outputCombo()->setCurrentIndex(1);
    QVERIFY(marks->isMiddleMarkVisible());
    QCOMPARE(marks->getMiddleMark(), 300.0);
    QVERIFY(!marks->isLowerMarkVisible());
    QVERIFY(!bPropertyShown(&window, "LowerThresholdA2"));
    window.data()->poEnumManager->setValue(find(&window, "TeachInMode2"), 2);
    QVERIFY(bPropertyShown(&window, "LowerThresholdA2"));
    QVERIFY(bPropertyShown(&window, "UpperThresholdA2"));
    QVERIFY(!bPropertyShown(&window, "LowerThresholdA1"));
    QVERIFY(marks->isLowerMarkVisible());
    QVERIFY(marks->isUpperMarkVisible());
    QCOMPARE(marks->getLowerMark(), 250.0);
    QCOMPARE(marks->getUpperMark(), 350.0);
    window.outputCombo()->setCurrentIndex(0);
    QCOMPARE(marks->getMiddleMark(), 200.0);
    QVERIFY(!marks->isLowerMarkVisible());
    // An output switched off draws no switching point; switched on again, it does.
    window.outputCombo()->setCurrentIndex(1);
    window.data()->poEnumManager->setValue(find(&window, "PinFunctionA2"), 5);
    QVERIFY(!marks->isMiddleMarkVisible());
    QVERIFY(!marks->isLowerMarkVisible());
    window.outputCombo()->setCurrentIndex(0);
    QVERIFY(marks->isMiddleMarkVisible());
    window.outputCombo()->setCurrentIndex(1);
    QVERIFY(!marks->isMiddleMarkVisible());
    window.data()->poEnumManager->setValue(find(&window, "PinFunctionA2"), 1);
    QVERIFY(marks->isMiddleMarkVisible());
}

// An output's entries follow its pin function: switching outputs show logic, stage and
// delays, inputs their input mode, an output switched off keeps only its pin function.
void TestGarbo1Window::pinFunctionSelectsEntries_data()
{
    QTest::addColumn<QString>("pin");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    QTest::newRow("output 1 switching") << "PinFunctionA1" << 1
        << QStringList{"PinFunctionA1", "NONCA1", "NPNPNP1", "OnDelay1", "OffDelay1", "SwitchingThresholdA1", "HysteresisA1"}
        << QStringList{"InputMode1"};
    QTest::newRow("output 1 teach input") << "PinFunctionA1" << 3
        << QStringList{"PinFunctionA1", "InputMode1", "TeachInMode1"}
        << QStringList{"NONCA1", "NPNPNP1", "OnDelay1", "OffDelay1"};
    QTest::newRow("output 1 off") << "PinFunctionA1" << 5 << QStringList{"PinFunctionA1"}
        << QStringList{"NONCA1", "InputMode1", "TeachInMode1", "SwitchingThresholdA1", "HysteresisA1", "TEACHBUTTON1"};
    QTest::newRow("output 1 crash detection") << "PinFunctionA1" << 6 << QStringList{"PinFunctionA1"}
        << QStringList{"NPNPNP1", "OnDelay1", "SwitchingThresholdA1"};
    QTest::newRow("output 2 push-pull") << "PinFunctionA2" << 2
        << QStringList{"PinFunctionA2", "NONCA2", "NPNPNP2", "OnDelay2", "OffDelay2", "SwitchingThresholdA2"}
        << QStringList{"InputMode2", "LowerThresholdA2"};
    QTest::newRow("output 2 synchronisation input") << "PinFunctionA2" << 4
        << QStringList{"PinFunctionA2", "InputMode2"} << QStringList{"NONCA2", "OffDelay2"};
    QTest::newRow("output 2 analog") << "PinFunctionA2" << 6 << QStringList{"PinFunctionA2"}
        << QStringList{"NONCA2", "InputMode2", "HysteresisA2", "TEACHBUTTON2"};
    QTest::newRow("pin 3 synchronisation input") << "PinFunctionA3" << 1 << QStringList{"PinFunctionA3", "InputMode3"}
        << QStringList{};
    QTest::newRow("pin 3 off") << "PinFunctionA3" << 2 << QStringList{"PinFunctionA3"} << QStringList{"InputMode3"};
}

void TestGarbo1Window::pinFunctionSelectsEntries()
{
    QFETCH(QString, pin);
    QFETCH(int, choice);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    SensorWindow window(garbo1Sensor());
    window.data()->poEnumManager->setValue(find(&window, qPrintable(pin)), choice);
    for (const QString& id : shown)
        QVERIFY2(bPropertyShown(&window, qPrintable(id)), qPrintable(id + " hidden"));
    for (const QString& id : hidden)
        QVERIFY2(!bPropertyShown(&window, qPrintable(id)), qPrintable(id + " shown"));
    // Back to a switching output: its entries return.
    window.data()->poEnumManager->setValue(find(&window, qPrintable(pin)), 0);
    if (pin != QLatin1String("PinFunctionA3")) {
        const QString output = pin.right(1);
        for (const char* id : {"NONCA", "OnDelay", "SwitchingThresholdA", "HysteresisA", "TeachInMode"})
            QVERIFY2(bPropertyShown(&window, qPrintable(id + output)), qPrintable(id + output));
        QVERIFY(!bPropertyShown(&window, qPrintable("InputMode" + output)));
    }
}

// The synchronisation input on one of the first two pins resets the other to its first
// choice and locks it, without writing it; released, the other pin is free again.
void TestGarbo1Window::synchronisationLocksTheOtherPin()
{
    Bench bench;
    bench.oSimArguments = QStringList{"--set", "4616:0=01"};
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    QCOMPARE(bench.item("PinFunctionA2"), 1);
    QtEnumPropertyManager* enums = bench.window->data()->poEnumManager;
    enums->setValue(bench.property("PinFunctionA1"), 4);
    QVERIFY(bench.bWritten(QStringLiteral("06 24 00 12 00 04")));
    QCOMPARE(bench.item("PinFunctionA2"), 0);
    QVERIFY(!bench.property("PinFunctionA2")->isEnabled());
    QVERIFY(bench.property("PinFunctionA1")->isEnabled());
    enums->setValue(bench.property("PinFunctionA1"), 0);
    QVERIFY(bench.bWritten(QStringLiteral("06 24 00 12 00 00")));
    QVERIFY(bench.property("PinFunctionA2")->isEnabled());
    for (const QString& frame : bench.writes())
        QVERIFY2(!frame.startsWith(QLatin1String("06 24 08 12")), qPrintable(frame));
    // The other way round.
    enums->setValue(bench.property("PinFunctionA2"), 4);
    QVERIFY2(bench.bWritten(QStringLiteral("06 24 08 12 00 04")), qPrintable(bench.writes().join(QLatin1String(" | "))));
    QVERIFY(!bench.property("PinFunctionA1")->isEnabled());
    QCOMPARE(bench.item("PinFunctionA1"), 0);
}

// Test mode shows the test and simulation entries the model has; they, the delays and the
// input modes are read from and written to the sensor and have German texts.
void TestGarbo1Window::testModeEntries()
{
    Bench bench;
    bench.oSimArguments = QStringList{"--set", "4646:0=01F4", "--set", "4648:0=01", "--set", "4890:0=0019"};
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    SensorWindow* window = bench.window.get();
    QCOMPARE(bench.window->data()->poIntManager->value(bench.property("OnDelay2")), 500);
    QCOMPARE(bench.item("InputMode2"), 1);
    QCOMPARE(bench.window->data()->poIntManager->value(bench.property("SimulatioContaminationRange")), 25);
    const QStringList tests{"TestA1", "TestA2", "SimulationWarning", "SimulatioContaminationRange",
                            "SimulationShortCircuit", "SimulationAccelerationSensor", "SimulationDistanceValue"};
    for (const QString& id : tests)
        QVERIFY2(!bPropertyShown(window, qPrintable(id)), qPrintable(id));
    QtEnumPropertyManager* enums = bench.window->data()->poEnumManager;
    enums->setValue(bench.property("TestMode"), 1);
    QVERIFY(bench.bWritten(QStringLiteral("06 24 12 13 00 01")));
    for (const QString& id : tests)
        QVERIFY2(bPropertyShown(window, qPrintable(id)), qPrintable(id));
    // No analog output on this model; the distance simulation is off.
    QVERIFY(!bPropertyShown(window, "SimulaionAnalogVoltage"));
    QVERIFY(!bPropertyShown(window, "SimulationAnalogOutput"));
    QVERIFY(!bPropertyShown(window, "SimulationMeasurementValue"));
    enums->setValue(bench.property("TestA1"), 1);
    QVERIFY(bench.bWritten(QStringLiteral("06 24 13 13 00 01")));
    enums->setValue(bench.property("SimulationUndervoltage"), 1);
    QVERIFY(bench.bWritten(QStringLiteral("06 24 20 13 00 01")));
    bench.window->data()->poIntManager->setValue(bench.property("OffDelay1"), 300);
    QVERIFY(bench.bWritten(QStringLiteral("07 24 23 12 00 01 2C")));
    enums->setValue(bench.property("TestMode"), 0);
    QVERIFY(bench.bWritten(QStringLiteral("06 24 12 13 00 00")));
    QVERIFY(!bPropertyShown(window, "TestA1"));
    Morlix::Globals::setLanguage("de");
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(window, &change);
    QCOMPARE(bench.property("TestMode")->propertyName(), QStringLiteral("Testmodus"));
    QCOMPARE(bench.property("OnDelay1")->propertyName(), QStringLiteral("Einschaltverzögerung (ms)"));
    QVERIFY(!bPropertyShown(window, "TestA1"));
    QVERIFY(m_oPrompts.isEmpty());
}

// The program switched to German while the window is open: the object groups under the
// object information read "Objekt 1" to "Objekt 4", in the catalogues the language menu loads.
void TestGarbo1Window::objectGroupsInGerman()
{
    Bench bench;
    QVERIFY(bench.bStart());
    bench.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(bench.window.get()));
    QTreeWidgetItem* first = bench.window->poObjectRow(0, 0);
    QVERIFY(first && first->parent());
    QTreeWidgetItem* objects = first->parent()->parent();
    QVERIFY(objects);
    QCOMPARE(first->parent()->text(0), QStringLiteral("Object 1"));
    const QDir translations(qEnvironmentVariable("KALVIO_BIN_DIR") + QStringLiteral("/../translations"));
    QTranslator sensors;
    QTranslator windows;
    QVERIFY(sensors.load(translations.filePath(QStringLiteral("KalvioSensors_de.qm"))));
    QVERIFY(windows.load(translations.filePath(QStringLiteral("KalvioWindows_de.qm"))));
    QCoreApplication::installTranslator(&sensors);
    QCoreApplication::installTranslator(&windows);
    Morlix::Globals::setLanguage("de");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(bench.window.get(), &change);
    QStringList names;
    for (int k = 0; k < objects->childCount(); ++k)
        if (objects->child(k)->childCount() > 0)
            names << objects->child(k)->text(0);
    QCoreApplication::removeTranslator(&windows);
    QCoreApplication::removeTranslator(&sensors);
    Morlix::Globals::setLanguage("en");
    QCOMPARE(names, (QStringList{"Objekt 1", "Objekt 2", "Objekt 3", "Objekt 4"}));
}

// An analog model shows the analog simulation entries in test mode.
void TestGarbo1Window::analogModelSimulatesTheAnalogOutput()
{
    Bench bench;
    bench.oSimArguments = QStringList{"--model", "analog", "--set", "4882:0=01"};
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    QCOMPARE(bench.item("TestMode"), 1);
    for (const char* id : {"SimulaionAnalogVoltage", "SimulaionAnalogCurrent", "SimulationAnalogOutput", "TestA1"})
        QVERIFY2(bPropertyShown(bench.window.get(), id), id);
    bench.window->data()->poIntManager->setValue(bench.property("SimulaionAnalogVoltage"), 55);
    QVERIFY(bench.bWritten(QStringLiteral("07 24 16 13 00 00 37")));
}

// The crash counter's reset is written, and the counter is read back after the teach delay,
// also while the live data (whose cycle reads it too) is off.
void TestGarbo1Window::crashResetReadsTheCounterBack()
{
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    QVERIFY(bench.bRunUntil([&]() { return bench.window->data()->poCounterManager->value(
                                               bench.window->poCrashCounter()) == 7; }, 10000));
    bench.window->form()->actionEnable_live_data->setChecked(false);
    bench.window->enableStatusChecking(false);
    QVERIFY(bench.bCommand("set 4899 0 00 00"));
    bench.window->data()->poButtonManager->emitClicked(bench.property("RESETBUTTON"));
    QVERIFY(bench.bWritten(QStringLiteral("06 24 24 13 00 00")));
    QVERIFY(bench.bRunUntil([&]() { return bench.window->data()->poCounterManager->value(
                                               bench.window->poCrashCounter()) == 0; }, 10000));
}
