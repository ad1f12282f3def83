#include "plugins/framework/core/HandedFrame.h"

#include <utility>

namespace CorvelSensorPlugin {
namespace Core {

struct HandedFrame::State
{
    Morlix::CommunicationInterface::DataFrame oFrame;
    unsigned int nIdentifier = 0;
    bool bIdentified = false;
    // The channel has finished the frame.
    bool bFinished = false;
    // The caller has gone: the copy goes with the finish.
    bool bLeft = false;
    QMetaObject::Connection oKeeper;
    // What the caller's wait does with each of the channel's finishes while it waits.
    std::function<void(unsigned int)> fWaiting;
};

HandedFrame::HandedFrame(Morlix::CommunicationInterface* channel, const Morlix::CommunicationInterface::DataFrame& frame)
    : m_poState(std::make_shared<State>())
{
    m_poState->oFrame = frame;
    // The connection holds the copy: it goes when the connection goes, at the finish once the
    // caller has left, or with the channel (which finishes or drops its frames before it goes).
    // Its context is the channel, so a finish from the channel's worker thread comes queued.
    std::shared_ptr<State> state = m_poState;
    m_poState->oKeeper = QObject::connect(channel, &Morlix::CommunicationInterface::emitFinished, channel,
                                          [state](unsigned int identifier) {
                                              const bool own = state->bIdentified && identifier == state->nIdentifier;
                                              if (own)
                                                  state->bFinished = true;
                                              if (own && state->bLeft) {
                                                  QObject::disconnect(state->oKeeper);
                                                  return;
                                              }
                                              if (state->fWaiting)
                                                  state->fWaiting(identifier);
                                          });
}

HandedFrame::~HandedFrame()
{
    m_poState->fWaiting = nullptr;
    if (m_bTaken || m_poState->bFinished || !m_poState->bIdentified)
        QObject::disconnect(m_poState->oKeeper);
    else
        m_poState->bLeft = true;
}

Morlix::CommunicationInterface::DataFrame* HandedFrame::poFrame()
{
    return &m_poState->oFrame;
}

void HandedFrame::vWhileWaiting(std::function<void(unsigned int)> finished)
{
    m_poState->fWaiting = std::move(finished);
}

void HandedFrame::vSetIdentifier(unsigned int identifier)
{
    m_poState->nIdentifier = identifier;
    m_poState->bIdentified = true;
}

void HandedFrame::vTakeResults(Morlix::CommunicationInterface::DataFrame* frame)
{
    auto from = m_poState->oFrame.cbegin();
    for (auto to = frame->begin(); to != frame->end() && from != m_poState->oFrame.cend(); ++to, ++from) {
        to->oAnswer = from->oAnswer;
        to->nResult = from->nResult;
    }
    m_bTaken = true;
}

void HandedFrame::vDropResults(Morlix::CommunicationInterface::DataFrame* frame)
{
    for (auto& step : *frame) {
        step.oAnswer.clear();
        step.nResult = 0;
    }
}

} // namespace Core
} // namespace CorvelSensorPlugin
