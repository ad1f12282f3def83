// Every plug-in of the program folder in one program, the user's way: each family's window
// opened from the device tree of the main window (found by the tree's search, a double click on
// its row), connected "Sensor -> PC" to its simulated device (the port picked in the window's port
// list, the direction dialog answered; the networked sensor by its address), every value read
// with the window's read action, one value typed (or picked) in the tree's own editor and seen in
// the simulator's log, the window looked at in German (no English text left), and the window
// closed through its sub-window's close button. A settings file saved with a chart's samples
// opens through the main window's File -> Open with the chart as the window's own Open Settings
// draws it. The
// simulators of a run's rows are started before the main window, so the program lists their
// pseudo-terminals (KALVIO_EXTRA_PORTS) as it lists real ports.
#include "AllFamilyConnect.h"
#include "AllFamilyRows.h"
#include "DeviceTreeOpen.h"
#include "LanguagePick.h"
#include "ProgramInFolder.h"
#include "RowShard.h"
#include "ScreenClick.h"
#include "ShippedCatalogue.h"
#include "ShownDialogs.h"
#include "SimProcess.h"
#include "SubWindowClose.h"
#include "TreeHands.h"
#include "WhileUpdating.h"
#include "PromptScript.h"
#include "PlotReading.h"
#include "app/MainWindow.h"
#include "app/MainWindowUi.h"
#include "app/ProgramFolder.h"
#include "app/devicemanager/DeviceDetectedGui.h"
#include "app/devicemanager/DeviceManagerGui.h"
#include "app/devicemanager/DeviceManagerUi.h"
#include "morlix/MdiSubWindow.h"
#include "utils/FilterLineEdit.h"
#include "utils/platform/Prompt.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <map>
#include <memory>
#include <utility>

using AllFamilies::Row;

namespace {

// The families whose settings files are opened with their charts: one of each window kind with
// a chart, the kit's (one plot, two plots) and the record window's.
const QStringList kChartRows{"Pelda", "Vesto2Q", "Quenna"};

// Every plug-in the build ships (the program folder's plug-ins without the three libraries).
const QStringList kFamilies = QString::fromLatin1(KALVIO_SHIPPED_FAMILIES).split(QLatin1Char(','));

// The lines of `sim`'s log from line `from` on that `pattern` matches.
QStringList matching(SimProcess& sim, int from, const QString& pattern)
{
    const QRegularExpression expression(pattern);
    QStringList found;
    const QStringList lines = sim.oLines();
    for (int i = from; i < lines.size(); ++i) {
        if (expression.match(lines.at(i)).hasMatch())
            found << lines.at(i);
    }
    return found;
}

// The frame of a slash-framed simulator's log line ("RX <frame> @<rate> [mark]").
QString frameOf(const QString& line)
{
    return line.section(QLatin1Char(' '), 1, 1);
}

// Every enumerator's index in the window's trees.
QHash<QtProperty*, int> enumeratorItems(QWidget* window)
{
    QHash<QtProperty*, int> items;
    for (QtEnumPropertyManager* enums : window->findChildren<QtEnumPropertyManager*>()) {
        for (QtProperty* property : enums->properties())
            items.insert(property, enums->value(property));
    }
    return items;
}

} // namespace

class TestAllFamilies : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyPluginHasItsRow();
    void eachFamilyOnItsDevice_data();
    void eachFamilyOnItsDevice();
    void fileOpenShowsTheChart_data();
    void fileOpenShowsTheChart();
    void cleanup();

private:
    QMdiSubWindow* poOpen(const Row& row);
    
    QTemporaryDir m_oRoot;
    std::map<QString, std::unique_ptr<SimProcess>> m_oSims;  // by row name
    std::unique_ptr<AppCore::MainWindow> m_poWindow;
    QStringList m_oMessages;
    QString m_oFile;  // the answer of every file dialog
};

void TestAllFamilies::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false\n*.debug=false"));
    QCoreApplication::setApplicationName(QStringLiteral("Kalvio2"));
    QVERIFY(bProgramInFolder(m_oRoot));
    // The user wants the work done: "Yes" where it is offered, else "OK"; every text is kept.
    Utils::Prompt::setHandler([this](const Utils::Prompt::Request& request) {
        m_oMessages << request.text;
        Utils::Prompt::Answer answer;
        answer.accepted = true;
        if (!m_oFile.isEmpty())
            answer.files = QStringList{m_oFile};
        answer.button = request.buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
        return answer;
    });

    // This run's simulators, their ports listed as the system's.
    QStringList ports;
    RowShard shard;
    for (const Row& row : AllFamilies::rows()) {
        const bool taken = shard.bTakes();
        if (!taken && !kChartRows.contains(QLatin1String(row.name)))
            continue;
        auto sim = std::make_unique<SimProcess>();
        QVERIFY2(sim->bStart(QLatin1String(row.simulator), AllFamilies::simArguments(row)), row.name);
        if (!row.bNetwork())
            ports << sim->oFirstLine() + (row.bFtdi() ? QStringLiteral("=FTDI") : QString());
        m_oSims[QLatin1String(row.name)] = std::move(sim);
    }
    qputenv("KALVIO_EXTRA_PORTS", ports.join(QLatin1Char(',')).toLocal8Bit());

    m_poWindow = std::make_unique<AppCore::MainWindow>(nullptr, qEnvironmentVariable("KALVIO_BIN_DIR"));
    // The parameter trees shown: presentation mode off (Window menu).
    if (m_poWindow->poPresentationAction()->isChecked())
        m_poWindow->poPresentationAction()->trigger();
    m_poWindow->resize(1920, 1200);
    m_poWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_poWindow.get()));
}

void TestAllFamilies::cleanupTestCase()
{
    m_poWindow.reset();
    Utils::Prompt::setHandler(nullptr);
    AppCore::ProgramFolder::vSetPath(QString());
    for (auto& sim : m_oSims)
        sim.second->vWrite("quit");
}

// Every shipped plug-in has its row, and only those.
void TestAllFamilies::everyPluginHasItsRow()
{
    QStringList rows;
    for (const Row& row : AllFamilies::rows())
        rows << QLatin1String(row.family);
    rows.removeDuplicates();
    rows.sort();
    QStringList families = kFamilies;
    families.sort();
    QCOMPARE(rows, families);
}

void TestAllFamilies::eachFamilyOnItsDevice_data()
{
    QTest::addColumn<int>("index");
    RowShard shard;
    for (int i = 0; i < AllFamilies::rows().size(); ++i) {
        if (shard.bTakes())
            QTest::newRow(AllFamilies::rows().at(i).name) << i;
    }
}

// As the user opens a model: found by the device tree's search, a double click on its row.
QMdiSubWindow* TestAllFamilies::poOpen(const Row& row)
{
    return poOpenFromDeviceTree(m_poWindow.get(), QLatin1String(row.family), QLatin1String(row.model));
}

void TestAllFamilies::eachFamilyOnItsDevice()
{
    QFETCH(int, index);
    const Row& row = AllFamilies::rows().at(index);
    SimProcess& sim = *m_oSims.at(QLatin1String(row.name));
    m_oMessages.clear();

    QMdiSubWindow* sub = poOpen(row);
    QVERIFY2(sub, row.model);
    QWidget* window = sub->widget();
    QVERIFY(window);
    // As a window the user has moved and sized: its own title bar, the whole area filled.
    sub->showNormal();
    sub->move(0, 0);
    sub->resize(m_poWindow->mdiArea()->viewport()->size());
    m_poWindow->mdiArea()->setActiveSubWindow(sub);

    QString problem;
    QVERIFY2(AllFamilies::bConnect(row, window, sim, &problem), qPrintable(problem + QStringLiteral(" | ") + m_oMessages.join(" | ")));

    // Every value read: the window's read action clicked at its place.
    if (row.read) {
        auto* read = window->findChild<QAction*>(QLatin1String(row.read));
        QVERIFY2(read, row.read);
        QTRY_VERIFY2(read->isEnabled(), row.read);
        if (read->isCheckable() && read->isChecked())
            read->setChecked(false);  // a read mode shown as checked: the click reads
        const int before = AllFamilies::nReceived(sim);
        QVERIFY2(ScreenClick::bClickAction(read), row.read);
        QTRY_VERIFY_WITH_TIMEOUT(AllFamilies::nReceived(sim) > before, 20000);
        QVERIFY(bWaitWhileUpdating(60000));
    }

    // Edits go to the sensor: a read mode left, the write action on where it is a mode.
    if (auto* reading = window->findChild<QAction*>(QStringLiteral("actionRead")); reading && reading->isChecked())
        reading->setChecked(false);
    // (A record window writes each edit in its writing mode, the mode it starts in; its
    // permanent write collects them for one run.)
    auto* writing = window->findChild<QAction*>(QStringLiteral("actionWriting"));
    if (writing && window->inherits("CorvelSensorPlugin::Core::RecordSensorWindow")) {
        if (writing->isCheckable() && !writing->isChecked())
            writing->setChecked(true);
    } else if (auto* write = window->findChild<QAction*>(QStringLiteral("actionWritePermanent"));
               write && write->isCheckable() && !write->isChecked()) {
        write->setChecked(true);
    }
    if (row.bWriteMode()) {
        // The reader's read mode left for its write mode: the tree goes to the tag.
        auto* mode = window->findChild<QAction*>(QStringLiteral("actionRead_Mode"));
        QVERIFY(mode && mode->isChecked());
        mode->trigger();
        QVERIFY(bWaitWhileUpdating(30000));
    }

    // One value in the tree's own editor: typed and Return pressed, or picked from its list.
    const int from = sim.oLines().size();
    TreeHands hands = TreeHands::of(window);
    const bool edited = row.bPick() ? hands.pick(QLatin1String(row.id), QString::fromUtf8(row.value))
                                    : hands.type(QLatin1String(row.id), QString::fromUtf8(row.value));
    QVERIFY2(edited, qPrintable(hands.problem()));
    if (row.bWriteAction()) {
        auto* write = window->findChild<QAction*>(QStringLiteral("actionWritePermanent"));
        QVERIFY(write);
        write->trigger();
    }
    const QString sent = AllFamilies::sentPattern(row);
    QTRY_VERIFY2_WITH_TIMEOUT(!matching(sim, from, sent).isEmpty(),
                              qPrintable(sent + QStringLiteral(" not in: ") + sim.oLines().mid(from).join(QStringLiteral(" | "))
                                         + QStringLiteral(" | told: ") + m_oMessages.join(QStringLiteral(" | "))),
                              20000);

    // In German the connected window and the main window around it show no English: no text
    // stands as it stood in English while it reads as English words (whether or not a
    // translations file knows it), but what is alike in both languages (ShownTexts).
    QVERIFY(bWaitWhileUpdating(30000));
    // A serial family's sensor hears nothing of the language but its status polls (the requests
    // of a quiet second before), and every enumerator keeps its item.
    const bool serial = QLatin1String(row.simulator) == QLatin1String("kalvio-sim-slash");
    QSet<QString> polls;
    int switched = 0;
    if (serial) {
        QTest::qWait(1000);
        const QStringList before = sim.oLines(QStringLiteral("RX /"));
        for (const QString& line : before.mid(std::max(0, int(before.size()) - 30)))
            polls << frameOf(line);
        switched = before.size();
    }
    const QHash<QtProperty*, int> items = serial ? enumeratorItems(window) : QHash<QtProperty*, int>();
    const QList<ShownTexts::Text> english = ShownTexts::oCollect(m_poWindow.get());
    vPickLanguage(m_poWindow.get(), QStringLiteral("de"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QVERIFY(bWaitWhileUpdating(30000));
    const QList<ShownTexts::Text> german = ShownTexts::oCollect(m_poWindow.get());
    vPickLanguage(m_poWindow.get(), QStringLiteral("en"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    if (serial) {
        QTest::qWait(300);
        for (const QString& line : sim.oLines(QStringLiteral("RX /")).mid(switched))
            QVERIFY2(polls.contains(frameOf(line)), qPrintable(line));
    }
    if (serial)
        QVERIFY(enumeratorItems(window) == items);
    const QStringList left = ShownTexts::oEnglishLeft(
        english, german,
        AllFamilies::fixedTexts(row, qEnvironmentVariable("KALVIO_BIN_DIR"),
                                SimProcess::oDeviceFile(QLatin1String(row.device)), sim));
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral("\n"))));

    // Closed through its sub-window's close button (a question whether to close answered yes).
    QVERIFY(bWaitWhileUpdating(30000));
    // The title bar's close button in sight: the area of the device windows scrolled to the
    // window's top right corner where the window is larger than the room.
    if (auto* scroll = qobject_cast<QScrollArea*>(m_poWindow->centralWidget())) {
        scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum());
        scroll->verticalScrollBar()->setValue(0);
    }
    QWidget* hit = ScreenClick::poWidgetAt(sub, SubWindowClose::oCloseButton(sub));
    const QString at = QStringLiteral("%1 %2 at %3,%4 of %5x%6 in %7x%8")
                           .arg(hit ? hit->metaObject()->className() : "none", hit ? hit->objectName() : QString())
                           .arg(SubWindowClose::oCloseButton(sub).x()).arg(SubWindowClose::oCloseButton(sub).y())
                           .arg(sub->width()).arg(sub->height())
                           .arg(m_poWindow->mdiArea()->viewport()->width()).arg(m_poWindow->mdiArea()->viewport()->height());
    QVERIFY(SubWindowClose::bClick(window));
    QTRY_VERIFY2_WITH_TIMEOUT(m_poWindow->mdiArea()->subWindowList().isEmpty(), qPrintable(at + m_oMessages.join(" | ")), 20000);
}

void TestAllFamilies::fileOpenShowsTheChart_data()
{
    QTest::addColumn<int>("index");
    RowShard shard;
    for (int i = 0; i < AllFamilies::rows().size(); ++i) {
        const QString name = QLatin1String(AllFamilies::rows().at(i).name);
        if (kChartRows.contains(name) && shard.bTakes())
            QTest::newRow(AllFamilies::rows().at(i).name) << i;
    }
}

void TestAllFamilies::fileOpenShowsTheChart()
{
    QFETCH(int, index);
    const Row& row = AllFamilies::rows().at(index);
    SimProcess& sim = *m_oSims.at(QLatin1String(row.name));
    QTemporaryDir files;
    m_oFile = files.filePath(QStringLiteral("chart.wts"));
    m_oMessages.clear();
    // Clicked once the window has taken what its opening posted (a window just opened is still
    // being laid out and activated).
    const auto clicked = [](QWidget* window, const char* name) {
        auto* action = window->findChild<QAction*>(QLatin1String(name));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        return action && action->isVisible() && action->isEnabled() && ScreenClick::bClickAction(action);
    };

    // The chart drawn from the device, saved with the window's Save Settings.
    QMdiSubWindow* sub = poOpen(row);
    QVERIFY2(sub, row.model);
    m_poWindow->mdiArea()->setActiveSubWindow(sub);
    QString problem;
    QVERIFY2(AllFamilies::bConnect(row, sub->widget(), sim, &problem), qPrintable(problem + QStringLiteral(" | ") + m_oMessages.join(" | ")));
    QTRY_VERIFY_WITH_TIMEOUT(PlotReading::nPointsShown(sub->widget()) >= 5, 20000);
    QVERIFY(bWaitWhileUpdating(30000));
    QVERIFY(clicked(sub->widget(), "actionSave_Settings"));
    QVERIFY(QFileInfo(m_oFile).size() > 0);
    cleanup();

    // What the window's own Open Settings draws of the file, offline.
    sub = poOpen(row);
    QVERIFY(sub);
    m_poWindow->mdiArea()->setActiveSubWindow(sub);
    QVERIFY(clicked(sub->widget(), "actionOpen_Settings"));
    QTRY_VERIFY2_WITH_TIMEOUT(PlotReading::nPointsShown(sub->widget()) > 0, qPrintable(m_oMessages.join(" | ")), 10000);
    // The chart draws its samples in steps: all of them once the count stays.
    int drawn = 0;
    QTRY_VERIFY_WITH_TIMEOUT(std::exchange(drawn, PlotReading::nPointsShown(sub->widget())) == drawn, 10000);
    cleanup();

    // The same file through the main window's File -> Open: a new window drawing the same.
    QMenuBar* bar = m_poWindow->poUi()->menubar;
    QMenu* menu = m_poWindow->poUi()->menuFile;
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menu->menuAction()).center());
    QTRY_VERIFY(menu->isVisible());
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(m_poWindow->poUi()->actionOpen).center());
    QTRY_COMPARE(m_poWindow->mdiArea()->subWindowList().size(), 1);
    QWidget* opened = m_poWindow->mdiArea()->subWindowList().first()->widget();
    QVERIFY2(opened->windowTitle().startsWith(QLatin1String(row.model)), qPrintable(opened->windowTitle()));
    QTRY_COMPARE_WITH_TIMEOUT(PlotReading::nPointsShown(opened), drawn, 10000);
    m_oFile.clear();
}

void TestAllFamilies::cleanup()
{
    m_poWindow->mdiArea()->closeAllSubWindows();
    QTRY_VERIFY2_WITH_TIMEOUT(m_poWindow->mdiArea()->subWindowList().isEmpty(), qPrintable(m_oMessages.join(" | ")), 20000);
}

QTEST_MAIN(TestAllFamilies)
#include "tst_all_families.moc"
