#include "Delvo2Model.h"

#include <boost/property_tree/ptree.hpp>

namespace CorvelSensorPlugin {
namespace Core {

bool Delvo2Model::bSameSensor(const QString& productName, const QString& expected)
{
    if (productName.size() < 3 || expected.size() < 3 || productName.left(3) != expected.left(3))
        return false;
    if (productName.size() > 4 && expected.size() > 4)
        return productName.at(4) == expected.at(4);
    return true;
}

QString Delvo2Model::oModelCode(const QString& productName)
{
    return productName.size() >= MinimumNameLength ? productName.right(3) : QString();
}

bool Delvo2Model::bLongRange(const QString& productName)
{
    return productName.size() > 3 && productName.at(3) == QLatin1Char('X');
}

Delvo2Model::Ranges Delvo2Model::oRanges(bool longRange)
{
    Ranges ranges;
    if (longRange) {
        ranges.nMaxRange = 100000;
        ranges.nMinRange = 200;
        ranges.nObjMaxRange = 100001;
        ranges.nObjMinRange = 200;
    } else {
        ranges.nMaxRange = 10000;
        ranges.nMinRange = 50;
        ranges.nObjMaxRange = 10001;
        ranges.nObjMinRange = 50;
    }
    return ranges;
}

Delvo2Model::Entry Delvo2Model::oEntry(const boost::property_tree::ptree& models, const QString& code)
{
    Entry entry;
    if (code.isEmpty())
        return entry;
    const std::string wanted = code.toStdString();
    for (const auto& child : models) {
        const boost::property_tree::ptree& model = child.second;
        if (model.get<std::string>("ID3", std::string()) != wanted)
            continue;
        entry.bFound = true;
        entry.bAnalogOutput = model.get<std::string>("analogOutput", std::string()) == "1";
        entry.bBluetooth = model.get<std::string>("bluetooth", std::string()) != "0";
        entry.bNoSecondPin = model.get<std::string>("A2PinFct", std::string()) == "1";
        break;
    }
    return entry;
}

double Delvo2Model::dSignalAxisStep(int objMaxRange)
{
    if (objMaxRange == 100001)
        return 30000.0;
    if (objMaxRange == 13001)
        return 3000.0;
    return 2000.0;
}

} // namespace Core
} // namespace CorvelSensorPlugin
