#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

class QtProperty;

namespace CorvelSensorPlugin {
namespace Core {

// The rules an IO-Link family applies to its tree after something changed the values, and what
// the bulk sequences (read-all, write-all) take. A family overrides here:
//  - after its edits: vBeforePendingWrites and bTakesPendingChanges when the send delay ends,
//    vAfterPendingWrites once its edits were written, vApplyWriteRules for each property
//    written, vAfterWrite after each confirmed write, vApplyKeptEditRules for edits kept in the
//    tree (offline, read mode), vApplyOfflineEditRules for an edit made offline;
//  - after the bulk sequences and loads: vBeforeReadAll / vAfterReadAll around the reads of a
//    read-all, vAfterReadAction after the tool bar's read, vAfterWriteAllToSensor after a
//    "PC -> Sensor" connect, vAfterWriteAll after a write-all, vApplyRules for every value of the
//    tree, vApplyLoadedRules after a settings file was loaded, vBeforeTaughtValues /
//    vAfterTaughtValues around the teach timer's read-back, vAfterFactoryReset after the factory
//    reset's read-back, bMarksLocked for the chart marks the rules keep read-only;
//  - what the bulk sequences take: bReadByReadAll and bCountedByReadAll (read-all),
//    bWrittenByWriteAll, oWrittenFirst, oWrittenLast and bMayWriteAll (write-all).
// Every default changes nothing (a loaded file's and the teach timer's rules are vApplyRules());
// the kit's window gives the default of bWrittenByWriteAll, which needs its address map.
class IoLinkChangeRules
{
public:
    // Edits of the send delay: each property with its new value.
    using Changes = QList<QPair<QtProperty*, QVariant>>;

    virtual ~IoLinkChangeRules();

    // == After the family's edits ==
    // The edits of the send delay before anything is done with them, whether or not they are
    // written (the tree rules they set off); default: none.
    virtual void vBeforePendingWrites(const Changes& changes);
    // Connected in write mode, before the edits are written: true when the family has dealt with
    // them itself (a device button's command); nothing is written then. Default: false.
    virtual bool bTakesPendingChanges(const Changes& changes);
    // After the edits of the send delay were written, the sensor still connected; default: none.
    virtual void vAfterPendingWrites(const Changes& changes);
    // Follow-up rules of one property the send path has written (the tree holds its value).
    virtual void vApplyWriteRules(QtProperty* property);
    // Edits the send path keeps in the tree (offline, read mode or outside write mode).
    virtual void vApplyKeptEditRules(const QList<QPair<QtProperty*, QVariant>>& changes);
    // An edit made offline (while no settings file loads).
    virtual void vApplyOfflineEditRules(QtProperty* property);
    // After a confirmed write of property with the device's number (teach follow-ups, ...).
    virtual void vAfterWrite(QtProperty* property, qint64 number);

    // == After the bulk sequences, loads and device commands ==
    // Before and after the reads of a read-all (limits, the rules that follow the values).
    virtual void vBeforeReadAll();
    virtual void vAfterReadAll();
    // After the tool bar's read action, whether or not it could read.
    virtual void vAfterReadAction();
    // After a "PC -> Sensor" write of the tree, before the live data starts.
    virtual void vAfterWriteAllToSensor();
    // After a write-all on a connected window that did not lose the sensor (a read-back of a
    // value that changes how the others are shown, ...).
    virtual void vAfterWriteAll();
    // The rules every value of the tree can touch (after loads and write-alls).
    virtual void vApplyRules();
    // The rules after a settings file was loaded into the tree; default vApplyRules().
    virtual void vApplyLoadedRules();
    // Before the teach timer's read-back of the write of startedBy, the query resting (a family
    // that identifies its sensor again first); default: none.
    virtual void vBeforeTaughtValues(const QString& startedBy);
    // After the teach timer's read-back of the write of startedBy; default vApplyRules().
    virtual void vAfterTaughtValues(const QString& startedBy);
    // After the factory reset and its read-back, the live data on again.
    virtual void vAfterFactoryReset();
    // Whether the family's rules keep the marks of the chart's plot read-only now: a connect that
    // makes the marks writable leaves those locked. Default: none.
    virtual bool bMarksLocked(int plot) const;

    // == What the bulk sequences take ==
    // Whether read-all reads id, asked when its turn comes (so an entry read before can decide);
    // default: every addressed entry.
    virtual bool bReadByReadAll(const QString& id) const;
    // Whether id is one of the parameters a read-all counts (and names in its messages); one
    // that is not is left out of it altogether. Default: every addressed entry.
    virtual bool bCountedByReadAll(const QString& id) const;
    // Whether write-all writes id (an addressed, writable value parameter or tag).
    virtual bool bWrittenByWriteAll(const QString& id) const = 0;
    // Ids write-all writes before every other one, in this order (a selection that decides where
    // the other values go, as a memory bank); they are written at their own place again. Default:
    // none.
    virtual QStringList oWrittenFirst() const;
    // Ids write-all writes after every other one, in this order (a value that changes how the
    // device takes the others); default: none.
    virtual QStringList oWrittenLast() const;
    // Before a write-all reaches a connected sensor ("PC -> Sensor", a loaded settings file, the
    // write action): false when the sensor may not be written (the family has told the user);
    // nothing is written then. Default: always.
    virtual bool bMayWriteAll();
};

} // namespace Core
} // namespace CorvelSensorPlugin
