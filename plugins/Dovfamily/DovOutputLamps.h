#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTimer>

class QAction;
class QWidget;

namespace CorvelSensorPlugin {
namespace Core {

// The window's output lamps (one action each, lit while enabled) showing the output states the
// measurement stream carries. The stream may change them with every packet, far more often than
// a screen shows: a lamp is redrawn only when its state changes, and at most once a display
// frame. The states of the last packet are always shown in the end.
class DovOutputLamps : public QObject
{
    Q_OBJECT
public:
    // lamps: one action for each output, output 1 first.
    DovOutputLamps(const QList<QAction*>& lamps, QObject* parent = nullptr);

    // The output states (bits 0..3; -1: none known, every lamp dark) to be shown: at once when
    // the lamps were last drawn a display frame ago or longer, else by a later call or, when none
    // comes, within two frames.
    void vShow(int states);
    // The states shown at once (what waits for the frame is dropped).
    void vShowNow(int states);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool bShown(int states) const;
    void vDraw();
    // One lamp lit or darkened, as its tool-bar button shows it, without laying out the tool bar.
    void vLight(QAction* lamp, bool lit);
    // The widgets of a lamp that need not hear of its change: its tool bar and its own button.
    static bool bQuiet(const QWidget* widget, const QAction* lamp);

    QList<QAction*> m_oLamps;
    QTimer m_oFrame;
    QElapsedTimer m_oSinceDrawn;
    // The shortest time between two redraws: one frame of the screen.
    int m_nFrameMs;
    int m_nWanted = -1;
    // The lamp being switched now: its change is kept from its tool bar and button.
    QAction* m_poLighting = nullptr;
};

} // namespace Core
} // namespace CorvelSensorPlugin
