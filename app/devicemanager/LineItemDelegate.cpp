#include "app/devicemanager/LineItemDelegate.h"

#include <QLineEdit>
#include <QRegExp>
#include <QRegExpValidator>

namespace AppCore {
namespace DeviceManagerSystem {

LineItemDelegate::LineItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

QString LineItemDelegate::oAddressPattern()
{
    const QString part = QStringLiteral("(?:[0-1]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])");
    return QStringLiteral("^") + part + QStringLiteral("\\.") + part + QStringLiteral("\\.") + part
           + QStringLiteral("\\.") + part + QStringLiteral("$");
}

QWidget* LineItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setValidator(new QRegExpValidator(QRegExp(oAddressPattern(), Qt::CaseSensitive), line));
        connect(line, &QLineEdit::editingFinished, this, &LineItemDelegate::editingFinished);
        connect(line, &QLineEdit::textChanged, this, &LineItemDelegate::textChanged);
        connect(line, &QLineEdit::textEdited, this, &LineItemDelegate::textEdited);
        connect(line, &QLineEdit::returnPressed, this, &LineItemDelegate::sendData);
    }
    return editor;
}

} // namespace DeviceManagerSystem
} // namespace AppCore
