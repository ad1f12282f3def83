#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>

namespace CorvelSensorPlugin {
namespace Core {

// One process-data sample of a colour sensor: three colour words and a status word, the last
// eight bytes of the answer, each word most significant byte first. The words are red, green
// and blue (10 bits each) or, with status bit 10, hue (degrees), saturation and lightness
// (10 bits each).
struct ColourSample
{
    enum { HslBit = 10, ValueTop = 1023, HueTop = 360 };

    int anValues[3] = {0, 0, 0};
    int nStatus = 0;

    // The sample of an answer of exactly answerBytes bytes; false (sample unchanged) for an
    // answer of another length or one too short to carry the eight bytes.
    static bool bDecode(const QByteArray& answer, int answerBytes, ColourSample* sample);

    bool bHsl() const { return (nStatus >> HslBit) & 1; }
    bool bStatusBit(int bit) const { return (nStatus >> bit) & 1; }
    // The colour the swatch shows: the RGB words reduced to 8 bits, or the HSL words with the
    // saturation and lightness scaled from 0..1023 to 0..255 (a hue of 360 is the hue 0).
    QColor oSwatch() const;
    // The red, green and blue values of the RGB chart: the RGB words, or in HSL the swatch's
    // 8-bit components times 4.
    QList<double> oRgbCurves() const;
};

} // namespace Core
} // namespace CorvelSensorPlugin
