#include "plugins/IoLinkVestoGroup/VestoxLQuery.h"

#include "plugins/framework/iolink/IoLinkFrame.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/iolink/IoLinkExchange.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {

constexpr int ProcessDataBytes = 7;
constexpr int ProcessDataLead = 0x06;
constexpr int LedAnswerBytes = 5;
constexpr int LedLead = 0x04;
constexpr int LedRefused = 0x20;  // the last byte of the master's refusal 04 ck A7 80 20
constexpr double Full = 100.0;

// The LED's states by code: off, then the colour words (translated in the framework's colour context).
const char* const LedColours[] = {QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::VestoxLWindow", "LED off"),
                                  QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::ColourWords", "White"),
                                  QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::ColourWords", "Red"),
                                  QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::ColourWords", "Green"),
                                  QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::ColourWords", "Blue"),
                                  QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::ColourWords", "Cyan"),
                                  QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::ColourWords", "Magenta"),
                                  QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::ColourWords", "Yellow"),
                                  QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::ColourWords", "Orange")};

} // namespace

IoLinkQueryCycle::Request VestoxLQuery::oNextRequest(bool liveData)
{
    IoLinkQueryCycle::Request request;
    request.dTimeoutMs = TimeoutMs;
    request.oFrame = IoLinkExchange::oPollFrame();
    m_eKind = Kind::Poll;
    if (!liveData) {
        m_nStep = 0;
    } else if (m_nStep >= 1) {
        --m_nStep;
        switch (m_nStep) {
        case 29:
            request.oFrame = IoLinkFrame::oReadParameter(SweepSecondIndex, 0);
            m_eKind = Kind::ReadSweep;
            break;
        case 19:
            request.oFrame = IoLinkFrame::oReadParameter(SweepFirstIndex, 0);
            m_eKind = Kind::ReadSweep;
            break;
        case 4:
            request.oFrame = IoLinkFrame::oReadParameter(LedIndex, 0);
            m_eKind = Kind::ReadLed;
            break;
        case 20:
        case 9:
        case 1:
            request.oFrame = IoLinkExchange::oFetchFrame();
            request.bPostSendPause = true;
            m_eKind = m_nStep == 20 ? Kind::FetchSecondHalf : m_nStep == 9 ? Kind::FetchFirstHalf : Kind::FetchLed;
            break;
        default:
            break;
        }
    }
    if (m_nStep == 0)
        m_nStep = CycleLength;
    m_nCommand = quint8(request.oFrame.at(2));
    return request;
}

bool VestoxLQuery::bAnswerFits(const QByteArray& answer) const
{
    return IoLinkAnswer::bFits(answer, m_nCommand);
}

VestoxLQuery::Answer VestoxLQuery::oTakeAnswer(const QByteArray& answer)
{
    Answer result;
    switch (m_eKind) {
    case Kind::Poll:
        result.bProcessData = bProcessData(answer, &result.dLevel, &result.nBits);
        break;
    case Kind::FetchFirstHalf:
    case Kind::FetchSecondHalf:
        vTakeHalf(answer, m_eKind == Kind::FetchSecondHalf, &result);
        break;
    case Kind::FetchLed:
        result.nLedColour = nLedColour(answer);
        break;
    default:
        break;
    }
    return result;
}

void VestoxLQuery::vTakeHalf(const QByteArray& answer, bool second, Answer* result)
{
    const QVector<QPointF> samples = oSweepHalf(answer, second);
    if (samples.isEmpty())
        return;
    result->bSweepHalf = true;
    bool& notFull = second ? m_bSecondNotFull : m_bFirstNotFull;
    for (const QPointF& sample : samples) {
        if (sample.y() != Full)
            notFull = true;
    }
    (second ? m_oSecond : m_oFirst) += samples;
    m_oWhole += samples;
    if (!second)
        return;
    if (m_oWhole.size() == 2 * HalfSamples && m_oFirst.size() == HalfSamples && m_oSecond.size() == HalfSamples) {
        // Both halves with real values: one that ends (or starts) full was not ready yet.
        const bool unfinished = m_bFirstNotFull && m_bSecondNotFull
            && (m_oFirst.last().y() == Full || m_oSecond.first().y() == Full);
        if (!unfinished) {
            result->bCurveReady = true;
            result->oCurve = m_oWhole;
        }
    }
    vClearSweep();
}

void VestoxLQuery::vClearSweep()
{
    m_oFirst.clear();
    m_oSecond.clear();
    m_oWhole.clear();
    m_bFirstNotFull = false;
    m_bSecondNotFull = false;
}

bool VestoxLQuery::bProcessData(const QByteArray& answer, double* level, quint8* bits)
{
    if (answer.size() != ProcessDataBytes || quint8(answer.at(0)) != ProcessDataLead
        || !IoLinkAnswer::bNames(answer, IoLinkFrame::Prepare))
        return false;
    *level = (quint8(answer.at(4)) << 8 | quint8(answer.at(5))) * 0.1;
    *bits = quint8(answer.at(6));
    return true;
}

int VestoxLQuery::nLedColour(const QByteArray& answer)
{
    if (answer.size() != LedAnswerBytes || quint8(answer.at(0)) != LedLead || quint8(answer.back()) == LedRefused)
        return -1;
    const int code = quint8(answer.back());
    return pcLedColour(code) ? code : -1;
}

std::vector<std::string> VestoxLQuery::oMasterInitFrames()
{
    // Master command and data of each frame; the check octets are computed.
    static const struct
    {
        int command;
        const char* data;
        int length;
    } Frames[] = {{0x11, "\x09\x03", 2}, {0x11, "\x01\x01", 2}, {0x21, "\x03", 1},          {0x12, "\x08", 1},
                  {0x12, "\x03", 1},      {0x12, "\x05", 1},      {0x22, "", 0},              {0x12, "\x3C", 1},
                  {0x12, "\x2F", 1},      {0x26, "\xBF\x43\x00", 3}, {0x22, "", 0},         {0x22, "", 0},
                  {0x22, "", 0},           {0x27, "", 0},           {0x12, "\x33", 1},         {0x12, "\x34", 1}};
    std::vector<std::string> frames;
    for (const auto& frame : Frames)
        frames.push_back(IoLinkFrame::oBuild(frame.command, std::string(frame.data, std::size_t(frame.length))));
    return frames;
}

const char* VestoxLQuery::pcLedColour(int code)
{
    constexpr int count = int(sizeof(LedColours) / sizeof(LedColours[0]));
    return code >= 0 && code < count ? LedColours[code] : nullptr;
}

QVector<QPointF> VestoxLQuery::oSweepHalf(const QByteArray& answer, bool second, int minimumBytes)
{
    QVector<QPointF> samples;
    if (answer.size() < minimumBytes)
        return samples;
    // Single precision, as the sensor's own tools compute it.
    const float step = 1.0f / 255.0f;
    const float offset = second ? 50.0f : 0.0f;
    for (int i = SweepHeaderBytes; i < answer.size(); ++i) {
        const qint8 signedByte = qint8(answer.at(i));
        const float byte = signedByte < 0 ? 255.0f : float(signedByte);
        const float position = float(i - SweepHeaderBytes) * step * 100.0f + offset;
        samples.append(QPointF(double(position), double(byte * step * 100.0f)));
    }
    return samples;
}

} // namespace Core
} // namespace CorvelSensorPlugin
