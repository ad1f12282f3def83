#include "FennoCommands.h"

#include <QCoreApplication>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

std::string hex4(int value)
{
    return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0')).toUpper().toStdString();
}

QString tr(const char* text)
{
    return QCoreApplication::translate("FennoCommands", text);
}

// Teach and assignment requests wait this much longer for the sensor.
constexpr int kTeachExtraMs = 800;
const char kAssignmentPattern[] = "/[0-9A-F]{2,2}0M0O0A[0-9A-Za-z]{8,8}\\.";

// A value for a four-digit hexadecimal field, truncated to a whole number; -1 when it does not fit.
int fourDigits(double value, QString* problem)
{
    const long long whole = static_cast<long long>(value);
    if (value < 0 || whole > 0xFFFF) {
        if (problem)
            *problem = tr("%1 does not fit the sensor's register (0 to 65535); nothing was sent.").arg(value);
        return -1;
    }
    return int(whole);
}

} // namespace

AsciiRequest FennoCommands::oReadExpertMenu()
{
    return AsciiRequest::oFramed("0E0", "/040M0E0[01][0-9A-F]{2,2}.");
}

AsciiRequest FennoCommands::oWriteExpertMenu(int on)
{
    return AsciiRequest::oEchoed("0E0" + std::string(1, on ? '1' : '0'));
}

AsciiRequest FennoCommands::oReadPinConfiguration(char output)
{
    return AsciiRequest::oFramed(std::string("0p0") + output, "0M0p0[0-9A-F]{8,8}.");
}

AsciiRequest FennoCommands::oWritePinConfiguration(char output, int function, int inputFunction, int npnPnp,
                                                   int noNc, int inputMode)
{
    std::string payload = std::string("0p0") + output;
    for (int field : {function, inputFunction, npnPnp, noNc, inputMode})
        payload += field < 0 ? std::string("x") : std::to_string(field);
    return AsciiRequest::oFramed(payload, "0M0p0[0-9A-F]{8,8}.");
}

AsciiRequest FennoCommands::oReadSwitchingDelay(bool on, char output)
{
    const char letter = on ? 'j' : 'k';
    return AsciiRequest::oFramed(std::string("0O0") + letter + output,
                                 std::string("/090M0O0") + letter + "[0-9]{1,1}[0-9A-F]{6,6}.");
}

AsciiRequest FennoCommands::oReadImpulseLength(char output)
{
    return AsciiRequest::oFramed(std::string("0O0l") + output, "/090M0O0l[1-9]{1,1}[0-9A-F]{6,6}\\.");
}

AsciiRequest FennoCommands::oWriteSwitchingDelay(bool on, char output, double value, QString* problem)
{
    const int field = fourDigits(value, problem);
    if (field < 0)
        return AsciiRequest();
    return AsciiRequest::oEchoed(std::string("0O0") + (on ? 'j' : 'k') + output + hex4(field));
}

AsciiRequest FennoCommands::oWriteImpulseLength(char output, double value, QString* problem)
{
    const int field = fourDigits(value, problem);
    if (field < 0)
        return AsciiRequest();
    return AsciiRequest::oEchoed(std::string("0O0l") + output + hex4(field));
}

AsciiRequest FennoCommands::oReadSenderLight()
{
    return AsciiRequest::oFramed("0L0", "/040M0L0[0-9]{1,1}[0-9A-F]{2,2}\\.");
}

AsciiRequest FennoCommands::oWriteSenderLight(int value)
{
    return AsciiRequest::oFixed("/020L0" + std::to_string(value) + "qq.",
                                "/[0-9]{2,2}0M0L0[0-9A-Z]{1,1}[0-9A-F]{2,2}\\.");
}

AsciiRequest FennoCommands::oReadOperationMode()
{
    return AsciiRequest::oFramed("0M0", "/040M0M0[0-2]{1,1}[0-9A-F]{2,2}\\.");
}

AsciiRequest FennoCommands::oWriteOperationMode(int code)
{
    return AsciiRequest::oFixed("/020M0" + std::to_string(code) + "qq.",
                                "/[0-9]{2,2}0M0M0[0-9A-Z]{1,1}[0-9A-F]{2,2}\\.");
}

AsciiRequest FennoCommands::oReadFilter()
{
    return AsciiRequest::oFramed("0F0", "/040M0F0[0-9A-C]{1,1}[0-9A-F]{2,2}\\.");
}

AsciiRequest FennoCommands::oWriteFilter(int value)
{
    return AsciiRequest::oEchoed("0F0" + QString::number(value, 16).toUpper().toStdString());
}

AsciiRequest FennoCommands::oFyrnMode(bool on)
{
    return AsciiRequest::oEchoed(std::string("0J0") + (on ? '1' : '0'));
}

AsciiRequest FennoCommands::oReadThreshold(char output, char channel)
{
    const std::string payload = std::string("0O0a") + output + channel;
    return AsciiRequest::oFramed(payload, "/[0-9A-F]{2,2}0M" + payload + "[0-9A-F]{18,18}\\.");
}

AsciiRequest FennoCommands::oWriteThreshold(char output, char channel, const std::string& pair)
{
    return AsciiRequest::oEchoed(std::string("0O0a") + output + channel + pair);
}

AsciiRequest FennoCommands::oReadWindowSize(char output, char reg)
{
    return AsciiRequest::oFramed(std::string("0O0") + reg + output, "/090M0O0[bcde]{1,1}[1-9]{1,1}[0-9A-F]{6,6}\\.");
}

AsciiRequest FennoCommands::oWriteWindowSize(char output, char reg, int value, QString* problem)
{
    const int field = fourDigits(value, problem);
    if (field < 0)
        return AsciiRequest();
    return AsciiRequest::oEchoed(std::string("0O0") + reg + output + hex4(field));
}

AsciiRequest FennoCommands::oReadRgbWindowSize(char output, char colour)
{
    return AsciiRequest::oFramed(std::string("0O0c") + output + colour, "/0A0M0O0c[1-9]{1,1}[0-9A-Z]{7,7}\\.");
}

AsciiRequest FennoCommands::oWriteRgbWindowSize(char output, char reg, char colour, int value, QString* problem)
{
    const int field = fourDigits(value, problem);
    if (field < 0)
        return AsciiRequest();
    return AsciiRequest::oEchoed(std::string("0O0") + reg + output + colour + hex4(field));
}

AsciiRequest FennoCommands::oTeachWindow(char output, int kind)
{
    return AsciiRequest::oEchoed(std::string("0O0a") + output + char('0' + kind), kTeachExtraMs);
}

AsciiRequest FennoCommands::oTeachAssignment(char output)
{
    AsciiRequest request = AsciiRequest::oFramed(std::string("0O0A") + output + '0',
                                                 "/[0-9A-F]{2,2}0M0O0A[0-9]{1,1}0[0-9A-F]{2,2}\\.", kTeachExtraMs);
    request.withoutCharacterDelay();
    return request;
}

AsciiRequest FennoCommands::oReadAssignmentValue(char output, char colour)
{
    return AsciiRequest::oFramed(std::string("0O0A") + output + colour, kAssignmentPattern, kTeachExtraMs);
}

AsciiRequest FennoCommands::oWriteAssignmentValue(char output, char colour, int value, QString* problem)
{
    const int field = fourDigits(value, problem);
    if (field < 0)
        return AsciiRequest();
    return AsciiRequest::oFramed(std::string("0O0A") + output + colour + hex4(field), kAssignmentPattern, kTeachExtraMs);
}

int FennoCommands::nWindowSizeOf(const AsciiAnswer& answer)
{
    return answer.bValid() ? nHexAt(answer.payload(), 7, 4) : -1;
}

int FennoCommands::nColourValueOf(const AsciiAnswer& answer)
{
    return answer.bValid() ? nHexAt(answer.payload(), 8, 4) : -1;
}

std::string FennoCommands::oPairOf(const AsciiAnswer& answer)
{
    if (!answer.bValid() || answer.payload().size() < 24)
        return std::string();
    const std::string pair = answer.payload().substr(8, 16);
    for (std::size_t at = 0; at < pair.size(); at += 4) {
        if (nHexAt(pair, at, 4) < 0)
            return std::string();
    }
    return pair;
}

int FennoCommands::nModeCode(int item, int firmwareCode)
{
    if (firmwareCode <= 18)
        return item;
    switch (item) {
    case 0:
        return 2;
    case 1:
        return 0;
    case 2:
        return 1;
    default:
        return -1;
    }
}

int FennoCommands::nModeItem(int code, int firmwareCode)
{
    if (firmwareCode < 19)
        return code;
    switch (code) {
    case 0:
        return 1;
    case 1:
        return 2;
    case 2:
        return 0;
    default:
        return -1;
    }
}

int FennoCommands::nFirmwareCode(const AsciiAnswer& version)
{
    const int code = nHexAt(version.payload(), 2, 2);
    return code < 0 ? 0 : code;
}

int FennoCommands::nDecimalAt(const std::string& payload, std::size_t position)
{
    if (payload.size() <= position || payload[position] < '0' || payload[position] > '9')
        return -1;
    return payload[position] - '0';
}

int FennoCommands::nHexAt(const std::string& payload, std::size_t position, std::size_t digits)
{
    if (payload.size() < position + digits)
        return -1;
    int value = 0;
    for (std::size_t i = position; i < position + digits; ++i) {
        const char c = payload[i];
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

AsciiSessionExchange::Commands FennoCommands::oRegisterTable(std::function<int()> firmwareCode)
{
    using Read = AsciiSessionExchange::Read;
    // A value read at a payload position, hexadecimal with `digits` digits or one decimal digit.
    const auto at = [](std::size_t position, std::size_t digits, bool decimal) {
        return [=](const AsciiAnswer& answer, QVariant* value) {
            const int number = decimal ? nDecimalAt(answer.payload(), position)
                                       : nHexAt(answer.payload(), position, digits);
            if (number < 0)
                return false;
            *value = number;
            return true;
        };
    };
    AsciiSessionExchange::Commands commands;
    commands.fRead = [at, firmwareCode](const QString& id, Read* read) {
        const int entry = id.toInt();
        if (entry >= OnDelay1 && entry < Impulse1 + 3) {
            const char output = char('1' + (entry - OnDelay1) % 3);
            read->oRequest = entry >= Impulse1 ? oReadImpulseLength(output)
                                               : oReadSwitchingDelay(entry < OffDelay1, output);
            read->fValue = at(7, 4, false);
            return true;
        }
        switch (entry) {
        case ExpertMenu:
            read->oRequest = oReadExpertMenu();
            read->fValue = at(5, 1, true);
            return true;
        case SenderLight:
            read->oRequest = oReadSenderLight();
            read->fValue = at(5, 1, false);
            return true;
        case Filter:
            read->oRequest = oReadFilter();
            read->fValue = at(5, 1, false);
            return true;
        case OperationMode:
            read->oRequest = oReadOperationMode();
            read->fValue = [firmwareCode](const AsciiAnswer& answer, QVariant* value) {
                const int item = nModeItem(nHexAt(answer.payload(), 5, 1), firmwareCode ? firmwareCode() : 20);
                if (item < 0)
                    return false;
                *value = item;
                return true;
            };
            return true;
        default:
            return false;
        }
    };
    commands.fWrite = [firmwareCode](const QString& id, const QVariant& value, AsciiRequest* request,
                                     QString* problem) {
        const int entry = id.toInt();
        if (entry >= OnDelay1 && entry < Impulse1 + 3) {
            const char output = char('1' + (entry - OnDelay1) % 3);
            *request = entry >= Impulse1 ? oWriteImpulseLength(output, value.toDouble(), problem)
                                         : oWriteSwitchingDelay(entry < OffDelay1, output, value.toDouble(), problem);
            return request->bValid();
        }
        switch (entry) {
        case ExpertMenu:
            *request = oWriteExpertMenu(value.toInt());
            return true;
        case SenderLight:
            *request = oWriteSenderLight(value.toInt());
            return true;
        case Filter:
            *request = oWriteFilter(value.toInt());
            return true;
        case OperationMode: {
            const int code = nModeCode(value.toInt(), firmwareCode ? firmwareCode() : 20);
            if (code < 0)
                return false;
            *request = oWriteOperationMode(code);
            return true;
        }
        default:
            return false;
        }
    };
    commands.fCommand = [](SessionExchange::Command command, AsciiRequest* request) {
        if (command != SessionExchange::Command::FactoryReset)
            return false;
        *request = AsciiSessionExchange::oFactoryResetRequest();
        return true;
    };
    return commands;
}

} // namespace Core
} // namespace CorvelSensorPlugin
