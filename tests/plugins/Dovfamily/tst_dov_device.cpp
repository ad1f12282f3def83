// The family's window against the simulated networked sensors over the program's TCP channel:
// connecting in both ways (direction dialog, automatic connection from the search), the
// identification of a "TESK" from its first peak packet, the read of all values, the probes of
// the "Tolk" and DOV models, failed connections, and the request bytes that reach the sensor.
#include "DirectionDialogAnswer.h"
#include "DovBench.h"
#include "DovChart.h"
#include "DovDispatcher.h"
#include "DovLiveData.h"
#include "DovPackets.h"
#include "PromptScript.h"
#include "ScreenClick.h"

#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/ConnectionStatus.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "utils/thresholds/ThresholdMultiManager.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/platform/Pause.h"
#include "propertybrowser/QtIntPropertyManager.h"

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QToolBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QLoggingCategory>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>
#include <QImage>
#include <qwt_plot.h>
#include <qwt_scale_map.h>
#include <qwt_scale_div.h>
#include <qwt_plot_canvas.h>

using namespace CorvelSensorPlugin::Core;

namespace {

// The last request of the read of all values.
const QString kLastReadAll = QStringLiteral("REQ \"get /get_usrio4_switch_res_mm\"");

bool shown(SensorWindow* window, const char* id)
{
    QtProperty* property = PropertyAccess(window).poProperty(QLatin1String(id));
    if (!property)
        return false;
    const QList<QtBrowserItem*> items = window->data()->poPropertyBrowser->items(property);
    return !items.isEmpty() && window->data()->poPropertyBrowser->isItemVisible(items.first());
}

QVariant value(SensorWindow* window, const char* id)
{
    return PropertyAccess(window).oValue(PropertyAccess(window).poProperty(QLatin1String(id)));
}

// The requests without those of the status poll (peak packets, user-I/O states, Tolk status).
QStringList withoutPolls(QStringList requests)
{
    requests.removeAll(QStringLiteral("get /peak "));
    requests.removeAll(QStringLiteral("\\x1d"));
    for (int io = 1; io <= 4; ++io)
        requests.removeAll(QStringLiteral("get /get_usr_io%1").arg(io));
    return requests;
}

// Connects from sensor to PC with the direction dialog answered.
bool connectSensorToPc(SensorWindow* window, const QString& address)
{
    window->ipEdit()->setText(address);
    answerConnectionDialog([](ConnectionSwitchDialog* dialog) {
        if (auto* button = dialog->findChild<QPushButton*>(QStringLiteral("sensorToPc")))
            button->click();
    });
    window->actionConnectSensor();
    return window->isSensorConnected();
}

} // namespace

class TestDovDevice : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void teskConnectsAndReadsAll();
    void teskIdentification_data();
    void teskIdentification();
    void requestBytesOnTheWire();
    void disconnectAtOnce();
    void tolkConnectsOnlyWithItsStatus();
    void tolkWriters();
    void tolkWithoutStatusAnswer();
    void dovProbe();
    void failedConnections_data();
    void failedConnections();
    void autoConnect();
    void autoConnectRefusesNonIpv4();
    void peakPolling();
    void peakPollLostGoesOffline();
    void clearHistoryAsksFirst();
    void continuousStream_data();
    void continuousStream();
    void switchingOutputsEndAsTheLastPacket_data();
    void switchingOutputsEndAsTheLastPacket();
    void streamWatchdogGivesUp();
    void readAllStopsWhenTheSensorIsLost_data();
    void readAllStopsWhenTheSensorIsLost();
    void readWhileStreamingTakesItsOwnAnswer();
    void garbageStreamGoesOffline();
    void restartedStreamDropsWhatWasBuffered();
    void pauseInTheStreamDrawnAsAGap();
    void laserEntriesKeptAcrossLanguageChange();
    void olderSensorReaders();
    void maxExposureTimeRead_data();
    void maxExposureTimeRead();
    void laserWrites_data();
    void laserWrites();
    void tolkLimitsFromTheFirstStatus();
    void placeholdersAfterDisconnecting();

private:
    // A copy of a device file of tools/sim/devices with some of its parameters changed.
    QString oDevice(const QString& base, const QJsonObject& parameters, const QJsonObject& top = {});

    QTemporaryDir m_oWork;
};

QString TestDovDevice::oDevice(const QString& base, const QJsonObject& parameters, const QJsonObject& top)
{
    QFile source(SimProcess::oDeviceFile(base));
    if (!source.open(QIODevice::ReadOnly))
        return QString();
    QJsonObject device = QJsonDocument::fromJson(source.readAll()).object();
    QJsonObject values = device.value(QStringLiteral("parameters")).toObject();
    for (auto it = parameters.begin(); it != parameters.end(); ++it)
        values.insert(it.key(), it.value());
    device.insert(QStringLiteral("parameters"), values);
    for (auto it = top.begin(); it != top.end(); ++it)
        device.insert(it.key(), it.value());
    static int copies = 0;
    const QString path = m_oWork.filePath(QStringLiteral("device-%1.json").arg(++copies));
    QFile copy(path);
    if (!copy.open(QIODevice::WriteOnly))
        return QString();
    copy.write(QJsonDocument(device).toJson());
    return path;
}

void TestDovDevice::initTestCase()
{
    QVERIFY(m_oWork.isValid());
    // The icons are resources of the program and of another plug-in, absent here.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    QVERIFY(QDir::setCurrent(m_oWork.path()));  // the measurement log goes to the working folder
}

void TestDovDevice::init()
{
    QFile::remove(SensorWindow::oStatePath());
}

void TestDovDevice::teskConnectsAndReadsAll()
{
    DovBench bench;
    QVERIFY(bench.bStartSimulator(QStringLiteral("dov-tesk.json")));
    SensorWindow* window = bench.window();
    QVERIFY(connectSensorToPc(window, bench.address));

    // Registered once, as a TCP connection to port 3000 with the catalogue's first baud rate.
    QCOMPARE(bench.registrations.size(), 1);
    QCOMPARE(bench.registrations.first().nConnectionType, 1);
    QCOMPARE(bench.registrations.first().oPortName, bench.address);
    QCOMPARE(QString::fromStdString(bench.registrations.first().oIpAddress), bench.address);
    QCOMPARE(bench.registrations.first().nTcpPort, 3000);
    QCOMPARE(bench.registrations.first().nBaudRate, 115200);

    // Identified from the peak packet.
    QCOMPARE(window->productName(), QStringLiteral("TESK1/50"));
    QCOMPARE(window->hardwareVariant(), QStringLiteral("1"));
    QCOMPARE(window->firmwareMajor(), 5);
    QCOMPARE(window->firmwareMinor(), 3);
    QCOMPARE(window->firmwarePatch(), 1);
    QVERIFY(window->extendedNetwork());
    QCOMPARE(value(window, "Firmware").toString(), QStringLiteral("V5.3.1"));
    QVERIFY(window->windowTitle().startsWith(QStringLiteral("TESK1/50 (") + bench.address));
    QVERIFY(bench.process.bWaitForLine(kLastReadAll, 5000));
    const QStringList requests = bench.requests();
    QCOMPARE(requests.first(), QStringLiteral("get /peak "));
    QVERIFY(requests.contains(QStringLiteral("get /measure_stop ")));

    // Read all: the values of the simulated sensor are in the tree.
    QCOMPARE(value(window, "FixedShutterNEW").toDouble(), 0.75);
    QCOMPARE(value(window, "MaxShutterNEW").toDouble(), 12.5);
    QCOMPARE(value(window, "MeassurementRateNEW").toInt(), 1500);
    QCOMPARE(value(window, "EvaluationMethodNEW").toInt(), 1);    // calculation mode 3
    QCOMPARE(value(window, "AverageFilterNEW").toInt(), 16);
    QCOMPARE(value(window, "AverageFilterOffNEW").toInt(), 0);
    QCOMPARE(value(window, "DownNEW").toInt(), 4);
    QCOMPARE(value(window, "DigitalOffsetNEW").toDouble(), 10.0);  // 13107 of 65535 over a span of 50
    QCOMPARE(value(window, "AutomaticShutterNEW").toInt(), 1);     // regulator 1: laser fixed
    QCOMPARE(value(window, "AutomaticLaserNEW").toInt(), 0);
    QCOMPARE(value(window, "A1PinFunction").toInt(), 4);           // code 6 of 1, 3, 4, 5, 6, ...
    QCOMPARE(value(window, "A3PinFunction").toInt(), 5);           // code 10
    QCOMPARE(value(window, "A1SwitchingPoint").toDouble(), 40.5);
    QCOMPARE(value(window, "A1Hysteresis").toDouble(), 0.5);
    // The user-I/O values go through the readers' mappings, not raw into the items: teach mode 2
    // is the window entry (1), output and input settings count from 1 on the wire.
    QCOMPARE(value(window, "A1TeachMode").toInt(), 1);
    QCOMPARE(value(window, "A1Output").toInt(), 0);          // output mode 1
    QCOMPARE(value(window, "A4Output").toInt(), 1);          // output mode 2
    QCOMPARE(value(window, "A4InputSettings").toInt(), 0);   // input function 1
    QCOMPARE(value(window, "A4PinFunction").toInt(), 4);     // code 7 of 1, 2, 3, 4, 7, 10: an input
    QVERIFY(shown(window, "A4InputSettings"));
    QVERIFY(!shown(window, "A4Output"));
    QCOMPARE(value(window, "HardwareVersion").toString(), QStringLiteral("HW2.1"));
    QCOMPARE(value(window, "MacAddress").toString(), QStringLiteral("00:11:22:33:44:55"));
    QCOMPARE(window->oReadText(QStringLiteral("gateway")), QStringLiteral("192.168.0.1"));
    QCOMPARE(window->oReadText(QStringLiteral("network mask")), QStringLiteral("255.255.255.0"));

    // Connected state; the address is remembered for the next window.
    QVERIFY(window->connectionStatus()->isConnected());
    QCOMPARE(window->connectButton()->text(), QStringLiteral("Disconnect"));
    QVERIFY(window->networkButton()->isEnabled());
    QVERIFY(window->readAction()->isEnabled());
    QVERIFY(window->liveDataAction()->isChecked());
    QVERIFY(window->operationsToolBar()->isEnabled());
    QCOMPARE(window->chartPanel()->acquisitionMode(), int(DovChart::PeakLine));
    QCOMPARE(window->chartPanel()->intensityTimelineMode(), 1);
    QSettings state(SensorWindow::oStatePath(), QSettings::IniFormat);
    QCOMPARE(state.value(SensorWindow::oDefaultAddressKey()).toString(), bench.address);
}

void TestDovDevice::teskIdentification_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QStringList>("visible");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<bool>("extended");
    const QStringList newGroups{"EthernetOutNEW", "TimingExposureSettingsNEW", "DeviceSettingsNEW"};
    // "Ethernet output" holds no item shown: it is not shown as an empty group.
    QTest::newRow("variant 1, V5.3.1") << "V5.3.1" << "TESK1/50"
                                       << QStringList{"TimingExposureSettingsNEW", "DeviceSettingsNEW"}
                                       << QStringList{"EthernetOutNEW"} << true;
    QTest::newRow("variant 1, V4.9.0")
        << "V4.9.0" << "TESK1/50"
        << QStringList{"DeviceSettings", "ProtectiveDisc", "MaxExposureTime", "MeasuringRateRuna"}
        << (QStringList(newGroups) << "MeasuringRateRuno") << false;
    QTest::newRow("variant 0, minor 49")
        << "V3.49.0" << "TESK0/50" << QStringList{"DeviceSettings", "MeasuringRateRuno"}
        << (QStringList(newGroups) << "ProtectiveDisc" << "MeasuringRateRuna" << "MaxExposureTime") << false;
    QTest::newRow("variant 0, minor 50") << "V3.50.0" << "TESK0/50"
                                         << QStringList{"DeviceSettings", "MeasuringRateRuno", "ProtectiveDisc"}
                                         << QStringList(newGroups) << false;
}

void TestDovDevice::teskIdentification()
{
    QFETCH(QString, firmware);
    QFETCH(QString, product);
    QFETCH(QStringList, visible);
    QFETCH(QStringList, hidden);
    QFETCH(bool, extended);
    DovBench bench;
    QVERIFY(bench.bStartSimulator(QStringLiteral("dov-tesk.json"), {"--firmware", firmware, "--product", product}));
    SensorWindow* window = bench.window();
    QVERIFY(connectSensorToPc(window, bench.address));
    QCOMPARE(window->extendedNetwork(), extended);
    for (const QString& id : visible)
        QVERIFY2(shown(window, id.toLatin1().constData()), qPrintable(id + " should be shown"));
    for (const QString& id : hidden)
        QVERIFY2(!shown(window, id.toLatin1().constData()), qPrintable(id + " should be hidden"));
    // Sensors of another variant answer no bare reader: none is sent. Variant "1" sensors are
    // asked for their frequency, regulation and shutter to show the maximum exposure time.
    QVERIFY(bench.process.bWaitForLine(kLastReadAll, 5000));
    const bool bare = bench.requests().contains(QStringLiteral("get_meas_freq"));
    QCOMPARE(bare, product.startsWith(QLatin1String("TESK1")));
    QCOMPARE(bench.requests().contains(QStringLiteral("get_exposure_preset")), extended);
}

void TestDovDevice::requestBytesOnTheWire()
{
    DovBench bench;
    QVERIFY(bench.bStartSimulator(QStringLiteral("dov-tesk.json")));
    SensorWindow* window = bench.window();
    QVERIFY(connectSensorToPc(window, bench.address));
    const int before = bench.requests().size();

    QVERIFY(window->bWriteRegulator(3));
    QVERIFY(window->bSetRegulator(3));
    QVERIFY(window->bSetMaxShutter(12.5));
    QVERIFY(window->bSetLaserPower(1000000.0));
    QVERIFY(window->bSetMeasuringFrequency(2000));
    QCOMPARE(window->nGetRegulator(), 3);
    QCOMPARE(window->nGetMeasuringFrequency(), 2000);
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("REQ \"get_meas_freq\""), 5000));

    const QStringList sent = withoutPolls(bench.requests().mid(before));
    const QStringList expected{"get /regulator=3 ", "set_regulator=3", "set_max_shutter=12.5", "get_max_shutter",
                               "set_laser_power=1e+06", "get_laser_power", "set_meas_freq=2000 ", "get_regulator",
                               "get_meas_freq"};
    QCOMPARE(sent, expected);
    QCOMPARE(QByteArray("get /regulator=3 ").size(), 17);
    QCOMPARE(QByteArray("set_regulator=3").size(), 15);
    // The read-back after the write shows what the sensor holds.
    QCOMPARE(value(window, "MaxShutterNEW").toDouble(), 12.5);
}

void TestDovDevice::disconnectAtOnce()
{
    DovBench bench;
    QVERIFY(bench.bStartSimulator(QStringLiteral("dov-tesk.json")));
    SensorWindow* window = bench.window();
    QVERIFY(connectSensorToPc(window, bench.address));
    QCOMPARE(window->windowTitle(), QStringLiteral("TESK1/50 (%1)").arg(bench.address));
    PromptScript prompts;
    window->actionConnectSensor();  // connected: no direction dialog
    // Offline the title names the catalogue sensor again.
    QCOMPARE(window->windowTitle(), QStringLiteral("TESK (%1)").arg(bench.address));
    QVERIFY(!window->isSensorConnected());
    QVERIFY(!window->connectionStatus()->isConnected());
    QCOMPARE(window->connectButton()->text(), QStringLiteral("Connect"));
    QVERIFY(!window->networkButton()->isEnabled());
    QVERIFY(!window->poChannel());
    QCOMPARE(bench.unregistrations, 1);
    QVERIFY(prompts.requests.isEmpty());
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("DISCONNECTED"), 5000));
}

void TestDovDevice::tolkConnectsOnlyWithItsStatus()
{
    DovBench bench;
    QVERIFY(bench.bStartSimulator(QStringLiteral("dov-tolk.json")));
    SensorWindow* window = bench.window("Tolk");
    QVERIFY(connectSensorToPc(window, bench.address));
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("REQ \"\\x1d\""), 5000));
    const QStringList requests = bench.requests();
    QCOMPARE(requests.mid(0, 2), (QStringList{"\\x14\\x02", "\\x1d"}));
    QCOMPARE(window->chartPanel()->tolkScale(), 10000);
}

void TestDovDevice::tolkWriters()
{
    DovBench bench;
    QVERIFY(bench.bStartSimulator(QStringLiteral("dov-tolk.json")));
    SensorWindow* window = bench.window("Tolk");
    QVERIFY(connectSensorToPc(window, bench.address));
    QVERIFY(window->bWriteTolkLimit(QStringLiteral("MinValue"), 5000));
    QVERIFY(window->bWriteTolkLimit(QStringLiteral("MaxValue"), 10000));
    QVERIFY(window->bWriteTolkRate(3));
    QVERIFY(window->bWriteTolkRate(0));  // entry 0 sends nothing
    QVERIFY2(bench.process.bWaitForLine(QStringLiteral("REQ \"+\\x0a\""), 5000), qPrintable(bench.requests().join(" | ")));
    const QStringList sent = withoutPolls(bench.requests());
    QCOMPARE(sent.mid(sent.size() - 3), (QStringList{"'\\x80\\x00", "&\\xff\\xff", "+\\x0a"}));
}

void TestDovDevice::tolkWithoutStatusAnswer()
{
    // Something listens, takes the probe, but never answers the status read: no sensor.
    DovBench bench;
    QVERIFY(bench.bStartSimulator(QStringLiteral("dov-tesk.json")));
    SensorWindow* window = bench.window("Tolk");
    PromptScript prompts;
    QVERIFY(!connectSensorToPc(window, bench.address));
    QCOMPARE(prompts.requests.size(), 1);
    QCOMPARE(prompts.requests.first().text,
             QStringLiteral("The sensor did not respond, please make sure it is properly connected."));
    QCOMPARE(bench.requests().filter(QStringLiteral("\\x1d")).size(), 2);
}

void TestDovDevice::dovProbe()
{
    DovBench bench;
    QVERIFY(bench.bStartSimulator(QStringLiteral("dov-dov.json")));
    SensorWindow* window = bench.window("DOV");
    QVERIFY(connectSensorToPc(window, bench.address));
    QVERIFY(window->windowTitle().startsWith(QStringLiteral("DOV (") + bench.address));
    QVERIFY(!bench.requests().contains(QStringLiteral("get /peak ")));  // it sends by itself
}

void TestDovDevice::failedConnections_data()
{
    QTest::addColumn<bool>("silentListener");
    QTest::newRow("nothing at the address") << false;
    QTest::newRow("a listener that never answers") << true;
}

void TestDovDevice::failedConnections()
{
    QFETCH(bool, silentListener);
    QTcpServer silent;
    QString address = DovBench::oDeadAddress();
    QVERIFY(!address.isEmpty());
    int connections = 0;
    QByteArray received;
    QList<QTcpSocket*> sockets;
    if (silentListener) {
        QVERIFY(silent.listen(QHostAddress(address), 3000));
        connect(&silent, &QTcpServer::newConnection, this, [&]() {
            while (QTcpSocket* socket = silent.nextPendingConnection()) {
                ++connections;
                sockets << socket;
                connect(socket, &QTcpSocket::readyRead, this, [&received, socket]() { received += socket->readAll(); });
            }
        });
    }
    DovBench bench;
    SensorWindow* window = bench.window();
    PromptScript prompts;
    QVERIFY(!connectSensorToPc(window, address));
    QCOMPARE(prompts.requests.size(), 1);
    QCOMPARE(prompts.requests.first().title, QStringLiteral("Connecting to sensor"));
    QCOMPARE(prompts.requests.first().text,
             QStringLiteral("The sensor did not respond, please make sure it is properly connected."));
    QVERIFY(!window->connectionStatus()->isConnected());
    QVERIFY(window->connectButton()->isEnabled());
    QVERIFY(!window->operationsToolBar()->isEnabled());
    QVERIFY(!window->poChannel());
    QVERIFY(!QSettings(SensorWindow::oStatePath(), QSettings::IniFormat).contains(SensorWindow::oDefaultAddressKey()));
    if (silentListener) {
        QTRY_VERIFY(received.count("get /peak ") == 2);  // two attempts
        QVERIFY(connections >= 1);
    }
}

void TestDovDevice::autoConnect()
{
    DovBench bench;
    QVERIFY(bench.bStartSimulator(QStringLiteral("dov-tesk.json")));
    SensorWindow* window = bench.window();
    bench.plugin->vAutoConnect(QStringLiteral("IPADDR=%1;ETHADDR=00:11:22:33:44:55").arg(bench.address));
    QVERIFY(window->isSensorConnected());
    QCOMPARE(window->ipEdit()->text(), bench.address);
    QCOMPARE(bench.registrations.size(), 1);
    QCOMPARE(QString::fromStdString(bench.registrations.first().oIpAddress), bench.address);
    QCOMPARE(bench.registrations.first().nTcpPort, 3000);
    QCOMPARE(value(window, "A1PinFunction").toInt(), 4);
    QCOMPARE(value(window, "A4PinFunction").toInt(), 4);  // code 7 of 1, 2, 3, 4, 7, 10
    // An automatic connection does not change the remembered address.
    QVERIFY(!QSettings(SensorWindow::oStatePath(), QSettings::IniFormat).contains(SensorWindow::oDefaultAddressKey()));
}

void TestDovDevice::autoConnectRefusesNonIpv4()
{
    DovBench bench;
    SensorWindow* window = bench.window();
    const QString before = window->ipEdit()->text();
    PromptScript prompts;
    bench.plugin->vAutoConnect(QStringLiteral("IPADDR=<x>;ETHADDR=00:11:22:33:44:55"));
    QVERIFY(!window->isSensorConnected());
    QVERIFY(bench.registrations.isEmpty());
    QCOMPARE(window->ipEdit()->text(), before);
    QCOMPARE(prompts.requests.size(), 1);
    QVERIFY(prompts.requests.first().text.contains(QStringLiteral("IPv4")));
}

void TestDovDevice::peakPolling()
{
    DovBench bench;
    QVERIFY(bench.bStartSimulator(QStringLiteral("dov-tesk.json")));
    SensorWindow* window = bench.window();
    QVERIFY(connectSensorToPc(window, bench.address));
    QVERIFY(window->bStatusChecking());
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("REQ \"get /get_usr_io4\""), 10000));

    // After the read of all values: peak, user I/O 1, peak, user I/O 2 ...
    QStringList requests = bench.requests();
    requests = requests.mid(requests.lastIndexOf(kLastReadAll.mid(5, kLastReadAll.size() - 6)) + 1);
    const QString peak = QStringLiteral("get /peak ");
    QCOMPARE(requests.mid(0, 8), (QStringList{peak, "get /get_usr_io1", peak, "get /get_usr_io2", peak,
                                              "get /get_usr_io3", peak, "get /get_usr_io4"}));
    // The peak packets reach the chart: distance 32768 of 65535 over 25 .. 75.
    Utils::Charts::GenericChart* chart = window->chartPanel()->chart();
    QTRY_VERIFY(chart->getData(3)->size() >= 3);
    QCOMPARE(chart->getData(3)->oLast().y(), double(DovMeasurement::fScaled(32768, 50) + 25.0f));
    QCOMPARE(chart->getData(0)->oLast().y(), 31.0);
    // A new window in peak mode shows the line profile of the peak packet (948 samples).
    QTRY_COMPARE(chart->getData(1)->size(), 948);
    QCOMPARE(chart->getData(1)->oLast().x(), 948.0);
    QCOMPARE(chart->getData(1)->oLast().y(), double((948 * 7) % 4096));
    // The user-I/O states: 1 lights output 1, 0 leaves output 4 dark.
    QTRY_VERIFY(window->outputActions().at(0)->isEnabled());
    QVERIFY(!window->outputActions().at(3)->isEnabled());

    // Live data off: no more polls.
    window->liveDataAction()->setChecked(false);
    QVERIFY(!window->bStatusChecking());
    QTest::qWait(200);
    const int before = bench.requests().size();
    QTest::qWait(300);
    QCOMPARE(bench.requests().size(), before);
    for (QAction* output : window->outputActions())
        QVERIFY(!output->isEnabled());
}

// The chart tool bar's "Clear History" asks; "No" keeps the charts and the log, "Yes" empties both
// and greys the chart tool bar until the next measurement. Settings files wait while connected.
void TestDovDevice::clearHistoryAsksFirst()
{
    DovBench bench;
    QVERIFY(bench.bStartSimulator(QStringLiteral("dov-tesk.json")));
    SensorWindow* window = bench.window();
    window->resize(1000, 700);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto* open = window->findChild<QAction*>(QStringLiteral("actionOpen_Settings"));
    QVERIFY(open && open->isEnabled());
    QVERIFY(connectSensorToPc(window, bench.address));
    QVERIFY(!open->isEnabled());
    Utils::Charts::GenericChart* chart = window->chartPanel()->chart();
    QTRY_VERIFY(chart->getData(3)->size() >= 3);
    auto* clear = window->findChild<QAction*>(QStringLiteral("actionClear_History"));
    QVERIFY(clear);
    auto* bar = window->findChild<QToolBar*>(QStringLiteral("chartToolbar"));
    QTRY_VERIFY(bar->isEnabled());
    window->liveDataAction()->setChecked(false);
    QTRY_VERIFY(!window->bStatusChecking());
    QTest::qWait(300);
    QFile log(window->oLogFileName());
    QVERIFY(log.size() > 0);

    PromptScript prompts;
    prompts.answerButton(QMessageBox::No);
    QVERIFY(ScreenClick::bClickAction(clear));
    QTRY_COMPARE(prompts.messages(), QStringList{QStringLiteral("Do you really want to clear chart history ?")});
    QVERIFY(chart->getData(3)->size() >= 3);
    QVERIFY(log.size() > 0);
    QVERIFY(bar->isEnabled());

    prompts.answerButton(QMessageBox::Yes);
    QVERIFY(ScreenClick::bClickAction(clear));
    QTRY_COMPARE(prompts.messages().size(), 2);
    QCOMPARE(chart->getData(3)->size(), 0);
    QCOMPARE(log.size(), qint64(0));
    QVERIFY(!bar->isEnabled());

    window->actionConnectSensor();
    QTRY_VERIFY(!window->isSensorConnected());
    QVERIFY(open->isEnabled());
}

void TestDovDevice::peakPollLostGoesOffline()
{
    // The sensor stops answering the peak polls: the misses allowed used up, it is probed again,
    // silent there too, and the window goes offline with one message; nothing is polled after.
    DovBench bench;
    QVERIFY(bench.bStartSimulator(QStringLiteral("dov-tesk.json")));
    SensorWindow* window = bench.window();
    QVERIFY(connectSensorToPc(window, bench.address));
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("REQ \"get /get_usr_io1\""), 10000));
    PromptScript prompts;
    bench.process.vWrite("silent");
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("SILENT"), 5000));
    QTRY_VERIFY_WITH_TIMEOUT(!window->isSensorConnected(), 30000);
    QCOMPARE(prompts.requests.size(), 1);
    QCOMPARE(prompts.requests.first().text,
             QStringLiteral("The sensor did not respond, please make sure it is properly connected."));
    QVERIFY(!window->connectionStatus()->isConnected());
    QVERIFY(window->connectButton()->isEnabled());
    // The last request is the disconnect's stop of the measurement.
    QTRY_COMPARE(bench.requests().value(bench.requests().size() - 1), QStringLiteral("get /measure_stop "));
    const int after = bench.requests().size();
    QTest::qWait(300);
    QVERIFY2(bench.requests().size() == after, qPrintable(bench.requests().mid(after - 8).join(" | ")));
}

void TestDovDevice::continuousStream_data()
{
    QTest::addColumn<int>("segment");
    QTest::newRow("498 + 498") << 498;
    QTest::newRow("1000") << 1000;
    QTest::newRow("1448") << 1448;
}

void TestDovDevice::continuousStream()
{
    QFETCH(int, segment);
    const int count = 60;
    DovBench bench;
    QVERIFY(bench.bStartSimulator(QStringLiteral("dov-tesk.json"),
                                  {"--stream-rate", "200", "--segment", QString::number(segment), "--stream-count",
                                   QString::number(count)}));
    SensorWindow* window = bench.window();
    QVERIFY(connectSensorToPc(window, bench.address));
    const qint64 peaks = window->liveData()->nPackets();
    Utils::Charts::GenericChart* chart = window->chartPanel()->chart();
    const int distancesBefore = chart->getData(3)->size();

    // The intensity timeline switches to continuous measurement.
    window->chartPanel()->intensityTimelineCombo()->setCurrentIndex(0);
    QCOMPARE(window->chartPanel()->acquisitionMode(), int(DovChart::Continuous));
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("STREAM START"), 5000));
    // Every packet the simulator sent is decoded, whatever its segmentation (late polls of the
    // peak mode may add a few peak packets).
    QTRY_VERIFY_WITH_TIMEOUT(window->liveData()->nPackets() - peaks >= count, 15000);
    QTRY_COMPARE(chart->getData(3)->size() - distancesBefore - int(window->liveData()->nPackets() - peaks - count),
                 count * 150);
    QCOMPARE(chart->getData(3)->oLast().y(),
             double(DovMeasurement::fScaled(quint16(((count * 150 - 1) * 97) % 65536), 50) + 25.0f));
    QCOMPARE(window->liveData()->nOutputStates(), 5);
    QVERIFY(window->outputActions().at(0)->isEnabled());
    QVERIFY(!window->outputActions().at(1)->isEnabled());
    QVERIFY(window->outputActions().at(2)->isEnabled());

    // Back to the peak line: the stream stops (the simulator counts what it sent in all).
    window->chartPanel()->intensityTimelineCombo()->setCurrentIndex(1);
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("STREAM STOP"), 5000));
    QCOMPARE(bench.process.oLines(QStringLiteral("STREAM STOP")).last(), QStringLiteral("STREAM STOP %1").arg(count));
    QVERIFY(window->isSensorConnected());
}

void TestDovDevice::switchingOutputsEndAsTheLastPacket_data()
{
    // The simulator's states count up from packet to packet: the last packet's index, bits 0..3.
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<bool>>("lit");
    QTest::newRow("61 packets: outputs 3 and 4") << 61 << QList<bool>{false, false, true, true};
    QTest::newRow("67 packets: output 2") << 67 << QList<bool>{false, true, false, false};
    QTest::newRow("80 packets: all four") << 80 << QList<bool>{true, true, true, true};
}

void TestDovDevice::switchingOutputsEndAsTheLastPacket()
{
    QFETCH(int, count);
    QFETCH(QList<bool>, lit);
    DovBench bench;
    QVERIFY(bench.bStartSimulator(QStringLiteral("dov-tesk.json"),
                                  {"--stream-rate", "200", "--switching-outputs", "--stream-count",
                                   QString::number(count)}));
    SensorWindow* window = bench.window();
    QVERIFY(connectSensorToPc(window, bench.address));
    // How often each lamp changed while the stream ran.
    QList<int> changes;
    for (int lamp = 0; lamp < window->outputActions().size(); ++lamp) {
        changes << 0;
        connect(window->outputActions().at(lamp), &QAction::changed, this, [&changes, lamp]() { ++changes[lamp]; });
    }
    const qint64 peaks = window->liveData()->nPackets();
    QElapsedTimer clock;
    clock.start();
    window->chartPanel()->intensityTimelineCombo()->setCurrentIndex(0);
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("STREAM START"), 5000));
    QTRY_VERIFY_WITH_TIMEOUT(window->liveData()->nPackets() - peaks >= count, 15000);
    QCOMPARE(window->liveData()->nOutputStates(), (count - 1) & 0x0f);
    // The lamps on the tool bar as the user sees them: lit as the last packet says, once the
    // frame that was waiting is drawn.
    for (int lamp = 0; lamp < 4; ++lamp) {
        QAction* action = window->outputActions().at(lamp);
        QWidget* button = nullptr;
        for (QWidget* shown : action->associatedWidgets()) {
            if (qobject_cast<QToolBar*>(shown->parentWidget()))
                button = shown;
        }
        QVERIFY2(button, qPrintable(QStringLiteral("output %1 has no tool-bar button").arg(lamp + 1)));
        QTRY_COMPARE(button->isEnabled(), lit.at(lamp));
        QVERIFY2(button->isVisible(), qPrintable(QStringLiteral("output %1").arg(lamp + 1)));
    }
    // Output 1 changed with every packet; its lamp was redrawn at most once a display frame
    // (60 Hz: 16 ms) and not for every packet.
    const qint64 elapsed = clock.elapsed();
    QVERIFY2(changes.at(0) <= elapsed / 16 + 2,
             qPrintable(QStringLiteral("%1 changes in %2 ms").arg(changes.at(0)).arg(elapsed)));
    QVERIFY2(changes.at(0) < count - 1, qPrintable(QStringLiteral("%1 changes").arg(changes.at(0))));
    QVERIFY(window->isSensorConnected());
}

void TestDovDevice::readAllStopsWhenTheSensorIsLost_data()
{
    QTest::addColumn<bool>("silent");
    QTest::newRow("the sensor falls silent") << true;
    // The device manager dropped the program's channel to the sensor: the window goes offline
    // instead of staying connected without a channel.
    QTest::newRow("the channel goes") << false;
}

void TestDovDevice::readAllStopsWhenTheSensorIsLost()
{
    // A sensor lost during the read of all values: the read ends at the first reader left
    // unanswered and the probe after it both unanswered, and the window goes offline with one
    // message saying what was not read.
    QFETCH(bool, silent);
    DovBench bench;
    QVERIFY(bench.bStartSimulator(QStringLiteral("dov-tesk.json")));
    SensorWindow* window = bench.window();
    QVERIFY(connectSensorToPc(window, bench.address));
    QVERIFY(bench.process.bWaitForLine(kLastReadAll, 5000));
    window->liveDataAction()->setChecked(false);
    QVERIFY(!window->bStatusChecking());
    if (silent) {
        bench.process.vWrite("silent");
        QVERIFY(bench.process.bWaitForLine(QStringLiteral("SILENT"), 5000));
    } else {
        // Dropped while the first read waits for its answer.
        QTimer::singleShot(0, this, [&bench]() { bench.channels.clear(); });
    }
    PromptScript prompts;
    const int before = bench.requests().size();

    window->refreshDataTimer();

    QVERIFY(!window->isSensorConnected());
    QVERIFY(!window->connectionStatus()->isConnected());
    QVERIFY(window->connectButton()->isEnabled());
    QCOMPARE(prompts.requests.size(), 1);
    QVERIFY2(prompts.requests.first().text.startsWith(
                 QStringLiteral("The sensor stopped answering while its parameters were read: ")),
             qPrintable(prompts.requests.first().text));
    if (!silent)
        return;
    const QStringList sent = bench.requests().mid(before);
    QVERIFY2(sent.size() >= 2 && sent.at(1) == QStringLiteral("get /peak "), qPrintable(sent.join(" | ")));
    QVERIFY2(!sent.contains(kLastReadAll.mid(5, kLastReadAll.size() - 6)), qPrintable(sent.join(" | ")));
}

void TestDovDevice::streamWatchdogGivesUp()
{
    // A sensor that never streams: the watchdog restarts the stream four times, then, 12.5 s
    // after the stream fell silent (at the real time scale), the window goes offline and says so.
    const double scale = Utils::Platform::Pause::timeScale();
    Utils::Platform::Pause::setTimeScale(1.0);
    DovBench bench;
    QVERIFY(bench.bStartSimulator(QStringLiteral("dov-tesk.json"), {"--stream-rate", "0"}));
    SensorWindow* window = bench.window();
    QVERIFY(connectSensorToPc(window, bench.address));
    PromptScript prompts;
    const int stopsBefore = bench.requests().count(QStringLiteral("get /measure_stop "));
    QElapsedTimer silent;
    window->chartPanel()->intensityTimelineCombo()->setCurrentIndex(0);
    QVERIFY(window->streamWatchdog()->isActive());
    silent.start();
    QTRY_VERIFY_WITH_TIMEOUT(!prompts.requests.isEmpty(), 25000);
    const qint64 warnedAfter = silent.elapsed();
    Utils::Platform::Pause::setTimeScale(scale);
    QVERIFY2(warnedAfter >= 12000 && warnedAfter <= 14000, qPrintable(QString::number(warnedAfter)));
    QVERIFY(!window->isSensorConnected());
    QCOMPARE(window->nWatchdogRestarts(), SensorWindow::kWatchdogRestarts);
    QCOMPARE(prompts.requests.size(), 1);
    QCOMPARE(prompts.requests.first().text,
             QStringLiteral("The sensor did not respond, please make sure it is properly connected."));
    QVERIFY(window->connectButton()->isEnabled());
    QVERIFY(!window->liveDataAction()->isChecked());
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("DISCONNECTED"), 5000));
    // One start when switching, one per restart; a stop per restart (and those of the switch).
    QCOMPARE(bench.requests().count(QStringLiteral("get /ext_measure_start ")), 1 + SensorWindow::kWatchdogRestarts);
    QVERIFY(bench.requests().count(QStringLiteral("get /measure_stop ")) - stopsBefore
            >= SensorWindow::kWatchdogRestarts);
}

void TestDovDevice::readWhileStreamingTakesItsOwnAnswer()
{
    // Streaming at the top rate, the sampling count changed: the output rate is read back with
    // the stream paused, and the stream goes on afterwards.
    DovBench bench;
    QVERIFY(bench.bStartSimulator(QStringLiteral("dov-tesk.json")));
    SensorWindow* window = bench.window();
    QVERIFY(connectSensorToPc(window, bench.address));
    window->chartPanel()->intensityTimelineCombo()->setCurrentIndex(0);
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("STREAM START"), 5000));
    const qint64 start = window->liveData()->nPackets();
    QTRY_VERIFY(window->liveData()->nPackets() > start + 20);
    const int before = bench.requests().size();
    QSignalSpy applied(window->dispatcher(), &DovDispatcher::pendingApplied);
    QtProperty* sampling = PropertyAccess(window).poProperty(QStringLiteral("DownNEW"));
    QVERIFY(sampling);
    window->data()->poIntManager->setValue(sampling, 7);
    QVERIFY(applied.wait(5000));
    QCOMPARE(value(window, "OutputDownsamplingNEW").toString(), QStringLiteral("1000"));
    const QStringList sent = bench.requests().mid(before);
    const int read = sent.indexOf(QStringLiteral("get_freq"));
    QVERIFY2(read > 0, qPrintable(sent.join(" | ")));
    QVERIFY2(sent.mid(0, read).contains(QStringLiteral("get /measure_stop ")), qPrintable(sent.join(" | ")));
    QTRY_VERIFY2(bench.requests().mid(before + read).contains(QStringLiteral("get /ext_measure_start ")),
                 qPrintable(bench.requests().mid(before).join(" | ")));
    const qint64 after = window->liveData()->nPackets();
    QTRY_VERIFY(window->liveData()->nPackets() > after + 20);
    QVERIFY(window->isSensorConnected());
}

void TestDovDevice::garbageStreamGoesOffline()
{
    // A peer whose stream holds no packet: restarted a bounded number of times, then offline with
    // one message.
    DovBench bench;
    QVERIFY(bench.bStartSimulator(QStringLiteral("dov-tesk.json"), {"--stream-garbage"}));
    SensorWindow* window = bench.window();
    QVERIFY(connectSensorToPc(window, bench.address));
    PromptScript prompts;
    window->chartPanel()->intensityTimelineCombo()->setCurrentIndex(0);
    QTRY_VERIFY_WITH_TIMEOUT(!window->isSensorConnected(), 20000);
    QCOMPARE(prompts.requests.size(), 1);
    QVERIFY2(prompts.requests.first().text.startsWith(QStringLiteral("The sensor's measurement stream could not be read")),
             qPrintable(prompts.requests.first().text));
    QVERIFY(window->connectButton()->isEnabled());
    // Restarted by the window (and perhaps its watchdog), not hundreds of times.
    const int starts = bench.requests().count(QStringLiteral("get /ext_measure_start "));
    QVERIFY2(starts > SensorWindow::kWatchdogRestarts && starts <= 1 + 2 * SensorWindow::kWatchdogRestarts,
             qPrintable(QString::number(starts)));
    // Nothing is left running that could restart it or say so again.
    QVERIFY(!window->bStatusChecking());
    QVERIFY(!window->streamWatchdog()->isActive());
}

void TestDovDevice::restartedStreamDropsWhatWasBuffered()
{
    // Half a packet is buffered when the stream falls silent; the watchdog restarts it. What comes
    // then is no part of the old packet.
    DovBench bench;
    QVERIFY(bench.bStartSimulator(QStringLiteral("dov-tesk.json"), {"--stream-rate", "0"}));
    SensorWindow* window = bench.window();
    QVERIFY(connectSensorToPc(window, bench.address));
    window->chartPanel()->intensityTimelineCombo()->setCurrentIndex(0);
    Morlix::CommunicationInterface* channel = window->poChannel();
    QVERIFY(channel && window->streamWatchdog()->isActive());
    QByteArray packet = DovPackets::oContinuous(100);
    DovPackets::vPut(packet, 66, 25);  // the measuring range 25 .. 75
    DovPackets::vPut(packet, 68, 50);
    const qint64 before = window->liveData()->nPackets();
    emit channel->emitReceivedDataNoQuery(packet.left(498), QDateTime::currentMSecsSinceEpoch());
    QCOMPARE(window->liveData()->nPackets(), before);
    QCOMPARE(window->nWatchdogRestarts(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(window->nWatchdogRestarts() > 0, 10000);
    emit channel->emitReceivedDataNoQuery(packet.mid(498), QDateTime::currentMSecsSinceEpoch());
    QCOMPARE(window->liveData()->nPackets(), before);
    // A whole packet of the new stream is taken.
    emit channel->emitReceivedDataNoQuery(packet, QDateTime::currentMSecsSinceEpoch());
    QCOMPARE(window->liveData()->nPackets(), before + 1);
}

void TestDovDevice::pauseInTheStreamDrawnAsAGap()
{
    // Two packets 16.5 s apart: the distance plot breaks between them (a break point 1 ms after the
    // one and 1 ms before the other) and draws nothing across the pause.
    DovBench bench;
    QVERIFY(bench.bStartSimulator(QStringLiteral("dov-tesk.json"), {"--stream-rate", "0"}));
    SensorWindow* window = bench.window();
    QVERIFY(connectSensorToPc(window, bench.address));
    window->resize(1280, 1000);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->chartPanel()->intensityTimelineCombo()->setCurrentIndex(0);
    window->liveDataAction()->setChecked(false);
    Utils::Charts::GenericChart* chart = window->chartPanel()->chart();
    chart->clear(3);
    window->liveDataAction()->setChecked(true);
    Morlix::CommunicationInterface* channel = window->poChannel();
    QVERIFY(channel);
    QByteArray packet = DovPackets::oContinuous(100);
    DovPackets::vPut(packet, 66, 25);
    DovPackets::vPut(packet, 68, 50);
    // Both within the 30 s the plot shows around the present.
    const double first = double(QDateTime::currentMSecsSinceEpoch()) - 8500;
    const double second = first + 16500;
    emit channel->emitReceivedDataNoQuery(packet, first);
    emit channel->emitReceivedDataNoQuery(packet, second);
    const Utils::ValueOverTime* distances = chart->getData(3);
    QCOMPARE(distances->size(), 302);
    const auto sample = [distances](int i) { return QPointF(distances->pxData()[i], distances->pyData()[i]); };
    QCOMPARE(sample(150), QPointF(first + 1, -1500));
    QCOMPARE(sample(151), QPointF(second - 1, -1500));
    QCOMPARE(sample(152).x(), second);
    // What the plot shows: the two packets, nothing between.
    QwtPlot* plot = chart->poPlot(3);
    plot->replot();
    const QwtScaleMap x = plot->canvasMap(QwtPlot::xBottom);
    const QImage image = plot->canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const auto curvePixels = [&image](int from, int to) {
        int count = 0;
        for (int col = qMax(0, from); col < qMin(image.width(), to); ++col)
            for (int row = 0; row < image.height(); ++row) {
                // The blue of the curve, also where its thin pen blends into the white canvas.
                const QRgb pixel = image.pixel(col, row);
                count += qBlue(pixel) - qRed(pixel) > 40 && qBlue(pixel) - qGreen(pixel) > 40;
            }
        return count;
    };
    QVERIFY(curvePixels(int(x.transform(first)) - 2, int(x.transform(first)) + 3) > 0);
    QVERIFY(curvePixels(int(x.transform(second)) - 2, int(x.transform(second)) + 3) > 0);
    QCOMPARE(curvePixels(int(x.transform(first + 1000)), int(x.transform(second - 1000))), 0);
    // The break points themselves are not drawn: no stroke from the packets down towards them.
    double lowest = distances->pyData()[0];
    for (int i = 0; i < distances->size(); ++i) {
        if (distances->pyData()[i] != -1500)
            lowest = qMin(lowest, distances->pyData()[i]);
    }
    const int below = int(plot->canvasMap(QwtPlot::yLeft).transform(lowest)) + 3;
    const auto pixelsBelow = [&image, below](int from, int to) {
        int count = 0;
        for (int col = qMax(0, from); col < qMin(image.width(), to); ++col)
            for (int row = qMax(0, below); row < image.height(); ++row) {
                const QRgb pixel = image.pixel(col, row);
                count += qBlue(pixel) - qRed(pixel) > 40 && qBlue(pixel) - qGreen(pixel) > 40;
            }
        return count;
    };
    QCOMPARE(pixelsBelow(int(x.transform(first)) - 2, int(x.transform(second)) + 3), 0);
}

void TestDovDevice::laserEntriesKeptAcrossLanguageChange()
{
    // The simulated TESK has 10 laser power steps.
    DovBench bench;
    QVERIFY(bench.bStartSimulator(QStringLiteral("dov-tesk.json")));
    SensorWindow* window = bench.window();
    QVERIFY(connectSensorToPc(window, bench.address));
    QCOMPARE(window->laserSteps(), 10);
    QtProperty* laser = PropertyAccess(window).poProperty(QStringLiteral("Laser"));
    QVERIFY(laser);
    auto* manager = window->data()->poEnumManager;
    QCOMPARE(manager->enumNames(laser).size(), 12);
    QCOMPARE(manager->enumNames(laser).at(1), QStringLiteral("1mW (Laser Class 2)"));
    window->vSetPropertyValueQuietly(laser, 3);

    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(window, &change);
    QCOMPARE(manager->enumNames(laser).size(), 12);
    QCOMPARE(manager->enumNames(laser).last(), QStringLiteral("Laser off"));
    QCOMPARE(value(window, "Laser").toInt(), 3);
}

void TestDovDevice::olderSensorReaders()
{
    // A TESK of the older hardware with a measuring range of 200 mm.
    const QString device = oDevice(QStringLiteral("dov-tesk.json"),
                                   {{"anaout_offset", "32767"}, {"anaout_mode", "11"}, {"calc_mode", "5"},
                                    {"avg_filter_cnt", "1"}, {"regulator", "1"}, {"laser", "3"}, {"freq", "5000"}},
                                   {{"rangeSpan", 200}});
    QVERIFY(!device.isEmpty());
    DovBench bench;
    QVERIFY(bench.bStartSimulator(QStringLiteral("dov-tesk.json"),
                                  {"--device", device, "--firmware", "V3.50.0", "--product", "TESK0/200"}));
    SensorWindow* window = bench.window();
    PropertyAccess tree(window);
    window->enableTreeDataHandling(false);
    tree.vSetItem(QStringLiteral("MeasuringRateRuno"), 3);
    window->enableTreeDataHandling(true);
    QVERIFY(connectSensorToPc(window, bench.address));
    QVERIFY(bench.process.bWaitForLine(kLastReadAll, 5000));
    QCOMPARE(window->hardwareVariant(), QStringLiteral("0"));
    // 32767 of 65535 over 200 mm is 99.998 mm, above the largest offset (45 % of the range).
    QCOMPARE(value(window, "AnalogOffset").toDouble(), 90.0);
    QCOMPARE(value(window, "AnalogMode").toInt(), 1);        // mode 11
    QCOMPARE(value(window, "EvaluationMethod").toInt(), 1);  // calculation mode 5
    QCOMPARE(value(window, "AverageFilterOFF").toInt(), 1);  // a count of 1 is no filter
    QVERIFY(!shown(window, "AverageFilter"));
    QCOMPARE(value(window, "MeasuringRateRuno").toInt(), 0);  // regulator 1
    // 0.3 mW is the entry of the third power step from below: 10 steps, "Auto" first.
    QCOMPARE(window->laserSteps(), 10);
    QCOMPARE(value(window, "Laser").toInt(), 8);
    const QStringList requests = bench.requests();
    QVERIFY(requests.contains(QStringLiteral("get /get_regulator")));
    QVERIFY(!requests.contains(QStringLiteral("get_regulator")));
}

void TestDovDevice::maxExposureTimeRead_data()
{
    QTest::addColumn<QString>("regulator");
    QTest::addColumn<QString>("maxShutter");
    QTest::addColumn<QString>("shutter");
    QTest::addColumn<int>("entry");
    QTest::newRow("automatic shutter up to 50") << "1" << "50" << "3" << 2;
    QTest::newRow("automatic shutter and laser up to 5") << "0" << "5" << "3" << 0;
    QTest::newRow("fixed shutter 1 or less") << "3" << "7" << "1" << 5;
    QTest::newRow("fixed shutter 200, automatic laser") << "2" << "7" << "200" << 9;
    QTest::newRow("a shutter no entry has") << "3" << "7" << "33" << -1;
}

void TestDovDevice::maxExposureTimeRead()
{
    QFETCH(QString, regulator);
    QFETCH(QString, maxShutter);
    QFETCH(QString, shutter);
    QFETCH(int, entry);
    const QString device = oDevice(QStringLiteral("dov-tesk.json"),
                                   {{"regulator", regulator}, {"max_shutter", maxShutter}, {"shutter", shutter},
                                    {"laser", "5"}});
    DovBench bench;
    QVERIFY(bench.bStartSimulator(QStringLiteral("dov-tesk.json"), {"--device", device, "--firmware", "V4.9.0"}));
    SensorWindow* window = bench.window();
    PropertyAccess tree(window);
    window->enableTreeDataHandling(false);
    tree.vSetItem(QStringLiteral("MaxExposureTime"), 4);
    window->enableTreeDataHandling(true);
    QVERIFY(connectSensorToPc(window, bench.address));
    QVERIFY(bench.process.bWaitForLine(kLastReadAll, 5000));
    QCOMPARE(value(window, "MaxExposureTime").toInt(), entry < 0 ? 4 : entry);
    // The automatic shutter has a maximum, the fixed one a value.
    const bool automaticShutter = regulator == QLatin1String("0") || regulator == QLatin1String("1");
    QVERIFY(bench.requests().contains(automaticShutter ? QStringLiteral("get_max_shutter")
                                                       : QStringLiteral("get_shutter")));
    // The laser power read last shows 0.5 mW: 10 steps, "Auto" first.
    QCOMPARE(value(window, "Laser").toInt(), 6);
}

void TestDovDevice::laserWrites_data()
{
    QTest::addColumn<int>("exposure");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("automatic power, exposure up to 200") << 4 << 0 << QStringList{"get /regulator=0 ", "get /laser=0"};
    QTest::newRow("automatic power, fixed exposure") << 7 << 0 << QStringList{"get /regulator=2 ", "get /laser=0"};
    QTest::newRow("0.3 mW, fixed exposure") << 7 << 8 << QStringList{"get /regulator=3 ", "get /laser=3"};
    QTest::newRow("1 mW, exposure up to 5") << 0 << 1 << QStringList{"get /regulator=1 ", "get /laser=10"};
    QTest::newRow("laser off") << 0 << 11 << QStringList{"get /deactivate_laser "};
}

void TestDovDevice::laserWrites()
{
    QFETCH(int, exposure);
    QFETCH(int, entry);
    QFETCH(QStringList, expected);
    DovBench bench;
    QVERIFY(bench.bStartSimulator(QStringLiteral("dov-tesk.json"), {"--firmware", "V4.9.0"}));
    SensorWindow* window = bench.window();
    QVERIFY(connectSensorToPc(window, bench.address));
    QVERIFY(bench.process.bWaitForLine(kLastReadAll, 5000));
    PropertyAccess tree(window);
    window->enableTreeDataHandling(false);
    tree.vSetItem(QStringLiteral("MaxExposureTime"), exposure);
    tree.vSetItem(QStringLiteral("Laser"), entry == 0 ? 5 : 0);
    window->enableTreeDataHandling(true);
    const int before = bench.requests().size();
    // The entry texts are those of the user's language: the powers come from the entries built.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(window, &change);
    window->data()->poEnumManager->setValue(tree.poProperty(QStringLiteral("Laser")), entry);
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("REQ \"%1\"").arg(expected.last()), 5000));
    const QStringList sent = withoutPolls(bench.requests().mid(before));
    QCOMPARE(sent, expected);
}

void TestDovDevice::tolkLimitsFromTheFirstStatus()
{
    DovBench bench;
    QVERIFY(bench.bStartSimulator(QStringLiteral("dov-tolk.json")));
    SensorWindow* window = bench.window("Tolk");
    QVERIFY(connectSensorToPc(window, bench.address));
    // 52428 and 13107 of 65535 over the scale of 10000.
    QTRY_COMPARE(value(window, "MaxValue").toInt(), 8000);
    QCOMPARE(value(window, "MinValue").toInt(), 2000);
    QCOMPARE(value(window, "MaxIntensity").toInt(), 200);
    QCOMPARE(value(window, "MinIntensity").toInt(), 20);
    QCOMPARE(value(window, "EndRange").toInt(), 600);
    auto* manager = window->chartPanel()->thresholdManager();
    QVERIFY(manager);
    QCOMPARE(manager->high(1, 0), 8000.0);
    QCOMPARE(manager->low(1, 0), 2000.0);
    QCOMPARE(window->chartPanel()->thresholdWidget()->getUpperMark(), 8000.0);
    // A picture of the window for a look by eye, on request.
    const QString shots = qEnvironmentVariable("KALVIO_SHOT_DIR");
    if (!shots.isEmpty()) {
        window->resize(1100, 760);
        QVERIFY(window->grab().save(shots + QStringLiteral("/dov-tolk-limits.png")));
    }
    // Later statuses leave what the user types alone.
    window->enableTreeDataHandling(false);
    PropertyAccess(window).vSetValue(PropertyAccess(window).poProperty(QStringLiteral("MaxValue")), 7000);
    window->enableTreeDataHandling(true);
    const int polls = bench.requests().count(QStringLiteral("\\x1d"));
    QTRY_VERIFY(bench.requests().count(QStringLiteral("\\x1d")) >= polls + 3);
    QCOMPARE(value(window, "MaxValue").toInt(), 7000);
}

void TestDovDevice::placeholdersAfterDisconnecting()
{
    DovBench bench;
    QVERIFY(bench.bStartSimulator(QStringLiteral("dov-tesk.json")));
    SensorWindow* window = bench.window();
    QCOMPARE(value(window, "Firmware").toString(), QStringLiteral("-"));
    QVERIFY(connectSensorToPc(window, bench.address));
    QVERIFY(bench.process.bWaitForLine(kLastReadAll, 5000));
    QCOMPARE(value(window, "Firmware").toString(), QStringLiteral("V5.3.1"));
    QCOMPARE(value(window, "SerialNumber").toString(), QStringLiteral("2407001"));
    window->actionConnectSensor();
    QVERIFY(!window->isSensorConnected());
    QCOMPARE(value(window, "Firmware").toString(), QStringLiteral("-"));
    QCOMPARE(value(window, "SerialNumber").toString(), QStringLiteral("-"));
}

QTEST_MAIN(TestDovDevice)
#include "tst_dov_device.moc"
