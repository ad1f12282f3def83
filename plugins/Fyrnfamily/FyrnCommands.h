#pragma once

#include "plugins/framework/ascii/AsciiRequest.h"

#include <QString>
#include <array>
#include <optional>
#include <string>

namespace CorvelSensorPlugin {
namespace Core {

// The colour sensors' requests and the decoding of their answers' payloads. Every payload
// begins with "0"; a decoding whose payload ends before the last field it reads gives nothing.
class FyrnCommands
{
public:
    // The sensor waits this much longer for a teach than for any other write.
    static constexpr int nTeachExtraMs = 5000;

    static AsciiRequest oStatus();
    // The same payload asked of an analog model: "0D00", a sign, six hex digits or "h"/"l" and
    // two lower-case letters, none of which the window shows.
    static AsciiRequest oAnalogStatus();
    // The factory reset, answered by three frames.
    static AsciiRequest oFactoryReset();
    static AsciiRequest oThresholdBlock();
    // Output index 0 to 2 and a width: "0f" + two digits each.
    static AsciiRequest oWindowWidth(int index, int width);
    // Output 1 to 3; mode 0 (normally open) and 1 (normally closed) teach "0T0" + 2(n-1) + mode,
    // mode 2 teaches again ("0N" + two digits of n).
    static AsciiRequest oTeach(int output, int mode);
    // Output index 0 to 2 on or off: "0B" + two digits + "0" + the letter of the generation.
    static AsciiRequest oOutputEnable(int index, bool on, bool newGeneration);
    // The letter of an output's enable code ('\0': none for this index).
    static char cEnableLetter(int index, bool on, bool newGeneration);
    static AsciiRequest oWindowWidths();
    // The thresholds of output 1 to 3 read for a switching type (0 "D", otherwise "C"); the
    // answer's digits say nothing the window uses.
    static AsciiRequest oReadThresholds(int output, int switchingType);
    // The thresholds of the saturation component written: "0O0aS" and its sixteen hex digits.
    static AsciiRequest oWriteSaturationThresholds(const std::string& hex);
    static AsciiRequest oOutputConfiguration();
    // The newer sensors' output functions: the switch around the reads, the read's preparation,
    // the read and the write of output 1 to 3.
    static AsciiRequest oConfigurationSwitch(bool on);
    static AsciiRequest oPrepareOutputRead(int output);
    static AsciiRequest oOutputFunctionRead(int output);
    static AsciiRequest oOutputFunctionWrite(int output, int function);

    // The status answer: the red, green and blue channel values and the output bits (bit 0
    // output 1, bit 1 output 2, bit 2 output 3).
    struct Status
    {
        int nRed = 0;
        int nGreen = 0;
        int nBlue = 0;
        int nOutputBits = 0;
    };
    static std::optional<Status> oDecodeStatus(const std::string& payload);
    // A channel value as a colour component: a quarter of it, within 0 to 255.
    static int nColourComponent(int value);

    // The thresholds of the "0s" answer: per output 1 to 3, for the colour components 0, 4 and 5
    // in that order, high, low and noise.
    struct Threshold
    {
        int nHigh = 0;
        int nLow = 0;
        int nNoise = 0;
    };
    using ThresholdBlock = std::array<std::array<Threshold, 3>, 3>;
    static constexpr std::array<int, 3> aComponents = {0, 4, 5};
    static std::optional<ThresholdBlock> oDecodeThresholds(const std::string& payload);

    // The older sensors' output configuration of the "0d" answer.
    struct OutputConfiguration
    {
        std::array<bool, 3> abNormallyClosed = {false, false, false};
        // "Out2Enabled" and "Out3Enabled" (empty: the code says nothing).
        std::optional<int> oOut2Enabled;
        std::optional<int> oOut3Enabled;
    };
    static std::optional<OutputConfiguration> oDecodeOutputConfiguration(const std::string& payload);

    // The five choices of the "0W" answer: the three window widths, "OFF" and "ON".
    static std::optional<std::array<int, 5>> oDecodeWindowWidths(const std::string& payload);
    static constexpr std::array<const char*, 5> aWindowWidthIds = {"Out1WindowWidth", "Out2WindowWidth",
                                                                   "Out3WindowWidth", "OFF", "ON"};

    // A newer sensor's output function: its function digit and its normally-closed digit.
    struct OutputFunction
    {
        int nFunction = 0;
        int nNormallyClosed = 0;
    };
    static std::optional<OutputFunction> oDecodeOutputFunction(const std::string& payload);

    // What an edited property of the tree writes: a window width (output index), an output's
    // enable (output index), a teach (output 1 to 3 and its mode) or the on or off value
    // (selector). An id on no row writes nothing.
    struct Edit
    {
        enum class Kind { WindowWidth, Enable, Teach, OnOff };
        Kind eKind = Kind::WindowWidth;
        int nArgument = 0;
        int nMode = 0;
        // The edit changes the thresholds: the block is read again and the output shown.
        bool bReadsThresholds() const { return eKind == Kind::WindowWidth || eKind == Kind::Teach; }
        // The output (1 to 3) whose thresholds it changes.
        int nOutput() const { return eKind == Kind::Teach ? nArgument : nArgument + 1; }
    };
    static std::optional<Edit> oEdit(const QString& id);
    // The request of an edit with its value (the enable's generation letter by newGeneration).
    static AsciiRequest oEditRequest(const Edit& edit, int value, bool newGeneration);
};

} // namespace Core
} // namespace CorvelSensorPlugin
