#pragma once

#include "plugins/framework/recordwindow/RecordWindowFamily.h"

namespace CorvelSensorPlugin {
namespace Core {

// The UlvarSmall entry of the record window: page byte n of the fetched page at octet n + 4, every
// setting a bit field of its page byte, the write of all settings composing page byte 2, the
// permanent write marked 0x92, no chart (the device picture instead) and two process-data rows
// from bits 0 and 1 of the poll answer's last byte.
class UlvarSmallFamily
{
public:
    static const RecordWindowFamily& oEntry();
};

} // namespace Core
} // namespace CorvelSensorPlugin
