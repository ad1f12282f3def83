#include "plugins/framework/catalogue/CatalogueNumbers.h"

#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "morlix/PortSettings.h"

#include <QDebug>

#include <cctype>
#include <climits>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// Leading blanks, an optional sign, then decimal digits; stops at the first other character.
int decimal(const std::string& field)
{
    std::size_t i = 0;
    while (i < field.size() && std::isspace(static_cast<unsigned char>(field[i])))
        ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == '+' || field[i] == '-'))
        negative = field[i++] == '-';
    long long value = 0;
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
        value = value * 10 + (field[i] - '0');
        if (value > INT_MAX)
            return 0;
    }
    return int(negative ? -value : value);
}

} // namespace

int CatalogueNumbers::nDecimal(const std::string& text)
{
    return decimal(text);
}

std::vector<int> CatalogueNumbers::vectorFromString(const std::string& text)
{
    std::vector<int> numbers;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(';', start);
        if (end == std::string::npos)
            end = text.size();
        numbers.push_back(decimal(text.substr(start, end - start)));
        start = end + 1;
    }
    return numbers;
}

std::vector<int> CatalogueNumbers::baudRates(const Sensor& sensor)
{
    return sensor.baudRates();
}

bool CatalogueNumbers::bApplyFirstBaudRate(const Sensor& sensor, Morlix::PortSettings& settings)
{
    const std::vector<int> rates = baudRates(sensor);
    if (rates.empty()) {
        qInfo().noquote() << QStringLiteral("Catalogue entry \"%1\" names no baud rate: the port keeps %2 Bd")
                                 .arg(QString::fromStdString(sensor.name()))
                                 .arg(settings.nBaudRate);
        return false;
    }
    settings.nBaudRate = rates.front();
    return true;
}

} // namespace Core
} // namespace CorvelSensorPlugin
