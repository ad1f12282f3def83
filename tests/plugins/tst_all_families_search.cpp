// One device search of the program with every kind of simulated device present at once and every
// shipped plug-in in the program folder: IO-Link devices behind their masters, the slash-framed
// switching sensors, the NFC reader with a roller sensor's tag, the Folvarr sensor, the networked
// sensor (inside the test's own network namespace), the colour, capacitive, temperature and
// analogue sensors that answer the switching sensors' version query, and the register sensor.
// Each device is listed exactly once, under its own family; a double click on a listed device's
// row opens its own family's window, which talks to that device. "Connect to all" opens a window for
// every listed device and connects each; closing the program then leaves every device idle.
#include "DetectedListOpen.h"
#include "LanguagePick.h"
#include "ProgramFolderTest.h"
#include "RunEventsUntil.h"
#include "ScreenClick.h"
#include "ShippedCatalogue.h"
#include "ShownDialogs.h"
#include "SimProcess.h"

#include "app/MainWindow.h"
#include "app/devicemanager/DeviceDetectedGui.h"
#include "app/devicemanager/DeviceDetectedUi.h"
#include "app/devicemanager/DeviceManager.h"
#include "morlix/MdiSubWindow.h"
#include "morlix/PluginInterface.h"
#include "morlix/SensorBasic.h"
#include "utils/TSingleton.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

using AppCore::DeviceManagerSystem::DeviceDetectedGui;
using AppCore::DeviceManagerSystem::DeviceManager;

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

// The requests the device has been sent so far.
int nAsked(SimProcess& sim)
{
    return sim.oLines().filter(QRegularExpression(QStringLiteral("^(RX|REQ) "))).size();
}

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
    // The windows tabbed or cascaded as KALVIO_SEARCH_VIEW asks ("tabbed", "cascaded"; else as
    // the program shows them), through the main window's Window menu.
    void vShowWindowsAsAsked();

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
    qputenv("KALVIO_EXTRA_PORTS", ports.join(QLatin1Char(',')).toLocal8Bit());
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
    m_poWindow = std::make_unique<AppCore::MainWindow>(nullptr, qEnvironmentVariable("KALVIO_PROGRAM_DIR"));
    m_poWindow->resize(1280, 1024);
    m_poWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_poWindow.get()));
    m_poWindow->connectDeviceClickedSlot();
    // The language the run asks for (KALVIO_SEARCH_LANGUAGE, a code of the Language menu).
    if (!language.isEmpty()) {
        vPickLanguage(m_poWindow.get(), language);
        QCOMPARE(m_poWindow->poLanguages()->oCurrentLanguage(), language);
    }
}

void TestAllFamiliesSearch::vShowWindowsAsAsked()
{
    const QString view = qEnvironmentVariable("KALVIO_SEARCH_VIEW");
    const QString tip = view == QLatin1String("tabbed")     ? QCoreApplication::translate("AppCore::MainWindow", "Tabb the windows")
                        : view == QLatin1String("cascaded") ? QCoreApplication::translate("AppCore::MainWindow", "Cascade the windows")
                                                            : QString();
    if (tip.isEmpty())
        return;
    for (QAction* action : m_poWindow->findChildren<QAction*>()) {
        if (action->statusTip() != tip)
            continue;
        if (!action->isCheckable() || !action->isChecked())
            action->trigger();
    }
    QCOMPARE(m_poWindow->mdiArea()->viewMode(), view == QLatin1String("tabbed") ? QMdiArea::TabbedView : QMdiArea::SubWindowView);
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
    DeviceDetectedGui* dock = m_poWindow->poDetectedDock();
    DeviceManager* manager = TSingleton<DeviceManager>::instance();
    QSignalSpy stopped(dock, &DeviceDetectedGui::vStopSearch);
    QVERIFY(ScreenClick::bClick(dock->poUi()->pushButtonStartSearching));
    QVERIFY(stopped.wait(240000));

    const DeviceManager::SensorMap found = manager->oDiscoveredSensors();
    QStringList listed;
    for (auto it = found.constBegin(); it != found.constEnd(); ++it) {
        // A port, or the address a networked sensor's discovery answer gave.
        QString place = QString::fromStdString(it.value().comPort());
        const QRegularExpressionMatch address = QRegularExpression(QStringLiteral("^IPADDR=([^;]+)")).match(place);
        if (address.hasMatch())
            place = address.captured(1);
        listed << it.key() + QLatin1Char('@') + place;
    }
    listed.sort();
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

// "Connect to all" in the search's list: one window per listed device, each connected to its
// device and talking to it. The program closed ("Yes" to its question) with all of them
// connected: every channel is let go (no device's terminal held open), the networked sensor's
// stream stopped, and no device is asked anything any more.
void TestAllFamiliesSearch::connectAllThenCloseLeavesEachIdle()
{
    std::vector<std::size_t> listed;
    for (std::size_t i = 0; i < kDevices.size(); ++i) {
        if (bPresent(i) && kDevices[i].pcOwner)
            listed.push_back(i);
    }
    std::array<int, kDevices.size()> before{};
    for (std::size_t i : listed)
        before[i] = nAsked(m_aoSims[i]);
    // Each window that asks the direction of its connection is told "Sensor -> PC".
    QTimer direction;
    QList<QPointer<QDialog>> seen;
    connect(&direction, &QTimer::timeout, this, [&seen] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(top);
            if (!dialog || !dialog->isVisible() || dialog->objectName() != QLatin1String("connectionSwitchingDialog"))
                continue;
            if (!seen.contains(dialog)) {
                seen << dialog;
                continue;
            }
            if (auto* button = dialog->findChild<QPushButton*>(QStringLiteral("sensorToPc")))
                QMetaObject::invokeMethod(button, "click", Qt::QueuedConnection);
        }
    });
    direction.start(10);

    // The devices stay as the search met them: the binary switch answers no version request,
    // the reader listens at 38400 Bd only. Each window connects the way its device was found.
    QPushButton* all = m_poWindow->poDetectedDock()->poUi()->pushButtonConnectAll;
    QTRY_VERIFY(all->isEnabled());
    DeviceManager* manager = TSingleton<DeviceManager>::instance();
    // The listed devices whose record does not tell that their window holds a connection, each
    // with the last lines its simulator logged.
    const auto notConnected = [this, manager, &listed] {
        QStringList names;
        const DeviceManager::SensorMap found = manager->oDiscoveredSensors();
        for (std::size_t i : listed) {
            QString status = QStringLiteral("not listed");
            for (auto it = found.cbegin(); it != found.cend(); ++it) {
                if (QString::fromStdString(it->comPort()).contains(oPlace(i)))
                    status = QString::fromStdString(it->sensorStaus());
            }
            if (status != QLatin1String("Connected"))
                names << QStringLiteral("%1 at %2 (%3; its log ends: %4)")
                             .arg(QLatin1String(kDevices[i].pcName), oPlace(i), status,
                                  m_aoSims[i].oLines().mid(m_aoSims[i].oLines().size() - 3).join(QStringLiteral(" / ")));
        }
        return names;
    };
    // The click runs the connects: waits that stack up inside it would hold it for ever. The
    // run is ended then, with the devices not connected named.
    QTimer stuck;
    stuck.setSingleShot(true);
    connect(&stuck, &QTimer::timeout, this, [&notConnected] {
        qFatal("\"Connect to all\" has not ended; not connected: %s", qPrintable(notConnected().join(QStringLiteral(", "))));
    });
    stuck.start(180000);
    const bool reached = ScreenClick::bClick(all);
    stuck.stop();
    QVERIFY2(reached, "\"Connect to all\" lies under another widget");
    // The waits below count time on the clock: the windows' own waits run inside them.
    QMdiArea* area = m_poWindow->mdiArea();
    QVERIFY2(bRunEventsUntil([&] { return area->subWindowList().size() == int(listed.size()); }, 60000),
             qPrintable(QStringLiteral("%1 windows of %2").arg(area->subWindowList().size()).arg(listed.size())));
    QVERIFY2(bRunEventsUntil([&] { return notConnected().isEmpty(); }, 60000),
             qPrintable(QStringLiteral("not connected: ") + notConnected().join(QStringLiteral(", "))));
    for (std::size_t i : listed) {
        QVERIFY2(bRunEventsUntil([&] { return nAsked(m_aoSims[i]) > before[i]; }, 30000),
                 qPrintable(QLatin1String(kDevices[i].pcName) + QStringLiteral(" was not asked")));
    }
    direction.stop();
    // Live data on in every window that offers it, and the windows in the view the run asks for.
    QStringList live;
    for (QMdiSubWindow* sub : area->subWindowList()) {
        for (QAction* action : sub->findChildren<QAction*>()) {
            const QString name = action->objectName();
            if ((name == QLatin1String("actionEnable_live_data") || name == QLatin1String("actionEnableLiveData"))
                && action->isCheckable()) {
                if (action->isEnabled() && !action->isChecked())
                    action->trigger();
                if (action->isChecked())
                    live << sub->windowTitle();
            }
        }
    }
    vShowWindowsAsAsked();
    if (QTest::currentTestFailed())
        return;
    // Each device whose window shows live data asked again before the user closes (a window's
    // title names its device's port or address).
    for (std::size_t i : listed) {
        if (live.filter(QRegularExpression(QStringLiteral("\\(") + QRegularExpression::escape(oPlace(i)) + QStringLiteral("[ )]")))
                .isEmpty())
            continue;
        const int before = nAsked(m_aoSims[i]);
        QVERIFY2(bRunEventsUntil([&] { return nAsked(m_aoSims[i]) > before; }, 30000),
                 qPrintable(QLatin1String(kDevices[i].pcName) + QStringLiteral(" was not polled with its live data on")));
    }

    // The program's question answered "Yes", then the question of each window that closes with
    // its settings not stored permanently "No", each on the real message box after the user has
    // read it (every other window polling meanwhile). A user who chose to close is told nothing
    // else: no sensor is lost by the close.
    const QString closeQuestion = QCoreApplication::translate("AppCore::MainWindow", "Are you sure do you want to close ?");
    const QString notStored = QCoreApplication::translate(
        "CorvelSensorPlugin::Core::RecordSensorWindow",
        "The settings have not been stored to the sensor. Would you like to permanently write the settings to the "
        "sensor before exiting ? ").section(QLatin1Char('.'), 0, 0);
    ShownDialogs shown;
    shown.vSetThinkTime(kThinkMs);
    shown.vAnswer(closeQuestion, QMessageBox::Yes);
    shown.vAnswer(notStored, QMessageBox::No);
    QVERIFY(m_poWindow->close());
    QTRY_VERIFY_WITH_TIMEOUT(!TSingleton<DeviceManager>::exists(), 30000);
    const auto askedOnly = [&shown, &closeQuestion, &notStored] {
        const QStringList asked = shown.texts();
        if (asked.isEmpty() || asked.first() != closeQuestion)
            return false;
        return std::all_of(asked.begin() + 1, asked.end(), [&notStored](const QString& text) { return text.startsWith(notStored); });
    };
    const QString liveNote = QStringLiteral(" (live data on in: %1)").arg(live.join(QStringLiteral(", ")));
    QVERIFY2(askedOnly(), qPrintable(shown.texts().join(QStringLiteral(" | ")) + liveNote));
    for (std::size_t i : listed) {
        if (!bNetworked(kDevices[i]))
            continue;
        SimProcess& sim = m_aoSims[i];
        QTRY_VERIFY_WITH_TIMEOUT(sim.oLines(QStringLiteral("DISCONNECTED")).size() > 0, 10000);
        QCOMPARE(sim.oLines(QStringLiteral("STREAM STOP")).size(), sim.oLines(QStringLiteral("STREAM START")).size());
    }
    // Idle: nothing asked of any device for longer than the slowest poll of any window. A request
    // written just before its port closed can reach the simulator's log a little later on a loaded
    // machine: the counts are taken once they have all stood still for a second (a window still
    // polling never lets them).
    const auto counts = [this, &listed] {
        std::array<int, kDevices.size()> now{};
        for (std::size_t i : listed)
            now[i] = nAsked(m_aoSims[i]);
        return now;
    };
    std::array<int, kDevices.size()> closed = counts();
    QElapsedTimer still;
    still.start();
    const auto settled = [&] {
        const std::array<int, kDevices.size()> now = counts();
        if (now != closed) {
            closed = now;
            still.restart();
        }
        return still.elapsed() >= 1000;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(settled(), "the devices are still asked after the program closed", 30000);
    QTest::qWait(3000);
    // Nor is anything told once the program has gone.
    QVERIFY2(askedOnly(), qPrintable(shown.texts().join(QStringLiteral(" | ")) + liveNote));
    for (std::size_t i : listed)
        QVERIFY2(nAsked(m_aoSims[i]) == closed[i],
                 qPrintable(QLatin1String(kDevices[i].pcName) + QStringLiteral(" is still asked after the program closed")));
    // Every port let go: the program (this process) holds none of the devices' terminals open.
    QStringList held;
    const QFileInfoList descriptors = QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::Files | QDir::System);
    QVERIFY(!descriptors.isEmpty());  // (the process's own standard streams at least)
    for (std::size_t i : listed) {
        if (bNetworked(kDevices[i]))
            continue;
        for (const QFileInfo& descriptor : descriptors) {
            if (descriptor.symLinkTarget() == oPlace(i))
                held << QLatin1String(kDevices[i].pcName) + QStringLiteral(" at ") + oPlace(i);
        }
    }
    QVERIFY2(held.isEmpty(), qPrintable(QStringLiteral("still open: ") + held.join(QStringLiteral(", "))));
}

QTEST_MAIN(TestAllFamiliesSearch)
#include "tst_all_families_search.moc"
