#include "tst_framework.h"

void tst_framework::initTestCase()
{
    Morlix::Globals::setLanguage("en");
    Utils::Prompt::setHandler([this](const Utils::Prompt::Request& request) {
        prompts << request.text;
        Utils::Prompt::Answer answer;
        answer.button = promptButton;
        return answer;
    });
}

void tst_framework::cleanup()
{
    Morlix::Globals::setLanguage("en");
    prompts.clear();
    promptButton = QMessageBox::Ok;
}

// ---- IO-Link master frame ---------------------------------------------------------------
void tst_framework::masterFrame_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("frame");
    QTest::newRow("prepare") << 0x22 << QByteArray() << "02 70 22";
    QTest::newRow("family query") << 0x27 << QByteArray() << "02 73 27";
    QTest::newRow("connection check") << 0x12 << QByteArray("\x01", 1) << "03 51 12 01";
    QTest::newRow("write index 0") << 0x24 << QByteArray("\x00\x00\x01\x98", 4) << "06 4C 24 00 00 01 98";
    QTest::newRow("family request 0") << 0x23 << QByteArray("\x00", 1) << "03 61 23 00";
    QTest::newRow("family request ff") << 0x23 << QByteArray("\xFF", 1) << "03 61 23 FF";
    QTest::newRow("family request 05") << 0x23 << QByteArray("\x05", 1) << "03 62 23 05";
    QTest::newRow("read index 25") << 0x26 << QByteArray("\x19\x00\x00", 3) << "05 45 26 19 00 00";
    QTest::newRow("read index 64") << 0x26 << QByteArray("\x40\x00\x00", 3) << "05 7A 26 40 00 00";
}

void tst_framework::masterFrame()
{
    QFETCH(int, command);
    QFETCH(QByteArray, data);
    QFETCH(QString, frame);
    QCOMPARE(hex(IoLinkFrame::oBuild(command, data.toStdString())), frame);
    const int check = IoLinkFrame::nChecksum(command, data.constData(), data.size());
    QCOMPARE(check | 0x40, QString(frame).split(' ').at(1).toInt(nullptr, 16));
}

void tst_framework::writeFrame_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("payload");  // empty: refused
    QTest::newRow("1 byte") << 6 << qint64(0x98) << "24 41 00 01 98";
    QTest::newRow("2 bytes") << 7 << qint64(0x1234) << "24 41 00 01 12 34";
    QTest::newRow("3 bytes") << 8 << qint64(0x123456) << "24 41 00 01 12 34 56";
    QTest::newRow("4 bytes") << 9 << qint64(0x12345678) << "24 41 00 01 12 34 56 78";
    QTest::newRow("negative 2 bytes") << 7 << qint64(-2) << "24 41 00 01 FF FE";
    QTest::newRow("too big for 1 byte") << 6 << qint64(256) << "";
    QTest::newRow("too small for 1 byte") << 6 << qint64(-129) << "";
    QTest::newRow("too big for 2 bytes") << 7 << qint64(70000) << "";
    QTest::newRow("size 10 unsupported") << 10 << qint64(1) << "";
}

void tst_framework::writeFrame()
{
    QFETCH(int, size);
    QFETCH(qint64, value);
    QFETCH(QString, payload);
    QString error;
    const std::string frame = IoLinkFrame::oWriteParameter(0x41, 1, size, value, &error);
    if (payload.isEmpty()) {
        QVERIFY(frame.empty());
        QVERIFY(!error.isEmpty());
        return;
    }
    QCOMPARE(int(frame.size()), size + 1);
    QCOMPARE(int(quint8(frame[0])), size);
    QCOMPARE(hex(frame.substr(2)), payload);
    const std::string data = frame.substr(3);
    QCOMPARE(int(quint8(frame[1])), 0x40 | IoLinkFrame::nChecksum(0x24, data.data(), int(data.size())));
}

// ---- catalogue reader ---------------------------------------------------------------------
void tst_framework::catalogueList()
{
    const std::list<Morlix::SensorBasic> sensors = oReadSensorList();
    QStringList names;
    for (const auto& s : sensors)
        names << QString::fromStdString(s.name() + "/" + s.id());
    // The entry without type is left out; the duplicate name stays in the list.
    QCOMPARE(names, QStringList({"TF-100/tf100", "TF-200/tf200", "TF-100/tf100-duplicate"}));
    QCOMPARE(QString::fromStdString(sensors.front().sensorStaus()), QString("Unregister"));
    QCOMPARE(sensors.front().group(), 7);
}

void tst_framework::catalogueEntry()
{
    const Sensor first = oReadSensor("TF-100");
    QCOMPARE(QString::fromStdString(first.id()), QString("tf100"));  // the first of two
    QCOMPARE(first.characterDelay(), 2);  // a comment sits next to it
    QCOMPARE(first.lineDelay(), 15);
    QCOMPARE(first.tree().get<int>("chart.range"), 500);
    QCOMPARE(QString::fromStdString(first.language()), QString("en"));

    const Sensor noPorts = oReadSensor("TF-200");
    QCOMPARE(noPorts.characterDelay(), 0);
    QCOMPARE(noPorts.lineDelay(), 0);

    // Not in the list, but found by name.
    QCOMPARE(QString::fromStdString(oReadSensor("TF-NoType").id()), QString("tfnotype"));
    QVERIFY(oReadSensor("TF-300").name().empty());
    QVERIFY(oReadSensor("tf-100").name().empty());

    // A copy owns its tree.
    Sensor copy(first);
    copy.tree().put("chart.range", 1);
    QCOMPARE(first.tree().get<int>("chart.range"), 500);
    copy = copy;
    QCOMPARE(copy.tree().get<int>("chart.range"), 1);
    Sensor assigned;
    assigned = first;
    QCOMPARE(assigned.tree().get<int>("chart.range"), 500);
    QCOMPARE(QString::fromStdString(assigned.sensorCommInfo()), QString("NR"));
}

void tst_framework::brokenCatalogues_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("exists");
    const QByteArray entry = "<sensorList><s><name>A</name><type>1</type></s></sensorList>";
    QTest::newRow("missing file") << QByteArray() << false;
    QTest::newRow("other plug-in") << "<document><documentId>IoLinkOtherfamily</documentId>" + entry + "</document>"
                                   << true;
    QTest::newRow("no document id") << "<document>" + entry + "</document>" << true;
    QTest::newRow("not XML") << QByteArray("<document><documentId>IoLinkTestfamily</documentId><sensorList>")
                             << true;
    QTest::newRow("empty file") << QByteArray() << true;
    // Refused before the XML reader descends into it (that would overflow the stack).
    const int levels = 100000;
    QTest::newRow("nested 100,000 levels deep")
        << "<document><documentId>IoLinkTestfamily</documentId><sensorList><s><name>A</name><type>1</type>"
            + QByteArray("<n>").repeated(levels) + QByteArray("</n>").repeated(levels) + "</s></sensorList></document>"
        << true;
}

void tst_framework::brokenCatalogues()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, exists);
    QTemporaryDir dir;
    const QString path = exists ? writeFile(dir, "c.xml", content) : dir.filePath("none.xml");
    QVERIFY(oReadSensorListFrom(path, "IoLinkTestfamily").empty());
    QVERIFY(oReadSensorFrom(path, "IoLinkTestfamily", "A").name().empty());
}

void tst_framework::entryWithoutNameEndsSearch()
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, "c.xml",
                                   "<document><documentId>X</documentId><sensorList>"
                                   "<s><name>A</name><type>1</type></s>"
                                   "<s><type>2</type></s>"
                                   "<s><name>B</name><type>3</type></s>"
                                   "</sensorList></document>");
    QCOMPARE(QString::fromStdString(oReadSensorFrom(path, "X", "A").name()), QString("A"));
    QVERIFY(oReadSensorFrom(path, "X", "B").name().empty());
    QCOMPARE(int(oReadSensorListFrom(path, "X").size()), 2);
}

// The catalogue is read from the program folder's canonical path: a folder reached through
// a link reads the document of the folder it names.
void tst_framework::catalogueInTheResolvedFolder()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("real")));
    const QString real = QDir(dir.filePath(QStringLiteral("real"))).canonicalPath();
    QVERIFY(QFile::link(real, dir.filePath(QStringLiteral("program"))));
    writeFile(dir, "real/IoLinkTestfamily.xml",
              "<document><documentId>IoLinkTestfamily</documentId><sensorList>"
              "<s><name>A</name><type>1</type></s></sensorList></document>");
    const QString path = oCataloguePathIn(dir.filePath(QStringLiteral("program")));
    QCOMPARE(path, real + QStringLiteral("/IoLinkTestfamily.xml"));
    QCOMPARE(int(oReadSensorListFrom(path, "IoLinkTestfamily").size()), 1);
    QCOMPARE(oCataloguePathIn(dir.filePath(QStringLiteral("none"))),
             dir.filePath(QStringLiteral("none")) + QStringLiteral("/IoLinkTestfamily.xml"));
    QCOMPARE(oCataloguePath(), oCataloguePathIn(QCoreApplication::applicationDirPath()));
}

// ---- exports of the built plug-in ---------------------------------------------------------
void tst_framework::pluginExports()
{
    QLibrary library(qEnvironmentVariable("KALVIO_TESTFAMILY_PLUGIN"));
    QVERIFY2(library.load(), qPrintable(library.errorString()));
    auto name = reinterpret_cast<Morlix::PluginNameFunction>(library.resolve(Morlix::kExportPluginName));
    auto version = reinterpret_cast<Morlix::PluginVersionFunction>(library.resolve(Morlix::kExportPluginVersion));
    auto type = reinterpret_cast<Morlix::CommunicationTypeFunction>(library.resolve(Morlix::kExportCommunicationType));
    auto description = reinterpret_cast<Morlix::DescriptionFunction>(library.resolve(Morlix::kExportDescription));
    auto instance = reinterpret_cast<Morlix::InstanceFunction>(library.resolve(Morlix::kExportInstance));
    auto sensorMap = reinterpret_cast<Morlix::SensorMapFunction>(library.resolve(Morlix::kExportSensorMap));
    auto initialise = reinterpret_cast<Morlix::InitialiseFunction>(library.resolve(Morlix::kExportInitialise));
    auto scan = reinterpret_cast<Morlix::ScanFunction>(library.resolve(Morlix::kExportScan));
    QVERIFY(name && version && type && description && instance && sensorMap && initialise && scan);
    QCOMPARE(QString(name()), QString("IoLinkTestfamily"));
    QCOMPARE(QString(version()), QString("1.0.0"));
    QCOMPARE(QString(type()), QString("SERIAL"));
    QCOMPARE(QString(description()), QString("Plugin for handling the test family of the IO-Link framework"));
    initialise();
    // Only the entry points are visible: framework functions stay hidden.
    QVERIFY(!library.resolve("_ZN18CorvelSensorPlugin4Core15oReadSensorListEv"));
    QVERIFY(!library.resolve("_ZN18CorvelSensorPlugin4Core20poCreateSensorWindowERKN6Morlix11SensorBasicE"));

    std::list<Morlix::SensorBasic> sensors;
    sensors.push_back(sensorNamed("stale"));
    sensorMap(&sensors);
    QCOMPARE(int(sensors.size()), 3);

    Morlix::SensorBasic sensor = sensorNamed("TF-100");
    QVERIFY(!instance(&sensor, nullptr));
    QMdiArea area;
    QPointer<QMdiSubWindow> sub = new QMdiSubWindow(&area);
    Morlix::PluginInterface* plugin = instance(&sensor, sub);
    QVERIFY(plugin);
    QCOMPARE(plugin->oPluginName(), QString("CorvelSensorPlugin"));
    QCOMPARE(plugin->oPluginGroup(), QString("CorvelSensors"));
    QVERIFY(plugin->oPluginInfoList().isEmpty());
    QPointer<QWidget> window = sub->widget();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QString("TF-100 (Offline)"));
    QCOMPARE(window->size(), QSize(850, 500));  // 800 x 500 asked, the window's minimum wins
    QSignalSpy unregistered(plugin, &Morlix::PluginInterface::vUnregisterPlugin);
    delete plugin;
    QCOMPARE(unregistered.count(), 1);
    QVERIFY(!window);
}

// The communication type a family declares reaches its export and the connection its
// interface object asks the program for.
void tst_framework::communicationType_data()
{
    QTest::addColumn<QString>("plugin");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("connectionType");
    QTest::newRow("serial family") << qEnvironmentVariable("KALVIO_TESTFAMILY_PLUGIN") << "SERIAL" << 0;
    QTest::newRow("network family") << qEnvironmentVariable("KALVIO_TCPFIXTURE_PLUGIN") << "TCPIP" << 1;
}

void tst_framework::communicationType()
{
    QFETCH(QString, plugin);
    QFETCH(QString, type);
    QFETCH(int, connectionType);
    QLibrary library(plugin);
    QVERIFY2(library.load(), qPrintable(library.errorString()));
    auto exported = reinterpret_cast<Morlix::CommunicationTypeFunction>(library.resolve(Morlix::kExportCommunicationType));
    auto instance = reinterpret_cast<Morlix::InstanceFunction>(library.resolve(Morlix::kExportInstance));
    QVERIFY(exported && instance);
    QCOMPARE(QString(exported()), type);

    Morlix::SensorBasic sensor;
    QMdiArea area;
    auto* sub = new QMdiSubWindow(&area);
    std::unique_ptr<Morlix::PluginInterface> object(instance(&sensor, sub));
    QVERIFY(object);
    QList<int> asked;
    QObject::connect(object.get(), &Morlix::PluginInterface::vRegisterConnection,
                     [&asked](Morlix::PortSettings settings, CommunicationInterface**, Morlix::PluginInterface*) {
                         asked << settings.nConnectionType;
                     });
    QVERIFY(QMetaObject::invokeMethod(object.get(), "vComPortChanged", Q_ARG(QString, "192.168.0.10")));
    QCOMPARE(asked, QList<int>{connectionType});
}

void tst_framework::connectionTypeFor_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("connectionType");
    QTest::newRow("TCPIP") << "TCPIP" << 1;
    QTest::newRow("SERIAL") << "SERIAL" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("lower case") << "tcpip" << 0;
}

void tst_framework::connectionTypeFor()
{
    QFETCH(QString, type);
    QFETCH(int, connectionType);
    QCOMPARE(SensorInterface::nConnectionTypeFor(type), connectionType);
    Morlix::SensorBasic sensor;
    QCOMPARE(SensorInterface(sensor, nullptr, connectionType).nConnectionType(), connectionType);
}

void tst_framework::serialProbe_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("found");
    QTest::newRow("master") << QByteArray("\x01\x02\x03\x04", 4) << true << true;
    QTest::newRow("five bytes") << QByteArray("\x01\x02\x03\x04\x05", 5) << true << false;
    QTest::newRow("silent") << QByteArray() << true << false;
    QTest::newRow("port busy") << QByteArray("\x01\x02\x03\x04", 4) << false << false;
}

void tst_framework::serialProbe()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, opens);
    QFETCH(bool, found);
    FakeDevice device;
    device.answer = answer;
    device.opens = opens;
    device.settings.oPortName = "/dev/ttyFAKE";
    std::unique_ptr<Morlix::SensorBasic> sensor(scanForSensor(&device));
    QCOMPARE(bool(sensor), found);
    if (found) {
        QCOMPARE(QString::fromStdString(sensor->name()), QString("TF-100"));
        QCOMPARE(QString::fromStdString(sensor->comPort()), QString("/dev/ttyFAKE"));
        QCOMPARE(hex(device.written), QString("03 51 12 01"));
    }
}

// ---- interface object -------------------------------------------------------------------
void tst_framework::portChoices()
{
    FakeChannel channel{Master()};
    Rig rig(&channel);
    SensorInterface* plugin = rig.plugin;

    plugin->vComPortChanged(QString());  // "Offline" while not connected
    QCOMPARE(rig.unregistrations, 0);
    QCOMPARE(rig.registrations, 0);

    plugin->vComPortChanged("COM3");
    QCOMPARE(rig.registrations, 1);
    QVERIFY(plugin->isConnected());
    QCOMPARE(rig.window->poChannel(), static_cast<CommunicationInterface*>(&channel));
    QCOMPARE(plugin->activeSettings().nCharacterDelay, 2);
    QCOMPARE(plugin->activeSettings().nLineDelay, 15);
    QCOMPARE(plugin->activeSettings().nBaudRate, 9600);

    plugin->vComPortChanged("COM3");  // the active port again
    QCOMPARE(rig.registrations, 1);
    QCOMPARE(rig.unregistrations, 0);

    // Still connected: the port in use is appended to the free ports.
    plugin->vAvailablePortsUpdated({"COM1", "COM3"});
    QComboBox* combo = rig.window->data()->poPortCombo;
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    QCOMPARE(items, QStringList({"Offline", "", "COM1", "COM3", "COM3"}));

    plugin->vComPortChanged("COM4");  // a new port: the old channel goes first
    QCOMPARE(rig.unregistrations, 1);
    QCOMPARE(rig.registrations, 2);

    rig.refuse = true;
    plugin->vComPortChanged("COM5");
    QCOMPARE(rig.unregistrations, 2);
    QVERIFY(!plugin->isConnected());
    QVERIFY(!rig.window->poChannel());
    plugin->vComPortChanged("COM5");  // refused before: the same port is still ignored
    QCOMPARE(rig.registrations, 3);

    plugin->vComPortChanged(QString());  // not connected: nothing
    QCOMPARE(rig.unregistrations, 2);

    plugin->setSensorName("front");
    QCOMPARE(plugin->getSensorName(), QString("front"));
    plugin->vSetCompleteNameDescription("TF-100 front conveyor");
    QCOMPARE(rig.window->data()->oCompleteName, QString("TF-100 front conveyor"));
    plugin->vUpdate(true);
    QVERIFY(rig.window->data()->poPropertyDock->isHidden());
    plugin->vUpdate(false);
    QVERIFY(!rig.window->data()->poPropertyDock->isHidden());
}

void tst_framework::portListKeepsChoice()
{
    FakeChannel channel{Master()};
    Rig rig(&channel);
    QComboBox* combo = rig.window->data()->poPortCombo;
    QCOMPARE(combo->currentText(), QString("Offline"));
    QSignalSpy selected(rig.window.data(), &SensorWindowBase::vComPortSelected);
    rig.plugin->vAvailablePortsUpdated({"COM1", "COM2"});
    combo->setCurrentIndex(3);
    rig.plugin->vAvailablePortsUpdated({"COM2", "COM7"});
    QCOMPARE(combo->currentText(), QString("COM2"));
    rig.plugin->vAvailablePortsUpdated({"com2"});
    QCOMPARE(combo->currentIndex(), -1);
    QCOMPARE(rig.registrations, 0);
    QCOMPARE(selected.count(), 0);
}

// ---- request sending through a threaded channel -----------------------------------------
void tst_framework::connectionCheck_data()
{
    QTest::addColumn<int>("answerLength");
    QTest::addColumn<bool>("online");
    QTest::newRow("4 bytes") << 4 << true;
    QTest::newRow("5 bytes") << 5 << false;
    QTest::newRow("3 bytes") << 3 << false;
    QTest::newRow("silent") << 0 << false;
}

void tst_framework::connectionCheck()
{
    QFETCH(int, answerLength);
    QFETCH(bool, online);
    Master master;
    master.checkAnswerLength = answerLength;
    FakeChannel channel{master};
    Rig rig(&channel);
    rig.plugin->vAvailablePortsUpdated({"/dev/ttyIOL"});
    rig.plugin->vAutoConnect("/dev/ttyIOL");
    QCOMPARE(rig.window->isOnline(), online);
    QCOMPARE(rig.window->data()->poPortCombo->currentText(), online ? QString("/dev/ttyIOL") : QString("Offline"));
    QCOMPARE(rig.window->windowTitle(), online ? QString("TF-100 (/dev/ttyIOL)") : QString("TF-100 (Offline)"));
    if (!online)
        QVERIFY(!rig.plugin->isConnected());  // the channel was given up again
}

void tst_framework::sendFrame()
{
    FakeChannel channel{Master()};
    Rig rig(&channel);
    SensorWindowBase* window = rig.window;
    // No channel: nothing is sent.
    QVERIFY(!window->bSendFrame(IoLinkFrame::oBuild(0x22), false));
    QVERIFY(window->oSendFrameAndRead(IoLinkFrame::oBuild(0x22), ".*").isEmpty());
    QVERIFY(!window->bCheckConnection());
    window->sendDataFrame(nullptr, true);
    QVERIFY(channel.requests().empty());

    rig.plugin->vComPortChanged("/dev/ttyIOL");
    QVERIFY(window->bSendFrame(IoLinkFrame::oWriteParameter(0x41, 0, 6, 1), true));
    QVERIFY(!window->bSendFrame(IoLinkFrame::oWriteParameter(0x7F, 0, 6, 1), false));  // "ERROR"
    QVERIFY(!window->bSendFrame(IoLinkFrame::oBuild(0x27), false));                    // no answer
    QCOMPARE(window->oSendFrameAndRead(IoLinkFrame::oReadParameter(64, 0), "\\x2A").toHex(), QByteArray("04002a"));
    QVERIFY(window->oSendFrameAndRead(IoLinkFrame::oReadParameter(64, 0), "XYZ").isEmpty());

    // A whole frame of steps: each step gets its own answer and result.
    CommunicationInterface::DataFrame frame(2);
    frame.front().oRequest = IoLinkExchange::oConnectionCheckFrame();
    frame.front().dTimeout = 100;
    frame.back().oRequest = IoLinkFrame::oBuild(0x27);
    frame.back().dTimeout = 100;
    window->sendDataFrame(&frame, false);
    QCOMPARE(frame.front().nResult, 1);
    QCOMPARE(int(frame.front().oAnswer.size()), 4);
    QCOMPARE(frame.back().nResult, 0);
    QVERIFY(!window->isBusy());
}

void tst_framework::quickEditsWriteOnce()
{
    FakeChannel channel{Master()};
    Rig rig(&channel);
    rig.plugin->vAvailablePortsUpdated({"/dev/ttyIOL"});
    rig.plugin->vAutoConnect("/dev/ttyIOL");
    QVERIFY(rig.window->isOnline());
    const SensorWindowData* d = rig.window->data();
    QtProperty* point = d->poIntManager->qtProperty("SwitchPoint");
    QVERIFY(point);
    const size_t before = channel.requests().size();
    d->poIntManager->setValue(point, 10);
    d->poIntManager->setValue(point, 20);
    d->poIntManager->setValue(point, 30);
    QVERIFY(rig.window->poSendDelayTimer()->isActive());
    QCOMPARE(d->poCurrentProperty, point);
    QCOMPARE(d->oCurrentValue, QVariant(30));
    QTRY_VERIFY(channel.requests().size() > before);
    QTRY_VERIFY(!rig.window->poSendDelayTimer()->isActive() && !rig.window->isBusy());
    const std::vector<std::string> all = channel.requests();
    const std::vector<std::string> requests(all.begin() + long(before), all.end());
    // One write, then the master's write result confirms it: nothing else.
    QCOMPARE(int(requests.size()), 2);
    // Index 65 (0x41), sub-index 1, size 7: two value bytes.
    QCOMPARE(hex(requests.front()), QStringLiteral("07 5E 24 41 00 01 00 1E"));
    QCOMPARE(hex(requests.back()), QStringLiteral("02 52 25"));
    QVERIFY(prompts.isEmpty());
}

// Auto-connect to a port the list does not hold registers nothing (never a port "Offline").
void tst_framework::autoConnectToMissingPortRegistersNothing()
{
    FakeChannel channel{Master()};
    Rig rig(&channel);
    rig.plugin->vAvailablePortsUpdated({"/dev/ttyIOL"});
    rig.plugin->vAutoConnect("/dev/ttyGONE");
    QVERIFY(!rig.window->isOnline());
    QCOMPARE(rig.registrations, 0);
    QVERIFY(!rig.registeredPorts.contains(QStringLiteral("Offline")));
    QVERIFY(channel.requests().empty());
    rig.plugin->vAutoConnect("/dev/ttyIOL");
    QVERIFY(rig.window->isOnline());
    QCOMPARE(rig.registeredPorts, QStringList{"/dev/ttyIOL"});
}

QTEST_MAIN(tst_framework)
