#include "tst_brena_assistant.h"

void TestBrenaAssistant::pagesByDevice_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("variant");
    QTest::addColumn<bool>("variantRead");
    QTest::addColumn<QStringList>("extra");
    QTest::newRow("tolvo basic") << "Tolvo" << "Tolvo_BASIC" << true << QStringList{};
    QTest::newRow("tolvo other") << "Tolvo" << "Tolvo_ADVANCED" << true << QStringList{"SETUP:MUTING_SENDING:PAGE"};
    QTest::newRow("brena, variant unread")
        << "Brena" << "" << false << QStringList{"SETUP:MUTING_SENDING:PAGE", "SETUP:BLANKING:PAGE"};
    QTest::newRow("brena advanced")
        << "Brena" << "Brena_ADVANCED" << true << QStringList{"SETUP:MUTING_SENDING:PAGE", "SETUP:BLANKING:PAGE"};
    QTest::newRow("brena basic") << "Brena" << "Brena_BASIC" << true << QStringList{"SETUP:MUTING_SENDING:PAGE"};
}

void TestBrenaAssistant::pagesByDevice()
{
    QFETCH(QString, family);
    QFETCH(QString, variant);
    QFETCH(bool, variantRead);
    QFETCH(QStringList, extra);
    AssistantManager manager;
    manager.setDeviceVariant(family, variant, variantRead, 700, QStringLiteral("A"));
    QSignalSpy content(&manager, &AssistantManager::contentChanged);
    QCOMPARE(manager.buildPages(), false);
    QCOMPARE(content.count(), 1);
    QStringList expected{"PASSWORD_ENTRY", "SignalStrenght", "SETUP:HELPER:PAGE", "SETUP:OPERATING_FUNCTION:PAGE"};
    expected << extra << QStringList{"SETUP:DISPLAY:PAGE", "SETUP:EXPERT_MENU:PAGE", "PASSWORD_CHANGE", "SAVE"};
    QCOMPARE(manager.oPageKeys(), expected);
    // The helper page offers exactly the functions the device has.
    QCOMPARE(bool(manager.findChild<SwitchComponent*>("ihelperEntryPageMuting")),
             extra.contains("SETUP:MUTING_SENDING:PAGE"));
    QCOMPARE(bool(manager.findChild<SwitchComponent*>("Kaskadierung")), variant != "Tolvo_BASIC");
}

// The pages are built before the device's variant is read; the read takes away what the device
// lacks.
void TestBrenaAssistant::pagesAfterVariantRead_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QStringList>("absentPages");
    QTest::addColumn<QStringList>("absentSwitches");
    QTest::newRow("brena basic") << "Brena" << "Brena_BASIC" << QStringList{"SETUP:BLANKING:PAGE"}
                                 << QStringList{"ihelperEntryPageBlanking"};
    QTest::newRow("tolvo basic")
        << "Tolvo" << "Tolvo_BASIC"
        << QStringList{"SETUP:BLANKING:PAGE", "SETUP:MUTING_SENDING:PAGE", "SETUP:DISPLAY:PAGE"}
        << QStringList{"ihelperEntryPageBlanking", "ihelperEntryPageMuting", "Kaskadierung", "iExpertMenuLamp",
                       "iExpertMenuMicroSD"};
}

void TestBrenaAssistant::pagesAfterVariantRead()
{
    QFETCH(QString, family);
    QFETCH(QString, variant);
    QFETCH(QStringList, absentPages);
    QFETCH(QStringList, absentSwitches);
    AssistantManager manager;
    manager.setDeviceVariant(family, "", false, 0, "A");
    manager.buildPages();
    manager.setDeviceVariant(family, variant, true, 700, "B");
    manager.setDeviceValues({}, false, true, kUnlocked);
    manager.vUpdateMutingPage();
    manager.update();
    manager.vUpdateMenuPages();
    const QStringList keys = manager.oPageKeys();
    for (const QString& key : absentPages)
        QVERIFY2(!keys.contains(key), qPrintable(key));
    QStringList shown;
    for (const QString& key : keys)
        shown << switchNames(manager, key);
    for (const QString& name : absentSwitches)
        QVERIFY2(!shown.contains(name), qPrintable(name));
    QCOMPARE(keys.at(2), QStringLiteral("SETUP:HELPER:PAGE"));
    QVERIFY(shown.contains("iExpertMenuSignal"));
    QCOMPARE(keys.last(), QStringLiteral("SAVE"));
}

// Choosing button k of a group selects it alone and sends the group's parameter with k; the
// muting settings the new muting page starts from are no choice of the user's and send nothing.
void TestBrenaAssistant::groupChoiceSends_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QVariantMap>("device");
    QTest::newRow("muting") << "Muting2" << "Muting=2" << QVariantMap{};
    QTest::newRow("muting over settings switched on")
        << "Muting1" << "Muting=1" << QVariantMap{{"Mutingdauer", true}, {"Override", true}};
    QTest::newRow("blanking") << "Mode3" << "Mode=3" << QVariantMap{};
    QTest::newRow("display, not blanking") << "DisplayMode1" << "DisplayMode=1" << QVariantMap{};
}

void TestBrenaAssistant::groupChoiceSends()
{
    QFETCH(QString, button);
    QFETCH(QString, sent);
    QFETCH(QVariantMap, device);
    AssistantManager manager;
    prepare(manager, 612, "B", kUnlocked, device);
    QSignalSpy spy(&manager, &AssistantManager::onEmitSignal);
    element<ButtonsComponent>(manager, button)->setSelected(0);
    QCOMPARE(sends(spy), QStringList{sent});
    QCOMPARE(spy.at(0).at(2).toInt(), 90);
    const QString group = button.left(button.size() - 1);
    for (int k = 0; k < 5; ++k) {
        auto* other = manager.findChild<ButtonsComponent*>(group + QString::number(k));
        if (other)
            QCOMPARE(int(other->selected()), other == element<ButtonsComponent>(manager, button) ? 0 : 255);
    }
    // The display choice leaves the blanking group alone although its id contains "Mode".
    QCOMPARE(int(element<ButtonsComponent>(manager, "Mode0")->selected()), button.startsWith("Mode") ? 255 : 0);
}

void TestBrenaAssistant::operatingSwitchSends()
{
    AssistantManager manager;
    prepare(manager, 612, "B", kUnlocked);
    QSignalSpy spy(&manager, &AssistantManager::onEmitSignal);
    element<SwitchComponent>(manager, "Schutzkontrolle")->setStatus(true);
    element<SwitchComponent>(manager, "Kaskadierung")->setStatus(true);
    QCOMPARE(sends(spy), (QStringList{"Schutzkontrolle=true", "Kaskadierung=true"}));
    QCOMPARE(spy.at(0).at(2).toInt(), 150);
    QCOMPARE(spy.at(1).at(2).toInt(), 220);
}

// Blanking mode 1 adds the reduced-resolution page right after the blanking page on an unlocked
// device of a later revision, with the number of beams the model allows; the teach page goes
// before the closing page.
void TestBrenaAssistant::reducedResolutionPage_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("revision");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<bool>("teach");
    QTest::newRow("615 revision B") << 615 << "B" << kUnlocked << 1 << true << 4 << true;
    QTest::newRow("635 revision B") << 635 << "B" << kUnlocked << 1 << true << 8 << true;
    QTest::newRow("650 keeps its own maximum") << 650 << "B" << kUnlocked << 1 << true << 8 << true;
    QTest::newRow("revision A") << 615 << "A" << kUnlocked << 1 << false << 0 << true;
    QTest::newRow("locked device") << 615 << "B" << kLocked << 1 << false << 0 << false;
    QTest::newRow("fix blanking") << 615 << "B" << kUnlocked << 2 << false << 0 << true;
    QTest::newRow("blanking off") << 615 << "B" << kUnlocked << 0 << false << 0 << false;
}

void TestBrenaAssistant::reducedResolutionPage()
{
    QFETCH(int, number);
    QFETCH(QString, revision);
    QFETCH(int, state);
    QFETCH(int, mode);
    QFETCH(bool, listed);
    QFETCH(int, maximum);
    QFETCH(bool, teach);
    AssistantManager manager;
    prepare(manager, number, revision, state);
    // Another mode first, so that every row really changes the selection.
    element<ButtonsComponent>(manager, mode == 4 ? "Mode3" : "Mode4")->setSelected(0);
    element<ButtonsComponent>(manager, "Mode" + QString::number(mode))->setSelected(0);
    const QStringList keys = manager.oPageKeys();
    QCOMPARE(keys.contains("reducedResolutionPage"), listed);
    if (listed) {
        QCOMPARE(keys.indexOf("reducedResolutionPage"), keys.indexOf("SETUP:BLANKING:PAGE") + 1);
        QCOMPARE(element<SpinComponentBase>(manager, "ReducedResolutionVal")->spinTo(), maximum);
    }
    QCOMPARE(keys.contains("TEACH_PAGE"), teach);
    if (teach)
        QCOMPARE(keys.indexOf("TEACH_PAGE"), keys.size() - 2);
    QCOMPARE(keys.last(), QStringLiteral("SAVE"));
}

// The reduced-resolution value goes out 400 ms after the last change, and only when unlocked.
void TestBrenaAssistant::reducedResolutionValueIsDelayed()
{
    AssistantManager manager;
    prepare(manager, 615, "B", kUnlocked);
    element<ButtonsComponent>(manager, "Mode1")->setSelected(0);
    QSignalSpy spy(&manager, &AssistantManager::onEmitSignal);
    auto* spin = element<SpinComponentBase>(manager, "ReducedResolutionVal");
    spin->setSpinValue(2);
    spin->setSpinValue(3);
    QVERIFY(spy.isEmpty());
    QTRY_COMPARE(sends(spy), QStringList{"ReducedResolutionVal=3"});
    manager.vSetDeviceState(kLocked);
    spin->setSpinValue(1);
    QTest::qWait(600); // nothing may arrive: a wait for an absent signal
    QCOMPARE(spy.count(), 1);
}

// A finished password entry is handed on 300 ms later; a second entry within that time replaces
// the first; the button beside the field suppresses one send; entry only while locked, change only
// while unlocked.
void TestBrenaAssistant::passwordSends_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("state");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("button");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("entry, locked") << "PasswordEntry" << kLocked << QStringList{"12", "4711"} << false
                                   << QStringList{"PasswordEntry=4711"};
    QTest::newRow("entry, not a number") << "PasswordEntry" << kLocked << QStringList{"abc"} << false
                                         << QStringList{"PasswordEntry=0"};
    QTest::newRow("entry, unlocked") << "PasswordEntry" << kUnlocked << QStringList{"4711"} << false
                                     << QStringList{};
    QTest::newRow("entry, button pressed") << "PasswordEntry" << kLocked << QStringList{"4711"} << true
                                           << QStringList{};
    QTest::newRow("change, unlocked") << "PasswordChange" << kUnlocked << QStringList{"1234"} << false
                                      << QStringList{"PasswordChange=1234"};
    QTest::newRow("change, locked") << "PasswordChange" << kLocked << QStringList{"1234"} << false
                                    << QStringList{};
}

void TestBrenaAssistant::passwordSends()
{
    QFETCH(QString, page);
    QFETCH(int, state);
    QFETCH(QStringList, texts);
    QFETCH(bool, button);
    QFETCH(QStringList, expected);
    AssistantManager manager;
    prepare(manager, 612, "B", state);
    QSignalSpy spy(&manager, &AssistantManager::onEmitSignal);
    auto* field = element<SpinBoxComponent>(manager, page);
    for (const QString& text : texts)
        emit field->vTextChanged(text);
    if (button)
        manager.onButtonClicked();
    QTest::qWait(500); // the send waits 300 ms; an absent send cannot be awaited
    QCOMPARE(sends(spy), expected);
    if (button) {
        emit field->vTextChanged(QStringLiteral("99"));
        QTRY_COMPARE(sends(spy), QStringList{page + "=99"});
    }
}

void TestBrenaAssistant::signalLamps_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("lamps");
    const QString w = "white";
    const QString l = "#8ca5cd";
    QTest::newRow("0") << 0 << QStringList{w, w, w, w};
    QTest::newRow("1") << 1 << QStringList{w, w, w, l};
    QTest::newRow("2") << 2 << QStringList{w, l, w, l};
    QTest::newRow("3") << 3 << QStringList{l, l, w, l};
    QTest::newRow("4") << 4 << QStringList{l, l, l, l};
    QTest::newRow("5") << 5 << QStringList{w, w, w, w};
}

void TestBrenaAssistant::signalLamps()
{
    QFETCH(int, level);
    QFETCH(QStringList, lamps);
    AssistantManager manager;
    prepare(manager, 612, "B", kLocked);
    manager.vSetSignalStrength(4);
    manager.vSetSignalStrength(level);
    auto* signal = manager.findChild<SignalComponent*>();
    QVERIFY(signal);
    QCOMPARE((QStringList{signal->backgroundColor(), signal->backgroundColor1(), signal->backgroundColor2(),
                          signal->backgroundColor3()}),
             lamps);
    // Reset View on the lamp page puts them out even on a locked device.
    manager.vSetSignalStrength(4);
    goTo(manager, "SignalStrenght");
    manager.resetView();
    QCOMPARE(signal->backgroundColor3(), QStringLiteral("white"));
    QSignalSpy spy(&manager, &AssistantManager::onEmitSignal);
    emit element<ButtonComponent>(manager, "ButtonSignal")->elementClicked();
    QCOMPARE(sends(spy), QStringList{"SignalStrenght=1"});
}

// Reset View puts the page back to the device image and sends only what differs.
void TestBrenaAssistant::resetViewSendsDifferences_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QVariantMap>("expected");
    QTest::newRow("muting chosen, device holds 0")
        << "SETUP:MUTING_SENDING:PAGE" << QStringList{"Muting2"} << QVariantMap{{"Muting", 0}};
    QTest::newRow("muting unchanged") << "SETUP:MUTING_SENDING:PAGE" << QStringList{} << QVariantMap{};
    QTest::newRow("display") << "SETUP:DISPLAY:PAGE" << QStringList{"DisplayMode0"}
                             << QVariantMap{{"DisplayMode", 1}};
    QTest::newRow("operating switches")
        << "SETUP:OPERATING_FUNCTION:PAGE" << QStringList{"Wiederanlaufsperre", "Strahlcodierung"}
        << QVariantMap{{"Wiederanlaufsperre", true}, {"Strahlcodierung", false}};
    QTest::newRow("reduced resolution always") << "reducedResolutionPage" << QStringList{}
                                               << QVariantMap{{"ReducedResolutionVal", 2}};
}

void TestBrenaAssistant::resetViewSendsDifferences()
{
    QFETCH(QString, page);
    QFETCH(QStringList, changes);
    QFETCH(QVariantMap, expected);
    const QVariantMap device{{"Muting", 0}, {"Mode", 1}, {"DisplayMode", 1}, {"Wiederanlaufsperre", true},
                             {"Schutzkontrolle", false}, {"Strahlcodierung", false}, {"Kaskadierung", false},
                             {"ReducedResolutionVal", 2}};
    AssistantManager manager;
    prepare(manager, 615, "B", kUnlocked, device);
    element<ButtonsComponent>(manager, "Mode0")->setSelected(0);
    element<ButtonsComponent>(manager, "Mode1")->setSelected(0);
    for (const QString& name : changes) {
        if (auto* group = manager.findChild<ButtonsComponent*>(name))
            group->setSelected(0);
        else
            element<SwitchComponent>(manager, name)->setStatus(!element<SwitchComponent>(manager, name)->status());
    }
    goTo(manager, page);
    QSignalSpy reset(&manager, &AssistantManager::onEmitResetValSignal);
    manager.resetView();
    QCOMPARE(reset.count(), expected.isEmpty() ? 0 : 1);
    if (!expected.isEmpty())
        QCOMPARE(reset.at(0).at(0).toMap(), expected);
    // The page shows the device's values again.
    QCOMPARE(int(element<ButtonsComponent>(manager, "Muting0")->selected()), 0);
    QCOMPARE(int(element<ButtonsComponent>(manager, "DisplayMode1")->selected()), 0);
    if (page == "SETUP:OPERATING_FUNCTION:PAGE")
        QCOMPARE(element<SwitchComponent>(manager, "Wiederanlaufsperre")->status(), true);
}

// The muting-settings page follows the muting type: inserted after the muting page with the
// switches the type allows, and only on an unlocked device.
void TestBrenaAssistant::mutingModePage_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("state");
    QTest::addColumn<QStringList>("switches");
    const QStringList all{"Mutingdauer", "Bandstopp", "MutingEnable", "Richtungsvorgabe", "MutingendeFreiwerden",
                          "PartiellesMuting", "FullMutingEnable", "Lamp", "Override"};
    QStringList cross = all;
    cross.removeAll("Richtungsvorgabe");
    QStringList twoSensor = cross;
    twoSensor.removeAll("MutingendeFreiwerden");
    const QStringList fourSensor{"Mutingdauer", "Richtungsvorgabe", "MutingendeFreiwerden", "PartiellesMuting",
                                 "Lamp", "Override"};
    QTest::newRow("cross") << 1 << kUnlocked << cross;
    QTest::newRow("2-sensor") << 2 << kUnlocked << twoSensor;
    QTest::newRow("4-sensor sequence") << 3 << kUnlocked << fourSensor;
    QTest::newRow("4-sensor time") << 4 << kUnlocked << fourSensor;
    QTest::newRow("locked: no page") << 2 << kLocked << QStringList{};
}

void TestBrenaAssistant::mutingModePage()
{
    QFETCH(int, type);
    QFETCH(int, state);
    QFETCH(QStringList, switches);
    AssistantManager manager;
    prepare(manager, 612, "B", state);
    goTo(manager, "SETUP:MUTING_SENDING:PAGE");
    QSignalSpy spy(&manager, &AssistantManager::onEmitSignal);
    element<ButtonsComponent>(manager, "Muting" + QString::number(type))->setSelected(0);
    QCOMPARE(sends(spy), QStringList{"Muting=" + QString::number(type)});
    const QStringList keys = manager.oPageKeys();
    QCOMPARE(keys.contains("SETUP:MUTING_MODE:PAGE"), !switches.isEmpty());
    if (switches.isEmpty())
        return;
    QCOMPARE(keys.indexOf("SETUP:MUTING_MODE:PAGE"), keys.indexOf("SETUP:MUTING_SENDING:PAGE") + 1);
    QCOMPARE(switchNames(manager, "SETUP:MUTING_MODE:PAGE"), switches);
    // Choosing another type rebuilds the page: one switch per id, never two.
    element<ButtonsComponent>(manager, "Muting1")->setSelected(0);
    QCOMPARE(manager.findChildren<SwitchComponent*>("Mutingdauer").size(), 1);
    QCOMPARE(manager.oPageKeys().count("SETUP:MUTING_MODE:PAGE"), 1);
    // Muting off takes the page out.
    element<ButtonsComponent>(manager, "Muting0")->setSelected(0);
    QVERIFY(!manager.oPageKeys().contains("SETUP:MUTING_MODE:PAGE"));
}

// After a read the muting-settings page follows the stored muting type; a type outside 1..4
// shows all nine switches with their stored states.
void TestBrenaAssistant::mutingModePageAfterRead_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("count");
    QTest::newRow("off") << 0 << 0;
    QTest::newRow("cross") << 1 << 8;
    QTest::newRow("other type") << 7 << 9;
}

void TestBrenaAssistant::mutingModePageAfterRead()
{
    QFETCH(int, stored);
    QFETCH(int, count);
    AssistantManager manager;
    prepare(manager, 612, "B", kUnlocked, {{"Muting", stored}, {"Override", true}, {"Wiederanlaufsperre", true}});
    manager.vUpdateMutingPage();
    QCOMPARE(switchNames(manager, "SETUP:MUTING_MODE:PAGE").size(), count);
    if (count)
        QVERIFY(element<SwitchComponent>(manager, "Override")->status());
}

QTEST_MAIN(TestBrenaAssistant)
