#pragma once

#include "morlix/SensorBasic.h"

#include <boost/property_tree/ptree.hpp>
#include <sstream>
#include <string>

namespace CorvelSensorPlugin {
namespace Core {

// One full catalogue entry: the sensor description plus the entry's whole XML tree, so that a
// sensor window can look up any further value of its entry.
class Sensor : public Morlix::SensorBasic
{
public:
    Sensor();
    Sensor(const Sensor& other);
    Sensor& operator=(const Sensor& other);
    virtual ~Sensor();

    // Reads the entry's tree and its description from one entry's XML text. Never throws.
    bool fromXMLStream(std::stringstream& stream);

    // "portsettings.characterdelay" / "portsettings.linedelay"; 0 when missing or not a number.
    int characterDelay() const;
    int lineDelay() const;
    std::string language() const;

    const boost::property_tree::ptree& tree() const { return m_oTree; }
    boost::property_tree::ptree& tree() { return m_oTree; }

private:
    boost::property_tree::ptree m_oTree;
    std::string m_oLanguage;
};

} // namespace Core
} // namespace CorvelSensorPlugin
