// The program of the busy-wait tests: its main window in its default tabbed view with the
// windows of some families' rows, their simulated sensors on pseudo-terminals, every prompt kept
// and answered; the user's hand on the "Updating..." pop-up, and the checks of a window's hold on
// its sensor and of its read of every value.

#pragma once

#include "AllFamilyConnect.h"
#include "AllFamilyRows.h"
#include "DeviceTreeOpen.h"
#include "PortListEntry.h"
#include "ProgramInFolder.h"
#include "PromptScript.h"
#include "SanitizedDeadline.h"
#include "ScreenClick.h"
#include "SimProcess.h"
#include "SubWindowClose.h"
#include "TestFolder.h"
#include "WhenDue.h"
#include "WhileUpdating.h"
#include "app/MainWindow.h"
#include "app/MainWindowUi.h"
#include "app/ProgramFolder.h"
#include "app/communication/ComPortResourceManager.h"
#include "app/devicemanager/DeviceDetectedGui.h"
#include "app/devicemanager/DeviceManager.h"
#include "app/devicemanager/DeviceManagerGui.h"
#include "app/devicemanager/DeviceManagerUi.h"
#include "utils/FilterLineEdit.h"
#include "utils/TSingleton.h"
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

namespace TestBusyWaitsSupport {

const char kStopQuestion[] = "Stop it and close the window?";
const char kChildRow[] = "KALVIO_BUSY_CHILD_ROW";
const char kChildStop[] = "KALVIO_BUSY_CHILD_STOP_SIM";

inline const Row& row(const QString& name)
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
inline int received(SimProcess& sim)
{
    return sim.oLines(QStringLiteral("RX ")).size() + sim.oLines(QStringLiteral("REQ ")).size();
}

// Whether the window holds its port (its title tells "Offline" otherwise).
inline bool bOnline(QWidget* sensorWindow)
{
    auto* ports = sensorWindow->findChild<QComboBox*>(QStringLiteral("portSelection"));
    return ports && ports->currentIndex() > 0 && !sensorWindow->windowTitle().contains(QLatin1String("Offline"));
}

// A knob set on the running simulator, and confirmed.
inline bool bKnob(SimProcess& sim, const QString& line)
{
    return sim.bCommand(line);
}

// The simulated master's clock (that of its stamps, "stamps 1") on the test's `clock`: what to add
// to a stamp, in ms, to have the moment on `clock` (to within half the round trip of its "clock"
// knob, which `withinMs` receives when given). False when the simulator did not tell its clock.
inline bool bSimClockOffset(SimProcess& sim, const QElapsedTimer& clock, double* offsetMs, double* withinMs = nullptr)
{
    const int told = int(sim.oLines(QStringLiteral("CLOCK ")).size());
    const double asked = double(clock.elapsed());
    sim.vWrite("clock");
    if (!QTest::qWaitFor([&] { return sim.oLines(QStringLiteral("CLOCK ")).size() > told; }, 5000))
        return false;
    const double answered = double(clock.elapsed());
    *offsetMs = (asked + answered) / 2.0 - sim.oLines(QStringLiteral("CLOCK ")).last().mid(6).toDouble() / 1000.0;
    if (withinMs)
        *withinMs = (answered - asked) / 2.0;
    return true;
}

// The user's hand on a shown pop-up: Escape to it ("Escape on the pop-up"), Escape where the
// focus is ("Escape in the window"), or its own close ("pop-up closed").
inline void vEndWait(const QString& how, QDialog* popup, QWidget* window)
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
    QTemporaryDir root{oTestFolderTemplate()};
    std::map<QString, std::unique_ptr<SimProcess>> sims;
    std::unique_ptr<AppCore::MainWindow> window;
    QStringList told;
    QMessageBox::StandardButton stop = QMessageBox::Yes;
    int stopAsked = 0;
    std::function<void()> onStopAnswered;
    // Run with each prompt as it is shown, before it is answered.
    std::function<void(const Utils::Prompt::Request&)> onTold;
    // Further ports the system lists (set before bStart).
    QStringList morePorts;

    // rows: the rows' names, each optionally followed by further simulator arguments after a
    // colon ("Ubrin:--model full", quoted where they hold blanks); a name given as "label=row" starts a further simulator of
    // the row, reached as sim(label) ("Second=Vesto2Q:--model ...").
    bool bStart(const QStringList& rows, QString* problem)
    {
        if (!root.isValid())
            return false;
        vUserSettingsIn(root.filePath(QStringLiteral("config")));
        QDir().mkpath(root.filePath(QStringLiteral("bin")));
        QFile::link(qEnvironmentVariable("KALVIO_BIN_DIR") + QStringLiteral("/../translations"),
                    root.filePath(QStringLiteral("translations")));
        AppCore::ProgramFolder::vSetPath(root.filePath(QStringLiteral("bin")));
        Utils::Prompt::setHandler([this](const Utils::Prompt::Request& request) {
            told << request.text;
            if (onTold)
                onTold(request);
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
            const QString label = entry.section(QLatin1Char(':'), 0, 0);
            const QString name = label.section(QLatin1Char('='), -1);
            // (An argument with blanks in it is quoted: --model "NSL 200-C".)
            const QStringList extra = QProcess::splitCommand(entry.section(QLatin1Char(':'), 1));
            const Row& each = row(name);
            auto sim = std::make_unique<SimProcess>();
            if (!sim->bStart(QLatin1String(each.simulator), AllFamilies::simArguments(each) + extra)) {
                *problem = QStringLiteral("simulator of ") + name;
                return false;
            }
            if (!each.bNetwork())  // a networked sensor is reached by its address, not a port
                ports << sim->oFirstLine() + (each.bFtdi() ? QStringLiteral("=FTDI") : QString());
            sims[label.section(QLatin1Char('='), 0, 0)] = std::move(sim);
        }
        ports << morePorts;
        qputenv("KALVIO_EXTRA_PORTS", ports.join(QLatin1Char(',')).toLocal8Bit());
        // The port inventory lives as long as the process and scans once: it lists these ports as
        // the inventory of a program started anew does.
        TSingleton<AppCore::DeviceManagerSystem::DeviceManager>::instance()->poPortInventory()->vRescan();
        window = poShownMainWindow(QSize(1600, 1000));
        return window != nullptr;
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
    // "Sensor -> PC" (or the button `direction` names) once its own loop runs: while another
    // window polls its sensor, showing the dialog works events, and an answer taken there would
    // leave the dialog waiting for ever. Returns at once (the connect runs from the event loop).
    static bool bPickPort(QWidget* sensorWindow, SimProcess& sim, QObject* context,
                          const QString& direction = QStringLiteral("sensorToPc"))
    {
        answerWindowDialog(QStringLiteral("connectionSwitchingDialog"), direction, {}, context, true);
        QComboBox* ports = poPortList(sensorWindow);
        if (!ports)
            return false;
        const int index = nListedPort(ports, sim.oFirstLine(), 10000);
        if (index < 1)
            return false;
        ports->setCurrentIndex(index);
        QTimer::singleShot(0, ports, [ports, index] { emit ports->activated(index); });
        return true;
    }
    // Connected and settled: the port still picked once no pop-up is up any more.
    static bool bConnected(QWidget* sensorWindow, SimProcess& sim, QObject* context,
                           const QString& direction = QStringLiteral("sensorToPc"))
    {
        const int before = received(sim);
        if (!bPickPort(sensorWindow, sim, context, direction))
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

// Whether the window holds its sensor: the networked window's button offers the disconnect, the
// others' title no longer tells "Offline".
inline bool bHolds(const Row& each, QWidget* sensorWindow)
{
    if (each.bNetwork()) {
        auto* button = sensorWindow->findChild<QPushButton*>(QStringLiteral("connectButton"));
        return button && button->text() == QLatin1String("Disconnect");
    }
    return !sensorWindow->windowTitle().contains(QLatin1String("Offline"));
}

// The window's read of every value, clicked on its tool bar, and done.
inline bool bReadAll(QWidget* sensorWindow, const QString& name, SimProcess& sim)
{
    QAction* read = sensorWindow->findChild<QAction*>(name);
    if (!read || !QTest::qWaitFor([read] { return read->isEnabled(); }, 10000))
        return false;
    const int before = received(sim);
    QTimer::singleShot(0, read, [read] { ScreenClick::bClickAction(read); });
    return QTest::qWaitFor([&] { return received(sim) > before; }, 10000) && bWaitWhileUpdating(60000);
}

} // namespace
