#include "KemoProgram.h"

#include "AppLoopRun.h"
#include "DeviceTreeOpen.h"
#include "PortListEntry.h"
#include "PromptScript.h"
#include "ProgramInFolder.h"
#include "TestFolder.h"
#include "WhileUpdating.h"

#include "app/MainWindow.h"
#include "app/ProgramFolder.h"
#include "app/communication/ComPortResourceManager.h"
#include "app/devicemanager/DeviceManager.h"
#include "plugins/framework/ascii/AsciiFrame.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/serial/SerialSensorWindow.h"
#include "utils/TSingleton.h"
#include "utils/charts/PlotMarkerBase.h"

#include <QAction>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <algorithm>
#include <qwt_plot.h>

using CorvelSensorPlugin::Core::PropertyAccess;
using CorvelSensorPlugin::Core::SerialSensorWindow;

QString oFrame(const char* payload)
{
    return QString::fromStdString(CorvelSensorPlugin::Core::AsciiFrame::oEncode(payload));
}

QString oRx(const char* payload)
{
    return QStringLiteral("RX ") + oFrame(payload);
}

KemoProgram::KemoProgram()
{
    m_oPrompts.goOn = true;
}

KemoProgram::~KemoProgram()
{
    m_poMain.reset();
    AppCore::ProgramFolder::vSetPath(QString());
}

bool KemoProgram::bStart()
{
    QCoreApplication::setApplicationName(QStringLiteral("Kalvio2"));
    m_poRoot = poTestFolder();
    if (!bProgramInFolder(*m_poRoot))
        return false;
    m_poMain = poShownMainWindow(QSize(1280, 1024));
    return m_poMain != nullptr;
}

QStringList KemoProgram::oTexts(int from) const
{
    QStringList texts;
    for (int i = from; i < m_oPrompts.requests.size(); ++i)
        texts << m_oPrompts.requests.at(i).text;
    return texts;
}

KemoWindow::KemoWindow(KemoProgram& program)
    : m_oProgram(program)
    , m_oPorts(qgetenv("KALVIO_EXTRA_PORTS"))
{
}

KemoWindow::~KemoWindow()
{
    // Closed while its sensor still answers; the port goes with the simulator.
    if (m_poSub) {
        m_poSub->close();
        (void)QTest::qWaitFor([this] { return m_poSub.isNull(); }, 20000);
    }
    qputenv("KALVIO_EXTRA_PORTS", m_oPorts);
    TSingleton<AppCore::DeviceManagerSystem::DeviceManager>::instance()->poPortInventory()->vRescan();
    sim.vWrite("quit");
}

bool KemoWindow::bOpen(const QString& model, const QString& device, const QStringList& setup, const QStringList& arguments)
{
    if (!sim.bStart(QStringLiteral("kalvio-sim-slash"), QStringList{QStringLiteral("--device"), SimProcess::oDeviceFile(device)}
                                                         + arguments))
        return false;
    for (const QString& line : setup) {
        if (!bKnob(line))
            return false;
    }
    // The simulator's terminal listed as a port plugged in now: the ports are scanned again.
    qputenv("KALVIO_EXTRA_PORTS", sim.oFirstLine().toLocal8Bit());
    TSingleton<AppCore::DeviceManagerSystem::DeviceManager>::instance()->poPortInventory()->vRescan();
    m_poSub = poOpenFromDeviceTree(m_oProgram.main(), QStringLiteral("Kemofamily"), model);
    if (!m_poSub || !window())
        return false;
    m_poSub->showMaximized();
    m_oProgram.main()->mdiArea()->setActiveSubWindow(m_poSub);
    window()->activateWindow();
    return QTest::qWaitForWindowExposed(window());
}

bool KemoWindow::bKnob(const QString& line)
{
    return sim.bCommand(line);
}

QString KemoWindow::oRegister(const QString& name)
{
    // "REG <name> <value>", the value empty for a register never written.
    const QString head = QStringLiteral("REG %1").arg(name);
    const int before = sim.oLines(head).size();
    sim.vWrite("get " + name.toLatin1());
    if (!QTest::qWaitFor([&] { return sim.oLines(head).size() > before; }, 5000))
        return QStringLiteral("(no answer)");
    return sim.oLines(head).last().mid(head.size()).trimmed();
}

SerialSensorWindow* KemoWindow::window() const
{
    return m_poSub ? qobject_cast<SerialSensorWindow*>(m_poSub->widget()) : nullptr;
}

QVariant KemoWindow::oValue(const QString& id) const
{
    const PropertyAccess tree(window());
    QtProperty* property = tree.poProperty(id);
    return property ? tree.oValue(property) : QVariant();
}

QComboBox* KemoWindow::outputs() const
{
    return window()->findChild<QComboBox*>(QStringLiteral("outputSelection"));
}

Utils::PlotMarkerBase* KemoWindow::poMark(int which) const
{
    QList<Utils::PlotMarkerBase*> marks;
    for (Utils::PlotMarkerBase* mark : window()->findChildren<Utils::PlotMarkerBase*>()) {
        if (mark->mode() == Utils::PlotMarkerBase::ModeThreshold)
            marks << mark;
    }
    if (marks.size() != 2)
        return nullptr;
    // The threshold window keeps its lower mark below its upper one.
    std::sort(marks.begin(), marks.end(),
              [](Utils::PlotMarkerBase* a, Utils::PlotMarkerBase* b) { return a->value() < b->value(); });
    return marks.at(which == 0 ? 0 : 1);
}

QwtPlot* KemoWindow::plot() const
{
    for (QObject* at = poMark(0); at; at = at->parent()) {
        if (auto* found = qobject_cast<QwtPlot*>(at))
            return found;
    }
    return nullptr;
}

bool KemoWindow::bConnect(const QString& button)
{
    return AppLoopRun::nRun([&] { return bConnectNow(button) ? 1 : 0; }) == 1;
}

bool KemoWindow::bConnectNow(const QString& button)
{
    QObject context;
    answerWindowDialog(QStringLiteral("connectionSwitchingDialog"), button, {}, &context, true);
    QComboBox* ports = poPortList(window());
    if (!ports)
        return false;
    const int index = nListedPort(ports, sim.oFirstLine(), 10000);
    if (index < 1)
        return false;
    const int asked = m_oProgram.requests().size();
    // The connect runs while the port list tells of the pick: the dialog, the identification and
    // the transfer, each request's wait in a loop of its own.
    ports->setCurrentIndex(index);
    emit ports->activated(index);
    return bWaitWhileUpdating(60000) && window()->bConnected()
           && m_oProgram.oTexts(asked).contains(QStringLiteral("Successfuly connected ... "));
}

QStringList KemoWindow::oReceived(int from)
{
    QStringList received;
    for (const QString& line : sim.oLines().mid(from)) {
        if (line.startsWith(QLatin1String("RX ")))
            received << line;
    }
    return received;
}

QStringList KemoWindow::oReceivedFrames(const char* payload, int from)
{
    return oReceived(from).filter(QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(oRx(payload)) + QLatin1String("( |$)")));
}

QStringList KemoWindow::oHeads(const QStringList& heads, int from)
{
    QStringList seen;
    for (const QString& line : oReceived(from)) {
        // "RX /<count><payload><checksum>. @<rate>"
        const QString payload = line.mid(6);
        for (const QString& head : heads) {
            if (payload.startsWith(head))
                seen << head;
        }
    }
    return seen;
}
