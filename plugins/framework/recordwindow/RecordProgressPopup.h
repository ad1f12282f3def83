#pragma once

#include <QObject>

class QProgressBar;
class QPushButton;
class QTimer;
class QWidget;

namespace CorvelSensorPlugin {
namespace Core {

class IoLinkProgressDialog;

// The record window's "updating..." popup ("DataFrameSenderUi"): a modal, translucent splash of
// 270 x 60 on top of the window, its label bold, a 248-pixel bar without text and a small button
// that stays hidden. Each longer transfer shows it with its own number of steps; the bar then
// advances one step every 10 ms (in the modal waits of the requests behind it as well) and the
// popup hides when the bar is full, whether the transfer has ended or not, and says so with
// completed(). Every end gives the next run the default length again, so a run shown without a
// length of its own (the connect) takes what the previous run left.
class RecordProgressPopup : public QObject
{
    Q_OBJECT
public:
    static constexpr int kDefaultSteps = 190;
    static constexpr int kStepMs = 10;

    explicit RecordProgressPopup(QWidget* window);

    // Shows the popup with an empty bar of steps steps (0: the length left by the last run).
    void vShow(int steps = 0);
    // Hides it at once; the next run's length is the default again.
    void vHide();
    bool bShown() const;
    // The length of the next run; after a run has started, the length it runs.
    int nSteps() const { return m_nSteps; }
    // The bar's length and position of the current (or last) run.
    int nBarMaximum() const;
    int nBarValue() const;

    // The popup itself, made on the first show (null before), and its parts.
    IoLinkProgressDialog* popup() const { return m_poPopup; }
    QProgressBar* bar() const;
    QPushButton* button() const;

signals:
    // A run started with this many steps.
    void shown(int steps);
    // The bar ran all its steps and the popup hid itself.
    void completed();

private:
    void vStep();

    QWidget* m_poWindow;
    IoLinkProgressDialog* m_poPopup = nullptr;
    QTimer* m_poTimer;
    int m_nSteps = kDefaultSteps;
};

} // namespace Core
} // namespace CorvelSensorPlugin
