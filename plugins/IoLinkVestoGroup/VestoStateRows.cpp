#include "plugins/IoLinkVestoGroup/VestoStateRows.h"
#include "plugins/framework/widgets/ItemIcon.h"

#include <QCoreApplication>
#include <QIcon>
#include <QPixmap>
#include <QTreeWidgetItem>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

struct State
{
    const char* on;
    const char* off;
    const char* picture;  // shown while the bit is set
    const char* icon;     // shown while it is not
};

const State States[] = {
    {QT_TRANSLATE_NOOP("SensorWindow", "On"), QT_TRANSLATE_NOOP("SensorWindow", "Off"),
     ":/newPrefix/icons/led_state_2_1.svg", ":/newPrefix/icons/led_state_1_1.svg"},
    {QT_TRANSLATE_NOOP("SensorWindow", "On"), QT_TRANSLATE_NOOP("SensorWindow", "Off"),
     ":/newPrefix/icons/led_state_2_2.svg", ":/newPrefix/icons/led_state_1_2.svg"},
    {QT_TRANSLATE_NOOP("SensorWindow", "NOK"), QT_TRANSLATE_NOOP("SensorWindow", "OK"),
     ":/newPrefix/icons/!_galben_cerc_negru.svg", ":/newPrefix/icons/led_state_F_2.svg"},
    {QT_TRANSLATE_NOOP("SensorWindow", "On"), QT_TRANSLATE_NOOP("SensorWindow", "Off"),
     ":/newPrefix/icons/!_galben_cerc_negru.svg", ":/newPrefix/icons/led_state_F_2.svg"},
};
constexpr int StateCount = int(sizeof(States) / sizeof(States[0]));

} // namespace

const char* VestoStateRows::pcPicture(int bit, bool on)
{
    const State& state = States[qBound(0, bit, StateCount - 1)];
    return on ? state.picture : state.icon;
}

void VestoStateRows::vShow(const RowAt& rowAt, int firstRow, int rows, quint8 bits)
{
    for (int bit = 0; bit < qMin(rows, StateCount); ++bit) {
        QTreeWidgetItem* item = rowAt(firstRow + bit);
        if (!item)
            continue;
        const bool on = (bits >> bit) & 1;
        const State& state = States[bit];
        item->setText(TextColumn, QCoreApplication::translate("SensorWindow", on ? state.on : state.off));
        const QLatin1String path(pcPicture(bit, on));
        if (on) {
            item->setIcon(PictureColumn, QIcon());
            const QPixmap picture(path);
            if (!picture.isNull())
                item->setData(PictureColumn, Qt::DecorationRole,
                              picture.scaled(40, 40, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        } else {
            ItemIcon::vSet(item, PictureColumn, path);
        }
        item->setData(PictureColumn, Qt::UserRole + 1, path);
    }
}

} // namespace Core
} // namespace CorvelSensorPlugin
