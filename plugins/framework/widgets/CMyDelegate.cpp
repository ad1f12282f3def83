#include "plugins/framework/widgets/CMyDelegate.h"

#include <QImage>
#include <QPainter>

namespace CorvelSensorPlugin {
namespace Core {

CMyDelegate::CMyDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

QString CMyDelegate::oImageFor(int row, int column, QRect* rect) const
{
    if (row < 1 || (column != 0 && column != 4))
        return QString();
    if (column == 4)
        rect->setRight(rect->left() + 39);
    else
        rect->setLeft(rect->left() + 50);
    if (row == 1) {
        rect->setLeft(rect->left() - 1);
        rect->setRight(rect->right() + 2);
        return QStringLiteral(":/newPrefix/icons/capac.png");
    }
    if (column == 4) {
        if (m_nLastRow == row + 1)
            return QStringLiteral(":/newPrefix/icons/cover1.png");
        if (m_nLastRow == row)
            return QStringLiteral(":/newPrefix/icons/cover2.png");
        return m_oImagePath;
    }
    if (m_nLastRow == row + 1) {
        rect->setRight(rect->right() + 1);
        return QStringLiteral(":/newPrefix/icons/capac_jos4.png");
    }
    if (m_nLastRow == row) {
        rect->setRight(rect->right() + 5);
        return QStringLiteral(":/newPrefix/icons/capac_jos5.png");
    }
    return m_oImagePath;
}

void CMyDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem copy(option);
    const int row = index.row();
    const int column = index.column();
    if (index.isValid() && row >= 1) {
        if (column == 0 || column == 4) {
            QRect rect = copy.rect;
            const QString path = oImageFor(row, column, &rect);
            copy.rect = rect;
            const QImage image(path);
            if (!path.isEmpty() && !image.isNull())
                painter->drawImage(copy.rect, image);
        } else if (column >= 1 && column <= 3) {
            copy.rect.setBottom(copy.rect.top() + 1);
        }
    }
    QStyledItemDelegate::paint(painter, copy, index);
}

} // namespace Core
} // namespace CorvelSensorPlugin
