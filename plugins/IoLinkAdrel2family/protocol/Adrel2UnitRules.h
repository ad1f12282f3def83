#pragma once

#include <QString>
#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

// Which unit of an Adrel2 cascade a tree entry belongs to, and what follows from it: the
// entries of the master have "Master" in their id, those of the selected sub unit "Coupled",
// every other one is the device's. Reads and writes of all entries touch the general entries
// and those of the unit that is selected (CascadeSelected: 0 the master, 1..13 a sub unit),
// less the entries the master's firmware lacks.
class Adrel2UnitRules
{
public:
    enum class Unit { General, Master, Coupled };

    // What the window knows of the cascade when it reads or writes all entries.
    struct Cascade
    {
        bool bMaster = false;           // the device is a cascade master
        int nSelected = 0;              // CascadeSelected
        bool bNewEmittingPower = true;  // the firmware knows the newer parameter set
    };

    static Unit eUnit(const QString& id);
    // "Coupled" while a sub unit is selected, "Master" otherwise.
    static QString oPrefix(int selected);
    // Whether the entries of id's unit are those of the selected unit (general ones always are;
    // a sub unit's only on a cascade master with one selected).
    static bool bOfSelectedUnit(const QString& id, const Cascade& cascade);
    // An entry the firmware of the master lacks (never written).
    static bool bFirmwareLacks(const QString& id, const Cascade& cascade);
    // Whether a write of all entries writes id: the selected unit's, not one the firmware lacks,
    // not a device value, an input mode, a reset or a teach command.
    static bool bWrittenByWriteAll(const QString& id, const Cascade& cascade);

    // The command value of a button (teach, dynamic teach start and stop, signal-jump teach);
    // -1 for a button that is not written.
    static int nButtonCode(const QString& id);
    enum class Teach { None, Static, DynamicStart, DynamicStop };
    static Teach eTeach(const QString& id);
    // The output (1 or 2) a teach button, a teach setting or a threshold belongs to; 0 for none.
    static int nOutput(const QString& id);
    // The entries a running dynamic teach of output (1 or 2) locks for the unit of prefix.
    static QStringList oDynamicTeachEntries(const QString& prefix, int output);
    // The device values that stay disabled after reads, restores and factory defaults.
    static const QStringList& oReadOnlyEntries();
};

} // namespace Core
} // namespace CorvelSensorPlugin
