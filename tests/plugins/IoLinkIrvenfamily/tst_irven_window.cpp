#include "tst_irven_window.h"

void tst_irven_window::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    Morlix::Globals::setLanguage("en");
}

// Offline from the catalogue: one process-data dock, one distance plot, the temperature
// input at row 14, the multiplex and analog entries hidden.
void tst_irven_window::showsTreeDockAndChart()
{
    PromptScript prompts;
    TestWindow window(irvenSensor());
    QVERIFY(window.chart()->getData(0));
    QVERIFY(!window.chart()->getData(1));
    QCOMPARE(window.nProcessDataItemCount(), 15);
    QVERIFY(!window.findChild<QDockWidget*>(QStringLiteral("observation"))->isVisibleTo(&window));
    QVERIFY(!window.form()->actionPrint_chart_view->isVisible());
    // The chart's dock gets its spacer on the tool bar, not a toggle; no observation toggle.
    if (QDockWidget* chartDock = window.chart()->getDockChartItem(0))
        QVERIFY(!window.form()->fileToolBar->actions().contains(chartDock->toggleViewAction()));
    QVERIFY(!window.form()->fileToolBar->actions().contains(
        window.findChild<QDockWidget*>(QStringLiteral("observation"))->toggleViewAction()));
    QCOMPARE(window.poProcessDataItem(0)->text(3), QStringLiteral("mm "));
    QCOMPARE(window.poProcessDataItem(10)->checkState(2), Qt::Checked);
    // The catalogue's numbers show whole millimetres ("400", not "400.00").
    QVERIFY2(shownWithDecimals(&window).isEmpty(), qPrintable(shownWithDecimals(&window).join(" | ")));
    // The input row: a field for -30 to 60 degrees, no tick box; shown with the units that
    // take the temperature from outside.
    QLineEdit* input = window.poInputEdit();
    QVERIFY(input);
    QCOMPARE(input->objectName(), QStringLiteral("EXTERNER"));
    QCOMPARE(window.poProcessDataItem(14)->data(2, Qt::CheckStateRole), QVariant());
    int position = 0;
    QString text = QStringLiteral("61");
    QCOMPARE(input->validator()->validate(text, position), QValidator::Intermediate);
    text = QStringLiteral("-30");
    QCOMPARE(input->validator()->validate(text, position), QValidator::Acceptable);
    QVERIFY(window.poProcessDataItem(14)->isHidden());
    const PropertyAccess tree(&window);
    for (const char* id : {"MultiplexAddress", "MultiplexDevices", "AnalogMode", "SimulationMeasurementValue"})
        QVERIFY2(!window.data()->poPropertyBrowser->isItemVisible(
                     window.data()->poPropertyBrowser->items(tree.poProperty(QLatin1String(id))).value(0)),
                 id);
    // Offline a Return sends nothing and raises nothing.
    input->setText(QStringLiteral("25"));
    QMetaObject::invokeMethod(input, "returnPressed");
    QVERIFY(prompts.requests.isEmpty());
}

// The poll counter runs 16 down to 0: from 0 the sixteenth answer is not decoded, then every
// seventeenth; after a change (20) the nineteenth is the first one left out.
void tst_irven_window::everySeventeenthAnswerUndecoded()
{
    TestWindow window(irvenSensor());
    const QByteArray answer(8, '\0');
    QList<int> skipped;
    for (int n = 1; n <= 40; ++n) {
        window.oNextRequest();
        if (window.eAnswerKind(answer) == SensorWindow::AnswerKind::None)
            skipped << n;
    }
    QCOMPARE(skipped, (QList<int>{16, 33}));
    window.vRestartQueryCountdown();
    skipped.clear();
    for (int n = 1; n <= 20; ++n) {
        window.oNextRequest();
        if (window.eAnswerKind(answer) == SensorWindow::AnswerKind::None)
            skipped << n;
    }
    QCOMPARE(skipped, (QList<int>{19}));
    QCOMPARE(window.eAnswerKind(QByteArray(7, '\0')), SensorWindow::AnswerKind::None);
}

// "Sensor -> PC": the settings are read, the model set up, and then only the poll goes out;
// its answers fill the distance and status rows.
void tst_irven_window::connectsAndPolls()
{
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bStart({QStringLiteral("distance 0190"), QStringLiteral("status 83")}));
    QVERIFY(bench.bConnected(&prompts));
    QVERIFY2(warnings(prompts).isEmpty(), qPrintable(warnings(prompts).join(QLatin1Char('|'))));
    QCOMPARE(bench.window->oIdentityAnswer(), QStringLiteral("IRN-35U"));
    QCOMPARE(bench.window->oModel(), QStringLiteral("35U"));
    QVERIFY(bench.window->bAnalogOutput());
    QVERIFY(bench.window->bVoltageOutput());
    QCOMPARE(bench.property("analog0V")->propertyName(), QStringLiteral("0 V"));
    QCOMPARE(bench.property("ANALOGTEACHBUTTON2")->propertyName(), QStringLiteral("Teach-in 10 V"));
    QCOMPARE(bench.value("SerialNumberReadOnly").toString(), QStringLiteral("52000417"));
    QCOMPARE(bench.value("SelfReadOnly").toString(), QStringLiteral("1234"));
    // The catalogue entry's range limits the thresholds.
    QCOMPARE(bench.window->data()->poDoubleManager->maximum(bench.property("SwitchingThresholdA1")), 3500.0);
    QVERIFY(bench.bRunUntil([&]() { return bench.row(0, 2) == QLatin1String("400"); }, 10000));
    QCOMPARE(bench.row(0, 3), QStringLiteral(" mm"));
    QCOMPARE(bench.row(9, 3), QStringLiteral("On"));
    QCOMPARE(bench.row(3, 3), QStringLiteral("On"));
    QCOMPARE(bench.row(4, 3), QStringLiteral("Off"));
    const int from = bench.nReceived();
    QVERIFY(bench.bRunUntil([&]() { return bench.received(from).size() >= 5; }, 10000));
    for (const QString& frame : bench.received(from))
        QCOMPARE(frame, Poll);
    QVERIFY(bench.window->form()->sensorOperationsToolbar->isEnabled());
}

// The automatic connect asks no direction: it reads the settings, and the live data starts
// when the progress ends. A language change keeps the volt captions of the analog entries.
void tst_irven_window::autoConnectReadsAndKeepsCaptions()
{
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bStart({QStringLiteral("distance 0190")}));
    bench.window->vAutoConnect(bench.process.oFirstLine());
    QVERIFY(bench.window->isOnline());
    QVERIFY(prompts.dialogButtons.isEmpty());
    QCOMPARE(bench.window->oModel(), QStringLiteral("35U"));
    QVERIFY(bench.bRunUntil([&]() { return bench.row(0, 2) == QLatin1String("400"); }, 15000));
    QVERIFY(bench.window->form()->actionEnable_live_data->isChecked());
    GermanTexts german;
    QVERIFY(german.bInstalled());
    Morlix::Globals::setLanguage("de");
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(bench.window.get(), &change);
    QCOMPARE(bench.property("analog0V")->propertyName(), QStringLiteral("0 V"));
    QCOMPARE(bench.property("ANALOGTEACHBUTTON1")->propertyName(), QStringLiteral("Einlernen 0 V"));
    QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 2);
}

// In German none of the window's own texts and the kit's messages stays English.
void tst_irven_window::germanTextsComplete_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    const QString irven = QStringLiteral("CorvelSensorPlugin::Core::SensorWindow");
    for (const char* text : {"0 V", "4 mA", "10 V", "20 mA", "Teach-in 0 V", "Teach-in 4 mA", "Teach-in 10 V",
                             "Teach-in 20 mA", "The sensor did not confirm the parameter download.",
                             "The sensor refused the parameter download (error %1)."})
        QTest::newRow(text) << irven << QString::fromLatin1(text);
    const QString kit = QStringLiteral("CorvelSensorPlugin::Core::IoLinkChartWindow");
    for (const char* text :
         {"Connecting to sensor...",
          "The connected sensor does not match currently selected sensor, please try again with the proper sensor",
          "Back To Box defaults",
          "The sensor will be disconnected (offline mode) , and can be accessed again, only after it is removed "
          "and reconnected to the adapter, continue?",
          "Connecting to sensor", "The sensor did not respond, please make sure it is properly connected.",
          "updating..."})
        QTest::newRow(text) << kit << QString::fromLatin1(text);
    // The factory reset's answers and the write confirmations are the device session's, its
    // error code the exchange's.
    for (const char* text : {"The sensor did not confirm the factory reset.", "The sensor refused the factory reset (%1).",
                             "The sensor did not confirm the command.", "The sensor refused the command (%1).",
                             "Not every parameter was written:", "\"%1\" was not written: %2",
                             "The sensor did not confirm the new value of \"%1\".",
                             "The sensor refused the new value of \"%1\" (error %2).",
                             "It could not be read back; the last value read from the sensor is shown.",
                             "It could not be read back; the value shown may differ from the sensor's."})
        QTest::newRow(text) << QStringLiteral("DeviceSession") << QString::fromLatin1(text);
    QTest::newRow("error code") << QStringLiteral("IoLinkSessionExchange") << QStringLiteral("error %1");
    // The device commands' answers where a window runs them itself have texts of their own.
    for (const char* text : {"The sensor did not confirm the command.", "The sensor refused the command (error %1)."})
        QTest::newRow(text) << QStringLiteral("IoLinkDeviceCommand") << QString::fromLatin1(text);
    // The kit's output byte looks its text up under its own name.
    QTest::newRow("output state") << QStringLiteral("IoLinkOutputByte")
                                  << QStringLiteral("The sensor did not take the new output state.");
}

void tst_irven_window::germanTextsComplete()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    GermanTexts german;
    QVERIFY(german.bInstalled());
    const QString text = QCoreApplication::translate(context.toLatin1().constData(), source.toLatin1().constData());
    QVERIFY2(!german.translator.translate(context.toLatin1().constData(), source.toLatin1().constData()).isEmpty(),
             "no German text");
    // Units and numbers read the same; every worded text must change.
    if (source.contains(QRegularExpression(QStringLiteral("[a-z]{3}"))))
        QVERIFY(text != source);
    QCOMPARE(text.count(QLatin1Char('%')), source.count(QLatin1Char('%')));
}

// The chart's switching marks can be dragged once the window is connected.
void tst_irven_window::thresholdMarksWritableAfterConnect()
{
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    Utils::ThresholdWindowWidgetUniversal* marks = bench.window->poThresholdWidget(0);
    QVERIFY(marks);
    using Marks = Utils::ThresholdWindowWidgetUniversal;
    marks->setReadOnly(true);
    QVERIFY(!marks->poMark(Marks::UpperMark)->bMovable());
    QVERIFY(!marks->poMark(Marks::LowerMark)->bMovable());
    QVERIFY(bench.bConnected(&prompts));
    QVERIFY(marks->poMark(Marks::UpperMark)->bMovable());
    QVERIFY(marks->poMark(Marks::LowerMark)->bMovable());
}

// A sensor of another family: the window says so and stays offline on "Offline".
void tst_irven_window::foreignSensorRefused()
{
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bStart({}, QStringLiteral("foreign")));
    QVERIFY(!bench.bConnected(&prompts));
    QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 0);
    QCOMPARE(warnings(prompts).size(), 1);
    QVERIFY(warnings(prompts).first().contains(QLatin1String("does not match")));
}

// "PC -> Sensor": the tree is written to the sensor, then the live data starts.
void tst_irven_window::pcToSensorWritesAllThenPolls()
{
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    bench.window->enableTreeDataHandling(false);
    bench.window->data()->poEnumManager->setValue(bench.property("SonicCone"), 2);
    bench.window->enableTreeDataHandling(true);
    QVERIFY(bench.bConnected(&prompts, QStringLiteral("pcToSensor")));
    QCOMPARE(prompts.dialogButtons.size(), 1);
    QVERIFY(prompts.dialogButtons.first().contains(QStringLiteral("pcToSensor")));
    QVERIFY(bench.window->form()->actionEnable_live_data->isChecked());
    const QString sonicCone = QStringLiteral("06 75 24 06 13 00 02");
    const QStringList frames = bench.received();
    QVERIFY(frames.contains(sonicCone));
    const int lastWrite = frames.lastIndexOf(sonicCone);
    const int from = bench.nReceived();
    QVERIFY(bench.bRunUntil([&]() { return bench.received(from).count(Poll) >= 3; }, 10000));
    QVERIFY(lastWrite < frames.size());
    // The sensor holds what was written.
    QVERIFY(bench.window->bReadParameter(QStringLiteral("SonicCone"), false));
    QCOMPARE(bench.value("SonicCone").toInt(), 2);
}

// A new unit goes to the sensor inside a parameter download: start, the unit's write, store.
void tst_irven_window::unitChangeInsideDownload()
{
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnected(&prompts));
    const int from = bench.nReceived();
    bench.vEditItem("MesurementUnit", 1);
    const QString unit = QStringLiteral("06 46 24 03 13 00 01");
    QVERIFY(inOrder(bench.received(from), {DownloadStart, unit, DownloadStore}));
    QVERIFY2(warnings(prompts).isEmpty(), qPrintable(warnings(prompts).join(QLatin1Char('|'))));
    // Inches now: the thresholds follow.
    QCOMPARE(bench.window->nUnitMode(), 1);
    QVERIFY(qAbs(bench.window->data()->poDoubleManager->maximum(bench.property("SwitchingThresholdA1"))
                 - 3500.0 / 25.4)
            < 1e-6);
    // Another parameter goes without the download.
    const int after = bench.nReceived();
    bench.vEditItem("FilterSettings", 2);
    QVERIFY(!bench.received(after).contains(DownloadStart));
    QVERIFY(bench.received(after).contains(QStringLiteral("06 64 24 07 13 00 02")));
}

// Operating modes 5 and 4 (written as 6 and 5) show the multiplex address or the number of
// multiplex devices; reading 6 shows 5 again.
void tst_irven_window::operatingModeShowsMultiplexEntries_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<bool>("address");
    QTest::addColumn<bool>("devices");
    QTest::newRow("multiplex address") << 5 << QStringLiteral("06 54 24 00 13 00 06") << true << false;
    QTest::newRow("multiplex devices") << 4 << QStringLiteral("06 64 24 00 13 00 05") << false << true;
    QTest::newRow("switching output") << 0 << QStringLiteral("06 67 24 00 13 00 00") << false << false;
}

void tst_irven_window::operatingModeShowsMultiplexEntries()
{
    QFETCH(int, mode);
    QFETCH(QString, frame);
    QFETCH(bool, address);
    QFETCH(bool, devices);
    PromptScript prompts;
    {
        // Offline the edit only changes the tree.
        TestWindow window(irvenSensor());
        window.data()->poEnumManager->setValue(
            PropertyAccess(&window).poProperty(QStringLiteral("OperatingMode")), mode);
        QtTreePropertyBrowser* browser = window.data()->poPropertyBrowser;
        const auto shown = [&](const char* id) {
            return browser->isItemVisible(browser->items(PropertyAccess(&window).poProperty(QLatin1String(id))).value(0));
        };
        QCOMPARE(shown("MultiplexAddress"), address);
        QCOMPARE(shown("MultiplexDevices"), devices);
        // A value set by the window itself shows its entries with the next zoom of the chart.
        window.enableTreeDataHandling(false);
        window.data()->poEnumManager->setValue(PropertyAccess(&window).poProperty(QStringLiteral("OperatingMode")),
                                               mode == 5 ? 4 : 5);
        window.enableTreeDataHandling(true);
        QCOMPARE(shown("MultiplexAddress"), address);
        emit window.chart()->vZoomRectangle(0);
        QCOMPARE(shown("MultiplexAddress"), mode != 5);
        QCOMPARE(shown("MultiplexDevices"), mode == 5);
    }
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnected(&prompts));
    // From another mode, so that the choice is a change.
    bench.window->enableTreeDataHandling(false);
    bench.window->data()->poEnumManager->setValue(bench.property("OperatingMode"), mode == 1 ? 2 : 1);
    bench.window->enableTreeDataHandling(true);
    bench.vEditItem("OperatingMode", mode);
    QVERIFY(bench.received().contains(frame));
    QCOMPARE(bench.isShown("MultiplexAddress"), address);
    QCOMPARE(bench.isShown("MultiplexDevices"), devices);
    bench.window->enableTreeDataHandling(false);
    bench.window->data()->poEnumManager->setValue(bench.property("OperatingMode"), 1);
    bench.window->enableTreeDataHandling(true);
    QVERIFY(bench.window->bReadParameter(QStringLiteral("OperatingMode"), false));
    QCOMPARE(bench.value("OperatingMode").toInt(), mode);
}

// The analog teach button writes its value; the read-back then reads the A1 thresholds
// (the switching point twice) and "analog0V", and the chart shows output 2.
void tst_irven_window::analogTeachReadsBack()
{
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnected(&prompts));
    const int from = bench.nReceived();
    bench.window->buttonClicked(bench.property("ANALOGTEACHBUTTON1"));
    bench.window->sendDelayValue();
    QVERIFY(bench.received(from).contains(QStringLiteral("06 6D 24 44 12 00 01")));
    QVERIFY(bench.window->poTeachTimer()->isActive());
    QVERIFY(bench.bRunUntil([&]() { return !bench.window->poTeachTimer()->isActive()
                                            && bench.received(from).contains(readOf(4674)); },
                            10000));
    const QStringList frames = bench.received(from);
    QCOMPARE(frames.count(readOf(4615)), 2);  // SwitchingThresholdA1
    QVERIFY(inOrder(frames, {readOf(4615), readOf(4615), readOf(4617), readOf(4616), readOf(4674)}));
    QCOMPARE(bench.window->outputCombo()->currentIndex(), 1);
    QVERIFY(bench.window->form()->actionEnable_live_data->isChecked());
}

// A window teach of output 1 in inches: the A1 thresholds are read back (millimetres from the
// sensor) and shown in inches within the model's range in inches; the chart shows output 1.
void tst_irven_window::windowTeachInInches()
{
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnected(&prompts));
    bench.vEditItem("MesurementUnit", 1);
    bench.window->outputCombo()->setCurrentIndex(1);
    QVERIFY(bench.bCommand("set 4615 0 00 FA"));  // the taught switching point: 250 mm
    const int from = bench.nReceived();
    bench.window->buttonClicked(bench.property("TEACHBUTTON13"));
    bench.window->sendDelayValue();
    QVERIFY(bench.received(from).contains(QStringLiteral("06 76 24 0D 12 00 02")));
    QVERIFY(bench.bRunUntil([&]() { return bench.received(from).count(readOf(4615)) >= 2
                                            && !bench.window->poTeachTimer()->isActive()
                                            && bench.window->form()->actionEnable_live_data->isChecked(); },
                            10000));
    QVERIFY(qAbs(bench.doubleValue("SwitchingThresholdA1") - 250.0 / 25.4) < 1e-9);
    QtDoublePropertyManager* doubles = bench.window->data()->poDoubleManager;
    QVERIFY(qAbs(doubles->maximum(bench.property("SwitchingThresholdA1")) - 3500.0 / 25.4) < 1e-9);
    QVERIFY(qAbs(doubles->minimum(bench.property("SwitchingThresholdA1")) - 50.0 / 25.4) < 1e-9);
    QCOMPARE(bench.window->outputCombo()->currentIndex(), 0);
}

// Return in the temperature field sends its value as the output byte while connected.
void tst_irven_window::temperatureInputSendsOutputByte()
{
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnected(&prompts));
    const int from = bench.nReceived();
    QLineEdit* input = bench.window->poInputEdit();
    input->setText(QStringLiteral("25"));
    QMetaObject::invokeMethod(input, "returnPressed");
    QVERIFY(bench.received(from).contains(spaced(IoLinkServiceFrames::oCheckStateFrame(25))));
    QVERIFY2(warnings(prompts).isEmpty(), qPrintable(warnings(prompts).join(QLatin1Char('|'))));
}

// A sonic-cone write holds the distance back for five decoded answers.
void tst_irven_window::sonicConeHoldsDistanceBack()
{
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bStart({QStringLiteral("distance 0100")}));
    QVERIFY(bench.bConnected(&prompts));
    QVERIFY(bench.bRunUntil([&]() { return bench.row(0, 2) == QLatin1String("256"); }, 10000));
    QVERIFY(bench.bCommand("distance 0200"));
    bench.vEditItem("SonicCone", 0);
    QCOMPARE(bench.window->nDisplayHoldOff(), int(SensorWindow::SonicConeHoldOff));
    QVERIFY(bench.bRunUntil([&]() { return bench.window->nDisplayHoldOff() == 0; }, 10000));
    QVERIFY(bench.bRunUntil([&]() { return bench.row(0, 2) == QLatin1String("512"); }, 10000));
    // Another write ends a hold-off at once.
    bench.vEditItem("SonicCone", 1);
    bench.vEditItem("FilterSettings", 0);
    QCOMPARE(bench.window->nDisplayHoldOff(), 0);
}

QTEST_MAIN(tst_irven_window)
