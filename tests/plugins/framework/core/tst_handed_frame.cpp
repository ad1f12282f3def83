// A request frame handed to a channel in its caller's stead: the channel's copy outlives a caller
// that has gone before the finish, and goes with the finish of its own identifier (or with the
// channel); a finished frame's results come back step by step.
#include "morlix/CommunicationInterface.h"
#include "morlix/PortSettings.h"
#include "plugins/framework/core/HandedFrame.h"

#include <QtTest>
#include <map>
#include <memory>

using CorvelSensorPlugin::Core::HandedFrame;
using Frame = Morlix::CommunicationInterface::DataFrame;

namespace {

// A channel that keeps the frames handed to it and answers them when told.
class KeepingChannel : public Morlix::CommunicationInterface
{
public:
    // What each finished frame held when its finish was reported (after that, its keeper may let
    // it go).
    KeepingChannel()
    {
        connect(this, &CommunicationInterface::emitFinished, this, [this](unsigned int id) {
            if (id >= 1 && id <= held.size() && held.at(id - 1))
                answered[id] = held.at(id - 1)->front().oAnswer;
        });
    }
    int appendDataFrame(DataFrame* frame) override
    {
        held.push_back(frame);
        return int(held.size());
    }
    // Writes an answer into frame `id` as the communication thread does, then reports it done.
    void vAnswer(unsigned int id, const std::string& answer)
    {
        for (DataSequence& step : *held.at(id - 1)) {
            step.oAnswer = answer;
            step.nResult = 1;
        }
        emit emitFinished(id);
    }
    int nKeepers() { return receivers(SIGNAL(emitFinished(unsigned int))) - 1; }
    void vSetPortSettings(const Morlix::PortSettings& settings) override { m_oSettings = settings; }
    Morlix::PortSettings* poPortSettings() override { return &m_oSettings; }
    bool bOpenConnection() override { return true; }
    void vCloseConnection() override {}

    std::vector<DataFrame*> held;
    std::map<unsigned int, std::string> answered;

private:
    Morlix::PortSettings m_oSettings;
};

Frame twoSteps()
{
    Frame frame(2);
    frame.front().oRequest = "/000V49.";
    frame.back().oRequest = "/000W48.";
    return frame;
}

} // namespace

class TestHandedFrame : public QObject
{
    Q_OBJECT
private slots:
    void finishedResultsComeBack()
    {
        KeepingChannel channel;
        Frame mine = twoSteps();
        {
            HandedFrame handed(&channel, mine);
            handed.vSetIdentifier(unsigned(channel.appendDataFrame(handed.poFrame())));
            QVERIFY(channel.held.front() != &mine);
            channel.vAnswer(1, "/070V13:0C1F72.");
            handed.vTakeResults(&mine);
        }
        QCOMPARE(mine.size(), std::size_t(2));
        for (const auto& step : mine) {
            QCOMPARE(step.nResult, 1);
            QCOMPARE(step.oAnswer, std::string("/070V13:0C1F72."));
        }
        QCOMPARE(mine.front().oRequest, std::string("/000V49."));
        QCOMPARE(channel.nKeepers(), 0);
    }

    // The caller gave up its wait (its frame is gone): the channel still works on its own copy,
    // which goes with that frame's finish only.
    void leftFrameLivesUntilItsFinish()
    {
        KeepingChannel channel;
        {
            auto mine = std::make_unique<Frame>(twoSteps());
            HandedFrame handed(&channel, *mine);
            handed.vSetIdentifier(unsigned(channel.appendDataFrame(handed.poFrame())));
            HandedFrame::vDropResults(mine.get());
            QCOMPARE(mine->front().nResult, 0);
        }
        QCOMPARE(channel.nKeepers(), 1);
        channel.appendDataFrame(nullptr);  // another request's identifier
        emit channel.emitFinished(2);
        QCOMPARE(channel.nKeepers(), 1);
        // (Under the sanitizer build, a copy gone too early is a use after free here.)
        channel.vAnswer(1, "/070V13:0C1F72.");
        QCOMPARE(channel.answered[1], std::string("/070V13:0C1F72."));
        QCOMPARE(channel.nKeepers(), 0);
    }

    // The wait hears every finish of the channel (it picks its own) in the keeper's call, until
    // the caller has gone; a channel that finishes the frame inside appendDataFrame is heard too.
    void waitHearsFinishesWhileTheCallerIsThere()
    {
        KeepingChannel channel;
        std::vector<unsigned int> heard;
        {
            HandedFrame handed(&channel, twoSteps());
            handed.vWhileWaiting([&heard](unsigned int id) { heard.push_back(id); });
            emit channel.emitFinished(7);  // before the frame's identifier is known
            handed.vSetIdentifier(unsigned(channel.appendDataFrame(handed.poFrame())));
            channel.vAnswer(1, "/070V13:0C1F72.");
            QCOMPARE(channel.nKeepers(), 1);
        }
        QCOMPARE(heard, (std::vector<unsigned int>{7, 1}));
        QCOMPARE(channel.nKeepers(), 0);
        {
            HandedFrame handed(&channel, twoSteps());
            handed.vWhileWaiting([&heard](unsigned int id) { heard.push_back(id); });
            handed.vSetIdentifier(unsigned(channel.appendDataFrame(handed.poFrame())));
        }
        channel.vAnswer(2, "/070V13:0C1F72.");
        QCOMPARE(heard.size(), std::size_t(2));
        QCOMPARE(channel.nKeepers(), 0);
    }

    // A frame the channel refused (no identifier) is not kept.
    void refusedFrameIsNotKept()
    {
        KeepingChannel channel;
        {
            HandedFrame handed(&channel, twoSteps());
        }
        QCOMPARE(channel.nKeepers(), 0);
    }
};

QTEST_MAIN(TestHandedFrame)
#include "tst_handed_frame.moc"
