#pragma once

#include "plugins/IoLinkRuvelGroup/protocol/RuvelGroupFamily.h"
#include "plugins/IoLinkRuvelGroup/protocol/RuvelProcessData.h"
#include "plugins/framework/iolink/IoLinkChartWindow.h"

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// The window of the Ruvel, Kivra, Mokra, Nirvo and Pakso plug-ins: the kit's IO-Link chart window
// with one plot of the measured value (0 to 255). Connected, it checks that the product name
// (index 0x12) is the catalogue entry's id as a whole text, reads or writes every parameter and
// polls the process data. The plug-in's entry (RuvelGroupFamily) gives its pauses, pin-function
// codes, model rules and what it keeps of the window's layout; the catalogue entry's "sensors"
// list chooses the tree variant and category set by the sensor's name.
class SensorWindow : public IoLinkChartWindow
{
    Q_OBJECT
public:
    enum { QueryIntervalMs = 100, IdentificationPauseMs = 130 };
    enum { ProgressDefault = 400, ProgressFactoryReset = 420, ProgressSettingsFile = 230 };

    explicit SensorWindow(const Morlix::SensorBasic& sensor);
    ~SensorWindow() override;

    static IoLinkSchedule oSchedule();
    static Policy oWindowPolicy(const RuvelGroupFamily& family);

    const RuvelGroupFamily& family() const { return m_oFamily; }
    // Output 2 keeps pin function 2 for this model (a model rule says so).
    bool bPinFunctionA2Fixed() const { return m_bPinFunctionA2Fixed; }
    // The last measured value the process data gave.
    int nLastValue() const { return m_nLastValue; }
    // The output rules (RuvelOutputRules) over the whole tree, whatever changed.
    void vUpdateOutputDependencies();
    // Output 1's LED of the status display follows the sensor.
    bool bOutput1Led() const { return m_bOutput1Led; }
    // The tree (a choice text as its position in the choices) and both curves of the chart.
    ChartSettingsFile::Profile oSettingsProfile() override;

protected:
    ChartProfile oChartProfile() const override;
    void vConfigurePlots() override;
    int nPropertyDockMinimumWidth() const override { return m_oFamily.nDockMinimumWidth; }
    void vRetranslateDocks() override;

    // The product name equal to the catalogue entry's id, the whole text.
    bool bIdentifySensor() override;
    IoLinkQueryCycle::Request oNextRequest() override;
    bool bAnswerFits(const QByteArray& answer) const override;
    void vTakeAnswer(const QByteArray& answer) override;
    // The signal and the switching point (the chart's extra curve).
    QList<ChartProfile::ExportColumn> oExportColumns() const override;
    const Utils::ValueOverTime* poExportSamples(const ChartProfile::ExportColumn& column) const override;

    // The values' conversions are RuvelValueCodec's (the pin functions' device codes, the teach
    // button pressed as 1); a read of output 2's pin function shows 2 for a model that keeps it,
    // and a text the sensor could not give now is read again at the end.
    bool bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                      const IoLinkAnswer::Fetched& fetched) override;
    int nReadAllPauseMs(const QString&) const override { return m_oFamily.nReadAllPauseMs; }
    // The display mode of the model lines without one is not read.
    bool bHasParameter(const QString& id) const override;
    // A write of every parameter leaves the device's own values, the pins' input functions and
    // the teach buttons out.
    bool bWrittenByWriteAll(const QString& id) const override;

    // A pin function made a teach input: the output's switching threshold read back.
    void vAfterWrite(QtProperty* property, qint64 number) override;
    // A teach's read-back (and the end of a read-all) runs under the progress panel and
    // identifies the sensor first; a test command's reads its result alone. Mokra, Nirvo and Pakso
    // ask the master once more for the answer after a pin function made a teach input and read the
    // readjustment time straight at the end of a read-all.
    void vBeforeTaughtValues(const QString& startedBy) override;
    // The rules; after a teach the live data again (Mokra, Nirvo and Pakso: not after an
    // exchange of their own).
    void vAfterTaughtValues(const QString& startedBy) override;
    // The chart's middle mark is output 1's switching threshold: written at once, rounded.
    void vWriteChartThreshold(unsigned int chart, unsigned int index, double value) override;

    // Every change the outputs follow runs the output rules.
    void slotCurrentOutputChanged(int) override { vUpdateOutputDependencies(); }
    void vApplyRules() override { vUpdateOutputDependencies(); }
    void vApplyKeptEditRules(const Changes&) override { vUpdateOutputDependencies(); }
    void vApplyOfflineEditRules(QtProperty*) override { vUpdateOutputDependencies(); }
    void vApplyWriteRules(QtProperty*) override { vUpdateOutputDependencies(); }
    void vAfterReadAll() override;
    // The read action ends with output 1's teach-in offset read once more.
    void vAfterReadAction() override;
    // "PC -> Sensor": the reads after the tree was written (see RuvelGroupFamily).
    void vAfterWriteAllToSensor() override;
    void vWentOffline() override { vUpdateOutputDependencies(); }

private:
    void vApplyModelRules();
    // Mokra, Nirvo and Pakso: the master asked for the sensor's answer once more (two polls).
    void vAskMasterAgain();
    // Mokra, Nirvo and Pakso: the readjustment time from the device's own index into the tree.
    void vReadDeviceReadjustmentTime();
    void vShowInitialRows(bool wordsOnly = false);
    // The texts a read set aside for later (answers 80 20, 80 11), read now from the last to the
    // first; the revisions have their own re-read.
    void vReadSetAside();

    const RuvelGroupFamily& m_oFamily;
    bool m_bPinFunctionA2Fixed = false;
    bool m_bOutput1Led = true;
    int m_nLastValue = 0;
    RuvelProcessData::Reading m_oLastReading;
    int m_nStatusRefreshes = 0;
};

} // namespace Core
} // namespace CorvelSensorPlugin
