#include "SensorWindow.h"

#include "plugins/IoLinkRuvelGroup/RuvelValueCodec.h"
#include "plugins/IoLinkRuvelGroup/protocol/RuvelOutputRules.h"
#include "plugins/IoLinkRuvelGroup/protocol/RuvelProcessData.h"

#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/iolink/IoLinkExchange.h"
#include "plugins/framework/iolink/IoLinkWriteAllNames.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "plugins/framework/settingsfile/SettingsChoicePositions.h"
#include "propertybrowser/QtProperty.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/platform/Pause.h"
#include "plugins/framework/widgets/ItemIcon.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QPen>
#include <QPixmap>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <cmath>

namespace CorvelSensorPlugin {
namespace Core {

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new SensorWindow(sensor);
}

namespace {

const int ValuePlot = 0;
// The curves of the chart a settings file holds: the signal and the switching point.
const int ChartCurves = 2;
// The export's column of the chart's extra curve.
const int SwitchingPointColumn = -2;
// The device code of a pin function that makes its output a teach input.
const qint64 TeachInputCode = 4;
// Where the device keeps its readjustment time, besides its place in the tree.
const int DeviceReadjustmentTimeIndex = 0x0304;
const QString ReadjustmentTimeId = QStringLiteral("DynamicReadjustmentTime");
// The master's status poll.
const int StatusCommand = 0x22;
const double TimelineTo = 255.0;
// The sensor's answers to a text it cannot give now or has not got.
const int ServiceNotAvailableNow = 0x8020;
const int IndexNotAvailable = 0x8011;
// The progress panel's steps of a teach's read-back, and the pauses around its frames.
const int TeachProgressSteps = 130;
const int TeachPauseMs = 150;
const int MasterAnswerPauseMs = 50;
// Around each read of a text set aside.
const int SetAsidePauseMs = 25;
const QString SensorNumberId = QStringLiteral("SensorNumberReadOnly");

const RuvelGroupFamily& pluginFamily()
{
    return RuvelGroupFamily::oFor(QString::fromUtf8(pcVarnholtKalvioPluginName()));
}

} // namespace

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor)
    : IoLinkChartWindow(sensor, oSchedule(), oWindowPolicy(pluginFamily()))
    , m_oFamily(pluginFamily())
{
    vSetValueCodec(std::make_unique<RuvelValueCodec>(catalogue(), m_oFamily, [this]() { return bApplyDependencies(); }));
    vSetupIoLinkWindow(m_oFamily.bSharedForm ? Ui_SensorWindow::Layout::Shared : Ui_SensorWindow::Layout::WriteAll);
    if (!m_oFamily.oReadThresholdsIcon.isEmpty()) {
        QIcon icon;
        icon.addFile(m_oFamily.oReadThresholdsIcon, QSize(), QIcon::Normal, QIcon::Off);
        form()->actionRead_Thresholds->setIcon(icon);
    }
    if (m_oFamily.bRestoresLayout)
        vRestoreWindowState();
    if (chart())
        chart()->setTimelineScale(0.0, TimelineTo);
    vShowInitialRows();
    bApplySensorConfiguration(QString::fromStdString(sensor.name()));
    if (m_oFamily.bHidesDisplayMode)
        vSetPropertyVisible(QStringLiteral("DispMode"), false);
    vApplyModelRules();
    vUpdateOutputDependencies();
}

SensorWindow::~SensorWindow() = default;

IoLinkSchedule SensorWindow::oSchedule()
{
    IoLinkSchedule schedule;
    // A read: 50 ms, three polls 30 ms apart, the fetch.
    schedule.nReadPauseMs = 50;
    schedule.nPollCount = 3;
    schedule.nPollPauseMs = 30;
    schedule.nFetchPauseMs = 30;
    return schedule;
}

IoLinkChartWindow::Policy SensorWindow::oWindowPolicy(const RuvelGroupFamily& family)
{
    Policy policy;
    policy.oTiming.nQueryIntervalMs = QueryIntervalMs;
    policy.oTiming.bPollsWithLiveDataOff = true;
    policy.oConnect.oIdentification = {{QStringLiteral("SensorNumberReadOnly"), IdentificationPauseMs},
                                       {QStringLiteral("SerialNumberReadOnly"), IdentificationPauseMs},
                                       {QStringLiteral("HardwareRevisionReadOnly"), IdentificationPauseMs},
                                       {QStringLiteral("FirmwareRevisionReadOnly"), IdentificationPauseMs}};
    // The read of every parameter takes the identification texts in too.
    policy.oConnect.bIdentificationAfterRead = false;
    policy.oConnect.bIdentificationBeforePcToSensor = family.bIdentifiesBeforeWritingAll;
    policy.oBulk.nReadPauseMs = family.nReadAllPauseMs;
    policy.oBulk.nWritePauseMs = family.nWriteAllPauseMs;
    policy.oBulk.nRetryPauseMs = 25;
    // The shared form's write button (Pakso) writes all at every click, as the own form's does.
    policy.oBulk.bWriteButtonWritesAtEveryClick = family.bSharedForm;
    policy.oProgress.nConnectLength = ProgressDefault;
    policy.oProgress.nReadActionLength = ProgressDefault;
    policy.oProgress.nWriteAllLength = ProgressDefault;
    policy.oProgress.nSettingsFileLength = ProgressSettingsFile;
    policy.oProgress.nFactoryResetLength = ProgressFactoryReset;
    policy.oProgress.bCompact = true;
    policy.oTiming.oResetLeadCommands = family.oResetLeadCommands;
    policy.oTiming.nWatchdogMs = family.nWatchdogMs;
    policy.bSavesWindowState = true;
    // Every member prints its chart from the chart tool bar, Pakso's shared form too.
    policy.oShell.bPrintChartView = true;
    policy.oTeach.nReadBackMs = family.nTeachReadBackMs;
    // A teach has output 1's switching threshold read back, a test command the test's result.
    policy.oTeach.oRules = {{QStringLiteral("TEACHBUTTON1"), false, {QStringLiteral("SwitchingThresholdA1")}},
                            {QStringLiteral("Test"), true, {QStringLiteral("TestE2ReadOnly")}}};
    return policy;
}

// ---------------------------------------------------------------------------------------------
// Chart, docks and model rules

ChartProfile SensorWindow::oChartProfile() const
{
    ChartProfile profile = ChartProfile::oMeasuredValue();
    // The chart shows output 1's switching threshold alone: no choice of the output.
    profile.outputChoice = false;
    return profile;
}

void SensorWindow::vConfigurePlots()
{
    chart()->setScale(ValuePlot, 0.0, TimelineTo);
    chart()->setAllowNegativeValues(ValuePlot, false);
    chart()->setPlotColor(ValuePlot, QColor(0, 0, 188, 255), false, QColor(0, 0, 188, 20), 1);
    chart()->setMinPanOffset(ValuePlot, 160);
    chart()->setMaxPanOffset(ValuePlot, 350);
    // The switching point travels beside the signal as the chart's extra curve.
    chart()->vAddExtraCurveLines(1, ValuePlot);
    for (Utils::ThresholdWindowWidgetUniversal* widget : thresholdWidgets())
        widget->setReadOnly(true);
    if (!thresholdWidgets().isEmpty()) {
        Utils::ThresholdWindowWidgetUniversal* marks = thresholdWidgets().first();
        marks->vSetRestrictionFactor(5);
        marks->vSetMiddleThresholdPen(QPen(QBrush(QColor(255, 175, 175, 220)), 3, Qt::SolidLine));
    }
}

void SensorWindow::vShowInitialRows(bool wordsOnly)
{
    for (const RuvelProcessData::InitialRow& initial : RuvelProcessData::oInitialRows()) {
        QTreeWidgetItem* row = poProcessDataItem(initial.nRow);
        if (!row)
            continue;
        if (wordsOnly) {
            // A new language: the states' first words again; the numbers and pictures stay.
            if (!initial.bValue)
                row->setText(3, QCoreApplication::translate("SensorWindow", initial.pcText));
            continue;
        }
        row->setIcon(2, QIcon(QLatin1String(initial.pcIcon)));
        row->setData(2, Qt::UserRole + 1, QLatin1String(initial.pcIcon));
        row->setSizeHint(2, QSize(40, 40));
        if (initial.bValue)
            row->setText(2, QLatin1String(initial.pcText));
        else
            row->setText(3, QCoreApplication::translate("SensorWindow", initial.pcText));
    }
}

void SensorWindow::vRetranslateDocks()
{
    IoLinkChartWindow::vRetranslateDocks();
    vShowInitialRows(true);
}

void SensorWindow::vApplyModelRules()
{
    const RecordModelVisibility::Effects effects =
        RecordModelVisibility::oApply(QString::fromStdString(sensor().name()), m_oFamily.oModelRules);
    m_bPinFunctionA2Fixed = effects.oMarks.contains(QLatin1String(RuvelGroupFamily::kPinA2Fixed));
    if (m_oFamily.bRulesAsEdits) {
        // The changes reach the value handlers like the user's edits.
        RecordModelVisibility::vApplyToTree(effects, PropertyAccess(this));
        return;
    }
    TreeHandlingGuard quiet(this);
    RecordModelVisibility::vApplyToTree(effects, PropertyAccess(this));
}

void SensorWindow::vUpdateOutputDependencies()
{
    const PropertyAccess tree(this);
    RuvelOutputRules::Values values;
    values.eVariant = m_oFamily.eOutputRules;
    values.nPinFunction1 = tree.nValue(QStringLiteral("PinFunctionA1"), 0);
    values.nPinFunction2 = tree.nValue(QStringLiteral("PinFunctionA2"), 0);
    values.bFixed = m_oFamily.eOutputRules == RuvelOutputRules::Variant::Kivra
                        ? QString::fromStdString(sensor().name()).contains(QLatin1String(RuvelGroupFamily::kRuvelLine))
                        : m_bPinFunctionA2Fixed;
    values.nTestMode = tree.nValue(QStringLiteral("TestMode"), 0);
    const RuvelOutputRules::Plan plan = RuvelOutputRules::oPlan(values);

    // What the rules set is the window's doing: nothing of it is written.
    TreeHandlingGuard quiet(this);
    if (tree.bHas(QStringLiteral("PinFunctionA1")))
        tree.vSetItem(QStringLiteral("PinFunctionA1"), plan.nPinFunction1);
    if (tree.bHas(QStringLiteral("PinFunctionA2")))
        tree.vSetItem(QStringLiteral("PinFunctionA2"), plan.nPinFunction2);
    tree.vEnable(QStringLiteral("PinFunctionA1"), plan.bPin1Enabled);
    tree.vEnable(QStringLiteral("PinFunctionA2"), plan.bPin2Enabled);
    m_bOutput1Led = plan.bOutput1Led;
    for (const auto& shown : plan.oVisibility)
        tree.vShow(shown.first, shown.second);
    for (const QString& id : RuvelOutputRules::oTestIds())
        tree.vEnable(id, plan.bTestsEnabled);
    tree.vEnable(QStringLiteral("TestE2ReadOnly"), false);
    const bool readjusting = tree.nValue(QStringLiteral("DynamicReadjustment"), 0) != 0;
    // A readjusting switching point is drawn as the chart's extra curve; otherwise it is invisible.
    if (chart())
        chart()->vSetExtraCurveLinePen(!readjusting);
    if (!thresholdWidgets().isEmpty()) {
        // The switching threshold of output 1 as the chart's middle mark, unless it readjusts itself.
        Utils::ThresholdWindowWidgetUniversal* marks = thresholdWidgets().first();
        marks->showMiddleMark(!readjusting);
        if (!readjusting)
            marks->setMiddleMark(tree.nValue(QStringLiteral("SwitchingThresholdA1"), 0));
        marks->setReadOnly(form()->actionRead->isChecked());
    }
}

// ---------------------------------------------------------------------------------------------
// Identification and the query

bool SensorWindow::bIdentifySensor()
{
    return bProductNameIsId();
}

IoLinkQueryCycle::Request SensorWindow::oNextRequest()
{
    IoLinkQueryCycle::Request request;
    request.oFrame = IoLinkExchange::oPollFrame();
    return request;
}

bool SensorWindow::bAnswerFits(const QByteArray& answer) const
{
    return IoLinkAnswer::bNames(answer, StatusCommand);
}

void SensorWindow::vTakeAnswer(const QByteArray& answer)
{
    const RuvelProcessData::Reading reading = RuvelProcessData::oDecode(answer, m_oLastReading);
    if (!reading.bValid)
        return;
    m_oLastReading = reading;
    if (!bLiveData() || !isOnline())
        return;
    m_nLastValue = reading.nSignal;
    // Every eighth status the captions' column follows its texts.
    if (++m_nStatusRefreshes >= 8) {
        m_nStatusRefreshes = 0;
        if (processDataTree())
            processDataTree()->resizeColumnToContents(0);
    }
    if (QTreeWidgetItem* row = poProcessDataItem(RuvelProcessData::ValueRow))
        row->setText(2, QStringLiteral("  ") + QString::number(reading.nSignal));
    if (QTreeWidgetItem* row = poProcessDataItem(RuvelProcessData::ThresholdRow))
        row->setText(2, QStringLiteral("  ") + QString::number(reading.nSwitchingPoint));
    chart()->vAppendData(ValuePlot, reading.nSignal, true, -65000.0, false, reading.nSwitchingPoint, -1.0);
    for (const RuvelProcessData::RowState& state : RuvelProcessData::oStateRows(reading.nBits, m_bOutput1Led)) {
        QTreeWidgetItem* row = poProcessDataItem(state.nRow);
        if (!row)
            continue;
        const QLatin1String icon(state.pcIcon);
        if (state.bLarge) {
            row->setData(2, Qt::DecorationRole, QPixmap(icon).scaled(40, 40, Qt::KeepAspectRatio, Qt::SmoothTransformation));
            row->setSizeHint(2, QSize(40, 40));
        } else {
            ItemIcon::vSet(row, 2, icon);
        }
        row->setData(2, Qt::UserRole + 1, icon);
        row->setText(3, state.bPlain ? QString::fromLatin1(state.pcText)
                                     : QCoreApplication::translate("SensorWindow", state.pcText));
    }
}

ChartSettingsFile::Profile SensorWindow::oSettingsProfile()
{
    ChartSettingsFile::Profile profile = IoLinkChartWindow::oSettingsProfile();
    profile.fTextToFile = [this](QtProperty* property, const QString& text) {
        return SettingsChoicePositions::oToFile(propertyItems().value(property->propertyId()), text);
    };
    profile.fTextFromFile = [this](QtProperty* property, const QString& stored) {
        return SettingsChoicePositions::oFromFile(propertyItems().value(property->propertyId()), stored);
    };
    // One element with both curves: the signal and the switching point.
    profile.oCharts = {{QStringLiteral("chartdata"), ValuePlot}};
    profile.fChartText = [this](const ChartSettingsFile::ChartElement&) {
        return chart() ? chart()->dataToStringCurves() : std::string();
    };
    profile.fChartReadable = [](const ChartSettingsFile::ChartElement&, const std::string&) { return true; };
    profile.fTakeChartText = [this](const ChartSettingsFile::ChartElement&, const std::string& samples) {
        if (!chart())
            return;
        chart()->clear();
        chart()->setDataFromStringCurves(samples, ';', ChartCurves);
    };
    return profile;
}

QList<ChartProfile::ExportColumn> SensorWindow::oExportColumns() const
{
    return {{tr("Signal"), ValuePlot}, {tr("Switching point"), SwitchingPointColumn}};
}

const Utils::ValueOverTime* SensorWindow::poExportSamples(const ChartProfile::ExportColumn& column) const
{
    if (column.plot == SwitchingPointColumn)
        return chart() ? chart()->getDataCustomCurve(ValuePlot) : nullptr;
    return IoLinkChartWindow::poExportSamples(column);
}

// ---------------------------------------------------------------------------------------------
// Values

void SensorWindow::vAfterReadAll()
{
    // A read-all ends as a teach's read-back of the readjustment time: the panel and the
    // identification, then the family's own ending.
    if (isOnline())
        vRunTaughtValues(ReadjustmentTimeId, {});
    else
        vUpdateOutputDependencies();
}

void SensorWindow::vAfterReadAction()
{
    if (isOnline())
        bReadParameter(QStringLiteral("A1TeachInPercentage"), false);
}

void SensorWindow::vAfterWriteAllToSensor()
{
    if (!m_oFamily.bIdentifiesBeforeWritingAll) {
        vReadIdentification();
        Utils::Platform::Pause::sleep(IdentificationPauseMs);
        bReadParameter(SensorNumberId, false);
        return;
    }
    vReadSetAside();
    bReadParameter(SensorNumberId, false);
    const PropertyAccess tree(this);
    for (const QString& id : {QStringLiteral("HardwareRevisionReadOnly"), QStringLiteral("FirmwareRevisionReadOnly")}) {
        if (tree.bHas(id) && !tree.oValue(tree.poProperty(id)).toString().contains(QLatin1String("Version")))
            bReadParameter(id, false);
    }
    vReadSetAside();
    retryList().clear();
}

void SensorWindow::vReadSetAside()
{
    const QStringList ids = retryList();
    retryList().clear();
    for (int i = ids.size() - 1; i >= 0 && isOnline(); --i) {
        if (ids.at(i).contains(QLatin1String("RevisionReadOnly")))
            continue;
        Utils::Platform::Pause::sleep(SetAsidePauseMs);
        bReadParameter(ids.at(i), false);
        Utils::Platform::Pause::sleep(SetAsidePauseMs);
    }
}

void SensorWindow::vAfterWrite(QtProperty* property, qint64 number)
{
    const QString id = property->propertyId();
    if (!bIsPinFunction(id) || number != TeachInputCode)
        return;
    if (!m_oFamily.bReadsThresholdAfterPinFunction) {
        vReadTaughtValues(id, {});
        return;
    }
    vReadTaughtValues(id, {id.contains(QLatin1String("A2")) ? QStringLiteral("SwitchingThresholdA2")
                                                            : QStringLiteral("SwitchingThresholdA1")});
}

void SensorWindow::vBeforeTaughtValues(const QString& startedBy)
{
    if (startedBy.contains(QLatin1String("Test")))
        return;
    vShowProgress(TeachProgressSteps);
    Utils::Platform::Pause::sleep(TeachPauseMs);
    bIdentifySensor();
    if (m_oFamily.bReadsThresholdAfterPinFunction || !isOnline())
        return;
    if (bIsPinFunction(startedBy)) {
        // The master asked for the sensor's answer once more. The write of 0 that went before it
        // here would undo the pin function just written, so it is not sent; the enumeration keeps
        // its item.
        vAskMasterAgain();
        bSendFrame(IoLinkExchange::oFetchFrame(), false);
        Utils::Platform::Pause::sleep(MasterAnswerPauseMs);
        bSendFrame(IoLinkExchange::oFetchFrame(), false);
    } else if (startedBy == ReadjustmentTimeId) {
        vReadDeviceReadjustmentTime();
    }
}

void SensorWindow::vAskMasterAgain()
{
    bSendFrame(IoLinkExchange::oPollFrame(), false);
    Utils::Platform::Pause::sleep(MasterAnswerPauseMs);
    bSendFrame(IoLinkExchange::oPollFrame(), false);
    Utils::Platform::Pause::sleep(MasterAnswerPauseMs);
}

void SensorWindow::vReadDeviceReadjustmentTime()
{
    // The readjustment time as the device keeps it at its own index, read straight.
    IoLinkFrame::Address address;
    address.nIndex = DeviceReadjustmentTimeIndex;
    address.nSubIndex = 0;
    address.nSize = 7;
    if (!bSendFrame(IoLinkFrame::oReadParameter(address), false))
        return;
    vAskMasterAgain();
    // Two fetches follow. A master that gives the answer once gives it to the first, so the
    // second's counts only when it carries a value.
    IoLinkSchedule fetchOnly = oExchangeSchedule();
    fetchOnly.nReadPauseMs = 0;
    fetchOnly.nPollCount = 0;
    fetchOnly.nFetchPauseMs = 0;
    IoLinkAnswer::Fetched fetched = oExchange(fetchOnly).oFetchRead(false);
    Utils::Platform::Pause::sleep(MasterAnswerPauseMs);
    const IoLinkAnswer::Fetched again = oExchange(fetchOnly).oFetchRead(false);
    if (again.bOk() && !again.oValue.isEmpty())
        fetched = again;
    if (fetched.bOk() && !fetched.oValue.isEmpty())
        vTakeSensorValue(ReadjustmentTimeId, int(IoLinkAnswer::nNumber(fetched.oValue, address.nValueBytes(), false)));
}

void SensorWindow::vAfterTaughtValues(const QString& startedBy)
{
    vUpdateOutputDependencies();
    // Mokra, Nirvo and Pakso leave the live data as it is after an exchange of their own.
    const bool ownExchange = bIsPinFunction(startedBy) || startedBy == ReadjustmentTimeId;
    const bool resumes = !startedBy.contains(QLatin1String("Test"))
                         && (m_oFamily.bReadsThresholdAfterPinFunction || !ownExchange);
    if (resumes && isOnline()) {
        form()->actionEnable_live_data->setChecked(true);
        actionEnableLiveData();
    }
}

void SensorWindow::vWriteChartThreshold(unsigned int chart, unsigned int index, double value)
{
    QtProperty* property = PropertyAccess(this).poProperty(QStringLiteral("SwitchingThresholdA1"));
    if (chart != 0 || index != unsigned(Utils::ThresholdWindowWidget::MiddleMark) || !property)
        return;
    // Halves upwards; the sensor gets the value the tree shows.
    const int rounded = int(std::floor(value + 0.5));
    DragScope drag(this);
    vWriteDraggedValue(property, rounded);
    if (!thresholdWidgets().isEmpty())
        thresholdWidgets().first()->setMiddleMark(rounded);
}

bool SensorWindow::bHasParameter(const QString& id) const
{
    if (id != QLatin1String("DispMode"))
        return true;
    const QString name = QString::fromStdString(sensor().name());
    for (const QString& line : m_oFamily.oDisplayModeExceptions) {
        if (name.contains(line))
            return false;
    }
    return true;
}

bool SensorWindow::bWrittenByWriteAll(const QString& id) const
{
    return !IoLinkWriteAllNames::bLeftOut(id) && IoLinkChartWindow::bWrittenByWriteAll(id);
}

bool SensorWindow::bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                                const IoLinkAnswer::Fetched& fetched)
{
    const QString id = property->propertyId();
    if (m_bPinFunctionA2Fixed && id == QLatin1String("PinFunctionA2") && fetched.bOk() && !fetched.oValue.isEmpty()) {
        // The model keeps output 2's pin function, whatever the sensor answers.
        vTakeSensorValue(id, 2);
        return true;
    }
    const bool taken = IoLinkChartWindow::bTakeReading(property, address, fetched);
    if (m_oFamily.bRereadsRevisions && PropertyAccess(this).eKind(property) == PropertyAccess::Kind::Text
        && fetched.eStatus == IoLinkAnswer::Status::DeviceError
        && (fetched.nErrorCode == ServiceNotAvailableNow || fetched.nErrorCode == IndexNotAvailable)) {
        // A text the sensor could not give now is read again at the end.
        vQueueRetry(id);
    }
    if (m_oFamily.bRereadsRevisions && id.contains(QLatin1String("RevisionReadOnly"))) {
        // A revision that came without its "Version" or short of 8 bytes is read again at the end.
        const QByteArray text = QByteArray(fetched.oValue).replace('\0', QByteArray());
        if (!taken || !IoLinkAnswer::oText(fetched.oValue).contains(QLatin1String("Version")) || text.size() < 8)
            vQueueRetry(id);
    }
    return taken;
}

} // namespace Core
} // namespace CorvelSensorPlugin
