// The Novra window on the simulated colour sensor (tools/sim/devices/novra-colour.json) with a
// prompt script that answers its questions, for the tests of the device commands, the colour
// chart and the settings files.
#pragma once

#include "ColourWindowBench.h"
#include "SensorWindow.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "utils/ButtonManager.h"

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QtTest>

// The window with its chart hooks open to the tests.
class NovraTestWindow : public CorvelSensorPlugin::Core::SensorWindow
{
public:
    explicit NovraTestWindow(const Morlix::SensorBasic& sensor)
        : SensorWindow(sensor)
    {
    }
    using SensorWindow::oExportColumns;
};

inline Morlix::SensorBasic novraSensor()
{
    return IoLinkBench::oSensor(QStringLiteral("NCS 2"));
}

// The bench of any Novra window on the simulated sensor.
template <class Window>
struct NovraBenchOf : ColourWindowBench<Window>
{
    NovraBenchOf()
        : ColourWindowBench<Window>(QStringLiteral("novra-colour.json"), QString::fromStdString(novraSensor().name()))
    {
    }
    // No further process-data query; one in flight is given time to end.
    void vQuiet()
    {
        this->window->vStopQuery();
        // Until the master has logged nothing for 150 ms: a poll under way when the cycle stopped
        // (and its log line, late on a busy machine) comes before the frames a test counts. A
        // read of the connect still under way starts the cycle again as it ends: it is stopped
        // again then.
        QElapsedTimer quiet;
        quiet.start();
        int frames = this->nFramesReceived();
        (void)this->bRunUntil(
            [&]() {
                if (this->window->queryCycle()->bTimerActive()) {
                    this->window->vStopQuery();
                    quiet.restart();
                }
                const int now = this->nFramesReceived();
                if (now != frames) {
                    frames = now;
                    quiet.restart();
                }
                return quiet.elapsed() >= 150;
            },
            30000);
    }
    // A tree button pressed as the user does.
    void vPress(const char* id) { emit this->window->data()->poButtonManager->buttonClicked(this->property(id)); }
    double dValue(const char* id) const { return this->window->data()->poDoubleManager->value(this->property(id)); }
    QString text(const char* id) const
    {
        QtProperty* entry = this->property(id);
        return static_cast<QtStringPropertyManager*>(entry->propertyManager())->value(entry);
    }
};

using NovraBench = NovraBenchOf<NovraTestWindow>;
