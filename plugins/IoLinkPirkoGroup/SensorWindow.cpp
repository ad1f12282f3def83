#include "SensorWindow.h"

#include "plugins/IoLinkPirkoGroup/rules/PirkoGroupRules.h"

#include "plugins/framework/catalogue/PluginName.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/iolink/IoLinkProductPrefix.h"
#include "plugins/framework/iolink/IoLinkSerialConnect.h"
#include "plugins/framework/iolink/IoLinkStatusRows.h"
#include "plugins/framework/iolink/IoLinkWriteAllNames.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "propertybrowser/QtProperty.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/thresholds/ThresholdMultiManager.h"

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
// Fractional values travel in hundredths.
const double FractionScale = 0.01;
const char* const TeachLock = "TeachLoked";
// Shorter answers to the poll carry no process data.
const int ProcessAnswerBytes = 6;

const PirkoGroupFamily& pluginFamily()
{
    return PirkoGroupFamily::oFor(QString::fromUtf8(pcVarnholtKalvioPluginName()));
}

// What a teach button sends: the teach of the switching point 1, the window's first and second
// limit 2 and 3; any other button 0.
int buttonNumber(const QString& id)
{
    static const QStringList first{"TEACHBUTTON1", "TEACHBUTTON2"};
    static const QStringList second{"TEACHBUTTON13", "TEACHBUTTON22"};
    static const QStringList third{"TEACHBUTTON14", "TEACHBUTTON23"};
    if (first.contains(id))
        return 1;
    if (second.contains(id))
        return 2;
    if (third.contains(id))
        return 3;
    return 0;
}

} // namespace

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor)
    : IoLinkChartWindow(sensor, oSchedule(pluginFamily()), oWindowPolicy(pluginFamily()))
    , m_oFamily(pluginFamily())
{
    m_oTreePolicy.bSkipIncompleteNodes = true;
    m_poUi.reset(new Ui_SensorWindow(Ui_SensorWindow::Layout::Shared));
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("SensorWindow"));
    vSetupIoLinkWindow();
    if (m_poChart)
        m_poChart->setTimelineScale(m_oFamily.dTimelineFrom, m_oFamily.dTimelineTo);
    vShowInitialRows();
    vUpdateOutputDependencies();
}

SensorWindow::~SensorWindow() = default;

IoLinkSchedule SensorWindow::oSchedule(const PirkoGroupFamily& family)
{
    IoLinkSchedule schedule;
    // A read: its pause, two polls, the pause before the fetch.
    schedule.nReadPauseMs = family.nReadPauseMs;
    schedule.nPollCount = 2;
    schedule.nPollPauseMs = family.nPollPauseMs;
    schedule.nFetchPauseMs = family.nFetchPauseMs;
    schedule.nWritePauseMs = 100;
    schedule.dAnswerTimeoutMs = 2000.0;
    schedule.nIdentityIndex = 0x12;
    schedule.nIdentityPolls = 2;
    schedule.nIdentityPauseMs = 50;
    return schedule;
}

IoLinkChartWindow::Policy SensorWindow::oWindowPolicy(const PirkoGroupFamily& family)
{
    Policy policy;
    policy.oTiming.nQueryIntervalMs = QueryIntervalMs;
    policy.oTiming.nQueryMisses = QueryMisses;
    policy.oTiming.nResetReadPauseMs = 100;
    policy.oConnect = IoLinkSerialConnect::oConnect(IdentificationPauseMs, HardwareRevisionPauseMs);
    policy.oBulk.nReadPauseMs = family.nReadAllPauseMs;
    policy.oBulk.nWritePauseMs = 400;
    policy.oBulk.nRetryPauseMs = family.nRetryPauseMs;
    policy.oBulk.bRereadFailedReads = true;
    policy.oProgress.nConnectLength = family.nConnectProgress;
    policy.oProgress.nReadActionLength = family.nReadActionProgress;
    policy.oProgress.nWriteAllLength = family.nWriteAllProgress;
    policy.oProgress.nSettingsFileLength = family.nWriteAllProgress;
    policy.oProgress.nFactoryResetLength = family.nFactoryResetProgress;
    policy.oProgress.bCompact = true;
    policy.bSavesWindowState = family.bSavesWindowState;
    return policy;
}

// ---------------------------------------------------------------------------------------------
// Chart and docks

ChartProfile SensorWindow::oChartProfile() const
{
    return ChartProfile::oDistance();
}

void SensorWindow::vConfigurePlots()
{
    const PirkoGroupFamily& group = pluginFamily();
    m_poChart->setCurrentValuePrecision(DistancePlot, group.nValuePrecision);
    m_poChart->setScale(DistancePlot, 0.0, group.dScaleTop);
    m_poChart->setAllowNegativeValues(DistancePlot, false);
    m_poChart->setPlotColor(DistancePlot, QColor(0, 0, 188, 255), false, QColor(0, 0, 188, 20), 1);
    for (Utils::ThresholdWindowWidgetUniversal* widget : m_oThresholdWidgets)
        widget->setReadOnly(true);
    if (group.eRules == PirkoGroupFamily::Rules::TwoOutputs && !m_oThresholdWidgets.isEmpty()) {
        Utils::ThresholdWindowWidgetUniversal* marks = m_oThresholdWidgets.first();
        marks->setUpperMark(150.0);
        marks->setLowerMark(100.0);
        marks->setMiddleMark(120.0);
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
    const int output = m_poOutputCombo ? m_poOutputCombo->currentIndex() : 0;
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
        for (const QString& id : plan.oEnabled) {
            if (QtProperty* property = tree.poProperty(id))
                property->setEnabled(true);
        }
        for (const QString& id : plan.oDisabled) {
            if (QtProperty* property = tree.poProperty(id))
                property->setEnabled(false);
        }
    }
    if (m_oThresholdWidgets.isEmpty())
        return;
    const PirkoGroupRules::Marks& marks = plan.oMarks;
    Utils::ThresholdWindowWidgetUniversal* widget = m_oThresholdWidgets.first();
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
    // The marks show the values; moving one changes no parameter.
    widget->setReadOnly(true);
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
        m_poUi->actionRead->setChecked(true);
        m_poUi->actionWritePermanent->setChecked(false);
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
}

void SensorWindow::vWentOffline()
{
    m_bTeachLockRead = false;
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
    // The process data's last two bytes are one word, most significant byte first: bits 15 to 4
    // the measured distance in millimetres, bits 0 to 3 the sensor's states.
    if (answer.size() < ProcessAnswerBytes || !isOnline())
        return;
    const int word = quint8(answer.at(answer.size() - 2)) << 8 | quint8(answer.at(answer.size() - 1));
    const int distance = word >> 4;
    if (m_bLiveData)
        m_poChart->vAppendData(DistancePlot, distance, true, -65000.0, false, -1.0, -1.0);
    if (QTreeWidgetItem* row = poProcessDataItem(0))
        row->setText(2, QStringLiteral("  ") + QString::number(distance));
}

// ---------------------------------------------------------------------------------------------
// Values on their way to the sensor and back

double SensorWindow::dScale(const QString& id) const
{
    const PropertyAccess tree(this);
    QtProperty* property = tree.poProperty(id);
    return property && tree.eKind(property) == PropertyAccess::Kind::Double ? FractionScale : 0.0;
}

bool SensorWindow::bDeviceNumber(QtProperty* property, const QVariant& value, qint64* number, QString* error)
{
    const QString id = property->propertyId();
    const PropertyAccess::Kind kind = PropertyAccess(this).eKind(property);
    if (kind == PropertyAccess::Kind::Button) {
        *number = buttonNumber(id);
        return true;
    }
    if (kind == PropertyAccess::Kind::Enum && id == QLatin1String(TeachLock)) {
        *number = m_oTeachLock.nDeviceValue(value.toInt());
        return true;
    }
    if (kind == PropertyAccess::Kind::Enum) {
        *number = m_oFamily.oCodes.nCode(id, value.toInt());
        return true;
    }
    return IoLinkChartWindow::bDeviceNumber(property, value, number, error);
}

bool SensorWindow::bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                                const IoLinkAnswer::Fetched& fetched)
{
    const QString id = property->propertyId();
    if (PropertyAccess(this).eKind(property) != PropertyAccess::Kind::Enum || !fetched.bOk()
        || fetched.oValue.isEmpty())
        return IoLinkChartWindow::bTakeReading(property, address, fetched);
    const qint64 code = IoLinkAnswer::nNumber(fetched.oValue, qMax(1, address.nValueBytes()), false);
    if (id == QLatin1String(TeachLock)) {
        m_bTeachLockRead = true;
        vTakeSensorValue(id, m_oTeachLock.nTake(code));
    } else {
        vTakeSensorValue(id, m_oFamily.oCodes.nItem(id, int(code)));
    }
    return true;
}

IoLinkParameters::Outcome SensorWindow::eWritePendingChange(QtProperty* property, const QVariant& value)
{
    // The lock shares its byte with three other bits: they go back as the sensor holds them, so
    // they are read first; without them the lock is not written.
    if (property->propertyId() == QLatin1String(TeachLock) && isOnline() && !m_bTeachLockRead) {
        if (!bReadParameter(property->propertyId(), false) || !m_bTeachLockRead)
            return IoLinkParameters::Outcome::Unanswered;
        vSetPropertyValue(property, value);
    }
    return eWriteParameter(property, value);
}

bool SensorWindow::bWrittenByWriteAll(const QString& id) const
{
    return !IoLinkWriteAllNames::bLeftOut(id) && IoLinkChartWindow::bWrittenByWriteAll(id);
}

} // namespace Core
} // namespace CorvelSensorPlugin
