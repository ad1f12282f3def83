#include "SensorWindow.h"

#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "YourScaleDraw_x.h"
#include "YourScaleDraw_y_Left.h"
#include "YourScaleDraw_y_Right.h"
#include "morlix/Globals.h"
#include "plugins/framework/SensorInterface.h"
#include "plugins/framework/SensorWindowData.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/print/PlotDocument.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QImage>
#include <QPen>
#include <memory>
#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_marker.h>
#include <qwt_text.h>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// Measuring range of the calibration plot, by the first character of the model code.
struct CalibrationRange
{
    const char* range;
    double xFrom, xTo, xStep;
    double y;      // y axis from -y to +y (um)
    double limit;  // limit lines at +-limit (um)
    double segment1From, segment1To, segment2From, segment2To, labelAt;
    const char* label;  // limit text without sign; empty: the labels keep their initial texts
    const char* tolerance;
};

const CalibrationRange kCalibrationRanges[] = {
    {"30 ... 80 mm", 30, 80, 10, 400, 40, 30, 31, 36, 80, 33, "40", "40"},
    {"40 ... 240 mm", 40, 240, 40, 1200, 200, 40, 45, 67, 240, 55, "200", "200"},
    {"50 ... 350 mm", 50, 350, 50, 1750, 300, 50, 58, 90, 350, 73, "300", "300"},
    {"60 ... 660 mm", 60, 660, 60, 3300, 900, 60, 70, 130, 660, 100, "900", "900"},
    {"150 ... 1000 mm", 150, 1050, 150, 5250, 900, 150, 170, 255, 1050, 212, "900", "900"},
    {"", 0, 0, 0, 2, 0.05, 0, 5, 5, 0, 0, "", ""},
};

const CalibrationRange& calibrationRange(const QString& code)
{
    const int last = int(sizeof(kCalibrationRanges) / sizeof(kCalibrationRanges[0])) - 1;
    if (code.size() != 3)
        return kCalibrationRanges[last];
    const int row = code.at(0).unicode() - '0';
    return row >= 0 && row < last ? kCalibrationRanges[row] : kCalibrationRanges[last];
}

QwtPlotCurve* limitLine(QwtPlot* plot, double from, double to, double y)
{
    auto* curve = new QwtPlotCurve;
    curve->setPen(QPen(QColor(148, 99, 95), 2.0, Qt::DotLine));
    curve->setSamples(QVector<QPointF>() << QPointF(from, y) << QPointF(to, y));
    curve->attach(plot);
    return curve;
}

void limitLabel(QwtPlot* plot, double x, double y, const QString& text)
{
    auto* marker = new QwtPlotMarker;
    QwtText label(text);
    label.setColor(QColor(148, 99, 95));
    marker->setLabel(label);
    marker->setValue(x, y);
    marker->attach(plot);
}

} // namespace

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new SensorWindow(sensor);
}

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor)
    : ChartSensorWindow(sensor)
{
    vSetupChartWindow();
    Utils::Charts::GenericChart* chart = m_poChart;

    chart->setTimelineScale(2.0, 1050.0);
    connect(chart, &Utils::Charts::GenericChart::vSignalZommResetForNoiseLine, this,
            &SensorWindow::vZommResetForNoiseLine);
    Utils::ThresholdWindowWidgetUniversal* distance = poThresholdWidget(0);
    distance->setUpperMark(150.0);
    distance->setLowerMark(100.0);
    distance->setMiddleMark(120.0);
    connect(chart, &Utils::Charts::GenericChart::IndependentPlotDoubleClick, this,
            &SensorWindow::resetIndependentPlotSlot);

    chart->setScale(1, -1.0, 127.0);
    chart->setPlotTitle(1, tr("Signal").toStdString(), true, std::string(), true);
    chart->setIndependentPlot(1, true);
    chart->setValueMarkerVisible(1, false);
    chart->enableXAxisDisplayValue(1, true);
    chart->setPlotAxisScale(1, 0.0, m_dMaximumRange, 100.0);
    QColor fill(0, 0, 188);
    fill.setAlpha(20);
    chart->setPlotColor(1, QColor(0, 0, 188), false, fill, 1);

    Utils::ThresholdWindowWidgetUniversal* signal = poThresholdWidget(1);
    signal->setLeftMark(0, 0.0);
    signal->setRightMark(0, 10001.0);

    vSetPropertyVisible(QStringLiteral("AnalogMode"), false);
    vSetPropertyVisible(QStringLiteral("AnalogSubt"), false);
    vSetPropertyVisible(QStringLiteral("MeasuringDataChannel"), false);
    vSetPresentationMode(Morlix::Globals::getPresentationMode());

    chart->vHideSignalText(0, true);
    data()->poCurrentProperty = nullptr;
    chart->vHideCurveFromTimeLine(1);
    vSetCoupledRanges();
    connect(m_poUi->actionPrint_chart_view, &QAction::triggered, this, &SensorWindow::vPrintDocument);
    connect(m_poUi->actionPDF, &QAction::triggered, this, &SensorWindow::refreshPDF);
    vUpdateCalibrationAction();
}

SensorWindow::~SensorWindow() = default;

void SensorWindow::vSetChartTitles()
{
    if (!m_poChart)
        return;
    m_poChart->setPlotTitle(0, tr("Distance").toStdString(), true, std::string(), false);
    m_poChart->setPlotTitle(1, tr("Signal").toStdString(), true, std::string(), true);
    m_poChart->translateDockTitleBarTexts();
    if (!m_oChartDockIcons.isEmpty()) {
        if (QDockWidget* dock = m_poChart->getDockChartItem(0))
            dock->setWindowTitle(tr("Signal"));
    }
}

void SensorWindow::vTreeLoaded()
{
    // The device knows micrometres and mil besides its first unit.
    SensorWindowData* d = data();
    QtProperty* unit = poFindSubProperty(d->poRootProperty, "MesurementUnit");
    if (!unit)
        return;
    QStringList names = d->poEnumManager->enumNames(unit);
    if (names.size() <= 1)
        return;
    names.removeFirst();
    names.removeLast();
    names << QString(QChar(0x00B5)) + QStringLiteral("m") << QStringLiteral("Mil");
    d->poEnumManager->setEnumNames(unit, names);
}

void SensorWindow::vSetCoupledRanges()
{
    SensorWindowData* d = data();
    struct Range
    {
        const char* id;
        double minimum;
        double maximum;
    };
    const Range ranges[] = {
        {"Offset", -2147483.647, 2147483.647},
        {"SensorOffsetCoupled", -2147483.647, 2147483.647},
        {"SSC1SwitchPointCoupled", -2147483.647, 2147483.647},
        {"SSC2SwitchPointCoupled", -2147483.647, 2147483.647},
        {"SensorDistanceCoupled", 0.0, 4294967.295},
        {"ReferenceThicknessCoupled", 0.0, 4294967.295},
        {"ToleranceRangeCoupled", 1.0, double(int(m_dMaximumRange - m_dMinimumRange))},
    };
    vSetTreeDataHandling(false);
    for (const Range& range : ranges) {
        if (QtProperty* property = poFindSubProperty(d->poRootProperty, range.id))
            d->poDoubleManager->setRange(property, range.minimum, range.maximum);
    }
    vSetTreeDataHandling(true);
}

void SensorWindow::vUpdateCalibrationAction()
{
    // The protocol needs the measuring range of a known model and the sensor's linearity record.
    m_poUi->actionPDF->setEnabled(!m_oModelCode.isEmpty() && m_oLinearity.size() >= 3);
}

void SensorWindow::vSetThresholdsReadOnly(bool readOnly)
{
    if (Utils::ThresholdWindowWidgetUniversal* widget = poThresholdWidget(0))
        widget->setReadOnly(readOnly);
}

void SensorWindow::prepareForDelayChange(QtProperty* property, const QVariant& value)
{
    // The crash counter is the sensor's own count: never written back.
    if (property && property->propertyId() == QLatin1String("CrashCounter"))
        return;
    ChartSensorWindow::prepareForDelayChange(property, value);
}

void SensorWindow::resetIndependentPlotSlot(int chart)
{
    if (chart != 1)
        return;
    m_poChart->setPlotAxisScale(1, 0.0, m_dMaximumRange, m_dMaximumRange < 350.0 ? 50.0 : 100.0);
}

void SensorWindow::vZommResetForNoiseLine()
{
    if (!m_bRestartLiveData)
        slotCurrentOutputChanged(0);
}

void SensorWindow::vWriteChartThreshold(unsigned int chart, unsigned int index, double value)
{
    if (chart != 0)
        return;
    static const char* const kThresholds[3] = {"LowerThresholdA", "UpperThresholdA", "SwitchingThresholdA"};
    SensorWindowData* d = data();
    const int output = (m_poOutputCombo ? m_poOutputCombo->currentIndex() : 0) + 1;
    const std::string id = kThresholds[index] + std::to_string(output);
    QtProperty* property = poFindSubProperty(d->poRootProperty, id);
    if (!property)
        return;
    vSetTreeDataHandling(false);
    d->poDoubleManager->setValue(property, value);
    vSetTreeDataHandling(true);
    prepareForDelayChange(property, d->poDoubleManager->value(property));
}

void SensorWindow::refreshPDF()
{
    vPrintDocument();
}

void SensorWindow::vPrintDocument()
{
    std::unique_ptr<QwtPlot> plot(new QwtPlot);
    plot->setCanvasBackground(Qt::white);
    QPalette palette = plot->palette();
    palette.setColor(QPalette::Window, QColor(Qt::lightGray));
    plot->setPalette(palette);

    const CalibrationRange& row = calibrationRange(m_oModelCode);
    const bool lastRow = &row == &kCalibrationRanges[sizeof(kCalibrationRanges) / sizeof(kCalibrationRanges[0]) - 1];

    // Deviation over the working range.
    if (m_oLinearity.size() >= 3) {
        double start = m_oLinearity[0];
        const double end = m_oLinearity[1];
        const double step = m_oLinearity[2];
        if (start < 0)
            start = lastRow ? 1.0 : row.xFrom + 1.0;
        if (start != 0 && start < end && step >= 1) {
            QVector<QPointF> points;
            size_t value = 3;
            for (double x = start; x < end && value < m_oLinearity.size(); x += step, ++value)
                points << QPointF(x, m_oLinearity[value]);
            auto* curve = new QwtPlotCurve;
            curve->setPen(QPen(QColor(150, 112, 149), 1.0, Qt::SolidLine));
            curve->setSamples(points);
            curve->attach(plot.get());
        }
    }

    limitLine(plot.get(), row.segment1From, row.segment1To, row.limit);
    limitLine(plot.get(), row.segment2From, row.segment2To, row.limit);
    limitLine(plot.get(), row.segment1From, row.segment1To, -row.limit);
    limitLine(plot.get(), row.segment2From, row.segment2To, -row.limit);
    const QString unit = QString(QChar(0x00B5)) + QLatin1Char('m');
    const QString plus = *row.label ? QStringLiteral("+") + QLatin1String(row.label) + unit : QStringLiteral(" +40um");
    const QString minus = *row.label ? QStringLiteral("-") + QLatin1String(row.label) + unit : QStringLiteral(" -40um");
    limitLabel(plot.get(), row.labelAt, row.limit, plus);
    limitLabel(plot.get(), row.labelAt, -row.limit, minus);

    const QFont font(QStringLiteral("Microsoft Sans Serif"), 9);
    QwtText xTitle(QStringLiteral("Working Range [mm]"));
    QwtText yTitle(QStringLiteral("Linearity Deviation [") + unit + QLatin1Char(']'));
    for (QwtText* title : {&xTitle, &yTitle}) {
        title->setFont(font);
        title->setRenderFlags(Qt::AlignLeft | Qt::AlignVCenter);
    }
    plot->setAxisTitle(QwtPlot::xBottom, xTitle);
    plot->setAxisTitle(QwtPlot::yLeft, yTitle);
    plot->setAxisScale(QwtPlot::xBottom, row.xFrom, row.xTo, row.xStep);
    plot->setAxisScale(QwtPlot::yLeft, -row.y, row.y);
    plot->enableAxis(QwtPlot::yRight, true);
    plot->setAxisScale(QwtPlot::yRight, -row.y, row.y);
    plot->setContentsMargins(10, 10, 10, 10);

    auto* left = new YourScaleDraw_y_Left;
    left->setTickLength(QwtScaleDiv::MinorTick, 0);
    left->setTickLength(QwtScaleDiv::MajorTick, 6);
    plot->setAxisScaleDraw(QwtPlot::yLeft, left);
    auto* right = new YourScaleDraw_y_Right;
    right->setTickLength(QwtScaleDiv::MinorTick, 0);
    right->setTickLength(QwtScaleDiv::MajorTick, 6);
    right->enableComponent(QwtAbstractScaleDraw::Backbone, false);
    right->enableComponent(QwtAbstractScaleDraw::Labels, false);
    plot->setAxisScaleDraw(QwtPlot::yRight, right);
    auto* bottom = new YourScaleDraw_x;
    bottom->setTickLength(QwtScaleDiv::MinorTick, 0);
    bottom->setTickLength(QwtScaleDiv::MajorTick, 5);
    plot->setAxisScaleDraw(QwtPlot::xBottom, bottom);
    plot->replot();

    QImage image(600, 200, QImage::Format_RGB32);
    image.fill(0);
    Utils::PlotDocument document(plot.get());
    document.vExportPdfCalibration(image, QLatin1String(row.range), QLatin1String(row.tolerance), m_oSerialNumber,
                                   m_oSensorNumber);
    // The plot deletes its items with it.
}

} // namespace Core
} // namespace CorvelSensorPlugin
