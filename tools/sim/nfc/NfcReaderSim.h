#pragma once

#include "NfcReaderModel.h"

#include <QByteArray>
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
// Log on standard output: "RX <command> @<rate>" (a "\r" written as such, a write's bytes in hex
// behind it) plus " IGNORED" (another rate) or " SILENT"; "TX <answer>" for each answer;
// "CMD <line> OK".
class NfcReaderSim
{
public:
    struct Knobs
    {
        bool bSilent = false;
        bool bSplit = false;  // each answer goes out in two writes, 30 ms apart
    };

    NfcReaderSim(const NfcReaderModel& model, const Knobs& knobs);
    ~NfcReaderSim();

    bool bOpen(QString* error);
    QString oDevicePath() const { return m_oDevicePath; }
    int nRun();

    // The answer to one complete command (with a write's bytes); empty for none.
    QByteArray oAnswer(const QByteArray& command, const QByteArray& data, int rate);

private:
    bool bOnCommand(const QString& line);
    void vOnBytes(const QByteArray& bytes);
    void vSend(const QByteArray& answer);
    int nTerminalRate() const;
    static QString oShown(const QByteArray& bytes);
    static void vLog(const QString& line);

    NfcReaderModel m_oModel;
    Knobs m_oKnobs;
    int m_nMaster = -1;
    int m_nSlave = -1;
    QString m_oDevicePath;
    QByteArray m_oInput;
    QByteArray m_oStdin;
    // The second half of a split answer, sent when the poll loop's short wait runs out.
    QByteArray m_oPendingHalf;
};
