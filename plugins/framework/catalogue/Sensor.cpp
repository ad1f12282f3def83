#include "plugins/framework/catalogue/Sensor.h"

#include "morlix/Globals.h"
#include "morlix/XmlNesting.h"
#include "plugins/framework/catalogue/CatalogueNumbers.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"

#include <QString>

#include <boost/property_tree/xml_parser.hpp>

namespace CorvelSensorPlugin {
namespace Core {

Sensor::Sensor()
    : m_oLanguage(Morlix::Globals::getLanguage())
{
}

Sensor::Sensor(const Sensor& other)
    : Morlix::SensorBasic(other)
    , m_oTree(other.m_oTree)
    , m_oLanguage(other.m_oLanguage)
{
}

Sensor& Sensor::operator=(const Sensor& other)
{
    if (this == &other)
        return *this;
    Morlix::SensorBasic::operator=(other);
    m_oTree = other.m_oTree;
    m_oLanguage = other.m_oLanguage;
    return *this;
}

Sensor::~Sensor() = default;

bool Sensor::fromXMLStream(std::stringstream& stream)
{
    try {
        std::stringstream copy(stream.str());
        if (!Morlix::XmlNesting::bWithinLimit(copy.str()))
            return Morlix::SensorBasic::fromXMLStream(copy);  // refuses it with its message
        try {
            boost::property_tree::read_xml(stream, m_oTree, boost::property_tree::xml_parser::trim_whitespace
                                                                | boost::property_tree::xml_parser::no_comments);
        } catch (const boost::property_tree::ptree_error&) {
        }
        return Morlix::SensorBasic::fromXMLStream(copy);
    } catch (...) {
        return false;
    }
}

int Sensor::characterDelay() const
{
    return nInteger(m_oTree, "portsettings.characterdelay");
}

int Sensor::lineDelay() const
{
    return nInteger(m_oTree, "portsettings.linedelay");
}

std::string Sensor::language() const
{
    return m_oLanguage;
}

std::vector<int> Sensor::baudRates() const
{
    return CatalogueNumbers::vectorFromString(oText(m_oTree, "portsettings.baudrate"));
}

int Sensor::outputs() const
{
    return nInteger(m_oTree, "outputs");
}

int Sensor::chartRangeMin() const
{
    return nInteger(m_oTree, "chartsettings.range.min");
}

int Sensor::chartRangeMax() const
{
    return nInteger(m_oTree, "chartsettings.range.max");
}

namespace {

bool truthValue(const boost::property_tree::ptree& tree, const std::string& path)
{
    const QString text = QString::fromStdString(oText(tree, path)).trimmed();
    return text == QLatin1String("true") || text == QLatin1String("1");
}

} // namespace

bool Sensor::thresholdsReadOnly() const
{
    return truthValue(m_oTree, "chartsettings.thresholdsreadonly");
}

bool Sensor::isDigital() const
{
    return truthValue(m_oTree, "isdigital");
}

const boost::property_tree::ptree& Sensor::propertyTreeGui() const
{
    return m_oTree.get_child("propertytreegui");
}

const boost::property_tree::ptree& Sensor::chartData() const
{
    return m_oTree.get_child("chartdata");
}

const boost::property_tree::ptree& Sensor::outputStatus() const
{
    return m_oTree.get_child("outputstatus");
}

const boost::property_tree::ptree& Sensor::tools() const
{
    return m_oTree.get_child("tools");
}

const boost::property_tree::ptree& Sensor::temp() const
{
    return m_oTree.get_child("temp");
}

} // namespace Core
} // namespace CorvelSensorPlugin
