#include "protocol/QuennaGroupFamily.h"

#include <QList>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

RecordWindowFamily quenna()
{
    RecordWindowFamily family;
    family.oPluginName = QStringLiteral("IoLinkQuennafamily");
    family.oTreeDocument = QStringLiteral("GuiQuennafamily.xml");
    family.oHiddenIds = QStringList{"Hysteresis", "SwitchingPointSource", "Teach-in2", "TEACHBUTTON1"};
    family.oFirstItemIds = QStringList{"TeachMode"};
    family.oFixedItems.insert(QStringLiteral("LastTeachState"), QStringList{"0", "1"});
    return family;
}

RecordWindowFamily ulvar16()
{
    RecordWindowFamily family;
    family.oPluginName = QStringLiteral("IoLinkUlvar16family");
    family.oTreeDocument = QStringLiteral("GuiUlvar16family.xml");
    family.nThresholdIntervalMs = 5000;
    family.nPropsUpdateIntervalMs = 0;
    family.oHiddenIds = QStringList{"CalRegistry"};
    return family;
}

RecordWindowFamily ulvar16Teach()
{
    RecordWindowFamily family;
    family.oPluginName = QStringLiteral("IoLinkUlvar16Teachfamily");
    family.oTreeDocument = QStringLiteral("GuiUlvar16Teachfamily.xml");
    family.nThresholdIntervalMs = 5000;
    family.nPropsUpdateIntervalMs = 1750;
    family.oHiddenIds = QStringList{"CalRegistry", "SwitchingPointSource"};
    return family;
}

RecordWindowFamily lirva()
{
    RecordWindowFamily family;
    family.oPluginName = QStringLiteral("IoLinkLirvafamily");
    family.bTrimDocument = false;
    family.bChart = false;
    family.nDockMinimumWidth = 475;
    family.nThresholdIntervalMs = 5000;
    family.nPropsUpdateIntervalMs = 1750;
    family.oHiddenIds = QStringList{"CalRegistry", "SwitchingPointSource", "TEACHBUTTON2"};
    family.oFirstItemIds = QStringList{"DynamicReadjustment", "DynamicReadjustmentStorage", "EmittedLight",
                                       "Hysteresis", "OperatingModeSpeedMode", "PinFunctionA2", "TeachLocked"};
    return family;
}

} // namespace

const RecordWindowFamily& QuennaGroupFamily::oFor(const QString& pluginName)
{
    static const QList<RecordWindowFamily> families{quenna(), ulvar16(), ulvar16Teach(), lirva()};
    for (const RecordWindowFamily& family : families) {
        if (family.oPluginName == pluginName)
            return family;
    }
    return families.first();
}

} // namespace Core
} // namespace CorvelSensorPlugin
