#include "tst_irven_window.h"

// Set-ups by model: the catalogue's entry, or the built-in one by the sensor number.
void tst_irven_window::modelSetUps_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("analog");
    QTest::addColumn<bool>("output2");
    QTest::addColumn<double>("maxRange");
    QTest::newRow("milliamperes") << "current" << "12I" << true << false << 1200.0;
    QTest::newRow("two outputs") << "twooutputs" << "35P" << false << true << 3500.0;
    QTest::newRow("special code") << "special" << "35I" << true << false << 3500.0;
    QTest::newRow("not catalogued") << "uncatalogued" << "12U" << true << false << 600.0;
}

void tst_irven_window::modelSetUps()
{
    QFETCH(QString, model);
    QFETCH(QString, code);
    QFETCH(bool, analog);
    QFETCH(bool, output2);
    QFETCH(double, maxRange);
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bStart({}, model));
    QVERIFY(bench.bConnected(&prompts));
    QCOMPARE(bench.window->oModel(), code);
    QCOMPARE(bench.window->bAnalogOutput(), analog);
    QCOMPARE(bench.window->bOutput2(), output2);
    QCOMPARE(bench.window->data()->poDoubleManager->maximum(bench.property("SwitchingThresholdA2")), maxRange);
    QCOMPARE(bench.isShown("Output2Settings"), output2);
    QCOMPARE(bench.isShown("AnalogMode"), analog);
    QCOMPARE(bench.property("analog0V")->propertyName(),
             code.endsWith(QLatin1Char('U')) ? QStringLiteral("0 V") : QStringLiteral("4 mA"));
}

// A text the sensor answers with 16 01 keeps the tree's text and is read once more.
void tst_irven_window::errorTextReadAgain()
{
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bStart({QStringLiteral("texterror 21 0 1")}));
    QVERIFY(bench.bConnected(&prompts));
    QCOMPARE(bench.value("SerialNumberReadOnly").toString(), QStringLiteral("52000417"));
    QVERIFY(bench.received().count(readOf(21)) >= 2);
}

// Writes the sensor refuses, or leaves unconfirmed, are reported and read back; so is a
// refused factory reset.
void tst_irven_window::refusedWritesAndResetReported_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<bool>("reset");
    QTest::addColumn<QString>("told");
    QTest::newRow("write refused") << QByteArray("writeerror 4871 0 23") << false << "refused the new value";
    QTest::newRow("factory reset refused") << QByteArray("writeerror 2 0 23") << true << "refused the factory reset";
    QTest::newRow("write unanswered") << QByteArray("silent 1") << false << "did not confirm the new value";
    QTest::newRow("factory reset unanswered") << QByteArray("silent 1") << true << "did not confirm the factory reset";
}

void tst_irven_window::refusedWritesAndResetReported()
{
    QFETCH(QByteArray, command);
    QFETCH(bool, reset);
    QFETCH(QString, told);
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnected(&prompts));
    QVERIFY(bench.bCommand(command));
    const bool answered = !command.startsWith("silent");
    if (reset) {
        QVERIFY(!bench.window->bFactoryReset());
    } else {
        bench.vEditItem("FilterSettings", 2);
        // Read back, or back to the value known: the tree shows what the sensor holds.
        QCOMPARE(bench.value("FilterSettings").toInt(), 1);
    }
    const QStringList told_ = warnings(prompts);
    // Unanswered, the sensor may also be told lost (offline) before the outcome is.
    QVERIFY2(told_.join(QLatin1Char('|')).contains(told), qPrintable(told_.join(QLatin1Char('|'))));
    if (answered) {
        QCOMPARE(told_.size(), 1);
        QVERIFY(bench.window->isOnline());
    }
}

// An error/warning source is written as the sensor's number, and its text explains the
// status row it drives; a number read back shows its choice.
void tst_irven_window::errorWarningSourceAndTip()
{
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnected(&prompts));
    bench.vEditItem("ErrorWarning2", 5);
    QVERIFY(bench.received().contains(QStringLiteral("06 5E 24 52 12 00 11")));
    QCOMPARE(bench.window->poProcessDataItem(7)->toolTip(0), QStringLiteral("Dirt warning"));
    QVERIFY(bench.bCommand("set 4690 0 1F"));
    QVERIFY(bench.window->bReadParameter(QStringLiteral("ErrorWarning2"), false));
    QCOMPARE(bench.value("ErrorWarning2").toInt(), 8);
    QCOMPARE(bench.window->poProcessDataItem(7)->toolTip(0), QStringLiteral("Fatal error"));
}

// Distances go to the sensor in whole millimetres: 123.6 mm as 124 (the tree then shows
// 124), 4.87 inch as 124; the simulated distance's value choice sets 500 mm (19.685 inch)
// and is written as 500 in four bytes.
void tst_irven_window::distancesInWholeMillimetres()
{
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnected(&prompts));
    bench.vEdit("SwitchingThresholdA1", 123.6);
    bench.window->sendDelayValue();
    QVERIFY(bench.received().contains(QStringLiteral("07 4C 24 07 12 00 00 7C")));
    QCOMPARE(bench.doubleValue("SwitchingThresholdA1"), 124.0);
    bench.vEditItem("MesurementUnit", 1);
    const int from = bench.nReceived();
    bench.vEdit("SwitchingThresholdA1", 4.87);
    bench.window->sendDelayValue();
    QVERIFY(bench.received(from).contains(QStringLiteral("07 4C 24 07 12 00 00 7C")));
    bench.vEditItem("TestMode", 1);
    bench.vEditItem("SimulationDistanceValue", 3);
    QVERIFY(qAbs(bench.doubleValue("SimulationMeasurementValue") - 500.0 / 25.4) < 1e-9);
    QVERIFY(bench.received().contains(QStringLiteral("09 5B 24 57 12 00 00 00 01 F4")));
    QVERIFY(bench.isShown("SimulationMeasurementValue"));
    QVERIFY(bench.isShown("TestA1"));
}

// The test entries follow the test mode, offline too.
void tst_irven_window::testEntriesFollowTestMode()
{
    TestWindow window(irvenSensor());
    const PropertyAccess tree(&window);
    QtTreePropertyBrowser* browser = window.data()->poPropertyBrowser;
    const auto shown = [&](const char* id) {
        return browser->isItemVisible(browser->items(tree.poProperty(QLatin1String(id))).value(0));
    };
    QVERIFY(!shown("TestA1"));
    QVERIFY(!shown("SimulationDistanceValue"));
    window.data()->poEnumManager->setValue(tree.poProperty(QStringLiteral("TestMode")), 1);
    QVERIFY(shown("TestA1"));
    QVERIFY(shown("SimulationDistanceValue"));
    QVERIFY(!shown("SimulationMeasurementValue"));
    window.data()->poEnumManager->setValue(tree.poProperty(QStringLiteral("TestMode")), 0);
    QVERIFY(!shown("SimulationShortCircuit"));
}

// The distance simulation switched by the user brings the test and simulation entries into
// view, also outside test mode; its value choice starts the simulated distance at 500 mm in
// the unit shown and shows it, the other choices keep it hidden and as it was.
void tst_irven_window::distanceSimulationShowsTheTestEntries_data()
{
    QTest::addColumn<bool>("inch");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<double>("simulated");
    QTest::newRow("value, millimetres") << false << 3 << QStringLiteral("09 5B 24 57 12 00 00 00 01 F4") << 500.0;
    QTest::newRow("value, inch") << true << 3 << QStringLiteral("09 5B 24 57 12 00 00 00 01 F4") << 19.68503937007874;
    QTest::newRow("too close") << false << 2 << QStringLiteral("09 49 24 57 12 00 00 01 00 00") << 900.0;
    QTest::newRow("no data") << false << 0 << QStringLiteral("09 5B 24 57 12 00 00 00 27 11") << 900.0;
}

void tst_irven_window::distanceSimulationShowsTheTestEntries()
{
    QFETCH(bool, inch);
    QFETCH(int, choice);
    QFETCH(QString, frame);
    QFETCH(double, simulated);
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnected(&prompts));
    if (inch)
        bench.vEditItem("MesurementUnit", 1);
    QCOMPARE(bench.value("TestMode").toInt(), 0);
    const QStringList tests{"TestA1", "TestA2", "SimulationWarning", "SimulationFatalError",
                            "SimulationUndervoltage", "SimulationShortCircuit", "SimulationDistanceValue"};
    for (const QString& id : tests)
        QVERIFY2(!bench.isShown(qPrintable(id)), qPrintable(id));
    bench.window->vSetPropertyValueQuietly(bench.property("SimulationMeasurementValue"), 900.0);
    bench.window->vSetPropertyValueQuietly(bench.property("SimulationDistanceValue"), choice == 3 ? 2 : 3);
    QList<double> simulatedShown;
    QtProperty* simulatedDistance = bench.property("SimulationMeasurementValue");
    QObject::connect(bench.window->data()->poDoubleManager, &QtDoublePropertyManager::valueChanged, bench.window.get(),
                     [&](QtProperty* changed, double value) {
                         if (changed == simulatedDistance)
                             simulatedShown << value;
                     });
    const int from = bench.nReceived();
    bench.vEditItem("SimulationDistanceValue", choice);
    QVERIFY(bench.received(from).contains(frame));
    for (const QString& id : tests)
        QVERIFY2(bench.isShown(qPrintable(id)), qPrintable(id));
    QCOMPARE(bench.isShown("SimulationMeasurementValue"), choice == 3);
    QVERIFY(qAbs(bench.doubleValue("SimulationMeasurementValue") - simulated) < 1e-9);
    // The simulated distance started once, at 500 mm (no other distance shown on the way), and
    // the choice written once.
    QCOMPARE(simulatedShown, choice == 3 ? QList<double>{simulated} : QList<double>());
    QCOMPARE(bench.received(from).count(frame), 1);
    // Nothing else changed: the test mode is as it was.
    QCOMPARE(bench.value("TestMode").toInt(), 0);
}

// The device buttons: a reset is sent inside its polls and every parameter is read again;
// back-to-box asks first (Cancel sends nothing) and then takes the window offline.
void tst_irven_window::deviceButtons_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<bool>("online");
    QTest::newRow("application reset") << QByteArray("APPBUTTON") << "06 5B 24 02 00 00 81" << int(QMessageBox::Ok)
                                       << true << true;
    QTest::newRow("device reset") << QByteArray("DEVICEBUTTON") << "06 4A 24 02 00 00 80" << int(QMessageBox::Ok)
                                  << true << true;
    QTest::newRow("back to box") << QByteArray("BACKTOBOXBUTTON") << "06 7A 24 02 00 00 83" << int(QMessageBox::Ok)
                                 << true << false;
    QTest::newRow("back to box cancelled")
        << QByteArray("BACKTOBOXBUTTON") << "06 7A 24 02 00 00 83" << int(QMessageBox::Cancel) << false << true;
}

void tst_irven_window::deviceButtons()
{
    QFETCH(QByteArray, button);
    QFETCH(QString, command);
    QFETCH(int, answer);
    QFETCH(bool, sent);
    QFETCH(bool, online);
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnected(&prompts));
    const int from = bench.nReceived();
    prompts.answerButton(QMessageBox::StandardButton(answer));
    bench.window->buttonClicked(bench.property(button.constData()));
    QCOMPARE(bench.received(from).contains(command), sent);
    QCOMPARE(bench.window->isOnline(), online);
    if (sent && online) {
        QVERIFY(bench.received(from).indexOf(readOf(21)) > bench.received(from).indexOf(command));
        QVERIFY2(warnings(prompts).isEmpty(), qPrintable(warnings(prompts).join(QLatin1Char('|'))));
    }
}

// A tag edited in the tree goes to the sensor: 25 check 24 19 00 00 "AB" and thirty zeros.
void tst_irven_window::tagWritten()
{
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnected(&prompts));
    QtTreePropertyBrowser* browser = bench.window->data()->poPropertyBrowser;
    browser->setCurrentItem(browser->items(bench.property("FunctionTag")).value(0));
    bench.window->textEdited(QStringLiteral("AB"));
    bench.window->vTextEditFinished();
    const QString frame = QStringLiteral("25 54 24 19 00 00 41 42") + QString(QStringLiteral(" 00")).repeated(30);
    QVERIFY(bench.received().contains(frame));
    QCOMPARE(bench.value("FunctionTag").toString(), QStringLiteral("AB"));
    // A tag write starts the poll counter from the beginning, not from a parameter change.
    QCOMPARE(bench.window->nPollCounter(), 0);
}

// A teach button writes its teach value only while no bulk transfer runs; else 0.
void tst_irven_window::teachButtonsWriteZeroOutsideIdle_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("idle");
    QTest::addColumn<qint64>("written");
    QTest::newRow("point idle") << "TEACHBUTTON1" << true << qint64(1);
    QTest::newRow("point busy") << "TEACHBUTTON1" << false << qint64(0);
    QTest::newRow("window near idle") << "TEACHBUTTON12" << true << qint64(3);
    QTest::newRow("window near busy") << "TEACHBUTTON12" << false << qint64(0);
    QTest::newRow("window far busy") << "TEACHBUTTON23" << false << qint64(0);
    QTest::newRow("analog idle") << "ANALOGTEACHBUTTON2" << true << qint64(2);
    QTest::newRow("analog busy") << "ANALOGTEACHBUTTON2" << false << qint64(0);
}

void tst_irven_window::teachButtonsWriteZeroOutsideIdle()
{
    QFETCH(QString, id);
    QFETCH(bool, idle);
    QFETCH(qint64, written);
    TestWindow window(irvenSensor());
    QtProperty* button = PropertyAccess(&window).poProperty(id);
    QVERIFY(button);
    window.vSetApplyDependencies(idle);
    qint64 number = -1;
    QString error;
    QVERIFY(window.codec().bDeviceNumber(button->propertyId(), true, &number, &error));
    QCOMPARE(number, written);
    // A device button has no parameter value, idle or not.
    QtProperty* device = PropertyAccess(&window).poProperty(QStringLiteral("DEVICEBUTTON"));
    QVERIFY(device);
    QVERIFY(!window.codec().bDeviceNumber(device->propertyId(), true, &number, &error));
}

// A unit change while the simulated distance of the test mode is shown reads back as a teach.
void tst_irven_window::unitChangeStartsReadBackInSimulation_data()
{
    QTest::addColumn<int>("testMode");
    QTest::addColumn<int>("simulation");
    QTest::addColumn<bool>("readBack");
    QTest::newRow("simulated distance") << 1 << 3 << true;
    QTest::newRow("other simulation") << 1 << 2 << false;
    QTest::newRow("no test mode") << 0 << 3 << false;
}

void tst_irven_window::unitChangeStartsReadBackInSimulation()
{
    QFETCH(int, testMode);
    QFETCH(int, simulation);
    QFETCH(bool, readBack);
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnected(&prompts));
    bench.window->enableTreeDataHandling(false);
    bench.window->data()->poEnumManager->setValue(bench.property("TestMode"), testMode);
    bench.window->data()->poEnumManager->setValue(bench.property("SimulationDistanceValue"), simulation);
    bench.window->enableTreeDataHandling(true);
    QVERIFY(!bench.window->poTeachTimer()->isActive());
    bench.vEditItem("MesurementUnit", 1);
    QCOMPARE(bench.window->poTeachTimer()->isActive(), readBack);
}

// A decimal answered with 65536 has no reading: the shown value stays.
void tst_irven_window::decimalWithoutReadingKept_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<double>("shown");
    QTest::newRow("no reading") << "00 01 00 00" << 123.0;
    QTest::newRow("reading") << "00 00 01 2C" << 300.0;
}

void tst_irven_window::decimalWithoutReadingKept()
{
    QFETCH(QString, answer);
    QFETCH(double, shown);
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnected(&prompts));
    QVERIFY(bench.bCommand(QByteArray("set 4696 0 ") + answer.toLatin1()));
    bench.window->enableTreeDataHandling(false);
    bench.window->data()->poDoubleManager->setValue(bench.property("SimulationMeasurementValue"), 123.0);
    bench.window->enableTreeDataHandling(true);
    QVERIFY(bench.window->bReadParameter(QStringLiteral("SimulationMeasurementValue"), false));
    QCOMPARE(bench.doubleValue("SimulationMeasurementValue"), shown);
}

// Without a test-mode entry the dependency update still leaves the value handlers connected,
// once: an edit reaches the send path exactly once.
void tst_irven_window::handlersReconnectedOnceWithoutTestMode()
{
    TestWindow window(irvenSensor());
    QtProperty* testMode = PropertyAccess(&window).poProperty(QStringLiteral("TestMode"));
    QVERIFY(testMode);
    for (QtProperty* category : window.data()->poRootProperty->subProperties()) {
        if (category->subProperties().contains(testMode))
            category->removeSubProperty(testMode);
    }
    QVERIFY(!PropertyAccess(&window).bHas(QStringLiteral("TestMode")));
    window.vUpdateParameterDependencies();
    window.vUpdateParameterDependencies();
    QVERIFY(window.isTreeDataHandling());
    window.nEdits = 0;
    window.data()->poEnumManager->setValue(PropertyAccess(&window).poProperty(QStringLiteral("FilterSettings")), 2);
    QCOMPARE(window.nEdits, 1);
}

// The presentation mode hides only the tree: the chart stays, the measured value open, the
// status and output groups folded.
void tst_irven_window::presentationModeKeepsChart()
{
    TestWindow window(irvenSensor());
    window.show();
    window.vSensorUpdate(true);
    QVERIFY(!window.data()->poPropertyDock->isVisible());
    QTreeWidgetItem* measurement = window.poProcessDataItem(0)->parent();
    QTreeWidgetItem* status = window.poProcessDataItem(2)->parent();
    QVERIFY(measurement->isExpanded());
    QVERIFY(!status->isExpanded());
    QVERIFY(window.poChartPlot(0)->isVisible());
    window.vSensorUpdate(false);
    QVERIFY(window.data()->poPropertyDock->isVisible());
    QVERIFY(status->isExpanded());
}
