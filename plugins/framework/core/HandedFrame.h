#pragma once

#include "morlix/CommunicationInterface.h"

#include <functional>
#include <memory>

namespace CorvelSensorPlugin {
namespace Core {

// A request frame handed to a channel in its caller's stead. The channel works on a copy that
// lives until the channel has finished it (its emitFinished) or is gone, whatever becomes of the
// caller: a wait that ends before the finish (the user ended it, the window stopped its work)
// never leaves the channel sending a frame that is gone.
//
//   HandedFrame handed(channel, *frame);        // before appendDataFrame
//   handed.vWhileWaiting(...);                  // the wait's end at the finish
//   const int id = channel->appendDataFrame(handed.poFrame());
//   handed.vSetIdentifier(id);
//   ... wait ...
//   finished ? handed.vTakeResults(frame) : HandedFrame::vDropResults(frame);
class HandedFrame
{
public:
    HandedFrame(Morlix::CommunicationInterface* channel, const Morlix::CommunicationInterface::DataFrame& frame);
    // Without the results taken, the copy stays with the channel until its finish.
    ~HandedFrame();
    HandedFrame(const HandedFrame&) = delete;
    HandedFrame& operator=(const HandedFrame&) = delete;

    Morlix::CommunicationInterface::DataFrame* poFrame();
    // What the caller's wait does with every finish the channel reports (any frame's
    // identifier) until this is gone: called in the same queued call that keeps the copy, so a
    // finish from the channel's worker thread comes to the caller's thread once, not once for the
    // copy and once for the wait. Set it before appendDataFrame (a channel may finish the frame
    // at once).
    void vWhileWaiting(std::function<void(unsigned int)> finished);
    // The identifier the channel gave the frame.
    void vSetIdentifier(unsigned int identifier);
    // The finished frame's answers and results, step by step, into the caller's frame.
    void vTakeResults(Morlix::CommunicationInterface::DataFrame* frame);
    // A request whose answer counts for nothing: no step of it was answered.
    static void vDropResults(Morlix::CommunicationInterface::DataFrame* frame);

private:
    struct State;
    std::shared_ptr<State> m_poState;
    bool m_bTaken = false;
};

} // namespace Core
} // namespace CorvelSensorPlugin
