// The Pelda window on the simulated laser sensor, the program's channel between them: the
// window answers the direction dialog itself ("Sensor -> PC"); the frames the master received
// and the messages the window gave, for the tests of the family.
#pragma once

#include "PromptScript.h"
#include "SensorWindow.h"
#include "SensorWindowBench.h"
#include "morlix/SensorBasic.h"
#include "plugins/IoLinkPeldafamily/protocol/PeldaModels.h"

#include <QStringList>

class PeldaDeviceWindow : public CorvelSensorPlugin::Core::SensorWindow
{
public:
    using SensorWindow::SensorWindow;
    int nAskConnectionDirection() override { return m_nDirection; }
    int m_nDirection = 1;
};

inline Morlix::SensorBasic peldaSensor(const char* name)
{
    Morlix::SensorBasic sensor;
    sensor.setName(name);
    return sensor;
}

struct PeldaBench : SensorWindowBench<PeldaDeviceWindow>
{
    // The simulation models are the simulator's model of the same name.
    bool bStart(const char* model, const QStringList& arguments = QStringList(), const QStringList& commands = QStringList())
    {
        oSimArguments = arguments;
        if (oSimArguments.isEmpty() && CorvelSensorPlugin::Core::PeldaModels::bSimulationGroup(QString::fromLatin1(model)))
            oSimArguments = QStringList{"--model", QString::fromLatin1(model)};
        return SensorWindowBench::bStart(QStringLiteral("kalvio-sim-iolink"), QStringLiteral("pelda-laser.json"), commands,
                                         [model] { return new PeldaDeviceWindow(peldaSensor(model)); });
    }
    // The frames the master received, as logged with their check octet ("05 46 26 13 00 00").
    QStringList received()
    {
        QStringList frames;
        for (const QString& line : process.oLines(QStringLiteral("RX "))) {
            const int end = line.indexOf(QLatin1String(" OK"));
            if (end > 3)
                frames << line.mid(3, end - 3);
        }
        return frames;
    }
    QStringList messages(const PromptScript& prompts) const
    {
        QStringList texts;
        for (const Utils::Prompt::Request& request : prompts.requests) {
            if (request.kind == Utils::Prompt::Kind::Message)
                texts << request.text;
        }
        return texts;
    }
};
