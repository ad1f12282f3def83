#pragma once

#include "morlix/SensorBasic.h"
#include "plugins/amselsensors/catalogue/SensorData.h"
#include "plugins/amselsensors/protocol/AmselTraits.h"

#include <memory>

namespace tinyxml2 {
class XMLElement;
}

namespace AmselSensorPlugin {
namespace Core {

// A register sensor's catalogue entry: the general part the program lists and matches, and the
// model record (SensorData) of its own, one per entry, copied with it.
class AmselEntry : public Morlix::SensorBasic
{
public:
    AmselEntry();
    AmselEntry(const AmselEntry& other);
    AmselEntry& operator=(const AmselEntry& other);
    virtual ~AmselEntry();

    // Reads every attribute of one "Sensor" element into this entry; false (and nothing changed)
    // for a null element. An attribute the element lacks reads as empty: "", 0, false, no list.
    bool bFromXmlElement(const tinyxml2::XMLElement* element);

    const SensorData& data() const { return *m_poData; }
    // What the register conversation needs of this entry.
    AmselTraits oTraits() const;

private:
    std::unique_ptr<SensorData> m_poData;
};

} // namespace Core
} // namespace AmselSensorPlugin
