// The light curtain's setup assistant model without QML: page lists by device, button choices and
// what they send, the reduced-resolution page, delayed password sends, reset view, save and cancel.
#include "AssistantManager.h"

#include "utils/assistant/BoxComponent.h"
#include "utils/assistant/ButtonsComponent.h"
#include "utils/assistant/Page.h"
#include "utils/assistant/SignalComponent.h"
#include "utils/assistant/SpinBoxComponent.h"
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

    // Choosing button k of a group selects it alone and sends the group's parameter with k.
    void groupChoiceSends_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("sent");
        QTest::newRow("muting") << "Muting2" << "Muting=2";
        QTest::newRow("blanking") << "Mode3" << "Mode=3";
        QTest::newRow("display, not blanking") << "DisplayMode1" << "DisplayMode=1";
    }
    void groupChoiceSends()
    {
        QFETCH(QString, button);
        QFETCH(QString, sent);
        AssistantManager manager;
        prepare(manager, 612, "B", kUnlocked);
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
        QTest::newRow("650 keeps its own maximum") << 650 << "B" << kUnlocked << 1 << true << 16 << true;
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
            QCOMPARE(element<SpinBoxComponent>(manager, "ReducedResolutionVal")->spinTo(), maximum);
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
        auto* spin = element<SpinBoxComponent>(manager, "ReducedResolutionVal");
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
        emit signal->elementClicked();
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
