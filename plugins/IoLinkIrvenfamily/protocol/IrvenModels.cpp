#include "plugins/IoLinkIrvenfamily/protocol/IrvenModels.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const char* const SpecialCode = "K00";
const IrvenModels::Ranges LongRange{100, 1200, 0, 500};
const IrvenModels::Ranges ShortRange{50, 600, 0, 200};

const struct
{
    const char* pcCode;
    IrvenModels::Output eOutput;
    bool bLongRange;
} Models[] = {
    {"35U", IrvenModels::Output::Voltage, true},    {"60U", IrvenModels::Output::Voltage, true},
    {"12U", IrvenModels::Output::Voltage, false},   {"35I", IrvenModels::Output::Current, true},
    {"12I", IrvenModels::Output::Current, false},   {"35P", IrvenModels::Output::TwoOutputs, true},
    {"12P", IrvenModels::Output::TwoOutputs, false},
};

} // namespace

IrvenModels::Output IrvenModels::eOutput(const QString& code)
{
    for (const auto& model : Models) {
        if (code == QLatin1String(model.pcCode))
            return model.eOutput;
    }
    return Output::Other;
}

bool IrvenModels::bBuiltIn(const QString& code, Ranges* ranges)
{
    for (const auto& model : Models) {
        if (code == QLatin1String(model.pcCode)) {
            *ranges = model.bLongRange ? LongRange : ShortRange;
            return true;
        }
    }
    return false;
}

bool IrvenModels::bHysteresisOverride(const QString& code, Ranges* ranges)
{
    // The volt models' hysteresis always reaches 500; two milliampere models have their own.
    if (eOutput(code) == Output::Voltage || code == QLatin1String("35I")) {
        ranges->nMinHysteresis = 0;
        ranges->nMaxHysteresis = 500;
        return true;
    }
    if (code == QLatin1String("12I")) {
        ranges->nMinHysteresis = 0;
        ranges->nMaxHysteresis = 200;
        return true;
    }
    return false;
}

QString IrvenModels::oCatalogueCode(const QString& identity)
{
    return identity.size() < 5 ? QString() : identity.right(CodeLength);
}

QString IrvenModels::oModelCode(const QString& identity)
{
    const QString code = oCatalogueCode(identity);
    if (code == QLatin1String(SpecialCode))
        return identity.mid(SpecialCodeStart, CodeLength);
    return code;
}

} // namespace Core
} // namespace CorvelSensorPlugin
