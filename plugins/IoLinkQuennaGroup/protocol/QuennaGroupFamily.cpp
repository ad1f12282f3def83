#include "protocol/QuennaGroupFamily.h"

#include "plugins/framework/recordwindow/RecordProcessRows.h"

#include <QList>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

using Bit = RecordStatusWord::Bit;
using Field = RecordLayout::Field;
using Role = RecordLayout::Role;
using Rule = RecordModelVisibility::Rule;
using Write = RecordLayout::Write;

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

// The record's rows at fixed bits.
Field bits(const char* id, int from, int count, Role role, Write write, int writeFrom = -1, int writeWidth = 0)
{
    return {QLatin1String(id), false, from, count, role, write, writeFrom, writeWidth};
}

// Quenna: CONFIG_2 holds the threshold (read from its upper four bits, written to three), the
// teach result, the teach mode and NONCA; its other rows show the first bit and are not written.
// Bit 7 is the teach command. The group write starts CONFIG at 0x20 and the switching point at
// 128; without a measured value the switching point's source is written as the fixed one.
RecordLayout quennaLayout()
{
    RecordLayout layout;
    layout.oConfig2Fields = {bits("ThresholdPercentage", 0, 4, Role::Threshold, Write::Bits, 1, 3),
                             bits("LastTeachState", 5, 1, Role::TeachResult, Write::Never),
                             bits("TeachMode", 6, 1, Role::TeachMode, Write::Bits),
                             bits("NONCA", 4, 1, Role::Value, Write::Flag)};
    layout.oConfig2Other = bits("", 0, 1, Role::Value, Write::Never);
    layout.nConfig2CommandCharacter = 7;
    // The second teach button clears the teach command, every other sets it.
    layout.oButtons = {{QStringLiteral("TEACHBUTTON2"), 7, false}, {QString(), 7, true}};
    layout.nConfigStart = 0x20;
    layout.nSwitchingPointStart = 128;
    layout.oNoValueSourceId = QStringLiteral("SwitchingPointSource");
    return layout;
}

// Ulvar16: the device keeps CONFIG_2 in the group write; the calibration register is edited.
RecordLayout ulvar16Layout()
{
    RecordLayout layout;
    layout.bConfig2Group = false;
    layout.bCalibrationEdited = true;
    return layout;
}

// Ulvar16Teach: the teach modes are CONFIG_2's lowest bit, the first teach button sets it (any
// other clears it); the plain keys count from 1.
RecordLayout ulvar16TeachLayout()
{
    RecordLayout layout;
    Field teach = bits("TeachMode", 7, 1, Role::Value, Write::Bits);
    teach.bContained = true;
    layout.oConfig2Fields = {teach};
    layout.oButtons = {{QStringLiteral("TEACHBUTTON1"), 0, true}, {QString(), 0, false}};
    layout.oKeysFromOneId = QStringLiteral("NPNPNP");
    layout.bCalibrationEdited = true;
    return layout;
}

// Lirva: the teach mode is CONFIG_2's lowest bit, the pin-2 function two bits read at 3 (written
// by its range); each teach button sets its own bit. Octet 6 is the fourth group of bit rows, not
// a switching point; CONFIG keeps the device's bits 5, 2 and 1; sub-index 8 is read as any other.
RecordLayout lirvaLayout()
{
    RecordLayout layout;
    layout.oConfig2Fields = {bits("TeachMode", 7, 1, Role::TeachMode, Write::Bits),
                             bits("PinFunctionA2", 3, 2, Role::Value, Write::Range)};
    layout.oButtons = {{QStringLiteral("TEACHBUTTON1"), 0, true}, {QStringLiteral("TEACHBUTTON2"), 6, true}};
    layout.oSwdistFields = {bits("DynamicReadjustmentTime", 6, 2, Role::Value, Write::Range),
                            bits("DynamicReadjustment", 4, 1, Role::Value, Write::Range),
                            bits("DynamicReadjustmentStorage", 5, 1, Role::Value, Write::Range),
                            bits("TeachLocked", 1, 1, Role::Value, Write::Range)};
    layout.nDeviceConfigBits = 0x26;
    layout.bCalibrationOctet = false;
    return layout;
}

const char* const kBox = "Check_box_albastru_50_Negru_mare.svg";
const char* const kGrey = "circle_grey.svg";

// The process-data rows before the first poll.
const QList<RecordStatusWord::Row> kInitialRows = RecordProcessRows::oRows({{" 0", ""},
                                                                            {"Off", "led_state_1_1.svg"},
                                                                            {"OK", "save_ok.svg"},
                                                                            {"Off", "led_state_F_2.svg"},
                                                                            {"Off", "contamination_ok.svg"},
                                                                            {"OK", kBox},
                                                                            {"No", kBox},
                                                                            {"OK", "temperature_ok.svg"},
                                                                            {"Off", kBox}});
const QList<RecordStatusWord::Row> kUlvar16TeachRows = RecordProcessRows::oRows({{" 0", ""},
                                                                                 {"Off", "led_state_1_1.svg"},
                                                                                 {"OK", "save_ok.svg"},
                                                                                 {"Off", "contamination_ok.svg"},
                                                                                 {"No", kBox},
                                                                                 {"OK", "temperature_ok.svg"},
                                                                                 {"Off", kBox}});
const QList<RecordStatusWord::Row> kLirvaRows = RecordProcessRows::oRows({{"Off", "led_state_1_1.svg"},
                                                                          {"Off", "led_state_1_2.svg"},
                                                                          {"Off", kGrey},
                                                                          {"OK", kGrey},
                                                                          {"No", kGrey},
                                                                          {"Off", kBox},
                                                                          {"OK", "temperature_ok.svg"},
                                                                          {"OK", "save_ok.svg"},
                                                                          {"Off", "contamination_ok.svg"}});

// What a model shows by its designation.
const QStringList kOperatingModes{"OperatingModeDefault", "OperatingModeInterface"};

Rule nirvo()
{
    return {true, QStringLiteral("Nirvo"),
            RecordModelVisibility::oShown(kOperatingModes, false)
                + RecordModelVisibility::oShown({"OperatingModeSpeedMode"}, true)};
}

Rule calibration()
{
    return {false, QLatin1String(RecordModelVisibility::kCalibration),
            RecordModelVisibility::oShown({"CalRegistry"}, true)
                + RecordModelVisibility::oShown(kOperatingModes + QStringList{"OperatingModeSpeedMode"}, false)};
}

// The Yelmo keys in place of the plain ones; what else is hidden differs.
Rule yelmoKeys(const QString& designation, const QStringList& hidden)
{
    Rule rule{false, designation,
              RecordModelVisibility::oShown(hidden, false) + RecordModelVisibility::oShown({"OperatingModeInterface"}, true)
                  + RecordModelVisibility::oShown({"OperatingModeSpeedMode"}, false)
                  + RecordModelVisibility::oShown({"Yelmo_NPNPNP", "Yelmo_TeachMode"}, true)
                  + RecordModelVisibility::oShown({"NPNPNP", "TeachMode"}, false)};
    rule.bYelmoKeys = true;
    rule.nShowRow = 6;
    return rule;
}

QList<Rule> ulvar16Rules()
{
    Rule none{false, QLatin1String(RecordModelVisibility::kNoSwitchingPoint),
              RecordModelVisibility::oShown({"SwitchingPoint", "SwitchingPointSource"}, false)};
    none.bNoSwitchingPoint = true;
    Rule fixed{true, QLatin1String(RecordModelVisibility::kFixedSwitchingPoint), {}};
    fixed.nSwitchingPoint = 120;
    return {none, nirvo(), calibration(), fixed};
}

QList<Rule> ulvar16TeachRules()
{
    // Every identifier: the interface mode and the Yelmo keys hidden first.
    Rule always{false, QString(),
                RecordModelVisibility::oShown({"OperatingModeInterface", "Yelmo_NPNPNP", "Yelmo_TeachMode"}, false)};
    return {always,
            nirvo(),
            calibration(),
            {false, QLatin1String(RecordModelVisibility::kSingleOutput), RecordModelVisibility::oShown({"PinFunctionA2"}, false)},
            {false, QLatin1String(RecordModelVisibility::kFixedGain), RecordModelVisibility::oShown({"Gain"}, false)},
            yelmoKeys(QStringLiteral("Yelmo"), {"PinFunctionA2", "Gain", "Hysteresis", "OperatingModeDefault"}),
            yelmoKeys(QLatin1String(RecordModelVisibility::kSecondYelmoKeys), {"WriteCounter", "Gain", "OperatingModeDefault"})};
}

RecordWindowFamily quenna()
{
    RecordWindowFamily family;
    family.oPluginName = QStringLiteral("IoLinkQuennafamily");
    family.oTreeDocument = QStringLiteral("GuiQuennafamily.xml");
    family.oHiddenIds = QStringList{"Hysteresis", "SwitchingPointSource", "Teach-in2"};
    family.oFirstItemIds = QStringList{"TeachMode"};
    family.oFixedItems.insert(QStringLiteral("LastTeachState"), QStringList{"0", "1"});
    family.oStatusBits = kQuennaBits;
    family.oLayout = quennaLayout();
    family.oModelRules = {nirvo(), calibration()};
    family.oInitialRows = kInitialRows;
    family.oRereadAfterEditIds = QStringList{"SwitchingPoint", "ThresholdPercentage", "TEACHBUTTON1", "TEACHBUTTON2"};
    family.oFirstTeachPointButton = QStringLiteral("Teach-in1");
    family.oSecondTeachPointButton = QStringLiteral("Teach-in2");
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
    family.oLayout = ulvar16Layout();
    family.oModelRules = ulvar16Rules();
    family.oInitialRows = kInitialRows;
    family.dTimelineTop = 470.0;
    family.bCalibrationFromTree = true;
    family.bSwitchingPointPerRow = true;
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
    family.oRereadAfterEditIds = QStringList{"TEACHBUTTON1"};
    family.oHiddenIds = QStringList{"CalRegistry", "SwitchingPointSource"};
    family.oLayout = ulvar16TeachLayout();
    family.oModelRules = ulvar16TeachRules();
    family.oInitialRows = kUlvar16TeachRows;
    family.dTimelineTop = 470.0;
    family.bGroupWriteVisibleOnly = false;
    family.bSwitchingPointRefresh = false;
    family.nEditSteps = 110;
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
    family.oLayout = lirvaLayout();
    family.oModelRules = {nirvo(), calibration()};
    family.oInitialRows = kLirvaRows;
    family.dTimelineTop = 470.0;
    family.bGroupWriteVisibleOnly = false;
    family.bSwitchingPointRefresh = false;
    family.nEditSteps = 110;
    family.nFactoryResetCharacter = 2;
    family.oLaterModesButton = QStringLiteral("TEACHBUTTON2");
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
