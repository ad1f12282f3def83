#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace AmselSensorPlugin {
namespace Core {

// The register sensor window's settings file, a text of its own: three quoted header lines
// (plug-in, sensor model, output mode), the tree's values separated by ",", the chart's data and
// the window's layout (geometry, "|", state; binary, last).
class AmselSettingsText
{
public:
    struct Contents
    {
        QString oPlugin;
        QString oSensor;
        int nOutputMode = 0;
        QStringList oValues;
        QString oChart;
        QByteArray oGeometry;
        QByteArray oState;
    };

    static QByteArray oWrite(const Contents& contents);
    // The header fields (found in any letter case; one missing is empty, its output mode 0; a
    // mode above 3 is 0), the values line split at every ",", the chart line.
    static Contents oRead(const QByteArray& bytes);
};

} // namespace Core
} // namespace AmselSensorPlugin
