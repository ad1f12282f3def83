#include "DovPollCycle.h"

#include <cctype>

namespace CorvelSensorPlugin {
namespace Core {

const char* const DovPollCycle::kTeskPeakPattern = "[PD]{0,1}[dD]{1,1}(.{900,})(.{900,})(.{190,})";
const char* const DovPollCycle::kDovPeakPattern = "[pP]{0,1}[dD]{1,1}(.{900,})(.{900,})(.{190,})";
const char* const DovPollCycle::kUserIoPattern = "OK:usr_io[0-9|=]{1,4}";
const char* const DovPollCycle::kTolkStatusPattern = ".{25,}";

DovPollCycle::Request DovPollCycle::oNext(DovModel model, bool peakMode, bool olderFirmware)
{
    Request request;
    if (peakMode) {
        switch (model) {
        case DovModel::Tesk:
            request = {"get /peak ", kTeskPeakPattern, 0};
            break;
        case DovModel::Dov:
            // It sends its peak packets by itself: the poll only waits for the next one.
            request = {std::string(), kDovPeakPattern, 0};
            break;
        case DovModel::Tolk:
            request = {std::string(1, '\x1D'), kTolkStatusPattern, 0};
            break;
        }
    }
    if (model != DovModel::Tesk || !(olderFirmware || peakMode))
        return request;
    ++m_nStep;
    if (m_nStep % 2 == 0) {
        const int io = m_nStep / 2;
        request = {"get /get_usr_io" + std::to_string(io), kUserIoPattern, io};
        if (m_nStep == 8)
            m_nStep = 0;
    }
    return request;
}

int DovPollCycle::nUserIoLit(const QByteArray& answer, int io, int pinFunction)
{
    const QByteArray text = answer.trimmed();
    if (text.size() < 5 || !std::isdigit(static_cast<unsigned char>(text.back())))
        return -1;
    const QByteArray bits = QByteArray::number(text.back() - '0', 2);
    if (bits.size() == 1)
        return bits == "1" ? 1 : 0;
    if (pinFunction <= 0)
        return bits.at(bits.size() - 2) == '1' ? 1 : 0;
    if (io == 2)
        return bits.back() == '1' ? 1 : 0;
    // All digits after the first, read as a number: lit when any is set.
    return bits.mid(1).toInt() != 0 ? 1 : 0;
}

} // namespace Core
} // namespace CorvelSensorPlugin
