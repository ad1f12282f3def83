#include "tst_all_families.h"

#include "TestFolder.h"

void TestAllFamilies::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false\n*.debug=false"));
    QCoreApplication::setApplicationName(QStringLiteral("Kalvio2"));
    m_poRoot = poTestFolder();
    QVERIFY(bProgramInFolder(*m_poRoot));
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

    // This run's simulators, their ports listed as the system's (the window variants' after the
    // families' rows, as the tables of each kind of window count them).
    QStringList ports;
    RowShard shard;
    for (const Row& row : AllFamilies::windowRows()) {
        const bool taken = shard.bTakes();
        const QString name = QLatin1String(row.name);
        if (!taken && !kChartRows.contains(name) && !kOwnOpenRows.contains(name) && !kOtherOpenRows.contains(name)
            && !kMarkRows.contains(name))
            continue;
        auto sim = std::make_unique<SimProcess>();
        QVERIFY2(sim->bStart(QLatin1String(row.simulator), AllFamilies::simArguments(row)), row.name);
        if (!row.bNetwork())
            ports << sim->oFirstLine() + (row.bFtdi() ? QStringLiteral("=FTDI") : QString());
        m_oSims[QLatin1String(row.name)] = std::move(sim);
    }
    qputenv("KALVIO_EXTRA_PORTS", ports.join(QLatin1Char(',')).toLocal8Bit());

    m_poWindow = poShownMainWindow(QSize(1920, 1200));
    QVERIFY(m_poWindow);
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
    // Each row of the tables of each kind of window, a window variant's too, is of a shipped
    // plug-in, has a name of its own (its simulator is found by it) and its line of actions.
    QSet<QString> names;
    for (const Row& row : AllFamilies::windowRows()) {
        QVERIFY2(kFamilies.contains(QLatin1String(row.family)), row.name);
        QVERIFY2(!names.contains(QLatin1String(row.name)), row.name);
        names << QLatin1String(row.name);
        QVERIFY2(!FamilyActions::oExpected(QLatin1String(row.name)).isEmpty(), row.name);
    }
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

    vEditsGoToTheSensor(row, window);
    if (QTest::currentTestFailed())
        return;

    // A window with live data on only polls now (a serial window always): its polls keep
    // arriving and show no "updating..." pop-up (sampled for 5 s), and the tree's hands fail at
    // a poll's pop-up rather than wait for it. (The networked sensor streams: it is not asked.)
    const bool slash = QLatin1String(row.simulator) == QLatin1String("kalvio-sim-slash");
    QVERIFY(bWaitWhileUpdating(30000));
    auto* liveData = window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"));
    const bool live = liveData && liveData->isChecked();
    const bool polling = slash || live;
    if (live) {
        const auto polls = [&] { return slash ? int(sim.oLines(QStringLiteral("RX /")).size()) : AllFamilies::nReceived(sim); };
        const int before = polls();
        int shown = 0;
        for (int sample = 0; sample < 20; ++sample) {
            QTest::qWait(250);
            shown += bUpdatingShown() ? 1 : 0;
        }
        QCOMPARE(shown, 0);
        if (!row.bNetwork())
            QVERIFY(polls() > before);
    }
    // One value in the tree's own editor: typed and Return pressed, or picked from its list.
    const int from = sim.oLines().size();
    TreeHands hands = TreeHands::of(window);
    hands.vPollsQuiet(polling);
    vGiveTheRowsValue(row, window, hands);
    if (QTest::currentTestFailed())
        return;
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
    int switched = 0;
    const QSet<QString> polls = serial ? pollFrames(sim, &switched) : QSet<QString>();
    const QHash<QtProperty*, int> items = serial ? enumeratorItems(window) : QHash<QtProperty*, int>();
    // Every other sensor hears no write of the language either (its polls and reads go on), and
    // every list keeps its item.
    if (!serial)
        QTest::qWait(1000);  // a quiet second first: what the edits set off has gone out
    const int switchedAt = sim.oLines().size();
    const QStringList choices = serial ? QStringList() : enumeratorChoices(window);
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
    if (!serial) {
        // (A write the switch set off would follow within an edit's send delay.)
        QTest::qWait(1500);
        const QStringList writes = matching(sim, switchedAt, writePattern(row));
        QVERIFY2(writes.isEmpty(), qPrintable(writes.join(QStringLiteral(" | "))));
        QCOMPARE(enumeratorChoices(window), choices);
    }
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

// The row's own value given in the tree's editor (typed and Return pressed, or picked from its
// list), and the permanent write clicked where the row's window collects its edits.
void TestAllFamilies::vGiveTheRowsValue(const Row& row, QWidget* window, TreeHands& hands)
{
    const bool edited = row.bPick() ? hands.pick(QLatin1String(row.id), QString::fromUtf8(row.value))
                                    : hands.type(QLatin1String(row.id), QString::fromUtf8(row.value));
    QVERIFY2(edited, qPrintable(hands.problem()));
    if (row.bWriteAction()) {
        auto* write = window->findChild<QAction*>(QStringLiteral("actionWritePermanent"));
        QVERIFY(write);
        write->trigger();
    }
}

// Edits go to the sensor: a read mode left, the write action on where it is a mode.
void TestAllFamilies::vEditsGoToTheSensor(const Row& row, QWidget* window)
{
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

QTEST_MAIN(TestAllFamilies)
