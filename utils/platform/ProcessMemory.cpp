#include "utils/platform/ProcessMemory.h"

#include <QByteArray>
#include <QFile>
#include <QList>

namespace Utils {
namespace Platform {

quint64 ProcessMemory::privateBytes()
{
    // smaps_rollup sums Private_Clean and Private_Dirty over all mappings.
    QFile file(QStringLiteral("/proc/self/smaps_rollup"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    quint64 kib = 0;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray& line : lines) {
        if (line.startsWith("Private_Clean:") || line.startsWith("Private_Dirty:")) {
            const QList<QByteArray> parts = line.simplified().split(' ');
            if (parts.size() >= 2)
                kib += parts.at(1).toULongLong();
        }
    }
    return kib * 1024;
}

} // namespace Platform
} // namespace Utils
