// Test tooling of the light-curtain window: the window with the direction dialog answered, and
// the shared sensor-window bench on the simulated curtain.
#pragma once

#include "DirectionDialogAnswer.h"
#include "PromptRecorder.h"
#include "SensorWindow.h"
#include "SensorWindowBench.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowData.h"

#include <QComboBox>
#include <QLoggingCategory>
#include <QPushButton>
#include <QTest>

namespace BrenaTest {

using CorvelSensorPlugin::Core::PropertyAccess;
using CorvelSensorPlugin::Core::SensorWindow;

inline Morlix::SensorBasic sensor(const char* name)
{
    Morlix::SensorBasic basic;
    basic.setName(name);
    return basic;
}

// The window with the direction dialog answered "Sensor -> PC" (1) or `nDirection`; with a
// negative `nDirection` the real dialog is shown.
class DeviceWindow : public SensorWindow
{
public:
    explicit DeviceWindow(const Morlix::SensorBasic& basic)
        : SensorWindow(basic)
    {
    }
    int nAskConnectionDirection() override
    {
        return nDirection < 0 ? SensorWindow::nAskConnectionDirection() : nDirection;
    }
    int nDirection = 1;
};

inline void vPrepare()
{
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    Morlix::Globals::setLanguage("en");
}

// The simulated curtain (device model `model` of brena-curtain.json, none: the full Brena612)
// with the program's channel and a window for the sensor `name` on it.
struct Bench : SensorWindowBench<DeviceWindow>
{
    bool bStart(const char* name = "Brena", const QString& model = QString())
    {
        if (!model.isEmpty())
            oSimArguments = QStringList{QStringLiteral("--model"), model};
        return SensorWindowBench::bStart(QStringLiteral("kalvio-sim-iolink"), QStringLiteral("brena-curtain.json"), {},
                                         [name] { return new DeviceWindow(sensor(name)); });
    }
    // The user picks the simulator's port in the port selection.
    bool bConnect()
    {
        QComboBox* combo = window->data()->poPortCombo;
        combo->setCurrentIndex(2);
        window->actionConnectSensor(2);
        return window->isOnline();
    }
    // Started, connected and shown for the user's hands on its tree; true when it is all three.
    bool bShownConnected()
    {
        if (!bStart() || !bConnect())
            return false;
        window->resize(1200, 900);
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }
    // The user picks the simulator's port in the closed port selection with the arrow key and
    // answers the direction dialog with "Sensor -> PC"; true when the window is online after it.
    bool bPickPort()
    {
        window->nDirection = -1;
        answerConnectionDialog([](CorvelSensorPlugin::Core::ConnectionSwitchDialog* dialog) {
            dialog->findChild<QPushButton*>(QStringLiteral("sensorToPc"))->click();
        });
        QTest::keyClick(window->data()->poPortCombo, Qt::Key_Down);
        return window->isOnline();
    }
    // The frames the simulated master received, as hex bytes, in order.
    QStringList received()
    {
        QStringList frames;
        for (QString line : process.oLines(QStringLiteral("RX "))) {
            if (!line.endsWith(QLatin1String(" OK")))
                continue;
            line.chop(3);
            frames << line.mid(3);
        }
        return frames;
    }
    PropertyAccess access() const { return PropertyAccess(window.get()); }
    QVariant value(const char* id) const { return access().oValue(access().poProperty(QString::fromLatin1(id))); }
    // An edit as the user makes it: through the property's manager with the value handlers on.
    void vEdit(const char* id, const QVariant& value) { access().vSetValue(access().poProperty(QString::fromLatin1(id)), value); }
};

} // namespace BrenaTest
