#include "tst_pirkogroup_device.h"

void TestPirkoGroupDevice::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    Morlix::Globals::setLanguage("en");
}

// "Sensor -> PC" reads the product name at 0x12 and compares it by the family's rule: Pirko
// characters 1, 3 and 4, Tervik the first four with a fifth other than "1" and not its refused
// designation, Urdon characters 3 and 4; a name under four characters never matches. A name
// that does not match: one warning, offline.
void TestPirkoGroupDevice::identifiesByTheFamilysRule_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("name");  // empty: refused
    const auto row = [](const char* family, const char* tag, const QStringList& arguments, const char* name) {
        if (forThisFamily(family))
            QTest::newRow(tag) << arguments << QString::fromLatin1(name);
    };
    row("Pirko", "second character a variant", {}, "PA15M30");
    row("Pirko", "third character differs", {"--model", "Pirko-other"}, "");
    row("Pirko", "three characters", {"--model", "Pirko-short"}, "");
    row("Tervik", "fifth character 2", {"--model", "Tervik"}, "TV302R5");
    row("Tervik", "fifth character 1", {"--model", "Tervik-1"}, "");
    row("Tervik", "refused designation", {"--model", "Tervik-refused"}, "");
    row("Urdon", "third and fourth", {"--model", "Urdon"}, "XR40-S");
    row("Urdon", "three characters", {"--model", "Urdon-short"}, "");
}

void TestPirkoGroupDevice::identifiesByTheFamilysRule()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, name);
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bStart(arguments));
    bench.vConnect();
    QVERIFY2(bench.framesLogged().contains(QStringLiteral("05 57 26 12 00 00")),
             qPrintable(bench.framesLogged().join(" | ")));
    const QStringList messages = shownMessages(prompts);
    QCOMPARE(bench.window->isOnline(), !name.isEmpty());
    if (!name.isEmpty()) {
        QCOMPARE(bench.window->oProductName(), name);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(" | ")));
    } else {
        QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 0);
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains(QLatin1String("does not match")), qPrintable(messages.first()));
    }
}

// Edits typed or picked in the tree as the sensor stores them, each in one confirmed write:
// choices by their device codes, the teach lock with the sensor's other bits, fractions in
// hundredths, a tag as its 32 bytes.
void TestPirkoGroupDevice::editsAsTheSensorStoresThem_data()
{
    QTest::addColumn<bool>("typed");  // else picked from the list
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("frame");  // with its check octet
    const auto row = [](const QStringList& families, const char* tag, bool typed, const char* id, const char* input,
                        const QString& frame) {
        if (families.contains(thisFamily()))
            QTest::newRow(tag) << typed << QString::fromLatin1(id) << QString::fromUtf8(input) << frame;
    };
    const QStringList twoOutputs{"Pirko", "Tervik"};
    row(twoOutputs, "switching threshold", true, "SwitchingThresholdA1", "300", "07 46 24 3C 00 00 01 2C");
    row(twoOutputs, "output 2 off is 6", false, "PinFunctionA2", "Off", "06 68 24 40 00 00 06");
    row(twoOutputs, "teach lock off keeps bits 0, 1, 3", false, "TeachLoked", "Off", "06 5B 24 4B 00 00 0B");
    row({"Tervik"}, "output 3 push-pull is 3", false, "PinFunctionA3", "Push-pull output", "06 4A 24 42 00 00 03");
    row({"Urdon"}, "fast mode is 3", false, "OperatingMode", "Fast", "06 79 24 44 00 00 03");
    row({"Urdon"}, "fraction in hundredths", true, "ZeroOffset", "12.34", "07 58 24 50 00 00 04 D2");
    row({"Pirko", "Tervik", "Urdon"}, "function tag", true, "FunctionTag", "ab",
        QStringLiteral("25 54 24 19 00 00 61 62") + QStringLiteral(" 00").repeated(30));
}

void TestPirkoGroupDevice::editsAsTheSensorStoresThem()
{
    QFETCH(bool, typed);
    QFETCH(QString, id);
    QFETCH(QString, input);
    QFETCH(QString, frame);
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectShown());
    const int from = bench.nFramesReceived();
    TreeHands hands = TreeHands::of(bench.window.get());
    QVERIFY2(typed ? hands.type(id, input) : hands.pick(id, input), qPrintable(hands.problem()));
    QVERIFY2(bench.bRunUntil([&]() { return bench.logged(from, frame).size() == 1; }, 10000),
             qPrintable(bench.framesLogged().mid(from).join(" | ")));
    QVERIFY(bWaitWhileUpdating());
    QCOMPARE(bench.logged(from, frame.left(6) + QStringLiteral(".. ") + frame.mid(9, 8)).size(), 1);
    QVERIFY2(shownMessages(prompts).isEmpty(), qPrintable(shownMessages(prompts).join(" | ")));
}

// What the sensor holds, read into the tree by "Sensor -> PC": device codes back to their
// items, the teach lock's bit 2, fractions in hundredths (signed where the id says "Sign").
void TestPirkoGroupDevice::readsAsTheSensorStores_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QVariant>("shown");
    const auto row = [](const QStringList& families, const char* tag, const char* set, const char* id,
                        const QVariant& shown) {
        if (families.contains(thisFamily()))
            QTest::newRow(tag) << QString::fromLatin1(set) << QString::fromLatin1(id) << shown;
    };
    const QStringList twoOutputs{"Pirko", "Tervik"};
    row(twoOutputs, "output 2 code 6", "64:0=06", "PinFunctionA2", 5);
    row(twoOutputs, "teach lock 15", "75:0=0F", "TeachLoked", 1);
    row(twoOutputs, "teach lock 11", "75:0=0B", "TeachLoked", 0);
    row({"Tervik"}, "output 3 code 3", "66:0=03", "PinFunctionA3", 1);
    row({"Urdon"}, "mode code 3", "68:0=03", "OperatingMode", 1);
    row({"Urdon"}, "fraction", "80:0=04D2", "ZeroOffset", 12.34);
    row({"Urdon"}, "signed fraction", "81:0=FF38", "TemperatureSignOffset", -2.0);
}

void TestPirkoGroupDevice::readsAsTheSensorStores()
{
    QFETCH(QString, set);
    QFETCH(QString, id);
    QFETCH(QVariant, shown);
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bStart(familyDevice() + QStringList{"--set", set}));
    QVERIFY(bench.bConnectShown());
    QCOMPARE(bench.value(id).toDouble(), shown.toDouble());
    QVERIFY2(shownMessages(prompts).isEmpty(), qPrintable(shownMessages(prompts).join(" | ")));
}

// The teach lock shares its byte with three bits of the sensor's own: a lock whose read failed
// at the connect is read before its first write (then written with those bits), and not
// written at all while it cannot be read.
void TestPirkoGroupDevice::teachLockReadBeforeItsFirstWrite_data()
{
    QTest::addColumn<int>("failedReads");
    QTest::addColumn<bool>("written");
    if (!QStringList{"Pirko", "Tervik"}.contains(thisFamily()))
        QSKIP("the family has no teach lock");
    QTest::newRow("read at the edit") << 2 << true;
    QTest::newRow("never read") << 9 << false;
}

void TestPirkoGroupDevice::teachLockReadBeforeItsFirstWrite()
{
    QFETCH(int, failedReads);
    QFETCH(bool, written);
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bStart(familyDevice(), {QStringLiteral("readerror 75 0 8020 %1").arg(failedReads)}));
    QVERIFY(bench.bConnectShown());
    QCOMPARE(bench.value(QStringLiteral("TeachLoked")).toInt(), 0);
    const int from = bench.nFramesReceived();
    TreeHands hands = TreeHands::of(bench.window.get());
    QVERIFY2(hands.pick(QStringLiteral("TeachLoked"), QStringLiteral("On")), qPrintable(hands.problem()));
    const QString read = QStringLiteral("05 .. 26 4B 00 00");
    QVERIFY(bench.bRunUntil([&]() { return !bench.logged(from, read).isEmpty(); }, 10000));
    QVERIFY(bWaitWhileUpdating());
    const QStringList writes = bench.logged(from, QStringLiteral("06 .. 24 4B"));
    if (written) {
        QCOMPARE(writes, QStringList{"06 49 24 4B 00 00 0F"});
        const QStringList after = bench.framesLogged().mid(from);
        QVERIFY(after.indexOf(QRegularExpression(read)) < after.indexOf(writes.first()));
    } else {
        QVERIFY2(writes.isEmpty(), qPrintable(writes.join(" | ")));
    }
}

// The teach input belongs to one output: output 1's takes output 2's pin function to its
// first item and disables it, in the tree only.
void TestPirkoGroupDevice::teachInputTakesTheOtherOutputsPin()
{
    if (!QStringList{"Pirko", "Tervik"}.contains(thisFamily()))
        QSKIP("the family has one output");
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bStart(familyDevice() + QStringList{"--set", "64:0=01"}));
    QVERIFY(bench.bConnectShown());
    QCOMPARE(bench.value(QStringLiteral("PinFunctionA2")).toInt(), 1);
    const int from = bench.nFramesReceived();
    TreeHands hands = TreeHands::of(bench.window.get());
    QVERIFY2(hands.pick(QStringLiteral("PinFunctionA1"), QStringLiteral("Teach input")), qPrintable(hands.problem()));
    QVERIFY(bench.bRunUntil([&]() { return bench.logged(from, QStringLiteral("06 .. 24 41 00 00 04")).size() == 1; },
                            10000));
    QVERIFY(bWaitWhileUpdating());
    QCOMPARE(bench.value(QStringLiteral("PinFunctionA2")).toInt(), 0);
    QVERIFY(!hands.property(QStringLiteral("PinFunctionA2"))->isEnabled());
    QVERIFY(hands.property(QStringLiteral("PinFunctionA1"))->isEnabled());
    QVERIFY(bench.logged(from, QStringLiteral("06 .. 24 40")).isEmpty());
}

// A window teach read from the sensor puts the marks: Pirko and Tervik around the switching
// point (300 - 20, 300 + 30, the point itself), Urdon at the limits themselves.
void TestPirkoGroupDevice::windowTeachMarks_data()
{
    QTest::addColumn<QStringList>("sets");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::addColumn<bool>("middle");
    if (thisFamily() == QLatin1String("Urdon"))
        QTest::newRow("limits") << QStringList{"73:0=01", "62:0=0078", "61:0=00F0"} << 120.0 << 240.0 << false;
    else
        QTest::newRow("around the point") << QStringList{"73:0=02", "60:0=012C", "62:0=0014", "61:0=001E"} << 280.0
                                          << 330.0 << true;
}

void TestPirkoGroupDevice::windowTeachMarks()
{
    QFETCH(QStringList, sets);
    QFETCH(double, lower);
    QFETCH(double, upper);
    QFETCH(bool, middle);
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bConnectWithStored(sets));
    QVERIFY(bench.window->bWindowMode1());
    Utils::ThresholdWindowWidgetUniversal* marks = bench.window->m_oThresholdWidgets.first();
    QVERIFY(marks->isLowerMarkVisible());
    QVERIFY(marks->isUpperMarkVisible());
    QCOMPARE(marks->getLowerMark(), lower);
    QCOMPARE(marks->getUpperMark(), upper);
    QCOMPARE(marks->isMiddleMarkVisible(), middle);
    if (middle)
        QCOMPARE(marks->getMiddleMark(), 300.0);
    // Output 2's page shows none of output 1's marks.
    bench.window->findChild<QComboBox*>(QStringLiteral("outputSelection"))->setCurrentIndex(1);
    QVERIFY(!bench.window->bWindowMode1());
    QVERIFY(!marks->isLowerMarkVisible());
}

// The factory reset asks; OK sends the system command 0x82 and reads every parameter back,
// Cancel sends nothing.
void TestPirkoGroupDevice::factoryReset_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("reset");
    QTest::newRow("ok") << int(QMessageBox::Ok) << true;
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << false;
}

void TestPirkoGroupDevice::factoryReset()
{
    QFETCH(int, button);
    QFETCH(bool, reset);
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectShown());
    const int factory = bench.value(QStringLiteral("SwitchingThresholdA1")).toInt();
    QVERIFY(bench.bCommand("set 60 0 0100"));
    const int from = bench.nFramesReceived();
    Utils::Prompt::Answer answer;
    answer.accepted = true;
    answer.button = QMessageBox::StandardButton(button);
    prompts.answers << answer;
    QVERIFY(ScreenClick::bClickAction(bench.window->form()->actionDefaultSettings));
    QVERIFY(bWaitWhileUpdating());
    const QStringList after = bench.framesLogged().mid(from);
    const QString command = QStringLiteral("06 6B 24 02 00 00 82");
    QCOMPARE(after.contains(command), reset);
    if (reset) {
        const int read = after.indexOf(QRegularExpression(QStringLiteral("^05 .. 26 3C 00 00")));
        QVERIFY2(read > after.indexOf(command), qPrintable(after.join(" | ")));
        QCOMPARE(bench.value(QStringLiteral("SwitchingThresholdA1")).toInt(), factory);
    }
    QVERIFY(bench.window->isOnline());
}

// Closed, the Pirko window leaves its layout in "IoLinkPirkofamily.ini" of the user's
// configuration folder; the Tervik and Urdon windows write no such file.
void TestPirkoGroupDevice::windowStateFileOfPirkoOnly()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QLatin1Char('/')
                         + QString::fromUtf8(pcVarnholtKalvioPluginName()) + QStringLiteral(".ini");
    QFile::remove(path);
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        bench.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(bench.window.get()));
        QVERIFY(bench.window->close());
        bench.window.reset();
    }
    QCOMPARE(QFile::exists(path), forThisFamily("Pirko"));
    if (forThisFamily("Pirko"))
        QVERIFY(!QSettings(path, QSettings::IniFormat).value(QStringLiteral("SensorWindow/state")).toByteArray().isEmpty());
}

// "PC -> Sensor" after the overwrite warning writes the tree: the values and the tags, never
// the other texts (the identification the sensor tells). Cancelling the warning changes
// nothing: the connection stays on its port and nothing is written.
void TestPirkoGroupDevice::pcToSensorAfterTheOverwriteWarning_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("ok") << int(QMessageBox::Ok);
    QTest::newRow("cancel") << int(QMessageBox::Cancel);
}

void TestPirkoGroupDevice::pcToSensorAfterTheOverwriteWarning()
{
    QFETCH(int, button);
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectShown());
    const int from = bench.nFramesReceived();
    Utils::Prompt::Answer answer;
    answer.accepted = true;
    answer.button = QMessageBox::StandardButton(button);
    prompts.answers << answer;
    bench.window->m_nDirection = 2;
    bench.vConnect();
    QVERIFY(bWaitWhileUpdating());
    QVERIFY(bench.window->isOnline());
    QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 2);
    QVERIFY2(shownMessages(prompts).join(" ").contains(QLatin1String("overwritten")),
             qPrintable(shownMessages(prompts).join(" | ")));
    const QStringList texts = bench.logged(from, QStringLiteral(".. .. 24 1[0-7] 00"));
    QVERIFY2(texts.isEmpty(), qPrintable(texts.join(" | ")));
    const QStringList writes = bench.logged(from, QStringLiteral(".. .. 24 "));
    if (button == QMessageBox::Cancel) {
        QVERIFY2(writes.isEmpty(), qPrintable(writes.join(" | ")));
    } else {
        QVERIFY2(writes.filter(QRegularExpression(QStringLiteral("^07 .. 24 3C 00 00"))).size() == 1,
                 qPrintable(writes.join(" | ")));
        QCOMPARE(bench.logged(from, QStringLiteral("25 .. 24 1[89A] 00 00")).size(), 3);
    }
}

// The plot is titled "Diagramm" in every family of the group.
void TestPirkoGroupDevice::plotTitle()
{
    Bench bench;
    QVERIFY(bench.bStart());
    QCOMPARE(bench.window->chart()->plotTitle(0), QStringLiteral("Diagramm"));
}

// Pirko and Tervik: the chart's plot and timeline are docks of the window itself, beside its
// process data, and the output choice stands on the outputs' tool bar. Urdon: the chart's
// docks lie in a main window of their own in the window's centre, and the output choice
// stands on the file tool bar, the outputs' tool bar hidden.
void TestPirkoGroupDevice::chartDocksAndOutputChoice()
{
    Bench bench;
    QVERIFY(bench.bStart());
    bench.window->resize(1200, 900);
    bench.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(bench.window.get()));
    const bool inner = forThisFamily("Urdon");
    auto* combo = bench.window->findChild<QComboBox*>(QStringLiteral("outputSelection"));
    QVERIFY(combo);
    QCOMPARE(combo->count(), 2);
    QVERIFY(combo->isVisible());
    QToolBar* holder = inner ? bench.window->form()->fileToolBar : bench.window->form()->outuptsComboToolBar;
    bool onIt = false;
    for (QAction* action : holder->actions())
        onIt = onIt || holder->widgetForAction(action) == combo;
    QVERIFY(onIt);
    QCOMPARE(bench.window->form()->outuptsComboToolBar->isVisible(), !inner);
    const QList<QDockWidget*> timeline =
        bench.window->findChildren<QDockWidget*>(QStringLiteral("DockTimeline"), Qt::FindDirectChildrenOnly);
    QCOMPARE(timeline.size(), inner ? 0 : 1);
    if (!inner)
        QCOMPARE(bench.window->dockWidgetArea(timeline.first()), Qt::BottomDockWidgetArea);
    QCOMPARE(bench.window->findChildren<QScrollArea*>(QStringLiteral("chartArea")).size(), inner ? 1 : 0);
    QwtPlot* plot = bench.window->chart()->poPlot(0);
    QVERIFY(plot->isVisible());
    QVERIFY(bench.window->centralWidget()->isAncestorOf(plot));
}

// The read action reads every parameter; afterwards Pirko and Tervik keep the read toggle
// checked (the entries then take no edit), Urdon is in write mode (an edit goes out).
void TestPirkoGroupDevice::readActionLeavesItsToggle()
{
    const bool readStays = !forThisFamily("Urdon");
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectShown());
    QVERIFY(bench.bCommand("set 60 0 0100"));
    QVERIFY(ScreenClick::bClickAction(bench.window->form()->actionRead));
    QVERIFY(bWaitWhileUpdating());
    QCOMPARE(bench.value(QStringLiteral("SwitchingThresholdA1")).toInt(), 256);
    QCOMPARE(bench.window->form()->actionRead->isChecked(), readStays);
    QCOMPARE(bench.window->form()->actionWritePermanent->isChecked(), !readStays);
    const int from = bench.nFramesReceived();
    TreeHands hands = TreeHands::of(bench.window.get());
    const QString frame = QStringLiteral("07 .. 24 3C 00 00 01 2C");
    if (readStays) {
        // Read mode: the entry's editor does not open for an edit.
        QVERIFY(!hands.type(QStringLiteral("SwitchingThresholdA1"), QStringLiteral("300")));
        QVERIFY2(hands.problem().contains(QLatin1String("disabled")), qPrintable(hands.problem()));
        QVERIFY(bWaitWhileUpdating());
        QVERIFY(bench.logged(from, frame).isEmpty());
        QCOMPARE(bench.value(QStringLiteral("SwitchingThresholdA1")).toInt(), 256);
        return;
    }
    QVERIFY2(hands.type(QStringLiteral("SwitchingThresholdA1"), QStringLiteral("300")), qPrintable(hands.problem()));
    QVERIFY(bench.bRunUntil([&]() { return bench.logged(from, frame).size() == 1; }, 10000));
    QVERIFY(bWaitWhileUpdating());
    QCOMPARE(bench.logged(from, frame).size(), 1);
    QCOMPARE(bench.value(QStringLiteral("SwitchingThresholdA1")).toInt(), 300);
}

QTEST_MAIN(TestPirkoGroupDevice)
