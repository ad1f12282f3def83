// The second build's serial window: identifying the sensor, connecting in either direction, the
// connection check and the baud rate, online and offline.
#include "plugins/framework-alt/serial/SecondBuildSerialWindow.h"

#include "plugins/framework/ascii/AsciiSessionExchange.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/core/WindowFlagGuard.h"
#include "plugins/framework/session/SessionWork.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/ConnectionStatus.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <QComboBox>
#include <QDebug>
#include <QMessageBox>
#include <QPointer>
#include <QToolBar>
#include <algorithm>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// The version answer's fields behind its "/": group and type.
constexpr std::size_t kGroupAt = 8;
constexpr std::size_t kTypeAt = 10;
// The firmware letter in the version answer's payload ("0V8M:1234") and in its frame.
constexpr std::size_t kFirmwareInPayload = 3;
constexpr std::size_t kFirmwareInAnswer = 6;

// The type field "0Y": a device whose type is not checked.
bool bAnyType(const AsciiAnswer& answer)
{
    const std::string& frame = answer.frame();
    return frame.size() >= kTypeAt + 2 && frame.compare(kTypeAt, 2, "0Y") == 0;
}

} // namespace

std::vector<int> SecondBuildSerialWindow::oIdentificationRates() const
{
    return sensor().baudRates();
}

SessionExchange::Identity SecondBuildSerialWindow::eIdentity(const AsciiAnswer& answer) const
{
    return eMatchGroupAndType(answer, sensor());
}

SessionExchange::Identity SecondBuildSerialWindow::eMatchGroupAndType(const AsciiAnswer& answer,
                                                                      const Morlix::SensorBasic& entry)
{
    if (answer.nFrameHex(kGroupAt) != entry.group())
        return SessionExchange::Identity::Other;
    if (bAnyType(answer))
        return SessionExchange::Identity::Matches;
    const std::vector<int>& types = entry.type();
    const int type = answer.nFrameHex(kTypeAt);
    if (type < 0 || std::find(types.begin(), types.end(), type) == types.end())
        return SessionExchange::Identity::Other;
    return SessionExchange::Identity::Matches;
}

bool SecondBuildSerialWindow::bWorkEnded() const
{
    return work() && work()->bEndedByUser();
}

bool SecondBuildSerialWindow::bConnectSensor()
{
    return bConnectToSensor();
}

bool SecondBuildSerialWindow::bConnectToSensor()
{
    if (!poChannel())
        return false;
    QPointer<SecondBuildSerialWindow> self(this);
    SessionExchange* family = poFamilyExchange();
    const int rounds = m_bAutoConnecting ? 1 : qMax(1, nIdentificationRounds());
    SessionExchange::Identity identity = SessionExchange::Identity::Unanswered;
    for (int round = 0; round < rounds; ++round) {
        identity = family ? family->eIdentify() : m_poExchange->eIdentify();
        if (!self)
            return false;
        if (identity != SessionExchange::Identity::Unanswered || bWorkEnded())
            break;
        qDebug().noquote() << "Connecting repetated";
    }
    if (identity == SessionExchange::Identity::Unanswered) {
        m_bConnected = false;
        // A connect the user ended goes offline untold: nothing was found out about the sensor.
        if (!bWorkEnded())
            vTellNoSensor(tr("Connecting to sensor..."), false);
        return false;
    }
    if (family) {
        // A protocol without the version answer's firmware letter.
        m_oIdentification.clear();
        m_oFirmware.clear();
        if (identity == SessionExchange::Identity::Other) {
            vTellMismatch();
            return false;
        }
        vFamilyIdentified();
        return true;
    }
    const AsciiAnswer& answer = m_poExchange->versionAnswer();
    const std::string& frame = answer.frame();
    m_oIdentification = frame.size() > kFirmwareInAnswer ? frame.substr(kFirmwareInAnswer, 1) : std::string();
    const std::string& payload = answer.payload();
    m_oFirmware = payload.size() > kFirmwareInPayload ? QString::fromLatin1(payload.substr(kFirmwareInPayload, 1).c_str())
                                                      : QString();
    if (identity == SessionExchange::Identity::Other) {
        m_oFirmware.clear();
        vTellMismatch();
        return false;
    }
    if (!bAnyType(answer))
        vIdentified(answer);
    return true;
}

void SecondBuildSerialWindow::vTellMismatch()
{
    m_bConnected = false;
    vTellNoSensor(tr("Connecting to sensor..."), true);
}

int SecondBuildSerialWindow::nChooseConnectionDirection()
{
    const int direction = nAskConnectionDirection();
    if (direction == 2) {
        const QMessageBox::StandardButton answer =
            Utils::Prompt::message(this, QMessageBox::Information, tr("Kalvio"),
                                   tr("Sensor settings will be overwritten with the ones from PC"),
                                   QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
        return answer == QMessageBox::Ok ? 2 : 0;
    }
    return direction == 1 ? 1 : 0;
}

bool SecondBuildSerialWindow::bReadAllFromSensor()
{
    return bShowConnected(bReadAll(), true);
}

bool SecondBuildSerialWindow::bWriteAllToSensor()
{
    return bShowConnected(bTransferToSensor(), true);
}

bool SecondBuildSerialWindow::bShowConnected(bool transferred, bool told)
{
    QPointer<SecondBuildSerialWindow> self(this);
    if (!transferred || !isOnline()) {
        vDisconnect();
        data()->poPortCombo->setCurrentIndex(0);
        vSetPreviousPortIndex(0);
        vShowOffline();
        return false;
    }
    m_bConnected = true;
    m_bShowBaud = true;
    m_poConnectionStatus->setConnected(true);
    m_poOperationsBar->setEnabled(true);
    updateWindowTitle();
    if (told)
        Utils::Prompt::information(this, tr("Sensor connections..."), tr("Successfuly connected ... "), QMessageBox::Ok);
    return self;
}

void SecondBuildSerialWindow::vShowOffline()
{
    m_bConnected = false;
    m_bShowBaud = false;
    m_oFirmware.clear();
    m_poConnectionStatus->setConnected(false);
    m_poOperationsBar->setEnabled(false);
    if (auto* liveData = findChild<QAction*>(QStringLiteral("actionEnable_live_data")))
        liveData->setChecked(false);
    updateWindowTitle();
}

void SecondBuildSerialWindow::actionConnectSensor(int state)
{
    if (state <= 1)
        vShowOffline();
    QPointer<SecondBuildSerialWindow> self(this);
    SerialSensorWindow::actionConnectSensor(state);
    if (!self)
        return;
    if (!isOnline())
        vShowOffline();
}

void SecondBuildSerialWindow::vAutoConnect(QString port)
{
    vShowOffline();
    QPointer<SecondBuildSerialWindow> self(this);
    {
        const WindowFlagGuard autoConnecting(this, &m_bAutoConnecting);
        SerialSensorWindow::vAutoConnect(port);
    }
    if (!self)
        return;
    if (isOnline())
        bShowConnected(bReadAll(), false);
    else
        vShowOffline();
}

bool SecondBuildSerialWindow::bCheckConnection()
{
    QPointer<SecondBuildSerialWindow> self(this);
    if (bConnectToSensor())
        return true;
    if (self)
        vGiveUpConnection();
    return false;
}

SessionExchange::Reply SecondBuildSerialWindow::oChangeBaudRate(const std::function<SessionExchange::Reply()>& send)
{
    SessionExchange::Reply reply;
    reply.eResult = SessionExchange::Result::Done;
    if (Utils::Prompt::message(this, QMessageBox::Information, tr("Kalvio"),
                               tr("The new baud rate is activated after the power supply voltage is applied anew and "
                                  "reconnected with Kalvio."),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes) {
        vShowBaudRate();
        return reply;
    }
    reply = send();
    // Asked once: a change that was not confirmed is told, not tried again.
    reply.bTold = !reply.bDone();
    if (reply.bDone())
        vGiveUpConnection();
    else
        vShowBaudRate();
    return reply;
}

SessionExchange::Reply SecondBuildSerialWindow::oReplyOf(const AsciiAnswer& answer)
{
    SessionExchange::Reply reply;
    reply.eResult = answer.bMatched()   ? SessionExchange::Result::Done
                    : answer.bArrived() ? SessionExchange::Result::Refused
                                        : SessionExchange::Result::Unanswered;
    return reply;
}

void SecondBuildSerialWindow::vShowBaudRate()
{
    QtProperty* property = poFindSubProperty(data()->poRootProperty, "baudrate");
    Morlix::CommunicationInterface* channel = poChannel();
    if (!property || !channel || !channel->poPortSettings())
        return;
    const int index = data()->poEnumManager->enumNames(property).indexOf(QString::number(channel->poPortSettings()->nBaudRate));
    if (index >= 0)
        vSetPropertyValueQuietly(property, index);
}

void SecondBuildSerialWindow::vGiveUpConnection()
{
    data()->poPortCombo->setCurrentIndex(0);
    vDisconnect();
    vSetPreviousPortIndex(0);
    vShowOffline();
}

} // namespace Core
} // namespace CorvelSensorPlugin
