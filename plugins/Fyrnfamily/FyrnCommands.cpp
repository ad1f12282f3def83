#include "FyrnCommands.h"

#include "plugins/framework-alt/serial/OnOffValueRequest.h"

#include <cctype>
#include <cstdio>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// The threshold block: a block of 52 characters per output from position 2, thirteen fields of
// four hexadecimal digits; the last field read ends at 154.
constexpr std::size_t kBlockAt = 2;
constexpr std::size_t kBlockSize = 52;
constexpr std::size_t kFieldSize = 4;
constexpr std::size_t kThresholdsNeed = 154;
// The output configuration: one code of two characters per output from position 142.
constexpr std::size_t kConfigurationNeed = 146;
constexpr std::size_t kCodesAt = 142;

std::string digits2(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.2d", value);
    return text;
}

// A hexadecimal number of the whole text (-1 when it is empty or holds another character).
int nHex(const std::string& text)
{
    if (text.empty())
        return -1;
    int value = 0;
    for (char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return -1;
        value = value * 16 + (std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::toupper(c) - 'A' + 10);
    }
    return value;
}

// A decimal number as far as its digits go from the start (0 when it begins with none).
int nLeadingDecimal(const std::string& text)
{
    int value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            break;
        value = value * 10 + (c - '0');
    }
    return value;
}

int nDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : 0;
}

struct EditRow
{
    const char* pcId;
    FyrnCommands::Edit oEdit;
};

using Kind = FyrnCommands::Edit::Kind;
const EditRow kEdits[] = {
    {"Out1WindowWidth", {Kind::WindowWidth, 0, 0}},
    {"Out2WindowWidth", {Kind::WindowWidth, 1, 0}},
    {"Out3WindowWidth", {Kind::WindowWidth, 2, 0}},
    {"Out2Enabled", {Kind::Enable, 1, 0}},
    {"Out3Enabled", {Kind::Enable, 2, 0}},
    {"TeachOut1NO", {Kind::Teach, 1, 0}},
    {"TeachOut1NC", {Kind::Teach, 1, 1}},
    {"TeachOut1PostTeach", {Kind::Teach, 1, 2}},
    {"TeachOut2NO", {Kind::Teach, 2, 0}},
    {"TeachOut2NC", {Kind::Teach, 2, 1}},
    {"TeachOut2PostTeach", {Kind::Teach, 2, 2}},
    {"TeachOut3NO", {Kind::Teach, 3, 0}},
    {"TeachOut3NC", {Kind::Teach, 3, 1}},
    {"TeachOut3PostTeach", {Kind::Teach, 3, 2}},
    {"ON", {Kind::OnOff, 1, 0}},
    {"OFF", {Kind::OnOff, 0, 0}},
};

} // namespace

std::optional<FyrnCommands::Edit> FyrnCommands::oEdit(const QString& id)
{
    for (const EditRow& row : kEdits) {
        if (id == QLatin1String(row.pcId))
            return row.oEdit;
    }
    return std::nullopt;
}

AsciiRequest FyrnCommands::oEditRequest(const Edit& edit, int value, bool newGeneration)
{
    switch (edit.eKind) {
    case Kind::WindowWidth:
        return oWindowWidth(edit.nArgument, value);
    case Kind::Enable:
        return oOutputEnable(edit.nArgument, value != 0, newGeneration);
    case Kind::Teach:
        return oTeach(edit.nArgument, edit.nMode);
    case Kind::OnOff:
        return OnOffValueRequest::oRequest(edit.nArgument, value);
    }
    return AsciiRequest();
}

AsciiRequest FyrnCommands::oStatus()
{
    return AsciiRequest::oFramed("0D00", "/[0-9A-F]{2,2}0D[0-9A-F]{18,18}\\.");
}

AsciiRequest FyrnCommands::oAnalogStatus()
{
    return AsciiRequest::oFramed("0D00", "/[0-9A-F]{2,2}0D00[+-]{1,1}[0-9A-Fhl]{6,6}[a-z]{2,2}[0-9A-F]{2,2}\\.");
}

AsciiRequest FyrnCommands::oFactoryReset()
{
    return AsciiRequest::oFramed("0R", "/(.*)\\./(.*)\\./(.*)\\.", 1000);
}

AsciiRequest FyrnCommands::oThresholdBlock()
{
    return AsciiRequest::oFramed("0s", "/[0-9A-F]{2,2}0s[0-9A-F]{1,}\\.");
}

AsciiRequest FyrnCommands::oWindowWidth(int index, int width)
{
    return AsciiRequest::oFramed("0f" + digits2(index) + digits2(width), "/[0-9A-F]{2,2}0Mf[0-3]{2,2}[0-9A-F]{2,2}\\.");
}

AsciiRequest FyrnCommands::oTeach(int output, int mode)
{
    const std::string pattern = "/[0-9A-F]{2,2}0[MX]{1,1}[TN]{1,1}[0-5]{2,2}[0-9A-F]{2,2}\\.";
    if (mode == 2)
        return AsciiRequest::oFramed("0N" + digits2(output), pattern, nTeachExtraMs);
    return AsciiRequest::oFramed("0T0" + std::to_string(2 * (output - 1) + mode), pattern, nTeachExtraMs);
}

char FyrnCommands::cEnableLetter(int index, bool on, bool newGeneration)
{
    if (newGeneration)
        return on ? '7' : 'F';
    if (index == 1)
        return on ? '7' : 'F';
    if (index == 2)
        return on ? '6' : 'E';
    return '\0';
}

AsciiRequest FyrnCommands::oOutputEnable(int index, bool on, bool newGeneration)
{
    std::string payload = "0B" + digits2(index) + "0";
    if (const char letter = cEnableLetter(index, on, newGeneration))
        payload += letter;
    return AsciiRequest::oFramed(payload, "/[0-9A-F]{2,2}0MB0[1-2]{1,1}[0-9A-F]{2,2}\\.");
}

AsciiRequest FyrnCommands::oWindowWidths()
{
    return AsciiRequest::oFramed("0W", "/[0-9A-F]{2,2}0W[0-9A-F]{14,14}\\.");
}

AsciiRequest FyrnCommands::oReadThresholds(int output, int switchingType)
{
    const std::string payload = std::string("0W") + (switchingType != 0 ? "C" : "D") + std::to_string(output % 10);
    return AsciiRequest::oFramed(payload, "/[0-9A-F]{2,2}" + payload + "[0-9A-F]{7,7}\\.");
}

AsciiRequest FyrnCommands::oWriteSaturationThresholds(const std::string& hex)
{
    return AsciiRequest::oEchoed("0O0aS" + hex);
}

AsciiRequest FyrnCommands::oOutputConfiguration()
{
    return AsciiRequest::oFramed("0d", "/(.*)\\.");
}

AsciiRequest FyrnCommands::oConfigurationSwitch(bool on)
{
    return AsciiRequest::oEchoed(on ? "0J01" : "0J00");
}

AsciiRequest FyrnCommands::oPrepareOutputRead(int output)
{
    return AsciiRequest::oEchoed("0O0l" + std::to_string(output) + "0000");
}

AsciiRequest FyrnCommands::oOutputFunctionRead(int output)
{
    return AsciiRequest::oFramed("0p0" + std::to_string(output), "0M0p0[0-9A-F]{8,8}.");
}

AsciiRequest FyrnCommands::oOutputFunctionWrite(int output, int function)
{
    return AsciiRequest::oFramed("0p0" + std::to_string(output) + std::to_string(function) + "xxxx",
                                 "0M0p0[0-9A-F]{8,8}.");
}

std::optional<FyrnCommands::Status> FyrnCommands::oDecodeStatus(const std::string& payload)
{
    if (payload.size() < 16)
        return std::nullopt;
    Status status;
    status.nRed = nHex(payload.substr(2, 4));
    status.nGreen = nHex(payload.substr(6, 4));
    status.nBlue = nHex(payload.substr(10, 4));
    status.nOutputBits = nHex(payload.substr(14, 2));
    if (status.nRed < 0 || status.nGreen < 0 || status.nBlue < 0 || status.nOutputBits < 0)
        return std::nullopt;
    return status;
}

int FyrnCommands::nColourComponent(int value)
{
    const int component = value / 4;
    return component < 0 ? 0 : component > 255 ? 255 : component;
}

std::optional<FyrnCommands::ThresholdBlock> FyrnCommands::oDecodeThresholds(const std::string& payload)
{
    if (payload.size() < kThresholdsNeed)
        return std::nullopt;
    ThresholdBlock block;
    for (std::size_t output = 0; output < 3; ++output) {
        const auto field = [&](std::size_t f) {
            return nHex(payload.substr(kBlockAt + kBlockSize * output + kFieldSize * f, kFieldSize));
        };
        for (std::size_t c = 0; c < 3; ++c) {
            // Component c uses the fields 4c + 1 (its top), 4c + 2 (high) and 4c + 3 (low).
            const std::size_t first = 4 * c + 1;
            Threshold& threshold = block[output][c];
            threshold.nHigh = field(first + 1);
            threshold.nLow = field(first + 2);
            threshold.nNoise = field(first) - field(first + 1);
        }
    }
    return block;
}

std::optional<FyrnCommands::OutputConfiguration> FyrnCommands::oDecodeOutputConfiguration(const std::string& payload)
{
    if (payload.size() < kConfigurationNeed)
        return std::nullopt;
    OutputConfiguration configuration;
    for (std::size_t output = 0; output < 3; ++output) {
        const std::string code = payload.substr(kCodesAt + 2 * output, 2);
        bool decimal = !code.empty();
        for (char c : code)
            decimal = decimal && std::isdigit(static_cast<unsigned char>(c));
        configuration.abNormallyClosed[output] = decimal && (std::stoi(code) & 1) != 0;
        // A code that is no hexadecimal number leaves the output's choice as it is.
        const int hex = nHex(code);
        if (output == 0 || hex < 0)
            continue;
        const int enabled = hex >= 8 && hex <= 15 ? 0 : 1;
        (output == 1 ? configuration.oOut2Enabled : configuration.oOut3Enabled) = enabled;
    }
    return configuration;
}

std::optional<std::array<int, 5>> FyrnCommands::oDecodeWindowWidths(const std::string& payload)
{
    if (payload.size() < 12)
        return std::nullopt;
    std::array<int, 5> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = nLeadingDecimal(payload.substr(2 + 2 * i, 2));
    return values;
}

std::optional<FyrnCommands::OutputFunction> FyrnCommands::oDecodeOutputFunction(const std::string& payload)
{
    if (payload.size() < 9)
        return std::nullopt;
    return OutputFunction{nDigit(payload[6]), nDigit(payload[8])};
}

} // namespace Core
} // namespace CorvelSensorPlugin
