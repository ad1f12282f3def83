// Discovery answers: UDP datagrams on the answer port come from anyone on the network. An answer
// that is accepted carries an IPv4 address and a MAC address, read from the datagram itself.
// Input: the datagram.
#include "FuzzCheck.h"

#include "app/devicemanager/SensorScanner.h"

#include <QByteArray>

#include <cstdint>

using AppCore::DeviceManagerSystem::SensorScanner;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray datagram(reinterpret_cast<const char*>(data), int(size));
    SensorScanner::Answer answer;
    if (!SensorScanner::bParseAnswer(datagram, &answer))
        return 0;
    KALVIO_FUZZ_CHECK(SensorScanner::bIsIpv4Address(answer.oIpAddress));
    KALVIO_FUZZ_CHECK(SensorScanner::bIsMacAddress(answer.oEthAddress));
    KALVIO_FUZZ_CHECK(datagram.contains(answer.oIpAddress.toLatin1()));
    KALVIO_FUZZ_CHECK(datagram.contains(answer.oEthAddress.toLatin1()));
    // A change of address to what the answer names can always be asked for.
    KALVIO_FUZZ_CHECK(!SensorScanner::oSetNetworkRequest(answer.oEthAddress, answer.oIpAddress).isEmpty());
    return 0;
}
