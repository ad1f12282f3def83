// The IO-Link family kit. Answer decoding (header, command, length, device error codes), the
// plain value conversions and the frame builder's limits as tables; then the exchange against
// the simulated IO-Link master on a pseudo-terminal through the program's channel: reads that
// fail with any 80 xx code, writes refused through the write result, the fetch or both,
// garbage answers and a master that falls silent in the middle of a sequence.

#pragma once

#include "SimIoLinkMaster.h"

#include "plugins/framework/iolink/IoLinkFrame.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/session/SessionBulkReport.h"
#include "plugins/framework/session/SessionBulkRun.h"
#include "plugins/framework/iolink/IoLinkCountdown.h"
#include "plugins/framework/iolink/IoLinkDeviationPage.h"
#include "plugins/framework/iolink/IoLinkExchange.h"
#include "plugins/framework/iolink/IoLinkOutputByte.h"
#include "plugins/framework/iolink/IoLinkServiceFrames.h"
#include "plugins/framework/iolink/IoLinkTextFrame.h"
#include "plugins/framework/iolink/IoLinkValue.h"
#include "utils/platform/Pause.h"

#include <QDir>
#include <QTest>
#include <QRegularExpression>
#include <QTranslator>
#include <memory>

using namespace CorvelSensorPlugin::Core;
using Status = IoLinkAnswer::Status;
using Kind = PropertyAccess::Kind;

Q_DECLARE_METATYPE(IoLinkAnswer::Status)
Q_DECLARE_METATYPE(SessionBulkRun::End)
Q_DECLARE_METATYPE(PropertyAccess::Kind)

namespace TestIoLinkKitSupport {

inline QByteArray bytes(const char* spaced)
{
    return QByteArray::fromHex(QByteArray(spaced).replace(' ', ""));
}

// A frame as spaced hex, for readable comparisons.
inline QString hex(const std::string& frame)
{
    return QString::fromLatin1(QByteArray::fromStdString(frame).toHex(' '));
}

// A master answer to command with a correct check octet; lead -1: the count of what follows.
inline QByteArray answer(int command, const QByteArray& data, int lead = -1)
{
    QByteArray frame;
    frame.append(char(lead < 0 ? 2 + data.size() : lead));
    frame.append(char(0x40 | IoLinkFrame::nChecksum(command, data.constData(), data.size())));
    frame.append(char(command));
    return frame + data;
}

// The exchange's schedule for the simulated Eskar master: fetch answers lead with 5 + value bytes.
inline IoLinkSchedule serviceSchedule()
{
    IoLinkSchedule schedule;
    schedule.nFetchLeadBase = 5;
    return schedule;
}

// The simulated master with the Eskar device file (service form), a channel open on it and the
// exchange on that channel.
struct Master : SimIoLinkMaster
{
    std::unique_ptr<IoLinkExchange> exchange;

    bool bStart()
    {
        if (!SimIoLinkMaster::bStart())
            return false;
        exchange.reset(new IoLinkExchange(transport.get(), serviceSchedule()));
        return true;
    }
    ~Master() { exchange.reset(); }
};

// HysteresisA1 of the simulated sensor: four value bytes.
const IoLinkFrame::Address kHysteresis{63, 0, 9};

} // namespace

using namespace TestIoLinkKitSupport;

class TestIoLinkKit : public QObject
{
    Q_OBJECT
private slots:
    void fetchedAnswers_data();
    void fetchedAnswers();
    void noiseIsNoAnswer();
    void errorTexts_data();
    void errorTexts();
    void numbers_data();
    void numbers();
    void deviationPoints_data();
    void deviationPoints();
    void toDevice_data();
    void toDevice();
    void fromDevice();
    void frameBuilderRefusesWhatItCannotCount();
    void addressesAreParsedStrictly_data();
    void addressesAreParsedStrictly();
    void readFailsWithAnyErrorCode_data();
    void readFailsWithAnyErrorCode();
    void writeRefusalConventions_data();
    void writeRefusalConventions();
    void extraPollsBeforeTheFetch_data();
    void extraPollsBeforeTheFetch();
    void productNameRead_data();
    void productNameRead();
    void productNameReadGoesOnAtASilentMaster();
    void productNameReadPauses();
    void unansweredWritesAreResent_data();
    void unansweredWritesAreResent();
    void garbageAndSilence();
    void systemCommandFrames_data();
    void systemCommandFrames();
    void countdownSchedule();
    void countdownTableConditions_data();
    void countdownTableConditions();
    void bulkSequenceStops_data();
    void bulkSequenceStops();
    void bulkReport_data();
    void bulkReport();
    void textFrames_data();
    void textFrames();
    void outputByteSent();
    void bulkTexts();
};
