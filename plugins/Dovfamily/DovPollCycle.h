#pragma once

#include "DovModel.h"

#include <QByteArray>
#include <string>

namespace CorvelSensorPlugin {
namespace Core {

// What the status poll of a networked laser sensor asks for next: in peak mode the peak packet
// ("TESK"), the status ("Tolk") or nothing, waiting for the packet the sensor sends by itself
// ("DOV"); a "TESK" polled in peak mode, or with older firmware,
// asks for one user I/O's state every second poll (peak, I/O 1, peak, I/O 2, … I/O 4).
class DovPollCycle
{
public:
    struct Request
    {
        std::string oRequest;  // empty: nothing to send
        std::string oPattern;  // empty (with no request): nothing to wait for either
        int nUserIo = 0;  // 1 .. 4 for a user I/O request
    };

    static const char* const kTeskPeakPattern;
    static const char* const kDovPeakPattern;
    static const char* const kUserIoPattern;
    // A "Tolk" status answer: the marker and the fields behind it must have come.
    static const char* const kTolkStatusPattern;

    Request oNext(DovModel model, bool peakMode, bool olderFirmware);
    void vReset() { m_nStep = 0; }

    // The LED of user I/O `io` (1..4) from its state answer: 1 lit, 0 off, -1 when the answer is
    // too short to tell (it then changes nothing). The state is the answer's last digit.
    static int nUserIoLit(const QByteArray& answer, int io, int pinFunction);

private:
    int m_nStep = 0;
};

} // namespace Core
} // namespace CorvelSensorPlugin
