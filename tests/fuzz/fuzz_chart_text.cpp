// The text forms in which charts keep their samples. Input: byte 0 the form (relative strict,
// relative lenient, absolute, hexadecimal), byte 1 the number of values per record, byte 2 the
// record separator, then the text.
//  - Every record read has a time and exactly the values asked for, none of them unusable.
//  - Read -> write -> read -> write gives the same text twice (the written form is stable), for
//    the forms that are written.
#include "FuzzCheck.h"

#include "utils/charts/ValueOverTime.h"
#include "utils/charts/generic/ChartTextForm.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using Utils::ValueOverTime;
using Utils::Charts::ChartTextForm;

namespace {

enum Form { RelativeStrict, RelativeLenient, Absolute, Hexadecimal, FormCount };

void vCheckRecords(const ChartTextForm::Records& records, int nValues)
{
    KALVIO_FUZZ_CHECK(records.nValues == nValues || records.size() == 0);
    KALVIO_FUZZ_CHECK(records.values.size() == records.times.size() * size_t(nValues));
    for (double time : records.times)
        KALVIO_FUZZ_CHECK(std::isfinite(time));
    for (double value : records.values)
        KALVIO_FUZZ_CHECK(std::isfinite(value));
}

// A time of 0 stands for "now" when a sample is appended: such a text is not written back as read.
bool bHasZeroTime(const ChartTextForm::Records& records)
{
    for (double time : records.times)
        if (time == 0)
            return true;
    return false;
}

// The records as series, one per value; null when the series came out of different lengths
// (a sample equal to the one before is dropped per series).
std::vector<std::unique_ptr<ValueOverTime>> oSeries(const ChartTextForm::Records& records)
{
    std::vector<std::unique_ptr<ValueOverTime>> series;
    for (int column = 0; column < records.nValues; ++column) {
        series.push_back(std::make_unique<ValueOverTime>());
        ChartTextForm::vFill(records, column, *series.back());
        if (series.back()->size() != records.size())
            return {};
    }
    return series;
}

std::string sWrite(const std::vector<std::unique_ptr<ValueOverTime>>& series, bool absolute)
{
    if (absolute)
        return ChartTextForm::sWriteAbsolute(*series.front());
    std::vector<const ValueOverTime*> columns;
    for (const auto& column : series)
        columns.push_back(column.get());
    return ChartTextForm::sWriteRelative(columns);
}

// In the relative form a later time written equal to the first one reads as the first time
// itself (an old rule of the form): such a text is not read back as written.
bool bRepeatsOrigin(const std::string& written)
{
    const std::size_t firstEnd = written.find(':');
    if (firstEnd == std::string::npos)
        return false;
    const std::string origin = written.substr(0, firstEnd);
    for (std::size_t at = written.find(';'); at != std::string::npos && at + 1 < written.size();
         at = written.find(';', at + 1)) {
        if (written.compare(at + 1, origin.size() + 1, origin + ':') == 0)
            return true;
    }
    return false;
}

bool bRead(const std::string& text, char separator, int nValues, bool absolute, bool strict,
           ChartTextForm::Records& records)
{
    return absolute ? ChartTextForm::bReadAbsolute(text, separator, records)
                    : ChartTextForm::bReadRelative(text, separator, nValues, strict, records);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    const int form = data[0] % FormCount;
    const int nValues = form == Absolute ? 1 : 1 + data[1] % 4;
    const char separator = char(data[2]);
    const std::string text(reinterpret_cast<const char*>(data + 3), size - 3);

    ChartTextForm::Records records;
    if (form == Hexadecimal) {
        ChartTextForm::vReadHexadecimal(text, nValues, records);
        vCheckRecords(records, nValues);
        return 0;
    }
    const bool absolute = form == Absolute;
    const bool strict = form != RelativeLenient;
    const bool read = bRead(text, separator, nValues, absolute, strict, records);
    vCheckRecords(records, nValues);
    if (!read)
        KALVIO_FUZZ_CHECK(records.size() == 0);
    if (!read || records.size() == 0 || bHasZeroTime(records))
        return 0;

    const auto first = oSeries(records);
    if (first.empty())
        return 0;
    const std::string written = sWrite(first, absolute);
    if (!absolute && bRepeatsOrigin(written))
        return 0;
    ChartTextForm::Records again;
    KALVIO_FUZZ_CHECK(bRead(written, ';', nValues, absolute, true, again));
    vCheckRecords(again, nValues);
    if (again.size() == 0 || bHasZeroTime(again))
        return 0;
    const auto second = oSeries(again);
    if (second.empty())
        return 0;
    KALVIO_FUZZ_CHECK(sWrite(second, absolute) == written);
    return 0;
}
