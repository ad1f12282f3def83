#include "plugins/amselsensors/protocol/AmselSettingsText.h"

#include <QRegularExpression>

namespace AmselSensorPlugin {
namespace Core {

namespace {

QByteArray quoted(const char* name, const QByteArray& value)
{
    return QByteArray(name) + "=\"" + value + "\"\n";
}

// The value of `name="..."` in header (any letter case, up to the first quotation mark).
QString field(const QString& header, const char* name)
{
    const QRegularExpression pattern(QStringLiteral("(%1)=(\"(.*)\")").arg(QLatin1String(name)),
                                     QRegularExpression::CaseInsensitiveOption | QRegularExpression::InvertedGreedinessOption);
    const QRegularExpressionMatch match = pattern.match(header);
    return match.hasMatch() ? match.captured(3) : QString();
}

} // namespace

QByteArray AmselSettingsText::oWrite(const Contents& contents)
{
    QByteArray bytes = quoted("pluginid", contents.oPlugin.toUtf8()) + quoted("sensorid", contents.oSensor.toUtf8())
                       + quoted("OUTPUT", QByteArray::number(contents.nOutputMode));
    bytes += contents.oValues.join(QLatin1Char(',')).toUtf8() + '\n';
    bytes += contents.oChart.toUtf8() + '\n';
    bytes += contents.oGeometry + '|' + contents.oState;
    return bytes;
}

AmselSettingsText::Contents AmselSettingsText::oRead(const QByteArray& bytes)
{
    Contents contents;
    QList<QByteArray> lines;
    int from = 0;
    for (int line = 0; line < 5 && from <= bytes.size(); ++line) {
        const int end = bytes.indexOf('\n', from);
        lines << bytes.mid(from, end < 0 ? -1 : end - from + 1);
        from = end < 0 ? bytes.size() + 1 : end + 1;
    }
    while (lines.size() < 5)
        lines << QByteArray();
    const QString header = QString::fromUtf8(lines.at(0) + lines.at(1) + lines.at(2));
    contents.oPlugin = field(header, "pluginid");
    contents.oSensor = field(header, "sensorid");
    contents.nOutputMode = field(header, "OUTPUT").toInt();
    if (contents.nOutputMode > 3)
        contents.nOutputMode = 0;
    QString values = QString::fromUtf8(lines.at(3));
    if (values.endsWith(QLatin1Char('\n')))
        values.chop(1);
    contents.oValues = values.split(QLatin1Char(','));
    contents.oChart = QString::fromUtf8(lines.at(4)).trimmed();
    return contents;
}

} // namespace Core
} // namespace AmselSensorPlugin
