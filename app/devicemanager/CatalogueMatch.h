#pragma once

#include "morlix/SensorBasic.h"

#include <QString>
#include <list>
#include <map>
#include <string>

namespace AppCore {
namespace DeviceManagerSystem {

// Which loaded plug-in's catalogue entry a find of a device search stands for, and the record the
// list of recognised devices then holds: by the find's identifier when it has one, else by its
// group, type and firmware numbers (an IO-Link device by the designation table). Pure: it reads
// the catalogue it is given and changes nothing, so a serial probe's thread may ask it too, with a
// catalogue of its own that nothing changes meanwhile.
class CatalogueMatch
{
public:
    // Plug-in name to its catalogue entries, in ascending plug-in name.
    typedef std::map<std::string, std::list<Morlix::SensorBasic>> Catalogue;

    // True when the find names an entry of the catalogue; then *key is the list key (the owning
    // plug-in's name, or the name a rule gives) and *record the record listed, at `port`. A find
    // of group 0 names nothing. key and record may be null.
    static bool bMatch(const Catalogue& catalogue, const QString& port, const Morlix::SensorBasic& found, QString* key,
                       Morlix::SensorBasic* record);
};

} // namespace DeviceManagerSystem
} // namespace AppCore
