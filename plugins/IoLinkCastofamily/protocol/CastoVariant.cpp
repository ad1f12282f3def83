#include "plugins/IoLinkCastofamily/protocol/CastoVariant.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// The limits by the variant code's first character.
const struct
{
    char first;
    CastoVariant::Limits limits;
} RangeRows[] = {
    {'0', {50.0, 0.003, 0.002, 50.0, 0.002}},
    {'1', {200.0, 0.005, 0.003, 200.0, 0.003}},
    {'2', {300.0, 0.006, 0.004, 300.0, 0.004}},
    {'3', {600.0, 0.008, 0.005, 600.0, 0.005}},
    {'4', {850.0, 0.008, 0.005, 850.0, 0.005}},
};
const CastoVariant::Limits ReducedLimits{1000.0, 0.0, 0.0, 1000.0, 0.002};

double number(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? double(value) : 0.0;
}

} // namespace

bool CastoVariant::bVariantCode(const QString& productCode, QString* code)
{
    const int n = productCode.size();
    if (n < 7)
        return false;
    *code = n == 7 ? productCode.right(3) : n < 10 ? QString() : productCode.mid(4, 3);
    return true;
}

CastoVariant::Result CastoVariant::oResolve(const QString& productCode, const QList<Entry>& entries)
{
    Result result;
    if (!bVariantCode(productCode, &result.oCode))
        return result;
    const QString& code = result.oCode;
    const Entry* match = nullptr;
    for (const Entry& entry : entries) {
        if (entry.oId3.left(1) == code.left(1)) {
            match = &entry;
            break;
        }
    }
    if (!match)
        return result;
    result.bMatched = true;
    if (productCode.size() > 2 && productCode.at(2) == QLatin1Char('P') && code.size() > 1) {
        const QChar second = code.at(1);
        result.bAnalog = second == QLatin1Char('1');
        result.bReduced = second == QLatin1Char('8');
    }
    result.bAnalogCurrent = result.bAnalog && (code.endsWith(QLatin1String("11")) || code.endsWith(QLatin1String("12")));
    if (result.bReduced) {
        result.dMaxRange = 1000.0;
        result.dMinRange = 0.0;
        result.oLimits = ReducedLimits;
        result.bHasLimits = true;
        return result;
    }
    result.dMaxRange = number(match->oMaxRange);
    result.dMinRange = number(match->oMinRange);
    for (const auto& row : RangeRows) {
        if (!code.isEmpty() && code.at(0) == QLatin1Char(row.first)) {
            result.oLimits = row.limits;
            result.bHasLimits = true;
        }
    }
    return result;
}

} // namespace Core
} // namespace CorvelSensorPlugin
