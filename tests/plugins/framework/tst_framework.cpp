// The plug-in framework on its test family: IO-Link frames, the catalogue reader, the exports of
// the built plug-in, the interface object, request sending through a threaded channel, the
// parameter tree, the connection-direction dialog and the delegates.
#include "FakeChannel.h"

#include "morlix/AbstractDevice.h"
#include "morlix/Globals.h"
#include "morlix/PluginExports.h"
#include "morlix/PluginInterface.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/widgets/CMyDelegate.h"
#include "plugins/framework/widgets/ComboBoxItemDelegate.h"
#include "DirectionDialogAnswer.h"
#include "plugins/framework/widgets/ConnectionSwitchDialog.h"
#include "plugins/framework/iolink/IoLinkFrame.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/plugin/SensorInterface.h"
#include "plugins/framework/core/SensorWindowBase.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/iolink/IoLinkExchange.h"
#include "plugins/framework/widgets/StateOfDeviceMyDelegate.h"
#include "plugins/framework/widgets/IoLinkProgressDialog.h"
#include "plugins/framework/settingsfile/SettingsFileFilter.h"
#include "propertybrowser/QtBoolPropertyManager.h"
#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtGroupPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/ButtonManager.h"
#include "utils/platform/Prompt.h"

#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QLibrary>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QProgressBar>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTimer>
#include <QValidator>
#include <QGridLayout>
#include <QLabel>
#include <QMovie>
#include <QtTest>
#include <boost/property_tree/ptree.hpp>
#include <functional>
#include <memory>

using namespace CorvelSensorPlugin::Core;
using Morlix::CommunicationInterface;

extern "C" Morlix::SensorBasic* scanForSensor(AppCore::Communication::AbstractDevice* device);

namespace {

std::string bytes(std::initializer_list<int> values)
{
    std::string s;
    for (int v : values)
        s.push_back(char(v));
    return s;
}

QString hex(const std::string& s)
{
    return QString::fromLatin1(QByteArray(s.data(), int(s.size())).toHex(' ').toUpper());
}

QWidget* editorOf(QtAbstractEditorFactoryBase& factory, QtProperty* property, QWidget* parent)
{
    return factory.createEditor(property, parent);
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return path;
}

Morlix::SensorBasic sensorNamed(const std::string& name)
{
    Morlix::SensorBasic sensor;
    sensor.setName(name);
    return sensor;
}

// An IO-Link master as the fake channel's responder: four bytes for the connection check, "OK"
// for a parameter write, an "ERROR" text for writes to index 0x7F, a write result (0x25) with the
// code `writeResult`, and 5 bytes when asked to.
struct Master
{
    int checkAnswerLength = 4;
    int writeResult = 0;
    std::string operator()(const std::string& request) const
    {
        if (request == IoLinkExchange::oConnectionCheckFrame())
            return checkAnswerLength == 4 ? IoLinkFrame::oBuild(IoLinkFrame::ConnectionCheck, std::string(1, '\0'))
                                          : std::string(size_t(checkAnswerLength), '\x11');
        if (request.size() > 2 && quint8(request[2]) == 0x25) {
            const std::string code(1, char(writeResult));
            return std::string(1, '\x03') + char(0x40 | IoLinkFrame::nChecksum(0x25, code.data(), 1)) + '\x25' + code;
        }
        if (request.size() > 3 && quint8(request[2]) == 0x24 && quint8(request[3]) == 0x7F)
            return "ERROR 12";
        if (request.size() > 2 && quint8(request[2]) == 0x24)
            return "OK";
        if (request.size() > 2 && quint8(request[2]) == 0x26)
            return bytes({0x04, 0x00, 0x2A});
        return std::string();
    }
};

// A byte transport for the serial probe.
class FakeDevice : public AppCore::Communication::AbstractDevice
{
public:
    QByteArray answer;
    bool opens = true;
    std::string written;
    Morlix::PortSettings settings;
    void vSetPortSettings(const Morlix::PortSettings& s) override { settings = s; }
    Morlix::PortSettings* poPortSettings() override { return &settings; }
    bool bOpen() override { return opens; }
    void vClose() override {}
    int nHardwareDevicesCount() override { return -1; }
    qint64 nWriteData(const std::string& data) override
    {
        written += data;
        pending = answer;
        return qint64(data.size());
    }
    qint64 nWriteBytes(const QByteArray& data) override { return nWriteData(data.toStdString()); }
    std::string oReadData() override { return oReadBytes().toStdString(); }
    QByteArray oReadBytes() override
    {
        QByteArray out = pending;
        pending.clear();
        return out;
    }
    QByteArray pending;
};

} // namespace

class tst_framework : public QObject
{
    Q_OBJECT

private:
    // A test family window inside an MDI sub-window, connected through its interface object to
    // the given channel when the program is asked for one.
    struct Rig
    {
        QMdiArea area;
        QMdiSubWindow* sub = nullptr;
        SensorInterface* plugin = nullptr;
        QPointer<SensorWindowBase> window;
        FakeChannel* channel = nullptr;
        int registrations = 0;
        int unregistrations = 0;
        QStringList registeredPorts;
        bool refuse = false;

        explicit Rig(FakeChannel* fake)
            : channel(fake)
        {
            sub = new QMdiSubWindow(&area);
            Morlix::SensorBasic sensor = sensorNamed("TF-100");
            plugin = new SensorInterface(sensor, sub);
            window = plugin->poWindow();
            QObject::connect(plugin, &Morlix::PluginInterface::vRegisterConnection, plugin,
                             [this](Morlix::PortSettings settings, CommunicationInterface** out, Morlix::PluginInterface*) {
                                 ++registrations;
                                 registeredPorts << settings.oPortName;
                                 if (!refuse)
                                     *out = channel;
                             });
            QObject::connect(plugin, &Morlix::PluginInterface::vUnregisterConnection, plugin,
                             [this](Morlix::PluginInterface*) { ++unregistrations; });
        }
        ~Rig()
        {
            delete plugin;
        }
    };

private slots:
    void initTestCase()
    {
        Morlix::Globals::setLanguage("en");
        Utils::Prompt::setHandler([this](const Utils::Prompt::Request& request) {
            prompts << request.text;
            Utils::Prompt::Answer answer;
            answer.button = promptButton;
            return answer;
        });
    }

    void cleanup()
    {
        Morlix::Globals::setLanguage("en");
        prompts.clear();
        promptButton = QMessageBox::Ok;
    }

    // ---- IO-Link master frame ---------------------------------------------------------------

    void masterFrame_data()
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
    void masterFrame()
    {
        QFETCH(int, command);
        QFETCH(QByteArray, data);
        QFETCH(QString, frame);
        QCOMPARE(hex(IoLinkFrame::oBuild(command, data.toStdString())), frame);
        const int check = IoLinkFrame::nChecksum(command, data.constData(), data.size());
        QCOMPARE(check | 0x40, QString(frame).split(' ').at(1).toInt(nullptr, 16));
    }

    void writeFrame_data()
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
    void writeFrame()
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

    void catalogueList()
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

    void catalogueEntry()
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

    void brokenCatalogues_data()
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
    void brokenCatalogues()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        QTemporaryDir dir;
        const QString path = exists ? writeFile(dir, "c.xml", content) : dir.filePath("none.xml");
        QVERIFY(oReadSensorListFrom(path, "IoLinkTestfamily").empty());
        QVERIFY(oReadSensorFrom(path, "IoLinkTestfamily", "A").name().empty());
    }

    void entryWithoutNameEndsSearch()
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
    void catalogueInTheResolvedFolder()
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

    void pluginExports()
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
    void communicationType_data()
    {
        QTest::addColumn<QString>("plugin");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("connectionType");
        QTest::newRow("serial family") << qEnvironmentVariable("KALVIO_TESTFAMILY_PLUGIN") << "SERIAL" << 0;
        QTest::newRow("network family") << qEnvironmentVariable("KALVIO_TCPFIXTURE_PLUGIN") << "TCPIP" << 1;
    }
    void communicationType()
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

    void connectionTypeFor_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("connectionType");
        QTest::newRow("TCPIP") << "TCPIP" << 1;
        QTest::newRow("SERIAL") << "SERIAL" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("lower case") << "tcpip" << 0;
    }
    void connectionTypeFor()
    {
        QFETCH(QString, type);
        QFETCH(int, connectionType);
        QCOMPARE(SensorInterface::nConnectionTypeFor(type), connectionType);
        Morlix::SensorBasic sensor;
        QCOMPARE(SensorInterface(sensor, nullptr, connectionType).nConnectionType(), connectionType);
    }

    void serialProbe_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("found");
        QTest::newRow("master") << QByteArray("\x01\x02\x03\x04", 4) << true << true;
        QTest::newRow("five bytes") << QByteArray("\x01\x02\x03\x04\x05", 5) << true << false;
        QTest::newRow("silent") << QByteArray() << true << false;
        QTest::newRow("port busy") << QByteArray("\x01\x02\x03\x04", 4) << false << false;
    }
    void serialProbe()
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

    void portChoices()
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

    void portListKeepsChoice()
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

    void connectionCheck_data()
    {
        QTest::addColumn<int>("answerLength");
        QTest::addColumn<bool>("online");
        QTest::newRow("4 bytes") << 4 << true;
        QTest::newRow("5 bytes") << 5 << false;
        QTest::newRow("3 bytes") << 3 << false;
        QTest::newRow("silent") << 0 << false;
    }
    void connectionCheck()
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

    void sendFrame()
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

    void quickEditsWriteOnce()
    {
        FakeChannel channel{Master()};
        Rig rig(&channel);
        rig.plugin->vAvailablePortsUpdated({"/dev/ttyIOL"});
        rig.plugin->vAutoConnect("/dev/ttyIOL");
        QVERIFY(rig.window->isOnline());
        SensorWindowData* d = rig.window->data();
        QtProperty* point = d->poIntManager->qtProperty("SwitchPoint");
        QVERIFY(point);
        const size_t before = channel.requests().size();
        d->poIntManager->setValue(point, 10);
        d->poIntManager->setValue(point, 20);
        d->poIntManager->setValue(point, 30);
        QVERIFY(d->poSendDelayTimer->isActive());
        QCOMPARE(d->poCurrentProperty, point);
        QCOMPARE(d->oCurrentValue, QVariant(30));
        QTRY_VERIFY(channel.requests().size() > before);
        QTRY_VERIFY(!d->poSendDelayTimer->isActive() && !rig.window->isBusy());
        const std::vector<std::string> all = channel.requests();
        const std::vector<std::string> requests(all.begin() + long(before), all.end());
        // One write, then the master's write result confirms it: nothing else.
        QCOMPARE(int(requests.size()), 2);
        // Index 65 (0x41), sub-index 1, size 7: two value bytes.
        const std::string expected = IoLinkFrame::oWriteParameter(65, 1, 7, 30);
        QCOMPARE(hex(requests.front()), hex(expected));
        QCOMPARE(hex(requests.back()), hex(IoLinkFrame::oBuild(0x25)));
        QVERIFY(prompts.isEmpty());
    }

    // Auto-connect to a port the list does not hold registers nothing (never a port "Offline").
    void autoConnectToMissingPortRegistersNothing()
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

    void valueThatDoesNotFitIsRefused()
    {
        FakeChannel channel{Master()};
        Rig rig(&channel);
        rig.plugin->vAvailablePortsUpdated({"/dev/ttyIOL"});
        rig.plugin->vAutoConnect("/dev/ttyIOL");
        SensorWindowData* d = rig.window->data();
        const size_t before = channel.requests().size();
        // OutputMode has a one-byte value; 300 cannot be written.
        QtProperty* mode = d->poEnumManager->qtProperty("OutputMode");
        rig.window->prepareForDelayChange(mode, 300);
        QTRY_VERIFY(!d->poSendDelayTimer->isActive());
        QTRY_VERIFY(!rig.window->isBusy());
        // Nothing is written; the parameter is read back (read request, poll, fetch).
        int writes = 0;
        const std::vector<std::string> all = channel.requests();
        for (size_t i = before; i < all.size(); ++i)
            writes += all.at(i).size() > 2 && quint8(all.at(i).at(2)) == 0x24 ? 1 : 0;
        QCOMPARE(writes, 0);
        QCOMPARE(prompts.size(), 1);
        QVERIFY2(prompts.first().contains(QStringLiteral("does not fit")), qPrintable(prompts.first()));
    }

    void offlineEditsSendNothing()
    {
        FakeChannel channel{Master()};
        Rig rig(&channel);
        SensorWindowData* d = rig.window->data();
        QtProperty* point = d->poIntManager->qtProperty("SwitchPoint");
        d->poIntManager->setValue(point, 11);
        QVERIFY(d->poSendDelayTimer->isActive());
        QTRY_VERIFY(!d->poSendDelayTimer->isActive());
        QVERIFY(channel.requests().empty());
        // Values set while tree handling is off are not edits.
        rig.window->enableTreeDataHandling(false);
        d->poIntManager->setValue(point, 12);
        QVERIFY(!d->poSendDelayTimer->isActive());
        rig.window->enableTreeDataHandling(true);
    }

    void windowClosedWhileWaiting()
    {
        FakeChannel* channel = new FakeChannel(Master());
        Rig rig(channel);
        rig.plugin->vComPortChanged("/dev/ttyIOL");
        QPointer<SensorWindowBase> window = rig.window;
        channel->setHold(true);
        // While the frame is pending, the sub-window closes and deletes the instance, and the
        // program deletes the channel.
        QTimer::singleShot(0, [&rig, channel, window]() {
            QVERIFY(window->isBusy());
            rig.area.closeAllSubWindows();
            delete rig.plugin;
            rig.plugin = nullptr;
            QVERIFY(window);  // kept until the frame has finished
            QVERIFY(window->isHidden());
            delete channel;
        });
        QVERIFY(!window->bSendFrame(IoLinkFrame::oBuild(0x22), false));
        QVERIFY(window);
        QTRY_VERIFY(!window);
    }

    void windowClosedWhileWaitingFinishesFrame()
    {
        FakeChannel channel{Master()};
        auto* rig = new Rig(&channel);
        rig->plugin->vComPortChanged("/dev/ttyIOL");
        QPointer<SensorWindowBase> window = rig->window;
        channel.setHold(true);
        QTimer::singleShot(0, [rig, &channel]() {
            delete rig;  // deletes the instance; the window waits for its frame
            channel.releaseHeld();
        });
        QVERIFY(window->bSendFrame(IoLinkFrame::oWriteParameter(0x41, 0, 6, 1), false));
        QTRY_VERIFY(!window);
    }

    // ---- parameter tree ----------------------------------------------------------------------

    void treeFromCatalogue()
    {
        std::unique_ptr<SensorWindowBase> window(poCreateSensorWindow(sensorNamed("TF-100")));
        SensorWindowData* d = window->data();
        QtProperty* root = d->poRootProperty;
        QVERIFY(root);
        QCOMPARE(root->propertyId(), QString("root"));
        QCOMPARE(root->propertyName(), QString("TF-100 (Offline)"));
        QCOMPARE(d->poPropertyDock->widget(), static_cast<QWidget*>(d->poPropertyBrowser));
        QCOMPARE(d->poPropertyDock->minimumWidth(), 400);
        QCOMPARE(window->dockWidgetArea(d->poPropertyDock), Qt::LeftDockWidgetArea);

        QStringList top;
        for (QtProperty* p : root->subProperties())
            top << p->propertyId();
        QCOMPARE(top, QStringList({"Settings", "Device"}));
        QStringList settings;
        for (QtProperty* p : root->subProperties().first()->subProperties())
            settings << p->propertyId();
        QCOMPARE(settings, QStringList({"OutputMode", "SwitchPoint", "Unbounded", "Hysteresis", "Inverted"}));

        auto find = [&](const char* id) { return window->poFindSubProperty(root, id); };
        QtProperty* mode = find("OutputMode");
        QCOMPARE(d->poEnumManager->enumNames(mode), QStringList({"Off", "Switching", "Window", "Analogue"}));
        QCOMPARE(d->poEnumManager->value(mode), 2);
        QCOMPARE(d->poIntManager->value(find("SwitchPoint")), 100);  // 150 clamped
        QCOMPARE(d->poIntManager->value(find("Unbounded")), 0);      // no range given: 0..0
        QCOMPARE(d->poDoubleManager->value(find("Hysteresis")), 2.5);
        QCOMPARE(d->poBoolManager->value(find("Inverted")), true);
        QCOMPARE(d->poButtonManager->value(find("FactoryReset")), QString("Reset"));

        // Hidden: not in the tree, listed, its nested node still built below it.
        QVERIFY(!find("ServiceLevel"));
        QVERIFY(!find("ServiceCode"));
        QCOMPARE(d->oHiddenIds, QStringList({"ServiceLevel"}));
        QtProperty* hidden = d->poIntManager->qtProperty("ServiceLevel");
        QVERIFY(hidden);
        QCOMPARE(hidden->subProperties().size(), 1);
        QCOMPARE(hidden->subProperties().first()->propertyId(), QString("ServiceCode"));

        // Strings: which manager, the "readOnly" tip and the enabled state.
        struct StringCase { const char* id; bool plain; bool enabled; };
        for (const StringCase& c : {StringCase{"SerialNumberReadOnly", true, false},
                                    StringCase{"FirmwareRevision", true, true},
                                    StringCase{"PasswordChange", false, true},
                                    StringCase{"LocationTag", false, false}}) {
            QtProperty* p = find(c.id);
            QVERIFY2(p, c.id);
            QtStringPropertyManager* expected = c.plain ? d->poStringManager : d->poEditStringManager;
            QVERIFY2(p->propertyManager() == expected, c.id);
            QCOMPARE(p->statusTip() == "readOnly", c.plain);
            QCOMPARE(p->isEnabled(), c.enabled);
        }
        QCOMPARE(d->poStringManager->value(find("SerialNumberReadOnly")), QString("000000"));
        QCOMPARE(d->poEditStringManager->value(find("LocationTag")), QString("hall"));
        QVERIFY(find("SwitchPoint")->isEnabled());
        QVERIFY(find("ServiceLevel") == nullptr);
        QVERIFY(d->poIntManager->qtProperty("ServiceCode")->isEnabled());

        // Unknown types make nothing, nested nodes included.
        QVERIFY(!find("UnknownType"));
        QVERIFY(!d->poIntManager->qtProperty("BelowUnknown"));
        QVERIFY(!window->addressMap().contains("UnknownType"));

        QCOMPARE(window->addressMap().value("OutputMode"), QString("64;0;6"));
        QCOMPARE(window->addressMap().value("SwitchPoint"), QString("65;1;7"));
        QCOMPARE(window->addressMap().value("ServiceCode"), QString("70;0;7"));
        QVERIFY(!window->addressMap().contains("Settings"));

        QCOMPARE(d->oCategoryList, QStringList({"Outputs", "Information"}));
        QCOMPARE(window->categoryMap().value("Info"), 1);
        QCOMPARE(window->statusDescriptions().value("0x00"), QString("Device OK"));
        QCOMPARE(window->statusNotices().value("0x00"), QString("No action needed"));
        QCOMPARE(window->statusNotices().value("0x1A"), QString());
        QCOMPARE(window->statusDescriptions().size(), 2);

        // Walking, hiding and emptying.
        const QList<QtProperty*> all = window->oCollectSubProperties(root);
        QCOMPARE(all.size(), 2 + 5 + 5);
        QCOMPARE(all.at(0)->propertyId(), QString("Settings"));
        QCOMPARE(all.at(1)->propertyId(), QString("OutputMode"));
        window->vSetPropertyVisible("SwitchPoint", false);
        const QList<QtBrowserItem*> items = d->poPropertyBrowser->items(find("SwitchPoint"));
        QCOMPARE(items.size(), 1);
        QVERIFY(!d->poPropertyBrowser->isItemVisible(items.first()));
        QVERIFY(!window->bIsPropertyVisible("SwitchPoint"));
        QVERIFY(window->bIsPropertyVisible("OutputMode"));
        window->vSetPropertyVisible("SwitchPoint", true);
        QVERIFY(d->poPropertyBrowser->isItemVisible(items.first()));
        QVERIFY(window->bIsPropertyVisible("SwitchPoint"));
        // An id the tree lacks is not visible, whatever was asked before.
        QVERIFY(!window->bIsPropertyVisible("NoSuchId"));
        window->removeSubProperties(root);
        QVERIFY(window->oCollectSubProperties(root).isEmpty());
        QVERIFY(window->oCollectSubProperties(nullptr).isEmpty());
        QVERIFY(d->poIntManager->qtProperty("SwitchPoint"));  // detached, not deleted
    }

    // What a settings file leaves out: the texts the sensor reports of itself (read-only ids)
    // and the switches the family names; every other entry, edited texts included, is saved.
    void settingsFileLeavesOutSensorTexts_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("withSwitch");  // the family names "Invert" as a switch of the sensor
        QTest::addColumn<bool>("saved");
        QTest::newRow("sensor text") << "SerialNumberReadOnly" << false << false;
        QTest::newRow("sensor text, switch named") << "SerialNumberReadOnly" << true << false;
        QTest::newRow("edited text") << "LocationTag" << true << true;
        QTest::newRow("number") << "SwitchPoint" << true << true;
        QTest::newRow("choice") << "OutputMode" << true << true;
        QTest::newRow("switch") << "Inverted" << false << true;
        QTest::newRow("named switch") << "Inverted" << true << false;
    }
    void settingsFileLeavesOutSensorTexts()
    {
        QFETCH(QString, id);
        QFETCH(bool, withSwitch);
        QFETCH(bool, saved);
        std::unique_ptr<SensorWindowBase> window(poCreateSensorWindow(sensorNamed("TF-100")));
        QtProperty* property = window->poFindSubProperty(window->data()->poRootProperty, id.toStdString());
        QVERIFY(property);
        const QStringList switches = withSwitch ? QStringList{QStringLiteral("Invert")} : QStringList{};
        QCOMPARE(SettingsFileFilter::fWithoutSensorTexts(window.get(), switches)(property), saved);
    }

    void languageChange()
    {
        std::unique_ptr<SensorWindowBase> window(poCreateSensorWindow(sensorNamed("TF-100")));
        SensorWindowData* d = window->data();
        QtProperty* root = d->poRootProperty;
        QtProperty* mode = window->poFindSubProperty(root, "OutputMode");
        QtProperty* point = window->poFindSubProperty(root, "SwitchPoint");
        d->poEnumManager->setValue(mode, 3);
        d->poIntManager->setValue(point, 55);
        d->poSendDelayTimer->stop();

        Morlix::Globals::setLanguage("de");
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(window.get(), &change);
        QCOMPARE(point->propertyName(), QString("Schaltpunkt"));
        QCOMPARE(window->poFindSubProperty(root, "Device")->propertyName(), QString::fromUtf8("Gerät"));
        QCOMPARE(window->poFindSubProperty(root, "Unbounded")->propertyName(), QString("Unbounded"));  // no German text
        QCOMPARE(d->poEnumManager->enumNames(mode), QStringList({"Aus", "Schaltend", "Window", "Analog"}));
        QCOMPARE(d->poEnumManager->value(mode), 3);
        QCOMPARE(d->poIntManager->value(point), 55);
        QCOMPARE(d->poButtonManager->value(window->poFindSubProperty(root, "FactoryReset")),
                 QString::fromUtf8("Zurücksetzen"));
        QCOMPARE(d->oCategoryList, QStringList({QString::fromUtf8("Ausgänge"), "Information"}));
        QCOMPARE(window->statusDescriptions().value("0x1A"), QString("Kurzschluss"));
        QVERIFY(!d->poSendDelayTimer->isActive());  // re-applying texts writes nothing

        Morlix::Globals::setLanguage("en");
        QApplication::sendEvent(window.get(), &change);
        QCOMPARE(point->propertyName(), QString("Switch point"));
        QCOMPARE(d->poEnumManager->value(mode), 3);
    }

    // ---- connect path, dialog, delegates -----------------------------------------------------

    void connectionDirection()
    {
        FakeChannel channel{Master()};
        Rig rig(&channel);
        rig.plugin->vAvailablePortsUpdated({"/dev/ttyIOL"});
        QComboBox* combo = rig.window->data()->poPortCombo;
        auto answerDialog = [](const char* button) {
            answerConnectionDialog([button](ConnectionSwitchDialog* dialog) {
                dialog->findChild<QPushButton*>(button)->click();
            });
        };
        // Cancel: back to the previous choice, no channel asked for.
        combo->setCurrentIndex(2);
        answerDialog("cancel");
        rig.window->actionConnectSensor(2);
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(rig.registrations, 0);
        // Sensor -> PC: connects.
        combo->setCurrentIndex(2);
        answerDialog("sensorToPc");
        rig.window->actionConnectSensor(2);
        QVERIFY(rig.window->isOnline());
        QCOMPARE(rig.registeredPorts, QStringList({"/dev/ttyIOL"}));
        // Offline again.
        combo->setCurrentIndex(0);
        rig.window->actionConnectSensor(0);
        QVERIFY(!rig.window->isOnline());
        QCOMPARE(rig.unregistrations, 1);
    }

    void dialogResults_data()
    {
        QTest::addColumn<bool>("offerPcToSensor");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("animated");
        QTest::newRow("sensor to pc") << false << "sensorToPc" << 1 << false;
        QTest::newRow("cancel") << false << "cancel" << 0 << false;
        QTest::newRow("escape") << false << "" << 0 << false;
        QTest::newRow("pc to sensor") << true << "pcToSensor" << 2 << false;
        QTest::newRow("animated: pc to sensor") << true << "pcToSensor" << 2 << true;
        QTest::newRow("animated: sensor to pc") << true << "sensorToPc" << 1 << true;
        QTest::newRow("animated: cancel") << true << "cancel" << 0 << true;
    }
    void dialogResults()
    {
        QFETCH(bool, offerPcToSensor);
        QFETCH(QString, button);
        QFETCH(int, result);
        QFETCH(bool, animated);
        ConnectionSwitchDialog::Look look;
        look.bOfferPcToSensor = offerPcToSensor;
        // Any GIF does: the roller sensor's.
        if (animated)
            look.oAnimation = qEnvironmentVariable("KALVIO_SOURCE_DIR") + "/plugins/Tornafamily/icons/NFC-conect_v3.gif";
        ConnectionSwitchDialog dialog(look);
        QCOMPARE(bool(dialog.movie()), animated);
        if (animated) {
            // The animation runs at the left of the three buttons, in the frameless style.
            QCOMPARE(dialog.movie()->state(), QMovie::Running);
            QVERIFY(dialog.movie()->isValid());
            QCOMPARE(dialog.animationLabel()->movie(), dialog.movie());
            QCOMPARE(dialog.size(), QSize(286, 141));
            QCOMPARE(dialog.maximumSize(), QSize(300, 200));
            QCOMPARE(dialog.styleSheet().size(), 439);
            auto* grid = dialog.findChild<QGridLayout*>("gridLayout");
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(grid->indexOf(dialog.animationLabel()), &row, &column, &rows, &columns);
            QCOMPARE(QList<int>({row, column, rows, columns}), QList<int>({0, 0, 3, 1}));
            grid->getItemPosition(grid->indexOf(dialog.cancelButton()), &row, &column, &rows, &columns);
            QCOMPARE(QList<int>({row, column}), QList<int>({2, 1}));
        }
        QCOMPARE(dialog.objectName(), QString("connectionSwitchingDialog"));
        QVERIFY(dialog.windowFlags() & Qt::SplashScreen);
        QCOMPARE(bool(dialog.findChild<QPushButton*>("pcToSensor")), offerPcToSensor);
        answerConnectionDialog([button](ConnectionSwitchDialog* shown) {
            if (button.isEmpty())
                QTest::keyClick(shown, Qt::Key_Escape);
            else
                shown->findChild<QPushButton*>(button)->click();
        });
        QCOMPARE(dialog.exec(), result);
        QCOMPARE(dialog.sensorToPcButton()->text(), QString("Sensor -> PC"));
    }

    void lineEditor()
    {
        QtStringPropertyManager manager;
        QtProperty* plain = manager.addProperty("Code");
        plain->setPropertyId("TeachCode");
        QtProperty* password = manager.addProperty("Password");
        password->setPropertyId("PasswordChange");
        manager.setValue(plain, "12");
        ComboBoxItemDelegate numeric;
        numeric.addPropertyManager(&manager);
        QWidget parent;
        std::unique_ptr<QWidget> editor(editorOf(numeric, plain, &parent));
        auto* line = qobject_cast<QLineEdit*>(editor.get());
        QVERIFY(line);
        QVERIFY(!line->hasFrame());
        QCOMPARE(line->echoMode(), QLineEdit::Normal);
        int pos = 0;
        QString text = "9999";
        QCOMPARE(line->validator()->validate(text, pos), QValidator::Acceptable);
        text = "0";
        QCOMPARE(line->validator()->validate(text, pos), QValidator::Acceptable);
        text = "12a";
        QCOMPARE(line->validator()->validate(text, pos), QValidator::Invalid);
        // Beyond 9999 a number is typed in full, never cut: the window refuses it whole.
        text = "5000000000";
        QCOMPARE(line->validator()->validate(text, pos), QValidator::Acceptable);

        QSignalSpy edited(&numeric, &ComboBoxItemDelegate::textEdited);
        QSignalSpy finished(&numeric, &ComboBoxItemDelegate::editingFinished);
        QTest::keyClicks(line, "4x2");
        QCOMPARE(line->text(), QString("42"));
        QCOMPARE(edited.last().first().toString(), QString("42"));
        QCOMPARE(manager.value(plain), QString("12"));  // not written back
        QTest::keyClick(line, Qt::Key_Return);
        QCOMPARE(finished.count(), 1);

        std::unique_ptr<QWidget> secret(editorOf(numeric, password, &parent));
        QCOMPARE(qobject_cast<QLineEdit*>(secret.get())->echoMode(), QLineEdit::Password);

        // Texts: any text, however long, reported whole (the window refuses what its field
        // cannot hold); a property the manager masks is a secret of digits, masked.
        ComboBoxItemDelegate texts(nullptr, ComboBoxItemDelegate::Mode::Text);
        texts.addPropertyManager(&manager);
        std::unique_ptr<QWidget> tag(editorOf(texts, plain, &parent));
        auto* tagLine = qobject_cast<QLineEdit*>(tag.get());
        QCOMPARE(tagLine->text(), QString("12"));
        QSignalSpy tagEdited(&texts, &ComboBoxItemDelegate::textEdited);
        const QString longText = QStringLiteral("Line A 7, hall south, conveyor 12, station 4");
        tagLine->selectAll();
        QTest::keyClicks(tagLine, longText);
        QCOMPARE(tagLine->text(), longText);
        QCOMPARE(tagEdited.last().first().toString(), longText);
        manager.setEchoMode(plain, QLineEdit::Password);
        std::unique_ptr<QWidget> masked(editorOf(texts, plain, &parent));
        auto* maskedLine = qobject_cast<QLineEdit*>(masked.get());
        QCOMPARE(maskedLine->echoMode(), QLineEdit::Password);
        QTest::keyClicks(maskedLine, "7a9");
        QCOMPARE(maskedLine->text(), QString("79"));
    }

    void outputTableImages_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("image");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        // Cell rectangle 100..199; last row 5; image path "mid.png".
        QTest::newRow("row 4 col 0") << 4 << 0 << ":/newPrefix/icons/capac_jos4.png" << 150 << 200;
        QTest::newRow("row 5 col 0") << 5 << 0 << ":/newPrefix/icons/capac_jos5.png" << 150 << 204;
        QTest::newRow("row 4 col 4") << 4 << 4 << ":/newPrefix/icons/cover1.png" << 100 << 139;
        QTest::newRow("row 5 col 4") << 5 << 4 << ":/newPrefix/icons/cover2.png" << 100 << 139;
        QTest::newRow("row 1 col 0") << 1 << 0 << ":/newPrefix/icons/capac.png" << 149 << 201;
        QTest::newRow("row 1 col 4") << 1 << 4 << ":/newPrefix/icons/capac.png" << 99 << 141;
        QTest::newRow("row 3 col 0") << 3 << 0 << "mid.png" << 150 << 199;
        QTest::newRow("row 3 col 4") << 3 << 4 << "mid.png" << 100 << 139;
        QTest::newRow("row 0 col 0") << 0 << 0 << "" << 100 << 199;
        QTest::newRow("row 3 col 2") << 3 << 2 << "" << 100 << 199;
    }
    void outputTableImages()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, image);
        QFETCH(int, left);
        QFETCH(int, right);
        CMyDelegate delegate;
        delegate.m_nLastRow = 5;
        delegate.m_oImagePath = "mid.png";
        QRect rect(QPoint(100, 0), QPoint(199, 19));
        QCOMPARE(delegate.oImageFor(row, column, &rect), image);
        QCOMPARE(rect.left(), left);
        QCOMPARE(rect.right(), right);
    }

    void stateDelegate()
    {
        QStandardItemModel model(3, 1);
        model.setData(model.index(0, 0), "CUSTOM", 99);
        model.setData(model.index(1, 0), "CUSTOM", 99);
        model.setData(model.index(2, 0), "CUSTOM", 99);
        StateOfDeviceMyDelegate delegate;
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 300, 20);
        option.state = QStyle::State_HasFocus | QStyle::State_Enabled;
        const QStyleOptionViewItem row0 = delegate.oAdjustedOption(option, model.index(0, 0));
        QVERIFY(!(row0.state & QStyle::State_HasFocus));
        QCOMPARE(row0.rect.left(), (299 + 51) / 2 - 145);
        QCOMPARE(row0.rect.right(), row0.rect.left() + 139);
        const QStyleOptionViewItem row1 = delegate.oAdjustedOption(option, model.index(1, 0));
        QCOMPARE(row1.rect.left(), (299 + 51) / 2 - 110);
        QCOMPARE(row1.decorationPosition, QStyleOptionViewItem::Right);
        QCOMPARE(row1.decorationSize, QSize(70, 20));
        const QStyleOptionViewItem row2 = delegate.oAdjustedOption(option, model.index(2, 0));
        QCOMPARE(row2.rect, option.rect);
        QVERIFY(!(row2.state & QStyle::State_HasFocus));
        model.setData(model.index(0, 0), "OTHER", 99);
        QCOMPARE(delegate.oAdjustedOption(option, model.index(0, 0)).rect, option.rect);
        QImage image(300, 60, QImage::Format_ARGB32);
        QPainter painter(&image);
        delegate.paint(&painter, option, model.index(0, 0));
    }

    // The progress dialog: its Cancel button and Escape both ask once, the dialog stays shown until
    // the window closes it, and a new start forgets the cancel.
    void progressDialogCancels()
    {
        CorvelSensorPlugin::Core::IoLinkProgressDialog dialog(nullptr, QStringLiteral("updating..."));
        QSignalSpy asked(&dialog, &CorvelSensorPlugin::Core::IoLinkProgressDialog::cancelRequested);
        dialog.vStart(280);
        QCOMPARE(dialog.nMaximum(), 280);
        QCOMPARE(dialog.nValue(), 0);
        QVERIFY(!dialog.bCancelled());
        QVERIFY(dialog.cancelButton()->isVisible());
        QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
        QVERIFY(dialog.bCancelled());
        QCOMPARE(asked.count(), 1);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(asked.count(), 1);
        QVERIFY(dialog.isVisible());

        dialog.vStart(760);
        QVERIFY(!dialog.bCancelled());
        QCOMPARE(dialog.nMaximum(), 760);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.bCancelled());
        QCOMPARE(asked.count(), 2);
        QVERIFY(dialog.isVisible());
    }

    // The progress dialog counts every step; its bar is redrawn only when the filled length has
    // moved by a few pixels, and always at the start and the end. Steps beyond the bar are ignored.
    void progressDialogSteps_data()
    {
        QTest::addColumn<int>("length");
        QTest::newRow("more steps than pixels") << 1400;
        QTest::newRow("about one step a pixel") << 250;
        QTest::newRow("fewer steps than pixels") << 7;
    }
    void progressDialogSteps()
    {
        QFETCH(int, length);
        CorvelSensorPlugin::Core::IoLinkProgressDialog dialog(nullptr, QStringLiteral("updating..."));
        dialog.vStart(length);
        auto* bar = dialog.findChild<QProgressBar*>();
        QVERIFY(bar);
        QSignalSpy redrawn(bar, &QProgressBar::valueChanged);
        const int width = bar->width();
        QVERIFY(width > 0);
        for (int value = 1; value <= length; ++value) {
            dialog.vSetValue(value);
            QCOMPARE(dialog.nValue(), value);
            // The drawn length is never more than a few pixels behind.
            const qint64 behind = qint64(value) * width / length - qint64(bar->value()) * width / length;
            QVERIFY2(behind >= 0 && behind < 5, qPrintable(QString::number(behind)));
        }
        QCOMPARE(bar->value(), length);
        QVERIFY2(redrawn.count() <= qMin(length, width / 5 + 2), qPrintable(QString::number(redrawn.count())));
        dialog.vSetValue(length + 1);
        QCOMPARE(dialog.nValue(), length);
        dialog.vSetMaximum(length / 2);
        QCOMPARE(dialog.nValue(), length / 2);
        QCOMPARE(bar->value(), length / 2);
        dialog.vStart(length);
        QCOMPARE(dialog.nValue(), 0);
        QCOMPARE(bar->value(), 0);
    }

private:
    QStringList prompts;
    QMessageBox::StandardButton promptButton = QMessageBox::Ok;
};

QTEST_MAIN(tst_framework)
#include "tst_framework.moc"
