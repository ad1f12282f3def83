// One device search of the program with every shipped plug-in in the program folder and the
// simulated device of every IO-Link family behind a master of its own, all at once: each device
// is listed exactly once, at its own port, under its own family, as a model of that family's
// catalogue. The devices name themselves in every way a master meets them: by a product name that
// is a catalogue identifier or one a probe's table turns into one, by a product ID, or by their
// IO-Link device bytes; whichever plug-in's probe asks the port first. "Connect to all" then opens
// a window of each family and connects it to its device; closing the program leaves every device
// idle.
#include "AllFamilyRows.h"
#include "DetectedConnectAll.h"
#include "ProgramFolderTest.h"
#include "ShippedCatalogue.h"
#include "SimProcess.h"

#include "app/MainWindow.h"
#include "app/devicemanager/DeviceDetectedGui.h"
#include "app/devicemanager/DeviceDetectedUi.h"
#include "app/devicemanager/DeviceManager.h"
#include "morlix/SensorBasic.h"
#include "utils/TSingleton.h"

#include <QLoggingCategory>
#include <QSet>
#include <QTest>
#include <QTreeWidget>
#include <memory>
#include <vector>

using AppCore::DeviceManagerSystem::DeviceManager;

namespace {

// The first row of each IO-Link family in the tables of every family: its device and knobs.
const std::vector<AllFamilies::Row>& devices()
{
    static const std::vector<AllFamilies::Row> all = [] {
        std::vector<AllFamilies::Row> list;
        QSet<QString> seen;
        for (const AllFamilies::Row& row : AllFamilies::rows()) {
            const QString family = QLatin1String(row.family);
            if (QLatin1String(row.simulator) != QLatin1String("kalvio-sim-iolink") || seen.contains(family))
                continue;
            seen << family;
            list.push_back(row);
        }
        return list;
    }();
    return all;
}

} // namespace

class TestIoLinkFamiliesSearch : public ProgramFolderTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyIoLinkFamilyHasItsDevice();
    void oneSearchListsEachUnderItsFamily();
    void connectAllThenCloseLeavesEachIdle();

private:
    std::vector<std::unique_ptr<SimProcess>> m_oSims;
    std::unique_ptr<AppCore::MainWindow> m_poWindow;
};

void TestIoLinkFamiliesSearch::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    QCoreApplication::setApplicationName(QStringLiteral("Kalvio2"));
    QStringList ports;
    for (const AllFamilies::Row& row : devices()) {
        m_oSims.push_back(std::make_unique<SimProcess>());
        QVERIFY2(m_oSims.back()->bStart(QLatin1String(row.simulator), AllFamilies::simArguments(row)), row.name);
        ports << m_oSims.back()->oFirstLine() + QStringLiteral("=FTDI");
    }
    QVERIFY(bSetUpProgramFolder());
    m_poWindow = DetectedConnectAll::poShowProgram(ports);
    QVERIFY(m_poWindow);
}

void TestIoLinkFamiliesSearch::cleanupTestCase()
{
    m_poWindow.reset();
    qunsetenv("KALVIO_EXTRA_PORTS");
    vTearDownProgramFolder();
    for (const std::unique_ptr<SimProcess>& sim : m_oSims)
        sim->vWrite("quit");
}

// The search holds a device of every IO-Link plug-in the build ships.
void TestIoLinkFamiliesSearch::everyIoLinkFamilyHasItsDevice()
{
    QStringList owners;
    for (const AllFamilies::Row& row : devices())
        owners << QLatin1String(row.family);
    owners.sort();
    QStringList shipped = QStringLiteral(KALVIO_IOLINK_FAMILIES).split(QLatin1Char(','));
    shipped.sort();
    QCOMPARE(owners, shipped);
}

// The user starts the search and lets it run to its end: every device once, under its own
// plug-in, at its own port, named as a model of its family.
void TestIoLinkFamiliesSearch::oneSearchListsEachUnderItsFamily()
{
    QVERIFY(DetectedConnectAll::bSearchToItsEnd(m_poWindow.get(), 300000));
    const QStringList listed = DetectedConnectAll::oListed();
    QStringList wanted;
    for (std::size_t i = 0; i < devices().size(); ++i)
        wanted << ShippedCatalogue::oPluginName(QLatin1String(devices()[i].family)) + QLatin1Char('@') + m_oSims[i]->oFirstLine();
    wanted.sort();
    QStringList missed;
    for (std::size_t i = 0; i < devices().size(); ++i) {
        if (!listed.contains(ShippedCatalogue::oPluginName(QLatin1String(devices()[i].family)) + QLatin1Char('@')
                             + m_oSims[i]->oFirstLine()))
            missed << QLatin1String(devices()[i].name);
    }
    // What each missed device was last asked and answered (its whole log with KALVIO_WHOLE_LOGS set).
    for (std::size_t i = 0; i < devices().size(); ++i) {
        if (missed.contains(QLatin1String(devices()[i].name))) {
            const QStringList lines = m_oSims[i]->oLines();
            qInfo("%s at %s, its log ends: %s", devices()[i].name, qPrintable(m_oSims[i]->oFirstLine()),
                  qPrintable(lines.mid(qEnvironmentVariableIsSet("KALVIO_WHOLE_LOGS") ? 0 : lines.size() - 6).join(QStringLiteral(" / "))));
        }
    }
    QVERIFY2(listed == wanted, qPrintable(QStringLiteral("%1 of %2 families not listed: %3 | listed: %4")
                                              .arg(missed.size())
                                              .arg(devices().size())
                                              .arg(missed.join(QLatin1Char(' ')), listed.join(QLatin1Char(' ')))));
    // Each listed under a model of its own family's catalogue, in one row of the dock's list.
    QTreeWidget* list = m_poWindow->poDetectedDock()->poUi()->treeWidget;
    const QString folder = qEnvironmentVariable("KALVIO_PROGRAM_DIR");
    const DeviceManager::SensorMap found = TSingleton<DeviceManager>::instance()->oDiscoveredSensors();
    for (auto it = found.constBegin(); it != found.constEnd(); ++it) {
        const QString model = QString::fromStdString(it.value().name());
        QVERIFY2(ShippedCatalogue::oModels(ShippedCatalogue::oFile(folder, it.key())).contains(model),
                 qPrintable(it.key() + QStringLiteral(": ") + model));
        QCOMPARE(list->findItems(QString::fromStdString(it.value().comPort()), Qt::MatchExactly, 1).size(), 1);
    }
}

// "Connect to all": a window of each family connected to its device, every device idle once
// the program has closed (DetectedConnectAll).
void TestIoLinkFamiliesSearch::connectAllThenCloseLeavesEachIdle()
{
    QList<DetectedConnectAll::Device> listed;
    for (std::size_t i = 0; i < devices().size(); ++i)
        listed.append({QLatin1String(devices()[i].name), m_oSims[i].get(), m_oSims[i]->oFirstLine(), false});
    DetectedConnectAll::vConnectAllThenCloseLeavesEachIdle(m_poWindow.get(), listed);
}

QTEST_MAIN(TestIoLinkFamiliesSearch)
#include "tst_iolink_families_search.moc"
