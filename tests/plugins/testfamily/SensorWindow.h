#pragma once

#include "plugins/framework/SensorWindowBase.h"

namespace CorvelSensorPlugin {
namespace Core {

// The test family's sensor window: the framework's window with the catalogue categories and a
// connection check as its whole connect path. Values are written with the framework's IO-Link
// parameter write.
class SensorWindow : public SensorWindowBase
{
    Q_OBJECT
public:
    explicit SensorWindow(const Morlix::SensorBasic& sensor);
    ~SensorWindow() override;
};

} // namespace Core
} // namespace CorvelSensorPlugin
