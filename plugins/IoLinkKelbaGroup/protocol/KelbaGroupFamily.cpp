#include "plugins/IoLinkKelbaGroup/protocol/KelbaGroupFamily.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {

QList<KelbaGroupFamily> families()
{
    KelbaGroupFamily kelba;
    kelba.oPluginName = QStringLiteral("IoLinkKelbafamily");
    kelba.nReadAllPauseMs = 25;
    kelba.oIdentificationPauses = {180, 180, 180, 200, 200};
    kelba.bOutputVariants = true;
    kelba.bRow11Bit = false;
    kelba.nMinModelNameLength = 5;
    kelba.nUnknownMinRange = 0;
    kelba.nUnknownMaxRange = 1000;
    kelba.nTeachTimeMs = 2700;
    // The analog output's mode shows only for a model that has one.
    kelba.oHiddenIds = QStringList{QStringLiteral("TeachLoked"),         QStringLiteral("AnalogMode"),
                                   QStringLiteral("analog0V"),           QStringLiteral("analog10V"),
                                   QStringLiteral("ANALOGTEACHBUTTON1"), QStringLiteral("ANALOGTEACHBUTTON2")};

    KelbaGroupFamily lumma;
    lumma.oPluginName = QStringLiteral("IoLinkLummafamily");
    lumma.oIdentificationPauses = {180, 180, 180, 200, 200};
    lumma.bRefusesEnding4 = true;
    lumma.bHidePrintAction = false;

    KelbaGroupFamily marvo;
    marvo.oPluginName = QStringLiteral("IoLinkMarvofamily");
    marvo.nConnectProgress = 770;
    marvo.nReadAllProgress = 715;
    marvo.nFactoryResetProgress = 770;
    marvo.oIdentificationPauses = {180, 180, 180, 180, 180};
    marvo.bRefusesEnding4 = true;
    marvo.bTagNotReadyText = true;
    marvo.nUnknownMaxRange = 1900;
    marvo.nTeachTimeMs = 2500;
    marvo.nMaxHysteresis = 200;
    marvo.bExactCodes = true;
    marvo.oHiddenIds = QStringList{QStringLiteral("MultiplexAddress"), QStringLiteral("MultiplexDevices")};
    return {kelba, lumma, marvo};
}

} // namespace

const KelbaGroupFamily& KelbaGroupFamily::oFor(const QString& pluginName)
{
    static const QList<KelbaGroupFamily> table = families();
    for (const KelbaGroupFamily& family : table) {
        if (family.oPluginName == pluginName)
            return family;
    }
    return table.first();
}

} // namespace Core
} // namespace CorvelSensorPlugin
