#pragma once

#include "plugins/IoLinkPirkoGroup/protocol/PirkoGroupFamily.h"
#include "plugins/framework/iolink/IoLinkChartWindow.h"

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// The window of the Pirko, Tervik and Urdon distance sensors: the kit's IO-Link chart window with
// one distance plot. Connected, it checks the product name (index 0x12) against the catalogue
// entry's id by its family's rule, reads or writes every parameter and polls the process data
// every 85 ms. Its family (PirkoGroupFamily) comes from the plug-in's name.
class SensorWindow : public IoLinkChartWindow
{
    Q_OBJECT
public:
    enum { QueryIntervalMs = 85 };
    // The teach's read-back: its period, the pause around each read, the progress steps.
    enum { TeachReadBackMs = 2500, TeachReadPauseMs = 150, TeachProgressSteps = 130 };
    // The largest distance until the sensor's range is known; the least switching point a drag
    // leaves.
    enum { DefaultMaxRange = 1000, LeastDraggedSwitchingPoint = 50 };

    explicit SensorWindow(const Morlix::SensorBasic& sensor);
    ~SensorWindow() override;

    static IoLinkSchedule oSchedule(const PirkoGroupFamily& family);
    static Policy oWindowPolicy(const PirkoGroupFamily& family);
    // What a teach or test write has read back.
    static QVector<IoLinkTeachTimer::Rule> oTeachRules(const PirkoGroupFamily& family);

    const PirkoGroupFamily& family() const { return m_oFamily; }
    // The product name the sensor told at its last identification.
    const QString& oProductName() const { return m_oProductName; }
    // The output rules over the whole tree, whatever changed (PirkoGroupRules).
    void vUpdateOutputDependencies();
    // Whether output 1 or 2 shows its teach window on the chart (the rules' last run).
    bool bWindowMode1() const { return m_bWindowMode1; }
    bool bWindowMode2() const { return m_bWindowMode2; }
    // The largest distance: the sensor model's range once known (Pirko), else the family's.
    int nMaxRange() const { return m_nMaxRange; }
    bool bNpnPnpSelectable() const { return m_bNpnPnpSelectable; }
    // The window limits of the selected output kept inside the range: an upper distance past
    // the largest threshold and a lower one below 0 are corrected in the tree; with send (and
    // connected) each correction goes to the sensor at once.
    void vCheckThresholdWindow(bool send);

    ChartSettingsFile::Profile oSettingsProfile() override;

protected slots:
    void slotCurrentOutputChanged(int index) override;

protected:
    // With the chart in the window itself, between the tree and the process data: the tree's
    // dock gives way by 20 pixels (its rows scroll sideways) so that the chart keeps its plot's
    // title whole in the room beside the detected-devices dock.
    int nPropertyDockMinimumWidth() const override;
    ChartProfile oChartProfile() const override;
    void vConfigurePlots() override;
    void vRetranslateDocks() override;

    bool bIdentifySensor() override;
    void vSensorIdentified() override;
    void vWentOffline() override;

    // The values' conversions are PirkoValueCodec's; after a read the window notes that the
    // teach lock was read, and the process data's type.
    bool bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                      const IoLinkAnswer::Fetched& fetched) override;
    // The teach lock is read before its first write of a connection.
    bool bBeforeEdit(QtProperty* property, QVariant* value, IoLinkParameters::Outcome* outcome) override;
    // Never the read-only values, the input modes and the teach buttons.
    bool bWrittenByWriteAll(const QString& id) const override;

    void vApplyRules() override { vUpdateOutputDependencies(); }
    void vAfterReadAll() override { vUpdateOutputDependencies(); }
    void vAfterReadAction() override;
    void vApplyWriteRules(QtProperty*) override { vUpdateOutputDependencies(); }
    void vApplyKeptEditRules(const Changes&) override { vUpdateOutputDependencies(); }
    void vApplyOfflineEditRules(QtProperty*) override { vUpdateOutputDependencies(); }
    IoLinkQueryCycle::Request oNextRequest() override;
    void vAfterWrite(QtProperty* property, qint64 number) override;
    void prepareForDelayChange(QtProperty* property, const QVariant& value) override;
    void vBeforeTaughtValues(const QString& startedBy) override;
    void vAfterTaughtValues(const QString& startedBy) override;
    void vWriteChartThreshold(unsigned int chart, unsigned int index, double value) override;
    bool bAnswerFits(const QByteArray& answer) const override;
    void vTakeAnswer(const QByteArray& answer) override;

private:
    void vShowInitialRows();
    // The catalogue's ranges of the identified model (its product name's last three characters).
    void vApplySensorRanges();
    // The marks can be dragged while connected and not in read mode.
    void vUpdateThresholdsReadOnly();
    void vSetLiveData(bool on);
    int nThresholdLimit() const;

    const PirkoGroupFamily& m_oFamily;
    QString m_oProductName;
    // The teach lock was read in this connection: its other bits are known.
    bool m_bTeachLockRead = false;
    bool m_bWindowMode1 = false;
    bool m_bWindowMode2 = false;
    int m_nMaxRange = DefaultMaxRange;
    bool m_bNpnPnpSelectable = true;
    // Answers still to come that update the state rows only.
    int m_nStatusSkips = 0;
    // The process data type the sensor sends: as last read or written.
    int m_nProcessDataType = 0;
};

} // namespace Core
} // namespace CorvelSensorPlugin
