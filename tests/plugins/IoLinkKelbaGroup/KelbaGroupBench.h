// The Kelba, Lumma and Marvo windows on their simulated sensors: the bench of the framework's
// sensor windows with what these tests share (the connect through the direction dialog, the
// frame log's polls and writes, the warnings shown).
#pragma once

#include "PromptScript.h"
#include "SensorWindowBench.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"

#include <QAction>
#include <QComboBox>
#include <QMessageBox>

inline Morlix::SensorBasic kelbaGroupSensor(const char* name)
{
    Morlix::SensorBasic sensor;
    sensor.setName(name);
    return sensor;
}

// How many warnings the prompt service was asked to show.
inline int warningCount(const PromptScript& prompts)
{
    int count = 0;
    for (const Utils::Prompt::Request& request : prompts.requests)
        count += request.icon == QMessageBox::Warning ? 1 : 0;
    return count;
}

template <typename Window>
struct KelbaGroupBench : SensorWindowBench<Window>
{
    using Base = SensorWindowBench<Window>;

    // The window of catalogue sensor `sensor`, on the simulated device `device`.
    KelbaGroupBench(const char* sensor, const char* device)
        : pcSensor(sensor)
        , pcDevice(device)
    {
    }
    // The simulator started with further `arguments`, the window made on its channel.
    bool bStart(const QStringList& arguments = QStringList())
    {
        Base::oSimArguments = arguments;
        const char* sensor = pcSensor;
        return Base::bStart(QStringLiteral("kalvio-sim-iolink"), QString::fromLatin1(pcDevice), QStringList(),
                            [sensor] { return new Window(kelbaGroupSensor(sensor)); });
    }
    // Started and connected (see bConnected).
    bool bOnline(PromptScript* prompts, const QStringList& arguments = QStringList(), bool writes = false)
    {
        return bStart(arguments) && bConnected(prompts, writes);
    }
    // Connected "Sensor -> PC" through the direction dialog (answered through the prompt service);
    // with `writes` the edits then go to the sensor.
    bool bConnected(PromptScript* prompts, bool writes = false)
    {
        prompts->answerDialog(QStringLiteral("connectionSwitchingDialog"), QStringLiteral("sensorToPc"));
        Base::window->data()->poPortCombo->setCurrentIndex(2);
        Base::window->actionConnectSensor(2);
        (void)Base::bRunUntil([this]() { return !Base::window->bConnectPhase(); }, 30000);
        if (writes)
            Base::window->form()->actionWritePermanent->setChecked(true);
        return Base::window->isOnline();
    }
    // The polls the master has received so far; whether `more` arrive within timeoutMs.
    int nPolls()
    {
        return Base::framesReceived().count(QStringLiteral("02 22"));
    }
    bool bPolled(int more, int timeoutMs = 10000)
    {
        const int from = nPolls();
        return Base::bRunUntil([&]() { return nPolls() >= from + more; }, timeoutMs);
    }
    bool bWritten(const QString& frame, int timeoutMs = 10000)
    {
        return Base::bRunUntil([&]() { return Base::writes().contains(frame); }, timeoutMs);
    }

    const char* pcSensor;
    const char* pcDevice;
};

// The hexadecimal digits of a text's UTF-8 bytes (a simulator's "--set" value).
inline QString hexText(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toHex());
}
