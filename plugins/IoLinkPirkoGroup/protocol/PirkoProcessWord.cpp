#include "plugins/IoLinkPirkoGroup/protocol/PirkoProcessWord.h"

#include <QCoreApplication>

#include <algorithm>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// Tenths of a millimetre of the fourteen-bit layout; the largest raw value of its other types.
const double Tenth = 0.1;
const int LargestRawTenths = 4000;

} // namespace

PirkoProcessWord::Reading PirkoProcessWord::oDecode(quint16 word, int type, Layout layout, double cap)
{
    Reading reading;
    const bool status = type == StatusType;
    reading.bStatus = status;
    if (layout == Layout::TwelveBits) {
        reading.nBits = status ? word & 0x0F : 0;
        reading.dValue = std::min(double(status ? word >> 4 : word), cap);
        return reading;
    }
    reading.nBits = status ? word & 0x03 : 0;
    if (status) {
        reading.dValue = std::min((word >> 2) * Tenth, cap);
    } else {
        reading.dValue = std::min(std::min(int(word), LargestRawTenths) * Tenth, cap);
        reading.bValueRow = false;
    }
    return reading;
}

QVector<IoLinkStatusRows::Bit> PirkoProcessWord::oRows(Layout layout)
{
    QVector<IoLinkStatusRows::Bit> rows{
        {0, 1, QT_TRANSLATE_NOOP("SensorWindow", "On"), ":/newPrefix/icons/led_state_2_1.svg",
         QT_TRANSLATE_NOOP("SensorWindow", "Off"), ":/newPrefix/icons/led_state_1_1.svg", false},
        {1, 2, QT_TRANSLATE_NOOP("SensorWindow", "On"), ":/newPrefix/icons/led_state_2_2.svg",
         QT_TRANSLATE_NOOP("SensorWindow", "Off"), ":/newPrefix/icons/led_state_1_2.svg", false},
    };
    if (layout == Layout::TwelveBits) {
        rows.append({2, 3, QT_TRANSLATE_NOOP("SensorWindow", "Signal too low"),
                     ":/newPrefix/icons/!_galben_cerc_negru.svg", "OK",
                     ":/newPrefix/icons/Check_box_galben_Negru_mare.svg", true});
        rows.append({3, 4, QT_TRANSLATE_NOOP("SensorWindow", "No signal"), ":/newPrefix/icons/!_galben_cerc_negru.svg",
                     "OK", ":/newPrefix/icons/led_state_F_2.svg", true});
    }
    return rows;
}

} // namespace Core
} // namespace CorvelSensorPlugin
