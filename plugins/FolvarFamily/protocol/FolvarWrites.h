#pragma once

#include <QString>
#include <QtGlobal>

namespace CorvelSensorPlugin {
namespace Core {

// The Folvar sensor's write request of each parameter of the tree: command, sub-command, p1 to
// p3 and the value; per-output ids begin with the output digit ("2delayOn"), which becomes the
// output index (0 to 2). Unused 16-bit fields are 0xFFFF, no value is all bits set.
class FolvarWrites
{
public:
    struct Request
    {
        quint8 u8Command = 0;
        quint8 u8SubCommand = 0;
        quint16 u16P1 = 0xFFFF;
        quint16 u16P2 = 0xFFFF;
        quint16 u16P3 = 0xFFFF;
        quint32 u32Value = 0xFFFFFFFF;
    };

    // The request writing value to id; false when id is not written by this table. analogMode is
    // the analogue output's mode the analogue values are written for (0 voltage, else current).
    static bool bRequest(const QString& id, quint32 value, int analogMode, Request* request);
    // The write of output `index`'s (0 to 2) function: an early type-3 sensor (version below 4)
    // sets its third output with 10/16/0/0 (function 0) or 10/16/2/1 (any other); otherwise a
    // type-8 sensor's functions above 2 are sent one higher; 10/16/index/function.
    static Request oOutputFunction(quint16 index, quint32 function, bool earlyType3, bool type8);
    // The teach request of output `index` (0 to 2) by the low 8 bits of the teach selection: 0 and 1
    // send 1/selection, 2 to 4 send 1/6 to 1/8; false for any other selection.
    static bool bTeach(quint16 index, quint32 selection, Request* request);
    // Edits of id wait for the send delay (typed numbers, the passwords); the others go at once.
    static bool bDeferred(const QString& id);
    // The offset buttons: their requests are fixed and carry no value of the tree.
    static bool bButton(const QString& id);
    // Ids a write-all leaves out: the baud rate (its change ends the connection) and the
    // passwords (only ever typed).
    static bool bSkippedByWriteAll(const QString& id);
    // Ids whose value is a password: never logged, masked where typed.
    static bool bPassword(const QString& id);
    // The output index of a per-output id (its first character 1 to 3, less one); 0xFFFF without one.
    static quint16 u16OutputIndex(const QString& id);
};

} // namespace Core
} // namespace CorvelSensorPlugin
