#pragma once

#include <QStyledItemDelegate>

namespace AppCore {
namespace DeviceManagerSystem {

// Item delegate of the detected-devices list: its line editor accepts only a dotted IPv4 address.
class LineItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit LineItemDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

    static QString oAddressPattern();

signals:
    void editingFinished();
    void textChanged(QString text);
    void textEdited(QString text);
    void sendData();
};

} // namespace DeviceManagerSystem
} // namespace AppCore
