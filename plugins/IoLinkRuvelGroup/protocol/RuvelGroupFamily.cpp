#include "plugins/IoLinkRuvelGroup/protocol/RuvelGroupFamily.h"

namespace CorvelSensorPlugin {
namespace Core {

const char* const RuvelGroupFamily::kRuvelModel1 = "RVL 10";
const char* const RuvelGroupFamily::kRuvelModel2 = "RVL 20";
const char* const RuvelGroupFamily::kRuvelModel3 = "RVL 30";
const char* const RuvelGroupFamily::kRuvelModel4 = "RVL 20-F";
const char* const RuvelGroupFamily::kRuvelLine = "RVL";
const char* const RuvelGroupFamily::kKivraModel1 = "KVR 1";
const char* const RuvelGroupFamily::kKivraModel2 = "KVR 2";
const char* const RuvelGroupFamily::kKivraModel3 = "KVR 3";
const char* const RuvelGroupFamily::kKivraModel4 = "KVR 4";
const char* const RuvelGroupFamily::kKivraModel5 = "KVR 3-S";
const char* const RuvelGroupFamily::kKivraModel6 = "KVR 1-S";
const char* const RuvelGroupFamily::kMokraModel = "MKR 1";
const char* const RuvelGroupFamily::kDisplayModeLine1 = "RVL 30";
const char* const RuvelGroupFamily::kDisplayModeLine2 = "KVR 4";
const char* const RuvelGroupFamily::kPinA2Fixed = "PinFunctionA2Fixed";

namespace {

using Rule = RecordModelVisibility::Rule;

const QString PinA1 = QStringLiteral("PinFunctionA1");
const QString PinA2 = QStringLiteral("PinFunctionA2");
const QString DispMode = QStringLiteral("DispMode");
const QString Pnp1 = QStringLiteral("PNPNPN1");
const QString Pnp2 = QStringLiteral("PNPNPN2");
const QString ReadjustmentTime = QStringLiteral("DynamicReadjustmentTime");
// The switching output item both pin functions of the fixed models keep.
const int FixedPinA2 = 2;

Rule equal(const char* designation)
{
    return Rule{true, QString::fromLatin1(designation), {}};
}

// The first designation that equals the name applies, and only it.
QList<Rule> ruvelRules()
{
    Rule model1 = equal(RuvelGroupFamily::kRuvelModel1);
    model1.oVisibility = {{DispMode, true}};
    model1.oMarks = QStringList{QLatin1String(RuvelGroupFamily::kPinA2Fixed)};
    model1.oValues = {{PinA2, FixedPinA2}};
    model1.oEnabled = {{PinA2, false}};
    Rule model2 = equal(RuvelGroupFamily::kRuvelModel2);
    model2.oValues = {{PinA2, FixedPinA2}};
    model2.oEnabled = {{PinA2, true}};
    Rule model3 = model2;
    model3.oDesignation = QString::fromLatin1(RuvelGroupFamily::kRuvelModel3);
    Rule model4 = equal(RuvelGroupFamily::kRuvelModel4);
    model4.oMarks = model1.oMarks;
    model4.oValues = {{PinA2, FixedPinA2}, {PinA1, 0}};
    model4.oEnabled = {{PinA2, false}, {PinA1, false}};
    model4.oVisibility = RecordModelVisibility::oShown({Pnp1, QStringLiteral("TeachInMode1"), QStringLiteral("NONCA1")}, false);
    QList<Rule> rules{model1, model2, model3, model4};
    for (Rule& rule : rules)
        rule.bLast = true;
    return rules;
}

// The Ruvel line's prefix first, then every Kivra designation the name equals.
QList<Rule> kivraRules()
{
    Rule line{false, QString::fromLatin1(RuvelGroupFamily::kRuvelLine), {{DispMode, true}}};
    line.oValues = {{PinA2, FixedPinA2}};
    line.oEnabled = {{PinA2, false}};
    Rule model1 = equal(RuvelGroupFamily::kKivraModel1);
    model1.oValues = {{ReadjustmentTime, 5}};
    Rule model2 = equal(RuvelGroupFamily::kKivraModel2);
    model2.oValues = {{ReadjustmentTime, 5}, {Pnp1, 2}, {Pnp2, 2}};
    Rule model3 = equal(RuvelGroupFamily::kKivraModel3);
    model3.oValues = {{Pnp1, 2}, {Pnp2, 2}};
    Rule model4 = model3;
    model4.oDesignation = QString::fromLatin1(RuvelGroupFamily::kKivraModel4);
    Rule model5 = equal(RuvelGroupFamily::kKivraModel5);
    model5.oValues = {{Pnp1, 2}, {Pnp2, 2}, {QStringLiteral("NONCA1"), 1}, {QStringLiteral("SwitchingThresholdA1"), 240},
                      {QStringLiteral("OnDelay1"), 200}};
    Rule model6 = equal(RuvelGroupFamily::kKivraModel6);
    model6.oValues = {{ReadjustmentTime, 5}, {PinA2, FixedPinA2}};
    return {line, model1, model2, model3, model4, model5, model6};
}

QList<RuvelGroupFamily> families()
{
    // Output 2's items: 1, 2, 4, 6 on the device (four items), or 1, 2, 4, 5, 6 (five items).
    const IoLinkCodeMap fourItems{{PinA2, {{1, 0}, {2, 1}, {4, 2}, {6, 3}}}};
    const IoLinkCodeMap fiveItems{{PinA2, {{1, 0}, {2, 1}, {4, 2}, {5, 3}, {6, 4}}}};
    const QStringList displayModeExceptions{QString::fromLatin1(RuvelGroupFamily::kDisplayModeLine1),
                                            QString::fromLatin1(RuvelGroupFamily::kDisplayModeLine2)};

    RuvelGroupFamily ruvel;
    ruvel.oPluginName = QStringLiteral("IoLinkRuvelfamily");
    ruvel.nReadAllPauseMs = 50;
    ruvel.bRereadsRevisions = true;
    ruvel.bIdentifiesBeforeWritingAll = true;
    ruvel.bReadsThresholdAfterPinFunction = true;
    ruvel.bRestoresLayout = true;
    ruvel.bHidesDisplayMode = true;
    ruvel.oDisplayModeExceptions = displayModeExceptions;
    ruvel.oResetLeadCommands = {0x27, 0x22, 0x22};
    ruvel.oPinCodes = fourItems;
    ruvel.oModelRules = ruvelRules();

    RuvelGroupFamily kivra;
    kivra.oPluginName = QStringLiteral("IoLinkKivrafamily");
    kivra.nWriteAllPauseMs = 400;
    kivra.bReadsThresholdAfterPinFunction = true;
    kivra.bRestoresLayout = true;
    kivra.bHidesDisplayMode = true;
    kivra.oDisplayModeExceptions = displayModeExceptions;
    kivra.oResetLeadCommands = {0x22, 0x22};
    kivra.oPinCodes = fourItems;
    kivra.oModelRules = kivraRules();
    kivra.eOutputRules = RuvelOutputRules::Variant::Kivra;

    RuvelGroupFamily mokra;
    mokra.oPluginName = QStringLiteral("IoLinkMokrafamily");
    mokra.nTeachReadBackMs = 4300;
    mokra.nWriteAllPauseMs = 400;
    mokra.nWatchdogMs = 24000;
    mokra.oPinCodes = fiveItems;
    Rule mokraModel = equal(RuvelGroupFamily::kMokraModel);
    mokraModel.oValues = {{Pnp1, 2}, {Pnp2, 2}};
    mokra.oModelRules = {mokraModel};
    mokra.bRulesAsEdits = true;
    mokra.eOutputRules = RuvelOutputRules::Variant::Five;
    mokra.oReadThresholdsIcon = QStringLiteral(":/newPrefix/icons/Zoom_reset_Hor.svg");

    RuvelGroupFamily nirvo = mokra;
    nirvo.oPluginName = QStringLiteral("IoLinkNirvofamily");
    nirvo.oModelRules.clear();
    nirvo.bRulesAsEdits = false;

    RuvelGroupFamily pakso = nirvo;
    pakso.oPluginName = QStringLiteral("IoLinkPaksofamily");
    pakso.nDockMinimumWidth = 290;
    pakso.bSharedForm = true;
    pakso.oReadThresholdsIcon.clear();
    pakso.nWatchdogMs = 25000;
    return {ruvel, kivra, mokra, nirvo, pakso};
}

} // namespace

const RuvelGroupFamily& RuvelGroupFamily::oFor(const QString& pluginName)
{
    static const QList<RuvelGroupFamily> table = families();
    for (const RuvelGroupFamily& family : table) {
        if (family.oPluginName == pluginName)
            return family;
    }
    return table.first();
}

} // namespace Core
} // namespace CorvelSensorPlugin
