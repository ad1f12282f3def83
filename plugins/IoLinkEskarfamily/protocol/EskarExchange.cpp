#include "plugins/IoLinkEskarfamily/protocol/EskarExchange.h"

#include "plugins/IoLinkEskarfamily/protocol/EskarDecoder.h"
#include "utils/platform/Pause.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {
using Utils::Platform::Pause;
constexpr int ConnectionCheckAnswerBytes = 4;
constexpr int IdentityPauseMs = 50;
constexpr double AnswerTimeoutMs = 2000.0;
constexpr int ReadPauseMs = 20;
constexpr int FetchPauseMs = 50;
constexpr int CalibrationPause1Ms = 20;
constexpr int CalibrationPause2Ms = 70;
constexpr int WritePauseMs = 100;
constexpr int FailedServiceLead = 0x80;  // first value byte of a refused service's answer
} // namespace

bool EskarExchange::bCheckConnection()
{
    return m_poTransport->oSendFrameAndRead(EskarFrames::oConnectionCheckFrame(), std::string()).size()
        == ConnectionCheckAnswerBytes;
}

bool EskarExchange::bIdentifySensor(const QString& expectedIdentifier, int characterDelay, int lineDelay,
                                    QString* productName)
{
    for (const std::string& frame : EskarFrames::oStartUpFrames())
        m_poTransport->bSendFrame(frame, false);
    m_poTransport->bSendFrame(EskarFrames::oProductNameReadFrame(), false);
    for (int i = 0; i < 2; ++i) {
        m_poTransport->bSendFrame(EskarFrames::oPollFrame(), false);
        Pause::sleep(IdentityPauseMs);
    }
    const std::string fetch = EskarFrames::oFetchFrame();
    const double timeout = double(fetch.size()) * characterDelay + lineDelay + AnswerTimeoutMs;
    QByteArray answer;
    QString name;
    if (!m_poTransport->bSendAndWait(fetch, timeout, &answer) || !EskarDecoder::bProductName(answer, &name))
        return false;
    if (productName)
        *productName = name;
    return EskarDecoder::bIdentityMatches(name, expectedIdentifier);
}

bool EskarExchange::bReadCalibrationTable(QVector<double>* table, bool showUi)
{
    qint64 values[4] = {0, 0, 0, 0};
    bool complete = true;
    for (int v = 0; v < 4; ++v) {
        m_poTransport->bSendFrame(EskarFrames::oCalibrationReadFrame(v), showUi);
        m_poTransport->bSendFrame(EskarFrames::oPollFrame(), showUi);
        Pause::sleep(CalibrationPause1Ms);
        Pause::sleep(CalibrationPause2Ms);
        const QByteArray answer = m_poTransport->oSendFrameAndRead(EskarFrames::oFetchFrame(), std::string());
        complete = complete && !answer.isEmpty();
        values[v] = EskarDecoder::nCalibrationValue(answer, v);
    }
    if (table)
        *table = EskarDecoder::oCalibrationTable(quint64(values[0]), qint32(values[1]), values[2], qint32(values[3]));
    return complete;
}

QByteArray EskarExchange::oReadAnswer(const EskarFrames::Address& address, bool showUi)
{
    m_poTransport->bSendFrame(EskarFrames::oReadFrame(address), showUi);
    Pause::sleep(ReadPauseMs);
    m_poTransport->bSendFrame(EskarFrames::oPollFrame(), true);
    // The two waits before the fetch as one: every sleep wakes late by the system's latency.
    Pause::sleep(ReadPauseMs + FetchPauseMs);
    return m_poTransport->oSendFrameAndRead(EskarFrames::oFetchFrame(), std::string());
}

EskarReadRule::Reading EskarExchange::oReadParameter(EskarReadRule::Kind kind, const QString& id,
                                                     const QString& address, double maximumRange, bool readStrings,
                                                     bool showUi)
{
    const QByteArray answer = oReadAnswer(EskarFrames::oParseAddress(address), showUi);
    return EskarReadRule::oDecode(kind, id, address, answer, maximumRange, readStrings);
}

bool EskarExchange::bWriteParameter(const std::string& writeFrame, int* errorCode)
{
    m_poTransport->bSendFrame(EskarFrames::oFetchFrame(), false);
    Pause::sleep(WritePauseMs);
    m_poTransport->oSendFrameAndRead(writeFrame, std::string());
    Pause::sleep(WritePauseMs);
    const QByteArray answer = m_poTransport->oSendFrameAndRead(EskarFrames::oFetchFrame(), std::string());
    int code = 0;
    if (answer.size() < EskarReadRule::HeaderBytes)
        code = -1;
    else if (answer.size() > EskarReadRule::HeaderBytes + 1 && quint8(answer.at(EskarReadRule::HeaderBytes)) == FailedServiceLead)
        code = quint8(answer.at(EskarReadRule::HeaderBytes + 1));
    if (errorCode)
        *errorCode = code;
    return code == 0;
}

} // namespace Core
} // namespace CorvelSensorPlugin
