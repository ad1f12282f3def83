#include "plugins/framework/catalogue/ParameterAddress.h"

#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

bool ParameterAddress::bParse(const QString& text, int* index, int* subIndex, int* size)
{
    const QStringList parts = text.split(QLatin1Char(';'));
    if (parts.size() != 3)
        return false;
    int values[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        values[i] = parts.at(i).trimmed().toInt(&ok);
        if (!ok)
            return false;
    }
    if (index)
        *index = values[0];
    if (subIndex)
        *subIndex = values[1];
    if (size)
        *size = values[2];
    return true;
}

bool ParameterAddress::bParse(const QString& text, ParameterAddress* address)
{
    ParameterAddress parsed;
    if (!bParse(text, &parsed.nIndex, &parsed.nSubIndex, &parsed.nSize))
        return false;
    if (address) {
        parsed.bReadOnly = address->bReadOnly;
        *address = parsed;
    }
    return true;
}

} // namespace Core
} // namespace CorvelSensorPlugin
