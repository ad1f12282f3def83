#include "utils/charts/TimeScaleDraw.h"

#include "utils/charts/PlotAxisSetting.h"

#include <QDateTime>

#include <cmath>

namespace Utils {

TimeScaleDraw::TimeScaleDraw()
{
    setTickLength(QwtScaleDiv::MajorTick, 6);
    setTickLength(QwtScaleDiv::MediumTick, 3);
    setTickLength(QwtScaleDiv::MinorTick, 1);
    setLabelRotation(0);
    setLabelAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    setSpacing(2);
}

QString TimeScaleDraw::oLabelText(double value, double range, int axisType)
{
    const QString prefix = axisType == 1 ? QStringLiteral("dd.MM.yyyy \r\n") : QString();
    // Seconds whenever the visible span is under ten minutes: with minutes alone, neighbouring
    // labels of a one-minute window would all read the same.
    QString format;
    if (range < 600000)
        format = prefix + "hh:mm:ss";
    else if (range < 86400000)
        format = prefix + "hh:mm";
    else
        format = "dd.MM.yyyy";
    return QDateTime::fromMSecsSinceEpoch(qint64(value)).toString(format);
}

QwtText TimeScaleDraw::label(double value) const
{
    if (m_bDisplayValue)
        return QwtText(QString::number(value, 'g', 6));
    const double range = std::fabs(scaleDiv().range());
    return QwtText(oLabelText(value, range, PlotAxisSetting::instance()->nAxisType()));
}

} // namespace Utils
