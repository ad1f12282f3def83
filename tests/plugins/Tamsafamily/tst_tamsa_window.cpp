// The temperature sensors' plug-in as the program's manager loads it, and the window its
// interface object opens offline: no output choice, the two LEDs off, the title without firmware.
#include "LoadedPlugin.h"
#include "PropertyShown.h"
#include "TreeHands.h"
#include "SensorWindow.h"

#include "morlix/PluginCollection.h"
#include "morlix/PluginDescriptor.h"
#include "morlix/PluginManager.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "utils/charts/variants/SimpleTimeChart.h"
#include "propertybrowser/QtProperty.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLoggingCategory>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace CorvelSensorPlugin::Core;

class TestTamsaWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    }
    void pluginAsLoaded();
    void offlineWindow();
    void expertMenu();
    void offlineUnitAndPin();
};

void TestTamsaWindow::pluginAsLoaded()
{
    const LoadedPlugin loaded = LoadedPlugin::of(QStringLiteral(TAMSA_PLUGIN_FILE));
    QCOMPARE(loaded.plugins, 1);
    QCOMPARE(loaded.name, QStringLiteral("Tamsafamily"));
    QCOMPARE(loaded.version, QStringLiteral("1.0.0"));
    QCOMPARE(loaded.protocolType, QStringLiteral("SERIAL"));
    QCOMPARE(loaded.description, QStringLiteral("Plugin for handling Amsel sensors family"));
    QCOMPARE(loaded.models, QStringList{QStringLiteral("TT 1-25")});
}

void TestTamsaWindow::offlineWindow()
{
    Morlix::SensorBasic sensor;
    sensor.setName("TT 1-25");
    SensorWindow window(sensor);
    QVERIFY(window.bDigital());
    QVERIFY(!window.outputCombo());
    QVERIFY(window.thresholdWindow());
    QCOMPARE(window.windowTitle(), QStringLiteral("TT 1-25 (Offline)"));
    QVERIFY(window.bReadsMeasuredTemperature());
    for (const char* led : {"actionOutput_1", "actionOutput_2"}) {
        auto* action = window.findChild<QAction*>(QLatin1String(led));
        QVERIFY(action);
        QVERIFY(action->isVisible());
        QVERIFY(!action->isEnabled());
    }
    // A switching point is a decimal as the catalogue writes it.
    QtProperty* point = window.poFindSubProperty(window.data()->poRootProperty, "1switchingOn");
    QVERIFY(point);
    QCOMPARE(point->valueText(), QLocale().toString(25.0, 'f', 1));
    // The two captions stand side by side above the chart: the temperature axis left, the
    // analogue one right.
    QLabel* temperature = window.findChild<QLabel*>(QStringLiteral("label_2"));
    QLabel* analogue = window.findChild<QLabel*>(QStringLiteral("label"));
    QVERIFY(temperature && analogue);
    QCOMPARE(temperature->text(), QStringLiteral("Temperature in °C"));
    QCOMPARE(analogue->text(), QStringLiteral("Voltage"));
    QCOMPARE(temperature->font().family(), QStringLiteral("Arial"));
    QVERIFY(temperature->font().bold());
    window.resize(900, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* frame = window.findChild<QFrame*>(QStringLiteral("frame"));
    QVERIFY(frame);
    QTRY_VERIFY(temperature->isVisible() && analogue->isVisible());
    QVERIFY(temperature->geometry().bottom() <= frame->geometry().top());
    QVERIFY(temperature->geometry().right() < analogue->geometry().left());
}

// The expert items are hidden in a new window; "ExpertMenu" chosen in the tree shows them at once
// (offline too), "readTemp" then switches the charted temperature; a window that goes writes both
// options to its state file.
void TestTamsaWindow::expertMenu()
{
    Morlix::SensorBasic sensor;
    sensor.setName("TT 1-25");
    {
        auto window = std::make_unique<SensorWindow>(sensor);
        window->resize(900, 600);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(!window->bExpertMode());
        for (const char* id : {"unit", "readTemp"})
            QVERIFY2(!bPropertyShown(window.get(), id), id);
        QVERIFY(bPropertyShown(window.get(), "ExpertMenu"));
        TreeHands hands = TreeHands::of(window.get());
        QVERIFY2(hands.pick(QStringLiteral("ExpertMenu"), QStringLiteral("On")), qPrintable(hands.problem()));
        QTRY_VERIFY(window->bExpertMode());
        for (const char* id : {"unit", "readTemp"})
            QVERIFY2(bPropertyShown(window.get(), id), id);
        QVERIFY(window->bReadsMeasuredTemperature());
        QVERIFY2(hands.pick(QStringLiteral("readTemp"), QStringLiteral("Off")), qPrintable(hands.problem()));
        QTRY_VERIFY(!window->bReadsMeasuredTemperature());
        window->close();
    }
    QSettings stored(SensorWindow::oStateFilePath(), QSettings::IniFormat);
    QCOMPARE(stored.value(QStringLiteral("SensorWindow/expertMenu")).toBool(), true);
    QCOMPARE(stored.value(QStringLiteral("SensorWindow/mesuredTemp")).toBool(), false);
}

// Offline, °F chosen in "unit" shows every temperature converted and the °F caption; "2A" at the
// analogue output shows output 2's analogue items in place of its switching ones. Nothing needs
// the sensor.
void TestTamsaWindow::offlineUnitAndPin()
{
    Morlix::SensorBasic sensor;
    sensor.setName("TT 1-25");
    SensorWindow window(sensor);
    window.resize(900, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TreeHands hands = TreeHands::of(&window);
    QVERIFY2(hands.pick(QStringLiteral("ExpertMenu"), QStringLiteral("On")), qPrintable(hands.problem()));
    QTRY_VERIFY(window.bExpertMode());
    QVERIFY2(hands.pick(QStringLiteral("unit"), QStringLiteral("°F")), qPrintable(hands.problem()));
    QTRY_COMPARE(window.nUnitIndex(), 1);
    const auto value = [&window](const char* id) {
        QtProperty* property = window.poFindSubProperty(window.data()->poRootProperty, id);
        return property ? property->valueText() : QString();
    };
    QCOMPARE(value("1switchingOn"), QLocale().toString(77.0, 'f', 1));
    QCOMPARE(value("0v"), QLocale().toString(32.0, 'f', 1));
    QCOMPARE(value("10v"), QLocale().toString(212.0, 'f', 1));
    QCOMPARE(window.temperatureLabel()->text(), QStringLiteral("Temperature in °F"));
    QCOMPARE(window.chart()->getYMax(), 700.0);

    QVERIFY(bPropertyShown(&window, "2switchingOn"));
    QVERIFY(!bPropertyShown(&window, "2analogoutput"));
    QVERIFY2(hands.pick(QStringLiteral("2A"), QStringLiteral("Analogue output")), qPrintable(hands.problem()));
    QTRY_COMPARE(window.nPinFunction(), 1);
    QVERIFY(!bPropertyShown(&window, "2switchingOn"));
    QVERIFY(!bPropertyShown(&window, "2type"));
    QVERIFY(bPropertyShown(&window, "2analogoutput"));
    QVERIFY(!window.findChild<QAction*>(QStringLiteral("actionOutput_2"))->isVisible());
    QCOMPARE(window.chart()->getYMin(), 32.0);
    QCOMPARE(window.chart()->getYMax(), 212.0);
}

QTEST_MAIN(TestTamsaWindow)
#include "tst_tamsa_window.moc"
