#pragma once

#include "utils/UtilsGlobal.h"

#include <QWidget>

class QResizeEvent;

namespace Utils {

// A translucent band over a timeline canvas: its horizontal extent in the parent's pixels is
// the selected range. Edges and band are dragged with the mouse through an event filter on
// the parent.
class UTILS_EXPORT RangeSelector : public QWidget
{
    Q_OBJECT

public:
    enum SelectionType { Nothing = 0, LeftEdge = 1, RightEdge = 2, Band = 3 };

    static const int MIN_WIDTH = 30;

    explicit RangeSelector(QWidget* parent);
    ~RangeSelector() override;

    void show();
    void hide();
    void vSetWidth(int width);
    void vResize(QResizeEvent* event);
    void vUpdateWhileMoving(bool on);
    bool bUpdateWhileMoving() const;
    bool bDoUpdate() const;

signals:
    void vRange(double left, double right);
    void rangeSelectorDoubleClicked();

public slots:
    // A range narrower than 30 pixels is refused.
    void vSetRange(const double& left, const double& right, bool bEmit);
    void vSetRange(const double& left, const double& right);
    void vSetEnabled(bool on);
    void vDoUpdate(bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    void vSelect(const QPoint& point);
    void vSetCursor(SelectionType selection);

private:
    QRect oParentRect() const;
    void vWatchParent(bool on);

    SelectionType m_eSelection = Nothing;
    bool m_bUpdateWhileMoving = false;
    bool m_bPressed = false;
    bool m_bDoUpdate = false;
    int m_nLastX = 0;
};

} // namespace Utils
