#include "plugins/IoLinkEskarfamily/protocol/EskarModelOptions.h"

#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

namespace {
// The maker's model designations.
const QChar LineOneLetter = QLatin1Char('L');
const QChar LineTwoLetter = QLatin1Char('C');
const QLatin1String AnalogTeachModel("380");       // line 1, variant 8: taught by distance points
const QLatin1String LaserClassModel("460");        // line 1: has the laser-class setting in any case
const QStringList NoDisplayModels{"050", "060", "150", "160", "250", "260", "350", "360"};
const QStringList LineTwoNoDisplayModels{"105", "205"};
const QLatin1String LorvexModel("190");            // line 2
const QLatin1String LorvexDesignation("Lorvex");   // its sensor number
const QStringList AnalogSimulationEndings{"11", "12", "41", "42"};

struct Constants
{
    QChar cFirst;
    double dJumpMaximum;  // and the third limit
    double dJumpMinimum;
    double dResolution;   // and the window minimum
};
const Constants ModelConstants[] = {{QLatin1Char('0'), 50, 0.003, 0.002},
                                    {QLatin1Char('1'), 200, 0.005, 0.003},
                                    {QLatin1Char('2'), 300, 0.006, 0.004},
                                    {QLatin1Char('3'), 600, 0.008, 0.005},
                                    {QLatin1Char('4'), 850, 0.008, 0.005}};

void vSet(EskarModelOptions::Options* options, const QStringList& ids, bool visible)
{
    for (const QString& id : ids)
        options->oVisibility.append(qMakePair(id, visible));
}

QChar cFirst(const QString& text)
{
    return text.isEmpty() ? QChar() : text.at(0);
}
} // namespace

bool EskarModelOptions::bModelCode(const QString& productName, QString* code)
{
    const int length = productName.size();
    if (length < 7)
        return false;
    if (code)
        *code = length == 7 ? productName.right(3) : length >= 10 ? productName.mid(4, 3) : QString();
    return true;
}

int EskarModelOptions::nModelLine(const QString& productName)
{
    const QChar letter = productName.size() > 2 ? productName.at(2) : QChar();
    return letter == LineOneLetter ? 1 : letter == LineTwoLetter ? 2 : 0;
}

EskarModelOptions::Options EskarModelOptions::oApplied(const QString& productName,
                                                       const QVector<RangeEntry>& sensors,
                                                       const Options& previous, bool* recognised)
{
    Options options = previous;
    options.bAnalogOutput = false;
    options.bAnalogTeach = false;
    if (recognised)
        *recognised = false;
    QString code;
    if (!bModelCode(productName, &code))
        return options;
    const RangeEntry* entry = nullptr;
    for (const RangeEntry& candidate : sensors) {
        if (cFirst(candidate.oId3) == cFirst(code)) {
            entry = &candidate;
            break;
        }
    }
    if (!entry)
        return options;
    if (recognised)
        *recognised = true;
    options.oVisibility.clear();
    options.oModelCode = code;
    options.bPdfDisabled = true;
    options.bBluetooth = true;
    options.bBluetoothEntry0 = false;

    const int line = nModelLine(productName);
    const QChar variant = code.size() > 1 ? code.at(1) : QChar();
    const bool profileVariant = variant == QLatin1Char('1') || variant == QLatin1Char('4');
    if (line != 0) {
        const bool withProfile = profileVariant || (line == 1 && variant == QLatin1Char('8'));
        options.bWordList = withProfile;
        options.bAnalogOutput = withProfile;
        options.nPdfAction = withProfile ? 1 : 0;
        if (line == 1 && variant == QLatin1Char('8')) {
            vSet(&options, {"DisplayRotate", "DisplayMode", "Bluetooth", "Output2Settings", "PinFunctionA2"}, false);
            options.bBluetooth = false;
            if (code == AnalogTeachModel)
                options.bAnalogTeach = true;
        }
        options.bLaserClass = !(variant == QLatin1Char('4') || variant == QLatin1Char('6'))
            || (line == 1 && code == LaserClassModel);
        vSet(&options, {"LaserClass"}, options.bLaserClass);
    }

    const QStringList analogSimulation{"analogOutputMode", "SimulaionAnalogVoltage", "SimulaionAnalogCurrent"};
    if (options.bAnalogOutput) {
        options.bAnalogSimulation = false;
        vSet(&options, {"AnalogMode", "AnalogSubt"}, true);
        vSet(&options, QStringList{"PinFunctionA2", "Output2Settings"} + analogSimulation, false);
        for (const QString& ending : AnalogSimulationEndings) {
            if (code.endsWith(ending)) {
                vSet(&options, analogSimulation, true);
                options.bAnalogSimulation = true;
            }
        }
    } else {
        vSet(&options, {"AnalogMode", "AnalogSubt"}, false);
        vSet(&options, {"PinFunctionA2", "Output2Settings"}, true);
    }

    const QStringList displayIds{"LanguageDevice", "DisplayRotate", "DisplayMode", "Bluetooth"};
    if (NoDisplayModels.contains(code)) {
        vSet(&options, displayIds, false);
        options.bBluetooth = false;
    }
    if (options.bAnalogTeach)
        vSet(&options, QStringList{"AnalogMode", "AnalogSubt"} + analogSimulation, true);
    if (line == 2 && LineTwoNoDisplayModels.contains(code)) {
        vSet(&options, displayIds, false);
        options.bBluetooth = false;
    }
    if (line == 2 && code == LorvexModel) {
        options.bBluetoothEntry0 = true;
        vSet(&options, {"Bluetooth"}, false);
        options.bBluetooth = false;
    }

    options.dMaximumRange = entry->oMaxRange.toInt();
    options.dMinimumRange = entry->oMinRange.toInt();
    for (const Constants& constants : ModelConstants) {
        if (constants.cFirst == cFirst(code)) {
            options.dJumpMaximum = options.dThirdLimit = constants.dJumpMaximum;
            options.dJumpMinimum = constants.dJumpMinimum;
            options.dResolution = options.dWindowMinimum = constants.dResolution;
        }
    }
    return options;
}

bool EskarModelOptions::bHidesBluetooth(const QString& sensorNumber)
{
    return sensorNumber == LorvexDesignation;
}

QVector<EskarModelOptions::Limit> EskarModelOptions::oEditingLimits(const Options& o)
{
    QVector<Limit> limits;
    for (const char* output : {"1", "2"}) {
        const QString n = QLatin1String(output);
        limits.append({"HysteresisA" + n, o.dResolution, o.dThirdLimit, false});
        limits.append({"LowerThresholdA" + n, o.dWindowMinimum, o.dJumpMaximum, false});
        limits.append({"UpperThresholdA" + n, o.dWindowMinimum, o.dJumpMaximum, false});
        limits.append({"SwitchingThresholdA" + n, o.dMinimumRange, o.dMaximumRange, false});
        limits.append({"SSC" + n + "JumpHeightMax", o.dJumpMinimum, o.dJumpMaximum, false});
        limits.append({"SSC" + n + "JumpHeightMin", o.dJumpMinimum, o.dJumpMaximum, false});
        limits.append({"SSC" + n + "DistanceWindow", o.dWindowMinimum, 10.0, false});
        limits.append({"SSC" + n + "IntensitySwitchPoint", 1.0, 1000000.0, true});
    }
    limits.append({QStringLiteral("DesiredValue"), 0.0, o.dMaximumRange, false});
    return limits;
}

} // namespace Core
} // namespace CorvelSensorPlugin
