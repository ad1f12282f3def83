#pragma once

#include <QHash>
#include <QList>
#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// The two 32-bit status words of a Delvo2 sensor, "SignalWarning" (warnings) and
// "ErrSignalWarning" (errors), shown in the tree as one bool property per used bit. A word is
// read through the id of its bit 0; bits without a property are written 0 and ignored on read.
class Delvo2StatusWords
{
public:
    enum Word { Warning, Error, NoWord };

    struct Bit
    {
        int nBit;
        const char* warningId;
        const char* errorId;
    };

    static const QList<Bit>& bits();
    // The word a property id belongs to: ids with "BOOLErr" and "ErrSignalWarning" the error
    // word, other ids with "BOOL" and "SignalWarning" the warning word.
    static Word eWordOf(const QString& id);
    // The id of bit 0 of the word: the id the whole word is read and written with.
    static QString oWordId(Word word);
    static QString oBitId(Word word, const Bit& bit);
    // The word from the bit properties' values (missing ids count as 0).
    static quint32 nCompose(Word word, const QHash<QString, bool>& values);
    // Each bit property of the word with its bit's value.
    static QHash<QString, bool> oSplit(Word word, quint32 value);
    // The word from a read answer's value bytes: the last four, big-endian, unsigned; false when
    // fewer than four arrived.
    static bool bWordFromBytes(const QByteArray& bytes, quint32* word);
};

} // namespace Core
} // namespace CorvelSensorPlugin
