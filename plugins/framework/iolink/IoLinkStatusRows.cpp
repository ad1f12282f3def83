#include "plugins/framework/iolink/IoLinkStatusRows.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QTreeWidgetItem>

namespace CorvelSensorPlugin {
namespace Core {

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
    for (int bit = 7; bit >= 0; --bit) {
        QTreeWidgetItem* item = rowAt(firstRow + bit);
        if (!item)
            continue;
        const bool on = (status >> bit) & 1;
        const QLatin1String icon(pcIcon(bit, on));
        item->setData(2, Qt::DecorationRole,
                      QPixmap(icon).scaled(40, 40, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        item->setData(2, Qt::UserRole + 1, icon);
        item->setText(3, on ? QCoreApplication::translate("SensorWindow", "On")
                            : QCoreApplication::translate("SensorWindow", "Off"));
    }
}

} // namespace Core
} // namespace CorvelSensorPlugin
