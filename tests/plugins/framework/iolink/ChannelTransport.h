// The IO-Link kit's transport on the program's channel itself, for tests that speak to a simulated
// master without a window: each frame waits for its answer in a local event loop.
#pragma once

#include "app/communication/CommunicationThread.h"
#include "plugins/framework/iolink/IoLinkTransport.h"

#include <QByteArray>
#include <QEventLoop>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <string>

class ChannelTransport : public CorvelSensorPlugin::Core::IoLinkTransport
{
public:
    explicit ChannelTransport(AppCore::Communication::CommunicationThread* channel)
        : m_poChannel(channel)
    {
    }

    bool bRun(const std::string& request, const std::string& pattern, double timeout, QByteArray* answer,
              bool postSendPause = false)
    {
        Morlix::CommunicationInterface::DataSequence sequence;
        sequence.oRequest = request;
        sequence.oExpectedAnswer = pattern;
        sequence.dTimeout = timeout;
        sequence.nPostSendPause = postSendPause ? 1 : 0;
        Morlix::CommunicationInterface::DataFrame frame{sequence};
        QEventLoop loop;
        QSet<unsigned int> finished;
        unsigned int id = 0;
        // Connected before the frame is handed over, so a fast answer cannot be missed.
        QObject::connect(m_poChannel, &AppCore::Communication::CommunicationThread::emitFinished, &loop, [&](unsigned int done) {
            finished.insert(done);
            if (id != 0 && finished.contains(id))
                loop.quit();
        });
        id = unsigned(m_poChannel->appendDataFrame(&frame));
        if (!finished.contains(id)) {
            QTimer::singleShot(int(timeout) + 5000, &loop, &QEventLoop::quit);
            loop.exec();
        }
        if (!finished.contains(id))
            qFatal("the channel never finished a frame");
        const auto& done = frame.front();
        if (answer)
            *answer = done.nResult == 1 ? QByteArray(done.oAnswer.data(), int(done.oAnswer.size())) : QByteArray();
        ++m_nFrames;
        return done.nResult == 1;
    }

    bool bSendFrame(const std::string& frame, bool) override
    {
        QByteArray answer;
        return bRun(frame, ".*", 2000, &answer) && !answer.contains("ERROR");
    }
    QByteArray oSendFrameAndRead(const std::string& frame, const std::string& pattern)
    {
        QByteArray answer;
        bRun(frame, pattern, 2000, &answer);
        return answer;
    }
    QByteArray oSendFrameAndRead(const std::string& frame, double timeoutMs, bool) override
    {
        QByteArray answer;
        bRun(frame, std::string(), timeoutMs, &answer);
        return answer;
    }

    int m_nFrames = 0;

private:
    AppCore::Communication::CommunicationThread* m_poChannel;
};

