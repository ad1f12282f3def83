#pragma once

#include "morlix/MorlixGlobal.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <list>
#include <string>

namespace Morlix {

class PortSettings;

// The channel a plug-in talks through. The program's channels implement it; the order of the
// virtual operations is part of the contract between the program and the plug-ins.
class MORLIX_EXPORT CommunicationInterface : public QObject
{
    Q_OBJECT
public:
    // One request step and its answer.
    struct DataSequence
    {
        std::string oRequest;          // bytes sent as they are (may hold NUL bytes)
        std::string oExpectedAnswer;   // regular expression searched anywhere in the answer
        std::string oAnswer;           // written by the channel
        int nResult = 0;               // 1 when a matching answer arrived in time
        double dTimeout = 1000.0;      // milliseconds; 0 sends without reading
        int nCharDelay = 0;            // milliseconds between characters; 0 = one write
        int nPostSendPause = 0;        // > 0 adds a 50 ms pause after sending
        // Answers made of frames that name their own length: >= 0 is the offset, from a frame's
        // first byte, of its 32-bit little-endian data length, and nFrameOverhead the bytes of a
        // frame around its data. Such an answer is whole only when it ends with a whole frame,
        // whatever the pattern found earlier (data may hold the bytes the pattern ends on). With
        // oFrameEnd, the overhead is the least a frame holds around its data: a frame ends at the
        // first oFrameEnd that ends at or beyond that (more may come before it, a check word).
        int nLengthAt = -1;
        int nFrameOverhead = 0;
        // Milliseconds the channel's own thread waits before it sends the request (a pause the
        // device prescribes before it, already at the time scale); the caller never blocks for it.
        int nPauseBeforeMs = 0;
        // The bytes every frame of a length-framed answer ends on (empty: exactly as long as named).
        std::string oFrameEnd;
    };
    // A request frame; owned by the plug-in until the channel signals emitFinished.
    typedef std::list<DataSequence> DataFrame;

    CommunicationInterface() = default;
    ~CommunicationInterface() override = default;

    virtual void setReceiver(QObject* receiver);

public slots:
    virtual qint64 sendData(std::string data);
    virtual std::string receivedData();
    virtual int appendDataFrame(Morlix::CommunicationInterface::DataFrame* frame);
    virtual bool getContinousMeasureState();
    virtual void setContinousMeasureState(bool value);
    virtual int getHardwareDevicesCount();

public:
    virtual void vSetPortSettings(const Morlix::PortSettings& settings) = 0;
    virtual Morlix::PortSettings* poPortSettings() = 0;
    virtual bool bOpenConnection() = 0;
    virtual void vCloseConnection() = 0;
    virtual void registerCallBack(void (*callback)());
    virtual void unRegisterCallBack(void (*callback)());

signals:
    void dataReceived(std::string data);
    void emitFinished(unsigned int identifier);
    void emitDataReceived(QString data);
    void emitReceivedDataNoQuery(QByteArray data, double time);
    void emitContinousDataTimeout();
};

} // namespace Morlix
