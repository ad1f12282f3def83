#include "ScreenTour.h"

#include "AllFamilyRows.h"
#include "FitCheck.h"
#include "LanguagePick.h"
#include "MissedTranslations.h"
#include "PromptScript.h"
#include "SanitizedDeadline.h"
#include "ShippedCatalogue.h"
#include "ShownTexts.h"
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
#include "app/communication/ComPortResourceManager.h"
#include "app/devicemanager/DeviceManager.h"
#include "utils/TSingleton.h"
#include "utils/FilterLineEdit.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

// The model rows of the found sensors' list (first column) and the device tree; in the device
// tree the row of `plugin` (its third column) where one is named.
QTreeWidgetItem* poRow(QTreeWidget* tree, const QString& text, const QString& plugin = QString())
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->text(0) == text && (plugin.isEmpty() || (*it)->text(2) == plugin))
            return *it;
    }
    return nullptr;
}

void vDoubleClick(QTreeWidget* tree, QTreeWidgetItem* row)
{
    tree->scrollToItem(row);
    const QPoint at = tree->visualItemRect(row).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// A sensor window's port list (the register sensors' window names its own).
QComboBox* poPortList(QWidget* window)
{
    auto* ports = window->findChild<QComboBox*>(QStringLiteral("portSelection"));
    return ports ? ports : window->findChild<QComboBox*>(QStringLiteral("ConnectionControlBox"));
}

} // namespace

ScreenTour::ScreenTour(const Options& options)
    : m_oOptions(options)
{
    m_oClock.start();
}

ScreenTour::~ScreenTour()
{
    m_poWindow.reset();
    for (SimProcess* simulator : {m_poEskar.get(), m_poQuenna.get(), m_poDov.get(), m_poDiscovery.get()})
        if (simulator)
            simulator->vWrite("quit");
}

// The waits for a plug-in's window (its row, its opening, its connect, its texts' fit) are given
// as the plain build takes them; nDeadlineMs lengthens them in the sanitizer's build, where the
// tool runs too (with whole stacks under the tour test).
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

void ScreenTour::vShot(const QString& name, QWidget* widget, const std::function<void(const QString&)>& taken)
{
    const QString current = m_poWindow->poLanguages()->oCurrentLanguage();
    QStringList languages = m_oOptions.oLanguages;
    if (languages.removeAll(current) > 0)
        languages << current;
    for (const QString& language : languages) {
        vSwitchLanguage(language);
        // The windows measure their columns and labels for the new texts in the passes of the
        // event loop that follow the switch (a loaded machine takes longer over them, the
        // sanitizer's build longer still): the picture waits until nothing shows cut, at most
        // 2.5 s, as the fit test does.
        bWaitFor([widget] { return !widget || FitCheck::oFindings(widget).isEmpty(); }, nDeadlineMs(2500));
        vDwell(100);
        const QString path = QDir(m_oOptions.oOutput)
                                 .filePath(QString(m_oOptions.oPattern)
                                               .replace(QLatin1String("{language}"), language)
                                               .replace(QLatin1String("{name}"), name));
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (widget && widget->grab().save(path)) {
            m_oSaved << path;
            std::printf("kalvio-screens: %s (%.1f s)\n", qPrintable(path), m_oClock.elapsed() / 1000.0);
            std::fflush(stdout);
        } else {
            vSkip(name, QStringLiteral("cannot save %1").arg(path));
        }
        if (taken)
            taken(language);
    }
}

void ScreenTour::vSkip(const QString& name, const QString& why)
{
    m_oMissing << name;
    std::fprintf(stderr, "kalvio-screens: no picture %s (%.1f s into the tour): %s\n", qPrintable(name),
                 m_oClock.elapsed() / 1000.0, qPrintable(why));
}

bool ScreenTour::bStartSimulators()
{
    const auto start = [this](std::unique_ptr<SimProcess>& simulator, const QString& program,
                          const QStringList& arguments) {
        simulator = std::make_unique<SimProcess>();
        if (!simulator->bStart(program, arguments)) {
            std::fprintf(stderr, "kalvio-screens: %s did not start\n", qPrintable(program));
            simulator.reset();
        } else {
            m_oSimulators << simulator.get();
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

void ScreenTour::vWatchDialogs()
{
    // The dialog up now: the direction dialog of a connection when there is one, found among
    // the windows shown or not (one closed before its own event loop ran still waits in it), else
    // the modal dialog.
    struct Watched
    {
        QPointer<QWidget> dialog;
        QElapsedTimer up;
        bool answered = false;
        bool told = false;
    };
    auto watched = std::make_shared<Watched>();
    auto* watch = new QTimer(this);
    connect(watch, &QTimer::timeout, this, [this, watched] {
        QWidget* dialog = QApplication::activeModalWidget();
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (qobject_cast<QDialog*>(top) && top->objectName() == QLatin1String("connectionSwitchingDialog"))
                dialog = top;
        }
        if (dialog != watched->dialog) {
            watched->dialog = dialog;
            watched->up.start();
            watched->answered = false;
            watched->told = false;
            return;
        }
        if (!dialog)
            return;
        const bool direction = dialog->objectName() == QLatin1String("connectionSwitchingDialog");
        const double seconds = watched->up.elapsed() / 1000.0;
        // A direction dialog the tour did not expect is answered once it has waited 10 s.
        if (direction && seconds >= 10 && !watched->answered) {
            watched->answered = true;
            if (auto* button = dialog->findChild<QPushButton*>(QStringLiteral("sensorToPc"))) {
                std::fprintf(stderr, "kalvio-screens: the direction dialog waited unanswered (%.1f s into the tour), "
                                     "answered \"Sensor -> PC\"\n",
                             m_oClock.elapsed() / 1000.0);
                button->click();
            }
            return;
        }
        if (!direction && seconds >= 30 && !watched->told) {
            std::fprintf(stderr, "kalvio-screens: %s \"%s\" (%s) up for 30 s (%.1f s into the tour)\n",
                         dialog->metaObject()->className(), qPrintable(dialog->objectName()),
                         qPrintable(dialog->windowTitle()), m_oClock.elapsed() / 1000.0);
            watched->told = true;
        }
        // Still there: nothing the tour does can end it, and every later picture would wait on it.
        // (A window's "updating..." pop-up ends with its work, which waits for answers in time.)
        const bool busy = dialog->objectName() == QLatin1String("DataFrameSenderUi");
        if (!busy && seconds >= (direction ? 30 : 50))
            vStopAt(dialog, seconds);
    });
    watch->start(1000);
}

void ScreenTour::vStopAt(QWidget* dialog, double seconds)
{
    QString window = QStringLiteral("no sensor window");
    if (m_poWindow) {
        QMdiArea* area = m_poWindow->mdiArea();
        QMdiSubWindow* sub = area->activeSubWindow();
        if (!sub && !area->subWindowList().isEmpty())
            sub = area->subWindowList(QMdiArea::CreationOrder).last();
        if (sub)
            window = QStringLiteral("the window \"%1\"").arg(sub->windowTitle());
    }
    std::fprintf(stderr,
                 "kalvio-screens: the tour stops at %s (%.1f s into the tour): %s waits on its dialog %s \"%s\" "
                 "(%s), %s, unanswered for %.0f s; the pictures after %s are not taken\n",
                 qPrintable(m_oAt), m_oClock.elapsed() / 1000.0, qPrintable(window), dialog->metaObject()->className(),
                 qPrintable(dialog->objectName()), qPrintable(dialog->windowTitle()),
                 dialog->isVisible() ? "shown" : "no longer shown but still in its own event loop", seconds,
                 qPrintable(m_oAt));
    std::fflush(stdout);
    std::fflush(stderr);
    for (const QPointer<SimProcess>& simulator : m_oSimulators)
        if (simulator)
            simulator->vWrite("quit");
    // The dialog's loop holds the tour's own steps beneath it: nothing unwinds them.
    std::_Exit(3);
}

void ScreenTour::vRun()
{
    vWatchDialogs();
    bStartSimulators();
    m_poWindow = std::make_unique<AppCore::MainWindow>(nullptr, m_oOptions.oProgram);
    m_poWindow->resize(m_oOptions.oSize);
    m_poWindow->show();
    if (!QTest::qWaitForWindowExposed(m_poWindow.get()))
        std::fprintf(stderr, "kalvio-screens: the main window was not shown\n");
    vSwitchLanguage(m_oOptions.oLanguages.first());
    if (m_oOptions.bEveryPlugin)
        return vEveryPlugin();
    vMainWindow();
    vDeviceTree();
    vSearch();
    vChartWindow();
    vRecordWindow();
    vNetworkWindow();
    vFamilyWindows();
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
    if (m_poMissed)
        m_poMissed->vListen(code != QLatin1String("en"));
    vPickLanguage(m_poWindow.get(), code);
    // The switch reaches the windows as posted events: until they are delivered every window
    // still shows (and fits) the texts of the language before, so whatever looks at the windows
    // next would look at those.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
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
    m_oAt = QStringLiteral("search");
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
    QComboBox* ports = poPortList(window);
    if (!ports || index < 0 || index >= ports->count())
        return;
    if (index > 0)
        vAnswerDirection(dialog);
    ports->setCurrentIndex(index);
    emit ports->activated(index);
}

int ScreenTour::nPortIndex(QWidget* window, const QString& port)
{
    QComboBox* ports = poPortList(window);
    return ports ? ports->findText(port) : -1;
}

void ScreenTour::vChartWindow()
{
    m_oAt = QStringLiteral("chart-window");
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
    m_oAt = QStringLiteral("record-window");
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
    m_oAt = QStringLiteral("dov-window");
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

// One window of each group of families that the search does not open from the found sensors: its
// simulated device started on a pseudo-terminal of its own, the port listed for the windows.
void ScreenTour::vFamilyWindows()
{
    struct Family
    {
        const char* picture;
        const char* engine;
        const char* device;
        const char* model;
    };
    static const Family screens[] = {
        {"hesta-window", "kalvio-sim-slash", "hesta-colour.json", "HC 30-R3"},
        {"fenno-window", "kalvio-sim-slash", "fenno-colour.json", "FC 30 colour sensor"},
        {"kemo-window", "kalvio-sim-slash", "kemo-digital.json", "KS 30-D2"},
        {"torna-window", "kalvio-sim-nfc", "torna-roller.json", "Torna roller sensor"},
        {"folvar-window", "kalvio-sim-folvarr", "folvar-type6.json", "FV 60-3"},
        {"amsel-window", "kalvio-sim-amsel", "amsel-plain.json", "RKS 20"},
    };
    const QByteArray ports = qgetenv("KALVIO_EXTRA_PORTS");
    for (const Family& screen : screens) {
        const QString name = QString::fromLatin1(screen.picture);
        SimProcess simulator;
        if (!simulator.bStart(QString::fromLatin1(screen.engine),
                              {QStringLiteral("--device"), QDir(m_oOptions.oDevices).filePath(QString::fromLatin1(screen.device))})) {
            vSkip(name, QStringLiteral("%1 did not start").arg(QLatin1String(screen.engine)));
            continue;
        }
        m_oSimulators << &simulator;
        // Listed as a port plugged in now: the port list is scanned again.
        qputenv("KALVIO_EXTRA_PORTS", ports.isEmpty() ? simulator.oFirstLine().toLocal8Bit()
                                                      : ports + ',' + simulator.oFirstLine().toLocal8Bit());
        TSingleton<AppCore::DeviceManagerSystem::DeviceManager>::instance()->poPortInventory()->vRescan();
        FamilyScreen family;
        family.name = name;
        family.model = QString::fromLatin1(screen.model);
        family.simulator = &simulator;
        vFamilyWindow(family);
        simulator.vWrite("quit");
    }
    qputenv("KALVIO_EXTRA_PORTS", ports);
}

// One window of every shipped plug-in (the rows the all-families test opens), each connected to
// its own simulated device and taken in every language as "<language>/<plug-in>.png". What
// stays English in another language is printed and kept in english-left.txt of the output.
void ScreenTour::vEveryPlugin()
{
    if (m_poWindow->poPresentationAction()->isChecked())
        m_poWindow->poPresentationAction()->trigger();
    const QByteArray ports = qgetenv("KALVIO_EXTRA_PORTS");
    QStringList left;
    QStringList fit;  // what of each window shows cut (FitCheck)
    // Asked after the language's own catalogues: hears what none of them translates.
    m_poMissed = std::make_unique<MissedTranslations>();
    QCoreApplication::installTranslator(m_poMissed.get());
    for (const AllFamilies::Row& row : AllFamilies::rows()) {
        const QString name = QLatin1String(row.family);
        if (!m_oOptions.oOnly.isEmpty() && !m_oOptions.oOnly.contains(name))
            continue;
        const QString device = QDir(m_oOptions.oDevices).filePath(QLatin1String(row.device));
        SimProcess simulator;
        if (!simulator.bStart(QLatin1String(row.simulator), QStringList{QStringLiteral("--device"), device} + row.knobs)) {
            vSkip(name, QStringLiteral("%1 did not start").arg(QLatin1String(row.simulator)));
            continue;
        }
        m_oSimulators << &simulator;
        if (!row.bNetwork()) {
            const QByteArray port = (simulator.oFirstLine() + (row.bFtdi() ? QStringLiteral("=FTDI") : QString())).toLocal8Bit();
            qputenv("KALVIO_EXTRA_PORTS", ports.isEmpty() ? port : ports + ',' + port);
            TSingleton<AppCore::DeviceManagerSystem::DeviceManager>::instance()->poPortInventory()->vRescan();
        }
        const QSet<QString> fixed = AllFamilies::fixedTexts(row, m_oOptions.oProgram, device, simulator);
        std::map<QString, QList<ShownTexts::Text>> shown;
        FamilyScreen screen;
        screen.name = name;
        screen.model = QLatin1String(row.model);
        screen.plugin = ShippedCatalogue::oPluginName(name);
        screen.simulator = &simulator;
        screen.network = row.bNetwork();
        screen.besideDock = true;
        QStringList missed;
        screen.taken = [this, &shown, &missed, &fixed, &fit, name](const QString& language) {
            shown[language] = ShownTexts::oCollect(m_poWindow.get());
            for (const QString& found : FitCheck::oFindings(m_poWindow.get()))
                fit << QStringLiteral("%1 %2 %3").arg(name, language, found);
            // What the window asked in the language that no catalogue translates, where the user
            // reads it: shown in the window, or a sentence (a message, a help text). Qt's own
            // texts (a shortcut's key names, an image reader's errors) come from Qt's catalogues,
            // and a word asked but never shown (an action's identifier) is read by nobody.
            QSet<QString> seen;
            for (const ShownTexts::Text& text : shown[language])
                seen << text.text;
            static const QRegularExpression qtOwn(QStringLiteral("^Q[A-Z]\\w*$"));
            static const QRegularExpression sentence(QStringLiteral("\\p{L}+\\s+\\p{L}+\\s+\\p{L}+"));
            for (const QString& asked : m_poMissed->oAsked()) {
                const QString context = asked.section(QStringLiteral(": "), 0, 0);
                const QString text = asked.section(QStringLiteral(": "), 1);
                if (qtOwn.match(context).hasMatch() || !ShownTexts::bReadsEnglish(text, fixed))
                    continue;
                if (seen.contains(text) || sentence.match(text).hasMatch())
                    missed << language + QStringLiteral(" untranslated ") + asked;
            }
            m_poMissed->vClear();
        };
        vFamilyWindow(screen);
        simulator.vWrite("quit");
        const auto english = shown.find(QStringLiteral("en"));
        for (const auto& language : shown) {
            if (english == shown.end() || language.first == english->first)
                continue;
            for (const QString& text : ShownTexts::oEnglishLeft(english->second, language.second, fixed)) {
                left << QStringLiteral("%1 %2 %3").arg(name, language.first, text);
                std::fprintf(stderr, "kalvio-screens: English in %s: %s\n", qPrintable(language.first),
                             qPrintable(left.last()));
            }
        }
        for (const QString& text : missed) {
            left << name + QLatin1Char(' ') + text;
            std::fprintf(stderr, "kalvio-screens: %s\n", qPrintable(left.last()));
        }
    }
    qputenv("KALVIO_EXTRA_PORTS", ports);
    QFile list(QDir(m_oOptions.oOutput).filePath(QStringLiteral("english-left.txt")));
    if (list.open(QIODevice::WriteOnly | QIODevice::Truncate))
        list.write(left.join(QLatin1Char('\n')).toUtf8() + (left.isEmpty() ? "" : "\n"));
    QCoreApplication::removeTranslator(m_poMissed.get());
    QFile cuts(QDir(m_oOptions.oOutput).filePath(QStringLiteral("fit.txt")));
    if (cuts.open(QIODevice::WriteOnly | QIODevice::Truncate))
        cuts.write(fit.join(QLatin1Char('\n')).toUtf8() + (fit.isEmpty() ? "" : "\n"));
}

// Connects the window as the user does; true once the device has answered and the window's
// read that follows has ended.
bool ScreenTour::bConnectFamily(QWidget* window, const FamilyScreen& screen)
{
    SimProcess* simulator = screen.simulator;
    const auto answered = [simulator] {
        return !simulator->oLines(QStringLiteral("RX ")).isEmpty() || !simulator->oLines(QStringLiteral("REQ ")).isEmpty();
    };
    const auto settled = [] { return !bUpdatingShown() && !QApplication::activeModalWidget(); };
    if (screen.network) {
        auto* edit = window->findChild<QLineEdit*>(QStringLiteral("ipAddress"));
        auto* connect = window->findChild<QPushButton*>(QStringLiteral("connectButton"));
        if (!edit || !connect)
            return false;
        edit->clear();
        QTest::keyClicks(edit, simulator->oFirstLine().section(QLatin1Char(' '), 1).section(QLatin1Char(':'), 0, 0));
        vAnswerDirection(nullptr);
        QTest::mouseClick(connect, Qt::LeftButton);
        return bWaitFor([&] { return answered() && settled(); }, nDeadlineMs(60000));
    }
    const QString port = simulator->oFirstLine();
    if (!bWaitFor([window, port] { return nPortIndex(window, port) > 0; }, nDeadlineMs(10000))) {
        QStringList listed;
        if (QComboBox* ports = poPortList(window))
            for (int i = 0; i < ports->count(); ++i)
                listed << ports->itemText(i);
        std::fprintf(stderr, "kalvio-screens: %s is not in the window's port list (%s)\n", qPrintable(port),
                     qPrintable(listed.join(QLatin1String(", "))));
        return false;
    }
    vPickPort(window, nPortIndex(window, port), nullptr);
    return bWaitFor([&] { return answered() && settled(); }, nDeadlineMs(60000));
}

void ScreenTour::vFamilyWindow(const FamilyScreen& screen)
{
    const QString& name = screen.name;
    m_oAt = name;
    vShowDocks(true);
    auto* filter = m_poWindow->poDeviceTreeDock()->findChild<QLineEdit*>();
    QTreeWidget* tree = m_poWindow->poDeviceTreeDock()->poUi()->SensorFamily;
    if (filter) {
        filter->clear();
        QTest::keyClicks(filter, screen.model);
    }
    QMdiArea* area = m_poWindow->mdiArea();
    const int before = area->subWindowList().size();
    // The tree is built again while it filters: the row looked for until it stands.
    QTreeWidgetItem* row = nullptr;
    bWaitFor([&] { return (row = poRow(tree, screen.model, screen.plugin)) != nullptr; }, nDeadlineMs(5000));
    if (row)
        vDoubleClick(tree, row);
    if (filter)
        filter->clear();
    vShowDocks(false);
    if (!row || !bWaitFor([area, before] { return area->subWindowList().size() > before; }, nDeadlineMs(10000)))
        return vSkip(name, QStringLiteral("no %1 in the device tree").arg(screen.model));
    QMdiSubWindow* sub = area->subWindowList(QMdiArea::CreationOrder).last();
    if (screen.besideDock)
        m_poWindow->poDetectedDock()->show();
    else
        sub->showMaximized();
    QWidget* window = poSensorWindow(sub);
    // A message the window shows on its way (a question, a warning) is printed and answered with
    // its default button, so that the tour never waits on a box nobody reads.
    QTimer messages;
    connect(&messages, &QTimer::timeout, this, [] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (modal && !box)
            std::fprintf(stderr, "kalvio-screens: modal %s \"%s\" (%s)\n", modal->metaObject()->className(),
                         qPrintable(modal->objectName()), qPrintable(modal->windowTitle()));
        if (!box)
            return;
        std::fprintf(stderr, "kalvio-screens: message \"%s\" answered\n", qPrintable(box->text()));
        if (QAbstractButton* button = box->defaultButton() ? box->defaultButton() : box->buttons().value(0))
            button->click();
        else
            box->reject();
    });
    messages.start(300);
    const bool connected = bConnectFamily(window, screen);
    vDwell(2500);
    if (connected)
        vShot(name, m_poWindow.get(), screen.taken);
    else
        vSkip(name, QStringLiteral("the window did not connect (%1)").arg(window->windowTitle()));
    // Offline, then closed; a question on closing is answered as it asks.
    vPickPort(window, 0, nullptr);
    vDwell(500);
    QPointer<QMdiSubWindow> closing(sub);
    sub->close();
    bWaitFor([closing] {
        if (QWidget* modal = QApplication::activeModalWidget())
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
        return closing.isNull() || !closing->isVisible();
    }, 10000);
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
