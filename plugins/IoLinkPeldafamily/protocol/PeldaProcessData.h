#pragma once

#include "plugins/framework/iolink/IoLinkStatusRows.h"

#include <QByteArray>
#include <QVector>

namespace CorvelSensorPlugin {
namespace Core {

// The Pelda process data: a master answer of exactly 7 bytes, whatever request it answers. Byte 3
// is the master's port state (0x38: no device answers), bytes 4 and 5 the distance in
// millimetres (big-endian), byte 6 the status byte. The potentiometer's threshold comes in the
// 6-byte fetch answer of its index: its last two bytes.
class PeldaProcessData
{
public:
    enum { AnswerBytes = 7, PotentiometerAnswerBytes = 6, NoDeviceCode = 0x38 };
    // Distances from this value on are no measurement (the chart and the distance row skip them).
    enum { NoMeasurement = 1022 };
    // Rows of the process-data dock (catalogue order).
    enum { DistanceRow = 0, Output1Row = 1, Output2Row = 2, StorageRow = 3, FaultRow = 4, LaserRow = 9,
           FirstMasterRow = 10, AllRow = 14, RowCount = 15 };

    struct Reading
    {
        bool bValid = false;
        bool bNoDevice = false;
        int nDistance = 0;
        quint8 nStatus = 0;
    };
    static Reading oDecode(const QByteArray& answer);
    // The threshold of the potentiometer; -1 when the answer is not its fetch answer.
    static int nPotentiometer(const QByteArray& answer);

    // The status bits and their rows (bit 7 unused; output 2 on row 2 is told apart, see
    // vShowOutput2): the warnings set the fault mark of row 4.
    static const QVector<IoLinkStatusRows::Bit>& oStatusTable();
    // Output 2's row: "On" with its picture, off as "Off" or, on a custom-fields model, blank (text " ").
    static IoLinkStatusRows::Bit oOutput2(bool customFields);
};

} // namespace Core
} // namespace CorvelSensorPlugin
