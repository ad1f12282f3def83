#include "plugins/framework/colour/ColourSample.h"

#include <QtMath>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

constexpr int SampleBytes = 8;

int nWord(const QByteArray& bytes, int at)
{
    return (quint8(bytes.at(at)) << 8) | quint8(bytes.at(at + 1));
}

// 0..1023 to 0..255, as the sensor's tool computes it.
int nTo8Bits(int value)
{
    return qRound(value * 100.0 * (1.0 / ColourSample::ValueTop) * 255.0 * 0.01);
}

} // namespace

bool ColourSample::bDecode(const QByteArray& answer, int answerBytes, ColourSample* sample)
{
    if (answer.size() != answerBytes || answerBytes < SampleBytes)
        return false;
    const QByteArray bytes = answer.right(SampleBytes);
    for (int k = 0; k < 3; ++k)
        sample->anValues[k] = nWord(bytes, 2 * k);
    sample->nStatus = nWord(bytes, 6);
    return true;
}

QColor ColourSample::oSwatch() const
{
    if (!bHsl())
        return QColor((anValues[0] >> 2) & 0xFF, (anValues[1] >> 2) & 0xFF, (anValues[2] >> 2) & 0xFF, 255);
    const int hue = anValues[0] % HueTop;
    return QColor::fromHsl(hue, qBound(0, nTo8Bits(anValues[1]), 255), qBound(0, nTo8Bits(anValues[2]), 255), 255);
}

QList<double> ColourSample::oRgbCurves() const
{
    if (!bHsl())
        return {double(anValues[0]), double(anValues[1]), double(anValues[2])};
    const QColor colour = oSwatch();
    return {colour.red() * 4.0, colour.green() * 4.0, colour.blue() * 4.0};
}

} // namespace Core
} // namespace CorvelSensorPlugin
