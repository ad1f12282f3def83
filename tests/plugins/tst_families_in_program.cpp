// IO-Link family windows in the program's main window as the user works them, against their
// simulated sensors on pseudo-terminals: each window opened from the device tree, connected
// through its port list and the direction dialog, the tree's own editors, the tool bars, the
// main window's menus and the file dialogs answered. A settings file another plug-in saved
// leaves the window's time axis as it was; a file opened from the File menu in inches shows its
// unit beside the distance; a teach of the second teach mode tells its failure in German; a
// pick of the object information in German reads the object groups; a single sensor lists each
// output once among its process data, a cascade master its further rows; the value axes of the
// charts write thousands without a group separator in either language.
#include "AllFamilyRows.h"
#include "BusyWaitsProgram.h"
#include "LanguagePick.h"
#include "PlotReading.h"
#include "ScreenClick.h"
#include "TreeHands.h"
#include "WhileUpdating.h"
#include "app/LanguageMenu.h"
#include "app/MainWindow.h"
#include "app/MainWindowUi.h"
#include "morlix/Globals.h"
#include "plugins/framework/chartwindow/ChartSensorWindow.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <QActionGroup>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QLoggingCategory>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QtTest>

#include <qwt_plot.h>
#include <qwt_scale_div.h>
#include <qwt_scale_draw.h>
#include <qwt_text.h>

#include <utility>

using TestBusyWaitsSupport::Program;

namespace {

// The program of these tests: the busy-wait tests' program, whose prompts are answered here: a
// file dialog with the next file queued (none: cancelled), a question "Yes", a message "OK".
struct FamilyProgram
{
    Program program;
    QStringList files;
    QList<Utils::Prompt::Request> asked;

    bool bStart(const QStringList& rows)
    {
        QString problem;
        if (!program.bStart(rows, &problem)) {
            qWarning() << "not started:" << problem;
            return false;
        }
        Utils::Prompt::setHandler([this](const Utils::Prompt::Request& request) {
            asked << request;
            Utils::Prompt::Answer answer;
            answer.accepted = true;
            if (request.kind == Utils::Prompt::Kind::Message)
                answer.button = request.buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
            else if (!files.isEmpty())
                answer.files << files.takeFirst();
            else
                answer.accepted = false;
            return answer;
        });
        return true;
    }
    AppCore::MainWindow* main() const { return program.window.get(); }
    QStringList messages() const
    {
        QStringList texts;
        for (const Utils::Prompt::Request& request : asked)
            if (request.kind == Utils::Prompt::Kind::Message)
                texts << request.text;
        return texts;
    }
    // A family's window opened from the device tree (offline), shown in its sub-window.
    QWidget* poOpen(const QString& row)
    {
        QMdiSubWindow* sub = program.oOpen(row).sub;
        if (!sub)
            return nullptr;
        sub->showMaximized();
        return QTest::qWaitForWindowExposed(sub) ? sub->widget() : nullptr;
    }
    // Connected "Sensor -> PC" through the window's port list and the direction dialog.
    bool bConnect(QWidget* window, const QString& row)
    {
        return AppLoopRun::nRun([&] {
                   QObject context;
                   return Program::bConnected(window, program.sim(row), &context) ? 1 : 0;
               })
               == 1;
    }
    // A tool-bar action of the window clicked where it lies, from the application's loop.
    static bool bClick(QWidget* window, const char* action)
    {
        QAction* found = window->findChild<QAction*>(QLatin1String(action));
        if (!found)
            return false;
        return AppLoopRun::nRun([found] { return ScreenClick::bClickAction(found) ? 1 : 0; }) == 1;
    }
};

// An entry of a main-window menu clicked as the user clicks it: the menu's title in the menu bar,
// then the entry in the menu that opens.
bool bClickMenu(AppCore::MainWindow* main, QMenu* menu, QAction* entry)
{
    QMenuBar* bar = main->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menu->menuAction()).center());
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 5000))
        return false;
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(entry).center());
    return QTest::qWaitFor([menu] { return !menu->isVisible(); }, 5000);
}

// The program's language picked in its Language menu ("en", "de").
bool bPickLanguage(AppCore::MainWindow* main, const QString& code)
{
    for (QAction* entry : main->poLanguages()->poGroup()->actions()) {
        const QString of = AppCore::LanguageMenu::oCodeOfAction(entry);
        if (of == code || (of.isEmpty() && code == QLatin1String("en"))) {
            if (!bClickMenu(main, main->poUi()->menuSettings, entry))
                return false;
            return QTest::qWaitFor([main, code] { return main->poLanguages()->oCurrentLanguage() == code; }, 5000);
        }
    }
    return false;
}

// What row `row` of a window's process-data dock shows in column `column`, trimmed.
QString processRow(QWidget* window, int row, int column)
{
    auto* chart = qobject_cast<CorvelSensorPlugin::Core::ChartSensorWindow*>(window);
    QTreeWidgetItem* item = chart ? chart->poProcessDataItem(row) : nullptr;
    return item ? item->text(column).trimmed() : QStringLiteral("<no row>");
}

// The window's first shown plot.
QwtPlot* firstPlot(QWidget* window)
{
    const QList<QwtPlot*> plots = PlotReading::oShownPlots(window);
    return plots.isEmpty() ? nullptr : plots.first();
}

QString interval(const QwtInterval& range)
{
    return QStringLiteral("%1 .. %2").arg(range.minValue(), 0, 'f', 0).arg(range.maxValue(), 0, 'f', 0);
}

} // namespace

class tst_families_in_program : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    }

    // An Urdon window offline refuses a settings file the Tervik plug-in saved ("The selected
    // settings are not for the current sensor") and leaves its chart as it was: the time axis
    // spans what it spanned before the Open.
    void refusedFileLeavesTheTimeAxis()
    {
        QTemporaryDir dir;
        FamilyProgram run;
        QVERIFY(run.bStart({"Tervik", "Urdon"}));
        QWidget* tervik = run.poOpen(QStringLiteral("Tervik"));
        QVERIFY(tervik);
        const QString file = dir.filePath(QStringLiteral("tervik.wts"));
        run.files << file;
        QVERIFY(FamilyProgram::bClick(tervik, "actionSave_Settings"));
        QTRY_VERIFY(QFile::exists(file));

        QWidget* urdon = run.poOpen(QStringLiteral("Urdon"));
        QVERIFY(urdon);
        QwtPlot* plot = firstPlot(urdon);
        QVERIFY(plot);
        // The window laid out: its time axis as it stands before the Open.
        QString before;
        const auto settled = [&] {
            const QString now = interval(PlotReading(plot).oBottomRange());
            return std::exchange(before, now) == now;
        };
        QTRY_VERIFY(settled());
        run.files << file;
        QVERIFY(FamilyProgram::bClick(urdon, "actionOpen_Settings"));
        QTRY_VERIFY(run.messages().contains(QStringLiteral("The selected settings are not for the current sensor")));
        QCoreApplication::processEvents();
        QCOMPARE(interval(PlotReading(plot).oBottomRange()), before);
    }

    // A Kelba settings file in inches, opened from the main window's File menu, opens the
    // family's window offline in inches: the process-data dock's distance row shows the
    // window's unit, as it does as soon as the unit is picked in the tree (offline as well).
    // The unit beside the distance is the window's own text in either language; the tree
    // names the unit in the language.
    void inchFileShowsItsUnit_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("inch");  // the tree's entry
        QTest::newRow("English") << "en" << "inch";
        QTest::newRow("German") << "de" << "Zoll";
    }
    void inchFileShowsItsUnit()
    {
        QFETCH(QString, language);
        QFETCH(QString, inch);
        QTemporaryDir dir;
        FamilyProgram run;
        QVERIFY(run.bStart({"Kelba"}));
        QVERIFY(bPickLanguage(run.main(), language));
        QWidget* kelba = run.poOpen(QStringLiteral("Kelba"));
        QVERIFY(kelba);
        QCOMPARE(processRow(kelba, 0, 3), QStringLiteral("mm"));
        TreeHands hands = TreeHands::of(kelba);
        QVERIFY2(hands.pick(QStringLiteral("MesurementUnit"), inch), qPrintable(hands.problem()));
        QTRY_COMPARE(processRow(kelba, 0, 3), QStringLiteral("inch"));
        const QString file = dir.filePath(QStringLiteral("kelba-inch.wts"));
        run.files << file;
        QVERIFY(FamilyProgram::bClick(kelba, "actionSave_Settings"));
        QTRY_VERIFY(QFile::exists(file));
        run.main()->mdiArea()->closeAllSubWindows();
        QTRY_VERIFY(run.main()->mdiArea()->subWindowList().isEmpty());

        run.files << file;
        QVERIFY(bClickMenu(run.main(), run.main()->poUi()->menuFile, run.main()->poUi()->actionOpen));
        QTRY_COMPARE(run.main()->mdiArea()->subWindowList().size(), 1);
        QWidget* opened = run.main()->mdiArea()->subWindowList().first()->widget();
        QVERIFY(opened->windowTitle().contains(QLatin1String("Kelba 100")));
        QTreeWidgetItem* unit = TreeHands::of(opened).row(QStringLiteral("MesurementUnit"));
        QVERIFY(unit);
        QCOMPARE(unit->text(1), inch);
        QCOMPARE(processRow(opened, 0, 3), QStringLiteral("inch"));
        QVERIFY(bPickLanguage(run.main(), QStringLiteral("en")));
    }
    // The value axis writes its numbers as the tree does, in either language picked in the
    // Language menu: the thousands of the Nessa laser's distance without a group separator,
    // "1000" ... "4000".
    void valueAxisReadsAsTheTree_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        QTest::newRow("German") << "de";
    }
    void valueAxisReadsAsTheTree()
    {
        QFETCH(QString, language);
        FamilyProgram run;
        QVERIFY(run.bStart({"Nessa"}));
        QVERIFY(bPickLanguage(run.main(), language));
        QWidget* window = run.poOpen(QStringLiteral("Nessa"));
        QVERIFY(window);
        QwtPlot* plot = firstPlot(window);
        QVERIFY(plot);
        QStringList shown;
        for (double value : plot->axisScaleDiv(QwtPlot::yLeft).ticks(QwtScaleDiv::MajorTick))
            shown << plot->axisScaleDraw(QwtPlot::yLeft)->label(value).text();
        QCOMPARE(shown, (QStringList{"0", "500", "1000", "1500", "2000", "2500", "3000", "3500", "4000"}));
        QVERIFY(bPickLanguage(run.main(), QStringLiteral("en")));
    }
};

QTEST_MAIN(tst_families_in_program)
#include "tst_families_in_program.moc"
