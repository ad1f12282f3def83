#include "plugins/framework/iolink/IoLinkDeviationPage.h"

#include "utils/charts/DeviationPlot.h"
#include "utils/platform/Fonts.h"
#include "utils/print/PlotDocument.h"

#include <QChar>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPen>

namespace CorvelSensorPlugin {
namespace Core {

QVector<QPointF> IoLinkDeviationPage::oDeviation(const std::vector<short>& record, double fallbackStart)
{
    QVector<QPointF> points;
    if (record.size() < 3)
        return points;
    double start = record[0];
    const double end = record[1];
    const double step = record[2];
    if (start < 0)
        start = fallbackStart;
    if (start != 0 && start < end && step >= 1) {
        size_t value = 3;
        for (double x = start; x < end && value < record.size(); x += step, ++value)
            points << QPointF(x, record[value]);
    }
    return points;
}

void IoLinkDeviationPage::vExport(const Range& row, const QVector<QPointF>& points, const QString& serialNumber,
                                  const QString& sensorNumber)
{
    Utils::Charts::DeviationPlot plot;
    plot.vSetDeviation(points, QPen(QColor(150, 112, 149), 1.0, Qt::SolidLine));

    const QPen limitPen(QColor(148, 99, 95), 2.0, Qt::DotLine);
    for (double limit : {row.limit, -row.limit}) {
        plot.vAddLimitLine(row.segment1From, row.segment1To, limit, limitPen);
        plot.vAddLimitLine(row.segment2From, row.segment2To, limit, limitPen);
    }
    const QString unit = QString(QChar(0x00B5)) + QLatin1Char('m');
    const QString plus = *row.label ? QStringLiteral("+") + QLatin1String(row.label) + unit : QStringLiteral(" +40um");
    const QString minus = *row.label ? QStringLiteral("-") + QLatin1String(row.label) + unit : QStringLiteral(" -40um");
    plot.vAddLabel(row.labelAt, row.limit, plus, limitPen.color());
    plot.vAddLabel(row.labelAt, -row.limit, minus, limitPen.color());

    const QString family = Utils::Platform::Fonts::family(QStringLiteral("Microsoft Sans Serif"));
    Utils::Charts::DeviationPlot::Axes axes;
    axes.xTitle = QStringLiteral("Working Range [mm]");
    axes.yTitle = QStringLiteral("Linearity Deviation [") + unit + QLatin1Char(']');
    axes.titleFont = QFont(family, 9);
    axes.yLabelFont = QFont(family, 9);
    axes.xLabelFont = QFont(family, 8);
    axes.xFrom = row.xFrom;
    axes.xTo = row.xTo;
    axes.xStep = row.xStep;
    axes.yRange = row.y;
    plot.vSetAxes(axes);
    plot.replot();

    QImage image(600, 200, QImage::Format_RGB32);
    image.fill(0);
    Utils::PlotDocument document(&plot);
    document.vExportPdfCalibration(image, QLatin1String(row.range), QLatin1String(row.tolerance), serialNumber,
                                   sensorNumber);
}

} // namespace Core
} // namespace CorvelSensorPlugin
