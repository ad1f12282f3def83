#pragma once

#include "utils/UtilsGlobal.h"

#include <string>
#include <vector>

namespace Utils {

class ValueOverTime;

namespace Charts {

// The record-per-sample text forms in which the charts keep their samples in settings files:
// records end with ';', fields are separated by ':', field 0 is a time in milliseconds.
// Numbers are written and read in the C locale.
class UTILS_EXPORT ChartTextForm
{
public:
    // Records read from a text: one time and a fixed number of values per record.
    struct Records
    {
        int nValues = 0;
        std::vector<double> times;
        std::vector<double> values; // nValues per record, record after record

        int size() const { return int(times.size()); }
        double value(int record, int column) const { return values[size_t(record) * nValues + column]; }
    };

    // One record per sample of the first column: the first time absolute and truncated to whole
    // milliseconds, later times relative to it, then the value of every column. Values with a
    // fraction keep it, whole values are written as integers. Stops at the shortest column.
    static std::string sWriteRelative(const std::vector<const ValueOverTime*>& columns);
    // One record per sample: absolute time and value, both with three decimals.
    static std::string sWriteAbsolute(const ValueOverTime& series);

    // Relative-time records of exactly nValues values. bStrict: a record with another field
    // count (other than a record without ':') makes the reading fail; otherwise it is skipped.
    static bool bReadRelative(const std::string& data, char separator, int nValues, bool bStrict, Records& out);
    // Absolute-time records of exactly one value; any other field count fails.
    static bool bReadAbsolute(const std::string& data, char separator, Records& out);
    // Hexadecimal records separated by ';': the first record's time is the origin when that
    // record is well formed, later times are added to it; wrong records are skipped.
    static void vReadHexadecimal(const std::string& data, int nValues, Records& out);

    // Appends column `column` of the records to a series.
    static void vFill(const Records& records, int column, ValueOverTime& series);

    // A number as written by the forms (C locale).
    static void vAppendNumber(std::string& out, double value);
    static void vAppendInteger(std::string& out, double value);
    static void vAppendFixed3(std::string& out, double value);

    // Written in place of a value that is no number, infinite or too large, and read in place of
    // one: the generic chart's "no measurement".
    static constexpr double noValue = -15000;
};

} // namespace Charts
} // namespace Utils
