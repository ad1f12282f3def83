// Answers of a USB IO-Link master as the family kit checks and decodes them.
// Input: byte 0 the command asked, byte 1 the lead base (0xFF: none), byte 2 the value bytes of
// the number (low nibble) and its sign (bit 4), then the answer bytes.
//  - An answer that fits answers the command asked (or is its error form) and has its header.
//  - A fetched value is exactly the bytes after the header; a device error carries 0x80xx.
//  - A frame built for a command always fits that command.
//  - Numbers stay within their value bytes; texts hold no NUL.
#include "FuzzCheck.h"

#include "plugins/framework/iolink/IoLinkFrame.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string>

using CorvelSensorPlugin::Core::IoLinkAnswer;
using CorvelSensorPlugin::Core::IoLinkFrame;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    const int command = data[0];
    const int leadBase = data[1] == 0xFF ? -1 : data[1];
    const int valueBytes = data[2] & 0x0F;
    const bool isSigned = (data[2] & 0x10) != 0;
    const QByteArray answer(reinterpret_cast<const char*>(data + 3), int(size - 3));

    if (IoLinkAnswer::bFits(answer, command, leadBase)) {
        KALVIO_FUZZ_CHECK(answer.size() >= IoLinkAnswer::HeaderBytes);
        const int answered = quint8(answer.at(2));
        KALVIO_FUZZ_CHECK((answered | IoLinkAnswer::AnswerFlag) == (command | IoLinkAnswer::AnswerFlag));
    }

    const IoLinkAnswer::Fetched fetched = IoLinkAnswer::oFetched(answer, leadBase);
    switch (fetched.eStatus) {
    case IoLinkAnswer::Status::Value:
        KALVIO_FUZZ_CHECK(fetched.oValue == answer.mid(IoLinkAnswer::HeaderBytes));
        break;
    case IoLinkAnswer::Status::DeviceError:
        // Only the data 80 xx tell an error, whichever form byte 2 has.
        KALVIO_FUZZ_CHECK(answer.size() == IoLinkAnswer::HeaderBytes + 2
                          && quint8(answer.at(IoLinkAnswer::HeaderBytes)) == IoLinkAnswer::ErrorLead);
        KALVIO_FUZZ_CHECK((fetched.nErrorCode & 0xFF00) == IoLinkAnswer::ErrorLead << 8);
        KALVIO_FUZZ_CHECK(fetched.oValue.isEmpty());
        KALVIO_FUZZ_CHECK(IoLinkAnswer::oErrorText(fetched.nErrorCode).size() == 5);
        break;
    case IoLinkAnswer::Status::Missed:
        KALVIO_FUZZ_CHECK(fetched.oValue.isEmpty());
        break;
    }

    // The answer's data sent back as a frame of the command asked is an answer to it.
    const std::string payload(answer.constData(), size_t(answer.size()));
    const std::string frame = IoLinkFrame::oBuild(command, payload);
    if (!frame.empty())
        KALVIO_FUZZ_CHECK(IoLinkAnswer::bFits(QByteArray(frame.data(), int(frame.size())), command, leadBase));

    const qint64 number = IoLinkAnswer::nNumber(answer, valueBytes, isSigned);
    const int used = qMin(valueBytes > 0 ? valueBytes : 8, qMin(8, answer.size()));
    if (used > 0 && used < 8) {
        const qint64 limit = qint64(1) << (8 * used);
        if (isSigned)
            KALVIO_FUZZ_CHECK(number >= -limit / 2 && number < limit / 2);
        else
            KALVIO_FUZZ_CHECK(number >= 0 && number < limit);
    }
    KALVIO_FUZZ_CHECK(!IoLinkAnswer::oText(answer).contains(QChar(0)));
    return 0;
}
