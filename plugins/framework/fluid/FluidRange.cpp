#include "plugins/framework/fluid/FluidRange.h"

#include <QDebug>
#include <boost/property_tree/ptree.hpp>

namespace CorvelSensorPlugin {
namespace Core {

namespace {
// Both numbers of a range (C locale), or false.
bool readRange(const boost::property_tree::ptree& tree, const char* maximumKey, const char* minimumKey,
               double* minimum, double* maximum)
{
    const auto high = tree.get_optional<std::string>(maximumKey);
    const auto low = tree.get_optional<std::string>(minimumKey);
    if (!high || !low)
        return false;
    bool highOk = false;
    bool lowOk = false;
    const double highValue = QString::fromStdString(*high).trimmed().toDouble(&highOk);
    const double lowValue = QString::fromStdString(*low).trimmed().toDouble(&lowOk);
    if (!highOk || !lowOk || !(lowValue < highValue))
        return false;
    *minimum = lowValue;
    *maximum = highValue;
    return true;
}
} // namespace

bool FluidRange::bTakeEntry(const boost::property_tree::ptree& entry)
{
    vTakeDivisor(entry, "decVal");
    return readRange(entry, "max", "min", &dMinimum, &dMaximum);
}

void FluidRange::vTakeDivisor(const boost::property_tree::ptree& tree, const char* key)
{
    if (!(dDivisor > 0.0))
        return;
    const QString text = QString::fromStdString(tree.get<std::string>(key, std::string())).trimmed();
    bool ok = false;
    const double divisor = text.toDouble(&ok);
    if (!ok || !(divisor > 0.0)) {
        // Every pressure would be infinite (or of the wrong sign) with it.
        qWarning().noquote() << QStringLiteral("Catalogue: pressure divisor \"%1\" = \"%2\" refused, %3 kept")
                                    .arg(QLatin1String(key), text)
                                    .arg(dDivisor);
        return;
    }
    dDivisor = divisor;
}

bool FluidRange::bTakeIdentity(const boost::property_tree::ptree& entry, const QString& identity,
                               int prefixCharacters)
{
    if (identity.size() < prefixCharacters + ModelCodeCharacters)
        return false;
    const auto sensors = entry.get_child_optional("sensors");
    if (!sensors)
        return false;
    const QString code = identity.right(ModelCodeCharacters);
    for (const auto& child : *sensors) {
        const auto id = child.second.get_optional<std::string>("ID3");
        if (id && QString::fromStdString(*id).trimmed() == code) {
            vTakeDivisor(child.second, "floatVal");
            return readRange(child.second, "maxRange", "minRange", &dMinimum, &dMaximum);
        }
    }
    return false;
}

} // namespace Core
} // namespace CorvelSensorPlugin
