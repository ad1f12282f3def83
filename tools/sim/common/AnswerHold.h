#pragma once

#include <QByteArray>

// A sensor slow on one request for as long as the test wants it to be: armed with n, the answer
// to the n-th request from then on, and everything the sensor writes after it, is kept back until
// the test lets it go. A wait that is to end while the sensor has a request but has not yet
// answered it is met this way however slowly a loaded machine runs, which no fixed delay can do.
class AnswerHold
{
public:
    // The n-th request from now is held (0: none; what is kept stays kept until vRelease()).
    void vArm(int nth);
    // One request taken. True when it is the one to hold: the holding begins with its answer.
    bool bTaken();
    // Bytes the sensor is about to write: true when they are kept (the holding is on).
    bool bKeep(const QByteArray& bytes);
    // The holding ends; what was kept is returned, to be written now.
    QByteArray oRelease();
    // For a sensor on a file descriptor (a pseudo-terminal's master): bytes kept while the
    // holding is on, written to fd otherwise; the holding ended and what was kept written,
    // its size returned.
    void vWriteOrKeep(int fd, const QByteArray& bytes);
    int nRelease(int fd);

private:
    int m_nLeft = 0;
    bool m_bHolding = false;
    QByteArray m_oKept;
};
