#include "plugins/IoLinkHobraGroup/protocol/HobraGroupFamily.h"

#include <QList>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const char* const PinA1 = "PinFunctionA1";
const char* const PinA2 = "PinFunctionA2";

QList<HobraGroupFamily> families()
{
    // Items 3 and 4 of both pin functions go to the device as 4 and 6.
    const IoLinkCodeMap hobraCodes{{QLatin1String(PinA1), {{4, 3}, {6, 4}}}, {QLatin1String(PinA2), {{4, 3}, {6, 4}}}};

    HobraGroupFamily hobra;
    hobra.oPluginName = QStringLiteral("IoLinkHobrafamily");
    hobra.oPinCodes = hobraCodes;
    hobra.oCustomPinCodes = hobraCodes;

    HobraGroupFamily nessa;
    nessa.oPluginName = QStringLiteral("IoLinkNessafamily");
    nessa.eRules = HobraOutputRules::Variant::Nessa;
    nessa.eLayout = HobraProcessData::Layout::Nessa;
    nessa.nTeachReadBackMs = 4300;
    nessa.nSourceReadBackMs = 500;
    nessa.nConnectProgress = 500;
    nessa.nWriteAllProgress = 300;
    nessa.nSettingsFileProgress = 240;
    nessa.nFactoryResetProgress = 520;
    nessa.bTeachLockBit = false;
    nessa.bSensorListOptions = true;
    nessa.bReadsCustomFields = true;
    nessa.oPinCodes = hobraCodes;
    // With custom fields output 2 has four items, stored as 1, 2, 5 and 6; output 1 its items.
    nessa.oCustomPinCodes = IoLinkCodeMap{{QLatin1String(PinA2), {{1, 0}, {2, 1}, {5, 2}, {6, 3}}}};
    nessa.oSecondItemModels = QStringList{QStringLiteral("NSL 200-C"), QStringLiteral("NSL 400-C")};

    HobraGroupFamily mehlo = nessa;
    mehlo.oPluginName = QStringLiteral("IoLinkMehlofamily");
    mehlo.eRules = HobraOutputRules::Variant::Mehlo;
    mehlo.eLayout = HobraProcessData::Layout::Mehlo;
    mehlo.bReadsCustomFields = false;
    mehlo.nSourceReadBackMs = 0;
    // Output 2 alone is coded: items 3, 4 and 5 as 4, 5 and 6.
    mehlo.oPinCodes = IoLinkCodeMap{{QLatin1String(PinA2), {{4, 3}, {5, 4}, {6, 5}}}};
    mehlo.oCustomPinCodes = mehlo.oPinCodes;
    mehlo.oSecondItemModels.clear();
    mehlo.oPushPullModels = QStringList{QStringLiteral("MHL 50-PP"), QStringLiteral("MHL 80-PP")};
    mehlo.oTeachModeModel = QStringLiteral("MHL 80-T");
    return {hobra, nessa, mehlo};
}

} // namespace

const HobraGroupFamily& HobraGroupFamily::oFor(const QString& pluginName)
{
    static const QList<HobraGroupFamily> table = families();
    for (const HobraGroupFamily& family : table) {
        if (family.oPluginName == pluginName)
            return family;
    }
    return table.first();
}

} // namespace Core
} // namespace CorvelSensorPlugin
