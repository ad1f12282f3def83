#include "plugins/framework-alt/csvexport/SeriesExportText.h"

#include "utils/charts/ValueOverTime.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLatin1String>
#include <QLocale>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// The value of the two samples the chart puts around a pause in the data (a break, not a
// measurement).
constexpr double kBreakSample = -1000.0;

} // namespace

QString SeriesExportText::oDelimiter(const Boxes& boxes)
{
    QString delimiter;
    if (boxes.bTab)
        delimiter += QLatin1Char('\t');
    if (boxes.bComma)
        delimiter += QLatin1Char(',');
    if (boxes.bSemicolon)
        delimiter += QLatin1Char(';');
    if (boxes.bSpace)
        delimiter += QLatin1Char(' ');
    if (boxes.bOther)
        delimiter += QString::fromLatin1(boxes.oOther.toLatin1());
    return delimiter;
}

QByteArray SeriesExportText::oExportData(const Utils::ValueOverTime& series, const QString& delimiter, int rows)
{
    const int samples = series.size();
    if (rows < 0 || rows > samples)
        rows = samples;
    QString text = QCoreApplication::translate("ExportDialog", "Time") + delimiter
                   + QCoreApplication::translate("ExportDialog", "Value") + QLatin1Char('\n');
    for (int row = 0; row < rows; ++row) {
        if (series.pyData()[row] == kBreakSample)
            continue;
        const auto time = static_cast<qint64>(series.pxData()[row]);
        text += QLocale::c().toString(QDateTime::fromMSecsSinceEpoch(time), QStringLiteral("dd-MM-yyyy hh:mm:ss.zzz"));
        text += delimiter;
        text += QString::number(series.pyData()[row], 'f', 0);
        text += QLatin1Char('\n');
    }
    return text.toUtf8();
}

QString SeriesExportText::oPreview(const Utils::ValueOverTime& series, const QString& delimiter)
{
    return QString::fromUtf8(oExportData(series, delimiter, qMin(series.size(), PreviewRows)));
}

} // namespace Core
} // namespace CorvelSensorPlugin
