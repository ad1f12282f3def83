#pragma once

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// Identification by the start of the product name: the device is the catalogue's sensor when
// the first characters of the name it reports are those of the catalogue entry's id, whatever
// follows. A name shorter than ShortestName, or an id shorter than the compared characters,
// never matches.
class IoLinkProductPrefix
{
public:
    enum { Characters = 4, ShortestName = 3 };

    static bool bMatches(const QString& productName, const QString& catalogueId, int characters = Characters);
    // The first, third and fourth characters of name and id agree (the second names a variant of
    // the same sensor). Either shorter than four characters never matches.
    static bool bMatchesSkippingSecond(const QString& productName, const QString& catalogueId);
    // The first four characters agree and the fifth (when there is one) is not "1", which names
    // a variant these sensors' windows do not serve; a name equal to `refusedName` (a designation
    // the family refuses as a whole) never matches. Either shorter than four never matches.
    static bool bMatchesFourNotFifthOne(const QString& productName, const QString& catalogueId,
                                        const QString& refusedName = QString());
    // Only the third and fourth characters agree. Either shorter than four never matches.
    static bool bMatchesThirdAndFourth(const QString& productName, const QString& catalogueId);
};

} // namespace Core
} // namespace CorvelSensorPlugin
