#pragma once

#include <QByteArray>
#include <QString>
#include <string>

namespace CorvelSensorPlugin {
namespace Core {

// The status requests of an Adrel2 window. A cycle of 28 polls counts down 29 .. 2 (30 once at
// the start); polls 20 and 17 (SSC1) and 12 and 9 (SSC2) read and fetch a parameter while that
// switching channel is in its signal-jump or dynamic-teach mode; every other poll reads the
// process data. The counter advances only on an answered poll, so a missed read is retried.
class Adrel2PollCycle
{
public:
    enum class Answer { Ignored, ProcessData, SignalJump, DynamicThreshold };
    struct Modes
    {
        bool bSsc1Jump = false;
        bool bSsc2Jump = false;
        bool bSsc1Dynamic = false;
        bool bSsc2Dynamic = false;
        bool bCascadeMaster = false;
        int nSelectedSubUnit = 0;
    };

    static constexpr int StartStep = 30;
    static constexpr int ProcessDataCascadeBytes = 36;
    static constexpr int ProcessDataStandAloneBytes = 11;

    int nStep() const { return m_nStep; }
    void vRestart() { m_nStep = StartStep; }
    // The frame of the poll at the current step.
    std::string oNextFrame(const Modes& modes) const;
    // What an answer of this length at the current step is; 1 or 2 in phase (SSC1, SSC2).
    Answer eClassify(int answerBytes, int* phase) const;
    // After an answered poll: 2 goes to 29, every other step one down.
    void vAdvance() { m_nStep = m_nStep == 2 ? 29 : m_nStep - 1; }

    // The value of a parameter answer of the cycle (hexadecimal text of the whole answer): the
    // signal jump (8 bytes, lead 07: its last five bytes as a signed 32-bit number, 0 when it does
    // not fit) or a dynamic threshold (6 bytes, lead 05: its last two bytes). False for any other
    // answer.
    static bool bSignalJump(const QString& hex, qint32* value);
    static bool bDynamicThreshold(const QString& hex, int* value);

    // The frames the cycle sends (index, sub-index 0 reads and the master's polls).
    static std::string oProcessDataFrame();
    static std::string oFetchFrame();
    static std::string oJumpReadFrame();
    static std::string oThresholdReadFrame(int channel, bool subUnitSelected);

private:
    std::string oChannelRead(int channel, bool jump, bool dynamic, const Modes& modes) const;

    int m_nStep = StartStep;
};

} // namespace Core
} // namespace CorvelSensorPlugin
