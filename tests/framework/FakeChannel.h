#pragma once

#include "morlix/CommunicationInterface.h"
#include "morlix/PortSettings.h"

#include <QMutex>
#include <QThread>
#include <atomic>
#include <functional>
#include <string>
#include <vector>

// A stand-in for the program's channel: frames are worked in a thread of their own, answered by
// a responder function, and their end is signalled from that thread (so it arrives queued).
class FakeChannel : public Morlix::CommunicationInterface
{
    Q_OBJECT
public:
    typedef std::function<std::string(const std::string& request)> Responder;

    explicit FakeChannel(Responder responder);
    ~FakeChannel() override;

    int appendDataFrame(Morlix::CommunicationInterface::DataFrame* frame) override;
    void vSetPortSettings(const Morlix::PortSettings& settings) override;
    Morlix::PortSettings* poPortSettings() override;
    bool bOpenConnection() override;
    void vCloseConnection() override;

    // Requests seen so far, in order.
    std::vector<std::string> requests() const;
    // While held, frames are taken but not worked.
    void setHold(bool hold);
    // Works the held frames.
    void releaseHeld();

private:
    void work(Morlix::CommunicationInterface::DataFrame* frame, unsigned int id);

    Responder m_oResponder;
    QThread m_oThread;
    QObject* m_poWorker = nullptr;
    Morlix::PortSettings m_oSettings;
    mutable QMutex m_oMutex;
    std::vector<std::string> m_oRequests;
    std::atomic<unsigned int> m_nNextId{1};
    bool m_bHold = false;
    std::vector<std::pair<Morlix::CommunicationInterface::DataFrame*, unsigned int>> m_oHeld;
};
