#pragma once

#include "plugins/IoLinkEskarfamily/protocol/EskarFrames.h"
#include "plugins/IoLinkEskarfamily/protocol/EskarReadRule.h"

#include <QByteArray>
#include <QString>
#include <QVector>
#include <string>

namespace CorvelSensorPlugin {
namespace Core {

// The Eskar request sequences, in the order and with the pauses the sensor needs: the
// connection check, the identity check, the calibration table, the read and the write of one
// parameter.
// The requests go through a Transport, which the window implements with its own request
// operations (busy waiter, show-progress flag); tests implement it on a channel directly.
//
// Each operation sends its requests and decodes the answers (EskarDecoder, EskarReadRule); what
// to show, and when to go offline, stays with the caller.
class EskarExchange
{
public:
    class Transport
    {
    public:
        virtual ~Transport() = default;
        // One sequence {frame, ".*", 2000 ms}; true when answered without "ERROR".
        virtual bool bSendFrame(const std::string& frame, bool showUi) = 0;
        // One sequence {frame, pattern, 2000 ms}; the answer, empty when none matched.
        virtual QByteArray oSendFrameAndRead(const std::string& frame, const std::string& pattern) = 0;
        // One sequence {frame, empty pattern, timeoutMs} without busy waiter; false when unanswered.
        virtual bool bSendAndWait(const std::string& frame, double timeoutMs, QByteArray* answer) = 0;
    };

    explicit EskarExchange(Transport* transport)
        : m_poTransport(transport)
    {
    }

    // The connection check 03 51 12 01 answered with exactly 4 bytes.
    bool bCheckConnection();
    // Start-up frames, product-name read and fetch. productName receives the name read (also
    // when it does not match); false when unanswered, unreadable or not the expected sensor.
    bool bIdentifySensor(const QString& expectedIdentifier, int characterDelay, int lineDelay,
                         QString* productName);
    // Reads V1 to V4 and computes the table; a value without answer counts as 0. False when a
    // value was not answered (the table is computed all the same).
    bool bReadCalibrationTable(QVector<double>* table, bool showUi = true);
    // Read request, poll and fetch of one parameter; the answer of the fetch (empty: none).
    QByteArray oReadAnswer(const EskarFrames::Address& address, bool showUi);
    // oReadAnswer decoded for the property; Reading::bOk false means keep the previous value.
    EskarReadRule::Reading oReadParameter(EskarReadRule::Kind kind, const QString& id, const QString& address,
                                          double maximumRange, bool readStrings, bool showUi);

    // Fetch (clears an earlier answer), the write frame, and the fetch of the write's result.
    // True when the sensor took the value; otherwise errorCode receives the sensor's error code
    // (0x23 read-only, 0x33 too long, ...) or -1 when the result was not answered.
    bool bWriteParameter(const std::string& writeFrame, int* errorCode);

private:
    Transport* m_poTransport;
};

} // namespace Core
} // namespace CorvelSensorPlugin
