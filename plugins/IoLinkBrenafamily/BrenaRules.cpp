#include "plugins/IoLinkBrenafamily/BrenaRules.h"

#include "plugins/framework/iolink/IoLinkFrame.h"
#include "plugins/framework/iolink/IoLinkExchange.h"

#include <QCoreApplication>

namespace CorvelSensorPlugin {
namespace Core {

namespace {
constexpr int RestartIndex = 0x41;
constexpr int OneByteFrame = 6;

bool bCountedFromOne(const QString& id)
{
    return id == QLatin1String("Mode") || id == QLatin1String("DisplayMode") || id == QLatin1String("microSD");
}

// The last three characters of text are digits.
bool bEndsInThreeDigits(const QString& text)
{
    if (text.size() < 3)
        return false;
    for (int i = text.size() - 3; i < text.size(); ++i) {
        if (text.at(i) < QLatin1Char('0') || text.at(i) > QLatin1Char('9'))
            return false;
    }
    return true;
}

bool bSkipsSignalItem(const QString& id, const QString& variantName)
{
    return id == QLatin1String("Signalausgang") && variantName == QLatin1String("Tolvo_BASIC");
}
} // namespace

IoLinkSchedule BrenaRules::oSchedule()
{
    IoLinkSchedule schedule;
    schedule.nReadPauseMs = 50;
    schedule.nPollCount = 2;
    schedule.nPollPauseMs = 70;
    schedule.nFetchPauseMs = 70;
    schedule.nResultPauseMs = 70;
    schedule.dAnswerTimeoutMs = 3000.0;
    schedule.bIdentityLeadingFetch = true;
    schedule.nStartUpPauseMs = 50;
    return schedule;
}

int BrenaRules::nModelNumber(const QString& sensorNumber)
{
    const QString number = sensorNumber.trimmed();
    return bEndsInThreeDigits(number) ? number.right(3).toInt() : 0;
}

bool BrenaRules::bIdentityMatches(const QString& sensorNumber, const QString& familyCode)
{
    const QString number = sensorNumber.trimmed();
    return !familyCode.isEmpty() && number.startsWith(familyCode) && number.size() >= familyCode.size() + 3
        && bEndsInThreeDigits(number);
}

QString BrenaRules::oVariantName(const QString& familyCode, int modelNumber)
{
    if (modelNumber <= ModelSimpleMaximum)
        return QString();
    if (familyCode == QLatin1String("Tolvo"))
        return modelNumber >= 612 && modelNumber <= 614 ? QStringLiteral("Tolvo_ADVANCED") : QStringLiteral("Tolvo_BASIC");
    if (familyCode == QLatin1String("Brena"))
        return modelNumber >= 611 && modelNumber <= 642 ? QStringLiteral("Brena_ADVANCED") : QStringLiteral("Brena_BASIC");
    return QString();
}

BrenaRules::Visibility BrenaRules::oModelVisibility(const QString& familyCode, const QString& sensorName,
                                                    int modelNumber, const QString& deviceLetter)
{
    Visibility visibility;
    const QStringList mutingRows = {"MutingSettings", "Mutingdauer", "Bandstopp", "MutingEnable",
                                    "MutingendeFreiwerden", "PartiellesMuting", "FullMutingEnable", "Lamp",
                                    "Override", "MutingCategory", "Muting"};
    if (modelNumber <= ModelSimpleMaximum) {
        visibility.oHidden = QStringList{"ParametrizationReadOnly", "EdmEnable", "Kaskadierung", "Richtungsvorgabe",
                                         "MutingCustom", "Blanking", "Mode", "ExpertSettings", "Leuchtmelder",
                                         "microSD", "DisplaySettings"}
            + mutingRows;
        visibility.bMuting = false;
        visibility.bBlanking = false;
        return visibility;
    }
    visibility.oShown = mutingRows;
    visibility.oHidden << QStringLiteral("MutingCustom");
    (deviceLetter == QLatin1String("A") ? visibility.oShown : visibility.oHidden) << QStringLiteral("ParametrizationReadOnly");
    visibility.oShown << QStringLiteral("Kaskadierung") << QStringLiteral("DisplaySettings");
    (sensorName == QLatin1String("Brena") ? visibility.oShown : visibility.oHidden)
        << QStringLiteral("Blanking") << QStringLiteral("Mode");
    const QString variant = oVariantName(familyCode, modelNumber);
    if (variant == QLatin1String("Tolvo_ADVANCED") || variant == QLatin1String("Brena_BASIC")) {
        visibility.bBlanking = false;
        visibility.oHidden << QStringLiteral("Blanking") << QStringLiteral("Mode");
    } else if (variant == QLatin1String("Tolvo_BASIC")) {
        visibility.bMuting = false;
        visibility.bBlanking = false;
        visibility.oHidden << QStringList{"Blanking", "Mode", "Richtungsvorgabe", "MutingCustom", "Leuchtmelder",
                                          "microSD", "microSDCardStateReadOnly", "ProcessDataType", "Kaskadierung",
                                          "DisplaySettings"}
                                  + mutingRows;
    }
    // A row shown first and hidden later ends hidden.
    for (const QString& id : visibility.oHidden)
        visibility.oShown.removeAll(id);
    return visibility;
}

BrenaRules::Dependencies BrenaRules::oDependencies(const QString& changedId, const QHash<QString, int>& values,
                                                   int modelNumber, bool muting, bool blanking,
                                                   const QString& deviceLetter)
{
    Dependencies rules;
    if (modelNumber <= ModelSimpleMaximum || !muting)
        return rules;
    rules.oShown = QStringList{"MutingSettings", "Richtungsvorgabe", "Bandstopp", "MutingendeFreiwerden",
                               "MutingEnable", "FullMutingEnable"};
    const bool cascading = values.value(QStringLiteral("Kaskadierung")) == 1;
    if (cascading) {
        rules.oHidden << QStringLiteral("MutingEnable") << QStringLiteral("Bandstopp") << QStringLiteral("FullMutingEnable")
                      << QStringLiteral("Muting");
        rules.oShown << QStringLiteral("MutingCustom");
    } else {
        rules.oHidden << QStringLiteral("MutingCustom");
        rules.oShown << QStringLiteral("Muting");
    }
    const QString mutingId = cascading ? QStringLiteral("MutingCustom") : QStringLiteral("Muting");
    const int mode = values.value(mutingId);
    switch (mode) {
    case 0:
        rules.oHidden << QStringLiteral("MutingSettings");
        break;
    case 1:
        rules.oHidden << QStringLiteral("Richtungsvorgabe");
        break;
    case 2:
        rules.oHidden << QStringLiteral("Richtungsvorgabe") << QStringLiteral("MutingendeFreiwerden");
        break;
    case 3:
    case 4:
        if (!cascading)
            rules.oHidden << QStringLiteral("MutingEnable") << QStringLiteral("Bandstopp")
                          << QStringLiteral("FullMutingEnable");
        break;
    default:
        break;
    }
    const int lastRestarting = cascading ? 2 : 4;
    if (changedId == mutingId && mode >= 1 && mode <= lastRestarting)
        rules.oValues.append({QStringLiteral("Wiederanlaufsperre"), 1});
    if (blanking && values.contains(QStringLiteral("Mode"))) {
        const int blankingMode = values.value(QStringLiteral("Mode"));
        if (blankingMode > 0 && values.value(QStringLiteral("Muting")) > 0) {
            for (const QString& id : {QStringLiteral("PartiellesMuting"), QStringLiteral("FullMutingEnable")}) {
                if (values.value(id) > 0)
                    rules.oValues.append({id, 0});
            }
        }
        rules.oHidden << QStringLiteral("FloatingBlankingValReadOnly") << QStringLiteral("ReducedResolutionVal");
        if (deviceLetter != QLatin1String("A") && blankingMode == 1) {
            rules.oHidden.removeAll(QStringLiteral("ReducedResolutionVal"));
            rules.oShown << QStringLiteral("ReducedResolutionVal");
            rules.nReducedResolutionMaximum = 8;
        } else if (deviceLetter != QLatin1String("A") && blankingMode == 4) {
            rules.oHidden.removeAll(QStringLiteral("FloatingBlankingValReadOnly"));
            rules.oShown << QStringLiteral("FloatingBlankingValReadOnly");
        }
    }
    for (const QString& id : rules.oHidden)
        rules.oShown.removeAll(id);
    return rules;
}

int BrenaRules::nDefaultBeamCount(const QString& sensorName)
{
    return sensorName == QLatin1String("Tolvo") ? 4 : 15;
}

qint64 BrenaRules::nEnumToDevice(const QString& id, int index, const QString& variantName)
{
    if (bCountedFromOne(id))
        return index + 1;
    if (bSkipsSignalItem(id, variantName) && index > 2)
        return index + 1;
    return index;
}

int BrenaRules::nEnumFromDevice(const QString& id, qint64 number, const QString& variantName)
{
    if (bCountedFromOne(id))
        return int(number) - 1;
    if (bSkipsSignalItem(id, variantName) && number > 3)
        return int(number) - 1;
    return int(number);
}

QStringList BrenaRules::oSignalOutputNames(const QStringList& names, const QString& variantName)
{
    QStringList offered = names;
    if (variantName == QLatin1String("Tolvo_BASIC") && offered.size() > 3)
        offered.removeAt(3);
    return offered;
}

int BrenaRules::nProgressMaximum(int modelNumber, const QString& variantName)
{
    if (modelNumber <= ModelSimpleMaximum)
        return 150;
    return variantName == QLatin1String("Tolvo_BASIC") ? 350 : 580;
}

int BrenaRules::nResetProgressMaximum(int modelNumber, const QString& variantName)
{
    return modelNumber <= ModelSimpleMaximum ? 180 : nProgressMaximum(modelNumber, variantName);
}

bool BrenaRules::bPasswordNumber(const QString& text, qint64* number, QString* error)
{
    const QString trimmed = text.trimmed();
    bool ok = !trimmed.isEmpty();
    for (const QChar c : trimmed)
        ok = ok && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    const int value = ok ? trimmed.toInt(&ok) : -1;
    if (!ok || value < 0 || value > PasswordMaximum) {
        *error = QCoreApplication::translate("SensorWindow", "A password is a number from 0 to %1.").arg(PasswordMaximum);
        return false;
    }
    *number = value;
    return true;
}

std::string BrenaRules::oRestartFrame(bool save)
{
    return IoLinkFrame::oWriteParameter(RestartIndex, 0, OneByteFrame, save ? 1 : 2);
}

std::vector<std::string> BrenaRules::oOfflineFrames()
{
    return {IoLinkFrame::oBuild(IoLinkFrame::MasterStartUp2, std::string(1, '\0')),
            IoLinkFrame::oBuild(IoLinkFrame::MasterStartUp1, std::string("\x09\x00", 2))};
}

BrenaRules::PasswordReaction BrenaRules::ePasswordReaction(bool done, int code, int deviceState)
{
    if (done || code == 0x802A)
        return PasswordReaction::Accepted;
    if (code < 0)
        return PasswordReaction::Unanswered;
    if (code == 0x8023)
        return PasswordReaction::Denied;
    if (code == 0x8040 || code == 0x8035)
        return deviceState == 2 ? PasswordReaction::Ignored : PasswordReaction::Incorrect;
    return PasswordReaction::Refused;
}

} // namespace Core
} // namespace CorvelSensorPlugin
