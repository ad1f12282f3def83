#include "tst_novra_window.h"

void tst_novra_window::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    Morlix::Globals::setLanguage("en");
}

void tst_novra_window::freshWindowFromTheCatalogue()
{
    PromptScript prompts;
    SensorWindow window(novraSensor());
    QCOMPARE(window.windowTitle(), QStringLiteral("NCS 2 (Offline)"));
    QVERIFY(!window.bApplyingPcSettings());
    QtProperty* root = window.data()->poRootProperty;
    // The error counter is no entry at all; a hidden category hides its children.
    QVERIFY(!window.poFindSubProperty(root, "CrashCounter"));
    QVERIFY(window.data()->oHiddenIds.contains(QStringLiteral("Factory")));
    QVERIFY(!window.data()->oHiddenIds.contains(QStringLiteral("FactoryCalibrationReadOnly")));
    QVERIFY(!bPropertyShown(&window, "FactoryCalibrationReadOnly"));
    QVERIFY(window.addressMap().contains(QStringLiteral("FactoryCalibrationReadOnly")));
    QVERIFY(!bPropertyShown(&window, "DeviceAccessLocks"));
    // "readonly" absent: enabled with the status tip; "true": disabled with it; "false": neither.
    QtProperty* colourMode = window.poFindSubProperty(root, "ConfigurationModeColorReadOnly");
    QVERIFY(colourMode->isEnabled());
    QCOMPARE(colourMode->statusTip(), QStringLiteral("readOnly"));
    QtProperty* printMode = window.poFindSubProperty(root, "ConfigurationModePintReadOnly");
    QVERIFY(!printMode->isEnabled());
    QCOMPARE(printMode->statusTip(), QStringLiteral("readOnly"));
    QtProperty* contrast = window.poFindSubProperty(root, "SwitchingPointContrast");
    QVERIFY(contrast->isEnabled());
    QVERIFY(contrast->statusTip().isEmpty());
    // The catalogue's spelling of the blue threshold; fractions with three decimals.
    QVERIFY(window.poFindSubProperty(root, "WindowThresholdsBLUENLowReadOnly"));
    QCOMPARE(window.data()->poDoubleManager->decimals(window.poFindSubProperty(root, "BrightnessCorrection")), 3);
    QVERIFY(window.data()->poPropertyDock->minimumWidth() >= 340);
    // The memory-bank selector below the process data.
    QVERIFY(window.poDockSelector());
    QCOMPARE(window.poDockSelector()->poCombo()->count(), 11);
    QCOMPARE(window.poDockSelector()->poCombo()->itemText(0), QStringLiteral("No selection"));
    QCOMPARE(window.poDockSelector()->poCombo()->itemText(4), QStringLiteral("Bank 3"));
    QVERIFY(!window.form()->actionPrint_chart_view->isVisible());
    QCOMPARE(window.poSendDelayTimer()->interval(), Utils::Platform::Pause::scaled(400));
    QVERIFY(prompts.requests.isEmpty());
}

// A language change keeps the bank selection and the port choice, and shows a choice text in
// the new language at the same position.
void tst_novra_window::languageChangeKeepsTheBankSelection()
{
    PromptScript prompts;
    SensorWindow window(novraSensor());
    QtProperty* unit = window.poFindSubProperty(window.data()->poRootProperty, "DisplayUnit");
    window.data()->poEditStringManager->setValue(unit, QStringLiteral("Percent"));
    QComboBox* banks = window.poDockSelector()->poCombo();
    banks->setCurrentIndex(4);
    Morlix::Globals::setLanguage("de");
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&window, &change);
    QCOMPARE(banks->count(), 11);
    QCOMPARE(banks->currentIndex(), 4);
    QCOMPARE(window.data()->poEditStringManager->value(unit), QStringLiteral("Prozent"));
    QCOMPARE(window.data()->poPortCombo->currentIndex(), 0);
}

void tst_novra_window::sensorToPcIdentifiesAndReads()
{
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnectSensorToPc();
    QVERIFY(bench.window->isOnline());
    QCOMPARE(bench.window->oProductName(), QStringLiteral("NCS2-RGB-M18"));
    QVERIFY2(bench.prompts.requests.isEmpty(), qPrintable(bench.promptTexts().join('\n')));
    // One answer of three words: the switching-point colours.
    QCOMPARE(bench.nInt("SwitchingPointColorRed"), 500);
    QCOMPARE(bench.nInt("SwitchingPointColorGreen"), 100);
    QCOMPARE(bench.nInt("SwitchingPointColorBlue"), 1000);
    // Three bytes: the window sizes.
    QCOMPARE(bench.nInt("WindowSizeColorRed"), 10);
    QCOMPARE(bench.nInt("WindowSizeColorGreen"), 20);
    QCOMPARE(bench.nInt("WindowSizeColorBlue"), 30);
    // Four words FF FF 00 10 FF FF 02 00: 0xFFFF is a component not simulated.
    QCOMPARE(bench.nInt("SimulationMeasurementValueR"), 0xFFFF);
    QCOMPARE(bench.nInt("SimulationMeasurementValueG"), 16);
    QCOMPARE(bench.nInt("SimulationMeasurementValueB"), 0xFFFF);
    QCOMPARE(bench.nInt("SimulationMeasurementValueL"), 512);
    QCOMPARE(bench.nItem("SimulationDistanceValueRED"), 0);
    QCOMPARE(bench.nItem("SimulationDistanceValueGREEN"), 1);
    QCOMPARE(bench.nItem("SimulationDistanceValueLIGHT"), 1);
    // Device codes back to items; the register 1011 shows its bit 2 (0).
    QCOMPARE(bench.nItem("PinFunctionA1"), 3);
    QCOMPARE(bench.nItem("PinFunctionA2"), 2);
    QCOMPARE(bench.nItem("PinFunctionA3"), 1);
    QCOMPARE(bench.nItem("SSC1TeachModeContrast"), 1);
    QCOMPARE(bench.nItem("SensorParameterization"), 0);
    QCOMPARE(bench.window->nParameterization(), 11);
    QCOMPARE(bench.window->data()->poDoubleManager->value(bench.property("BrightnessCorrection")), 1.5);
    // The identification: texts and the configuration and window thresholds.
    QCOMPARE(bench.text("FirmwareRevisionReadOnly"), QStringLiteral("FW 2.1.0"));
    QCOMPARE(bench.text("SerialNumberReadOnly"), QStringLiteral("25030042"));
    QCOMPARE(bench.text("ProductNameReadOnly"), QStringLiteral("NCS2-RGB-M18"));
    QCOMPARE(bench.nInt("ConfigurationModeColorReadOnly"), 3);
    QCOMPARE(bench.nInt("WindowThresholdsBLUENLowReadOnly"), 950);
    QCOMPARE(bench.nInt("WindowThresholdsContrastHighReadOnly"), 768);
    // A parameter is read once for all the entries it carries.
    const QStringList frames = bench.framesReceived();
    QCOMPARE(frames.count(QStringLiteral("05 26 64 00 00")), 1);
    QCOMPARE(frames.count(QStringLiteral("05 26 65 00 00")), 1);
    QCOMPARE(frames.count(QStringLiteral("05 26 83 00 00")), 1);
    QVERIFY(bench.bRunUntil([&]() { return bench.window->form()->chartToolbar->isEnabled(); }, 10000));

    vSaveWindowShot(bench.window.get(), "novra-connected.png");
}

// Identification compares the first four characters only: ten rounds of a foreign name, then
// the warning and "Offline".
void tst_novra_window::identifiesByFourCharacters_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("same four, other rest") << "NCS2-XYZ" << true;
    QTest::newRow("wrong prefix") << "NKS1-CT-M18" << false;
}

void tst_novra_window::identifiesByFourCharacters()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    Bench bench;
    vCheckProductNameIdentification(bench, name, accepted);
    if (QTest::currentTestFailed())
        return;
    if (accepted) {
        // "Offline": the identification of the sensor that was there is no longer shown.
        bench.window->data()->poPortCombo->setCurrentIndex(0);
        bench.window->actionConnectSensor(0);
        QVERIFY(!bench.window->isOnline());
        for (const char* id : {"FirmwareRevisionReadOnly", "SensorNumberReadOnly", "SerialNumberReadOnly",
                               "HardwareRevisionReadOnly", "ProductNameReadOnly"})
            QCOMPARE(bench.text(id), QStringLiteral("-"));
    }
    QCOMPARE(bench.window->windowTitle(), QStringLiteral("NCS 2 (Offline)"));
}

// Each encoding and frame size through the confirmed write path, sent once the send delay
// has run out: the frame the master received (with its check octet where given), confirmed,
// with no word to the user.
void tst_novra_window::writesEachEncoding_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("frame");
    QTest::newRow("pin 2 item 2 as code 5") << "PinFunctionA2" << QVariant(2) << "06 24 6F 00 00 05";
    QTest::newRow("pin 5 item 1 as code 7") << "PinFunctionA3" << QVariant(1) << "06 24 70 00 00 07";
    QTest::newRow("pin 4 item 3 as code 5") << "PinFunctionA1" << QVariant(3) << "06 24 6E 00 00 05";
    QTest::newRow("pin 4 item 2 as code 2") << "PinFunctionA1" << QVariant(2) << "06 24 6E 00 00 02";
    QTest::newRow("contrast teach mode item 0 as code 2") << "SSC1TeachModeContrast" << QVariant(0) << "06 24 4B 00 00 02";
    QTest::newRow("parameterisation bit into 1011") << "SensorParameterization" << QVariant(1) << "06 24 41 00 00 0F";
    QTest::newRow("-1.25 as -125 in two bytes") << "BrightnessCorrection" << QVariant(-1.25) << "07 24 4C 00 00 FF 83";
    QTest::newRow("0.5 as 50") << "BrightnessCorrection" << QVariant(0.5) << "07 24 4C 00 00 00 32";
    QTest::newRow("size 9") << "OffDelay" << QVariant(70000) << "09 24 4D 00 00 00 01 11 70";
    QTest::newRow("size 8: window sizes") << "WindowSizeColorBlue" << QVariant(99) << "08 24 65 00 00 0A 14 63";
    QTest::newRow("size 11: switching points") << "SwitchingPointColorGreen" << QVariant(600)
                                               << "0B 24 64 00 00 01 F4 02 58 03 E8";
    QTest::newRow("size 13: simulated value") << "SimulationMeasurementValueL" << QVariant(300)
                                              << "0D 24 83 00 00 FF FF 00 10 FF FF 01 2C";
    QTest::newRow("size 13: green switched off") << "SimulationDistanceValueGREEN" << QVariant(0)
                                                 << "0D 24 83 00 00 FF FF FF FF FF FF 02 00";
    QTest::newRow("teach button") << "TEACHBUTTONCOLOR1" << QVariant() << "06 24 8C 00 00 01";
}

void tst_novra_window::writesEachEncoding()
{
    QFETCH(QString, id);
    QFETCH(QVariant, value);
    QFETCH(QString, frame);
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    QtProperty* edited = bench.property(id.toLatin1().constData());
    QVERIFY(edited);
    // The pin functions start from another item than the sensor's.
    if (id.startsWith(QLatin1String("PinFunction")))
        bench.window->vSetPropertyValueQuietly(edited, 0);
    const int results = bench.framesReceived().count(QStringLiteral("02 25"));
    bench.vEditValue(id, value);
    // Nothing before the send delay has run out.
    QVERIFY(bench.window->poSendDelayTimer()->isActive());
    QVERIFY(!bench.writes().contains(frame));
    QVERIFY2(bench.bRunUntil([&]() { return bench.writes().contains(frame); }, 10000),
             qPrintable(bench.writes().join('\n')));
    // Confirmed: the master's write result follows, and nobody is told of a problem.
    QVERIFY(bench.bRunUntil([&]() { return bench.framesReceived().count(QStringLiteral("02 25")) > results; }, 5000));
    QTest::qWait(100);
    QVERIFY2(bench.prompts.requests.isEmpty(), qPrintable(bench.promptTexts().join('\n')));
}

// Outside write mode an edit stays in the tree: nothing goes out and the write icon flashes.
void tst_novra_window::writeGatesKeepTheEdit_data()
{
    QTest::addColumn<bool>("readChecked");
    QTest::addColumn<bool>("writeChecked");
    QTest::newRow("write action unchecked") << false << false;
    QTest::newRow("read action checked") << true << true;
}

void tst_novra_window::writeGatesKeepTheEdit()
{
    QFETCH(bool, readChecked);
    QFETCH(bool, writeChecked);
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    bench.window->form()->actionRead->setChecked(readChecked);
    bench.window->form()->actionWritePermanent->setChecked(writeChecked);
    const int writes = bench.writes().size();
    bench.vEditValue(QStringLiteral("PinFunctionA2"), 0);
    QVERIFY(bench.bRunUntil([&]() { return !bench.window->poSendDelayTimer()->isActive(); }, 5000));
    QCOMPARE(bench.window->oWriteModeIcon(), QStringLiteral(":/icons/icons/schreiben2cerc.svg"));
    QTest::qWait(300);
    QCOMPARE(bench.writes().size(), writes);
    QCOMPARE(bench.nItem("PinFunctionA2"), 0);
    QVERIFY(bench.bRunUntil([&]() { return bench.window->oWriteModeIcon() == QStringLiteral(":/icons/icons/schreiben.svg"); },
                            5000));
}

// Write-all sends the memory bank first and never a test, simulation, input-mode or teach
// parameter, nor a value of the device's own.
void tst_novra_window::writeAllSendsTheMemoryBankFirst()
{
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    const int before = bench.writes().size();
    bench.window->form()->actionWritePermanent->setChecked(false);
    bench.window->form()->actionWritePermanent->trigger();
    const QStringList writes = bench.writes().mid(before);
    QVERIFY2(!writes.isEmpty(), "nothing written");
    QCOMPARE(writes.first(), QStringLiteral("06 24 78 00 00 00"));
    QStringList indexes;
    for (const QString& write : writes)
        indexes << write.split(' ').value(2);
    for (const char* never : {"82", "83", "8C", "4E", "5A", "5B", "5C", "5D", "5E", "5F", "60", "61", "50", "51", "52"})
        QVERIFY2(!indexes.contains(QLatin1String(never)), never);
    QVERIFY(indexes.contains(QStringLiteral("40")));  // the operating mode
    QCOMPARE(indexes.count(QStringLiteral("64")), 1);  // one frame for the three colours
    QVERIFY(bench.window->form()->actionWritePermanent->isChecked());
    QVERIFY2(bench.prompts.requests.isEmpty(), qPrintable(bench.promptTexts().join('\n')));
}

// A tag goes out as its 32-byte field through the kit's tag service, the memory-bank name at
// index 0x0401; a text longer than the field is refused and nothing is sent.
void tst_novra_window::tagsGoOutWholeOrNotAtAll_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("frame");  // as logged, with the check octet; empty: refused
    const QString zeros = QStringLiteral(" 00").repeated(29);
    QTest::newRow("function tag") << "FunctionTag" << "ABC" << QStringLiteral("25 7C 24 19 00 00 41 42 43") + zeros;
    QTest::newRow("bank name") << "MemBankName" << "ABC" << QStringLiteral("25 ") + QStringLiteral("XX") + QStringLiteral(" 24 01 04 00 41 42 43") + zeros;
    QTest::newRow("33 bytes") << "LocationTag" << QString(33, QLatin1Char('x')) << QString();
}

void tst_novra_window::tagsGoOutWholeOrNotAtAll()
{
    QFETCH(QString, id);
    QFETCH(QString, text);
    QFETCH(QString, frame);
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    const int before = bench.nFramesReceived();
    bench.vTypeTag(id.toLatin1().constData(), text);
    if (frame.isEmpty()) {
        QCOMPARE(bench.prompts.requests.size(), 1);
        QVERIFY(bench.prompts.requests.first().text.contains(QLatin1String("33 bytes")));
        QTest::qWait(100);
        for (const QString& sent : bench.framesReceived(before))
            QVERIFY2(!sent.startsWith(QLatin1String("25 24")), qPrintable(sent));
        return;
    }
    QVERIFY(bench.bRunUntil([&]() {
        for (const QString& logged : bench.framesLogged()) {
            if (QRegularExpression(QStringLiteral("^") + QString(frame).replace(QStringLiteral("XX"), QStringLiteral("[0-9A-F]{2}")) + QStringLiteral("$"))
                    .match(logged)
                    .hasMatch())
                return true;
        }
        return false;
    }, 10000));
    QVERIFY2(bench.prompts.requests.isEmpty(), qPrintable(bench.promptTexts().join('\n')));
    QCOMPARE(bench.text(id.toLatin1().constData()), text);
}

// An answer of another length than the parameter's sets nothing (no part of it either), and
// neither does a device error.
void tst_novra_window::wrongLengthKeepsTheValues_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("id");
    QTest::newRow("switching points, four bytes") << "set 100 0 01F40064" << "SwitchingPointColorRed";
    QTest::newRow("switching points, index not available") << "readerror 100 0 11" << "SwitchingPointColorRed";
    QTest::newRow("window sizes, two bytes") << "set 101 0 0102" << "WindowSizeColorRed";
    QTest::newRow("simulation, six bytes") << "set 131 0 000100020003" << "SimulationMeasurementValueR";
    QTest::newRow("threshold, one byte") << "set 94 0 07" << "WindowThresholdsBLUENLowReadOnly";
}

void tst_novra_window::wrongLengthKeepsTheValues()
{
    QFETCH(QString, command);
    QFETCH(QString, id);
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnectSensorToPc();
    QVERIFY(bench.window->isOnline());
    const QStringList ids{"SwitchingPointColorRed", "SwitchingPointColorGreen", "SwitchingPointColorBlue",
                          "WindowSizeColorRed", "WindowSizeColorBlue", "SimulationMeasurementValueG",
                          "SimulationMeasurementValueL", "WindowThresholdsBLUENLowReadOnly"};
    QList<int> before;
    for (const QString& entry : ids)
        before << bench.nInt(entry.toLatin1().constData());
    QVERIFY(bench.bCommand(command.toLatin1()));
    QVERIFY(!bench.window->bReadParameter(id, false));
    for (int k = 0; k < ids.size(); ++k)
        QCOMPARE(bench.nInt(ids.at(k).toLatin1().constData()), before.at(k));
}

// A write counts only when the sensor confirmed it: a refusal is told and read back.
void tst_novra_window::refusedWriteIsReadBack()
{
    Bench bench;
    QVERIFY(bench.bStart({QStringLiteral("writeerror 111 0 23")}));
    QVERIFY(bench.bConnectForWrites());
    bench.vEditValue(QStringLiteral("PinFunctionA2"), 0);
    QVERIFY(bench.bRunUntil([&]() { return !bench.prompts.requests.isEmpty(); }, 10000));
    QVERIFY(bench.prompts.requests.first().text.contains(QLatin1String("80 23"))
            || bench.prompts.requests.first().text.contains(QLatin1String("refused")));
    QVERIFY(bench.bRunUntil([&]() { return bench.nItem("PinFunctionA2") == 2; }, 5000));
}

// Values the write cannot carry are refused with a message and nothing goes out: a fraction
// that is no whole number of hundredths; a frame size with no layout is refused and logged.
void tst_novra_window::refusesWhatTheFrameCannotCarry()
{
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    bench.vEditValue(QStringLiteral("BrightnessCorrection"), 3.456);
    QVERIFY(bench.bRunUntil([&]() { return !bench.prompts.requests.isEmpty(); }, 10000));
    QVERIFY(bench.prompts.requests.first().text.contains(QLatin1String("was not written")));
    for (const QString& write : bench.writes())
        QVERIFY2(write.split(' ').value(2) != QLatin1String("4C"), qPrintable(write));
    QCOMPARE(bench.window->data()->poDoubleManager->value(bench.property("BrightnessCorrection")), 1.5);

    IoLinkFrame::Address address;
    address.nIndex = 77;
    address.nSize = 10;
    QString error;
    QTest::ignoreMessage(QtWarningMsg, "Parameter 77/0: frame size 10 has no value layout, not written");
    QVERIFY(NovraCodec::oWriteFrame(address, 5, &error).empty());
    QVERIFY(error.contains(QLatin1String("10")));
}

// A text the sensor cannot give now is read once more at the end of a read of everything;
// the polling stays off until that read has ended, however short the progress bar.
void tst_novra_window::readAllRereadsUnavailableTextsAndKeepsPollingOff()
{
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    QVERIFY(bench.bCommand("readerror 1025 0 11"));
    const int from = bench.nFramesReceived();
    bench.window->m_nQueriesDuringReadAll = 0;
    bench.window->form()->actionRead->trigger();
    QCOMPARE(bench.framesReceived(from).count(QStringLiteral("05 26 01 04 00")), 2);
    QCOMPARE(bench.window->m_nQueriesDuringReadAll, 0);
    QVERIFY(bench.window->form()->actionWritePermanent->isChecked());
    QVERIFY(!bench.window->form()->actionRead->isChecked());
}

// A text other than the four tags has no number to write: nothing goes out and nothing is
// refused.
void tst_novra_window::otherTextsCarryNoNumber_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("choice text") << "DisplayUnit" << QVariant(QStringLiteral("Percent"));
    QTest::newRow("device text") << "SerialNumberReadOnly" << QVariant(QStringLiteral("12345"));
}

void tst_novra_window::otherTextsCarryNoNumber()
{
    QFETCH(QString, id);
    QFETCH(QVariant, value);
    PromptScript prompts;
    CountingWindow window(novraSensor());
    QtProperty* property = window.poFindSubProperty(window.data()->poRootProperty, id.toStdString());
    QVERIFY(property);
    qint64 number = -1;
    QString error;
    QVERIFY(!window.codec().bDeviceNumber(property->propertyId(), value, &number, &error));
    QVERIFY(error.isEmpty());
    QCOMPARE(number, qint64(-1));
}

// The query cycle from the countdown's start value 40: the 21st request reads the teach
// status (index 496), the 25th fetches it with the channel's pause after sending; every 28
// requests later the same; all others are process-data polls. The frame log shows the same
// order, and the fetched status (lead 04, five bytes) goes into the tree.
void tst_novra_window::pollCycleReadsOncePerTwentyEight()
{
    Bench bench;
    QVERIFY(bench.bStart({QStringLiteral("set 496 0 0001")}));
    bench.window->m_oRequests.clear();
    bench.vConnectSensorToPc();
    QVERIFY(bench.window->isOnline());
    QVERIFY(bench.bPolled(54));
    const QStringList requests = bench.window->m_oRequests.mid(0, 54);
    const QString read = QStringLiteral("05 73 26 F0 01 00");
    const QString fetch = QStringLiteral("02 73 27 +pause");
    for (int k = 0; k < requests.size(); ++k) {
        const QString expected = k == 20 || k == 48 ? read : k == 24 || k == 52 ? fetch : QStringLiteral("02 70 22");
        QVERIFY2(requests.at(k) == expected, qPrintable(QStringLiteral("request %1: %2").arg(k + 1).arg(requests.at(k))));
    }
    const QStringList frames = bench.framesReceived();
    const int at = frames.lastIndexOf(QStringLiteral("05 26 F0 01 00"));
    QVERIFY(at > 20);
    QCOMPARE(frames.mid(at - 3, 8), (QStringList{"02 22", "02 22", "02 22", "05 26 F0 01 00", "02 22", "02 22",
                                                 "02 22", "02 27"}));
    QVERIFY(bench.bRunUntil([&]() { return bench.nItem("TeachStatusReadOnly") == 1; }, 5000));
    QVERIFY(bench.prompts.requests.isEmpty());
}

// In a jump mode the poll reads index 703 and shows the last two bytes of its eight-byte
// answer as the largest recorded signal jump.
void tst_novra_window::jumpModeReadsTheSignalJump()
{
    Bench bench;
    QVERIFY(bench.bStart({QStringLiteral("set 64 0 00"), QStringLiteral("set 74 0 02")}));
    bench.vConnectSensorToPc();
    QVERIFY(bench.window->isOnline());
    QVERIFY(bench.window->bJumpMode());
    QVERIFY(bench.bRunUntil([&]() { return bench.framesReceived().contains(QStringLiteral("05 26 BF 02 00")); }, 20000));
    QVERIFY(bench.bRunUntil([&]() { return bench.nInt("PrintMaximumRecordedSignalJumpReadOnly") == 300; }, 5000));
    QCOMPARE(bench.nInt("DUPLICATContrastMaximumRecordedSignalJumpReadOnly"), 300);
}

// The 13-byte process data: red, green, blue and lightness words into rows 0-3, the status
// byte into the state text (15 keeps it) and the rows of bits 3 to 0.
void tst_novra_window::decodesTheProcessData_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QStringList>("rows");  // rows 0-8: value column for 0-4, state column for 5-8
    QTest::newRow("green / low, warning and switching")
        << "08 01 90 00 C8 00 64 01 2C 35"
        << QStringList{"  400", "  200", "  100", "  300", "Green / Low", "Off", "On", "Off", "On"};
    QTest::newRow("0xF5 keeps the text; rows 8 and 6 on")
        << "08 03 FF 00 00 02 00 00 01 F5"
        << QStringList{"  1023", "  0", "  512", "  1", "- / -", "Off", "On", "Off", "On"};
    QTest::newRow("colour / high, teach input and error")
        << "08 00 01 00 02 00 03 00 04 EA"
        << QStringList{"  1", "  2", "  3", "  4", "Color / High", "On", "Off", "On", "Off"};
}

void tst_novra_window::decodesTheProcessData()
{
    QFETCH(QString, data);
    QFETCH(QStringList, rows);
    Bench bench;
    QVERIFY(bench.bStart({QStringLiteral("pollanswer ") + data}));
    bench.vConnectSensorToPc();
    QVERIFY(bench.window->isOnline());
    QVERIFY(bench.bPolled(3));
    for (int k = 0; k < rows.size(); ++k) {
        const int column = k < 5 ? 2 : 3;
        QVERIFY2(bench.bRunUntil([&]() { return bench.row(k, column) == rows.at(k); }, 3000),
                 qPrintable(QStringLiteral("row %1: %2").arg(k).arg(bench.row(k, column))));
    }
    // The state text row has no state of its own; each bit's row a picture there is.
    QVERIFY(bench.row(4, 3).isEmpty());
    for (int k = 5; k <= 8; ++k)
        QVERIFY2(!bench.window->poProcessDataItem(k)->icon(2).pixmap(16, 16).isNull(), qPrintable(QString::number(k)));
}

// The live data off: the rows still follow the sensor, the chart and colour tool get nothing.
void tst_novra_window::liveDataOffKeepsTheRowsGoing()
{
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnectSensorToPc();
    QVERIFY(bench.window->isOnline());
    QSignalSpy samples(bench.window.get(), &SensorWindow::sampleTaken);
    QVERIFY(samples.wait(5000));
    bench.window->form()->actionEnable_live_data->setChecked(false);
    bench.window->actionEnableLiveData();
    QVERIFY(bench.bCommand("pollanswer 08 00 07 00 00 00 00 00 00 00"));
    QVERIFY(bench.bRunUntil([&]() { return bench.row(0, 2) == QStringLiteral("  7"); }, 5000));
    samples.clear();
    const int requests = bench.window->m_oRequests.size();
    QVERIFY(bench.bPolled(requests + 10));
    QCOMPARE(samples.count(), 0);
    QVERIFY(bench.window->isOnline());
}

QTEST_MAIN(tst_novra_window)
