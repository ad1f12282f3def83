#include "tst_adrel2_window.h"

void TestAdrel2Window::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    Morlix::Globals::setLanguage("en");
}

void TestAdrel2Window::cleanup()
{
    m_poPrompts.reset();
    Morlix::Globals::setLanguage("en");
}

// Offline: 50 rows at their positions, the sub-unit dock and its rows hidden.
void TestAdrel2Window::opensOffline()
{
    SensorWindow window(adrel2Sensor("UCS 2Ma"));
    QVERIFY(window.minimumWidth() >= 850 && window.minimumHeight() >= 500);
    QCOMPARE(window.data()->poPortCombo->itemText(0), QStringLiteral("Offline"));
    // No print button: the chart is not printed.
    QVERIFY(!window.form()->actionPrint_chart_view->isVisible());
    for (int row = 0; row < SensorWindow::Rows; ++row)
        QVERIFY2(window.poProcessDataItem(row), qPrintable(QString::number(row)));
    QCOMPARE(window.poProcessDataItem(0)->text(0), QStringLiteral("Signal"));
    QCOMPARE(window.poProcessDataItem(9)->text(0), QStringLiteral("Sub Unit 1 signal"));
    QCOMPARE(window.poProcessDataItem(49)->text(0), QStringLiteral("Switching output 2"));
    QVERIFY(window.subUnitDock()->isHidden());
    QVERIFY(!window.subUnitDock()->toggleViewAction()->isVisible());
    for (int row : {5, 6, 9, 15, 21})
        QVERIFY2(window.poProcessDataItem(row)->isHidden(), qPrintable(QString::number(row)));
    for (int k = 1; k <= 13; ++k)
        QVERIFY(window.poSubUnitItem(k)->isHidden());
    QCOMPARE(window.poSubUnitItem(13)->text(0), QStringLiteral("Sub Unit 13"));
    QVERIFY(!window.poSubUnitItem(14));
    QCOMPARE(window.poProcessDataItem(23)->parent(), window.poSubUnitItem(1));
    QCOMPARE(window.poProcessDataItem(47)->parent(), window.poSubUnitItem(13));
    QCOMPARE(window.oExportColumnNames(), (QStringList{"Time", "Signal", "SSC1", "SSC2"}));
    // The chart: the master's signal and thresholds drawn, no sub unit's curve visible.
    // The curve list is the window's only chart.
    QVERIFY(window.curves() && window.curves()->bCurveList());
    QVERIFY(!window.chart());
    QVERIFY(window.curves()->chart()->poPlot(0)->itemList(QwtPlotItem::Rtti_PlotCurve).size() >= 16);
    QCOMPARE(curveColour(&window, 0), QColor(0, 0, 188, 255));
    // The threshold curves are drawn only for an output in the dynamic-threshold teach mode.
    QCOMPARE(curveColour(&window, 2).alpha(), 0);
    for (int k = 1; k <= 13; ++k)
        QCOMPARE(curveColour(&window, SensorWindow::nSubUnitCurve(k)).alpha(), 0);
    QVERIFY(qobject_cast<CorvelSensorPlugin::Core::SubUnitLineDelegate*>(
        window.poProcessDataItem(9)->treeWidget()->itemDelegate()));
    QCOMPARE(window.poProcessDataItem(9)->toolTip(0), QStringLiteral("Hide signal"));
    // The catalogue's numbers show whole units ("150", not "150.00").
    QVERIFY2(shownWithDecimals(&window).isEmpty(), qPrintable(shownWithDecimals(&window).join(" | ")));
    // Outside presentation mode the property dock shows and the state groups are open.
    QVERIFY(!window.data()->poPropertyDock->isHidden());
    QVERIFY(window.poProcessDataItem(3)->parent()->isExpanded());
}

// A window opened while the program is in presentation mode shows its parameter tree and its
// groups, as the kit's other windows do; switched to presentation mode, the tree goes and
// only the measured values stay open.
void TestAdrel2Window::opensInPresentationMode()
{
    Morlix::Globals::vSetPresentationMode(true);
    SensorWindow window(adrel2Sensor("UCS 2Ma"));
    Morlix::Globals::vSetPresentationMode(false);
    QVERIFY(!window.data()->poPropertyDock->isHidden());
    QVERIFY(window.poProcessDataItem(3)->parent()->isExpanded());
    window.vSensorUpdate(true);
    QVERIFY(window.data()->poPropertyDock->isHidden());
    QVERIFY(window.poProcessDataItem(0)->parent()->isExpanded());
    QVERIFY(!window.poProcessDataItem(3)->parent()->isExpanded());
    QVERIFY(!window.poProcessDataItem(7)->parent()->isExpanded());
    // Neither mode brings the empty observation dock back.
    window.vSensorUpdate(false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!window.findChild<QDockWidget*>(QStringLiteral("observation"))->isVisible());
    QVERIFY(window.poProcessDataItem(7)->parent()->isExpanded());
}

// The sub-unit tree draws a signal row's colour cell as a 25 x 2 line 15 pixels down; every
// other cell whole.
void TestAdrel2Window::subUnitLineCell_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QRect>("painted");
    const QRect cell(10, 20, 40, 36);
    QTest::newRow("signal row 9") << 1 << 9 << QRect(10, 35, 25, 2);
    QTest::newRow("signal row 21") << 1 << 21 << QRect(10, 35, 25, 2);
    QTest::newRow("row 8") << 1 << 8 << cell;
    QTest::newRow("row 22") << 1 << 22 << cell;
    QTest::newRow("column 0") << 0 << 9 << cell;
    QTest::newRow("column 2") << 2 << 9 << cell;
}

void TestAdrel2Window::subUnitLineCell()
{
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QRect, painted);
    QStandardItemModel model(1, 3);
    model.setData(model.index(0, column), row, CorvelSensorPlugin::Core::SubUnitLineDelegate::RowRole);
    QCOMPARE(CorvelSensorPlugin::Core::SubUnitLineDelegate::oPaintedRect(QRect(10, 20, 40, 36), model.index(0, column)),
             painted);
}

// Identified as a cascade master with 4 members: Sub Unit 1..3, the 36-byte answers in rows
// 0 and 9..11, sub unit 1's output 2 on, and the chart samples with the sub units' curves.
void TestAdrel2Window::cascadeMaster()
{
    Bench bench;
    QVERIFY(bench.bStart("UCS 2Ma"));
    bench.vConnect();
    DeviceWindow* window = bench.window.get();
    QVERIFY2(window->isOnline(), qPrintable(prompts()));
    QCOMPARE(window->oProductName(), QStringLiteral("UCS 2Ma 400"));
    QVERIFY(window->bCascadeMaster());
    QCOMPARE(window->oSensorCode(), QStringLiteral("2Ma"));
    QCOMPARE(window->nMaxRange(), 4000);
    QVERIFY(window->bNewEmittingPower());
    QCOMPARE(window->nCascadeMembers(), 4);
    QVERIFY(!window->subUnitDock()->isHidden());
    for (int k = 1; k <= 13; ++k)
        QCOMPARE(window->poSubUnitItem(k)->isHidden(), k > 3);
    for (int row = 9; row <= 21; ++row)
        QCOMPARE(window->poProcessDataItem(row)->isHidden(), row > 11);

    QTRY_COMPARE_WITH_TIMEOUT(bench.row(0, 3), QStringLiteral("1234"), 10000);
    QCOMPARE(bench.row(9, 2), QStringLiteral("100"));
    QCOMPARE(bench.row(10, 2), QStringLiteral("200"));
    QCOMPARE(bench.row(11, 2), QStringLiteral("300"));
    QCOMPARE(bench.row(23, 3), QStringLiteral("On"));
    QCOMPARE(bench.row(22, 3), QStringLiteral("Off"));
    QCOMPARE(bench.row(3, 3), QStringLiteral("Off"));
    QCOMPARE(window->oLastSample().oValues.size(), 6);
    QCOMPARE(window->oLastSample().oValues.mid(3), (QList<double>{100, 200, 300}));
    QCOMPARE(window->oLastSample().oStates.mid(3), (QList<int>{0, 0, 0}));

    // Ticking sub unit 2 shows its curve in the row's colour.
    QTreeWidgetItem* row = window->poProcessDataItem(10);
    row->setCheckState(0, Qt::Checked);
    window->updateCheckStateSignals(row, 0);
    QCOMPARE(window->nSelectedSubUnit(), 2);
    QVERIFY(window->poSubUnitItem(2)->isExpanded());
    const int answers = window->pollCycle().nStep();
    QTRY_VERIFY_WITH_TIMEOUT(window->pollCycle().nStep() != answers, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(window->oLastSample().oStates.at(4), int(Qt::Checked), 5000);
    QCOMPARE(window->oLastSample().oColours.at(4), row->background(1).color());
    QCOMPARE(curveColour(window, 4), row->background(1).color());
    QVERIFY(window->curves()->chart()->getData(4)->size() > 0);

    // The colour cell of a shown curve: the program's colour dialog, titled "Kalvio2",
    // starting from the line colour; the chosen colour draws the curve.
    m_poPrompts->text = QStringLiteral("#ff112233");
    window->updateCheckStateSignals(row, 1);
    QCOMPARE(m_poPrompts->count(Utils::Prompt::Kind::Colour), 1);
    QCOMPARE(m_poPrompts->requests.last().title, QStringLiteral("Kalvio2"));
    QCOMPARE(QColor(m_poPrompts->requests.last().directory), QColor(Qt::blue));
    QCOMPARE(row->background(1).color(), QColor(0x11, 0x22, 0x33));
    QCOMPARE(curveColour(window, 4), QColor(0x11, 0x22, 0x33));
    // Cancelled: nothing changes.
    m_poPrompts->text.clear();
    window->updateCheckStateSignals(row, 1);
    QCOMPARE(m_poPrompts->count(Utils::Prompt::Kind::Colour), 2);
    QCOMPARE(row->background(1).color(), QColor(0x11, 0x22, 0x33));
    // A hidden curve's cell opens no dialog.
    QTreeWidgetItem* third = window->poProcessDataItem(11);
    window->updateCheckStateSignals(third, 1);
    QCOMPARE(m_poPrompts->count(Utils::Prompt::Kind::Colour), 2);
    QCOMPARE(curveColour(window, 5).alpha(), 0);
    // Unticked again: the curve still gets its values but is not shown.
    row->setCheckState(0, Qt::Unchecked);
    window->updateCheckStateSignals(row, 0);
    QVERIFY(!window->poSubUnitItem(2)->isExpanded());
    QTRY_COMPARE_WITH_TIMEOUT(window->oLastSample().oStates.at(4), int(Qt::Unchecked), 5000);
    QCOMPARE(window->oLastSample().oValues.at(4), 200.0);

    QCOMPARE(window->oExportColumnNames(),
             (QStringList{"Time", "Signal", "SSC1", "SSC2", "Sub Unit 1", "Sub Unit 2", "Sub Unit 3"}));
    // The CSV export: the master's signal, its thresholds and each member's signal.
    const QStringList csv = chartExportPreview(*window);
    QCOMPARE(csv.value(0), QStringLiteral("Signal,SSC1,SSC2,Sub Unit 1,Sub Unit 2,Sub Unit 3"));
    QVERIFY2(csv.value(1).startsWith(QStringLiteral("1234.00,")) && csv.value(1).endsWith(QStringLiteral(",100.00,200.00,300.00")),
             qPrintable(csv.value(1)));
    QCOMPARE(bench.cascadeEntries().size(), 4);
    QCOMPARE(bench.cascadeEntries().last(), QStringLiteral("Sub Unit 3"));

    // Rows 1 and 2 show a sub unit's thresholds only while one is selected and its teach mode
    // of that output is the sub-unit threshold.
    struct Case
    {
        int selected, mode1, mode2;
        bool row1, row2;
    };
    for (const Case& c : {Case{0, 3, 3, false, false}, Case{1, 3, 0, true, false}, Case{2, 1, 3, false, true}}) {
        window->enableTreeDataHandling(false);
        QtEnumPropertyManager* enums = window->data()->poEnumManager;
        enums->setValue(bench.property("CascadeSelected"), c.selected);
        enums->setValue(bench.property("CoupledTeachInMode1"), c.mode1);
        enums->setValue(bench.property("CoupledTeachInMode2"), c.mode2);
        window->enableTreeDataHandling(true);
        window->vUpdateCascadeSettings();
        QCOMPARE(window->poProcessDataItem(1)->isHidden(), !c.row1);
        QCOMPARE(window->poProcessDataItem(2)->isHidden(), !c.row2);
    }

    // A language change keeps CascadeSelected to the cascade's members, in the new language.
    Morlix::Globals::setLanguage("de");
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(window, &change);
    QCOMPARE(bench.cascadeEntries(), (QStringList{"Master", "Untereinheit 1", "Untereinheit 2", "Untereinheit 3"}));
    QCOMPARE(window->poSubUnitItem(1)->isHidden(), false);
    QCOMPARE(bench.row(3, 0).trimmed(), QStringLiteral("Signalanzeige"));
    QCOMPARE(bench.row(9, 0).trimmed(), QStringLiteral("Untereinheit 1 Signal"));
    QCOMPARE(bench.row(23, 0).trimmed(), QStringLiteral("Ausgang 2"));
}

// The sub unit the sensor has selected is the one the chart shows after every read of all
// parameters; offline, the sub units' signals and outputs are gone from the dock.
void TestAdrel2Window::subUnitViewFollowsTheSensor()
{
    Bench bench;
    bench.oSimArguments << QStringLiteral("--set") << QStringLiteral("4142:0=02");
    QVERIFY(bench.bStart("UCS 2Ma"));
    bench.vConnect();
    DeviceWindow* window = bench.window.get();
    QVERIFY2(window->isOnline(), qPrintable(prompts()));
    const auto showsSubUnit2 = [&]() {
        return bench.item("CascadeSelected") == 2 && window->nSelectedSubUnit() == 2
            && window->poProcessDataItem(10)->checkState(0) == Qt::Checked && window->poSubUnitItem(2)->isExpanded()
            && curveColour(window, SensorWindow::nSubUnitCurve(2)) == window->poProcessDataItem(10)->background(1).color()
            && curveColour(window, SensorWindow::nSubUnitCurve(1)).alpha() == 0;
    };
    QVERIFY(showsSubUnit2());
    // The sub units' rows have the room they need: the signals their check box and line, the
    // expanded unit's outputs their lamps.
    window->resize(1100, 700);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTreeWidget* subUnits = window->poProcessDataItem(10)->treeWidget();
    QVERIFY(subUnits->isVisible());
    QVERIFY(subUnits->visualItemRect(window->poProcessDataItem(10)).height() >= 30);
    for (int row : {24, 25}) {
        subUnits->scrollToItem(window->poProcessDataItem(row));
        QVERIFY2(subUnits->visualItemRect(window->poProcessDataItem(row)).height() >= 36, qPrintable(QString::number(row)));
    }
    // The tool bar's read of every parameter.
    window->form()->actionRead->setChecked(false);
    window->form()->actionRead->trigger();
    QVERIFY(bench.bRunUntil([&]() { return !window->bProgressShown(); }, 30000));
    QVERIFY(showsSubUnit2());
    QTRY_COMPARE_WITH_TIMEOUT(bench.row(10, 2), QStringLiteral("200"), 10000);
    QCOMPARE(bench.row(23, 3), QStringLiteral("On"));

    window->data()->poPortCombo->setCurrentIndex(0);
    window->actionConnectSensor(0);
    QVERIFY(!window->isOnline());
    for (int k = 1; k <= 13; ++k) {
        QCOMPARE(bench.row(8 + k, 2), QStringLiteral("0"));
        QCOMPARE(window->poProcessDataItem(8 + k)->checkState(0), Qt::Unchecked);
        QCOMPARE(curveColour(window, SensorWindow::nSubUnitCurve(k)).alpha(), 0);
        for (int output = 0; output < 2; ++output)
            QCOMPARE(bench.row(22 + 2 * (k - 1) + output, 3), QStringLiteral("Off"));
    }
    QVERIFY2(!prompts().contains(QStringLiteral("refused")), qPrintable(prompts()));
}

// A member count outside 2..14 never reaches past the rows nor gives an empty sample.
void TestAdrel2Window::memberCountOutOfRange_data()
{
    QTest::addColumn<int>("members");
    QTest::newRow("one") << 1;
    QTest::newRow("fifteen") << 15;
    QTest::newRow("huge") << 1000;
}

void TestAdrel2Window::memberCountOutOfRange()
{
    QFETCH(int, members);
    Bench bench;
    QVERIFY(bench.bStart("UCS 2Ma"));
    bench.vConnect();
    DeviceWindow* window = bench.window.get();
    QVERIFY(window->isOnline());
    window->vSetCascadeMembers(members);
    const int step = window->pollCycle().nStep();
    QTRY_VERIFY_WITH_TIMEOUT(window->pollCycle().nStep() != step, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(window->oLastSample().oValues.size(), 3, 5000);
    QCOMPARE(window->oExportColumnNames().size(), 4);
}

// While a status request is outstanding, timer ticks and switching live data on start no
// second one: each answer is followed by at most one new request.
void TestAdrel2Window::onePollInFlight()
{
    Bench bench;
    QVERIFY(bench.bStart("UCS 2Ma"));
    bench.vConnect();
    DeviceWindow* window = bench.window.get();
    QVERIFY(window->isOnline());
    bench.process.vWrite("delay 300\n");  // answers come late: a poll is out most of the time
    QTRY_VERIFY_WITH_TIMEOUT(window->bPollInFlight(), 5000);
    const int sent = window->nPollsSent();
    for (int i = 0; i < 5; ++i)
        window->queryChartData();
    window->enableStatusChecking(true);
    QCOMPARE(window->nPollsSent(), sent);
    const int answered = window->nPollsAnswered();
    QTRY_VERIFY_WITH_TIMEOUT(window->nPollsAnswered() >= answered + 3, 10000);
    QVERIFY(window->nPollsSent() - window->nPollsAnswered() <= 1);
}

// A sensor whose outputs stay as they are: each poll shows the same lamps, and the rows are not
// told of a new picture (which has the tree measure every row again, on every answer of every
// connected window).
void TestAdrel2Window::steadyLampsLeftAsTheyAre()
{
    Bench bench;
    QVERIFY(bench.bStart("UCS 2Ma"));
    bench.vConnect();
    DeviceWindow* window = bench.window.get();
    QVERIFY(window->isOnline());
    QTRY_COMPARE_WITH_TIMEOUT(bench.row(0, 3), QStringLiteral("1234"), 10000);
    QTreeWidgetItem* lamp = window->poProcessDataItem(23);
    QCOMPARE(bench.row(23, 3), QStringLiteral("On"));
    QVERIFY(!lamp->icon(2).isNull());
    // The first answers have set every lamp once.
    int answered = window->nPollsAnswered();
    QTRY_VERIFY_WITH_TIMEOUT(window->nPollsAnswered() >= answered + 2, 10000);
    int pictures = 0;
    const QMetaObject::Connection counting = connect(
        lamp->treeWidget()->model(), &QAbstractItemModel::dataChanged, this,
        [&pictures](const QModelIndex&, const QModelIndex&, const QVector<int>& roles) {
            if (roles.isEmpty() || roles.contains(Qt::DecorationRole))
                ++pictures;
        });
    answered = window->nPollsAnswered();
    QTRY_VERIFY_WITH_TIMEOUT(window->nPollsAnswered() >= answered + 10, 20000);
    disconnect(counting);
    QCOMPARE(bench.row(23, 3), QStringLiteral("On"));
    QVERIFY(!lamp->icon(2).isNull());
    QCOMPARE(pictures, 0);
}

// SSC1 in signal-jump mode: the cycle reads index 703 at poll 20, fetches it at 17 and shows
// the jump in the tree.
void TestAdrel2Window::signalJumpShown()
{
    Bench bench;
    QVERIFY(bench.bStart("UCS 2Ma"));
    bench.vConnect();
    DeviceWindow* window = bench.window.get();
    QVERIFY(window->isOnline());
    bench.process.vWrite("set 703 0 00000000F0\n");
    window->pollModes().bSsc1Jump = true;
    QTRY_COMPARE_WITH_TIMEOUT(bench.doubleValue("SSC1MaximumRecordedSignalJumpReadOnly"), 240.0, 15000);
    QCOMPARE(bench.doubleValue("SSC2MaximumRecordedSignalJumpReadOnly"), 150.0);
}

// A sensor that stops answering goes offline after its third missed poll, with one message.
void TestAdrel2Window::silentSensorGoesOffline()
{
    Bench bench;
    QVERIFY(bench.bStart("UCS 2Ma"));
    bench.vConnect();
    DeviceWindow* window = bench.window.get();
    QVERIFY(window->isOnline());
    QTRY_VERIFY_WITH_TIMEOUT(window->nPollsAnswered() > 0, 5000);
    m_poPrompts->requests.clear();
    bench.process.vWrite("silent 1\n");
    QTRY_VERIFY_WITH_TIMEOUT(!window->isOnline(), 20000);
    QCOMPARE(m_poPrompts->requests.size(), 1);
    QCOMPARE(window->data()->poPortCombo->currentIndex(), 0);
    QVERIFY(!window->bCascadeMaster());
    QCOMPARE(window->nSelectedSubUnit(), 0);
}

// A stand-alone sensor: 11-byte answers with its thresholds, no sub-unit dock; its firmware
// 02.00.00 is newer than 01.00.11.
// Each state the master reports has a row of its own name under "Device to Master": the
// cascade's outputs and the master's own are told apart, and a sensor on its own shows its
// two outputs once.
void TestAdrel2Window::deviceToMasterRowsNamedApart_data()
{
    QTest::addColumn<QString>("sensor");
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("shown");
    QTest::newRow("cascade master") << "UCS 2Ma" << QString() << 6;
    QTest::newRow("stand-alone") << "UCS 2" << "standalone" << 4;
}

void TestAdrel2Window::deviceToMasterRowsNamedApart()
{
    QFETCH(QString, sensor);
    QFETCH(QString, model);
    QFETCH(int, shown);
    Bench bench;
    QVERIFY(bench.bStart(sensor.toLatin1().constData(), model));
    bench.vConnect();
    DeviceWindow* window = bench.window.get();
    QVERIFY2(window->isOnline(), qPrintable(prompts()));
    QTRY_VERIFY_WITH_TIMEOUT(!bench.row(0, 3).trimmed().isEmpty() && bench.row(0, 3).trimmed() != QLatin1String("0"), 10000);
    QTreeWidgetItem* group = window->poProcessDataItem(3)->parent();
    QVERIFY(group);
    QStringList names;
    for (int k = 0; k < group->childCount(); ++k) {
        if (!group->child(k)->isHidden())
            names << group->child(k)->text(0);
    }
    QCOMPARE(names.size(), shown);
    QCOMPARE(names.removeDuplicates(), 0);
}

void TestAdrel2Window::standAlone()
{
    Bench bench;
    QVERIFY(bench.bStart("UCS 2", QStringLiteral("standalone")));
    bench.vConnect();
    DeviceWindow* window = bench.window.get();
    QVERIFY2(window->isOnline(), qPrintable(prompts()));
    QVERIFY(!window->bCascadeMaster());
    QCOMPARE(window->oSensorCode(), QStringLiteral("400"));
    QCOMPARE(window->nMinRange(), 200);
    QVERIFY(window->bNewEmittingPower());
    QVERIFY(window->subUnitDock()->isHidden());
    QTRY_COMPARE_WITH_TIMEOUT(bench.row(0, 3), QStringLiteral("1000"), 10000);
    QCOMPARE(bench.row(1, 3), QStringLiteral("500"));
    QCOMPARE(bench.row(2, 3), QStringLiteral("600"));
    QCOMPARE(bench.row(48, 3), QStringLiteral("On"));
    QCOMPARE(bench.row(49, 3), QStringLiteral("Off"));
    QCOMPARE(window->oLastSample().oValues, (QList<double>{1000, 500, 600}));
}

// "Sensor -> PC" starts the chart anew: what it showed before the connect is gone.
void TestAdrel2Window::sensorToPcClearsTheChart()
{
    Bench bench;
    QVERIFY(bench.bStart("UCS 2Ma"));
    DeviceWindow* window = bench.window.get();
    constexpr double Before = 4242.0;
    window->curves()->vAppend(0, {Before, Before, Before}, -1.0, {2, 2, 2}, {Qt::blue, Qt::red, Qt::red});
    QCOMPARE(window->curves()->poCurve(0)->size(), 1);
    bench.vConnect();
    QVERIFY2(window->isOnline(), qPrintable(prompts()));
    for (int curve = 0; curve < 3; ++curve) {
        const Utils::ValueOverTime* points = window->curves()->poCurve(curve);
        for (int i = 0; i < points->size(); ++i)
            QVERIFY2(points->pyData()[i] != Before, qPrintable(QStringLiteral("curve %1").arg(curve)));
    }
    // The live data draws again.
    QTRY_VERIFY_WITH_TIMEOUT(window->curves()->poCurve(0)->size() > 0, 10000);
}

// A sensor of another family's letter is refused after the identification attempts.
void TestAdrel2Window::foreignSensorRefused()
{
    Bench bench;
    bench.oSimArguments << QStringLiteral("--set")
                        << QStringLiteral("18:0=") + QString::fromLatin1(QByteArray("XCS 2Ma 400").toHex());
    QVERIFY(bench.bStart("UCS 2Ma"));
    bench.vConnect();
    QVERIFY(!bench.window->isOnline());
    QVERIFY2(prompts().contains(QStringLiteral("does not match")), qPrintable(prompts()));
}

QTEST_MAIN(TestAdrel2Window)
