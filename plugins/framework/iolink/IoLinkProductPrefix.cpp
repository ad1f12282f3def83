#include "plugins/framework/iolink/IoLinkProductPrefix.h"

namespace CorvelSensorPlugin {
namespace Core {

bool IoLinkProductPrefix::bMatches(const QString& productName, const QString& catalogueId, int characters)
{
    if (productName.size() < ShortestName || characters <= 0 || catalogueId.size() < characters)
        return false;
    return productName.left(characters) == catalogueId.left(characters);
}

} // namespace Core
} // namespace CorvelSensorPlugin
