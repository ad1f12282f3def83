#include "tst_delvo2_device.h"

// The status poll's answers: the distance in its row and plot, special codes as texts, the
// status bits in their rows.
void TestDelvo2Device::liveDistanceCodesAndStatusBits()
{
    Bench bench;
    QVERIFY(bench.bStart({QStringLiteral("distance 000003e8"), QStringLiteral("status 03")}));
    bench.vConnect(1);
    QVERIFY(bench.window->isOnline());
    QTreeWidgetItem* distance = bench.window->poProcessDataItem(0);
    QTRY_COMPARE_WITH_TIMEOUT(distance->text(2), QStringLiteral("1000"), 10000);
    QCOMPARE(distance->text(3), QStringLiteral(" mm "));
    const int plot = bench.window->nPlotOf(QStringLiteral("distance"));
    QCOMPARE(bench.window->chart()->getData(plot)->oLast().y(), 1000.0);
    for (int row = 3; row <= 10; ++row)
        QCOMPARE(bench.window->poProcessDataItem(row)->text(3), row <= 4 ? QStringLiteral("On") : QStringLiteral("Off"));

    QVERIFY(bench.bCommand("distance 7ffffffc"));
    QTRY_COMPARE_WITH_TIMEOUT(distance->text(3), QStringLiteral("No data"), 10000);
    QCOMPARE(distance->text(2), QString());
    QVERIFY(bench.bCommand("distance 7ffffff8"));
    QTRY_COMPARE_WITH_TIMEOUT(distance->text(3), QStringLiteral("Object too far"), 10000);
    QVERIFY(bench.bCommand("status 00"));
    QVERIFY(bench.bCommand("distance 00000fa0"));
    QTRY_COMPARE_WITH_TIMEOUT(distance->text(2), QStringLiteral("4000"), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(bench.window->poProcessDataItem(3)->text(3), QStringLiteral("Off"), 10000);
}

// Live data as the user watches it: the distance plot's time axis shows the present, and the
// curve it draws grows with the samples (also while no speed is measured).
void TestDelvo2Device::liveCurveGrowsInThePresent()
{
    Bench bench;
    QVERIFY(bench.bStart({QStringLiteral("distance 000003e8")}));
    // The window is on the screen when the user connects it.
    bench.window->resize(1280, 800);
    bench.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(bench.window.get()));
    bench.vConnect(1);
    QVERIFY(bench.window->isOnline());
    QVERIFY(bench.window->form()->actionEnable_live_data->isChecked());
    QwtPlot* plot = bench.window->chart()->poPlot(SensorWindow::DistancePlot);
    const QColor curve(0, 0, 188);
    // Looked at as the screen shows it, again and again.
    const PlotReading shown(plot);
    QTRY_VERIFY_WITH_TIMEOUT(shown.nPixelsDrawn(curve) > 0 && shown.bShowsThePresent(), 10000);
    const int drawn = shown.nPixelsDrawn(curve);
    QTRY_VERIFY_WITH_TIMEOUT(shown.nPixelsDrawn(curve) > drawn, 10000);
    QVERIFY(shown.bShowsThePresent());
    vShoot(bench, "delvo2-live.png");
}

// A released mark writes its parameter at once: the switching point of the output the
// selector shows (stopped at the range's end), or an end of the detection range.
void TestDelvo2Device::draggedMarksWriteParameters()
{
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnect(1);
    QVERIFY(bench.window->isOnline());
    bench.window->vDragMark(SensorWindow::DistancePlot, 2, 2600.4);
    QTRY_VERIFY_WITH_TIMEOUT(bench.writes().join(',').contains(QLatin1String("24 42 00 00 00 00 0A 28")), 10000);
    QCOMPARE(bench.doubleValue("SwitchingThresholdA1"), 2600.0);
    // The window's marks give its widths around the switching point.
    bench.window->vDragMark(SensorWindow::DistancePlot, 1, 2700.4);
    QTRY_VERIFY_WITH_TIMEOUT(bench.writes().join(',').contains(QLatin1String("24 70 00 00 00 00 00 64")), 10000);
    QCOMPARE(bench.doubleValue("UpperThresholdA1"), 100.0);
    bench.window->vDragMark(SensorWindow::DistancePlot, 0, 2450.0);
    QTRY_VERIFY_WITH_TIMEOUT(bench.writes().join(',').contains(QLatin1String("24 6E 00 00 00 00 00 96")), 10000);
    QCOMPARE(bench.doubleValue("LowerThresholdA1"), 150.0);

    bench.window->outputCombo()->setCurrentIndex(1);
    bench.window->vDragMark(SensorWindow::DistancePlot, 2, 250000.0);
    QTRY_VERIFY_WITH_TIMEOUT(bench.writes().join(',').contains(QLatin1String("24 43 00 00 00 01 86 A0")), 10000);
    QCOMPARE(bench.doubleValue("SwitchingThresholdA2"), 100000.0);

    bench.window->vDragMark(SensorWindow::SignalPlot, 4, 700.2);
    QTRY_VERIFY_WITH_TIMEOUT(bench.writes().join(',').contains(QLatin1String("24 48 00 00 00 02 BC")), 10000);
    QCOMPARE(bench.doubleValue("DetectionRangeNear"), 700.0);
}

// While the read action is checked the distance plot's marks only show the tree: they are
// dragged again once it is unchecked, also after a read of all parameters.
void TestDelvo2Device::marksReadOnlyWhileReading()
{
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnect(1);
    QVERIFY(bench.window->isOnline());
    QVERIFY(bench.window->bMarksMovable());
    QAction* read = bench.window->form()->actionRead;
    read->setChecked(true);
    QVERIFY(!bench.window->bMarksMovable());
    read->setChecked(false);
    QVERIFY(bench.window->bMarksMovable());
    QList<bool> whileChecked;
    connect(read, &QAction::toggled, this,
            [&](bool checked) { if (checked) whileChecked << bench.window->bMarksMovable(); });
    read->trigger();
    QCOMPARE(whileChecked, QList<bool>{false});
    QVERIFY(!read->isChecked());
    QVERIFY(bench.window->bMarksMovable());
    QVERIFY2(prompts.isEmpty(), qPrintable(prompts.join(" | ")));
}

// The device-reset button's sequence in order, the command confirmed by its write result,
// then every parameter read again; the window stays connected.
void TestDelvo2Device::deviceResetSequence()
{
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnect(1);
    QVERIFY(bench.window->isOnline());
    // The status query in flight ends first.
    QTRY_VERIFY(!bench.window->queryCycle()->bInFlight());
    const int before = bench.received().size();
    bench.window->vSendSystemCommand(QStringLiteral("DEVICEBUTTON"));
    QVERIFY(bench.window->isOnline());
    const QStringList frames = bench.received().mid(before);
    const int command = frames.indexOf(QStringLiteral("06 4A 24 02 00 00 80"));
    QVERIFY(command >= 16);
    QCOMPARE(frames.at(command - 1), QStringLiteral("02 73 27"));
    for (int i = command - 16; i < command - 1; ++i)
        QCOMPARE(frames.at(i), QStringLiteral("02 70 22"));
    QCOMPARE(frames.mid(command + 1, 2), (QStringList{"02 52 25", "02 73 27"}));
    for (int i = command + 3; i <= command + 12; ++i)
        QCOMPARE(frames.at(i), QStringLiteral("02 70 22"));
    QCOMPARE(frames.at(command + 13), QStringLiteral("02 52 25"));
    // The refresh reads the parameters again (SwitchingThresholdA1: index 66).
    QVERIFY(!frames.mid(command + 14).filter(QRegularExpression(QStringLiteral("^05 .. 26 42 00 00$"))).isEmpty());
    QVERIFY(prompts.isEmpty());
}

// A settings file opened on the connected window: a complete one is written to the sensor, one
// without its speed history changes neither the tree nor the sensor.
void TestDelvo2Device::settingsFileOnTheConnectedSensor_data()
{
    QTest::addColumn<bool>("complete");
    QTest::newRow("complete") << true;
    QTest::newRow("without the speed history") << false;
}

void TestDelvo2Device::settingsFileOnTheConnectedSensor()
{
    QFETCH(bool, complete);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("delvo2.wts"));
    {
        SensorWindow source(delvoSensor());
        PropertyAccess access(&source);
        access.vSetValue(access.poProperty(QStringLiteral("SwitchOnDelay")), 88);
        access.vSetDouble(QStringLiteral("DetectionRangeNear"), 300.0);
        for (int plot = 0; plot < SensorWindow::PlotCount; ++plot)
            source.chart()->vAppendDataRealTime(plot, 10.0 + plot, 5000.0);
        QVERIFY(ChartSettingsFile(&source, source.oSettingsProfile()).bWrite(path));
    }
    if (!complete) {
        QString text = oRead(path);
        text.remove(QRegularExpression(QStringLiteral("<chartdata2[^>]*/>")));
        vWrite(path, text.toUtf8());
    }
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnect(1);
    QVERIFY(bench.window->isOnline());
    QCOMPARE(bench.window->bOpenSettings(path), complete);
    if (complete) {
        QVERIFY(bench.writes().contains(QStringLiteral("07 24 57 00 00 00 58")));
        QVERIFY(bench.writes().contains(QStringLiteral("08 24 48 00 00 00 01 2C")));
        QCOMPARE(bench.intValue("SwitchOnDelay"), 88);
        QCOMPARE(prompts.size(), 1);  // the notice before loading
    } else {
        QVERIFY(bench.writes().isEmpty());
        QCOMPARE(bench.intValue("SwitchOnDelay"), 40);
        QCOMPARE(bench.doubleValue("DetectionRangeNear"), 200.0);
        QCOMPARE(prompts.size(), 2);  // the notice, then why nothing was loaded
    }
    QVERIFY(bench.window->isOnline());
}

// The factory reset of the tool bar: nothing offline (not even the question); connected, the
// question, the reset's frames, the sensor's defaults read into the tree.
void TestDelvo2Device::factoryResetReadsTheDefaults()
{
    Bench bench;
    QVERIFY(bench.bStart());
    bench.window->form()->actionDefaultSettings->trigger();
    QVERIFY(prompts.isEmpty());
    bench.vConnect(1);
    QVERIFY(bench.window->isOnline());
    bench.vEditInt("SwitchOnDelay", 55);
    QTRY_VERIFY_WITH_TIMEOUT(bench.writes().contains(QStringLiteral("07 24 57 00 00 00 37")), 10000);
    QTRY_VERIFY(!bench.window->queryCycle()->bInFlight());
    const int before = bench.received().size();
    bench.window->form()->actionDefaultSettings->trigger();
    QCOMPARE(prompts.size(), 1);
    const QStringList frames = bench.received().mid(before);
    const int command = frames.indexOf(QStringLiteral("06 6B 24 02 00 00 82"));
    QVERIFY(command >= 1);
    QCOMPARE(frames.at(command - 1), QStringLiteral("02 73 27"));
    // The write result confirms the command; two polls follow.
    QCOMPARE(frames.mid(command + 1, 4), (QStringList{"02 52 25", "02 73 27", "02 70 22", "02 70 22"}));
    QCOMPARE(bench.intValue("SwitchOnDelay"), 40);
    // The detection range is read once more at the end.
    QVERIFY(frames.filter(QRegularExpression(QStringLiteral("^05 .. 26 49 00 00$"))).size() >= 2);
    QVERIFY(bench.window->isOnline());
    QVERIFY(bench.window->form()->actionEnable_live_data->isChecked());
}

// The signal and observation docks the user opened with their tool-bar toggles stay open
// through "Restore sensor's default settings": the reset changes the sensor's values, the
// layout stays the user's.
void TestDelvo2Device::factoryResetKeepsTheOpenedDocks()
{
    Bench bench;
    QVERIFY(bench.bStart());
    bench.window->resize(1400, 900);
    bench.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(bench.window.get()));
    bench.vConnect(1);
    QVERIFY(bench.window->isOnline());
    QTRY_VERIFY(!bench.window->queryCycle()->bInFlight());
    QDockWidget* signal = bench.window->chart()->getDockChartItem(SensorWindow::SignalPlot);
    QDockWidget* observation = bench.window->observationDock();
    QVERIFY(signal && observation);
    // Object information off: both closed.
    QVERIFY(!signal->isVisible() && !observation->isVisible());
    for (QDockWidget* dock : {signal, observation})
        QVERIFY2(ScreenClick::bClickAction(dock->toggleViewAction()), qPrintable(dock->windowTitle()));
    QTRY_VERIFY(signal->isVisible() && observation->isVisible());
    const int before = bench.received().size();
    QVERIFY(ScreenClick::bClickAction(bench.window->form()->actionDefaultSettings));
    QTRY_VERIFY_WITH_TIMEOUT(bench.received().mid(before).contains(QStringLiteral("06 6B 24 02 00 00 82")), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!bench.window->bConnecting() && !bench.window->queryCycle()->bInFlight(), 20000);
    QVERIFY(bench.window->isOnline());
    QVERIFY(signal->isVisible());
    QVERIFY(observation->isVisible());
}

// A teach button is written at once; when the teach delay has passed, the switching point
// the sensor learned is read back. Locking the second output by a teach input on the first
// happens in the tree.
void TestDelvo2Device::teachReadsBackAfterTheDelay()
{
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnect(1);
    QVERIFY(bench.window->isOnline());
    const int taught = bench.received().size();
    emit bench.window->data()->poButtonManager->buttonClicked(bench.property("TEACHBUTTON1"));
    QTRY_VERIFY_WITH_TIMEOUT(bench.writes().contains(QStringLiteral("06 24 5C 00 00 01")), 10000);
    QCOMPARE(bench.window->oTeachButton(), QStringLiteral("TEACHBUTTON1"));
    // What the sensor learned: 3000 mm.
    QVERIFY(bench.bCommand("set 66 0 00 00 0B B8"));
    QTRY_COMPARE_WITH_TIMEOUT(bench.doubleValue("SwitchingThresholdA1"), 3000.0, 20000);
    QVERIFY(bench.window->oTeachButton().isEmpty());
    QVERIFY(bench.window->form()->actionEnable_live_data->isChecked());
    // Fetch and poll first, then the switching point, the upper and the lower width.
    QTRY_VERIFY_WITH_TIMEOUT(bench.received().mid(taught).join(',').contains(QLatin1String("26 6E 00 00")), 10000);
    const QStringList frames = bench.received().mid(taught);
    const int switching = frames.indexOf(QRegularExpression(QStringLiteral("^05 .. 26 42 00 00$")));
    QVERIFY(switching >= 2);
    QCOMPARE(frames.mid(switching - 2, 2), (QStringList{"02 73 27", "02 70 22"}));
    const QStringList reads = frames.mid(switching).filter(QRegularExpression(QStringLiteral("^05 .. 26 ")));
    QVERIFY(reads.at(1).endsWith(QLatin1String("26 70 00 00")));
    QVERIFY(reads.at(2).endsWith(QLatin1String("26 6E 00 00")));

    const int teachInput = bench.received().size();
    bench.window->data()->poEnumManager->setValue(bench.property("PinFunctionA1"), 4);
    QTRY_VERIFY_WITH_TIMEOUT(bench.writes().contains(QStringLiteral("06 24 40 00 00 04")), 10000);
    // A teach input may move its output's thresholds: they are read back.
    QTRY_VERIFY_WITH_TIMEOUT(bench.received().mid(teachInput).join(',').contains(QLatin1String("26 6E 00 00")), 10000);
    QCOMPARE(bench.intValue("PinFunctionA2"), 0);
    QVERIFY(!bench.property("PinFunctionA2")->isEnabled());
    QVERIFY2(prompts.isEmpty(), qPrintable(prompts.join(" | ")));
}

// A teach in inches leaves the taught window with 0.039 inch to the model's range in inches,
// the switching point included.
void TestDelvo2Device::teachInInchesSetsTheWindowLimits()
{
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnect(1);
    QVERIFY(bench.window->isOnline());
    bench.window->data()->poEnumManager->setValue(bench.property("MesurementUnit"), 1);
    QTRY_VERIFY_WITH_TIMEOUT(bench.writes().contains(QStringLiteral("06 24 4E 00 00 01")), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(bench.window->nShownUnit(), 1, 10000);
    emit bench.window->data()->poButtonManager->buttonClicked(bench.property("TEACHBUTTON1"));
    QTRY_VERIFY_WITH_TIMEOUT(bench.writes().contains(QStringLiteral("06 24 5C 00 00 01")), 10000);
    QVERIFY(bench.bCommand("set 66 0 00 00 0B B8"));
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(bench.doubleValue("SwitchingThresholdA1") - 3000 * Delvo2Units::InchPerMm) < 1e-9,
                             20000);
    QTRY_VERIFY_WITH_TIMEOUT(bench.window->oTeachButton().isEmpty(), 20000);
    const double inchMax = bench.window->ranges().nMaxRange * Delvo2Units::InchPerMm;
    QtDoublePropertyManager* doubles = bench.window->data()->poDoubleManager;
    for (const char* id : {"SwitchingThresholdA1", "UpperThresholdA1", "LowerThresholdA1"}) {
        QCOMPARE(doubles->minimum(bench.property(id)), 0.039);
        QCOMPARE(doubles->maximum(bench.property(id)), inchMax);
    }
    QVERIFY2(prompts.isEmpty(), qPrintable(prompts.join(" | ")));
}

// The status words are read whole into their flags and written whole from them: checking a
// flag writes its word, the other word untouched.
void TestDelvo2Device::statusWordsReadAndWritten()
{
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnect(1);
    QVERIFY(bench.window->isOnline());
    // The sensor's error word 00 00 01 02: laser off (bit 8) and contaminated optics (bit 1).
    QCOMPARE(bench.intValue("BOOLErrLightOff"), 1);
    QCOMPARE(bench.intValue("BOOLErrContamonatinOptic"), 1);
    QCOMPARE(bench.intValue("BOOLErrShortCircuit"), 0);
    QCOMPARE(bench.intValue("ErrSignalWarning"), 0);
    QCOMPARE(bench.intValue("BOOLLightOff"), 0);
    const int before = bench.writes().size();
    bench.window->vSelect(bench.property("BOOLErrTooFar"));
    bench.window->vStateChanged(2);
    QTRY_VERIFY_WITH_TIMEOUT(bench.writes().contains(QStringLiteral("09 24 61 00 00 00 00 01 22")), 10000);
    QCOMPARE(bench.writes().mid(before), QStringList{QStringLiteral("09 24 61 00 00 00 00 01 22")});
    QCOMPARE(bench.intValue("BOOLErrTooFar"), 1);
    // Read again: the flags the sensor now holds.
    QVERIFY(bench.bCommand("set 97 0 00 00 00 20"));
    QVERIFY(bench.window->bReadParameter(QStringLiteral("ErrSignalWarning"), false));
    QCOMPARE(bench.intValue("BOOLErrTooFar"), 1);
    QCOMPARE(bench.intValue("BOOLErrLightOff"), 0);
    QVERIFY2(prompts.isEmpty(), qPrintable(prompts.join(" | ")));
}

// A unit the window does not know is no usable answer: the tree and the shown unit stay.
void TestDelvo2Device::unknownUnitNotTaken()
{
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnect(1);
    QVERIFY(bench.window->isOnline());
    QVERIFY(bench.bCommand("set 78 0 05"));
    QVERIFY(!bench.window->bReadParameter(QStringLiteral("MesurementUnit"), false));
    QCOMPARE(bench.intValue("MesurementUnit"), 0);
    QCOMPARE(bench.window->nShownUnit(), 0);
    QVERIFY(bench.bCommand("set 78 0 01"));
    QVERIFY(bench.window->bReadParameter(QStringLiteral("MesurementUnit"), false));
    QCOMPARE(bench.intValue("MesurementUnit"), 1);
    QCOMPARE(bench.window->nShownUnit(), 1);
    QCOMPARE(bench.property("SwitchingThresholdA1")->propertyName(), QStringLiteral("Switching point 1 (inch)"));
}

// Back-to-box, confirmed by the user: five polls, the command confirmed by its write result,
// five polls and the closing frame; the sensor falls silent and the window goes offline. A
// sensor that refuses the command stays connected and the refusal is reported.
void TestDelvo2Device::backToBoxSequence_data()
{
    QTest::addColumn<bool>("refused");
    QTest::newRow("taken") << false;
    QTest::newRow("refused") << true;
}

void TestDelvo2Device::backToBoxSequence()
{
    QFETCH(bool, refused);
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnect(1);
    QVERIFY(bench.window->isOnline());
    QTRY_VERIFY(!bench.window->queryCycle()->bInFlight());
    if (refused)
        QVERIFY(bench.bCommand("writeerror 2 0 23"));
    const int before = bench.received().size();
    bench.window->vSendSystemCommand(QStringLiteral("BACKTOBOXBUTTON"));
    const QStringList frames = bench.received().mid(before);
    const int command = frames.indexOf(QStringLiteral("06 7A 24 02 00 00 83"));
    QVERIFY(command >= 6);
    QCOMPARE(frames.at(command - 1), QStringLiteral("02 73 27"));
    for (int i = command - 6; i < command - 1; ++i)
        QCOMPARE(frames.at(i), QStringLiteral("02 70 22"));
    QCOMPARE(frames.mid(command + 1, 2), (QStringList{"02 52 25", "02 73 27"}));
    for (int i = command + 3; i < command + 8; ++i)
        QCOMPARE(frames.at(i), QStringLiteral("02 70 22"));
    QCOMPARE(frames.at(command + 8), QStringLiteral("02 52 25"));
    QCOMPARE(prompts.first(), QStringLiteral("The sensor will be disconnected (offline mode), and can be accessed "
                                             "again only after it is removed and reconnected to the adapter, continue?"));
    if (refused) {
        QCOMPARE(prompts.size(), 2);
        QCOMPARE(prompts.at(1), QStringLiteral("The sensor refused the command (error 80 23)."));
        QVERIFY(bench.window->isOnline());
    } else {
        QCOMPARE(prompts.size(), 1);
        QVERIFY(!bench.window->isOnline());
        QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 0);
    }
}

// Enumerations with an encoding of their own go to the sensor encoded; a far end of the
// detection range at the object range's end goes as the sensor's "no limit".
void TestDelvo2Device::encodedValuesWritten_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("frame");
    QTest::newRow("pin 3 teach input") << "PinFunctionA3" << 1.0 << "06 24 5F 00 00 04";
    QTest::newRow("teach-in mode jump") << "TeachInMode1" << 3.0 << "06 24 46 00 00 05";
    QTest::newRow("jump direction both") << "SSC1JumpDirection" << 2.0 << "06 24 76 00 00 03";
    QTest::newRow("error/warning speed") << "ErrorWarning2" << 13.0 << "06 24 53 00 00 16";
    QTest::newRow("far end without limit") << "DetectionRangeFar" << 100001.0 << "08 24 49 00 00 01 FB D0";
    QTest::newRow("window below") << "LowerThresholdA2" << 75.0 << "09 24 6F 00 00 00 00 00 4B";
    // The teach lock keeps the other bits of the word read (6): unlocked writes 2.
    QTest::newRow("teach lock off") << "TeachLoked" << 0.0 << "06 24 9F 00 00 02";
    QTest::newRow("simulated distance on") << "SimulationDistanceValue" << 1.0 << "09 24 8D 00 00 00 00 01 F4";
    QTest::newRow("display language") << "LanguageDevice" << 1.0 << "06 24 A0 00 00 01";
}

void TestDelvo2Device::encodedValuesWritten()
{
    QFETCH(QString, id);
    QFETCH(double, value);
    QFETCH(QString, frame);
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnect(1);
    QVERIFY(bench.window->isOnline());
    QtProperty* property = bench.property(qPrintable(id));
    if (PropertyAccess(bench.window.get()).eKind(property) == PropertyAccess::Kind::Enum)
        bench.window->data()->poEnumManager->setValue(property, int(value));
    else
        bench.vEdit(qPrintable(id), value);
    QTRY_VERIFY_WITH_TIMEOUT(bench.writes().contains(frame), 10000);
    // The tree keeps what was entered.
    QCOMPARE(PropertyAccess(bench.window.get()).oValue(property).toDouble(), value);
    QVERIFY2(prompts.isEmpty(), qPrintable(prompts.join(" | ")));
}

// The further teach buttons send their number; nothing is read back when the delay has passed.
void TestDelvo2Device::furtherTeachButtonReadsNothingBack()
{
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnect(1);
    QVERIFY(bench.window->isOnline());
    const int before = bench.received().size();
    emit bench.window->data()->poButtonManager->buttonClicked(bench.property("TEACHBUTTON14"));
    QTRY_VERIFY_WITH_TIMEOUT(bench.writes().contains(QStringLiteral("06 24 5C 00 00 03")), 10000);
    QCOMPARE(bench.window->oTeachButton(), QStringLiteral("TEACHBUTTON14"));
    QTRY_VERIFY_WITH_TIMEOUT(bench.window->oTeachButton().isEmpty(), 20000);
    const QStringList reads = bench.received().mid(before).filter(QRegularExpression(QStringLiteral("^05 .. 26 ")));
    QVERIFY2(reads.filter(QRegularExpression(QStringLiteral("26 (42|6E|70) 00 00$"))).isEmpty(), qPrintable(reads.join(',')));
    QVERIFY(prompts.isEmpty());
}

// A device button of the tree runs its command once the send delay has passed.
void TestDelvo2Device::deviceButtonOfTheTree()
{
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnect(1);
    QVERIFY(bench.window->isOnline());
    emit bench.window->data()->poButtonManager->buttonClicked(bench.property("APPBUTTON"));
    QTRY_VERIFY_WITH_TIMEOUT(bench.received().contains(QStringLiteral("06 5B 24 02 00 00 81")), 20000);
    QVERIFY(bench.window->isOnline());
    // The button itself is no parameter: the command is the only write.
    QCOMPARE(bench.writes(), QStringList{QStringLiteral("06 24 02 00 00 81")});
    QVERIFY(prompts.isEmpty());
}

// With the object information on, the object answer fills the observation rows and the
// signal plot's lines.
void TestDelvo2Device::objectInformationShown()
{
    Bench bench;
    QVERIFY(bench.bStart({QStringLiteral("set 79 0 01")}));
    bench.vConnect(1);
    QVERIFY(bench.window->isOnline());
    QTRY_COMPARE_WITH_TIMEOUT(bench.window->poProcessDataItem(16)->text(3), QStringLiteral("1000.0 mm "), 30000);
    QCOMPARE(bench.window->poProcessDataItem(17)->text(3), QStringLiteral("50"));
    QCOMPARE(bench.window->poProcessDataItem(18)->text(3), QStringLiteral("2000.0 mm "));
    QCOMPARE(bench.window->poProcessDataItem(20)->text(3), QStringLiteral("Object too far"));
    QCOMPARE(bench.window->poProcessDataItem(22)->text(3), QStringLiteral("Object too close"));
    QVERIFY(bench.window->poProcessDataItem(18)->font(0).bold());
    QVERIFY(!bench.window->poProcessDataItem(16)->font(0).bold());
    QCOMPARE(bench.window->chart()->nGetLinesSize(), 4);
}
