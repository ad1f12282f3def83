#pragma once

#include "plugins/IoLinkKelbaGroup/rules/KelbaGroupRules.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/iolink/IoLinkFrame.h"
#include "plugins/framework/iolink/IoLinkSchedule.h"

#include <QString>
#include <QVariant>

class QtProperty;

namespace CorvelSensorPlugin {
namespace Core {

class IoLinkTransport;
class UltrasonicWindow;

// The Kelba, Lumma and Marvo rules on a window: the values a choice, a button or the teach lock
// writes and what a read of them shows (KelbaGroupValues), the entries the tree's values show,
// hide, enable and force (KelbaGroupRules) with the outputs whose marks the chart draws, the
// measuring unit's block parameterization around its write, and each family's read pacing.
class KelbaGroupWindowRules
{
public:
    KelbaGroupWindowRules(UltrasonicWindow* window, IoLinkTransport* transport, const QString& pluginName);

    KelbaGroupValues::Kind eKind() const { return m_eKind; }
    // The exchange's pacing of the family: Marvo polls three times, 5 ms apart, before a fetch.
    static IoLinkSchedule oSchedule(IoLinkSchedule schedule, const QString& pluginName);

    // The tree's value of a read answer for a choice with a table or the teach lock; false where
    // the window's own decoding applies. A teach-lock read keeps its word for the next write.
    bool bTreeValue(QtProperty* property, const IoLinkFrame::Address& address, const IoLinkAnswer::Fetched& fetched,
                    QVariant* value);
    int nTeachLockWord() const { return m_nTeachLockWord; }
    // After a read's value is in the tree: a Marvo operating mode read shows its multiplex entry.
    void vAfterRead(QtProperty* property, bool secondOutput);

    // The rules on the tree, from its values (secondOutput: Kelba's model has the second output).
    void vApply(bool secondOutput);
    void vShowTestItems(bool on);
    // The process-data rows 6 to 9 name the choices of "ErrorWarning1" to "ErrorWarning4" in their
    // tool tips.
    void vShowErrorWarningTips();
    // A tree with a test mode: the chart's marks cannot be dragged while the read action is
    // checked.
    void vFollowReadAction();
    // Whether output (1, 2) draws its switching marks, as the rules last said.
    bool bSwitches(int output) const { return output < 1 || output > 2 || m_oOutcome.abSwitches[output - 1]; }

    // The block parameterization around a measuring-unit write (other ids pass).
    void vBeforeDeviceWrite(QtProperty* property);
    void vAfterDeviceWrite(QtProperty* property);
    // Lumma reads its long texts with two more polls for each name they carry.
    int nExtraPolls(const QString& id) const;

private:
    KelbaGroupRules::Tree oTree() const;
    void vReportDownload(bool done, int code) const;

    UltrasonicWindow* m_poWindow;
    IoLinkTransport* m_poTransport;
    KelbaGroupValues::Kind m_eKind;
    int m_nTeachLockWord = 0;
    KelbaGroupRules::Outcome m_oOutcome;
};

} // namespace Core
} // namespace CorvelSensorPlugin
