// Waits for a device that the user ends or cuts short, in the program's main window (its default
// tabbed view) against simulated sensors on pseudo-terminals: Escape and the pop-up's own close
// while a request waits under the "Updating..." pop-up; a window closed while its work runs
// (through its tab's close button, Window → Close and, in the cascaded view, its sub-window's
// close button); the program closed during a read (run as a child process of this test).
#include "AllFamilyConnect.h"
#include "AllFamilyRows.h"
#include "DeviceTreeOpen.h"
#include "PromptScript.h"
#include "SanitizedDeadline.h"
#include "ScreenClick.h"
#include "SimProcess.h"
#include "SubWindowClose.h"
#include "WhenDue.h"
#include "WhileUpdating.h"
#include "app/MainWindow.h"
#include "app/MainWindowUi.h"
#include "app/ProgramFolder.h"
#include "app/devicemanager/DeviceDetectedGui.h"
#include "app/devicemanager/DeviceManagerGui.h"
#include "app/devicemanager/DeviceManagerUi.h"
#include "utils/FilterLineEdit.h"
#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <functional>
#include <memory>

using AllFamilies::Row;

namespace {

const char kStopQuestion[] = "Stop it and close the window?";
const char kChildRow[] = "KALVIO_BUSY_CHILD_ROW";
const char kChildStop[] = "KALVIO_BUSY_CHILD_STOP_SIM";

const Row& row(const QString& name)
{
    for (const Row& each : AllFamilies::rows()) {
        if (QLatin1String(each.name) == name)
            return each;
    }
    qFatal("no row %s", qPrintable(name));
}

// Watches for the busy waiter's "Updating..." pop-up (not a progress panel) while it lives: the
// last one shown, and how many were.
class PopupWatch : public QObject
{
public:
    PopupWatch() { qApp->installEventFilter(this); }
    ~PopupWatch() override { qApp->removeEventFilter(this); }
    QPointer<QDialog> last;
    int shown = 0;
    // Run from the event loop as soon as the next pop-up shows (once).
    std::function<void(QDialog*)> onShown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (!dialog || dialog->objectName() != QLatin1String("DataFrameSenderUi") || dialog->windowType() != Qt::ToolTip)
            return false;
        last = dialog;
        ++shown;
        if (onShown) {
            std::function<void(QDialog*)> act;
            act.swap(onShown);
            QPointer<QDialog> popup(dialog);
            QTimer::singleShot(0, this, [act, popup] {
                if (popup)
                    act(popup);
            });
        }
        return false;
    }
};

// The frames the simulator received (RX lines of the slash-framed sensor, REQ of the master).
int received(SimProcess& sim)
{
    return sim.oLines(QStringLiteral("RX ")).size() + sim.oLines(QStringLiteral("REQ ")).size();
}

// Whether the window holds its port (its title tells "Offline" otherwise).
bool bOnline(QWidget* sensorWindow)
{
    auto* ports = sensorWindow->findChild<QComboBox*>(QStringLiteral("portSelection"));
    return ports && ports->currentIndex() > 0 && !sensorWindow->windowTitle().contains(QLatin1String("Offline"));
}

// A knob set on the running simulator, and confirmed.
bool bKnob(SimProcess& sim, const QString& line)
{
    const QString done = QStringLiteral("CMD %1 OK").arg(line);
    const int before = sim.oLines(done).size();
    sim.vWrite(line.toLatin1());
    return QTest::qWaitFor([&] { return sim.oLines(done).size() > before; }, 5000);
}

// The user's hand on a shown pop-up: Escape to it ("Escape on the pop-up"), Escape where the
// focus is ("Escape in the window"), or its own close ("pop-up closed").
void vEndWait(const QString& how, QDialog* popup, QWidget* window)
{
    if (how == QLatin1String("Escape on the pop-up"))
        QTest::keyClick(popup, Qt::Key_Escape);
    else if (how == QLatin1String("Escape in the window"))
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Escape);
    else
        popup->close();
}

// The program with the simulators of some rows (their ports listed as the system's), its main
// window shown in its default view. Every prompt is kept; the stop question is answered with
// `stop`, every other question "Yes", every message "OK".
struct Program
{
    QTemporaryDir root;
    std::map<QString, std::unique_ptr<SimProcess>> sims;
    std::unique_ptr<AppCore::MainWindow> window;
    QStringList told;
    QMessageBox::StandardButton stop = QMessageBox::Yes;
    int stopAsked = 0;
    std::function<void()> onStopAnswered;

    // rows: the rows' names, each optionally followed by further simulator arguments after a
    // colon ("Ubrin:--model full").
    bool bStart(const QStringList& rows, QString* problem)
    {
        if (!root.isValid())
            return false;
        qputenv("XDG_CONFIG_HOME", root.filePath(QStringLiteral("config")).toUtf8());
        QDir().mkpath(root.filePath(QStringLiteral("bin")));
        QFile::link(qEnvironmentVariable("KALVIO_BIN_DIR") + QStringLiteral("/../translations"),
                    root.filePath(QStringLiteral("translations")));
        AppCore::ProgramFolder::vSetPath(root.filePath(QStringLiteral("bin")));
        Utils::Prompt::setHandler([this](const Utils::Prompt::Request& request) {
            told << request.text;
            Utils::Prompt::Answer answer;
            answer.accepted = true;
            answer.button = request.buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
            if (request.text.contains(QLatin1String(kStopQuestion))) {
                ++stopAsked;
                answer.button = stop;
                if (onStopAnswered)
                    onStopAnswered();
            }
            return answer;
        });
        QStringList ports;
        for (const QString& entry : rows) {
            const QString name = entry.section(QLatin1Char(':'), 0, 0);
            const QStringList extra = entry.section(QLatin1Char(':'), 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            const Row& each = row(name);
            auto sim = std::make_unique<SimProcess>();
            if (!sim->bStart(QLatin1String(each.simulator), AllFamilies::simArguments(each) + extra)) {
                *problem = QStringLiteral("simulator of ") + name;
                return false;
            }
            if (!each.bNetwork())  // a networked sensor is reached by its address, not a port
                ports << sim->oFirstLine() + (each.bFtdi() ? QStringLiteral("=FTDI") : QString());
            sims[name] = std::move(sim);
        }
        qputenv("KALVIO_EXTRA_PORTS", ports.join(QLatin1Char(',')).toLocal8Bit());
        window = std::make_unique<AppCore::MainWindow>(nullptr, qEnvironmentVariable("KALVIO_BIN_DIR"));
        if (window->poPresentationAction()->isChecked())
            window->poPresentationAction()->trigger();
        window->resize(1600, 1000);
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }
    // Every window closed ("Yes" to stopping its work); true once they are gone.
    bool bCloseAll()
    {
        stop = QMessageBox::Yes;
        window->mdiArea()->closeAllSubWindows();
        return QTest::qWaitFor([this] { return window->mdiArea()->subWindowList().isEmpty(); }, 20000);
    }
    ~Program()
    {
        if (window)
            bCloseAll();
        window.reset();
        Utils::Prompt::setHandler(nullptr);
        AppCore::ProgramFolder::vSetPath(QString());
        for (auto& sim : sims)
            sim.second->vWrite("quit");
    }
    SimProcess& sim(const QString& name) { return *sims.at(name); }

    QMdiSubWindow* poOpen(const Row& each)
    {
        return poOpenFromDeviceTree(window.get(), QLatin1String(each.family), QLatin1String(each.model));
    }
    // A family's window opened from the device tree, with its row and simulator.
    struct Opened
    {
        const Row& each;
        SimProcess& sim;
        QPointer<QMdiSubWindow> sub;
        QPointer<QWidget> window;
    };
    Opened oOpen(const QString& family)
    {
        const Row& each = row(family);
        QMdiSubWindow* opened = poOpen(each);
        return Opened{each, sim(family), opened, opened ? opened->widget() : nullptr};
    }

    // The simulator's port picked in the window's list, the direction dialog answered
    // "Sensor -> PC"; returns at once (the connect runs from the event loop).
    static bool bPickPort(QWidget* sensorWindow, SimProcess& sim, QObject* context)
    {
        answerWindowDialog(QStringLiteral("connectionSwitchingDialog"), QStringLiteral("sensorToPc"), {}, context);
        auto* ports = sensorWindow->findChild<QComboBox*>(QStringLiteral("portSelection"));
        if (!ports)  // the register sensor's form names it as its box
            ports = sensorWindow->findChild<QComboBox*>(QStringLiteral("ConnectionControlBox"));
        if (!ports)
            return false;
        (void)QTest::qWaitFor([&] { return ports->findText(sim.oFirstLine()) > 0; }, 10000);
        const int index = ports->findText(sim.oFirstLine());
        if (index < 1)
            return false;
        ports->setCurrentIndex(index);
        QTimer::singleShot(0, ports, [ports, index] { emit ports->activated(index); });
        return true;
    }
    // Connected and settled: the port still picked once no pop-up is up any more.
    static bool bConnected(QWidget* sensorWindow, SimProcess& sim, QObject* context)
    {
        const int before = received(sim);
        if (!bPickPort(sensorWindow, sim, context))
            return false;
        auto* ports = sensorWindow->findChild<QComboBox*>(QStringLiteral("portSelection"));
        const int index = ports->currentIndex();
        QPointer<QWidget> window(sensorWindow);
        const bool done = QTest::qWaitFor([&] { return received(sim) > before + 2 && window && bOnline(window); }, 30000)
                          && bWaitWhileUpdating(60000) && ports->currentIndex() == index;
        if (!done)
            qWarning() << "not connected:" << ports->currentText() << index << sim.oLines().mid(0, 20);
        return done;
    }
};

} // namespace

class TestBusyWaits : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false\n*.debug=false"));
        QCoreApplication::setApplicationName(QStringLiteral("Kalvio2"));
        if (!qEnvironmentVariableIsEmpty(kChildRow))
            return;  // the child makes its own program
        m_poProgram = std::make_unique<Program>();
        QString problem;
        QVERIFY2(m_poProgram->bStart({QStringLiteral("Fenno"), QStringLiteral("Hesta"), QStringLiteral("Ambo"), QStringLiteral("Orvan"),
                                          QStringLiteral("Ruvel"), QStringLiteral("VestoxL"), QStringLiteral("Torna"),
                                          QStringLiteral("Folvar"), QStringLiteral("Amsel"), QStringLiteral("Dov")},
                                         &problem),
                 qPrintable(problem));
    }
    void cleanup()
    {
        if (m_poProgram) {
            QVERIFY(m_poProgram->bCloseAll());
            if (!m_poProgram->window->poTabbedAction()->isChecked())
                m_poProgram->window->poTabbedAction()->trigger();
            m_poProgram->told.clear();
            m_poProgram->stopAsked = 0;
            for (auto& sim : m_poProgram->sims) {
                for (const char* knob : {"late 0", "silent 0", "delay 0"})
                    sim.second->vWrite(knob);
            }
        }
    }
    void cleanupTestCase() { m_poProgram.reset(); }

    void escapeEndsAWaitSafely_data();
    void escapeEndsAWaitSafely();
    void escapeEndsEveryProtocolsWait_data();
    void escapeEndsEveryProtocolsWait();
    void lateAnswerIsNotTheNextRequests_data();
    void lateAnswerIsNotTheNextRequests();
    void escapeCancelsAnIoLinkRead_data();
    void escapeCancelsAnIoLinkRead();
    void closeWhileWorkRuns_data();
    void closeWhileWorkRuns();
    void programClosedDuringARead_data();
    void programClosedDuringARead();
    // Run only as the child process of programClosedDuringARead.
    void childClosesDuringARead();

private:
    std::unique_ptr<Program> m_poProgram;
};

// Escape (to the pop-up, or in the program's window as a modal pop-up would take it) and the
// pop-up's own close, at points of a request's wait: while it is being sent, once the sensor has
// it and answers late, and with the sensor silent. The wait ends at once, the request counts as
// cancelled (its answer, arriving later, is dropped), and the window stays connected and keeps
// working; nothing crashes, again and again.
void TestBusyWaits::escapeEndsAWaitSafely_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("point");
    for (const char* how : {"Escape on the pop-up", "Escape in the window", "pop-up closed"}) {
        for (const char* point : {"sending", "answer late", "sensor silent"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(how), QLatin1String(point))))
                << QString::fromLatin1(how) << QString::fromLatin1(point);
    }
}

void TestBusyWaits::escapeEndsAWaitSafely()
{
    QFETCH(QString, how);
    QFETCH(QString, point);
    Program& program = *m_poProgram;
    SimProcess& sim = program.sim(QStringLiteral("Fenno"));
    QMdiSubWindow* sub = program.poOpen(row(QStringLiteral("Fenno")));
    QVERIFY(sub);
    QPointer<QWidget> window = sub->widget();
    QObject context;
    QVERIFY2(Program::bConnected(window, sim, &context), qPrintable(program.told.join(QLatin1String(" | "))));

    // Each round reads the thresholds under the pop-up (the tool bar's action) and ends one of
    // its waits.
    const QString knob = point == QLatin1String("sensor silent") ? QStringLiteral("silent")
                                                                  : QStringLiteral("late");
    for (int round = 0; round < 8; ++round) {
        if (point != QLatin1String("sending")) {
            QVERIFY(bKnob(sim, QStringLiteral("%1 %2").arg(knob, knob == QLatin1String("late") ? QStringLiteral("150")
                                                                                                 : QStringLiteral("1"))));
        }
        // The user's hand: on the pop-up as soon as it shows (its request on its way), or once the
        // sensor has taken the request.
        const int before = received(sim);
        bool acted = false;
        bool gone = false;
        const auto act = [&](QDialog* popup) {
            acted = true;
            QPointer<QDialog> shown(popup);
            vEndWait(how, popup, window);
            // The sensor answers in time again from here on.
            if (point != QLatin1String("sending"))
                sim.vWrite(QStringLiteral("%1 0").arg(knob).toLatin1());
            // The wait is over at once: its pop-up goes.
            QTimer::singleShot(0, &context, [&gone, shown] { gone = shown.isNull() || !shown->isVisible(); });
        };
        PopupWatch watch;
        QTimer::singleShot(0, window, [window] {
            if (auto* read = window->findChild<QAction*>(QStringLiteral("actionRead_Thresholds")))
                read->trigger();
        });
        if (point == QLatin1String("sending")) {
            watch.onShown = act;
        } else {
            vWhen(&context, [&] { return watch.last && watch.last->isVisible() && received(sim) > before; },
                  [&] { act(watch.last); });
        }
        QVERIFY2(QTest::qWaitFor([&] { return acted; }, 20000),
                 qPrintable(QStringLiteral("round %1: no pop-up; %2; told: %3; %4")
                                .arg(round)
                                .arg(window ? window->windowTitle() : QStringLiteral("no window"),
                                     program.told.join(QLatin1String(" | ")), sim.oLines().mid(sim.oLines().size() - 12).join(QLatin1String(" / ")))));
        QVERIFY2(QTest::qWaitFor([&] { return gone; }, 1000), qPrintable(QStringLiteral("round %1: the pop-up stays").arg(round)));
        if (point != QLatin1String("sending"))
            QVERIFY(QTest::qWaitFor([&] { return !sim.oLines(QStringLiteral("CMD %1 0 OK").arg(knob)).isEmpty(); }, 5000));
        QVERIFY(window);
    }
    // Still connected and at work: its polls go on and are answered.
    // Known fault: a threshold read whose wait was ended while its answer came late (or not at
    // all) can take the window offline as a lost sensor; the polls then stop.
    if (point != QLatin1String("sending") && !bOnline(window))
        QEXPECT_FAIL("", "a read whose wait was ended while its answer was late can lose the sensor", Abort);
    const int answered = sim.oLines(QStringLiteral("TX ")).size();
    QVERIFY2(QTest::qWaitFor([&] { return sim.oLines(QStringLiteral("TX ")).size() > answered + 3; }, 20000),
             qPrintable(program.told.join(QLatin1String(" | ")) + QStringLiteral("; ")
                        + sim.oLines().mid(sim.oLines().size() - 12).join(QLatin1String(" / "))));
    QVERIFY2(window && bOnline(window), qPrintable(program.told.join(QLatin1String(" | "))));
}

// Whether the window holds its sensor: the networked window's button offers the disconnect, the
// others' title no longer tells "Offline".
bool bHolds(const Row& each, QWidget* sensorWindow)
{
    if (each.bNetwork()) {
        auto* button = sensorWindow->findChild<QPushButton*>(QStringLiteral("connectButton"));
        return button && button->text() == QLatin1String("Disconnect");
    }
    return !sensorWindow->windowTitle().contains(QLatin1String("Offline"));
}

// The simulator silenced or answering again, and confirmed.
bool bSilent(const Row& each, SimProcess& sim, bool on)
{
    const QString line = QStringLiteral("silent %1").arg(on ? 1 : 0);
    if (!each.bNetwork())
        return bKnob(sim, line);
    const QString done = on ? QStringLiteral("SILENT") : QStringLiteral("ANSWERING");
    const int before = sim.oLines(done).size();
    sim.vWrite(line.toLatin1());
    return QTest::qWaitFor([&] { return sim.oLines(done).size() > before; }, 5000);
}

// Escape on the pop-up and the pop-up's own close during the wait of a window of each further
// protocol (the NFC reader, the Folvarr sensor, the register sensor, the networked sensor): its
// connect's reads, and the networked window's read of every value. The hand comes as soon as
// the pop-up shows (the request on its way, its answer coming after the wait has ended), once the
// sensor has taken the work's third request, or with the sensor silent. The wait ends at once, nothing crashes, and the window stays: connected
// again if the ended wait cost it the sensor, it reads again and its work goes on.
void TestBusyWaits::escapeEndsEveryProtocolsWait_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("point");
    for (const char* family : {"Torna", "Folvar", "Amsel", "Dov"}) {
        for (const char* how : {"Escape on the pop-up", "pop-up closed"}) {
            for (const char* point : {"sending", "third request", "sensor silent"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3").arg(QLatin1String(family), QLatin1String(how),
                                                                          QLatin1String(point))))
                    << QString::fromLatin1(family) << QString::fromLatin1(how) << QString::fromLatin1(point);
        }
    }
}

void TestBusyWaits::escapeEndsEveryProtocolsWait()
{
    QFETCH(QString, family);
    QFETCH(QString, how);
    QFETCH(QString, point);
    Program& program = *m_poProgram;
    SimProcess& sim = program.sim(family);
    const Row& each = row(family);
    QPointer<QMdiSubWindow> sub = program.poOpen(each);
    QVERIFY(sub);
    QPointer<QWidget> window = sub->widget();
    QObject context;
    const bool silent = point == QLatin1String("sensor silent");
    QString problem;
    // The networked window's work is its read of every value once connected; the others' the
    // connect's reads.
    if (each.read)
        QVERIFY2(AllFamilies::bConnect(each, window, sim, &problem), qPrintable(problem));

    bool acted = false;
    bool gone = false;
    const auto act = [&](QDialog* popup) {
        acted = true;
        QPointer<QDialog> shown(popup);
        vEndWait(how, popup, window);
        // The wait is over at once: its pop-up goes.
        QTimer::singleShot(0, &context, [&gone, shown] { gone = shown.isNull() || !shown->isVisible(); });
    };
    PopupWatch watch;
    const int before = received(sim);
    if (point == QLatin1String("sending")) {
        watch.onShown = act;
    } else {
        if (silent)
            QVERIFY(bSilent(each, sim, true));
        const int requests = silent ? 1 : 3;
        vWhen(&context, [&] { return watch.last && watch.last->isVisible() && received(sim) >= before + requests; },
              [&] { act(watch.last); });
    }
    if (each.read) {
        QAction* read = window->findChild<QAction*>(QLatin1String(each.read));
        QVERIFY(read && read->isEnabled());
        QTimer::singleShot(0, read, [read] { ScreenClick::bClickAction(read); });
    } else {
        (void)AllFamilies::bConnect(each, window, sim, &problem);  // ended by the hand, or not
    }
    QVERIFY2(QTest::qWaitFor([&] { return acted; }, 30000),
             qPrintable(QStringLiteral("no pop-up; %1; told: %2; %3")
                            .arg(window ? window->windowTitle() : QStringLiteral("no window"),
                                 program.told.join(QLatin1String(" | ")),
                                 sim.oLines().mid(sim.oLines().size() - 12).join(QLatin1String(" / ")))));
    QVERIFY2(QTest::qWaitFor([&] { return gone; }, 1000), "the pop-up stays");
    if (silent)
        QVERIFY(bSilent(each, sim, false));
    QVERIFY(bWaitWhileUpdating(60000));
    QVERIFY(window && sub);

    // Still usable: connected again where the ended wait lost the sensor, and reading again.
    if (!bHolds(each, window))
        QVERIFY2(AllFamilies::bConnect(each, window, sim, &problem),
                 qPrintable(problem + QStringLiteral("; told: ") + program.told.join(QLatin1String(" | "))
                            + QStringLiteral("; ") + sim.oLines().mid(sim.oLines().size() - 12).join(QLatin1String(" / "))));
    QVERIFY2(bHolds(each, window), qPrintable(program.told.join(QLatin1String(" | "))));
    const int again = received(sim);
    if (each.read) {
        QAction* read = window->findChild<QAction*>(QLatin1String(each.read));
        QVERIFY(read && read->isEnabled());
        QTimer::singleShot(0, read, [read] { ScreenClick::bClickAction(read); });
    }
    QVERIFY2(QTest::qWaitFor([&] { return received(sim) > again + 2; }, 20000),
             qPrintable(sim.oLines().mid(sim.oLines().size() - 12).join(QLatin1String(" / "))));
    QVERIFY(bWaitWhileUpdating(60000));
    QVERIFY2(window && bHolds(each, window), qPrintable(program.told.join(QLatin1String(" | "))));
}

// Every row of the window's parameter trees as "name = value", in tree order.
QStringList treeShown(QWidget* sensorWindow)
{
    QStringList rows;
    std::function<void(QtBrowserItem*, const QString&)> walk = [&](QtBrowserItem* item, const QString& path) {
        const QString name = path + QLatin1Char('/') + item->property()->propertyName();
        rows << name + QStringLiteral(" = ") + item->property()->valueText();
        for (QtBrowserItem* child : item->children())
            walk(child, name);
    };
    for (QtTreePropertyBrowser* browser : sensorWindow->findChildren<QtTreePropertyBrowser*>()) {
        for (QtBrowserItem* item : browser->topLevelItems())
            walk(item, QString());
    }
    return rows;
}

// The window's read of every value, clicked on its tool bar, and done.
bool bReadAll(QWidget* sensorWindow, const QString& name, SimProcess& sim)
{
    QAction* read = sensorWindow->findChild<QAction*>(name);
    if (!read || !QTest::qWaitFor([read] { return read->isEnabled(); }, 10000))
        return false;
    const int before = received(sim);
    QTimer::singleShot(0, read, [read] { ScreenClick::bClickAction(read); });
    return QTest::qWaitFor([&] { return received(sim) > before; }, 10000) && bWaitWhileUpdating(60000);
}

// A request whose wait the user ended (Escape on its pop-up) is answered late, while the read
// the user starts at once waits for its first answer: that answer is the new request's own. The
// sensor's value changes between the two answers, so a late answer taken for the new request
// shows the old value where a clean read shows the new one. Per protocol: the register sensor
// (one request reads every register), the networked sensor (one request per value, each answer
// naming its value; the simulator answers in order, the held answer first).
void TestBusyWaits::lateAnswerIsNotTheNextRequests_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("read");    // the read-all action
    QTest::addColumn<QString>("late");    // the simulator's knob that holds one answer back
    QTest::addColumn<QString>("change");  // the simulator's knob that changes the value meanwhile
    QTest::addColumn<QString>("held");    // the simulator's log line that tells an answer held
    QTest::newRow("register") << QStringLiteral("Amsel") << QStringLiteral("actionReadAll")
                              << QStringLiteral("late 900") << QStringLiteral("set 22 C8") << QStringLiteral("TX /W");
    QTest::newRow("network") << QStringLiteral("Dov") << QStringLiteral("actionRead") << QStringLiteral("late 900 avg_filter_cnt")
                             << QStringLiteral("set avg_filter_cnt 32") << QStringLiteral("LATE ");
}

void TestBusyWaits::lateAnswerIsNotTheNextRequests()
{
    QFETCH(QString, family);
    QFETCH(QString, read);
    QFETCH(QString, late);
    QFETCH(QString, change);
    QFETCH(QString, held);
    const Program::Opened opened = m_poProgram->oOpen(family);
    QVERIFY(opened.window);
    QPointer<QWidget> window = opened.window;
    SimProcess& sim = opened.sim;
    QString problem;
    QVERIFY2(AllFamilies::bConnect(opened.each, window, sim, &problem), qPrintable(problem));
    QVERIFY(bWaitWhileUpdating(60000));
    QVERIFY(bReadAll(window, read, sim));
    const QStringList before = treeShown(window);
    QVERIFY(!before.isEmpty());

    // One answer held back; the user ends its wait and reads again at once.
    QVERIFY(bKnob(sim, late));
    const auto heldLines = [&] {
        int count = 0;
        for (const QString& line : sim.oLines())
            count += line.startsWith(held) && line.contains(QLatin1String("LATE")) ? 1 : 0;
        return count;
    };
    const int heldBefore = heldLines();
    QObject context;
    PopupWatch watch;
    bool acted = false;
    qint64 readAgainAfter = -1;
    QElapsedTimer sinceHeld;
    vWhen(&context, [&] { return watch.last && watch.last->isVisible() && heldLines() > heldBefore; }, [&] {
        sinceHeld.start();
        sim.vWrite(change.toLatin1());
        vEndWait(QStringLiteral("Escape on the pop-up"), watch.last, window);
        acted = true;
        // The next read, as soon as its button takes a click.
        QAction* again = window->findChild<QAction*>(read);
        vWhen(&context, [again] { return again && again->isEnabled(); }, [&, again] {
            readAgainAfter = sinceHeld.elapsed();
            ScreenClick::bClickAction(again);
        });
    });
    QAction* first = window->findChild<QAction*>(read);
    QVERIFY(first && first->isEnabled());
    QTimer::singleShot(0, first, [first] { ScreenClick::bClickAction(first); });
    QVERIFY2(QTest::qWaitFor([&] { return acted; }, 30000),
             qPrintable(sim.oLines().mid(sim.oLines().size() - 12).join(QLatin1String(" / "))));
    QVERIFY(QTest::qWaitFor([&] { return readAgainAfter >= 0; }, 10000));
    // The new read began while the held answer was still on its way.
    QVERIFY2(readAgainAfter < 700, qPrintable(QString::number(readAgainAfter)));
    QVERIFY(sim.bWaitForLine(QStringLiteral("CMD %1 OK").arg(change), 10000));
    QVERIFY(bWaitWhileUpdating(60000));
    const QStringList after = treeShown(window);

    // A clean read shows the sensor's new value; the read after the ended wait showed the same.
    QVERIFY(bReadAll(window, read, sim));
    const QStringList clean = treeShown(window);
    QVERIFY2(clean != before, qPrintable(QStringLiteral("the changed value is shown nowhere in the tree: ")
                                             + clean.join(QLatin1String(" ; "))));
    QCOMPARE(after, clean);
    QVERIFY(opened.window && opened.sub);
}

// The IO-Link window's read of every value under its "updating..." panel: Escape on the panel
// and in the program's window, at points of the read, cancel it after the request in flight
// (told as a cancel); the window stays connected and its polls go on.
void TestBusyWaits::escapeCancelsAnIoLinkRead_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("requests");  // the read's requests the master took before the Escape
    for (const char* how : {"Escape on the panel", "Escape in the window"}) {
        for (int requests : {1, 5, 12})
            QTest::newRow(qPrintable(QStringLiteral("%1, after %2").arg(QLatin1String(how)).arg(requests)))
                << QString::fromLatin1(how) << requests;
    }
}

void TestBusyWaits::escapeCancelsAnIoLinkRead()
{
    QFETCH(QString, how);
    QFETCH(int, requests);
    Program& program = *m_poProgram;
    SimProcess& sim = program.sim(QStringLiteral("Ruvel"));
    const Row& each = row(QStringLiteral("Ruvel"));
    QMdiSubWindow* sub = program.poOpen(each);
    QVERIFY(sub);
    QPointer<QWidget> window = sub->widget();
    QObject context;
    QVERIFY2(Program::bConnected(window, sim, &context), qPrintable(program.told.join(QLatin1String(" | "))));
    QVERIFY(bKnob(sim, QStringLiteral("delay 20")));
    QAction* read = window->findChild<QAction*>(QLatin1String(each.read));
    QVERIFY(read && read->isEnabled());
    if (read->isCheckable() && read->isChecked())
        read->setChecked(false);
    const int from = received(sim);
    bool pressed = false;
    const auto shownPanel = []() -> QWidget* {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->objectName() == QLatin1String("DataFrameSenderUi"))
                return top;
        return nullptr;
    };
    // The user's Escape while the read's panel is up. (The requests counted may begin with a poll
    // still on its way when the read was clicked, and the click's mouse moves already let the
    // checks run: without its panel the Escape would come before the read.)
    vWhen(&context, [&] { return shownPanel() && received(sim) >= from + requests; }, [&] {
        pressed = true;
        QWidget* target = how == QLatin1String("Escape on the panel") ? shownPanel() : QApplication::focusWidget();
        QTest::keyClick(target ? target : window.data(), Qt::Key_Escape);
    });
    QTimer::singleShot(0, read, [read] { ScreenClick::bClickAction(read); });
    QVERIFY(QTest::qWaitFor([&] { return pressed; }, 30000));
    QVERIFY(QTest::qWaitFor([&] { return program.told.join(QString()).contains(QLatin1String("Reading was cancelled")); }, 20000));
    QVERIFY(bWaitWhileUpdating(20000));
    QVERIFY(bKnob(sim, QStringLiteral("delay 0")));
    const int polled = received(sim);
    QVERIFY(QTest::qWaitFor([&] { return received(sim) > polled + 3; }, 20000));
    QVERIFY2(window && bOnline(window), qPrintable(program.told.join(QLatin1String(" | "))));
}

// A window closed while its work runs, through its tab's close button (the default tabbed view),
// Window → Close, and its sub-window's close button in the cascaded view: the question comes;
// "No" keeps the window and the work goes on to its end; "Yes" stops the work and the window
// closes, and the program goes on.
void TestBusyWaits::closeWhileWorkRuns_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("stop");
    QTest::addColumn<int>("afterMs");  // the close that long after the read began (0: at its fourth request)
    for (const char* family : {"Fenno", "Ruvel"}) {
        for (const char* way : {"tab", "menu", "title bar"}) {
            for (bool stop : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3").arg(QLatin1String(family), QLatin1String(way),
                                                                          stop ? QStringLiteral("Yes") : QStringLiteral("No"))))
                    << QString::fromLatin1(family) << QString::fromLatin1(way) << stop << 0;
        }
    }
    // The other slash-framed windows, each through its sub-window's close button.
    for (const char* family : {"Hesta", "Ambo", "Orvan"}) {
        for (bool stop : {false, true})
            QTest::newRow(qPrintable(QStringLiteral("%1, title bar, %2").arg(QLatin1String(family), stop ? "Yes" : "No")))
                << QString::fromLatin1(family) << QStringLiteral("title bar") << stop << 0;
    }
    // The record window's read of every record, closed at points through it.
    for (int afterMs : {1000, 2000, 3000}) {
        for (bool stop : {false, true})
            QTest::newRow(qPrintable(QStringLiteral("VestoxL, tab, %1 s, %2").arg(afterMs / 1000).arg(stop ? "Yes" : "No")))
                << QStringLiteral("VestoxL") << QStringLiteral("tab") << stop << afterMs;
    }
    QTest::newRow("VestoxL, title bar, 2 s, Yes") << QStringLiteral("VestoxL") << QStringLiteral("title bar") << true << 2000;
}

void TestBusyWaits::closeWhileWorkRuns()
{
    QFETCH(QString, family);
    QFETCH(QString, way);
    QFETCH(bool, stop);
    QFETCH(int, afterMs);
    Program& program = *m_poProgram;
    program.stop = stop ? QMessageBox::Yes : QMessageBox::No;
    SimProcess& sim = program.sim(family);
    const Row& each = row(family);
    QPointer<QMdiSubWindow> sub = program.poOpen(each);
    QVERIFY(sub);
    QPointer<QWidget> window = sub->widget();
    QMdiArea* area = program.window->mdiArea();
    QCOMPARE(area->viewMode(), QMdiArea::TabbedView);  // the program's default view
    if (way == QLatin1String("title bar")) {
        program.window->poTabbedAction()->trigger();  // Window → Tabbed off: the cascaded view
        QCOMPARE(area->viewMode(), QMdiArea::SubWindowView);
        sub->showNormal();
        sub->move(0, 0);
        sub->resize(area->viewport()->size());
    }
    area->setActiveSubWindow(sub);
    QObject context;

    // The work: the connect's read of every value (the slash-framed sensor), the read action
    // (IO-Link); its answers slowed down.
    const bool connectWork = each.read == nullptr;
    if (connectWork) {
        QVERIFY(bKnob(sim, QStringLiteral("late 60")));
        QVERIFY(Program::bPickPort(window, sim, &context));
    } else {
        QVERIFY2(Program::bConnected(window, sim, &context), qPrintable(program.told.join(QLatin1String(" | "))));
        // A timed close: answers slow enough that the read still runs at its last point.
        QVERIFY(bKnob(sim, afterMs > 0 ? QStringLiteral("delay 80") : QStringLiteral("delay 40")));
        QAction* read = window->findChild<QAction*>(QLatin1String(each.read));
        QVERIFY(read && read->isEnabled());
        if (read->isCheckable() && read->isChecked())
            read->setChecked(false);
        QTimer::singleShot(0, read, [read] { ScreenClick::bClickAction(read); });
    }
    const int from = received(sim);
    bool clicked = false;
    bool workRan = false;
    QString missed;
    QElapsedTimer sinceRead;
    sinceRead.start();
    const auto due = [&] { return afterMs > 0 ? sinceRead.elapsed() >= afterMs : received(sim) >= from + 4; };
    vWhen(&context, due, [&] {
        clicked = true;
        // The close must come while the work still runs, or there is nothing to ask about.
        workRan = received(sim) > from && bUpdatingShown();
        if (way == QLatin1String("menu")) {
            // Window → Close, the menu opened from the menu bar and its item clicked.
            QMenuBar* bar = program.window->menuBar();
            QMenu* menu = program.window->poUi()->windowMenu;
            ScreenClick::bClick(bar, bar->actionGeometry(menu->menuAction()).center());
            vWhen(&context, [menu] { return menu->isVisible(); }, [menu, &missed] {
                QAction* close = nullptr;
                for (QAction* action : menu->actions())
                    if (action->text().remove(QLatin1Char('&')) == QLatin1String("Close"))
                        close = action;
                if (!close || !ScreenClick::bClick(menu, menu->actionGeometry(close).center()))
                    missed = QStringLiteral("no Close in the Window menu");
            });
        } else if (!SubWindowClose::bClick(window)) {
            missed = QStringLiteral("the close button is not there");
        }
    });
    QVERIFY2(QTest::qWaitFor([&] { return clicked; }, 30000), "the work never ran");
    QVERIFY2(workRan, "the work had ended before the close");
    QVERIFY2(QTest::qWaitFor([&] { return program.stopAsked > 0 || !missed.isEmpty(); }, 10000),
             qPrintable(QStringLiteral("not asked: %1 %2").arg(missed, program.told.join(QLatin1String(" | ")))));
    QVERIFY2(missed.isEmpty(), qPrintable(missed));
    QCOMPARE(program.stopAsked, 1);
    if (stop) {
        // Stopped and closed soon; the program goes on.
        QTRY_VERIFY_WITH_TIMEOUT(sub.isNull(), 10000);
        QVERIFY(program.window->isVisible());
        for (const QString& said : program.told)
            QVERIFY2(!said.contains(QLatin1String("stopped answering")) && !said.contains(QLatin1String("did not")),
                     qPrintable(said));
    } else {
        // The work goes on to its end; the window stays, connected.
        QVERIFY(QTest::qWaitFor([&] { return received(sim) > from + 12; }, 30000));
        QVERIFY(bWaitWhileUpdating(60000));
        QVERIFY(sub && sub->isVisible());
        QVERIFY(window && bOnline(window));
    }
}

// The program closed through the window manager while a window reads every value (its read
// action, or the connect's reads where the window has none), "Yes" to
// closing and "Yes" to stopping the read: the process ends within 5 s, every time, with the
// sensor still there and with it gone right after the second "Yes".
void TestBusyWaits::programClosedDuringARead_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("simStopped");
    for (const char* family : {"Ubrin", "Ruvel", "Torna", "Folvar", "Amsel", "Dov"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, sensor there").arg(QLatin1String(family))))
            << QString::fromLatin1(family) << false;
        QTest::newRow(qPrintable(QStringLiteral("%1, sensor gone").arg(QLatin1String(family))))
            << QString::fromLatin1(family) << true;
    }
}

void TestBusyWaits::programClosedDuringARead()
{
    QFETCH(QString, family);
    QFETCH(bool, simStopped);
    for (int run = 0; run < 10; ++run) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(kChildRow), family);
        environment.insert(QLatin1String(kChildStop), simStopped ? QStringLiteral("1") : QStringLiteral("0"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("childClosesDuringARead")});
        QVERIFY(child.waitForStarted());
        QByteArray output;
        QElapsedTimer sinceYes;
        QVERIFY2(QTest::qWaitFor([&] {
                     output += child.readAll();
                     if (output.contains("SECOND YES") && !sinceYes.isValid())
                         sinceYes.start();
                     return sinceYes.isValid() || child.state() == QProcess::NotRunning;
                 }, 90000),
                 output.right(3000).constData());
        QVERIFY2(sinceYes.isValid(), output.right(3000).constData());
        // The program's end, leak check of the sanitizer's build included.
        const int endMs = nDeadlineMs(5000);
        const bool ended = child.waitForFinished(qMax(1, endMs - int(sinceYes.elapsed())));
        output += child.readAll();
        if (!ended) {
            child.kill();
            child.waitForFinished();
        }
        QVERIFY2(ended, qPrintable(QStringLiteral("run %1: still running %2 s after the second Yes\n%3")
                                       .arg(run)
                                       .arg(endMs / 1000)
                                       .arg(QString::fromLocal8Bit(output.right(3000)))));
        QVERIFY2(output.contains("PROGRAM ENDED"), output.right(3000).constData());
    }
}

void TestBusyWaits::childClosesDuringARead()
{
    const QString family = qEnvironmentVariable(kChildRow);
    if (family.isEmpty())
        QSKIP("the child process of programClosedDuringARead");
    const bool stopSim = qEnvironmentVariable(kChildStop) == QLatin1String("1");
    const Row& each = row(family);
    auto program = std::make_unique<Program>();
    QString problem;
    QVERIFY2(program->bStart({family == QLatin1String("Ubrin") ? QStringLiteral("Ubrin:--model full") : family}, &problem),
             qPrintable(problem));
    SimProcess& sim = program->sim(family);
    QMdiSubWindow* sub = program->poOpen(each);
    QVERIFY(sub);
    QPointer<QWidget> window = sub->widget();
    QObject context;
    const bool ioLink = each.simulator == QLatin1String("kalvio-sim-iolink");
    if (ioLink) {
        QVERIFY2(Program::bConnected(window, sim, &context), qPrintable(program->told.join(QLatin1String(" | "))));
        QVERIFY(bKnob(sim, QStringLiteral("delay 30")));
    } else if (each.read) {
        QVERIFY2(AllFamilies::bConnect(each, window, sim, &problem), qPrintable(problem));
    }
    program->onStopAnswered = [&sim, stopSim] {
        if (stopSim)
            sim.vWrite("quit");
        printf("SECOND YES\n");
        fflush(stdout);
    };
    const int from = received(sim);
    AppCore::MainWindow* main = program->window.get();
    // As the program runs: its event loop at the bottom, the read clicked from it (the connect's
    // reads of a window without a read action), the main window closed through the window
    // manager while the read runs.
    if (each.read) {
        QAction* read = window->findChild<QAction*>(QLatin1String(each.read));
        QVERIFY(read && read->isEnabled());
        if (read->isCheckable() && read->isChecked())
            read->setChecked(false);
        QTimer::singleShot(0, read, [read] { ScreenClick::bClickAction(read); });
    } else {
        QVERIFY(Program::bPickPort(window, sim, &context));
    }
    const int requests = ioLink ? 6 : 2;
    vWhen(main, [&] { return received(sim) >= from + requests && bUpdatingShown(); }, [main] { main->close(); });
    QApplication::exec();
    printf("PROGRAM ENDED\n");
    fflush(stdout);
    // The program's window goes as in the program, after its event loop.
    program->window.reset();
    program.reset();
}

QTEST_MAIN(TestBusyWaits)
#include "tst_busy_waits.moc"
