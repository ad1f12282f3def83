// The roller sensor's window connected through the program's serial channel to the simulated NFC
// reader and tag on a pseudo-terminal, the user's way: the port picked in the port list, the
// direction dialog answered "Sensor -> PC". The reader check at the first catalogue rate, the tag
// awaited, the signal-level poll and its icon; a tag of another sensor.
#include "DirectionDialogAnswer.h"
#include "PromptScript.h"
#include "SensorWindow.h"
#include "SimProcess.h"
#include "TornaSignalLevel.h"

#include "app/communication/CommunicationThread.h"
#include "morlix/Globals.h"
#include "morlix/PluginInterface.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/plugin/SensorInterface.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/widgets/ConnectionSwitchDialog.h"

#include <QAction>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QToolBar>
#include <QtTest>
#include <memory>
#include <vector>

using namespace CorvelSensorPlugin::Core;
using AppCore::Communication::CommunicationThread;

namespace {

const char kModel[] = "Torna roller sensor";  // group 10, type 3, first rate 115200

struct Rig
{
    SimProcess sim;
    std::vector<std::unique_ptr<CommunicationThread>> channels;
    QMdiArea area;
    SensorInterface* plugin = nullptr;
    QPointer<SensorWindow> window;

    bool bStart(const QStringList& knobs = {})
    {
        if (!sim.bStart(QStringLiteral("kalvio-sim-nfc"),
                        QStringList{QStringLiteral("--device"), SimProcess::oDeviceFile(QStringLiteral("torna-roller.json"))}
                            + knobs))
            return false;
        auto* sub = new QMdiSubWindow(&area);
        Morlix::SensorBasic sensor;
        sensor.setName(kModel);
        plugin = new SensorInterface(sensor, sub);
        window = qobject_cast<SensorWindow*>(plugin->poWindow());
        QObject::connect(plugin, &Morlix::PluginInterface::vRegisterConnection, plugin,
                         [this](Morlix::PortSettings settings, Morlix::CommunicationInterface** out,
                                Morlix::PluginInterface*) {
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
    QComboBox* combo() const { return window->data()->poPortCombo; }
    bool bKnob(const QString& line)
    {
        sim.vWrite(line.toLatin1());
        return sim.bWaitForLine(QStringLiteral("CMD %1 OK").arg(line));
    }
    void vPickPort()
    {
        answerConnectionDialog([](ConnectionSwitchDialog* dialog) {
            if (auto* chosen = dialog->findChild<QPushButton*>(QStringLiteral("sensorToPc")))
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

} // namespace

class TestTornaDevice : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(QFileInfo(SimProcess::oToolPath(QStringLiteral("kalvio-sim-nfc"))).isExecutable(), "simulator not built");
        Morlix::Globals::setLanguage("en");
        Morlix::Globals::vSetPresentationMode(false);
    }

    // Connected: the reader checked at the first catalogue rate, the tag read, then the poll; the
    // level shows its icon and a lifted tag the empty one.
    void connectAndPoll()
    {
        Rig rig;
        QVERIFY(rig.bStart());
        PromptScript prompts;
        prompts.answerButton(QMessageBox::Ok);
        rig.vPickPort();
        QVERIFY(QTest::qWaitFor([&rig]() { return rig.window->bConnected() && rig.window->isOnline(); }, 20000));
        QVERIFY(!rig.sim.oLines(QStringLiteral("RX ATI\\r @115200")).isEmpty());
        QVERIFY(!rig.sim.oLines(QStringLiteral("RX AT+R11\\r @115200")).isEmpty());
        QVERIFY(rig.sim.bWaitForLine(QStringLiteral("RX AT+I\\r @115200")));
        QTRY_COMPARE_WITH_TIMEOUT(rig.window->oSignalIcon(), TornaSignalLevel::oIconFor(3), 10000);
        QVERIFY(rig.window->findChild<QToolBar*>(QStringLiteral("sensorOperationsToolbar"))->isEnabled());
        QVERIFY(rig.bKnob(QStringLiteral("level 0")));
        QTRY_COMPARE_WITH_TIMEOUT(rig.window->oSignalIcon(), TornaSignalLevel::oNoTagIcon(), 10000);
        QVERIFY(rig.window->bConnected());
    }

    // A tag of another sensor: the mismatch is told, the window stays offline.
    void otherSensor()
    {
        Rig rig;
        QVERIFY(rig.bStart());
        QVERIFY(rig.bKnob(QStringLiteral("set 11 30 42 30 33")));  // "0B03"
        PromptScript prompts;
        prompts.answerButton(QMessageBox::Ok);
        rig.vPickPort();
        QTRY_VERIFY_WITH_TIMEOUT(prompts.messages().contains(DeviceSession::oNoMatchText()), 30000);
        QVERIFY(!rig.window->bConnected());
        QVERIFY(!rig.window->isOnline());
        QTRY_COMPARE(rig.combo()->currentIndex(), 0);
    }
};

QTEST_MAIN(TestTornaDevice)
#include "tst_torna_device.moc"
