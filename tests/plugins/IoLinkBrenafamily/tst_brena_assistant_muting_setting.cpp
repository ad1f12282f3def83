#include "tst_brena_assistant.h"

// A muting setting is sent at once; partial muting is refused while a blanking mode is chosen.
void TestBrenaAssistant::mutingSettingSends_data()
{
    QTest::addColumn<QString>("blanking");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("status");
    QTest::newRow("override") << "Mode0" << "Override" << QStringList{"Override=true"} << true;
    QTest::newRow("partial muting, no blanking")
        << "Mode0" << "PartiellesMuting" << QStringList{"PartiellesMuting=true"} << true;
    QTest::newRow("partial muting under fix blanking") << "Mode2" << "PartiellesMuting" << QStringList{} << false;
    QTest::newRow("full muting enable under blanking") << "Mode4" << "FullMutingEnable" << QStringList{} << false;
}

void TestBrenaAssistant::mutingSettingSends()
{
    QFETCH(QString, blanking);
    QFETCH(QString, name);
    QFETCH(QStringList, expected);
    QFETCH(bool, status);
    AssistantManager manager;
    prepare(manager, 612, "B", kUnlocked);
    element<ButtonsComponent>(manager, "Mode3")->setSelected(0);
    element<ButtonsComponent>(manager, blanking)->setSelected(0);
    element<ButtonsComponent>(manager, "Muting1")->setSelected(0);
    QSignalSpy spy(&manager, &AssistantManager::onEmitSignal);
    toggle(manager, name, true);
    QCOMPARE(sends(spy), expected);
    if (!expected.isEmpty())
        QCOMPARE(spy.at(0).at(2).toInt(), 140);
    QCOMPARE(element<SwitchComponent>(manager, name)->status(), status);
    // Partial muting without blanking brings the teach page with its own text.
    QCOMPARE(manager.oPageKeys().contains("TEACH_PAGE"), blanking != "Mode0" || (name == "PartiellesMuting" && status));
}

// The expert switches put their pages right after the expert menu, in a fixed order.
void TestBrenaAssistant::expertPages_data()
{
    QTest::addColumn<QStringList>("switches");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("signal output") << QStringList{"iExpertMenuSignal"}
                                   << QStringList{"SETUP:SIGNAL:PAGE", "PASSWORD_CHANGE", "SAVE"};
    QTest::newRow("microSD, then lamp")
        << QStringList{"iExpertMenuMicroSD", "iExpertMenuLamp"}
        << QStringList{"SETUP:LIGHT:PAGE", "SETUP:MICROSD:PAGE", "PASSWORD_CHANGE", "SAVE"};
    QTest::newRow("all three") << QStringList{"iExpertMenuLamp", "iExpertMenuSignal", "iExpertMenuMicroSD"}
                               << QStringList{"SETUP:SIGNAL:PAGE", "SETUP:LIGHT:PAGE", "SETUP:MICROSD:PAGE",
                                              "PASSWORD_CHANGE", "SAVE"};
}

void TestBrenaAssistant::expertPages()
{
    QFETCH(QStringList, switches);
    QFETCH(QStringList, after);
    AssistantManager manager;
    prepare(manager, 612, "B", kUnlocked);
    goTo(manager, "SETUP:EXPERT_MENU:PAGE");
    QSignalSpy content(&manager, &AssistantManager::updatePageContent);
    for (const QString& name : switches)
        toggle(manager, name, true);
    QCOMPARE(content.count(), switches.size());
    const QStringList keys = manager.oPageKeys();
    QCOMPARE(keys.mid(keys.indexOf("SETUP:EXPERT_MENU:PAGE") + 1), after);
    // Switching them off takes the pages out again.
    for (const QString& name : switches)
        toggle(manager, name, false);
    QCOMPARE(manager.oPageKeys().mid(manager.oPageKeys().indexOf("SETUP:EXPERT_MENU:PAGE") + 1),
             (QStringList{"PASSWORD_CHANGE", "SAVE"}));
    toggle(manager, "iExpertMenuPassword", false);
    QVERIFY(!manager.oPageKeys().contains("PASSWORD_CHANGE"));
}

// Each choice of the expert pages is sent at once, and it survives its page being switched off
// and on again.
void TestBrenaAssistant::expertChoiceSurvivesItsPage_data()
{
    QTest::addColumn<QString>("expert");
    QTest::addColumn<QString>("button");
    QTest::newRow("signal output") << "iExpertMenuSignal" << "Signalausgang5";
    QTest::newRow("lamp") << "iExpertMenuLamp" << "Leuchtmelder1";
    QTest::newRow("microSD") << "iExpertMenuMicroSD" << "microSD1";
}

void TestBrenaAssistant::expertChoiceSurvivesItsPage()
{
    QFETCH(QString, expert);
    QFETCH(QString, button);
    AssistantManager manager;
    prepare(manager, 612, "B", kUnlocked);
    goTo(manager, "SETUP:EXPERT_MENU:PAGE");
    toggle(manager, expert, true);
    QSignalSpy spy(&manager, &AssistantManager::onEmitSignal);
    element<ButtonsComponent>(manager, button)->setSelected(0);
    const QString id = button.left(button.size() - 1);
    QCOMPARE(sends(spy), QStringList{id + "=" + button.right(1)});
    QCOMPARE(spy.at(0).at(2).toInt(), 90);
    toggle(manager, expert, false);
    QCOMPARE(manager.oValues().value(id).toInt(), button.right(1).toInt());
    toggle(manager, expert, true);
    QCOMPARE(int(element<ButtonsComponent>(manager, button)->selected()), 0);
    QCOMPARE(spy.count(), 1);
}

// The reset switch sends "Reset" and is off again at once.
void TestBrenaAssistant::expertResetSwitch()
{
    AssistantManager manager;
    prepare(manager, 612, "B", kUnlocked);
    QSignalSpy spy(&manager, &AssistantManager::onEmitSignal);
    toggle(manager, "iExpertMenuReset", true);
    QCOMPARE(sends(spy), QStringList{"Reset=true"});
    QCOMPARE(spy.at(0).at(2).toInt(), 140);
    QVERIFY(!element<SwitchComponent>(manager, "iExpertMenuReset")->status());
}

// The signal output of a device without muting shows no muting-enable row, and the rows keep
// their values; without lamp and memory card the expert menu offers neither.
void TestBrenaAssistant::expertMenuByDevice_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QStringList>("expert");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("tolvo basic") << "Tolvo_BASIC"
                                 << QStringList{"iExpertMenuSignal", "iExpertMenuReset", "iExpertMenuPassword"}
                                 << QStringList{"Signalausgang0", "Signalausgang1", "Signalausgang2",
                                                "Signalausgang4", "Signalausgang5", "Signalausgang6"};
    QTest::newRow("tolvo advanced") << "Tolvo_ADVANCED"
                                    << QStringList{"iExpertMenuSignal", "iExpertMenuLamp", "iExpertMenuReset",
                                                   "iExpertMenuMicroSD", "iExpertMenuPassword"}
                                    << QStringList{"Signalausgang0", "Signalausgang1", "Signalausgang2",
                                                   "Signalausgang3", "Signalausgang4", "Signalausgang5",
                                                   "Signalausgang6"};
}

void TestBrenaAssistant::expertMenuByDevice()
{
    QFETCH(QString, variant);
    QFETCH(QStringList, expert);
    QFETCH(QStringList, rows);
    AssistantManager manager;
    manager.setDeviceVariant("Tolvo", variant, true, 700, "A");
    manager.buildPages();
    manager.setDeviceValues({}, false, true, kUnlocked);
    QCOMPARE(switchNames(manager, "SETUP:EXPERT_MENU:PAGE"), expert);
    goTo(manager, "SETUP:EXPERT_MENU:PAGE");
    toggle(manager, "iExpertMenuSignal", true);
    QCOMPARE(rowNames(manager, "SETUP:SIGNAL:PAGE"), rows);
    QSignalSpy spy(&manager, &AssistantManager::onEmitSignal);
    element<ButtonsComponent>(manager, "Signalausgang4")->setSelected(0);
    QCOMPARE(sends(spy), QStringList{"Signalausgang=4"});
}

// The tree of a "Tolvo_BASIC" lacks the muting-enable signal output: the assistant counts with
// it, the tree without it.
void TestBrenaAssistant::signalOutputEncoding_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("tree");
    QTest::addColumn<int>("assistant");
    QTest::newRow("basic, 4") << "Tolvo_BASIC" << "Signalausgang" << 3 << 4;
    QTest::newRow("basic, 2 stays") << "Tolvo_BASIC" << "Signalausgang" << 2 << 2;
    QTest::newRow("advanced") << "Tolvo_ADVANCED" << "Signalausgang" << 4 << 4;
    QTest::newRow("other id") << "Tolvo_BASIC" << "Muting" << 3 << 3;
}

void TestBrenaAssistant::signalOutputEncoding()
{
    QFETCH(QString, variant);
    QFETCH(QString, id);
    QFETCH(int, tree);
    QFETCH(int, assistant);
    QCOMPARE(AssistantManager::oTreeToAssistant(variant, id, tree).toInt(), assistant);
    QCOMPARE(AssistantManager::oAssistantToTree(variant, id, assistant).toInt(), tree);
}

// A helper switch takes its pages out (recording their choices) and puts them back where they
// belong; the operating page always returns to index 3.
void TestBrenaAssistant::helperSwitches_data()
{
    QTest::addColumn<QString>("helper");
    QTest::addColumn<QStringList>("pages");
    QTest::newRow("operating") << "ihelperEntryPageOpFct" << QStringList{"SETUP:OPERATING_FUNCTION:PAGE"};
    QTest::newRow("muting") << "ihelperEntryPageMuting"
                            << QStringList{"SETUP:MUTING_SENDING:PAGE", "SETUP:MUTING_MODE:PAGE"};
    QTest::newRow("blanking") << "ihelperEntryPageBlanking" << QStringList{"SETUP:BLANKING:PAGE"};
    QTest::newRow("display") << "ihelperEntryPageDisplay" << QStringList{"SETUP:DISPLAY:PAGE"};
    QTest::newRow("expert") << "ihelperEntryageExpertMenu"
                            << QStringList{"SETUP:EXPERT_MENU:PAGE", "SETUP:SIGNAL:PAGE", "PASSWORD_CHANGE"};
}

void TestBrenaAssistant::helperSwitches()
{
    QFETCH(QString, helper);
    QFETCH(QStringList, pages);
    AssistantManager manager;
    prepare(manager, 612, "B", kUnlocked, {{"Wiederanlaufsperre", true}});
    element<ButtonsComponent>(manager, "Muting2")->setSelected(0);
    goTo(manager, "SETUP:EXPERT_MENU:PAGE");
    toggle(manager, "iExpertMenuSignal", true);
    element<ButtonsComponent>(manager, "Signalausgang2")->setSelected(0);
    element<ButtonsComponent>(manager, "DisplayMode1")->setSelected(0);
    const QStringList before = manager.oPageKeys();
    for (const QString& key : pages)
        QVERIFY2(before.contains(key), qPrintable(key));
    goTo(manager, "SETUP:HELPER:PAGE");
    QSignalSpy content(&manager, &AssistantManager::updatePageContent);
    toggle(manager, helper, false);
    QVERIFY(!content.isEmpty());
    QCOMPARE(content.last().at(0).toInt(), 2);
    for (const QString& key : pages)
        QVERIFY2(!manager.oPageKeys().contains(key), qPrintable(key));
    if (helper == "ihelperEntryPageDisplay")
        QCOMPARE(manager.oValues().value("DisplayMode").toInt(), 1);
    if (helper == "ihelperEntryageExpertMenu") {
        QCOMPARE(manager.oValues().value("Signalausgang").toInt(), 2);
        QVERIFY(!element<SwitchComponent>(manager, "iExpertMenuSignal")->status());
    }
    toggle(manager, helper, true);
    QCOMPARE(manager.oPageKeys().indexOf(pages.first()), before.indexOf(pages.first()));
    if (helper == "ihelperEntryPageOpFct")
        QCOMPARE(manager.oPageKeys().indexOf(pages.first()), 3);
    QCOMPARE(manager.oPageKeys().last(), QStringLiteral("SAVE"));
}

// Cascading allows no 4-sensor muting: its rows leave the muting page, and a 4-sensor choice
// falls back to "Off"; switching the restart inhibit off turns muting off.
void TestBrenaAssistant::cascadingAndRestartInhibit_data()
{
    QTest::addColumn<QString>("muting");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("selected");
    const QStringList three{"Muting0", "Muting1", "Muting2"};
    const QStringList five{"Muting0", "Muting1", "Muting2", "Muting3", "Muting4"};
    QTest::newRow("cascading, cross muting kept") << "Muting1" << "Kaskadierung" << three << 1;
    QTest::newRow("cascading, 4-sensor falls back") << "Muting3" << "Kaskadierung" << three << 0;
    QTest::newRow("restart inhibit off") << "Muting2" << "Wiederanlaufsperre" << five << 0;
}

void TestBrenaAssistant::cascadingAndRestartInhibit()
{
    QFETCH(QString, muting);
    QFETCH(QString, change);
    QFETCH(QStringList, rows);
    QFETCH(int, selected);
    AssistantManager manager;
    prepare(manager, 612, "B", kUnlocked, {{"Wiederanlaufsperre", true}});
    element<ButtonsComponent>(manager, muting)->setSelected(0);
    const bool on = change == "Kaskadierung";
    QSignalSpy spy(&manager, &AssistantManager::onEmitSignal);
    toggle(manager, change, on);
    QCOMPARE(sends(spy), QStringList{change + (on ? "=true" : "=false")});
    QCOMPARE(rowNames(manager, "SETUP:MUTING_SENDING:PAGE"), rows);
    QCOMPARE(int(element<ButtonsComponent>(manager, "Muting" + QString::number(selected))->selected()), 0);
    QCOMPARE(manager.oPageKeys().contains("SETUP:MUTING_MODE:PAGE"), selected > 0);
    if (on && selected > 0) {
        // With cascading the belt-stop and enable switches go as well.
        QVERIFY(!switchNames(manager, "SETUP:MUTING_MODE:PAGE").contains("Bandstopp"));
        toggle(manager, change, false);
        QCOMPARE(rowNames(manager, "SETUP:MUTING_SENDING:PAGE").size(), 5);
        QVERIFY(switchNames(manager, "SETUP:MUTING_MODE:PAGE").contains("Bandstopp"));
    }
    // A muting choice switches the restart inhibit on again.
    element<ButtonsComponent>(manager, "Muting1")->setSelected(0);
    QVERIFY(element<SwitchComponent>(manager, "Wiederanlaufsperre")->status());
}

// After a read the menus are remembered; Reset View on the expert menu and on the helper page
// returns to them (nothing is sent) and the pages follow.
void TestBrenaAssistant::resetViewOnMenus()
{
    AssistantManager manager;
    prepare(manager, 612, "B", kUnlocked);
    manager.vUpdateMenuPages();
    goTo(manager, "SETUP:EXPERT_MENU:PAGE");
    toggle(manager, "iExpertMenuSignal", true);
    toggle(manager, "iExpertMenuPassword", false);
    QVERIFY(manager.oPageKeys().contains("SETUP:SIGNAL:PAGE"));
    QSignalSpy spy(&manager, &AssistantManager::onEmitSignal);
    QSignalSpy reset(&manager, &AssistantManager::onEmitResetValSignal);
    manager.resetView();
    QVERIFY(!element<SwitchComponent>(manager, "iExpertMenuSignal")->status());
    QVERIFY(element<SwitchComponent>(manager, "iExpertMenuPassword")->status());
    QVERIFY(!manager.oPageKeys().contains("SETUP:SIGNAL:PAGE"));
    QVERIFY(manager.oPageKeys().contains("PASSWORD_CHANGE"));

    goTo(manager, "SETUP:HELPER:PAGE");
    toggle(manager, "ihelperEntryPageDisplay", false);
    toggle(manager, "ihelperEntryPageBlanking", false);
    QVERIFY(!manager.oPageKeys().contains("SETUP:DISPLAY:PAGE"));
    manager.resetView();
    QVERIFY(element<SwitchComponent>(manager, "ihelperEntryPageDisplay")->status());
    QVERIFY(manager.oPageKeys().contains("SETUP:DISPLAY:PAGE"));
    QVERIFY(manager.oPageKeys().contains("SETUP:BLANKING:PAGE"));
    QCOMPARE(manager.oPageKeys().last(), QStringLiteral("SAVE"));
    QVERIFY(spy.isEmpty());
    QVERIFY(reset.isEmpty());
}

// Reset View on the pages built on demand compares with the device image.
void TestBrenaAssistant::resetViewOnDemandPages_data()
{
    QTest::addColumn<QString>("expert");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QVariantMap>("expected");
    QTest::newRow("signal output") << "iExpertMenuSignal" << "SETUP:SIGNAL:PAGE" << "Signalausgang5"
                                   << QVariantMap{{"Signalausgang", 1}};
    QTest::newRow("signal output unchanged") << "iExpertMenuSignal" << "SETUP:SIGNAL:PAGE" << "Signalausgang1"
                                             << QVariantMap{};
    QTest::newRow("lamp") << "iExpertMenuLamp" << "SETUP:LIGHT:PAGE" << "Leuchtmelder0"
                          << QVariantMap{{"Leuchtmelder", 1}};
    QTest::newRow("microSD") << "iExpertMenuMicroSD" << "SETUP:MICROSD:PAGE" << "microSD1"
                             << QVariantMap{{"microSD", 0}};
    QTest::newRow("muting settings") << "" << "SETUP:MUTING_MODE:PAGE" << "Override"
                                     << QVariantMap{{"Override", false}};
}

void TestBrenaAssistant::resetViewOnDemandPages()
{
    QFETCH(QString, expert);
    QFETCH(QString, page);
    QFETCH(QString, button);
    QFETCH(QVariantMap, expected);
    AssistantManager manager;
    prepare(manager, 612, "B", kUnlocked,
            {{"Signalausgang", 1}, {"Leuchtmelder", 1}, {"microSD", 0}, {"Muting", 1}, {"Override", false},
             {"Wiederanlaufsperre", true}});
    manager.vUpdateMutingPage();
    if (!expert.isEmpty()) {
        goTo(manager, "SETUP:EXPERT_MENU:PAGE");
        toggle(manager, expert, true);
        element<ButtonsComponent>(manager, button)->setSelected(0);
    } else {
        toggle(manager, button, true);
    }
    goTo(manager, page);
    QSignalSpy reset(&manager, &AssistantManager::onEmitResetValSignal);
    manager.resetView();
    QCOMPARE(reset.count(), expected.isEmpty() ? 0 : 1);
    if (!expected.isEmpty())
        QCOMPARE(reset.at(0).at(0).toMap(), expected);
    if (!expert.isEmpty()) {
        const QString id = button.left(button.size() - 1);
        const int stored = manager.oValues().value(id).toInt();
        QCOMPARE(int(element<ButtonsComponent>(manager, id + QString::number(stored))->selected()), 0);
    } else {
        QVERIFY(!element<SwitchComponent>(manager, button)->status());
    }
}

// The closing page saves or cancels on an unlocked device and returns to the first page; a
// locked device sends nothing.
void TestBrenaAssistant::closingPage_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("save") << kUnlocked << false << QStringList{"Save=1"};
    QTest::newRow("cancel") << kUnlocked << true << QStringList{"SaveCancel=1"};
    QTest::newRow("save, locked") << kLocked << false << QStringList{};
    QTest::newRow("cancel, locked") << kLocked << true << QStringList{};
}

void TestBrenaAssistant::closingPage()
{
    QFETCH(int, state);
    QFETCH(bool, cancel);
    QFETCH(QStringList, expected);
    AssistantManager manager;
    prepare(manager, 612, "B", state);
    goTo(manager, "SAVE");
    QSignalSpy spy(&manager, &AssistantManager::onEmitSignal);
    QSignalSpy page(&manager, &AssistantManager::doSetCurrentPage);
    cancel ? manager.resetViewClose() : manager.resetView();
    QCOMPARE(sends(spy), expected);
    QCOMPARE(int(manager.currentPageIndex()), expected.isEmpty() ? manager.oPageKeys().size() - 1 : 0);
    if (!expected.isEmpty())
        QCOMPARE(page.count(), 1);
    // Cancel is offered on the closing page only.
    goTo(manager, "SETUP:DISPLAY:PAGE");
    manager.resetViewClose();
    QCOMPARE(spy.count(), expected.size());
}

void TestBrenaAssistant::teachPageConfirms()
{
    AssistantManager manager;
    prepare(manager, 612, "B", kUnlocked);
    element<ButtonsComponent>(manager, "Mode2")->setSelected(0);
    goTo(manager, "TEACH_PAGE");
    QSignalSpy spy(&manager, &AssistantManager::onEmitSignal);
    auto* buttons = element<ButtonsComponent>(manager, "TeachIn");
    buttons->setSelected(0);
    buttons->setSelected(1);
    manager.vUpdateTeachValue(42, false);
    QCOMPARE(element<BoxComponent>(manager, "TeachValue")->buttonText(), QStringLiteral("42"));
    manager.resetView();
    QCOMPARE(sends(spy), (QStringList{"TeachIn=0", "TeachIn=1", "TeachIn=3"}));
    QCOMPARE(element<BoxComponent>(manager, "TeachValue")->buttonText(), QString());
    QCOMPARE(int(buttons->selected()), 255);
    // Leaving blanking takes the teach page out; coming back brings the same page again.
    element<ButtonsComponent>(manager, "Mode0")->setSelected(0);
    QVERIFY(!manager.oPageKeys().contains("TEACH_PAGE"));
    element<ButtonsComponent>(manager, "Mode4")->setSelected(0);
    QVERIFY(manager.oPageKeys().contains("TEACH_PAGE"));
    spy.clear();
    buttons->setSelected(0);
    QCOMPARE(sends(spy), QStringList{"TeachIn=0"});
}
