#pragma once
// The family's window in its sub-window, its interface object handing it a real channel on the
// simulated sensor's pseudo-terminal when it registers the port, as the program's device manager
// does; the port picked and the direction chosen the user's way.
#include "DirectionDialogAnswer.h"
#include "PromptScript.h"
#include "SensorWindow.h"
#include "SimProcess.h"

#include "app/communication/CommunicationThread.h"
#include "app/communication/SerialPortDevice.h"
#include "morlix/Globals.h"
#include "morlix/PluginInterface.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/plugin/SensorInterface.h"
#include "plugins/framework/widgets/ConnectionSwitchDialog.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"

#include <QComboBox>
#include <QLoggingCategory>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <vector>

// The family's probe, as the program's device search calls it.
extern "C" Morlix::SensorBasic* scanForSensor(AppCore::Communication::AbstractDevice* device);

// What a test program of the family sets before its first test: test paths, English texts.
inline void vPrepareFolvarTests()
{
    QStandardPaths::setTestModeEnabled(true);
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    Morlix::Globals::setLanguage("en");
}

// The device search's probe on the serial port (null: nothing found).
inline std::unique_ptr<Morlix::SensorBasic> oSearchPort(const QString& port)
{
    AppCore::Communication::SerialPortDevice device;
    Morlix::PortSettings settings;
    settings.oPortName = port;
    device.vSetPortSettings(settings);
    return std::unique_ptr<Morlix::SensorBasic>(scanForSensor(&device));
}

struct FolvarRig
{
    SimProcess sim;
    std::vector<std::unique_ptr<AppCore::Communication::CommunicationThread>> channels;
    QMdiArea area;
    CorvelSensorPlugin::Core::SensorInterface* plugin = nullptr;
    QPointer<CorvelSensorPlugin::Core::SensorWindow> window;

    // The simulator started with the device file and knobs, the window of model opened.
    bool bStart(const QString& model, const QString& device, const QStringList& knobs = {})
    {
        if (!sim.bStart(QStringLiteral("kalvio-sim-folvarr"),
                        QStringList{QStringLiteral("--device"), SimProcess::oDeviceFile(device)} + knobs))
            return false;
        auto* sub = new QMdiSubWindow(&area);
        Morlix::SensorBasic sensor;
        sensor.setName(model.toStdString());
        plugin = new CorvelSensorPlugin::Core::SensorInterface(sensor, sub);
        window = qobject_cast<CorvelSensorPlugin::Core::SensorWindow*>(plugin->poWindow());
        QObject::connect(plugin, &Morlix::PluginInterface::vRegisterConnection, plugin,
                         [this](Morlix::PortSettings settings, Morlix::CommunicationInterface** out,
                                Morlix::PluginInterface*) {
                             std::unique_ptr<AppCore::Communication::CommunicationThread> channel(
                                 new AppCore::Communication::CommunicationThread);
                             channel->vSetPortSettings(settings);
                             if (!channel->bOpenConnection())
                                 return;
                             *out = channel.get();
                             channels.push_back(std::move(channel));
                         });
        QObject::connect(plugin, &Morlix::PluginInterface::vUnregisterConnection, plugin, [this](Morlix::PluginInterface*) {
            if (!channels.empty())
                channels.back()->vCloseConnection();
        });
        plugin->vAvailablePortsUpdated({port()});
        return window;
    }
    QString port() const { return sim.oFirstLine(); }
    // The window on the screen with the keyboard focus, for the user's hands on its tree.
    bool bShown()
    {
        area.show();
        window->activateWindow();
        return QTest::qWaitForWindowExposed(window);
    }
    QComboBox* combo() const { return window->data()->poPortCombo; }
    // The port picked as a user picks it: from "Offline" one step down (past the separator), the
    // direction dialog answered with `button`.
    void vPickPort(const QString& button = QStringLiteral("sensorToPc"))
    {
        answerConnectionDialog([button](CorvelSensorPlugin::Core::ConnectionSwitchDialog* dialog) {
            if (auto* chosen = dialog->findChild<QPushButton*>(button))
                QMetaObject::invokeMethod(chosen, "click", Qt::QueuedConnection);
        });
        combo()->setCurrentIndex(0);
        combo()->setFocus();
        QTest::keyClick(combo(), Qt::Key_Down);
    }
    // Connected as the user connects (vPickPort), the message that follows (and the PC's
    // confirmation) answered Ok.
    bool bConnect(PromptScript& prompts, const QString& button = QStringLiteral("sensorToPc"))
    {
        prompts.answerButton(QMessageBox::Ok);
        vPickPort(button);
        return QTest::qWaitFor([this]() { return window->bConnected() && window->isOnline(); }, 20000);
    }
    // The index of the first log line starting with prefix at or after from (-1: none).
    int nLine(const QString& prefix, int from = 0)
    {
        const QStringList lines = sim.oLines();
        for (int i = from; i < lines.size(); ++i) {
            if (lines.at(i).startsWith(prefix))
                return i;
        }
        return -1;
    }
    QtProperty* property(const char* id) const
    {
        return window->poFindSubProperty(window->data()->poRootProperty, id);
    }
    // A choice's index or a number; -1 when the tree lacks it.
    int nValue(const char* id) const
    {
        QtProperty* found = property(id);
        if (!found)
            return -1;
        if (found->propertyManager() == window->data()->poEnumManager)
            return window->data()->poEnumManager->value(found);
        return window->data()->poIntManager->value(found);
    }
    ~FolvarRig()
    {
        delete plugin;
        channels.clear();
        sim.vWrite("quit");
    }
};
