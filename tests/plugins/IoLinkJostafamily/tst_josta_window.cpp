#include "tst_josta_window.h"

void tst_josta_window::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    Morlix::Globals::setLanguage("en");
}

void tst_josta_window::showsTheCatalogueTree()
{
    PromptScript prompts;
    SensorWindow window(jostaSensor());
    QStringList shown;
    for (QtProperty* category : window.data()->poRootProperty->subProperties())
        shown << category->propertyId();
    QCOMPARE(shown, (QStringList{"Identification", "Settings", "Outputs", "Channels", "Simulation", "Test", "Device"}));
    // The error counter is no entry at all; a hidden id keeps its address but is not shown.
    QVERIFY(!window.poFindSubProperty(window.data()->poRootProperty, "CrashCounter"));
    QVERIFY(!window.addressMap().contains(QStringLiteral("CrashCounter")));
    QVERIFY(window.data()->oHiddenIds.contains(QStringLiteral("DeviceAccessLocks")));
    QVERIFY(window.addressMap().contains(QStringLiteral("DeviceAccessLocks")));
    QVERIFY(!bPropertyShown(&window, "DeviceAccessLocks"));
    QVERIFY(bPropertyShown(&window, "SwitchingDelay"));
    // Fractions with three decimals; every colour component of all eight channels.
    QtProperty* tolerance = window.poFindSubProperty(window.data()->poRootProperty, "ColourTolerance");
    QCOMPARE(window.data()->poDoubleManager->decimals(tolerance), 3);
    QCOMPARE(window.data()->poDoubleManager->value(tolerance), 2.0);
    for (int channel = 1; channel <= 8; ++channel)
        QVERIFY(window.poFindSubProperty(window.data()->poRootProperty,
                                         QStringLiteral("HSLWindowSizeLowLight%1").arg(channel).toStdString()));
    QCOMPARE(window.data()->poPropertyDock->minimumWidth(), 340);
    // The channel selector of the process-data dock.
    QVERIFY(window.poDockSelector());
    QCOMPARE(window.poDockSelector()->poCombo()->count(), 8);
    QCOMPARE(window.poDockSelector()->poCombo()->itemText(4), QStringLiteral("SCC5"));
    QVERIFY(!window.form()->actionPrint_chart_view->isVisible());
    auto* observation = window.findChild<QDockWidget*>(QStringLiteral("observation"));
    QVERIFY(observation && observation->isHidden());
    QVERIFY(prompts.requests.isEmpty());
}

void tst_josta_window::sensorToPcIdentifiesAndReads()
{
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnectSensorToPc();
    QVERIFY(bench.window->isOnline());
    QCOMPARE(bench.window->oProductName(), QStringLiteral("JCS8-RGB-M18"));
    QVERIFY2(bench.prompts.requests.isEmpty(), qPrintable(bench.promptTexts().join('\n')));
    // One triple answer ending 00 10 01 FF 03 FF fills channel 5's colour.
    QCOMPARE(bench.nInt("RGBColorRed5"), 16);
    QCOMPARE(bench.nInt("RGBColorGreen5"), 511);
    QCOMPARE(bench.nInt("RGBColorBlue5"), 1023);
    QCOMPARE(bench.nInt("HSLWindowSizeLowHue3"), 305);
    QCOMPARE(bench.nInt("HSLWindowSizeLowSat3"), 203);
    QCOMPARE(bench.nInt("HSLWindowSizeLowLight3"), 305);
    // The simulation triple: 0xFFFF is a component left alone, whose value stays as it was
    // (within the simulation's limit).
    QCOMPARE(bench.nInt("SimulationMeasurementValueR"), 0);
    QCOMPARE(bench.nInt("SimulationMeasurementValueG"), 100);
    QCOMPARE(bench.nInt("SimulationMeasurementValueB"), 0);
    QCOMPARE(bench.window->data()->poIntManager->maximum(bench.property("SimulationMeasurementValueG")), 1023);
    QCOMPARE(bench.nItem("SimulationDistanceValueRED"), 0);
    QCOMPARE(bench.nItem("SimulationDistanceValueGREEN"), 1);
    QCOMPARE(bench.nItem("SimulationDistanceValueBLUE"), 0);
    // The test bytes 00 01 FF 00 ...: 255 is the third choice.
    QCOMPARE(bench.nItem("TestA1"), 0);
    QCOMPARE(bench.nItem("TestA2"), 1);
    QCOMPARE(bench.nItem("TestA3"), 2);
    QCOMPARE(bench.nItem("TestA8"), 0);
    // Pin functions by their tables; the register 1011 shows its bit 2.
    QCOMPARE(bench.nItem("PinFunctionA3"), 2);
    QCOMPARE(bench.nItem("PinFunctionA2"), 3);
    QCOMPARE(bench.nItem("SensorParameterization"), 0);
    QCOMPARE(bench.window->nParameterization(), 11);
    QCOMPARE(bench.window->data()->poDoubleManager->value(bench.property("ColourTolerance")), 2.0);
    QCOMPARE(bench.window->data()->poStringManager->value(bench.property("FirmwareRevisionReadOnly")),
             QStringLiteral("FW 1.4.2"));
    // The sensor's maker and the product name the identification read are shown.
    QCOMPARE(bench.window->data()->poStringManager->value(bench.property("VendorNameReadOnly")),
             QStringLiteral("Josta"));
    QCOMPARE(bench.window->data()->poStringManager->value(bench.property("ProductNameReadOnly")),
             QStringLiteral("JCS8-RGB-M18"));
    // A parameter is read once for all the entries it carries.
    const QStringList frames = bench.framesReceived();
    QCOMPARE(frames.count(QStringLiteral("05 26 F0 00 00")), 1);
    QCOMPARE(frames.count(QStringLiteral("05 26 45 00 00")), 1);
    QCOMPARE(frames.count(QStringLiteral("05 26 44 00 00")), 1);
    QVERIFY(bench.window->form()->actionEnable_live_data->isChecked());
    QVERIFY(bench.bRunUntil([&]() { return bench.window->form()->chartToolbar->isEnabled(); }, 10000));

    vSaveWindowShot(bench.window.get(), "josta-connected.png");
}

// Identification compares the first four characters only: ten rounds of a foreign name, then
// the warning and "Offline".
void tst_josta_window::identifiesByFourCharacters_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("same four, other rest") << "JCS8-XYZ" << true;
    QTest::newRow("fourth differs") << "JCS4-RGB-M18" << false;
    QTest::newRow("too short") << "JC" << false;
}

void tst_josta_window::identifiesByFourCharacters()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    Bench bench;
    vCheckProductNameIdentification(bench, name, accepted);
}

// Every frame size through the kit's confirmed write path: the frame the master received
// (with its check octet for the first), accepted, with no word to the user.
void tst_josta_window::writesEachFrameSize_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QVariant>("start");  // the tree's value before the edit (none: as read)
    QTest::newRow("size 7: 300 at index 70") << "SwitchingDelay" << QVariant(300) << "07 6D 24 46 00 00 01 2C" << QVariant();
    QTest::newRow("size 6: pin function item 2") << "PinFunctionA3" << QVariant(2) << "06 24 43 00 00 07" << QVariant(0);
    QTest::newRow("size 6: parameterisation bit") << "SensorParameterization" << QVariant(1) << "06 24 41 00 00 0F" << QVariant();
    QTest::newRow("size 7: fraction x 100") << "ColourTolerance" << QVariant(12.34) << "07 24 47 00 00 04 D2" << QVariant();
    QTest::newRow("size 9") << "AveragingTime" << QVariant(70000) << "09 24 48 00 00 00 01 11 70" << QVariant();
    QTest::newRow("size 11: colour triple") << "RGBColorGreen5" << QVariant(600)
                                            << "0B 24 F0 00 00 00 10 02 58 03 FF" << QVariant();
    QTest::newRow("size 11: simulation triple") << "SimulationMeasurementValueG" << QVariant(200)
                                                << "0B 24 44 00 00 FF FF 00 C8 FF FF" << QVariant();
    QTest::newRow("size 11: simulation switch") << "SimulationDistanceValueGREEN" << QVariant(0)
                                                << "0B 24 44 00 00 FF FF FF FF FF FF" << QVariant();
    QTest::newRow("size 13: test bytes") << "TestA1" << QVariant(2) << "0D 24 45 00 00 FF 01 FF 00 00 00 00 00" << QVariant();
    QTest::newRow("size 6: teach button") << "RGBTEACHBUTTON3" << QVariant() << "06 24 50 00 00 03" << QVariant();
}

void tst_josta_window::writesEachFrameSize()
{
    QFETCH(QString, id);
    QFETCH(QVariant, value);
    QFETCH(QString, frame);
    QFETCH(QVariant, start);
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    QtProperty* property = bench.property(id.toLatin1().constData());
    QVERIFY(property);
    if (start.isValid())
        bench.vSetQuietly(id.toLatin1().constData(), start);
    const int results = bench.framesReceived().count(QStringLiteral("02 25"));
    const bool withCheckOctet = frame.split(' ').at(2) == QLatin1String("24");
    if (!value.isValid())
        emit bench.window->data()->poButtonManager->buttonClicked(property);
    else if (value.type() == QVariant::Double)
        bench.window->data()->poDoubleManager->setValue(property, value.toDouble());
    else if (property->propertyManager() == bench.window->data()->poEnumManager)
        bench.vEditItem(id.toLatin1().constData(), value.toInt());
    else
        bench.vEditInt(id.toLatin1().constData(), value.toInt());
    if (withCheckOctet)
        QVERIFY2(bench.bRunUntil([&]() { return bench.framesLogged().contains(frame); }, 10000),
                 qPrintable(bench.framesLogged().join('\n')));
    else
        QVERIFY2(bench.bRunUntil([&]() { return bench.writes().contains(frame); }, 10000),
                 qPrintable(bench.writes().join('\n')));
    // Confirmed: the master's write result follows, and nobody is told of a problem.
    QVERIFY(bench.bRunUntil([&]() { return bench.framesReceived().count(QStringLiteral("02 25")) > results; }, 5000));
    QTest::qWait(100);
    QVERIFY2(bench.prompts.requests.isEmpty(), qPrintable(bench.promptTexts().join('\n')));
}

// Values the frame cannot carry are refused with a message and nothing goes out: a fraction
// that is no whole number of hundredths, anything but 0 in a three-zero-byte frame.
void tst_josta_window::refusesWhatTheFrameCannotCarry_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("index");
    QTest::addColumn<QVariant>("shown");
    QTest::newRow("3.456 is no whole number of hundredths") << "ColourTolerance" << QVariant(3.456) << "47"
                                                             << QVariant(2.0);
    QTest::newRow("size 8 takes only 0") << "StatisticsReset" << QVariant(5) << "49" << QVariant(0);
}

void tst_josta_window::refusesWhatTheFrameCannotCarry()
{
    QFETCH(QString, id);
    QFETCH(QVariant, value);
    QFETCH(QString, index);
    QFETCH(QVariant, shown);
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    QtProperty* property = bench.property(id.toLatin1().constData());
    if (value.type() == QVariant::Double)
        bench.window->data()->poDoubleManager->setValue(property, value.toDouble());
    else
        bench.vEditInt(id.toLatin1().constData(), value.toInt());
    QVERIFY(bench.bRunUntil([&]() { return !bench.prompts.requests.isEmpty(); }, 10000));
    QVERIFY(bench.prompts.requests.first().text.contains(QLatin1String("was not written")));
    for (const QString& write : bench.writes())
        QVERIFY2(write.split(' ').value(2) != index, qPrintable(write));
    // The tree shows what the sensor holds (read back).
    if (shown.type() == QVariant::Double)
        QCOMPARE(bench.window->data()->poDoubleManager->value(property), shown.toDouble());
    else
        QCOMPARE(bench.nInt(id.toLatin1().constData()), shown.toInt());
    // 0 goes out as the three zero bytes.
    if (id == QLatin1String("StatisticsReset")) {
        bench.prompts.requests.clear();
        bench.vSetQuietly("StatisticsReset", 5);
        bench.vEditInt("StatisticsReset", 0);
        QVERIFY(bench.bRunUntil([&]() { return bench.writes().contains(QStringLiteral("08 24 49 00 00 00 00 00")); }, 10000));
        QTest::qWait(100);
        QVERIFY(bench.prompts.requests.isEmpty());
    }
}

// A text has no number to write, nor has a button other than a teach button: nothing goes
// out and nothing is refused (no "0" in their place).
void tst_josta_window::textsAndCommandButtonsCarryNoNumber_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("text") << "SerialNumberReadOnly" << QVariant(QStringLiteral("12345"));
    QTest::newRow("tag") << "AppSpecificTag" << QVariant(QStringLiteral("Line 4"));
    QTest::newRow("command button") << "SensorRestart" << QVariant(QString());
}

void tst_josta_window::textsAndCommandButtonsCarryNoNumber()
{
    QFETCH(QString, id);
    QFETCH(QVariant, value);
    PromptScript prompts;
    CountingWindow window(jostaSensor());
    QtProperty* property = window.poFindSubProperty(window.data()->poRootProperty, id.toStdString());
    QVERIFY(property);
    qint64 number = -1;
    QString error;
    QVERIFY(!window.codec().bDeviceNumber(property->propertyId(), value, &number, &error));
    QVERIFY(error.isEmpty());
    QCOMPARE(number, qint64(-1));
}

// A write counts only when the sensor confirmed it: a refusal is told and read back.
void tst_josta_window::refusedWriteIsReadBack()
{
    Bench bench;
    QVERIFY(bench.bStart({QStringLiteral("writeerror 240 0 23")}));
    QVERIFY(bench.bConnectForWrites());
    bench.vEditInt("RGBColorBlue5", 7);
    QVERIFY(bench.bRunUntil([&]() { return !bench.prompts.requests.isEmpty(); }, 10000));
    QVERIFY(bench.prompts.requests.first().text.contains(QLatin1String("80 23"))
            || bench.prompts.requests.first().text.contains(QLatin1String("refused")));
    QCOMPARE(bench.nInt("RGBColorBlue5"), 1023);
    QCOMPARE(bench.nInt("RGBColorRed5"), 16);
}

// A read without three values keeps the triple as it was (no 0 0 0), and so does a device error.
void tst_josta_window::incompleteTripleKeepsTheValues_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("four value bytes") << "set 240 0 0000FFFF";
    QTest::newRow("index not available") << "readerror 240 0 11";
}

void tst_josta_window::incompleteTripleKeepsTheValues()
{
    QFETCH(QString, command);
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnectSensorToPc();
    QVERIFY(bench.window->isOnline());
    QVERIFY(bench.bCommand(command.toLatin1()));
    bench.window->enableTreeDataHandling(false);
    QVERIFY(!bench.window->bReadParameter(QStringLiteral("RGBColorGreen5"), false));
    bench.window->enableTreeDataHandling(true);
    QCOMPARE(bench.nInt("RGBColorRed5"), 16);
    QCOMPARE(bench.nInt("RGBColorGreen5"), 511);
    QCOMPARE(bench.nInt("RGBColorBlue5"), 1023);
}

// "PC -> Sensor" writes every parameter once (one frame per triple) and leaves the live data off.
void tst_josta_window::pcToSensorWritesAllAndLeavesLiveDataOff()
{
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vSetQuietly("RGBColorRed5", 1);
    bench.vSetQuietly("RGBColorGreen5", 2);
    bench.vSetQuietly("RGBColorBlue5", 3);
    bench.prompts.answerDialog(QStringLiteral("connectionSwitchingDialog"), QStringLiteral("pcToSensor"));
    bench.prompts.answerButton(QMessageBox::Ok);
    bench.vConnect();
    QVERIFY(bench.window->isOnline());
    QVERIFY(!bench.prompts.requests.isEmpty());
    QVERIFY(bench.prompts.requests.first().text.contains(QLatin1String("overwritten")));
    const QStringList writes = bench.writes();
    QCOMPARE(writes.count(QStringLiteral("0B 24 F0 00 00 00 01 00 02 00 03")), 1);
    QCOMPARE(writes.filter(QRegularExpression(QStringLiteral("^0B 24 F0 "))).size(), 1);
    QCOMPARE(writes.filter(QRegularExpression(QStringLiteral("^0D 24 45 "))).size(), 1);
    QVERIFY(writes.contains(QStringLiteral("07 24 46 00 00 00 00")));
    // Live data stays off, the sensor operations are there.
    QTest::qWait(300);
    QVERIFY(!bench.window->form()->actionEnable_live_data->isChecked());
    QVERIFY(bench.window->form()->sensorOperationsToolbar->isEnabled());
    const int frames = bench.nFramesReceived();
    QTest::qWait(300);
    QCOMPARE(bench.nFramesReceived(), frames);
    // Switched on by the user, it runs.
    bench.window->form()->actionEnable_live_data->trigger();
    QVERIFY(bench.bRunUntil([&]() { return bench.nFramesReceived() > frames + 2; }, 5000));
}

void tst_josta_window::cancelledDirectionReturnsToRunningPortAndOfflineClearsIdentity()
{
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnectSensorToPc();
    QVERIFY(bench.window->isOnline());
    QComboBox* ports = bench.window->data()->poPortCombo;
    QCOMPARE(ports->currentIndex(), 2);
    bench.prompts.answerDialog(QStringLiteral("connectionSwitchingDialog"), QStringLiteral("cancel"));
    ports->setCurrentIndex(3);
    bench.window->actionConnectSensor(3);
    QCOMPARE(ports->currentIndex(), 2);
    QVERIFY(bench.window->isOnline());
    // "Offline": the identification of the sensor that was there is no longer shown.
    QCOMPARE(bench.window->data()->poStringManager->value(bench.property("SerialNumberReadOnly")),
             QStringLiteral("24110077"));
    ports->setCurrentIndex(0);
    bench.window->actionConnectSensor(0);
    QVERIFY(!bench.window->isOnline());
    for (const char* id : {"FirmwareRevisionReadOnly", "SensorNumberReadOnly", "SerialNumberReadOnly",
                           "HardwareRevisionReadOnly", "VendorNameReadOnly", "ProductNameReadOnly"})
        QCOMPARE(bench.window->data()->poStringManager->value(bench.property(id)), QStringLiteral("-"));
}

// The automatic connect to a port the selector does not hold stays offline and sends nothing.
void tst_josta_window::autoConnectToUnknownPortStaysOffline()
{
    Bench bench;
    QVERIFY(bench.bStart());
    const int frames = bench.nFramesReceived();
    bench.window->vAutoConnect(QStringLiteral("/dev/kalvio-unknown"));
    QVERIFY(!bench.window->isOnline());
    QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 0);
    QTest::qWait(100);
    QCOMPARE(bench.nFramesReceived(), frames);
    // A port it holds connects and reads.
    bench.window->vAutoConnect(bench.process.oFirstLine());
    QVERIFY(bench.window->isOnline());
    QCOMPARE(bench.nInt("RGBColorBlue5"), 1023);
}

// After any number of language changes one change of the channel selector reports once, and
// the selector keeps its items and choice.
void tst_josta_window::languageChangesKeepOneSelectorReport()
{
    PromptScript prompts;
    CountingWindow window(jostaSensor());
    QComboBox* selector = window.poDockSelector()->poCombo();
    selector->setCurrentIndex(2);
    QCOMPARE(window.m_nChosen, 1);
    for (const char* language : {"de", "en"}) {
        Morlix::Globals::setLanguage(language);
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&window, &change);
    }
    QCOMPARE(window.m_nChosen, 1);
    QCOMPARE(selector->count(), 8);
    QCOMPARE(selector->currentIndex(), 2);
    selector->setCurrentIndex(4);
    QCOMPARE(window.m_nChosen, 2);
    QCOMPARE(window.nChannel(), 5);
    QCOMPARE(window.data()->poPortCombo->itemText(0), QStringLiteral("Offline"));
}

// "SensorRestart" asks as the factory-defaults action does; OK restores the sensor's values.
void tst_josta_window::sensorRestartAsksFirst()
{
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    QtProperty* restart = bench.property("SensorRestart");
    QVERIFY(restart);
    bench.prompts.answerButton(QMessageBox::Cancel);
    emit bench.window->data()->poButtonManager->buttonClicked(restart);
    QCOMPARE(bench.prompts.requests.size(), 1);
    QCOMPARE(bench.prompts.requests.first().text,
             QStringLiteral("All settings will be restored to factory defaults, continue ?"));
    QVERIFY(!bench.writes().contains(QStringLiteral("06 24 02 00 00 82")));

    bench.vEditInt("SwitchingDelay", 300);
    QVERIFY(bench.bRunUntil([&]() { return bench.writes().contains(QStringLiteral("07 24 46 00 00 01 2C")); }, 10000));
    bench.prompts.answerButton(QMessageBox::Ok);
    emit bench.window->data()->poButtonManager->buttonClicked(restart);
    QCOMPARE(bench.prompts.requests.size(), 2);
    QCOMPARE(bench.prompts.requests.at(1).text, bench.prompts.requests.at(0).text);
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("RESET")));
    QVERIFY(bench.bRunUntil([&]() { return bench.nInt("SwitchingDelay") == 10; }, 10000));
    QVERIFY(bench.window->isOnline());
}

// Going, the window leaves its geometry in the family's INI file; where that cannot be
// written it goes without a word.
void tst_josta_window::windowStateOnDestruction()
{
    // In the user's configuration folder, never the program folder.
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
        + QStringLiteral("/IoLinkJostafamily.ini");
    QFile::remove(path);
    {
        PromptScript prompts;
        SensorWindow window(jostaSensor());
    }
    {
        QSettings settings(path, QSettings::IniFormat);
        QVERIFY(!settings.value(QStringLiteral("SensorWindow/geometry")).toByteArray().isEmpty());
        QVERIFY(settings.contains(QStringLiteral("SensorWindow/state")));
    }
    // A file that cannot be written (here a folder in its place).
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkdir(path));
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type >= QtWarningMsg)
            warnings << text;
    });
    {
        PromptScript prompts;
        {
            SensorWindow window(jostaSensor());
        }
        QVERIFY(prompts.requests.isEmpty());
    }
    qInstallMessageHandler(previous);
    QVERIFY(QFileInfo(path).isDir());
    QVERIFY(QDir().rmdir(path));
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

// The channel tool bar offers the eight channels in place of the outputs, in every language.
void tst_josta_window::toolBarShowsTheEightChannels()
{
    German german;
    QVERIFY(german.bInstall());
    PromptScript prompts;
    CountingWindow window(jostaSensor());
    QComboBox* channels = window.poChannelCombo();
    QVERIFY(channels);
    QVERIFY(!window.form()->outuptsComboToolBar->isHidden());
    QVERIFY(window.form()->outuptsComboToolBar->widgetForAction(window.form()->outuptsComboToolBar->actions().last())
            == channels);
    for (QAction* action : window.form()->fileToolBar->actions()) {
        if (window.form()->fileToolBar->widgetForAction(action) == window.outputCombo())
            QVERIFY(!action->isVisible());
    }
    QCOMPARE(window.poColourCharts()->secondChart()->poPlot(0)->axisScaleDiv(QwtPlot::yLeft).upperBound(), 362.0);
    QCOMPARE(window.poColourCharts()->rgbChart()->poPlot(0)->axisScaleDiv(QwtPlot::yLeft).upperBound(), 1025.0);
    QCOMPARE(channels->count(), 8);
    QCOMPARE(channels->itemText(0), QStringLiteral("SCC 1"));
    QCOMPARE(channels->itemText(7), QStringLiteral("SCC 8"));
    channels->setCurrentIndex(5);
    Morlix::Globals::setLanguage("de");
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&window, &change);
    QCOMPARE(channels->count(), 8);
    QCOMPARE(channels->currentIndex(), 5);
    // The colour tool's dock sits on the file tool bar, in the new language.
    QVERIFY(window.form()->fileToolBar->actions().contains(window.poColourTool()->toggleViewAction()));
    QCOMPARE(window.poColourTool()->windowTitle(), QStringLiteral("Farbwerkzeug"));
}

// A language change puts the dock's state texts back as after construction, whatever the
// rows showed, and captions the value rows after the colour space; the chart titles and the
// rows' "Off" have their German texts.
void tst_josta_window::languageChangeResetsRowTexts()
{
    German german;
    QVERIFY(german.bInstall());
    PromptScript prompts;
    CountingWindow window(jostaSensor());
    QCOMPARE(window.nProcessDataItemCount(), 18);
    for (int row = 4; row <= 16; ++row)
        window.poProcessDataItem(row)->setText(3, QStringLiteral("x"));
    Morlix::Globals::setLanguage("de");
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&window, &change);
    QStringList texts;
    for (int row = 4; row <= 16; ++row)
        texts << window.poProcessDataItem(row)->text(3);
    QCOMPARE(texts, (QStringList{"Aus", "OK", "Aus", "Aus", "Aus", "Aus", "Aus", "Aus", "Aus", "Aus", "Ein", "Aus", "Aus"}));
    QCOMPARE(window.poProcessDataItem(0)->text(0), QStringLiteral("Rot"));
    QCOMPARE(window.poProcessDataItem(2)->text(0), QStringLiteral("Blau"));
    const char* const titles[][2] = {{"Hue ", "Farbton "}, {"Saturation ", "S\xC3\xA4ttigung "},
                                     {"Lightness ", "Helligkeit "}};
    for (const auto& title : titles)
        QCOMPARE(QCoreApplication::translate("CorvelSensorPlugin::Core::ChartSensorWindow", title[0]),
                 QString::fromUtf8(title[1]));
    // The selector of row 17 is the row's widget, without a check box of its own.
    QTreeWidgetItem* channelRow = window.poProcessDataItem(17);
    QCOMPARE(window.poProcessDataItem(17)->treeWidget()->itemWidget(channelRow, 2),
             static_cast<QWidget*>(window.poDockSelector()->poCombo()));
    QVERIFY(!channelRow->data(2, Qt::CheckStateRole).isValid());
}

// Offline, the colour space shows its captions, chart page and channel groups at once, and
// channel 1; nothing is sent.
void tst_josta_window::offlineColourSpaceShowsItsChannels()
{
    PromptScript prompts;
    CountingWindow window(jostaSensor());
    QtProperty* mode = window.poFindSubProperty(window.data()->poRootProperty, "SensorOperatingMode");
    QVERIFY(bPropertyShown(&window, "RGBSCC8"));
    QVERIFY(!bPropertyShown(&window, "HSLSCC1"));
    window.poChannelCombo()->setCurrentIndex(3);
    window.data()->poEnumManager->setValue(mode, 1);
    QCOMPARE(window.poProcessDataItem(0)->text(0), QStringLiteral("Hue "));
    QCOMPARE(window.poProcessDataItem(2)->text(0), QStringLiteral("Lightness "));
    QCOMPARE(window.poColourCharts()->currentIndex(), int(ColourChartTabs::SecondPage));
    QCOMPARE(window.poChannelCombo()->currentIndex(), 0);
    QVERIFY(bPropertyShown(&window, "HSLSCC1"));
    QVERIFY(bPropertyShown(&window, "HSLSCC8"));
    QVERIFY(!bPropertyShown(&window, "RGBSCC1"));
    window.data()->poEnumManager->setValue(mode, 0);
    QCOMPARE(window.poColourCharts()->currentIndex(), int(ColourChartTabs::RgbPage));
    QCOMPARE(window.poProcessDataItem(0)->text(0), QStringLiteral("Red"));
    QVERIFY(bPropertyShown(&window, "RGBSCC1"));
    QVERIFY(!bPropertyShown(&window, "HSLSCC1"));
}

QTEST_MAIN(tst_josta_window)
