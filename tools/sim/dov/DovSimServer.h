#pragma once

#include "DovSimDevice.h"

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

private:
    void vAccept();
    void vRead();
    void vWork(bool flush);
    void vAnswer(const QByteArray& request);
    void vSend(const QByteArray& bytes);
    void vStream();
    static int nNextCommand(const QByteArray& buffer);
    static QByteArray oPrintable(const QByteArray& bytes);

    DovSimDevice& m_oDevice;
    QTcpServer m_oServer;
    QPointer<QTcpSocket> m_poSocket;
    QByteArray m_oBuffer;
    QTimer m_oIdle;
    QTimer m_oStream;
};
