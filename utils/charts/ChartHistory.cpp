#include "utils/charts/ChartHistory.h"

#include "utils/charts/ValueOverTime.h"

namespace Utils {
namespace Charts {

int ChartHistory::nTrim(ValueOverTime& series)
{
    const int excess = series.size() - limit;
    if (excess <= 0)
        return 0;
    const int dropped = ((excess + cut - 1) / cut) * cut;
    series.vEraseFirstValues(dropped);
    return dropped;
}

} // namespace Charts
} // namespace Utils
