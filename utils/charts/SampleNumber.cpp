#include "utils/charts/SampleNumber.h"

#include <cmath>

namespace Utils {
namespace Charts {

bool SampleNumber::bWritable(double value)
{
    return std::isfinite(value) && std::fabs(value) <= limit;
}

qint64 SampleNumber::nWhole(double value, qint64 noValue)
{
    return bWritable(value) ? qint64(std::trunc(value)) : noValue;
}

double SampleNumber::dRead(double value, double noValue)
{
    return bWritable(value) ? value : noValue;
}

} // namespace Charts
} // namespace Utils
