#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <functional>

namespace CorvelSensorPlugin {
namespace Core {

class SessionWork;

// One bulk sequence of a device session (read all, write all, applying a settings file):
// one request per parameter, in order. It is the window's work while it runs (SessionWork): a
// close of the window asks whether to stop it. It stops early in three cases:
//   - the user cancelled, or chose to close the window (checked between requests; what was done
//     stays done);
//   - a request went unanswered and the connection check after it did too: the sensor is gone;
//   - the window can no longer go on (its channel was closed meanwhile).
// The texts say what was not done, for the window's message.
class SessionBulkRun
{
    Q_DECLARE_TR_FUNCTIONS(SessionBulkRun)

public:
    enum class Kind { Read, Write };
    // What one request gave: done, failed with an answer (refused, unusable), unanswered (the
    // connection check follows), or unanswered with the step's own connection check unanswered
    // too (the sensor is gone; no second check).
    enum class Step { Done, Failed, Unanswered, Gone };
    enum class End { Completed, Cancelled, Lost, Aborted };

    struct Outcome
    {
        End eEnd = End::Completed;
        int nTotal = 0;
        // Requests made before the sequence ended (the unanswered one of a lost sensor excluded),
        // and how many of them were done.
        int nHandled = 0;
        int nDone = 0;
        // Cancelled because the user chose to close the window: nothing more need be said of
        // what was not read.
        bool bClosing = false;
        // The ids whose request was made but not done (refused, unusable, or unanswered while the
        // sensor still answered its connection check), in order.
        QStringList oFailed = QStringList();
        int nNotDone() const { return nTotal - nDone; }
        bool bCompleted() const { return eEnd == End::Completed; }
    };

    struct Hooks
    {
        // The connection check after an unanswered request; true when the sensor answered.
        std::function<bool()> fCheckConnection;
        // Whether the user has cancelled; empty: the sequence cannot be cancelled.
        std::function<bool()> fCancelled;
        // Whether the window can go on; empty: always.
        std::function<bool()> fGoOn;
        // The work of the window the sequence runs in, and what it does (the closing question
        // names it); none: the sequence is nobody's work.
        SessionWork* poWork = nullptr;
        Kind eKind = Kind::Read;
    };

    explicit SessionBulkRun(Hooks hooks);

    Outcome oRun(const QStringList& ids, const std::function<Step(const QString&)>& step) const;

    // "The sensor stopped answering while its parameters were read: 12 of 40 ..." and the like.
    static QString oLostText(Kind kind, const Outcome& outcome);
    static QString oCancelledText(Kind kind, const Outcome& outcome);
    // A completed read whose named values could not be read: they keep their previous values.
    static QString oNotReadText(const QStringList& names);
    // Whether a cancelled sequence is told to the user: a read cancelled by closing the window is
    // not (what was written stays written and is said so).
    static bool bTellsCancel(Kind kind, const Outcome& outcome);

private:
    Hooks m_oHooks;
};

} // namespace Core
} // namespace CorvelSensorPlugin
