// The NFC reader's replies: register data, refusals and answer texts, the probe's reader and tag
// identity answers, and the parameter block read, written and commanded over replies that may be
// anything. Input: the reader's replies to the requests in turn, separated by 0xFF; the first
// reply also arrives in two reads split at every offset.
#include "FuzzArrival.h"
#include "FuzzCheck.h"

#include "plugins/framework/nfc/NfcReaderChannel.h"
#include "plugins/framework/nfc/NfcReaderProbe.h"
#include "plugins/framework/nfc/NfcRegisterBlock.h"

#include <QRegExp>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

using CorvelSensorPlugin::Core::NfcReaderChannel;
using CorvelSensorPlugin::Core::NfcReaderProbe;
using CorvelSensorPlugin::Core::NfcRegisterBlock;
using Sequence = Morlix::CommunicationInterface::DataSequence;

namespace {

const std::size_t kMaxInput = 256;

Sequence oWorked(const std::string& answer, bool matched)
{
    Sequence sequence;
    sequence.oAnswer = answer;
    sequence.nResult = matched ? 1 : 0;
    return sequence;
}

void vCheckReply(const std::string& answer, bool matched)
{
    const Sequence sequence = oWorked(answer, matched);
    const QByteArray data = NfcReaderChannel::oRegisterData(sequence);
    KALVIO_FUZZ_CHECK(data.size() <= NfcReaderChannel::nRegisterBytes);
    KALVIO_FUZZ_CHECK(data.isEmpty() || matched);
    KALVIO_FUZZ_CHECK(!NfcReaderChannel::bAccepted(sequence) || matched);
    KALVIO_FUZZ_CHECK(NfcReaderChannel::oAnswerText(sequence).size() <= int(answer.size()));
    int group = -1;
    int type = -1;
    if (NfcReaderProbe::bParseTagIdentity(answer, &group, &type)) {
        KALVIO_FUZZ_CHECK(group >= 0 && group <= 0xFF);
        KALVIO_FUZZ_CHECK(type >= 0 && type <= 0xFF);
    }
    (void)NfcReaderProbe::bIsReaderAnswer(answer);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > kMaxInput)
        return 0;
    const std::vector<std::string> replies = oPieces(data, size);
    for (const FuzzArrival& arrival : oArrivals(NfcReaderChannel::kRegisterReplyPattern, replies.front()))
        vCheckReply(arrival.oText, arrival.bMatched);
    for (const std::string& reply : replies)
        vCheckReply(reply, true);

    // The block operations, each request answered by the next reply (then silence).
    std::size_t next = 0;
    NfcReaderChannel::Port port;
    port.fSend = [&replies, &next](Morlix::CommunicationInterface::DataFrame* frame) {
        for (Sequence& sequence : *frame) {
            if (next >= replies.size()) {
                sequence.nResult = 0;
                continue;
            }
            sequence.oAnswer = replies[next++];
            QRegExp expression(QString::fromStdString(sequence.oExpectedAnswer));
            sequence.nResult =
                expression.indexIn(QString::fromLatin1(sequence.oAnswer.data(), int(sequence.oAnswer.size()))) >= 0;
        }
    };
    NfcReaderChannel channel(port);
    NfcRegisterBlock block(&channel, NfcRegisterBlock::Layout());
    const QByteArray read = block.oRead();
    KALVIO_FUZZ_CHECK(read.size() <= block.nBlockSize());
    (void)block.eWrite(QByteArray(block.nBlockSize(), '\x01'), true, 0x2A);
    (void)block.bCommand(4, false, 0, 3);
    const int answer = block.nCommandAnswer();
    KALVIO_FUZZ_CHECK(answer >= -1 && answer <= 0xFF);
    return 0;
}
