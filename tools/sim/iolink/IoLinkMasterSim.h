#pragma once

#include "SimDeviceModel.h"
#include "SimProcessData.h"
#include "SimRfidHead.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <deque>

// A USB IO-Link master with one sensor behind it, on the master side of a pseudo-terminal.
//
// Frames: N (bytes that follow), check/type octet (0x40 | 6-bit checksum over MC, the octet
// with its checksum bits zero, and the data; seed 0x52), master command, data. A frame with
// a wrong count or checksum is logged and gets no answer; an incomplete frame is dropped once its
// bytes stop coming for more than 5 ms (the master's frame time-out). The answers below name the
// command they answer as it is listed; the device file's "answerForm" (SimDeviceModel.h) decides
// whether bit 7 is set in it (by default it is: A2, A7, ...).
//   12 01               connection check: 4 bytes in one write
//   26 il ih sub        read: acknowledged (02 xx 26); the value is kept for the fetch
//   27                  fetch: 27 + value, or 27 + 80 + error code
//   24 il ih sub value  write: acknowledged (02 xx 24); result kept for the query
//   25                  write result: 25 + code (00 done)
//   other               the device model's "commands" table, else acknowledged (02 xx MC)
// Error codes: 11 no such index, 23 read-only, 30 nothing read before the fetch.
//
// A device model with a "service" section answers in the service form instead:
//   26 il ih sub        read: acknowledged (02 xx 26); the address is kept for the fetch
//   24 il ih sub value  write: acknowledged (02 xx 24); the result is kept for the fetch
//   27                  fetch of the last read or write, once: lead (leadBase + value length),
//                       check octet, 27, value; a failed service has the value 80 + error code
//                       (11 no such index, 20 not available now, 23 read-only, 33/34 value too
//                       long/short); a write that succeeded, or no service, gives 02 xx 27
//   22                  with "processData": 10 bytes, the distance in bytes 4-7, status in 9
//   25                  write result: 25 + the error code of the last write (00 done)
// Stdin knobs of such a model: "distance HEX8|live", "status HEX2",
// "readerror INDEX SUB CODE [COUNT]" (the next COUNT reads, default 1, fail with 80 CODE;
// CODE 0 clears), "set INDEX SUB HEX" (a new value for a stored entry),
// "refusal both|result|fetch" (where a refused write's error code is told: in the write result
// and the fetch as a real master does, or in only one of them; the other then says done),
// "writeerror INDEX SUB CODE [COUNT]" (the next COUNT writes, default 1, are refused with CODE;
// a model without the service form tells it in the write result).
// "texterror INDEX SUB [COUNT]": the next COUNT reads (default 1) of the address answer the value
// 16 01, a sensor's text answer before it has its text ready (every model).
// "emptytext INDEX SUB [COUNT]": the next COUNT reads (default 1) of the address fetch an empty
// text: the fetch's answer carries no value byte (a model without the service form).
// A model with a restart index (SimDeviceModel.h) logs "RESTART" for a restart write and answers
// nothing ("RESTARTING") for its silent time after the fetch of that write's answer.
// "restartsilent MS" changes the silent time of a restart;
// A model with a leave index logs "LEAVE" for that write and "GONE" for each frame other than a
// poll or a write result after the fetch of its answer; "replug" brings the device back.
// Device files may give a parameter "pollsBeforeAnswer", and "downloadOnly"
// indexes (SimDeviceModel.h); the system commands 03 and 05 to index 2 log "DOWNLOAD START" and
// "DOWNLOAD STORE".
// "devicestate HEX2" sets the last byte of the status poll's answer (a "commands" entry for 22).
// "pollanswer HEX..." sets the data of the status poll's answer (the "commands" entry for 22).
// "processword HEX4" sets its last two bytes; "shortfetch N [BYTES]" cuts the next N fetch
// answers (MC 27) to BYTES bytes (default 4); "command MCDATA ANSWER" sets an entry of the
// "commands" table (hex, e.g. "command 1234 003C0114").
// Knobs of every model: "silentafter N" (answer the next N frames, then nothing), "silenton HEX.."
// (answer nothing from the next frame that is exactly these bytes on, that one included), "skip N" (leave
// the next N frames unanswered, then answer again), "skipframe N HEX.." (leave the next N frames
// that are exactly these bytes unanswered, answering every other), "garbage N"
// (the next N answers, -1 every one, are replaced by as many pseudo-random bytes).
class IoLinkMasterSim
{
public:
    struct Knobs
    {
        int nDelayMs = 0;          // before each answer
        int nSplit = 1;            // answer in this many writes
        int nSplitGapMs = 2;       // pause between the pieces
        bool bSilent = false;      // log frames, answer nothing
        bool bBadChecksum = false; // answers carry a wrong checksum
        int nHangupAfter = -1;     // close the master after this many frames (-1: never)
    };

    IoLinkMasterSim(const SimDeviceModel& model, const Knobs& knobs);
    ~IoLinkMasterSim();

    // Creates the pseudo-terminal; false on failure. oDevicePath() is its device side.
    bool bOpen(QString* error);
    QString oDevicePath() const { return m_oDevicePath; }
    // Serves until the hang-up, "quit" or the end of standard input after a hang-up.
    int nRun();

    static int nChecksum(int masterCommand, const QByteArray& data);
    static QByteArray oFrame(int masterCommand, const QByteArray& data, bool badChecksum = false);

private:
    struct Pending
    {
        qint64 due;
        QByteArray bytes;
    };
    void vOnBytes(const QByteArray& bytes);
    // Drops an incomplete frame whose bytes stopped coming (logged "RX ... INCOMPLETE").
    void vDropStaleInput();
    void vOnFrame(const QByteArray& frame);
    QByteArray oAnswer(int masterCommand, const QByteArray& data);
    QByteArray oServiceAnswer(int masterCommand, const QByteArray& data);
    QByteArray oFetchAnswer(const QByteArray& value) const;
    // An answer to masterCommand in the device file's answer form, with the "badck" knob's checksum.
    QByteArray oAnswerFrame(int masterCommand, const QByteArray& data) const;
    // The value a read of address gives now, or an error code (0 when none).
    QByteArray oReadValue(const SimDeviceModel::Address& address, int* error);
    int nWrite(const SimDeviceModel::Address& address, const QByteArray& value);
    qint64 nStoredNumber(int index, bool isSigned) const;
    void vQueueAnswer(const QByteArray& answer);
    void vFlushDue();
    int nNextTimeout() const;
    bool bOnCommand(const QString& line);
    void vHangUp();
    void vSetDeviceState(int state);
    void vSetProcessWord(const QByteArray& word);
    // After a write to address: a write to the bank selector picks its bank.
    void vAfterWrite(const SimDeviceModel::Address& address, const QByteArray& value);
    // A written teach button: its taught parameters take the distance measured now.
    void vTeach(const QList<int>& indexes);
    // A whole-record write ("record" of the device file): the result code (0: taken).
    int nWriteRecord(const QByteArray& data);
    static void vLog(const QString& line);

    SimDeviceModel m_oModel;
    Knobs m_oKnobs;
    int m_nMaster = -1;
    int m_nSlave = -1;
    QString m_oDevicePath;
    QByteArray m_oInput;
    qint64 m_nLastByteAt = 0;  // when the last bytes of m_oInput came
    std::deque<Pending> m_oPending;
    QElapsedTimer m_oClock;
    int m_nFrames = 0;
    bool m_bReadPending = false;
    int m_nReadError = 0x30;
    QByteArray m_oReadValue;
    int m_nWriteResult = 0x00;
    QByteArray m_oStdin;
    // Service form.
    SimProcessData m_oProcessData;
    SimRfidHead m_oRfid;  // the process data of an RFID head ("rfid" of the device file)
    QMap<SimDeviceModel::Address, SimDeviceModel::Parameter> m_oDefaults;
    enum class Service { None, Read, Write };
    Service m_eService = Service::None;
    SimDeviceModel::Address m_oServiceAddress;
    int m_nServiceError = 0;
    QMap<SimDeviceModel::Address, QPair<int, int>> m_oReadErrors;  // code, reads left
    QMap<SimDeviceModel::Address, QPair<int, int>> m_oWriteErrors; // code, writes left
    QMap<SimDeviceModel::Address, int> m_oTextErrors;               // reads left
    QMap<SimDeviceModel::Address, int> m_oEmptyTexts;               // reads left
    bool m_bRefusalInResult = true;
    bool m_bRefusalInFetch = true;
    int m_nSilentAfter = -1;  // frames still answered (-1: no limit)
    QByteArray m_oSilentOn;   // the frame whose arrival silences the master (empty: none)
    int m_nSkip = 0;          // frames still left unanswered
    QByteArray m_oSkipFrame;  // the frame "skipframe" leaves unanswered
    int m_nSkipFrame = 0;     // how many more times
    int m_nGarbage = 0;       // answers still replaced (-1: all)
    quint32 m_nNoise = 0x2545F491u;
    QByteArray m_oProfileTaken;
    int m_nBank = 0;
    QMap<int, QMap<int, QByteArray>> m_oBankStore;  // bank -> index -> value while another bank is picked
    bool m_bRestartArmed = false;  // a restart write waits for its fetch
    qint64 m_nSilentUntil = -1;    // restarting: no answers before this time
    bool m_bLeaveArmed = false;    // a leave write waits for its fetch
    bool m_bLeft = false;          // the device left the master until "replug"
    int m_nPollsSinceRead = 0;     // polls (MC 22) since the last read request
    int m_nPollsAwaited = 0;       // polls the value of the last read needs before its fetch
    bool m_bDownloading = false;   // inside a parameter download (system commands 03 .. 05)
    int m_nShortFetches = 0;       // fetch answers still cut short
    int m_nShortFetchBytes = 4;
    bool m_bRecordWritten = false;  // the next fetch answers the record write (no data)
    bool m_bTeachFails = false;     // "teachfail 1": a teach gives the failed result
};
