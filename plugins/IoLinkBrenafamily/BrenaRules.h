#pragma once

#include "plugins/framework/iolink/IoLinkSchedule.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <string>
#include <vector>

namespace CorvelSensorPlugin {
namespace Core {

// What sets the light curtains apart from other IO-Link families, without a window: the pace of
// their master, identity and model rules, the enumerations the device counts differently, the
// password rule and the fixed master frames of going offline, resynchronising and restarting.
class BrenaRules
{
public:
    enum { ModelSimpleMaximum = 599, PasswordMaximum = 9999 };

    static IoLinkSchedule oSchedule();

    // The model number: the last three characters of the sensor number as a decimal number; 0
    // when they are not three digits.
    static int nModelNumber(const QString& sensorNumber);
    // The device is of this window's family: its sensor number begins with the family code and
    // ends in the three digits of the model number.
    static bool bIdentityMatches(const QString& sensorNumber, const QString& familyCode);
    // None for simple devices (up to model 599) and other families; "Tolvo_ADVANCED" for Tolvo
    // models 612 to 614, "Brena_ADVANCED" for Brena models 611 to 642, else the family's
    // "_BASIC" variant.
    static QString oVariantName(const QString& familyCode, int modelNumber);

    // What the tree shows of a device of this model (rows shown and hidden, in this order), and
    // whether its muting and blanking rules apply.
    struct Visibility
    {
        QStringList oShown;
        QStringList oHidden;
        bool bMuting = true;
        bool bBlanking = true;
    };
    static Visibility oModelVisibility(const QString& familyCode, const QString& sensorName, int modelNumber,
                                       const QString& deviceLetter);
    // The muting, cascading and blanking rules after a change of changedId (empty: none):
    // values holds the tree's enumeration values by id (absent: not in the tree).
    struct Dependencies
    {
        QStringList oShown;
        QStringList oHidden;
        QList<QPair<QString, int>> oValues;  // values the rules set
        int nReducedResolutionMaximum = -1;
    };
    static Dependencies oDependencies(const QString& changedId, const QHash<QString, int>& values, int modelNumber,
                                      bool muting, bool blanking, const QString& deviceLetter);
    // Beams of a curtain before the device told its count: 4 for "Tolvo", else 15.
    static int nDefaultBeamCount(const QString& sensorName);

    // The device's number for enumeration item index of id, and the inverse; the device counts
    // some lists from 1 and leaves out an item of the signal output of simple Tolvo devices.
    static qint64 nEnumToDevice(const QString& id, int index, const QString& variantName);
    static int nEnumFromDevice(const QString& id, qint64 number, const QString& variantName);

    // The item names the signal output offers: a simple Tolvo device has no fourth item (the
    // device's item 3), so a list of more than three items loses it; other lists stay whole.
    static QStringList oSignalOutputNames(const QStringList& names, const QString& variantName);
    // Steps of 9 ms of the "updating..." pop-up after a read or restart: 150 up to model 599,
    // 350 for a full "Tolvo_BASIC", else 580.
    static int nProgressMaximum(int modelNumber, const QString& variantName);
    // The pop-up of a factory reset: 180 steps up to model 599, otherwise as after a read.
    static int nResetProgressMaximum(int modelNumber, const QString& variantName);

    // A password typed as text: a whole number from 0 to 9999, else refused with the reason.
    static bool bPasswordNumber(const QString& text, qint64* number, QString* error);
    static bool bIsPassword(const QString& id) { return id.contains(QLatin1String("Password")); }

    // What a password write's result means: done, or the device's code 80 2A, is accepted;
    // 80 23 is a denied access; 80 40 and 80 35 an incorrect password (which an unlocked device,
    // state 2, leaves without a message); no answer is a failure, never a success; any other
    // code is a refusal shown with its code.
    enum class PasswordReaction { Accepted, Denied, Incorrect, Ignored, Unanswered, Refused };
    static PasswordReaction ePasswordReaction(bool done, int code, int deviceState);

    // The write that commits (save) or discards a parametrization and restarts the device.
    static std::string oRestartFrame(bool save);
    // Going offline: 03 40 21 00, then 04 43 11 09 00.
    static std::vector<std::string> oOfflineFrames();
    // Parameters that are commands to the device (teach-in, the restart index): never read or
    // written as part of a set of values.
    static bool bIsCommand(const QString& id, int index)
    {
        return index == 0x41 || id == QLatin1String("TeachIn");
    }
    // Whether the write of all values includes id: not identity texts, parametrization,
    // passwords, custom entries, teach buttons or beam numbers.
    static bool bWrittenWithAll(const QString& id)
    {
        for (const char* part : {"ReadOnly", "Parametrization", "Password", "Custom", "TEACHBUTTON", "BeamNr"}) {
            if (id.contains(QLatin1String(part)))
                return false;
        }
        return id != QLatin1String("TeachIn");
    }
    // The beam count's address: index 322, sub-index 0, two value bytes.
    static int nBeamCountIndex() { return 322; }
};

} // namespace Core
} // namespace CorvelSensorPlugin
