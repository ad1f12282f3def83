#include "DovChart.h"

#include "plugins/framework/chartwindow/ChartGiveWay.h"

#include "utils/ComboEntriesWhole.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "utils/thresholds/ThresholdMultiManager.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QToolBar>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const QColor kCurve(0, 0, 188);

QString latin1Unit(const char* unit)
{
    return QString::fromLatin1(unit);
}

} // namespace

DovChart::DovChart(DovModel model, int rangeMin, QMainWindow* window, QToolBar* fileBar, QToolBar* operationsBar)
    : QObject(nullptr)
    , m_eModel(model)
    , m_poWindow(window)
    , m_poFileBar(fileBar)
    , m_poOperationsBar(operationsBar)
{
    if (model == DovModel::Tesk)
        vCreateTesk(rangeMin);
    else
        vCreateTwoPlots(model == DovModel::Tolk);
    m_poChart->setObjectName(QStringLiteral("chart"));
    vUpdateTitles();
}

DovChart::~DovChart()
{
    // The marks live on a plot of the chart: they go first.
    m_poThreshold.reset();
    delete m_poChart;
}

void DovChart::vCreateThresholds(int plot, int outputs)
{
    m_poThreshold = std::make_unique<Utils::ThresholdWindowWidget>(m_poChart->poPlot(plot), -1);
    m_poThreshold->setMinDifference(0.01);
    m_poThreshold->showLowerMark(true);
    if (outputs <= 0)
        return;
    m_poThresholds = std::make_unique<Utils::ThresholdMultiManager>(1);
    m_poThresholds->setOutputs(outputs);
    for (int output = 1; output <= outputs; ++output) {
        m_poThresholds->setHasWindows(output, 0, true);
        m_poThresholds->setThresholdConstant(output, 0, 0);
    }
    connect(m_poOutputCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { vShowLimits(index + 1); });
}

int DovChart::nSelectedOutput() const
{
    return m_poOutputCombo ? m_poOutputCombo->currentIndex() + 1 : 1;
}

void DovChart::vSetLowLimit(int output, double value)
{
    if (!m_poThresholds)
        return;
    m_poThresholds->setLow(unsigned(output), 0, value);
    if (output == nSelectedOutput())
        vShowLimits(output);
}

void DovChart::vSetHighLimit(int output, double value)
{
    if (!m_poThresholds)
        return;
    m_poThresholds->setHigh(unsigned(output), 0, value);
    if (output == nSelectedOutput())
        vShowLimits(output);
}

void DovChart::vShowLimits(int output)
{
    if (!m_poThreshold || !m_poThresholds)
        return;
    const double low = m_poThresholds->low(unsigned(output), 0);
    const double high = m_poThresholds->high(unsigned(output), 0);
    if (high >= 0)
        m_poThreshold->setUpperMark(high);
    if (low >= 0)
        m_poThreshold->setLowerMark(low);
}

void DovChart::vColour(int plot, bool flag)
{
    QColor fill = kCurve;
    fill.setAlpha(20);
    m_poChart->setPlotColor(plot, kCurve, flag, fill, 1);
}

void DovChart::vCreateTesk(int rangeMin)
{
    m_poChart = new Utils::Charts::GenericChart(4, nullptr, m_poWindow, false, false);
    m_poChart->translateChartLabels(1, tr(" Measurement Rate"));
    m_poChart->setCurrentValuePrecision(3, 5);
    m_poChart->setScale(3, rangeMin, 1350);
    m_poChart->setScale(1, 0, 100);
    m_poChart->setScale(0, 0, 100);
    m_poChart->setScale(2, 0, 31000);
    m_poChart->setAllowNegativeValues(3, true);
    m_poChart->setMinimumZoomLevel(3, -0.995);
    m_poChart->setTimelineScale(0, 31000);
    for (int plot : {3, 1, 0, 2})
        vColour(plot, false);
    m_poChart->AddLayoutRow(3);
    m_poChart->AddLayoutRow(1);
    m_poChart->UpdateLayout();
    // Three plots side by side beside the parameter tree fit the room beside the detected-devices dock.
    ChartGiveWay::vApply(m_poChart, m_poWindow);
    vAddDockActions({QStringLiteral("dock_temp"), QStringLiteral("dock_intensity"), QStringLiteral("dock_frequency")});
    m_poChart->setStatusMessageVisible(3, true);
    vCreateOutputCombo(4);
    vCreateThresholds(3, 4);
    m_poThreshold->setWindowSizeVisible(false);
    m_poThreshold->setLowerMark(80);
    m_poThreshold->setReadOnly(true);

    m_poIntensityCombo = m_poChart->addTimelineComboboxToChart(1, oIntensityOptions(), false);
    m_poDistanceCombo = m_poChart->addTimelineComboboxToChart(3, oDistanceOptions(), false);
    m_poChart->addTimelineComboboxToChart(0, oIntensityOptions(), true);
    m_poChart->addTimelineComboboxToChart(2, oIntensityOptions(), true);
    if (m_poDistanceCombo) {
        m_poDistanceCombo->hide();
        connect(m_poDistanceCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &DovChart::vChangeDistanceTimeline);
    }
    if (m_poIntensityCombo) {
        m_poIntensityCombo->setObjectName(QStringLiteral("intensityTimeline"));
        connect(m_poIntensityCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &DovChart::vIntensityTimelineChosen);
    }
    m_poChart->updateChart(false);
}

void DovChart::vCreateTwoPlots(bool tolk)
{
    if (tolk)
        m_nTolkScale = 10000;
    m_poChart = new Utils::Charts::GenericChart(2, nullptr, m_poWindow, false, false);
    m_poChart->setCurrentValuePrecision(1, 2);
    m_poChart->setScale(1, 0, tolk ? m_nTolkScale : 100);
    m_poChart->setScale(0, 0, tolk ? 255 : 4095);
    m_poChart->setTimelineScale(0, 4095);
    vColour(1, true);
    vColour(0, true);
    m_poChart->AddLayoutRow(1);
    m_poChart->AddLayoutRow(1);
    m_poChart->UpdateLayout();
    ChartGiveWay::vApply(m_poChart, m_poWindow);
    vAddDockActions({QStringLiteral("dock_intensity")});
    if (tolk)
        vCreateOutputCombo(2);
    vCreateThresholds(1, tolk ? 2 : 0);
}

void DovChart::vAddDockActions(const QStringList& names)
{
    m_oDockNames = names;
    for (int i = 0; i < names.size(); ++i) {
        QDockWidget* dock = m_poChart->getDockChartItem(i);
        if (!dock)
            continue;
        auto* spacer = new QWidget(m_poFileBar);
        spacer->setFixedSize(2, 12);
        m_poFileBar->addWidget(spacer);
        QAction* toggle = dock->toggleViewAction();
        toggle->setIcon(QIcon(QStringLiteral(":/icons/icons/%1.svg").arg(names.at(i))));
        toggle->setObjectName(names.at(i));
        m_poFileBar->addAction(toggle);
        connect(toggle, &QAction::triggered, this, &DovChart::dockToggled);
    }
}

void DovChart::vCreateOutputCombo(int outputs)
{
    if (m_poOutputCombo)
        return;
    m_poOutputCombo = new QComboBox(m_poWindow);
    m_poOutputCombo->setObjectName(QStringLiteral("outputSelector"));
    // Its entries change with the language ("Output4", "Ausgang 4"): it keeps their width.
    m_poOutputCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    Utils::ComboEntriesWhole::vApply(m_poOutputCombo);
    for (int i = 1; i <= outputs; ++i)
        m_poOutputCombo->addItem(tr("Output") + QString::number(i));
    m_poOutputCombo->setCurrentIndex(0);
    connect(m_poOutputCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &DovChart::outputChanged);
    if (m_eModel == DovModel::Tolk) {
        m_poOutputCombo->hide();
        return;
    }
    auto* gap = new QLabel(m_poOperationsBar);
    gap->setFixedWidth(10);
    m_poOperationsBar->addWidget(gap);
    m_poOperationsBar->addWidget(m_poOutputCombo);
}

QStringList DovChart::oIntensityOptions()
{
    return {tr("Time"), tr("Peak (line)")};
}

QStringList DovChart::oDistanceOptions()
{
    return {tr("Time"), tr("Encoder")};
}

void DovChart::vUpdateTitles()
{
    auto title = [this](int plot, const QString& text) {
        m_poChart->setPlotTitle(plot, text.toUtf8().toStdString(), false, std::string(), false);
    };
    switch (m_eModel) {
    case DovModel::Tesk:
        title(0, tr("Temperature") + latin1Unit(" (\xB0" "C)"));
        title(1, m_nAcquisition == PeakLine ? tr("Peak (line)") : tr("Intensity (%)"));
        title(2, tr("Measurement Rate(Hz)"));
        title(3, tr("Distance (mm)"));
        break;
    case DovModel::Tolk:
        title(0, tr("Intensity"));
        title(1, tr("Distance") + latin1Unit(" (\xB5m)"));
        break;
    case DovModel::Dov:
        title(0, tr("Intensity"));
        title(1, tr("Distance"));
        break;
    }
    m_poChart->translateDockTitleBarTexts();
}

void DovChart::vRetranslate()
{
    vUpdateTitles();
    if (m_eModel != DovModel::Tesk)
        return;
    if (m_poOutputCombo) {
        const QSignalBlocker block(m_poOutputCombo);
        const int index = m_poOutputCombo->currentIndex();
        for (int i = 0; i < m_poOutputCombo->count(); ++i)
            m_poOutputCombo->setItemText(i, tr("Output %1").arg(i + 1));
        m_poOutputCombo->setCurrentIndex(index);
    }
    if (m_poIntensityCombo) {
        const QSignalBlocker block(m_poIntensityCombo);
        m_poChart->translateTimelineComboboxToChart(1, oIntensityOptions());
    }
    if (m_poDistanceCombo) {
        const QSignalBlocker block(m_poDistanceCombo);
        m_poChart->translateTimelineComboboxToChart(3, oDistanceOptions());
    }
}

void DovChart::vChangeIntensityTimeline(int position)
{
    if (m_eModel != DovModel::Tesk || (position != 0 && position != 1))
        return;
    const int acquisitionBefore = m_nAcquisition;
    m_poChart->clear(1);
    const auto title = [this](const QString& text) {
        m_poChart->setPlotTitle(1, text.toUtf8().toStdString(), false, std::string(), false);
    };
    if (position == 0) {
        m_nIntensityMode = 0;
        m_nAcquisition = Continuous;
        m_poChart->setScale(1, 0, 100);
        title(tr("Intensity (%)"));
        m_poChart->setIndependentPlot(1, false);
        m_poChart->setValueMarkerVisible(1, true);
        m_poChart->enableXAxisDisplayValue(1, false);
    } else {
        m_poChart->setScale(1, 0, 4095);
        title(tr("Peak (line)"));
        m_poChart->setIndependentPlot(1, true);
        m_poChart->setValueMarkerVisible(1, false);
        m_poChart->enableXAxisDisplayValue(1, true);
        m_poChart->setPlotAxisScale(1, 0, 1024, 256);
        m_nIntensityMode = 1;
        m_nAcquisition = PeakLine;
    }
    if (m_poIntensityCombo) {
        const QSignalBlocker block(m_poIntensityCombo);
        m_poIntensityCombo->setCurrentIndex(position);
    }
    // The plot's dock carries its title too.
    m_poChart->translateDockTitleBarTexts();
    m_poChart->axisChanged();
    emit intensityTimelineChanged(m_nIntensityMode);
    if (m_nAcquisition != acquisitionBefore)
        emit acquisitionChanged(m_nAcquisition);
}

void DovChart::vIntensityTimelineChosen(int position)
{
    if (position == 0 && m_nAcquisition != Continuous) {
        vChangeIntensityTimeline(0);
    } else if (position == 1 && m_nAcquisition != PeakLine) {
        emit continuousStopWanted();
        vChangeIntensityTimeline(1);
    }
}

void DovChart::vSetDocksVisible(bool visible)
{
    for (int i = 0; i < m_oDockNames.size(); ++i) {
        if (QDockWidget* dock = m_poChart->getDockChartItem(i))
            dock->setVisible(visible);
    }
}

void DovChart::vChangeDistanceTimeline(int position)
{
    if (m_eModel != DovModel::Tesk || position < 0 || position > 2)
        return;
    const QString text = position == 0 ? tr("Distance (mm)") : tr("Distance (mm) per Encoder Values");
    m_poChart->setPlotTitle(3, text.toUtf8().toStdString(), false, std::string(), false);
    if (m_poDistanceCombo && m_poDistanceCombo->currentIndex() != position) {
        const QSignalBlocker block(m_poDistanceCombo);
        m_poDistanceCombo->setCurrentIndex(position);
    }
    // Encoder values are continuous measurement: the peak line goes back to time.
    const bool intensityBack = position != 0 && m_nIntensityMode != 0;
    emit distanceTimelineChanged(position, !intensityBack);
    if (intensityBack)
        vChangeIntensityTimeline(0);
    if (m_nAcquisition != Continuous) {
        m_nAcquisition = Continuous;
        emit acquisitionChanged(m_nAcquisition);
    }
}

} // namespace Core
} // namespace CorvelSensorPlugin
