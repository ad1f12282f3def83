#pragma once

#include "plugins/IoLinkSelvafamily/protocol/SelvaStatusCycle.h"
#include "plugins/IoLinkSelvafamily/protocol/SelvaTeach.h"
#include "plugins/framework/iolink/IoLinkChartWindow.h"
#include "plugins/framework/iolink/IoLinkOutputByte.h"
#include "plugins/framework/iolink/IoLinkValueBit.h"

#include <QString>
#include <QUrl>
#include <memory>

class QTimer;
class QTreeWidgetItem;

namespace Utils {
class ThresholdWindowWidgetGeneric;
}

namespace CorvelSensorPlugin {
namespace Core {

// The Selva sensor window: the kit's IO-Link chart window with one plot of the measured value
// and the switching point's mark on it. Connected, it checks the first character of the product
// name against the catalogue entry's id, reads or writes every parameter and polls the process
// data every 65 ms; once in every 28 answers it reads the teach status and the configuration
// mode (the recorded signal jump in the signal-jump print mode). The teach mode decides which
// teach entries the tree shows; the teach buttons and the process data's teach input run the
// teach (SelvaTeach) and read the taught values back.
class SensorWindow : public IoLinkChartWindow
{
    Q_OBJECT
public:
    enum { QueryIntervalMs = 65 };
    // Lengths of the progress panel in steps of 10 ms.
    enum { ProgressConnect = 550, ProgressReadAll = 650, ProgressWriteAll = 460, ProgressFactoryReset = 550,
           ProgressDeviceCommand = 1080, ProgressTeachValues = 150,
           ProgressPinFunction = 130, ProgressSwitchingPoint = 70 };
    enum { ValuePlot = 0 };

    explicit SensorWindow(const Morlix::SensorBasic& sensor);
    ~SensorWindow() override;

    static IoLinkSchedule oSchedule();
    static Policy oWindowPolicy();

    // The product page of the connected sensor: the catalogue's prefix and the sensor number the
    // sensor told (as one path segment); invalid without a prefix.
    QUrl oProductPage() const;
    const QString& oSensorNumber() const { return m_oSensorNumber; }
    const QString& oIdentification() const { return m_oIdentification; }
    int nLastValue() const { return m_nLastValue; }
    bool bOutputState() const { return m_bOutputState; }
    const SelvaStatusCycle& statusCycle() const { return m_oCycle; }
    const SelvaTeach& teach() const { return m_oTeach; }
    Utils::ThresholdWindowWidgetGeneric* switchingMark() const { return m_poSwitchingMark; }

    // The tree's entries as the teach mode, the second output and the test mode say; the
    // switching point's mark and the teach status's item list with them.
    void vUpdateOutputDependencies();

public slots:
    // The info action: the product page in the desktop's browser.
    void vReadInfoSensor();
    // A click in the process-data dock: the master-to-device switches (emitter, teach input).
    void updateCheckState(QTreeWidgetItem* item, int column);

protected:
    ChartProfile oChartProfile() const override;
    void vConfigurePlots() override;
    void vRetranslateDocks() override;

    bool bIdentifySensor() override;
    void vSensorIdentified() override;
    void vWentOffline() override;
    void vRestartQueryCountdown() override { m_oCycle.vRestart(SelvaStatusCycle::AfterEdit); }
    IoLinkQueryCycle::Request oNextRequest() override;
    bool bAnswerFits(const QByteArray& answer) const override;
    void vTakeAnswer(const QByteArray& answer) override;

    bool bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                      const IoLinkAnswer::Fetched& fetched) override;
    int nExtraPolls(const QString& id) const override;
    // A teach button's effects before its write (none written without its value), the value
    // its write carries meanwhile (the codec's button value until vAfterEdit).
    bool bBeforeEdit(QtProperty* property, QVariant* value, IoLinkParameters::Outcome* outcome) override;
    void vAfterEdit(QtProperty* property, const QVariant& value, IoLinkParameters::Outcome outcome) override;
    void vBeforeDeviceWrite(QtProperty* property) override;
    void vAfterWrite(QtProperty* property, qint64 number) override;
    void vBeforeReadAll() override;
    void vAfterReadAll() override;
    void vAfterReadAction() override;
    void vAfterFactoryReset() override;
    // Write-all writes every writable value but the device's own values, the buttons, the inputs'
    // modes and the cycle offset; the measurement value last.
    bool bWrittenByWriteAll(const QString& id) const override;
    QStringList oWrittenLast() const override { return {QStringLiteral("MesurementUnit")}; }
    void vAfterWriteAll() override;
    void vApplyRules() override { vUpdateOutputDependencies(); }
    void vApplyOfflineEditRules(QtProperty* property) override;
    // The device buttons run their commands and the teach buttons their teach step; every other
    // edit goes the kit's way.
    bool bTakesPendingChanges(const Changes& changes) override;
    void vAfterPendingWrites(const Changes& changes) override;
    ChartSettingsFile::Profile oSettingsProfile() override;

private:
    void vSwitchingPointDragged(unsigned int mark, double value);
    void vShowProcessData(const QByteArray& answer);
    void vShowTeachStatus(const QByteArray& answer);
    void vShowSignalJump(const QByteArray& answer);
    void vShowConfigurationMode(const QByteArray& answer);
    void vShowInitialRows();
    // The two light intensities show the same choice.
    void vMatchLightIntensity(const QString& changedId);
    void vApplyVisibility(const QVector<QPair<QString, bool>>& rules);
    void vShowSimulationItems(bool show);
    // Teach: entries locked or freed, the button's caption, read-backs after their delays.
    void vLockTeachItems(const QStringList& ids, bool enabled, bool markReadOnly);
    void vApplyTeachEffects(const SelvaTeach::Effects& effects);
    void vReadTeachValues();
    void vReadSwitchingPoint();
    void vReadAfterPinFunction(const QString& id);
    void vSetButtonCaption(const QString& id, const QString& caption);
    bool bRunButtonCommand(const QString& id);
    void vDisableStatusItems();

    SelvaStatusCycle m_oCycle;
    SelvaTeach m_oTeach;
    IoLinkValueBit m_oParameterization;
    bool m_bParameterizationRead = false;  // in this connection
    bool m_bKeepParameterizationItem = false;  // a read that keeps the tree's item (before a write)
    QString m_oSensorNumber;
    QString m_oIdentification;
    int m_nLastValue = 0;
    bool m_bOutputState = false;
    Utils::ThresholdWindowWidgetGeneric* m_poSwitchingMark = nullptr;  // the chart's threshold widget
    QTimer* m_poTeachTimer = nullptr;
    QTimer* m_poDynamicTeachTimer = nullptr;
    QTimer* m_poSwitchingPointTimer = nullptr;
    int m_nButtonValue = -1;     // the value of the teach step being written
    QString m_oTeachReadBackId;  // the entry whose write started the teach read-back
    bool m_bUnderPinFunctionPanel = false;  // the teach read-back follows within the pin function's panel
};

} // namespace Core
} // namespace CorvelSensorPlugin
