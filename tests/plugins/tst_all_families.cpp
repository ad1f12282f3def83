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
#include "FamilyActions.h"
#include "DeviceTreeOpen.h"
#include "LanguagePick.h"
#include "ProgramInFolder.h"
#include "RowShard.h"
#include "SanitizedDeadline.h"
#include "ScreenClick.h"
#include "ShippedCatalogue.h"
#include "ShownDialogs.h"
#include "SimProcess.h"
#include "SubWindowClose.h"
#include "TreeHands.h"
#include "WhileUpdating.h"
#include "PromptScript.h"
#include "PlotReading.h"
#include <qwt_plot.h>
#include <qwt_text.h>
#include "app/MainWindow.h"
#include "app/MainWindowUi.h"
#include "app/ProgramFolder.h"
#include "app/devicemanager/DeviceDetectedGui.h"
#include "app/devicemanager/DeviceManagerGui.h"
#include "app/devicemanager/DeviceManagerUi.h"
#include "morlix/MdiSubWindow.h"
#include "utils/FilterLineEdit.h"
#include "utils/platform/Prompt.h"
#include "utils/print/PlotDocument.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtTreePropertyBrowser.h"

#include <QAction>
#include <QApplication>
#include <QUrl>
#include <QToolButton>
#include <QTimer>
#include <QToolBar>
#include <QPointer>
#include <QDesktopServices>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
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
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <map>
#include <memory>
#include <utility>

using AllFamilies::Row;

namespace {

// The families whose settings files are opened with their charts: one of each window kind with
// a chart, the kit's (one plot, two plots) and the record window's.
const QStringList kChartRows{"Pelda", "Vesto2Q", "Quenna"};
// The families whose window's own Open Settings does more than take the file.
const QStringList kOwnOpenRows{"Hesta", "Fenno", "Brena", "Torna", "Ostra", "Tamsa"};
// The families whose charts are read for their marks.
const QStringList kMarkRows{"Pelda", "Selva", "Pirko", "Tervik", "Obrel"};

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

// The window's action `name` clicked where it is on the screen, once the window has taken what
// its opening posted (a window just opened is still being laid out and activated); false when
// it is not shown or not usable.
bool clicked(QWidget* window, const char* name)
{
    auto* action = window->findChild<QAction*>(QLatin1String(name));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return action && action->isVisible() && action->isEnabled() && ScreenClick::bClickAction(action);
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

// A row of the data table for each of this run's families (its index in AllFamilies::rows()).
void addEveryRow()
{
    QTest::addColumn<int>("index");
    RowShard shard;
    for (int i = 0; i < AllFamilies::rows().size(); ++i) {
        if (shard.bTakes())
            QTest::newRow(AllFamilies::rows().at(i).name) << i;
    }
}

// Takes note of the pages the program asks a browser to show.
class UrlsAsked : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> oUrls;
public slots:
    void vAsked(const QUrl& url) { oUrls << url; }
};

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
    void chartShowsItsOwnMarks_data();
    void chartShowsItsOwnMarks();
    void fileOpenAsTheWindowOpens_data();
    void fileOpenAsTheWindowOpens();
    void everyToolButtonClicked_data();
    void everyToolButtonClicked();
    void actionsOfEachWindow_data();
    void actionsOfEachWindow();
    void cleanup();

private:
    QMdiSubWindow* poOpen(const Row& row);
    SimProcess* poSim(const Row& row);
    QWidget* poOpenThroughFileMenu();
    // A click on the window's "Print chart view" opens the print dialog (cancelled) or asks the
    // user (the calibration protocol's file).
    bool bPrintActs(QWidget* window);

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
        const QString name = QLatin1String(row.name);
        if (!taken && !kChartRows.contains(name) && !kOwnOpenRows.contains(name) && !kMarkRows.contains(name))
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
    addEveryRow();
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

    // A serial window with live data on only polls now: its polls keep arriving and show no
    // "updating..." pop-up (sampled for 5 s), and the tree's hands fail at a poll's pop-up
    // rather than wait for it.
    const bool polling = QLatin1String(row.simulator) == QLatin1String("kalvio-sim-slash");
    if (polling) {
        QVERIFY(bWaitWhileUpdating(30000));
        auto* live = window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"));
        if (live && live->isChecked()) {
            const int polls = sim.oLines(QStringLiteral("RX /")).size();
            int shown = 0;
            for (int sample = 0; sample < 20; ++sample) {
                QTest::qWait(250);
                shown += bUpdatingShown() ? 1 : 0;
            }
            QCOMPARE(shown, 0);
            QVERIFY(sim.oLines(QStringLiteral("RX /")).size() > polls);
        }
    }
    // One value in the tree's own editor: typed and Return pressed, or picked from its list.
    const int from = sim.oLines().size();
    TreeHands hands = TreeHands::of(window);
    hands.vPollsQuiet(polling);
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

    // The row's further values, one after the other, each write once in the log and the window
    // still there.
    for (const AllFamilies::Step& step : row.steps) {
        QVERIFY(bWaitWhileUpdating(30000));
        const int at = sim.oLines().size();
        const bool given = step.pick ? hands.pick(QLatin1String(step.id), QString::fromUtf8(step.value))
                                     : hands.type(QLatin1String(step.id), QString::fromUtf8(step.value));
        QVERIFY2(given, qPrintable(hands.problem()));
        const QString pattern = QLatin1String(step.sent);
        QTRY_VERIFY2_WITH_TIMEOUT(!matching(sim, at, pattern).isEmpty(),
                                  qPrintable(pattern + QStringLiteral(" not in: ") + sim.oLines().mid(at).join(QStringLiteral(" | "))), 20000);
        QVERIFY(bWaitWhileUpdating(30000));
        QCOMPARE(matching(sim, at, pattern).size(), 1);
        QVERIFY(sub->widget() == window);
    }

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
    QWidget* opened = poOpenThroughFileMenu();
    QVERIFY(opened);
    QVERIFY2(opened->windowTitle().startsWith(QLatin1String(row.model)), qPrintable(opened->windowTitle()));
    QTRY_COMPARE_WITH_TIMEOUT(PlotReading::nPointsShown(opened), drawn, 10000);
    m_oFile.clear();
}

// The row's simulator, started before the main window (null: this run has none).
SimProcess* TestAllFamilies::poSim(const Row& row)
{
    const auto found = m_oSims.find(QLatin1String(row.name));
    return found == m_oSims.end() ? nullptr : found->second.get();
}

// The chart draws the marks its family sets and no others: each line on a plot stands for a
// value of the tree (the thresholds the family's rules show), offline and connected.
void TestAllFamilies::chartShowsItsOwnMarks_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("marks");   // the tree's values the plot's lines show
    QTest::addColumn<QStringList>("second");  // the same with "Output 2" picked in the chart's selector
    QTest::addColumn<QStringList>("entry");   // a row and the entry then picked in its list (none: nothing)
    QTest::addColumn<QStringList>("third");   // what the marks then show
    struct Marks
    {
        QStringList first;
        QStringList second;
        QStringList entry = {};
        QStringList third = {};
    };
    const QStringList one{QStringLiteral("SwitchingThresholdA1")};
    const QStringList two{QStringLiteral("SwitchingThresholdA2")};
    const std::map<QString, Marks> marks{
        {QStringLiteral("Pelda"), {one, two}},
        {QStringLiteral("Selva"), {{QStringLiteral("SwitchingPoint")}, {}}},
        {QStringLiteral("Pirko"), {one, two}},
        {QStringLiteral("Tervik"), {one, two}},
        // Output 1's upper limit and its lower one; output 2's picked, its own (output 1 a
        // switching output, which switches the marks on); output 2 made the analogue output:
        // none on its page.
        {QStringLiteral("Obrel"),
         {{QStringLiteral("1Upper"), QStringLiteral("1Lower")},
          {QStringLiteral("2Upper"), QStringLiteral("2Lower")},
          {QStringLiteral("PinFunctionA2"), QStringLiteral("Analogue output")},
          {}}},
    };
    RowShard shard;
    for (int i = 0; i < AllFamilies::rows().size(); ++i) {
        const auto found = marks.find(QLatin1String(AllFamilies::rows().at(i).name));
        if (found != marks.end() && shard.bTakes())
            QTest::newRow(AllFamilies::rows().at(i).name)
                << i << found->second.first << found->second.second << found->second.entry << found->second.third;
    }
}

void TestAllFamilies::chartShowsItsOwnMarks()
{
    QFETCH(int, index);
    QFETCH(QStringList, marks);
    QFETCH(QStringList, second);
    QFETCH(QStringList, entry);
    QFETCH(QStringList, third);
    const Row& row = AllFamilies::rows().at(index);
    SimProcess* sim = poSim(row);
    QVERIFY(sim);
    m_oMessages.clear();
    QMdiSubWindow* sub = poOpen(row);
    QVERIFY2(sub, row.model);
    m_poWindow->mdiArea()->setActiveSubWindow(sub);
    QWidget* window = sub->widget();
    TreeHands hands = TreeHands::of(window);
    // The lines of every shown plot, and the tree's values they are to show.
    const auto drawn = [window] {
        QList<double> lines;
        for (QwtPlot* plot : PlotReading::oShownPlots(window))
            lines += PlotReading(plot).oMarksShown();
        std::sort(lines.begin(), lines.end());
        return lines;
    };
    const auto wanted = [&hands](const QStringList& ids) {
        QList<double> values;
        for (const QString& id : ids) {
            QtProperty* property = hands.property(id);
            values << (property ? QLocale::c().toDouble(property->valueText()) : qQNaN());
        }
        std::sort(values.begin(), values.end());
        return values;
    };
    QCoreApplication::processEvents();
    QTRY_COMPARE(drawn(), wanted(marks));
    QString problem;
    QVERIFY2(AllFamilies::bConnect(row, window, *sim, &problem), qPrintable(problem + QStringLiteral(" | ") + m_oMessages.join(" | ")));
    QVERIFY(bWaitWhileUpdating(30000));
    QTRY_COMPARE(drawn(), wanted(marks));
    if (second.isEmpty())
        return;
    // The chart's output selector: "Output 2" picked from its list.
    QComboBox* outputs = nullptr;
    for (QComboBox* combo : window->findChildren<QComboBox*>()) {
        if (combo->isVisible() && combo->findText(QStringLiteral("Output 2")) >= 0)
            outputs = combo;
    }
    QVERIFY(outputs);
    QVERIFY2(TreeHands::bPickFromList(outputs, outputs->findText(QStringLiteral("Output 2")), &problem), qPrintable(problem));
    QTRY_COMPARE(drawn(), wanted(second));
    if (entry.isEmpty())
        return;
    QVERIFY(bWaitWhileUpdating(30000));
    QVERIFY2(hands.pick(entry.first(), entry.last()), qPrintable(hands.problem()));
    QVERIFY(bWaitWhileUpdating(30000));
    QTRY_COMPARE(drawn(), wanted(third));
}

// The main window's File -> Open clicked in its menu bar, the file dialog answered with m_oFile:
// the window it opened.
QWidget* TestAllFamilies::poOpenThroughFileMenu()
{
    QMenuBar* bar = m_poWindow->poUi()->menubar;
    QMenu* menu = m_poWindow->poUi()->menuFile;
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menu->menuAction()).center());
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 5000))
        return nullptr;
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(m_poWindow->poUi()->actionOpen).center());
    if (!QTest::qWaitFor([this] { return m_poWindow->mdiArea()->subWindowList().size() == 1; }, 10000))
        return nullptr;
    return m_poWindow->mdiArea()->subWindowList().first()->widget();
}

namespace {

// What a window shows the user, line by line: each row of its parameter tree (caption, value,
// shown, usable), each shown drop-down list's choice, each tab's title and whether its page is
// usable, the marks and samples of its shown plots, and which of its actions are shown and usable.
QStringList shownState(QWidget* window)
{
    QStringList lines;
    for (QtTreePropertyBrowser* browser : window->findChildren<QtTreePropertyBrowser*>()) {
        QTreeWidget* rows = browser->findChild<QTreeWidget*>();
        if (!rows)
            continue;
        for (QTreeWidgetItemIterator it(rows); *it; ++it) {
            bool shown = true;
            QStringList path;
            for (QTreeWidgetItem* above = *it; above; above = above->parent()) {
                shown = shown && !above->isHidden();
                path.prepend(above->text(0));
            }
            lines << QStringLiteral("row %1 = %2%3%4")
                         .arg(path.join(QLatin1Char('/')), (*it)->text(1), shown ? QString() : QStringLiteral(" hidden"),
                              (*it)->isDisabled() ? QStringLiteral(" disabled") : QString());
        }
    }
    for (QComboBox* combo : window->findChildren<QComboBox*>()) {
        if (combo->isVisibleTo(window) && !combo->objectName().isEmpty())
            lines << QStringLiteral("list %1 = %2").arg(combo->objectName(), combo->currentText());
    }
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i)
            lines << QStringLiteral("tab %1%2").arg(tabs->tabText(i), tabs->widget(i)->isEnabled() ? QString() : QStringLiteral(" disabled"));
    }
    for (QwtPlot* plot : PlotReading::oShownPlots(window)) {
        const PlotReading reading(plot);
        QStringList marks;
        for (double mark : reading.oMarksShown())
            marks << QString::number(mark);
        lines << QStringLiteral("plot %1: %2 samples, marks %3").arg(plot->title().text()).arg(reading.nPoints()).arg(marks.join(QLatin1Char(' ')));
    }
    for (QAction* action : window->findChildren<QAction*>()) {
        if (!action->objectName().isEmpty())
            lines << QStringLiteral("action %1%2%3").arg(action->objectName(), action->isVisible() ? QString() : QStringLiteral(" hidden"),
                                                         action->isEnabled() ? QString() : QStringLiteral(" disabled"));
    }
    return lines;
}

} // namespace

// The families whose window's own Open Settings does more than take the file: the main window's
// File -> Open leaves its new window as the window's own Open leaves it, with the same file.
void TestAllFamilies::fileOpenAsTheWindowOpens_data()
{
    QTest::addColumn<int>("index");
    RowShard shard;
    for (int i = 0; i < AllFamilies::rows().size(); ++i) {
        if (kOwnOpenRows.contains(QLatin1String(AllFamilies::rows().at(i).name)) && shard.bTakes())
            QTest::newRow(AllFamilies::rows().at(i).name) << i;
    }
}

void TestAllFamilies::fileOpenAsTheWindowOpens()
{
    QFETCH(int, index);
    const Row& row = AllFamilies::rows().at(index);
    SimProcess* sim = poSim(row);
    QVERIFY(sim);
    QTemporaryDir files;
    m_oFile = files.filePath(QStringLiteral("sensor.wts"));
    m_oMessages.clear();
    // Settled: no pop-up up and the window's posted work done.
    const auto settled = [] {
        const bool quiet = bWaitWhileUpdating(30000);
        QTest::qWait(500);
        return quiet && bWaitWhileUpdating(30000);
    };

    // The sensor's settings saved from a connected window.
    QMdiSubWindow* sub = poOpen(row);
    QVERIFY2(sub, row.model);
    m_poWindow->mdiArea()->setActiveSubWindow(sub);
    QString problem;
    QVERIFY2(AllFamilies::bConnect(row, sub->widget(), *sim, &problem), qPrintable(problem + QStringLiteral(" | ") + m_oMessages.join(" | ")));
    QVERIFY(settled());
    QVERIFY2(clicked(sub->widget(), "actionSave_Settings"), "Save Settings");
    QVERIFY(QFileInfo(m_oFile).size() > 0);
    cleanup();

    // The window's own Open Settings, offline.
    sub = poOpen(row);
    QVERIFY(sub);
    m_poWindow->mdiArea()->setActiveSubWindow(sub);
    QVERIFY(settled());
    // (A window that offers its Open Settings only while connected, the light curtain's in its
    // parametrization, has no offline Open to match: the main window's opens offline.)
    if (auto* open = sub->widget()->findChild<QAction*>(QStringLiteral("actionOpen_Settings")); open && !open->isEnabled())
        QSKIP("the window's Open Settings is offered only while connected");
    QVERIFY2(clicked(sub->widget(), "actionOpen_Settings"), "Open Settings");
    QVERIFY(settled());
    const QStringList own = shownState(sub->widget());
    cleanup();

    // The main window's File -> Open.
    QWidget* opened = poOpenThroughFileMenu();
    QVERIFY(opened);
    QVERIFY(settled());
    const QStringList main = shownState(opened);
    QStringList differing;
    for (int i = 0; i < std::max(own.size(), main.size()); ++i) {
        if (own.value(i) != main.value(i))
            differing << QStringLiteral("own: %1 | File -> Open: %2").arg(own.value(i), main.value(i));
    }
    QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QLatin1Char('\n'))));
    m_oFile.clear();
}

// Every shown and usable tool-bar button of every window clicked once where it is on the screen,
// offline and connected to the simulated device, nothing crashing: a dialog a click opens is
// closed as the user closes it unanswered (its close button), a menu it opens is left with
// Escape, a question is answered as the user wanting the work done, a page to be shown in a
// browser is taken note of. The window stays open and usable throughout.
void TestAllFamilies::everyToolButtonClicked_data()
{
    addEveryRow();
}

void TestAllFamilies::everyToolButtonClicked()
{
    QFETCH(int, index);
    const Row& row = AllFamilies::rows().at(index);
    SimProcess* sim = poSim(row);
    QVERIFY(sim);
    m_oMessages.clear();
    // Pages shown in a browser are noted, not opened.
    UrlsAsked urls;
    for (const char* scheme : {"http", "https", "file", "mailto"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &urls, "vAsked");
    // Whatever a click opens is closed again: a dialog through its close, a menu with Escape.
    QTimer closer;
    closer.setInterval(100);
    connect(&closer, &QTimer::timeout, [] {
        if (QWidget* popup = QApplication::activePopupWidget())
            QTest::keyClick(popup, Qt::Key_Escape);
        else if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->objectName() != QLatin1String("DataFrameSenderUi"))
            modal->close();
    });
    closer.start();

    QPointer<QMdiSubWindow> sub = poOpen(row);
    QVERIFY2(sub, row.model);
    m_poWindow->mdiArea()->setActiveSubWindow(sub);
    QPointer<QWidget> window = sub->widget();
    const auto clickAll = [&](const QString& when) {
        QStringList clicked;
        QVERIFY(bWaitWhileUpdating(60000));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        const QList<QToolButton*> buttons = ScreenClick::oToolButtons(window);
        QList<QPointer<QToolButton>> kept(buttons.begin(), buttons.end());
        for (const QPointer<QToolButton>& button : kept) {
            if (!window)
                QFAIL(qPrintable(QStringLiteral("the window went with %1 (%2)").arg(clicked.join(QLatin1Char(',')), when)));
            if (!button || !button->isVisible() || !button->isEnabled() || !button->defaultAction())
                continue;
            QWidget* buttonWindow = button->window();
            if (buttonWindow != m_poWindow.get() && buttonWindow != window->window())
                continue;
            clicked << button->defaultAction()->objectName();
            m_poWindow->mdiArea()->setActiveSubWindow(sub);
            QTest::mouseClick(button, Qt::LeftButton);
            // (A factory reset's writes take minutes in the sanitizer's build with whole stacks.)
            QVERIFY2(bWaitWhileUpdating(nDeadlineMs(60000)), qPrintable(clicked.last()));
            QTest::qWait(50);
        }
        QVERIFY2(window && sub, qPrintable(QStringLiteral("the window went with %1 (%2)").arg(clicked.join(QLatin1Char(',')), when)));
        QVERIFY2(!clicked.isEmpty(), qPrintable(when));
    };
    clickAll(QStringLiteral("offline"));
    if (QTest::currentTestFailed())
        return;
    // (The connect's own direction dialog answered as the user answers it.)
    closer.stop();
    QString problem;
    QVERIFY2(AllFamilies::bConnect(row, window, *sim, &problem), qPrintable(problem + QStringLiteral(" | ") + m_oMessages.join(" | ")));
    closer.start();
    clickAll(QStringLiteral("connected"));
    if (QTest::currentTestFailed())
        return;
    closer.stop();
    QVERIFY(bWaitWhileUpdating(60000));
    QVERIFY(sub && window);
    for (const char* scheme : {"http", "https", "file", "mailto"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

namespace {

// What the user finds of each named action of `window` on its tool bars: "-" nowhere on the
// screen, "g" shown greyed, "u" shown and usable (its button's own state, so a greyed tool bar
// greys its buttons).
QHash<QString, QChar> actionStates(QWidget* window)
{
    QHash<QString, QChar> states;
    for (QAction* action : window->findChildren<QAction*>()) {
        if (action->objectName().startsWith(QLatin1String("action")))
            states.insert(action->objectName(), QLatin1Char('-'));
    }
    for (QToolButton* button : ScreenClick::oToolButtons(window)) {
        const QString name = button->defaultAction()->objectName();
        if (!states.contains(name))
            continue;
        const QChar state = button->isEnabled() ? QLatin1Char('u') : QLatin1Char('g');
        if (states.value(name) != QLatin1Char('u'))
            states.insert(name, state);
    }
    return states;
}

// The table's lines for the states seen offline and connected.
QStringList actionLines(const QHash<QString, QChar>& offline, const QHash<QString, QChar>& connected)
{
    QStringList names = offline.keys() + connected.keys();
    names.removeDuplicates();
    names.sort();
    QStringList lines;
    for (const QString& name : names)
        lines << QStringLiteral("%1 %2 %3").arg(name, offline.value(name, QLatin1Char('-')), connected.value(name, QLatin1Char('-')));
    return lines;
}

} // namespace

// Each window's actions as the user finds them on its tool bars, offline and connected, against
// the table of what its family's form offers (FamilyActions): a print button left hidden, a reset
// on no tool bar or an Open greyed where it is to load a file fails its family's row.
void TestAllFamilies::actionsOfEachWindow_data()
{
    addEveryRow();
}

void TestAllFamilies::actionsOfEachWindow()
{
    QFETCH(int, index);
    const Row& row = AllFamilies::rows().at(index);
    SimProcess* sim = poSim(row);
    QVERIFY(sim);
    m_oMessages.clear();
    const QStringList expected = FamilyActions::oExpected(QLatin1String(row.name));
    QMdiSubWindow* sub = poOpen(row);
    QVERIFY2(sub, row.model);
    m_poWindow->mdiArea()->setActiveSubWindow(sub);
    QWidget* window = sub->widget();
    QVERIFY(bWaitWhileUpdating(60000));
    // Each state is awaited: a window may settle its tool bars after what its opening posted.
    const auto column = [&expected](int state) {
        QHash<QString, QChar> states;
        for (const QString& line : expected)
            states.insert(line.section(QLatin1Char(' '), 0, 0), line.section(QLatin1Char(' '), state, state).at(0));
        return states;
    };
    QHash<QString, QChar> offline;
    static_cast<void>(QTest::qWaitFor([&] { return (offline = actionStates(window)) == column(1); }, 5000));
    if (offline.value(QStringLiteral("actionPrint_chart_view")) == QLatin1Char('u'))
        QVERIFY2(bPrintActs(window), "Print chart view offline opened no print dialog and asked nothing");
    QString problem;
    QVERIFY2(AllFamilies::bConnect(row, window, *sim, &problem), qPrintable(problem + QStringLiteral(" | ") + m_oMessages.join(" | ")));
    QVERIFY(bWaitWhileUpdating(60000));
    QHash<QString, QChar> connected;
    static_cast<void>(QTest::qWaitFor([&] { return (connected = actionStates(window)) == column(2); }, 10000));
    const QStringList seen = actionLines(offline, connected);
    // (An action never on the screen counts alike whether the table names it or not: a window
    // may make one of its hidden actions only on the way.)
    const auto hiddenThroughout = [](const QString& line) { return line.endsWith(QLatin1String(" - -")); };
    QStringList differing;
    for (const QString& line : seen) {
        if (!expected.contains(line) && !hiddenThroughout(line))
            differing << QStringLiteral("seen     %1").arg(line);
    }
    for (const QString& line : expected) {
        if (!seen.contains(line) && !hiddenThroughout(line))
            differing << QStringLiteral("expected %1").arg(line);
    }
    QVERIFY2(differing.isEmpty(), qPrintable(QStringLiteral("%1:\n%2\nall seen:\n%3")
                                                 .arg(QLatin1String(row.name), differing.join(QLatin1Char('\n')),
                                                      seen.join(QLatin1Char('\n')))));
    // A print button shown is one that acts.
    if (connected.value(QStringLiteral("actionPrint_chart_view")) == QLatin1Char('u'))
        QVERIFY2(bPrintActs(window), "Print chart view opened no print dialog and asked nothing");
}

bool TestAllFamilies::bPrintActs(QWidget* window)
{
    const int asked = m_oMessages.size();
    int dialogs = 0;
    Utils::PlotDocument::setPrintDialogHandler([&dialogs](QPrinter*) {
        ++dialogs;
        return false;
    });
    const bool click = clicked(window, "actionPrint_chart_view");
    const bool settled = bWaitWhileUpdating(30000);
    Utils::PlotDocument::setPrintDialogHandler(nullptr);
    return click && settled && (dialogs > 0 || m_oMessages.size() > asked);
}

void TestAllFamilies::cleanup()
{
    m_poWindow->mdiArea()->closeAllSubWindows();
    QTRY_VERIFY2_WITH_TIMEOUT(m_poWindow->mdiArea()->subWindowList().isEmpty(), qPrintable(m_oMessages.join(" | ")), 20000);
}

QTEST_MAIN(TestAllFamilies)
#include "tst_all_families.moc"
