#pragma once

#include "HestaCommandTable.h"

#include <QColor>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

namespace CorvelSensorPlugin {
namespace Core {

// What one status cycle's answers show: the output states, the temperature, the colour tool's
// colour, the samples of the chart sources and, for the simple colour view of the newer sensors
// (sensor mode 0, expert menu off, version 18 and up), the six colour values (each sample / 16),
// saturation, lightness and the hue of the colour averaged from the value pairs. Colour values
// the cycle did not deliver count as 0.
class HestaStatusReading
{
public:
    struct Context
    {
        int nSensorMode = 0;
        bool bExpert = false;
        int nVersion = 20;
    };

    // answers: per row of the table, its answer payload (empty: none came).
    static HestaStatusReading oRead(const HestaCommandTable& table, const QStringList& answers, const Context& context);

    // Characters 8 to 10 of the temperature answer as a hexadecimal number (reading stops at the
    // first character that is none; nothing readable gives 0).
    static int nTemperature(const QString& payload);
    // "31 °C".
    static QString oTemperatureText(int degrees);

    bool bOutputs = false;
    QString oOutputs;          // the output-state payload
    bool bTemperature = false;
    int nDegrees = 0;
    bool bColour = false;
    QColor oColour;
    // (chart source position, value) appended to the charts.
    QList<QPair<int, double>> oSamples;
    bool bSimpleColour = false;
    QVector<int> oColourValues = QVector<int>(6, 0);
    int nSaturation = 0;
    int nLightness = 0;
    int nHue = 0;
};

} // namespace Core
} // namespace CorvelSensorPlugin
