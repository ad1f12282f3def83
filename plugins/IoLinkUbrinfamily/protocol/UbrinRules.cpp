#include "plugins/IoLinkUbrinfamily/protocol/UbrinRules.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// Items of PinFunctionA2 on the models without the analog output.
enum PinFunction { Inactive = 0, Synchronisation = 1, Multiplex = 2, SwitchingOutput = 3, AlarmOutput = 4,
                   NotUsed = 5, TeachInput = 6 };
// The analog model's pin-2 item that is the analog output.
const int AnalogOutputItem = 1;

const QStringList Teach1Point{"TEACHBUTTON1", "SwitchingPointA1"};
const QStringList Teach1Window{"TEACHBUTTON13", "TEACHBUTTON14", "UpperThresholdA1", "LowerThresholdA1"};
const QStringList Teach2Point{"TEACHBUTTON2", "SwitchingPointA2"};
const QStringList Teach2Window{"TEACHBUTTON22", "TEACHBUTTON23", "UpperThresholdA2", "LowerThresholdA2"};

} // namespace

QString UbrinRules::oPartnerOf(const QString& id)
{
    if (id.startsWith(QLatin1String("UpperThresholdA")))
        return QStringLiteral("LowerThresholdA") + id.right(1);
    if (id.startsWith(QLatin1String("LowerThresholdA")))
        return QStringLiteral("UpperThresholdA") + id.right(1);
    return QString();
}

int UbrinRules::nPairCorrected(const QString& id, int value, int lower, int upper)
{
    if (id.startsWith(QLatin1String("UpperThresholdA")) && value <= lower + 1)
        return lower + 1;
    if (id.startsWith(QLatin1String("LowerThresholdA")) && value >= upper - 1)
        return upper - 1;
    return value;
}

int UbrinRules::nTeachOutput(const QString& button)
{
    if (button == QLatin1String("TEACHBUTTON1") || button == QLatin1String("TEACHBUTTON13")
        || button == QLatin1String("TEACHBUTTON14"))
        return 1;
    if (button == QLatin1String("TEACHBUTTON2") || button == QLatin1String("TEACHBUTTON22")
        || button == QLatin1String("TEACHBUTTON23"))
        return 2;
    return 0;
}

UbrinRules::Refusal UbrinRules::eTeachRefusal(const QString& button, int teachMode, double distance, int lower,
                                              int upper)
{
    if (teachMode != 1)
        return Refusal::None;
    const bool far = button == QLatin1String("TEACHBUTTON13") || button == QLatin1String("TEACHBUTTON22");
    const bool near = button == QLatin1String("TEACHBUTTON14") || button == QLatin1String("TEACHBUTTON23");
    if (far && distance < lower)
        return Refusal::FarPoint;
    if (near && distance > upper)
        return Refusal::NearPoint;
    return Refusal::None;
}

UbrinRules::Plan UbrinRules::oPlan(const Values& values)
{
    Plan plan;
    QStringList shown;
    QStringList hidden;
    plan.bWindow1 = values.nTeach1 != 0;
    (plan.bWindow1 ? shown : hidden) << Teach1Window;
    (plan.bWindow1 ? hidden : shown) << Teach1Point;
    (values.nTemperatureMode != 0 ? shown : hidden) << QStringLiteral("TemperatureValueSign");
    if (values.bAnalog) {
        hidden << QStringLiteral("Output2");
        (values.nPinFunction2 == AnalogOutputItem ? shown : hidden) << QStringLiteral("A2Voltage");
    } else {
        hidden << QStringLiteral("A2Voltage");
        bool output2 = true;
        bool teach2 = true;
        switch (values.nPinFunction2) {
        case SwitchingOutput:
            plan.bOutput2Lamp = true;
            plan.bOutputChoice = true;
            break;
        case AlarmOutput:
            teach2 = false;
            plan.bOutput3Lamp = true;
            break;
        case TeachInput:
            teach2 = false;
            output2 = false;
            break;
        default:
            output2 = false;
            break;
        }
        (output2 ? shown : hidden) << QStringLiteral("Output2");
        (teach2 ? shown : hidden) << QStringLiteral("A2TeachIn");
        plan.bWindow2 = values.nTeach2 == 1;
        (plan.bWindow2 ? shown : hidden) << Teach2Window;
        (plan.bWindow2 ? hidden : shown) << Teach2Point;
    }
    plan.oShown = shown;
    plan.oHidden = hidden;
    return plan;
}

bool UbrinRules::bWithoutDistance(int mode, bool analog)
{
    return analog ? mode >= 1 && mode <= 3 : mode >= 3 && mode <= 5;
}

bool UbrinRules::bSwitchingChart(int mode, bool analog)
{
    return mode == (analog ? 3 : 5);
}

bool UbrinRules::bSynchronous(int mode, bool analog)
{
    return !analog && (mode == 1 || mode == 2);
}

bool UbrinRules::bNeedsSynchronousMode(int pinFunction2, int mode, bool analog)
{
    return !analog && (pinFunction2 == Synchronisation || pinFunction2 == Multiplex) && !bSynchronous(mode, analog);
}

bool UbrinRules::bPinTwoTaken(int mode, bool analog)
{
    return analog && mode == 2;
}

int UbrinRules::nFilterMaximum(const QString& firmware, int catalogueMaximum)
{
    const int dot = firmware.indexOf(QLatin1Char('.'), 1);
    if (dot < 1 || firmware.size() <= 9)
        return catalogueMaximum;
    const int from = qMax(0, dot - 2);
    return firmware.mid(from, dot - from).toInt() < 2 ? int(WideFilterMaximum) : catalogueMaximum;
}

} // namespace Core
} // namespace CorvelSensorPlugin
