#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace AmselSensorPlugin {
namespace Core {

// What the register sensor sends by itself while its output mode lets it: analogue frames
// ("\r" + two to four upper-case hex digits + "\n") and switching frames ("/S" + 0 or 1 + one
// character). A query collects them for a while; the receive buffer gathers what arrives outside
// queries. Both are read here into chart values and LED states.
class AmselStreamDecoder
{
public:
    // The pattern of both frame forms.
    static QString oFramePattern();

    // What one answered query gives, by output mode: 1 the LED from the third character of the
    // frame; 2 the low byte as the chart value (live data on); 3 the high byte as the chart value
    // (live data on) and the low byte as the LED; 0 nothing.
    struct Sample
    {
        std::optional<double> oChart;
        std::optional<bool> oLed;
    };
    static Sample oQueryAnswer(const QString& answer, int mode, bool liveData);

    // What the receive buffer held: the chart values and LED states in their order, and the other
    // frames ("/" + text + ".", and the "/W" replies among them). A switching frame gives its LED
    // state, never a chart value.
    struct Parsed
    {
        QList<double> oChart;
        QList<bool> oLeds;
        QStringList oCommands;
        QStringList oWCommands;
    };
    // Reads buffer round by round and removes what it read; what is left over beyond 10000
    // characters is dropped. ledShown: the LED action is enabled (a long analogue frame then also
    // gives the LED).
    static Parsed oParseBuffer(QString* buffer, bool ledShown);

    // The hex number of a frame (carriage return and line feed ignored); 0 for a switching frame.
    static unsigned nFrameValue(const QString& frame);
    // Whether the frame is a switching frame ("/S" + 0 or 1 + one character), which carries no
    // signal value.
    static bool bSwitchingFrame(const QString& frame);
};

} // namespace Core
} // namespace AmselSensorPlugin
