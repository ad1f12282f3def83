#pragma once

#include "app/WindowManagerUi.h"

#include <QDialog>
#include <QList>
#include <QPointer>

class QMdiArea;
class QMdiSubWindow;

namespace AppCore {

// The modal "Active Windows" dialog: lists the sensor windows of the MDI area and brings one to
// the front or closes it.
class WindowManager : public QDialog
{
    Q_OBJECT
public:
    explicit WindowManager(QMdiArea* area);

    WindowManagerUi* poUi();

public slots:
    void vSetActionsEnable();
    void vDisplayWindows();
    void vActivateSelected();
    void vCloseSelected();

private:
    // The sub-window of the first selected row; null when there is none or it is gone.
    QMdiSubWindow* poSelectedWindow() const;

    WindowManagerUi m_oUi;
    QMdiArea* m_poArea;
    QList<QPointer<QMdiSubWindow>> m_oWindows;
};

} // namespace AppCore
