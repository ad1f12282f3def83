#pragma once

// The slash-framed ASCII protocol held to its own examples: the frame codecs of both framework
// builds and of the colour sensors on the worked frames; every request of the families that speak
// it, framed as it goes out, sent to the simulated sensor with the family's device file on its
// real pseudo-terminal, its answer checked against the request's answer pattern (and against the
// example frame where one names the bytes); the example answers read by the families' decoders.

#include "RawTerminal.h"
#include "SimProcess.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QObject>
#include <QString>

namespace SlashExamples {

// A generous limit for an answer that comes.
constexpr int kAnswerMs = 10000;

// The simulator with a family's device file at the rate of the test's raw terminal.
struct Rig
{
    SimProcess sim;
    RawTerminal terminal;

    bool bStart(const QString& device, const QStringList& extra = {});
    // The answer to one request frame: the first read that follows it, and, while `pattern`
    // (when given) does not find the answer in what came, what follows (an answer of several
    // frames in several reads).
    QByteArray oExchange(const QByteArray& frame, const QString& pattern = QString());
};

// The frame of a payload as the canonical codec writes it.
QByteArray framed(const char* payload);

// One row of the exchange table: the device file, frames sent first, the request frame, the
// request's answer pattern as its table writes it (a regular expression searched in the answer),
// the whole answer frame where an example names it, and, for a row whose example the program
// does not yet follow, the reason its check is expected to fail.
void vAddExchange(const char* name, const QString& device, const QByteArrayList& before, const QByteArray& request,
                  const QString& pattern, const QByteArray& answer = QByteArray(), const QString& pending = QString());

// The rows of each family group.
void vAddFennoRows();
void vAddHestaRows();
void vAddSwitchRows();
void vAddAnalogueRows();
void vAddKemoRows();
void vAddTamsaRows();
void vAddFyrnRows();

} // namespace SlashExamples

class TestSlashExamples : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // The codecs on their worked frames.
    void canonicalCodec_data();
    void canonicalCodec();
    void exchanges_data();
    void exchanges();
    // The families' decoders on the example answers.
    void fennoAnswers();
    void hestaDescriptions_data();
    void hestaDescriptions();
    void hestaIndexPlaceholders_data();
    void hestaIndexPlaceholders();
    void hestaAnswers();
    void switchAnswers();
    void analogueAnswers_data();
    void analogueAnswers();
    void kemoRequests_data();
    void kemoRequests();
    void kemoAnswers();
    void tamsaRequests_data();
    void tamsaRequests();
    void tamsaAnswers();
    void fyrnAnswers();
    void versionAnswers_data();
    void versionAnswers();
};
