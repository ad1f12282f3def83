#include "protocol/QuennaGroupFamily.h"

#include <QList>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

using Bit = RecordStatusWord::Bit;

// The status bits of the process-data word, in the order their rows are set.
const Bit kBusy{7, 2, "Busy", "save_busy_mare.svg", "OK", "save_ok.svg", false};
const Bit kSwitching{0, 1, "On", "led_state_2_1_mare.svg", "Off", "led_state_1_1.svg", false};
const Bit kStable{4, 6, "Yes", "!_albastru_Triunghi_negru_mare.svg", "No", "Check_box_albastru_50_Negru_mare.svg", true};
const Bit kLow{1, 4, "Signal too low", "signal-strentgh_low_mare.svg", "OK", "contamination_ok.svg", true};

const QList<Bit> kQuennaBits{kBusy,
                             {6, 7, "Too high", "temperature_high2_mare.svg", "OK", "temperature_ok.svg", true},
                             kStable,
                             {3, 5, "No Signal", "signal-strentgh_noSignal_mare.svg", "OK",
                              "Check_box_albastru_50_Negru_mare.svg", true},
                             kLow,
                             kSwitching};

QList<Bit> ulvar16Bits()
{
    QList<Bit> bits = kQuennaBits;
    bits.append({5, 8, "Error", "!_albastru_Triunghi_negru_mare.svg", "Off", "Check_box_albastru_50_Negru_mare.svg", true});
    return bits;
}

const QList<Bit> kUlvar16TeachBits{
    kBusy,
    {6, 5, "Too high", "temperature_high2_mare.svg", "OK", "temperature_ok.svg", true},
    {4, 4, "Yes", "!_albastru_Triunghi_negru_mare.svg", "No", "Check_box_albastru_50_Negru_mare.svg", true},
    {3, 6, "Error", "!_galben_cerc_negru.svg", "Off", "Check_box_albastru_50_Negru_mare.svg", true},
    {1, 3, "Signal too low", "signal-strentgh_low_mare.svg", "OK", "contamination_ok.svg", true},
    kSwitching};

const QList<Bit> kLirvaBits{
    {7, 7, "Busy", "save_busy_mare.svg", "OK", "save_ok.svg", false},
    {6, 6, "Too high", "temperature_high2_mare.svg", "OK", "temperature_ok.svg", true},
    {4, 5, "Yes", "!_albastru_Triunghi_negru_mare.svg", "No", "Check_box_albastru_50_Negru_mare.svg", true},
    {10, 4, "On", "Check_box_galben_Negru_mare.svg", "Off", "circle_grey.svg", false},
    {9, 3, "On", "Check_box_galben_Negru_mare.svg", "Off", "circle_grey.svg", false},
    {8, 2, "On", "Check_box_galben_Negru_mare.svg", "Off", "circle_grey.svg", false},
    {0, 0, "On", "led_state_2_1.svg", "Off", "led_state_1_1.svg", false},
    {2, 1, "On", "led_state_2_2.svg", "Off", "led_state_1_2.svg", false}};

RecordWindowFamily quenna()
{
    RecordWindowFamily family;
    family.oPluginName = QStringLiteral("IoLinkQuennafamily");
    family.oTreeDocument = QStringLiteral("GuiQuennafamily.xml");
    family.oHiddenIds = QStringList{"Hysteresis", "SwitchingPointSource", "Teach-in2"};
    family.oFirstItemIds = QStringList{"TeachMode"};
    family.oFixedItems.insert(QStringLiteral("LastTeachState"), QStringList{"0", "1"});
    family.oStatusBits = kQuennaBits;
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
    family.eRecordRules = RecordImageDecoder::Rules::Ulvar16;
    family.bWideIds = true;
    family.oFixedSourceDesignation = QStringLiteral("UV 16-200");
    family.oStatusBits = ulvar16Bits();
    family.bSwitchingPointEntry = true;
    family.bCalibrationKept = true;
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
    family.eRecordRules = RecordImageDecoder::Rules::Ulvar16Teach;
    family.nRecordFetchPauseMs = 180;
    family.bIdentityWatchdog = false;
    family.bWideIds = true;
    family.bNoValueRule = false;
    family.oStatusBits = kUlvar16TeachBits;
    family.bPinA2Row = false;
    family.bCalibrationKept = true;
    return family;
}

RecordWindowFamily lirva()
{
    RecordWindowFamily family;
    family.oPluginName = QStringLiteral("IoLinkLirvafamily");
    family.bTrimDocument = false;
    family.bChart = false;
    family.nDockMinimumWidth = 475;
    family.nProcessDockMinimumWidth = 320;
    family.nThresholdIntervalMs = 5000;
    family.nPropsUpdateIntervalMs = 1750;
    family.oHiddenIds = QStringList{"CalRegistry", "SwitchingPointSource", "TEACHBUTTON2"};
    family.oFirstItemIds = QStringList{"DynamicReadjustment", "DynamicReadjustmentStorage", "EmittedLight",
                                       "Hysteresis", "OperatingModeSpeedMode", "PinFunctionA2", "TeachLocked"};
    family.eRecordRules = RecordImageDecoder::Rules::Lirva;
    family.bInitialisation = false;
    family.nRecordFetchPauseMs = 180;
    family.bIdentityWatchdog = false;
    family.bNoValueRule = false;
    family.bValueByte = false;
    family.oStatusBits = kLirvaBits;
    family.bPinA2Row = false;
    family.bCalibrationKept = true;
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
