#pragma once

#include "app/communication/ComPortEnumerator.h"

#include <QMap>
#include <QMutex>
#include <QSerialPortInfo>
#include <QString>
#include <QThread>
#include <QWaitCondition>
#include <atomic>
#include <list>
#include <string>

// Enumerates the serial ports (the system's ports plus those named in KALVIO_EXTRA_PORTS)
// and hands a changed list of names to its target StringList.
//
// The thread started by the constructor enumerates once; its result is applied and
// published on the thread that created the scanner (queued), never from the scanner's own
// thread, so observers attached right after construction get the first list on the GUI
// thread. vScanPorts() makes a pass on the calling thread (used at each search start).
//
// Usage: see ComPortResourceManager, which owns one.
namespace AppCore {
namespace Communication {

class StringList;

class HardwarePortScanner : public QThread, public ComPortEnumerator
{
    Q_OBJECT
public:
    explicit HardwarePortScanner(StringList* target);
    ~HardwarePortScanner() override;

    // One pass on the calling thread: enumerate, compare, publish when changed.
    void vScanPorts();
    // Interval 0, running flag cleared, remembered list emptied, no target.
    virtual void vInit();
    // Empties the remembered list so that the next pass publishes.
    void vClearLastPorts();
    void vSetInterval(qint64 seconds);
    QMap<QString, QSerialPortInfo> oFtdiPorts() const;

protected:
    void run() override;

private:
    struct Pass
    {
        std::list<std::string> oNames;
        QMap<QString, QSerialPortInfo> oFtdi;
    };
    static Pass oEnumerate();
    void vApplyPass(const Pass& pass);

    std::atomic<qint64> m_nInterval;
    std::atomic<bool> m_bRunning;
    std::list<std::string> m_oLastPorts;
    StringList* m_poTarget;
    QMap<QString, QSerialPortInfo> m_oFtdiPorts;
    QMutex m_oWaitMutex;
    QWaitCondition m_oWake;
};

} // namespace Communication
} // namespace AppCore
