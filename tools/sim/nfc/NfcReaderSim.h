#pragma once

#include "AnswerHold.h"
#include "NfcReaderModel.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>

// The USB NFC reader on the master side of a pseudo-terminal, with a tag on it or not. A command
// (text up to "\r"; a write's 4 raw bytes follow it) is answered only while the terminal runs at
// the reader's rate (the program's terminal settings):
//   "ATI\r"          the identify text
//   "AT+I\r"         "+RSSI=" and the tag's level (0 without a tag)
//   "AT+Rn\r"        "+DATAnn:" and the register's 4 bytes (the register form: "+" at 0, ":" at 7)
//   "AT+Wn,4\r" or "AT+wn,4\r" and 4 bytes: the register stored, "OK"
// Register commands without a tag, unknown registers and unknown commands answer "ERROR".
//
// Register 32 is the sensor's command register: a command block FD 02 cc 00 written to it is
// stored and acted on. Code 1 (the block 33-36 was written) leaves byte 2 at 1 only when the
// block's CRC-16 (bytes 14-15, of bytes 0-13) is good, else 0; code 4 restores the factory
// block, and byte 2 reads 4 twice before it reads 0 (knob "resetreads"); codes 3 (blink) and 5 (update) are logged
// ("BLINK", "UPDATE").
//
// Log on standard output: "RX <command> @<rate>" (a "\r" written as such, a write's bytes in hex
// behind it) plus " IGNORED" (another rate) or " SILENT"; "TX <answer>" for each answer;
// "CMD <line> OK"; an answer held back by the knob "late" is logged "TX <answer> LATE <ms>" as it
// is held, and the requests behind it are answered after it, in order. With the knob "stamps 1" each "RX" line ends in " t=<ms>", the simulator's
// time of its arrival. The knob "hold <n>" keeps back the answer to the n-th request from then
// on, and all written after it ("HELD" follows that request's RX line), until "hold 0" writes it
// ("TX HELD <n> bytes").
class NfcReaderSim
{
public:
    struct Knobs
    {
        bool bSilent = false;
        bool bSplit = false;  // each answer goes out in two writes, 30 ms apart
        bool bRefuseClosing = false;  // a closing command (code 1) answers "ERROR"
        int nFailWrite = 0;           // the n-th register write from now answers "ERROR" (0: none)
        int nLiftAfterWrites = 0;     // the tag is lifted after n more register writes (0: never)
        int nResetReads = 3;          // a factory reset reads as done at this read of register 32
        bool bStamps = false;         // "RX" lines end in " t=<ms since start>"
        bool bMutePoll = false;       // the status poll ("AT+I") goes unanswered, the rest is answered
        int nLateMs = 0;              // the next answer (to oLateCommand, if given) this late; then 0
        QByteArray oLateCommand;      // the command whose answer comes late ("AT+R34"); empty: any
        int nDelayMs = 0;             // every answer this late (0: at once)
    };

    // The sensor's CRC-16 of a block's bytes 0-13 (polynomial 0xC599, initial 0, MSB first).
    static quint16 nBlockCrc(const QByteArray& bytes);

    NfcReaderSim(const NfcReaderModel& model, const Knobs& knobs);
    ~NfcReaderSim();

    bool bOpen(QString* error);
    QString oDevicePath() const { return m_oDevicePath; }
    int nRun();

    // The answer to one complete command (with a write's bytes); empty for none.
    QByteArray oAnswer(const QByteArray& command, const QByteArray& data, int rate);

private:
    bool bOnCommand(const QString& line);
    // A command block written to register 32: false when it is refused.
    bool bCommand(const QByteArray& data);
    void vOnBytes(const QByteArray& bytes);
    void vSend(const QByteArray& answer);
    int nTerminalRate() const;
    static QString oShown(const QByteArray& bytes);
    // One line of the log; a request's RX line may begin the holding (AnswerHold).
    void vLog(const QString& line);

    NfcReaderModel m_oModel;
    AnswerHold m_oHold;
    Knobs m_oKnobs;
    int m_nMaster = -1;
    int m_nSlave = -1;
    QString m_oDevicePath;
    QByteArray m_oInput;
    QByteArray m_oStdin;
    // The second half of a split answer, sent when the poll loop's short wait runs out.
    QByteArray m_oPendingHalf;
    // The block registers as loaded: what a factory reset restores.
    QMap<int, QByteArray> m_oFactory;
    // Reads of register 32 left before a factory reset reads as done.
    int m_nResetReads = 0;
    QElapsedTimer m_oClock;
};
