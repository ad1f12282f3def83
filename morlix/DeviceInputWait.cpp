#include "morlix/DeviceInputWait.h"

namespace AppCore {
namespace Communication {

// Out of line, so that the type's identity lives in this library for every plug-in's cast.
DeviceInputWait::~DeviceInputWait() = default;

} // namespace Communication
} // namespace AppCore
