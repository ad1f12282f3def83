#pragma once

#include <QByteArray>
#include <QString>

namespace Utils {
class ValueOverTime;
}

namespace CorvelSensorPlugin {
namespace Core {

// The text of the second build's chart-data export of one time series: the delimiter its five
// check boxes make, the CSV text (a "Time" and "Value" heading, each sample's local date and
// time to the millisecond and its value as a whole number) and the preview of its first rows.
// The dialog around it (the file choice, the form, the write on OK) is the plug-in's that opens it.
class SeriesExportText
{
public:
    static constexpr int PreviewRows = 10;

    // The check boxes of the delimiter; the "other" text is taken as Latin-1.
    struct Boxes
    {
        bool bTab = false;
        bool bComma = false;
        bool bSemicolon = false;
        bool bSpace = false;
        bool bOther = false;
        QString oOther;
    };

    // The checked boxes' characters in the order tab, ",", ";", blank, the other text; "" when
    // none is checked.
    static QString oDelimiter(const Boxes& boxes);
    // The heading and the first `rows` samples; a negative count, or one above the samples',
    // gives all samples. The chart's break samples (-1000 around a pause) are no measurements and
    // are left out.
    static QByteArray oExportData(const Utils::ValueOverTime& series, const QString& delimiter, int rows);
    // The heading and at most the first PreviewRows samples.
    static QString oPreview(const Utils::ValueOverTime& series, const QString& delimiter);
};

} // namespace Core
} // namespace CorvelSensorPlugin
