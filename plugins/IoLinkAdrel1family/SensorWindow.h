#pragma once

#include "plugins/IoLinkAdrel1family/protocol/Adrel1PollCycle.h"
#include "plugins/framework/iolink/IoLinkValueBit.h"
#include "plugins/framework/ultrasonic/UltrasonicWindow.h"

#include <QString>
#include <memory>

class QAction;
class QTimer;

namespace CorvelSensorPlugin {
namespace Core {

// The Adrel1 sensor window: the framework's ultrasonic window for a single optical sensor with
// two switching outputs that also run in signal-jump mode (SSC1, SSC2) and an adjustable
// emitting power. One plot carries three curves (the signal and the two signal-jump values);
// the poll cycle of 28 requests reads the maximum recorded signal jump of an output in
// signal-jump mode. Connected, the window takes the model's analog setting from the catalogue
// and chooses the emitting-power entries from the sensor's firmware revision. The Info action
// opens the maker's product page of the connected sensor.
class SensorWindow : public UltrasonicWindow
{
    Q_OBJECT
public:
    enum Row { SignalRow = 0, Ssc1Row = 1, Ssc2Row = 2, FirstStatusRow = 3, FirstOutputRow = 7 };
    enum { ProgressSteps = 650, TeachMs = 2500, DynamicStopTeachMs = 2600, ThresholdTeachMs = 1050 };

    explicit SensorWindow(const Morlix::SensorBasic& sensor);
    ~SensorWindow() override;

    ChartSettingsFile::Profile oSettingsProfile() override;

    QAction* infoAction() const { return m_poInfoAction; }
    const Adrel1PollCycle& pollCycle() const { return m_oCycle; }
    bool bNewEmittingPower() const { return m_bNewEmittingPower; }
    bool bAnalogOutput() const { return m_bAnalogOutput; }
    bool bFileAnalog() const { return m_bFileAnalog; }
    bool bSsc1Active() const { return m_bSsc1Active; }
    bool bSsc2Active() const { return m_bSsc2Active; }
    const QString& oSensorNumber() const { return m_oSensorNumber; }
    int nSignalValue() const { return m_nSignalValue; }
    QTimer* teachTimer() const { return m_poTeachTimer; }
    QTimer* dynamicTeachTimer() const { return m_poDynamicTeachTimer; }

    // The visibility and enabling rules of the outputs, the emitting power and the threshold
    // marks of the selected output, for the whole tree.
    void vUpdateParameterDependencies();
    void vSetPresentationMode(bool on) override;
    // The emitting-power entries for the firmware revision text (as the sensor sends it).
    void vApplyFirmware(const QString& revision);

public slots:
    // Opens the maker's product page of the connected sensor in the user's browser.
    void vReadInfoSensor();

protected slots:
    void slotCurrentOutputChanged(int index) override;
    void slotUpdatingTeachValues();
    void slotUpdatingDynamicTeachStart();

protected:
    ChartProfile oChartProfile() const override;
    void vConfigurePlots() override;
    // Signal, SSC1 and SSC2: the chart's three curves.
    QList<ChartProfile::ExportColumn> oExportColumns() const override;
    // A dragged mark of the selected output: its switching point (type 2, from 50), or its
    // lower (0) or upper (1) threshold as the distance from the switching point, written at once.
    void vWriteChartThreshold(unsigned int chart, unsigned int type, double value) override;
    void changeEvent(QEvent* event) override;
    void vWindowActivated(bool active) override;

    IoLinkQueryCycle::Request oNextRequest() override;
    bool bAnswerFits(const QByteArray& answer) const override;
    AnswerKind eAnswerKind(const QByteArray&) const override { return AnswerKind::None; }
    void vTakeAnswer(const QByteArray& answer) override;
    void vRestartQueryCountdown() override { m_oCycle.vSetStep(Adrel1PollCycle::AfterChange); }
    void vSensorIdentified() override;

    bool bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                      const IoLinkAnswer::Fetched& fetched) override;
    bool bRefuseEdit(QtProperty* property, const QVariant& value) override;
    bool bWrittenByWriteAll(const QString& id) const override;
    void vAfterWrite(QtProperty* property, qint64 number) override;
    void vAfterReadAll() override;
    void vApplyRules() override;
    void vApplyOwnWriteRules(QtProperty*) override { vUpdateParameterDependencies(); }
    // The test and simulation entries; the simulated signal while the simulation is on, set to
    // the signal measured last.
    void vShowTestItems(bool on) override;
    void vApplyKeptEditRules(const QList<QPair<QtProperty*, QVariant>>& changes) override;
    void vApplyOfflineEditRules(QtProperty* property) override;
    void vAfterFactoryReset() override;
    void vWentOffline() override;
    void vSettingsLoaded() override;

private:
    void vShowProcessData(const QByteArray& answer);
    void vShowJump(const QByteArray& answer, int output);
    // The model of the identified sensor: an analog output in place of output 2.
    void vApplySensorRanges();
    void vCheckEmittingPowerSupport();
    void vShowEmittingPowerRows();
    void vApplyAnalogScale();
    void vApplyOutputRules(int output, int selected);
    void vSetDynamicTeachLocked(const QString& button, bool locked);
    void vUpdateTeachThresholds(const QString& id);
    void vReadBack(const QStringList& ids);
    void vRunDeviceCommand(const QString& id);
    void vRetranslateInfo();

    QAction* m_poInfoAction = nullptr;
    QTimer* m_poTeachTimer = nullptr;
    QTimer* m_poDynamicTeachTimer = nullptr;
    Adrel1PollCycle m_oCycle;
    int m_nLastCommand = 0;
    double m_dRequestTime = 0.0;
    bool m_bSsc1Active = false;
    bool m_bSsc2Active = false;
    bool m_bNewEmittingPower = true;
    bool m_bAnalogOutput = false;
    bool m_bFileAnalog = false;
    int m_nSignalValue = 0;
    IoLinkValueBit m_oParameterization{2, 4};  // "SensorParameterization": bit 2 of four
    QString m_oSensorNumber;
    QString m_oTeachButton;  // the teach whose result the teach timer reads back
};

} // namespace Core
} // namespace CorvelSensorPlugin
