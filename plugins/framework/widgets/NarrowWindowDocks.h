#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QDockWidget;
class QMainWindow;

namespace CorvelSensorPlugin {
namespace Core {

// The room of a sensor window's centre (its chart or panel in a scroll area) before that of its
// docks: where the docks beside the centre leave it narrower than its content's least width, or
// its plots (its picture) narrower than their share of the window (CentreShare; a window given
// the room beside the detected-devices dock), the docks of the right side go under those of the
// left side, one column of docks beside the centre (under the centre where no dock stands on the
// left). Once the window is wide enough for them beside the centre again, they go back to where
// they stood. Where no dock is left to move, docks wider than their least width (as wide as their
// content wants) give the centre their surplus for its content's least width. The docks of rows in
// a column with the parameter tree then get their rows' height (DockRowsHeight), and the tool bars
// of the top area as many rows as they need (ToolBarRows).
class NarrowWindowDocks : public QObject
{
    Q_OBJECT

public:
    // The rule kept for `window` from now on (once per window; a child of it).
    static void vWatch(QMainWindow* window);
    // The docks of `window` moved by the rule back in their places (as before the window's state
    // is saved, so that the saved state keeps them there); the rule moves them again when due.
    static void vUnfold(QMainWindow* window);

    // How many pixels the centre of `window` lacks for its content's least width (its widest lack
    // over the scroll areas and the grids of rows it holds); zero or less: the room it has to
    // spare.
    static int nShortfall(const QMainWindow* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit NarrowWindowDocks(QMainWindow* window);
    void vQueue();
    void vCheck();
    // The shown docks of `area` that float not.
    QList<QDockWidget*> oShownDocks(Qt::DockWidgetArea area) const;
    // The columns of docks beside the centre, each from its top.
    QList<QList<QDockWidget*>> oColumns() const;
    // The least width of a column of docks.
    static int nLeast(const QList<QDockWidget*>& column);
    // The columns made up to `lack` narrower, none below its least width.
    void vNarrow(int lack);
    // The shown docks of the right side moved (false: none to move, or no use at this width).
    bool bFold();
    void vRestore();

    struct Moved
    {
        QPointer<QDockWidget> dock;
        int column;  // of the docks in the right area, from the centre outwards
        Qt::DockWidgetArea to;
    };

    QMainWindow* m_poWindow;
    QList<Moved> m_oMoved;
    // What the moved docks gave the centre (measured as they moved).
    int m_nFreed = 0;
    // A window width at which moving the docks gave the centre nothing.
    int m_nUselessWidth = -1;
    bool m_bQueued = false;
};

} // namespace Core
} // namespace CorvelSensorPlugin
