// IO-Link family windows in the program's main window as the user works them, against their
// simulated sensors on pseudo-terminals: each window opened from the device tree, connected
// through its port list and the direction dialog, the tree's own editors, the tool bars, the
// main window's menus (the language picked in the Language menu) and the file dialogs answered.
// A settings file another plug-in saved leaves the window's time axis as it was; the value axis
// writes thousands without a group separator; a file opened from the File menu in inches shows
// its unit beside the distance; the object information picked in the tree takes, offline too,
// and the object groups are read; a teach of the second teach mode tells its failure; a single
// sensor lists each output once among its process data, a cascade master its cascade outputs as
// well. In English and German.
#include "AllFamilyRows.h"
#include "BusyWaitsProgram.h"
#include "DeviceTreeOpen.h"
#include "LanguagePick.h"
#include "PlotReading.h"
#include "ScreenClick.h"
#include "TreeHands.h"
#include "WhileUpdating.h"
#include "app/LanguageMenu.h"
#include "app/MainWindow.h"
#include "app/MainWindowUi.h"
#include "app/communication/ComPortResourceManager.h"
#include "app/devicemanager/DeviceManager.h"
#include "morlix/Globals.h"
#include "plugins/framework/chartwindow/ChartSensorWindow.h"
#include "utils/TSingleton.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <QActionGroup>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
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
    if (main->poLanguages()->oCurrentLanguage() == code)
        return true;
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

// The program of these tests: the busy-wait tests' program, whose prompts are answered here: a
// file dialog with the next file queued (none: cancelled), a question "Yes", a message "OK".
struct FamilyProgram
{
    QStringList files;
    QList<Utils::Prompt::Request> asked;
    // After the two above: its end closes the windows, whose prompts (a close that asks) still
    // come to this handler and are kept in `asked`.
    Program program;

    // The program with the simulators of `rows`, in the language picked in its Language menu.
    bool bStart(const QStringList& rows, const QString& language = QStringLiteral("en"))
    {
        QString problem;
        if (!program.bStart(rows, &problem)) {
            qWarning() << "not started:" << problem;
            return false;
        }
        // The ports of this program's simulators listed, as a program started anew lists them.
        TSingleton<AppCore::DeviceManagerSystem::DeviceManager>::instance()->poPortInventory()->vRescan();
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
        return bPickLanguage(main(), language);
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
    // Connected through the window's port list and the direction dialog: "Sensor -> PC", or
    // the dialog's button `direction` names ("pcToSensor").
    bool bConnect(QWidget* window, const QString& row, const QString& direction = QStringLiteral("sensorToPc"))
    {
        return AppLoopRun::nRun([&] {
                   QObject context;
                   return Program::bConnected(window, program.sim(row), &context, direction) ? 1 : 0;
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
        QVERIFY(run.bStart({"Kelba"}, language));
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
        QVERIFY(run.bStart({"Nessa"}, language));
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

    // Garbo1 in the language picked in the Language menu: the tree names the object information
    // and the process data its four groups in that language, and "On" picked for the object
    // information in the tree's own list takes: connected it is written to the sensor at once;
    // offline the window shows its object presentation at once and "PC -> Sensor" writes it.
    // Either way the object groups are then read and filled.
    void objectInformationPickedInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("whileOpen");      // the language picked with the window open
        QTest::addColumn<bool>("offline");        // picked offline, then "PC -> Sensor"
        QTest::addColumn<QString>("name");        // the tree's row of the object information
        QTest::addColumn<QString>("on");
        QTest::addColumn<QStringList>("groups");  // the process data's object information and its groups
        QTest::addColumn<QString>("first");       // object 1's distance as read
        const QStringList english{"Object information", "Object 1", "Object 2", "Object 3", "Object 4"};
        const QStringList german{"Objektinformation", "Objekt 1", "Objekt 2", "Objekt 3", "Objekt 4"};
        QTest::newRow("English") << "en" << false << false << "Object information" << "On" << english << "500.0 mm";
        QTest::newRow("English, offline") << "en" << false << true << "Object information" << "On" << english
                                          << "500.0 mm";
        QTest::newRow("German") << "de" << false << false << "Objektinformation" << "Ein" << german << "500,0 mm";
        QTest::newRow("German, picked with the window open")
            << "de" << true << false << "Objektinformation" << "Ein" << german << "500,0 mm";
        QTest::newRow("German, offline with the window open")
            << "de" << true << true << "Objektinformation" << "Ein" << german << "500,0 mm";
    }
    void objectInformationPickedInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(bool, whileOpen);
        QFETCH(bool, offline);
        QFETCH(QString, name);
        QFETCH(QString, on);
        QFETCH(QStringList, groups);
        QFETCH(QString, first);
        FamilyProgram run;
        QVERIFY(run.bStart({"Garbo1"}, whileOpen ? QStringLiteral("en") : language));
        QWidget* window = run.poOpen(QStringLiteral("Garbo1"));
        QVERIFY(window);
        if (!offline)
            QVERIFY(run.bConnect(window, QStringLiteral("Garbo1")));
        if (whileOpen)
            QVERIFY(bPickLanguage(run.main(), language));
        auto* chart = qobject_cast<CorvelSensorPlugin::Core::ChartSensorWindow*>(window);
        QVERIFY(chart);
        QTreeWidgetItem* object1 = chart->poProcessDataItem(15);
        QVERIFY(object1 && object1->parent() && object1->parent()->parent());
        QTreeWidgetItem* information = object1->parent()->parent();
        const auto names = [information] {
            QStringList shown{information->text(0)};
            for (int k = 0; k < information->childCount(); ++k)
                if (information->child(k)->childCount() > 0)
                    shown << information->child(k)->text(0);
            return shown;
        };
        QTRY_COMPARE(names(), groups);
        TreeHands hands = TreeHands::of(window);
        QVERIFY(hands.row(QStringLiteral("ObjectInfo")));
        QCOMPARE(hands.row(QStringLiteral("ObjectInfo"))->text(0), name);

        SimProcess& sim = run.program.sim(QStringLiteral("Garbo1"));
        const int before = sim.oLines().size();
        QVERIFY2(hands.pick(QStringLiteral("ObjectInfo"), on), qPrintable(hands.problem()));
        QCOMPARE(hands.row(QStringLiteral("ObjectInfo"))->text(1), on);
        // The object groups are shown where the user reads them.
        QDockWidget* objects = window->findChild<QDockWidget*>(QStringLiteral("observation"));
        QVERIFY(objects);
        QTRY_VERIFY(objects->isVisible());
        if (offline)
            QVERIFY(run.bConnect(window, QStringLiteral("Garbo1"), QStringLiteral("pcToSensor")));
        const auto written = [&] {
            return sim.oLines().mid(before).filter(QRegularExpression(QStringLiteral("^RX .. .. 24 01 13 00 01 OK")));
        };
        QTRY_VERIFY2_WITH_TIMEOUT(!written().isEmpty(), qPrintable(sim.oLines().mid(before).join(QStringLiteral(" | "))), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(processRow(window, 15, 3), first, 15000);
        QVERIFY(objects->isVisible());
        QVERIFY(bPickLanguage(run.main(), QStringLiteral("en")));
    }


    // Quenna connected in its dynamic teach mode, in the language picked in the Language menu,
    // the device failing every teach: "Teach 2" clicked in the tree writes the record with the
    // teach bit clear, the device teaches and fails, and the re-read after it shows "Failed"
    // ("Fehlgeschlagen") as the last teach state; a second click teaches again.
    void secondTeachFailsInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("mode");        // the tree's dynamic teach
        QTest::addColumn<QString>("successful");
        QTest::addColumn<QString>("failed");
        QTest::newRow("English") << "en" << "Dynamic teach" << "Successful" << "Failed";
        QTest::newRow("German") << "de" << "Dynamisches Teachen" << "Erfolgreich" << "Fehlgeschlagen";
    }
    void secondTeachFailsInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, mode);
        QFETCH(QString, successful);
        QFETCH(QString, failed);
        FamilyProgram run;
        QVERIFY(run.bStart({"Quenna"}, language));
        QWidget* window = run.poOpen(QStringLiteral("Quenna"));
        QVERIFY(window);
        QVERIFY(run.bConnect(window, QStringLiteral("Quenna")));
        SimProcess& sim = run.program.sim(QStringLiteral("Quenna"));
        QVERIFY(TestBusyWaitsSupport::bKnob(sim, QStringLiteral("teachfail 1")));
        TreeHands hands = TreeHands::of(window);
        const auto shown = [&hands](const char* id) {
            QTreeWidgetItem* row = hands.row(QLatin1String(id));
            return row ? row->text(1) : QStringLiteral("<not shown>");
        };
        QCOMPARE(shown("TeachMode"), mode);
        QCOMPARE(shown("LastTeachState"), successful);
        QVERIFY(!hands.row(QStringLiteral("TEACHBUTTON1")));
        for (int click = 1; click <= 2; ++click) {
            QVERIFY(bWaitWhileUpdating(30000));
            QVERIFY2(hands.press(QStringLiteral("TEACHBUTTON2")), qPrintable(hands.problem()));
            QTRY_COMPARE_WITH_TIMEOUT(sim.oLines(QStringLiteral("TEACH ")).size(), click, 15000);
            QTRY_COMPARE_WITH_TIMEOUT(shown("LastTeachState"), failed, 15000);
        }
        QCOMPARE(sim.oLines(QStringLiteral("TEACH ")), (QStringList{"TEACH FAILED", "TEACH FAILED"}));
        QVERIFY(bWaitWhileUpdating(30000));
        QVERIFY(bPickLanguage(run.main(), QStringLiteral("en")));
    }

    // Quenna (a record window) connected in the language picked, its sensor then silent: the
    // window goes offline and says so in that language, with the record windows' own German.
    void lostSensorToldInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("told");
        QTest::newRow("English") << "en" << "The sensor did not respond, please make sure it is properly connected.";
        QTest::newRow("German") << "de" << "Der Sensor hat nicht geantwortet, bitte prüfen Sie, ob er richtig angeschlossen ist.";
    }
    void lostSensorToldInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, told);
        FamilyProgram run;
        QVERIFY(run.bStart({"Quenna"}, language));
        QWidget* window = run.poOpen(QStringLiteral("Quenna"));
        QVERIFY(window);
        QVERIFY(run.bConnect(window, QStringLiteral("Quenna")));
        QVERIFY(bWaitWhileUpdating(30000));
        const int before = run.messages().size();
        SimProcess& sim = run.program.sim(QStringLiteral("Quenna"));
        QVERIFY(TestBusyWaitsSupport::bKnob(sim, QStringLiteral("silent 1")));
        QTRY_VERIFY_WITH_TIMEOUT(run.messages().size() > before, 60000);
        QCOMPARE(run.messages().mid(before), QStringList{told});
        QTRY_VERIFY_WITH_TIMEOUT(window->windowTitle().contains(QLatin1String("Offline")), 30000);
        QVERIFY(TestBusyWaitsSupport::bKnob(sim, QStringLiteral("silent 0")));
        QVERIFY(bPickLanguage(run.main(), QStringLiteral("en")));
    }

    // Adrel2 in either language, switched in the Language menu with the window open: "Device to
    // Master" among the process data lists the two indications and each switching output once,
    // offline and connected; the two cascade outputs come only for a connected cascade master (a
    // product name with "Ma"), never for a single sensor, also after a read of every value.
    void deviceToMasterRows_data()
    {
        QTest::addColumn<QString>("language");  // at the start; the other one after the switch
        QTest::addColumn<QString>("model");     // opened from the device tree
        QTest::addColumn<QString>("variant");   // of the simulated device, empty: the master
        QTest::addColumn<bool>("cascade");
        QTest::newRow("single sensor") << "en" << "UCS 2" << "standalone" << false;
        QTest::newRow("cascade master") << "en" << "UCS 2Ma" << "" << true;
        QTest::newRow("single sensor, German first") << "de" << "UCS 2" << "standalone" << false;
        QTest::newRow("cascade master, German first") << "de" << "UCS 2Ma" << "" << true;
    }
    void deviceToMasterRows()
    {
        QFETCH(QString, language);
        QFETCH(QString, model);
        QFETCH(QString, variant);
        QFETCH(bool, cascade);
        // The rows "Device to Master" shows, in each language.
        const auto expected = [](const QString& in, bool withCascade) {
            const bool german = in == QLatin1String("de");
            QStringList rows{german ? "Signalanzeige" : "Signal indication", german ? "Fehleranzeige" : "Error indication"};
            if (withCascade)
                rows << (german ? "Kaskadenausgang 1" : "Cascade output 1") << (german ? "Kaskadenausgang 2" : "Cascade output 2");
            rows << (german ? "Schaltausgang 1" : "Switching output 1") << (german ? "Schaltausgang 2" : "Switching output 2");
            return rows;
        };
        FamilyProgram run;
        QVERIFY(run.bStart({variant.isEmpty() ? QStringLiteral("Adrel2") : QStringLiteral("Adrel2:--model ") + variant},
                           language));
        QMdiSubWindow* sub = poOpenFromDeviceTree(run.main(), QStringLiteral("IoLinkAdrel2family"), model);
        QVERIFY(sub);
        sub->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(sub));
        QWidget* window = sub->widget();
        auto* chart = qobject_cast<CorvelSensorPlugin::Core::ChartSensorWindow*>(window);
        QVERIFY(chart && chart->poProcessDataItem(3) && chart->poProcessDataItem(3)->parent());
        QTreeWidgetItem* deviceToMaster = chart->poProcessDataItem(3)->parent();
        const auto shown = [deviceToMaster] {
            QStringList texts;
            for (int k = 0; k < deviceToMaster->childCount(); ++k)
                if (!deviceToMaster->child(k)->isHidden())
                    texts << deviceToMaster->child(k)->text(0);
            return texts;
        };
        QCOMPARE(shown(), expected(language, false));
        QVERIFY(run.bConnect(window, QStringLiteral("Adrel2")));
        QCOMPARE(shown(), expected(language, cascade));
        const QString other = language == QLatin1String("de") ? QStringLiteral("en") : QStringLiteral("de");
        QVERIFY(bPickLanguage(run.main(), other));
        QTRY_COMPARE(shown(), expected(other, cascade));
        QVERIFY(FamilyProgram::bClick(window, "actionRead"));
        QVERIFY(bWaitWhileUpdating(30000));
        QCOMPARE(shown(), expected(other, cascade));
        QVERIFY(bPickLanguage(run.main(), QStringLiteral("en")));
    }
};

QTEST_MAIN(tst_families_in_program)
#include "tst_families_in_program.moc"
