#pragma once

#include "plugins/IoLinkVesto2QGroup/vesto/protocol/VestoModel.h"
#include "plugins/framework/fluid/FluidOutputRules.h"
#include "plugins/framework/iolink/IoLinkChartWindow.h"

#include <QHash>
#include <QSet>

namespace CorvelSensorPlugin {
namespace Core {

class VestoOutputLamps;

// The Vesto sensor window: the kit's IO-Link chart window with a temperature plot, and on the
// flow model a flow plot beside it. The sensor holds Celsius; the tree shows the unit
// "TemperatureSettings" picks, with three decimals. Connected, the master gets its start frames,
// the product name (index 18) must be the catalogue entry's id, and the process data is polled
// every 20 ms; the master's stop frames go when the connection does. Its values convert in the
// fluid value codec (FluidValueCodec) in the unit the tree shows.
class VestoWindow : public IoLinkChartWindow
{
    Q_OBJECT
public:
    enum { QueryIntervalMs = 20 };
    // 19 s after the last identification the sensor is asked once more who it is, up to 7 times
    // (the session's identity watchdog).
    enum { WatchdogMs = 19000, WatchdogIdentifications = 7 };
    // From the last edit to its write.
    enum { SendDelayMs = 320 };


    explicit VestoWindow(const Morlix::SensorBasic& sensor);
    ~VestoWindow() override;

    static IoLinkSchedule oSchedule();
    static Policy oWindowPolicy();

    VestoModel::Kind eModel() const { return m_eModel; }
    // 0 Celsius, 1 Fahrenheit.
    int nTemperatureUnit() const { return m_nTemperatureUnit; }
    // The catalogue's 115200 Bd for the master.
    void vPreparePortSettings(Morlix::PortSettings& settings) const override;
    // The analogue output's signal (V or mA) for a value of the plot (Celsius, cm/s) while the
    // output's points are on that plot and differ; none (-65000) otherwise.
    double dAnalogueSample(int plot, double value) const;
    // A new temperature unit shows the tree in it at once, online or not.
    void prepareForDelayChange(QtProperty* property, const QVariant& value) override;

protected:
    ChartProfile oChartProfile() const override;
    // The property dock from 300 to 480 pixels wide.
    int nPropertyDockMinimumWidth() const override { return 300; }
    int nPropertyDockMaximumWidth() const override { return 480; }
    void vConfigurePlots() override;
    void vRetranslateDocks() override;
    void vTreeLoaded() override;
    void vTreeNodeBuilt(QtProperty* property, const Tree& node, const QString& type) override;
    // Time, then Flow and Temperature on the flow model, Temperature on the other.
    QList<ChartProfile::ExportColumn> oExportColumns() const override;
    // Its settings files: the whole chart in "chartdata", no texts, the temperatures in the
    // file's unit.
    ChartSettingsFile::Profile oSettingsProfile() override;

    // Marks of the switching points, the analogue outputs' right axes and their labels, by the
    // pin functions and the output choice.
    void slotCurrentOutputChanged(int index) override;
    void vWriteChartThreshold(unsigned int chart, unsigned int index, double value) override;

    bool bIdentifySensor() override;
    IoLinkQueryCycle::Request oNextRequest() override;
    bool bAnswerFits(const QByteArray& answer) const override;
    void vTakeAnswer(const QByteArray& answer) override;

    // Which values the last reads brought (the factory reset fills in the others), the moved
    // points a read replaces, and the temperature unit a read brings; the values are the codec's.
    bool bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                      const IoLinkAnswer::Fetched& fetched) override;
    void vApplyConversion(QtProperty* property, const QVariant& value,
                          const IoLinkValueCodec::Encoded& encoded) override;
    // The outputs' items follow the pin functions after reads, writes and edits.
    void vApplyRules() override;
    void vApplyLoadedRules() override;
    void vAfterReadAll() override { vApplyRules(); }
    void vApplyWriteRules(QtProperty*) override { vApplyRules(); }
    void vApplyOfflineEditRules(QtProperty*) override { vApplyRules(); }
    // The tree shows what the sensor read back after the reset; the family's factory values
    // fill in only what could not be read.
    void vAfterFactoryReset() override;

private:
    // The tree's temperatures, shown in `from` (0 Celsius, 1 Fahrenheit), in the present unit.
    void vConvertTree(int from);
    // The temperature model's choice of output 2 holds its own four functions.
    void vNameOutput2Functions();
    void vCaptionTemperatureGroups();
    void vDrawMarksAndAxes();
    // The plan of the outputs for the tree's pin functions and the output choice.
    FluidOutputRules::Plan oOutputPlan() const;
    // A value of the tree in Celsius or cm/s.
    double dDeviceUnits(const QString& id, double shown) const;
    // An analogue point in Celsius or cm/s as the sensor gets it: the value entered while the
    // tree shows it moved beside the other point.
    double dEnteredPoint(const PropertyAccess& tree, const QString& id) const;

    VestoModel::Kind m_eModel;
    int m_nTemperatureUnit = 0;
    // Parameters whose last read gave no value.
    QSet<QString> m_oUnread;
    // An analogue point entered equal to the other one: the value entered and the one the tree
    // shows instead (Celsius or cm/s).
    struct MovedPoint
    {
        double dEntered = 0.0;
        double dShown = 0.0;
    };
    QHash<QString, MovedPoint> m_oMovedPoints;
    // The outputs' lamps and the flow strength on the tool bar (the window's child).
    VestoOutputLamps* m_poLamps = nullptr;
};

} // namespace Core
} // namespace CorvelSensorPlugin
