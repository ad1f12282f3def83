#pragma once

#include "plugins/IoLinkIrvenfamily/protocol/IrvenModels.h"
#include "plugins/framework/iolink/IoLinkCountdown.h"
#include "plugins/framework/iolink/IoLinkServiceFrames.h"
#include "plugins/framework/ultrasonic/UltrasonicWindow.h"

#include <QString>

class QLineEdit;
class QTimer;

namespace CorvelSensorPlugin {
namespace Core {

// The Irven sensor window: the framework's ultrasonic window with one distance plot. Connected,
// it identifies the sensor by the first character of its product name, polls its process data
// every 85 ms (one request, every seventeenth answer left undecoded) and adapts ranges, outputs
// and the analog captions to the model. Its parameters have wire values of their own (IrvenValues),
// a unit change goes to the sensor inside a parameter download, the operating mode and the pin
// functions decide which entries are shown, and a teach reads its thresholds back.
class SensorWindow : public UltrasonicWindow
{
    Q_OBJECT
public:
    enum { Restart = 16, AfterChange = 20, SonicConeHoldOff = 5, TeachReadBackMs = 2700 };

    explicit SensorWindow(const Morlix::SensorBasic& sensor);

    // The connected model (empty before one is known) and what it has.
    const QString& oModel() const { return m_oModel; }
    bool bAnalogOutput() const { return m_bAnalogOutput; }
    bool bVoltageOutput() const { return m_bVoltageOutput; }
    bool bOutput2() const { return m_bOutput2; }
    const IrvenModels::Ranges& oRanges() const { return m_oRanges; }
    // The poll counter: the answer of the poll sent at 1 is not decoded.
    int nPollCounter() const { return m_oCountdown.nSelector(); }
    QLineEdit* poInputEdit() const { return m_poInputEdit; }
    QTimer* poTeachTimer() const { return m_poTeachTimer; }
    int nUnitMode() const override;

    // Which entries the tree shows for the values it holds (operating mode, pin functions, teach
    // modes, outputs, test entries), and the chart marks of the chosen output.
    void vUpdateParameterDependencies();
    // The chart's distance axis from the analog output's two points.
    void vApplyAnalogScale();

public slots:
    // Return in the external-temperature field: its value goes to the sensor as the output byte.
    void onClicked();
    // The teach timer: the thresholds the teach set are read back.
    void slotUpdatingTeachValues();
    // The chart was zoomed: the entries and marks are shown anew.
    void vZoomRectDone(int plot);

protected:
    ChartProfile oChartProfile() const override;
    IoLinkQueryCycle::Request oNextRequest() override;
    bool bAnswerFits(const QByteArray& answer) const override;
    AnswerKind eAnswerKind(const QByteArray& answer) const override;
    void vRestartQueryCountdown() override { m_oCountdown.vSetSelector(AfterChange); }
    // A tag write starts the countdown from the beginning.
    void vRestartQueryCountdownAfterTag() override { m_oCountdown.vSetSelector(0); }
    void vSensorIdentified() override;

    bool bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                      const IoLinkAnswer::Fetched& fetched) override;
    void vApplyConversion(QtProperty* property, const QVariant& value,
                          const IoLinkValueCodec::Encoded& encoded) override;
    bool bRefuseEdit(QtProperty* property, const QVariant& value) override;
    void vBeforeDeviceWrite(QtProperty* property) override;
    void vAfterDeviceWrite(QtProperty* property) override;
    void vAfterWrite(QtProperty* property, qint64 number) override;
    void vApplyWriteRules(QtProperty* property) override;
    void vApplyOwnWriteRules(QtProperty* property) override { vApplyTreeRules(property); }
    // The test and simulation entries; the simulated distance while its value choice is set,
    // starting, when shown anew, at the distance measured last.
    void vShowTestItems(bool on) override;
    void vApplyKeptEditRules(const QList<QPair<QtProperty*, QVariant>>& changes) override;
    void vApplyOfflineEditRules(QtProperty* property) override;
    void vAfterReadAll() override;
    void vAfterWriteAllToSensor() override;
    void vApplyRules() override;
    void vAfterFactoryReset() override;
    void slotCurrentOutputChanged(int index) override;
    void vTreeNodeRetranslated(QtProperty* property, const Tree& node, const QString& type) override;

private:
    void vCreateInputRow();
    // The model's set-up from the catalogue entry of its code, after the identification.
    void vApplySensorRanges();
    // The set-up the window knows for a code without a catalogue entry.
    void vApplySensorCodeDefaults();
    void vApplyOutputs(IrvenModels::Output output, bool builtIn);
    void vApplyAnalogCaption(QtProperty* property);
    // The switching-threshold and hysteresis limits of the model, and the chart's axis.
    void vApplyRanges();
    // The distance axis: the analog output's points, or the model's range, in the tree's unit.
    void vApplyChartScale();
    void vUpdateTeachThresholds(const QString& id);
    void vChooseChartOutput(const QString& id);
    void vShowErrorWarningTip(const QString& id, int item);
    void vApplyTreeRules(QtProperty* property);
    bool bRunDeviceButton(const QString& id);
    bool bSendDownloadCommand(IoLinkServiceFrames::SystemCommand command);
    void vShow(const char* id, bool visible) { vSetPropertyVisible(QLatin1String(id), visible); }
    int nTreeValue(const char* id, int missing = 0) const;

    IoLinkCountdown m_oCountdown{0};
    QLineEdit* m_poInputEdit = nullptr;
    QTimer* m_poTeachTimer = nullptr;
    QString m_oTaughtId;  // the teach button written last
    QString m_oModel;
    IrvenModels::Ranges m_oRanges;
    bool m_bAnalogOutput = false;
    bool m_bVoltageOutput = false;
    bool m_bOutput2 = true;
    bool m_bPin3 = false;
    bool m_bSimulatedValueShown = false;
    bool m_bSimulatedValueChosen = false;  // the user chose a simulated value (started at 500 mm)
    int m_nParameterization = 0;  // the sensor-parameterization word last read
};

} // namespace Core
} // namespace CorvelSensorPlugin
