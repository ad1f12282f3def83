#pragma once

#include "plugins/framework/iolink/IoLinkChartWindow.h"

#include <QString>
#include <QVector>

class QComboBox;
class QTimer;

namespace CorvelSensorPlugin {
namespace Core {

class ColourChartTabs;
class ColourToolDock;
struct ColourSample;

// The Josta sensor window: the kit's IO-Link chart window with the colour shell (the channel
// selector in the process-data dock, "PC -> Sensor" leaving the live data off) and the colour
// sensor's parameters: colour triples per channel, the simulation triple, the test outputs, the
// pin functions and the parameterisation bit (JostaCodec). It identifies the sensor by the first
// four characters of its product name and keeps its geometry in the family's INI file when it
// goes.
class SensorWindow : public IoLinkChartWindow
{
    Q_OBJECT
public:
    explicit SensorWindow(const Morlix::SensorBasic& sensor);

    static IoLinkSchedule oSchedule();
    static Policy oJostaPolicy();
    // The sensor's pacing of a device command: the kit's, with 4.5 s after a reset.
    static IoLinkDeviceCommand::Pacing oCommandPacing(IoLinkServiceFrames::SystemCommand command);

    ChartSettingsFile::Profile oSettingsProfile() override;
    // "SensorRestart" asks as the factory-defaults action does; other edits go the kit's way.
    void prepareForDelayChange(QtProperty* property, const QVariant& value) override;

    // The parameterisation register and the colour space (0 RGB, 1 HSL) as last read or written.
    int nParameterization() const { return m_nParameterization; }
    int nColorMode() const { return m_nColorMode; }
    // The product name the sensor reported last.
    const QString& oProductName() const { return m_oProductName; }
    // The channel chosen in the process-data dock's selector: 1 to 8.
    int nChannel() const { return m_nChannel; }
    // The channel tool bar's combo (SCC 1 to SCC 8): the channel the tree and charts show.
    QComboBox* poChannelCombo() const { return m_poChannelCombo; }
    ColourToolDock* poColourTool() const { return m_poColourTool; }
    // The RGB and HSL charts, on the page of the colour space.
    ColourChartTabs* poColourCharts() const { return m_poColourCharts; }
    // Channel (1 to 8) in the tree (the colour space's channel groups, that channel's open) and
    // on the chart of the colour space (its colour lines and window edges).
    void vShowChannel(int channel);
    // What the tree shows for its pin functions, light intensity, test mode and simulation.
    void vUpdateOutputDependencies();
    // The Master-to-Device byte the dock's output rows and channel selector give.
    int nOutputValue() const;
    // The process-data answers taken and the samples shown since the window was made.
    int nAnswersTaken() const { return m_nAnswersTaken; }
    int nSamplesShown() const { return m_nSamplesShown; }

protected:
    ChartProfile oChartProfile() const override;
    int nPropertyDockMinimumWidth() const override { return 340; }
    // The RGB and HSL charts on hidden tabs; a dragged line goes to vWriteChartThreshold with the
    // chart 0 (RGB) or 1 to 3 (hue, saturation, lightness).
    QWidget* poCreateOwnCharts() override;
    void vClearOwnCharts() override;
    void vJumpOwnCharts() override;
    void vSetChartTitles() override;
    // The export takes the chart of the colour space, in whole numbers.
    const Utils::ValueOverTime* poExportSamples(const ChartProfile::ExportColumn& column) const override;
    int nExportPrecision() const override { return 0; }

    IoLinkQueryCycle::Request oNextRequest() override;
    bool bAnswerFits(const QByteArray& answer) const override;
    // A 12-byte answer: the colour words and the status word into the dock, the colour tool and
    // the chart (one answer in 28 is left out, as the sensor's tool does).
    void vTakeAnswer(const QByteArray& answer) override;
    void vWindowActivated(bool active) override;
    // Tags and the sensor's own texts take longer before their fetch.
    int nFetchPauseMs(const QString& id) const override;
    void vRetranslateDocks() override;
    QList<ChartProfile::ExportColumn> oExportColumns() const override;
    void vBeforeReadAll() override;
    void vAfterFactoryReset() override;
    void vBeforeDeviceWrite(QtProperty* property) override;
    // A dragged line of the chart: the chosen channel's colour or window size, written at once.
    void vWriteChartThreshold(unsigned int chart, unsigned int index, double value) override;
    // The colour space the tree holds (after a settings file, a write-all).
    void vApplyRules() override;

    bool bIdentifySensor() override;
    // The product name the identification read is shown.
    void vSensorIdentified() override;
    int nExtraPolls(const QString& id) const override;
    bool bReadByReadAll(const QString& id) const override;
    bool bWrittenByWriteAll(const QString& id) const override;
    bool bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                      const IoLinkAnswer::Fetched& fetched) override;
    void vDockSelectorChosen(int index) override;
    // Offline, the identification texts show "-".
    void vWentOffline() override;
    // The values' conversions on their way to the sensor are JostaValueCodec's. The register
    // and the colour space follow what the sensor confirmed.
    void vAfterWrite(QtProperty* property, qint64 number) override;
    // The rules after an edit: offline at once; written, after its write; kept in the tree
    // (read or deferred mode), the visibility and the live data paused; after a read-all.
    void vApplyOfflineEditRules(QtProperty* property) override;
    // A device button (device reset, application reset, back-to-box) runs its command.
    bool bTakesPendingChanges(const Changes& changes) override;
    void vApplyWriteRules(QtProperty* property) override;
    void vApplyKeptEditRules(const Changes& changes) override;
    void vAfterReadAll() override;

private slots:
    void vChannelChosen(int index);
    void vOutputRowClicked(QTreeWidgetItem* item, int column);
    void vTeachReadBack();

private:
    void vShowSample(const ColourSample& sample);
    // The colour space's captions, chart page and channel display (mode 0 RGB, 1 HSL).
    void vShowColourSpace(int mode);
    // The channel combo on channel (the display follows it).
    void vChooseChannel(int channel);
    // The simulated values' limit of the colour space.
    void vSetSimulationLimits();
    // A test-mode write puts the simulation switches and the test values back (tree only).
    void vResetTestValues();
    // Rows 0 to 2 captioned after the colour space.
    void vShowValueCaptions(bool hsl);
    // The state texts of the status and output rows as after construction.
    void vResetRowTexts();
    void vFillChannelCombo();

    QString m_oProductName;
    int m_nParameterization = 0;
    int m_nColorMode = 0;
    int m_nChannel = 1;
    QComboBox* m_poChannelCombo = nullptr;
    ColourToolDock* m_poColourTool = nullptr;
    ColourChartTabs* m_poColourCharts = nullptr;
    QTimer* m_poTeachTimer = nullptr;
    int m_nTeachChannel = 0;
    // Counts answers down from 40 (30 after a write): the one at 16 is not shown.
    int m_nAnswerCountdown = 40;
    // The first sample shown after the window was made feeds neither chart nor colour tool.
    int m_nChartWarmUp = 2;
    int m_nAnswersTaken = 0;
    int m_nSamplesShown = 0;
};

} // namespace Core
} // namespace CorvelSensorPlugin
