// One device search of the program with every kind of simulated device present at once and every
// shipped plug-in in the program folder: IO-Link devices behind their masters, the slash-framed
// switching sensors, the NFC reader with a roller sensor's tag, the Folvarr sensor, the networked
// sensor (inside the test's own network namespace), the colour, capacitive, temperature and
// analogue sensors that answer the switching sensors' version query, and the register sensor.
// Each device is listed exactly once, under its own family; a double click on a listed device's
// row opens its own family's window, which talks to that device. "Connect to all" opens a window for
// every listed device and connects each; closing the program then leaves every device idle.
#include "DetectedConnectAll.h"
#include "DetectedListOpen.h"
#include "LanguagePick.h"
#include "ProgramFolderTest.h"
#include "ShippedCatalogue.h"
#include "SimProcess.h"

#include "app/MainWindow.h"
#include "app/devicemanager/DeviceDetectedGui.h"
#include "app/devicemanager/DeviceDetectedUi.h"
#include "morlix/MdiSubWindow.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QMdiArea>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>
#include <array>
#include <memory>
#include <vector>

namespace {

struct Device
{
    const char* pcName;
    const char* pcSimulator;
    const char* pcFile;
    QStringList oKnobs;
    bool bFtdi;           // behind a USB serial adapter of the master's (or reader's) kind
    const char* pcOwner;  // the family that lists it (its library); null: no family's probe finds it
};

// The networked sensor's address on the namespace's second interface.
const char kSensorAddress[] = "10.200.79.50";

const std::array<Device, 17> kDevices{{
    {"laser", "kalvio-sim-iolink", "eskar-laser.json", {}, true, "IoLinkEskarfamily"},
    {"flow", "kalvio-sim-iolink", "vesto-flow.json", {}, true, "IoLinkVestofamily"},
    {"reflex", "kalvio-sim-iolink", "quenna-reflex.json", {}, true, "IoLinkQuennafamily"},
    {"switch", "kalvio-sim-slash", "ambo-switch.json", {}, false, "Ambofamily"},
    {"binary switch", "kalvio-sim-slash", "wessa-switch.json", {"--no-ascii"}, false, "Wessafamily"},
    {"roller", "kalvio-sim-nfc", "torna-roller.json", {"--rate", "38400"}, true, "Tornafamily"},
    {"folvarr", "kalvio-sim-folvarr", "folvar-type6.json", {}, false, "FolvarFamily"},
    // The temperature sensor answers the switching sensors' version query with its own group.
    {"temperature", "kalvio-sim-slash", "tamsa-temperature.json", {}, false, "Tamsafamily"},
    {"register", "kalvio-sim-amsel", "amsel-plain.json", {}, false, "amselsensors"},
    {"colour", "kalvio-sim-slash", "fenno-colour.json", {}, false, "Fennofamily"},
    {"colour 2", "kalvio-sim-slash", "fyrn-colour.json", {}, false, "Fyrnfamily"},
    {"colour 3", "kalvio-sim-slash", "hesta-colour.json", {}, false, "Hestafamily"},
    {"capacitive", "kalvio-sim-slash", "kemo-digital.json", {}, false, "Kemofamily"},
    // Group 5 and type 18 name the colour sensor "colour 3" as well as the three analogue
    // families; each analogue sensor here answers the type that only its own family names.
    {"analogue", "kalvio-sim-slash", "orvan-analogue.json", {"--type", "21"}, false, "Orvanfamily"},
    {"analogue 2", "kalvio-sim-slash", "hulmo-analogue.json", {"--type", "22"}, false, "Hulmofamily"},
    {"analogue 3", "kalvio-sim-slash", "hyvra-analogue.json", {"--type", "23"}, false, "Hyvrafamily"},
    {"networked", "kalvio-sim-dov", "dov-tesk.json", {"--address", kSensorAddress}, false, "Dovfamily"},
}};

// How long the user reads each question of the program's close before answering it.
const int kThinkMs = 1500;

bool bNetworked(const Device& device)
{
    return QLatin1String(device.pcSimulator) == QLatin1String("kalvio-sim-dov");
}

} // namespace

class TestAllFamiliesSearch : public ProgramFolderTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void oneSearchListsEachUnderItsFamily();
    void eachOpensItsOwnFamily_data();
    void eachOpensItsOwnFamily();
    void connectAllThenCloseLeavesEachIdle();

private:
    QTreeWidget* poFound() const { return m_poWindow->poDetectedDock()->poUi()->treeWidget; }
    // Where the program reaches the device: its port, or the networked sensor's address.
    QString oPlace(std::size_t i) const
    {
        return bNetworked(kDevices[i]) ? QLatin1String(kSensorAddress) : m_aoSims[i].oFirstLine();
    }
    bool bPresent(std::size_t i) const { return !bNetworked(kDevices[i]) || m_bNetwork; }

    std::array<SimProcess, kDevices.size()> m_aoSims;
    SimProcess m_oResponder;
    bool m_bNetwork = false;
    std::unique_ptr<AppCore::MainWindow> m_poWindow;
};

void TestAllFamiliesSearch::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    QCoreApplication::setApplicationName(QStringLiteral("Kalvio2"));
    // The networked sensor only inside the namespace, on an address of its own there.
    if (SimProcess::bInTestNamespace()) {
        QProcess ip;
        ip.start(QStringLiteral("ip"), {"addr", "add", QLatin1String(kSensorAddress) + "/24", "dev", "kv1"});
        m_bNetwork = ip.waitForFinished(5000) && ip.exitCode() == 0
                     && m_oResponder.bStart(QStringLiteral("kalvio-sim-kora"),
                                            {QStringLiteral("--device"), SimProcess::oDeviceFile(QStringLiteral("kora-tesk.json"))});
    }
    QStringList ports;
    for (std::size_t i = 0; i < kDevices.size(); ++i) {
        if (!bPresent(i))
            continue;
        QVERIFY2(m_aoSims[i].bStart(QLatin1String(kDevices[i].pcSimulator),
                                    QStringList{QStringLiteral("--device"), SimProcess::oDeviceFile(QLatin1String(kDevices[i].pcFile))}
                                        + kDevices[i].oKnobs),
                 kDevices[i].pcName);
        if (!bNetworked(kDevices[i]))
            ports << m_aoSims[i].oFirstLine() + (kDevices[i].bFtdi ? QStringLiteral("=FTDI") : QString());
    }
    QVERIFY(bSetUpProgramFolder());
    // The built catalogues in the program folder, for the language the run asks for.
    const QString language = qEnvironmentVariable("KALVIO_SEARCH_LANGUAGE");
    if (!language.isEmpty()) {
        const QDir built(qEnvironmentVariable("KALVIO_BIN_DIR") + QStringLiteral("/../translations"));
        const QStringList catalogues = built.entryList({QStringLiteral("*.qm")}, QDir::Files);
        QVERIFY2(!catalogues.filter(QLatin1Char('_') + language + QStringLiteral(".qm")).isEmpty(), qPrintable(built.path()));
        for (const QString& file : catalogues)
            QVERIFY(QFile::copy(built.filePath(file), QDir(oTranslations()).filePath(file)));
    }
    m_poWindow = DetectedConnectAll::poShowProgram(ports);
    QVERIFY(m_poWindow);
    // The language the run asks for (KALVIO_SEARCH_LANGUAGE, a code of the Language menu).
    if (!language.isEmpty()) {
        vPickLanguage(m_poWindow.get(), language);
        QCOMPARE(m_poWindow->poLanguages()->oCurrentLanguage(), language);
    }
}

void TestAllFamiliesSearch::cleanupTestCase()
{
    m_poWindow.reset();
    qunsetenv("KALVIO_EXTRA_PORTS");
    vTearDownProgramFolder();
    for (SimProcess& sim : m_aoSims)
        sim.vWrite("quit");
    m_oResponder.vWrite("quit");
}

void TestAllFamiliesSearch::cleanup()
{
    m_poWindow->mdiArea()->closeAllSubWindows();
    QTRY_COMPARE_WITH_TIMEOUT(m_poWindow->mdiArea()->subWindowList().size(), 0, 20000);
}

// The user starts the search and lets it run to its end: every findable device once, under its
// own plug-in and at its own place; nothing at the places of the devices no probe finds.
void TestAllFamiliesSearch::oneSearchListsEachUnderItsFamily()
{
    QVERIFY(DetectedConnectAll::bSearchToItsEnd(m_poWindow.get(), 240000));
    const QStringList listed = DetectedConnectAll::oListed();
    QStringList wanted;
    for (std::size_t i = 0; i < kDevices.size(); ++i) {
        if (bPresent(i) && kDevices[i].pcOwner)
            wanted << ShippedCatalogue::oPluginName(QLatin1String(kDevices[i].pcOwner)) + QLatin1Char('@') + oPlace(i);
    }
    wanted.sort();
    QVERIFY2(listed == wanted, qPrintable(listed.join(QLatin1Char(' ')) + QStringLiteral(" | wanted: ") + wanted.join(QLatin1Char(' '))));
    // One row of the list per device, at its place.
    for (std::size_t i = 0; i < kDevices.size(); ++i) {
        if (bPresent(i))
            QCOMPARE(poFound()->findItems(oPlace(i), Qt::MatchExactly, 1).size(), kDevices[i].pcOwner ? 1 : 0);
    }
    if (!m_bNetwork)
        qInfo("the networked sensor was left out: not inside the test network namespace (see in-netns.sh)");
}

void TestAllFamiliesSearch::eachOpensItsOwnFamily_data()
{
    QTest::addColumn<int>("device");
    for (std::size_t i = 0; i < kDevices.size(); ++i) {
        if (kDevices[i].pcOwner)
            QTest::newRow(kDevices[i].pcName) << int(i);
    }
}

// A double click on the listed device opens a window of its own plug-in, which then talks to it.
void TestAllFamiliesSearch::eachOpensItsOwnFamily()
{
    QFETCH(int, device);
    if (!bPresent(std::size_t(device)))
        QSKIP("not inside the test network namespace (see in-netns.sh)");
    const QList<QTreeWidgetItem*> rows = poFound()->findItems(oPlace(std::size_t(device)), Qt::MatchExactly, 1);
    QVERIFY2(rows.size() == 1, qPrintable(oPlace(std::size_t(device)) + QStringLiteral(" is not listed once")));
    SimProcess& sim = m_aoSims[std::size_t(device)];
    const int before = sim.oLines().size();
    QMdiArea* area = m_poWindow->mdiArea();
    // (The window it opens may show no connection label: its count of windows tells.)
    static_cast<void>(poOpenFromDetectedList(m_poWindow.get(), 1, oPlace(std::size_t(device))));
    QTRY_COMPARE(area->subWindowList().size(), 1);
    auto* sub = qobject_cast<Morlix::MdiSubWindow*>(area->subWindowList().first());
    QVERIFY(sub && sub->poInterface());
    // The window of the listed model, a model of the device's own family.
    const QString model = rows.first()->text(0);
    const QString owner = QLatin1String(kDevices[std::size_t(device)].pcOwner);
    QVERIFY2(ShippedCatalogue::oModels(ShippedCatalogue::oFile(qEnvironmentVariable("KALVIO_PROGRAM_DIR"), owner)).contains(model),
             qPrintable(model));
    QTRY_VERIFY_WITH_TIMEOUT(sim.oLines().mid(before).filter(QRegularExpression(QStringLiteral("^(RX|REQ) "))).size() > 0,
                             30000);
}

// "Connect to all" connects every listed device, live data on where a window offers it; closing
// the program, the user reading each question before answering it, tells nothing but its
// questions and then leaves each device idle (DetectedConnectAll). The devices stay as the search met them: the binary switch answers no
// version request, the reader listens at 38400 Bd only.
void TestAllFamiliesSearch::connectAllThenCloseLeavesEachIdle()
{
    QList<DetectedConnectAll::Device> listed;
    for (std::size_t i = 0; i < kDevices.size(); ++i) {
        if (bPresent(i) && kDevices[i].pcOwner)
            listed.append({QLatin1String(kDevices[i].pcName), &m_aoSims[i], oPlace(i), bNetworked(kDevices[i])});
    }
    DetectedConnectAll::vConnectAllThenCloseLeavesEachIdle(m_poWindow.get(), listed, kThinkMs);
}

QTEST_MAIN(TestAllFamiliesSearch)
#include "tst_all_families_search.moc"
