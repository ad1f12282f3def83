#include "app/communication/HardwarePortScanner.h"

#include "app/communication/SerialPortInventory.h"
#include "app/communication/StringList.h"
#include "utils/platform/ExtraPorts.h"

#include <QMutexLocker>

namespace AppCore {
namespace Communication {

namespace {
const QString FtdiManufacturer = QStringLiteral("FTDI");
constexpr int DestructorWaitMs = 2000;
} // namespace

HardwarePortScanner::HardwarePortScanner(StringList* target)
    : m_nInterval(1)
    , m_bRunning(true)
    , m_poTarget(target)
{
    start(QThread::InheritPriority);
}

HardwarePortScanner::~HardwarePortScanner()
{
    do {
        m_bRunning = false;
        {
            QMutexLocker locker(&m_oWaitMutex);
            m_oWake.wakeAll();
        }
    } while (!wait(DestructorWaitMs + ulong(qMax<qint64>(0, m_nInterval)) * 1000));
}

HardwarePortScanner::Pass HardwarePortScanner::oEnumerate()
{
    Pass pass;
    QVector<SerialPortInventory::Port> listed;
    if (SerialPortInventory::bList(&listed)) {
        // The same ports as the module lists, found without looking up every virtual console.
        for (const SerialPortInventory::Port& port : qAsConst(listed)) {
            if (port.oManufacturer == FtdiManufacturer)
                pass.oFtdi.insert(port.oName, QSerialPortInfo(port.oName));
            pass.oNames.push_back(port.oName.toStdString());
        }
    } else {
        const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
        for (const QSerialPortInfo& info : ports) {
            if (info.manufacturer() == FtdiManufacturer)
                pass.oFtdi.insert(info.portName(), info);
            if (!info.isNull())
                pass.oNames.push_back(info.portName().toStdString());
        }
    }
    // Ports the system cannot list (pseudo-terminals, virtual ports), as if it had.
    for (const Utils::Platform::ExtraPorts::Port& port : Utils::Platform::ExtraPorts::ports()) {
        if (port.manufacturer == FtdiManufacturer)
            pass.oFtdi.insert(port.path, QSerialPortInfo(port.path));
        pass.oNames.push_back(port.path.toStdString());
    }
    return pass;
}

void HardwarePortScanner::vApplyPass(const Pass& pass)
{
    for (auto it = pass.oFtdi.constBegin(); it != pass.oFtdi.constEnd(); ++it)
        m_oFtdiPorts.insert(it.key(), it.value());
    if (pass.oNames == m_oLastPorts)
        return;
    m_oLastPorts = pass.oNames;
    if (m_poTarget) {
        m_poTarget->m_oList = pass.oNames;
        m_poTarget->notify();
    }
}

void HardwarePortScanner::run()
{
    const Pass pass = oEnumerate();
    // Published on the scanner object's own thread (the one that created it), after the
    // creator has had the chance to attach its observers.
    QMetaObject::invokeMethod(this, [this, pass] { vApplyPass(pass); }, Qt::QueuedConnection);
    if (m_nInterval != 0) {
        QMutexLocker locker(&m_oWaitMutex);
        if (m_bRunning)
            m_oWake.wait(&m_oWaitMutex, ulong(m_nInterval) * 1000);
    } else {
        m_bRunning = false;
    }
}

void HardwarePortScanner::vScanPorts()
{
    vApplyPass(oEnumerate());
    if (m_nInterval == 0)
        m_bRunning = false;
}

void HardwarePortScanner::vInit()
{
    m_nInterval = 0;
    m_bRunning = false;
    m_oLastPorts.clear();
    m_poTarget = nullptr;
    QMutexLocker locker(&m_oWaitMutex);
    m_oWake.wakeAll();
}

void HardwarePortScanner::vClearLastPorts()
{
    m_oLastPorts.clear();
}

void HardwarePortScanner::vSetInterval(qint64 seconds)
{
    m_nInterval = seconds;
    QMutexLocker locker(&m_oWaitMutex);
    m_oWake.wakeAll();
}

QMap<QString, QSerialPortInfo> HardwarePortScanner::oFtdiPorts() const
{
    return m_oFtdiPorts;
}

} // namespace Communication
} // namespace AppCore
