#pragma once

// The IO-Link master frame held to its own examples. Every request frame the families send,
// written byte for byte as its example writes it, is built by the framework's frame builder (its
// count and checksum) and sent to the simulated master with the family's device file on its real
// pseudo-terminal, in both answer forms; the master takes it and answers it as a master answers
// (the connection check with exactly four bytes, a read with its value at the fetch, every answer
// named by the request's command and carrying its checksum). The example answers are read by the
// framework's and the families' decoders into the values the examples give.

#include "RawTerminal.h"
#include "SimProcess.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTemporaryDir>

namespace IoLinkExamples {

constexpr int kAnswerMs = 10000;

// Hexadecimal bytes as written in the examples ("05 57 26 12 00 00").
QByteArray hex(const char* text);
QString spaced(const QByteArray& bytes);

// The simulated master with a device file, in the answer form of the row.
struct Rig
{
    QTemporaryDir folder;
    SimProcess sim;
    RawTerminal terminal;
    // The lead base of a device answering in the service form (-1: the lead counts the bytes).
    int nLeadBase = -1;

    bool bStart(const QString& device, bool plainForm);
    QByteArray oExchange(const QByteArray& frame) { return terminal.oExchange(frame, kAnswerMs); }
};

// One request frame of the table: the device file it goes to, and whether a read's fetch must
// give a value (false for reads whose answer the families do not use).
void vAddFrame(const char* name, const char* device, const char* frame, bool value = true);
// The rows of the frames the families send.
void vAddFrameRows();

} // namespace IoLinkExamples

class TestIoLinkExamples : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void frames_data();
    void frames();
    void builtFrames_data();
    void builtFrames();
    void valueFrames_data();
    void valueFrames();
    void tagFrames_data();
    void tagFrames();
    void answers_data();
    void answers();
    void values_data();
    void values();
    void noValue();
    void texts_data();
    void texts();
    void identificationBytes();
    void processData_data();
    void processData();
    void ultrasonicAnswers();
    void levelAnswers();
    void thirdMissedPollGoesOffline();
};
