#include "SensorWindow.h"

#include "OstraSessionExchange.h"
#include "plugins/IoLinkOstraGroup/zarko/ZarkoWindowPart.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/iolink/IoLinkRecordLayout.h"
#include "plugins/framework/iolink/IoLinkTimedProgress.h"
#include "plugins/framework/session/DeviceSession.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "protocol/OstraRecords.h"
#include "protocol/RfidProcessData.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const QString TagInformationLead = QStringLiteral("UIDReadOnly");

bool isTagInformation(const QString& id)
{
    static const QStringList ids = [] {
        QStringList list;
        for (const auto& entry : RfidProcessData::TagInformation().oProperties())
            list << entry.first;
        return list;
    }();
    return ids.contains(id);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The RFID head's records, buttons and tag information

bool SensorWindow::bDeviceRecord(QtProperty* property, const QVariant& value, QByteArray* data, QString* error)
{
    if (m_poZarko)
        return m_poZarko->bDeviceRecord(property, value, data, error);
    if (!m_poRfid)
        return false;
    const QString id = property->propertyId();
    const IoLinkRecordLayout::Record* record = OstraRecords::poRecordOf(id);
    if (!record) {
        // The head keeps its settings in records only: anything else has no frame to go in.
        qInfo("\"%s\" is in none of the head's records and is not written", qPrintable(id));
        return true;
    }
    if (OstraRecords::bIsSecurity(id) && !m_oPendingPassword) {
        *error = tr("Type the password to write the security settings.");
        return true;
    }
    const PropertyAccess tree(this);
    OstraRecords::bEncode(*record, [&](const QString& member) -> QVariant {
        if (member == PasswordId)
            return m_oPendingPassword.value_or(QString());
        if (member == id)
            return value;
        return oTreeValue(tree.poProperty(member));
    }, data, error);
    return true;
}

bool SensorWindow::bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                                const IoLinkAnswer::Fetched& fetched)
{
    if (m_poZarko)
        return m_poZarko->bTakeRead(m_oParameters, property, address, fetched);
    const QString id = property->propertyId();
    const IoLinkRecordLayout::Record* record = m_poRfid ? OstraRecords::poRecordOf(id) : nullptr;
    if (m_poRfid && isTagInformation(id)) {
        if (!fetched.bOk())
            return false;
        const QByteArray answer = QByteArray(1, char(IoLinkAnswer::HeaderBytes + fetched.oValue.size() - 1))
                                  + QByteArray(2, '\0') + fetched.oValue;
        if (!RfidProcessData::oDecodeTagInformation(answer))
            return false;
        vShowTagInformation(answer);
        return true;
    }
    if (!record)
        return m_oParameters.bTakePlain(property, address, fetched, DeviceScale);
    QMap<QString, QVariant> values;
    // No answer, an error or an answer of another length: every member keeps what it shows.
    if (!fetched.bOk() || !OstraRecords::bDecode(*record, fetched.oValue, &values))
        return false;
    const PropertyAccess tree(this);
    for (auto value = values.constBegin(); value != values.constEnd(); ++value) {
        if (QtProperty* member = tree.poProperty(value.key())) {
            vSetTreeValue(member, value.value());
            m_oParameters.vAccept(value.key(), oTreeValue(member));
        }
    }
    if (OstraRecords::bIsSecurity(id))
        vForgetPassword();
    return true;
}

QVariant SensorWindow::oTreeValue(QtProperty* property) const
{
    if (!property)
        return QVariant();
    // The password and hex-data entries have managers of their own.
    if (property->propertyManager() == m_poHexDataManager || property->propertyManager() == m_poPasswordManager)
        return static_cast<QtStringPropertyManager*>(property->propertyManager())->value(property);
    return PropertyAccess(this).oValue(property);
}

void SensorWindow::vSetTreeValue(QtProperty* property, const QVariant& value)
{
    if (property->propertyManager() == m_poHexDataManager || property->propertyManager() == m_poPasswordManager)
        static_cast<QtStringPropertyManager*>(property->propertyManager())->setValue(property, value.toString());
    else
        vSetPropertyValueQuietly(property, value);
}

bool SensorWindow::bReadByReadAll(const QString& id) const
{
    if (!m_poRfid)
        return true;
    if (isTagInformation(id))
        return id == TagInformationLead;
    const IoLinkRecordLayout::Record* record = OstraRecords::poRecordOf(id);
    return !record || record->oReadLead == id;
}

bool SensorWindow::bWrittenByWriteAll(const QString& id) const
{
    if (!m_poRfid)
        return true;
    const IoLinkRecordLayout::Record* record = OstraRecords::poRecordOf(id);
    // The security record only with a password typed since the connection: else it would set
    // the head's password to 0.
    return record && record->oWriteLead == id && (!OstraRecords::bIsSecurity(id) || m_oPendingPassword);
}

void SensorWindow::vShowTagInformation(const QByteArray& answer)
{
    const std::optional<RfidProcessData::TagInformation> information = RfidProcessData::oDecodeTagInformation(answer);
    if (!information || !m_poRfid)
        return;
    PropertyAccess tree(this);
    for (const auto& entry : information->oProperties()) {
        if (QtProperty* property = tree.poProperty(entry.first))
            vSetPropertyValueQuietly(property, entry.second);
    }
}

void SensorWindow::vHandleButton(const QString& id)
{
    const bool device = id == QLatin1String("DEVICEBUTTON");
    const bool location = id == QLatin1String("LOCATIONBUTTON");
    if (!isOnline() || (!device && !location))
        return;
    m_bButtonRunning = true;
    DeviceSession::PollPause paused(poSession());
    m_poProgress->vStart(device ? 420 : 100);
    // A command the head did not take is told in the button's name; the restart, once taken, reads
    // everything back (the window's read step) under the bar.
    const QString name = PropertyAccess(this).poProperty(id)->propertyName();
    poSession()->oRunCommand(device ? SessionExchange::Command::DeviceReset : SessionExchange::Command::LocatorOn, 0,
                             device, [this, name](const SessionExchange::Reply&) {
                                 return isOnline() ? IoLinkParameters::oRefusalText(
                                                         name, m_poSessionExchange->oLastButtonWrite().nCode)
                                                   : QString();
                             });
    m_poProgress->vStop();
    m_bButtonRunning = false;
}

void SensorWindow::vWriteModeToggled(bool on)
{
    // Writing switched back on: what was edited meanwhile goes to the head, every record whole.
    if (!on || !isOnline())
        return;
    m_poProgress->vStart(m_oFamily.nWriteAllProgress);
    bTransferAll(true);
    m_poProgress->vStop();
}

void SensorWindow::vRestoreFactorySettings()
{
    // The session asks (in the window's words, set with the session).
    if (!isOnline() || !poSession()->bAskFactoryReset())
        return;
    DeviceSession::PollPause paused(poSession());
    m_poProgress->vStart(m_oFamily.nFactoryResetProgress);
    // The master's factory reset, the pause, every parameter read back (whatever the answer).
    poSession()->bFactoryResetConfirmed();
    m_poProgress->vStop();
}

} // namespace Core
} // namespace CorvelSensorPlugin
