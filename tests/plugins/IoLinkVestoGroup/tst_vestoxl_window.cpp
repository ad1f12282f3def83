#include "tst_vestoxl_window.h"

void TestVestoxLWindow::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    Morlix::Globals::setLanguage("en");
    m_poPrompts = std::make_unique<PromptRecorder>();
    m_poPrompts->button = QMessageBox::Ok;
}

void TestVestoxLWindow::treeFromCatalogue()
{
    DeviceWindow window(vestoSensor("VXL 50"), 1);
    // Addresses "index;subIndex;size"; categories carry none.
    QCOMPARE(window.addressMap().value(QStringLiteral("FrequencyMin1")), QStringLiteral("67;0;9"));
    QCOMPARE(window.addressMap().value(QStringLiteral("A1SetPointLow")), QStringLiteral("66;0;23"));
    QCOMPARE(window.addressMap().value(QStringLiteral("LocationTag")), QStringLiteral("72;0;69"));
    QVERIFY(!window.addressMap().contains(QStringLiteral("Output1")));
    // The application tag is a free text: no choice list, unlike the other editable tags.
    QVERIFY(!window.propertyItems().contains(QStringLiteral("AppSpecificTag")));
    QVERIFY(window.propertyItems().contains(QStringLiteral("FunctionTag")));
    QVERIFY(window.poFindSubProperty(window.data()->poRootProperty, "TEACHBUTTONAir"));
    QCOMPARE(window.objectName(), QStringLiteral("SensorWindow"));
    // An edit goes out 920 ms after the last one (scaled like every fixed wait of the tests).
    QCOMPARE(window.poSendDelayTimer()->interval(), Utils::Platform::Pause::scaled(VestoxLWindow::SendDelayMs));
}

// One process-data dock with its three groups, each holding its rows: the level under
// "Measurement Data", the four state bits under "Device to Master", the LED colour under
// "Measured Value Settings" (in German too). No observation dock, neither shown nor offered on the
// tool bar, also after presentation mode.
void TestVestoxLWindow::processDataDock_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("normallyOpen");
    QTest::newRow("English") << "en" << QStringList{"Measurement Data", "Device to Master", "Measured Value Settings"}
                             << QStringList{"Level %", "Output 1", "Output 2", "Signal", "Error", "LED colour"}
                             << "Normally open";
    QTest::newRow("German") << "de" << QStringList{"Messdaten", "Gerät an Master", "Messwerteinstellungen"}
                            << QStringList{"Füllstand %", "Ausgang 1", "Ausgang 2", "Signal", "Fehler", "LED-Farbe"}
                            << "Schließer";
}

void TestVestoxLWindow::processDataDock()
{
    QFETCH(QString, language);
    QFETCH(QStringList, groups);
    QFETCH(QStringList, rows);
    QFETCH(QString, normallyOpen);
    DeviceWindow window(vestoSensor("VXL 50"), 1);
    // The language switched as the program switches it: translator, language, change event (the
    // translator stays until the end: removing it is a change back).
    QTranslator german;
    QVERIFY(german.load(qEnvironmentVariable("KALVIO_BIN_DIR") + QStringLiteral("/../translations/KalvioSensors_de.qm")));
    struct English
    {
        QTranslator* translator;
        ~English()
        {
            QCoreApplication::removeTranslator(translator);
            Morlix::Globals::setLanguage("en");
        }
    } english{&german};
    if (language == QLatin1String("de")) {
        QCoreApplication::installTranslator(&german);
        Morlix::Globals::setLanguage("de");
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&window, &change);
    }
    window.resize(1100, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    auto* dock = window.findChild<QDockWidget*>(QStringLiteral("processdata"));
    QVERIFY(dock && dock->isVisible());
    auto* tree = dock->findChild<QTreeWidget*>();
    QVERIFY(tree);
    QStringList captions;
    QStringList children;
    for (int group = 0; group < tree->topLevelItemCount(); ++group) {
        QTreeWidgetItem* item = tree->topLevelItem(group);
        captions << item->text(0);
        QVERIFY2(item->childCount() > 0, qPrintable(item->text(0)));
        for (int row = 0; row < item->childCount(); ++row)
            children << item->child(row)->text(0).trimmed();
    }
    QCOMPARE(captions, groups);
    QCOMPARE(children, rows);
    // The tree's item texts in the window's language, umlauts and all.
    QCOMPARE(window.data()->poEnumManager->enumNames(window.poFindSubProperty(window.data()->poRootProperty, "NONCA1")).first(),
             normallyOpen);
    // The LED colour row waits for the device's colour without a tick box.
    QTreeWidgetItem* led = window.poProcessDataItem(VestoxLWindow::LedRow);
    QVERIFY(led && led->parent() == tree->topLevelItem(2));
    QVERIFY(!led->data(VestoxLWindow::ValueColumn, Qt::CheckStateRole).isValid());

    for (bool presentation : {true, false}) {
        window.vSensorUpdate(presentation);
        for (QDockWidget* other : window.findChildren<QDockWidget*>()) {
            if (other->objectName() != QLatin1String("observation"))
                continue;
            QVERIFY(!other->isVisible());
            QVERIFY(!other->toggleViewAction()->isVisible());
        }
    }
    QVERIFY(dock->isVisible());

    // With a folder given, a picture of the window for a look by eye.
    const QString shots = qEnvironmentVariable("KALVIO_SHOT_DIR");
    if (!shots.isEmpty())
        QVERIFY(window.grab().save(shots + QStringLiteral("/vestoxl-%1.png").arg(language)));
}

void TestVestoxLWindow::visibilityRules_data()
{
    QTest::addColumn<int>("trigger1");
    QTest::addColumn<int>("trigger2");
    QTest::addColumn<int>("outputType2");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    const QStringList window1{"A1TimeDelayAdaptiveWindow", "FrequencyMin1", "FrequencyMax1"};
    const QStringList points1{"A1TimeDelayAdaptive", "A1SetPointLow", "A1SetPointHigh", "A1AdvancedAdaptiveTrigger",
                              "A1TriggerDistance", "A1StarLevel"};
    const QStringList window2{"A2TimeDelayAdaptiveWindow", "FrequencyMin2", "FrequencyMax2"};
    const QStringList points2{"A2TimeDelayAdaptive", "A2SetPointLow", "A2SetPointHigh", "A2StarLevel"};
    const QStringList channelButtons{"TEACHBUTTONCh1", "TEACHBUTTONCh2"};
    const QStringList triggerButtons{"TEACHBUTTONTriggerZero", "TEACHBUTTONTriggeTank"};
    QTest::newRow("both frequency windows") << 0 << 0 << 0 << window1 + window2 + channelButtons
                                            << points1 + points2 + triggerButtons + QStringList{"SensorAnalog"};
    QTest::newRow("both set points") << 1 << 1 << 0 << points1 + points2 + triggerButtons
                                     << window1 + window2 + channelButtons;
    // Output 2 comes last: the buttons it hides stay hidden, those it shows stay shown.
    QTest::newRow("output 1 window, output 2 set points")
        << 0 << 1 << 0 << window1 + points2 + triggerButtons << points1 + window2 + channelButtons;
    QTest::newRow("output 1 set points, output 2 window")
        << 1 << 0 << 0 << points1 + window2 + channelButtons << window1 + points2 + triggerButtons;
    QTest::newRow("analogue output 2") << 0 << 0 << 4 << QStringList{"SensorAnalog", "A2AnalogOutReverse"}
                                       << points2;
    QTest::newRow("push-pull output 2") << 0 << 0 << 2 << QStringList() << QStringList{"SensorAnalog"};
}

void TestVestoxLWindow::visibilityRules()
{
    QFETCH(int, trigger1);
    QFETCH(int, trigger2);
    QFETCH(int, outputType2);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    // Offline edits apply the rules at once.
    DeviceWindow window(vestoSensor("VXL 50"), 1);
    QtEnumPropertyManager* enums = window.data()->poEnumManager;
    auto set = [&](const char* id, int value) {
        enums->setValue(window.poFindSubProperty(window.data()->poRootProperty, id), value);
    };
    // Through the other value first, so each edit is a change.
    set("A1TriggerType", 1 - trigger1);
    set("A1TriggerType", trigger1);
    set("A2TriggerType", 1 - trigger2);
    set("A2TriggerType", trigger2);
    set("PNPNPN2", outputType2 == 0 ? 1 : 0);
    set("PNPNPN2", outputType2);
    for (const QString& id : shown)
        QVERIFY2(bPropertyShown(&window, qPrintable(id)), qPrintable(id + " hidden"));
    for (const QString& id : hidden)
        QVERIFY2(!bPropertyShown(&window, qPrintable(id)), qPrintable(id + " shown"));
}

void TestVestoxLWindow::sensorToPcReadsRecords()
{
    // As the simulated sensor holds them (tools/sim/devices/vestoxl-level.json).
    const QList<QPair<const char*, QString>> expected{
        {"A1TimeDelayAdaptiveWindow", "100"},   {"A2TimeDelayAdaptive", "400"},
        {"A1SetPointHigh", "80"},               {"A2AdvancedAdaptiveTrigger", "2"},  // the device's 3
        {"A2StarLevel", "50"},                  {"FrequencyMax1", "90"},
        {"FrequencyMin2", "20"},                {"NONCA2", "1"},
        {"A1TriggerType", "0"},                 // the device's 02
        {"A2TriggerType", "1"},                 // the device's 50
        {"PNPNPN2", "4"},                       {"Hysteresis2", "3"},
        {"A2AnalogOutReverse", "1"},            // the device's 2
        {"A2SwitchAnalogOutputZoomTo", "100"},  {"AppSpecificTag", "Tank 3"},
        {"FunctionTag", "Fill"},                {"LocationTag", "Hall 2"},
        {"SerialNumberReadOnly", "SN 004711"},  {"FirmwareRevisionReadOnly", "FW 1.4"}};
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnect();
    QVERIFY(bench.window->isOnline());
    for (const auto& entry : expected)
        QVERIFY2(bench.text(entry.first) == entry.second,
                 qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(entry.first), bench.text(entry.first))));
    // Each record read once, at its index (read request 26, index low, high, sub-index).
    const QStringList frames = bench.framesReceived();
    for (const char* read : {"05 26 43 00 00", "05 26 42 00 00", "05 26 48 00 00", "05 26 4A 00 00"})
        QCOMPARE(frames.count(QString::fromLatin1(read)), 1);
    // The rules follow the values read: output 2 on set points, its analogue group shown.
    QVERIFY(bPropertyShown(bench.window.get(), "A2SetPointLow"));
    QVERIFY(bPropertyShown(bench.window.get(), "SensorAnalog"));
    QVERIFY(!bPropertyShown(bench.window.get(), "FrequencyMin2"));
    QVERIFY(bench.writes().isEmpty());
    // With a folder given, a picture of the connected window for a look by eye.
    const QString shots = qEnvironmentVariable("KALVIO_SHOT_DIR");
    if (!shots.isEmpty()) {
        bench.window->resize(1300, 850);
        bench.window->show();
        Bench::bRunUntil([] { return false; }, 1500);
        QVERIFY(bench.window->grab().save(shots + QStringLiteral("/vesto-window.png")));
    }
}

void TestVestoxLWindow::editWritesItsRecord_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("written");  // count byte, 24, index, sub-index, the record; empty: none
    QTest::addColumn<QString>("refusal");
    QTest::newRow("frequency min 1 in tenths") << "FrequencyMin1" << QVariant(12.3) << "09 24 43 00 00 00 7B 03 84" << "";
    QTest::newRow("frequency max 1 with min 1") << "FrequencyMax1" << QVariant(50.0) << "09 24 43 00 00 00 64 01 F4" << "";
    QTest::newRow("a fraction tenths cannot hold") << "FrequencyMin1" << QVariant(12.34) << "" << "not a multiple";
    QTest::newRow("teach channels: air is 80") << "TeachChannels" << QVariant(3) << "06 24 40 00 00 80" << "";
    QTest::newRow("trigger type 1: set points is 80") << "A1TriggerType" << QVariant(1) << "07 24 45 00 00 00 80" << "";
    QTest::newRow("trigger type 2: window is 02") << "A2TriggerType" << QVariant(0) << "07 24 46 00 00 01 02" << "";
    QTest::newRow("adaptive trigger: third choice is 3")
        << "A1AdvancedAdaptiveTrigger" << QVariant(2)
        << "17 24 42 00 00 00 C8 03 20 03 00 32 01 F4 00 C8 03 20 03 00 32 01 F4" << "";
    QTest::newRow("analogue direction one up") << "A2AnalogOutReverse" << QVariant(0) << "0A 24 4A 00 00 01 00 00 03 E8"
                                               << "";
    QTest::newRow("delays, 16 bits each") << "A2TimeDelayAdaptive" << QVariant(1000)
                                          << "0D 24 41 00 00 00 64 00 C8 01 2C 03 E8" << "";
    QTest::newRow("over 16 bits") << "A2SwitchAnalogOutputZoomTo" << QVariant(6553.6) << "" << "does not fit";
}

void TestVestoxLWindow::editWritesItsRecord()
{
    QFETCH(QString, id);
    QFETCH(QVariant, value);
    QFETCH(QString, written);
    QFETCH(QString, refusal);
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    bench.vSetRange("A2SwitchAnalogOutputZoomTo", 0.0, 10000.0);
    const QString before = bench.text(qPrintable(id));
    const int from = bench.nFramesReceived();
    bench.vEditAny(qPrintable(id), value);
    if (!written.isEmpty()) {
        QVERIFY(Bench::bRunUntil([&] { return !bench.writes().isEmpty(); }, 10000));
        QCOMPARE(bench.writes(), QStringList{written});
        // Confirmed by the master's write result.
        QVERIFY(Bench::bRunUntil([&] { return bench.framesReceived(from).contains(QStringLiteral("02 25")); }, 10000));
        QVERIFY(prompts().isEmpty());
        return;
    }
    // Refused: nothing sent, the user told why, the tree back at the sensor's value.
    QVERIFY2(Bench::bRunUntil([&] { return bPrompted(refusal); }, 10000),
             qPrintable(prompts().join(" | ") + " / " + bench.writes().join(" | ") + " / " + bench.text(qPrintable(id))));
    QVERIFY(bench.writes().isEmpty());
    QCOMPARE(bench.text(qPrintable(id)), before);
}

void TestVestoxLWindow::noRecordSendsNothing()
{
    // An id outside the records has nothing to write: no bytes, and no reason (not refused).
    {
        DeviceWindow window(vestoSensor("VXL 50"), 1);
        QByteArray data;
        QString error;
        QtProperty* serial = window.poFindSubProperty(window.data()->poRootProperty, "SerialNumberReadOnly");
        window.vDeviceRecord(serial, QStringLiteral("X"), &data, &error);
        QVERIFY(data.isEmpty());
        QVERIFY(error.isEmpty());
        QtProperty* frequency = window.poFindSubProperty(window.data()->poRootProperty, "FrequencyMax1");
        window.vDeviceRecord(frequency, 12.5, &data, &error);
        QCOMPARE(data.toHex(' '), QByteArray("00 64 00 7d"));
        // A teach button's bytes are its system command.
        QtProperty* teach = window.poFindSubProperty(window.data()->poRootProperty, "TEACHBUTTONAir");
        window.vDeviceRecord(teach, QString(), &data, &error);
        QCOMPARE(data.toHex(' '), QByteArray("a0"));
    }
    // A later edit goes out on its own, after the teach command.
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    bench.window->prepareForDelayChange(bench.property("TEACHBUTTONAir"), QString());
    bench.window->sendDelayValue();
    bench.vEditAny("Hysteresis1", 4.5);
    QVERIFY(Bench::bRunUntil([&] { return bench.writes().size() >= 2; }, 10000));
    QCOMPARE(bench.writes(), (QStringList{"06 24 02 00 00 A0", "09 24 49 00 00 00 2D 00 1E"}));
}

void TestVestoxLWindow::readKeepsTreeWithoutRecord_data()
{
    QTest::addColumn<QByteArray>("knob");
    QTest::newRow("a short record") << QByteArray("set 67 0 00 7B");
    QTest::newRow("no answer") << QByteArray("silentafter 0");
}

void TestVestoxLWindow::readKeepsTreeWithoutRecord()
{
    QFETCH(QByteArray, knob);
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnect();
    QVERIFY(bench.window->isOnline());
    bench.window->enableTreeDataHandling(false);
    bench.window->data()->poDoubleManager->setValue(bench.property("FrequencyMin1"), 33.0);
    bench.window->data()->poDoubleManager->setValue(bench.property("FrequencyMax1"), 44.0);
    bench.window->enableTreeDataHandling(true);
    bench.window->enableStatusChecking(false);
    QVERIFY(bench.bCommand(knob));
    QVERIFY(!bench.window->bReadParameter(QStringLiteral("FrequencyMin1"), false));
    QCOMPARE(bench.doubleValue("FrequencyMin1"), 33.0);
    QCOMPARE(bench.doubleValue("FrequencyMax1"), 44.0);
}

void TestVestoxLWindow::triggerTypeReadBack_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("triggerType");
    QTest::newRow("02: frequency window") << QByteArray("01 02") << 0;
    QTest::newRow("50: set points") << QByteArray("01 50") << 1;
    QTest::newRow("80, as written for set points") << QByteArray("01 80") << 1;
}

void TestVestoxLWindow::triggerTypeReadBack()
{
    QFETCH(QByteArray, stored);
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnect();
    QVERIFY(bench.window->isOnline());
    bench.window->enableStatusChecking(false);
    QVERIFY(bench.bCommand("set 69 0 " + stored));
    // Read through the record's lead: both members set.
    QVERIFY(bench.window->bReadParameter(QStringLiteral("NONCA1"), false));
    QCOMPARE(bench.text("NONCA1"), QStringLiteral("1"));
    QTEST(bench.text("A1TriggerType").toInt(), "triggerType");
}

void TestVestoxLWindow::frequencyMarks()
{
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    // Output 1 on its frequency window: its marks at the window; output 2 on set points: none.
    // (Marks are widgets on the plot: shown only in a shown window.)
    bench.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(bench.window.get()));
    Utils::ThresholdWindowWidgetUniversal* first = bench.window->poThresholdWidget(0);
    Utils::ThresholdWindowWidgetUniversal* second = bench.window->poThresholdWidget(1);
    QVERIFY(first && second);
    QVERIFY(first->isLowerMarkVisible() && first->isUpperMarkVisible());
    QCOMPARE(first->getLowerMark(), 10.0);
    QCOMPARE(first->getUpperMark(), 90.0);
    QVERIFY(!second->isLowerMarkVisible() && !second->isUpperMarkVisible());
    // Dragged below 0 the minimum is 0; a mark between tenths gives the nearest tenth. Both
    // drags within the send delay: the record goes out with both.
    bench.window->vWriteChartThreshold(0, 0, -5.0);
    QCOMPARE(bench.doubleValue("FrequencyMin1"), 0.0);
    bench.window->vWriteChartThreshold(0, 1, 55.55);
    QCOMPARE(bench.doubleValue("FrequencyMax1"), 55.6);
    QVERIFY(Bench::bRunUntil([&] { return !bench.writes().isEmpty(); }, 10000));
    QVERIFY(Bench::bRunUntil([&] { return !bench.window->poSendDelayTimer()->isActive(); }, 10000));
    for (const QString& frame : bench.writes())
        QCOMPARE(frame, QStringLiteral("09 24 43 00 00 00 00 02 2C"));
    // Output 2 switched to its frequency window: its marks appear.
    bench.vEditAny("A2TriggerType", 0);
    QVERIFY(Bench::bRunUntil([&] { return second->isLowerMarkVisible(); }, 10000));
    QCOMPARE(second->getUpperMark(), 70.0);
}

void TestVestoxLWindow::tagsWrittenAsTheirRecords_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    const QString zeros27 = QString(QStringLiteral(" 00")).repeated(27);
    const QString zeros28 = QString(QStringLiteral(" 00")).repeated(28);
    const QString zeros26 = QString(QStringLiteral(" 00")).repeated(26);
    QTest::newRow("application tag at 24") << "AppSpecificTag" << "Tank5" << "25 24 18 00 00 54 61 6E 6B 35" + zeros27;
    QTest::newRow("location tag with the function tag at 72")
        << "LocationTag" << "Bay" << "45 24 48 00 00 46 69 6C 6C" + zeros28 + " 42 61 79" + QString(" 00").repeated(29);
    QTest::newRow("33 bytes refused") << "FunctionTag" << QString(33, QLatin1Char('x')) << "";
    Q_UNUSED(zeros26)
}

void TestVestoxLWindow::tagsWrittenAsTheirRecords()
{
    QFETCH(QString, id);
    QFETCH(QString, text);
    QFETCH(QString, written);
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    const QString before = bench.text(qPrintable(id));
    bench.vEditTag(qPrintable(id), text);
    if (written.isEmpty()) {
        QVERIFY(bPrompted(QStringLiteral("takes 33 bytes")));
        QCOMPARE(bench.text(qPrintable(id)), before);
        QVERIFY(bench.writes().isEmpty());
        return;
    }
    QVERIFY(Bench::bRunUntil([&] { return !bench.writes().isEmpty(); }, 10000));
    QCOMPARE(bench.writes(), QStringList{written});
    QCOMPARE(bench.text(qPrintable(id)), text);
}

QTEST_MAIN(TestVestoxLWindow)
