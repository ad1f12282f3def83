#pragma once

#include <QString>
#include <QStyledItemDelegate>

namespace CorvelSensorPlugin {
namespace Core {

// Paints the rows of a sensor window's output table: images in columns 0 and 4 (the last row
// gets closing images), thin cells in columns 1 to 3.
class CMyDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CMyDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Which image a cell of rows 1 and above shows, and the rectangle it is drawn into
    // (empty image path: none).
    QString oImageFor(int row, int column, QRect* rect) const;

    QString m_oImagePath;
    int m_nLastRow = 18;
};

} // namespace Core
} // namespace CorvelSensorPlugin
