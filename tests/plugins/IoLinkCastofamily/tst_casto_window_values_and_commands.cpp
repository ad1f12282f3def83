#include "tst_casto_window.h"

void TestCastoWindow::refusesValuesWiderThanTheirField()
{
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    // 5,000,000 mm are 5e9 µm: more than four bytes hold. Nothing is cut, nothing sent.
    bench.vSetRange("SwitchingThresholdA2", 0.0, 1e7);
    bench.vEdit("SwitchingThresholdA2", 5000000.0);
    QVERIFY(bench.bRunUntil([&]() { return !m_oPrompts.isEmpty(); }, 10000));
    QVERIFY(m_oPrompts.first().contains(QLatin1String("does not fit")));
    QVERIFY(bench.bRunUntil([&]() { return bench.doubleValue("SwitchingThresholdA2") == 300.0; }, 10000));
    for (const QString& frame : bench.writes())
        QVERIFY2(!frame.startsWith(QLatin1String("09 24 3D")), qPrintable(frame));
    // A fraction finer than the device's micrometres is refused too, never rounded.
    m_oPrompts.clear();
    bench.vEdit("SwitchingThresholdA2", 12.3456);
    QVERIFY(bench.bRunUntil([&]() { return !m_oPrompts.isEmpty(); }, 10000));
    QVERIFY(bench.bRunUntil([&]() { return bench.doubleValue("SwitchingThresholdA2") == 300.0; }, 10000));
    for (const QString& frame : bench.writes())
        QVERIFY2(!frame.startsWith(QLatin1String("09 24 3D")), qPrintable(frame));
}

void TestCastoWindow::statusFlagsReadAndWriteTheirWords()
{
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    QtBoolPropertyManager* bools = bench.window->data()->poBoolManager;
    // Warning word 0x11; the error word 0xA0000000 has its top bit set and still counts.
    QVERIFY(bools->value(bench.property("SignalWarning")));
    QVERIFY(bools->value(bench.property("BOOLTooClose")));
    QVERIFY(!bools->value(bench.property("BOOLTooFar")));
    QVERIFY(bools->value(bench.property("BOOLErrShortCircuit")));
    QVERIFY(!bools->value(bench.property("ErrSignalWarning")));
    // A flag's edit writes its whole word.
    bools->setValue(bench.property("BOOLTooClose"), false);
    QVERIFY(bench.bRunUntil([&]() { return bench.nWritesOf("09 24 5A 00 00 00 00 00 01") == 1; }, 10000));
    bools->setValue(bench.property("BOOLErrTooFar"), true);
    QVERIFY(bench.bRunUntil([&]() { return bench.nWritesOf("09 24 5B 00 00 20 00 00 20") == 1; }, 10000));
    QVERIFY(m_oPrompts.isEmpty());
}

void TestCastoWindow::teachButtonReadsTheThresholdBack_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("write");
    QTest::addColumn<QStringList>("reads");  // "index:count" of the reads after the teach time
    // The taught threshold twice, its jump heights (each with its switch), window and switch
    // point, nothing of output 1.
    QTest::newRow("threshold 2") << "TEACHBUTTON2" << "06 24 55 00 00 01"
                                 << QStringList{"3D:2", "8C:2", "8D:2", "91:1", "92:1", "3C:0"};
    QTest::newRow("desired value") << "DesiredBUTTON" << "06 24 99 00 00 01" << QStringList{"98:1", "9A:1", "3D:0"};
    // The reference is taught and nothing is read back.
    QTest::newRow("reference") << "TEACHREFERENCEBUTTON" << "06 24 94 00 00 01" << QStringList{"3D:0", "3C:0", "8C:0"};
}

void TestCastoWindow::teachButtonReadsTheThresholdBack()
{
    QFETCH(QString, button);
    QFETCH(QString, write);
    QFETCH(QStringList, reads);
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    bench.window->buttonClicked(bench.property(qPrintable(button)));
    QVERIFY(bench.bRunUntil([&]() { return bench.nWritesOf(write) == 1; }, 10000));
    const int written = bench.received().size();
    QVERIFY(bench.bRunUntil([&]() { return bench.window->bTeachPending(); }, 5000));
    // The read-back has run when the teach timer is no longer pending.
    QVERIFY(bench.bRunUntil([&]() { return !bench.window->bTeachPending(); }, 10000));
    const QStringList frames = bench.received().mid(written);
    for (const QString& read : reads) {
        const QString index = read.section(QLatin1Char(':'), 0, 0);
        const int count = read.section(QLatin1Char(':'), 1).toInt();
        QCOMPARE(frames.filter(QRegularExpression(QStringLiteral("^05 .. 26 %1 00 00$").arg(index))).size(), count);
    }
    QVERIFY(m_oPrompts.isEmpty());
}

void TestCastoWindow::jumpHeightSwitchesWriteTheirLimit()
{
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    SensorWindow* window = bench.window.get();
    QtEnumPropertyManager* enums = window->data()->poEnumManager;
    // The sensor has no maximum (all ones): the switch reads "no limit".
    QCOMPARE(enums->value(bench.property("SSC1JumpHeightMaxNoLimit")), 0);
    enums->setValue(bench.property("TeachInMode1"), 3);
    QVERIFY(bench.bRunUntil([&]() { return bench.nWritesOf("06 24 5C 00 00 03") == 1; }, 10000));
    QVERIFY(!bPropertyShown(window, "SSC1JumpHeightMax"));
    // A limit: the variant's maximum (600 mm) in the entry and on the sensor (index 132).
    enums->setValue(bench.property("SSC1JumpHeightMaxNoLimit"), 1);
    QVERIFY(bench.bRunUntil([&]() { return bench.nWritesOf("09 24 84 00 00 00 09 27 C0") == 1; }, 10000));
    QVERIFY(bench.bRunUntil([&]() { return bPropertyShown(window, "SSC1JumpHeightMax"); }, 5000));
    QCOMPARE(bench.doubleValue("SSC1JumpHeightMax"), 600.0);
    // No limit again: all ones, and the entry is hidden.
    enums->setValue(bench.property("SSC1JumpHeightMaxNoLimit"), 0);
    QVERIFY(bench.bRunUntil([&]() { return bench.nWritesOf("09 24 84 00 00 FF FF FF FF") == 1; }, 10000));
    QVERIFY(bench.bRunUntil([&]() { return !bPropertyShown(window, "SSC1JumpHeightMax"); }, 5000));
    QVERIFY(m_oPrompts.isEmpty());
}

void TestCastoWindow::tagGoesInItsFrame()
{
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    QVERIFY(bench.window->bWriteTag(bench.property("FunctionTag"), QStringLiteral("AB")));
    QString expected = QStringLiteral("25 24 19 00 00 41 42");
    for (int i = 2; i < 32; ++i)
        expected += QStringLiteral(" 00");
    QCOMPARE(bench.nWritesOf(expected), 1);
    QVERIFY(bench.received().contains(QStringLiteral("02 52 25")));
}

void TestCastoWindow::deviceButtonsRunTheirCommands()
{
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    const int before = bench.received().size();
    bench.window->buttonClicked(bench.property("DEVICEBUTTON"));
    QCOMPARE(bench.nWritesOf("06 24 02 00 00 80"), 1);
    const QStringList frames = bench.received().mid(before);
    const int command = frames.indexOf(QStringLiteral("06 4A 24 02 00 00 80"));
    QVERIFY(command >= 15);
    for (int i = command - 16; i < command - 1; ++i)
        QCOMPARE(frames.at(i), QStringLiteral("02 70 22"));
    QCOMPARE(frames.at(command - 1), QStringLiteral("02 73 27"));
    // The closing frame, then every parameter read back.
    const int closing = frames.indexOf(QStringLiteral("02 52 25"), command);
    QVERIFY(closing > command);
    QVERIFY(!frames.mid(closing).filter(QRegularExpression("^05 .. 26 3D 00 00$")).isEmpty());
    QVERIFY(bench.window->isOnline());

    bench.window->buttonClicked(bench.property("LOCATORSTARTBUTTON"));
    QCOMPARE(bench.nWritesOf("06 24 02 00 00 7E"), 1);
    QVERIFY(m_oPrompts.isEmpty());

    // Back-to-box asks first; confirmed, the window ends offline.
    bench.window->buttonClicked(bench.property("BACKTOBOXBUTTON"));
    QCOMPARE(m_oPrompts.size(), 1);
    QCOMPARE(bench.nWritesOf("06 24 02 00 00 83"), 1);
    QVERIFY(!bench.window->isOnline());
    QCOMPARE(bench.window->data()->poPortCombo->currentText(), QStringLiteral("Offline"));
}

void TestCastoWindow::refusedCommandIsReported()
{
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    QVERIFY(bench.bCommand("writeerror 2 0 23"));
    bench.window->buttonClicked(bench.property("APPBUTTON"));
    QCOMPARE(m_oPrompts.size(), 1);
    QVERIFY2(m_oPrompts.first().contains(QLatin1String("refused")), qPrintable(m_oPrompts.first()));
    QVERIFY(bench.window->isOnline());
}

void TestCastoWindow::factoryResetReportsTheSensorsAnswer_data()
{
    QTest::addColumn<QByteArray>("knob");
    QTest::addColumn<QString>("warning");  // after the confirmation; empty: none
    QTest::newRow("taken") << QByteArray() << QString();
    QTest::newRow("refused") << QByteArray("writeerror 2 0 23") << "The sensor refused the factory reset (error 80 23).";
}

void TestCastoWindow::factoryResetReportsTheSensorsAnswer()
{
    QFETCH(QByteArray, knob);
    QFETCH(QString, warning);
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    if (!knob.isEmpty())
        QVERIFY(bench.bCommand(knob));
    bench.window->vRestoreFactorySettings();
    QCOMPARE(bench.received().count(QStringLiteral("06 6B 24 02 00 00 82")), 1);
    QStringList expected{QStringLiteral("All settings will be restored to factory defaults, continue ?")};
    if (!warning.isEmpty())
        expected << warning;
    QCOMPARE(m_oPrompts, expected);
    QVERIFY(bench.window->isOnline());
}

void TestCastoWindow::settingsFileKeepsValuesAndVariant()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("casto.wts"));
    SensorWindow source(castoSensor());
    source.enableTreeDataHandling(false);
    source.data()->poDoubleManager->setValue(find(&source, "SwitchingThresholdA2"), 12.5);
    source.data()->poEnumManager->setValue(find(&source, "PinFunctionA1"), 2);
    source.enableTreeDataHandling(true);
    source.chart()->setDataFromString(0, "1700000000000.000:12.500;", ';');
    QVERIFY(ChartSettingsFile(&source, source.oSettingsProfile()).bWrite(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    file.close();
    QVERIFY(text.contains(QStringLiteral("pluginid=\"IoLinkCastofamily\" sensorid=\"CL 300\" IsAnalog=\"0\" IsLowLow=\"0\"")));
    QVERIFY(!text.contains(QStringLiteral("ProductNameReadOnly=")));

    SensorWindow target(castoSensor());
    QVERIFY(target.bOpenSettings(path));
    QCOMPARE(target.data()->poDoubleManager->value(find(&target, "SwitchingThresholdA2")), 12.5);
    QCOMPARE(target.data()->poEnumManager->value(find(&target, "PinFunctionA1")), 2);
    QVERIFY(m_oPrompts.isEmpty());

    // The reduced variant travels with the file.
    QString reduced = text;
    reduced.replace(QStringLiteral("IsLowLow=\"0\""), QStringLiteral("IsLowLow=\"1\""));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(reduced.toUtf8());
    file.close();
    SensorWindow low(castoSensor());
    QVERIFY(low.bOpenSettings(path));
    QVERIFY(low.bReduced());
    QVERIFY(!bPropertyShown(&low, "DetectionRangeFar"));
    QCOMPARE(low.dMaxRange(), 1000.0);
    // The reduced variant has no hold of the measurement: row 15 is hidden, the others stay.
    QVERIFY(low.poProcessDataItem(15)->isHidden());
    QVERIFY(!target.poProcessDataItem(15)->isHidden());
    for (int row = 0; row < 15; ++row) {
        if (QTreeWidgetItem* item = low.poProcessDataItem(row))
            QCOMPARE(item->isHidden(), target.poProcessDataItem(row)->isHidden());
    }
    QCOMPARE(low.data()->poEnumManager->enumNames(find(&low, "PinFunctionA1")).size(), 6);
    // Neither the intensity nor the signal plot can be shown.
    for (int docked = 0; docked < 2; ++docked) {
        QVERIFY(!low.chart()->getDockChartItem(docked)->toggleViewAction()->isEnabled());
        QVERIFY(target.chart()->getDockChartItem(docked)->toggleViewAction()->isEnabled());
    }
    // A file that does not name the variant clears the flag, leaving entries and lists.
    QString unnamed = text;
    unnamed.replace(QStringLiteral(" IsLowLow=\"0\""), QString());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(unnamed.toUtf8());
    file.close();
    QVERIFY(low.bOpenSettings(path));
    QVERIFY(!low.bReduced());
    QVERIFY(!bPropertyShown(&low, "DetectionRangeFar"));
    QVERIFY(low.chart()->getDockChartItem(0)->toggleViewAction()->isEnabled());
    QCOMPARE(low.data()->poEnumManager->enumNames(find(&low, "PinFunctionA1")).size(), 6);

    // Another family's file changes nothing.
    QString foreign = text;
    foreign.replace(QStringLiteral("IoLinkCastofamily"), QStringLiteral("IoLinkEskarfamily"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(foreign.toUtf8());
    file.close();
    SensorWindow other(castoSensor());
    QVERIFY(!other.bOpenSettings(path));
    QCOMPARE(m_oPrompts, QStringList{"The selected settings are not for the current sensor"});
    QCOMPARE(other.data()->poDoubleManager->value(find(&other, "SwitchingThresholdA2")), 300.0);
    QVERIFY(!other.bReduced());
}

void TestCastoWindow::settingsFileKeepsTagsAsUtf8()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tags.wts"));
    const QString tag = QString::fromUtf8("Pr\u00fcfstand \u03a9");
    SensorWindow source(castoSensor());
    source.enableTreeDataHandling(false);
    source.data()->poEditStringManager->setValue(find(&source, "FunctionTag"), tag);
    source.enableTreeDataHandling(true);
    QVERIFY(ChartSettingsFile(&source, source.oSettingsProfile()).bWrite(path));
    SensorWindow target(castoSensor());
    QVERIFY(target.bOpenSettings(path));
    QCOMPARE(target.data()->poEditStringManager->value(find(&target, "FunctionTag")), tag);
    QVERIFY(m_oPrompts.isEmpty());
}

void TestCastoWindow::refusedSettingsFileChangesNothing_data()
{
    QTest::addColumn<QString>("from");  // replaced in a saved file ...
    QTest::addColumn<QString>("to");    // ... by this
    QTest::addColumn<QString>("message");
    QTest::newRow("not a settings file") << "<root " << "<rot " << "The selected settings are corupted";
    QTest::newRow("another family") << "IoLinkCastofamily" << "IoLinkEskarfamily"
                                    << "The selected settings are not for the current sensor";
    QTest::newRow("another sensor") << "sensorid=\"CL 300\"" << "sensorid=\"CL 100\""
                                    << "The selected settings are not for the current sensor";
}

void TestCastoWindow::refusedSettingsFileChangesNothing()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("refused.wts"));
    SensorWindow source(castoSensor());
    source.enableTreeDataHandling(false);
    source.data()->poDoubleManager->setValue(find(&source, "SwitchingThresholdA1"), 123.0);
    source.enableTreeDataHandling(true);
    QVERIFY(ChartSettingsFile(&source, source.oSettingsProfile()).bWrite(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    QVERIFY(text.contains(from));
    text.replace(from, to);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
    file.close();
    SensorWindow target(castoSensor());
    QVERIFY(!target.bOpenSettings(path));
    QCOMPARE(m_oPrompts, QStringList{message});
    QCOMPARE(target.data()->poDoubleManager->value(find(&target, "SwitchingThresholdA1")), 200.0);
}

void TestCastoWindow::outputModeShowsItsEntries()
{
    // Offline edits follow the rules at once; nothing is sent.
    SensorWindow window(castoSensor());
    QVERIFY(bPropertyShown(&window, "SwitchingThresholdA1"));
    QVERIFY(!bPropertyShown(&window, "LowerThresholdA1"));
    QVERIFY(bPropertyShown(&window, "HysteresisA1"));
    window.data()->poEnumManager->setValue(find(&window, "TeachInMode1"), 2);
    QVERIFY(bPropertyShown(&window, "LowerThresholdA1"));
    QVERIFY(bPropertyShown(&window, "UpperThresholdA1"));
    window.data()->poEnumManager->setValue(find(&window, "HysteresisMode1"), 0);
    QVERIFY(!bPropertyShown(&window, "HysteresisA1"));
}

void TestCastoWindow::marksAreFixedInReadMode()
{
    SensorWindow window(castoSensor());
    Utils::ThresholdWindowWidgetUniversal* marks = window.poThresholdWidget(CastoChartProfile::DistancePlot);
    QVERIFY(marks && marks->poMark(Utils::ThresholdWindowWidget::LowerMark));
    for (const bool readMode : {true, false}) {
        window.form()->actionRead->setChecked(readMode);
        window.data()->poEnumManager->setValue(find(&window, "TeachInMode1"), readMode ? 2 : 1);
        QCOMPARE(marks->poMark(Utils::ThresholdWindowWidget::LowerMark)->bMovable(), !readMode);
    }
}

void TestCastoWindow::silentFactoryResetIsReported()
{
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    QVERIFY(bench.bCommand("silent 1"));
    bench.window->vRestoreFactorySettings();
    // Never reported as done: the sensor said nothing, the window is offline.
    QVERIFY2(m_oPrompts.contains(QStringLiteral("The sensor did not confirm the factory reset.")),
             qPrintable(m_oPrompts.join(QLatin1Char('|'))));
    QVERIFY(!bench.window->isOnline());
}

void TestCastoWindow::catalogueDefaultsKeepFractionsAndTruth()
{
    SensorWindow window(castoSensor());
    QCOMPARE(window.data()->poDoubleManager->value(find(&window, "LowerThresholdA1")), 2.5);
    QVERIFY(window.data()->poBoolManager->value(find(&window, "BOOLErrNoData")));
    QVERIFY(!window.data()->poBoolManager->value(find(&window, "BOOLErrTooFar")));
}

void TestCastoWindow::writeAllWritesValuesAndTagsOnly()
{
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    const int before = bench.writes().size();
    bench.window->vWriteAllSettings(true);
    const QStringList writes = bench.writes().mid(before);
    QVERIFY(writes.contains(QStringLiteral("09 24 3D 00 00 00 04 93 E0")));  // 300 mm
    QVERIFY(writes.contains(QStringLiteral("06 24 3E 00 00 01")));           // pin function 1
    // Each tag once through the tag frame; no other text, no button, no status flag.
    for (const char* tag : {"25 24 18 ", "25 24 19 ", "25 24 1A "})
        QCOMPARE(writes.filter(QRegularExpression(QLatin1Char('^') + QLatin1String(tag))).size(), 1);
    QVERIFY(writes.filter(QRegularExpression("^06 24 5[45] ")).isEmpty());
    QVERIFY(writes.filter(QRegularExpression("^06 24 02 ")).isEmpty());
    QVERIFY(writes.filter(QRegularExpression("^.. 24 12 ")).isEmpty());
    QVERIFY2(m_oPrompts.isEmpty(), qPrintable(m_oPrompts.join('|')));
}

void TestCastoWindow::editShowsItsOutput_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<double>("value");  // a double, or an item for lists
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::newRow("threshold of output 2") << "SwitchingThresholdA2" << 120.0 << 0 << 1;
    QTest::newRow("hysteresis of output 1") << "HysteresisA1" << 3.0 << 1 << 0;
    QTest::newRow("mode of output 2") << "TeachInMode2" << 2.0 << 0 << 1;
    QTest::newRow("no output") << "DetectionRangeFar" << 900.0 << 1 << 0;
    QTest::newRow("error output") << "ErrorWarning2" << 3.0 << 1 << 1;
}

void TestCastoWindow::editShowsItsOutput()
{
    QFETCH(QString, id);
    QFETCH(double, value);
    QFETCH(int, before);
    QFETCH(int, after);
    // Offline: the edit goes through the send delay; the chart follows its output.
    SensorWindow window(castoSensor());
    window.outputCombo()->setCurrentIndex(before);
    QtProperty* property = find(&window, qPrintable(id));
    QVERIFY(property);
    if (property->propertyManager() == window.data()->poEnumManager)
        window.data()->poEnumManager->setValue(property, int(value));
    else
        window.data()->poDoubleManager->setValue(property, value);
    QVERIFY(window.poSendDelayTimer()->isActive());
    QTRY_VERIFY(!window.poSendDelayTimer()->isActive());
    QCOMPARE(window.outputCombo()->currentIndex(), after);
}

void TestCastoWindow::errorOutputsShowTheirItem()
{
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    // Read: code 4 is item 3, code 29 item 13; code 30 names no item and leaves no tool tip.
    QtEnumPropertyManager* enums = bench.window->data()->poEnumManager;
    QCOMPARE(enums->value(bench.property("ErrorWarning2")), 3);
    QCOMPARE(bench.window->poProcessDataItem(9)->toolTip(0), QStringLiteral("Object too close"));
    QCOMPARE(enums->value(bench.property("ErrorWarning3")), 13);
    QCOMPARE(bench.window->poProcessDataItem(10)->toolTip(0), QStringLiteral("Short circuit"));
    QCOMPARE(bench.window->poProcessDataItem(11)->toolTip(0), QString());
    // Written: item 7 is code 17 at index 100; the tool tip follows, the chart's output stays.
    bench.window->outputCombo()->setCurrentIndex(1);
    enums->setValue(bench.property("ErrorWarning1"), 7);
    QVERIFY(bench.bRunUntil([&]() { return bench.nWritesOf("06 24 64 00 00 11") == 1; }, 10000));
    QCOMPARE(bench.window->poProcessDataItem(8)->toolTip(0), QStringLiteral("Fatal error"));
    QCOMPARE(bench.window->outputCombo()->currentIndex(), 1);
    // A language change gives the tool tips in the new language.
    Morlix::Globals::setLanguage("de");
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(bench.window.get(), &change);
    QCOMPARE(bench.window->poProcessDataItem(8)->toolTip(0), QStringLiteral("Schwerer Fehler"));
    QCOMPARE(bench.window->poProcessDataItem(10)->toolTip(0), QStringLiteral("Kurzschluss"));
    QVERIFY(m_oPrompts.isEmpty());
}

void TestCastoWindow::teachLockKeepsTheOtherBits()
{
    Bench bench;
    bench.oSimArguments = QStringList{"--set", "86:0=0B"};
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    QtEnumPropertyManager* enums = bench.window->data()->poEnumManager;
    QCOMPARE(enums->value(bench.property("TeachLoked")), 0);  // bit 2 of 0x0B
    // Locking sets bit 2 of the word read; unlocking clears it again. Index 86.
    enums->setValue(bench.property("TeachLoked"), 1);
    QVERIFY(bench.bRunUntil([&]() { return bench.nWritesOf("06 24 56 00 00 0F") == 1; }, 10000));
    enums->setValue(bench.property("TeachLoked"), 0);
    QVERIFY(bench.bRunUntil([&]() { return bench.nWritesOf("06 24 56 00 00 0B") == 1; }, 10000));
    QVERIFY(m_oPrompts.isEmpty());
}

void TestCastoWindow::analogueTeachPointsFollowTheTeachMode()
{
    Bench bench;
    bench.oSimArguments = QStringList{"--model", "CL 300 analogue"};
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    SensorWindow* window = bench.window.get();
    QtDoublePropertyManager* doubles = window->data()->poDoubleManager;
    // Two points: their entries and teach buttons; the distance plot spans the two points.
    QVERIFY(bPropertyShown(window, "AnalogPointsDistance"));
    QVERIFY(bPropertyShown(window, "ANALOGTEACHBUTTON1"));
    QVERIFY(!bPropertyShown(window, "AnalogPointsTolerance"));
    QVERIFY(!bPropertyShown(window, "ANALOGTEACHBUTTON3"));
    QCOMPARE(window->chart()->getYLeftMax(CastoChartProfile::DistancePlot), 200.0);
    QCOMPARE(doubles->minimum(bench.property("analog0V")), window->oVariant().dMinRange);
    QCOMPARE(doubles->maximum(bench.property("analog10V")), window->dMaxRange());

    // A point with its tolerance: written (index 104), then the other entries and the range.
    window->data()->poEnumManager->setValue(bench.property("analogTeachMode"), 1);
    QVERIFY(bench.bRunUntil([&]() { return bench.nWritesOf("06 24 68 00 00 01") == 1; }, 10000));
    QVERIFY(bench.bRunUntil([&]() { return bPropertyShown(window, "AnalogPointsTolerance"); }, 5000));
    QVERIFY(!bPropertyShown(window, "AnalogPointsDistance"));
    QVERIFY(bPropertyShown(window, "ANALOGTEACHBUTTON3"));
    QCOMPARE(window->chart()->getYLeftMax(CastoChartProfile::DistancePlot), window->dMaxRange());
    QCOMPARE(doubles->minimum(bench.property("analog0VTolerance")), 1.0);

    // Teaching the point writes 3 to its button and reads the taught point back.
    QVERIFY(bench.bCommand("set 106 1 000249F0"));  // 150 mm
    window->buttonClicked(bench.property("ANALOGTEACHBUTTON3"));
    QVERIFY(bench.bRunUntil([&]() { return bench.nWritesOf("06 24 6D 00 00 03") == 1; }, 10000));
    QVERIFY(bench.bRunUntil([&]() { return bench.doubleValue("analog5V") == 150.0; }, 15000));
    QVERIFY(m_oPrompts.isEmpty());
}

void TestCastoWindow::analogueTeachModeNeedsAnAnalogueOutput()
{
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    // Without an analogue output the teach mode is written as 0.
    bench.window->data()->poEnumManager->setValue(bench.property("analogTeachMode"), 1);
    QVERIFY(bench.bRunUntil([&]() { return bench.nWritesOf("06 24 68 00 00 00") == 1; }, 10000));
    QVERIFY(m_oPrompts.isEmpty());
}

void TestCastoWindow::detectionWindowStaysOpen()
{
    SensorWindow window(castoSensor());
    QtDoublePropertyManager* doubles = window.data()->poDoubleManager;
    doubles->setValue(find(&window, "DetectionRangeFar"), 500.0);
    doubles->setValue(find(&window, "DetectionRangeNear"), 600.0);
    QCOMPARE(doubles->value(find(&window, "DetectionRangeNear")), 0.0);
    doubles->setValue(find(&window, "DetectionRangeNear"), 100.0);
    QCOMPARE(doubles->value(find(&window, "DetectionRangeNear")), 100.0);
    // A far limit beyond the measuring range means none: the marks show it so.
    QtProperty* far = find(&window, "DetectionRangeFar");
    window.enableTreeDataHandling(false);
    doubles->setValue(far, 2000.0);
    window.enableTreeDataHandling(true);
    window.outputCombo()->setCurrentIndex(1);
    QCOMPARE(doubles->value(far), 30000.0);
    // So does an edit in write mode beyond the range.
    window.form()->actionRead->setChecked(false);
    window.form()->actionWritePermanent->setChecked(true);
    doubles->setValue(far, 1500.0);
    QTRY_VERIFY(!window.poSendDelayTimer()->isActive());
    QCOMPARE(doubles->value(far), 30000.0);
}

void TestCastoWindow::measurementUnitFollowsOutsideReadMode_data()
{
    QTest::addColumn<bool>("readMode");
    QTest::addColumn<bool>("writeMode");
    QTest::addColumn<int>("layout");
    QTest::newRow("read mode") << true << false << int(CorvelSensorPlugin::Core::CastoDecoder::Layout::Distance32);
    QTest::newRow("neither") << false << false << int(CorvelSensorPlugin::Core::CastoDecoder::Layout::Distance24);
    QTest::newRow("write mode") << false << true << int(CorvelSensorPlugin::Core::CastoDecoder::Layout::Distance24);
}

void TestCastoWindow::measurementUnitFollowsOutsideReadMode()
{
    QFETCH(bool, readMode);
    QFETCH(bool, writeMode);
    QFETCH(int, layout);
    SensorWindow window(castoSensor());
    window.form()->actionRead->setChecked(readMode);
    window.form()->actionWritePermanent->setChecked(writeMode);
    window.data()->poEnumManager->setValue(find(&window, "MesurementUnit"), 2);
    QTRY_VERIFY(!window.poSendDelayTimer()->isActive());
    QCOMPARE(int(window.eLayout()), layout);
}
