#include "plugins/IoLinkVesto2QGroup/protocol/Vesto2QProcessData.h"

#include "plugins/framework/fluid/FluidProcessWord.h"
#include "plugins/framework/fluid/FluidStatusBits.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {
constexpr const char* kCheck = ":/newPrefix/icons/Check_box_albastru_50_Negru_mare.svg";
constexpr const char* kLow = ":/newPrefix/icons/signal-strentgh_low_mare.svg";
} // namespace

Vesto2QProcessData::Reading Vesto2QProcessData::oDecode(const QByteArray& answer)
{
    const FluidProcessWord::Reading word = FluidProcessWord::oDecode(answer);
    Reading reading;
    reading.bValid = word.bValid;
    reading.dPressureBar = word.dPressureBar;
    reading.dTemperatureCelsius = word.dTemperatureCelsius;
    reading.nBits = word.nBits;
    return reading;
}

const QVector<IoLinkStatusRows::Bit>& Vesto2QProcessData::oRows(bool output2Switching)
{
    static const FluidStatusBits::Rows rows{Output1Row, Output2Row, SignalRow, kCheck, kLow};
    static const QVector<IoLinkStatusRows::Bit> withOutput2 = FluidStatusBits::oBits(rows, true);
    static const QVector<IoLinkStatusRows::Bit> withoutOutput2 = FluidStatusBits::oBits(rows, false);
    return output2Switching ? withOutput2 : withoutOutput2;
}

} // namespace Core
} // namespace CorvelSensorPlugin
