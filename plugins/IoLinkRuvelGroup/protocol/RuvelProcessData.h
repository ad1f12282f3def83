#pragma once

#include "plugins/framework/iolink/IoLinkStatusRows.h"

#include <QByteArray>
#include <QVector>

namespace CorvelSensorPlugin {
namespace Core {

// The process data of the five windows: the master's 7-byte answer to the poll carries the
// measured value (0 to 255) in octets 4 and 5 and the status bits in octet 6; the rows of the
// process-data dock they go to.
class RuvelProcessData
{
public:
    enum { AnswerBytes = 7, MaximumValue = 255 };
    enum { ValueRow = 0, ThresholdRow = 1, Output1Row = 2, Output2Row = 3, ContaminationRow = 4, TeachRow = 5,
           TemperatureRow = 6 };

    struct Reading
    {
        bool bValid = false;
        int nValue = 0;
        int nBits = 0;
    };

    static Reading oDecode(const QByteArray& answer);
    // Output 1, output 2, contamination and temperature by their bits.
    static const QVector<IoLinkStatusRows::Bit>& oStatusTable();
};

} // namespace Core
} // namespace CorvelSensorPlugin
