#include "plugins/IoLinkBrenafamily/BrenaStatus.h"

#include "plugins/framework/iolink/IoLinkFrame.h"
#include "plugins/framework/iolink/IoLinkExchange.h"

namespace CorvelSensorPlugin {
namespace Core {

std::string BrenaStatus::oFrame(Request request)
{
    switch (request) {
    case Request::Poll:
        return IoLinkExchange::oPollFrame();
    case Request::Fetch:
    case Request::BeamBitsFetch:
        return IoLinkExchange::oFetchFrame();
    case Request::ReadTeach:
        return IoLinkFrame::oReadParameter(0x011B, 0);
    case Request::ReadDisplay:
        return IoLinkFrame::oReadParameter(0x0121, 0);
    case Request::ReadSignal:
        return IoLinkFrame::oReadParameter(0x0133, 0);
    case Request::ReadBeamBits:
        return IoLinkFrame::oReadParameter(0x0141, 0);
    }
    return IoLinkExchange::oPollFrame();
}

QString BrenaStatus::oErrorText(int state)
{
    const QString code = (state < 100 ? QStringLiteral("0") : QString()) + QString::number(state);
    if (code == QLatin1String("049") || code == QLatin1String("166"))
        return QString();
    return QStringLiteral("E") + code;
}

QVector<bool> BrenaStatus::oBeamsFromBits(const QByteArray& bits, int count)
{
    QString string;
    for (const char byte : bits) {
        QString eight;
        for (int bit = 7; bit >= 0; --bit)
            eight += (quint8(byte) >> bit) & 1 ? QLatin1Char('1') : QLatin1Char('0');
        string.prepend(eight);
    }
    string = string.right(count);
    QVector<bool> clear;
    if (count <= 0 || string.size() != count)
        return clear;
    clear.resize(count);
    // Character i from the left is beam count - i.
    for (int i = 0; i < count; ++i)
        clear[count - 1 - i] = string.at(i) == QLatin1Char('0');
    return clear;
}

BrenaStatus::Request BrenaStatus::eNext(bool full, int deviceState, bool teachRunning)
{
    if (m_nStep == 0)
        m_nStep = 10;
    --m_nCycle;
    Request request = Request::Poll;
    m_bReadOnlyRefreshNow = false;
    if (full) {
        if (deviceState < 9) {
            m_bResyncPending = true;
            m_bReadOnlyRefreshPending = true;
            switch (m_nCycle) {
            case 0:
            case 9:
                request = Request::Fetch;
                break;
            case 2:
                if (deviceState == 2) {
                    m_nStep = 0;
                    if (teachRunning)
                        request = Request::ReadTeach;
                } else if (deviceState == 0 || deviceState == 1) {
                    m_nStep = 0;
                    request = Request::ReadDisplay;
                }
                break;
            case 12:
                m_nStep = 0;
                request = Request::ReadSignal;
                break;
            default:
                break;
            }
            if (m_nCycle > 2 && m_nStep == 4) {
                request = Request::ReadBeamBits;
            } else if (m_nCycle > 2 && m_nStep == 2) {
                request = Request::BeamBitsFetch;
                m_bBeamBitsPending = true;
            }
        } else if (m_bReadOnlyRefreshPending) {
            m_bReadOnlyRefreshPending = false;
            m_bReadOnlyRefreshNow = true;
        }
    }
    if (m_nStep > 0)
        --m_nStep;
    return request;
}

bool BrenaStatus::bTakeReadOnlyRefresh()
{
    const bool refresh = m_bReadOnlyRefreshNow;
    m_bReadOnlyRefreshNow = false;
    return refresh;
}

BrenaStatus::Reading BrenaStatus::oTake(bool full, const QByteArray& answer, int deviceState, bool teachRunning,
                                        int beamCount)
{
    if (!full)
        return answer.size() > 7 ? oDecodeSimple(answer) : Reading();

    Reading reading;
    if (beamCount > 14) {
        if (answer.size() == beamCount / 8 + 5)
            m_oBeamBits = answer.mid(4);
    } else if (m_bBeamBitsPending) {
        m_oBeamBits = answer.mid(4);
        m_bBeamBitsPending = false;
    }
    if (m_nCycle == 9 && !answer.isEmpty()) {
        const int level = quint8(answer.at(answer.size() - 1));
        reading.nSignalLevel = level >= 5 ? 0 : level;
    }
    if (m_nCycle == 0) {
        if (deviceState == 2 && teachRunning && answer.size() >= 2) {
            const int value = quint8(answer.at(answer.size() - 2)) << 8 | quint8(answer.at(answer.size() - 1));
            reading.bTeachValueSet = true;
            reading.nTeachValue = value == NoTeachValue ? -1 : value;
        } else if ((deviceState == 0 || deviceState == 1) && answer.size() == 8) {
            reading.bStateTextSet = true;
            reading.oStateText = QString::fromLatin1(answer.mid(4, 4));
        }
        m_nCycle = 20;
        return reading;
    }
    if (m_nStep == 1 || answer.size() <= 7)
        return reading;
    const Reading decoded = oDecodeFull(answer, beamCount);
    reading.nDeviceState = decoded.nDeviceState;
    reading.bStateTextSet = decoded.bStateTextSet;
    reading.oStateText = decoded.oStateText;
    reading.oProcessValues = decoded.oProcessValues;
    reading.oBeamsClear = decoded.oBeamsClear;
    reading.bNoResponse = decoded.bNoResponse;
    if (reading.nDeviceState > 9 && m_bResyncPending) {
        reading.bResync = true;
        m_bResyncPending = false;
    }
    return reading;
}

void BrenaStatus::vSetState(Reading* reading, int state, bool idleClearsText)
{
    reading->nDeviceState = state;
    if (state == 0 && idleClearsText) {
        reading->bStateTextSet = true;
    } else if (state == 2) {
        reading->bStateTextSet = true;
        reading->oStateText = QStringLiteral("IO-L");
    } else if (state >= 10) {
        reading->oStateText = oErrorText(state);
        reading->bStateTextSet = !reading->oStateText.isEmpty();
    }
}

BrenaStatus::Reading BrenaStatus::oDecodeSimple(const QByteArray& answer) const
{
    Reading reading;
    vSetState(&reading, quint8(answer.at(answer.size() - 1)), true);
    return reading;
}

BrenaStatus::Reading BrenaStatus::oDecodeFull(const QByteArray& answer, int beamCount) const
{
    Reading reading;
    reading.bNoResponse = answer.size() > 3 && quint8(answer.at(3)) == 0x38;
    const QByteArray last = answer.right(8);
    auto byte = [&last](int i) { return int(quint8(last.at(i))); };
    const bool noBeams = byte(2) == 255;
    reading.oBeamsClear.fill(noBeams, qMax(0, beamCount));
    if (!noBeams && byte(6) == 1) {
        for (int beam = byte(3); beam <= byte(2); ++beam) {
            if (beam >= 1 && beam <= beamCount)
                reading.oBeamsClear[beam - 1] = true;
        }
    } else if (!noBeams && byte(6) > 1 && !m_oBeamBits.isEmpty()) {
        const QVector<bool> fromBits = oBeamsFromBits(m_oBeamBits, beamCount);
        if (!fromBits.isEmpty())
            reading.oBeamsClear = fromBits;
    }
    for (int bit = 0; bit < 8; ++bit)
        reading.oProcessValues << QString::number((byte(0) >> bit) & 1);
    for (int bit = 0; bit < 6; ++bit)
        reading.oProcessValues << QString::number((byte(1) >> bit) & 1);
    for (int i = 2; i <= 6; ++i)
        reading.oProcessValues << (noBeams ? QStringLiteral("0") : QString::number(byte(i)));
    vSetState(&reading, byte(7), false);
    return reading;
}

} // namespace Core
} // namespace CorvelSensorPlugin
