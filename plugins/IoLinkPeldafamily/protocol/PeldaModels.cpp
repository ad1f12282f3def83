#include "plugins/IoLinkPeldafamily/protocol/PeldaModels.h"

#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

namespace {
const QStringList& simulationModels()
{
    static const QStringList names{QStringLiteral("PLD 30-S"), QStringLiteral("PLD 50-S")};
    return names;
}
} // namespace

bool PeldaModels::bSimulationGroup(const QString& name)
{
    return simulationModels().contains(name, Qt::CaseSensitive);
}

bool PeldaModels::bFamilyModel(const QString& name)
{
    static const QStringList others{QStringLiteral("PLD 10"),   QStringLiteral("PLD 10-A"), QStringLiteral("PLD 20"),
                                    QStringLiteral("PLD 20-A"), QStringLiteral("PLD 30"),   QStringLiteral("PLD 30-A"),
                                    QStringLiteral("PLD 50"),   QStringLiteral("PLD 50-A"), QStringLiteral("PLD 80"),
                                    QStringLiteral("PLD 80-A")};
    return others.contains(name, Qt::CaseSensitive) || bSimulationGroup(name);
}

} // namespace Core
} // namespace CorvelSensorPlugin
