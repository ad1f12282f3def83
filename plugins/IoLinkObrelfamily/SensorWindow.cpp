#include "SensorWindow.h"

#include "plugins/IoLinkObrelfamily/ObrelValueCodec.h"
#include "plugins/IoLinkObrelfamily/protocol/ObrelEdits.h"
#include "plugins/IoLinkObrelfamily/protocol/ObrelOutputRules.h"
#include "plugins/IoLinkObrelfamily/protocol/ObrelProcessData.h"
#include "plugins/IoLinkObrelfamily/protocol/ObrelTeach.h"

#include "plugins/framework/core/TreeHandlingGuard.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/core/IoLinkAnalogPoints.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/iolink/IoLinkProductPrefix.h"
#include "plugins/framework/iolink/IoLinkSerialConnect.h"
#include "plugins/framework/iolink/IoLinkStatusRows.h"
#include "propertybrowser/QtProperty.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/platform/Pause.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"

#include <QAction>
#include <QComboBox>
#include <QTreeWidgetItem>

namespace CorvelSensorPlugin {
namespace Core {

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new SensorWindow(sensor);
}

namespace {

const int IdentificationPauseMs = 180;
const int HardwareRevisionPauseMs = 200;
const int DistancePlot = 0;
// Between the reads of output 1's limits at the end of the read of every parameter.
const int LimitsReadPauseMs = 130;
// No second curve on the chart.
const double NoExtraValue = -65000.0;

} // namespace

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor)
    : IoLinkChartWindow(sensor, oSchedule(), oWindowPolicy())
{
    vSetValueCodec(std::make_unique<ObrelValueCodec>(catalogue()));
    vSetupIoLinkWindow(Ui_SensorWindow::Layout::Shared);
    if (chart())
        chart()->setTimelineScale(TimelineFrom, TimelineTo);
    vShowInitialRows();
    vApplyOutputRules();
    // No write button: every edit goes to the sensor as it is made (the write mode stays on).
    form()->actionWritePermanent->setVisible(false);
}

SensorWindow::~SensorWindow() = default;

IoLinkSchedule SensorWindow::oSchedule()
{
    IoLinkSchedule schedule;
    // A read: 20 ms, three polls 10 ms apart, 10 + 90 ms, the fetch.
    schedule.nPollCount = 3;
    schedule.nPollPauseMs = 10;
    schedule.nFetchPauseMs = 100;
    schedule.oResendPausesMs = QVector<int>(ShortResends, ShortResendMs) + QVector<int>(LongResends, LongResendMs);
    return schedule;
}

IoLinkChartWindow::Policy SensorWindow::oWindowPolicy()
{
    Policy policy;
    policy.oTiming.nQueryIntervalMs = QueryIntervalMs;
    policy.oConnect = IoLinkSerialConnect::oConnect(IdentificationPauseMs, HardwareRevisionPauseMs);
    // Reading every parameter takes the identification texts in too.
    policy.oConnect.bIdentificationAfterRead = false;
    policy.oBulk.nReadPauseMs = 75;
    policy.oBulk.nWritePauseMs = 130;
    policy.oBulk.nRetryPauseMs = 130;
    policy.oBulk.bRereadFailedReads = true;
    policy.oProgress.nConnectLength = ProgressDefault;
    policy.oProgress.nPcToSensorLength = ProgressPcToSensor;
    policy.oProgress.nReadActionLength = ProgressDefault;
    policy.oProgress.nWriteAllLength = ProgressWriteAll;
    policy.oProgress.nSettingsFileLength = ProgressSettingsFile;
    policy.oProgress.nFactoryResetLength = ProgressDefault;
    policy.oProgress.bCompact = true;
    policy.oTeach.nReadBackMs = ObrelTeach::PeriodMs;
    policy.oTeach.nReadPauseMs = ObrelTeach::ReadPauseMs;
    policy.oTeach.oRules = ObrelTeach::oRules();
    policy.bSavesWindowState = true;
    // Its chart is printed from the chart tool bar (the shared form leaves that button hidden).
    policy.oShell.bPrintChartView = true;
    return policy;
}

// ---------------------------------------------------------------------------------------------
// Chart and docks

ChartSettingsFile::Profile SensorWindow::oSettingsProfile()
{
    ChartSettingsFile::Profile profile = IoLinkChartWindow::oSettingsProfile();
    profile.oCharts = {{QStringLiteral("chartdata"), DistancePlot}};
    return profile;
}

ChartProfile SensorWindow::oChartProfile() const
{
    ChartProfile profile = ChartProfile::oDistance();
    // Whole millimetres in a blue curve; the analogue output's signal in the right value box.
    ChartProfile::PlotSpec distance = ChartProfile::oBluePlot(profile.plots.first().signal, 0, 160, 350);
    distance.title = profile.plots.first().title;
    profile.plots = {distance};
    profile.rightValueBoxes = true;
    return profile;
}

void SensorWindow::vConfigurePlots()
{
    chart()->setScale(DistancePlot, 0.0, ScaleTop);
    chart()->setAllowNegativeValues(DistancePlot, false);
    chart()->setPlotColor(DistancePlot, QColor(0, 0, 188, 255), false, QColor(0, 0, 188, 20), 1);
    for (Utils::ThresholdWindowWidgetUniversal* widget : thresholdWidgets())
        widget->setReadOnly(true);
}

void SensorWindow::vShowInitialRows()
{
    const auto rowAt = [this](int row) { return poProcessDataItem(row); };
    const QVector<IoLinkStatusRows::Bit>& table = ObrelProcessData::oStatusTable();
    IoLinkStatusRows::bShow(rowAt, table, 0);
    // Offline nothing tells an output's state: both lamps show the same.
    IoLinkStatusRows::vShowRow(poProcessDataItem(ObrelProcessData::Output2Row), table.first().pcOffText,
                               table.first().pcOffIcon);
    if (QTreeWidgetItem* row = poProcessDataItem(ObrelProcessData::ValueRow))
        row->setText(2, QStringLiteral(" 0"));
}

void SensorWindow::vWentOffline()
{
    vShowInitialRows();
}

void SensorWindow::vRetranslateDocks()
{
    IoLinkChartWindow::vRetranslateDocks();
    vShowInitialRows();
    vApplyOutputRules();
}

void SensorWindow::slotCurrentOutputChanged(int)
{
    vApplyOutputRules();
}

void SensorWindow::vApplyOfflineEditRules(QtProperty* property)
{
    // Offline the output combo follows the edited entry: the analogue ones belong to output 2.
    const QString id = property->propertyId();
    if (id.contains(QLatin1String("analog")) && outputCombo())
        outputCombo()->setCurrentIndex(1);
    else
        vShowEditedOutput(id);
    vApplyOutputRules();
}

void SensorWindow::vApplyOutputRules()
{
    const PropertyAccess tree(this);
    ObrelOutputRules::Values values;
    values.nPinFunction1 = tree.nValue(QStringLiteral("PinFunctionA1"), 0);
    values.nTeach1 = tree.nValue(QStringLiteral("1teach"), 0);
    values.nPinFunction2 = tree.nValue(QStringLiteral("PinFunctionA2"), 0);
    values.nTeach2 = tree.nValue(QStringLiteral("2teach"), 0);
    values.nAnalogMode = tree.nValue(QStringLiteral("analogOutputMode"), 0);
    values.nDisplayMode = tree.nValue(QStringLiteral("displayModus"), 0);
    values.nTestMode = tree.nValue(QStringLiteral("TestMode"), 0);
    values.nExpertMenu = tree.nValue(QStringLiteral("expertMenu"), 0);
    values.nPage = outputCombo() ? outputCombo()->currentIndex() : 0;
    values.nLowerEndPoint = tree.nValue(QStringLiteral("analog0V"), 0);
    values.nUpperEndPoint = tree.nValue(QStringLiteral("analog10V"), 0);
    const ObrelOutputRules::Plan plan = ObrelOutputRules::oPlan(values);

    const IoLinkAnalogPoints::SignalTexts texts = IoLinkAnalogPoints::oSignalTexts(plan.eSignal);
    {
        TreeHandlingGuard guard(this);
        tree.vShow(plan.oHidden, false);
        tree.vShow(plan.oShown, true);
        if (QtProperty* lower = tree.poProperty(QStringLiteral("analog0V")))
            lower->setPropertyName(texts.oStart);
        if (QtProperty* upper = tree.poProperty(QStringLiteral("analog10V")))
            upper->setPropertyName(texts.oEnd);
    }

    if (!thresholdWidgets().isEmpty()) {
        Utils::ThresholdWindowWidgetUniversal* marks = thresholdWidgets().first();
        marks->setReadOnly(true);
        // The values first: a mark given a value shows itself, so the plan's visibility comes
        // after them (output 1's limits stay off the analogue page).
        if (tree.poProperty(plan.oUpperId))
            marks->setUpperMark(tree.nValue(plan.oUpperId, 0));
        if (tree.poProperty(plan.oLowerId))
            marks->setLowerMark(tree.nValue(plan.oLowerId, 0));
        marks->showUpperMark(plan.bMarks);
        marks->showLowerMark(plan.bMarks);
        marks->setWindowSizeVisible(plan.bWindowSize);
    }
    if (!chart())
        return;
    const QString distance = tr("Distance");
    chart()->vEnableYRightAxis(DistancePlot, plan.bRightAxis);
    if (plan.bRightAxis)
        chart()->setYRightAxisScale(DistancePlot, plan.nRightFrom, plan.nRightTo, 2.0);
    chart()->vSetMarkerRightVisible(DistancePlot, plan.bRightMarker);
    chart()->setRightMarkerVisible(DistancePlot, plan.bRightMarker);
    chart()->setScale(DistancePlot, plan.dLeftFrom, plan.dLeftTo);
    chart()->setCustomLabelsVisible(DistancePlot, plan.bCustomLabels, plan.bCustomLabels);
    if (plan.bCustomLabels)
        chart()->setCustomLabelsText(DistancePlot, texts.oAxisLabel, distance + QStringLiteral(" (mm)"));
    const QString title = plan.bDistanceTitle ? distance + QStringLiteral("  (mm)") : QString();
    chart()->setPlotTitle(DistancePlot, title.toStdString(), true, std::string(), true);
}

double SensorWindow::dAnalogueSample(int measured) const
{
    const PropertyAccess tree(this);
    if (!outputCombo() || outputCombo()->currentIndex() < 1
        || tree.nValue(QStringLiteral("PinFunctionA2"), 0) != ObrelOutputRules::AnalogueOutput)
        return NoExtraValue;
    const auto signal = tree.nValue(QStringLiteral("analogOutputMode"), 0) == 0 ? IoLinkAnalogPoints::Signal::Voltage
                                                                                  : IoLinkAnalogPoints::Signal::Current;
    double output = NoExtraValue;
    if (!IoLinkAnalogPoints::bOutputValue(measured, tree.nValue(QStringLiteral("analog0V"), 0),
                                          tree.nValue(QStringLiteral("analog10V"), 0), signal, &output))
        return NoExtraValue;
    return output;
}

// ---------------------------------------------------------------------------------------------
// Identification and the query

bool SensorWindow::bIdentifySensor()
{
    const IoLinkAnswer::Fetched fetched = oReadProductName();
    if (!fetched.bOk())
        return false;
    m_oProductName = IoLinkAnswer::oText(fetched.oValue);
    return IoLinkProductPrefix::bMatchesSkippingSecond(m_oProductName, QString::fromStdString(sensor().id()));
}

IoLinkQueryCycle::Request SensorWindow::oNextRequest()
{
    IoLinkQueryCycle::Request request;
    request.oFrame = IoLinkExchange::oPollFrame();
    return request;
}

bool SensorWindow::bAnswerFits(const QByteArray& answer) const
{
    return IoLinkAnswer::bFits(answer, IoLinkFrame::Prepare);
}

void SensorWindow::vTakeAnswer(const QByteArray& answer)
{
    const ObrelProcessData::Reading reading = ObrelProcessData::oDecode(answer);
    if (!reading.bValid || !isOnline())
        return;
    m_nLastValue = reading.nValue;
    if (bLiveData())
        chart()->vAppendData(DistancePlot, reading.nValue, true, dAnalogueSample(reading.nValue), false, -1.0, -1.0);
    if (QTreeWidgetItem* row = poProcessDataItem(ObrelProcessData::ValueRow))
        row->setText(2, QStringLiteral("  ") + QString::number(reading.nValue));
    const auto rowAt = [this](int row) { return poProcessDataItem(row); };
    IoLinkStatusRows::bShow(rowAt, ObrelProcessData::oStatusTable(), reading.nBits);
}

void SensorWindow::vAfterReadAll()
{
    bReadParameter(QStringLiteral("1Lower"), false);
    Utils::Platform::Pause::sleep(LimitsReadPauseMs);
    bReadParameter(QStringLiteral("1Upper"), false);
    vApplyOutputRules();
}

// ---------------------------------------------------------------------------------------------
// Writes

bool SensorWindow::bBeforeEdit(QtProperty* property, QVariant* value, IoLinkParameters::Outcome*)
{
    const QString id = property->propertyId();
    const QString other = ObrelEdits::oOtherEndPoint(id);
    if (!other.isEmpty() && bIsPropertyVisible(QStringLiteral("analogOutput"))) {
        const PropertyAccess tree(this);
        const int apart = ObrelEdits::nKeptApart(id, value->toInt(), tree.nValue(other, 0));
        if (apart != value->toInt()) {
            *value = apart;
            vSetPropertyValue(property, *value);
        }
    }
    return true;
}

void SensorWindow::vAfterEdit(QtProperty* property, const QVariant& sent, IoLinkParameters::Outcome outcome)
{
    const QString id = property->propertyId();
    // A teach the sensor took: no live data until its values are read back.
    const IoLinkTeachTimer* teach = poTeachTimer();
    if (teach && teach->bPending() && teach->oStartedBy() == id)
        vSetLiveData(false);
    if (outcome == IoLinkParameters::Outcome::Refused && ObrelEdits::bRefusedDelay(id, sent.toInt()) && isOnline()) {
        // The sensor's value once more, as it settles after the refusal.
        Utils::Platform::Pause::sleep(DelayReadBackPauseMs);
        bReadParameter(id, false);
    }
}

void SensorWindow::vAfterTaughtValues(const QString& startedBy)
{
    if (outputCombo())
        outputCombo()->setCurrentIndex(ObrelTeach::nPageOf(ObrelTeach::eGroupOf(startedBy)));
    vApplyOutputRules();
    vSetLiveData(true);
}

void SensorWindow::vSetLiveData(bool on)
{
    form()->actionEnable_live_data->setChecked(on);
    actionEnableLiveData();
}

bool SensorWindow::bWrittenByWriteAll(const QString& id) const
{
    return !ObrelEdits::oTaughtIds().contains(id) && IoLinkChartWindow::bWrittenByWriteAll(id);
}

} // namespace Core
} // namespace CorvelSensorPlugin
