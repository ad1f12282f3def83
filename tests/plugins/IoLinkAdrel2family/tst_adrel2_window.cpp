// The Adrel2 window offscreen: its docks and 50 process-data rows from the catalogue, and
// connected to the simulated cascade master (4 members) or stand-alone sensor on a
// pseudo-terminal: identification, the sub-unit dock, the process data in rows and chart
// samples, the cascade selection across a language change and the export's columns.
#include "ChartExportPreview.h"
#include "DoublesShown.h"
#include "PromptRecorder.h"
#include "PropertyShown.h"
#include "SensorWindow.h"
#include "SubUnitLineDelegate.h"
#include "SensorToPcWindow.h"
#include "SensorWindowBench.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/widgets/IoLinkProgressDialog.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "utils/ButtonManager.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/charts/variants/GenericChartMultiList.h"
#include "plugins/framework/chartwindow/MultiCurveChart.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QLoggingCategory>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QtTest>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>

using CorvelSensorPlugin::Core::SensorWindow;

namespace {

Morlix::SensorBasic adrel2Sensor(const char* name)
{
    Morlix::SensorBasic sensor;
    sensor.setName(name);
    return sensor;
}

using DeviceWindow = SensorToPcWindow<SensorWindow>;

// The pen colour of a curve of the window's chart.
QColor curveColour(SensorWindow* window, int curve)
{
    const QwtPlotItemList items = window->curves()->chart()->poPlot(0)->itemList(QwtPlotItem::Rtti_PlotCurve);
    return curve < items.size() ? static_cast<QwtPlotCurve*>(items.at(curve))->pen().color() : QColor();
}

struct Bench : SensorWindowBench<DeviceWindow>
{
    bool bStart(const char* sensorName, const QString& model = QString())
    {
        if (!model.isEmpty())
            oSimArguments << QStringLiteral("--model") << model;
        return SensorWindowBench::bStart(QStringLiteral("kalvio-sim-iolink"), QStringLiteral("adrel2-cascade.json"),
                                         QStringList(), [sensorName] { return new DeviceWindow(adrel2Sensor(sensorName)); });
    }
    int intValue(const char* id) const { return window->data()->poIntManager->value(property(id)); }
    int item(const char* id) const { return window->data()->poEnumManager->value(property(id)); }
    // Edits as the user makes them: through the managers with the value handlers connected.
    void vEditInt(const char* id, int value) { window->data()->poIntManager->setValue(property(id), value); }
    void vEditItem(const char* id, int item) { window->data()->poEnumManager->setValue(property(id), item); }
    void vClick(const char* id) { window->data()->poButtonManager->emitClicked(property(id)); }
    // The frames the simulated master received, from the n-th on ("02 70 22", ...).
    QStringList frames(int from = 0)
    {
        QStringList all;
        for (QString line : process.oLines(QStringLiteral("RX ")))
            if (line.endsWith(QLatin1String(" OK")))
                all << line.mid(3, line.size() - 6);
        return all.mid(from);
    }
    // The write frames to index (the value bytes after the command, address and sub-index).
    QStringList writesTo(int index)
    {
        const QString address = QStringLiteral("%1 %2 00").arg(index & 0xFF, 2, 16, QLatin1Char('0')).arg(index >> 8, 2, 16, QLatin1Char('0')).toUpper();
        QStringList values;
        for (const QString& frame : writes())
            if (frame.mid(6, 8) == address)
                values << frame.mid(15);
        return values;
    }
    QStringList cascadeEntries() const
    {
        QtProperty* selected = property("CascadeSelected");
        return selected ? window->data()->poEnumManager->enumNames(selected) : QStringList();
    }
};

} // namespace

class TestAdrel2Window : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<PromptRecorder> m_poPrompts;

    QString prompts() const
    {
        QStringList texts;
        for (const Utils::Prompt::Request& request : m_poPrompts->requests)
            texts << request.text;
        return texts.join('|');
    }

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
    }
    void init() { m_poPrompts.reset(new PromptRecorder); }
    void cleanup()
    {
        m_poPrompts.reset();
        Morlix::Globals::setLanguage("en");
    }

    // Offline: 50 rows at their positions, the sub-unit dock and its rows hidden.
    void opensOffline()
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
    void opensInPresentationMode()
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
    void subUnitLineCell_data()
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
    void subUnitLineCell()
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
    void cascadeMaster()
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
    void subUnitViewFollowsTheSensor()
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
    void memberCountOutOfRange_data()
    {
        QTest::addColumn<int>("members");
        QTest::newRow("one") << 1;
        QTest::newRow("fifteen") << 15;
        QTest::newRow("huge") << 1000;
    }
    void memberCountOutOfRange()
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
    void onePollInFlight()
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

    // SSC1 in signal-jump mode: the cycle reads index 703 at poll 20, fetches it at 17 and shows
    // the jump in the tree.
    void signalJumpShown()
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
    void silentSensorGoesOffline()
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
    void deviceToMasterRowsNamedApart_data()
    {
        QTest::addColumn<QString>("sensor");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("shown");
        QTest::newRow("cascade master") << "UCS 2Ma" << QString() << 6;
        QTest::newRow("stand-alone") << "UCS 2" << "standalone" << 4;
    }
    void deviceToMasterRowsNamedApart()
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

    void standAlone()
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
    void sensorToPcClearsTheChart()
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
    void foreignSensorRefused()
    {
        Bench bench;
        bench.oSimArguments << QStringLiteral("--set")
                            << QStringLiteral("18:0=") + QString::fromLatin1(QByteArray("XCS 2Ma 400").toHex());
        QVERIFY(bench.bStart("UCS 2Ma"));
        bench.vConnect();
        QVERIFY(!bench.window->isOnline());
        QVERIFY2(prompts().contains(QStringLiteral("does not match")), qPrintable(prompts()));
    }

    // Selecting sub unit 5 (of a cascade of 6): the poll sequence, the write of the selection,
    // the sequence after it, then the sub unit's entries and identity read back from the bank
    // the device switched to; no entry of the master is read.
    void subUnitSwitch()
    {
        Bench bench;
        bench.oSimArguments << QStringLiteral("--set") << QStringLiteral("4143:0=06");
        QVERIFY(bench.bStart("UCS 2Ma"));
        bench.vConnect();
        DeviceWindow* window = bench.window.get();
        QVERIFY2(window->isOnline(), qPrintable(prompts()));
        QCOMPARE(window->nCascadeMembers(), 6);
        // With the master selected the sub unit's entries were not read.
        QCOMPARE(bench.intValue("CoupledSwitchingThresholdA1"), 1000);
        const int before = bench.frames().size();
        bench.vEditItem("CascadeSelected", 5);
        QTRY_COMPARE_WITH_TIMEOUT(window->nSelectedSubUnit(), 5, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!window->bProgressShown(), 10000);
        // The sub unit's dynamic thresholds were read with its entries.
        QCOMPARE(window->data()->poDoubleManager->value(bench.property("CoupledDynamicSwitchingThresholdA2ReadOnly")), 860.0);
        // They are the chart's dynamic thresholds and the rows' values from the next sample on,
        // though no teach mode makes the poll cycle read them.
        const double dynamic1 = window->data()->poDoubleManager->value(bench.property("CoupledDynamicSwitchingThresholdA1ReadOnly"));
        QVERIFY(dynamic1 > 0.0);
        QTRY_COMPARE_WITH_TIMEOUT(window->oLastSample().oValues.mid(1, 2), (QList<double>{dynamic1, 860.0}), 10000);
        QCOMPARE(bench.row(1, 3), QString::number(dynamic1));
        QCOMPARE(bench.row(2, 3), QStringLiteral("860"));
        // The family's small progress panel.
        auto* panel = window->findChild<CorvelSensorPlugin::Core::IoLinkProgressDialog*>();
        QVERIFY(panel);
        QCOMPARE(panel->size(), QSize(270, 60));

        const QStringList frames = bench.frames(before);
        const int write = frames.indexOf(QRegularExpression(QStringLiteral("^06 .. 24 2E 10 00 05$")));
        QVERIFY2(write >= 8, qPrintable(frames.join('|')));
        // The sequence, then the write path's fetch and the write.
        QVERIFY2(frames.mid(write - 8, 8) == (QStringList{"02 70 22", "02 70 22", "02 70 22", "02 70 22", "02 70 22",
                                                        "02 52 25", "02 70 22", "02 73 27"}),
                 qPrintable(frames.mid(write - 9, 30).join('|')));
        const QStringList after{"02 70 22", "02 70 22", "02 52 25", "02 70 22", "02 70 22", "02 52 25", "02 70 22", "02 73 27"};
        // The write's result is fetched (and the kit polls once) before the sequence after it.
        const int sequence = frames.indexOf(QStringLiteral("02 52 25"), write + 3);
        QVERIFY(sequence > write);
        QCOMPARE(frames.mid(sequence - 2, after.size()), after);
        // The reads that follow: the sub unit's entries (indexes 10CC.. and 1032..) and its
        // identity, none of the master's (1068..).
        QStringList reads;
        for (const QString& frame : frames.mid(sequence))
            if (frame.mid(6, 2) == QLatin1String("26"))
                reads << frame.mid(9, 5);
        QVERIFY(reads.contains(QStringLiteral("CE 10")));   // CoupledSwitchingThresholdA1
        QVERIFY(reads.contains(QStringLiteral("E0 10")));   // CoupledFirmwareRevisionReadOnly
        QVERIFY(!reads.contains(QStringLiteral("6A 10")));  // MasterSwitchingThresholdA1
        QVERIFY(bench.process.oLines(QStringLiteral("BANK 5")).size() == 1);
        QCOMPARE(bench.intValue("CoupledSwitchingThresholdA1"), 2000);
        QCOMPARE(bench.intValue("CoupledThreshold1"), 3000);
        QCOMPARE(window->data()->poStringManager->value(bench.property("CoupledFirmwareRevisionReadOnly")),
                 QStringLiteral("FW-SUB 01.00.04"));
        QCOMPARE(bench.item("SelectedTypeReadOnly"), 0);
        // The sub unit's settings show instead of the master's, its curve is drawn.
        QVERIFY(bPropertyShown(window, "CoupledSwitchingThresholdA1"));
        QVERIFY(!bPropertyShown(window, "SSC1Settings"));  // the master's teach entries
        QVERIFY(window->poProcessDataItem(13)->checkState(0) == Qt::Checked);
        QVERIFY(curveColour(window, SensorWindow::nSubUnitCurve(5)).alpha() > 0);

        QVERIFY2(!prompts().contains(QStringLiteral("refused")), qPrintable(prompts()));
        // A selection the device refuses is read back and switches nothing.
        bench.process.vWrite("writeerror 4142 0 33\n");
        bench.vEditItem("CascadeSelected", 2);
        QTRY_COMPARE_WITH_TIMEOUT(bench.item("CascadeSelected"), 5, 20000);
        QTest::qWait(500);
        QCOMPARE(window->nSelectedSubUnit(), 5);
    }

    // Write-all and read-all touch the general entries and those of the selected unit, less
    // what the master's firmware lacks; edits after a write-all are written again.
    void writeAllFollowsTheUnit()
    {
        Bench bench;
        QVERIFY(bench.bStart("UCS 2Ma"));
        bench.vConnect();
        DeviceWindow* window = bench.window.get();
        QVERIFY2(window->isOnline(), qPrintable(prompts()));
        auto writtenIndexes = [&bench](int from) {
            QSet<int> indexes;
            for (const QString& frame : bench.writes().mid(from))
                indexes << (frame.mid(9, 2) + frame.mid(6, 2)).toInt(nullptr, 16);
            return indexes;
        };
        // The master selected: general and master entries.
        int from = bench.writes().size();
        window->vWriteAllSettings(true);
        QSet<int> written = writtenIndexes(from);
        QVERIFY(written.contains(632));    // Threshold1
        QVERIFY(written.contains(4202));   // MasterSwitchingThresholdA1
        QVERIFY(!written.contains(4302));  // CoupledSwitchingThresholdA1
        QVERIFY(!written.contains(4206));  // MasterSSC1CycleOffset: the newer firmware lacks it
        QVERIFY(written.contains(4207));   // MasterSSC1JumpTimeOffset
        QVERIFY(!written.contains(4205));  // the teach buttons
        QVERIFY(written.contains(24));     // the tags
        QVERIFY(!written.contains(18));    // the device's texts
        QVERIFY(!written.contains(4143));  // the member count

        // Edits after a write-all are written.
        const int hysteresisWrites = bench.writesTo(4203).size();
        bench.vEditInt("MasterHysteresisA1", 33);
        QTRY_COMPARE_WITH_TIMEOUT(bench.writesTo(4203).mid(hysteresisWrites), QStringList{"00 21"}, 10000);

        // Sub unit 2 selected: general and coupled entries, no master entry.
        bench.vEditItem("CascadeSelected", 2);
        QTRY_COMPARE_WITH_TIMEOUT(window->nSelectedSubUnit(), 2, 20000);
        from = bench.writes().size();
        window->vWriteAllSettings(true);
        written = writtenIndexes(from);
        QVERIFY(written.contains(632));
        QVERIFY(written.contains(4302));
        QVERIFY(written.contains(4307));   // CoupledSSC1JumpTimeOffset
        QVERIFY(!written.contains(4306));  // CoupledSSC1CycleOffset
        QVERIFY(!written.contains(4202));
        QVERIFY(!written.contains(4203));

        // A read-all reads the sub unit's entries, not the master's.
        const int frames = bench.frames().size();
        window->vReadAllFromToolbar();
        QStringList reads;
        for (const QString& frame : bench.frames(frames))
            if (frame.mid(6, 2) == QLatin1String("26"))
                reads << frame.mid(9, 5);
        QVERIFY(reads.contains(QStringLiteral("CE 10")));
        QVERIFY(reads.contains(QStringLiteral("78 02")));   // Threshold1
        QVERIFY(!reads.contains(QStringLiteral("6A 10")));
        // The second output's settings last, once each, in their order.
        QCOMPARE(reads.mid(reads.size() - 5), (QStringList{"30 11", "31 11", "32 11", "33 11", "34 11"}));
        QCOMPARE(reads.count(QStringLiteral("30 11")), 1);
    }

    // The switching mark dragged on the chart: the shown output's switching threshold of the
    // selected unit, written at once within 50..9999.
    void draggedSwitchingMark()
    {
        Bench bench;
        QVERIFY(bench.bStart("UCS 2Ma"));
        bench.vConnect();
        DeviceWindow* window = bench.window.get();
        QVERIFY2(window->isOnline(), qPrintable(prompts()));
        window->vWriteChartThreshold(0, 2, 20.0);
        QTRY_COMPARE_WITH_TIMEOUT(bench.writesTo(4202), QStringList{"00 32"}, 10000);
        QCOMPARE(bench.intValue("MasterSwitchingThresholdA1"), 50);
        window->outputCombo()->setCurrentIndex(1);
        window->vWriteChartThreshold(0, 2, 12000.4);
        QTRY_COMPARE_WITH_TIMEOUT(bench.writesTo(4212), QStringList{"27 0F"}, 10000);
        QCOMPARE(bench.writesTo(4202).size() + bench.writesTo(4212).size(), 2);
    }

    // The window's lower and upper marks dragged: their distance from the switching threshold
    // (1000) of output 1, the mark kept within 0..9999.
    void draggedWindowMarks_data()
    {
        QTest::addColumn<int>("mark");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("bytes");
        QTest::addColumn<int>("distance");
        QTest::newRow("lower") << 0 << 900.4 << 4208 << "MasterLowerThresholdA1" << "00 64" << 100;
        QTest::newRow("lower above") << 0 << 1030.5 << 4208 << "MasterLowerThresholdA1" << "00 1F" << 31;
        QTest::newRow("lower below zero") << 0 << -40.0 << 4208 << "MasterLowerThresholdA1" << "03 E8" << 1000;
        QTest::newRow("upper") << 1 << 1200.0 << 4209 << "MasterUpperThresholdA1" << "00 C8" << 200;
        QTest::newRow("upper far") << 1 << 5500.0 << 4209 << "MasterUpperThresholdA1" << "11 94" << 4500;
    }
    void draggedWindowMarks()
    {
        QFETCH(int, mark);
        QFETCH(double, value);
        QFETCH(int, index);
        QFETCH(QString, id);
        QFETCH(QString, bytes);
        QFETCH(int, distance);
        Bench bench;
        QVERIFY(bench.bStart("UCS 2Ma"));
        bench.vConnect();
        DeviceWindow* window = bench.window.get();
        QVERIFY2(window->isOnline(), qPrintable(prompts()));
        QCOMPARE(bench.intValue("MasterSwitchingThresholdA1"), 1000);
        window->vWriteChartThreshold(0, unsigned(mark), value);
        QTRY_COMPARE_WITH_TIMEOUT(bench.writesTo(index), QStringList{bytes}, 10000);
        QCOMPARE(bench.intValue(id.toLatin1().constData()), distance);
        QVERIFY(bench.writesTo(4202).isEmpty());
        QVERIFY2(m_poPrompts->requests.isEmpty(), qPrintable(prompts()));
    }

    // A tag goes out in the tag frame, its text padded to 32 bytes; a longer one is refused.
    void tagWrite()
    {
        Bench bench;
        QVERIFY(bench.bStart("UCS 2Ma"));
        bench.vConnect();
        DeviceWindow* window = bench.window.get();
        QVERIFY2(window->isOnline(), qPrintable(prompts()));
        QVERIFY2(window->bWriteTag(bench.property("FunctionTag"), QStringLiteral("AB")), qPrintable(prompts()));
        QCOMPARE(bench.writesTo(25), QStringList{QStringLiteral("41 42") + QString(" 00").repeated(30)});
        QCOMPARE(CorvelSensorPlugin::Core::PropertyAccess(window).oValue(bench.property("FunctionTag")).toString(),
                 QStringLiteral("AB"));
        QVERIFY(!window->bWriteTag(bench.property("LocationTag"), QString(33, QLatin1Char('x'))));
        QVERIFY(bench.writesTo(26).isEmpty());
    }

    // A four-byte entry goes out with all 32 bits of its value.
    void fourByteWrite()
    {
        Bench bench;
        bench.oSimArguments << QStringLiteral("--model") << QStringLiteral("standalone");
        QVERIFY(bench.bStart("UCS 2"));
        bench.vConnect();
        QVERIFY2(bench.window->isOnline(), qPrintable(prompts()));
        bench.vEditInt("MasterSSC1CycleOffset", 70000);
        QTRY_COMPARE_WITH_TIMEOUT(bench.writesTo(4206), QStringList{"00 01 11 70"}, 10000);
        QCOMPARE(bench.intValue("MasterSSC1CycleOffset"), 70000);
        QVERIFY2(m_poPrompts->requests.isEmpty(), qPrintable(prompts()));  // the device took it
    }

    // A dynamic teach locks the output's teach entries while it runs (2 s, scaled) and unlocks
    // them when its time is up; the teach status shows it running.
    void dynamicTeachLocksItsOutput()
    {
        Bench bench;
        QVERIFY(bench.bStart("UCS 2Ma"));
        bench.vConnect();
        DeviceWindow* window = bench.window.get();
        QVERIFY2(window->isOnline(), qPrintable(prompts()));
        QtProperty* threshold = bench.property("MasterSwitchingThresholdA1");
        QtProperty* other = bench.property("MasterSwitchingThresholdA2");
        QVERIFY(threshold->isEnabled());
        window->buttonClicked(bench.property("MasterTEACHBUTTON12"));
        QTRY_VERIFY_WITH_TIMEOUT(!threshold->isEnabled(), 10000);
        QCOMPARE(bench.writesTo(4205), QStringList{"02"});
        for (const char* id : {"MasterTeachInMode1", "MasterSSC1DynamicTeachDuration", "MasterHysteresisA1",
                               "MasterTEACHBUTTON12"})
            QVERIFY2(!bench.property(id)->isEnabled(), id);
        QVERIFY(other->isEnabled());
        QCOMPARE(bench.item("MasterSCC1TeachStatusReadOnly"), 1);
        QCOMPARE(window->outputCombo()->currentIndex(), 0);
        QVERIFY(window->dynamicTeachTimer()->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(threshold->isEnabled(), 10000);
        QVERIFY(bench.property("MasterTEACHBUTTON12")->isEnabled());

        // Stopped by its button: unlocked at once, the values read back afterwards.
        window->buttonClicked(bench.property("MasterTEACHBUTTON22"));
        QTRY_VERIFY_WITH_TIMEOUT(!other->isEnabled(), 10000);
        QCOMPARE(window->outputCombo()->currentIndex(), 1);
        window->buttonClicked(bench.property("MasterTEACHBUTTON23"));
        QTRY_VERIFY_WITH_TIMEOUT(other->isEnabled(), 10000);
        QVERIFY(!window->dynamicTeachTimer()->isActive());
        QCOMPARE(bench.writesTo(4215), (QStringList{"02", "03"}));
    }

    // A cascade master's settings file names it "Adrel2-Master" with its firmware flag, and an
    // offline window reopens it with the same values; a file of another sensor changes nothing.
    void settingsFileRoundTrip()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("master.wts"));
        {
            Bench bench;
            QVERIFY(bench.bStart("UCS 2Ma"));
            bench.vConnect();
            QVERIFY2(bench.window->isOnline(), qPrintable(prompts()));
            bench.vEditInt("MasterHysteresisA2", 44);
            QTRY_COMPARE_WITH_TIMEOUT(bench.writesTo(4213), QStringList{"00 2C"}, 10000);
            m_poPrompts->saveName = name;
            bench.window->vSaveSettings();
        }
        QFile file(name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY2(text.contains("sensorid=\"Adrel2-Master\"") && text.contains("FW=\"1\""), text.constData());
        QVERIFY(text.contains("MasterHysteresisA2=44;"));
        QVERIFY(!text.contains("ProductNameReadOnly="));

        SensorWindow window(adrel2Sensor("UCS 2Ma"));
        QtProperty* hysteresis = window.poFindSubProperty(window.data()->poRootProperty, "MasterHysteresisA2");
        QVERIFY(window.bOpenSettings(name));
        QCOMPARE(window.data()->poIntManager->value(hysteresis), 44);
        QVERIFY(window.bCascadeMaster());
        QVERIFY(!window.subUnitDock()->isHidden());
        QVERIFY(window.curves()->chart()->getData(0)->size() > 0);

        // Another sensor's file: refused, nothing changes (not even the product name).
        QByteArray foreign = text;
        foreign.replace("Adrel2-Master", "Other-Sensor");
        foreign.replace("MasterHysteresisA2=44;", "MasterHysteresisA2=55;");
        const QString other = dir.filePath(QStringLiteral("other.wts"));
        QFile out(other);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(foreign);
        out.close();
        SensorWindow fresh(adrel2Sensor("UCS 2"));
        QVERIFY(!fresh.bOpenSettings(other));
        QVERIFY(fresh.oProductName().isEmpty());
        QVERIFY(!fresh.bCascadeMaster());
        QCOMPARE(fresh.data()->poIntManager->value(fresh.poFindSubProperty(fresh.data()->poRootProperty, "MasterHysteresisA2")),
                 20);
        QVERIFY(prompts().contains(QStringLiteral("not for the current sensor")));
    }

    // A written entry brings the chart to its output: an entry of output 2 shows output 2, one of
    // output 1 output 1 again.
    void editedEntryShowsItsOutput()
    {
        Bench bench;
        QVERIFY(bench.bStart("UCS 2Ma"));
        bench.vConnect();
        DeviceWindow* window = bench.window.get();
        QVERIFY2(window->isOnline(), qPrintable(prompts()));
        QCOMPARE(window->outputCombo()->currentIndex(), 0);
        bench.vEditInt("OnDelay2", bench.intValue("OnDelay2") + 10);
        QTRY_COMPARE_WITH_TIMEOUT(window->outputCombo()->currentIndex(), 1, 10000);
        bench.vEditInt("MasterHysteresisA1", bench.intValue("MasterHysteresisA1") + 5);
        QTRY_COMPARE_WITH_TIMEOUT(window->outputCombo()->currentIndex(), 0, 10000);
        QVERIFY2(m_poPrompts->requests.isEmpty(), qPrintable(prompts()));
    }

    // The parameterization entry is bit 2 of the device's four-bit value: read as that bit, written
    // with the other bits as they were read.
    void parameterizationBit()
    {
        Bench bench;
        QVERIFY(bench.bStart("UCS 2Ma"));
        bench.vConnect();
        QVERIFY2(bench.window->isOnline(), qPrintable(prompts()));
        QCOMPARE(bench.item("SensorParameterization"), 0);
        bench.vEditItem("SensorParameterization", 1);
        QTRY_COMPARE_WITH_TIMEOUT(bench.writesTo(4160), QStringList{"0F"}, 10000);
        bench.vEditItem("SensorParameterization", 0);
        QTRY_COMPARE_WITH_TIMEOUT(bench.writesTo(4160), (QStringList{"0F", "0B"}), 10000);
        QVERIFY2(m_poPrompts->requests.isEmpty(), qPrintable(prompts()));
    }

    // The device buttons as system commands: back-to-box only after the user's OK, a reset reads
    // every entry again; the sub units' factory restore writes 1 to their index after the user's
    // OK and keeps the device's values disabled.
    void deviceButtonsAndCoupledRestore()
    {
        Bench bench;
        QVERIFY(bench.bStart("UCS 2Ma"));
        bench.vConnect();
        DeviceWindow* window = bench.window.get();
        QVERIFY2(window->isOnline(), qPrintable(prompts()));
        m_poPrompts->button = QMessageBox::Cancel;
        bench.vClick("BACKTOBOXBUTTON");
        QCOMPARE(m_poPrompts->requests.size(), 1);
        QVERIFY(bench.writesTo(2).isEmpty());
        QVERIFY(window->isOnline());
        bench.vClick("CoupledRESETBUTTON");
        QCOMPARE(m_poPrompts->requests.size(), 2);
        QVERIFY(m_poPrompts->requests.last().text.contains(QStringLiteral("factory defaults")));
        QVERIFY(bench.writesTo(4142).isEmpty());

        m_poPrompts->button = QMessageBox::Ok;
        const int before = bench.frames().size();
        bench.vClick("APPBUTTON");
        QCOMPARE(bench.writesTo(2), QStringList{"81"});
        // Every entry is read again: far more frames than the command and its polls.
        QVERIFY(bench.frames(before).size() > 100);
        QVERIFY(window->isOnline());
        // The next progress without its own length has the family's.
        QTRY_COMPARE_WITH_TIMEOUT(window->nProgressLength(), 750, 20000);
        QCOMPARE(m_poPrompts->requests.size(), 2);

        bench.property("SelectedTypeReadOnly")->setEnabled(true);
        bench.vClick("CoupledRESETBUTTON");
        QCOMPARE(m_poPrompts->requests.size(), 3);
        QCOMPARE(bench.writesTo(4142), QStringList{"01"});
        QVERIFY(!bench.property("SelectedTypeReadOnly")->isEnabled());
        QVERIFY(window->isOnline());

        bench.vClick("BACKTOBOXBUTTON");
        QCOMPARE(bench.writesTo(2), (QStringList{"81", "83"}));
        QVERIFY(!window->isOnline());
    }

    // Factory defaults: the device's values stay disabled afterwards.
    void factoryDefaultsDisableDeviceValues()
    {
        Bench bench;
        QVERIFY(bench.bStart("UCS 2Ma"));
        bench.vConnect();
        DeviceWindow* window = bench.window.get();
        QVERIFY2(window->isOnline(), qPrintable(prompts()));
        const QStringList ids{"MasterSCC1TeachStatusReadOnly", "NunberOfConnectedReadOnly", "SelectedTypeReadOnly"};
        for (const QString& id : ids)
            bench.property(id.toLatin1().constData())->setEnabled(true);
        m_poPrompts->button = QMessageBox::Ok;
        window->vRestoreFactorySettings();
        QVERIFY(bench.process.oLines(QStringLiteral("RX 06 6B 24 02 00 00 82 OK")).size() == 1);
        for (const QString& id : ids)
            QVERIFY2(!bench.property(id.toLatin1().constData())->isEnabled(), qPrintable(id));
        QVERIFY(window->isOnline());
    }

    // Output 1's settings by its pin function (offline): a switching output shows its contact
    // and timing, an inverted one only its contact; the device's pin function read at connect.
    void outputOnePinFunction()
    {
        SensorWindow window(adrel2Sensor("UCS 2"));
        QtEnumPropertyManager* enums = window.data()->poEnumManager;
        QtProperty* pin = window.poFindSubProperty(window.data()->poRootProperty, "PinFunctionA1");
        QVERIFY(pin);
        enums->setValue(pin, 1);
        window.vUpdateOutputDependencies();
        QVERIFY(bPropertyShown(&window, "NONCA1"));
        QVERIFY(!bPropertyShown(&window, "OnDelay1"));
        enums->setValue(pin, 0);
        window.vUpdateOutputDependencies();
        QVERIFY(bPropertyShown(&window, "OnDelay1"));
        QVERIFY(bPropertyShown(&window, "Impulse1"));
        QVERIFY(!bPropertyShown(&window, "InputMode1"));
    }

    // Offline: the tree follows its own values, the chart's marks the shown output's teach mode;
    // test mode shows the simulation entries and, switched off, puts them back to normal
    // operation (all but the contamination).
    void dependenciesOffline()
    {
        SensorWindow window(adrel2Sensor("UCS 2"));
        QtEnumPropertyManager* enums = window.data()->poEnumManager;
        auto property = [&window](const char* id) { return window.poFindSubProperty(window.data()->poRootProperty, id); };
        QVERIFY(bPropertyShown(&window, "MasterSwitchingThresholdA1"));
        QVERIFY(!bPropertyShown(&window, "MasterTEACHBUTTON12"));
        QVERIFY(!bPropertyShown(&window, "SimulationTestA1"));
        QVERIFY(!bPropertyShown(&window, "CoupledSettings"));
        // An offline edit of the teach mode: its entries and marks follow.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        enums->setValue(property("MasterTeachInMode1"), 6);
        QVERIFY(bPropertyShown(&window, "MasterLowerThresholdA1"));
        Utils::ThresholdWindowWidgetUniversal* marks = window.poThresholdWidget(0);
        QVERIFY(marks->isLowerMarkVisible());
        QVERIFY(marks->isUpperMarkVisible());
        QVERIFY(marks->isMiddleMarkVisible());
        QCOMPARE(marks->getMiddleMark(), 1000.0);
        QCOMPARE(marks->getLowerMark(), 950.0);
        QCOMPARE(marks->getUpperMark(), 1080.0);
        enums->setValue(property("MasterTeachInMode1"), 4);
        QVERIFY(bPropertyShown(&window, "MasterTEACHBUTTON12"));
        QVERIFY(!marks->isLowerMarkVisible());
        enums->setValue(property("PinFunctionA2"), 4);
        QVERIFY(!bPropertyShown(&window, "OnDelay2"));
        QVERIFY(!bPropertyShown(&window, "Output2Settings"));
        enums->setValue(property("PinFunctionA2"), 3);
        QVERIFY(bPropertyShown(&window, "InputMode2"));

        enums->setValue(property("SimulationContamination"), 1);
        enums->setValue(property("SimulationTestA1"), 1);
        enums->setValue(property("TestMode"), 1);
        QVERIFY(bPropertyShown(&window, "SimulationTestA1"));
        QVERIFY(!bPropertyShown(&window, "SimulationBasicError"));  // a cascade's only
        enums->setValue(property("TestMode"), 0);
        QVERIFY(!bPropertyShown(&window, "SimulationTestA1"));
        QCOMPARE(enums->value(property("SimulationTestA1")), 2);
        QCOMPARE(enums->value(property("SimulationContamination")), 1);
    }
};

QTEST_MAIN(TestAdrel2Window)
#include "tst_adrel2_window.moc"
