#include "plugins/framework/iolink/IoLinkStatusRows.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QTreeWidgetItem>

namespace CorvelSensorPlugin {
namespace Core {

namespace {
const char* const kContext = "SensorWindow";
// Column 3's untranslated text and the text shown for it, as vShowRow set them.
const int kSourceRole = Qt::UserRole + 2;
// Column 2's picture, its resource path.
const int kPictureRole = Qt::UserRole + 1;
const int kShownRole = Qt::UserRole + 3;
} // namespace

const char* IoLinkStatusRows::pcIcon(int bit, bool on)
{
    if (bit >= 2)
        return on ? ":/newPrefix/icons/!_galben_cerc_negru.svg" : ":/newPrefix/icons/led_state_F_2.svg";
    if (bit == 1)
        return on ? ":/newPrefix/icons/led_state_2_2.svg" : ":/newPrefix/icons/led_state_1_2.svg";
    return on ? ":/newPrefix/icons/led_state_2_1.svg" : ":/newPrefix/icons/led_state_1_1.svg";
}

void IoLinkStatusRows::vShow(const RowAt& rowAt, int firstRow, quint8 status)
{
    // Looked up once for the eight rows of every poll.
    const QString onText = QCoreApplication::translate(kContext, "On");
    const QString offText = QCoreApplication::translate(kContext, "Off");
    for (int bit = 7; bit >= 0; --bit) {
        QTreeWidgetItem* item = rowAt(firstRow + bit);
        if (!item)
            continue;
        const bool on = (status >> bit) & 1;
        vSetPicture(item, pcIcon(bit, on));
        item->setText(3, on ? onText : offText);
    }
}

void IoLinkStatusRows::vShowRow(QTreeWidgetItem* item, const char* text, const char* icon)
{
    if (!item)
        return;
    vSetPicture(item, icon);
    const QString shown = QCoreApplication::translate(kContext, text);
    item->setText(3, shown);
    item->setData(3, kSourceRole, QString::fromLatin1(text));
    item->setData(3, kShownRole, shown);
}

void IoLinkStatusRows::vSetPicture(QTreeWidgetItem* item, const char* icon)
{
    if (!item)
        return;
    // The picture shown is looked at without converting its path: a poll asks for every row.
    const QLatin1String path(icon);
    const QVariant shown = item->data(2, kPictureRole);
    const bool same = shown.userType() == QMetaType::QString
        ? *static_cast<const QString*>(shown.constData()) == path
        : shown.toString() == path;
    if (same && !item->data(2, Qt::DecorationRole).isNull())
        return;
    item->setData(2, Qt::DecorationRole, QPixmap(path).scaled(40, 40, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    item->setData(2, kPictureRole, path);
}

void IoLinkStatusRows::vRetranslateRow(QTreeWidgetItem* item)
{
    if (!item)
        return;
    const QVariant source = item->data(3, kSourceRole);
    if (!source.isValid() || item->text(3) != item->data(3, kShownRole).toString())
        return;
    const QString shown = QCoreApplication::translate(kContext, source.toString().toLatin1().constData());
    item->setText(3, shown);
    item->setData(3, kShownRole, shown);
}

bool IoLinkStatusRows::bShow(const RowAt& rowAt, const QVector<Bit>& table, quint8 status)
{
    bool fault = false;
    for (const Bit& bit : table) {
        const bool on = (status >> bit.nBit) & 1;
        fault = fault || (on && bit.bFault);
        vShowRow(rowAt(bit.nRow), on ? bit.pcOnText : bit.pcOffText, on ? bit.pcOnIcon : bit.pcOffIcon);
    }
    return fault;
}

void IoLinkStatusRows::vShowSummary(QTreeWidgetItem* item, bool fault)
{
    vShowRow(item, fault ? "On" : "Off",
             fault ? ":/newPrefix/icons/led_state_F_1_mare.svg" : ":/newPrefix/icons/led_state_F_2.svg");
}

} // namespace Core
} // namespace CorvelSensorPlugin
