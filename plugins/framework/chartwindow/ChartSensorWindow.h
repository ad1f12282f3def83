#pragma once

#include "plugins/framework/core/SensorWindowBase.h"
#include "plugins/framework/chartwindow/ChartProfile.h"
#include "plugins/framework/chartwindow/DockStateTexts.h"
#include "plugins/framework/chartwindow/MultiCurveChart.h"
#include "plugins/framework/settingsfile/SettingsFileChart.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QComboBox;
class QDockWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QResizeEvent;
class QMainWindow;
class QScrollArea;
class QTimer;
class QwtPlot;
class Ui_SensorWindow;

namespace Utils {
class ValueOverTime;
class ConnectionStatus;
class ThresholdMultiManager;
class ThresholdWindowWidget;
class ThresholdWindowWidgetUniversal;
namespace Charts {
class GenericChart;
}
}

namespace CorvelSensorPlugin {
namespace Core {

class ChartSettingsFile;

class StateOfDeviceMyDelegate;

// The sensor window of the chart-capable IO-Link families: the framework window plus the
// tool-bar form, a live chart with threshold marks on each plot, the process-data and
// observation docks built from the catalogue's GUI categories, presentation mode and the
// re-translation of all of it. The family's chart profile (oChartProfile) says how many plots
// the chart has, what each shows and how the dock rows are made; the family derives from it and
// sets its chart scales and parameter rules.
//
// What a family overrides: its chart (oChartProfile, vConfigurePlots, vSetChartTitles,
// poCreateOwnCharts with vClearOwnCharts and vJumpOwnCharts, bHasCalibrationProtocol), the
// chart export (oExportColumns, poExportSamples, nExportPrecision), the dragged marks
// (vWriteChartThreshold, chartThresholdChanged, vSetThresholdsReadOnly) and the moments of its
// docks and chart (vRetranslateDocks, vHistoryCleared, slotCurrentOutputChanged,
// resetIndependentPlotSlot). The window's parts are private: form(), chart(), curves(),
// outputCombo(), processDataTree(), thresholdWidgets() and the other accessors reach them.
class ChartSensorWindow : public SensorWindowBase, public SettingsFileChart
{
    Q_OBJECT
public:
    // Rows of the laser families' process-data layout: 0 distance, 1 exposure time, 2 to 9
    // status bits, 10 to 13 output bits. The docks themselves follow the family's profile.
    enum { kDistanceRow = 0, kExposureRow = 1, kFirstStatusRow = 2, kFirstOutputRow = 10, kLaserRow = 10 };

    // pluginName: see SensorWindowBase.
    explicit ChartSensorWindow(const Morlix::SensorBasic& sensor,
                               const QString& pluginName = QString::fromUtf8(pcVarnholtKalvioPluginName()));
    ~ChartSensorWindow() override;

    Ui_SensorWindow* form() const { return m_poUi.get(); }
    // The window's chart: the single-curve one, or with the profile's curves the multi-curve one
    // (the other is null).
    Utils::Charts::GenericChart* chart() const { return m_poChart; }
    MultiCurveChart* curves() const { return m_poCurves.get(); }
    // Plot plot of the window's chart (null beyond its plots).
    QwtPlot* poChartPlot(int plot) const;
    // The window's chart emptied, and scrolled to its latest samples.
    void vClearChart();
    void vJumpToPlottingArea();
    // The profile the window was built with, and the plot that shows a signal of it (-1: none).
    const ChartProfile& chartProfile() const { return m_oProfile; }
    int nPlotOf(const QString& signal) const { return m_oProfile.nPlotOf(signal); }
    Utils::ThresholdMultiManager* thresholdManager() const { return m_poThresholdManager.get(); }
    // Threshold widget of plot index (0 or 1); null for any other index.
    Utils::ThresholdWindowWidgetUniversal* poThresholdWidget(int index) const;
    // The threshold widget of plot `plot` made a switching point alone: its middle mark is the
    // only one shown (the window's marks parked far above the scale and hidden, no window zone,
    // overlapping allowed, restriction factor 5), read-only until the family lets it be dragged.
    // Null when the plot has no widget.
    Utils::ThresholdWindowWidgetUniversal* poSwitchingPointMarks(int plot);
    // A dragged mark of output `output` (from 1) of plot `plot` put where it was dropped, in the
    // plot's threshold widget and in the threshold manager: `mark` 0 the lower, 1 the upper,
    // 2 the middle (switching point) mark.
    void vPlaceDraggedMark(int plot, int output, int mark, double value);
    // The lower and upper marks shown at their places. The widget keeps the lower mark below the
    // upper one, so the one that makes room moves first.
    static void vShowWindowMarks(Utils::ThresholdWindowWidget* marks, double lower, double upper);
    QComboBox* outputCombo() const { return m_poOutputCombo; }
    // The universal threshold widgets of the plots, in plot order.
    const QList<Utils::ThresholdWindowWidgetUniversal*>& thresholdWidgets() const { return m_oThresholdWidgets; }
    // The group item of a dock tree (measurement, device to master, master to device,
    // observation); null when the dock has none.
    QTreeWidgetItem* poGroupItem(int group) const { return m_apoGroupItems[group]; }
    QTreeWidget* processDataTree() const { return m_poProcessDataTree; }
    QDockWidget* observationDock() const { return m_poObservationDock; }

    // The process-data row at position (rows of every kind, catalogue order); null when the
    // catalogue has no such row.
    QTreeWidgetItem* poProcessDataItem(int position) const;
    int nProcessDataItemCount() const { return m_oProcessDataItems.size(); }

    virtual void vSetPresentationMode(bool on);
    void vSensorUpdate(QVariant on) override;

    // Reads a settings file into the tree: asks for one where fileName is empty and before it
    // overrides a connected sensor's tree; a connected tree shows what the sensor holds, so it
    // takes only a complete file. Edits still waiting for the send delay are dropped first, and
    // applyRules runs with the tree's handlers off. True when the file went into the tree of a
    // window that was and still is connected: the caller writes it to the sensor. *complete:
    // the file loaded whole.
    bool bLoadSettingsFile(ChartSettingsFile& file, QString fileName, const std::function<void()>& applyRules,
                           bool* complete);

    // The samples of the window's chart in a settings file (of each plot, or of every curve).
    std::string oSettingsChartText(int plot) const override;
    bool bSettingsChartReadable(const std::string& samples) const override;
    bool bTakeSettingsChartTexts(const std::vector<std::pair<int, std::string>>& texts) override;

public slots:
    void updateChart();
    void vExportChartData();
    void vClearHistory();
    void vExposureTimeWindow(bool on);

protected slots:
    void itemSelected(QtBrowserItem* item);
    virtual void chartThresholdChanged(unsigned int index, double value);
    virtual void slotCurrentOutputChanged(int index);
    virtual void resetIndependentPlotSlot(int chart);
    virtual void signalWriteModeIcon(bool signalIcon);
    void signalWriteModeIcon();

protected:
    // The configuration step hides the category's item of the process-data dock.
    void vHideCategoryItem(int position) override;
    // After the user cleared the chart history (a family's own chart state follows).
    virtual void vHistoryCleared() {}
    // Form, port combo, tool-bar spacers, charts, framework tree, docks and status bar, in this
    // order. A family constructor calls it once, then applies its own chart settings.
    void vSetupChartWindow();
    // The family's chart and docks; asked once, at the start of vSetupChartWindow.
    virtual ChartProfile oChartProfile() const;
    // Whether the family gives the form's "Calibration protocol" action something to do; the
    // action is shown only then. Asked once, by vSetupChartWindow.
    virtual bool bHasCalibrationProtocol() const { return false; }
    // The chart set-up shared by the families: the profile's plots named "0", "1", ..., in its
    // layout rows, a universal threshold widget on each, the threshold manager with one threshold
    // per output; then vConfigurePlots.
    virtual void vSetupCharts();
    // The family's scales, colours and marks of the plots just made.
    virtual void vConfigurePlots() {}
    // The profile's plot titles in the current language.
    virtual void vSetChartTitles();
    void vCreateObservationDock();
    void vCreateProcessDataDock();
    virtual void vRetranslateDocks();
    void vCreateOutputCombo();
    void vAddChartDockActions(const QStringList& names);

    // The columns after the time of the chart-data export, in order. By default the plot in the
    // chart's centre as "Signal"; a family whose export depends on its state gives its own.
    virtual QList<ChartProfile::ExportColumn> oExportColumns() const;
    // The samples of an export column (null: the column is left out); by default the chart's
    // curve or plot the column names. The decimals of the exported values.
    virtual const Utils::ValueOverTime* poExportSamples(const ChartProfile::ExportColumn& column) const;
    virtual int nExportPrecision() const { return 2; }
    // A family's own charts in place of the window's chart (with their own marks): the widget
    // that becomes the central widget, asked once while the charts are set up; null: the
    // window's chart from the profile.
    virtual QWidget* poCreateOwnCharts() { return nullptr; }
    // A family's own charts, cleared and scrolled with the window's chart.
    virtual void vClearOwnCharts() {}
    virtual void vJumpOwnCharts() {}

    // Writes the value of a dragged mark (0 lower, 1 upper, 2 middle) into its parameter.
    virtual void vWriteChartThreshold(unsigned int chart, unsigned int index, double value);

public:
    // A process-data row's text behind two blanks.
    static QString oIndentText(const QString& text) { return QStringLiteral("  ") + text; }
    // Every tree entry not marked read-only ("readOnly" status tip) enabled again, after a
    // transfer of the whole tree left some disabled.
    void vEnableEditableProperties();
    // Whether the marks of the first threshold widget can be dragged; a family whose first
    // widget is one of its own sets that one.
    virtual void vSetThresholdsReadOnly(bool readOnly);

protected:

    int nPropertyDockMinimumWidth() const override { return 350; }
    void vTreeNodeBuilt(QtProperty* property, const Tree& node, const QString& type) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void vSetObservationGroupsExpanded(bool expanded) override;

    // The process-data and observation docks as wide as their rows need (again after a row
    // got wider, a widget put into it).
    void vFitDocksToRows();

    // The catalogue document as read at construction.
    const Tree& catalogue() const { return *m_poCatalogue; }

    // The window's parts a family works with (the chart, marks, docks and rows it made).
    Utils::ThresholdWindowWidgetUniversal* lastThresholdWidget() const { return m_poLastThresholdWidget; }
    const QStringList& chartDockIcons() const { return m_oChartDockIcons; }
    QDockWidget* processDataDock() const { return m_poProcessDataDock; }
    QTreeWidget* observationTree() const { return m_poObservationTree; }
    // The process-data rows, catalogue order; a family with rows of its own puts them here.
    QList<QTreeWidgetItem*>& processDataItems() { return m_oProcessDataItems; }
    Utils::ConnectionStatus* connectionStatus() const { return m_poConnectionStatus; }
    QTimer* blinkTimer() const { return m_poBlinkTimer; }
    // The tree's property the user selected last (null: none).
    QtProperty* selectedProperty() const { return m_poSelectedProperty; }
    void vSetSelectedProperty(QtProperty* property) { m_poSelectedProperty = property; }
    // A special process-data code is being shown (a family's live data decides).
    bool bSpecialCode() const { return m_bSpecialCode; }
    void vSetSpecialCode(bool on) { m_bSpecialCode = on; }
    DockStateTexts& stateTexts() { return m_oStateTexts; }

    // The form of the layout a family chose, set once by the constructor's preamble before the
    // window is set up; everything else reaches it through form().
    void vSetForm(std::unique_ptr<Ui_SensorWindow> form);

private:
    std::unique_ptr<Ui_SensorWindow> m_poUi;
    ChartProfile m_oProfile;
    Utils::Charts::GenericChart* m_poChart = nullptr;
    std::unique_ptr<MultiCurveChart> m_poCurves;
    std::unique_ptr<Utils::ThresholdMultiManager> m_poThresholdManager;
    QList<Utils::ThresholdWindowWidgetUniversal*> m_oThresholdWidgets;
    Utils::ThresholdWindowWidgetUniversal* m_poLastThresholdWidget = nullptr;
    QStringList m_oChartDockIcons;
    QComboBox* m_poOutputCombo = nullptr;
    QDockWidget* m_poProcessDataDock = nullptr;
    QDockWidget* m_poObservationDock = nullptr;
    // The language the docks' numbers were last written in.
    QLocale m_oDockLocale;
    QTreeWidget* m_poProcessDataTree = nullptr;
    QTreeWidget* m_poObservationTree = nullptr;
    QList<QTreeWidgetItem*> m_oProcessDataItems;
    QTreeWidgetItem* m_apoGroupItems[4] = {nullptr, nullptr, nullptr, nullptr};
    std::unique_ptr<StateOfDeviceMyDelegate> m_poStateDelegate;
    Utils::ConnectionStatus* m_poConnectionStatus = nullptr;
    QTimer* m_poBlinkTimer = nullptr;
    QtProperty* m_poSelectedProperty = nullptr;
    bool m_bConnected = false;
    bool m_bSpecialCode = false;
    bool m_bExposureTimeWindow = true;
    // The "On"/"Off" texts of the dock rows, put into a new language at its switch.
    DockStateTexts m_oStateTexts;

    // The chart of a profile without curves: its plots' docks in a main window of their own
    // inside a scroll area, the window's central widget.
    void vSetupPlotChart();
    // The decimals, colours and pan offsets the profile gives the plot.
    void vApplyPlotLook(int plot, const ChartProfile::PlotSpec& look);
    QDockWidget* poChartDock(int dock) const;
    QTreeWidget* poCreateDockTree(QDockWidget* dock, const QString& title, const QString& objectName,
                                  const QString& icon);
    QTreeWidgetItem* poCreateProcessDataRow(const ChartProfile::RowRule& rule, int position);
    std::unique_ptr<Tree> m_poCatalogue;
};

} // namespace Core
} // namespace CorvelSensorPlugin
