#pragma once

#include "plugins/framework/iolink/IoLinkSchedule.h"

#include <QCoreApplication>
#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

class IoLinkTransport;

// The output byte that a window's process-data dock sends to the device (the "Master to Device"
// check boxes): the fetch 02 73 27, the byte in the family request 03 [check] 23 [value], then
// the master command that takes it over (06 4C 24 00 00 01 98), each after a pause. The byte
// counts as taken only when the request was answered and the master confirmed the command.
class IoLinkOutputByte
{
    Q_DECLARE_TR_FUNCTIONS(IoLinkOutputByte)

public:
    static bool bSend(IoLinkTransport* transport, const IoLinkSchedule& schedule, int value, int pauseMs);
    // The message when the device did not take it.
    static QString oNotTakenText();
};

} // namespace Core
} // namespace CorvelSensorPlugin
