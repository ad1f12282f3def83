// The temperature sensors' plug-in as the program's manager loads it, and the window its
// interface object opens offline: no output choice, the two LEDs off, the title without firmware.
#include "SensorWindow.h"

#include "morlix/PluginCollection.h"
#include "morlix/PluginDescriptor.h"
#include "morlix/PluginManager.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "propertybrowser/QtProperty.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLoggingCategory>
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
};

void TestTamsaWindow::pluginAsLoaded()
{
    QTemporaryDir folder;
    QVERIFY(QFile::copy(QStringLiteral(TAMSA_PLUGIN_FILE), folder.filePath(QStringLiteral("Tamsafamily.so"))));
    Morlix::PluginManager manager;
    manager.vSetMessageHandler([](QMessageBox::Icon, const QString&, const QString&, QMessageBox::StandardButtons) {
        return QMessageBox::Ok;
    });
    manager.vSetPluginsPaths({folder.path()});
    manager.vRefreshPluginList();
    const Morlix::PluginCollection plugins = manager.oPluginList();
    QCOMPARE(plugins.size(), 1);
    Morlix::PluginDescriptor* plugin = plugins.first();
    QCOMPARE(plugin->oName(), QStringLiteral("Tamsafamily"));
    QCOMPARE(plugin->oVersion(), QStringLiteral("1.0.0"));
    QCOMPARE(plugin->oProtocolType(), QStringLiteral("SERIAL"));
    QCOMPARE(plugin->oDescription(), QStringLiteral("Plugin for handling Amsel sensors family"));
    const auto map = manager.oSensorMap();
    QVERIFY(map.count("Tamsafamily"));
    QStringList names;
    for (const Morlix::SensorBasic& sensor : map.at("Tamsafamily"))
        names << QString::fromStdString(sensor.name());
    QCOMPARE(names, QStringList{QStringLiteral("TT 1-25")});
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
}

QTEST_MAIN(TestTamsaWindow)
#include "tst_tamsa_window.moc"
