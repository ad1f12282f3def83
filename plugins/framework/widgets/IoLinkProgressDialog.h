#pragma once

#include <QDialog>
#include <QElapsedTimer>

class QLabel;
class QProgressBar;
class QPushButton;

namespace CorvelSensorPlugin {
namespace Core {

// The small "updating..." window with a progress bar that an IO-Link family window keeps on top
// of itself while it connects, reads or writes all parameters (the serial colour window shows it
// while it writes all of its entries). The window advances the bar and
// decides what happens when it is full. Its Cancel button asks a running bulk sequence to stop
// after the request in flight; the sequence reads bCancelled() between its requests. While shown
// it keeps the user's input from the program's window (Utils::BusyInputGuard) except the ways to
// close a window.
class IoLinkProgressDialog : public QDialog
{
    Q_OBJECT
public:
    // The label above the bar says "updating..."; it and the Cancel button follow a language
    // switch while the dialog exists.
    explicit IoLinkProgressDialog(QWidget* parent);
    // text: the label above the bar, as the caller keeps it.
    IoLinkProgressDialog(QWidget* parent, const QString& text);

    // Shows the dialog with an empty bar of length steps; a cancel of an earlier run is forgotten.
    void vStart(int length);
    int nValue() const;
    int nMaximum() const;
    void vSetMaximum(int length);
    // The bar itself is redrawn only when its filled length has moved by a few pixels, and at
    // its start and end: most steps cost the window nothing between two requests.
    void vSetValue(int value);
    // Moves the bar on to the steps of stepMs each that are due since vStart, and at least one
    // step, never past its end; returns the value now shown. A bar stepped this way keeps to the
    // clock: a step the program comes to late is made up at once, so a busy program does not
    // stretch the time the bar covers.
    int nStepByClock(int stepMs);

    // The family's small panel (270 x 60): the Cancel button, 23 x 20 with a cross, beside the
    // bar instead of under it.
    void vSetCompact();

    bool bCancelled() const { return m_bCancelled; }
    QPushButton* cancelButton() const { return m_poButton; }

public slots:
    void vCancel();

signals:
    void cancelRequested();

protected:
    // Escape cancels like the button; the window closes the dialog when the sequence has stopped.
    void reject() override { vCancel(); }
    void changeEvent(QEvent* event) override;

private:
    // The texts of the dialog in the language now installed.
    void vRetranslate();

    bool m_bOwnLabel = false;  // the label is the dialog's own "updating..."
    bool m_bCompact = false;
    QLabel* m_poLabel;
    QProgressBar* m_poBar;
    QPushButton* m_poButton;
    int m_nValue = 0;
    bool m_bCancelled = false;
    // Since the bar started empty (nStepByClock).
    QElapsedTimer m_oClock;
};

} // namespace Core
} // namespace CorvelSensorPlugin
