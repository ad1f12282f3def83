#pragma once

// What the Ostra and Zarko window tests share: the table of what the two plug-ins differ in, the
// catalogue sensor, and the bench that starts the family's simulated device on a pty.
#include "PromptScript.h"
#include "SensorWindow.h"
#include "SensorWindowBench.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "propertybrowser/QtAbstractEditorFactoryBase.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "morlix/SensorBasic.h"

#include <QComboBox>
#include <QMap>
#include <QMessageBox>
#include <QStringList>
#include <memory>

using CorvelSensorPlugin::Core::PropertyAccess;
using CorvelSensorPlugin::Core::SensorWindow;

namespace {

// What the two plug-ins' windows and simulated devices differ in.
struct Expected
{
    const char* pcSensor;  // catalogue name
    const char* pcDevice;  // simulated device file
    int nDockWidth;
    int nProcessDataBytes;
    bool bTagCycle;        // the poll reads 0x43 and fetches the tag information
    bool bDisconnectFrame;  // 03 43 21 05 when the window lets the device go
    bool bDelaysOnlyConnected;
    const char* pcEditId;  // an int entry the tests edit
    int nEditValue;        // its value in the simulated device
    const char* pcEditWrite;  // the write the value 400 goes out in (count, command, data)
};

const Expected& expected()
{
    static const QMap<QString, Expected> table{
        {"IoLinkOstrafamily", {"Ostra RW-1", "ostra-rfid.json", 350, 36, true, true, false, "Alarm1Threshold", 200,
                                 "11 24 42 00 00 01 00 00 01 90 00 00 00 00 01 F4 01"}},
        {"IoLinkZarkofamily", {"Zarko MB-8", "zarko-multibeam.json", 310, 22, false, false, true, "OffDelay", 50,
                                 "07 24 44 00 00 01 90"}}};
    return *table.find(QString::fromLatin1(pcVarnholtKalvioPluginName()));
}

Morlix::SensorBasic groupSensor()
{
    Morlix::SensorBasic sensor;
    sensor.setName(expected().pcSensor);
    return sensor;
}

const QString Poll = QStringLiteral("02 22");
const QString Fetch = QStringLiteral("02 27");
const QString TagRead = QStringLiteral("05 26 43 00 00");
const QString DisconnectFrame = QStringLiteral("03 21 05");

struct Bench : SensorWindowBench<SensorWindow>
{
    bool bStart(const QStringList& commands = QStringList())
    {
        return SensorWindowBench::bStart(QStringLiteral("kalvio-sim-iolink"), QString::fromLatin1(expected().pcDevice),
                                         commands, [] { return new SensorWindow(groupSensor()); });
    }
    // Connected through the direction dialog (answered through the prompt service).
    bool bConnected(PromptScript* prompts, const QString& button = QStringLiteral("sensorToPc"))
    {
        prompts->answerDialog(QStringLiteral("connectionSwitchingDialog"), button);
        if (button == QLatin1String("pcToSensor"))
            prompts->answerButton(QMessageBox::Ok);  // "Sensor settings will be overwritten ..."
        window->data()->poPortCombo->setCurrentIndex(2);
        window->actionConnectSensor(2);
        return window->isOnline();
    }
    // Started and connected "Sensor -> PC".
    bool bOnline(PromptScript* prompts) { return bStart() && bConnected(prompts); }
    // The frames from `from` on once at least `count` have come (fewer after 20 s).
    QStringList frames(int from, int count)
    {
        bRunUntil([&]() { return framesReceived(from).size() >= count; }, 20000);
        return framesReceived(from);
    }
    QtProperty* property(const QString& id) const { return PropertyAccess(window.get()).poProperty(id); }
};

QStringList warnings(const PromptScript& prompts, int from = 0)
{
    QStringList texts;
    for (int i = from; i < prompts.requests.size(); ++i) {
        if (prompts.requests.at(i).icon == QMessageBox::Warning)
            texts << prompts.requests.at(i).text;
    }
    return texts;
}

// The editor a tree factory opens for property, as when the user starts editing it.
inline std::unique_ptr<QWidget> openEditor(QObject* factory, QtProperty* property, QWidget* parent)
{
    return std::unique_ptr<QWidget>(static_cast<QtAbstractEditorFactoryBase*>(factory)->createEditor(property, parent));
}

} // namespace
