#pragma once

#include "utils/UtilsGlobal.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace Utils {

// Keeps the user's input from the program's window while a busy pop-up of a sensor window is
// shown, as a modal dialog would, but leaves the user every way to close a window (the window
// then asks whether to stop its work):
//   - the title bar of the sensor window's own sub-window (its close button, its system menu) and
//     its buttons in the menu bar while it is maximised;
//   - the close buttons of the tabs of the program's window area (its tabbed view);
//   - the menu bar, to open its menus; in the program's menus only the actions marked as closing
//     windows (the dynamic property "closesWindows" set true) are taken, also by their shortcuts.
// Dialogs of their own (the pop-up, message boxes, the direction dialog) take their input as
// before. An Escape kept from the program's window is told (escapePressed), as a modal dialog
// would take it.
class UTILS_EXPORT BusyInputGuard : public QObject
{
    Q_OBJECT
public:
    // window: the sensor window; dialog: the pop-up, watched for its showing and hiding (the
    // guard is its child).
    BusyInputGuard(QWidget* window, QWidget* dialog);
    ~BusyInputGuard() override;

    // The name of the property that marks an action as one that closes windows.
    static const char* closesWindowsProperty();

    bool bActive() const { return m_bActive; }
    // Whether input aimed at `target` is kept from it now (for a click or a key: `event`, else
    // any input).
    bool bBlocks(QObject* target, QEvent* event = nullptr) const;

signals:
    void escapePressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void vSetActive(bool active);

    QPointer<QWidget> m_poWindow;
    QWidget* m_poDialog;
    bool m_bActive = false;
};

} // namespace Utils
