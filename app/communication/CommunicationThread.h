#pragma once

#include "morlix/CommunicationInterface.h"

#include <QMutex>

class QElapsedTimer;

// The channel the program creates for every plug-in connection.
//
// Usage (device manager, GUI thread):
//   auto* channel = new AppCore::Communication::CommunicationThread();   // no parent needed
//   channel->vSetPortSettings(settings);   // types 0/3: makes the serial device now;
//                                          // type 1: the worker connects on the first frame
//                                          // and reconnects a lost connection (pauses of
//                                          // 250 ms growing to 4 s) until vCloseConnection
//   channel->bOpenConnection();            // serial: opens the port; TCP/IP: always false
//   plugin->... hands `channel` on as its Morlix::CommunicationInterface*
//   ...
//   delete channel;   // reports queued frames by emitFinished, waits for the worker, closes
//
// A sequence's answer is looked for in the first 64 KiB that arrive for it: a device that floods
// the line without ever sending the expected answer ends the sequence unanswered once that much
// has come (logged as a warning), instead of at the end of its time-out.
//
// Plug-in side: connect emitFinished(unsigned int) first, then appendDataFrame(frame);
// the frame must live until its emitFinished. Signals come from the worker thread, so
// receivers on the GUI thread get them queued.
//
// Every operation is meant to be called from the thread that created the channel; the
// worker owns the transport while it runs and calls that touch the transport
// (vSetPortSettings, vCloseConnection, setContinousMeasureState) are serialised with it.
// A frame appended while a binary serial channel's worker is idle has its first request written
// by appendDataFrame itself (the worker then only waits for the answer): the device starts on it
// while the worker wakes.
namespace AppCore {
namespace Communication {

class AnswerMatcher;
class CommunicationThreadPrivate;

class CommunicationThread : public Morlix::CommunicationInterface
{
    Q_OBJECT
public:
    CommunicationThread();
    ~CommunicationThread() override;

public slots:
    int appendDataFrame(Morlix::CommunicationInterface::DataFrame* frame) override;
    bool getContinousMeasureState() override;
    void setContinousMeasureState(bool value) override;
    int getHardwareDevicesCount() override;

public:
    void vSetPortSettings(const Morlix::PortSettings& settings) override;
    Morlix::PortSettings* poPortSettings() override;
    bool bOpenConnection() override;
    void vCloseConnection() override;

    // True while the worker thread runs (it starts with the first appended frame).
    bool bIsRunning() const;
    // Whether the last bOpenConnection of a serial channel failed because another holds the port.
    bool bPortWasInUse() const;

private:
    friend class CommunicationThreadPrivate;

    void run();
    // sentAhead: the first request was written already, at that clock's start.
    void vWorkFrame(DataFrame* frame, const QElapsedTimer* sentAhead);
    // The pause before a request, ms milliseconds on the worker; false when the channel stops.
    bool bPauseBeforeSending(int ms);
    void vSendSequence(DataSequence& sequence);
    std::string oFilterReceivedData(const std::string& data) const;
    // Stores the bytes so far as the answer; true (result 1) when they hold the expected answer.
    bool bCheckAnswer(DataSequence& sequence, AnswerMatcher& matcher, const std::string& buffer,
                      std::size_t newFrom) const;
    void vStopThread();

    CommunicationThreadPrivate* m_poPrivate;
    QMutex m_oMutex;
};

} // namespace Communication
} // namespace AppCore
