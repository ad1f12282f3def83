#pragma once

#include "SlashDeviceModel.h"

#include <QByteArray>
#include <QMap>
#include <QString>

// The slash-framed sensor on the master side of a pseudo-terminal. A request is answered only
// while the terminal runs at the sensor's rate (the program's terminal settings), only when its
// checksum holds (or, for the fixed-frame writes, reads "qq"). Reads answer the prefix ("0M") + request +
// value, writes store the value (an "x" keeps that character) and answer "0M" + register + the
// value now held (the echo of a complete write), the
// version request answers "0V" + firmware + ":" + group and type.
//
// A binary identity request (device file) is answered at its own rate with the binary answer.
//
// Log on standard output: "RX BINARY @<rate>" (plus " IGNORED" or " SILENT") and
// "TX BINARY <n> bytes" for the binary identity; "RX <frame> @<rate>" plus " IGNORED" (another rate), " BAD-CHECKSUM",
// " UNKNOWN" (no such register) or " SILENT"; "TX <text>" for each answer (" SPLIT" when it goes
// out in two writes; " KEPT" for a belated one, then " BELATED" when it goes out); "CMD <line> OK".
// "status <payload> <answer>" sets the answer of a status request (a streamed value); "confirm
// <key> <answer>" the confirmation of the writes whose payload begins with the key (as the device
// file's "confirm" gives it); "teach C" the status character of the teach answers.
//
// The switching sensors' requests: "0A" + selector + function sets a switching function of "0W"
// (answered "0MA0" + the selector's digit), "0O0" + mode the parameter set's output mode
// (answered "0MO0" + mode).
class SlashSensorSim
{
public:
    struct Knobs
    {
        bool bSilent = false;
        bool bBadChecksum = false;
        bool bRefuseWrites = false;  // writes keep the old value (answered with it)
        QByteArray oLeading;         // bytes sent in front of every answer
        bool bSplit = false;         // every answer (the binary one too) in two writes, its first half a moment early
        int nLateMs = 0;             // every answer (the binary one too) this long after its request
        // Requests of these payloads left unanswered, with how many are still to go.
        QMap<QByteArray, int> oMuted;
        // Requests of these payloads answered only once the next request has come, just before
        // that one's answer: an answer that arrives after its request's time-out however slowly
        // the program runs. With how many are still to go.
        QMap<QByteArray, int> oBelated;
        // The status character of the teach answers ("1": the two signals were too close).
        QByteArray oTeachStatus = "0";
    };

    SlashSensorSim(const SlashDeviceModel& model, const Knobs& knobs);
    ~SlashSensorSim();

    bool bOpen(QString* error);
    QString oDevicePath() const { return m_oDevicePath; }
    int nRun();

    // The answer to one complete request frame; empty for none. Public for the knobs' sake.
    QByteArray oAnswer(const QByteArray& frame, int rate);

private:
    bool bOnCommand(const QString& line);
    // The longest "confirm" key a write payload begins with (empty: none).
    QString oConfirmed(const QByteArray& payload) const;
    // A write's characters over the leading ones of the register the device file overlays with it.
    // The value characters a read of the register answers (its own, or those of the register it
    // follows).
    QByteArray oReadValue(const QString& head) const;
    // A status request's payload; one that follows a written register carries its value.
    QByteArray oStatusAnswer(const QString& request) const;
    void vOverlay(const QString& head, const QByteArray& written);
    void vOnBytes(const QByteArray& bytes);
    // Answers a binary identity request held in the input, and takes it out.
    void vAnswerBinary();
    // Logs one answer and writes it as the knobs say (late, in two writes).
    void vSend(const QByteArray& answer);
    // Writes answer bytes as the knobs say (late, in two writes).
    void vWriteAsKnobsSay(const QByteArray& answer);
    int nTerminalRate() const;
    QByteArray oFramed(const QByteArray& payload) const;
    static QByteArray oChecksum(const QByteArray& text);
    static void vLog(const QString& line);

    SlashDeviceModel m_oModel;
    Knobs m_oKnobs;
    int m_nMaster = -1;
    int m_nSlave = -1;
    QString m_oDevicePath;
    QByteArray m_oInput;
    QByteArray m_oStdin;
    // The answer kept back for the next request (Knobs::oBelated).
    QByteArray m_oBelated;
};
