#include "morlix/PluginInterface.h"

namespace Morlix {

void PluginInterface::vSensorListUpdated(const QList<SensorBasic>&) {}
void PluginInterface::vActionOpen(const QString&) {}
void PluginInterface::vAutoConnect(const QString&) {}
void PluginInterface::vSetCompleteNameDescription(const QString&) {}
void PluginInterface::vUpdate(const QVariant&) {}
void PluginInterface::vActionExit(const QString&) {}
void PluginInterface::vActionExport(const QString&) {}
void PluginInterface::setWindowActive(bool) {}
void PluginInterface::setSensorName(const QString&) {}
QString PluginInterface::getSensorName() { return QString(""); }

} // namespace Morlix
