#include "SensorWindow.h"

#include "plugins/framework-alt/catalogue/SecondBuildEntry.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "plugins/framework/fluid/FluidProcessWord.h"
#include "plugins/framework/fluid/FluidStatusBits.h"
#include "plugins/framework/iolink/IoLinkProductPrefix.h"
#include "plugins/framework/iolink/IoLinkStatusRows.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/ShownNumber.h"

#include <QAction>
#include <QDebug>
#include <QTreeWidgetItem>

namespace CorvelSensorPlugin {
namespace Core {

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new SensorWindow(sensor);
}

namespace {
const char* const UnitModeId = "TemperatureSettings";
// The chart's second value of a sample that has none.
const double NoAnalogueValue = -65000.0;
constexpr const char* kCheck = ":/newPrefix/icons/Check_box_galben_Negru_mare.svg";
constexpr const char* kLow = ":/newPrefix/icons/signal-strentgh_low_mare.svg";

const QVector<IoLinkStatusRows::Bit>& statusRows(bool output2Switching)
{
    static const FluidStatusBits::Rows rows{Vesto5Family::Output1Row, Vesto5Family::Output2Row, Vesto5Family::SignalRow,
                                            kCheck, kLow};
    static const QVector<IoLinkStatusRows::Bit> withOutput2 = FluidStatusBits::oBits(rows, true);
    static const QVector<IoLinkStatusRows::Bit> withoutOutput2 = FluidStatusBits::oBits(rows, false);
    return output2Switching ? withOutput2 : withoutOutput2;
}
} // namespace

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor)
    : FluidUnitWindow(sensor, oVesto5Schedule(), oWindowPolicy(Vesto5Family::oThisPlugin()),
                      oTables(Vesto5Family::oThisPlugin()))
    , m_oFamily(Vesto5Family::oThisPlugin())
{
    // The catalogue ids are the product ID's first four characters: a longer one never matches.
    const QString id = QString::fromStdString(this->sensor().id());
    if (id.size() != IoLinkProductPrefix::Characters)
        qWarning().noquote() << QStringLiteral("Catalogue entry \"%1\": the id \"%2\" has not %3 characters and "
                                               "matches no sensor")
                                    .arg(QString::fromStdString(this->sensor().name()), id)
                                    .arg(int(IoLinkProductPrefix::Characters));
    // The variants' ranges come from the entry's list (logged when it has none).
    SecondBuildEntry::poSensors(this->sensor());
    vSetupIoLinkWindow(Ui_SensorWindow::Layout::Shared);
    if (m_oFamily.bRestoresWindowState)
        vRestoreWindowState();
    vShowStartingRows();
    vApplyRules();
}

SensorWindow::~SensorWindow() = default;

IoLinkSchedule SensorWindow::oVesto5Schedule()
{
    IoLinkSchedule schedule = oFluidSchedule();
    schedule.nIdentityPauseMs = 50;
    return schedule;
}

IoLinkChartWindow::Policy SensorWindow::oWindowPolicy(const Vesto5Family& family)
{
    Policy policy = oFluidPolicy(11);
    // Every parameter of a read-all 120 ms after the one before; the progress runs 430 steps for
    // the tool bar's read, 230 for a settings file, and returns to 350.
    policy.oBulk.nReadPauseMs = 120;
    // Every value of a write-all is followed by half a second (the sensors take a value in the
    // 250 ms before and after its write).
    policy.oBulk.nWritePauseMs = 500;
    policy.oProgress.nReadActionLength = 430;
    policy.oProgress.nSettingsFileLength = 230;
    policy.oShell.nProgressSteps = 350;
    // "PC -> Sensor" reads the sensor's values back once the tree is written.
    policy.oConnect.bReadBackAfterPcToSensor = true;
    // Live data off stops the rows and the plots; the poll goes on.
    policy.oTiming.bPollsWithLiveDataOff = true;
    // Both keep their layout in "<plug-in>.ini" when closed; the Vesto5P window restores it.
    policy.bSavesWindowState = true;
    policy.oShell.bPresentationHidesCharts = family.bPresentationHidesCharts;
    policy.oShell.bIdentifiesAfterPrinting = family.bIdentifiesAfterPrinting;
    policy.oTree.bSkipIncompleteNodes = true;
    // Numbers travel in one value byte (size 6) or two (size 7).
    policy.oTree.oNumberSizes = {6, 7};
    policy.oTree.bChoiceStrings = true;
    policy.oTree.bItemEditor = true;
    return policy;
}

FluidUnitWindow::Tables SensorWindow::oTables(const Vesto5Family& family)
{
    Tables tables{family.poUnitItems,  family.poCodes, QString::fromLatin1(UnitModeId),
                  family.nUnitModes,   family.poOutputs,        family.oPlots,
                  Vesto5Family::Output2Row};
    tables.dPressureDivisor = Vesto5Family::dDefaultDivisor;
    tables.dFractionScale = Vesto5Family::dFractionScale;
    return tables;
}

// ---------------------------------------------------------------------------------------------
// Chart, docks and tree

ChartProfile SensorWindow::oChartProfile() const
{
    ChartProfile profile;
    // The titles carry the unit mode's units (vConfigurePlots).
    profile.plots = {{QStringLiteral("pressure"), "", false}};
    if (m_oFamily.oPlots.size() > 1)
        profile.plots.append({QStringLiteral("temperature"), "", false});
    profile.dockIcons = QStringList{QStringLiteral("Process_data_new-01")};
    profile.observationDock = false;
    profile.outputChoiceOnOutputsBar = true;
    // The switching points stand as horizontal marks on every plot, the second's as the first's.
    profile.valueMarksOnEveryPlot = true;
    // Each process-data row's tip is its own category's id; the rows follow the catalogue's order.
    profile.ownCategoryTips = true;
    profile.ungroupedRows = true;
    profile.rowRules = {ChartProfile::oStatusRule(-1, ":/newPrefix/icons/led_state_1_1.svg"),
                        ChartProfile::oRule("n", ChartProfile::RowKind::Value)};
    return profile;
}

void SensorWindow::vShowStartingRows()
{
    // The outputs are off and the signal is fine until the process data tell otherwise.
    IoLinkStatusRows::vShowRow(poProcessDataItem(Vesto5Family::Output1Row), "Off", ":/newPrefix/icons/led_state_1_1.svg");
    if (bOutput2Switching())
        IoLinkStatusRows::vShowRow(poProcessDataItem(Vesto5Family::Output2Row), "Off",
                                   ":/newPrefix/icons/led_state_1_2.svg");
    IoLinkStatusRows::vShowRow(poProcessDataItem(Vesto5Family::SignalRow), "OK", kCheck);
}

void SensorWindow::vRetranslateDocks()
{
    FluidUnitWindow::vRetranslateDocks();
    if (m_oFamily.bLanguageChangeResetsRows)
        vShowStartingRows();
}

void SensorWindow::vTreeLoaded()
{
    FluidUnitWindow::vTreeLoaded();
    vPlacePressurePoints(0.5, 0.25);
}

QList<QwtPlot*> SensorWindow::oPrintedPlots() const
{
    QList<QwtPlot*> plots;
    for (int plot = 0; plot < m_oFamily.oPlots.size(); ++plot)
        plots << poChartPlot(plot);
    return plots;
}

QList<ChartProfile::ExportColumn> SensorWindow::oExportColumns() const
{
    QList<ChartProfile::ExportColumn> columns{{tr("Signal"), Vesto5Family::PressurePlot}};
    if (m_oFamily.oPlots.size() > 1)
        columns.append({tr("Temperature"), Vesto5Family::TemperaturePlot});
    return columns;
}

ChartSettingsFile::Profile SensorWindow::oSettingsProfile()
{
    ChartSettingsFile::Profile profile = FluidUnitWindow::oSettingsProfile();
    // Texts are saved as their positions in their lists but never taken from a file.
    profile.fTextFromFile = [](QtProperty*, const QString&) { return QString(); };
    profile.oCharts = {{QStringLiteral("chartdata"), Vesto5Family::PressurePlot}};
    if (m_oFamily.oPlots.size() > 1)
        profile.oCharts.append({QStringLiteral("chartdata1"), Vesto5Family::TemperaturePlot});
    return profile;
}

bool SensorWindow::bWrittenByWriteAll(const QString& id) const
{
    if (!FluidUnitWindow::bWrittenByWriteAll(id))
        return false;
    if (m_oFamily.bWritesTags)
        return true;
    const PropertyAccess access(this);
    if (access.eKind(access.poProperty(id)) != PropertyAccess::Kind::Text)
        return true;
    qInfo().noquote() << QStringLiteral("Write-all leaves the text \"%1\" as the sensor has it").arg(id);
    return false;
}

// ---------------------------------------------------------------------------------------------
// Identity and process data

bool SensorWindow::bIdentifySensor()
{
    // Exactly the catalogue id in the first four characters (a longer id never matches).
    if (QString::fromStdString(sensor().id()).size() != IoLinkProductPrefix::Characters)
        return false;
    return FluidUnitWindow::bIdentifySensor();
}

void SensorWindow::vAfterFactoryReset()
{
    TreeHandlingGuard guard(this);
    bReadParameter(QStringLiteral("FilterSettings"), false);
}

bool SensorWindow::bAnswerFits(const QByteArray& answer) const
{
    // Any answer to the poll counts as one; a shorter one than the process word's is not decoded.
    return bPollAnswerFits(answer, 0);
}

void SensorWindow::vTakeAnswer(const QByteArray& answer)
{
    const FluidProcessWord::Reading reading = FluidProcessWord::oDecode(answer, dStep(FluidUnits::Pressure));
    if (!reading.bValid || !isOnline())
        return;
    // With the live data off the rows and the plots stay as they are.
    if (!bLiveData() || !form()->actionEnable_live_data->isChecked())
        return;
    const double pressure = FluidUnits::dFromBase(FluidUnits::Pressure, nUnitMode(), reading.dPressureBar);
    const double temperature = FluidUnits::dFromBase(FluidUnits::Temperature, nUnitMode(), reading.dTemperatureCelsius);
    // The analogue output's signal goes with the value of its plot; no signal, no value.
    double pressureSignal = NoAnalogueValue;
    if (!bAnalogueValue(Vesto5Family::PressurePlot, pressure, &pressureSignal))
        pressureSignal = NoAnalogueValue;
    chart()->vAppendData(Vesto5Family::PressurePlot, pressure, true, pressureSignal, false, -1.0, 0.0);
    if (m_oFamily.oPlots.size() > 1) {
        double temperatureSignal = NoAnalogueValue;
        if (!bAnalogueValue(Vesto5Family::TemperaturePlot, temperature, &temperatureSignal))
            temperatureSignal = NoAnalogueValue;
        chart()->vAppendData(Vesto5Family::TemperaturePlot, temperature, true, temperatureSignal, false, -1.0,
                               0.0);
    }
    if (QTreeWidgetItem* row = poProcessDataItem(m_oFamily.nPressureRow))
        row->setText(2, QStringLiteral("  ") + Utils::ShownNumber::oFixed(pressure, 3));
    if (m_oFamily.nTemperatureRow >= 0) {
        if (QTreeWidgetItem* row = poProcessDataItem(m_oFamily.nTemperatureRow))
            row->setText(2, QStringLiteral("  ") + Utils::ShownNumber::oSignificant(temperature));
    }
    const auto rowAt = [this](int row) { return poProcessDataItem(row); };
    IoLinkStatusRows::bShow(rowAt, statusRows(bOutput2Switching()), reading.nBits);
}

} // namespace Core
} // namespace CorvelSensorPlugin
