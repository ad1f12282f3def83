#include "SensorWindow.h"

#include "plugins/IoLinkPirkoGroup/PirkoValueCodec.h"

#include "plugins/IoLinkPirkoGroup/rules/PirkoGroupRules.h"

#include "plugins/framework/catalogue/PluginName.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/iolink/IoLinkProductPrefix.h"
#include "plugins/framework/iolink/IoLinkSensorRanges.h"
#include "plugins/framework/iolink/IoLinkSerialConnect.h"
#include "plugins/framework/iolink/IoLinkServiceFrames.h"
#include "plugins/framework/iolink/IoLinkStatusRows.h"
#include "plugins/framework/iolink/IoLinkWriteAllNames.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "plugins/framework/settingsfile/SettingsFileFilter.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/platform/Pause.h"
#include "utils/thresholds/ThresholdMultiManager.h"
#include "utils/ShownNumber.h"

#include <QAction>
#include <QComboBox>
#include <QTreeWidgetItem>

#include <cmath>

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
const char* const TeachLock = "TeachLoked";
// Shorter answers to the poll carry no process data.
const int ProcessAnswerBytes = 6;
const char* const ProcessDataType = "ProcessDataTypeID";
// The product name ends in the model's code of the catalogue's "sensors" list.
const int ModelCodeCharacters = 3;
const int ShortestModelName = 7;
// The chart above the largest distance; the time line's span.
const int ScaleMargin = 5;
const int TimelineFrom = 2;
const int TimelineMargin = 10;
const int WindowCheckPauseMs = 200;

// The threshold entries of output n.
QString thresholdId(const char* name, int output)
{
    return QLatin1String(name) + QString::number(output);
}

const PirkoGroupFamily& pluginFamily()
{
    return PirkoGroupFamily::oFor(QString::fromUtf8(pcVarnholtKalvioPluginName()));
}

} // namespace

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor)
    : IoLinkChartWindow(sensor, oSchedule(pluginFamily()), oWindowPolicy(pluginFamily()))
    , m_oFamily(pluginFamily())
{
    vSetValueCodec(std::make_unique<PirkoValueCodec>(catalogue(), m_oFamily));
    vSetupIoLinkWindow(Ui_SensorWindow::Layout::Shared);
    if (chart())
        chart()->setTimelineScale(m_oFamily.oChart.dTimelineFrom, m_oFamily.oChart.dTimelineTo);
    vShowInitialRows();
    vUpdateOutputDependencies();
    connect(form()->actionRead, &QAction::toggled, this, [this]() { vUpdateThresholdsReadOnly(); });
}

SensorWindow::~SensorWindow() = default;

IoLinkSchedule SensorWindow::oSchedule(const PirkoGroupFamily& family)
{
    IoLinkSchedule schedule;
    // A read: its pause, two polls, the pause before the fetch.
    schedule.nReadPauseMs = family.oPauses.nReadMs;
    schedule.nPollCount = 2;
    schedule.nPollPauseMs = family.oPauses.nPollMs;
    schedule.nFetchPauseMs = family.oPauses.nFetchMs;
    return schedule;
}

IoLinkChartWindow::Policy SensorWindow::oWindowPolicy(const PirkoGroupFamily& family)
{
    Policy policy;
    policy.oTiming.nQueryIntervalMs = QueryIntervalMs;
    policy.oConnect = IoLinkSerialConnect::oConnect(IdentificationPauseMs, HardwareRevisionPauseMs);
    policy.oBulk.nReadPauseMs = family.oPauses.nReadAllMs;
    policy.oBulk.nWritePauseMs = 400;
    policy.oBulk.nRetryPauseMs = family.oPauses.nRetryMs;
    policy.oBulk.bRereadFailedReads = true;
    policy.oProgress.nConnectLength = family.oProgress.nConnect;
    policy.oProgress.nReadActionLength = family.oProgress.nReadAction;
    policy.oProgress.nWriteAllLength = family.oProgress.nWriteAll;
    policy.oProgress.nSettingsFileLength = family.oProgress.nWriteAll;
    policy.oProgress.nFactoryResetLength = family.oProgress.nFactoryReset;
    policy.oProgress.bCompact = true;
    policy.bSavesWindowState = family.bSavesWindowState;
    policy.oTiming.nWatchdogMs = 19000;
    policy.oTeach.nReadBackMs = TeachReadBackMs;
    policy.oTeach.oRules = oTeachRules(family);
    policy.oBulk.bOpenSettingsConnected = family.bOpenSettingsConnected;
    // Its chart is printed from the chart tool bar (the shared form leaves that button hidden).
    policy.oShell.bPrintChartView = true;
    policy.oTree.bSkipIncompleteNodes = true;
    return policy;
}

QVector<IoLinkTeachTimer::Rule> SensorWindow::oTeachRules(const PirkoGroupFamily& family)
{
    const auto trio = [](int output) {
        return QStringList{thresholdId("SwitchingThresholdA", output), thresholdId("UpperThresholdA", output),
                           thresholdId("LowerThresholdA", output)};
    };
    const bool contained = family.oTeach.bButtonsContained;
    const bool twoOutputs = family.eRules == PirkoGroupFamily::Rules::TwoOutputs;
    return {{QStringLiteral("TEACHBUTTON1"), contained, trio(1)},
            {QStringLiteral("TEACHBUTTON2"), contained, twoOutputs ? trio(2) : QStringList()},
            {QStringLiteral("Test"), true,
             family.oTeach.bReadsTestMemory ? QStringList{QStringLiteral("TestE2ReadOnly")} : QStringList()}};
}

// ---------------------------------------------------------------------------------------------
// Chart and docks

int SensorWindow::nPropertyDockMinimumWidth() const
{
    return pluginFamily().bChartInInnerWindow ? IoLinkChartWindow::nPropertyDockMinimumWidth() : 330;
}

ChartProfile SensorWindow::oChartProfile() const
{
    ChartProfile profile = ChartProfile::oDistance();
    profile.plots.first().title = "Diagramm";
    const bool inner = pluginFamily().bChartInInnerWindow;
    profile.chartDocksInWindow = !inner;
    profile.outputChoiceOnOutputsBar = !inner;
    return profile;
}

void SensorWindow::vConfigurePlots()
{
    const PirkoGroupFamily& group = pluginFamily();
    chart()->setCurrentValuePrecision(DistancePlot, group.oChart.nValuePrecision);
    chart()->setScale(DistancePlot, 0.0, group.oChart.dScaleTop);
    chart()->setAllowNegativeValues(DistancePlot, false);
    chart()->setPlotColor(DistancePlot, QColor(0, 0, 188, 255), false, QColor(0, 0, 188, 20), 1);
    for (Utils::ThresholdWindowWidgetUniversal* widget : thresholdWidgets())
        widget->setReadOnly(true);
    if (thresholdManager())
        thresholdManager()->setOutputs(2);
    // No mark is shown before the output rules place those of the chosen output.
    if (Utils::ThresholdWindowWidgetUniversal* marks = poThresholdWidget(DistancePlot)) {
        marks->showLowerMark(false);
        marks->showUpperMark(false);
        marks->showMiddleMark(false);
    }
}

void SensorWindow::vShowInitialRows()
{
    // The value row; the outputs off; the signal rows (not the one-window family's) at rest.
    if (QTreeWidgetItem* row = poProcessDataItem(0))
        row->setText(2, QStringLiteral(" 0"));
    IoLinkStatusRows::vShowRow(poProcessDataItem(1), "Off", ":/newPrefix/icons/led_state_1_1.svg");
    IoLinkStatusRows::vShowRow(poProcessDataItem(2), "Off", ":/newPrefix/icons/led_state_1_2.svg");
    if (m_oFamily.eRules == PirkoGroupFamily::Rules::TwoOutputs) {
        IoLinkStatusRows::vShowRow(poProcessDataItem(3), "OK", ":/newPrefix/icons/Check_box_galben_Negru_mare.svg");
        IoLinkStatusRows::vShowRow(poProcessDataItem(4), "OK", ":/newPrefix/icons/led_state_F_2.svg");
    }
}

void SensorWindow::vRetranslateDocks()
{
    IoLinkChartWindow::vRetranslateDocks();
    vShowInitialRows();
    vUpdateOutputDependencies();
}

void SensorWindow::slotCurrentOutputChanged(int)
{
    vUpdateOutputDependencies();
}

void SensorWindow::vUpdateOutputDependencies()
{
    const PropertyAccess tree(this);
    const PirkoGroupRules::Value value = [&tree](const QString& id) { return tree.nValue(id, 0); };
    const int output = outputCombo() ? outputCombo()->currentIndex() : 0;
    const bool oneWindow = m_oFamily.eRules == PirkoGroupFamily::Rules::OneWindow;
    const PirkoGroupRules::Plan plan =
        oneWindow ? PirkoGroupRules::oOneWindow(value, output) : PirkoGroupRules::oTwoOutputs(value, output);
    m_bWindowMode1 = plan.bWindowMode1;
    m_bWindowMode2 = plan.bWindowMode2;
    {
        const TreeHandlingGuard quiet(this);
        for (auto forced = plan.oForced.begin(); forced != plan.oForced.end(); ++forced) {
            if (QtProperty* property = tree.poProperty(forced.key()))
                vSetPropertyValueQuietly(property, forced.value());
        }
        tree.vShow(plan.oHidden, false);
        tree.vShow(plan.oShown, true);
        // A model without the NPN/PNP choice never shows it.
        if (!m_bNpnPnpSelectable)
            tree.vShow(QStringList{QStringLiteral("NPNPNP1"), QStringLiteral("NPNPNP2")}, false);
        for (const QString& id : plan.oEnabled) {
            if (QtProperty* property = tree.poProperty(id))
                property->setEnabled(true);
        }
        for (const QString& id : plan.oDisabled) {
            if (QtProperty* property = tree.poProperty(id))
                property->setEnabled(false);
        }
    }
    if (thresholdWidgets().isEmpty())
        return;
    const PirkoGroupRules::Marks& marks = plan.oMarks;
    Utils::ThresholdWindowWidgetUniversal* widget = thresholdWidgets().first();
    widget->showLowerMark(marks.bLower);
    widget->showUpperMark(marks.bUpper);
    widget->showMiddleMark(marks.bMiddle || (marks.bWindow && !oneWindow));
    if (marks.bLower)
        widget->setLowerMark(marks.dLower);
    if (marks.bUpper)
        widget->setUpperMark(marks.dUpper);
    if (marks.bMiddle)
        widget->setMiddleMark(marks.dMiddle);
    if (marks.bWindow) {
        widget->setNoise(marks.nNoise, -1, false);
        widget->setNoiseOrientation(true, false, false);
        widget->setNoiseMiddleMark(oneWindow ? -1 : 0, true);
    } else if (marks.bMiddle) {
        widget->setNoiseMiddleMark(marks.nNoise, true);
    }
    vUpdateThresholdsReadOnly();
    if (oneWindow) {
        // The window's limits as one zone between the marks.
        if (thresholdManager())
            thresholdManager()->setHasWindows(1, 0, marks.bWindow);
        widget->setWindowSizeVisible(marks.bWindow);
    }
}

void SensorWindow::vAfterReadAction()
{
    if (m_oFamily.bReadStaysChecked && isOnline()) {
        form()->actionRead->setChecked(true);
        form()->actionWritePermanent->setChecked(false);
    }
    vUpdateOutputDependencies();
}

// ---------------------------------------------------------------------------------------------
// Identification and the query

bool SensorWindow::bIdentifySensor()
{
    const IoLinkAnswer::Fetched fetched = oReadProductName();
    if (!fetched.bOk())
        return false;
    const QString name = IoLinkAnswer::oText(fetched.oValue);
    const QString id = QString::fromStdString(sensor().id());
    if (name.size() >= IoLinkProductPrefix::ShortestName)
        m_oProductName = name;
    switch (m_oFamily.eIdentity) {
    case PirkoGroupFamily::Identity::FourNotFifthOne:
        return IoLinkProductPrefix::bMatchesFourNotFifthOne(name, id, m_oFamily.oRefusedName);
    case PirkoGroupFamily::Identity::ThirdAndFourth:
        return IoLinkProductPrefix::bMatchesThirdAndFourth(name, id);
    case PirkoGroupFamily::Identity::SkippingSecond:
        break;
    }
    return IoLinkProductPrefix::bMatchesSkippingSecond(name, id);
}

void SensorWindow::vSensorIdentified()
{
    m_bTeachLockRead = false;
    if (m_oFamily.bAppliesSensorRanges)
        vApplySensorRanges();
    vUpdateThresholdsReadOnly();
}

void SensorWindow::vWentOffline()
{
    m_bTeachLockRead = false;
    m_nStatusSkips = 0;
    vUpdateOutputDependencies();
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
    // The process data's last two bytes are one word, most significant byte first.
    if (answer.size() < ProcessAnswerBytes || !isOnline())
        return;
    const quint16 word = quint16(quint8(answer.at(answer.size() - 2)) << 8 | quint8(answer.at(answer.size() - 1)));
    // Right after the process data type changed the sensor's values are not yet of the new type.
    const bool stateOnly = m_nStatusSkips > 0;
    if (stateOnly)
        --m_nStatusSkips;
    if (!bLiveData())
        return;
    const int type = m_nProcessDataType;
    const double cap = m_oFamily.dValueCap > 0.0 ? m_oFamily.dValueCap : double(m_nMaxRange);
    const PirkoProcessWord::Reading reading = PirkoProcessWord::oDecode(word, type, m_oFamily.eWord, cap);
    const QVector<IoLinkStatusRows::Bit> rows = PirkoProcessWord::oRows(m_oFamily.eWord);
    if (reading.bStatus) {
        IoLinkStatusRows::bShow([this](int row) { return poProcessDataItem(row); }, rows, quint8(reading.nBits));
    } else {
        // Without state bits the rows tell nothing: their pictures at rest.
        const bool oneWindow = m_oFamily.eRules == PirkoGroupFamily::Rules::OneWindow;
        for (const IoLinkStatusRows::Bit& bit : rows)
            IoLinkStatusRows::vShowRow(poProcessDataItem(bit.nRow), oneWindow ? "Off" : " ", bit.pcOffIcon);
    }
    if (stateOnly)
        return;
    chart()->vAppendData(DistancePlot, reading.dValue, true, -65000.0, false, -1.0, -1.0);
    if (!reading.bValueRow)
        return;
    if (QTreeWidgetItem* row = poProcessDataItem(0))
        row->setText(2, oIndentText(Utils::ShownNumber::oSignificant(reading.dValue)));
}

void SensorWindow::vAfterWrite(QtProperty* property, qint64)
{
    if (property->propertyId() != QLatin1String(ProcessDataType))
        return;
    m_nProcessDataType = PropertyAccess(this).nValue(property, 0);
    m_nStatusSkips = m_oFamily.nSkipsAfterTypeWrite;
}

// ---------------------------------------------------------------------------------------------
// Ranges, thresholds and teach

void SensorWindow::vApplySensorRanges()
{
    if (m_oProductName.size() < ShortestModelName)
        return;
    IoLinkSensorRanges ranges;
    if (!ranges.bTake(sensor().tree(), m_oProductName.right(ModelCodeCharacters)))
        return;
    m_nMaxRange = ranges.nMaxRange;
    if (chart()) {
        chart()->setScale(DistancePlot, 0.0, m_nMaxRange + ScaleMargin);
        chart()->setTimelineScale(TimelineFrom, m_nMaxRange + TimelineMargin);
    }
    const PropertyAccess tree(this);
    QVector<IoLinkParameterLimit> limits;
    for (const char* id : {"SwitchingThresholdA1", "SwitchingThresholdA2", "TestMessured"}) {
        if (QtProperty* property = tree.poProperty(QLatin1String(id)))
            limits.append({QLatin1String(id), double(poIntManager()->minimum(property)), double(m_nMaxRange), true});
    }
    for (const char* id : {"HysteresisA1", "HysteresisA2"})
        limits.append({QLatin1String(id), double(ranges.nMinHysteresis), double(ranges.nMaxHysteresis), true});
    vSetLimits(limits);
    m_bNpnPnpSelectable = ranges.bNpnPnp;
    vUpdateOutputDependencies();
}

int SensorWindow::nThresholdLimit() const
{
    return m_oFamily.nThresholdLimit > 0 ? m_oFamily.nThresholdLimit : m_nMaxRange;
}

void SensorWindow::vCheckThresholdWindow(bool send)
{
    if (m_oFamily.eRules != PirkoGroupFamily::Rules::TwoOutputs)
        return;
    const int output = (outputCombo() ? outputCombo()->currentIndex() : 0) + 1;
    const PropertyAccess tree(this);
    QtProperty* upper = tree.poProperty(thresholdId("UpperThresholdA", output));
    QtProperty* lower = tree.poProperty(thresholdId("LowerThresholdA", output));
    const int point = tree.nValue(thresholdId("SwitchingThresholdA", output), 0);
    const int limit = nThresholdLimit();
    const auto correct = [this, send](QtProperty* property, int value) {
        vSetPropertyValue(property, value);
        if (!send || !isOnline())
            return;
        prepareForDelayChange(property, value);
        sendDelayValue();
        Utils::Platform::Pause::sleep(WindowCheckPauseMs);
    };
    if (upper && point + tree.nValue(upper, 0) > limit)
        correct(upper, limit - point);
    if (lower && point - tree.nValue(lower, 0) < 0)
        correct(lower, point);
}

void SensorWindow::prepareForDelayChange(QtProperty* property, const QVariant& value)
{
    // Any whole-number edit first keeps the selected output's window inside the range (in the
    // tree only).
    if (property && PropertyAccess(this).eKind(property) == PropertyAccess::Kind::Int)
        vCheckThresholdWindow(false);
    IoLinkChartWindow::prepareForDelayChange(property, value);
}

void SensorWindow::vUpdateThresholdsReadOnly()
{
    vSetThresholdsReadOnly(!isOnline() || form()->actionRead->isChecked());
}

void SensorWindow::vSetLiveData(bool on)
{
    form()->actionEnable_live_data->setChecked(on);
    actionEnableLiveData();
}

void SensorWindow::vBeforeTaughtValues(const QString& startedBy)
{
    // A test write reads its memory back alone; a teach first asks the sensor who it is.
    if (m_oFamily.oTeach.bReadsTestMemory && startedBy.contains(QLatin1String("Test")))
        return;
    vShowProgress(TeachProgressSteps);
    Utils::Platform::Pause::sleep(TeachReadPauseMs);
    bIdentifySensor();
}

void SensorWindow::vAfterTaughtValues(const QString& startedBy)
{
    vUpdateOutputDependencies();
    bool resume = true;
    if (startedBy.contains(QLatin1String("Test")))
        resume = !m_oFamily.oTeach.bReadsTestMemory;
    else if (startedBy.contains(QLatin1String("TEACHBUTTON2")))
        resume = m_oFamily.oTeach.bResumesAfterOutput2;
    if (resume && isOnline())
        vSetLiveData(true);
}

void SensorWindow::vWriteChartThreshold(unsigned int chart, unsigned int index, double value)
{
    enum { LowerMark = 0, UpperMark = 1, SwitchingMark = 2 };
    if (chart != 0 || index > SwitchingMark || thresholdWidgets().isEmpty())
        return;
    const int output = (outputCombo() ? outputCombo()->currentIndex() : 0) + 1;
    const PropertyAccess tree(this);
    static const char* const names[] = {"LowerThresholdA", "UpperThresholdA", "SwitchingThresholdA"};
    QtProperty* property = tree.poProperty(thresholdId(names[index], output));
    if (!property)
        return;
    Utils::ThresholdWindowWidgetUniversal* marks = thresholdWidgets().first();
    // Halves away from zero.
    int position = int(std::round(value));
    int written = position;
    DragScope drag(this);
    if (m_oFamily.eRules == PirkoGroupFamily::Rules::OneWindow) {
        // The window's limits and the switching point are where their marks are.
        written = qBound(m_oFamily.nDragFrom, position, m_oFamily.nDragTo);
    } else {
        position = qMin(position, nThresholdLimit());
        const int point = tree.nValue(thresholdId("SwitchingThresholdA", output), 0);
        if (index == UpperMark) {
            position = qMax(position, 0);
            thresholdManager()->setHigh(unsigned(output), 0, position);
            marks->setUpperMark(position);
            written = qAbs(position - point);
        } else if (index == LowerMark) {
            position = qMax(position, 0);
            thresholdManager()->setLow(unsigned(output), 0, position);
            marks->setLowerMark(position);
            written = qAbs(point - position);
        } else {
            written = qMax(position, int(LeastDraggedSwitchingPoint));
            thresholdManager()->setMiddle(unsigned(output), 0, written);
            marks->setMiddleMark(written);
            if (m_bWindowMode1 || m_bWindowMode2) {
                vSetPropertyValue(property, written);
                vCheckThresholdWindow(true);
            }
        }
    }
    vWriteDraggedValue(property, written);
    // The dragged entry's row is the current one.
    QtTreePropertyBrowser* browser = poPropertyBrowser();
    const QList<QtBrowserItem*> items = browser ? browser->items(property) : QList<QtBrowserItem*>();
    if (!items.isEmpty())
        browser->setCurrentItem(items.first());
}

ChartSettingsFile::Profile SensorWindow::oSettingsProfile()
{
    ChartSettingsFile::Profile profile;
    profile.oPluginId = m_oFamily.oPluginName;
    profile.oCharts = {{QStringLiteral("chartdata"), DistancePlot}};
    profile.fSaved = SettingsFileFilter::fWithoutSensorTexts(this);
    return profile;
}

// ---------------------------------------------------------------------------------------------
// Values on their way to the sensor and back

bool SensorWindow::bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                                const IoLinkAnswer::Fetched& fetched)
{
    // The codec's value in the tree, then what the window follows of a choice the sensor gave:
    // the teach lock read, the process data's type as the sensor gave it.
    const QString id = property->propertyId();
    if (PropertyAccess(this).eKind(property) == PropertyAccess::Kind::Text && fetched.bOk()) {
        // A tag is the text the sensor gave, an empty one too; the sensor's own texts are taken
        // only while texts are read (not by a read of every value). Either way it answered.
        if (IoLinkServiceFrames::bIsTag(id) || bReadsStrings())
            vTakeSensorValue(id, IoLinkAnswer::oText(fetched.oValue));
        return true;
    }
    QVariant value;
    if (!codec().bTakeReading(id, address, fetched, &value))
        return false;
    vTakeSensorValue(id, value);
    if (PropertyAccess(this).eKind(property) != PropertyAccess::Kind::Enum)
        return true;
    if (id == QLatin1String(TeachLock))
        m_bTeachLockRead = true;
    else if (id == QLatin1String(ProcessDataType))
        m_nProcessDataType = value.toInt();
    return true;
}

bool SensorWindow::bBeforeEdit(QtProperty* property, QVariant* value, IoLinkParameters::Outcome* outcome)
{
    // The lock shares its byte with three other bits: they go back as the sensor holds them, so
    // they are read first; without them the lock is not written.
    if (property->propertyId() == QLatin1String(TeachLock) && isOnline() && !m_bTeachLockRead) {
        if (!bReadParameter(property->propertyId(), false) || !m_bTeachLockRead) {
            *outcome = IoLinkParameters::Outcome::Unanswered;
            return false;
        }
        vSetPropertyValue(property, *value);
    }
    return true;
}

bool SensorWindow::bWrittenByWriteAll(const QString& id) const
{
    return !IoLinkWriteAllNames::bLeftOut(id) && IoLinkChartWindow::bWrittenByWriteAll(id);
}

} // namespace Core
} // namespace CorvelSensorPlugin
