#include "plugins/framework/recordwindow/RecordChart.h"

#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "utils/csvexport/ExportDialog.h"
#include "utils/platform/Prompt.h"
#include "utils/print/PlotDocument.h"
#include "utils/thresholds/ThresholdMultiManager.h"

#include <QColor>
#include <QList>
#include <QMainWindow>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

constexpr int kSignal = 0;
constexpr double kTimelineBottom = 10.0;

} // namespace

RecordChart::RecordChart(QWidget* window, QMainWindow* dockHost, double timelineTop)
    : QObject(window)
    , m_poWindow(window)
{
    m_poChart = new Utils::Charts::GenericChart(1, window, dockHost, false, false);
    m_poChart->setObjectName(QStringLiteral("chart"));
    // Its plot lives in the host's docks; the chart itself shows nothing. Shown, its empty widget
    // would lie over the window's tool bars at the top left and take their clicks.
    m_poChart->hide();
    m_poChart->setCurrentValuePrecision(kSignal, 0);
    m_poChart->setScale(kSignal, 0.0, 256.0);
    m_poChart->setAllowNegativeValues(kSignal, false);
    m_poChart->setPlotColor(kSignal, QColor(0, 0, 188, 255), false, QColor(0, 0, 188, 20), 1);
    m_poChart->AddLayoutRow(1);
    m_poChart->UpdateLayout();
    m_poChart->setMinPanOffset(kSignal, 160);
    m_poChart->setMaxPanOffset(kSignal, 350);
    m_poChart->setTimelineScale(kTimelineBottom, timelineTop);
    // Nothing to show before a device variant with a measured value is selected.
    m_poChart->setEnabled(false);

    m_poThresholdWidget = new Utils::ThresholdWindowWidget(m_poChart->poPlot(kSignal), 0);
    m_poThresholdWidget->setParent(this);
    // One threshold per output: the dragged switching point has a place to be kept.
    m_poThresholdManager = new Utils::ThresholdMultiManager(1);
    m_poThresholdManager->setParent(this);
    connect(m_poThresholdWidget, &Utils::ThresholdWindowWidget::emitValueChanged, this,
            &RecordChart::switchingPointDragged);
    m_poThresholdWidget->setWindowSizeVisible(false);
    m_poThresholdWidget->setReadOnly(true);
    m_poThresholdWidget->vSetRestrictionFactor(5);
    m_poThresholdManager->setOutputs(1);
    m_poThresholdWidget->setUpperMark(0.0);
    vRetranslate();
}

RecordChart::~RecordChart() = default;

void RecordChart::vRetranslate()
{
    m_poChart->setPlotTitle(kSignal, tr("Diagram").toStdString(), true, std::string(), true);
    m_poChart->translateDockTitleBarTexts();
}

void RecordChart::vSetSwitchingPoint(double value)
{
    m_poThresholdWidget->setUpperMark(value);
}

void RecordChart::vShowSwitchingPoint(bool show)
{
    m_poThresholdWidget->showUpperMark(show);
}

void RecordChart::vSetEditable(bool editable)
{
    m_poThresholdWidget->setReadOnly(!editable);
}

void RecordChart::vKeepSwitchingPoint(double value)
{
    m_poThresholdManager->setHigh(1, 0, value);
}

void RecordChart::vExportChartData()
{
    QList<QString> headers{tr("Time"), tr("Signal")};
    QList<const Utils::ValueOverTime*> series{m_poChart->getData(kSignal)};
    {
        Utils::ExportDialog dialog(&series, &headers, m_poWindow, Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
        dialog.setPrecision(2);
        dialog.setModal(true);
        dialog.exec();
    }
    emit finished();
}

bool RecordChart::bClearHistory()
{
    const QMessageBox::StandardButton answer =
        Utils::Prompt::warning(m_poWindow, tr("Clear chart history"), tr("Do you really want to clear chart history ?"),
                               QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return false;
    m_poChart->clear();
    return true;
}

void RecordChart::vPrintDocument()
{
    {
        Utils::PlotDocument document(m_poChart->poPlot(kSignal));
        document.vPrintDocument();
    }
    emit finished();
}

} // namespace Core
} // namespace CorvelSensorPlugin
