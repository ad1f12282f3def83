#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

class QAction;

namespace AppCore {

// The recently opened sensor settings files (at most ten), kept under "recents/list" in
// settings.ini. A process-wide TSingleton that lives until the process ends; the menu actions it
// hands out are its children.
class RecentsManager : public QObject
{
    Q_OBJECT
public:
    RecentsManager();

    void vLoadRecents();
    void vAddRecent(const QString& path);
    void vSaveRecents();
    // One new action per entry, newest first; each one's triggered() reaches the receiver's
    // slot vOpenSensorSettings().
    QList<QAction*> oRecentActions(QObject* receiver);

    QStringList oRecents() const;
    // The file of a recent-file action made here (the sender of vOpenSensorSettings), or an
    // empty string for any other object.
    QString oPathOfAction(const QObject* sender) const;

private:
    struct Data
    {
        QStringList oList;  // oldest first, newest last
        int nMaximum = 10;
    };
    void vTrim();

    Data m_oData;
};

} // namespace AppCore
