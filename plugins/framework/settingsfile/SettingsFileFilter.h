#pragma once

#include <QStringList>
#include <functional>

class QtProperty;

namespace CorvelSensorPlugin {
namespace Core {

class SensorWindowBase;

// Which tree entries a family's settings file leaves out (ChartSettingsFile::Profile::fSaved).
class SettingsFileFilter
{
public:
    // What the sensor reports of itself stays out of the file: the texts whose id names them
    // read-only ("...ReadOnly"), and the switches whose id contains one of switches (e.g. a laser
    // class the sensor shows). Every other entry is saved.
    static std::function<bool(QtProperty*)> fWithoutSensorTexts(const SensorWindowBase* window,
                                                                const QStringList& switches = {});
};

} // namespace Core
} // namespace CorvelSensorPlugin
