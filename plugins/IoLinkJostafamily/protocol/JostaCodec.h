#pragma once

#include "plugins/framework/iolink/IoLinkFrame.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <string>

namespace CorvelSensorPlugin {
namespace Core {

// The Josta parameters' wire forms. One parameter of the sensor often carries several entries of
// the tree:
//   - a colour triple of one channel (red, green, blue, or hue, saturation, lightness; the
//     colour itself or the high or low window size): three 16-bit words, high byte first; the
//     entries' ids end in the channel's digit;
//   - the simulation triple (R, G, B); a component the simulation leaves alone holds 0xFFFF;
//   - the eight test outputs, one byte each; the byte 255 is the choice 2.
// The other entries are one number, with two choice tables of pin functions and one shown bit of
// the parameterisation register. The write frame's size (its count byte) fixes the value bytes:
// 6, 7 and 9 one number in 1, 2 or 4 bytes, 8 three bytes that only carry 0, 11 a triple, 13
// the test bytes; any other size has no layout.
class JostaCodec
{
    Q_DECLARE_TR_FUNCTIONS(JostaCodec)

public:
    enum { OffComponent = 0xFFFF, TestOutputs = 8, TestPulseByte = 255, TestPulseItem = 2 };
    // The parameterisation register (one byte) shows its bit 2.
    enum { ParameterizationBit = 2, ParameterizationWidth = 8 };
    // Device number x scale = the value of a fractional entry.
    static constexpr double DoubleScale = 0.01;

    // The three ids of the triple id belongs to (colour triples with the id's channel digit, the
    // simulation values); empty for any other id.
    static QStringList oTriple(const QString& id);
    // The three switches of the simulation components.
    static QStringList oSimulationSwitches();
    static bool bSimulation(const QString& id);
    // "TestA1" ... "TestA8".
    static QStringList oTestOutputs();
    static bool bTestOutput(const QString& id);
    // The entry whose read or write stands for every entry of its parameter (the triple's first
    // id, "SimulationMeasurementValueR", "TestA1"); the id itself when it stands alone.
    static QString oLead(const QString& id);

    // The last six of the value bytes as three words; false when fewer arrived.
    static bool bWords(const QByteArray& value, QVector<int>* words);
    // The last eight of the value bytes as the test outputs' choices; false when fewer arrived.
    static bool bTestItems(const QByteArray& value, QVector<int>* items);
    // The number the frame of a triple and of the test bytes carries.
    static qint64 nTriple(const QVector<int>& words);
    static qint64 nTestBytes(const QVector<int>& items);

    // Choice <-> device value of the pin functions (other ids: unchanged).
    static int nItemFromDevice(const QString& id, int value);
    static int nDeviceFromItem(const QString& id, int item);
    // The parameterisation register's shown bit.
    static int nParameterizationBit(int reg);

    // The write frame of number for the parameter at address, by its size; empty (with the
    // reason in error) when the size has no layout or the number does not fit it.
    static std::string oWriteFrame(const IoLinkFrame::Address& address, qint64 number, QString* error);
};

} // namespace Core
} // namespace CorvelSensorPlugin
