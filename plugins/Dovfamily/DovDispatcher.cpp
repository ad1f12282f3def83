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
    , m_poTimer(new QTimer(this))
{
    m_poTimer->setSingleShot(true);
    m_poTimer->setInterval(Utils::Platform::Pause::scaled(kSettingsDelayMs));
    connect(m_poTimer, &QTimer::timeout, this, &DovDispatcher::vApplyPending);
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
    m_oHooks.fTreeHandling(false);
    m_oHooks.fStatusPolling(false);
    bool handled = false;
    const bool result = bRun(property, value, &handled);
    if (handled && !result && m_nRetryDepth < kMaxRetries) {
        ++m_nRetryDepth;
        vPropertyChanged(property, value);
    }
    m_nRetryDepth = 0;
    m_oHooks.fStatusPolling(true);
    m_oHooks.fTreeHandling(true);
}

void DovDispatcher::vHoldPollsWhileParked(bool hold)
{
    // A parked change keeps the status poll paused until it is applied or dropped.
    if (hold == m_bParkHold)
        return;
    m_bParkHold = hold;
    m_oHooks.fStatusPolling(!hold);
}

bool DovDispatcher::bRun(QtProperty* property, const QVariant& value, bool* handled)
{
    const QString id = property->propertyId();
    const Row row = oRow(id);
    if (row.eRoute == Route::None)
        return true;
    if (!m_oHooks.fConnected()) {
        m_oHooks.fOffline(property, value);
        return true;
    }
    *handled = row.bRetries;
    if (row.eRoute == Route::Park || (row.eRoute == Route::DelayPark && !m_bBatch)) {
        // A button's parked value means nothing: the encoder reset is applied with 0.
        vPark(property, id == QLatin1String("EncoderResetNEW") ? QVariant(0) : value);
        return true;
    }
    return m_oHooks.fWrite(property, value);
}

void DovDispatcher::vPark(QtProperty* property, const QVariant& value)
{
    m_poPending = property;
    m_oPendingValue = value;
    vHoldPollsWhileParked(true);
    m_poTimer->start();
}

void DovDispatcher::vApplyPending()
{
    m_poTimer->stop();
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
        const QVariant value = property->propertyId() == QLatin1String("EncoderResetNEW") ? QVariant(0)
                                                                                           : m_oHooks.fValue(property);
        sent = m_oHooks.fWrite(property, value.isValid() ? value : m_oPendingValue);
    }
    m_oHooks.fTreeHandling(true);
    m_oHooks.fStatusPolling(true);
    if (!m_poPending)
        vHoldPollsWhileParked(false);
    emit pendingApplied(sent);
}

void DovDispatcher::vDropPending()
{
    m_poTimer->stop();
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
    for (QtProperty* property : properties) {
        const Row row = oRow(property->propertyId());
        if (row.eRoute == Route::None)
            continue;
        if (!m_oHooks.fConnected() || !m_oHooks.fWrite(property, m_oHooks.fValue(property)))
            failed << property;
    }
    m_bBatch = false;
    m_oHooks.fStatusPolling(true);
    m_oHooks.fTreeHandling(true);
    return failed;
}

} // namespace Core
} // namespace CorvelSensorPlugin
