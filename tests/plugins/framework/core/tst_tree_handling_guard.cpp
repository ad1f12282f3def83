// The tree's value handlers of a sensor window: connecting them twice still hands every change
// over once, and a guard puts them back as they were (or, asked to, connected) on every way out
// of its scope.
#include "NoFamilyEntryPoints.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "plugins/framework/plugin/SensorInterface.h"
#include "plugins/framework/core/SensorWindowBase.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "morlix/SensorBasic.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"

#include <QtTest>
#include <stdexcept>

using namespace CorvelSensorPlugin::Core;

KALVIO_NO_FAMILY_ENTRY_POINTS("Guarded")

namespace {

class CountingWindow : public SensorWindowBase
{
public:
    explicit CountingWindow(const Morlix::SensorBasic& sensor)
        : SensorWindowBase(sensor)
    {
        vCreatePropertyEditors();
        property = data()->poIntManager->addProperty(QStringLiteral("Count"));
        property->setPropertyId(QStringLiteral("Count"));
    }
    void prepareForDelayChange(QtProperty*, const QVariant&) override { ++changes; }

    QtProperty* property = nullptr;
    int changes = 0;

    void edit(int value) { data()->poIntManager->setValue(property, value); }
};

Morlix::SensorBasic sensor()
{
    Morlix::SensorBasic basic;
    basic.setName("Guarded");
    return basic;
}

} // namespace

class TestTreeHandlingGuard : public QObject
{
    Q_OBJECT
private slots:
    void connectingTwiceHandsChangesOnce()
    {
        CountingWindow window(sensor());
        window.enableTreeDataHandling(true);
        window.enableTreeDataHandling(true);
        QVERIFY(window.isTreeDataHandling());
        window.edit(1);
        QCOMPARE(window.changes, 1);
        window.enableTreeDataHandling(false);
        QVERIFY(!window.isTreeDataHandling());
        window.edit(2);
        QCOMPARE(window.changes, 1);
    }

    void guardRestoresTheState_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::newRow("connected before") << true;
        QTest::newRow("disconnected before") << false;
    }

    void guardRestoresTheState()
    {
        QFETCH(bool, connected);
        CountingWindow window(sensor());
        window.enableTreeDataHandling(connected);
        {
            TreeHandlingGuard quiet(&window);
            QVERIFY(!window.isTreeDataHandling());
            window.edit(5);
        }
        QCOMPARE(window.isTreeDataHandling(), connected);
        // Leaving by an exception restores it as well.
        try {
            TreeHandlingGuard quiet(&window);
            throw std::runtime_error("read failed");
        } catch (const std::runtime_error&) {
        }
        QCOMPARE(window.isTreeDataHandling(), connected);
        window.edit(6);
        QCOMPARE(window.changes, connected ? 1 : 0);
    }

    void connectingExitsEndConnected_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("quietValue");
        QTest::newRow("guard, connected before") << true << false;
        QTest::newRow("guard, disconnected before") << false << false;
        QTest::newRow("quiet value, connected before") << true << true;
        QTest::newRow("quiet value, disconnected before") << false << true;
    }

    // The guard's Connect exit and a value set quietly mute the handlers meanwhile and leave them
    // connected whatever they were before, on every way out.
    void connectingExitsEndConnected()
    {
        QFETCH(bool, connected);
        QFETCH(bool, quietValue);
        CountingWindow window(sensor());
        window.enableTreeDataHandling(connected);
        if (quietValue) {
            window.vSetPropertyValueQuietly(window.property, 7);
            QCOMPARE(window.data()->poIntManager->value(window.property), 7);
        } else {
            TreeHandlingGuard quiet(&window, TreeHandlingGuard::Exit::Connect);
            QVERIFY(!window.isTreeDataHandling());
            window.edit(7);
        }
        QCOMPARE(window.changes, 0);
        QVERIFY(window.isTreeDataHandling());
        window.enableTreeDataHandling(connected);
        try {
            TreeHandlingGuard quiet(&window, TreeHandlingGuard::Exit::Connect);
            throw std::runtime_error("read failed");
        } catch (const std::runtime_error&) {
        }
        QVERIFY(window.isTreeDataHandling());
        window.edit(8);
        QCOMPARE(window.changes, 1);
    }
};

QTEST_MAIN(TestTreeHandlingGuard)
#include "tst_tree_handling_guard.moc"
