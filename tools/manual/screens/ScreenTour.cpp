#include "ScreenTour.h"

#include "PromptScript.h"
#include "SimProcess.h"
#include "WhileUpdating.h"
#include "app/LanguageMenu.h"
#include "app/MainWindow.h"
#include "app/MainWindowUi.h"
#include "app/StartScreen.h"
#include "app/StartScreenUi.h"
#include "app/devicemanager/DeviceDetectedGui.h"
#include "app/devicemanager/DeviceDetectedUi.h"
#include "app/devicemanager/DeviceManagerGui.h"
#include "app/devicemanager/DeviceManagerUi.h"
#include "utils/FilterLineEdit.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <cstdio>

namespace {

// The model rows of the found sensors' list (first column) and the device tree.
QTreeWidgetItem* poRow(QTreeWidget* tree, const QString& text)
{
    const QList<QTreeWidgetItem*> rows = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive, 0);
    return rows.isEmpty() ? nullptr : rows.first();
}

void vDoubleClick(QTreeWidget* tree, QTreeWidgetItem* row)
{
    tree->scrollToItem(row);
    const QPoint at = tree->visualItemRect(row).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

} // namespace

ScreenTour::ScreenTour(const Options& options)
    : m_oOptions(options)
{
}

ScreenTour::~ScreenTour()
{
    m_poWindow.reset();
    for (SimProcess* simulator : {m_poEskar.get(), m_poQuenna.get(), m_poDov.get(), m_poDiscovery.get()})
        if (simulator)
            simulator->vWrite("quit");
}

bool ScreenTour::bWaitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QTest::qWait(20);
    return done();
}

void ScreenTour::vDwell(int ms)
{
    QTest::qWait(ms);
}

void ScreenTour::vDwellAfterUpdating(int ms)
{
    if (!bWaitFor([] { return !bUpdatingShown(); }, 60000))
        std::fprintf(stderr, "kalvio-screens: a window stays busy (its \"updating...\" pop-up is up)\n");
    vDwell(ms);
}

void ScreenTour::vShot(const QString& name, QWidget* widget)
{
    const QString current = m_poWindow->poLanguages()->oCurrentLanguage();
    QStringList languages = m_oOptions.oLanguages;
    if (languages.removeAll(current) > 0)
        languages << current;
    for (const QString& language : languages) {
        vSwitchLanguage(language);
        vDwell(100);
        const QString path = QDir(m_oOptions.oOutput)
                                 .filePath(QString(m_oOptions.oPattern)
                                               .replace(QLatin1String("{language}"), language)
                                               .replace(QLatin1String("{name}"), name));
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (widget && widget->grab().save(path)) {
            m_oSaved << path;
            std::printf("kalvio-screens: %s\n", qPrintable(path));
            std::fflush(stdout);
        } else {
            vSkip(name, QStringLiteral("cannot save %1").arg(path));
        }
    }
}

void ScreenTour::vSkip(const QString& name, const QString& why)
{
    m_oMissing << name;
    std::fprintf(stderr, "kalvio-screens: no picture %s: %s\n", qPrintable(name), qPrintable(why));
}

bool ScreenTour::bStartSimulators()
{
    const auto start = [](std::unique_ptr<SimProcess>& simulator, const QString& program,
                          const QStringList& arguments) {
        simulator = std::make_unique<SimProcess>();
        if (!simulator->bStart(program, arguments)) {
            std::fprintf(stderr, "kalvio-screens: %s did not start\n", qPrintable(program));
            simulator.reset();
        }
    };
    const auto device = [this](const char* name) {
        return QDir(m_oOptions.oDevices).filePath(QString::fromLatin1(name));
    };
    start(m_poEskar, QStringLiteral("kalvio-sim-iolink"), {QStringLiteral("--device"), device("eskar-laser.json")});
    start(m_poQuenna, QStringLiteral("kalvio-sim-iolink"), {QStringLiteral("--device"), device("quenna-reflex.json")});
    start(m_poDov, QStringLiteral("kalvio-sim-dov"),
          {QStringLiteral("--device"), device("dov-tesk.json"), QStringLiteral("--address"), QStringLiteral("auto")});
    if (SimProcess::bInTestNamespace())
        start(m_poDiscovery, QStringLiteral("kalvio-sim-kora"), {QStringLiteral("--device"), device("kora-tesk.json")});
    QStringList ports;
    for (SimProcess* master : {m_poEskar.get(), m_poQuenna.get()})
        if (master)
            ports << master->oFirstLine() + QStringLiteral("=FTDI");
    qputenv("KALVIO_EXTRA_PORTS", ports.join(QLatin1Char(',')).toLocal8Bit());
    return m_poEskar || m_poQuenna;
}

void ScreenTour::vRun()
{
    bStartSimulators();
    m_poWindow = std::make_unique<AppCore::MainWindow>(nullptr, m_oOptions.oProgram);
    m_poWindow->resize(m_oOptions.oSize);
    m_poWindow->show();
    if (!QTest::qWaitForWindowExposed(m_poWindow.get()))
        std::fprintf(stderr, "kalvio-screens: the main window was not shown\n");
    vSwitchLanguage(m_oOptions.oLanguages.first());
    vMainWindow();
    vDeviceTree();
    vSearch();
    vChartWindow();
    vRecordWindow();
    vNetworkWindow();
    vDwell(200);
}

// The docks give the sensor windows room (File -> Connect to Device and Detect Devices).
void ScreenTour::vShowDocks(bool show)
{
    m_poWindow->poDeviceTreeDock()->setVisible(show);
    m_poWindow->poDetectedDock()->setVisible(show);
    vDwell(100);
}

QWidget* ScreenTour::poSensorWindow(QMdiSubWindow* sub) const
{
    return sub ? sub->widget() : nullptr;
}

// As the user switches: the entry of the Language menu (the built-in English one has no code).
void ScreenTour::vSwitchLanguage(const QString& code)
{
    if (m_poWindow->poLanguages()->oCurrentLanguage() == code)
        return;
    for (QAction* entry : m_poWindow->poLanguages()->poGroup()->actions()) {
        const QString of = AppCore::LanguageMenu::oCodeOfAction(entry);
        if (of == code || (of.isEmpty() && code == QLatin1String("en")))
            entry->trigger();
    }
}

void ScreenTour::vMainWindow()
{
    vDwell(300);
    vShot(QStringLiteral("main-window"), m_poWindow.get());
    vMenu(QStringLiteral("file-menu"), m_poWindow->poUi()->menuFile);
    vMenu(QStringLiteral("language-menu"), m_poWindow->poUi()->menuSettings);
    vMenu(QStringLiteral("help-menu"), m_poWindow->poUi()->menuHelp);
}

// A menu of the menu bar opened as the user opens it, its picture taken in every language.
void ScreenTour::vMenu(const QString& name, QMenu* menu)
{
    QMenuBar* bar = m_poWindow->menuBar();
    const QRect at = bar->actionGeometry(menu->menuAction());
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, at.center());
    if (!bWaitFor([menu] { return menu->isVisible(); }, 3000))
        return vSkip(name, QStringLiteral("the menu did not open"));
    vShot(name, menu);
    menu->hide();
    vDwell(100);
}

void ScreenTour::vDeviceTree()
{
    AppCore::StartScreen* start = m_poWindow->poStartScreen();
    auto* connect = start ? start->findChild<QToolButton*>(QStringLiteral("ConnectToDevice")) : nullptr;
    if (connect)
        QTest::mouseClick(connect, Qt::LeftButton);
    // The laser distance sensors found by the search field, as the user types.
    AppCore::DeviceManagerSystem::DeviceManagerUi* tree = m_poWindow->poDeviceTreeDock()->poUi();
    tree->searchFilter->clear();
    QTest::keyClicks(tree->searchFilter, QStringLiteral("ESL"));
    vDwell(200);
    vShot(QStringLiteral("device-tree"), m_poWindow->poDeviceTreeDock());
    tree->searchFilter->clear();
}

void ScreenTour::vSearch()
{
    AppCore::DeviceManagerSystem::DeviceDetectedUi* dock = m_poWindow->poDetectedDock()->poUi();
    dock->connectionType->setCurrentIndex(m_poDiscovery ? 0 : 2);
    QTest::mouseClick(dock->pushButtonStartSearching, Qt::LeftButton);
    const int expected = (m_poEskar ? 1 : 0) + (m_poQuenna ? 1 : 0) + (m_poDiscovery ? 1 : 0);
    const bool found = bWaitFor([dock, expected] { return dock->treeWidget->topLevelItemCount() >= expected; }, 60000);
    vShot(QStringLiteral("search"), m_poWindow.get());
    if (dock->pushButtonStartSearching->accessibleName() == QLatin1String("Stop"))
        QTest::mouseClick(dock->pushButtonStartSearching, Qt::LeftButton);
    if (!found)
        std::fprintf(stderr, "kalvio-screens: the search found %d of %d sensors\n",
                     dock->treeWidget->topLevelItemCount(), expected);
}

QMdiSubWindow* ScreenTour::poOpenFound(const QString& where)
{
    QTreeWidget* found = m_poWindow->poDetectedDock()->poUi()->treeWidget;
    QTreeWidgetItem* row = nullptr;
    for (int i = 0; i < found->topLevelItemCount() && !row; ++i)
        if (found->topLevelItem(i)->text(1) == where)
            row = found->topLevelItem(i);
    if (!row)
        return nullptr;
    QMdiArea* area = m_poWindow->mdiArea();
    const int before = area->subWindowList().size();
    vDoubleClick(found, row);
    if (!bWaitFor([area, before] { return area->subWindowList().size() > before; }, 10000))
        return nullptr;
    return area->subWindowList(QMdiArea::CreationOrder).last();
}

void ScreenTour::vAnswerDirection(const std::function<void(QDialog*)>& dialog)
{
    // A dialog that did not come is no longer waited for once the next one is.
    delete m_poDirectionPoll.data();
    m_poDirectionPoll = answerWindowDialog(QStringLiteral("connectionSwitchingDialog"), QStringLiteral("sensorToPc"),
                                           dialog, this);
}

// The port as the user picks it; the direction dialog of a connection is answered
// "Sensor -> PC", after `dialog` has seen it.
void ScreenTour::vPickPort(QWidget* window, int index, const std::function<void(QDialog*)>& dialog)
{
    auto* ports = window->findChild<QComboBox*>(QStringLiteral("portSelection"));
    if (!ports || index < 0 || index >= ports->count())
        return;
    if (index > 1)
        vAnswerDirection(dialog);
    ports->setCurrentIndex(index);
    emit ports->activated(index);
}

int ScreenTour::nPortIndex(QWidget* window, const QString& port)
{
    auto* ports = window->findChild<QComboBox*>(QStringLiteral("portSelection"));
    return ports ? ports->findText(port) : -1;
}

void ScreenTour::vChartWindow()
{
    const QStringList names = {QStringLiteral("presentation"), QStringLiteral("chart-window"),
                               QStringLiteral("direction")};
    if (!m_poEskar) {
        for (const QString& name : names)
            vSkip(name, QStringLiteral("no simulated Eskar sensor"));
        return;
    }
    QMdiSubWindow* sub = poOpenFound(m_poEskar->oFirstLine());
    if (!sub) {
        for (const QString& name : names)
            vSkip(name, QStringLiteral("the search did not find the Eskar sensor"));
        return;
    }
    vDwellAfterUpdating(1000);
    vShot(QStringLiteral("presentation"), m_poWindow.get());
    vMenu(QStringLiteral("window-menu"), m_poWindow->poUi()->windowMenu);

    // Window -> Presentation Mode off: the parameter tree shows.
    m_poWindow->poPresentationAction()->trigger();
    vShowDocks(false);
    vDwell(1500);
    vShot(QStringLiteral("chart-window"), m_poWindow.get());
    QWidget* window = poSensorWindow(sub);
    vToolButtons(window, QStringLiteral("chart"));
    // The strip under the chart: the whole history, the part shown, pages and zoom.
    if (auto* reset = window->findChild<QPushButton*>(QStringLiteral("resetButton")))
        vShot(QStringLiteral("chart-timeline"), reset->parentWidget()->parentWidget());
    // A plot with the zoom buttons beside it.
    if (auto* zoom = window->findChild<QPushButton*>(QStringLiteral("zoomInButton")))
        vShot(QStringLiteral("chart-plot"), zoom->parentWidget()->parentWidget());

    // Offline and connected again from the port list: the direction dialog asks.
    auto asked = std::make_shared<bool>(false);
    const int port = nPortIndex(window, m_poEskar->oFirstLine());
    vPickPort(window, 0, nullptr);
    vDwell(500);
    vPickPort(window, port, [this, asked](QDialog* dialog) {
        *asked = true;
        vShot(QStringLiteral("direction"), dialog);
    });
    if (!bWaitFor([asked] { return *asked; }, 15000))
        vSkip(QStringLiteral("direction"), QStringLiteral("no direction dialog"));
    vDwellAfterUpdating(1500);
}

void ScreenTour::vRecordWindow()
{
    if (!m_poQuenna)
        return vSkip(QStringLiteral("record-window"), QStringLiteral("no simulated Quenna sensor"));
    vShowDocks(true);
    QMdiSubWindow* sub = poOpenFound(m_poQuenna->oFirstLine());
    vShowDocks(false);
    if (!sub)
        return vSkip(QStringLiteral("record-window"), QStringLiteral("the search did not find the Quenna sensor"));
    vDwellAfterUpdating(1000);
    vShot(QStringLiteral("record-window"), m_poWindow.get());
    vToolButtons(poSensorWindow(sub), QStringLiteral("record"));
}

// The networked sensor's window from the device tree, connected to the address typed in.
void ScreenTour::vNetworkWindow()
{
    if (!m_poDov)
        return vSkip(QStringLiteral("dov-window"), QStringLiteral("no simulated networked sensor"));
    const QString address = m_poDov->oFirstLine().mid(6).section(QLatin1Char(':'), 0, 0);
    vShowDocks(true);
    auto* filter = m_poWindow->poDeviceTreeDock()->findChild<QLineEdit*>();
    QTreeWidget* tree = m_poWindow->poDeviceTreeDock()->poUi()->SensorFamily;
    if (filter) {
        filter->clear();
        QTest::keyClicks(filter, QStringLiteral("TESK"));
    }
    QMdiArea* area = m_poWindow->mdiArea();
    const int before = area->subWindowList().size();
    QTreeWidgetItem* model = poRow(tree, QStringLiteral("TESK"));
    if (model)
        vDoubleClick(tree, model);
    if (filter)
        filter->clear();
    vShowDocks(false);
    if (!model || !bWaitFor([area, before] { return area->subWindowList().size() > before; }, 10000))
        return vSkip(QStringLiteral("dov-window"), QStringLiteral("no TESK in the device tree"));
    QWidget* window = poSensorWindow(area->subWindowList(QMdiArea::CreationOrder).last());
    auto* edit = window->findChild<QLineEdit*>(QStringLiteral("ipAddress"));
    auto* connect = window->findChild<QPushButton*>(QStringLiteral("connectButton"));
    if (!edit || !connect)
        return vSkip(QStringLiteral("dov-window"), QStringLiteral("no address field"));
    edit->clear();
    QTest::keyClicks(edit, address);
    vAnswerDirection(nullptr);
    QTest::mouseClick(connect, Qt::LeftButton);
    vDwellAfterUpdating(3000);
    vShot(QStringLiteral("dov-window"), m_poWindow.get());
    vToolButtons(window, QStringLiteral("dov"));
}

// Every button of the window's tool bars on its own ("<prefix>-<action>"), for the manual's tables
// of buttons; their tool tips in each language go to the output, for whoever writes the tables.
void ScreenTour::vToolButtons(QWidget* window, const QString& prefix)
{
    QList<QPair<QString, QToolButton*>> buttons;
    for (QToolBar* bar : window->findChildren<QToolBar*>()) {
        if (!bar->isVisible())
            continue;
        for (QAction* action : bar->actions()) {
            auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
            if (button && button->isVisible() && !action->objectName().isEmpty())
                buttons << qMakePair(prefix + QLatin1Char('-') + action->objectName(), button);
        }
    }
    for (const auto& button : buttons)
        vShot(button.first, button.second);
    const QString current = m_poWindow->poLanguages()->oCurrentLanguage();
    for (const QString& language : m_oOptions.oLanguages) {
        vSwitchLanguage(language);
        vDwell(100);
        for (const auto& button : buttons)
            std::printf("kalvio-screens: button %s %s: \"%s\" / \"%s\"\n", qPrintable(language),
                        qPrintable(button.first), qPrintable(button.second->text()),
                        qPrintable(button.second->toolTip()));
    }
    vSwitchLanguage(current);
    std::fflush(stdout);
}
