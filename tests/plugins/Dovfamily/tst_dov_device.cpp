#include "tst_dov_device.h"
#include "DovTolkLimits.h"
#include "DovTreeReader.h"

#include "TestFolder.h"

#include <QThread>

#include <atomic>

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
    const QString path = m_poWork->filePath(QStringLiteral("device-%1.json").arg(++copies));
    QFile copy(path);
    if (!copy.open(QIODevice::WriteOnly))
        return QString();
    copy.write(QJsonDocument(device).toJson());
    return path;
}

void TestDovDevice::initTestCase()
{
    m_poWork = poTestFolder();
    QVERIFY(m_poWork->isValid());
    // The icons are resources of the program and of another plug-in, absent here.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    QVERIFY(QDir::setCurrent(m_poWork->path()));  // the measurement log goes to the working folder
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
    QCOMPARE(window->identity().productName(), QStringLiteral("TESK1/50"));
    QCOMPARE(window->identity().hardwareVariant(), QStringLiteral("1"));
    QCOMPARE(window->identity().firmwareMajor(), 5);
    QCOMPARE(window->identity().firmwareMinor(), 3);
    QCOMPARE(window->identity().firmwarePatch(), 1);
    QVERIFY(window->identity().bExtendedNetwork());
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
    QCOMPARE(window->treeReader()->oReadText(QStringLiteral("gateway")), QStringLiteral("192.168.0.1"));
    QCOMPARE(window->treeReader()->oReadText(QStringLiteral("network mask")), QStringLiteral("255.255.255.0"));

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
    QCOMPARE(window->identity().bExtendedNetwork(), extended);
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
    QCOMPARE(window->treeReader()->nGetRegulator(), 3);
    QCOMPARE(window->treeReader()->nGetMeasuringFrequency(), 2000);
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
    QVERIFY(window->tolkLimits()->bWrite(QStringLiteral("MinValue"), 5000));
    QVERIFY(window->tolkLimits()->bWrite(QStringLiteral("MaxValue"), 10000));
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
    // A stream the window gives up on says so in a message: recorded, so that the test fails on
    // it instead of waiting for an answer.
    PromptScript prompts;
    const qint64 peaks = window->liveData()->nPackets();
    Utils::Charts::GenericChart* chart = window->chartPanel()->chart();
    const int distancesBefore = chart->getData(3)->size();

    // A busy machine: the channel's thread is held up after each request until the stream has
    // begun, so the first packets wait in the socket before the window takes the request's end.
    std::atomic<bool> busy{true};
    const QMetaObject::Connection hold = connect(
        window->poChannel(), &Morlix::CommunicationInterface::emitFinished, window->poChannel(),
        [&busy](unsigned int) {
            if (busy)
                QThread::msleep(100);
        },
        Qt::DirectConnection);

    // The intensity timeline switches to continuous measurement.
    window->chartPanel()->intensityTimelineCombo()->setCurrentIndex(0);
    QCOMPARE(window->chartPanel()->acquisitionMode(), int(DovChart::Continuous));
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("STREAM START"), 5000));
    busy = false;
    disconnect(hold);
    // Every packet the simulator sent is decoded, whatever its segmentation (late polls of the
    // peak mode may add a few peak packets).
    QTRY_VERIFY_WITH_TIMEOUT(window->liveData()->nPackets() - peaks >= count || !prompts.messages().isEmpty(), 15000);
    QCOMPARE(prompts.messages().join(QLatin1String(" | ")), QString());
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

QTEST_MAIN(TestDovDevice)
