#pragma once

#include "AnswerHold.h"
#include "FolvarrDeviceModel.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>

// The Folvarr sensor on the master side of a pseudo-terminal. A request is a 32-byte frame from
// "$" whose byte 28 is the XOR of bytes 0 to 27 and which ends in ".;"; it is answered only while
// the terminal runs at the sensor's rate. Replies: the 12-byte header, command and sub-command of
// the request, the data length at bytes 24 to 27, the data and ".;". Reads (command 0x00, and 0x0A
// with sub-commands 0, 1, 5, 7) answer the identification, process data, parameter image,
// analogue outputs and configuration; every other request is a write: logged, applied to the image
// by the device file's write rows, answered without data. 0x02/0x01 (factory reset) restores the
// image of the file.
//
// Log on standard output: "RX <cc>/<ss> p1=<n> p2=<n> p3=<n> value=<n> @<rate>" plus " IGNORED"
// (another rate), " SILENT", " BUSY" (after a reset) or " BAD-CHECKSUM"; "TX <cc>/<ss> <n> bytes" (" CUT" when cut short,
// " IN <k>" when written in k pieces); "WRITE <cc>/<ss> p1=<n> p2=<n> p3=<n> value=<n>";
// "BAUD <rate>"; "RESET"; "CMD <line> OK"; " LATE <ms>" ends the TX line of a reply held back;
// with stamps on, every "RX" line ends with " t=<ms>" (its arrival, in ms since the start).
// Command "hold <n>": the reply to the n-th request from then on, and all written after it, is
// kept back ("HELD" follows the request's RX line) until "hold 0" writes it ("TX HELD <n> bytes").
// Command "sample <value> <hex>": the process data's value (signed, block bytes 8 to 11) and the
// four LED bytes at the block's end (hexadecimal, one pair each).
class FolvarrSensorSim
{
public:
    struct Knobs
    {
        bool bSilent = false;
        // Replies written in pieces of this many bytes (0: in one write).
        int nChunk = 0;
        // Replies to all parameters cut after this many bytes and ended with ".;" (0: whole).
        int nCutAfter = 0;
        // The all-parameters reply carries ".;" inside its data and is written in two pieces split
        // just after it (what a reader stopping at the first ".;" sees cut short).
        bool bInnerEnd = false;
        // After a baud-rate write the sensor answers nothing any more.
        bool bSilentAfterBaud = false;
        // Process-data replies written this many milliseconds after their request (0: at once);
        // the sensor reads nothing meanwhile.
        int nLateMs = 0;
        // After a factory reset the sensor is busy for this many parameter reads: it leaves them
        // unanswered and answers the identification and the process data.
        int nBusyAfterReset = 0;
        // Replies end as a request ends: the data, a check word (the XOR of every byte before it
        // and 00), then ".;".
        bool bCheckWord = false;
        // Each "RX" line ends with " t=<ms>", the milliseconds since the simulator started.
        bool bStamps = false;
    };

    FolvarrSensorSim(const FolvarrDeviceModel& model, const Knobs& knobs);
    ~FolvarrSensorSim();

    bool bOpen(QString* error);
    QString oDevicePath() const { return m_oDevicePath; }
    int nRun();

private:
    bool bOnCommand(const QString& line);
    bool bSetSample(qint32 value, const QString& leds);
    void vOnBytes(const QByteArray& bytes);
    void vOnRequest(const QByteArray& frame);
    void vApplyWrite(int command, int sub, quint32 p1, quint32 p2, quint32 p3, quint32 value);
    QByteArray oReply(int command, int sub, const QByteArray& data) const;
    QByteArray oIdentification() const;
    // Writes one reply as the knobs say; `splitAt` > 0 writes it in two pieces there.
    void vSend(const QByteArray& reply, int splitAt, bool cut);
    int nTerminalRate() const;
    // One line of the log; a request's RX line may begin the holding (AnswerHold).
    void vLog(const QString& line);

    FolvarrDeviceModel m_oFile;
    FolvarrDeviceModel m_oModel;
    Knobs m_oKnobs;
    AnswerHold m_oHold;
    bool m_bGone = false;
    // Requests still left unanswered since the last reset (Knobs::nBusyAfterReset).
    int m_nBusyLeft = 0;
    QElapsedTimer m_oClock;
    int m_nMaster = -1;
    int m_nSlave = -1;
    QString m_oDevicePath;
    QByteArray m_oInput;
    QByteArray m_oStdin;
};
