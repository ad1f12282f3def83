#pragma once

#include "plugins/IoLinkHobraGroup/protocol/HobraGroupFamily.h"
#include "plugins/framework/iolink/IoLinkChartWindow.h"

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

class HobraValueCodec;

// The window of the Hobra, Nessa and Mehlo plug-ins: the kit's IO-Link chart window with one
// plot of the measured value. Connected, it checks that the product name (index 0x12) is the
// catalogue entry's id as a whole text, reads or writes every parameter, polls the process data
// every 85 ms and identifies the sensor again every 19 s. The plug-in's entry (HobraGroupFamily)
// gives its process-data layout, pin-function codes, output rules, teach lock, progress lengths
// and model lists; Hobra's catalogue entry chooses a tree variant and category set by the
// sensor's name, Nessa's and Mehlo's sensor-list options show the laser row and custom fields.
class SensorWindow : public IoLinkChartWindow
{
    Q_OBJECT
public:
    enum { QueryIntervalMs = 85, WatchdogMs = 19000, IdentificationPauseMs = 130 };

    explicit SensorWindow(const Morlix::SensorBasic& sensor);
    ~SensorWindow() override;

    static IoLinkSchedule oSchedule();
    static Policy oWindowPolicy(const HobraGroupFamily& family);

    const HobraGroupFamily& family() const { return m_oFamily; }
    bool bCustomFields() const { return m_bCustomFields; }
    // The last measured value the process data gave.
    int nLastValue() const { return m_nLastValue; }
    // Whether the outputs' rows follow their bits (the output rules decide).
    bool bOutput1Switching() const { return m_bOutput1Switching; }
    bool bOutput2Switching() const { return m_bOutput2Switching; }
    // The output rules (HobraOutputRules) over the whole tree, whatever changed.
    void vUpdateOutputDependencies();
    ChartSettingsFile::Profile oSettingsProfile() override;

protected:
    ChartProfile oChartProfile() const override;
    void vConfigurePlots() override;
    // The catalogue's texts count as written, blanks included.
    bool bTrimsTreeDocument() const override { return false; }
    void vTreeNodeBuilt(QtProperty* property, const Tree& node, const QString& type) override;
    void vTreeNodeRetranslated(QtProperty* property, const Tree& node, const QString& type) override;
    void vRetranslateDocks() override;

    // The product name equal to the catalogue entry's id, the whole text.
    bool bIdentifySensor() override;
    IoLinkQueryCycle::Request oNextRequest() override;
    bool bAnswerFits(const QByteArray& answer) const override;
    void vTakeAnswer(const QByteArray& answer) override;

    bool bWrittenByWriteAll(const QString& id) const override;
    // An output that takes its threshold from the device's teach (code 4) has it read back.
    void vAfterWrite(QtProperty* property, qint64 number) override;
    // The middle mark of the chart, dragged: the selected output's switching threshold.
    void vWriteChartThreshold(unsigned int chart, unsigned int index, double value) override;

    // Every change the outputs follow runs the output rules.
    void slotCurrentOutputChanged(int) override { vUpdateOutputDependencies(); }
    void vApplyRules() override { vUpdateOutputDependencies(); }
    void vApplyKeptEditRules(const Changes&) override { vUpdateOutputDependencies(); }
    void vApplyOfflineEditRules(QtProperty*) override { vUpdateOutputDependencies(); }
    void vApplyWriteRules(QtProperty*) override { vUpdateOutputDependencies(); }
    void vAfterReadAll() override { vUpdateOutputDependencies(); }
    void vWentOffline() override { vUpdateOutputDependencies(); }
    void vAfterReadAction() override { vEnableAfterTransfer(); }
    void vAfterWriteAll() override { vEnableAfterTransfer(); }
    // Nessa's custom fields without a switching source lock the marks (the rules' last run).
    bool bMarksLocked(int) const override { return m_bMarksLocked; }

private:
    // After a transfer of the whole tree: the editable entries enabled again, then the rules;
    // Hobra's laser power stays the sensor's.
    void vEnableAfterTransfer();
    // Nessa and Mehlo: the catalogue entry's "laserTreeGui" and "customFields".
    void vApplySensorListEntry();
    // Mehlo's models built with push-pull outputs or a second teach mode.
    void vApplyModelValues();
    bool bUsesSecondItems(const QString& id) const;
    void vShowInitialRows();
    void vShowProcessData(int value, quint8 status);

    const HobraGroupFamily& m_oFamily;
    bool m_bCustomFields = false;
    bool m_bOutput1Switching = true;
    bool m_bOutput2Switching = true;
    bool m_bMarksLocked = false;
    int m_nLastValue = 0;
    // The family's value codec (the session's exchange owns it); told the custom fields.
    HobraValueCodec* m_poCodec = nullptr;
};

} // namespace Core
} // namespace CorvelSensorPlugin
