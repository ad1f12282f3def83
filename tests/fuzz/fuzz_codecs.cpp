// The Folvarr codecs: the text form of the protocol header and the replies the data header keeps.
// Input: byte 0 chooses the request fields, then the text or reply bytes.
//  - A header text that is read back is written as the upper-case form of its first 24 digits,
//    and that form reads to the same fields; a text that is refused changes nothing.
//  - A reply, whatever its length, never changes the request frame, and the kept blocks read out.
#include "FuzzCheck.h"

#include "utils/codecs/FolvarrDataHeader.h"
#include "utils/codecs/FolvarrProtocolHeader.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>

using Utils::FolvarrDataHeader;
using Utils::FolvarrProtocolHeader;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const quint8 choice = data[0];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    FolvarrProtocolHeader header;
    header.vSetMessageId(choice);
    header.vSetAdress(0x01020304u * choice);
    const std::string before = header.oToString();
    if (header.bSetFromString(text)) {
        std::string expected = text.substr(0, 2 * FolvarrProtocolHeader::kSize);
        std::transform(expected.begin(), expected.end(), expected.begin(),
                       [](unsigned char c) { return char(std::toupper(c)); });
        KALVIO_FUZZ_CHECK(header.oToString() == expected);
        const FolvarrProtocolHeader again(header.oToString());
        KALVIO_FUZZ_CHECK(again.oToString() == expected);
        KALVIO_FUZZ_CHECK(again.u32Adress() == header.u32Adress() && again.u16ProtocolLenght() == header.u16ProtocolLenght());
    } else if (!text.empty()) {
        KALVIO_FUZZ_CHECK(header.oToString() == before);
    }

    FolvarrDataHeader frame;
    frame.vSetMsgID(choice);
    frame.vSetCommand0(choice & 0x0F);
    frame.vSetCommand1(choice >> 4);
    frame.vSetDataLenght(quint32(text.size()));
    const std::string request = frame.encode();
    KALVIO_FUZZ_CHECK(request.size() == FolvarrDataHeader::kFrameSize);
    frame.decode(text);
    KALVIO_FUZZ_CHECK(frame.encode() == request);
    (void)frame.readOutIdentificationData();
    (void)frame.readOutProcessData();
    (void)frame.readOutProcessDataObrel();
    (void)frame.readDigitalOutputs();
    (void)frame.readAnalogOutputs();
    (void)frame.readParametersConfiguration();
    const QString all = frame.hexReadAllParameters();
    KALVIO_FUZZ_CHECK(all.isEmpty() || all.size() == 2 * int(text.size()));
    return 0;
}
