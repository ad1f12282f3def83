#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>

namespace CorvelSensorPlugin {
namespace Core {

class ChartSettingsFile;
class SensorWindowBase;

// Opening a settings file into a sensor window's tree, the way every window does it: the file
// asked for where no name is given; a connected window asks before the file overrides what the
// sensor holds; the file read and checked before anything changes; a file that loads only in part
// is reported and, on a connected window, changes nothing (the tree shows what the sensor holds);
// edits still waiting for the send delay are dropped, so they cannot overwrite the loaded values;
// the values go into the tree with the tree's value handlers off. Whether the tree then goes to
// the sensor is the caller's (Result::bWriteBack says it may).
class SettingsLoadFlow
{
    Q_DECLARE_TR_FUNCTIONS(SettingsLoadFlow)

public:
    struct Result
    {
        bool bComplete = false;   // the file loaded whole
        bool bWriteBack = false;  // it went into the tree of a window that was and is connected
    };

    // dropEdits drops the edits waiting for the send delay and stops it (the window's own).
    SettingsLoadFlow(SensorWindowBase* window, ChartSettingsFile* file, std::function<void()> dropEdits);

    // applied runs with the handlers still off once the file's values are in the tree; its
    // argument is what ChartSettingsFile::bApply returned (the chart was filled).
    Result oRun(QString fileName, const std::function<void(bool)>& applied = std::function<void(bool)>());

private:
    SensorWindowBase* m_poWindow;
    ChartSettingsFile* m_poFile;
    std::function<void()> m_fDropEdits;
};

} // namespace Core
} // namespace CorvelSensorPlugin
