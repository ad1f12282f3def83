#pragma once

#include "AmselDeviceModel.h"
#include "AnswerHold.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>

// The register sensor on the master side of a pseudo-terminal. Requests are "/" + a letter + at
// most one argument character, without a terminator: the letter's arity tells where a request
// ends (P, S, R, D and F take one character; "%" takes "?" or two digits; the others none).
// Requests are answered only while the terminal runs at the sensor's rate.
//
//   /P c   selects register c - 0x10, answers "/P" RR ":" VV "."
//   /S d   /R d   sets or clears bit d of the selected register, answers "/B" RR ":" VV "."
//   /D c   stores (c - 0x30) mod 256 in the selected register, answers "/D" RR ":" VV "."
//   /W     answers "/W" and every register as RR ":" VV, separated by ",", ended by "."
//   /A /a  sets or clears the delay bit (0x24 bit 0); /1 /2 the filter stage (0x26)
//   /N /I /M /Y /X  the teach modes (0x25); /T teaches: "/Tq" HH "a" LL "." (new thresholds)
//   /%?  /%dd  the teach percentage "/%:" dd "."; /F? /Fd  the window width "/F" d ":" WW "."
//
// Log on standard output: "RX <request> @<rate> IN <n>" (the request arrived in n reads; bytes
// outside the printable range as "<hh>") plus " IGNORED" (another rate), " SILENT" or
// " UNKNOWN" (and, with stamps on, " t=<ms>": its arrival since the start); "TX <answer>";
// "CMD <line> OK"; with stamps on, also "STREAM <frame> t=<ms>" for each frame it streams. The
// knob "hold <n>" keeps back the answer to the n-th request from then on, and all written after it
// ("HELD" follows that request's RX line), until "hold 0" writes it ("TX HELD <n> bytes").
class AmselSensorSim
{
public:
    struct Knobs
    {
        bool bSilent = false;
        // A teach answered with a reply shorter than a teach reply.
        bool bShortTeach = false;
        // The next this many "/W" requests go unanswered.
        int nUnansweredReads = 0;
        // The next this many requests of any kind go unanswered.
        int nUnanswered = 0;
        // The next this many stores ("/D" and its value) go unanswered.
        int nUnansweredStores = 0;
        // After this many more answered requests the sensor falls silent (-1: never).
        int nAnswersLeft = -1;
        // The next answer is written this long after its request (0: at once); once.
        int nLateMs = 0;
        // Every answer is written this long after its request (0: at once).
        int nDelayMs = 0;
        // Every this many ms the sensor sends its frame of the output mode by itself (0: never):
        // mode 1 "/S" + the output + ".", mode 2 "\r" + the signal in hex + "\n", mode 3 the
        // signal and the output as four hex digits.
        int nStreamMs = -1;  // -1: the device file's
        int nSignal = 0x7F;
        int nOutput = 1;
        // The reply to the group read "/PA" as it stands (empty: the register's own reply).
        QByteArray oGroupReply;
        // Each "RX" line ends with " t=<ms>", the milliseconds since the simulator started.
        bool bStamps = false;
    };

    AmselSensorSim(const AmselDeviceModel& model, const Knobs& knobs);
    ~AmselSensorSim();

    bool bOpen(QString* error);
    QString oDevicePath() const { return m_oDevicePath; }
    int nRun();

    // The answer to one complete request; empty for none.
    QByteArray oAnswer(const QByteArray& request);

private:
    // Whether `request` (from its "/") is complete by its letter's arity.
    static bool bComplete(const QByteArray& request);
    static QByteArray oShown(const QByteArray& bytes);
    QByteArray oPair(int address) const;
    bool bOnCommand(const QString& line);
    void vOnBytes(const QByteArray& bytes);
    // The frame the output mode streams now (empty in mode 0).
    QByteArray oStreamFrame() const;
    int nTerminalRate() const;
    // One line of the log; a request's RX line may begin the holding (AnswerHold).
    void vLog(const QString& line);

    AmselDeviceModel m_oModel;
    Knobs m_oKnobs;
    AnswerHold m_oHold;
    int m_nSelected = -1;
    QElapsedTimer m_oClock;
    int m_nMaster = -1;
    int m_nSlave = -1;
    QString m_oDevicePath;
    QByteArray m_oPending;
    int m_nPendingReads = 0;
    QByteArray m_oStdin;
};
