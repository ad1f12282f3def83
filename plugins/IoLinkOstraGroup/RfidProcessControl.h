#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <functional>
#include <string>

namespace CorvelSensorPlugin {
namespace Core {

class DeviceSession;
class RfidProcessPanel;
class RfidStatusDock;
class SensorWindowBase;

// The RFID head's process data in a window: the panel (central area) and the status dock, the
// decoding of the poll's answers into them, and the two request sequences of the panel: the
// write of the 32 input bytes (master command 0x23, then "process output valid") and "Clear
// all" ("process output invalid"). The poll rests during each sequence (the session's polls
// paused); a sequence asked for
// while another runs, while the window is offline or while mayWrite says no, is not started.
class RfidProcessControl : public QObject
{
    Q_OBJECT
public:
    RfidProcessControl(SensorWindowBase* window, DeviceSession* session, std::function<bool()> mayWrite);

    RfidProcessPanel* panel() const { return m_poPanel; }
    RfidStatusDock* dock() const { return m_poDock; }

    // A poll answer: 36 bytes show in the panel and the dock, anything else is dropped.
    void vTakeAnswer(const QByteArray& answer);
    // Online: the panel enabled; offline: inputs, output and lamps cleared, panel disabled.
    void vSetOnline(bool online);
    // The write of the input bytes; false when it was not started.
    bool bWriteInput();
    // "Clear all": the inputs emptied, then the master told the output data are invalid.
    bool bClearAll();
    bool bBusy() const { return m_bWriting; }

    // 06 5D 24 00 00 01 99: the process output data invalid.
    static std::string oInvalidFrame();

private:
    bool bMayStart() const;
    void vPolls(int count, int pauseMs);

    SensorWindowBase* m_poWindow;
    DeviceSession* m_poSession;
    std::function<bool()> m_fMayWrite;
    RfidProcessPanel* m_poPanel;
    RfidStatusDock* m_poDock;
    bool m_bWriting = false;
};

} // namespace Core
} // namespace CorvelSensorPlugin
