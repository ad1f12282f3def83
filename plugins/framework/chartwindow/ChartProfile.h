#pragma once

#include <QColor>
#include <QSize>
#include <QList>
#include <QString>
#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

// What a chart family's window shows, as a value the family gives: the plots of its chart
// (which signal each one shows and its title), and how the rows of the process-data and
// observation docks are made from the catalogue's GUI categories (which group a row goes to, its
// unit, its first icon or tick). The chart window builds its chart and docks from it.
struct ChartProfile
{
    enum class RowKind {
        Value,   // a measured value with its unit ("Measurement Value" or the observation group)
        Status,  // a bit the device sends ("Device to Master")
        Output,  // a bit the master sends, ticked by the user ("Master to Device")
        Setting, // a setting the device tells, in the third group without a tick
    };

    // Makes the rows whose category id starts with idPrefix (and, with a position of 0 or more,
    // only the row at that position of the category list).
    struct RowRule
    {
        QString idPrefix;
        RowKind kind = RowKind::Value;
        int position = -1;
        bool observation = false;  // Value rows: shown in the observation dock
        QString unit;              // Value and Setting rows: the unit column
        QString icon;              // Status rows: the icon of the state "off"
        bool checked = false;      // Output rows: ticked at start
        QString value;             // Setting rows: the value column before the device tells one
        QSize size;                // Setting rows: the value column's size (invalid: 36 x 36)
        int valueColumn = 2;       // Value rows: the column the family writes the value into
    };

    struct PlotSpec
    {
        QString signal;          // the name the family's code finds the plot by
        const char* title = "";  // untranslated; translated in the chart window's context
        bool boldTitle = false;  // small bold title (the chart library's "sized" title) or plain
        // How the plot draws, set once as the chart is made; the defaults leave the chart's own.
        int decimals = -1;       // of its current-value box; -1: the chart's own
        QColor pen = QColor();   // its curve, unfilled, with brush; invalid: the chart's own colours
        QColor brush = QColor();
        int minPanOffset = -1;   // how far it pans below and above its scale; -1: the chart's own
        int maxPanOffset = -1;
    };

    // A column of the chart-data export after the time: its heading and the plot whose samples
    // it holds.
    struct ExportColumn
    {
        QString heading;
        int plot = 0;
    };

    // One curve of a plot that carries several (the multi-curve chart): its plot and colours.
    // A plot's curves are numbered in the order of their entries.
    struct CurveSpec
    {
        int plot = 0;
        QColor pen;
        QColor brush;
        bool filling = false;
        int width = 1;
    };

    QList<PlotSpec> plots;
    QList<int> layoutRows;         // plots per layout row of the chart; empty: one per row
    // The chart's plots and its timeline are docks of the window itself, beside its own docks
    // (the central plot its central widget); false: docks of a main window of their own inside a
    // scroll area, the window's central widget.
    bool chartDocksInWindow = false;
    // The first plot fills the chart's centre and the others are docks around it; false: the
    // last plot fills the centre and the others are docks before it.
    bool centralFirst = true;
    QStringList dockIcons;         // icon names of the chart's dock toggles on the tool bar
    // The dock toggles go on the tool bar with their icons; false: only their spacers do.
    bool dockToggleActions = true;
    const char* observationGroup = "Observation";  // untranslated caption of the observation dock's group
    // Untranslated captions of the process-data dock's groups: measured values, the device's
    // state bits, and the master's output bits (or the device's settings).
    const char* valueGroup = "Measurement Value";
    const char* statusGroup = "Device to Master";
    const char* outputGroup = "Master to Device";
    // Every plot has a second value box at its right axis (the chart's right value markers),
    // hidden until the family shows it there with a sample's second value (an analogue output's
    // signal); false: none.
    bool rightValueBoxes = false;
    // The process-data dock is shown (and offered on the tool bar); false: the window has none
    // (its rows still carry what the family writes there).
    bool processDataDock = true;
    // The observation dock is shown (and offered on the tool bar); false: the window has none.
    bool observationDock = true;
    // The marks of a plot may cross only as the catalogue entry's "chartsettings.thresholdsoverlaping"
    // says (false when absent); otherwise they always may.
    bool marksCrossByCatalogue = false;
    // Every plot is a time plot whose marks stand on its value axis (horizontal lines): each is
    // named as the chart library names a plot with such marks ("0"). false: each plot is named by
    // its number, so that the second plot's marks stand across its bottom axis (a plot of values
    // over a distance or a signal, not over time).
    bool valueMarksOnEveryPlot = false;
    QList<RowRule> rowRules;       // the first rule that fits a category makes its row
    // Several curves on a plot: with curves the window's chart is the multi-curve chart
    // (MultiCurveChart) in the colours given here, and no single-curve chart is made; the export
    // columns then name curves of the chart, and a settings file's chart element holds the
    // samples of every curve. Empty: one curve per plot.
    QList<CurveSpec> curves;
    // With curves: each sample also says which curves are drawn and in which colour, and the
    // value box lists every drawn curve (up to 17 curves on the first plot); otherwise the first
    // plot carries up to four curves drawn in the profile's colours.
    bool curveList = false;
    // With curves and above 0 (without curveList): the colour chart, whose first plot carries
    // this many curves and each further plot one, numbered across the chart; its text holds
    // every curve of a two-plot chart with three curves on the first (red, green, blue and a
    // fourth signal). 0: the multi-curve chart with four curves on the first plot.
    int colourFirstPlotCurves = 0;
    // The chart window puts the settings-file actions and the property dock's toggle on the file
    // tool bar and hides the outputs' tool bar; false leaves both tool bars as the form has them.
    bool fileToolBarActions = true;
    // The window offers a choice of the output whose marks the chart shows; false: it has none.
    bool outputChoice = true;
    // The output choice stands alone on the outputs' tool bar, which stays as the form has it
    // (a family may show it only when the choice matters); false: it stands on the file tool bar.
    bool outputChoiceOnOutputsBar = false;
    // Every plot's range marks (left and right) are drawn in dark red; false: in their own pen.
    bool redRangeMarks = true;
    // Each process-data row's status tip is its own category id; false: the category ids in
    // ascending order, one per row.
    bool ownCategoryTips = false;
    // The process-data rows stand one below the other in the catalogue's order, under no group
    // heading; false: each under its group's heading.
    bool ungroupedRows = false;

    // The curves of plot, in curve order.
    QList<CurveSpec> oCurvesOf(int plot) const;

    // The rule for the category with this id at this position; null when none fits (the
    // category then gets no row and keeps its position).
    const RowRule* poRule(const QString& id, int position) const;
    // The plot that shows the signal; -1 when no plot does.
    int nPlotOf(const QString& signal) const;
    // The plot in the chart's centre: the first, or the last when centralFirst is false; -1
    // without plots.
    int nCentralPlot() const;

    // A rule for the rows whose id starts with idPrefix (at position, or at any with -1).
    static RowRule oRule(const char* idPrefix, RowKind kind, int position = -1);
    // A status-bit rule ("0" ids) whose row shows icon while the bit is off.
    static RowRule oStatusRule(int position, const char* icon);
    // A plot of signal drawn in dark blue without a filling, its current value with decimals,
    // panning minPan below and maxPan above its scale; untitled.
    static PlotSpec oBluePlot(const QString& signal, int decimals, int minPan, int maxPan);
    // One distance plot in mm, its value row and a status-bit row; no observation dock.
    static ChartProfile oDistance();
    // One plot of the measured value, its value row and a status-bit row; no observation dock.
    static ChartProfile oMeasuredValue();

    // A signal's curve (dark blue) and two light red curves beside it (its thresholds or signal
    // jumps), on plot.
    static QList<CurveSpec> oSignalCurves(int plot);

    // Rows by the first character of the id ("n" values, "0" status bits, "1" output bits), two
    // untitled plots, no units and no ticks: what a family that gives nothing of its own shows.
    static ChartProfile oDefault();
};

} // namespace Core
} // namespace CorvelSensorPlugin
