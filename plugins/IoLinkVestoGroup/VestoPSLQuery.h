#pragma once

#include "plugins/framework/iolink/IoLinkQueryCycle.h"

#include <QByteArray>
#include <QPointF>
#include <QVector>

namespace CorvelSensorPlugin {
namespace Core {

// The level switch's live data: a cycle of 20 requests, most of them the process-data poll,
// with the sweep halves read at 19 (second, index 91) and 9 (first, index 90) and fetched at 10
// and 0. The process data are 5 bytes "04 ck code hi lo": a code that names the poll (22 or A2)
// carries the state bits in the last byte (output 1, output 2, signal not OK); a code that names
// the fetch (27 or A7) says the master had no data, and more than three such answers in a row ask
// for the parameters to be read again. The halves
// (answers longer than 130 bytes) make a curve of exactly 255 samples when a second half
// follows a first.
class VestoPSLQuery
{
public:
    enum { CycleLength = 20, CurveSamples = 255, MinimumHalfBytes = 131, NoDataAllowance = 3 };

    struct Answer
    {
        bool bProcessData = false;
        quint8 nBits = 0;
        bool bSweepHalf = false;
        bool bSecondHalf = false;
        bool bCurveReady = false;
        bool bReadAll = false;  // too many answers without process data
        QVector<QPointF> oCurve;
    };

    IoLinkQueryCycle::Request oNextRequest(bool liveData);
    bool bAnswerFits(const QByteArray& answer) const;
    Answer oTakeAnswer(const QByteArray& answer);
    int nStep() const { return m_nStep; }

private:
    enum class Kind { Poll, Read, FetchFirstHalf, FetchSecondHalf };

    int m_nStep = CycleLength;
    Kind m_eKind = Kind::Poll;
    int m_nCommand = 0;
    int m_nNoData = 0;
    bool m_bSecondDone = false;
    QVector<QPointF> m_oCurve;
};

} // namespace Core
} // namespace CorvelSensorPlugin
