#pragma once

#include "plugins/framework/iolink/IoLinkFrame.h"
#include "plugins/framework/iolink/IoLinkCodeMap.h"
#include "plugins/framework/iolink/IoLinkRecordLayout.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <string>

namespace CorvelSensorPlugin {
namespace Core {

// The Novra parameters' wire forms. Three device parameters carry several entries of the tree,
// always written and read whole (records):
//   - the window sizes of the colours red, green and blue: one byte each (frame size 8);
//   - the switching-point colours red, green and blue: three 16-bit words (frame size 11);
//   - the simulated measurement values R, G, B and L: four 16-bit words (frame size 13), 0xFFFF
//     for a component whose simulation switch is off.
// Every other entry is one number in 1, 2 or 4 bytes (frame sizes 6, 7, 9), two's complement
// when negative; fractions are hundredths. Pin functions and the contrast teach mode are stored
// as device codes; the parameterisation register shows its bit 2. Any other frame size has no
// layout: such a parameter is never written.
class NovraCodec
{
    Q_DECLARE_TR_FUNCTIONS(NovraCodec)

public:
    enum { OffComponent = 0xFFFF, ParameterizationBit = 2, ParameterizationWidth = 4 };
    // Device number x scale = the value of a fractional entry.
    static constexpr double DoubleScale = 0.01;

    static const IoLinkRecordLayout& oRecords();
    // The simulated values R, G, B, L and their switches, in the same order.
    static QStringList oSimulationValues();
    static QStringList oSimulationSwitches();
    // The position of a simulation switch (0 .. 3), -1 for any other id.
    static int nSimulationSwitch(const QString& id);
    // The record an id writes: its own, or the simulation's for a simulation switch.
    static const IoLinkRecordLayout::Record* poWrittenRecord(const QString& id);

    // Device code <-> tree item of the pin functions and the contrast teach mode.
    static const IoLinkCodeMap& oCodes();
    // The command code a teach button sends; -1 for any other id.
    static int nTeachCode(const QString& id);
    // Parameters write-all never sends: the device's own values, the input mode, the test mode,
    // the simulation and the teach buttons.
    static bool bKeptFromWriteAll(const QString& id);

    // The write frame of one number by the parameter's frame size (6, 7 or 9); empty, with the
    // reason in error, when the size has no layout (logged) or the number does not fit it.
    static std::string oWriteFrame(const IoLinkFrame::Address& address, qint64 number, QString* error);
    // Whether a record's frame has the size the catalogue gives its address; otherwise (logged)
    // error names the size.
    static bool bRecordFits(const IoLinkRecordLayout::Record& record, const IoLinkFrame::Address& address,
                            QString* error);
};

} // namespace Core
} // namespace CorvelSensorPlugin
