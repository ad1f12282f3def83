// What the chart window's source files share: the positions of the group items in its dock trees.
#pragma once

namespace CorvelSensorPlugin {
namespace Core {
namespace {

enum GroupItem { MeasurementGroup = 0, DeviceToMasterGroup = 1, MasterToDeviceGroup = 2, ObservationGroup = 3 };

} // namespace
} // namespace Core
} // namespace CorvelSensorPlugin
