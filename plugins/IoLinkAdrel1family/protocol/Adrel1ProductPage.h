#pragma once

#include <QString>
#include <QUrl>

namespace CorvelSensorPlugin {
namespace Core {

// The address of the maker's product information page of an Adrel1 sensor: a fixed https base
// and the sensor number as one percent-encoded path segment. Only printable ASCII of the number
// is taken; anything else the sensor sends is dropped, so no device text reaches the address
// unencoded.
class Adrel1ProductPage
{
public:
    static const char* const Base;
    static QUrl oUrl(const QString& sensorNumber);
};

} // namespace Core
} // namespace CorvelSensorPlugin
