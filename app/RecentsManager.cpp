#include "app/RecentsManager.h"

#include "app/ProgramFolder.h"
#include "app/Settings.h"

#include <QAction>
#include <QSettings>

namespace AppCore {

namespace {
const char* const RecentsKey = "recents/list";
}

RecentsManager::RecentsManager()
    : QObject(nullptr)
{
}

void RecentsManager::vLoadRecents()
{
    QSettings settings(ProgramFolder::oSettingsFile(), QSettings::IniFormat);
    m_oData.oList = settings.value(QLatin1String(RecentsKey)).toStringList();
    vTrim();
}

void RecentsManager::vAddRecent(const QString& path)
{
    const int index = m_oData.oList.lastIndexOf(path);
    if (index >= 0)
        m_oData.oList.removeAt(index);
    m_oData.oList.append(path);
    vTrim();
    vSaveRecents();
}

void RecentsManager::vSaveRecents()
{
    QSettings settings(ProgramFolder::oSettingsFile(), QSettings::IniFormat);
    settings.setValue(QLatin1String(RecentsKey), m_oData.oList);
    Settings::bWrittenOut(settings);
}

QList<QAction*> RecentsManager::oRecentActions(QObject* receiver)
{
    QList<QAction*> actions;
    for (int i = m_oData.oList.size() - 1; i >= 0; --i) {
        const QString& path = m_oData.oList.at(i);
        QAction* action = new QAction(path, this);
        action->setData(QVariant(path));
        if (receiver)
            connect(action, SIGNAL(triggered()), receiver, SLOT(vOpenSensorSettings()));
        actions.append(action);
    }
    return actions;
}

QStringList RecentsManager::oRecents() const
{
    return m_oData.oList;
}

QString RecentsManager::oPathOfAction(const QObject* sender) const
{
    const QAction* action = qobject_cast<const QAction*>(sender);
    if (!action || action->parent() != this)
        return QString();
    return action->data().toString();
}

void RecentsManager::vTrim()
{
    while (m_oData.oList.size() > m_oData.nMaximum)
        m_oData.oList.removeFirst();
}

} // namespace AppCore
