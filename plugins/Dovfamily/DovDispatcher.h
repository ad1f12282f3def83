#pragma once

#include "plugins/framework/session/SessionPolicy.h"

#include <QList>
#include <QObject>
#include <QVariant>
#include <functional>

class QtProperty;

namespace CorvelSensorPlugin {
namespace Core {

// Where a changed tree item of a networked laser sensor goes: written at once, parked for the
// settings delay so that quick successive edits (typing, dragging a spin box) make one request
// with the last value, or, without a sensor, only handed to the tree's own rules. A failed write
// of the rows that retry is sent again, at most twice, counted per window.
//
// Batch writes (all values from PC to sensor, a settings file) never park: every row acts at
// once with the item's present value, and the items that did not go out are returned.
class DovDispatcher : public QObject
{
    Q_OBJECT
public:
    enum class Route {
        None,       // no row: the change is only framed
        Immediate,  // written at once
        Park,       // always parked
        DelayPark   // parked, except during a batch write
    };

    struct Row
    {
        Route eRoute;
        bool bRetries;  // a failed write is sent again
    };

    struct Hooks
    {
        std::function<bool()> fConnected;
        // Writes one item with its value; true when it went out (or needs no request).
        std::function<bool(QtProperty*, const QVariant&)> fWrite;
        // The item's present value in the tree.
        std::function<QVariant(QtProperty*)> fValue;
        // The tree rules of a change without a sensor.
        std::function<void(QtProperty*, const QVariant&)> fOffline;
        // Connects (true) or disconnects the tree's value handlers.
        std::function<void(bool)> fTreeHandling;
        // Status polling pauses (false) or goes on (true); the calls come in pairs and nest.
        std::function<void(bool)> fStatusPolling;
        // One change sent (write: its request, and the retries of its row; true when it went out),
        // as the device session sends an edit. Empty: write() at once.
        std::function<bool(QtProperty*, const QVariant&, const std::function<bool()>& write)> fSendEdit;
        // The writes of a batch run, in order, each item's with write (true when it went out), as
        // the device session writes all; the items it did not reach are not written. Empty: each
        // item's write at once.
        std::function<void(const QList<QtProperty*>&, const std::function<bool(QtProperty*)>& write)> fWriteAll;
        // The parked change (property with value) held for the settings delay, which starts
        // again; or, property null, none held any more and the delay stopped. The delay's end
        // applies the parked change (vApplyPending()), as the device session's send delay ends
        // with the edit it holds. Empty: a timer of the dispatcher.
        std::function<void(QtProperty* property, const QVariant& value)> fSettingsDelay;
    };

    // The device session's send delay, which the window's session keeps as it comes.
    static constexpr int kSettingsDelayMs = SessionPolicy::Write{}.nSendDelayMs;
    static constexpr int kMaxRetries = 2;

    explicit DovDispatcher(Hooks hooks, QObject* parent = nullptr);

    static Row oRow(const QString& id);

    // A change of the tree (the value handlers' entry point).
    void vPropertyChanged(QtProperty* property, const QVariant& value);
    // Writes every item given at once with its present value; the items that did not go out.
    QList<QtProperty*> oWriteAll(const QList<QtProperty*>& properties);

    bool bHasPending() const { return m_poPending != nullptr; }
    // Applies the parked change now (the end of the settings delay).
    void vApplyPending();
    // Forgets a parked change (the window goes offline).
    void vDropPending();

signals:
    // A parked change was applied.
    void pendingApplied(bool sent);

private:
    // The change of a row that writes at once: sent, and sent again while its row retries.
    bool bWriteNow(QtProperty* property, const QVariant& value, const Row& row);
    bool bSend(QtProperty* property, const QVariant& value, const std::function<bool()>& write);
    void vPark(QtProperty* property, const QVariant& value);
    void vHoldPollsWhileParked(bool hold);

    Hooks m_oHooks;
    QtProperty* m_poPending = nullptr;
    QVariant m_oPendingValue;
    bool m_bBatch = false;
    bool m_bParkHold = false;
};

} // namespace Core
} // namespace CorvelSensorPlugin
