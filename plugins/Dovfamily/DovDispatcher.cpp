#include "DovDispatcher.h"

#include "propertybrowser/QtProperty.h"
#include "utils/platform/Pause.h"

#include <QRegularExpression>
#include <QTimer>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

using Route = DovDispatcher::Route;

struct NamedRow
{
    const char* pcId;
    DovDispatcher::Row oRow;
};

const NamedRow kRows[] = {
    // The newer sensors (hardware variant "1").
    {"ExposureMode", {Route::Immediate, false}},
    {"FixedLaserPowerNEW", {Route::Park, false}},
    {"DownNEW", {Route::Park, false}},
    {"AutomaticShutterNEW", {Route::Immediate, false}},
    {"MeassurementRateNEW", {Route::Park, false}},
    {"AutomaticLaserNEW", {Route::Park, false}},
    {"FixedShutterNEW", {Route::Park, false}},
    {"MaxShutterNEW", {Route::Park, false}},
    {"FilterConditionNEW", {Route::Park, false}},
    {"EncoderCounterShiftNEW", {Route::Park, false}},
    {"EncoderResetNEW", {Route::Park, false}},
    {"EvaluationMethodNEW", {Route::Park, false}},
    {"AverageFilterNEW", {Route::DelayPark, false}},
    {"DigitalOffsetNEW", {Route::DelayPark, false}},
    {"AverageFilterOffNEW", {Route::DelayPark, false}},
    // The older sensors.
    {"AnalogOffset", {Route::DelayPark, false}},
    {"DigitalOffset", {Route::DelayPark, false}},
    {"DefaultValues", {Route::Immediate, false}},
    {"EncoderReset", {Route::Immediate, false}},
    {"AnalogMode", {Route::Immediate, false}},
    {"ProtectiveDisc", {Route::Immediate, false}},
    {"AverageFilter", {Route::DelayPark, false}},
    {"AverageFilterOFF", {Route::DelayPark, false}},
    {"MeasuringRateRuna", {Route::Immediate, false}},
    {"MeasuringRateRuno", {Route::Immediate, false}},
    {"EncoderStep", {Route::DelayPark, false}},
    {"EncoderShift", {Route::Immediate, false}},
    {"EvaluationMethod", {Route::Immediate, false}},
    {"EncoderInverter", {Route::Immediate, false}},
    {"IntensityTimelineMode", {Route::Immediate, false}},
    {"DistanceTimelineMode", {Route::Immediate, false}},
    {"MeasurmentType", {Route::Immediate, false}},
    {"MaxExposureTime", {Route::Immediate, true}},
    {"Regulator", {Route::Immediate, true}},
    {"Laser", {Route::Immediate, true}},
    {"Frequency", {Route::Immediate, true}},
    {"Algorithm", {Route::Immediate, true}},
    {"ClearEncoder", {Route::Immediate, true}},
    {"LaserState", {Route::Immediate, true}},
    // The "Tolk" sensors.
    {"BeginRange", {Route::DelayPark, false}},
    {"EndRange", {Route::DelayPark, false}},
    {"MinValue", {Route::DelayPark, false}},
    {"MaxValue", {Route::DelayPark, false}},
    {"MinIntensity", {Route::DelayPark, false}},
    {"MaxIntensity", {Route::DelayPark, false}},
    {"MeasuringRate", {Route::Immediate, true}},
};

} // namespace

DovDispatcher::DovDispatcher(Hooks hooks, QObject* parent)
    : QObject(parent)
    , m_oHooks(std::move(hooks))
{
    if (m_oHooks.fSettingsDelay)
        return;
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setInterval(Utils::Platform::Pause::scaled(kSettingsDelayMs));
    connect(timer, &QTimer::timeout, this, &DovDispatcher::vApplyPending);
    m_oHooks.fSettingsDelay = [timer](QtProperty* property, const QVariant&) {
        property ? timer->start() : timer->stop();
    };
}

DovDispatcher::Row DovDispatcher::oRow(const QString& id)
{
    static const QRegularExpression userIo(QStringLiteral("^A[1-4](PinFunction|TeachMode|Teach|Output|OutputFunction|"
                                                          "InputSettings|InputLoad|SwitchingPoint|Hysteresis|"
                                                          "WindowWidth|Reserve)$"));
    const QRegularExpressionMatch match = userIo.match(id);
    if (match.hasMatch()) {
        const QString setting = match.captured(1);
        if (setting == QLatin1String("SwitchingPoint") || setting == QLatin1String("Hysteresis") ||
            setting == QLatin1String("WindowWidth") || setting == QLatin1String("Reserve"))
            return {Route::DelayPark, false};
        return {Route::Immediate, setting == QLatin1String("PinFunction")};
    }
    for (const NamedRow& row : kRows) {
        if (id == QLatin1String(row.pcId))
            return row.oRow;
    }
    return {Route::None, false};
}

void DovDispatcher::vPropertyChanged(QtProperty* property, const QVariant& value)
{
    if (!property)
        return;
    const QString id = property->propertyId();
    const Row row = oRow(id);
    m_oHooks.fTreeHandling(false);
    m_oHooks.fStatusPolling(false);
    if (row.eRoute == Route::None) {
        // No row: the change is only framed.
    } else if (!m_oHooks.fConnected()) {
        m_oHooks.fOffline(property, value);
    } else if (row.eRoute == Route::Park || (row.eRoute == Route::DelayPark && !m_bBatch)) {
        // A button's parked value means nothing: the encoder reset is applied with 0.
        vPark(property, id == QLatin1String("EncoderResetNEW") ? QVariant(0) : value);
    } else {
        bSend(property, value, [&]() { return bWriteNow(property, value, row); });
    }
    m_oHooks.fStatusPolling(true);
    m_oHooks.fTreeHandling(true);
}

bool DovDispatcher::bWriteNow(QtProperty* property, const QVariant& value, const Row& row)
{
    for (int retry = 0;; ++retry) {
        if (m_oHooks.fWrite(property, value))
            return true;
        if (!row.bRetries || retry >= kMaxRetries)
            return false;
        // A sensor gone meanwhile: the change keeps to the tree's rules.
        if (!m_oHooks.fConnected()) {
            m_oHooks.fOffline(property, value);
            return true;
        }
    }
}

bool DovDispatcher::bSend(QtProperty* property, const QVariant& value, const std::function<bool()>& write)
{
    return m_oHooks.fSendEdit ? m_oHooks.fSendEdit(property, value, write) : write();
}

void DovDispatcher::vHoldPollsWhileParked(bool hold)
{
    // A parked change keeps the status poll paused until it is applied or dropped.
    if (hold == m_bParkHold)
        return;
    m_bParkHold = hold;
    m_oHooks.fStatusPolling(!hold);
}

void DovDispatcher::vPark(QtProperty* property, const QVariant& value)
{
    m_poPending = property;
    m_oPendingValue = value;
    vHoldPollsWhileParked(true);
    m_oHooks.fSettingsDelay(property, value);
}

void DovDispatcher::vApplyPending()
{
    m_oHooks.fSettingsDelay(nullptr, QVariant());
    QtProperty* property = m_poPending;
    m_poPending = nullptr;
    if (!property) {
        vHoldPollsWhileParked(false);
        return;
    }
    m_oHooks.fTreeHandling(false);
    m_oHooks.fStatusPolling(false);
    bool sent = true;
    if (m_oHooks.fConnected()) {
        // What the item holds now counts, not the value it had when it was parked.
        const QVariant now = property->propertyId() == QLatin1String("EncoderResetNEW") ? QVariant(0)
                                                                                         : m_oHooks.fValue(property);
        const QVariant value = now.isValid() ? now : m_oPendingValue;
        sent = bSend(property, value, [&]() { return m_oHooks.fWrite(property, value); });
    }
    m_oHooks.fTreeHandling(true);
    m_oHooks.fStatusPolling(true);
    if (!m_poPending)
        vHoldPollsWhileParked(false);
    emit pendingApplied(sent);
}

void DovDispatcher::vDropPending()
{
    m_oHooks.fSettingsDelay(nullptr, QVariant());
    m_poPending = nullptr;
    vHoldPollsWhileParked(false);
}

QList<QtProperty*> DovDispatcher::oWriteAll(const QList<QtProperty*>& properties)
{
    QList<QtProperty*> failed;
    // Anything parked before goes out first, so that it cannot overwrite the batch afterwards.
    if (m_poPending)
        vApplyPending();
    m_bBatch = true;
    m_oHooks.fTreeHandling(false);
    m_oHooks.fStatusPolling(false);
    QList<QtProperty*> items;
    for (QtProperty* property : properties) {
        if (oRow(property->propertyId()).eRoute != Route::None)
            items << property;
    }
    QList<QtProperty*> written;
    const auto write = [this, &written](QtProperty* property) {
        const bool sent = m_oHooks.fConnected() && m_oHooks.fWrite(property, m_oHooks.fValue(property));
        if (sent)
            written << property;
        return sent;
    };
    if (m_oHooks.fWriteAll) {
        m_oHooks.fWriteAll(items, write);
    } else {
        for (QtProperty* property : items)
            write(property);
    }
    // What did not go out, or was not reached, was not written.
    for (QtProperty* property : items) {
        if (!written.contains(property))
            failed << property;
    }
    m_bBatch = false;
    m_oHooks.fStatusPolling(true);
    m_oHooks.fTreeHandling(true);
    return failed;
}

} // namespace Core
} // namespace CorvelSensorPlugin
