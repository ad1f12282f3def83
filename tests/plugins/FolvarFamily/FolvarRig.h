#pragma once
// The family's window on the simulated sensor (SimWindowRig), the port picked and the direction
// chosen the user's way.
#include "PromptScript.h"
#include "SensorWindow.h"
#include "SimWindowRig.h"

#include "app/communication/SerialPortDevice.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"

#include <QLoggingCategory>
#include <QtTest>
#include <memory>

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

struct FolvarRig : SimWindowRig<CorvelSensorPlugin::Core::SensorWindow>
{
    // The simulator started with the device file and knobs, the window of model opened.
    bool bStart(const QString& model, const QString& device, const QStringList& knobs = {})
    {
        return bOpen(QStringLiteral("kalvio-sim-folvarr"), device, model, knobs);
    }
    // The window on the screen with the keyboard focus, for the user's hands on its tree.
    bool bShown()
    {
        area.show();
        window->activateWindow();
        return QTest::qWaitForWindowExposed(window);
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
};
