// The colour sensor's parameter tree offline, the user's way: choices picked in the tree's own
// editors reshape it (pin functions, expert menu, operation mode, window sizes), and a language
// change renames every entry while each choice keeps its item.
#include "FennoTreeTable.h"
#include "SensorWindow.h"
#include "TreeHands.h"

#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/core/CodedTree.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "plugins/framework/core/SensorWindowData.h"

#include <QCheckBox>
#include <QLoggingCategory>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>
#include <memory>

using namespace CorvelSensorPlugin::Core;

using Picks = QList<QPair<QString, QString>>;
Q_DECLARE_METATYPE(Picks)

class TestFennoTree : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void table();
    void presets_data();
    void presets();
    void structure_data();
    void structure();
    void operationModeForced();
    void german();
    void hslPage();
    void offDelayWithImpulse();

private:
    std::unique_ptr<SensorWindow> shownWindow();
    static bool bPickAll(SensorWindow* window, const Picks& picks);
};

void TestFennoTree::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
}

void TestFennoTree::init()
{
    Morlix::Globals::setLanguage("en");
}

std::unique_ptr<SensorWindow> TestFennoTree::shownWindow()
{
    Morlix::SensorBasic sensor;
    sensor.setName("FC 30 colour sensor");
    auto window = std::make_unique<SensorWindow>(sensor);
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    return window;
}

bool TestFennoTree::bPickAll(SensorWindow* window, const Picks& picks)
{
    for (const auto& pick : picks) {
        TreeHands hands = TreeHands::of(window);
        if (!hands.pick(pick.first, pick.second)) {
            qWarning("%s", qPrintable(hands.problem()));
            return false;
        }
        // The tree takes its new shape once the choice has been taken.
        const int item = window->tree()->oEnglishItems(pick.first.toInt()).indexOf(pick.second);
        if (!QTest::qWaitFor([window, pick, item]() { return window->oEntryValue(pick.first.toInt()).toInt() == item; }))
            return false;
        QTest::qWait(50);
    }
    return true;
}

void TestFennoTree::table()
{
    const std::vector<CodedTree::Entry>& entries = FennoTreeTable::oEntries();
    QCOMPARE(int(entries.size()), 86);
    std::unique_ptr<SensorWindow> window = shownWindow();
    QVERIFY(window);
    CodedTree* tree = window->tree();
    QCOMPARE(tree->properties().size(), 86);
    QCOMPARE(tree->poProperty(0)->propertyName(), QStringLiteral("FC 30 colour sensor (Offline)"));
    QCOMPARE(tree->oEnglishItems(15).last(), QStringLiteral("User Defined"));
    QCOMPARE(tree->oEnglishItems(14).last(), QStringLiteral("User defined"));
    QCOMPARE(tree->oEnglishItems(5).size(), 7);
    QCOMPARE(tree->oEnglishItems(66).size(), 13);
    QCOMPARE(window->oEntryValue(66).toInt(), 6);
    QCOMPARE(window->oEntryValue(67).toInt(), 1);
    QCOMPARE(window->oEntryValue(40).toInt(), 2);
    QCOMPARE(window->oEntryValue(23).toInt(), 3);
    QCOMPARE(window->oEntryValue(44).toInt(), 0);
    // Every switching output shows, expert menu off, RGB detection, a newer sensor's order.
    QCOMPARE(tree->oAttachedBelow(6), (QList<int>{9, 10, 11, 12, 38, 41, 14}));
}

void TestFennoTree::presets_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("channel");
    QTest::newRow("Smallest") << 0 << 5 << 5;
    QTest::newRow("Small") << 2 << 16 << 17;
    QTest::newRow("Medium") << 3 << 26 << 26;
    QTest::newRow("Largest") << 6 << 70 << 255;
    QTest::newRow("User defined has none") << 7 << -1 << -1;
}

void TestFennoTree::presets()
{
    QFETCH(int, item);
    QFETCH(int, window);
    QFETCH(int, channel);
    QCOMPARE(FennoTreeTable::nWindowPreset(item), window);
    QCOMPARE(FennoTreeTable::nChannelPreset(item), channel);
    if (window > 0) {
        QCOMPARE(FennoTreeTable::nWindowItem(window), item);
        QCOMPARE(FennoTreeTable::nChannelItem(channel), item);
    }
    // A size no item has is "User defined": 17 for an output, 254 for a channel.
    QCOMPARE(FennoTreeTable::nWindowItem(17), FennoTreeTable::kUserDefined);
    QCOMPARE(FennoTreeTable::nChannelItem(254), FennoTreeTable::kUserDefined);
}

void TestFennoTree::structure_data()
{
    QTest::addColumn<Picks>("picks");
    QTest::addColumn<int>("below");
    QTest::addColumn<QList<int>>("attached");
    const QString off = QStringLiteral("Deactivated");
    QTest::newRow("all outputs deactivated")
        << Picks{{"3", off}, {"4", off}, {"5", off}} << 0 << QList<int>{1, 3, 4, 5, 2, 64};
    QTest::newRow("all deactivated, expert menu on")
        << Picks{{"3", off}, {"4", off}, {"5", off}, {"64", "Yes"}} << 0 << QList<int>{1, 3, 4, 5, 2, 64, 65, 66, 67};
    QTest::newRow("output 3 as trigger input")
        << Picks{{"5", "ITrigger"}} << 8 << QList<int>{63, 58, 59, 60, 61, 16};
    QTest::newRow("window size user defined")
        << Picks{{"14", "User defined"}} << 6 << QList<int>{9, 10, 11, 12, 38, 41, 14, 17};
    QTest::newRow("expert menu on, HSL detection")
        << Picks{{"64", "Yes"}, {"65", "Detection HSL"}} << 6
        << QList<int>{9, 10, 11, 12, 20, 26, 32, 38, 41, 44, 47, 50};
    QTest::newRow("expert menu on, RGB detection, red user defined")
        << Picks{{"64", "Yes"}, {"68", "User defined"}} << 6
        << QList<int>{9, 10, 11, 12, 68, 77, 71, 74, 38, 41, 44, 47, 50};
    QTest::newRow("expert menu on, assignment")
        << Picks{{"64", "Yes"}, {"65", "Assignment"}} << 7 << QList<int>{57, 39, 42, 45, 48, 51};
}

void TestFennoTree::structure()
{
    QFETCH(Picks, picks);
    QFETCH(int, below);
    QFETCH(QList<int>, attached);
    std::unique_ptr<SensorWindow> window = shownWindow();
    QVERIFY(window);
    QVERIFY(bPickAll(window.get(), picks));
    QTRY_COMPARE(window->tree()->oAttachedBelow(below), attached);
}

void TestFennoTree::operationModeForced()
{
    std::unique_ptr<SensorWindow> window = shownWindow();
    QVERIFY(window);
    QVERIFY(bPickAll(window.get(), {{"64", "Yes"}, {"65", "Assignment"}}));
    QVERIFY(window->tree()->poProperty(65)->isEnabled());
    QVERIFY(bPickAll(window.get(), {{"4", "Deactivated"}, {"5", "Error Output"}}));
    QTRY_COMPARE(window->oEntryValue(65).toInt(), 0);
    QVERIFY(!window->tree()->poProperty(65)->isEnabled());
}

void TestFennoTree::german()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("KalvioSensors_de"), qEnvironmentVariable("KALVIO_TRANSLATIONS_DIR")));
    std::unique_ptr<SensorWindow> window = shownWindow();
    QVERIFY(window);
    QVERIFY(bPickAll(window.get(), {{"3", "Error Output"}, {"64", "Yes"}, {"66", "4096 samples"}}));
    QCoreApplication::installTranslator(&translator);
    CodedTree* tree = window->tree();
    QTRY_COMPARE(tree->poProperty(64)->propertyName(), QStringLiteral("Expertenmenü"));
    QCOMPARE(tree->poProperty(14)->propertyName(), QStringLiteral("Fenstergröße"));
    QCOMPARE(window->oEntryValue(3).toInt(), 2);
    QCOMPARE(window->oEntryValue(66).toInt(), 12);
    QCOMPARE(window->data()->poEnumManager->enumNames(tree->poProperty(3)).at(2), QStringLiteral("Fehlerausgang"));
    QCOMPARE(window->data()->poEnumManager->enumNames(tree->poProperty(66)).at(12), QStringLiteral("4096 Messungen"));
    QCOMPARE(tree->poProperty(0)->propertyName(), QStringLiteral("FC 30 colour sensor (Offline)"));
    QCoreApplication::removeTranslator(&translator);
    QTRY_COMPARE(tree->poProperty(64)->propertyName(), QStringLiteral("Expert menu"));
}

void TestFennoTree::hslPage()
{
    std::unique_ptr<SensorWindow> window = shownWindow();
    QVERIFY(window);
    auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("chartSelector"));
    auto* advanced = window->findChild<QCheckBox*>(QStringLiteral("advancedMode"));
    QCOMPARE(tabs->widget(0)->objectName(), QStringLiteral("hslSimpleTab"));
    const int current = tabs->currentIndex();
    advanced->click();
    QCOMPARE(tabs->widget(0)->objectName(), QStringLiteral("hslTab"));
    QCOMPARE(tabs->tabText(0), QStringLiteral("HSL"));
    QCOMPARE(tabs->currentIndex(), current);
    advanced->click();
    QCOMPARE(tabs->widget(0)->objectName(), QStringLiteral("hslSimpleTab"));
    // Expert menu on with HSL detection: the advanced page, the box as it was.
    QVERIFY(bPickAll(window.get(), {{"64", "Yes"}, {"65", "Detection HSL"}}));
    QTRY_COMPARE(tabs->widget(0)->objectName(), QStringLiteral("hslTab"));
    QVERIFY(!advanced->isChecked());
    QCOMPARE(tabs->currentIndex(), 0);
}

void TestFennoTree::offDelayWithImpulse()
{
    std::unique_ptr<SensorWindow> window = shownWindow();
    QVERIFY(window);
    QVERIFY(bPickAll(window.get(), {{"64", "Yes"}}));
    TreeHands hands = TreeHands::of(window.get());
    QVERIFY2(hands.type(QStringLiteral("50"), QStringLiteral("30")), qPrintable(hands.problem()));
    QTRY_COMPARE(window->oEntryValue(50).toInt(), 30);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(window.get(), &change);
    QtProperty* offDelay = window->tree()->poProperty(47);
    QVERIFY(!offDelay->isEnabled());
    QCOMPARE(offDelay->toolTip(), QStringLiteral("If an impulse length has been set, no Off-Delay can be set"));
    QVERIFY2(hands.type(QStringLiteral("50"), QStringLiteral("0")), qPrintable(hands.problem()));
    QTRY_COMPARE(window->oEntryValue(50).toInt(), 0);
    QCoreApplication::sendEvent(window.get(), &change);
    QVERIFY(offDelay->isEnabled());
    QVERIFY(offDelay->toolTip().isEmpty());
}

QTEST_MAIN(TestFennoTree)
#include "tst_fenno_tree.moc"
