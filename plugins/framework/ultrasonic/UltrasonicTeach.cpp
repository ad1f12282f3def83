#include "plugins/framework/ultrasonic/UltrasonicTeach.h"

#include "utils/platform/Pause.h"

#include <QTimer>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const struct
{
    const char* id;
    int value;
} ButtonValues[] = {
    {"ANALOGTEACHBUTTON2", 2}, {"ANALOGTEACHBUTTON1", 1}, {"TEACHBUTTON14", 3}, {"TEACHBUTTON23", 3},
    {"TEACHBUTTON13", 2},      {"TEACHBUTTON22", 2},      {"TEACHBUTTON1", 1},  {"TEACHBUTTON2", 1},
};

const char* const CrashCounter = "CrashCounter";

} // namespace

UltrasonicTeach::UltrasonicTeach(QObject* parent)
    : QObject(parent)
    , m_poTimer(new QTimer(this))
{
    m_poTimer->setSingleShot(true);
    // The sensor needs the whole teach time: a coarse timer may fire up to 5 % early.
    m_poTimer->setTimerType(Qt::PreciseTimer);
    m_poTimer->setInterval(Utils::Platform::Pause::scaled(ReadBackDelayMs));
    connect(m_poTimer, &QTimer::timeout, this, [this]() { emit readBackDue(m_oButton); });
}

int UltrasonicTeach::nButtonValue(const QString& id)
{
    for (const auto& button : ButtonValues) {
        if (id == QLatin1String(button.id))
            return button.value;
    }
    return 0;
}

bool UltrasonicTeach::bStartsReadBack(const QString& id)
{
    return id.contains(QLatin1String("TEACHBUTTON")) || id.contains(QLatin1String("RESETBUTTON"));
}

QStringList UltrasonicTeach::oReadBackIds(const QString& button)
{
    if (button == QLatin1String("TEACHBUTTON1") || button == QLatin1String("TEACHBUTTON2")) {
        const QString output = button.right(1);
        return {QStringLiteral("SwitchingThresholdA") + output, QStringLiteral("UpperThresholdA") + output,
                QStringLiteral("LowerThresholdA") + output};
    }
    if (button == QLatin1String("ANALOGTEACHBUTTON1"))
        return {QStringLiteral("analog0V")};
    if (button == QLatin1String("ANALOGTEACHBUTTON2"))
        return {QStringLiteral("analog10V")};
    if (button.contains(QLatin1String("RESETBUTTON")))
        return {QLatin1String(CrashCounter)};
    return {};
}

bool UltrasonicTeach::bReadsThresholds(const QString& button)
{
    return button == QLatin1String("TEACHBUTTON1") || button == QLatin1String("TEACHBUTTON2");
}

bool UltrasonicTeach::bStart(const QString& button)
{
    if (!bStartsReadBack(button))
        return false;
    m_oButton = button;
    m_poTimer->start();
    return true;
}

void UltrasonicTeach::vStartAfter(const QString& id)
{
    m_oButton = id;
    m_poTimer->start();
}

void UltrasonicTeach::vSetDelay(int ms)
{
    m_nDelayMs = ms;
    m_poTimer->setInterval(Utils::Platform::Pause::scaled(ms));
}

void UltrasonicTeach::vStop()
{
    m_poTimer->stop();
}

bool UltrasonicTeach::bPending() const
{
    return m_poTimer->isActive();
}

} // namespace Core
} // namespace CorvelSensorPlugin
