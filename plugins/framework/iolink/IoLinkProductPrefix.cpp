#include "plugins/framework/iolink/IoLinkProductPrefix.h"

namespace CorvelSensorPlugin {
namespace Core {

bool IoLinkProductPrefix::bMatches(const QString& productName, const QString& catalogueId, int characters)
{
    if (productName.size() < ShortestName || characters <= 0 || catalogueId.size() < characters)
        return false;
    return productName.left(characters) == catalogueId.left(characters);
}

bool IoLinkProductPrefix::bMatchesSkippingSecond(const QString& productName, const QString& catalogueId)
{
    if (productName.size() < Characters || catalogueId.size() < Characters)
        return false;
    return productName.at(0) == catalogueId.at(0) && productName.mid(2, 2) == catalogueId.mid(2, 2);
}

bool IoLinkProductPrefix::bMatchesFourNotFifthOne(const QString& productName, const QString& catalogueId,
                                                  const QString& refusedName)
{
    if (productName.size() < Characters || catalogueId.size() < Characters)
        return false;
    if (!refusedName.isEmpty() && productName == refusedName)
        return false;
    if (productName.size() > Characters && productName.at(Characters) == QLatin1Char('1'))
        return false;
    return productName.left(Characters) == catalogueId.left(Characters);
}

bool IoLinkProductPrefix::bMatchesThirdAndFourth(const QString& productName, const QString& catalogueId)
{
    if (productName.size() < Characters || catalogueId.size() < Characters)
        return false;
    return productName.mid(2, 2) == catalogueId.mid(2, 2);
}

} // namespace Core
} // namespace CorvelSensorPlugin
