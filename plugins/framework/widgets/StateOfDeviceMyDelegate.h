#pragma once

#include "propertybrowser/QtItemSizeCache.h"

#include <QString>
#include <QStyledItemDelegate>

namespace CorvelSensorPlugin {
namespace Core {

// Paints the rows of a sensor window's dock trees without focus frame; the first two rows marked
// "CUSTOM" (role 99) are drawn in a centred, narrower cell.
class StateOfDeviceMyDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit StateOfDeviceMyDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The size a row was given, widened to what its text and icon need: a cell never cuts off
    // its value.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The option the base delegate paints with.
    QStyleOptionViewItem oAdjustedOption(const QStyleOptionViewItem& option, const QModelIndex& index) const;

    QString m_oImagePath;
    int m_nLastRow = 18;

private:
    // The sizes measured: the trees ask for every row's size whenever a value changes (their
    // columns fit their contents), and most rows keep theirs.
    mutable QtItemSizeCache m_oMeasured;
};

} // namespace Core
} // namespace CorvelSensorPlugin
