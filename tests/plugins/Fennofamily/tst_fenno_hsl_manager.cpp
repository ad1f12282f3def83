// The output chooser with its store of HSL windows, in its hidden dock of the sensor window.
#include "HSLManager.h"
#include "SensorWindow.h"

#include "morlix/SensorBasic.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QLoggingCategory>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;

class TestFennoHslManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void chosenOutput();
    void setters_data();
    void setters();
    void hiddenDock();
};

void TestFennoHslManager::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
}

void TestFennoHslManager::chosenOutput()
{
    HSLManager manager;
    manager.show();
    QVERIFY(QTest::qWaitForWindowExposed(&manager));
    auto* outputs = manager.findChild<QComboBox*>(QStringLiteral("outputComboBox"));
    QCOMPARE(outputs->count(), 3);
    QCOMPARE(outputs->itemText(2), QStringLiteral("Output 3"));
    QSignalSpy chosen(&manager, &HSLManager::emitOutputChanged);
    outputs->setFocus();
    QTest::keyClick(outputs, Qt::Key_Down);
    QTest::keyClick(outputs, Qt::Key_Down);
    QCOMPARE(chosen.size(), 2);
    QCOMPARE(chosen.last().at(0).toUInt(), 3u);
}

void TestFennoHslManager::setters_data()
{
    QTest::addColumn<QString>("setter");
    QTest::addColumn<unsigned int>("output");
    QTest::addColumn<QList<unsigned int>>("record2");
    using R = QList<unsigned int>;
    QTest::newRow("saturation of output 2") << "saturation" << 2u << R{0, 0, 0, 10, 90, 0, 0, 0, 0};
    QTest::newRow("hue noise of output 2") << "hueNoise" << 2u << R{0, 0, 7, 0, 0, 0, 0, 0, 0};
    QTest::newRow("lightness noise of output 0: nothing") << "lightnessNoise" << 0u << R{0, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("hue of output 4: nothing") << "hue" << 4u << R{0, 0, 0, 0, 0, 0, 0, 0, 0};
}

void TestFennoHslManager::setters()
{
    QFETCH(QString, setter);
    QFETCH(unsigned int, output);
    QFETCH(QList<unsigned int>, record2);
    HSLManager manager;
    if (setter == QLatin1String("saturation"))
        manager.setSaturation(output, 10, 90);
    else if (setter == QLatin1String("hueNoise"))
        manager.setHueNoise(output, 7);
    else if (setter == QLatin1String("lightnessNoise"))
        manager.setLightnessNoise(output, 5);
    else
        manager.setHue(output, 1, 2);
    const HSLManager::Record record = manager.oRecord(2);
    QCOMPARE(QList<unsigned int>(record.begin(), record.end()), record2);
    for (unsigned int other : {1u, 3u}) {
        const HSLManager::Record untouched = manager.oRecord(other);
        QVERIFY(std::all_of(untouched.begin(), untouched.end(), [](unsigned int v) { return v == 0; }));
    }
}

void TestFennoHslManager::hiddenDock()
{
    Morlix::SensorBasic sensor;
    sensor.setName("FC 30 colour sensor");
    SensorWindow window(sensor);
    window.show();
    auto* dock = window.findChild<QDockWidget*>(QStringLiteral("hsvTool"));
    QVERIFY(dock);
    QVERIFY(qobject_cast<HSLManager*>(dock->widget()));
    QVERIFY(!dock->isVisible());
    QVERIFY(!dock->toggleViewAction()->isVisible());
}

QTEST_MAIN(TestFennoHslManager)
#include "tst_fenno_hsl_manager.moc"
