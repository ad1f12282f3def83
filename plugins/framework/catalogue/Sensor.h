#pragma once

#include "morlix/SensorBasic.h"

#include <boost/property_tree/ptree.hpp>
#include <sstream>
#include <string>
#include <vector>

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

    // "portsettings.baudrate" split at ";" (CatalogueNumbers::vectorFromString); empty when missing.
    std::vector<int> baudRates() const;
    // Whole numbers of the entry; 0 when missing or not a decimal integer.
    int outputs() const;        // "outputs"
    int chartRangeMin() const;  // "chartsettings.range.min"
    int chartRangeMax() const;  // "chartsettings.range.max"
    // Truth values ("true", "false", "1", "0"); false when missing or anything else.
    bool thresholdsReadOnly() const;  // "chartsettings.thresholdsreadonly"
    bool isDigital() const;           // "isdigital"
    // Sub-trees the serial windows read: "propertytreegui", "chartdata", "outputstatus", "tools"
    // and "temp". A missing one throws boost::property_tree::ptree_bad_path ("No such node");
    // the window that reads it decides what it shows without it.
    const boost::property_tree::ptree& propertyTreeGui() const;
    const boost::property_tree::ptree& chartData() const;
    const boost::property_tree::ptree& outputStatus() const;
    const boost::property_tree::ptree& tools() const;
    const boost::property_tree::ptree& temp() const;

    const boost::property_tree::ptree& tree() const { return m_oTree; }
    boost::property_tree::ptree& tree() { return m_oTree; }

private:
    boost::property_tree::ptree m_oTree;
    std::string m_oLanguage;
};

} // namespace Core
} // namespace CorvelSensorPlugin
