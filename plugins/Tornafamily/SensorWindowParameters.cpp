// Torna's window: the reads and writes of its parameter block, its commands and the factory
// settings.
#include "plugins/Tornafamily/SensorWindow.h"
#include "TornaWindowParts.h"

#include "plugins/Tornafamily/TornaDeviceTypes.h"
#include "plugins/Tornafamily/TornaSenderUi.h"
#include "plugins/Tornafamily/TornaWriteModeBlink.h"

#include "plugins/framework-alt/catalogue/SecondBuildEntry.h"
#include "plugins/framework-alt/settingsfile/SecondBuildSettingsFile.h"
#include "plugins/framework/catalogue/CatalogueNumbers.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "plugins/framework/core/WindowStateFile.h"
#include "plugins/framework/nfc/NfcReaderChannel.h"
#include "plugins/framework/nfc/NfcRegisterBlock.h"
#include "plugins/framework/nfc/NfcSessionExchange.h"
#include "plugins/framework/plugin/SensorInterface.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/session/SessionPolicy.h"
#include "plugins/framework/session/SessionWork.h"
#include "plugins/framework/widgets/ConnectionSwitchDialog.h"
#include "plugins/framework/widgets/EnumComboBoxItemDelegate.h"
#include "plugins/framework/widgets/HelpPageBox.h"
#include "morlix/Globals.h"
#include "utils/ConnectionStatus.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"

#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtTreePropertyBrowser.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>
#include <QComboBox>
#include <QDockWidget>
#include <QEvent>
#include <QGridLayout>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QToolBar>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// The command register's codes: the block was written (closing), blink, restore the factory
// settings, update.
enum CommandCode { kClosingCode = 1, kBlinkCode = 3, kFactoryResetCode = 4, kUpdateCode = 5 };
constexpr int kUpdatePauseMs = 500;
// The factory reset is done once the command register's answer byte reads 0; it is read this
// often.
constexpr int kFactoryResetReads = 3;
// A block that does not come whole is read this often before the read gives up.
constexpr int kBlockReads = 4;
// writeAllProperties: each property's rules, then this pause.
constexpr int kReplayPauseMs = 100;
// A block read first reads the tag's identity again, this often until it comes.
constexpr int kIdentityReads = 3;

} // namespace

TornaParameterBlock::Context SensorWindow::oBlockContext() const
{
    TornaParameterBlock::Context context;
    context.nDeviceType = m_nDeviceType;
    context.oModelNumber = m_poExchange->oModelNumber();
    context.bPotiDevice = TornaDeviceTypes::bPotiDevice(context.nDeviceType);
    context.bWakeOnBzPin = m_bWakeOnBzPin;
    context.fValue = [this](const QString& id) { return PropertyAccess(this).nValue(id); };
    context.fShown = [this](const QString& id) { return bIsPropertyVisible(id); };
    // The whole tree's gated steps follow the visibility map (a settings file's, or 1 for every
    // row built), not what the rows show now.
    context.fGated = [this](const QString& id) { return m_oVisibilityMap.value(id, 0) > 0; };
    return context;
}

void SensorWindow::vApplyEffects(const TornaParameterBlock::Effects& effects)
{
    const PropertyAccess tree(this);
    for (auto it = effects.oValues.constBegin(); it != effects.oValues.constEnd(); ++it) {
        if (QtProperty* property = tree.poProperty(it.key()))
            vSetPropertyValueQuietly(property, it.value());
    }
    if (effects.oValues.contains(QStringLiteral("pinWakeOnBzPin")))
        m_bWakeOnBzPin = effects.oValues.value(QStringLiteral("pinWakeOnBzPin")) != 0;
    for (auto it = effects.oShown.constBegin(); it != effects.oShown.constEnd(); ++it) {
        if (tree.bHas(it.key()))
            vSetPropertyVisible(it.key(), it.value());
    }
    for (auto it = effects.oEnabled.constBegin(); it != effects.oEnabled.constEnd(); ++it)
        tree.vEnable(it.key(), it.value());
    if (effects.bBrakingLock)
        vApplyBreakingModeLock();
}

bool SensorWindow::bReadParameterBlock()
{
    if (!m_bConnected)
        return false;
    SessionWork::Scope working(work(), SessionWork::oReading());
    // The tag on the reader may be another one since the last read: its identity first.
    if (!bReadIdentityAgain())
        return false;
    QByteArray block;
    for (int read = 0; read < kBlockReads && block.size() != TornaParameterBlock::nSize; ++read) {
        if (work() && work()->bStopRequested())
            return false;
        block = m_poBlock->oRead();
    }
    // A block that did not come whole leaves the tree as it was.
    if (block.size() != TornaParameterBlock::nSize || !m_bConnected)
        return false;
    QStringList order;
    for (QtProperty* property : oCollectSubProperties(poRootProperty()))
        order << property->propertyId();
    vApplyEffects(TornaParameterBlock::oDecode(block, order, oBlockContext()));
    // Block forwarding keeps the jam monitoring off: a tag holding both gets it cleared.
    const PropertyAccess tree(this);
    if (tree.nValue(QStringLiteral("blockForwarding")) > 0 && tree.nValue(QStringLiteral("jamMonitoring")) > 0) {
        vSetPropertyValueQuietly(tree.poProperty(QStringLiteral("jamMonitoring")), 0);
        tree.vEnable(QStringLiteral("jamMonitoring"), false);
        if (poAction("actionWrite_Mode")->isChecked())
            m_poSession->eWrite(QStringLiteral("jamMonitoring"), 0);
    }
    vApplyPotiFunction();
    return true;
}

bool SensorWindow::bReadIdentityAgain()
{
    bool identified = false;
    for (int read = 0; read < kIdentityReads && !identified; ++read) {
        if ((work() && work()->bStopRequested()) || !m_bConnected)
            return false;
        identified = m_poExchange->bReadIdentity(nullptr);
    }
    if (!identified)
        return false;
    if (m_poExchange->nDeviceType() != m_nDeviceType) {
        m_nDeviceType = m_poExchange->nDeviceType();
        if (!m_bSettingsLoaded)
            vApplySensorType(m_nDeviceType);
        updateWindowTitle();
    }
    return true;
}

SessionExchange::Reply SensorWindow::oWriteParameter(const QString& id, const QVariant& value)
{
    SessionExchange::Reply reply;
    TornaParameterBlock::Context context = oBlockContext();
    const int jamBefore = m_nJamBeforeForwarding;
    m_nJamBeforeForwarding = -1;
    if (id == QLatin1String("blockForwarding") && jamBefore > 0) {
        const auto treeValue = context.fValue;
        context.fValue = [treeValue, jamBefore](const QString& key) {
            return key == QLatin1String("jamMonitoring") ? jamBefore : treeValue(key);
        };
    }
    // Nothing lies on the reader: the change waits for the next tag (its whole write takes the
    // tree's jam monitoring time of 0).
    if (!m_bTagPresent) {
        reply.eResult = SessionExchange::Result::Done;
        return reply;
    }
    const QScopedValueRollback<bool> noWaiter(m_bRunnerUi, false);
    vStartWriting();
    QByteArray block = m_poBlock->oRead();
    TornaParameterBlock::Effects effects;
    if (block.size() != TornaParameterBlock::nSize) {
        reply.eResult = SessionExchange::Result::Unanswered;
        vTransferDone(false);
        return reply;
    }
    if (!TornaParameterBlock::bApplyEdit(id, value.toInt(), context, &block, &effects, &reply.oProblem)) {
        reply.eResult = SessionExchange::Result::Refused;
        vTransferDone(false);
        return reply;
    }
    TornaParameterBlock::vSetCrc(&block);
    const NfcRegisterBlock::Outcome outcome = m_poBlock->eWrite(block, true, kClosingCode);
    vApplyEffects(effects);
    vTransferDone(outcome == NfcRegisterBlock::Outcome::Done);
    if (outcome == NfcRegisterBlock::Outcome::Done) {
        reply.eResult = SessionExchange::Result::Done;
    } else {
        reply.eResult = SessionExchange::Result::Refused;
        reply.oProblem = outcome == NfcRegisterBlock::Outcome::Failed
                             ? tr("the reader could not write the tag.")
                             : tr("the sensor did not confirm the transmission.");
    }
    return reply;
}

bool SensorWindow::bWriteAllParameters()
{
    if (!m_bConnected || !m_bTagPresent)
        return false;
    SessionWork::Scope working(work(), SessionWork::oWriting());
    const QScopedValueRollback<bool> noWaiter(m_bRunnerUi, false);
    m_poSender->vSetCompletionText(QString());
    m_poSender->vShowWriting();
    QByteArray block = m_poBlock->oRead();
    // The tag's type decides the block's steps: read again once the block has come.
    if (block.size() == TornaParameterBlock::nSize)
        bReadIdentityAgain();
    const PropertyAccess tree(this);
    QMap<QString, int> values;
    for (QtProperty* property : oCollectSubProperties(poRootProperty())) {
        const PropertyAccess::Kind kind = tree.eKind(property);
        if (kind == PropertyAccess::Kind::Bool || kind == PropertyAccess::Kind::Int || kind == PropertyAccess::Kind::Enum)
            values.insert(property->propertyId(), tree.nValue(property));
    }
    TornaParameterBlock::Effects effects;
    QString problem;
    bool confirmed = false;
    if (block.size() != TornaParameterBlock::nSize) {
        problem = tr("The sensor's parameters could not be read from the tag.");
    } else if (TornaParameterBlock::bApplyAll(values, oBlockContext(), &block, &effects, &problem)) {
        TornaParameterBlock::vSetCrc(&block);
        const NfcRegisterBlock::Outcome outcome = m_poBlock->eWrite(block, false, kClosingCode);
        confirmed = outcome == NfcRegisterBlock::Outcome::Done;
        vApplyEffects(effects);
        if (!confirmed)
            problem = outcome == NfcRegisterBlock::Outcome::Failed ? tr("The reader could not write the tag.")
                                                                   : tr("The sensor did not confirm the transmission.");
    }
    vTransferDone(confirmed);
    if (!confirmed) {
        m_poView->vTell(SessionView::Note::Warning, tr("The parameters were not written: %1").arg(problem));
        return false;
    }
    if (effects.bReadBack)
        bReadParameterBlock();
    return true;
}

void SensorWindow::vTransferDone(bool confirmed)
{
    if (!confirmed) {
        m_poSender->vHideNow();
        m_oCompletionText.clear();
        m_pcCompletionSource = nullptr;
        statusBar()->clearMessage();
        return;
    }
    m_bChangePending = false;
    m_pcCompletionSource = QT_TR_NOOP("Transmission successfully");
    m_oCompletionText = tr(m_pcCompletionSource);
    m_poSender->vSetCompletionText(m_oCompletionText);
    statusBar()->showMessage(m_oCompletionText);
    ++m_nSuccessSounds;
    QApplication::beep();
}

void SensorWindow::vStartWriting()
{
    m_pcCompletionSource = QT_TR_NOOP("writing...");
    m_oCompletionText = tr(m_pcCompletionSource);
    m_poSender->vSetCompletionText(QString());
    m_poSender->vShowWriting();
}

SessionExchange::Reply SensorWindow::oCommand(SessionExchange::Command command)
{
    SessionExchange::Reply reply;
    if (command != SessionExchange::Command::FactoryReset) {
        reply.eResult = SessionExchange::Result::Refused;
        reply.oProblem = tr("the sensor knows no such command");
        return reply;
    }
    // Success only when one of the command register's answers reads the reset as done; the block
    // is read back after the session's pause either way.
    const QScopedValueRollback<bool> noWaiter(m_bRunnerUi, false);
    vStartWriting();
    const bool done = m_poBlock->bCommand(kFactoryResetCode, true, 0, kFactoryResetReads);
    reply.eResult = done ? SessionExchange::Result::Done : SessionExchange::Result::Unanswered;
    vTransferDone(done);
    return reply;
}

void SensorWindow::vAutoConnect(QString port)
{
    const QPointer<SensorWindow> self(this);
    SensorWindowBase::vAutoConnect(port);
    if (self && m_bConnected)
        bReadAfterConnect();
}

bool SensorWindow::sendBlinkLed()
{
    if (!m_bConnected)
        return false;
    m_poBlock->bCommand(kBlinkCode, false);
    m_poBlock->nCommandAnswer();
    return true;
}

bool SensorWindow::bUpdateProp()
{
    if (!m_bConnected)
        return false;
    m_poBlock->bCommand(kUpdateCode, false);
    m_poBlock->nCommandAnswer();
    Utils::Platform::Pause::sleep(kUpdatePauseMs);
    return true;
}

bool SensorWindow::bUpdatePropAndReload()
{
    if (!m_bConnected || (work() && work()->bRunning()))
        return false;
    bUpdateProp();
    vReadPotiValues();
    // The countdown starts again once the reload has ended: polls answered during its pause
    // count for nothing.
    m_nCountdown = kReloadCountdown;
    return true;
}

void SensorWindow::vReadPotiValues()
{
    if (!m_bConnected)
        return;
    SessionWork::Scope working(work(), SessionWork::oReading());
    QByteArray block;
    for (int read = 0; read < kBlockReads && block.size() != TornaParameterBlock::nSize; ++read) {
        if ((work() && work()->bStopRequested()) || !m_bConnected)
            return;
        block = m_poBlock->oRead();
    }
    if (block.size() != TornaParameterBlock::nSize || !m_bConnected)
        return;
    QStringList order;
    for (QtProperty* property : oCollectSubProperties(poRootProperty()))
        order << property->propertyId();
    // Only what the potentiometer sets: its function, the distance and the delays (the braking
    // delay with its braking-mode row).
    const QStringList taken = QStringList{QStringLiteral("potiFunction"), QStringLiteral("switchingDistance")}
                              + TornaParameterBlock::oDelayIds();
    const TornaParameterBlock::Effects all = TornaParameterBlock::oDecode(block, order, oBlockContext());
    TornaParameterBlock::Effects effects;
    for (const QString& id : taken) {
        if (all.oValues.contains(id))
            effects.oValues.insert(id, all.oValues.value(id));
    }
    const QString braking = QStringLiteral("breakingMode");
    if (all.oShown.contains(braking))
        effects.oShown.insert(braking, all.oShown.value(braking));
    vApplyEffects(effects);
    vApplyPotiFunction();
}

void SensorWindow::writeAllProperties()
{
    const PropertyAccess tree(this);
    for (QtProperty* property : oCollectSubProperties(poRootProperty())) {
        const PropertyAccess::Kind kind = tree.eKind(property);
        if (kind != PropertyAccess::Kind::Enum && kind != PropertyAccess::Kind::Int
            && kind != PropertyAccess::Kind::Double && kind != PropertyAccess::Kind::Bool)
            continue;
        vApplyRules(property->propertyId(), tree.nValue(property));
        Utils::Platform::Pause::sleep(kReplayPauseMs);
    }
}

bool SensorWindow::bRestoreFactorySettings()
{
    if (!m_bConnected)
        return false;
    if (!m_bTagPresent) {
        Utils::Prompt::information(this, windowTitle(),
                                   tr("Please place the sensor on the reader: the factory settings were not restored."));
        return false;
    }
    m_nCountdown = kReloadCountdown;
    // Neither the reset nor its read-back shows the busy waiter over the progress window.
    const QScopedValueRollback<bool> noWaiter(m_bRunnerUi, false);
    return m_poSession->bFactoryReset();
}

} // namespace Core
} // namespace CorvelSensorPlugin
