#include "tst_all_families.h"

#include <QSignalSpy>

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
        const QString name = QLatin1String(AllFamilies::rows().at(i).name);
        if ((kOwnOpenRows.contains(name) || kOtherOpenRows.contains(name)) && shard.bTakes())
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

// Every shown and usable tool-bar button of every window (each family's, and each window a family
// opens for some of its models only) clicked once where it is on the screen, offline and
// connected to the simulated device of its model, nothing crashing: a dialog a click opens is
// closed as the user closes it unanswered (its close button), a menu it opens is left with
// Escape, a question is answered as the user wanting the work done, a page to be shown in a
// browser is taken note of. The window stays open and usable throughout.
void TestAllFamilies::everyToolButtonClicked_data()
{
    addEveryRow(AllFamilies::windowRows());
}

void TestAllFamilies::everyToolButtonClicked()
{
    QFETCH(int, index);
    const Row& row = AllFamilies::windowRows().at(index);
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
            QAction* action = button->defaultAction();
            clicked << action->objectName();
            m_poWindow->mdiArea()->setActiveSubWindow(sub);
            // As the user goes on: once what the last click opened is closed again (a dialog up
            // takes every click meant for the window).
            QTRY_VERIFY2_WITH_TIMEOUT(!QApplication::activeModalWidget() && !QApplication::activePopupWidget(),
                                      qPrintable(QStringLiteral("still open before %1 (%2)").arg(clicked.join(QLatin1Char(',')), when)),
                                      10000);
            // At the button's place on the screen, through the window system: what lies there
            // takes the click, and it is to be the button, which then does its work (its action
            // triggered, or its menu opened).
            QPointer<QAction> acting = action;
            QSignalSpy triggered(action, &QAction::triggered);
            const bool instantMenu = button->menu() && button->popupMode() == QToolButton::InstantPopup;
            std::unique_ptr<QSignalSpy> opened;
            if (instantMenu)
                opened = std::make_unique<QSignalSpy>(button->menu(), &QMenu::aboutToShow);
            QWidget* there = ScreenClick::poWidgetAt(button);
            QVERIFY2(there == button || button->isAncestorOf(there),
                     qPrintable(QStringLiteral("%1 (%2) lies under %3 \"%4\"")
                                    .arg(clicked.last(), when, QString::fromLatin1(there ? there->metaObject()->className() : "nothing"),
                                         there ? there->objectName() : QString())));
            QVERIFY2(ScreenClick::bClick(button), qPrintable(clicked.last()));
            // An "updating..." pop-up that came up just then kept the click from the window: once
            // it is gone the user clicks again.
            const auto acted = [&] { return instantMenu ? opened->count() > 0 : triggered.count() > 0; };
            for (int again = 0; again < 3 && acting && button && !acted() && bUpdatingShown(); ++again) {
                QVERIFY2(bWaitWhileUpdating(nDeadlineMs(60000)), qPrintable(clicked.last()));
                QVERIFY2(ScreenClick::bClick(button), qPrintable(clicked.last()));
            }
            if (acting)
                QVERIFY2(instantMenu ? opened->count() == 1 : triggered.count() == 1,
                         qPrintable(QStringLiteral("%1 (%2): the click did nothing; clicked: %3")
                                        .arg(clicked.last(), when, clicked.join(QLatin1Char(',')))));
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
// the table of what its family's form offers (FamilyActions), the windows of a family's other
// models beside its own: a print button left hidden, a reset on no tool bar or an Open greyed
// where it is to load a file fails its family's row.
void TestAllFamilies::actionsOfEachWindow_data()
{
    addEveryRow(AllFamilies::windowRows());
}

void TestAllFamilies::actionsOfEachWindow()
{
    QFETCH(int, index);
    const Row& row = AllFamilies::windowRows().at(index);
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

// A settings file opened onto the connected sensor, in every window that offers its Open
// Settings while connected: the file saved from the sensor, a value then changed in the tree's
// editor (and written), the window's Open Settings clicked and its question answered as the user
// wanting it. The tree shows the file's value again, the file goes to the sensor (a write
// reaches it; of a slash-framed sensor, a request that is none of its polls) and the window
// keeps its sensor.
void TestAllFamilies::settingsFileOntoTheConnectedSensor_data()
{
    QTest::addColumn<int>("index");
    RowShard shard;
    for (int i = 0; i < AllFamilies::rows().size(); ++i) {
        const Row& row = AllFamilies::rows().at(i);
        const QStringList entries = FamilyActions::oExpected(QLatin1String(row.name));
        const bool offered = std::any_of(entries.begin(), entries.end(), [](const QString& entry) {
            return entry.startsWith(QLatin1String("actionOpen_Settings ")) && entry.endsWith(QLatin1String(" u"));
        });
        if (shard.bTakes() && offered)
            QTest::newRow(row.name) << i;
    }
}

void TestAllFamilies::settingsFileOntoTheConnectedSensor()
{
    QFETCH(int, index);
    const Row& row = AllFamilies::rows().at(index);
    SimProcess* sim = poSim(row);
    QVERIFY(sim);
    QTemporaryDir files;
    m_oFile = files.filePath(QStringLiteral("sensor.wts"));
    m_oMessages.clear();
    QMdiSubWindow* sub = poOpen(row);
    QVERIFY2(sub, row.model);
    m_poWindow->mdiArea()->setActiveSubWindow(sub);
    QWidget* window = sub->widget();
    QString problem;
    QVERIFY2(AllFamilies::bConnect(row, window, *sim, &problem), qPrintable(problem + QStringLiteral(" | ") + m_oMessages.join(" | ")));
    QVERIFY(bWaitWhileUpdating(30000));
    vEditsGoToTheSensor(row, window);
    if (QTest::currentTestFailed())
        return;

    // The sensor's values in the file.
    TreeHands hands = TreeHands::of(window);
    QtProperty* property = hands.property(QLatin1String(row.id));
    QVERIFY2(property, row.id);
    const QString filed = property->valueText();
    QVERIFY2(clicked(window, "actionSave_Settings"), "Save Settings");
    QVERIFY(QFileInfo(m_oFile).size() > 0);

    // A value changed since, and on the sensor.
    int from = sim->oLines().size();
    vGiveTheRowsValue(row, window, hands);
    if (QTest::currentTestFailed())
        return;
    const QString sent = AllFamilies::sentPattern(row);
    QTRY_VERIFY2_WITH_TIMEOUT(!matching(*sim, from, sent).isEmpty(), qPrintable(sent), 20000);
    QVERIFY(bWaitWhileUpdating(30000));
    QVERIFY2(property->valueText() != filed, qPrintable(filed));
    // What the sensor made of the edit is read back shortly after it, under its pop-up, which
    // keeps the window's input: the user opens the file once that re-read has come.
    if (auto* reread = window->findChild<QTimer*>(QStringLiteral("propsUpdateTimer")))
        QTRY_VERIFY_WITH_TIMEOUT(!reread->isActive() && !bUpdatingShown(), 30000);

    // The file opened onto the sensor.
    const bool slash = QLatin1String(row.simulator) == QLatin1String("kalvio-sim-slash");
    const QSet<QString> polls = slash ? pollFrames(*sim) : QSet<QString>();
    from = sim->oLines().size();
    QVERIFY2(clicked(window, "actionOpen_Settings"), "Open Settings");
    QTRY_VERIFY2_WITH_TIMEOUT(property->valueText() == filed,
                              qPrintable(property->valueText() + QStringLiteral(" instead of ") + filed + QStringLiteral(" (told: ")
                                         + m_oMessages.join(QStringLiteral(" | ")) + QStringLiteral(") after: ")
                                         + sim->oLines().mid(from).join(QStringLiteral(" | "))),
                              30000);
    QVERIFY(bWaitWhileUpdating(60000));
    QStringList written;
    if (slash) {
        const QStringList lines = sim->oLines();
        for (int i = from; i < lines.size(); ++i) {
            if (lines.at(i).startsWith(QLatin1String("RX /")) && !polls.contains(frameOf(lines.at(i))))
                written << lines.at(i);
        }
    } else {
        written = matching(*sim, from, writePattern(row));
    }
    QVERIFY2(!written.isEmpty(), qPrintable(sim->oLines().mid(from).join(QStringLiteral(" | ")) + QStringLiteral(" | told: ")
                                            + m_oMessages.join(QStringLiteral(" | "))));
    QVERIFY(sub->widget() == window);
    if (row.bNetwork()) {
        auto* button = window->findChild<QPushButton*>(QStringLiteral("connectButton"));
        QVERIFY(button && button->text() == QLatin1String("Disconnect"));
    } else {
        QVERIFY2(!window->windowTitle().contains(QLatin1String("Offline")), qPrintable(window->windowTitle()));
    }
    m_oFile.clear();
}
