#pragma once

#include "KoraDeviceModel.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QPair>

class QSocketNotifier;
class QUdpSocket;

// Answers KORA discovery requests (UDP port 32003) as the networked sensors of a device model
// would, to the sender's port 32004, and records network-settings requests. Only senders in the
// allowed subnet are served. Every datagram is logged on standard output:
//   RX <sender> <text>            any request received
//   SETNETWORK ETHADDR=<mac> IPADDR=<ip>   a Device_SetNetwork request (values as received)
//   TX <receiver> <text>          every answer sent
class KoraResponder : public QObject
{
    Q_OBJECT
public:
    struct Knobs
    {
        int nDuplicates = 1;        // copies of each answer
        bool bMalformed = false;    // also send broken answers (bad addresses, wrong order, ...)
        bool bForeign = false;      // also answer as a device of another maker
        quint16 nAnswerPort = 32004;
        QPair<QHostAddress, int> oAllowed = qMakePair(QHostAddress(QStringLiteral("10.200.0.0")), 16);
    };

    KoraResponder(const KoraDeviceModel& model, const Knobs& knobs, QObject* parent = nullptr);

    bool bOpen(QString* error);

    static QByteArray oAnswer(const KoraDeviceModel::Device& device);
    static QList<QByteArray> oMalformedAnswers();
    // The value of attribute NAME="..." in a request, or an empty text.
    static QString oAttribute(const QByteArray& datagram, const char* name);

private slots:
    void vReadDatagrams();
    void vReadCommand();

private:
    void vHandle(const QByteArray& datagram, const QHostAddress& sender);
    void vSend(const QByteArray& datagram, const QHostAddress& receiver);
    bool bCommand(const QString& line);

    KoraDeviceModel m_oModel;
    Knobs m_oKnobs;
    QUdpSocket* m_poSocket;
    QSocketNotifier* m_poInput;
    QByteArray m_oInput;
};
