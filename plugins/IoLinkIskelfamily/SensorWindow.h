#pragma once

#include "plugins/framework/iolink/IoLinkChartWindow.h"
#include "plugins/IoLinkIskelfamily/protocol/IskelPollCycle.h"

#include <QString>

class QtBrowserItem;

namespace CorvelSensorPlugin {
namespace Core {

// The Iskel sensor window: the kit's IO-Link chart window without a chart, the ring sensor's
// picture in its centre and eight process-data rows (three counters, five states). Connected, it
// checks the first two characters of the product name against the catalogue entry's id, reads or
// writes every parameter and polls the status every 40 ms; in write mode the poll also fetches
// five values of the tree (IskelPollCycle), except while the user has one of them selected.
class SensorWindow : public IoLinkChartWindow
{
    Q_OBJECT
public:
    enum { QueryIntervalMs = 40, IdentityCharacters = 2 };
    // Lengths of the progress panel in steps of 10 ms.
    enum { ProgressConnect = 400, ProgressReadAction = 330, ProgressWriteAll = 300, ProgressSettingsFile = 240,
           ProgressFactoryReset = 370, ProgressDeviceCommand = 420 };

    explicit SensorWindow(const Morlix::SensorBasic& sensor);
    ~SensorWindow() override;

    static IoLinkSchedule oSchedule();
    static Policy oWindowPolicy();

    const IoLinkCountdown& countdown() const { return m_oCountdown; }
    // The user selected one of the values the poll refreshes: the poll leaves them alone until a
    // value is edited while connected, a factory reset or the window goes offline.
    bool bValueSelected() const { return m_bValueSelected; }

    // The two value entries are editable only while their access entry says "IO-Link".
    void vUpdateAccessDependencies();

protected:
    ChartProfile oChartProfile() const override;
    void vRetranslateDocks() override;

    bool bIdentifySensor() override;
    void vSensorIdentified() override;
    // A text is the sensor's answer as it came, an empty one too; one shorter than its least (a
    // tag one character, another text two) is read once more at the end of the read of every
    // value. Every other value the kit's way.
    bool bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                      const IoLinkAnswer::Fetched& fetched) override;
    void vRestartQueryCountdown() override { m_oCountdown.vSetSelector(IskelPollCycle::AfterValueWrite); }
    void vRestartQueryCountdownAfterTag() override { m_oCountdown.vSetSelector(IskelPollCycle::Start); }
    IoLinkQueryCycle::Request oNextRequest() override;
    bool bAnswerFits(const QByteArray& answer) const override;
    void vTakeAnswer(const QByteArray& answer) override;

    void vApplyRules() override { vUpdateAccessDependencies(); }
    void vAfterReadAll() override { vUpdateAccessDependencies(); }
    void vApplyOfflineEditRules(QtProperty*) override { vUpdateAccessDependencies(); }
    void vApplyWriteRules(QtProperty*) override { vUpdateAccessDependencies(); }
    void vAfterReadAction() override;
    void vAfterFactoryReset() override;
    void vWentOffline() override { m_bValueSelected = false; }

    // The device button runs the device reset; the factory-settings button the factory reset
    // (which asks first). Every other edit goes the kit's way.
    bool bTakesPendingChanges(const Changes& changes) override;
    // A written value the poll refreshes: the selection moves off it, so the poll shows the sensor's.
    void vAfterPendingWrites(const Changes& changes) override;
    bool bWrittenByWriteAll(const QString& id) const override;

public:
    void prepareForDelayChange(QtProperty* property, const QVariant& value) override;
    // The Iskel settings files: the tree alone, whole numbers without a decimal point.
    ChartSettingsFile::Profile oSettingsProfile() override;

private slots:
    void vItemSelected(QtBrowserItem* item);

private:
    void vShowInitialRows();
    void vShowProcessData(const QByteArray& answer);

    IoLinkCountdown m_oCountdown{IskelPollCycle::Start};
    int m_nAnsweredStep = 0;  // the step of the request in flight
    bool m_bValueSelected = false;
};

} // namespace Core
} // namespace CorvelSensorPlugin
