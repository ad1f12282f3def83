// The register sensor's window connected through the program's serial channel to the simulated
// register sensor on a pseudo-terminal, the user's way: the port picked in the port list, the
// direction dialog answered "Sensor -> PC". Group and type asked in one frame, character by
// character, then every register read; a sensor of another group.
#include "DirectionDialogAnswer.h"
#include "PromptScript.h"
#include "SimProcess.h"

#include "app/communication/CommunicationThread.h"
#include "morlix/Globals.h"
#include "morlix/PluginInterface.h"
#include "morlix/SensorBasic.h"
#include "plugins/amselsensors/SensorWindow.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/plugin/SensorInterface.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/widgets/ConnectionSwitchDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <vector>

using namespace CorvelSensorPlugin::Core;
using AmselSensorPlugin::Core::SensorWindow;
using AppCore::Communication::CommunicationThread;

namespace {

const char kModel[] = "RKS 20";  // group 18, types 3 and 5, 9600 Bd, character delay 20 ms

struct Rig
{
    SimProcess sim;
    std::vector<std::unique_ptr<CommunicationThread>> channels;
    std::vector<Morlix::PortSettings> registered;
    QMdiArea area;
    SensorInterface* plugin = nullptr;
    QPointer<SensorWindow> window;

    bool bStart(const QStringList& knobs = {})
    {
        if (!sim.bStart(QStringLiteral("kalvio-sim-amsel"),
                        QStringList{QStringLiteral("--device"), SimProcess::oDeviceFile(QStringLiteral("amsel-plain.json"))}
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
    QComboBox* combo() const { return window->data()->poPortCombo; }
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


// The requests of the simulator's log without the number of reads each came in ("RX /PA @9600").
QStringList requestTexts(const QStringList& lines)
{
    QStringList texts;
    for (const QString& line : lines)
        texts << line.section(QStringLiteral(" IN "), 0, 0);
    return texts;
}

// Whether one of the requests came in more than one read: the characters went out one by one
// (how many reads a request takes is the system's; a busy machine may join two characters).
bool bCameCharacterByCharacter(const QStringList& lines)
{
    for (const QString& line : lines) {
        if (line.section(QStringLiteral(" IN "), 1).section(QLatin1Char(' '), 0, 0).toInt() > 1)
            return true;
    }
    return false;
}

} // namespace

class TestAmselDevice : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(QFileInfo(SimProcess::oToolPath(QStringLiteral("kalvio-sim-amsel"))).isExecutable(), "simulator not built");
        Morlix::Globals::setLanguage("en");
        Morlix::Globals::vSetPresentationMode(false);
    }

    // Connected "Sensor -> PC": the port on the register sensors' channel with the entry's timing,
    // group and type asked character by character in one frame, then "/W"; its registers shown.
    void connectSensorToPc()
    {
        Rig rig;
        QVERIFY(rig.bStart());
        PromptScript prompts;
        prompts.answerButton(QMessageBox::Ok);
        rig.vPickPort();
        QVERIFY(QTest::qWaitFor([&rig]() { return rig.window->bConnected() && rig.window->isOnline(); }, 20000));
        QCOMPARE(rig.registered.size(), std::size_t(1));
        QCOMPARE(rig.registered.front().nConnectionType, SensorWindow::kRegisterConnectionType);
        QCOMPARE(rig.registered.front().nBaudRate, 9600);
        QCOMPARE(rig.registered.front().nCharacterDelay, 20);
        QCOMPARE(rig.registered.front().nLineDelay, 100);
        QVERIFY2(rig.sim.bWaitForLine(QStringLiteral("RX /W @9600")), qPrintable(rig.sim.oLines().join(QLatin1Char('\n'))));
        const QStringList requests = rig.sim.oLines(QStringLiteral("RX "));
        QVERIFY2(requests.size() >= 3, qPrintable(requests.join(QLatin1Char('\n'))));
        QCOMPARE(requestTexts(requests.mid(0, 3)), (QStringList{"RX /PA @9600", "RX /P@ @9600", "RX /W @9600"}));
        QVERIFY2(bCameCharacterByCharacter(requests.mid(0, 3)), qPrintable(requests.join(QLatin1Char('\n'))));
        QCOMPARE(rig.window->nDelayMs(), 50);
        // The delay is off: the faster mode 2 is written and its box ticked.
        QVERIFY(rig.sim.bWaitForLine(QStringLiteral("RX /S1 @9600")));
        QTRY_COMPARE(rig.window->nOutputMode(), 2);
        QVERIFY(rig.window->fastModeBox()->isChecked());
        QCOMPARE(requestTexts(rig.sim.oLines(QStringLiteral("RX ")).mid(3)),
                 (QStringList{"RX /P4 @9600", "RX /R2 @9600", "RX /S1 @9600"}));
        QVERIFY2(rig.window->windowTitle().contains(QLatin1String("Baud 9600")), qPrintable(rig.window->windowTitle()));
        QVERIFY(prompts.messages().isEmpty());
    }

    // The fast-mode box clicked off and on, then "Offline" picked: modes 1, 2 and 0 written.
    void outputModes()
    {
        Rig rig;
        QVERIFY(rig.bStart());
        PromptScript prompts;
        prompts.answerButton(QMessageBox::Ok);
        rig.vPickPort();
        QTRY_COMPARE_WITH_TIMEOUT(rig.window->nOutputMode(), 2, 20000);
        const auto stored = [&rig](const char* value) {
            rig.sim.vWrite("get 24");
            return rig.sim.bWaitForLine(QStringLiteral("REG 24:") + QLatin1String(value));
        };
        QVERIFY(stored("02"));
        QTest::mouseClick(rig.window->fastModeBox(), Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_COMPARE(rig.window->nOutputMode(), 1);
        QVERIFY(stored("04"));
        QTest::mouseClick(rig.window->fastModeBox(), Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_COMPARE(rig.window->nOutputMode(), 2);
        QVERIFY(stored("02"));
        rig.combo()->setFocus();
        QTest::keyClick(rig.combo(), Qt::Key_Home);
        QTRY_COMPARE(rig.window->nOutputMode(), 0);
        QVERIFY(stored("00"));
        QTRY_VERIFY(!rig.window->bConnected());
        QVERIFY(prompts.messages().isEmpty());
    }

    void notConnected_data()
    {
        QTest::addColumn<QStringList>("knobs");
        QTest::addColumn<QString>("message");
        QTest::newRow("another group") << QStringList{"--group", "13"} << DeviceSession::oNoMatchText();
        QTest::newRow("another type") << QStringList{"--type", "04"} << DeviceSession::oNoMatchText();
        QTest::newRow("silent") << QStringList{"--silent"} << DeviceSession::oSilentText();
    }

    // A sensor of another group or type, or none answering: told, the window stays offline.
    void notConnected()
    {
        QFETCH(QStringList, knobs);
        QFETCH(QString, message);
        Rig rig;
        QVERIFY(rig.bStart(knobs));
        PromptScript prompts;
        prompts.answerButton(QMessageBox::Ok);
        rig.vPickPort();
        QTRY_VERIFY_WITH_TIMEOUT(prompts.messages().contains(message), 30000);
        QVERIFY(!rig.window->bConnected());
        QVERIFY(!rig.window->isOnline());
        QTRY_COMPARE(rig.combo()->currentIndex(), 0);
        QVERIFY(rig.sim.oLines(QStringLiteral("RX /W")).isEmpty());
    }
};

QTEST_MAIN(TestAmselDevice)
#include "tst_amsel_device.moc"
