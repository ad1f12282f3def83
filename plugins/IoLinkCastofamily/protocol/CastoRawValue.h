#pragma once

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// The Casto raw values: how a tree value becomes the number the sensor stores, and back. The
// enumeration remaps of the pin functions, error outputs, simulation codes and teach lock, the
// button values and the scale of each fractional parameter (the status words are the kit's
// IoLinkStatusWords).
class CastoRawValue
{
public:
    // The device code of an enumeration item and the item of a device code (reduced: the variant
    // without the extended settings). Ids without a rule pass the number through.
    static qint64 nItemToDevice(const QString& id, int item, bool reduced);
    static int nItemFromDevice(const QString& id, qint64 code, bool reduced);
    // The item of a simulated distance's code: 0x80000008, 0x7FFFFFF8 and 0x7FFFFFFC are 1 to 3.
    static int nSimulationItem(quint32 code);
    // The teach-lock word with its lock bit (bit 2) set to locked; the lock bit of a word.
    static qint64 nTeachLockWord(qint64 word, bool locked);
    static int nTeachLockItem(qint64 word) { return int((word >> 2) & 1); }
    // The jump-height switches: item 0 means "no limit", written as 0 (minimum) or all ones
    // (maximum).
    static bool bNoLimitSwitch(const QString& id, bool* maximum);

    // The value a teach or command button writes (1 to 3; 0 for one without a value).
    static qint64 nButtonValue(const QString& id);
    // A teach button: its write is followed by the read-back of the taught values.
    static bool bIsTeachButton(const QString& id);

    // Device number x scale = value: thousandths of a millimetre, detection ranges in
    // millimetres, the simulated current in tenths; the reduced variant counts every value it
    // has in whole units.
    static double dScale(const QString& id, bool reduced);
    // Whether a fractional entry keeps its value when the sensor answers raw: 0xFFFF (the
    // sensor's "not set"), an entry of a coupled sensor, and on the reduced variant any entry
    // but the thresholds, hystereses and delays.
    static bool bKeepsFraction(const QString& id, quint64 raw, bool reduced);
    // The decimals a decimal entry shows after a read of raw: none for the reduced variant's
    // thresholds and hystereses, one for the simulated current, three for the full variant's
    // other values; -1 where the read leaves them as they are.
    static int nReadDecimals(const QString& id, quint64 raw, bool reduced);
    // Polls a read adds before its fetch: two for a tag and for each revision text, three for
    // the counter threshold.
    static int nExtraPolls(const QString& id);
    // The desired value the sensor takes: whole millimetres, a value inside the measuring range
    // (0 stays 0).
    static double dDesiredValue(double value, double minimum, double maximum);
    // A write frame's count byte: 6, 7 or 9 (one, two or four value bytes); any other is refused.
    static bool bWritableFrameSize(int size) { return size == 6 || size == 7 || size == 9; }
    // The parameters the reduced variant lacks: neither read nor written there.
    static bool bMissingOnReduced(const QString& id);
};

} // namespace Core
} // namespace CorvelSensorPlugin
