#include "utils/platform/Pause.h"

#include <QThread>
#include <QtGlobal>

#include <atomic>
#include <cmath>

namespace Utils {
namespace Platform {

namespace {
double readScale()
{
    bool ok = false;
    const double value = qEnvironmentVariable("KALVIO_TIME_SCALE").toDouble(&ok);
    return (ok && value > 0.0 && std::isfinite(value)) ? value : 1.0;
}
std::atomic<double>& scaleValue()
{
    static std::atomic<double> scale{readScale()};
    return scale;
}
} // namespace

double Pause::timeScale()
{
    return scaleValue();
}

int Pause::scaled(int ms)
{
    if (ms <= 0)
        return 0;
    const double value = ms * timeScale();
    return qMax(1, int(std::lround(value)));
}

void Pause::sleep(int ms)
{
    const int wait = scaled(ms);
    if (wait > 0)
        QThread::msleep(static_cast<unsigned long>(wait));
}

void Pause::singleShot(int ms, const QObject* receiver, const char* member)
{
    QTimer::singleShot(scaled(ms), receiver, member);
}

void Pause::setTimeScale(double scale)
{
    scaleValue() = (scale > 0.0 && std::isfinite(scale)) ? scale : 1.0;
}

} // namespace Platform
} // namespace Utils
