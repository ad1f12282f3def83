#include "IoLinkErrorOutputs.h"

#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// Item n selects the status bit of code kCodes[n]; item 0 none.
const qint64 kCodes[] = {0, 2, 3, 4, 5, 6, 8, 17, 18, 19, 20, 22, 28, 29};
constexpr int CodeCount = int(sizeof(kCodes) / sizeof(kCodes[0]));

} // namespace

qint64 IoLinkErrorOutputs::nCode(int item)
{
    return item > 0 && item < CodeCount ? kCodes[item] : 0;
}

int IoLinkErrorOutputs::nItem(qint64 code)
{
    for (int item = 1; item < CodeCount; ++item) {
        if (kCodes[item] == code)
            return item;
    }
    return int(code);
}

int IoLinkErrorOutputs::nToolTipRow(const QString& id, int firstRow)
{
    static const QStringList ids{"ErrorWarning1", "ErrorWarning2", "ErrorWarning3", "ErrorWarning4"};
    const int output = ids.indexOf(id);
    return output < 0 ? -1 : firstRow + output;
}

} // namespace Core
} // namespace CorvelSensorPlugin
