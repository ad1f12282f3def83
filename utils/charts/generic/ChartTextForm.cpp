#include "utils/charts/generic/ChartTextForm.h"

#include "utils/charts/SampleNumber.h"
#include "utils/charts/ValueOverTime.h"

#include <QByteArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace Utils {
namespace Charts {

namespace {

// Splits at `separator`, keeping empty parts; calls `take(begin, end)` for each part.
template <typename F>
void vSplit(const char* begin, const char* end, char separator, F take)
{
    const char* from = begin;
    for (const char* p = begin;; ++p) {
        if (p == end || *p == separator) {
            take(from, p);
            if (p == end)
                break;
            from = p + 1;
        }
    }
}

// Field boundaries of one record (fields separated by ':').
void vFields(const char* begin, const char* end, std::vector<std::pair<const char*, const char*>>& fields)
{
    fields.clear();
    vSplit(begin, end, ':', [&fields](const char* b, const char* e) { fields.emplace_back(b, e); });
}

double dDecimal(const std::pair<const char*, const char*>& field)
{
    // QByteArray::toDouble reads in the C locale; a text that is no number reads as 0.
    return QByteArray::fromRawData(field.first, int(field.second - field.first)).toDouble();
}

double dHexadecimal(const std::pair<const char*, const char*>& field)
{
    return double(QByteArray::fromRawData(field.first, int(field.second - field.first)).toLongLong(nullptr, 16));
}

} // namespace

void ChartTextForm::vAppendInteger(std::string& out, double value)
{
    char buffer[32];
    const long long whole = SampleNumber::nWhole(value, qint64(noValue));
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, whole);
    out.append(buffer, result.ptr);
}

void ChartTextForm::vAppendNumber(std::string& out, double value)
{
    if (!SampleNumber::bWritable(value) || value == std::trunc(value)) {
        vAppendInteger(out, value);
        return;
    }
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void ChartTextForm::vAppendFixed3(std::string& out, double value)
{
    if (!SampleNumber::bWritable(value))
        value = noValue;
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3);
    out.append(buffer, result.ptr);
}

std::string ChartTextForm::sWriteRelative(const std::vector<const ValueOverTime*>& columns)
{
    std::string out;
    if (columns.empty() || !columns[0])
        return out;
    int n = columns[0]->size();
    for (const ValueOverTime* column : columns)
        n = std::min(n, column ? column->size() : 0);
    if (n == 0)
        return out;
    const double* times = columns[0]->pxData();
    const double t0 = std::trunc(times[0]);
    out.reserve(size_t(n) * (8 + 7 * columns.size()));
    if (!SampleNumber::bWritable(t0))
        return out;
    for (int j = 0; j < n; ++j) {
        // A record without a usable time is left out.
        if (!SampleNumber::bWritable(times[j]))
            continue;
        vAppendInteger(out, j == 0 ? t0 : times[j] - t0);
        out += ':';
        for (size_t k = 0; k < columns.size(); ++k) {
            vAppendNumber(out, columns[k]->pyData()[j]);
            out += k + 1 < columns.size() ? ':' : ';';
        }
    }
    return out;
}

std::string ChartTextForm::sWriteAbsolute(const ValueOverTime& series)
{
    std::string out;
    const int n = series.size();
    out.reserve(size_t(n) * 24);
    for (int j = 0; j < n; ++j) {
        if (!SampleNumber::bWritable(series.pxData()[j]))
            continue;
        vAppendFixed3(out, series.pxData()[j]);
        out += ':';
        vAppendFixed3(out, series.pyData()[j]);
        out += ';';
    }
    return out;
}

namespace {

// Reads decimal records of exactly nValues values; `time(field0)` gives each record's time.
// Records without ':' are skipped; another field count fails (bStrict) or is skipped.
template <typename TimeRule>
bool bReadDecimal(const std::string& data, char separator, int nValues, bool bStrict, TimeRule time,
                  ChartTextForm::Records& out)
{
    out = ChartTextForm::Records();
    out.nValues = nValues;
    bool ok = true;
    std::vector<std::pair<const char*, const char*>> fields;
    vSplit(data.data(), data.data() + data.size(), separator, [&](const char* b, const char* e) {
        if (!ok)
            return;
        vFields(b, e, fields);
        if (fields.size() == 1)
            return;
        if (int(fields.size()) != nValues + 1) {
            if (bStrict)
                ok = false;
            return;
        }
        // A record whose time is no usable number is left out; such a value reads as no value.
        const double field = dDecimal(fields[0]);
        if (!SampleNumber::bWritable(field))
            return;
        out.times.push_back(time(field));
        for (int i = 1; i <= nValues; ++i)
            out.values.push_back(SampleNumber::dRead(dDecimal(fields[size_t(i)]), ChartTextForm::noValue));
    });
    if (!ok)
        out = ChartTextForm::Records();
    return ok;
}

} // namespace

bool ChartTextForm::bReadRelative(const std::string& data, char separator, int nValues, bool bStrict, Records& out)
{
    // The first record's time is the origin; a later time equal to it is the origin itself,
    // every other later time is added to it. While the origin is 0 each record sets it.
    double first = 0;
    const auto relative = [&first](double time) {
        if (first == 0)
            first = time;
        return time == first ? first : time + first;
    };
    return bReadDecimal(data, separator, nValues, bStrict, relative, out);
}

bool ChartTextForm::bReadAbsolute(const std::string& data, char separator, Records& out)
{
    return bReadDecimal(data, separator, 1, true, [](double time) { return time; }, out);
}

void ChartTextForm::vReadHexadecimal(const std::string& data, int nValues, Records& out)
{
    out = Records();
    out.nValues = nValues;
    double origin = 0;
    int index = 0;
    std::vector<std::pair<const char*, const char*>> fields;
    vSplit(data.data(), data.data() + data.size(), ';', [&](const char* b, const char* e) {
        const int record = index++;
        vFields(b, e, fields);
        if (int(fields.size()) != nValues + 1)
            return;
        const double field = dHexadecimal(fields[0]);
        if (!SampleNumber::bWritable(field))
            return;
        double time = origin + field;
        if (record == 0) {
            origin = field;
            time = field;
        }
        out.times.push_back(time);
        for (int i = 1; i <= nValues; ++i)
            out.values.push_back(SampleNumber::dRead(dHexadecimal(fields[size_t(i)]), noValue));
    });
}

void ChartTextForm::vFill(const Records& records, int column, ValueOverTime& series)
{
    for (int r = 0; r < records.size(); ++r)
        series.vAppend(records.value(r, column), records.times[size_t(r)]);
}

} // namespace Charts
} // namespace Utils
