// The main window end to end, offscreen: start-up with the framework's test family, the device
// tree dock, opening windows, a whole device search over a pseudo-terminal with the simulated
// IO-Link master and over UDP with the simulated networked sensor (inside the test's own
// network namespace), connecting, changing a network address, clearing and closing.
//
// KALVIO_SCREENSHOT=<file.png> saves the window after the search (run under Xvfb with
// QT_QPA_PLATFORM=xcb to see it as a user would).
#include "PromptScript.h"
#include "SimProcess.h"

#include "app/MainWindow.h"
#include "app/MainWindowUi.h"
#include "app/ProgramFolder.h"
#include "app/devicemanager/DeviceDetectedGui.h"
#include "app/devicemanager/DeviceDetectedUi.h"
#include "app/devicemanager/DeviceManager.h"
#include "app/devicemanager/DeviceManagerGui.h"
#include "app/devicemanager/DeviceManagerUi.h"
#include "morlix/MdiSubWindow.h"
#include "morlix/PluginInterface.h"
#include "morlix/PluginManager.h"
#include "utils/FilterLineEdit.h"
#include "utils/TSingleton.h"
#include "utils/platform/Prompt.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QDockWidget>
#include <QHeaderView>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <memory>

using AppCore::DeviceManagerSystem::DeviceDetectedGui;
using AppCore::DeviceManagerSystem::DeviceManager;

namespace {
DeviceManager* manager()
{
    return TSingleton<DeviceManager>::instance();
}
const char* const kFamily = "IoLinkTestfamily";
} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void startUp();
    void deviceTree();
    void menuIconsAndTreeFit();
    void openingModelsAndFiles();
    void masterIndicatorFollowsAWindow();
    void search();
    void connectingAFoundSensor();
    void changingTheAddress();
    void stoppingASearch();
    void masterPortHeldByAWindow();
    void clearingTheList();
    void windowFitsTheAreaShown_data();
    void windowFitsTheAreaShown();
    void cascadedWindowsReachable();
    void closing();

private:
    QTreeWidget* poTree() const { return m_poWindow->poDeviceTreeDock()->poUi()->SensorFamily; }
    QTreeWidget* poFound() const { return m_poWindow->poDetectedDock()->poUi()->treeWidget; }
    QTreeWidgetItem* poFoundRow(const QString& name) const;
    void vFilter(const QString& text);
    // Clicks `button` of the window's connection-direction dialog once it is up.
    void vAnswerDirection(const QString& button);
    QStringList oTopTexts(QTreeWidget* tree) const;
    int nPrompts(const QString& title) const { return m_oPrompts.count(title); }

    SimProcess m_oMaster;
    SimProcess m_oResponder;
    bool m_bNetwork = false;
    bool m_bFamily = false;
    QTemporaryDir m_oFolder;
    std::unique_ptr<AppCore::MainWindow> m_poWindow;
    QStringList m_oPrompts;
    QMessageBox::StandardButton m_eAnswer = QMessageBox::Yes;
    QString m_oFileToOpen;
};

void TestMainWindow::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Kalvio2"));
    // settings.ini and the per-user native store go to the test's own folder.
    QVERIFY(m_oFolder.isValid());
    qputenv("XDG_CONFIG_HOME", m_oFolder.filePath(QStringLiteral("config")).toUtf8());
    QVERIFY(QDir().mkpath(m_oFolder.filePath(QStringLiteral("bin"))));
    AppCore::ProgramFolder::vSetPath(m_oFolder.filePath(QStringLiteral("bin")));
    Utils::Prompt::setHandler([this](const Utils::Prompt::Request& request) {
        Utils::Prompt::Answer answer;
        m_oPrompts << request.title;
        answer.button = request.buttons.testFlag(m_eAnswer) ? m_eAnswer : QMessageBox::Ok;
        if (!m_oFileToOpen.isEmpty())
            answer.files << m_oFileToOpen;
        answer.accepted = true;
        return answer;
    });

    QVERIFY(m_oMaster.bStart(QStringLiteral("kalvio-sim-iolink"), {}));
    qputenv("KALVIO_EXTRA_PORTS", (m_oMaster.oFirstLine() + QStringLiteral("=FTDI")).toLocal8Bit());
    m_bNetwork = SimProcess::bInTestNamespace()
                 && m_oResponder.bStart(QStringLiteral("kalvio-sim-kora"),
                                       {QStringLiteral("--device"),
                                        SimProcess::oDeviceFile(QStringLiteral("kora-tesk.json")),
                                        QStringLiteral("--foreign")});

    const QString plugins = qEnvironmentVariable("KALVIO_TEST_PLUGIN_DIR");
    m_bFamily = QDir(plugins).exists();
    m_poWindow = std::make_unique<AppCore::MainWindow>(nullptr, m_bFamily ? plugins : m_oFolder.path());
    m_bFamily = m_bFamily && TSingleton<Morlix::PluginManager>::instance()->oSensorMap().count(kFamily) > 0;
    m_poWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_poWindow.get()));
}

void TestMainWindow::cleanupTestCase()
{
    m_poWindow.reset();
    Utils::Prompt::setHandler(nullptr);
    AppCore::ProgramFolder::vSetPath(QString());
}

QStringList TestMainWindow::oTopTexts(QTreeWidget* tree) const
{
    QStringList texts;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        texts << tree->topLevelItem(i)->text(0);
    return texts;
}

void TestMainWindow::vFilter(const QString& text)
{
    m_poWindow->poDeviceTreeDock()->poUi()->searchFilter->setText(text);
}

void TestMainWindow::vAnswerDirection(const QString& button)
{
    answerWindowDialog(QStringLiteral("connectionSwitchingDialog"), button, {}, this, true);
}

QTreeWidgetItem* TestMainWindow::poFoundRow(const QString& name) const
{
    const QList<QTreeWidgetItem*> rows = poFound()->findItems(name, Qt::MatchExactly, 0);
    return rows.isEmpty() ? nullptr : rows.first();
}

void TestMainWindow::startUp()
{
    QCOMPARE(m_poWindow->windowTitle(), QStringLiteral("Kalvio2"));
    bool version = false;
    for (QLabel* label : m_poWindow->statusBar()->findChildren<QLabel*>())
        version = version || label->text() == QLatin1String("  Kalvio2  2.29.0");
    QVERIFY(version);
    // The pseudo-terminal marked as an IO-Link master's adapter, and it can be opened.
    QTRY_COMPARE(m_poWindow->poMasterSelector()->count(), 1);
    QCOMPARE(m_poWindow->poMasterSelector()->itemText(0), m_oMaster.oFirstLine());
    QVERIFY(m_poWindow->bMasterReachable());
    QVERIFY(m_poWindow->mdiArea()->subWindowList().isEmpty());
    QVERIFY(!m_poWindow->poUi()->actionExport_Graphic_Data->isEnabled());
}

void TestMainWindow::deviceTree()
{
    const QStringList categories = {"Photoelectronic Sensors", "Fluid sensors", "Ultrasonic Sensors",
                                    "Safety Technology", "Industrial RFID", "Inductive Sensors"};
    QStringList shown = oTopTexts(poTree());
    shown.sort();
    QStringList expected = categories;
    expected.sort();
    QCOMPARE(shown, expected);
    for (int i = 0; i < poTree()->topLevelItemCount(); ++i)
        QVERIFY(poTree()->topLevelItem(i)->isExpanded());
    QCOMPARE(poTree()->topLevelItem(0)->childCount() + poTree()->topLevelItem(1)->childCount()
                 + poTree()->topLevelItem(2)->childCount() + poTree()->topLevelItem(3)->childCount()
                 + poTree()->topLevelItem(4)->childCount() + poTree()->topLevelItem(5)->childCount(),
             25);
    if (!m_bFamily)
        QSKIP("the framework's test family is not built");

    // The catalogues went to the device manager with the tree.
    vFilter(QStringLiteral("tf-1"));  // lower case finds "TF-100"; a regular expression
    QCOMPARE(oTopTexts(poTree()), QStringList() << "TF-100" << "TF-100");
    QCOMPARE(poTree()->topLevelItem(0)->text(2), QString::fromLatin1(kFamily));
    vFilter(QStringLiteral("sensor 2.0$"));  // found by its description
    QCOMPARE(oTopTexts(poTree()), QStringList() << "TF-200");
    QCOMPARE(poTree()->topLevelItem(0)->text(1), QStringLiteral("Test family sensor 200"));
    vFilter(QStringLiteral("("));  // not a regular expression: nothing
    QCOMPARE(poTree()->topLevelItemCount(), 0);
    vFilter(QString());
    QCOMPARE(poTree()->topLevelItemCount(), 6);
}

// The menus' icons are read when a menu first opens, and the device tree, built while its dock was
// hidden, fits its first column to the names once it shows: the user sees both as ever.
void TestMainWindow::menuIconsAndTreeFit()
{
    AppCore::MainWindowUi* ui = m_poWindow->poUi();
    QMenuBar* bar = m_poWindow->menuBar();
    const auto open = [bar](QMenu* menu) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        QTRY_VERIFY_WITH_TIMEOUT(menu->isVisible(), 30000);
    };
    const auto close = [](QMenu* menu) {
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!menu->isVisible(), 30000);
    };
    const auto entry = [](QMenu* menu, const QString& text) -> QAction* {
        for (QAction* action : menu->actions())
            if (action->text() == text)
                return action;
        return nullptr;
    };
    const auto same = [](QAction* action, const char* file) {
        return action && !action->icon().isNull()
               && action->icon().pixmap(16).toImage() == QIcon(QString::fromLatin1(file)).pixmap(16).toImage();
    };

    open(ui->menuFile);
    QAction* treeToggle = entry(ui->menuFile, QStringLiteral("Connect to Device"));
    QVERIFY(same(treeToggle, ":/newPrefix/icons/Sensorenliste.svg"));
    QVERIFY(same(entry(ui->menuFile, QStringLiteral("Detect Devices")), ":/newPrefix/icons/connect_yes.svg"));
    QVERIFY(same(entry(ui->menuFile, QStringLiteral("Exit")), ":/newPrefix/icons/system_exit.svg"));
    QVERIFY(same(entry(ui->menuFile, QStringLiteral("Open")), ":/newPrefix/icons/file_open.svg"));
    // The device tree's dock shown from its menu entry, as the user shows it.
    QDockWidget* dock = m_poWindow->poDeviceTreeDock();
    const bool wasShown = dock->isVisible();
    if (!wasShown)
        QTest::mouseClick(ui->menuFile, Qt::LeftButton, {}, ui->menuFile->actionGeometry(treeToggle).center());
    else
        close(ui->menuFile);
    QTRY_VERIFY_WITH_TIMEOUT(poTree()->isVisible() && !ui->menuFile->isVisible(), 30000);
    const QAbstractItemView* view = poTree();
    QTRY_VERIFY_WITH_TIMEOUT(poTree()->header()->sectionSize(0) >= view->sizeHintForColumn(0), 30000);
    QVERIFY(view->sizeHintForColumn(0) > 0);

    open(ui->menuHelp);
    QVERIFY(same(entry(ui->menuHelp, QStringLiteral("Operating instructions")), ":/newPrefix/icons/libary.svg"));
    close(ui->menuHelp);
    if (!wasShown)
        dock->hide();
}

void TestMainWindow::openingModelsAndFiles()
{
    if (!m_bFamily)
        QSKIP("the framework's test family is not built");
    QMdiArea* area = m_poWindow->mdiArea();
    vFilter(QStringLiteral("TF-200"));
    QTreeWidgetItem* model = poTree()->topLevelItem(0);
    QVERIFY(model);
    emit poTree()->itemDoubleClicked(model, 0);
    QCOMPARE(area->subWindowList().size(), 1);
    auto* window = qobject_cast<Morlix::MdiSubWindow*>(area->subWindowList().first());
    QVERIFY(window && window->poInterface());
    QVERIFY(manager()->bIsRegistered(window->poInterface()));
    area->setActiveSubWindow(window);
    QVERIFY(m_poWindow->poUi()->actionExport_Graphic_Data->isEnabled());

    vFilter(QString());
    emit poTree()->itemDoubleClicked(poTree()->topLevelItem(0), 0);  // a category opens nothing
    QCOMPARE(area->subWindowList().size(), 1);

    // A settings file names its plug-in and sensor; letter case does not matter.
    QTemporaryDir files;
    auto write = [&](const QString& name, const QByteArray& text) {
        QFile file(files.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(text);
        return file.fileName();
    };
    m_oFileToOpen = write("good.wts", "<settings PluginID=\"IoLinkTestfamily\" SensorId=\"TF-100\" x=\"y\"/>");
    m_poWindow->vOpenSensorSettings();
    QCOMPARE(area->subWindowList().size(), 2);
    m_oFileToOpen = write("bad.wts", "<settings pluginid=\"\" sensorid=\"TF-100\"/>");
    m_poWindow->vOpenSensorSettings();
    QCOMPARE(nPrompts(QStringLiteral("Opening file...")), 1);
    m_oFileToOpen = write("other.wts", "<settings pluginid=\"NoSuchfamily\" sensorid=\"TF-100\"/>");
    m_poWindow->vOpenSensorSettings();
    QCOMPARE(area->subWindowList().size(), 2);
    m_oFileToOpen.clear();
    m_poWindow->vOpenSensorSettings();  // cancelled
    QCOMPARE(area->subWindowList().size(), 2);

    area->closeAllSubWindows();
    QTRY_VERIFY(area->subWindowList().isEmpty());
    QVERIFY(manager()->oRegisteredPlugins().isEmpty());
}

// A window that takes the master's port turns the indicator red at once, without the user
// touching the selector or searching; letting the port go turns it green again.
void TestMainWindow::masterIndicatorFollowsAWindow()
{
    if (!m_bFamily)
        QSKIP("the framework's test family is not built");
    QMdiArea* area = m_poWindow->mdiArea();
    const QString port = m_oMaster.oFirstLine();
    QVERIFY(m_poWindow->bMasterReachable());
    const QImage green = m_poWindow->poMasterIndicator()->pixmap(Qt::ReturnByValue).toImage();

    vFilter(QStringLiteral("TF-100"));
    emit poTree()->itemDoubleClicked(poTree()->topLevelItem(0), 0);
    vFilter(QString());
    QCOMPARE(area->subWindowList().size(), 1);
    QMdiSubWindow* sub = area->subWindowList().first();
    auto* ports = sub->findChild<QComboBox*>(QStringLiteral("portSelection"));
    QVERIFY(ports);
    const int index = ports->findText(port);
    QVERIFY(index > 1);

    // The user picks the master's port in the window and answers "Sensor -> PC".
    vAnswerDirection(QStringLiteral("sensorToPc"));
    ports->setCurrentIndex(index);
    emit ports->activated(index);
    QTRY_VERIFY(manager()->bPortInUse(port));
    QVERIFY(!m_poWindow->bMasterReachable());
    QVERIFY(m_poWindow->poMasterIndicator()->pixmap(Qt::ReturnByValue).toImage() != green);

    // Offline again: the port is free and the indicator green.
    ports->setCurrentIndex(0);
    emit ports->activated(0);
    QTRY_VERIFY(!manager()->bPortInUse(port));
    QVERIFY(m_poWindow->bMasterReachable());
    QCOMPARE(m_poWindow->poMasterIndicator()->pixmap(Qt::ReturnByValue).toImage(), green);

    // Connected once more and closed through its sub-window: green again.
    vAnswerDirection(QStringLiteral("sensorToPc"));
    ports->setCurrentIndex(index);
    emit ports->activated(index);
    QTRY_VERIFY(manager()->bPortInUse(port));
    QVERIFY(!m_poWindow->bMasterReachable());
    sub->close();
    QTRY_VERIFY(area->subWindowList().isEmpty());
    QTRY_VERIFY(!manager()->bPortInUse(port));
    QVERIFY(m_poWindow->bMasterReachable());
}

void TestMainWindow::search()
{
    if (!m_bFamily)
        QSKIP("the framework's test family is not built");
    if (!m_bNetwork)
        QSKIP("not inside the test network namespace (see in-netns.sh)");
    // The test family lists no networked model; give the matching one as a catalogue would.
    DeviceManager::SensorCatalogue catalogue = TSingleton<Morlix::PluginManager>::instance()->oSensorMap();
    Morlix::SensorBasic networked;
    networked.setName("TESK");
    networked.setGroup(13);
    networked.setType({0});
    catalogue[kFamily].push_back(networked);
    manager()->vSetSensorCatalogue(catalogue);

    m_poWindow->connectDeviceClickedSlot();
    DeviceDetectedGui* dock = m_poWindow->poDetectedDock();
    QVERIFY(dock->isVisible());
    QSignalSpy stopped(dock, &DeviceDetectedGui::vStopSearch);
    QPushButton* start = dock->poUi()->pushButtonStartSearching;
    const int ports = manager()->oAvailablePorts().size();
    QTest::mouseClick(start, Qt::LeftButton);
    QCOMPARE(dock->poUi()->progressBar->maximum(), (ports + 30) * 100);
    QTRY_COMPARE(start->accessibleName(), QStringLiteral("Stop"));
    QVERIFY(!dock->poUi()->connectionType->isEnabled());
    QVERIFY(stopped.wait(60000));
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(start->accessibleName(), QStringLiteral("Start"));
    QCOMPARE(start->text(), QStringLiteral("Start Searching"));
    QVERIFY(dock->poUi()->connectionType->isEnabled());

    // Both sensors, each under the owning plug-in; the networked one shows only its address.
    const DeviceManager::SensorMap found = manager()->oDiscoveredSensors();
    QCOMPARE(found.size(), 2);
    QCOMPARE(found.uniqueKeys(), QStringList() << kFamily);
    QVERIFY(poFoundRow("TF-100"));
    QCOMPARE(poFoundRow("TF-100")->text(1), m_oMaster.oFirstLine());
    QVERIFY(poFoundRow("TESK"));
    QCOMPARE(poFoundRow("TESK")->text(1), QStringLiteral("10.200.79.50"));
    QVERIFY(dock->poUi()->pushButtonConnectAll->isEnabled());
    QVERIFY(dock->poUi()->pushButtonDeleteAll->isEnabled());
    QCOMPARE(nPrompts(QStringLiteral("Detected IO-Link Sensor")), 0);

    const QString shot = qEnvironmentVariable("KALVIO_SCREENSHOT");
    if (!shot.isEmpty()) {
        m_poWindow->resize(1280, 1000);
        QTest::qWait(100);
        m_poWindow->grab().save(shot);
    }
}

void TestMainWindow::connectingAFoundSensor()
{
    QTreeWidgetItem* row = poFoundRow("TF-100");
    if (!row)
        QSKIP("no search result");
    QMdiArea* area = m_poWindow->mdiArea();
    const int frames = m_oMaster.oLines(QStringLiteral("RX ")).size();
    emit poFound()->itemDoubleClicked(row, 0);
    QCOMPARE(area->subWindowList().size(), 1);
    QTRY_VERIFY(m_oMaster.oLines(QStringLiteral("RX ")).size() > frames);
    const DeviceManager::SensorMap found = manager()->oDiscoveredSensors();
    for (const Morlix::SensorBasic& record : found) {
        if (record.name() == "TF-100") {
            QCOMPARE(QString::fromStdString(record.sensorStaus()), QStringLiteral("Connected"));
            QCOMPARE(QString::fromStdString(record.sensorCommInfo()), m_oMaster.oFirstLine());
        }
    }
}

// The window connected above (it stays open) holds the master's port: the indicator shows it in use and never
// opens it a second time (that open would set other line settings under the live connection).
void TestMainWindow::masterPortHeldByAWindow()
{
    QMdiArea* area = m_poWindow->mdiArea();
    if (area->subWindowList().isEmpty())
        QSKIP("no connected window");
    const QString port = m_oMaster.oFirstLine();
    QVERIFY(manager()->bPortInUse(port));
    QComboBox* selector = m_poWindow->poMasterSelector();
    QCOMPARE(selector->itemText(0), port);
    emit selector->activated(0);
    QVERIFY(!m_poWindow->bMasterReachable());
    // The start of a search tests the master again: still in use.
    m_poWindow->vStartSensorSearch();
    QVERIFY(!m_poWindow->bMasterReachable());
    m_poWindow->vStopSearch();
    QVERIFY(manager()->bPortInUse(port));
}

void TestMainWindow::changingTheAddress()
{
    QTreeWidgetItem* row = poFoundRow("TESK");
    if (!row)
        QSKIP("no search result");
    QTreeWidget* tree = poFound();
    QTimer::singleShot(0, this, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("Change IP"));
        menu->setActiveAction(menu->actions().first());
        QTest::keyClick(menu, Qt::Key_Return);
    });
    emit tree->customContextMenuRequested(tree->visualItemRect(row).center());
    auto* editor = tree->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("10.200.79.50"));
    editor->clear();
    QTest::keyClicks(editor, QStringLiteral("10.200.79.300"));
    QCOMPARE(editor->text(), QStringLiteral("10.200.79.30"));  // no number above 255
    editor->clear();
    QTest::keyClicks(editor, QStringLiteral("10.200.79.77"));
    QTest::keyClick(editor, Qt::Key_Return);
    QVERIFY(m_oResponder.bWaitForLine(QStringLiteral("SETNETWORK ")));
    QCOMPARE(m_oResponder.oLines(QStringLiteral("SETNETWORK ")).first(),
             QStringLiteral("SETNETWORK ETHADDR=00:11:22:33:44:55 IPADDR=10.200.79.77"));
    QTRY_COMPARE(nPrompts(QStringLiteral("Changing settings")), 1);

    // A row that is not a networked sensor has no menu.
    QTreeWidgetItem* serial = poFoundRow("TF-100");
    QVERIFY(serial);
    emit tree->customContextMenuRequested(tree->visualItemRect(serial).center());
    QVERIFY(!QApplication::activePopupWidget());
}

void TestMainWindow::stoppingASearch()
{
    if (!m_bNetwork)
        QSKIP("not inside the test network namespace (see in-netns.sh)");
    DeviceDetectedGui* dock = m_poWindow->poDetectedDock();
    QSignalSpy stopped(dock, &DeviceDetectedGui::vStopSearch);
    QPushButton* start = dock->poUi()->pushButtonStartSearching;
    QTest::mouseClick(start, Qt::LeftButton);
    QTRY_COMPARE(start->accessibleName(), QStringLiteral("Stop"));
    QTest::mouseClick(start, Qt::LeftButton);
    QVERIFY(stopped.wait(2000));
    QTest::qWait(50);
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(start->accessibleName(), QStringLiteral("Start"));
    QVERIFY(!manager()->bSearching());
}

void TestMainWindow::clearingTheList()
{
    DeviceDetectedGui* dock = m_poWindow->poDetectedDock();
    Morlix::SensorBasic find;
    find.setId("tf100");
    find.setGroup(7);
    find.setType({1});
    manager()->vSetSearching(true);
    manager()->sensorDicovered(QStringLiteral("/dev/kalvio-test"), &find);
    manager()->vSetSearching(false);
    if (!m_bFamily)
        QSKIP("the framework's test family is not built");
    QCOMPARE(poFound()->topLevelItemCount(), 1);
    m_poWindow->setConnectAllButtonState();
    QVERIFY(dock->poUi()->pushButtonDeleteAll->isEnabled());

    m_eAnswer = QMessageBox::No;
    QTest::mouseClick(dock->poUi()->pushButtonDeleteAll, Qt::LeftButton);
    QCOMPARE(poFound()->topLevelItemCount(), 1);
    QCOMPARE(manager()->oDiscoveredSensors().size(), 1);
    m_eAnswer = QMessageBox::Yes;
    QTest::mouseClick(dock->poUi()->pushButtonDeleteAll, Qt::LeftButton);
    QCOMPARE(poFound()->topLevelItemCount(), 0);
    QVERIFY(manager()->oDiscoveredSensors().isEmpty());
    QVERIFY(!dock->poUi()->pushButtonConnectAll->isEnabled());
    QVERIFY(!dock->poUi()->pushButtonDeleteAll->isEnabled());
}

void TestMainWindow::windowFitsTheAreaShown_data()
{
    QTest::addColumn<int>("named");   // the minimum width the window names for itself
    QTest::addColumn<int>("docks");   // what its two docks and its centre need side by side
    QTest::addColumn<bool>("fits");   // whether that is within the area beside the dock
    QTest::addColumn<int>("later");   // what they need once shown (0: the same)
    QTest::newRow("room for all") << 850 << 3 * 200 << true << 0;
    QTest::newRow("docks wider than its own minimum") << 850 << 3 * 330 << false << 0;
    QTest::newRow("docks wider for a while") << 850 << 3 * 330 << false << 3 * 200;
}

// A window opened beside the detected-devices dock: as large as it asks when that fits the part
// of the area the user sees, else that part; never narrower than its docks and centre need (its
// own smaller minimum notwithstanding), so that no dock lies over another; more scrolls. Docks
// that needed more for a while and then less again give the window back the part it was given.
void TestMainWindow::windowFitsTheAreaShown()
{
    QFETCH(int, named);
    QFETCH(int, docks);
    QFETCH(bool, fits);
    QFETCH(int, later);
    m_poWindow->resize(1280, 1024);
    m_poWindow->poDetectedDock()->show();
    auto* content = new QMainWindow;
    content->setMinimumSize(named, 500);
    auto* centre = new QWidget(content);
    centre->setMinimumWidth(docks / 3);
    content->setCentralWidget(centre);
    QList<QDockWidget*> sides;
    for (Qt::DockWidgetArea side : {Qt::LeftDockWidgetArea, Qt::RightDockWidgetArea}) {
        auto* dock = new QDockWidget(content);
        dock->setMinimumWidth(docks / 3);
        dock->setWidget(new QWidget(dock));
        content->addDockWidget(side, dock);
        sides << dock;
    }
    content->resize(1100, 700);
    QMdiSubWindow* sub = m_poWindow->mdiArea()->addSubWindow(content);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->show();
    m_poWindow->mdiArea()->setActiveSubWindow(sub);
    auto* scroll = qobject_cast<QScrollArea*>(m_poWindow->centralWidget());
    QVERIFY(scroll);
    const int seen = scroll->viewport()->width();
    QVERIFY2(seen < 1100, qPrintable(QString::number(seen)));
    if (fits)
        QTRY_VERIFY2(sub->width() <= seen, qPrintable(QStringLiteral("%1 > %2").arg(sub->width()).arg(seen)));
    else
        QTRY_VERIFY2(sub->width() > seen && scroll->horizontalScrollBar()->isVisible(),
                     qPrintable(QStringLiteral("%1 <= %2").arg(sub->width()).arg(seen)));
    QTRY_VERIFY(!sides.at(0)->geometry().intersects(centre->geometry()));
    QVERIFY(!sides.at(1)->geometry().intersects(centre->geometry()));
    if (later > 0) {
        centre->setMinimumWidth(later / 3);
        for (QDockWidget* dock : sides)
            dock->setMinimumWidth(later / 3);
        QTRY_VERIFY2(sub->width() <= seen, qPrintable(QStringLiteral("%1 > %2").arg(sub->width()).arg(seen)));
        QTRY_VERIFY(!sides.at(0)->geometry().intersects(centre->geometry()));
    }
    QPointer<QMdiSubWindow> closing(sub);
    sub->close();
    QTRY_VERIFY(closing.isNull());
    m_poWindow->poDetectedDock()->hide();
}

// Two windows almost as large as the area the user sees, cascaded from the Window menu: the one
// placed further down and right reaches beyond the part shown; the area holds it whole and the
// scroll area around it reaches its far corner.
void TestMainWindow::cascadedWindowsReachable()
{
    m_poWindow->resize(1280, 1024);
    m_poWindow->poDetectedDock()->show();
    QMdiArea* area = m_poWindow->mdiArea();
    auto* scroll = qobject_cast<QScrollArea*>(m_poWindow->centralWidget());
    QVERIFY(scroll);
    // Each as large as the part of the area the user sees, less a little.
    const QSize large = scroll->viewport()->size() - QSize(4, 4);
    QList<QPointer<QMdiSubWindow>> subs;
    for (int k = 0; k < 2; ++k) {
        auto* content = new QMainWindow;
        content->setMinimumSize(large);
        content->setCentralWidget(new QWidget(content));
        QMdiSubWindow* sub = area->addSubWindow(content);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->show();
        subs << sub;
    }
    area->setActiveSubWindow(subs.last());
    QMenuBar* bar = m_poWindow->menuBar();
    QMenu* menu = m_poWindow->poUi()->windowMenu;
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menu->menuAction()).center());
    QTRY_VERIFY(menu->isVisible());
    QAction* cascade = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text().remove(QLatin1Char('&')) == QLatin1String("Cascade"))
            cascade = action;
    }
    QVERIFY(cascade && cascade->isEnabled());
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(cascade).center());
    QTRY_VERIFY(!menu->isVisible());
    // The window furthest down and right.
    QMdiSubWindow* last = subs.first();
    for (QMdiSubWindow* sub : qAsConst(subs)) {
        if (sub->x() + sub->y() > last->x() + last->y())
            last = sub;
    }
    QWidget* viewport = area->viewport();
    // Larger than the part the user sees once cascaded (the check is not idle).
    QVERIFY2(!scroll->viewport()->rect().contains(last->geometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(last->x()).arg(last->y()).arg(last->width()).arg(last->height())));
    // The area grows to hold it, far corner and all, and the scroll area around it scrolls there:
    // the whole window with its title bar's close button is within the user's reach.
    QTRY_VERIFY2(viewport->rect().contains(last->geometry().bottomRight())
                     && scroll->horizontalScrollBar()->maximum() + scroll->viewport()->width() >= last->geometry().right()
                     && scroll->verticalScrollBar()->maximum() + scroll->viewport()->height() >= last->geometry().bottom(),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                .arg(last->x()).arg(last->y()).arg(last->width()).arg(last->height())
                                .arg(viewport->width()).arg(viewport->height())));
    area->closeAllSubWindows();
    QTRY_VERIFY(subs.first().isNull() && subs.last().isNull());
    m_poWindow->poDetectedDock()->hide();
}

void TestMainWindow::closing()
{
    m_eAnswer = QMessageBox::No;
    QVERIFY(!m_poWindow->close());
    QVERIFY(m_poWindow->isVisible());
    QVERIFY(TSingleton<DeviceManager>::exists());
    m_eAnswer = QMessageBox::Yes;
    QVERIFY(m_poWindow->close());
    QVERIFY(!TSingleton<DeviceManager>::exists());
    QCOMPARE(nPrompts(QStringLiteral("About to close")), 2);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
