// Brena's window: the reads of the curtain's values and the writes of its edits.
#include "plugins/IoLinkBrenafamily/SensorWindow.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "BrenaWindowParts.h"

#include "plugins/IoLinkBrenafamily/AssistantManager.h"
#include "plugins/IoLinkBrenafamily/BrenaDeviceView.h"
#include "plugins/IoLinkBrenafamily/BrenaPopups.h"
#include "plugins/IoLinkBrenafamily/BrenaProgress.h"
#include "plugins/IoLinkBrenafamily/BrenaSettingsFile.h"
#include "plugins/framework/core/WindowStateFile.h"
#include "plugins/framework/widgets/BusyCursor.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/session/SessionWork.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "plugins/framework/iolink/IoLinkSchedule.h"
#include "plugins/framework/iolink/IoLinkSessionExchange.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/iolink/IoLinkConnectCheck.h"
#include "plugins/framework/iolink/IoLinkExchange.h"
#include "plugins/framework/iolink/IoLinkServiceFrames.h"
#include "plugins/framework/iolink/IoLinkValue.h"
#include "plugins/framework/iolink/IoLinkFrame.h"
#include "morlix/Globals.h"
#include "morlix/PortSettings.h"
#include "morlix/SensorBasic.h"
#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/ConnectionStatus.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

constexpr int ReadBackPauseMs = 70;
constexpr quint16 NoTeachValue = 0x8035;
constexpr int StatusMessageMs = 1500;

// Parameters whose value the device changes along with the one written: read back after it.
QStringList oReadBackIds(const QString& id)
{
    if (id == QLatin1String("DisplayMode"))
        return {QStringLiteral("Mode")};
    if (id == QLatin1String("Muting") || id == QLatin1String("MutingCustom"))
        return {QStringLiteral("Wiederanlaufsperre")};
    if (id == QLatin1String("Kaskadierung"))
        return {QStringLiteral("Muting"), QStringLiteral("Bandstopp"), QStringLiteral("MutingEnable"),
                QStringLiteral("Richtungsvorgabe"), QStringLiteral("MutingendeFreiwerden"),
                QStringLiteral("PartiellesMuting"), QStringLiteral("FullMutingEnable"), QStringLiteral("Lamp"),
                QStringLiteral("Override")};
    return {};
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Reads

bool SensorWindow::bReadParameter(const QString& id, bool showUi)
{
    DeviceSession::PollPause paused(poSession());
    QtProperty* property = PropertyAccess(this).poProperty(id);
    const IoLinkFrame::Address* address = poAddress(id);
    m_eLastRead = IoLinkAnswer::Status::Missed;
    if (!property || !address)
        return false;
    IoLinkExchange exchange(&m_oTransport, BrenaRules::oSchedule());
    const IoLinkAnswer::Fetched fetched = exchange.oRead(*address, showUi);
    m_eLastRead = fetched.eStatus;
    if (fetched.eStatus == IoLinkAnswer::Status::DeviceError)
        qInfo() << "Reading" << id << "failed with IO-Link error" << IoLinkAnswer::oErrorText(fetched.nErrorCode);
    if (!fetched.bOk())
        return false;
    const PropertyAccess::Kind kind = PropertyAccess(this).eKind(property);
    const QByteArray bytes = fetched.oValue.right(address->nValueBytes());
    QVariant value;
    switch (kind) {
    case PropertyAccess::Kind::Enum:
        value = BrenaRules::nEnumFromDevice(id, IoLinkAnswer::nNumber(bytes, address->nValueBytes(), false),
                                            m_oVariantName);
        break;
    case PropertyAccess::Kind::Text:
        if (BrenaRules::bIsPassword(id) || !m_bStringUpdates)
            return true;
        if (id == QLatin1String("TeachReadOnly")) {
            if (!m_bTeachRunning)
                return true;
            const qint64 taught = IoLinkAnswer::nNumber(fetched.oValue, 2, false);
            m_poTeachValueEdit->setText(taught == NoTeachValue ? QStringLiteral("-") : QString::number(taught));
            return true;
        }
        value = IoLinkAnswer::oText(bytes);
        break;
    case PropertyAccess::Kind::Button:
    case PropertyAccess::Kind::None:
        return false;
    default:
        value = IoLinkValue::oFromDevice(kind, bytes, *address, kind == PropertyAccess::Kind::Double ? 0.01 : 0.0);
        break;
    }
    vSetPropertyValue(property, value);
    m_oParameters.vAccept(id, PropertyAccess(this).oValue(property));
    if (id == QLatin1String("SensorNumberReadOnly"))
        vApplySensorNumber(value.toString());
    else if (id == QLatin1String("SystemRevisionReadOnly") && m_oDeviceLetter != value.toString()) {
        // The rows that depend on the device letter follow it.
        m_oDeviceLetter = value.toString();
        vApplySensorNumber(oPropertyValue(QStringLiteral("SensorNumberReadOnly")).toString());
    }
    else if (id == QLatin1String("ProcessDataType"))
        m_poView->vSetProcessDataType(value.toInt());
    return true;
}

void SensorWindow::vApplySensorNumber(const QString& text)
{
    m_nSensorNumber = BrenaRules::nModelNumber(text);
    m_oVariantName = BrenaRules::oVariantName(oFamilyCode(), m_nSensorNumber);
    const BrenaRules::Visibility visibility = BrenaRules::oModelVisibility(
        oFamilyCode(), QString::fromStdString(sensor().name()), m_nSensorNumber, m_oDeviceLetter);
    {
        TreeHandlingGuard quiet(this);
        for (const QString& id : visibility.oShown)
            SensorWindowBase::vSetPropertyVisible(id, true);
        for (const QString& id : visibility.oHidden)
            SensorWindowBase::vSetPropertyVisible(id, false);
    }
    m_bMutingEnabled = visibility.bMuting;
    m_bBlankingEnabled = visibility.bBlanking;
    vApplySignalOutputItems();
    const bool simple = m_nSensorNumber <= BrenaRules::ModelSimpleMaximum;
    ui->teachInToolBar->setVisible(!simple);
    m_poView->vSetDetailRowsVisible(!simple);
    if (simple)
        m_poView->vSetBeams(QVector<bool>(m_poView->nBeamCount(), true));
    vUpdateDependencies(QString());
}

void SensorWindow::vResetMutingParameters()
{
    // A new muting mode starts from its sub-parameters' first items (the device does the same).
    const PropertyAccess access(this);
    TreeHandlingGuard quiet(this);
    for (const char* id : {"Bandstopp", "Mutingdauer", "MutingEnable", "Richtungsvorgabe", "MutingendeFreiwerden",
                           "PartiellesMuting", "FullMutingEnable", "Override", "Lamp"}) {
        QtProperty* property = access.poProperty(QString::fromLatin1(id));
        if (property && access.eKind(property) == PropertyAccess::Kind::Enum)
            access.vSetValue(property, 0);
    }
}

void SensorWindow::vUpdateDependencies(const QString& changedId)
{
    const PropertyAccess access(this);
    QHash<QString, int> values;
    for (const char* id : {"Kaskadierung", "Muting", "MutingCustom", "Mode", "PartiellesMuting", "FullMutingEnable"}) {
        if (QtProperty* property = access.poProperty(QString::fromLatin1(id)))
            values.insert(QString::fromLatin1(id), access.oValue(property).toInt());
    }
    const BrenaRules::Dependencies rules = BrenaRules::oDependencies(changedId, values, m_nSensorNumber, m_bMutingEnabled,
                                                                     m_bBlankingEnabled, m_oDeviceLetter);
    TreeHandlingGuard quiet(this);
    for (const QString& id : rules.oShown)
        SensorWindowBase::vSetPropertyVisible(id, true);
    for (const QString& id : rules.oHidden)
        SensorWindowBase::vSetPropertyVisible(id, false);
    for (const auto& value : rules.oValues) {
        if (QtProperty* property = access.poProperty(value.first))
            access.vSetValue(property, value.second);
    }
    if (rules.nReducedResolutionMaximum > 0) {
        if (QtProperty* property = access.poProperty(QStringLiteral("ReducedResolutionVal")))
            poIntManager()->setMaximum(property, rules.nReducedResolutionMaximum);
    }
}

bool SensorWindow::bReadBeamCount()
{
    DeviceSession::PollPause paused(poSession());
    IoLinkFrame::Address address;
    address.nIndex = BrenaRules::nBeamCountIndex();
    address.nSize = 7;
    IoLinkExchange exchange(&m_oTransport, BrenaRules::oSchedule());
    const IoLinkAnswer::Fetched fetched = exchange.oRead(address, true);
    if (!fetched.bOk() || fetched.oValue.isEmpty())
        return false;
    m_nBeamCount = int(IoLinkAnswer::nNumber(fetched.oValue, address.nValueBytes(), false));
    if (m_nBeamCount != m_poView->nBeamCount())
        m_poView->vBuildBeamRows(m_nBeamCount);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Edits and writes

void SensorWindow::prepareForDelayChange(QtProperty* property, const QVariant& value)
{
    if (!property)
        return;
    if (!m_poEditCursor)
        m_poEditCursor.reset(new BusyCursor);
    SensorWindowBase::prepareForDelayChange(property, value);
}

bool SensorWindow::bBeforeSendingEdits()
{
    // Whatever happens to the edits, the edit's wait cursor ends with this send.
    m_poSendCursor = std::move(m_poEditCursor);
    {
        DeviceSession::PollPause paused(poSession());
        Pause::sleep(100);
    }
    if (isOnline())
        return true;
    m_poSendCursor.reset();
    return false;
}

void SensorWindow::vAfterSendingEdits()
{
    if (poSession()->bOnline())
        queryStatusDataSimple();
    m_poSendCursor.reset();
}

SessionExchange::Reply SensorWindow::oWriteEdit(const QString& id, const QVariant& value)
{
    QtProperty* property = PropertyAccess(this).poProperty(id);
    const SessionExchange::Reply reply =
        IoLinkParameters::oEditReply(property ? eWrite(property, value) : IoLinkParameters::Outcome::NotWritable);
    if (!property || !isOnline())
        return reply;
    if (id == QLatin1String("Muting") || id == QLatin1String("MutingCustom"))
        vResetMutingParameters();
    vUpdateDependencies(id);
    if (id == QLatin1String("ProcessDataType"))
        m_poView->vSetProcessDataType(PropertyAccess(this).oValue(property).toInt());
    return reply;
}

IoLinkParameters::Outcome SensorWindow::eWrite(QtProperty* property, const QVariant& value)
{
    const QString id = property->propertyId();
    if (BrenaRules::bIsPassword(id)) {
        // Its result is told the password's own way.
        vWritePassword(property, value);
        return IoLinkParameters::Outcome::NotWritable;
    }
    IoLinkExchange exchange(&m_oTransport, BrenaRules::oSchedule());
    const IoLinkParameters::Outcome outcome = m_oParameters.eWrite(exchange, property, value);
    if (outcome != IoLinkParameters::Outcome::Written)
        return outcome;
    qint64 number = 0;
    QString error;
    bDeviceNumber(property, value, &number, &error);
    vReadBack(id, int(number));
    if (id == QLatin1String("TeachIn") && m_bTeachRunning)
        bReadParameter(QStringLiteral("TeachReadOnly"), false);
    else if (m_bTeachRunning)
        m_poTeachValueEdit->setText(QStringLiteral("-"));
    return outcome;
}

void SensorWindow::vWritePassword(QtProperty* property, const QVariant& value)
{
    const QString id = property->propertyId();
    // A password never stays in the tree.
    vSetPropertyValue(property, QString());
    const IoLinkFrame::Address* address = poAddress(id);
    qint64 number = 0;
    QString error;
    if (!address || !BrenaRules::bPasswordNumber(value.toString(), &number, &error)) {
        Utils::Prompt::warning(this, windowTitle(), text("The password was not sent: %1").arg(error));
        return;
    }
    const std::string frame = IoLinkFrame::oWriteParameter(*address, number, &error);
    if (frame.empty()) {
        Utils::Prompt::warning(this, windowTitle(), text("The password was not sent: %1").arg(error));
        return;
    }
    IoLinkExchange exchange(&m_oTransport, BrenaRules::oSchedule());
    const IoLinkExchange::Written written = exchange.oWrite(frame);
    const bool entry = id == QLatin1String("PasswordEntry");
    switch (BrenaRules::ePasswordReaction(written.bDone, written.nCode, m_nDeviceState)) {
    case BrenaRules::PasswordReaction::Accepted:
        if (entry) {
            vSetCategoriesEnabled(true);
            if (!m_bFactoryResetRunning)
                statusBar()->showMessage(text("Password entry successful"), Pause::scaled(StatusMessageMs));
        }
        // The device's values are read again once it has taken the password.
        m_nRestartReason = entry ? RestartPasswordEntry : RestartPasswordChange;
        m_oTeachValuesTimer.start();
        return;
    case BrenaRules::PasswordReaction::Denied:
        if (entry) {
            Utils::Prompt::information(this, windowTitle(), text("Access denied! Error code 8023"));
            bResyncMaster(false);
            return;
        }
        break;
    case BrenaRules::PasswordReaction::Incorrect:
        if (entry) {
            Utils::Prompt::information(this, windowTitle(), text("The entered password is incorrect. Please try again."));
            bResyncMaster(false);
            return;
        }
        break;
    case BrenaRules::PasswordReaction::Ignored:
        if (entry)
            return;
        break;
    case BrenaRules::PasswordReaction::Unanswered:
        Utils::Prompt::warning(this, windowTitle(),
                               text("The sensor did not answer the password: it was not checked. Please make sure the "
                                    "sensor is connected and try again."));
        return;
    case BrenaRules::PasswordReaction::Refused:
        break;
    }
    vReportWriteProblem(IoLinkParameters::oRefusalText(property->propertyName(), written.nCode));
}

void SensorWindow::vReadBack(const QString& id, int number)
{
    QStringList ids = oReadBackIds(id);
    if (id == QLatin1String("Wiederanlaufsperre")) {
        // The muting entry the tree shows.
        for (const QString& muting : {QStringLiteral("Muting"), QStringLiteral("MutingCustom")}) {
            if (bIsPropertyVisible(muting)) {
                ids << muting;
                break;
            }
        }
    }
    if (id == QLatin1String("Mode")) {
        ids << QStringLiteral("DisplayMode");
        if (m_oDeviceLetter != QLatin1String("A") && number == 2)
            ids << QStringLiteral("ReducedResolutionVal");
        else if (m_oDeviceLetter != QLatin1String("A") && number == 5)
            ids << QStringLiteral("FloatingBlankingValReadOnly");
    }
    for (int i = 0; i < ids.size() && isOnline(); ++i) {
        if (i > 0)
            Pause::sleep(ReadBackPauseMs);
        bReadParameter(ids.at(i), true);
    }
    if (id == QLatin1String("Mode"))
        bResyncMaster(false);
}

bool SensorWindow::bDeviceNumber(QtProperty* property, const QVariant& value, qint64* number, QString* error)
{
    const QString id = property->propertyId();
    const PropertyAccess::Kind kind = PropertyAccess(this).eKind(property);
    if (BrenaRules::bIsPassword(id))
        return BrenaRules::bPasswordNumber(value.toString(), number, error);
    if (kind == PropertyAccess::Kind::Enum) {
        *number = BrenaRules::nEnumToDevice(id, value.toInt(), m_oVariantName);
        return true;
    }
    return IoLinkValue::bToDevice(kind, value, kind == PropertyAccess::Kind::Double ? 0.01 : 0.0, number, error);
}

void SensorWindow::vSetPropertyValue(QtProperty* property, const QVariant& value)
{
    vSetPropertyValueQuietly(property, value);
}

void SensorWindow::vReportWriteProblem(const QString& text)
{
    Utils::Prompt::warning(this, windowTitle(), text);
}

void SensorWindow::textEdited(QString typed)
{
    SensorWindowBase::textEdited(typed);
    m_bTextEdited = true;
}

void SensorWindow::vTextEditFinished()
{
    if (!m_bTextEdited)
        return;
    m_bTextEdited = false;
    QtProperty* property = m_poCurrentProperty;
    if (!property || !isOnline())
        return;
    const QString typed = oEditedText();
    QString error;
    qint64 number = 0;
    if (BrenaRules::bIsPassword(property->propertyId()) && !BrenaRules::bPasswordNumber(typed, &number, &error)) {
        // Nothing goes to the device; the typed text does not stay.
        vSetPropertyValue(property, QString());
        Utils::Prompt::warning(this, windowTitle(), text("The password was not sent: %1").arg(error));
        return;
    }
    prepareForDelayChange(property, typed);
}

} // namespace Core
} // namespace CorvelSensorPlugin
