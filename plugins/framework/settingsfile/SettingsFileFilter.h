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
    // Whether a text of this id is one the sensor tells of itself (vendor, product, serial
    // number ...): its id names it read-only. Such a text is never saved nor taken from a file.
    static bool bSensorText(const QString& id);
};

} // namespace Core
} // namespace CorvelSensorPlugin
