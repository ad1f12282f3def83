#include "plugins/Tornafamily/TornaDeviceTypes.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {

struct Row
{
    int nType;
    const char* pcShown;  // one character per id: '1' shown, '0' hidden
    bool bPoti;
};

const Row kRows[] = {
    {0, "1101111", false},   {132, "1101111", false}, {1, "1100000", false},  {133, "1100000", false},
    {2, "0001111", false},   {134, "0001111", false}, {3, "1110000", true},   {129, "1110000", true},
    {128, "1111111", true},  {130, "1011111", true},
};

const Row* poRow(int deviceType)
{
    for (const Row& row : kRows) {
        if (row.nType == deviceType)
            return &row;
    }
    return nullptr;
}

} // namespace

const QStringList& TornaDeviceTypes::oIds()
{
    static const QStringList ids{QStringLiteral("SettingsSettings"),         QStringLiteral("switchingDistance"),
                                 QStringLiteral("potiFunction"),             QStringLiteral("withInterconnectedValves"),
                                 QStringLiteral("NONCoutput"),               QStringLiteral("valveMonitoring"),
                                 QStringLiteral("VentilExpalin")};
    return ids;
}

QMap<QString, bool> TornaDeviceTypes::oRows(int deviceType)
{
    QMap<QString, bool> rows;
    const Row* row = poRow(deviceType);
    if (!row)
        return rows;
    for (int i = 0; i < oIds().size(); ++i)
        rows.insert(oIds().at(i), row->pcShown[i] == '1');
    return rows;
}

bool TornaDeviceTypes::bPotiDevice(int deviceType)
{
    const Row* row = poRow(deviceType);
    return row && row->bPoti;
}

} // namespace Core
} // namespace CorvelSensorPlugin
