#pragma once

#include <QPair>
#include <QString>
#include <QVector>

#include <functional>

namespace CorvelSensorPlugin {
namespace Core {

// The two 32-bit status words of an IO-Link laser sensor (warnings and errors) as check boxes
// of the tree: each flag is one bit of its word. The word is read and written as a whole
// through its own parameter ("SignalWarning", "ErrSignalWarning", which are bit 0 as well);
// the other flags ("BOOL...", "BOOLErr...") have no address of their own.
class IoLinkStatusWords
{
public:
    struct Flag
    {
        int nBit;
        const char* pcWarning;
        const char* pcError;
    };
    static const QVector<Flag>& oFlags();

    enum class Word { None, Warning, Error };
    static Word eWordOf(const QString& id);
    // The id of the parameter that carries the word.
    static QString oWordParameter(Word word);
    // The word from the states of its flags (state(id): the flag is checked).
    static quint32 nCompose(Word word, const std::function<bool(const QString&)>& state);
    // Each flag of the word with its state in value (an unsigned word: bit 31 is a bit like the
    // others).
    static QVector<QPair<QString, bool>> oSplit(Word word, quint32 value);
};

} // namespace Core
} // namespace CorvelSensorPlugin
