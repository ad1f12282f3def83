// One device search of the program over pseudo-terminals with the level-sensor plug-ins in the
// program folder: the sensor that answers in the IO-Link form is listed under the VestoxL
// plug-in, the one the master names by its product name under its catalogue entry, both found in
// the same search; an empty port gets the connection checks only. A double click opens the
// VestoxL window, which reads the sensor's records ("Sensor -> PC").
#include "ProgramFolderTest.h"
#include "SimProcess.h"

#include "app/MainWindow.h"
#include "app/devicemanager/DeviceDetectedGui.h"
#include "app/devicemanager/DeviceDetectedUi.h"
#include "app/devicemanager/DeviceManager.h"
#include "morlix/AbstractDevice.h"
#include "morlix/SensorBasic.h"
#include "utils/TSingleton.h"

#include <QLibrary>
#include <QLoggingCategory>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <memory>

using AppCore::DeviceManagerSystem::DeviceDetectedGui;
using AppCore::DeviceManagerSystem::DeviceManager;

class TestVestoSearch : public ProgramFolderTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void exportsOfBothPlugins_data();
    void exportsOfBothPlugins();
    void oneSearchFindsBothForms();
    void doubleClickOpensAndReads();

private:
    QTreeWidget* poFound() const { return m_poWindow->poDetectedDock()->poUi()->treeWidget; }
    QTreeWidgetItem* poFoundRow(const QString& name) const
    {
        const QList<QTreeWidgetItem*> rows = poFound()->findItems(name, Qt::MatchExactly, 0);
        return rows.isEmpty() ? nullptr : rows.first();
    }

    SimProcess m_oIoLinkForm;
    SimProcess m_oTextForm;
    SimProcess m_oEmpty;
    std::unique_ptr<AppCore::MainWindow> m_poWindow;
};

void TestVestoSearch::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    QCoreApplication::setApplicationName(QStringLiteral("Kalvio2"));
    QVERIFY(m_oIoLinkForm.bStart(QStringLiteral("kalvio-sim-iolink"),
                                 {QStringLiteral("--device"), SimProcess::oDeviceFile(QStringLiteral("vestoxl-level.json"))}));
    QVERIFY(m_oTextForm.bStart(QStringLiteral("kalvio-sim-iolink"),
                               {QStringLiteral("--device"),
                                SimProcess::oDeviceFile(QStringLiteral("vestoxl-level-text.json"))}));
    QVERIFY(m_oEmpty.bStart(QStringLiteral("kalvio-sim-iolink"),
                            {QStringLiteral("--device"), SimProcess::oDeviceFile(QStringLiteral("vestoxl-level.json")),
                             QStringLiteral("--silent")}));
    QStringList ports;
    for (const SimProcess* sim : {&m_oIoLinkForm, &m_oTextForm, &m_oEmpty})
        ports << sim->oFirstLine() + QStringLiteral("=FTDI");
    qputenv("KALVIO_EXTRA_PORTS", ports.join(QLatin1Char(',')).toLocal8Bit());

    QVERIFY(bSetUpProgramFolder());
    m_poWindow = std::make_unique<AppCore::MainWindow>(nullptr, qEnvironmentVariable("KALVIO_PROGRAM_DIR"));
    m_poWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_poWindow.get()));
}

void TestVestoSearch::cleanupTestCase()
{
    m_poWindow.reset();
    vTearDownProgramFolder();
    for (SimProcess* sim : {&m_oIoLinkForm, &m_oTextForm, &m_oEmpty})
        sim->vWrite("quit");
}

void TestVestoSearch::exportsOfBothPlugins_data()
{
    QTest::addColumn<QString>("plugin");
    QTest::newRow("VestoxL") << "IoLinkVestoxLfamily";
    QTest::newRow("VestoPSL") << "IoLinkVestoPSLfamily";
}

void TestVestoSearch::exportsOfBothPlugins()
{
    QFETCH(QString, plugin);
    QLibrary library(qEnvironmentVariable("KALVIO_PROGRAM_DIR") + QLatin1Char('/') + plugin + QStringLiteral(".so"));
    QVERIFY2(library.load(), qPrintable(library.errorString()));
    using Text = const char* (*)();
    auto text = [&](const char* name) {
        const auto function = reinterpret_cast<Text>(library.resolve(name));
        return function ? QString::fromLatin1(function()) : QStringLiteral("<missing>");
    };
    QCOMPARE(text("pcVarnholtKalvioPluginName"), plugin);
    QCOMPARE(text("pcPluginVersion"), QStringLiteral("1.0.0"));
    QCOMPARE(text("pcCommunicationType"), QStringLiteral("SERIAL"));
    QCOMPARE(text("pcDescription"),
             QStringLiteral("Plugin for handling MASTER IO_LINK-Sarnik  VARNHOLT  FLUID sensors family"));
    // Both carry the serial probe; a null device gives nothing.
    using Probe = Morlix::SensorBasic* (*)(AppCore::Communication::AbstractDevice*);
    const auto probe = reinterpret_cast<Probe>(library.resolve("scanForSensor"));
    QVERIFY(probe);
    QVERIFY(!probe(nullptr));
}

void TestVestoSearch::oneSearchFindsBothForms()
{
    m_poWindow->connectDeviceClickedSlot();
    DeviceDetectedGui* dock = m_poWindow->poDetectedDock();
    QSignalSpy stopped(dock, &DeviceDetectedGui::vStopSearch);
    QTest::mouseClick(dock->poUi()->pushButtonStartSearching, Qt::LeftButton);
    QVERIFY(stopped.wait(90000));

    DeviceManager* manager = TSingleton<DeviceManager>::instance();
    const DeviceManager::SensorMap found = manager->oDiscoveredSensors();
    QCOMPARE(found.uniqueKeys(), QStringList{QStringLiteral("IoLinkVestoxLfamily")});
    QStringList names;
    for (const Morlix::SensorBasic& record : found)
        names << QString::fromStdString(record.name()) + QLatin1Char('@') + QString::fromStdString(record.comPort());
    names.sort();
    QCOMPARE(names, QStringList({QStringLiteral("VXL 50@") + m_oIoLinkForm.oFirstLine(),
                                 QStringLiteral("VXL 80-T@") + m_oTextForm.oFirstLine()}));
    QVERIFY(poFoundRow(QStringLiteral("VXL 50")));
    QCOMPARE(poFoundRow(QStringLiteral("VXL 50"))->text(1), m_oIoLinkForm.oFirstLine());
    QVERIFY(poFoundRow(QStringLiteral("VXL 80-T")));
    // The IO-Link form asked for its device bytes; the text form was named by its product name.
    QVERIFY(m_oIoLinkForm.oLines(QStringLiteral("RX ")).contains(QStringLiteral("RX 03 62 12 34 OK")));
    QVERIFY(!m_oTextForm.oLines(QStringLiteral("RX ")).contains(QStringLiteral("RX 03 62 12 34 OK")));
    // The empty port: connection checks (a probe's attempts that fall into another port's
    // identification are skipped) and no other master frame. The serial families' probes reach
    // it too, as bytes that make no master frame; a check right behind them is logged in their line.
    const QStringList empty = m_oEmpty.oLines(QStringLiteral("RX "));
    QVERIFY2(!empty.filter(QStringLiteral("03 51 12 01")).isEmpty(), qPrintable(empty.join(" | ")));
    // The register sensors' probe sends its two start frames behind the check; the serial
    // families' bytes make no master frame (the master answers none of them).
    const QStringList checks{QStringLiteral("RX 03 51 12 01 OK"), QStringLiteral("RX 04 73 11 09 03 OK"),
                             QStringLiteral("RX 04 70 11 01 01 OK")};
    for (const QString& line : empty) {
        const int ok = line.indexOf(QLatin1String(" OK"));
        if (ok >= 0)
            QVERIFY2(checks.contains(line.left(ok + 3)), qPrintable(line));
    }

    // With a folder given, a picture of the main window after the search for a look by eye.
    const QString shots = qEnvironmentVariable("KALVIO_SHOT_DIR");
    if (!shots.isEmpty()) {
        m_poWindow->resize(1280, 900);
        QVERIFY(m_poWindow->grab().save(shots + QStringLiteral("/vesto-search.png")));
    }
}

void TestVestoSearch::doubleClickOpensAndReads()
{
    QTreeWidgetItem* row = poFoundRow(QStringLiteral("VXL 50"));
    if (!row)
        QSKIP("no search result");
    QMdiArea* area = m_poWindow->mdiArea();
    emit poFound()->itemDoubleClicked(row, 0);
    QCOMPARE(area->subWindowList().size(), 1);
    QWidget* window = area->subWindowList().first()->widget();
    QCOMPARE(window->objectName(), QStringLiteral("SensorWindow"));
    // "Sensor -> PC": the records are read, the frequency window 1 record among them.
    QTRY_VERIFY_WITH_TIMEOUT(!m_oIoLinkForm.oLines(QStringLiteral("RX ")).filter(QStringLiteral(" 26 43 00 00 OK")).isEmpty(),
                             30000);
    QVERIFY(window->windowTitle().startsWith(QStringLiteral("VXL 50")));
    area->closeAllSubWindows();
}

QTEST_MAIN(TestVestoSearch)
#include "tst_vesto_search.moc"
