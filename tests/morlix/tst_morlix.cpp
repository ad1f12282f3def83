#include "morlix/CommunicationInterface.h"
#include "morlix/Globals.h"
#include "morlix/MdiSubWindow.h"
#include "morlix/PluginCollection.h"
#include "morlix/PluginDescriptor.h"
#include "morlix/PluginInterface.h"
#include "morlix/PluginManager.h"
#include "morlix/PortSettings.h"
#include "morlix/SensorBasic.h"
#include "morlix/XmlNesting.h"

#include <QApplication>
#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QMdiArea>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <sstream>
#include <unistd.h>

using Morlix::SensorBasic;

namespace {
// Exposes the protected splitters for direct checks.
struct SensorProbe : SensorBasic
{
    using SensorBasic::stringVectorFromString;
    using SensorBasic::vectorFromString;
};

QString fixture(const QString& name)
{
    return QDir(qEnvironmentVariable("KALVIO_FIXTURE_PLUGINS")).filePath(name + ".so");
}

struct Message
{
    QMessageBox::Icon icon;
    QString title;
    QString text;
};
} // namespace

class TestMorlix : public QObject
{
    Q_OBJECT
private slots:
    void globalsStartWithDefaults();
    void portSettingsDefaultsAndBaudIndex_data();
    void portSettingsDefaultsAndBaudIndex();
    void dataSequenceDefaults();
    void baseInterfacesAnswerDefaults();
    void subWindowClosesWithItsWindow_data();
    void subWindowClosesWithItsWindow();
    void fromXmlStream_data();
    void fromXmlStream();
    void fromXmlStreamKeepsRecordOnBadXml();
    void fromXmlStreamRefusesDeepNesting();
    void xmlNestingDepth_data();
    void xmlNestingDepth();
    void descriptionFollowsLanguage();
    void copyStartsUnregistered();
    void splitters_data();
    void splitters();
    void loaderWalksTreeDropsDuplicatesAndNonPlugins_data();
    void loaderWalksTreeDropsDuplicatesAndNonPlugins();
    void loaderTakesFilesAndLinksToFilesOnly();
    void catalogueIsReadAheadOnLoad();
    void catalogueReadAheadFollowsLanguage();
    void instancesLiveInSubWindows();
    void loadFailuresCarryTheirReason_data();
    void loadFailuresCarryTheirReason();
    void installation();
};

void TestMorlix::globalsStartWithDefaults()
{
    QCOMPARE(Morlix::Globals::getLanguage(), std::string("en"));
    QCOMPARE(Morlix::Globals::getPresentationMode(), false);
    Morlix::Globals::vSetPresentationMode(true);
    QCOMPARE(Morlix::Globals::getPresentationMode(), true);
    Morlix::Globals::vSetPresentationMode(false);
}

void TestMorlix::portSettingsDefaultsAndBaudIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("baud");
    QTest::newRow("0") << 0 << 9600;
    QTest::newRow("1") << 1 << 38400;
    QTest::newRow("2") << 2 << 115200;
    QTest::newRow("3") << 3 << 19200;
    QTest::newRow("4") << 4 << 57600;
    QTest::newRow("5 keeps") << 5 << 4800;
    QTest::newRow("-1 keeps") << -1 << 4800;
}

void TestMorlix::portSettingsDefaultsAndBaudIndex()
{
    QFETCH(int, index);
    QFETCH(int, baud);
    Morlix::PortSettings s;
    s.nBaudRate = 4800;
    s.vSetBaudrateDefault(index);
    QCOMPARE(s.nBaudRate, baud);

    s.oPortName = "ttyX";
    s.nDataBits = 7;
    s.nReserved = 9;
    s.nConnectionType = 1;
    s.oIpAddress = "10.0.0.1";
    s.nTcpPort = 5000;
    Morlix::PortSettings copy(s);
    QCOMPARE(copy.oIpAddress, std::string("10.0.0.1"));
    QCOMPARE(copy.nReserved, 9);
    s.vInit();
    QCOMPARE(s.oPortName, QString());
    QCOMPARE(s.nBaudRate, 9600);
    QCOMPARE(s.nDataBits, 8);
    QCOMPARE(s.nParity, 0);
    QCOMPARE(s.nStopBits, 0);
    QCOMPARE(s.nFlowControl, 0);
    QCOMPARE(s.nReserved, 1);
    QCOMPARE(s.nConnectionType, 0);
    QCOMPARE(s.oIpAddress, std::string("0.0.0.0"));
    QCOMPARE(s.nTcpPort, 0);
}

void TestMorlix::dataSequenceDefaults()
{
    Morlix::CommunicationInterface::DataSequence seq;
    QCOMPARE(seq.dTimeout, 1000.0);
    QCOMPARE(seq.nCharDelay, 0);
    QCOMPARE(seq.nPostSendPause, 0);
    QCOMPARE(seq.nResult, 0);
    QVERIFY(seq.oExpectedAnswer.empty());
}

namespace {
class BareChannel : public Morlix::CommunicationInterface
{
public:
    void vSetPortSettings(const Morlix::PortSettings& s) override { settings = s; }
    Morlix::PortSettings* poPortSettings() override { return &settings; }
    bool bOpenConnection() override { return false; }
    void vCloseConnection() override {}
    Morlix::PortSettings settings;
};
class BarePlugin : public Morlix::PluginInterface
{
public:
    QString oPluginName() override { return "Bare"; }
    QString oPluginGroup() override { return "Bare"; }
    QList<QVariant> oPluginInfoList() override { return {}; }
    void vAvailablePortsUpdated(const QStringList&) override {}
};
// A window that keeps itself open when told so (the user answered "No" to its question).
class KeepingWindow : public QWidget
{
public:
    bool keep = false;

protected:
    void closeEvent(QCloseEvent* event) override { event->setAccepted(!keep); }
};
// An instance that closes its window when the sub-window closes (closes = false: it ignores the
// exit, as the base does).
class WindowPlugin : public BarePlugin
{
public:
    QPointer<QWidget> window;
    bool closes = true;
    void vActionExit(const QString&) override
    {
        if (closes && window)
            window->close();
    }
};
} // namespace

void TestMorlix::subWindowClosesWithItsWindow_data()
{
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<bool>("closed");
    QTest::newRow("window closes") << true << false << true;
    QTest::newRow("window kept") << true << true << false;
    QTest::newRow("exit not handled") << false << true << true;
}

// The sub-window closes as its window does: a window the user keeps keeps its sub-window and
// instance.
void TestMorlix::subWindowClosesWithItsWindow()
{
    QFETCH(bool, closes);
    QFETCH(bool, keep);
    QFETCH(bool, closed);
    QMdiArea area;
    QPointer<Morlix::MdiSubWindow> sub = new Morlix::MdiSubWindow(&area);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    auto* window = new KeepingWindow;
    window->keep = keep;
    sub->setWidget(window);
    QPointer<WindowPlugin> plugin = new WindowPlugin;
    plugin->window = window;
    plugin->closes = closes;
    sub->setInterface(plugin);
    area.show();
    sub->show();
    QCOMPARE(sub->close(), closed);
    if (closed) {
        QTRY_VERIFY(sub.isNull());
        QVERIFY(plugin.isNull());
    } else {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(sub);
        QVERIFY(sub->isVisible());
        QVERIFY(window->isVisible());
        QVERIFY(plugin);
    }
}

void TestMorlix::baseInterfacesAnswerDefaults()
{
    BareChannel channel;
    Morlix::CommunicationInterface::DataFrame frame;
    QCOMPARE(channel.appendDataFrame(&frame), -1);
    QCOMPARE(channel.sendData("x"), qint64(0));
    QCOMPARE(channel.getHardwareDevicesCount(), 0);
    QCOMPARE(channel.getContinousMeasureState(), false);
    BarePlugin plugin;
    QCOMPARE(plugin.getSensorName(), QString(""));

    // A sub-window without an instance just closes.
    QMdiArea area;
    QPointer<Morlix::MdiSubWindow> window = new Morlix::MdiSubWindow(&area);
    window->setAttribute(Qt::WA_DeleteOnClose);
    QVERIFY(window->close());
    QTRY_VERIFY(window.isNull());
}

void TestMorlix::fromXmlStream_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVector<int>>("type");
    QTest::addColumn<int>("group");
    QTest::addColumn<qint64>("idd3");
    QTest::addColumn<QVector<int>>("firmware");

    QTest::newRow("name and types") << "<name>S1</name><type>7;8</type>" << true << "S1" << QVector<int>{7, 8} << 0
                                    << qint64(0) << QVector<int>{};
    QTest::newRow("empty type") << "<name>S2</name><type></type><id>X</id>" << false << "S2" << QVector<int>{} << 0
                                << qint64(0) << QVector<int>{};
    QTest::newRow("no type") << "<name>S3</name>" << false << "S3" << QVector<int>{} << 0 << qint64(0)
                             << QVector<int>{};
    QTest::newRow("trailing separator") << "<name>S</name><type>3;</type>" << true << "S" << QVector<int>{3} << 0
                                        << qint64(0) << QVector<int>{};
    QTest::newRow("leading separator") << "<name>S</name><type>;3</type>" << true << "S" << QVector<int>{0, 3} << 0
                                       << qint64(0) << QVector<int>{};
    QTest::newRow("number prefix") << "<name>S</name><type>12abc</type>" << true << "S" << QVector<int>{12} << 0
                                   << qint64(0) << QVector<int>{};
    QTest::newRow("group not a number") << "<name>S</name><type>1</type><group>abc</group>" << true << "S"
                                        << QVector<int>{1} << 0 << qint64(0) << QVector<int>{};
    QTest::newRow("64-bit IDD3 and firmware")
        << "<name>S</name><type>1</type><group>4</group><IDD3>123456789012</IDD3><firmwareVersion>1;2;30</firmwareVersion>"
        << true << "S" << QVector<int>{1} << 4 << qint64(123456789012LL) << QVector<int>{1, 2, 30};
    QTest::newRow("no name") << "<type>1</type>" << false << "" << QVector<int>{1} << 0 << qint64(0) << QVector<int>{};
    // Numbers that do not fit an int are refused, never wrapped.
    QTest::newRow("type at the int limits") << "<name>S</name><type>2147483647;-2147483648</type>" << true << "S"
                                            << QVector<int>{2147483647, -2147483647 - 1} << 0 << qint64(0)
                                            << QVector<int>{};
    QTest::newRow("type one past int") << "<name>S</name><type>1;2147483648</type>" << false << "S" << QVector<int>{}
                                       << 0 << qint64(0) << QVector<int>{};
    QTest::newRow("type of 19 digits") << "<name>S</name><type>9223372036854775808</type>" << false << "S"
                                       << QVector<int>{} << 0 << qint64(0) << QVector<int>{};
    QTest::newRow("negative type of 25 digits") << "<name>S</name><type>-1234567890123456789012345</type>" << false
                                                << "S" << QVector<int>{} << 0 << qint64(0) << QVector<int>{};
    QTest::newRow("firmware of 20 digits")
        << "<name>S</name><type>1</type><firmwareVersion>1;99999999999999999999</firmwareVersion>" << false << "S"
        << QVector<int>{1} << 0 << qint64(0) << QVector<int>{};
}

void TestMorlix::fromXmlStream()
{
    QFETCH(QString, xml);
    QFETCH(bool, result);
    const auto check = [](const SensorBasic& s) {
        QTEST(QString::fromStdString(s.name()), "name");
        QTEST(QVector<int>(s.type().begin(), s.type().end()), "type");
        QTEST(s.group(), "group");
        QTEST(s.IDD3(), "idd3");
        QTEST(QVector<int>(s.firmwareVersion().begin(), s.firmwareVersion().end()), "firmware");
        QVERIFY(!s.getDescriptionLanguage().contains("en"));
        QCOMPARE(s.getDescriptionLanguage().size(), 4);
    };
    SensorBasic s;
    std::stringstream stream(xml.toStdString());
    QCOMPARE(s.fromXMLStream(stream), result);
    check(s);
    if (QTest::currentTestFailed())
        return;
    // The catalogue reads an entry from the tree of its checked document: the same record.
    std::stringstream text(xml.toStdString());
    boost::property_tree::ptree tree;
    boost::property_tree::read_xml(text, tree, 0);
    SensorBasic fromTree;
    QCOMPARE(fromTree.fromTree(tree), result);
    check(fromTree);
}

void TestMorlix::fromXmlStreamKeepsRecordOnBadXml()
{
    SensorBasic s;
    s.setName("before");
    std::stringstream stream("<name>after</name><type>1");
    QVERIFY(!s.fromXMLStream(stream));
    QCOMPARE(s.name(), std::string("before"));
}

void TestMorlix::fromXmlStreamRefusesDeepNesting()
{
    // Deep enough to overflow the stack of the recursive XML reader if it were handed over.
    const int levels = 100000;
    std::string deep;
    for (int i = 0; i < levels; ++i)
        deep += "<n>";
    for (int i = 0; i < levels; ++i)
        deep += "</n>";
    SensorBasic s;
    s.setName("before");
    std::stringstream stream("<name>S</name><type>1</type>" + deep);
    QVERIFY(!s.fromXMLStream(stream));
    QCOMPARE(s.name(), std::string("before"));
}

void TestMorlix::xmlNestingDepth_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<int>("depth");
    QTest::newRow("no elements") << "just text" << 0;
    QTest::newRow("siblings") << "<a/><b></b><c>x</c>" << 1;
    QTest::newRow("nested") << "<?xml version=\"1.0\"?><a><b><c/></b><b><c>1</c></b></a>" << 3;
    QTest::newRow("empty elements are a level") << "<a><b/><b x='1'/></a>" << 2;
    QTest::newRow("'>' inside attribute values") << "<a x=\"1>2\" y='/>'><b/></a>" << 2;
    QTest::newRow("comments, CDATA and declarations skipped")
        << "<!DOCTYPE a><a><!-- <b><c><d> --><![CDATA[<e><f>]]><?pi <g>?></a>" << 1;
    QTest::newRow("unclosed start tags count") << "<a><b><c><d>" << 4;
    QTest::newRow("stops past the limit") << QString("<n>").repeated(1000) << Morlix::XmlNesting::MaxDepth + 1;
    // Texts that end inside markup.
    QTest::newRow("'<' last") << "<a><" << 2;
    QTest::newRow("'<!' last") << "<a><!" << 1;
    QTest::newRow("end tag not closed") << "<a><b></b" << 2;
    QTest::newRow("quote not closed") << "<a><b x='1>" << 2;
    QTest::newRow("comment not closed") << "<a><!-- <b>" << 1;
    QTest::newRow("end tag without a start") << "</a><b>" << 1;
}

void TestMorlix::xmlNestingDepth()
{
    QFETCH(QString, xml);
    QFETCH(int, depth);
    QCOMPARE(Morlix::XmlNesting::nDepth(xml.toStdString()), depth);
    QCOMPARE(Morlix::XmlNesting::bWithinLimit(xml.toStdString()), depth <= Morlix::XmlNesting::MaxDepth);
}

void TestMorlix::descriptionFollowsLanguage()
{
    Morlix::Globals::setLanguage("de");
    SensorBasic s;
    Morlix::Globals::setLanguage("en");
    std::stringstream stream(
        "<name>S</name><type>1</type><productNames>A;B</productNames>"
        "<description><text><en>English</en><de>Deutsch \xc3\xa4</de></text></description>");
    QVERIFY(s.fromXMLStream(stream));
    QCOMPARE(s.getLanguage(), std::string("de"));
    QCOMPARE(s.description(), std::string("Deutsch \xc3\xa4"));
    QCOMPARE(s.getDescriptionLanguage().value("de"), QString::fromUtf8("Deutsch \xc3\xa4"));
    QCOMPARE(s.getDescriptionLanguage().value("fr"), QString());
    QCOMPARE(s.productNames(), (std::vector<std::string>{"A", "B"}));
}

void TestMorlix::copyStartsUnregistered()
{
    SensorBasic s;
    s.setName("n");
    s.setSensorStatus("Connected");
    s.setSensorCommInfo("/dev/ttyS0");
    s.setIDD3(42);
    SensorBasic copy(s);
    QCOMPARE(copy.name(), std::string("n"));
    QCOMPARE(copy.IDD3(), qint64(42));
    QCOMPARE(copy.sensorStaus(), std::string("Unregister"));
    QCOMPARE(copy.sensorCommInfo(), std::string("NR"));
    SensorBasic assigned;
    assigned = s;
    QCOMPARE(assigned.sensorStaus(), std::string("Unregister"));
    s = s;
    QCOMPARE(s.sensorStaus(), std::string("Connected"));
}

void TestMorlix::splitters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<int>>("numbers");
    QTest::addColumn<QStringList>("pieces");
    QTest::newRow("empty") << "" << QVector<int>{} << QStringList{};
    QTest::newRow("double separator") << "1;;2" << QVector<int>{1, 0, 2} << QStringList{"1", "", "2"};
    QTest::newRow("signed and spaced") << " -4; +5" << QVector<int>{-4, 5} << QStringList{" -4", " +5"};
    QTest::newRow("one number past int") << "1;-2147483649" << QVector<int>{} << QStringList{"1", "-2147483649"};
    QTest::newRow("lowest int") << "-2147483648" << QVector<int>{-2147483647 - 1} << QStringList{"-2147483648"};
}

void TestMorlix::splitters()
{
    QFETCH(QString, text);
    const std::vector<int> n = SensorProbe::vectorFromString(text.toStdString(), ';');
    QTEST(QVector<int>(n.begin(), n.end()), "numbers");
    QStringList pieces;
    for (const std::string& p : SensorProbe::stringVectorFromString(text.toStdString(), ';'))
        pieces << QString::fromStdString(p);
    QTEST(pieces, "pieces");
}

void TestMorlix::loaderWalksTreeDropsDuplicatesAndNonPlugins_data()
{
    QTest::addColumn<bool>("ahead");
    QTest::newRow("loaded at once") << false;
    // Loaded on a thread of their own while the caller goes on (as at the program's start): the
    // manager's next call waits for them and finds the same.
    QTest::newRow("loaded ahead") << true;
}

void TestMorlix::loaderWalksTreeDropsDuplicatesAndNonPlugins()
{
    QFETCH(bool, ahead);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QDir root(dir.path());
    QVERIFY(root.mkpath("sub/deeper"));
    QVERIFY(QFile::copy(fixture("FixtureA"), root.filePath("FixtureA.so")));
    QVERIFY(QFile::copy(fixture("FixtureA"), root.filePath("sub/FixtureA.so")));
    QVERIFY(QFile::copy(fixture("FixtureA_v2"), root.filePath("sub/deeper/FixtureA_v2.so")));
    QVERIFY(QFile::copy(fixture("FixtureNoFactory"), root.filePath("FixtureNoFactory.so")));
    QVERIFY(QFile::copy(fixture("FixtureEmptyName"), root.filePath("FixtureEmptyName.so")));
    QVERIFY(QFile::copy(fixture("FixtureNotPlugin"), root.filePath("FixtureNotPlugin.so")));
    QVERIFY(QFile::link(root.path(), root.filePath("sub/loop")));  // a folder link back to the top

    Morlix::PluginManager manager;
    if (ahead)
        manager.vLoadPluginsAhead(QStringList() << root.path());
    else
        manager.vSetPluginsPaths(QStringList() << root.path());
    Morlix::PluginCollection list = manager.oPluginList();
    QStringList seen;
    for (Morlix::PluginDescriptor* p : list)
        seen << p->oName() + "/" + p->oVersion();
    seen.sort();
    QCOMPARE(seen, (QStringList{"/1.0", "FixtureA/1.0", "FixtureA/2.0"}));
    Morlix::PluginDescriptor* a = list.poFindPlugin("FixtureA", "1.0");
    QVERIFY(a);
    QCOMPARE(QFileInfo(a->oFilePath()).absolutePath(), QFileInfo(root.path()).absoluteFilePath());
    QCOMPARE(a->oProtocolType(), QString("SERIAL"));
    QCOMPARE(list.poFindPlugin("FixtureA", ""), list.poFindPlugin("FixtureA", "1.0"));
    QVERIFY(!list.poFindPlugin("", "1.0"));
    QVERIFY(!a->scanFunction());

    // The later of two same-named plug-ins wins in the sensor map.
    const auto map = manager.oSensorMap();
    QCOMPARE(map.at("FixtureA").front().name(), std::string("FixtureA-2.0"));

    // Searching again adds no plug-in that is loaded already (a nameless one never counts as loaded,
    // but its file is not loaded a second time either); the rejections are made again, not added.
    const int rejected = manager.oRejectedPlugins().size();
    manager.vSetPluginsPaths(QStringList() << root.path());
    int named = 0;
    int nameless = 0;
    for (Morlix::PluginDescriptor* p : manager.oPluginList()) {
        named += p->oName().isEmpty() ? 0 : 1;
        nameless += p->oName().isEmpty() ? 1 : 0;
    }
    QCOMPARE(named, 2);
    QCOMPARE(nameless, 1);
    QCOMPARE(manager.oRejectedPlugins().size(), rejected);

    // Removing from a copy leaves the descriptor alive.
    Morlix::PluginCollection copy = manager.oPluginList();
    QVERIFY(!copy.vRemovePlugin(nullptr));
    const int before = copy.size();
    QVERIFY(copy.vRemovePlugin(a));
    QCOMPARE(copy.size(), before - 1);
    QCOMPARE(a->oName(), QString("FixtureA"));
}

void TestMorlix::loaderTakesFilesAndLinksToFilesOnly()
{
    QTemporaryDir outside;
    QTemporaryDir dir;
    QVERIFY(outside.isValid() && dir.isValid());
    QDir root(dir.path());
    const QString target = QDir(outside.path()).filePath("FixtureA.so");
    QVERIFY(QFile::copy(fixture("FixtureA"), target));
    QVERIFY(QFile::link(target, root.filePath("Linked.so")));  // a link to a plug-in elsewhere
    QVERIFY(QFile::link(QDir(outside.path()).filePath("gone.so"), root.filePath("Broken.so")));
    QVERIFY(root.mkpath("Folder.so"));  // a folder of the plug-ins' name pattern
    QVERIFY(QFile::link(root.filePath("Folder.so"), root.filePath("FolderLink.so")));

    Morlix::PluginManager manager;
    manager.vSetPluginsPaths(QStringList() << root.path());
    const Morlix::PluginCollection list = manager.oPluginList();
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.at(0)->oName(), QString("FixtureA"));
    // The plug-in is known by the link it was found through.
    QCOMPARE(list.at(0)->oFilePath(), QFileInfo(root.filePath("Linked.so")).absoluteFilePath());
    // A link to nothing and the folders are no files: none was tried as a plug-in.
    QStringList tried;
    for (Morlix::PluginDescriptor* rejected : manager.oRejectedPlugins())
        tried << rejected->oFilePath();
    QCOMPARE(tried, QStringList());
}

// The loaded fixture's record of its catalogue reads (the one library the manager loaded).
struct FixtureReads
{
    explicit FixtureReads(const QString& path)
        : library(path)
    {
        reads = reinterpret_cast<int (*)()>(library.resolve("fixtureSensorMapReads"));
        onMainThread = reinterpret_cast<bool (*)()>(library.resolve("fixtureSensorMapOnMainThread"));
    }
    QLibrary library;
    int (*reads)() = nullptr;
    bool (*onMainThread)() = nullptr;
};

void TestMorlix::catalogueIsReadAheadOnLoad()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = QDir(dir.path()).filePath("FixtureA.so");
    QVERIFY(QFile::copy(fixture("FixtureA"), path));

    Morlix::PluginManager manager;
    manager.vSetPluginsPaths(QStringList() << dir.path());
    FixtureReads fixtureReads(path);
    QVERIFY(fixtureReads.reads && fixtureReads.onMainThread);
    // The catalogue is read on a worker once the plug-in is loaded, before anyone asks for it.
    QTRY_COMPARE(fixtureReads.reads(), 1);
    QVERIFY(!fixtureReads.onMainThread());

    // The first map takes that reading; a later one reads the catalogue again.
    auto map = manager.oSensorMap();
    QCOMPARE(map.at("FixtureA").size(), std::size_t(1));
    QCOMPARE(map.at("FixtureA").front().name(), std::string("FixtureA-1.0"));
    QCOMPARE(fixtureReads.reads(), 1);
    map = manager.oSensorMap();
    QCOMPARE(map.at("FixtureA").front().name(), std::string("FixtureA-1.0"));
    QCOMPARE(fixtureReads.reads(), 2);
    QVERIFY(fixtureReads.onMainThread());
}

void TestMorlix::catalogueReadAheadFollowsLanguage()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = QDir(dir.path()).filePath("FixtureA.so");
    QVERIFY(QFile::copy(fixture("FixtureA"), path));

    const std::string before = Morlix::Globals::getLanguage();
    Morlix::Globals::setLanguage("de");
    Morlix::PluginManager manager;
    manager.vSetPluginsPaths(QStringList() << dir.path());
    FixtureReads fixtureReads(path);
    QVERIFY(fixtureReads.reads);
    QTRY_COMPARE(fixtureReads.reads(), 1);
    // The language changes before the map is asked for: its entries are read in the new one.
    Morlix::Globals::setLanguage("en");
    const auto map = manager.oSensorMap();
    Morlix::Globals::setLanguage(before);
    QCOMPARE(map.at("FixtureA").front().description(), std::string("en"));
    QCOMPARE(fixtureReads.reads(), 2);
}

void TestMorlix::instancesLiveInSubWindows()
{
    QTemporaryDir dir;
    QDir root(dir.path());
    QVERIFY(QFile::copy(fixture("FixtureA"), root.filePath("FixtureA.so")));
    QVERIFY(QFile::copy(fixture("FixtureNull"), root.filePath("FixtureNull.so")));
    QMdiArea area;
    Morlix::PluginManager manager;
    manager.vSetPluginsSpace(&area);
    manager.vSetPluginsPaths(QStringList() << root.path());

    SensorBasic sensor;
    QVERIFY(!manager.poCreateInstance("Unknown", sensor));
    QVERIFY(!manager.poCreateInstance("FixtureNull", sensor));
    QCOMPARE(area.findChildren<Morlix::MdiSubWindow*>().size(), 0);

    QPointer<Morlix::PluginInterface> plugin = manager.poCreateInstance("FixtureA", sensor);
    QVERIFY(plugin);
    const auto windows = area.findChildren<Morlix::MdiSubWindow*>();
    QCOMPARE(windows.size(), 1);
    QPointer<Morlix::MdiSubWindow> window = windows.first();
    QCOMPARE(window->poInterface(), plugin.data());
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
    window->close();
    QTRY_VERIFY(window.isNull());
    QVERIFY(plugin.isNull());
}

void TestMorlix::loadFailuresCarryTheirReason_data()
{
    QTest::addColumn<QStringList>("files");  // "<fixture>:<file in the plug-in folder>"; fixture "-" writes a text file
    QTest::addColumn<QString>("probe");      // the file whose descriptor is checked
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("fragment");   // a part of the reason
    QTest::addColumn<bool>("usable");        // listed among the loaded plug-ins

    using F = Morlix::PluginDescriptor::LoadFailure;
    QTest::newRow("no factory") << QStringList{"FixtureNoFactory:P.so"} << "P.so" << int(F::MissingSymbol)
                                << "poGetInterfaceInstance" << false;
    QTest::newRow("no name export") << QStringList{"FixtureNoNameExport:P.so"} << "P.so" << int(F::MissingSymbol)
                                    << "pcVarnholtKalvioPluginName" << false;
    QTest::newRow("no version export") << QStringList{"FixtureNoVersion:P.so"} << "P.so" << int(F::MissingSymbol)
                                       << "pcPluginVersion" << false;
    QTest::newRow("no plug-in export at all") << QStringList{"FixtureNotPlugin:P.so"} << "P.so" << int(F::NotAPlugin)
                                              << "pcVarnholtKalvioPluginName" << false;
    QTest::newRow("not a library") << QStringList{"-:P.so"} << "P.so" << int(F::NotLoadable) << "P.so" << false;
    QTest::newRow("unreadable file") << QStringList{"FixtureA:P.so"} << "P.so" << int(F::NotLoadable)
                                     << "cannot be read" << false;
    QTest::newRow("duplicate name and version")
        << QStringList{"FixtureA:A.so", "FixtureA:sub/B.so"} << "sub/B.so" << int(F::Duplicate) << "/A.so" << false;
    QTest::newRow("empty name") << QStringList{"FixtureEmptyName:P.so"} << "P.so" << int(F::EmptyName)
                                << "gives no name" << true;
    QTest::newRow("factory makes no instance") << QStringList{"FixtureNull:P.so"} << "P.so" << int(F::NoInstance)
                                               << "Probe-7" << true;
    QTest::newRow("loads") << QStringList{"FixtureA:P.so"} << "P.so" << int(F::None) << "" << true;
}

void TestMorlix::loadFailuresCarryTheirReason()
{
    QFETCH(QStringList, files);
    QFETCH(QString, probe);
    QFETCH(int, failure);
    QFETCH(QString, fragment);
    QFETCH(bool, usable);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QDir root(dir.path());
    for (const QString& entry : files) {
        const QString source = entry.section(':', 0, 0);
        const QString target = root.filePath(entry.section(':', 1));
        QVERIFY(root.mkpath(QFileInfo(target).path()));
        if (source == "-") {
            QFile text(target);
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("not a shared library\n");
        } else {
            QVERIFY(QFile::copy(fixture(source), target));
        }
    }
    if (QByteArray(QTest::currentDataTag()) == "unreadable file") {
        if (::geteuid() == 0)
            QSKIP("the superuser reads every file");
        QVERIFY(QFile::setPermissions(root.filePath(probe), QFileDevice::WriteOwner));
    }

    QMdiArea area;
    Morlix::PluginManager manager;
    manager.vSetPluginsSpace(&area);
    manager.vSetPluginsPaths(QStringList() << root.path());
    const QString path = root.filePath(probe);
    Morlix::PluginDescriptor* plugin = nullptr;
    bool listed = false;
    for (Morlix::PluginDescriptor* p : manager.oPluginList()) {
        if (p->oFilePath() == path) {
            plugin = p;
            listed = true;
        }
    }
    for (Morlix::PluginDescriptor* p : manager.oRejectedPlugins()) {
        if (p->oFilePath() == path)
            plugin = p;
    }
    QVERIFY2(plugin, "the file has no descriptor");
    QCOMPARE(listed, usable);
    QCOMPARE(plugin->bIsLoaded(), usable);

    if (failure == int(Morlix::PluginDescriptor::LoadFailure::NoInstance)) {
        // The reason comes with the first instance that is not made.
        QCOMPARE(plugin->eLoadFailure(), Morlix::PluginDescriptor::LoadFailure::None);
        SensorBasic sensor;
        sensor.setName("Probe-7");
        QVERIFY(!manager.poCreateInstance(plugin->oName(), sensor));
    }
    QCOMPARE(int(plugin->eLoadFailure()), failure);
    if (fragment.isEmpty())
        QVERIFY2(plugin->oLoadError().isEmpty(), qPrintable(plugin->oLoadError()));
    else
        QVERIFY2(plugin->oLoadError().contains(fragment), qPrintable(plugin->oLoadError()));
}

void TestMorlix::installation()
{
    QTemporaryDir dir;
    QDir root(dir.path());
    QVERIFY(root.mkpath("programs"));
    QVERIFY(root.mkpath("elsewhere"));
    QVERIFY(QFile::copy(fixture("FixtureA"), root.filePath("programs/FixtureA.so")));
    QVERIFY(QFile::copy(fixture("FixtureA"), root.filePath("elsewhere/FixtureA.so")));
    QVERIFY(QFile::copy(fixture("FixtureA_v2"), root.filePath("elsewhere/FixtureA_v2.so")));
    QVERIFY(QFile::copy(fixture("FixtureNotPlugin"), root.filePath("elsewhere/FixtureNotPlugin.so")));

    Morlix::PluginManager manager;
    QList<Message> messages;
    manager.vSetMessageHandler([&messages](QMessageBox::Icon icon, const QString& title, const QString& text,
                                           QMessageBox::StandardButtons) {
        messages.append({icon, title, text});
        return QMessageBox::Ok;
    });
    manager.vSetPluginsPaths(QStringList() << root.filePath("programs"));
    QCOMPARE(manager.oPluginList().size(), 1);

    QVERIFY(!manager.bInstallPlugin(""));
    QVERIFY(messages.isEmpty());

    QVERIFY(manager.bInstallPlugin(root.filePath("elsewhere/FixtureA.so")));
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.last().text, QString("This module is already registered !"));
    QCOMPARE(messages.last().title, QString("Loading Plugin error"));
    QCOMPARE(manager.oPluginList().size(), 1);

    QVERIFY(!manager.bInstallPlugin(root.filePath("elsewhere/FixtureNotPlugin.so")));
    QCOMPARE(messages.size(), 2);
    // The warning names the reason on its second line.
    QCOMPARE(messages.last().text.section('\n', 0, 0), QString("The selected file is not a Varnholt Plugin."));
    QVERIFY2(messages.last().text.section('\n', 1).contains("poGetInterfaceInstance"), qPrintable(messages.last().text));

    // A file that is not there is refused with that reason.
    QVERIFY(!manager.bInstallPlugin(root.filePath("elsewhere/Missing.so")));
    QCOMPARE(messages.size(), 3);
    QVERIFY2(messages.last().text.section('\n', 1).contains("does not exist"), qPrintable(messages.last().text));
    messages.removeLast();

    QVERIFY(manager.bInstallPlugin(root.filePath("elsewhere/FixtureA_v2.so")));
    QCOMPARE(messages.size(), 2);
    QCOMPARE(manager.oPluginList().size(), 2);
    QVERIFY(QFileInfo::exists(root.filePath("programs/FixtureA_v2.so")));
    QVERIFY(manager.oPluginList().poFindPlugin("FixtureA", "2.0"));
}

QTEST_MAIN(TestMorlix)
#include "tst_morlix.moc"
