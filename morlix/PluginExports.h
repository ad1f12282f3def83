#pragma once

#include <list>

class QMdiSubWindow;

namespace Morlix {
class PluginInterface;
class SensorBasic;
}
namespace AppCore {
namespace Communication {
class AbstractDevice;
}
}

// Signatures of the plain functions a plug-in library exports under unmangled names.
namespace Morlix {

typedef const char* (*PluginNameFunction)();
typedef const char* (*PluginVersionFunction)();
typedef const char* (*CommunicationTypeFunction)();
typedef const char* (*DescriptionFunction)();
typedef PluginInterface* (*InstanceFunction)(SensorBasic* sensor, QMdiSubWindow* window);
typedef void (*SensorMapFunction)(std::list<SensorBasic>* out);
typedef SensorBasic* (*ScanFunction)(AppCore::Communication::AbstractDevice* device);
typedef void (*InitialiseFunction)();

// Export names.
constexpr const char* kExportPluginName = "pcVarnholtKalvioPluginName";
constexpr const char* kExportPluginVersion = "pcPluginVersion";
constexpr const char* kExportCommunicationType = "pcCommunicationType";
constexpr const char* kExportDescription = "pcDescription";
constexpr const char* kExportInstance = "poGetInterfaceInstance";
constexpr const char* kExportSensorMap = "vSensorMap";
constexpr const char* kExportScan = "scanForSensor";
constexpr const char* kExportInitialise = "vInitialisePlugin";

} // namespace Morlix
