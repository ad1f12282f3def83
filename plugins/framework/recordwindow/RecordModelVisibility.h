#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace CorvelSensorPlugin {
namespace Core {

// Which properties a record window shows for the model of its catalogue entry, decided once when
// the window is built: the family's table of rules, each a designation that the entry's
// identifier equals or contains (case-sensitive) and what it shows, hides or sets. The rules
// apply one after the other, so an identifier matching several gets all their effects in order,
// unless a matching rule ends the table. A chart window's model rules set and disable values too.
class PropertyAccess;

class RecordModelVisibility
{
public:
    // The model designations of the plug-ins (besides the family designation "Nirvo" and "Yelmo").
    static const char* const kCalibration;       // contained: the calibration register is shown
    static const char* const kNoSwitchingPoint;  // contained (Ulvar16): no switching point
    static const char* const kFixedSwitchingPoint; // equal (Ulvar16): switching point fixed at 120
    static const char* const kSingleOutput;      // contained (Ulvar16Teach): no pin-2 function
    static const char* const kFixedGain;         // contained (Ulvar16Teach): no gain
    static const char* const kSecondYelmoKeys;   // contained (Ulvar16Teach): the Yelmo keys

    struct Rule
    {
        bool bEquals;  // else: contains
        QString oDesignation;
        // In this order: (id, shown).
        QList<QPair<QString, bool>> oVisibility;
        bool bYelmoKeys = false;
        bool bNoSwitchingPoint = false;
        int nShowRow = -1;        // a process-data row shown
        int nSwitchingPoint = -1; // the switching point set (when the device measures a value)
        // In this order: (id, value) set (an item index for a choice), then (id, enabled).
        QList<QPair<QString, QVariant>> oValues = {};
        QList<QPair<QString, bool>> oEnabled = {};
        // The family's own switches the model turns on, by name.
        QStringList oMarks = {};
        // A match ends the table: no later rule applies.
        bool bLast = false;
    };

    struct Effects
    {
        QList<QPair<QString, bool>> oVisibility;
        bool bYelmoKeys = false;
        // No switching point: its properties and mark hidden, the default-settings action too.
        bool bNoSwitchingPoint = false;
        QList<int> oShownRows;
        int nSwitchingPoint = -1;
        QList<QPair<QString, QVariant>> oValues;
        QList<QPair<QString, bool>> oEnabled;
        QStringList oMarks;
    };

    // (id, shown) for each id, in its order.
    static QList<QPair<QString, bool>> oShown(const QStringList& ids, bool visible);
    static Effects oApply(const QString& identifier, const QList<Rule>& rules);
    // The effects on a window's tree: values set, enabling, then visibility, each in its order;
    // ids the tree lacks are passed over. The value handlers stay as the caller left them.
    static void vApplyToTree(const Effects& effects, const PropertyAccess& tree);
};

} // namespace Core
} // namespace CorvelSensorPlugin
