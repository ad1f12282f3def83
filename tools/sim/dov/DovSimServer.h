#pragma once

#include "AnswerHold.h"
#include "DovSimDevice.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTimer>

class QTcpSocket;

// Serves one simulated sensor on a TCP address: splits the byte stream (the protocol has no
// terminators) into requests, logs each as "REQ ..." on standard output and answers it.
class DovSimServer : public QObject
{
    Q_OBJECT
public:
    explicit DovSimServer(DovSimDevice& device, QObject* parent = nullptr);

    // Listens on address:port; "auto" tries 127.0.0.2 .. 127.0.0.254 until one is free.
    bool bListen(const QString& address, quint16 port, QString* error);
    QString oBoundAddress() const;
    // The continuous stream after "get /ext_measure_start": packets a second (0: none at all)
    // and the size of the pieces they are written in (0: whole packets).
    // count: packets sent in all before the stream falls silent (0: no end).
    void vSetStream(int packetsPerSecond, int segment, int count = 0);
    // The stream carries bytes that never make a packet (a peer sending only garbage).
    void vSetGarbage(bool on) { m_bGarbage = on; }
    // A silent sensor takes requests (and logs them) but answers none.
    void vSetSilent(bool on) { m_bSilent = on; }
    // The answer to the next request that holds `request` (any request when empty) is written
    // this long after it, the answers that follow behind it (what changes meanwhile is the next
    // requests'); once.
    void vSetLate(int ms, const QByteArray& request)
    {
        m_nLateMs = ms;
        m_oLateRequest = request;
    }
    // The answer to every request is written this long after it (0: at once).
    void vSetDelay(int ms) { m_nDelayMs = qMax(0, ms); }
    // The answer to the n-th request from now, and every answer after it, is kept back
    // (HELD follows that request's REQ line) until vRelease().
    void vHold(int nth) { m_oHold.vArm(nth); }
    // What was kept back is written; the number of its bytes.
    int nRelease();

private:
    void vAccept();
    void vRead();
    void vWork(bool flush);
    // What the client of the moment sent and is not taken yet is taken as requests, whole.
    void vTakeRest();
    void vAnswer(const QByteArray& request);
    // Bytes to the client; the answer to `request` may be held back (vSetLate).
    void vSend(const QByteArray& bytes, const QByteArray& request = QByteArray());
    void vStream();
    void vContinuous();
    void vStopContinuous();
    static int nNextCommand(const QByteArray& buffer);
    static QByteArray oPrintable(const QByteArray& bytes);

    DovSimDevice& m_oDevice;
    QTcpServer m_oServer;
    QPointer<QTcpSocket> m_poSocket;
    QByteArray m_oBuffer;
    QTimer m_oIdle;
    QTimer m_oStream;
    QTimer m_oContinuous;
    QElapsedTimer m_oContinuousClock;
    int m_nPacketsPerSecond = 200;
    bool m_bGarbage = false;
    bool m_bSilent = false;
    int m_nLateMs = 0;
    QByteArray m_oLateRequest;
    int m_nDelayMs = 0;
    bool m_bHolding = false;   // an answer is held back; the answers after it wait behind it
    QByteArray m_oHeldBack;
    AnswerHold m_oHold;
    int m_nSegment = 0;
    quint32 m_nContinuousSent = 0;
    quint32 m_nContinuousLimit = 0;
    quint32 m_nContinuousTotal = 0;
    QByteArray m_oContinuousPending;
};
