// The register sensor's window connected through the program's serial channel to the simulated
// register sensor on a pseudo-terminal, the user's way: the port picked in the port list, the
// direction dialog answered "Sensor -> PC". Group and type asked in one frame, character by
// character, then every register read; a sensor of another group.

#pragma once

#include "DirectionDialogAnswer.h"
#include "PlotReading.h"
#include "PromptScript.h"
#include "ScreenClick.h"
#include "SubWindowClose.h"
#include "TreeHands.h"
#include "WhenDue.h"
#include "SimProcess.h"

#include "app/communication/CommunicationThread.h"
#include "app/communication/SerialPortDevice.h"
#include "morlix/Globals.h"
#include "morlix/PluginInterface.h"
#include "morlix/SensorBasic.h"
#include "plugins/amselsensors/SensorWindow.h"
#include "plugins/amselsensors/probe/AmselProbe.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/plugin/SensorInterface.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/widgets/ConnectionSwitchDialog.h"
#include "utils/charts/Plot.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/variants/SimpleTimeChart.h"
#include "utils/print/PlotDocument.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "propertybrowser/QtVariantProperty.h"
#include "propertybrowser/QtVariantPropertyManager.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QSettings>
#include <QSplitter>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <vector>

using namespace CorvelSensorPlugin::Core;
using AmselSensorPlugin::Core::SensorWindow;
using AppCore::Communication::CommunicationThread;

namespace TestAmselDeviceSupport {

const char kModel[] = "RKS 20";  // group 18, types 3 and 5, 9600 Bd, character delay 20 ms

struct Rig
{
    SimProcess sim;
    std::vector<std::unique_ptr<CommunicationThread>> channels;
    std::vector<Morlix::PortSettings> registered;
    QMdiArea area;
    SensorInterface* plugin = nullptr;
    QPointer<SensorWindow> window;
    // The simulated sensor's file and the catalogue entry the window is opened for.
    QString device = QStringLiteral("amsel-plain.json");
    QString model = QLatin1String(kModel);

    bool bStart(const QStringList& knobs = {})
    {
        if (!sim.bStart(QStringLiteral("kalvio-sim-amsel"),
                        QStringList{QStringLiteral("--device"), SimProcess::oDeviceFile(device)} + knobs))
            return false;
        auto* sub = new QMdiSubWindow(&area);
        Morlix::SensorBasic sensor;
        sensor.setName(model.toStdString());
        plugin = new SensorInterface(sensor, sub);
        window = qobject_cast<SensorWindow*>(plugin->poWindow());
        QObject::connect(plugin, &Morlix::PluginInterface::vRegisterConnection, plugin,
                         [this](Morlix::PortSettings settings, Morlix::CommunicationInterface** out,
                                Morlix::PluginInterface*) {
                             registered.push_back(settings);
                             std::unique_ptr<CommunicationThread> channel(new CommunicationThread);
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
        plugin->vAvailablePortsUpdated({sim.oFirstLine()});
        return window;
    }
    // The area and the window shown at a size the whole tree fits in.
    bool bShow()
    {
        area.resize(1000, 600);
        area.show();
        window->parentWidget()->resize(980, 560);
        window->parentWidget()->show();
        return QTest::qWaitForWindowExposed(&area);
    }
    QComboBox* combo() const { return window->data()->poPortCombo; }
    // What the simulated sensor's register holds now (two hex digits).
    bool bStored(const char* address, const char* value)
    {
        sim.vWrite(QByteArray("get ") + address);
        return sim.bWaitForLine(QStringLiteral("REG %1:%2").arg(QLatin1String(address), QLatin1String(value)));
    }
    bool bConnect()
    {
        vPickPort();
        return QTest::qWaitFor([this]() { return window->bConnected() && window->nOutputMode() == 2; }, 20000);
    }
    void vPickPort(const QString& direction = QStringLiteral("sensorToPc"))
    {
        answerConnectionDialog([direction](ConnectionSwitchDialog* dialog) {
            if (auto* chosen = dialog->findChild<QPushButton*>(direction))
                QMetaObject::invokeMethod(chosen, "click", Qt::QueuedConnection);
        });
        combo()->setFocus();
        QTest::keyClick(combo(), Qt::Key_Down);
    }
    ~Rig()
    {
        delete plugin;
        channels.clear();
        sim.vWrite("quit");
    }
};

// The prompts of a test, less the box that ends a connect the user chose ("Successfuly connected "),
// which connectSensorToPc and pcToSensor look at themselves.
struct Prompts : PromptScript
{
    Prompts()
    {
        Utils::Prompt::setHandler([this](const Utils::Prompt::Request& r) {
            if (r.text == QLatin1String("Successfuly connected "))
                return Utils::Prompt::Answer();
            requests.append(r);
            return answers.isEmpty() ? Utils::Prompt::Answer() : answers.takeFirst();
        });
    }
};

// The names of every entry below the tree's root, depth first.
inline QStringList entryNames(const QList<QtProperty*>& properties)
{
    QStringList names;
    for (QtProperty* property : properties)
        names << property->propertyName() << entryNames(property->subProperties());
    return names;
}

// The requests of the simulator's log without the number of reads each came in ("RX /PA @9600").
inline QStringList requestTexts(const QStringList& lines)
{
    QStringList texts;
    for (const QString& line : lines)
        texts << line.section(QStringLiteral(" IN "), 0, 0);
    return texts;
}

// Whether one of the requests came in more than one read: the characters went out one by one
// (how many reads a request takes is the system's; a busy machine may join two characters).
inline bool bCameCharacterByCharacter(const QStringList& lines)
{
    for (const QString& line : lines) {
        if (line.section(QStringLiteral(" IN "), 1).section(QLatin1Char(' '), 0, 0).toInt() > 1)
            return true;
    }
    return false;
}

} // namespace

using namespace TestAmselDeviceSupport;

class TestAmselDevice : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void connectSensorToPc();
    void outputModes();
    void closeLeavesTheSensorQuiet();
    void closeDuringASilentReadAll();
    void operatingModeFollowsTheSensor();
    void formAndMarkers();
    void markerDragged_data();
    void markerDragged();
    void pcToSensor();
    void pcToSensorLost();
    void pcToSensorCancelled();
    void factoryDefaults();
    void connectionCheck();
    void connectionCheckRestsInAnalogueMode();
    void teach_data();
    void teach();
    void readAllRetried_data();
    void readAllRetried();
    void autoConnect_data();
    void autoConnect();
    void chartValues();
    void stream_data();
    void stream();
    void plotFollowsTheStream();
    void receivedText();
    void tree();
    void settingsSavedAndLoaded();
    void settingsValuesByEntry_data();
    void settingsValuesByEntry();
    void settingsRefused_data();
    void settingsRefused();
    void settingsIntoConnectedSensor_data();
    void settingsIntoConnectedSensor();
    void delaySwitchedOn_data();
    void delaySwitchedOn();
    void delayItemReadBack_data();
    void delayItemReadBack();
    void writeRetried();
    void writeFailsThrice_data();
    void writeFailsThrice();
    void thresholdRounds_data();
    void thresholdRounds();
    void windowWidthWritten_data();
    void windowWidthWritten();
    void teachPercentWritten_data();
    void teachPercentWritten();
    void switchingPoint_data();
    void switchingPoint();
    void pcToSensorSwitchingPoint();
    void thresholdKeptApart();
    void teachButtons_data();
    void teachButtons();
    void viewPrintedAndExported();
    void teachRefreshed();
    void notConnected_data();
    void notConnected();
};
