#pragma once

#include "plugins/IoLinkVesto5Group/protocol/Vesto5Family.h"

#include "plugins/framework/fluid/FluidUnitWindow.h"

namespace CorvelSensorPlugin {
namespace Core {

// The Vesto5Q and Vesto5P sensor window: the fluid unit window with the plug-in's plots and five
// process-data rows. The sensors count their pressures in steps of 1/divisor bar (the catalogue
// entry's "decVal", then the identified variant's "floatVal"; 1000 until then). Connected at
// 115200 baud, it starts the master and checks the product ID (index 0x13: the catalogue id in
// its first four characters, the variant in its last three) up to ten times, then polls the
// process data every 65 ms; the start-up runs again every 19 s.
// Its tree: editable texts choose from their item lists, fractional values show three decimals,
// and a node the builder cannot use is left out with a log line.
class SensorWindow : public FluidUnitWindow
{
    Q_OBJECT
public:
    explicit SensorWindow(const Morlix::SensorBasic& sensor);
    ~SensorWindow() override;

    const Vesto5Family& family() const { return m_oFamily; }
    // The master's start-up and the product ID's read: the kit's, paced 50 ms after each poll.
    static IoLinkSchedule oVesto5Schedule();

protected:
    ChartProfile oChartProfile() const override;
    // Built: the switching points at half and a quarter of the range's upper end, the analogue
    // points at its ends.
    void vTreeLoaded() override;
    // The rows in the new language; on the Vesto5P window the status rows as they start (outputs
    // "Off", the signal "OK") until the next process data.
    void vRetranslateDocks() override;
    // The property dock is 290 pixels wide at least (wider where the tree needs it).
    int nPropertyDockMinimumWidth() const override { return 290; }
    QList<QwtPlot*> oPrintedPlots() const override;
    QList<ChartProfile::ExportColumn> oExportColumns() const override;
    // Its settings files: "chartdata" (pressure) and on the Vesto5Q window "chartdata1"
    // (temperature); a text is stored as its position in its list and keeps its value on loading.
    ChartSettingsFile::Profile oSettingsProfile() override;

    // Write-all writes values; on the Vesto5P window no texts (tags), each one left out logged.
    bool bWrittenByWriteAll(const QString& id) const override;

    bool bIdentifySensor() override;
    // The factory reset's read-back ends with the filter setting read once more on its own.
    void vAfterFactoryReset() override;
    // An answer to the poll of eight bytes or more shows its process data; a shorter one is taken
    // as an answer all the same (no miss) and changes nothing.
    bool bAnswerFits(const QByteArray& answer) const override;
    void vTakeAnswer(const QByteArray& answer) override;

private:
    // The status rows before any process data: the outputs "Off", the signal "OK".
    void vShowStartingRows();
    static Policy oWindowPolicy(const Vesto5Family& family);
    static Tables oTables(const Vesto5Family& family);

    const Vesto5Family& m_oFamily;
};

} // namespace Core
} // namespace CorvelSensorPlugin
