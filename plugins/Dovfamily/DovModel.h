#pragma once

#include <string>

namespace CorvelSensorPlugin {
namespace Core {

// The three sensor models of the family, told by the catalogue name of the sensor.
enum class DovModel { Tesk, Tolk, Dov };

inline DovModel eDovModel(const std::string& catalogueName)
{
    if (catalogueName == "TESK")
        return DovModel::Tesk;
    if (catalogueName == "Tolk")
        return DovModel::Tolk;
    return DovModel::Dov;
}

} // namespace Core
} // namespace CorvelSensorPlugin
