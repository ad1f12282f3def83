// The chart window as a family shapes it: the number of plots, their titles, which plot shows
// which signal, and the process-data and observation rows with their units, ticks and groups,
// all from the family's chart profile and its catalogue's GUI categories. Two families (Eskar
// and the test family) give different profiles and get different windows; a family that gives
// none gets the default. The window also survives losing the chart's dock host.
#include "ChartExportPreview.h"
#include "PromptRecorder.h"
#include "TestfamilyChartProfile.h"
#include "morlix/SensorBasic.h"
#include "plugins/IoLinkEskarfamily/EskarChartProfile.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/chartwindow/ChartRowRules.h"
#include "plugins/framework/chartwindow/ChartSensorWindow.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/generic/GenericChart.h"
#include "plugins/framework/settingsfile/ChartSettingsFile.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "plugins/framework/settingsfile/SettingsFile.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/charts/PlotMarkerBase.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/charts/thresholdwidgets/CustomWidget.h"
#include "utils/charts/variants/GenericChartMultiBase.h"

#include <qwt_plot.h>

#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QDockWidget>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>
#include <boost/property_tree/ptree.hpp>

#include <cmath>

using namespace CorvelSensorPlugin::Core;
using Kind = ChartProfile::RowKind;

Q_DECLARE_METATYPE(ChartProfile)
Q_DECLARE_METATYPE(QList<ChartProfile::ExportColumn>)

namespace {

const QString kMicroSeconds = QString(QChar(0x00B5)) + QLatin1Char('s');

// A chart window of the test family's catalogue with the profile it is given (none: the
// framework's default).
class ProfiledWindow : public ChartSensorWindow
{
public:
    explicit ProfiledWindow(const ChartProfile* profile)
        : ChartSensorWindow(Morlix::SensorBasic())
        , m_poProfile(profile)
    {
        vSetupChartWindow();
    }
    using ChartSensorWindow::vSetPresentationMode;

    // The export columns the family gives; empty: the framework's.
    QList<ChartProfile::ExportColumn> m_oExportColumns;

protected:
    ChartProfile oChartProfile() const override
    {
        return m_poProfile ? *m_poProfile : ChartSensorWindow::oChartProfile();
    }
    QList<ChartProfile::ExportColumn> oExportColumns() const override
    {
        return m_oExportColumns.isEmpty() ? ChartSensorWindow::oExportColumns() : m_oExportColumns;
    }

private:
    const ChartProfile* m_poProfile;
};


// The category ids of a catalogue's GUI categories, in document order.
QStringList categoryIds(const QString& catalogue)
{
    boost::property_tree::ptree tree;
    if (!bReadXmlDocument(QCoreApplication::applicationDirPath() + QLatin1Char('/') + catalogue, tree))
        return {};
    QStringList ids;
    if (const auto categories = tree.get_child_optional("document.guiCategory.default")) {
        for (const auto& child : *categories) {
            if (child.first == "category")
                ids << QString::fromStdString(child.second.get<std::string>("id", ""));
        }
    }
    return ids;
}

// One letter per row: V value, O observed value, S status bit, T output ticked, U output not
// ticked, - no row; the units of the value rows.
QString rowShape(const ChartProfile& profile, const QStringList& ids, QStringList* units)
{
    QString shape;
    for (int position = 0; position < ids.size(); ++position) {
        const ChartProfile::RowRule* rule = profile.poRule(ids.at(position), position);
        if (!rule) {
            shape += QLatin1Char('-');
            continue;
        }
        switch (rule->kind) {
        case Kind::Value:
            shape += rule->observation ? QLatin1Char('O') : QLatin1Char('V');
            *units << rule->unit;
            break;
        case Kind::Status:
            shape += QLatin1Char('S');
            break;
        case Kind::Output:
            shape += rule->checked ? QLatin1Char('T') : QLatin1Char('U');
            break;
        case Kind::Setting:
            shape += QLatin1Char('G');
            *units << rule->unit;
            break;
        }
    }
    return shape;
}

QStringList childTexts(QTreeWidgetItem* group, int column)
{
    QStringList texts;
    for (int i = 0; i < group->childCount(); ++i)
        texts << group->child(i)->text(column);
    return texts;
}

QTreeWidget* dockTree(QWidget* window, const char* name)
{
    auto* dock = window->findChild<QDockWidget*>(QLatin1String(name));
    return dock ? dock->findChild<QTreeWidget*>() : nullptr;
}

// The relative luminance of a colour (sRGB, as the accessibility guidelines define it).
double luminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// The contrast ratio of two colours, 1 (none) to 21 (black on white).
double contrast(const QColor& one, const QColor& other)
{
    const double a = luminance(one);
    const double b = luminance(other);
    return (qMax(a, b) + 0.05) / (qMin(a, b) + 0.05);
}

} // namespace

class TestChartWindow : public QObject
{
    Q_OBJECT
private slots:
    void familiesShapeTheirRows_data()
    {
        QTest::addColumn<ChartProfile>("profile");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QStringList>("signalNames");
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QStringList>("units");
        QTest::newRow("Eskar") << EskarChartProfile::oProfile() << "IoLinkEskarfamily.xml"
                               << QStringList{"distance", "signal"} << "VOSSSSSSSSTUUU"
                               << QStringList{"mm ", kMicroSeconds};
        QTest::newRow("test family") << TestfamilyChartProfile::oProfile() << "IoLinkTestfamily.xml"
                                     << QStringList{"level"} << "TO" << QStringList{"%"};
    }
    void familiesShapeTheirRows()
    {
        QFETCH(ChartProfile, profile);
        QFETCH(QString, catalogue);
        QFETCH(QStringList, signalNames);
        QFETCH(QString, shape);
        QFETCH(QStringList, units);
        const QStringList ids = categoryIds(catalogue);
        QCOMPARE(ids.size(), shape.size());
        QStringList shownUnits;
        QCOMPARE(rowShape(profile, ids, &shownUnits), shape);
        QCOMPARE(shownUnits, units);
        QCOMPARE(profile.plots.size(), signalNames.size());
        for (int k = 0; k < signalNames.size(); ++k)
            QCOMPARE(profile.nPlotOf(signalNames.at(k)), k);
        QCOMPARE(profile.nPlotOf(QStringLiteral("nothing")), -1);
    }

    void ruleOrderAndPositions_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("unit");  // "-" for no row
        QTest::addColumn<QString>("icon");
        QTest::addColumn<bool>("checked");
        const QString icons = QStringLiteral(":/newPrefix/icons/led_state_%1.svg");
        QTest::newRow("distance at its place") << "n0Distance" << 0 << "mm " << "" << false;
        QTest::newRow("a value elsewhere is observed") << "n0Distance" << 4 << kMicroSeconds << "" << false;
        QTest::newRow("first status bit") << "0Signal" << 2 << "" << icons.arg("1_1") << false;
        QTest::newRow("second status bit") << "0Signal" << 3 << "" << icons.arg("1_2") << false;
        QTest::newRow("other status bit") << "0Signal" << 7 << "" << icons.arg("F_2") << false;
        QTest::newRow("laser output") << "1Laser" << 10 << "" << "" << true;
        QTest::newRow("other output") << "1Teach" << 11 << "" << "" << false;
        QTest::newRow("unknown kind") << "xThing" << 1 << "-" << "" << false;
        QTest::newRow("empty id") << "" << 0 << "-" << "" << false;
    }
    void ruleOrderAndPositions()
    {
        QFETCH(QString, id);
        QFETCH(int, position);
        QFETCH(QString, unit);
        QFETCH(QString, icon);
        QFETCH(bool, checked);
        const ChartProfile profile = EskarChartProfile::oProfile();
        const ChartProfile::RowRule* rule = profile.poRule(id, position);
        QCOMPARE(rule ? rule->unit : QStringLiteral("-"), unit);
        if (rule) {
            QCOMPARE(rule->icon, icon);
            QCOMPARE(rule->checked, checked);
        }
    }

    // The shared rows of the distance sensors: the distance in millimetres at its row, the
    // exposure time observed in microseconds, the lamps of two switching outputs from their
    // first row on and the fault lamp for any other status bit.
    void sharedRowRules_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("unit");  // "-" for no row
        QTest::addColumn<bool>("observation");
        QTest::addColumn<QString>("icon");
        const QString icons = QStringLiteral(":/newPrefix/icons/led_state_%1.svg");
        QTest::newRow("distance at its row") << "n0Distance" << 5 << "mm " << false << "";
        QTest::newRow("another value: exposure") << "n1Exposure" << 6 << kMicroSeconds << true << "";
        QTest::newRow("output 1 lamp") << "0Out1" << 8 << "" << false << icons.arg("1_1");
        QTest::newRow("output 2 lamp") << "0Out2" << 9 << "" << false << icons.arg("1_2");
        QTest::newRow("fault lamp") << "0Fault" << 10 << "" << false << icons.arg("F_2");
        QTest::newRow("fault before the outputs") << "0Fault" << 7 << "" << false << icons.arg("F_2");
        QTest::newRow("output bits have no row") << "1Laser" << 8 << "-" << false << "";
    }
    void sharedRowRules()
    {
        QFETCH(QString, id);
        QFETCH(int, position);
        QFETCH(QString, unit);
        QFETCH(bool, observation);
        QFETCH(QString, icon);
        ChartProfile profile;
        profile.rowRules = QList<ChartProfile::RowRule>{ChartRowRules::oDistance(5), ChartRowRules::oExposure()}
            + ChartRowRules::oSwitchingStatus(8);
        const ChartProfile::RowRule* rule = profile.poRule(id, position);
        QCOMPARE(rule ? rule->unit : QStringLiteral("-"), unit);
        if (rule) {
            QCOMPARE(rule->observation, observation);
            QCOMPARE(rule->icon, icon);
            QCOMPARE(rule->kind, id.startsWith('0') ? Kind::Status : Kind::Value);
        }
    }

    void windowFollowsTheProfile()
    {
        const ChartProfile profile = TestfamilyChartProfile::oProfile();
        ProfiledWindow window(&profile);
        QCOMPARE(window.chart()->count(), 1);
        QCOMPARE(window.chart()->getChartName(0), QStringLiteral("Level"));
        QCOMPARE(window.nPlotOf(QStringLiteral("level")), 0);
        QVERIFY(window.poThresholdWidget(0));
        QVERIFY(!window.poThresholdWidget(1));

        QTreeWidget* process = dockTree(&window, "processdata");
        QTreeWidget* observation = dockTree(&window, "observation");
        QVERIFY(process && observation);
        QCOMPARE(observation->topLevelItem(0)->text(0), QStringLiteral("Device state"));
        // The "Info" category is observed in per cent, "Outputs" is a ticked output bit.
        QCOMPARE(childTexts(observation->topLevelItem(0), 0), QStringList{"Information"});
        QCOMPARE(childTexts(observation->topLevelItem(0), 3), QStringList{"%"});
        QCOMPARE(process->topLevelItem(0)->childCount(), 0);
        QCOMPARE(process->topLevelItem(1)->childCount(), 0);
        QTreeWidgetItem* outputs = process->topLevelItem(2);
        // Groups without rows are not shown; the one with its row is.
        QVERIFY(process->topLevelItem(0)->isHidden());
        QVERIFY(process->topLevelItem(1)->isHidden());
        QVERIFY(!outputs->isHidden());
        QCOMPARE(childTexts(outputs, 0), QStringList{"Outputs"});
        QCOMPARE(outputs->child(0)->checkState(2), Qt::Checked);
        QCOMPARE(outputs->child(0)->text(3), QStringLiteral("On"));
        QCOMPARE(window.nProcessDataItemCount(), 2);
        QCOMPARE(window.poProcessDataItem(0), outputs->child(0));

        // A language change keeps the profile's captions.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&window, &change);
        QCOMPARE(observation->topLevelItem(0)->text(0), QStringLiteral("Device state"));
        QCOMPARE(window.chart()->getChartName(0), QStringLiteral("Level"));
    }

    // The settings-file actions on the file tool bar with the outputs' tool bar hidden, and the
    // range marks in dark red, as the profile says; otherwise the tool bars stay as the form has
    // them and the marks keep their own pen.
    void toolBarsAndRangeMarks_data()
    {
        QTest::addColumn<bool>("fileToolBarActions");
        QTest::addColumn<bool>("redRangeMarks");
        QTest::newRow("the default") << true << true;
        QTest::newRow("form's tool bars, own pens") << false << false;
        QTest::newRow("form's tool bars, red marks") << false << true;
    }
    void toolBarsAndRangeMarks()
    {
        QFETCH(bool, fileToolBarActions);
        QFETCH(bool, redRangeMarks);
        ChartProfile profile = TestfamilyChartProfile::oProfile();
        profile.fileToolBarActions = fileToolBarActions;
        profile.redRangeMarks = redRangeMarks;
        ProfiledWindow window(&profile);
        const QList<QAction*> actions = window.form()->fileToolBar->actions();
        QCOMPARE(actions.contains(window.data()->poPropertyDock->toggleViewAction()), fileToolBarActions);
        QCOMPARE(window.form()->outuptsComboToolBar->isVisibleTo(&window), !fileToolBarActions);
        const QColor red(169, 0, 0);
        for (int mark : {Utils::ThresholdWindowWidget::LeftMark, Utils::ThresholdWindowWidget::RightMark}) {
            QVERIFY(window.poThresholdWidget(0)->poMark(mark));
            QCOMPARE(window.poThresholdWidget(0)->poMark(mark)->pen().color() == red, redRangeMarks);
        }
    }

    // A plot's threshold widget made a switching point alone shows its middle mark and no other
    // line: the fresh widget's window marks (one at the scale's top) are gone from the plot.
    void switchingPointAlone()
    {
        ChartProfile profile = TestfamilyChartProfile::oProfile();
        ProfiledWindow window(&profile);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Utils::ThresholdWindowWidgetUniversal* fresh = window.poThresholdWidget(0);
        QVERIFY(fresh);
        const auto shown = [&window](Utils::ThresholdWindowWidgetUniversal* marks) {
            QList<int> indexes;
            for (int index = Utils::ThresholdWindowWidget::LowerMark; index <= Utils::ThresholdWindowWidget::RightMark; ++index) {
                Utils::PlotMarkerBase* mark = marks->poMark(index);
                if (mark && mark->isVisibleTo(window.chart()->poPlot(0)))
                    indexes << index;
            }
            return indexes;
        };
        QVERIFY(shown(fresh).contains(Utils::ThresholdWindowWidget::UpperMark));
        Utils::ThresholdWindowWidgetUniversal* point = window.poSwitchingPointMarks(0);
        QCOMPARE(point, fresh);
        point->setMiddleMark(120.0);
        QCOMPARE(shown(point), QList<int>{Utils::ThresholdWindowWidget::MiddleMark});
        QVERIFY(!window.poSwitchingPointMarks(7));
    }

    // The chart's dock toggles on the file tool bar, each after its spacer; a profile without
    // toggle actions keeps only the spacers.
    void dockToggles_data()
    {
        QTest::addColumn<bool>("toggleActions");
        QTest::newRow("toggles") << true;
        QTest::newRow("spacers only") << false;
    }
    void dockToggles()
    {
        QFETCH(bool, toggleActions);
        ChartProfile profile = TestfamilyChartProfile::oProfile();
        profile.plots = {{QStringLiteral("distance"), "Distance", false}, {QStringLiteral("objects"), "Objects", false}};
        profile.layoutRows = {1, 1};
        profile.dockIcons = QStringList{QStringLiteral("Process_data_new-01")};
        profile.dockToggleActions = toggleActions;
        ProfiledWindow window(&profile);
        QDockWidget* dock = window.chart()->getDockChartItem(0);
        QVERIFY(dock);
        const QList<QAction*> actions = window.form()->fileToolBar->actions();
        QCOMPARE(actions.contains(dock->toggleViewAction()), toggleActions);
        int spacers = 0;
        for (QAction* action : actions) {
            const QWidget* widget = window.form()->fileToolBar->widgetForAction(action);
            spacers += widget && widget->maximumSize() == QSize(2, 12) ? 1 : 0;
        }
        QCOMPARE(spacers, 1);
    }

    void plotArrangement_data()
    {
        QTest::addColumn<bool>("centralFirst");
        QTest::addColumn<QStringList>("dockTitles");
        QTest::newRow("first plot in the centre") << true << QStringList{"Speed", "Intensity"};
        QTest::newRow("last plot in the centre") << false << QStringList{"Distance", "Speed"};
    }
    void plotArrangement()
    {
        // Three plots in two layout rows: the plot in the centre has no dock of its own.
        QFETCH(bool, centralFirst);
        QFETCH(QStringList, dockTitles);
        ChartProfile profile = TestfamilyChartProfile::oProfile();
        profile.plots = {{QStringLiteral("distance"), "Distance", false},
                         {QStringLiteral("speed"), "Speed", true},
                         {QStringLiteral("intensity"), "Intensity", true}};
        profile.layoutRows = {2, 1};
        profile.centralFirst = centralFirst;
        ProfiledWindow window(&profile);
        QCOMPARE(window.chart()->count(), 3);
        QStringList titles;
        for (int i = 0; window.chart()->getDockChartItem(i); ++i)
            titles << window.chart()->getDockChartItem(i)->windowTitle();
        QCOMPARE(titles, dockTitles);
        QCOMPARE(window.nPlotOf(QStringLiteral("intensity")), 2);
        for (int k = 0; k < 3; ++k)
            QVERIFY(window.poThresholdWidget(k));
    }

    void defaultProfile()
    {
        // A family that gives no profile: two untitled plots and rows only for the ids whose
        // first character names a kind; the test family's ids name none.
        ProfiledWindow window(nullptr);
        QCOMPARE(window.chart()->count(), 2);
        QVERIFY(window.chart()->getChartName(0).isEmpty());
        QCOMPARE(window.nProcessDataItemCount(), 2);
        QVERIFY(!window.poProcessDataItem(0));
        QVERIFY(!window.poProcessDataItem(1));
        QCOMPARE(dockTree(&window, "observation")->topLevelItem(0)->text(0), QStringLiteral("Observation"));
    }

    void groupRowsReadable()
    {
        // The group rows of both docks as the window draws them: the text stands out from the
        // row's blue by at least 4.5 : 1. Of the row's pixels the most frequent is its
        // background, the one that differs most from it the text's.
        const ChartProfile profile = TestfamilyChartProfile::oProfile();
        ProfiledWindow window(&profile);
        window.resize(1400, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        int rows = 0;
        for (const char* name : {"processdata", "observation"}) {
            QTreeWidget* tree = dockTree(&window, name);
            QVERIFY(tree);
            const QImage picture = tree->viewport()->grab().toImage();
            for (int group = 0; group < tree->topLevelItemCount(); ++group) {
                QTreeWidgetItem* item = tree->topLevelItem(group);
                if (item->isHidden() || item->text(0).trimmed().isEmpty())
                    continue;
                const QRect row = tree->visualItemRect(item).intersected(picture.rect());
                QVERIFY2(!row.isEmpty(), qPrintable(item->text(0)));
                QHash<QRgb, int> counts;
                for (int y = row.top(); y <= row.bottom(); ++y)
                    for (int x = row.left(); x <= row.right(); ++x)
                        ++counts[picture.pixel(x, y)];
                QRgb background = counts.constBegin().key();
                for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
                    if (it.value() > counts.value(background))
                        background = it.key();
                double best = 1.0;
                for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
                    best = qMax(best, contrast(QColor(it.key()), QColor(background)));
                QVERIFY2(best >= 4.5, qPrintable(QStringLiteral("%1 \"%2\": %3 : 1 on %4")
                                                     .arg(QLatin1String(name), item->text(0))
                                                     .arg(best, 0, 'f', 2)
                                                     .arg(QColor(background).name())));
                ++rows;
            }
        }
        QVERIFY(rows >= 2);
    }

    void exportsTheFamilysColumns_data()
    {
        QTest::addColumn<bool>("centralFirst");
        QTest::addColumn<QList<ChartProfile::ExportColumn>>("columns");
        QTest::addColumn<QStringList>("preview");
        using Columns = QList<ChartProfile::ExportColumn>;
        // Plot k holds the sample 10 * (k + 1).
        QTest::newRow("first plot in the centre") << true << Columns() << QStringList{"Signal", "10.00"};
        QTest::newRow("last plot in the centre") << false << Columns() << QStringList{"Signal", "30.00"};
        QTest::newRow("the family's columns")
            << false << Columns{{QStringLiteral("Distance"), 2}, {QStringLiteral("Speed"), 0}}
            << QStringList{"Distance,Speed", "30.00,10.00"};
        QTest::newRow("a plot the chart lacks is left out")
            << true << Columns{{QStringLiteral("Distance"), 0}, {QStringLiteral("Nothing"), 7}}
            << QStringList{"Distance", "10.00"};
    }
    void exportsTheFamilysColumns()
    {
        QFETCH(bool, centralFirst);
        QFETCH(QList<ChartProfile::ExportColumn>, columns);
        QFETCH(QStringList, preview);
        ChartProfile profile = TestfamilyChartProfile::oProfile();
        profile.plots = {{QStringLiteral("a"), "A", false}, {QStringLiteral("b"), "B", false},
                         {QStringLiteral("c"), "C", false}};
        profile.centralFirst = centralFirst;
        ProfiledWindow window(&profile);
        window.m_oExportColumns = columns;
        QCOMPARE(profile.nCentralPlot(), centralFirst ? 0 : 2);
        for (int plot = 0; plot < 3; ++plot)
            window.chart()->vAppendData(plot, 10.0 * (plot + 1), true, -65000, false, -1, -1);
        QCOMPARE(chartExportPreview(window), preview);
    }

    void valueColumnFitsItsText_data()
    {
        QTest::addColumn<ChartProfile>("profile");
        QTest::addColumn<QString>("value");
        // The test family's value row in the observation dock, and the same row in the
        // process-data dock.
        ChartProfile processRows = TestfamilyChartProfile::oProfile();
        for (ChartProfile::RowRule& rule : processRows.rowRules)
            rule.observation = false;
        QTest::newRow("observed distance") << TestfamilyChartProfile::oProfile() << QStringLiteral("1234.567");
        QTest::newRow("observed long value") << TestfamilyChartProfile::oProfile() << QStringLiteral("-123456789.0123");
        QTest::newRow("process-data distance") << processRows << QStringLiteral("1234.567");
        QTest::newRow("process-data long value") << processRows << QStringLiteral("-123456789.0123");
    }

    void valueColumnFitsItsText()
    {
        // Every value row of both docks shows its whole value: the value column is at least as
        // wide as the widest value it holds, whatever width the rows were made with.
        QFETCH(ChartProfile, profile);
        QFETCH(QString, value);
        ProfiledWindow window(&profile);
        window.resize(1400, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QList<QTreeWidget*> filled;
        for (const char* name : {"processdata", "observation"}) {
            QTreeWidget* tree = dockTree(&window, name);
            QVERIFY(tree);
            for (int group = 0; group < tree->topLevelItemCount(); ++group) {
                QTreeWidgetItem* parent = tree->topLevelItem(group);
                for (int i = 0; i < parent->childCount(); ++i) {
                    QTreeWidgetItem* item = parent->child(i);
                    if (!item->icon(2).isNull() || item->data(2, Qt::CheckStateRole).isValid())
                        continue;  // status and output rows show an icon or a tick
                    item->setText(2, value);
                    if (!filled.contains(tree))
                        filled << tree;
                }
            }
        }
        QVERIFY(!filled.isEmpty());
        for (QTreeWidget* tree : filled) {
            const int needed = QFontMetrics(tree->font()).horizontalAdvance(value);
            QTRY_VERIFY2(tree->columnWidth(2) >= needed,
                         qPrintable(QStringLiteral("%1: column %2 < text %3")
                                        .arg(tree->objectName())
                                        .arg(tree->columnWidth(2))
                                        .arg(needed)));
        }
    }

    void curvesChartIsTheWindowsChart_data()
    {
        QTest::addColumn<bool>("curveList");
        QTest::newRow("plain curves") << false;
        QTest::newRow("curve list") << true;
    }
    // A profile with curves: the multi-curve chart is the window's only chart, in the window's
    // centre; it carries plot 0's marks, takes the samples of its curves, the export's columns
    // name its curves, clearing the history empties it and its title follows the language.
    void curvesChartIsTheWindowsChart()
    {
        QFETCH(bool, curveList);
        ChartProfile profile = TestfamilyChartProfile::oProfile();
        profile.plots = {{QStringLiteral("signal"), "Diagram", true}};
        profile.layoutRows = {1};
        profile.curves = ChartProfile::oSignalCurves(0);
        profile.curveList = curveList;
        ProfiledWindow window(&profile);
        window.m_oExportColumns = {{QStringLiteral("Signal"), 0}, {QStringLiteral("SSC2"), 2},
                                   {QStringLiteral("Nothing"), 40}};
        QVERIFY(!window.chart());
        MultiCurveChart* curves = window.curves();
        QVERIFY(curves);
        QCOMPARE(curves->bCurveList(), curveList);
        QVERIFY(!curves->chart()->isChartEnabled());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.centralWidget(), curves->area());
        QCOMPARE(window.poChartPlot(0), curves->chart()->poPlot(0));
        QVERIFY(window.poChartPlot(0)->isVisible());
        QCOMPARE(curves->chart()->poPlot(0)->objectName(), QStringLiteral("0"));
        QVERIFY(window.poThresholdWidget(0));
        QVERIFY(curves->chart()->poPlot(0)->canvas()->isAncestorOf(window.poThresholdWidget(0)->poLowerZone()));

        const QList<QColor> colours{Qt::blue, Qt::red, Qt::red};
        curves->vAppend(0, {1000, 500, 600}, 1700000000000.0, {2, 2, 2}, colours);
        QCOMPARE(curves->poCurve(2)->size(), 1);
        QCOMPARE(chartExportPreview(window), (QStringList{"Signal,SSC2", "1000.00,600.00"}));

        PromptRecorder prompts;
        prompts.button = QMessageBox::Yes;
        window.vClearHistory();
        QCOMPARE(curves->poCurve(0)->size(), 0);
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&window, &change);
        QCOMPARE(curves->chart()->plotTitle(0), QStringLiteral("Diagram"));
        window.vSetPresentationMode(true);
        window.vSetPresentationMode(false);
        window.resize(window.width() + 50, window.height() + 50);
    }

    void curvesInSettingsFiles_data()
    {
        QTest::addColumn<bool>("curveList");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("samples");
        QTest::addColumn<int>("outcome");
        using Outcome = ChartSettingsFile::Outcome;
        // Texts as the two forms have always been written.
        QTest::newRow("plain: stored samples") << false << "1700000000000:100:20:30:;1000:110:21:31:;" << 2
                                               << int(Outcome::Complete);
        QTest::newRow("list: stored samples") << true << "1700000000000:100:20:30:0:0;1000:110:21:31:0:0;" << 2
                                              << int(Outcome::Complete);
        // A file saved before any sample arrived.
        QTest::newRow("plain: no samples") << false << "" << 0 << int(Outcome::Complete);
        QTest::newRow("list: no samples") << true << "" << 0 << int(Outcome::Complete);
        QTest::newRow("plain: broken") << false << "5000:1;" << -1 << int(Outcome::Refused);
        QTest::newRow("list: broken") << true << "5000:x;" << -1 << int(Outcome::Refused);
    }
    // The settings file's chart element of a multi-curve chart: the samples of every curve,
    // written in the chart's own form and taken back; a file with an unreadable text is refused
    // and leaves the chart as it was.
    void curvesInSettingsFiles()
    {
        QFETCH(bool, curveList);
        QFETCH(QString, stored);
        QFETCH(int, samples);
        QFETCH(int, outcome);
        ChartProfile profile = TestfamilyChartProfile::oProfile();
        profile.plots = {{QStringLiteral("signal"), "Diagram", false}};
        profile.curves = ChartProfile::oSignalCurves(0);
        profile.curveList = curveList;
        ChartSettingsFile::Profile fileProfile;
        fileProfile.oPluginId = QStringLiteral("IoLinkTestfamily");
        fileProfile.oCharts = {{QStringLiteral("chartdata"), 0}};
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        PromptRecorder prompts;

        // What the window writes is what it reads back.
        ProfiledWindow source(&profile);
        source.curves()->vAppend(0, {100, 20, 30}, 1700000000000.0, {2, 2, 2}, {Qt::blue, Qt::red, Qt::red});
        const QString written = folder.filePath(QStringLiteral("written.wts"));
        QVERIFY(ChartSettingsFile(&source, fileProfile).bWrite(written));
        ProfiledWindow copy(&profile);
        ChartSettingsFile reader(&copy, fileProfile);
        QCOMPARE(reader.eRead(written), ChartSettingsFile::Outcome::Complete);
        QVERIFY(reader.bApply());
        QCOMPARE(copy.curves()->poCurve(2)->oLast(), QPointF(1700000000000.0, 30.0));

        // A stored file.
        SettingsFile file(fileProfile.oPluginId, QString());
        file.vSetPropertyTreeData(QString());
        file.vSetChartData(QStringLiteral("chartdata"), stored);
        const QString path = folder.filePath(QStringLiteral("stored.wts"));
        QVERIFY(file.bSave(nullptr, path));
        ChartSettingsFile opened(&copy, fileProfile);
        QCOMPARE(int(opened.eRead(path)), outcome);
        if (samples < 0) {
            QCOMPARE(copy.curves()->poCurve(0)->size(), 1);
            return;
        }
        QVERIFY(opened.bApply());
        for (int curve = 0; curve < 3; ++curve)
            QCOMPARE(copy.curves()->poCurve(curve)->size(), samples);
        if (samples > 0)
            QCOMPARE(copy.curves()->poCurve(1)->oLast(), QPointF(1700000000000.0 + 1000.0, 21.0));
    }

    // A reader's preparation of the tree runs once, after the file was checked and before its
    // entries are set; a refused file never gets to it.
    void settingsFilePreparesTree()
    {
        const ChartProfile profile = TestfamilyChartProfile::oProfile();
        ChartSettingsFile::Profile fileProfile;
        fileProfile.oPluginId = QStringLiteral("IoLinkTestfamily");
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        PromptRecorder prompts;
        ProfiledWindow window(&profile);
        QtDoublePropertyManager* doubles = window.data()->poDoubleManager;
        QtProperty* number = nullptr;
        for (QtProperty* property : doubles->properties()) {
            if (doubles->maximum(property) > doubles->minimum(property) + 1.0)
                number = property;
        }
        QVERIFY(number);
        const double before = doubles->value(number);
        const double stored = before + 1.0 <= doubles->maximum(number) ? before + 1.0 : before - 1.0;
        const QString path = folder.filePath(QStringLiteral("prepared.wts"));
        SettingsFile file(fileProfile.oPluginId, QString());
        file.vSetPropertyTreeData(number->propertyId() + QLatin1Char('=') + QString::number(stored, 'f', 6)
                                  + QLatin1Char(';'));
        QVERIFY(file.bSave(nullptr, path));
        QList<double> seen;
        fileProfile.fBeforeEntries = [&]() { seen << doubles->value(number); };
        ChartSettingsFile reader(&window, fileProfile);
        QVERIFY(reader.eRead(path) != ChartSettingsFile::Outcome::Refused);
        QVERIFY(seen.isEmpty());
        reader.bApply();
        QCOMPARE(seen, QList<double>{before});
        QCOMPARE(doubles->value(number), stored);
        // Another plug-in's file is refused before anything is prepared.
        ChartSettingsFile::Profile other = fileProfile;
        other.oPluginId = QStringLiteral("IoLinkOtherfamily");
        ChartSettingsFile refused(&window, other);
        QCOMPARE(refused.eRead(path), ChartSettingsFile::Outcome::Refused);
        QCOMPARE(seen.size(), 1);
    }

    // An enumerator entry beyond the items the tree has now is taken when the family says the
    // file's preparation gives the enumerator more items (its lists follow the file's model),
    // and refused otherwise.
    void settingsFileChecksItemsAsPrepared_data()
    {
        QTest::addColumn<bool>("prepared");
        QTest::addColumn<int>("outcome");
        QTest::newRow("items of the file's model") << true << int(ChartSettingsFile::Outcome::Complete);
        QTest::newRow("items the tree has now") << false << int(ChartSettingsFile::Outcome::Partial);
    }
    void settingsFileChecksItemsAsPrepared()
    {
        QFETCH(bool, prepared);
        QFETCH(int, outcome);
        const ChartProfile profile = TestfamilyChartProfile::oProfile();
        ChartSettingsFile::Profile fileProfile;
        fileProfile.oPluginId = QStringLiteral("IoLinkTestfamily");
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        PromptRecorder prompts;
        ProfiledWindow window(&profile);
        QtEnumPropertyManager* enums = window.data()->poEnumManager;
        QVERIFY(!enums->properties().isEmpty());
        QtProperty* choice = *enums->properties().begin();
        const QStringList names = enums->enumNames(choice);
        const int before = enums->value(choice);
        const QString path = folder.filePath(QStringLiteral("items.wts"));
        SettingsFile file(fileProfile.oPluginId, QString());
        file.vSetPropertyTreeData(choice->propertyId() + QLatin1Char('=') + QString::number(names.size()) + QLatin1Char(';'));
        QVERIFY(file.bSave(nullptr, path));
        if (prepared) {
            fileProfile.fItemsForFile = [&](QtProperty* property, const QHash<QString, QString>&) {
                return property == choice ? int(names.size()) + 1 : -1;
            };
            fileProfile.fBeforeEntries = [&]() { enums->setEnumNames(choice, names + QStringList{QStringLiteral("More")}); };
        }
        ChartSettingsFile reader(&window, fileProfile);
        QCOMPARE(int(reader.eRead(path)), outcome);
        reader.bApply();
        QCOMPARE(enums->value(choice), prepared ? int(names.size()) : before);
    }

    // A family's own form of its text entries: written through fTextToFile, read back through
    // fTextFromFile; a stored text the family does not take (null) leaves the property as it is.
    void textEntriesInTheFamilysForm()
    {
        const ChartProfile profile = TestfamilyChartProfile::oProfile();
        ProfiledWindow window(&profile);
        QtProperty* text = window.poFindSubProperty(window.data()->poRootProperty, "FirmwareRevision");
        QVERIFY(text);
        auto* manager = static_cast<QtStringPropertyManager*>(text->propertyManager());
        manager->setValue(text, QStringLiteral("two"));
        const QStringList choices{"one", "two", "three"};
        ChartSettingsFile::Profile fileProfile;
        fileProfile.oPluginId = QStringLiteral("IoLinkTestfamily");
        fileProfile.fTextToFile = [&](QtProperty*, const QString& value) { return QString::number(choices.indexOf(value)); };
        fileProfile.fTextFromFile = [&](QtProperty*, const QString& stored) {
            const int position = stored.toInt();
            return position >= 0 && position < choices.size() ? choices.at(position) : QString();
        };
        QVERIFY(ChartSettingsFile(&window, fileProfile).propertyTreeText().contains(QStringLiteral("FirmwareRevision=1;")));
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        PromptRecorder prompts;
        for (const auto& stored : QList<QPair<QString, QString>>{{"2", "three"}, {"-1", "three"}, {"0", "one"}}) {
            SettingsFile file(fileProfile.oPluginId, QString());
            file.vSetPropertyTreeData(QStringLiteral("FirmwareRevision=%1;").arg(stored.first));
            const QString path = folder.filePath(QStringLiteral("texts.wts"));
            QVERIFY(file.bSave(nullptr, path));
            ChartSettingsFile reader(&window, fileProfile);
            QVERIFY(reader.eRead(path) != ChartSettingsFile::Outcome::Refused);
            reader.bApply();
            QCOMPARE(manager->value(text), stored.second);
        }
    }

    void windowOutlivesTheChartHost()
    {
        // The chart's dock host lives in the window's central scroll area: replacing the central
        // widget deletes it while the chart stays. Later chart work must not touch the old docks.
        const ChartProfile profile = EskarChartProfile::oProfile();
        ProfiledWindow window(&profile);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.chart()->getDockChartItem(0));
        window.setCentralWidget(new QWidget);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window.chart()->getDockChartItem(0));
        window.resize(window.width() + 50, window.height() + 50);
        QCoreApplication::processEvents();
        window.vSetPresentationMode(true);
        window.vSetPresentationMode(false);
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&window, &change);
        window.chart()->vAppendData(0, 12.0, true, -65000, false, -1, -1);
        QCOMPARE(window.chart()->getData(0)->size(), 1);
    }
};

QTEST_MAIN(TestChartWindow)
#include "tst_chartwindow.moc"
