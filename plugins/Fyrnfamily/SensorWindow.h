#pragma once

#include "FyrnCommands.h"
#include "plugins/framework-alt/serial/SecondBuildSerialWindow.h"

#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace Utils {
class ThresholdWindowWidget;
namespace Charts {
class ColorChart;
}
}

namespace CorvelSensorPlugin {
namespace Core {

class ColourToolDock;

// The colour sensors' window on the second build's serial window: three outputs on a digital
// model, the "Color tool" dock, the version answer "/070V8<code>:<group><type><checksum>." whose
// code (a hexadecimal digit) must be on the entry's firmware list of a digital model, and the
// sensor generation it tells (code 10 or more on a digital model, type 10 or more on any other).
class SensorWindow : public SecondBuildSerialWindow
{
    Q_OBJECT
public:
    explicit SensorWindow(const Morlix::SensorBasic& sensor, QWidget* parent = nullptr);
    ~SensorWindow() override;

    ColourToolDock* colourDock() const { return m_poColourDock; }
    // The red, green and blue plots in the form's frame.
    Utils::Charts::ColorChart* colourChart() const { return m_poColourChart; }
    // The LED state output 1 to 3 shows: 0 none yet, 1 or 2 from the status answers.
    int nLedState(int output) const;
    // The LED of an output from its status bit: state 1 when the bit is set on a normally open
    // output or clear on a normally closed one, else 2; a switched-off output 2 or 3 shows 1.
    static int nLedState(bool bit, bool normallyClosed, bool enabled);
    // The firmware code of the last identification (0 while offline or for a code that is no
    // hexadecimal digit).
    int nFirmware() const { return bConnected() ? m_nFirmware : 0; }
    // The identified sensor takes the newer output commands.
    bool bNewDeviceGeneration() const { return m_bNewDeviceGeneration; }

    // The identity rule: group and type as every family of this window, then, on a digital
    // entry, the answer's code (frame position 6, one hexadecimal digit) on the firmware list.
    static SessionExchange::Identity eMatchIdentity(const AsciiAnswer& answer, const Morlix::SensorBasic& entry,
                                                    bool digital);
    // The generation an identified sensor belongs to: digital by its code, else by its type.
    static bool bNewGeneration(const AsciiAnswer& answer, bool digital);

    // The red, green and blue plots' marks (read-only): the thresholds of components 0, 4 and 5.
    Utils::ThresholdWindowWidget* colourMarks(int plot) const { return m_apoMarks[std::size_t(plot)].get(); }
    // The marks show the thresholds of output 1 to 3.
    void updateChartThresholds(int output);

    // One analog status request (nothing of the window starts it): an answer enables the chart
    // tool bar; its sign and value are not shown.
    bool queryAnalogStatusData();

    // The thresholds of output 1 to 3 asked for a switching type; an answer shows the output in
    // the output choice.
    bool readThresholds(int output, int switchingType);
    // Outputs 1 and 2, both switching types each (the "Read Thresholds" action).
    void refreshThresholds();
    // A saturation mark of output 1 moved to value (mark 0 the lower, else the upper): the
    // threshold is set and written to the sensor with the poll held meanwhile.
    void chartThresholdChanged(unsigned int mark, double value);

    // Asks, then resets the sensor to its factory settings; after an answered reset the
    // settings are read again and the window waits 2 s for the sensor to restart, then checks
    // the connection. Live data goes on as before when the sensor is back.
    void vRestoreFactorySettings();
    // The reset and the read-all behind it: whether the sensor answered the reset.
    bool bFactoryReset();
    // The wait for a restarting sensor.
    static constexpr int nRebootWaitMs = 2000;

    // The proposed name of a settings file: "<name>-settings-<dd-MM-yyyy>.wts" of today.
    QString oProposedSettingsName() const;
    // Asks for a file name (the proposed one first) and saves the settings file there.
    void vSaveSettings();
    // Writes the settings file (plug-in, sensor, the tree's values, the colour plots' samples).
    bool bSaveSettingsTo(const QString& fileName);
    // Reads a settings file completely and checks that it is this sensor's before anything is
    // set: the values into the tree, the samples into the colour plots; connected, every value
    // is then written to the sensor.
    bool bOpenSettings(QString fileName) override;

    // The colour plots' series as a delimited text file ("Time", "Red", "Green", "Blue").
    void vExportDocument() override;

    // Presentation mode hides both docks.
    void vSensorUpdate(QVariant on) override;

    // Output 1 to 3 is taught or configured normally closed (its LED shows the inverse).
    bool bNormallyClosed(int output) const;
    // Read-alls failed in a row on this window (a successful one starts again at 0).
    int nReadAllFailures() const { return m_nReadAllFailures; }
    // The read-alls in a row that fail before the window goes offline.
    static constexpr int nReadAllAttempts = 3;

protected:
    std::string oVersionPattern() const override;
    int nOutputs() const override { return 3; }
    QString oTitleFirmware() const override;
    SessionExchange::Identity eIdentity(const AsciiAnswer& answer) const override;
    void vIdentified(const AsciiAnswer& answer) override;
    void changeEvent(QEvent* event) override;
    // The output configuration (or, on a newer sensor, the output functions), the window widths
    // and the threshold block, each read even when one before failed; a failed read-all is
    // repeated at once, and the third failure in a row tells the user and gives up.
    bool bReadAll() override;
    // Every value of the tree that has a write, in tree order, then the output configuration.
    bool bWriteAll() override;
    // One status request: the chart and the colour tool while live data is on, the LEDs.
    SessionExchange::Reply oPollOnce() override;
    // Live data on: the colour tool and the output choice take input, the block is read.
    void vLiveDataToggled(bool on) override;

private:
    void vShowStatus(const FyrnCommands::Status& status);
    void vSetLed(int output, int state);
    // The plots' titles in the current language.
    void vRetranslateChart();
    // One tree edit written; window widths and teaches read the threshold block again.
    SessionExchange::Reply oWriteChange(const QString& id, const QVariant& value);
    // A request sent: its answer when it matched, else nothing.
    std::optional<AsciiAnswer> oAsk(const AsciiRequest& request);
    bool bReadOnce();
    bool bReadThresholdBlock();
    bool bReadOutputConfiguration();
    bool bReadOutputFunctions();
    bool bReadWindowWidths();
    void vSetTreeValue(const char* id, int value);
    // The output (1 to 3) shown in the output choice.
    void vShowOutput(int output);

    // The firmware code of a version answer (-1 when it is no hexadecimal digit).
    static int nCode(const AsciiAnswer& answer);

    ColourToolDock* m_poColourDock = nullptr;
    Utils::Charts::ColorChart* m_poColourChart = nullptr;
    std::array<int, 3> m_anLedStates = {0, 0, 0};
    std::array<std::unique_ptr<Utils::ThresholdWindowWidget>, 3> m_apoMarks;
    int m_nFirmware = 0;
    bool m_bNewDeviceGeneration = false;
    std::array<bool, 3> m_abNormallyClosed = {false, false, false};
    int m_nReadAllFailures = 0;
};

} // namespace Core
} // namespace CorvelSensorPlugin
