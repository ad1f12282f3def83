#pragma once

#include <QByteArray>
#include <QVector>

namespace CorvelSensorPlugin {
namespace Core {

// How one IO-Link family paces the exchange with the USB master: the pauses between the frames
// of a parameter read and write, how many polls go between a read request and its fetch, the
// time-out of an answer and the form of the fetch answer's lead byte. Each family prescribes its
// own values; the exchange itself is the same for all of them.
struct IoLinkSchedule
{
    int nReadPauseMs = 20;        // after the read request, before the first poll
    int nPollCount = 1;           // polls between the read request and the fetch
    int nPollPauseMs = 0;         // between two polls
    int nExtraPollPauseMs = 15;   // after each extra poll of a read (IoLinkExchange::vSetExtraPolls)
    int nFetchPauseMs = 50;       // after the last poll, before the fetch
    // Fetches sent after the polls whose answers are not looked at, each followed by its pause;
    // the fetch after them carries the value.
    int nDiscardedFetches = 0;
    int nDiscardedFetchPauseMs = 0;
    int nWritePauseMs = 100;      // before the write frame and before its result is asked for
    int nResultPauseMs = 0;       // between the write result and the fetch of the write's answer
    double dAnswerTimeoutMs = 2000.0;
    // The fetch answer's first byte: the family's lead base plus the number of value bytes, or
    // (-1) the count of the bytes that follow it, as in every other master answer.
    int nFetchLeadBase = -1;
    int nConnectionCheckAnswerBytes = 4;
    // The index the device tells its identity at (sub-index 0): the product name (0x12), or the
    // product ID (0x13) for the families that identify their sensors by it.
    int nIdentityIndex = 0x12;
    int nIdentityPolls = 2;       // polls between the product-name read and its fetch
    int nIdentityPauseMs = 50;    // after each of them
    // A master that may still hold an earlier answer is asked for it first (a fetch before the
    // start-up frames of the product-name read), and given nStartUpPauseMs after each start-up
    // frame and after the product-name request.
    bool bIdentityLeadingFetch = false;
    int nStartUpPauseMs = 0;
    // After the product-name request (below 0: nStartUpPauseMs), and after its last poll before
    // the fetch (added to nIdentityPauseMs).
    int nIdentityReadPauseMs = -1;
    int nIdentityFetchPauseMs = 0;
    // The master answers a parameter service in a fetch after it (true), or only through the
    // write result (false): then no fetch goes before or after a write.
    bool bFetchWriteAnswer = true;
    // A write nobody answered is sent again after each of these pauses in turn, until one is
    // answered (a write the device refused is never sent again); empty: one send only.
    QVector<int> oResendPausesMs;
    // The master's own frames of a family, each with the pause before the next one: sent once the connect's
    // connection check is answered (before the identification), and when the user lets the
    // connection go ("Offline", another port, a close). Their answers are not looked at.
    struct MasterFrame
    {
        QByteArray oFrame;
        int nPauseAfterMs = 0;
    };
    QVector<MasterFrame> oMasterStartFrames;
    QVector<MasterFrame> oMasterStopFrames;
};

} // namespace Core
} // namespace CorvelSensorPlugin
