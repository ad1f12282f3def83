#include "plugins/IoLinkBrenafamily/BrenaRules.h"

#include "plugins/framework/IoLinkFrame.h"
#include "plugins/framework/iolink/IoLinkExchange.h"

#include <QCoreApplication>

namespace CorvelSensorPlugin {
namespace Core {

namespace {
constexpr int RestartIndex = 0x41;
constexpr int ProductNameIndex = 0x12;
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
    schedule.nWritePauseMs = 100;
    schedule.nResultPauseMs = 70;
    schedule.dAnswerTimeoutMs = 3000.0;
    schedule.nIdentityPolls = 2;
    schedule.nIdentityPauseMs = 50;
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
    return familyCode + (modelNumber <= ModelSimpleMaximum ? QLatin1String("_BASIC") : QLatin1String("_ADVANCED"));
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

std::vector<std::string> BrenaRules::oResyncFrames()
{
    std::vector<std::string> frames{IoLinkExchange::oFetchFrame()};
    for (const std::string& frame : IoLinkExchange::oStartUpFrames())
        frames.push_back(frame);
    frames.push_back(IoLinkFrame::oReadParameter(ProductNameIndex, 0));
    frames.push_back(IoLinkExchange::oPollFrame());
    frames.push_back(IoLinkExchange::oPollFrame());
    return frames;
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
