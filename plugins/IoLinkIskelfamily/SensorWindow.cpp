#include "SensorWindow.h"

#include "plugins/IoLinkIskelfamily/IskelValueCodec.h"
#include "plugins/IoLinkIskelfamily/protocol/IskelProcessData.h"

#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/iolink/IoLinkDeviceCommand.h"
#include "plugins/framework/iolink/IoLinkProductPrefix.h"
#include "plugins/framework/iolink/IoLinkSerialConnect.h"
#include "plugins/framework/iolink/IoLinkServiceFrames.h"
#include "plugins/framework/iolink/IoLinkStatusRows.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtTreePropertyBrowser.h"

#include <QAction>
#include <QComboBox>
#include <QToolBar>
#include <QTreeWidgetItem>

namespace CorvelSensorPlugin {
namespace Core {

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new SensorWindow(sensor);
}

namespace {

const int ValueColumn = 2;
const int IoLinkAccessItem = 2;
// The group item of the "Master to Device" rows (ChartSensorWindow).
const int OutputGroupItem = 2;

} // namespace

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor)
    : IoLinkChartWindow(sensor, oSchedule(), oWindowPolicy())
{
    vSetValueCodec(std::make_unique<IskelValueCodec>(catalogue()));
    vSetupIoLinkWindow(Ui_SensorWindow::Layout::Shared);
    vShowInitialRows();
    vUpdateAccessDependencies();
    // The ring sensor takes no outputs from the master and has no output to choose.
    if (poGroupItem(OutputGroupItem))
        poGroupItem(OutputGroupItem)->setHidden(true);
    if (outputCombo()) {
        for (QAction* action : form()->fileToolBar->actions()) {
            if (form()->fileToolBar->widgetForAction(action) == outputCombo())
                action->setVisible(false);
        }
    }
    connect(poPropertyBrowser(), &QtTreePropertyBrowser::currentItemChanged, this, &SensorWindow::vItemSelected);
}

SensorWindow::~SensorWindow() = default;

IoLinkSchedule SensorWindow::oSchedule()
{
    IoLinkSchedule schedule;
    schedule.nPollCount = 2;
    schedule.nPollPauseMs = 20;
    schedule.nFetchPauseMs = 20;
    return schedule;
}

IoLinkChartWindow::Policy SensorWindow::oWindowPolicy()
{
    Policy policy;
    policy.oDevicePicture = QStringLiteral(":/newPrefix/icons/IskelRing.png");
    policy.oTiming.nQueryIntervalMs = QueryIntervalMs;
    policy.oTiming.nResetPollPauseMs = 20;
    policy.oTiming.nResetReadPauseMs = 150;
    policy.oConnect = IoLinkSerialConnect::oConnect(170, 170);
    policy.oConnect.bRereadFailedIdentification = true;
    policy.oBulk.bRereadFailedReads = true;
    policy.oBulk.nWritePauseMs = 250;
    policy.oProgress.nConnectLength = ProgressConnect;
    policy.oProgress.nReadActionLength = ProgressReadAction;
    policy.oProgress.nWriteAllLength = ProgressWriteAll;
    policy.oProgress.nSettingsFileLength = ProgressSettingsFile;
    policy.oProgress.nFactoryResetLength = ProgressFactoryReset;
    policy.oProgress.bCompact = true;
    policy.bSavesWindowState = true;
    // Counters and periods are whole numbers.
    policy.oTree.nDoubleDecimals = 0;
    return policy;
}

// ---------------------------------------------------------------------------------------------
// Docks

ChartProfile SensorWindow::oChartProfile() const
{
    ChartProfile profile;
    profile.observationDock = false;
    profile.dockToggleActions = false;
    profile.valueGroup = "Counters";
    profile.statusGroup = "States";
    profile.rowRules = {ChartProfile::oRule("n", ChartProfile::RowKind::Value),
                        ChartProfile::oStatusRule(-1, ":/newPrefix/icons/circle_grey.svg")};
    return profile;
}

void SensorWindow::vShowInitialRows()
{
    for (int row = 0; row < IskelProcessData::Counters; ++row) {
        if (QTreeWidgetItem* item = poProcessDataItem(row))
            item->setText(ValueColumn, QStringLiteral(" 0"));
    }
    const auto rowAt = [this](int row) { return poProcessDataItem(row); };
    for (const IoLinkStatusRows::Bit& bit : IskelProcessData::oStateTable())
        IoLinkStatusRows::vShowRow(rowAt(bit.nRow), "Off", bit.pcOffIcon);
}

void SensorWindow::vRetranslateDocks()
{
    IoLinkChartWindow::vRetranslateDocks();
    // Rows 4 to 7 say "Off" until the next status comes; the counters and the limit row keep
    // what they show.
    const auto rowAt = [this](int row) { return poProcessDataItem(row); };
    for (const IoLinkStatusRows::Bit& bit : IskelProcessData::oStateTable()) {
        if (bit.nRow > IskelProcessData::FirstStateRow)
            IoLinkStatusRows::vShowRow(rowAt(bit.nRow), "Off", bit.pcOffIcon);
    }
}

// ---------------------------------------------------------------------------------------------
// Identification and the status poll

bool SensorWindow::bIdentifySensor()
{
    const IoLinkAnswer::Fetched fetched = oReadProductName();
    if (!fetched.bOk())
        return false;
    return IoLinkProductPrefix::bMatches(IoLinkAnswer::oText(fetched.oValue), QString::fromStdString(sensor().id()),
                                         IdentityCharacters);
}

bool SensorWindow::bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                                const IoLinkAnswer::Fetched& fetched)
{
    if (PropertyAccess(this).eKind(property) != PropertyAccess::Kind::Text || !fetched.bOk())
        return IoLinkChartWindow::bTakeReading(property, address, fetched);
    const QString id = property->propertyId();
    vTakeSensorValue(id, IoLinkAnswer::oText(fetched.oValue));
    const int least = IoLinkServiceFrames::bIsTag(id) ? 1 : 2;
    if (fetched.oValue.size() - fetched.oValue.count('\0') < least)
        vQueueRetry(id);
    return true;
}

void SensorWindow::vSensorIdentified()
{
    m_oCountdown.vSetSelector(IskelPollCycle::Start);
}

IoLinkQueryCycle::Request SensorWindow::oNextRequest()
{
    m_nAnsweredStep = m_oCountdown.nSelector();
    const bool writeMode = form()->actionWritePermanent->isChecked();
    return m_oCountdown.oNextOf(IskelPollCycle::oSteps(), [writeMode](bool inWriteMode) { return inWriteMode && writeMode; },
                                IskelPollCycle::Restart);
}

bool SensorWindow::bAnswerFits(const QByteArray& answer) const
{
    // Process data may answer any request of the cycle.
    return answer.size() == IskelProcessData::AnswerBytes
           || m_oCountdown.bAnswerFits(answer, oExchangeSchedule().nFetchLeadBase);
}

void SensorWindow::vTakeAnswer(const QByteArray& answer)
{
    if (answer.size() == IskelProcessData::AnswerBytes) {
        if (m_nAnsweredStep != IskelPollCycle::ProcessDataHidden)
            vShowProcessData(answer);
        return;
    }
    const IskelPollCycle::Fetched* fetched = IskelPollCycle::poFetchedAt(m_nAnsweredStep);
    qint64 value = 0;
    if (!fetched || m_bValueSelected || !form()->actionWritePermanent->isChecked()
        || !IskelPollCycle::bDecode(*fetched, answer, &value))
        return;
    vTakeSensorValue(QLatin1String(fetched->pcId), value);
}

void SensorWindow::vShowProcessData(const QByteArray& answer)
{
    IskelProcessData::Reading reading;
    if (!isOnline() || !IskelProcessData::bDecode(answer, &reading))
        return;
    for (int row = 0; row < IskelProcessData::Counters; ++row) {
        if (QTreeWidgetItem* item = poProcessDataItem(row))
            item->setText(ValueColumn, oIndentText(QString::number(reading.anCounters[row])));
    }
    const auto rowAt = [this](int row) { return poProcessDataItem(row); };
    IoLinkStatusRows::bShow(rowAt, IskelProcessData::oStateTable(), reading.nStates);
}

// ---------------------------------------------------------------------------------------------
// The value lock and the access rule

void SensorWindow::vItemSelected(QtBrowserItem* item)
{
    if (item && IskelPollCycle::bPolledValue(item->property()->propertyId()))
        m_bValueSelected = true;
}

void SensorWindow::prepareForDelayChange(QtProperty* property, const QVariant& value)
{
    if (property && isOnline())
        m_bValueSelected = false;
    IoLinkChartWindow::prepareForDelayChange(property, value);
}

void SensorWindow::vAfterReadAction()
{
    m_oCountdown.vSetSelector(IskelPollCycle::AfterReadAll);
}

void SensorWindow::vAfterFactoryReset()
{
    m_oCountdown.vSetSelector(IskelPollCycle::Start);
    m_bValueSelected = false;
}

void SensorWindow::vUpdateAccessDependencies()
{
    PropertyAccess tree(this);
    const QPair<const char*, const char*> rules[] = {{"SensitivityAccess", "SensitivityValue"},
                                                     {"OutputTimeDelayAccess", "OutputTimeDelayValue"}};
    for (const auto& rule : rules) {
        QtProperty* access = tree.poProperty(QLatin1String(rule.first));
        if (QtProperty* value = tree.poProperty(QLatin1String(rule.second)))
            value->setEnabled(access && tree.nValue(access) == IoLinkAccessItem);
    }
}

// ---------------------------------------------------------------------------------------------
// Writes, reads and settings files

bool SensorWindow::bTakesPendingChanges(const Changes& changes)
{
    using System = IoLinkServiceFrames::SystemCommand;
    for (const auto& change : changes) {
        const QString id = change.first->propertyId();
        if (PropertyAccess(this).eKind(change.first) != PropertyAccess::Kind::Button)
            continue;
        if (id == QLatin1String("SensorRestart")) {
            vRestoreFactorySettings();
            return true;
        }
        System command = System::DeviceReset;
        if (!IoLinkDeviceCommand::bButtonCommand(id, &command))
            continue;
        // A fetch first, two polls before and three after the command, then 02 52 25.
        IoLinkDeviceCommand::Pacing pacing = IoLinkDeviceCommand::oPacing(command);
        pacing.nPollsBefore = 2;
        pacing.nPollsAfter = 3;
        pacing.nPauseBeforeMs = 200;
        pacing.nPauseAfterMs = 200;
        pacing.nClosingPauseMs = 200;
        bRunDeviceCommand(command, pacing, ProgressDeviceCommand);
        return true;
    }
    return false;
}

void SensorWindow::vAfterPendingWrites(const Changes& changes)
{
    bool polled = false;
    for (const auto& change : changes)
        polled = polled || IskelPollCycle::bPolledValue(change.first->propertyId());
    if (!polled)
        return;
    QtTreePropertyBrowser* browser = poPropertyBrowser();
    for (QtBrowserItem* item : browser->topLevelItems())
        browser->setCurrentItem(item);
    m_bValueSelected = false;
}

bool SensorWindow::bWrittenByWriteAll(const QString& id) const
{
    if (id.contains(QLatin1String("ReadOnly")) || id.contains(QLatin1String("DEVICEBUTTON")))
        return false;
    return IoLinkChartWindow::bWrittenByWriteAll(id);
}

ChartSettingsFile::Profile SensorWindow::oSettingsProfile()
{
    ChartSettingsFile::Profile profile;
    profile.oPluginId = QStringLiteral("IoLinkIskelfamily");
    profile.nDoubleDecimals = 0;
    return profile;
}

} // namespace Core
} // namespace CorvelSensorPlugin
