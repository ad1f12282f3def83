// The six RS-232 plug-ins as the program's manager loads them: their exports, their catalogues,
// the interface object's window and the port settings it registers for a chosen port.
#include "morlix/PluginExports.h"
#include "morlix/PluginInterface.h"
#include "morlix/PortSettings.h"
#include "morlix/SensorBasic.h"

#include <QComboBox>
#include <QLibrary>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <list>

class TestSerialPlugins : public QObject
{
    Q_OBJECT
private slots:
    void exports_data();
    void exports();
    void portSettings_data();
    void portSettings();
};

namespace {

QString pluginPath(const QString& name)
{
    return qEnvironmentVariable("KALVIO_BIN_DIR") + QLatin1Char('/') + name + QStringLiteral(".so");
}

void familyRows()
{
    QTest::addColumn<QString>("plugin");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("probe");
    QTest::addColumn<QString>("sensor");
    QTest::addColumn<int>("baudRate");
    QTest::addColumn<int>("characterDelay");
    QTest::addColumn<int>("lineDelay");
    // The window's least size (the analogue windows are lower).
    QTest::addColumn<QSize>("minimum");
    QTest::newRow("Hestafamily") << "Hestafamily" << "Plugin for handling Hesta sensors family" << false << "HC 30-R3"
                                 << 9600 << 2 << 100 << QSize(800, 800);
    QTest::newRow("Ambofamily") << "Ambofamily" << "Plugin for handling Wessa sensors family" << true << "AS 18-T2"
                                << 9600 << 2 << 20 << QSize(800, 800);
    QTest::newRow("Wessafamily") << "Wessafamily" << "Plugin for handling Amsel sensors family" << true << "WS 30-B4"
                                 << 38400 << 2 << 20 << QSize(800, 800);
    QTest::newRow("Orvanfamily") << "Orvanfamily" << "Plugin for handling Amsel sensors family" << false << "OA 12-U1"
                                 << 9600 << 3 << 40 << QSize(820, 500);
    QTest::newRow("Hulmofamily") << "Hulmofamily" << "Plugin for handling Amsel sensors family" << false << "HA 12-I1"
                                 << 9600 << 3 << 40 << QSize(820, 500);
    QTest::newRow("Hyvrafamily") << "Hyvrafamily" << "Plugin for handling Amsel sensors family" << false << "YA 18-U2"
                                 << 9600 << 3 << 40 << QSize(820, 500);
}

Morlix::SensorBasic listed(Morlix::SensorMapFunction sensorMap, const QString& name)
{
    std::list<Morlix::SensorBasic> sensors;
    sensorMap(&sensors);
    for (const Morlix::SensorBasic& sensor : sensors) {
        if (QString::fromStdString(sensor.name()) == name)
            return sensor;
    }
    return Morlix::SensorBasic();
}

} // namespace

void TestSerialPlugins::exports_data()
{
    familyRows();
}

void TestSerialPlugins::exports()
{
    QFETCH(QString, plugin);
    QFETCH(QString, description);
    QFETCH(bool, probe);
    QFETCH(QString, sensor);
    QLibrary library(pluginPath(plugin));
    QVERIFY2(library.load(), qPrintable(library.errorString()));
    auto name = reinterpret_cast<Morlix::PluginNameFunction>(library.resolve(Morlix::kExportPluginName));
    auto version = reinterpret_cast<Morlix::PluginVersionFunction>(library.resolve(Morlix::kExportPluginVersion));
    auto type = reinterpret_cast<Morlix::CommunicationTypeFunction>(library.resolve(Morlix::kExportCommunicationType));
    auto text = reinterpret_cast<Morlix::DescriptionFunction>(library.resolve(Morlix::kExportDescription));
    auto instance = reinterpret_cast<Morlix::InstanceFunction>(library.resolve(Morlix::kExportInstance));
    auto sensorMap = reinterpret_cast<Morlix::SensorMapFunction>(library.resolve(Morlix::kExportSensorMap));
    auto initialise = reinterpret_cast<Morlix::InitialiseFunction>(library.resolve(Morlix::kExportInitialise));
    QVERIFY(name && version && type && text && instance && sensorMap && initialise);
    QCOMPARE(library.resolve(Morlix::kExportScan) != nullptr, probe);
    QCOMPARE(QString(name()), plugin);
    QCOMPARE(QString(version()), QString("1.0.0"));
    QCOMPARE(QString(type()), QString("SERIAL"));
    QCOMPARE(QString(text()), description);
    initialise();

    Morlix::SensorBasic entry = listed(sensorMap, sensor);
    QCOMPARE(QString::fromStdString(entry.name()), sensor);
    QCOMPARE(QString::fromStdString(entry.interface1()), QStringLiteral("RS232"));
    QVERIFY(!entry.sorting().empty());
    QVERIFY(!instance(&entry, nullptr));
    QMdiArea area;
    QPointer<QMdiSubWindow> sub = new QMdiSubWindow(&area);
    Morlix::PluginInterface* interface = instance(&entry, sub);
    QVERIFY(interface);
    QPointer<QMainWindow> window = qobject_cast<QMainWindow*>(sub->widget());
    QVERIFY(window);
    QCOMPARE(window->objectName(), QString("SensorWindow"));
    QCOMPARE(window->windowTitle(), sensor + " (Offline)");
    QFETCH(QSize, minimum);
    QVERIFY(window->minimumWidth() >= minimum.width() && window->minimumHeight() >= minimum.height());
    auto* ports = window->findChild<QComboBox*>(QStringLiteral("portSelection"));
    QVERIFY(ports);
    QCOMPARE(ports->itemText(0), QString("Offline"));
    QCOMPARE(ports->itemData(1, Qt::AccessibleDescriptionRole).toString(), QString("separator"));
    delete interface;
    QVERIFY(!window);
}

void TestSerialPlugins::portSettings_data()
{
    familyRows();
}

void TestSerialPlugins::portSettings()
{
    QFETCH(QString, plugin);
    QFETCH(QString, sensor);
    QFETCH(int, baudRate);
    QFETCH(int, characterDelay);
    QFETCH(int, lineDelay);
    QLibrary library(pluginPath(plugin));
    QVERIFY2(library.load(), qPrintable(library.errorString()));
    auto instance = reinterpret_cast<Morlix::InstanceFunction>(library.resolve(Morlix::kExportInstance));
    auto sensorMap = reinterpret_cast<Morlix::SensorMapFunction>(library.resolve(Morlix::kExportSensorMap));
    QVERIFY(instance && sensorMap);
    Morlix::SensorBasic entry = listed(sensorMap, sensor);
    QMdiArea area;
    auto* sub = new QMdiSubWindow(&area);
    std::unique_ptr<Morlix::PluginInterface> interface(instance(&entry, sub));
    QVERIFY(interface);
    QList<Morlix::PortSettings> registered;
    connect(interface.get(), &Morlix::PluginInterface::vRegisterConnection, this,
            [&registered](Morlix::PortSettings settings, Morlix::CommunicationInterface**, Morlix::PluginInterface*) {
                registered << settings;
            });
    QMetaObject::invokeMethod(interface.get(), "vComPortChanged", Q_ARG(QString, QStringLiteral("/dev/pts/77")));
    QCOMPARE(registered.size(), 1);
    QCOMPARE(registered.at(0).oPortName, QString("/dev/pts/77"));
    QCOMPARE(registered.at(0).nBaudRate, baudRate);
    QCOMPARE(registered.at(0).nCharacterDelay, characterDelay);
    QCOMPARE(registered.at(0).nLineDelay, lineDelay);
    QCOMPARE(registered.at(0).nConnectionType, 0);
    interface.reset();
}

QTEST_MAIN(TestSerialPlugins)
#include "tst_serial_plugins.moc"
