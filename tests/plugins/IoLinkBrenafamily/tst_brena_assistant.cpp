// The light curtain's setup assistant model without QML: page lists by device, button choices and
// what they send, pages that follow the helper and expert switches and the muting type, the rules
// between choices, the reduced-resolution page, delayed password sends, reset view, save and cancel.
#include "AssistantManager.h"

#include "utils/assistant/BoxComponent.h"
#include "utils/assistant/ButtonComponent.h"
#include "utils/assistant/ButtonsComponent.h"
#include "utils/assistant/Page.h"
#include "utils/assistant/SignalComponent.h"
#include "utils/assistant/SpinBoxComponent.h"
#include "utils/assistant/SpinComponentBase.h"
#include "utils/assistant/SwitchComponent.h"

#include <QSignalSpy>
#include <QTest>

using CorvelSensorPlugin::AssistantManager;
using namespace Assistant;

namespace {
constexpr int kUnlocked = 2;
constexpr int kLocked = 1;

template <typename T>
T* element(AssistantManager& manager, const QString& name)
{
    T* found = manager.findChild<T*>(name);
    if (!found)
        qFatal("no element %s", qPrintable(name));
    return found;
}

// A manager for a "Brena" curtain of the given number and revision, its pages built, with the device
// image values and the device state.
void prepare(AssistantManager& manager, int number, const QString& revision, int state,
             const QVariantMap& values = {})
{
    manager.setDeviceVariant(QStringLiteral("Brena"), QStringLiteral("Brena_ADVANCED"), true, number, revision);
    manager.buildPages();
    manager.setDeviceValues(values, false, true, state);
    manager.update();
}

void goTo(AssistantManager& manager, const QString& key)
{
    const int index = manager.oPageKeys().indexOf(key);
    if (index < 0)
        qFatal("page %s not listed", qPrintable(key));
    QMetaObject::invokeMethod(&manager, "setCurrentPageIndex", Q_ARG(uchar, uchar(index)));
}

// Each emitted onEmitSignal as "name=value".
QStringList sends(const QSignalSpy& spy)
{
    QStringList out;
    for (const QList<QVariant>& call : spy)
        out << call.at(0).toString() + QLatin1Char('=') + call.at(1).toString();
    return out;
}

// The object names of the switches on a page, in page order.
QStringList switchNames(AssistantManager& manager, const QString& key)
{
    QStringList names;
    Page* page = manager.poListedPage(key);
    if (!page)
        return names;
    for (QObject* object : page->elements()) {
        if (auto* element = qobject_cast<SwitchComponent*>(object))
            names << element->objectName();
    }
    return names;
}

// The object names of the button rows on a page, in page order.
QStringList rowNames(AssistantManager& manager, const QString& key)
{
    QStringList names;
    Page* page = manager.poListedPage(key);
    if (!page)
        return names;
    for (QObject* object : page->elements()) {
        if (auto* element = qobject_cast<ButtonsComponent*>(object))
            names << element->objectName();
    }
    return names;
}

void toggle(AssistantManager& manager, const QString& name, bool on)
{
    element<SwitchComponent>(manager, name)->setStatus(on);
}
} // namespace

class TestBrenaAssistant : public QObject
{
    Q_OBJECT
private slots:
    void pagesByDevice_data()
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
    void pagesByDevice()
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
    void pagesAfterVariantRead_data()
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
    void pagesAfterVariantRead()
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
    void groupChoiceSends_data()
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
    void groupChoiceSends()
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

    void operatingSwitchSends()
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
    void reducedResolutionPage_data()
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
    void reducedResolutionPage()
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
    void reducedResolutionValueIsDelayed()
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
    void passwordSends_data()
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
    void passwordSends()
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

    void signalLamps_data()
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
    void signalLamps()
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
    void resetViewSendsDifferences_data()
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
    void resetViewSendsDifferences()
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
    void mutingModePage_data()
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
    void mutingModePage()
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
    void mutingModePageAfterRead_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("count");
        QTest::newRow("off") << 0 << 0;
        QTest::newRow("cross") << 1 << 8;
        QTest::newRow("other type") << 7 << 9;
    }
    void mutingModePageAfterRead()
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

    // A muting setting is sent at once; partial muting is refused while a blanking mode is chosen.
    void mutingSettingSends_data()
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
    void mutingSettingSends()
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
    void expertPages_data()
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
    void expertPages()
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
    void expertChoiceSurvivesItsPage_data()
    {
        QTest::addColumn<QString>("expert");
        QTest::addColumn<QString>("button");
        QTest::newRow("signal output") << "iExpertMenuSignal" << "Signalausgang5";
        QTest::newRow("lamp") << "iExpertMenuLamp" << "Leuchtmelder1";
        QTest::newRow("microSD") << "iExpertMenuMicroSD" << "microSD1";
    }
    void expertChoiceSurvivesItsPage()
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
    void expertResetSwitch()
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
    void expertMenuByDevice_data()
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
    void expertMenuByDevice()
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
    void signalOutputEncoding_data()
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
    void signalOutputEncoding()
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
    void helperSwitches_data()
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
    void helperSwitches()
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
    void cascadingAndRestartInhibit_data()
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
    void cascadingAndRestartInhibit()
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
    void resetViewOnMenus()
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
    void resetViewOnDemandPages_data()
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
    void resetViewOnDemandPages()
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
    void closingPage_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("save") << kUnlocked << false << QStringList{"Save=1"};
        QTest::newRow("cancel") << kUnlocked << true << QStringList{"SaveCancel=1"};
        QTest::newRow("save, locked") << kLocked << false << QStringList{};
        QTest::newRow("cancel, locked") << kLocked << true << QStringList{};
    }
    void closingPage()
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

    void teachPageConfirms()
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
};

QTEST_MAIN(TestBrenaAssistant)
#include "tst_brena_assistant.moc"
