#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace CorvelSensorPlugin {
namespace Core {

// Keeps the user's input from the program's window while a progress dialog of a sensor window is
// shown, as a modal dialog would, with one way out: the title bar of the sensor window's own
// sub-window (its close button, its system menu), so that the user can still close the window
// while it connects, reads or writes (the window then asks whether to stop). Dialogs of their
// own (the progress dialog, message boxes, the direction dialog) take their input as before.
class IoLinkInputGuard : public QObject
{
    Q_OBJECT
public:
    // window: the sensor window; dialog: the progress dialog, watched for its showing and hiding.
    IoLinkInputGuard(QWidget* window, QWidget* dialog);
    ~IoLinkInputGuard() override;

    bool bActive() const { return m_bActive; }
    // Whether input aimed at `target` is kept from it now.
    bool bBlocks(QObject* target) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void vSetActive(bool active);

    QPointer<QWidget> m_poWindow;
    QWidget* m_poDialog;
    bool m_bActive = false;
};

} // namespace Core
} // namespace CorvelSensorPlugin
