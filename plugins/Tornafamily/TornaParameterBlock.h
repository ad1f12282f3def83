#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

namespace CorvelSensorPlugin {
namespace Core {

// The roller sensor's 16-byte parameter block (tag registers 33 to 36, bytes 0-3 in register 33)
// and its CRC, as tables: what a read block gives the tree (oDecode) and what an edit, or the
// whole tree, changes in a block just read (bApplyEdit, bApplyAll). Bytes and bits no table names
// keep the sensor's values.
//
//  byte 2-7   the six delays, seconds × 10          byte 8   switching distance, % × 2.55
//  byte 9     potentiometer function (0-5)          byte 10  pin flags (group, mode, NO/NC, wake)
//  byte 11    pin 4 function code                   byte 12  pin 2 function code
//  byte 13    forwarding, braking and valve flags   byte 14-15 CRC-16 of bytes 0-13, high first
class TornaParameterBlock
{
public:
    static constexpr int nSize = 16;
    // The largest delay a byte holds, in seconds (25.5 s do not fit a whole number of seconds).
    static constexpr int nMaxDelaySeconds = 25;

    // What the steps need to know of the window and its sensor.
    struct Context
    {
        int nDeviceType = -1;
        QString oModelNumber;
        bool bPotiDevice = false;
        bool bWakeOnBzPin = false;
        // The tree's value (entry) of id; -1 when the tree has no such property.
        std::function<int(const QString& id)> fValue;
        // Whether the row of id is shown.
        std::function<bool(const QString& id)> fShown;
        // Whether the whole tree's gated step of id runs (the window's visibility map holds a
        // value above 0 for it); empty: whether its row is shown.
        std::function<bool(const QString& id)> fGated;
    };

    // What a step does to the tree besides the block.
    struct Effects
    {
        QMap<QString, int> oValues;
        QMap<QString, bool> oShown;
        QMap<QString, bool> oEnabled;
        // The block written differs from what the tree shows (a model's own pin code): read it
        // back into the tree after the write.
        bool bReadBack = false;
        // A braking mode switched off on a sensor with the extra pin functions.
        bool bBrakingLock = false;
    };

    // CRC-16, polynomial 0xC599, initial value 0, most significant bit first, no reflection, no
    // final XOR.
    static quint16 nCrc(const QByteArray& bytes);
    // The CRC of bytes 0-13 into bytes 14 (high) and 15 (low).
    static void vSetCrc(QByteArray* block);

    // The tree's values and rows from a 16-byte block, in the tree's order of ids (a sensor
    // linking sees the pin function decoded before it); values the block leaves as they are are
    // not named.
    static Effects oDecode(const QByteArray& block, const QStringList& treeOrder, const Context& context);

    // One edit (id, its new value) into block. False, with problem set, when the value does not
    // fit its byte; an id without a step leaves the block as read.
    static bool bApplyEdit(const QString& id, int value, const Context& context, QByteArray* block,
                           Effects* effects, QString* problem);
    // The whole tree (id → value; ids the tree does not offer are absent) into block, in key
    // order; gated steps run only for ids the context lets through (fGated).
    static bool bApplyAll(const QMap<QString, int>& values, const Context& context, QByteArray* block,
                          Effects* effects, QString* problem);

    // Delay, distance: the byte of a tree value and the tree value of a byte.
    static bool bDelayByte(int seconds, quint8* byte);
    static int nDelaySeconds(quint8 byte);
    static quint8 nDistanceByte(int percent);
    static int nDistancePercent(quint8 byte);

    // The ids of the six delays, their bytes 2 to 7 in this order.
    static const QStringList& oDelayIds();
};

} // namespace Core
} // namespace CorvelSensorPlugin
