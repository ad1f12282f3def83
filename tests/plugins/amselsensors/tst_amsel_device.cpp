// The register sensor's window connected through the program's serial channel to the simulated
// register sensor on a pseudo-terminal, the user's way: the port picked in the port list, the
// direction dialog answered "Sensor -> PC". Group and type asked in one frame, character by
// character, then every register read; a sensor of another group.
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
QStringList entryNames(const QList<QtProperty*>& properties)
{
    QStringList names;
    for (QtProperty* property : properties)
        names << property->propertyName() << entryNames(property->subProperties());
    return names;
}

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
        QCOMPARE(rig.window->nDelayMs(), 10);
        // The delay is off: the faster mode 2 is written and its box ticked.
        QVERIFY(rig.sim.bWaitForLine(QStringLiteral("RX /S1 @9600")));
        QTRY_COMPARE(rig.window->nOutputMode(), 2);
        QVERIFY(rig.window->fastModeBox()->isChecked());
        QCOMPARE(requestTexts(rig.sim.oLines(QStringLiteral("RX ")).mid(3)),
                 (QStringList{"RX /P4 @9600", "RX /R2 @9600", "RX /S1 @9600"}));
        QVERIFY2(rig.window->windowTitle().contains(QLatin1String("Baud 9600")), qPrintable(rig.window->windowTitle()));
        // The user chose the port: the end of the read is told.
        QCOMPARE(prompts.messages(), QStringList{QStringLiteral("Successfuly connected ")});
    }

    // The fast-mode box clicked off and on, then "Offline" picked: modes 1, 2 and 0 written.
    void outputModes()
    {
        Rig rig;
        QVERIFY(rig.bStart());
        Prompts prompts;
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

    // A connected window closed through its sub-window, as the title bar's close button and the
    // program's exit do: the sensor is put back to mode 0 first, so it does not stream on.
    void closeLeavesTheSensorQuiet()
    {
        Rig rig;
        QVERIFY(rig.bStart());
        Prompts prompts;
        prompts.answerButton(QMessageBox::Ok);
        QVERIFY(rig.bConnect());
        rig.sim.vWrite("get 24");
        QVERIFY(rig.sim.bWaitForLine(QStringLiteral("REG 24:02")));
        const int before = rig.sim.oLines(QStringLiteral("RX ")).size();
        QVERIFY(rig.window->parentWidget()->close());
        QVERIFY(rig.sim.bWaitForLine(QStringLiteral("RX /R1 @9600")));
        const QStringList after = requestTexts(rig.sim.oLines(QStringLiteral("RX ")).mid(before));
        QVERIFY2(after.join(QLatin1Char(',')).contains(QLatin1String("RX /P4 @9600,RX /R2 @9600,RX /R1 @9600")),
                 qPrintable(after.join(QLatin1Char('\n'))));
        rig.sim.vWrite("get 24");
        QVERIFY(rig.sim.bWaitForLine(QStringLiteral("REG 24:00")));
        // A device search of the port afterwards finds the sensor quiet and tells its group and
        // type, which name the model.
        AppCore::Communication::SerialPortDevice port;
        Morlix::PortSettings settings;
        settings.oPortName = rig.sim.oFirstLine();
        port.vSetPortSettings(settings);
        const std::unique_ptr<Morlix::SensorBasic> found(AmselSensorPlugin::Core::AmselProbe::poScanForSensor(&port));
        QVERIFY(found);
        QCOMPARE(found->group(), 18);
        QCOMPARE(found->type(), std::vector<int>{3});
    }

    // The sensor answers no read of every register. The user reads everything with the tool
    // bar's button and, while the first read waits, closes the window with its title bar's
    // button; "Yes" to the question stops the read there: no further read goes out, and the
    // window closes with that one request.
    void closeDuringASilentReadAll()
    {
        Rig rig;
        QVERIFY(rig.bStart());
        Prompts prompts;
        QVERIFY(rig.bConnect());
        QVERIFY(rig.bShow());
        QPointer<QWidget> sub = rig.window->parentWidget();
        const QString read = QStringLiteral("RX /W");
        const int reads = rig.sim.oLines(read).size();
        rig.sim.vWrite("dropreads 3");
        QVERIFY(rig.sim.bWaitForLine(QStringLiteral("CMD dropreads")));
        prompts.answerButton(QMessageBox::Yes);
        // The read runs in a loop of its own until it ends: the hand on the close button comes
        // from that loop, once the sensor has the first read.
        QObject context;
        bool closeClicked = false;
        vWhen(&context, [&] { return rig.sim.oLines(read).size() > reads; },
              [&] { closeClicked = SubWindowClose::bClick(rig.window); });
        QAction* readAll = rig.window->form().poReadAll;
        QTRY_VERIFY(readAll->isEnabled());
        bool readClicked = false;
        QTimer::singleShot(0, &context, [&] { readClicked = ScreenClick::bClickAction(readAll); });
        QTRY_VERIFY_WITH_TIMEOUT(closeClicked, 20000);
        QVERIFY(readClicked);
        QTRY_VERIFY_WITH_TIMEOUT(sub.isNull() || !sub->isVisible(), 20000);
        QCOMPARE(prompts.requests.size(), 1);
        QCOMPARE(prompts.requests.first().buttons & QMessageBox::Yes, QMessageBox::Yes);
        // Given time for a second attempt, none comes.
        QVERIFY(!QTest::qWaitFor([&] { return rig.sim.oLines(read).size() > reads + 1; }, 2000));
        QCOMPARE(rig.sim.oLines(read).size(), reads + 1);
    }

    // Register 0x24 as the read-all finds it sets the operating mode the tree shows.
    void operatingModeFollowsTheSensor()
    {
        Rig rig;
        QVERIFY(rig.bStart());
        auto* operate = static_cast<QtVariantProperty*>(TreeHands::of(rig.window).property(QStringLiteral("operatingMode")));
        QVERIFY(operate);
        QCOMPARE(operate->value().toInt(), 0);
        Prompts prompts;
        prompts.answerButton(QMessageBox::Ok);
        QVERIFY(rig.bConnect());
        // The read-all's 0x24 is 02: output-mode index 2 ("Analog RS232").
        QTRY_COMPARE(operate->value().toInt(), 2);
    }

    // The form: the tree's frame and the sensor space side by side in the splitter, the port list
    // and the chart in the sensor space; the markers at the entry's thresholds and fixed while
    // offline, at the sensor's and movable once connected. The tool-bar state goes to the
    // program's settings store when the window goes.
    void formAndMarkers()
    {
        Rig rig;
        QVERIFY(rig.bStart());
        auto* splitter = rig.window->findChild<QSplitter*>(QStringLiteral("splitter"));
        QVERIFY(splitter);
        QCOMPARE(splitter->count(), 2);
        QCOMPARE(splitter->widget(0)->objectName(), QStringLiteral("WidgetTreeFrame"));
        QCOMPARE(splitter->widget(1)->objectName(), QStringLiteral("sensorSpace"));
        QVERIFY(splitter->widget(1)->isAncestorOf(rig.combo()));
        auto* chartFrame = rig.window->findChild<QFrame*>(QStringLiteral("ChartFrame"));
        QVERIFY(chartFrame && chartFrame->isAncestorOf(rig.window->chart()));
        QVERIFY(splitter->widget(0)->isAncestorOf(rig.window->data()->poPropertyBrowser));
        QCOMPARE(rig.window->chart()->onMarker(), 32.0);
        QCOMPARE(rig.window->chart()->offMarker(), 192.0);
        QVERIFY(!rig.window->form().poOperationsToolBar->isEnabled());

        rig.sim.vWrite("set 21 28");
        rig.sim.vWrite("set 22 B4");
        Prompts prompts;
        QVERIFY(rig.bConnect());
        QCOMPARE(rig.window->chart()->onMarker(), 40.0);
        QCOMPARE(rig.window->chart()->offMarker(), 180.0);
        QVERIFY(rig.window->form().poOperationsToolBar->isEnabled());
        QVERIFY(rig.window->form().poEnableLiveData->isChecked());
        QVERIFY(!rig.window->form().poOutputLedAction->isVisible());

        QSettings().remove(QStringLiteral("SensorWindow"));
        delete rig.plugin;
        rig.plugin = nullptr;
        QVERIFY(QSettings().contains(QStringLiteral("SensorWindow/state")));
        QVERIFY(QSettings().contains(QStringLiteral("SensorWindow/geometry")));
    }

    void markerDragged_data()
    {
        QTest::addColumn<bool>("onMarker");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("select");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("stored");
        QTest::newRow("off marker to 208") << false << 208.0 << "RX /P2" << "RX /D<00>" << "D0";
        QTest::newRow("on marker to 100") << true << 100.0 << "RX /P1" << "RX /D<94>" << "64";
    }

    // A marker dragged: its threshold goes to the sensor after the send delay, a threshold of 208
    // as "/D" and a NUL byte.
    void markerDragged()
    {
        QFETCH(bool, onMarker);
        QFETCH(double, value);
        QFETCH(QString, select);
        QFETCH(QString, store);
        QFETCH(QString, stored);
        Rig rig;
        QVERIFY(rig.bStart());
        Prompts prompts;
        QVERIFY(rig.bConnect());
        const int before = rig.sim.oLines(QStringLiteral("RX ")).size();
        QVERIFY(QMetaObject::invokeMethod(rig.window->chart(), onMarker ? "vOnMarkerChanged" : "vOffMarkerChanged",
                                          Q_ARG(double, value)));
        QVERIFY(rig.sim.bWaitForLine(store + QStringLiteral(" @9600")));
        QCOMPARE(requestTexts(rig.sim.oLines(QStringLiteral("RX ")).mid(before)),
                 (QStringList{select + " @9600", store + " @9600"}));
        QVERIFY(rig.bStored(onMarker ? "21" : "22", qPrintable(stored)));
        QVERIFY(prompts.messages().isEmpty());
    }

    // "PC -> Sensor": confirmed, the window's values written (the entry's thresholds 32 and 192
    // over the sensor's 40 and 180), then the faster mode 2, and told; cancelled, nothing is sent.
    void pcToSensor()
    {
        Rig rig;
        QVERIFY(rig.bStart());
        rig.sim.vWrite("set 21 28");
        rig.sim.vWrite("set 22 B4");
        PromptScript prompts;
        prompts.answerButton(QMessageBox::Ok);
        prompts.answerButton(QMessageBox::Ok);
        rig.vPickPort(QStringLiteral("pcToSensor"));
        QTRY_VERIFY_WITH_TIMEOUT(prompts.messages().contains(QStringLiteral("Successfuly connected ")), 30000);
        QVERIFY(rig.window->bConnected());
        QCOMPARE(rig.window->nOutputMode(), 2);
        QVERIFY(rig.window->fastModeBox()->isChecked());
        QVERIFY(rig.bStored("21", "20"));
        QVERIFY(rig.bStored("22", "C0"));
        QVERIFY(rig.bStored("24", "02"));
        const QStringList requests = requestTexts(rig.sim.oLines(QStringLiteral("RX ")));
        QVERIFY2(!requests.contains(QStringLiteral("RX /W @9600")), qPrintable(requests.join(QLatin1Char('\n'))));
        QCOMPARE(requests.mid(0, 2), (QStringList{"RX /PA @9600", "RX /P@ @9600"}));
        QVERIFY(prompts.requests.first().text.contains(QLatin1String("overwritten")));
    }

    // A "PC -> Sensor" transfer that loses the sensor half-way says so and is not told as
    // connected; the window is offline and the next transfer asks again.
    void pcToSensorLost()
    {
        Rig rig;
        QVERIFY(rig.bStart());
        // The identification's two answers, then the first write's two.
        rig.sim.vWrite("silentafter 4");
        QVERIFY(rig.sim.bWaitForLine(QStringLiteral("CMD silentafter")));
        PromptScript prompts;
        prompts.answerButton(QMessageBox::Ok);
        prompts.answerButton(QMessageBox::Ok);
        rig.vPickPort(QStringLiteral("pcToSensor"));
        const auto toldLost = [&prompts]() {
            const QStringList told = prompts.messages();
            return told.size() == 2 && told.last().contains(QLatin1String("stopped answering while its parameters were written"));
        };
        QTRY_VERIFY_WITH_TIMEOUT(toldLost(), 60000);
        QTRY_VERIFY(!rig.window->bConnected());
        QTRY_COMPARE(rig.combo()->currentIndex(), 0);
        QVERIFY(!prompts.messages().contains(QStringLiteral("Successfuly connected ")));
        QVERIFY(rig.sim.oLines(QStringLiteral("RX /W")).isEmpty());
    }

    void pcToSensorCancelled()
    {
        Rig rig;
        QVERIFY(rig.bStart());
        Prompts prompts;
        prompts.answerButton(QMessageBox::Cancel);
        rig.vPickPort(QStringLiteral("pcToSensor"));
        QTRY_COMPARE(prompts.requests.size(), 1);
        QTRY_COMPARE(rig.combo()->currentIndex(), 0);
        QVERIFY(!rig.window->bConnected());
        QVERIFY(rig.registered.empty());
        QVERIFY(rig.sim.oLines(QStringLiteral("RX ")).isEmpty());
    }

    // Factory defaults confirmed: the defaults frame, every register read again, then output
    // mode 0, the live-data action and the box off; refused by a silent sensor: offline.
    void factoryDefaults()
    {
        Rig rig;
        QVERIFY(rig.bStart());
        Prompts prompts;
        QVERIFY(rig.bConnect());
        const int before = rig.sim.oLines(QStringLiteral("RX ")).size();
        prompts.answerButton(QMessageBox::Ok);
        rig.window->form().poDefaultSettings->trigger();
        QTRY_COMPARE(rig.window->nOutputMode(), 0);
        QCOMPARE(requestTexts(rig.sim.oLines(QStringLiteral("RX ")).mid(before)),
                 (QStringList{"RX /P4 @9600", "RX /R2 @9600", "RX /P? @9600", "RX /D0 @9600", "RX /P3 @9600",
                              "RX /R0 @9600", "RX /W @9600", "RX /P4 @9600", "RX /R2 @9600", "RX /R1 @9600"}));
        QVERIFY(rig.bStored("24", "00"));
        QVERIFY(!rig.window->fastModeBox()->isChecked());
        QVERIFY(!rig.window->form().poEnableLiveData->isChecked());
        QVERIFY(rig.window->bConnected());

        rig.sim.vWrite("silent 1");
        QVERIFY(rig.sim.bWaitForLine(QStringLiteral("CMD silent 1 OK")));
        prompts.answerButton(QMessageBox::Ok);
        rig.window->form().poDefaultSettings->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!rig.window->bConnected(), 20000);
        QTRY_COMPARE(rig.combo()->currentIndex(), 0);
    }

    // The connection check: while connected the sensor is identified again; a silent sensor
    // takes the window offline with one message.
    void connectionCheck()
    {
        Rig rig;
        QVERIFY(rig.bStart());
        Prompts prompts;
        QVERIFY(rig.bConnect());
        QVERIFY(rig.window->session()->bWatching());
        const int identified = rig.sim.oLines(QStringLiteral("RX /PA")).size();
        QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("RX /PA")).size() > identified, 20000);
        QVERIFY(rig.window->bConnected());
        rig.sim.vWrite("silent 1");
        QTRY_VERIFY_WITH_TIMEOUT(!rig.window->bConnected(), 30000);
        QTRY_COMPARE(rig.combo()->currentIndex(), 0);
        QCOMPARE(prompts.messages(), QStringList{DeviceSession::oLostText()});
        // The title names the sensor and what the port choice shows.
        QCOMPARE(rig.window->windowTitle(), QStringLiteral("RKS 20 (Offline)"));
    }

    // An analogue operating mode chosen: the connection check rests (nothing goes to a sensor
    // whose operating mode is not shown); a digital one: it runs again.
    void connectionCheckRestsInAnalogueMode()
    {
        Rig rig;
        QVERIFY(rig.bStart());
        Prompts prompts;
        QVERIFY(rig.bConnect());
        QVERIFY(rig.window->session()->bWatching());
        const int before = rig.sim.oLines(QStringLiteral("RX ")).size();
        // The tree shows the sensor's mode 2 ("Analog RS232") at first: the edits start away from it.
        for (const int mode : {0, 2, 0, 2, 1, 2}) {
            rig.window->poProperty(2)->setValue(mode);
            QCOMPARE(rig.window->poProperty(2)->value().toInt(), mode);
            QCOMPARE(rig.window->session()->bWatching(), mode <= 1);
        }
        QCOMPARE(rig.sim.oLines(QStringLiteral("RX ")).size(), before);
        QVERIFY(rig.window->bConnected());
        QVERIFY(prompts.messages().isEmpty());
    }

    void teach_data()
    {
        QTest::addColumn<bool>("shortReply");
        QTest::addColumn<double>("on");
        QTest::addColumn<double>("off");
        QTest::newRow("taught") << false << 40.0 << 180.0;
        QTest::newRow("reply too short") << true << 32.0 << 192.0;
    }

    // A teach: the sensor's new thresholds become the markers; a reply too short is a failed
    // teach that changes nothing.
    void teach()
    {
        QFETCH(bool, shortReply);
        QFETCH(double, on);
        QFETCH(double, off);
        Rig rig;
        QVERIFY(rig.bStart(shortReply ? QStringList{"--short-teach"} : QStringList()));
        Prompts prompts;
        QVERIFY(rig.bConnect());
        QCOMPARE(rig.window->bTeach(), !shortReply);
        QVERIFY(rig.sim.bWaitForLine(QStringLiteral("RX /T @9600")));
        QCOMPARE(rig.window->chart()->onMarker(), on);
        QCOMPARE(rig.window->chart()->offMarker(), off);
        QCOMPARE(rig.window->nValue(QStringLiteral("thresholdLow")), int(on));
    }

    void readAllRetried_data()
    {
        QTest::addColumn<int>("unanswered");
        QTest::addColumn<int>("failures");
        QTest::addColumn<int>("mode");
        QTest::newRow("read on the third attempt") << 2 << 0 << 2;
        QTest::newRow("three unanswered") << 3 << 3 << -1;
    }

    // An unanswered read of every register is tried again, three attempts in all, without a
    // message; the count of failures is the window's and starts again after a good read.
    void readAllRetried()
    {
        QFETCH(int, unanswered);
        QFETCH(int, failures);
        QFETCH(int, mode);
        Rig rig;
        QVERIFY(rig.bStart());
        rig.sim.vWrite(QByteArray("dropreads ") + QByteArray::number(unanswered));
        QVERIFY(rig.sim.bWaitForLine(QStringLiteral("CMD dropreads")));
        Prompts prompts;
        rig.vPickPort();
        QTRY_COMPARE_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("RX /W")).size(), 3, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(rig.window->nReadAllFailures(), failures, 20000);
        if (mode >= 0)
            QTRY_COMPARE_WITH_TIMEOUT(rig.window->nOutputMode(), mode, 20000);
        QVERIFY(rig.window->bConnected());
        QVERIFY(prompts.messages().isEmpty());
        if (failures > 0) {
            // Read again with the tool bar's button.
            QVERIFY(rig.bShow());
            auto* bar = rig.window->findChild<QToolBar*>(QStringLiteral("sensorOperationsToolbar"));
            QVERIFY(bar);
            auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(rig.window->form().poReadAll));
            QVERIFY(button);
            QTRY_VERIFY(button->isEnabled());
            QTest::mouseClick(button, Qt::LeftButton);
            QTRY_COMPARE(rig.window->nReadAllFailures(), 0);
            QCOMPARE(rig.sim.oLines(QStringLiteral("RX /W")).size(), 4);
        }
    }

    void autoConnect_data()
    {
        QTest::addColumn<QStringList>("knobs");
        QTest::addColumn<bool>("connected");
        QTest::newRow("answers") << QStringList() << true;
        QTest::newRow("silent") << QStringList{"--silent"} << false;
    }

    // The automatic connect asks nothing: the sensor identified, every register read and the
    // faster mode written; a silent sensor leaves the list at "Offline".
    void autoConnect()
    {
        QFETCH(QStringList, knobs);
        QFETCH(bool, connected);
        Rig rig;
        QVERIFY(rig.bStart(knobs));
        Prompts prompts;
        rig.window->vAutoConnect(rig.sim.oFirstLine());
        QCOMPARE(rig.window->bConnected(), connected);
        QCOMPARE(rig.window->nOutputMode(), connected ? 2 : -1);
        QCOMPARE(rig.sim.oLines(QStringLiteral("RX /W")).size(), connected ? 1 : 0);
        QCOMPARE(rig.combo()->currentIndex(), connected ? 2 : 0);
        QVERIFY(!qApp->activeModalWidget());
    }

    // Chart values: dropped while offline; drawn while connected, with the chart tools enabled;
    // "Clear chart history" answered Yes empties the chart and disables them again.
    void chartValues()
    {
        Rig rig;
        QVERIFY(rig.bStart());
        Prompts prompts;
        rig.window->updateChart(12);
        QCOMPARE(rig.window->chart()->poData()->size(), 0);
        QVERIFY(rig.bConnect());
        rig.window->updateChart(127);
        QCOMPARE(rig.window->chart()->poData()->size(), 1);
        QVERIFY(rig.window->form().poClearHistory->isEnabled());
        QVERIFY(rig.window->form().poExportChartData->isEnabled());
        prompts.answerButton(QMessageBox::Yes);
        rig.window->form().poClearHistory->trigger();
        QCOMPARE(prompts.requests.last().text, QStringLiteral("Do you really want to clear chart history ?"));
        QCOMPARE(rig.window->chart()->poData()->size(), 0);
        QVERIFY(!rig.window->form().poClearHistory->isEnabled());
        QVERIFY(!rig.window->form().poExportChartData->isEnabled());
    }

    void stream_data()
    {
        QTest::addColumn<bool>("ledDisplay");
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<bool>("ledOn");
        QTest::newRow("faster mode: the signal") << false << QByteArray("output 1") << false;
        QTest::newRow("LED display: switched on") << true << QByteArray("output 1") << true;
        QTest::newRow("LED display: switched off") << true << QByteArray("output 0") << false;
    }

    // What the sensor sends by itself while connected: in the faster mode "\r7F\n" is drawn as
    // 127; with the LED display "/S1." lights the LED action and "/S0." puts it out.
    void stream()
    {
        QFETCH(bool, ledDisplay);
        QFETCH(QByteArray, output);
        QFETCH(bool, ledOn);
        Rig rig;
        QVERIFY(rig.bStart());
        Prompts prompts;
        QVERIFY(rig.bConnect());
        if (ledDisplay) {
            QTest::mouseClick(rig.window->fastModeBox(), Qt::LeftButton, {}, QPoint(5, 5));
            QTRY_COMPARE(rig.window->nOutputMode(), 1);
            // Lit before, so that a frame switching it off is seen.
            rig.window->updateLED(!ledOn);
        }
        rig.sim.vWrite(output);
        rig.sim.vWrite("signal 7F");
        rig.sim.vWrite("stream 50");
        QVERIFY(rig.sim.bWaitForLine(QStringLiteral("CMD stream 50 OK")));
        if (ledDisplay) {
            QTRY_COMPARE_WITH_TIMEOUT(rig.window->form().poOutputLedAction->isEnabled(), ledOn, 10000);
            QCOMPARE(rig.window->chart()->poData()->size(), 0);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(rig.window->chart()->poData()->size() > 0, 10000);
            QCOMPARE(rig.window->chart()->currentValue(), 127.0);
        }
        QVERIFY(rig.window->bConnected());
        QVERIFY(prompts.messages().isEmpty());
    }

    // What the plot shows while the sensor streams, on the screen: for 30 s its time axis holds
    // the newest sample and follows it. After more than 10 s of the LED display, back in
    // the faster mode the view jumps to the sample that ends the pause.
    void plotFollowsTheStream()
    {
        Rig rig;
        QVERIFY(rig.bStart());
        QVERIFY(rig.bShow());
        Prompts prompts;
        QVERIFY(rig.bConnect());
        rig.sim.vWrite("signal 7F");
        rig.sim.vWrite("stream 50");
        Utils::SimpleTimeChart* chart = rig.window->chart();
        const PlotReading shown(chart->poPlot());
        const auto newestShown = [chart, &shown]() {
            return chart->poData()->size() > 0 && shown.nPoints() > 0
                   && shown.oBottomRange().normalized().contains(chart->poData()->oLast().x());
        };
        const auto where = [chart, &shown]() {
            return QStringLiteral("view %1 .. %2, newest %3")
                .arg(shown.oBottomRange().minValue(), 0, 'f', 0)
                .arg(shown.oBottomRange().maxValue(), 0, 'f', 0)
                .arg(chart->poData()->size() > 0 ? chart->poData()->oLast().x() : 0.0, 0, 'f', 0);
        };
        QTRY_VERIFY2_WITH_TIMEOUT(newestShown(), qPrintable(where()), 10000);
        const int first = chart->poData()->size();
        QElapsedTimer streaming;
        streaming.start();
        while (streaming.elapsed() < 30000) {
            // Looked at twice a second, as the samples come.
            QTest::qWait(500);
            QVERIFY2(newestShown(), qPrintable(where()));
            QVERIFY(chart->isLiveView());
            QVERIFY(shown.bShowsThePresent());
        }
        QVERIFY(chart->poData()->size() > first + 30);

        // The LED display for a while: the sensor reports its switching state, no signal.
        QTest::mouseClick(rig.window->fastModeBox(), Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_COMPARE(rig.window->nOutputMode(), 1);
        const int beforePause = chart->poData()->size();
        const double pauseStart = chart->poData()->oLast().x();
        // The pause itself: 11 s without a signal.
        QTest::qWait(11000);
        QCOMPARE(chart->poData()->size(), beforePause);
        QTest::mouseClick(rig.window->fastModeBox(), Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_COMPARE(rig.window->nOutputMode(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(chart->poData()->size() > beforePause + 5, 10000);
        QVERIFY(chart->poData()->oLast().x() > pauseStart + 10000);
        QVERIFY2(newestShown(), qPrintable(where()));
        QVERIFY(chart->isLiveView());
        QVERIFY(shown.bShowsThePresent());
        QVERIFY(rig.window->bConnected());
    }

    // Text the sensor sends outside a query: two analogue frames and a switching frame give one
    // chart value and the LED; nothing is left in the buffer, a frame half arrived waits for its
    // rest. Offline nothing is drawn.
    void receivedText()
    {
        Rig rig;
        QVERIFY(rig.bStart());
        Prompts prompts;
        rig.window->vDataReceived(QStringLiteral("\r40\n"));
        QCOMPARE(rig.window->chart()->poData()->size(), 0);
        QVERIFY(rig.bConnect());
        // The LED display shows the LED action.
        QTest::mouseClick(rig.window->fastModeBox(), Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_COMPARE(rig.window->nOutputMode(), 1);
        rig.window->updateLED(false);
        rig.window->vDataReceived(QStringLiteral("\r40\n\r41\n/S1."));
        QCOMPARE(rig.window->chart()->poData()->size(), 1);
        QCOMPARE(rig.window->chart()->currentValue(), 64.0);
        QVERIFY(rig.window->form().poOutputLedAction->isEnabled());
        QVERIFY(rig.window->receiveBuffer().isEmpty());
        // A frame half arrived waits for the rest.
        rig.window->vDataReceived(QStringLiteral("\r7"));
        QCOMPARE(rig.window->receiveBuffer(), QStringLiteral("\r7"));
        rig.window->vDataReceived(QStringLiteral("F\n"));
        QCOMPARE(rig.window->chart()->currentValue(), 127.0);
        QVERIFY(rig.window->receiveBuffer().isEmpty());
    }

    // The tree: the plain sensor's entries; the sensor's thresholds once connected; a threshold
    // typed into its editor written after the send delay (208: "/D" and a NUL byte); a language
    // change builds the tree again with the values kept and frees the old one.
    void tree()
    {
        Rig rig;
        QVERIFY(rig.bStart());
        QVERIFY(rig.bShow());
        QtTreePropertyBrowser* browser = rig.window->data()->poPropertyBrowser;
        QCOMPARE(browser->properties().size(), 1);
        QCOMPARE(browser->properties().first()->propertyName(), QStringLiteral(" Sensor"));
        QCOMPARE(entryNames(browser->properties().first()->subProperties()),
                 (QStringList{" Output", "Teach modus", "Teach-in", " Operate Sensor", " Delay", "Enabled", " Modus",
                              " Value (ms)", " Threshold", " On", " Off", " Filter"}));
        TreeHands hands(browser);
        // " Operate Sensor" is built but not shown for this sensor.
        for (QtProperty* entry : browser->properties().first()->subProperties()) {
            if (entry->propertyName() == QLatin1String(" Operate Sensor"))
                QVERIFY(!browser->isItemVisible(browser->items(entry).first()));
            else
                QVERIFY(browser->isItemVisible(browser->items(entry).first()));
        }
        QCOMPARE(rig.window->poProperty(7)->value().toInt(), 192);

        rig.sim.vWrite("set 21 28");
        rig.sim.vWrite("set 22 B4");
        Prompts prompts;
        QVERIFY(rig.bConnect());
        QCOMPARE(rig.window->poProperty(6)->value().toInt(), 40);
        QCOMPARE(rig.window->poProperty(7)->value().toInt(), 180);

        const int before = rig.sim.oLines(QStringLiteral("RX ")).size();
        QVERIFY2(hands.type(QStringLiteral("thresholdHigh"), QStringLiteral("208")), qPrintable(hands.problem()));
        QVERIFY(rig.sim.bWaitForLine(QStringLiteral("RX /D<00> @9600")));
        QCOMPARE(requestTexts(rig.sim.oLines(QStringLiteral("RX ")).mid(before)),
                 (QStringList{"RX /P2 @9600", "RX /D<00> @9600"}));
        QVERIFY(rig.bStored("22", "D0"));
        QCOMPARE(rig.window->chart()->offMarker(), 208.0);

        QPointer<QtVariantPropertyManager> old(rig.window->propertyManager());
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(rig.window, &change);
        QVERIFY(old.isNull());
        QVERIFY(rig.window->propertyManager());
        QCOMPARE(rig.window->poProperty(7)->value().toInt(), 208);
        QCOMPARE(rig.window->poProperty(6)->value().toInt(), 40);
        QCOMPARE(browser->properties().size(), 1);
        QVERIFY(prompts.messages().isEmpty());
    }

    // File -> Save writes the text form (three quoted header lines, the tree's values by entry,
    // the chart, the layout); loading it into a window puts the values back.
    void settingsSavedAndLoaded()
    {
        Rig rig;
        QVERIFY(rig.bStart());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("rks.wts"));
        Prompts prompts;
        prompts.answerFile(path);
        rig.window->propertyManager()->setValue(rig.window->poProperty(6), 50);
        rig.window->propertyManager()->setValue(rig.window->poProperty(7), 100);
        rig.window->propertyManager()->setValue(rig.window->poProperty(8), 1);
        rig.window->form().poSaveSettings->trigger();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QVERIFY(lines.size() >= 6);
        QCOMPARE(lines.at(0), QByteArray("pluginid=\"AmselSensors\""));
        QCOMPARE(lines.at(1), QByteArray("sensorid=\"RKS 20\""));
        QCOMPARE(lines.at(2), QByteArray("OUTPUT=\"-1\""));
        QCOMPARE(lines.at(3), QByteArray("0,0,0,0,0,0,50,100,1,"));

        rig.window->propertyManager()->setValue(rig.window->poProperty(6), 7);
        rig.window->propertyManager()->setValue(rig.window->poProperty(8), 0);
        prompts.answerFile(path);
        rig.window->form().poOpenSettings->trigger();
        QCOMPARE(rig.window->poProperty(6)->value().toInt(), 50);
        QCOMPARE(rig.window->poProperty(7)->value().toInt(), 100);
        QCOMPARE(rig.window->poProperty(8)->value().toInt(), 1);
        QCOMPARE(rig.window->chart()->onMarker(), 50.0);
        QVERIFY(prompts.messages().isEmpty());
    }

    void settingsValuesByEntry_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QByteArray>("values");
        QTest::addColumn<QByteArray>("changed");
        // Entries 0 to 8, the delay group (12) with an empty field.
        QTest::newRow("plain") << "amsel-plain.json" << "RKS 20" << QByteArray("0,0,0,0,0,0,32,192,0,")
                               << QByteArray("1,1,0,0,0,0,40,180,1,");
        // Entries 0 to 7, the delay group, the window width (14), the three teach groups (15 to 17).
        QTest::newRow("window mode") << "amsel-window.json" << "RKS 20-WM" << QByteArray("1,0,0,0,0,0,0,0,,0,,,")
                                     << QByteArray("0,2,0,0,0,0,40,180,,3,,,");
    }

    // The values line holds one field per entry of the tree in the order of their keys, the
    // groups among them with empty fields; such a line from another file loads into the entries.
    void settingsValuesByEntry()
    {
        QFETCH(QString, device);
        QFETCH(QString, model);
        QFETCH(QByteArray, values);
        QFETCH(QByteArray, changed);
        Rig rig;
        rig.device = device;
        rig.model = model;
        QVERIFY(rig.bStart());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("saved.wts"));
        Prompts prompts;
        prompts.answerFile(path);
        rig.window->form().poSaveSettings->trigger();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        file.close();
        const QList<QByteArray> lines = bytes.split('\n');
        QVERIFY(lines.size() >= 6);
        QCOMPARE(lines.at(3), values);

        bytes.replace(bytes.indexOf(values), values.size(), changed);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        QVERIFY(rig.window->bOpenSettings(path));
        const QList<QByteArray> fields = changed.split(',');
        const QList<int> keys = rig.window->entryKeys();
        QCOMPARE(keys.size(), fields.size());
        for (int index = 0; index < keys.size(); ++index) {
            if (!fields.at(index).isEmpty())
                QCOMPARE(rig.window->poProperty(keys.at(index))->value().toInt(), fields.at(index).toInt());
        }
        QVERIFY(prompts.messages().isEmpty());
    }

    void settingsRefused_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("message");
        const QByteArray header = "pluginid=\"AmselSensors\"\nsensorid=\"RKS 20\"\nOUTPUT=\"2\"\n";
        QTest::newRow("one value too few") << header + "1,1,0,0,0,0,50,100,1\n\n|" << "The selected file is corupted !";
        QTest::newRow("another sensor") << QByteArray("pluginid=\"AmselSensors\"\nsensorid=\"RKS 20-WM\"\nOUTPUT=\"2\"\n"
                                                      "1,1,0,0,0,0,50,100,1,\n\n|")
                                        << "The selected settings are not for the current sensor";
        QTest::newRow("another plug-in") << QByteArray("pluginid=\"Other\"\nsensorid=\"RKS 20\"\nOUTPUT=\"2\"\n"
                                                       "1,1,0,0,0,0,50,100,1,\n\n|")
                                         << "The selected settings are not for the current sensor";
    }

    // A file for another sensor, or with a value too few, is refused whole: told, nothing changes.
    void settingsRefused()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, message);
        Rig rig;
        QVERIFY(rig.bStart());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bad.wts"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        Prompts prompts;
        QVERIFY(!rig.window->bOpenSettings(path));
        QCOMPARE(prompts.messages(), QStringList{message});
        QCOMPARE(rig.window->poProperty(0)->value().toInt(), 0);
        QCOMPARE(rig.window->poProperty(6)->value().toInt(), 32);
        QCOMPARE(rig.window->nOutputMode(), -1);
    }

    // A file opened in a connected window: asked first, then every value written to the sensor
    // (header fields in any letter case).
    // A file opened into a connected sensor, whose delay is off: its values written, then the
    // file's output mode once (mode 0 writes none while the delay is off); the question before it
    // has Cancel as its default.
    void settingsIntoConnectedSensor_data()
    {
        QTest::addColumn<int>("output");
        QTest::addColumn<QStringList>("modeWrites");
        QTest::addColumn<int>("mode");
        QTest::newRow("OUTPUT 2") << 2 << QStringList{"/P4 /R2 /S1"} << 2;
        QTest::newRow("OUTPUT 1") << 1 << QStringList{"/P4 /S2 /R1"} << 1;
        QTest::newRow("OUTPUT 0") << 0 << QStringList{} << 0;
    }
    void settingsIntoConnectedSensor()
    {
        QFETCH(int, output);
        QFETCH(QStringList, modeWrites);
        QFETCH(int, mode);
        Rig rig;
        QVERIFY(rig.bStart());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("rks.wts"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("PLUGINID=\"AmselSensors\"\nSensorid=\"RKS 20\"\nOUTPUT=\"" + QByteArray::number(output)
                   + "\"\n0,0,0,0,0,0,50,100,1,\n\n|");
        file.close();
        Prompts prompts;
        QVERIFY(rig.bConnect());
        prompts.requests.clear();
        const int before = rig.sim.oLines(QStringLiteral("RX ")).size();
        prompts.answerButton(QMessageBox::Ok);
        QVERIFY(rig.window->bOpenSettings(path));
        QCOMPARE(prompts.requests.first().text, QStringLiteral("Loaded settings will override the current project"));
        QCOMPARE(prompts.requests.first().defaultButton, QMessageBox::Cancel);
        QVERIFY(rig.bStored("21", "32"));
        QVERIFY(rig.bStored("22", "64"));
        QCOMPARE(rig.window->nOutputMode(), mode);
        QVERIFY(rig.window->bConnected());
        // The output mode's writes: register 0x24 chosen, then its bits 2 and 1.
        const QStringList sent = requestTexts(rig.sim.oLines(QStringLiteral("RX ")).mid(before));
        QStringList writes;
        for (int i = 0; i + 2 < sent.size(); ++i) {
            const QString bit2 = sent.at(i + 1).section(QLatin1Char(' '), 1, 1);
            const QString bit1 = sent.at(i + 2).section(QLatin1Char(' '), 1, 1);
            if (sent.at(i).section(QLatin1Char(' '), 1, 1) == QLatin1String("/P4") && bit2.endsWith(QLatin1Char('2'))
                && bit1.endsWith(QLatin1Char('1')))
                writes << QStringLiteral("/P4 %1 %2").arg(bit2, bit1);
        }
        QCOMPARE(writes, modeWrites);
    }

    void delaySwitchedOn_data()
    {
        QTest::addColumn<bool>("agreed");
        QTest::newRow("agreed") << true;
        QTest::newRow("cancelled") << false;
    }

    // "Enabled" picked "Yes" in the tree: the user is told what the delay means; agreed, the
    // delay's mode and value become editable, mode 0 and the delay go to the sensor and the fast
    // mode is disabled; cancelled, "Enabled" is "No" again and nothing is sent.
    void delaySwitchedOn()
    {
        QFETCH(bool, agreed);
        Rig rig;
        QVERIFY(rig.bStart());
        QVERIFY(rig.bShow());
        Prompts prompts;
        QVERIFY(rig.bConnect());
        QVERIFY(!rig.window->poProperty(4)->isEnabled());
        QVERIFY(!rig.window->poProperty(5)->isEnabled());
        const int before = rig.sim.oLines(QStringLiteral("RX ")).size();
        prompts.answerButton(agreed ? QMessageBox::Ok : QMessageBox::Cancel);
        TreeHands hands(rig.window->data()->poPropertyBrowser);
        QVERIFY2(hands.pick(QStringLiteral("delayOn"), QStringLiteral("Yes")), qPrintable(hands.problem()));
        QTRY_COMPARE(prompts.requests.size(), 1);
        QVERIFY(prompts.requests.first().text.startsWith(QLatin1String("If the delay is activated")));
        if (agreed) {
            QTRY_VERIFY(rig.sim.oLines(QStringLiteral("RX ")).size() >= before + 5);
            QVERIFY(rig.bStored("24", "01"));
            QCOMPARE(rig.window->nOutputMode(), 0);
            // Mode 0 sends nothing: no stream query, only the connection check goes on.
            QVERIFY(!rig.window->session()->bLiveData());
            QVERIFY(rig.window->session()->bWatching());
            QVERIFY(rig.window->poProperty(4)->isEnabled());
            QVERIFY(rig.window->poProperty(5)->isEnabled());
            QVERIFY(!rig.window->fastModeBox()->isEnabled());
        } else {
            QTRY_COMPARE(rig.window->poProperty(3)->value().toInt(), 0);
            QCOMPARE(rig.sim.oLines(QStringLiteral("RX ")).size(), before);
            QVERIFY(!rig.window->poProperty(4)->isEnabled());
            QVERIFY(rig.window->fastModeBox()->isEnabled());
        }
    }

    // A write the sensor leaves unanswered is sent again after a connection check; no message.
    // (The filter: a change that goes out at once.)
    void writeRetried()
    {
        Rig rig;
        QVERIFY(rig.bStart());
        QVERIFY(rig.bShow());
        Prompts prompts;
        QVERIFY(rig.bConnect());
        rig.sim.vWrite("drop 1");
        QVERIFY(rig.sim.bWaitForLine(QStringLiteral("CMD drop 1 OK")));
        const int before = rig.sim.oLines(QStringLiteral("RX ")).size();
        TreeHands hands(rig.window->data()->poPropertyBrowser);
        QVERIFY2(hands.pick(QStringLiteral("filter"), QStringLiteral("2-Stage")), qPrintable(hands.problem()));
        QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("RX ")).size() >= before + 4, 20000);
        QTRY_VERIFY(!rig.window->session()->bEditsPending());
        QCOMPARE(requestTexts(rig.sim.oLines(QStringLiteral("RX ")).mid(before)),
                 (QStringList{"RX /2 @9600", "RX /PA @9600", "RX /P@ @9600", "RX /2 @9600"}));
        QVERIFY(rig.bStored("26", "00"));
        QVERIFY(rig.window->bConnected());
        QVERIFY(prompts.messages().isEmpty());
    }

    void writeFailsThrice_data()
    {
        QTest::addColumn<bool>("silentThen");
        QTest::newRow("the sensor still answers: connected, told") << false;
        QTest::newRow("the sensor falls silent: offline, told") << true;
    }

    // A store the sensor leaves unanswered three times, each after an answered connection check:
    // the sensor is checked once more; one that still answers keeps the window connected, a
    // silent one takes it offline (the port list back at its first item). (The readjustment
    // time: a change that goes out at once.)
    void writeFailsThrice()
    {
        QFETCH(bool, silentThen);
        Rig rig;
        rig.device = QStringLiteral("amsel-timeteach.json");
        rig.model = QStringLiteral("RKS 40-T");
        QVERIFY(rig.bStart());
        QVERIFY(rig.bShow());
        Prompts prompts;
        QVERIFY(rig.bConnect());
        rig.sim.vWrite("dropstores 3");
        QVERIFY(rig.sim.bWaitForLine(QStringLiteral("CMD dropstores 3 OK")));
        if (silentThen) {
            // Three selects, three stores and two checks of two requests each answered or dropped.
            rig.sim.vWrite("silentafter 10");
            QVERIFY(rig.sim.bWaitForLine(QStringLiteral("CMD silentafter 10 OK")));
        }
        const int before = rig.sim.oLines(QStringLiteral("RX ")).size();
        TreeHands hands(rig.window->data()->poPropertyBrowser);
        QVERIFY2(hands.pick(QStringLiteral("teachMode"), QStringLiteral("15 min.")), qPrintable(hands.problem()));
        QTRY_VERIFY_WITH_TIMEOUT(!prompts.messages().isEmpty(), 30000);
        const QStringList requests = requestTexts(rig.sim.oLines(QStringLiteral("RX ")).mid(before));
        QCOMPARE(requests.mid(0, 12), (QStringList{"RX /PO @9600", "RX /D? @9600", "RX /PA @9600", "RX /P@ @9600",
                                                   "RX /PO @9600", "RX /D? @9600", "RX /PA @9600", "RX /P@ @9600",
                                                   "RX /PO @9600", "RX /D? @9600", "RX /PA @9600", "RX /P@ @9600"}));
        if (silentThen) {
            QTRY_VERIFY(!rig.window->bConnected());
            QTRY_COMPARE(rig.combo()->currentIndex(), 0);
            QCOMPARE(prompts.messages(), QStringList{DeviceSession::oLostText()});
        } else {
            QVERIFY(rig.window->bConnected());
            QCOMPARE(prompts.messages().size(), 1);
            QVERIFY2(prompts.messages().first().contains(QLatin1String("did not answer")),
                     qPrintable(prompts.messages().first()));
        }
    }

    void thresholdRounds_data()
    {
        QTest::addColumn<QStringList>("knobs");
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("message");
        QTest::newRow("select unanswered: the second round stores")
            << QStringList{"drop 1"} << QStringList{"RX /P2 @9600", "RX /P2 @9600", "RX /D<c6> @9600"} << true << "";
        QTest::newRow("three rounds unanswered: checked, told")
            << QStringList{"dropstores 3"}
            << QStringList{"RX /P2 @9600", "RX /D<c6> @9600", "RX /P2 @9600", "RX /D<c6> @9600", "RX /P2 @9600",
                           "RX /D<c6> @9600", "RX /PA @9600", "RX /P@ @9600"}
            << true << "did not answer";
        // Three selects and three stores answered or dropped, then nothing.
        QTest::newRow("three rounds unanswered, then silent: offline")
            << QStringList{"dropstores 3", "silentafter 6"}
            << QStringList{"RX /P2 @9600", "RX /D<c6> @9600", "RX /P2 @9600", "RX /D<c6> @9600", "RX /P2 @9600",
                           "RX /D<c6> @9600", "RX /PA @9600"}
            << false << DeviceSession::oLostText();
    }

    // A threshold typed into the tree goes out after the send delay in up to three rounds, with
    // no connection check between them: a store is never sent after its select went unanswered
    // (it would go into register 0x24). Three rounds without an answer: the sensor is checked;
    // one that still answers keeps the window connected and the user is told, a silent one takes
    // the window offline.
    void thresholdRounds()
    {
        QFETCH(QStringList, knobs);
        QFETCH(QStringList, requests);
        QFETCH(bool, connected);
        QFETCH(QString, message);
        Rig rig;
        QVERIFY(rig.bStart());
        QVERIFY(rig.bShow());
        Prompts prompts;
        QVERIFY(rig.bConnect());
        for (const QString& knob : knobs) {
            rig.sim.vWrite(knob.toLatin1());
            QVERIFY(rig.sim.bWaitForLine(QStringLiteral("CMD %1 OK").arg(knob)));
        }
        const int before = rig.sim.oLines(QStringLiteral("RX ")).size();
        TreeHands hands(rig.window->data()->poPropertyBrowser);
        QVERIFY2(hands.type(QStringLiteral("thresholdHigh"), QStringLiteral("150")), qPrintable(hands.problem()));
        QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("RX ")).size() >= before + requests.size(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!rig.window->session()->bEditsPending(), 30000);
        if (message.isEmpty()) {
            QVERIFY(rig.bStored("22", "96"));
            QVERIFY(rig.bStored("24", "02"));
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!prompts.messages().isEmpty(), 30000);
        }
        QCOMPARE(requestTexts(rig.sim.oLines(QStringLiteral("RX ")).mid(before)).mid(0, requests.size()), requests);
        QTRY_COMPARE(rig.window->bConnected(), connected);
        if (message.isEmpty()) {
            QVERIFY(prompts.messages().isEmpty());
        } else {
            QCOMPARE(prompts.messages().size(), 1);
            QVERIFY2(prompts.messages().first().contains(message), qPrintable(prompts.messages().first()));
        }
        if (!connected)
            QTRY_COMPARE(rig.combo()->currentIndex(), 0);
    }

    void windowWidthWritten_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("request");
        QTest::newRow("narrowest") << "0" << "RX /F0 @9600";
        QTest::newRow("third") << "2" << "RX /F2 @9600";
        QTest::newRow("last") << "5" << "RX /F5 @9600";
    }

    // A window-mode sensor: the connect reads its window width ("/F?") into the tree; in the
    // window teach mode the width picked in the tree goes to the sensor as "/F" and its index.
    void windowWidthWritten()
    {
        QFETCH(QString, item);
        QFETCH(QString, request);
        Rig rig;
        rig.device = QStringLiteral("amsel-window.json");
        rig.model = QStringLiteral("RKS 20-WM");
        QVERIFY(rig.bStart());
        QVERIFY(rig.bShow());
        Prompts prompts;
        QVERIFY(rig.bConnect());
        QVERIFY(rig.sim.bWaitForLine(QStringLiteral("RX /F? @9600")));
        QCOMPARE(rig.window->poProperty(14)->value().toInt(), 1);
        TreeHands hands(rig.window->data()->poPropertyBrowser);
        if (!hands.row(QStringLiteral("windowWidth"))) {
            QVERIFY2(hands.pick(QStringLiteral("teachMode"), QStringLiteral("Window")), qPrintable(hands.problem()));
            QTRY_VERIFY(hands.row(QStringLiteral("windowWidth")));
        }
        QVERIFY2(hands.pick(QStringLiteral("windowWidth"), item), qPrintable(hands.problem()));
        QVERIFY(rig.sim.bWaitForLine(request));
        QTRY_VERIFY(!rig.window->session()->bEditsPending());
        QVERIFY(rig.window->bConnected());
        QVERIFY(prompts.messages().isEmpty());
    }

    void teachPercentWritten_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("requests");
        QTest::newRow("switching point") << "teachPercent" << "42" << QStringList{"RX /%? @9600", "RX /%42 @9600"};
        QTest::newRow("one digit") << "teachPercent" << "7" << QStringList{"RX /%? @9600", "RX /%07 @9600"};
        QTest::newRow("teach mode maximal") << "teachMode" << "Maximal" << QStringList{"RX /X @9600"};
        // The minimal teach goes out twice.
        QTest::newRow("teach mode minimal")
            << "teachMode" << "Minimal"
            << QStringList{"RX /%06 @9600", "RX /I @9600", "RX /%? @9600", "RX /%06 @9600", "RX /I @9600", "RX /%? @9600"};
    }

    // A sensor with the extended teach: the switching point typed into the tree, and its teach
    // mode, go to the sensor as the teach percentage.
    void teachPercentWritten()
    {
        QFETCH(QString, id);
        QFETCH(QString, text);
        QFETCH(QStringList, requests);
        Rig rig;
        rig.model = QStringLiteral("RKS 30-E");
        QVERIFY(rig.bStart({QStringLiteral("--type"), QStringLiteral("07")}));
        QVERIFY(rig.bShow());
        Prompts prompts;
        QVERIFY(rig.bConnect());
        const int before = rig.sim.oLines(QStringLiteral("RX ")).size();
        TreeHands hands(rig.window->data()->poPropertyBrowser);
        if (id == QLatin1String("teachMode"))
            QVERIFY2(hands.pick(id, text), qPrintable(hands.problem()));
        else
            QVERIFY2(hands.type(id, text), qPrintable(hands.problem()));
        QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("RX ")).size() >= before + requests.size(), 10000);
        QTRY_VERIFY(!rig.window->session()->bEditsPending());
        QCOMPARE(requestTexts(rig.sim.oLines(QStringLiteral("RX ")).mid(before)).mid(0, requests.size()), requests);
        QVERIFY(rig.window->bConnected());
        QVERIFY(prompts.messages().isEmpty());
    }

    void switchingPoint_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("fixed");
        QTest::newRow("type 7: asked for and written") << "07" << false;
        QTest::newRow("type 6 of the model: fixed") << "06" << true;
    }

    // A sensor with the extended teach: every register read, then its teach percentage asked for
    // into the switching point; a teach mode picked in the tree goes out as the teach percentage
    // and the percentage the sensor then reports is shown. A sensor of type 6 of a model with a
    // fixed switching point: the entry disabled, the percentage neither asked for nor written.
    void switchingPoint()
    {
        QFETCH(QString, type);
        QFETCH(bool, fixed);
        Rig rig;
        rig.model = QStringLiteral("RKS 30-E");
        QVERIFY(rig.bStart({QStringLiteral("--type"), type}));
        QVERIFY(rig.bShow());
        Prompts prompts;
        QVERIFY(rig.bConnect());
        QCOMPARE(rig.window->bSwitchingPointFixed(), fixed);
        QCOMPARE(rig.window->poProperty(9)->isEnabled(), !fixed);
        const QStringList connect = requestTexts(rig.sim.oLines(QStringLiteral("RX ")));
        const int all = connect.indexOf(QStringLiteral("RX /W @9600"));
        QVERIFY2(all > 0, qPrintable(connect.join(QLatin1Char('\n'))));
        QCOMPARE(connect.value(all + 1) == QLatin1String("RX /%? @9600"), !fixed);
        QVERIFY(!connect.contains(QStringLiteral("RX /%? @9600")) || !fixed);
        // The simulated sensor teaches with 30 %.
        QCOMPARE(rig.window->poProperty(9)->value().toInt(), fixed ? 6 : 30);

        const int before = rig.sim.oLines(QStringLiteral("RX ")).size();
        TreeHands hands(rig.window->data()->poPropertyBrowser);
        QVERIFY2(hands.pick(QStringLiteral("teachMode"), QStringLiteral("Minimal")), qPrintable(hands.problem()));
        QTRY_VERIFY_WITH_TIMEOUT(!rig.window->session()->bEditsPending(), 10000);
        if (fixed) {
            // Nothing went out: the sensor's teach mode is as it was.
            QVERIFY(rig.bStored("25", "00"));
            QCOMPARE(rig.sim.oLines(QStringLiteral("RX ")).size(), before);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("RX ")).size() >= before + 3, 10000);
            QCOMPARE(requestTexts(rig.sim.oLines(QStringLiteral("RX ")).mid(before)).mid(0, 3),
                     (QStringList{"RX /%06 @9600", "RX /I @9600", "RX /%? @9600"}));
            QTRY_COMPARE(rig.window->poProperty(9)->value().toInt(), 6);
        }
        QVERIFY(rig.window->bConnected());
        QVERIFY(prompts.messages().isEmpty());
    }

    // "PC -> Sensor" with the extended teach: the switching point typed while offline goes to the
    // sensor as its teach percentage, after the teach mode.
    void pcToSensorSwitchingPoint()
    {
        Rig rig;
        rig.model = QStringLiteral("RKS 30-E");
        QVERIFY(rig.bStart({QStringLiteral("--type"), QStringLiteral("07")}));
        QVERIFY(rig.bShow());
        TreeHands hands(rig.window->data()->poPropertyBrowser);
        QVERIFY2(hands.type(QStringLiteral("teachPercent"), QStringLiteral("42")), qPrintable(hands.problem()));
        QCOMPARE(rig.window->poProperty(9)->value().toInt(), 42);
        PromptScript prompts;
        prompts.answerButton(QMessageBox::Ok);
        prompts.answerButton(QMessageBox::Ok);
        rig.vPickPort(QStringLiteral("pcToSensor"));
        QTRY_VERIFY_WITH_TIMEOUT(prompts.messages().contains(QStringLiteral("Successfuly connected ")), 30000);
        const QStringList requests = requestTexts(rig.sim.oLines(QStringLiteral("RX ")));
        const int mode = requests.indexOf(QStringLiteral("RX /N @9600"));
        const int point = requests.indexOf(QStringLiteral("RX /%42 @9600"));
        QVERIFY2(mode > 0 && point > mode, qPrintable(requests.join(QLatin1Char('\n'))));
        QCOMPARE(requests.at(point - 1), QStringLiteral("RX /%? @9600"));
        QCOMPARE(rig.window->poProperty(9)->value().toInt(), 42);
        QVERIFY(rig.window->bConnected());
    }

    // A high threshold typed below the low one: the sensor is sent the one above the low
    // threshold, and the tree and the marker show what the sensor stored.
    void thresholdKeptApart()
    {
        Rig rig;
        QVERIFY(rig.bStart());
        QVERIFY(rig.bShow());
        Prompts prompts;
        QVERIFY(rig.bConnect());
        QCOMPARE(rig.window->poProperty(6)->value().toInt(), 32);
        TreeHands hands(rig.window->data()->poPropertyBrowser);
        QVERIFY2(hands.type(QStringLiteral("thresholdHigh"), QStringLiteral("10")), qPrintable(hands.problem()));
        // 33 + 0x30: "Q".
        QVERIFY(rig.sim.bWaitForLine(QStringLiteral("RX /DQ @9600")));
        QVERIFY(rig.bStored("22", "21"));
        QTRY_COMPARE(rig.window->poProperty(7)->value().toInt(), 33);
        QCOMPARE(rig.window->chart()->offMarker(), 33.0);
        QVERIFY(prompts.messages().isEmpty());
    }

    void teachButtons_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("button");
        // The teach mode whose group shows the button (empty: always shown).
        QTest::addColumn<QString>("mode");
        QTest::newRow("plain: Teach-in") << "amsel-plain.json" << "RKS 20" << "teach" << "";
        QTest::newRow("window: Dynamic start") << "amsel-window.json" << "RKS 20-WM" << "dynamicStart" << "Dynamic";
        QTest::newRow("window: Dynamic stop") << "amsel-window.json" << "RKS 20-WM" << "dynamicStop" << "Dynamic";
        QTest::newRow("window: Two-point object")
            << "amsel-window.json" << "RKS 20-WM" << "twoPointObject" << "Two points";
        QTest::newRow("window: Two-point background")
            << "amsel-window.json" << "RKS 20-WM" << "twoPointBackground" << "Two points";
        QTest::newRow("window: window width Teach-in") << "amsel-window.json" << "RKS 20-WM" << "windowTeach" << "Window";
    }

    // Every teach button of the tree teaches the sensor in the teach mode it has ("/T"): the new
    // thresholds become the tree's values and the markers.
    void teachButtons()
    {
        QFETCH(QString, device);
        QFETCH(QString, model);
        QFETCH(QString, button);
        QFETCH(QString, mode);
        Rig rig;
        rig.device = device;
        rig.model = model;
        QVERIFY(rig.bStart());
        QVERIFY(rig.bShow());
        Prompts prompts;
        QVERIFY(rig.bConnect());
        TreeHands hands(rig.window->data()->poPropertyBrowser);
        if (!hands.row(button)) {
            QVERIFY2(hands.pick(QStringLiteral("teachMode"), mode), qPrintable(hands.problem()));
            QTRY_VERIFY(hands.row(button));
            QTRY_VERIFY_WITH_TIMEOUT(!rig.window->session()->bEditsPending(), 10000);
        }
        const int before = rig.sim.oLines(QStringLiteral("RX /T ")).size();
        QWidget* editor = hands.open(button);
        QVERIFY2(editor, qPrintable(hands.problem()));
        auto* push = qobject_cast<QAbstractButton*>(editor);
        if (!push)
            push = editor->findChild<QAbstractButton*>();
        QVERIFY(push);
        QCOMPARE(push->text(), QStringLiteral("Teach-in"));
        QTest::mouseClick(push, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("RX /T ")).size(), before + 1, 10000);
        // The simulated sensor teaches 0xB4 and 0x28.
        QTRY_COMPARE(rig.window->poProperty(7)->value().toInt(), 180);
        QCOMPARE(rig.window->poProperty(6)->value().toInt(), 40);
        QCOMPARE(rig.window->chart()->onMarker(), 40.0);
        QCOMPARE(rig.window->chart()->offMarker(), 180.0);
        QVERIFY(rig.window->bConnected());
        QVERIFY(prompts.messages().isEmpty());
    }

    // The chart's view printed and exported through the tool bar's actions, once the chart has
    // values: one print dialog; a PDF file written where the user chose.
    void viewPrintedAndExported()
    {
        Rig rig;
        QVERIFY(rig.bStart());
        QVERIFY(rig.bShow());
        Prompts prompts;
        QVERIFY(rig.bConnect());
        QToolBar* bar = rig.window->form().poFileToolBar;
        QAction* print = rig.window->form().poPrintDocument;
        QAction* pdf = rig.window->form().poExportChartView;
        QVERIFY(!print->isEnabled());
        QVERIFY(!pdf->isEnabled());
        rig.window->updateChart(127);
        QVERIFY(print->isEnabled());
        QVERIFY(pdf->isEnabled());

        int dialogs = 0;
        Utils::PlotDocument::setPrintDialogHandler([&dialogs](QPrinter*) {
            ++dialogs;
            return false;
        });
        QWidget* printTool = bar->widgetForAction(print);
        QVERIFY(printTool && printTool->isVisible());
        QTest::mouseClick(printTool, Qt::LeftButton);
        Utils::PlotDocument::setPrintDialogHandler(nullptr);
        QCOMPARE(dialogs, 1);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("view.pdf"));
        prompts.answerFile(path);
        QWidget* pdfTool = bar->widgetForAction(pdf);
        QVERIFY(pdfTool && pdfTool->isVisible());
        QTest::mouseClick(pdfTool, Qt::LeftButton);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(4) == "%PDF");
        QVERIFY(prompts.messages().isEmpty());
    }

    // The Rimbo model: a period after the read-all of the connect, and every period after that,
    // its two thresholds are read again into the tree.
    void teachRefreshed()
    {
        Rig rig;
        rig.device = QStringLiteral("amsel-ownteach.json");
        rig.model = QStringLiteral("Rimbo");
        QVERIFY(rig.bStart());
        Prompts prompts;
        QVERIFY(rig.bConnect());
        rig.sim.vWrite("set 21 30");
        QVERIFY(rig.sim.bWaitForLine(QStringLiteral("CMD set 21 30 OK")));
        rig.sim.vWrite("set 22 A0");
        QVERIFY(rig.sim.bWaitForLine(QStringLiteral("CMD set 22 A0 OK")));
        QTRY_COMPARE_WITH_TIMEOUT(rig.window->poProperty(6)->value().toInt(), 0x30, 60000);
        QTRY_COMPARE_WITH_TIMEOUT(rig.window->poProperty(7)->value().toInt(), 0xA0, 10000);
        const int refreshed = rig.sim.oLines(QStringLiteral("RX /P1 ")).size();
        rig.sim.vWrite("set 21 40");
        QVERIFY(rig.sim.bWaitForLine(QStringLiteral("CMD set 21 40 OK")));
        QTRY_COMPARE_WITH_TIMEOUT(rig.window->poProperty(6)->value().toInt(), 0x40, 60000);
        QVERIFY(rig.sim.oLines(QStringLiteral("RX /P1 ")).size() > refreshed);
        QVERIFY(rig.window->bConnected());
        QVERIFY(prompts.messages().isEmpty());
    }

    void notConnected_data()
    {
        QTest::addColumn<QStringList>("knobs");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("icon");
        QTest::newRow("another group") << QStringList{"--group", "13"} << DeviceSession::oNoMatchText()
                                       << int(QMessageBox::Warning);
        QTest::newRow("another type") << QStringList{"--type", "04"} << DeviceSession::oNoMatchText()
                                      << int(QMessageBox::Warning);
        QTest::newRow("silent") << QStringList{"--silent"} << DeviceSession::oSilentAtConnectText()
                                << int(QMessageBox::Critical);
    }

    // A sensor of another group or type, or none answering: told in a box titled "Connecting to
    // sensor...", a critical one when none answered; the window stays offline.
    void notConnected()
    {
        QFETCH(QStringList, knobs);
        QFETCH(QString, message);
        QFETCH(int, icon);
        Rig rig;
        QVERIFY(rig.bStart(knobs));
        Prompts prompts;
        prompts.answerButton(QMessageBox::Ok);
        rig.vPickPort();
        QTRY_VERIFY_WITH_TIMEOUT(prompts.messages().contains(message), 30000);
        const Utils::Prompt::Request told = prompts.requests.at(prompts.messages().indexOf(message));
        QCOMPARE(int(told.icon), icon);
        QCOMPARE(told.title, QStringLiteral("Connecting to sensor..."));
        QVERIFY(!rig.window->bConnected());
        QVERIFY(!rig.window->isOnline());
        QTRY_COMPARE(rig.combo()->currentIndex(), 0);
        QVERIFY(rig.sim.oLines(QStringLiteral("RX /W")).isEmpty());
    }
};

QTEST_MAIN(TestAmselDevice)
#include "tst_amsel_device.moc"
