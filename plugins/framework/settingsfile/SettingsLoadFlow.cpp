#include "plugins/framework/settingsfile/SettingsLoadFlow.h"

#include "plugins/framework/core/SensorWindowBase.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "plugins/framework/settingsfile/ChartSettingsFile.h"
#include "utils/platform/Prompt.h"

#include <QMessageBox>

namespace CorvelSensorPlugin {
namespace Core {

SettingsLoadFlow::SettingsLoadFlow(SensorWindowBase* window, ChartSettingsFile* file, std::function<void()> dropEdits)
    : m_poWindow(window)
    , m_poFile(file)
    , m_fDropEdits(std::move(dropEdits))
{
}

SettingsLoadFlow::Result SettingsLoadFlow::oRun(QString fileName, const std::function<void(bool)>& applied)
{
    Result result;
    if (fileName.isEmpty())
        fileName = m_poFile->askOpenFileName();
    if (fileName.isEmpty())
        return result;
    if (m_poWindow->isOnline()
        && Utils::Prompt::information(m_poWindow, tr("Open Settings"),
                                      tr("Loaded settings will override the current project"),
                                      QMessageBox::Ok | QMessageBox::Cancel)
               != QMessageBox::Ok)
        return result;
    const ChartSettingsFile::Outcome outcome = m_poFile->eRead(fileName);
    if (outcome == ChartSettingsFile::Outcome::Refused)
        return result;
    const bool connected = m_poWindow->isOnline();
    if (outcome == ChartSettingsFile::Outcome::Partial) {
        m_poFile->vReportPartial(connected);
        if (connected)
            return result;
    }
    result.bComplete = outcome == ChartSettingsFile::Outcome::Complete;
    if (m_fDropEdits)
        m_fDropEdits();
    {
        TreeHandlingGuard quiet(m_poWindow);
        const bool filled = m_poFile->bApply();
        if (applied)
            applied(filled);
    }
    result.bWriteBack = connected && m_poWindow->isOnline();
    return result;
}

} // namespace Core
} // namespace CorvelSensorPlugin
