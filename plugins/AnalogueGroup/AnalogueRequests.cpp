#include "AnalogueRequests.h"

#include "plugins/framework/ascii/AsciiAnswer.h"
#include "plugins/framework/ascii/AsciiSessionExchange.h"

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

std::string oDigits(int count)
{
    return "{" + std::to_string(count) + "," + std::to_string(count) + "}";
}

} // namespace

AsciiRequest AnalogueRequests::oStatus(const AnalogueFamily& family)
{
    return AsciiRequest::oFramed(family.oStatusPayload, "/[0-9A-F]{2,2}0D[0-9A-F]" + oDigits(family.nStatusDigits) + "\\.", 500)
        .withoutLineDelay()
        .withoutCharacterDelay();
}

bool AnalogueRequests::bStatusOf(const AnalogueFamily& family, const AsciiAnswer& answer, int* value, int* state)
{
    if (!answer.bValid())
        return false;
    const std::string& frame = answer.frame();
    const int read = answer.nFrameHex(size_t(family.nValueAt), size_t(family.nValueDigits));
    if (read < 0 || frame.size() < size_t(family.nOutputAt + 2))
        return false;
    *value = read;
    // Two characters that are no decimal number count as 0.
    *state = QString::fromStdString(frame.substr(size_t(family.nOutputAt), 2)).toInt(nullptr, 10);
    return true;
}

AsciiRequest AnalogueRequests::oParameterRead()
{
    return AsciiRequest::oFramed("0g", "/(.*)\\.", 3000).withoutLineDelay();
}

bool AnalogueRequests::bParametersOf(const AnalogueFamily& family, const AsciiAnswer& answer, Parameters* parameters)
{
    if (!answer.bValid())
        return false;
    Parameters read;
    if (family.nThresholdDigits == 4) {
        read.nThreshold = answer.nFrameHex(5, 4);
        read.nType = answer.nFrameHex(9);
        const int mode = answer.nFrameHex(11);
        read.nDelayOn = answer.nFrameHex(13);
        read.nDelayOff = answer.nFrameHex(15);
        if (read.nThreshold < 0 || read.nType < 0 || mode < 0 || read.nDelayOn < 0 || read.nDelayOff < 0)
            return false;
        read.nTeachMode = mode;
    } else {
        read.nThreshold = answer.nFrameHex(5);
        const int state = answer.nFrameHex(7);
        read.nDelayOn = answer.nFrameHex(9);
        read.nDelayOff = answer.nFrameHex(11);
        if (read.nThreshold < 0 || state < 0 || read.nDelayOn < 0 || read.nDelayOff < 0)
            return false;
        // States 0 to 3 name a teach: type = state / 2, teach mode = state mod 2.
        read.nType = state <= 3 ? state / 2 : 0;
        read.nTeachMode = state <= 3 ? state % 2 : -1;
    }
    *parameters = read;
    return true;
}

AsciiRequest AnalogueRequests::oParameterBlock(const AnalogueFamily& family, const Parameters& parameters, int firmware)
{
    const int teach = qMax(0, parameters.nTeachMode);
    QString payload;
    if (family.nThresholdDigits == 2) {
        payload = QString::asprintf("0G%.2X%.2d%.2X%.2X", parameters.nThreshold, teach + 2 * parameters.nType,
                                    parameters.nDelayOn, parameters.nDelayOff);
    } else {
        const bool shortTail = firmware >= family.nShortTailLowest && firmware <= family.nShortTailHighest;
        payload = QString::asprintf("0G%.4X%.2d%.2d%.2X%.2X00", parameters.nThreshold, parameters.nType, teach,
                                    parameters.nDelayOn, parameters.nDelayOff)
                  + QString(shortTail ? 6 : 14, QLatin1Char('0'));
    }
    return AsciiRequest::oFramed(payload.toStdString(), "/010MG[0-9A-Z]{2,2}\\.", 3000).withoutLineDelay();
}

AsciiRequest AnalogueRequests::oThresholdWrite(const AnalogueFamily& family, int value)
{
    const QString payload = family.nThresholdDigits == 2 ? QString::asprintf("0S%.2X", value)
                                                         : QString::asprintf("0S%.4X", value);
    return AsciiRequest::oFramed(payload.toStdString(),
                                 family.bThresholdConfirmed ? "/010MS[0-9A-Z]{2,2}\\." : "/(.*)\\.",
                                 family.nThresholdTimeoutMs)
        .withoutLineDelay();
}

AsciiRequest AnalogueRequests::oVersion(const AnalogueFamily& family)
{
    AsciiRequest request = AsciiRequest::oFramed("0V", "/070V8[0-9A-Z]:[0-9A-F]{6,6}\\.", family.nVersionTimeoutMs)
                               .withoutLineDelay();
    if (!family.bVersionCharacterDelay)
        request.withoutCharacterDelay();
    return request;
}

int AnalogueRequests::nTeachMode(const AnalogueFamily& family, const QString& id)
{
    static const char* const kPotentiometer[] = {"1minuspotifunction", "1pluspotifunction", "16minuspotifunction",
                                                 "16pluspotifunction"};
    for (int k = 0; k < 4; ++k) {
        if (id == QLatin1String(kPotentiometer[k]))
            return 10 + k;
    }
    for (size_t k = 0; k < family.oTeachButtons.size(); ++k) {
        const auto& button = family.oTeachButtons[k];
        if (id == QLatin1String(button.first))
            return family.bTeachByTypeAndMode ? 2 * button.second.second + button.second.first : int(k);
    }
    return -1;
}

AsciiRequest AnalogueRequests::oTeach(const AnalogueFamily& family, int mode)
{
    return AsciiRequest::oFramed(QString::asprintf("0T%.2d", mode).toStdString(),
                                 "/[0-9A-Z]{2,2}0MT[0-9A-Z]" + oDigits(family.nTeachAnswerDigits) + "\\.", 3000)
        .withoutLineDelay()
        .withoutCharacterDelay();
}

} // namespace Core
} // namespace CorvelSensorPlugin
