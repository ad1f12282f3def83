#pragma once

#include "morlix/MorlixGlobal.h"

namespace AppCore {
namespace Communication {

// What a byte transport may offer beside AbstractDevice, whose table of operations is the
// plug-in contract and never changes: a wait that ends as soon as bytes arrive. A plug-in asks
// for it with dynamic_cast on the device it was handed; a transport without it gets the plug-in's
// fixed pause instead.
class MORLIX_EXPORT DeviceInputWait
{
public:
    virtual ~DeviceInputWait();
    // True once bytes are waiting to be read; false when msecs pass first, or when the port is
    // closed or closes meanwhile.
    virtual bool bWaitForInput(int msecs) = 0;
};

} // namespace Communication
} // namespace AppCore
