// The Selva window shown and connected through the program's channel to the simulated
// print-mark sensor on a pseudo-terminal, worked through its tree, its process-data rows and its
// tool bar as a user works them: the identity read, the status cycle, the process data, the
// teach buttons, the switches, the lock bit, device commands, the info page (also on a desktop
// without a web browser) and settings files, checked by the simulator's frame log.
#include "GermanCatalogue.h"
#include "PromptScript.h"
#include "ScreenClick.h"
#include "SensorWindow.h"
#include "SensorWindowBench.h"
#include "TreeCheckClick.h"
#include "TreeHands.h"
#include "WhileUpdating.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "propertybrowser/QtProperty.h"
#include "utils/ButtonManager.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetGeneric.h"
#include "utils/platform/WebAddress.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QLoggingCategory>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTranslator>
#include <QTreeWidgetItem>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

// The window with the direction dialog answered by the test ("Sensor -> PC").
class DeviceWindow : public SensorWindow
{
public:
    using SensorWindow::SensorWindow;
    int nAskConnectionDirection() override { return m_nDirection; }
    int m_nDirection = 1;
};

Morlix::SensorBasic selvaSensor(const char* name)
{
    Morlix::SensorBasic sensor;
    sensor.setName(name);
    return sensor;
}

struct Bench : SensorWindowBench<DeviceWindow>
{
    bool bStart(const QStringList& arguments = QStringList(), const QStringList& commands = QStringList())
    {
        oSimArguments = arguments;
        if (!SensorWindowBench::bStart(QStringLiteral("kalvio-sim-iolink"), QStringLiteral("selva-printmark.json"), commands,
                                       [] { return new DeviceWindow(selvaSensor("SLV 20-PM")); }))
            return false;
        window->resize(1300, 900);
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }
    // The frames the master received with their check octets, from log line `from` on.
    QStringList logged(int from = 0) { return framesLogged().mid(from); }
    int nLogged() { return framesLogged().size(); }
    static QStringList messages(const PromptScript& prompts)
    {
        QStringList texts;
        for (const Utils::Prompt::Request& request : prompts.requests) {
            if (request.kind == Utils::Prompt::Kind::Message)
                texts << request.text;
        }
        return texts;
    }
    // A button of the tree clicked where the user clicks it.
    bool bPress(const QString& id)
    {
        // One pair of hands: a button's editor still open after its click is clicked again.
        if (!m_poHands)
            m_poHands.reset(new TreeHands(TreeHands::of(window.get())));
        QWidget* editor = m_poHands->open(id);
        m_oProblem = m_poHands->problem();
        if (!editor)
            return false;
        auto* button = qobject_cast<QPushButton*>(editor);
        if (!button)
            button = editor->findChild<QPushButton*>();
        return button && ScreenClick::bClick(button);
    }
    QString m_oProblem;
    std::unique_ptr<TreeHands> m_poHands;
    // Started, connected "Sensor -> PC" and past the read of every parameter.
    bool bConnected(const QStringList& arguments = QStringList(), const QStringList& commands = QStringList())
    {
        if (!bStart(arguments, commands))
            return false;
        vConnect();
        return window->isOnline() && bSettled();
    }
    bool bSettled(int timeoutMs = 20000)
    {
        return bRunUntil([this]() { return !window->bProgressShown() && !window->bConnectPhase(); }, timeoutMs);
    }
};

} // namespace

class TestSelvaDevice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
    }

    // "Sensor -> PC": the product name read at 0x12; then, once in every 28 answered polls, the
    // teach status and the configuration mode read and fetched.
    void connectsAndCycles()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY2(bench.window->isOnline(), qPrintable(Bench::messages(prompts).join(" | ")));
        QVERIFY2(bench.logged().contains(QStringLiteral("05 57 26 12 00 00")), qPrintable(bench.logged().join(" | ")));
        QVERIFY(bench.bSettled());
        const int from = bench.nLogged();
        const auto count = [&](const char* frame) { return bench.logged(from).count(QLatin1String(frame)); };
        QVERIFY(bench.bRunUntil([&]() { return count("05 73 26 F0 01 00") >= 2; }, 30000));
        const QStringList frames = bench.logged(from);
        // Between two reads of the teach status: 27 polls of other kinds, the mode's read and
        // both fetches among them.
        const int first = frames.indexOf(QStringLiteral("05 73 26 F0 01 00"));
        const QStringList round = frames.mid(first, frames.indexOf(QStringLiteral("05 73 26 F0 01 00"), first + 1) - first);
        QCOMPARE(round.size(), 28);
        QCOMPARE(round.count(QStringLiteral("05 5B 26 40 02 00")), 1);
        QCOMPARE(round.count(QStringLiteral("02 73 27")), 2);
        QCOMPARE(round.count(QStringLiteral("02 70 22")), 24);
        // The status values are shown, never written back.
        QVERIFY(bench.writes().filter(QStringLiteral("24 F0 01")).isEmpty());
        QVERIFY(bench.writes().filter(QStringLiteral("24 40 02")).isEmpty());
        QVERIFY(Bench::messages(prompts).isEmpty());
    }

    // A product name of another sensor whose first character is the catalogue id's connects.
    void identityByTheFirstCharacter_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("online");
        QTest::newRow("foreign, same first letter") << "536F7276616E2037" << true;  // "Sorvan 7"
        QTest::newRow("other first letter") << "4B6F727661" << false;              // "Korva"
    }
    void identityByTheFirstCharacter()
    {
        QFETCH(QString, name);
        QFETCH(bool, online);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart(QStringList(), QStringList{QStringLiteral("set 18 0 %1").arg(name)}));
        bench.vConnect();
        QCOMPARE(bench.window->isOnline(), online);
        if (!online) {
            QCOMPARE(Bench::messages(prompts).size(), 1);
            QVERIFY(Bench::messages(prompts).first().contains(QLatin1String("does not match")));
        } else {
            QCOMPARE(bench.window->oIdentification(), QString::fromLatin1(QByteArray::fromHex(name.toLatin1())));
        }
    }

    // The process data's value and status bits on the rows; the chart gets the value. The value
    // row holds one number, in its last column: nothing constant beside it.
    void processDataOnTheRows()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bConnected());
        QVERIFY(bench.bCommand("distance 03E8"));
        QVERIFY(bench.bCommand("status 0A"));
        QVERIFY(bench.bRunUntil([&]() { return bench.row(0, 3) == QLatin1String("1000"); }, 10000));
        QCOMPARE(bench.row(0, 2).trimmed(), QString());
        QVERIFY(bench.bRunUntil([&]() { return bench.row(1, 3) == QLatin1String("On"); }, 5000));
        QCOMPARE(bench.row(2, 3), QStringLiteral("Off"));
        QCOMPARE(bench.row(3, 3), QStringLiteral("On"));
        QCOMPARE(bench.row(4, 3), QStringLiteral("Off"));
        QCOMPARE(bench.window->nLastValue(), 1000);
        QVERIFY(bench.window->bOutputState());
    }

    // The signal-jump print mode picked in the tree: the cycle reads the recorded jump instead.
    void printJumpModeReadsTheJump()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bConnected());
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.pick(QStringLiteral("SSC1TeachMode"), QStringLiteral("Signal jump print")), qPrintable(hands.problem()));
        QVERIFY(bench.bRunUntil([&]() { return bench.writes().contains(QStringLiteral("06 24 3A 00 00 02")); }, 10000));
        const int from = bench.nLogged();
        QVERIFY(bench.bRunUntil([&]() { return bench.logged(from).contains(QStringLiteral("05 4F 26 AF 02 00")); }, 30000));
        QVERIFY(!bench.logged(from).contains(QStringLiteral("05 73 26 F0 01 00")));
        // The recorded jump (0x012C) shown.
        QVERIFY(bench.bRunUntil([&]() {
            return PropertyAccess(bench.window.get()).nValue(QStringLiteral("PrintMaximumRecordedSignalJumpReadOnly")) == 300;
        }, 10000));
        QVERIFY(!bench.window->form()->actionRead->isChecked());
    }

    void twoPointTeachButton_data()
    {
        QTest::addColumn<bool>("german");
        QTest::addColumn<QStringList>("captions");  // the button at the start, after step 1, after step 2
        QTest::addColumn<QString>("idle");          // the teach status of an idle sensor
        QTest::newRow("English") << false
                                 << QStringList{"Teach Step: Do Step 1", "Teach Step: Do Step 2", "Teach Step: Do Step 1"}
                                 << QStringLiteral("Idle");
        QTest::newRow("German") << true
                                << QStringList{"Schritt 1 einlernen", "Schritt 2 einlernen",
                                               "Schritt 1 einlernen"}
                                << QStringLiteral("Bereit");
    }

    // The two-point teach button pressed twice: 1, the caption of the second step, then 3; the
    // captions and the teach status in the program's language.
    void twoPointTeachButton()
    {
        QFETCH(bool, german);
        QFETCH(QStringList, captions);
        QFETCH(QString, idle);
        std::unique_ptr<GermanCatalogue> language;
        if (german) {
            language.reset(new GermanCatalogue);
            QVERIFY(language->bLoaded);
        }
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bConnected());
        QtProperty* button = bench.property("TEACHBUTTON3");
        QCOMPARE(bench.window->data()->poButtonManager->value(button), captions.at(0));
        QtProperty* status = bench.property("SCC1TeachStatusReadOnly");
        QVERIFY(status);
        QCOMPARE(status->valueText(), idle);
        int from = bench.nLogged();
        QVERIFY2(bench.bPress(QStringLiteral("TEACHBUTTON3")), qPrintable(bench.m_oProblem));
        QVERIFY(bench.bRunUntil([&]() { return bench.logged(from).contains(QStringLiteral("06 4A 24 40 00 00 01")); }, 10000));
        QCOMPARE(bench.window->data()->poButtonManager->value(button), captions.at(1));
        QVERIFY(!bench.property("SwitchingPoint")->isEnabled());
        from = bench.nLogged();
        QVERIFY2(bench.bPress(QStringLiteral("TEACHBUTTON3")), qPrintable(bench.m_oProblem));
        QVERIFY(bench.bRunUntil([&]() { return bench.logged(from).contains(QStringLiteral("06 6B 24 40 00 00 03")); }, 10000));
        QCOMPARE(bench.window->data()->poButtonManager->value(button), captions.at(2));
        QVERIFY(bench.property("SwitchingPoint")->isEnabled());
        // The taught values read back, the switching point among them.
        QVERIFY(bench.bRunUntil([&]() { return bench.framesReceived(from).contains(QStringLiteral("05 26 3C 00 00")); }, 15000));
        QVERIFY(Bench::messages(prompts).isEmpty());
    }

    // The lock bit: the device's byte read first, only bit 2 changed.
    void lockBitKeepsTheOtherBits_data()
    {
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("frame");
        QTest::newRow("on") << "0B" << "On" << "06 24 3D 00 00 0F";
        QTest::newRow("off") << "0F" << "Off" << "06 24 3D 00 00 0B";
    }
    void lockBitKeepsTheOtherBits()
    {
        QFETCH(QString, held);
        QFETCH(QString, entry);
        QFETCH(QString, frame);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bConnected(QStringList(), QStringList{QStringLiteral("set 61 0 %1").arg(held)}));
        TreeHands hands = TreeHands::of(bench.window.get());
        const int from = bench.nLogged();
        QVERIFY2(hands.pick(QStringLiteral("SensorParameterization"), entry), qPrintable(hands.problem()));
        QVERIFY2(bench.bRunUntil([&]() { return bench.framesReceived(from).contains(frame); }, 10000),
                 qPrintable(bench.framesReceived(from).join(" | ")));
        if (entry == QLatin1String("On"))
            QVERIFY(bench.logged(from).contains(QStringLiteral("06 52 24 3D 00 00 0F")));
        QVERIFY(Bench::messages(prompts).isEmpty());
    }

    // "PC -> Sensor" writes the tree before it read anything: the lock bit's byte is read before
    // its write, so the device's other bits go back as they were.
    void pcToSensorWritesTheTree()
    {
        PromptScript prompts;
        prompts.answers << Utils::Prompt::Answer{QMessageBox::Ok, {}, {}, true};
        Bench bench;
        QVERIFY(bench.bStart(QStringList(), QStringList{QStringLiteral("set 61 0 09")}));
        bench.window->m_nDirection = 2;
        bench.vConnect();
        QVERIFY2(bench.window->isOnline(), qPrintable(Bench::messages(prompts).join(" | ")));
        QVERIFY(bench.bSettled());
        const QStringList frames = bench.framesReceived();
        const int read = frames.indexOf(QStringLiteral("05 26 3D 00 00"));
        QVERIFY2(read >= 0, qPrintable(frames.join(" | ")));
        // The tree's item (off) with the device's other bits: 0x09 stays 0x09.
        QVERIFY2(frames.indexOf(QStringLiteral("06 24 3D 00 00 09")) > read, qPrintable(frames.join(" | ")));
        // The write of every parameter: the measurement value last; no button (no command, no
        // teach), no input mode, no cycle offset, no device value.
        const QStringList writes = bench.writes();
        QVERIFY2(writes.last().startsWith(QLatin1String("06 24 55 00 00")), qPrintable(writes.join(" | ")));
        for (const char* address : {"24 02 00", "24 40 00", "24 54 00", "24 58 00", "24 F0 01", "24 40 02", "24 AF 02"})
            QVERIFY2(writes.filter(QLatin1String(address)).isEmpty(), address);
        QVERIFY(writes.contains(QStringLiteral("09 24 45 00 00 00 00 00 00")));
        QCOMPARE(Bench::messages(prompts).size(), 1);  // the question before writing
    }

    // A lock byte the sensor does not let be read is not written (its other bits are unknown);
    // the write of the tree says so, the rest of the tree is written.
    void lockBitUnreadIsNotWritten()
    {
        PromptScript prompts;
        prompts.answers << Utils::Prompt::Answer{QMessageBox::Ok, {}, {}, true};
        Bench bench;
        QVERIFY(bench.bStart(QStringList(), QStringList{QStringLiteral("readerror 61 0 11 5")}));
        bench.window->m_nDirection = 2;
        bench.vConnect();
        QVERIFY2(bench.window->isOnline(), qPrintable(Bench::messages(prompts).join(" | ")));
        QVERIFY(bench.bSettled());
        QVERIFY(bench.framesReceived().contains(QStringLiteral("05 26 3D 00 00")));
        QVERIFY2(bench.writes().filter(QStringLiteral("24 3D 00")).isEmpty(), qPrintable(bench.writes().join(" | ")));
        QVERIFY(bench.writes().contains(QStringLiteral("07 24 3C 00 00 00 00")));
        const QStringList said = Bench::messages(prompts);
        QCOMPARE(said.size(), 2);
        QVERIFY2(said.last().contains(QLatin1String("Keys locked")), qPrintable(said.last()));
    }

    // The switching point's mark dragged: rounded, limited to 0 .. 1023 and written at once.
    void switchingPointDragged_data()
    {
        QTest::addColumn<double>("dropped");
        QTest::addColumn<int>("written");
        QTest::addColumn<QString>("frame");
        QTest::newRow("within") << 300.5 << 301 << "07 24 3C 00 00 01 2D";
        QTest::newRow("beyond the top") << 1100.4 << 1023 << "07 24 3C 00 00 03 FF";
        QTest::newRow("below zero") << -3.0 << 0 << "07 24 3C 00 00 00 00";
    }
    void switchingPointDragged()
    {
        QFETCH(double, dropped);
        QFETCH(int, written);
        QFETCH(QString, frame);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bConnected());
        QVERIFY(bench.window->switchingMark());
        const int from = bench.nLogged();
        // The mark reports where the user released it (2: the middle mark).
        emit bench.window->switchingMark()->emitValueChanged(2, dropped);
        QVERIFY2(bench.bRunUntil([&]() { return bench.framesReceived(from).contains(frame); }, 10000),
                 qPrintable(bench.framesReceived(from).join(" | ")));
        QCOMPARE(PropertyAccess(bench.window.get()).nValue(QStringLiteral("SwitchingPoint")), written);
        QVERIFY(Bench::messages(prompts).isEmpty());
    }

    // The master-to-device switches: the emitter unticked sends 1, the teach input ticked as
    // well 3, each taken over by the master command.
    void switchesOfTheProcessData()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bConnected());
        int from = bench.nLogged();
        QVERIFY(bClickCheckBox(bench.window->poProcessDataItem(5), 2));
        QVERIFY(bench.bRunUntil([&]() { return bench.logged(from).contains(QStringLiteral("06 4C 24 00 00 01 98")); }, 10000));
        QVERIFY(Bench::bInOrder(bench.logged(from), {"03 70 23 01", "06 4C 24 00 00 01 98"}));
        QCOMPARE(bench.row(5, 3), QStringLiteral("Off"));
        from = bench.nLogged();
        QVERIFY(bClickCheckBox(bench.window->poProcessDataItem(6), 2));
        QVERIFY(bench.bRunUntil([&]() { return bench.logged(from).contains(QStringLiteral("06 4C 24 00 00 01 98")); }, 10000));
        QVERIFY(Bench::bInOrder(bench.logged(from), {"03 51 23 03", "06 4C 24 00 00 01 98"}));
        QCOMPARE(bench.row(6, 3), QStringLiteral("On"));
        // The teach input started the two-point teach: its entries are locked.
        QVERIFY(!bench.property("SwitchingPoint")->isEnabled());
        QVERIFY(Bench::messages(prompts).isEmpty());
    }

    // The teach input pressed twice in the two-point teach, the second time on a switched
    // output: the entries are free again and the taught values are read back.
    void teachInputEndsTheTwoPointTeach()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bConnected());
        QTreeWidgetItem* input = bench.window->poProcessDataItem(6);
        QVERIFY(bClickCheckBox(input, 2));
        QVERIFY(bench.bRunUntil([&]() { return !bench.property("SwitchingPoint")->isEnabled(); }, 5000));
        QVERIFY(bClickCheckBox(input, 2));
        QVERIFY(bench.bCommand("status 08"));
        QVERIFY(bench.bRunUntil([&]() { return bench.window->bOutputState(); }, 5000));
        const int from = bench.nLogged();
        QVERIFY(bClickCheckBox(input, 2));
        QVERIFY(bench.bRunUntil([&]() { return bench.property("SwitchingPoint")->isEnabled(); }, 5000));
        QVERIFY2(bench.bRunUntil([&]() { return bench.framesReceived(from).contains(QStringLiteral("05 26 3B 00 00")); }, 10000),
                 qPrintable(bench.framesReceived(from).join(" | ")));
        QVERIFY(Bench::bRunUntil([&]() { return Bench::bInOrder(bench.framesReceived(from), {"05 26 3B 00 00", "05 26 3C 00 00", "05 26 F0 01 00"}); }, 30000));
        QVERIFY(Bench::messages(prompts).isEmpty());
    }

    // Output 2 made an external input: its pin function's panel, then the teach read-back with
    // the settings of output 2, which the tree shows as the sensor holds them.
    void pinFunctionInputReadsOutput2Back()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bConnected());
        for (const char* command : {"set 77 0 00FA", "set 78 0 012C", "set 79 0 0032", "set 75 0 01"})
            QVERIFY(bench.bCommand(command));
        TreeHands hands = TreeHands::of(bench.window.get());
        const int from = bench.nLogged();
        QVERIFY2(hands.pick(QStringLiteral("PinFunctionA2"), QStringLiteral("External input")), qPrintable(hands.problem()));
        const QStringList reads{"05 26 4D 00 00", "05 26 4E 00 00", "05 26 4B 00 00", "05 26 4C 00 00", "05 26 4F 00 00"};
        QVERIFY2(bench.bRunUntil([&]() { return bench.framesReceived(from).contains(reads.last()); }, 10000),
                 qPrintable(bench.framesReceived(from).join(" | ")));
        const QStringList frames = bench.framesReceived(from);
        QVERIFY2(Bench::bInOrder(frames, QStringList{"06 24 4A 00 00 04"} + reads), qPrintable(frames.join(" | ")));
        QVERIFY(bench.bSettled());
        const PropertyAccess access(bench.window.get());
        QCOMPARE(access.nValue(QStringLiteral("OnDelay2"), -1), 250);
        QCOMPARE(access.nValue(QStringLiteral("OffDelay2"), -1), 300);
        QCOMPARE(access.nValue(QStringLiteral("Impulse2"), -1), 50);
        QCOMPARE(access.nValue(QStringLiteral("NONCA2"), -1), 1);
        QVERIFY(Bench::messages(prompts).isEmpty());
    }

    // The device reset: 15 polls, the command, every parameter read again.
    void deviceReset()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bConnected());
        const int from = bench.nLogged();
        QVERIFY(bench.bPress(QStringLiteral("DEVICEBUTTON")));
        QVERIFY(bench.bRunUntil([&]() { return bench.logged(from).contains(QStringLiteral("06 4A 24 02 00 00 80")); }, 20000));
        const QStringList frames = bench.logged(from);
        const int command = frames.indexOf(QStringLiteral("06 4A 24 02 00 00 80"));
        QVERIFY(command >= 16);
        QCOMPARE(frames.mid(command - 16, 15).count(QStringLiteral("02 70 22")), 15);
        // Every parameter read again afterwards: the product name among them.
        QVERIFY(bench.bRunUntil([&]() { return bench.framesReceived(from + command).contains(QStringLiteral("05 26 3C 00 00")); }, 30000));
        QVERIFY(bench.bSettled());
        QVERIFY(bench.window->isOnline());
        QVERIFY(Bench::messages(prompts).isEmpty());
    }

    // Back-to-box, asked first: the command, and the window offline (the device has left).
    void backToBoxGoesOffline()
    {
        PromptScript prompts;
        prompts.answers << Utils::Prompt::Answer{QMessageBox::Ok, {}, {}, true};
        Bench bench;
        QVERIFY(bench.bConnected());
        const int from = bench.nLogged();
        QVERIFY(bench.bPress(QStringLiteral("BACKTOBOXBUTTON")));
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->isOnline(); }, 20000));
        QVERIFY(bench.logged(from).contains(QStringLiteral("06 7A 24 02 00 00 83")));
        QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 0);
        QCOMPARE(Bench::messages(prompts).size(), 1);
        QVERIFY(bench.process.oLines(QStringLiteral("LEAVE")).size() == 1);
        // No poll after it.
        const int after = bench.nLogged();
        QVERIFY(!bench.bRunUntil([&]() { return bench.nLogged() > after; }, 1000));
    }

    // Presentation mode hides the tree only: the chart stays, the measured value stays open and
    // the state and switch groups fold.
    void presentationMode_data()
    {
        QTest::addColumn<bool>("on");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    void presentationMode()
    {
        QFETCH(bool, on);
        Bench bench;
        QVERIFY(bench.bStart());
        bench.window->vSensorUpdate(on);
        QCOMPARE(bench.window->data()->poPropertyDock->isVisible(), !on);
        QVERIFY(bench.window->centralWidget()->isVisible());
        QVERIFY(bench.window->poGroupItem(0)->isExpanded());
        QCOMPARE(bench.window->poGroupItem(1)->isExpanded(), !on);
        QCOMPARE(bench.window->poGroupItem(2)->isExpanded(), !on);
    }

    // The info action opens the product page with the sensor number as one path segment.
    void infoPage()
    {
        PromptScript prompts;
        QList<QUrl> opened;
        Utils::Platform::WebAddress::setRecorder([&opened](const QUrl& url) { opened << url; });
        Bench bench;
        QVERIFY(bench.bStart(QStringList(), QStringList{QStringLiteral("set 19 0 534C563230504D2F3437203131")}));
        QVERIFY(bench.window->form()->actionRead_Thresholds->isEnabled());
        QCOMPARE(bench.window->form()->actionRead_Thresholds->text(), QStringLiteral("infoSensor"));
        bench.vConnect();
        QVERIFY(bench.bSettled());
        QCOMPARE(bench.window->oSensorNumber(), QStringLiteral("SLV20PM/47 11"));
        QVERIFY(bench.bRunUntil([&]() { return bench.window->form()->chartToolbar->isEnabled(); }, 5000));
        QVERIFY(ScreenClick::bClickAction(bench.window->form()->actionRead_Thresholds));
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().toString(QUrl::FullyEncoded),
                 QStringLiteral("https://www.selva-sensors.example/product/SLV20PM%2F47%2011"));
        Utils::Platform::WebAddress::setRecorder(Utils::Platform::WebAddress::Recorder());
    }

    // Info clicked where it is on a desktop without a web browser: the user is told so, in the
    // program's language, with the page that holds the sensor's information; nothing is opened.
    void infoWithoutABrowserSaysSo_data()
    {
        QTest::addColumn<bool>("german");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("told");
        QTest::newRow("English") << false << QStringLiteral("Sensor information") << QStringLiteral("No web browser");
        QTest::newRow("German") << true << QStringLiteral("Sensorinformationen") << QStringLiteral("Kein Webbrowser");
    }
    void infoWithoutABrowserSaysSo()
    {
        QFETCH(bool, german);
        QFETCH(QString, title);
        QFETCH(QString, told);
        // The program's German: the family's catalogue and the windows' shared one.
        std::unique_ptr<GermanCatalogue> language;
        QTranslator windows;
        if (german) {
            language.reset(new GermanCatalogue);
            QVERIFY(language->bLoaded);
            QVERIFY(windows.load(QDir(qEnvironmentVariable("KALVIO_BIN_DIR") + QStringLiteral("/../translations"))
                                     .filePath(QStringLiteral("KalvioWindows_de.qm"))));
            QCoreApplication::installTranslator(&windows);
        }
        const auto english = qScopeGuard([&windows] { QCoreApplication::removeTranslator(&windows); });
        PromptScript prompts;
        QList<QUrl> opened;
        Utils::Platform::WebAddress::setRecorder([&opened](const QUrl& url) { opened << url; });
        Utils::Platform::WebAddress::setNoBrowser(true);
        const auto browser = qScopeGuard([] {
            Utils::Platform::WebAddress::setNoBrowser(false);
            Utils::Platform::WebAddress::setRecorder(Utils::Platform::WebAddress::Recorder());
        });
        Bench bench;
        QVERIFY(bench.bStart(QStringList(), QStringList{QStringLiteral("set 19 0 534C563230504D2F3437203131")}));
        bench.vConnect();
        QVERIFY(bench.bSettled());
        QVERIFY(bench.bRunUntil([&]() { return bench.window->form()->chartToolbar->isEnabled(); }, 5000));
        prompts.requests.clear();
        QVERIFY(ScreenClick::bClickAction(bench.window->form()->actionRead_Thresholds));
        QVERIFY(opened.isEmpty());
        QCOMPARE(prompts.requests.size(), 1);
        QCOMPARE(prompts.requests.first().title, title);
        const QString text = prompts.requests.first().text;
        QVERIFY2(text.contains(told) && text.contains(QLatin1String("https://www.selva-sensors.example/product/SLV20PM%2F47%2011")),
                 qPrintable(text));
        QVERIFY(bench.window->isOnline());
    }

    // A settings file saved and opened again offline: "root" says FW="true", a tag with
    // characters beyond ASCII comes back as it was.
    void settingsFileRoundTrip()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("selva.wts"));
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        const PropertyAccess access(bench.window.get());
        const QString tag = QStringLiteral("Größe Ä");
        access.vSetValue(bench.property("AppSpecificTag"), tag);
        access.vSetValue(bench.property("SwitchingPoint"), 321);
        prompts.answers << Utils::Prompt::Answer{QMessageBox::NoButton, {path}, {}, true};
        bench.window->vSaveSettings();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray xml = file.readAll();
        QVERIFY2(xml.contains("FW=\"true\""), xml.constData());
        QVERIFY(xml.contains(tag.toUtf8()));
        access.vSetValue(bench.property("AppSpecificTag"), QStringLiteral("x"));
        access.vSetValue(bench.property("SwitchingPoint"), 5);
        QVERIFY(bench.window->bOpenSettings(path));
        QCOMPARE(access.oValue(bench.property("AppSpecificTag")).toString(), tag);
        QCOMPARE(access.nValue(QStringLiteral("SwitchingPoint")), 321);
        QVERIFY(bench.writes().isEmpty());
    }

    // The restart counter goes into the file the tool bar's Save Settings writes, and a file's
    // counter comes back when a fresh window opens it with its Open Settings.
    void settingsFileKeepsTheRestartCounter()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("counter.wts"));
        PromptScript prompts;
        {
            Bench bench;
            QVERIFY(bench.bStart());
            prompts.answers << Utils::Prompt::Answer{QMessageBox::NoButton, {path}, {}, true};
            QVERIFY(ScreenClick::bClickAction(bench.window->form()->actionSave_Settings));
            QTRY_VERIFY(QFile::exists(path));
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray xml = file.readAll();
        file.close();
        QVERIFY2(xml.contains("CrashCounter=0;"), xml.constData());
        xml.replace("CrashCounter=0;", "CrashCounter=417;");
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(xml);
        file.close();
        Bench fresh;
        QVERIFY(fresh.bStart());
        QCOMPARE(PropertyAccess(fresh.window.get()).oValue(fresh.property("CrashCounter")).toInt(), 0);
        prompts.answers << Utils::Prompt::Answer{QMessageBox::NoButton, {path}, {}, true};
        QVERIFY(ScreenClick::bClickAction(fresh.window->form()->actionOpen_Settings));
        QTRY_COMPARE(PropertyAccess(fresh.window.get()).oValue(fresh.property("CrashCounter")).toInt(), 417);
        QVERIFY(fresh.writes().isEmpty());
    }
};

QTEST_MAIN(TestSelvaDevice)
#include "tst_selva_device.moc"
