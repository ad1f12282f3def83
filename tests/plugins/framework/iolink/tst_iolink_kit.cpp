// The IO-Link family kit. Answer decoding (header, command, length, device error codes), the
// plain value conversions and the frame builder's limits as tables; then the exchange against
// the simulated IO-Link master on a pseudo-terminal through the program's channel: reads that
// fail with any 80 xx code, writes refused through the write result, the fetch or both,
// garbage answers and a master that falls silent in the middle of a sequence.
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

namespace {

QByteArray bytes(const char* spaced)
{
    return QByteArray::fromHex(QByteArray(spaced).replace(' ', ""));
}

// A frame as spaced hex, for readable comparisons.
QString hex(const std::string& frame)
{
    return QString::fromLatin1(QByteArray::fromStdString(frame).toHex(' '));
}

// A master answer to command with a correct check octet; lead -1: the count of what follows.
QByteArray answer(int command, const QByteArray& data, int lead = -1)
{
    QByteArray frame;
    frame.append(char(lead < 0 ? 2 + data.size() : lead));
    frame.append(char(0x40 | IoLinkFrame::nChecksum(command, data.constData(), data.size())));
    frame.append(char(command));
    return frame + data;
}

// The exchange's schedule for the simulated Eskar master: fetch answers lead with 5 + value bytes.
IoLinkSchedule serviceSchedule()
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

class TestIoLinkKit : public QObject
{
    Q_OBJECT
private slots:
    void fetchedAnswers_data()
    {
        QTest::addColumn<QByteArray>("received");
        QTest::addColumn<Status>("status");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("value");

        const QByteArray value = bytes("00 03 0D 40");
        // Byte 2 names the fetch as 27 or as A7: both forms are the same answer.
        for (int command : {0x27, 0xA7}) {
            const QString form = QStringLiteral(" (%1)").arg(command, 2, 16, QLatin1Char('0')).toUpper();
            QTest::newRow(qPrintable("count lead" + form)) << answer(command, value) << Status::Value << 0 << value;
            QTest::newRow(qPrintable("lead base 5" + form)) << answer(command, value, 9) << Status::Value << 0 << value;
            QTest::newRow(qPrintable("one value byte" + form))
                << answer(command, bytes("02"), 6) << Status::Value << 0 << bytes("02");
            QTest::newRow(qPrintable("no value bytes" + form))
                << answer(command, QByteArray()) << Status::Value << 0 << QByteArray();
            QTest::newRow(qPrintable("one byte 11 is a value" + form))
                << answer(command, bytes("11")) << Status::Value << 0 << bytes("11");
            // Any 80 xx is the device's error, not a value.
            for (int code : {0x11, 0x20, 0x23, 0x30, 0x33, 0x34, 0x40, 0x41, 0x82}) {
                const QByteArray data = QByteArray(1, char(0x80)) + char(code);
                QTest::newRow(qPrintable(QStringLiteral("80 %1").arg(code, 2, 16, QLatin1Char('0')) + form))
                    << answer(command, data, 7) << Status::DeviceError << (0x8000 | code) << QByteArray();
            }
        }
        // The answers as a master sends them: a refused read and a value with A7 in byte 2.
        QTest::newRow("04 76 A7 80 11") << bytes("04 76 A7 80 11") << Status::DeviceError << 0x8011 << QByteArray();
        QTest::newRow("04 57 A7 80 20") << bytes("04 57 A7 80 20") << Status::DeviceError << 0x8020 << QByteArray();
        QTest::newRow("A7 with a value") << answer(0xA7, value, 9) << Status::Value << 0 << value;
        QTest::newRow("A7 with a text") << answer(0xA7, QByteArray("ESL 320-M12"), 16) << Status::Value << 0
                                        << QByteArray("ESL 320-M12");
        QByteArray wrongForm = bytes("04 57 A7 80 20");
        wrongForm[2] = char(0x27);  // the check octet was made over A7
        QTest::newRow("checksum over the other form") << wrongForm << Status::Missed << 0 << QByteArray();
        // Anything that does not fit the request is a miss, never a value.
        QByteArray badCheck = answer(0x27, value, 9);
        badCheck[1] = char(badCheck.at(1) ^ 0x01);
        QTest::newRow("wrong check octet") << badCheck << Status::Missed << 0 << QByteArray();
        QTest::newRow("answer to another command") << answer(0x22, value) << Status::Missed << 0 << QByteArray();
        QTest::newRow("answer to another command (A2)") << answer(0xA2, value) << Status::Missed << 0 << QByteArray();
        QTest::newRow("lead does not fit the length") << answer(0x27, value, 12) << Status::Missed << 0
                                                      << QByteArray();
        QTest::newRow("cut off") << answer(0x27, value, 9).left(5) << Status::Missed << 0 << QByteArray();
        QTest::newRow("header only, cut") << bytes("09 40") << Status::Missed << 0 << QByteArray();
        QTest::newRow("nothing") << QByteArray() << Status::Missed << 0 << QByteArray();
        QTest::newRow("text") << QByteArray("ERROR 12") << Status::Missed << 0 << QByteArray();
    }
    void fetchedAnswers()
    {
        QFETCH(QByteArray, received);
        QFETCH(Status, status);
        QFETCH(int, code);
        QFETCH(QByteArray, value);
        const IoLinkAnswer::Fetched fetched = IoLinkAnswer::oFetched(received, 5);
        QCOMPARE(fetched.eStatus, status);
        QCOMPARE(fetched.nErrorCode, code);
        QCOMPARE(fetched.oValue.toHex(' '), value.toHex(' '));
    }

    // Random bytes are practically never taken for an answer.
    void noiseIsNoAnswer()
    {
        quint32 state = 12345;
        int taken = 0;
        for (int i = 0; i < 2000; ++i) {
            QByteArray noise;
            const int size = 3 + int(state % 12);
            for (int b = 0; b < size; ++b) {
                state = state * 1664525u + 1013904223u;
                noise.append(char(state >> 24));
            }
            taken += IoLinkAnswer::oFetched(noise, 5).eStatus != Status::Missed ? 1 : 0;
        }
        QCOMPARE(taken, 0);
    }

    // The texts that are a sensor's error in place of a text, NUL bytes left out; a short text is
    // still a text.
    void errorTexts_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("error");
        QTest::newRow("not ready") << bytes("16 01") << true;
        QTest::newRow("not ready, padded") << bytes("00 16 00 01 00") << true;
        QTest::newRow("80 20") << bytes("80 20") << true;
        QTest::newRow("80 11") << bytes("80 11") << true;
        QTest::newRow("two letters") << QByteArray("ab") << false;
        QTest::newRow("a revision") << QByteArray("FW 1.4.0") << false;
        QTest::newRow("the code inside a text") << bytes("41 16 01") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void errorTexts()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, error);
        QCOMPARE(IoLinkAnswer::bErrorText(value), error);
    }

    void numbers_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("isSigned");
        QTest::addColumn<qint64>("number");
        QTest::newRow("two bytes") << bytes("07 D0") << 2 << false << qint64(2000);
        QTest::newRow("four bytes, two arrived") << bytes("07 D0") << 4 << true << qint64(2000);
        QTest::newRow("more than the width: the last") << bytes("AA BB 07 D0") << 2 << false << qint64(2000);
        QTest::newRow("signed four bytes") << bytes("FF FF FF FE") << 4 << true << qint64(-2);
        QTest::newRow("unsigned four bytes") << bytes("FF FF FF FE") << 4 << false << qint64(0xFFFFFFFE);
        QTest::newRow("empty") << QByteArray() << 2 << false << qint64(0);
        QTest::newRow("status word") << bytes("20 00 00 11") << 4 << false << qint64(0x20000011);
        QTest::newRow("status word, the last four of six") << bytes("FF 00 00 00 01 02") << 4 << false << qint64(0x102);
        QTest::newRow("status word, top bit unsigned") << bytes("80 00 00 01") << 4 << false << qint64(0x80000001);
    }
    void numbers()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, width);
        QFETCH(bool, isSigned);
        QFETCH(qint64, number);
        QCOMPARE(IoLinkAnswer::nNumber(value, width, isSigned), number);
    }

    // The calibration page's points from a linearity record: start, end and step, then one
    // deviation per position; a negative start takes the model's first position.
    void deviationPoints_data()
    {
        QTest::addColumn<QVector<short>>("record");
        QTest::addColumn<QVector<QPointF>>("points");
        QTest::newRow("three positions")
            << QVector<short>{30, 60, 10, 5, -7, 12} << QVector<QPointF>{{30, 5}, {40, -7}, {50, 12}};
        QTest::newRow("fewer values than positions")
            << QVector<short>{30, 80, 10, 5, -7} << QVector<QPointF>{{30, 5}, {40, -7}};
        QTest::newRow("negative start: the fallback") << QVector<short>{-1, 70, 20, 3, 4}
                                                      << QVector<QPointF>{{41, 3}, {61, 4}};
        QTest::newRow("no record") << QVector<short>{30, 60} << QVector<QPointF>{};
        QTest::newRow("start beyond the end") << QVector<short>{60, 30, 10, 5} << QVector<QPointF>{};
        QTest::newRow("step below one") << QVector<short>{30, 60, 0, 5} << QVector<QPointF>{};
        QTest::newRow("zero start") << QVector<short>{0, 60, 10, 5} << QVector<QPointF>{};
    }
    void deviationPoints()
    {
        QFETCH(QVector<short>, record);
        QFETCH(QVector<QPointF>, points);
        QCOMPARE(IoLinkDeviationPage::oDeviation(std::vector<short>(record.begin(), record.end()), 41.0), points);
    }

    // Doubles go out only through a declared scale and only when they convert exactly.
    void toDevice_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("number");
        QTest::newRow("bool") << Kind::Bool << QVariant(true) << 0.0 << true << qint64(1);
        QTest::newRow("int") << Kind::Int << QVariant(-30) << 0.0 << true << qint64(-30);
        QTest::newRow("enum item") << Kind::Enum << QVariant(3) << 0.0 << true << qint64(3);
        QTest::newRow("int from a whole double") << Kind::Int << QVariant(12.0) << 0.0 << true << qint64(12);
        QTest::newRow("int from a fraction") << Kind::Int << QVariant(12.9) << 0.0 << false << qint64(0);
        QTest::newRow("double, scale 0.1") << Kind::Double << QVariant(2.5) << 0.1 << true << qint64(25);
        QTest::newRow("double, scale 0.001") << Kind::Double << QVariant(-0.002) << 0.001 << true << qint64(-2);
        QTest::newRow("double between steps") << Kind::Double << QVariant(2.55) << 0.1 << false << qint64(0);
        QTest::newRow("double without scale") << Kind::Double << QVariant(2.0) << 0.0 << false << qint64(0);
        QTest::newRow("text") << Kind::Text << QVariant("abc") << 0.0 << false << qint64(0);
        QTest::newRow("button") << Kind::Button << QVariant() << 0.0 << false << qint64(0);
    }
    void toDevice()
    {
        QFETCH(Kind, kind);
        QFETCH(QVariant, value);
        QFETCH(double, scale);
        QFETCH(bool, ok);
        QFETCH(qint64, number);
        qint64 converted = 0;
        QString error;
        QCOMPARE(IoLinkValue::bToDevice(kind, value, scale, &converted, &error), ok);
        QCOMPARE(error.isEmpty(), ok);
        if (ok)
            QCOMPARE(converted, number);
    }

    void fromDevice()
    {
        const IoLinkFrame::Address fourBytes{85, 0, 9};
        // A four-byte double answered with two bytes: those two, never a header byte.
        QCOMPARE(IoLinkValue::oFromDevice(Kind::Double, bytes("07 D0"), fourBytes, 0.001).toDouble(), 2.0);
        QCOMPARE(IoLinkValue::oFromDevice(Kind::Double, bytes("FF FF FF FE"), fourBytes, 0.001).toDouble(), -0.002);
        QCOMPARE(IoLinkValue::oFromDevice(Kind::Bool, bytes("01"), IoLinkFrame::Address{68, 0, 6}, 0.0), QVariant(true));
        QCOMPARE(IoLinkValue::oFromDevice(Kind::Text, QByteArray("AB\0\0", 4), IoLinkFrame::Address{24, 0, 37}, 0.0),
                 QVariant(QStringLiteral("AB")));
    }

    // The count byte counts the check octet, the command and the data: 253 data bytes at most.
    void frameBuilderRefusesWhatItCannotCount()
    {
        const std::string largest = IoLinkFrame::oBuild(0x24, std::string(253, 'x'));
        QCOMPARE(int(largest.size()), 256);
        QCOMPARE(quint8(largest.at(0)), quint8(255));
        QVERIFY(IoLinkFrame::oBuild(0x24, std::string(254, 'x')).empty());
    }

    void addressesAreParsedStrictly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("valueBytes");
        QTest::newRow("complete") << "61;0;9" << true << 4;
        QTest::newRow("blanks") << " 61 ; 0 ; 7 " << true << 2;
        QTest::newRow("size missing") << "61;0;" << false << 0;
        QTest::newRow("two parts") << "61;0" << false << 0;
        QTest::newRow("letters") << "x;0;6" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
    }
    void addressesAreParsedStrictly()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, valueBytes);
        IoLinkFrame::Address address;
        address.bReadOnly = true;
        QCOMPARE(ParameterAddress::bParse(text, &address), ok);
        if (ok) {
            QCOMPARE(address.nValueBytes(), valueBytes);
            QVERIFY(address.bReadOnly);  // what the catalogue said stays
        }
    }

    // Against the simulated master: a read answered with any 80 xx fails with that code, and the
    // next read gets the value again.
    void readFailsWithAnyErrorCode_data()
    {
        QTest::addColumn<int>("code");
        for (int code : {0x11, 0x20, 0x23, 0x30, 0x41, 0x82})
            QTest::newRow(qPrintable(QStringLiteral("80 %1").arg(code, 2, 16, QLatin1Char('0')))) << code;
    }
    void readFailsWithAnyErrorCode()
    {
        QFETCH(int, code);
        Master master;
        QVERIFY(master.bStart());
        QVERIFY(master.exchange->bCheckConnection());
        QVERIFY(master.bCommand(QStringLiteral("readerror 63 0 %1").arg(code, 2, 16, QLatin1Char('0')).toLatin1()));
        IoLinkAnswer::Fetched fetched = master.exchange->oRead(kHysteresis, false);
        QCOMPARE(fetched.eStatus, Status::DeviceError);
        QCOMPARE(fetched.nErrorCode, 0x8000 | code);
        fetched = master.exchange->oRead(kHysteresis, false);
        QVERIFY(fetched.bOk());
        QCOMPARE(IoLinkAnswer::nNumber(fetched.oValue, 4, true), qint64(2000));
    }

    // A refused write is a refusal however the master tells it: in its write result (0x25), in
    // the fetch after the write, or both; an accepted write is done.
    void writeRefusalConventions_data()
    {
        QTest::addColumn<QString>("convention");
        QTest::addColumn<int>("code");  // 0: accepted
        for (const char* convention : {"both", "result", "fetch"}) {
            for (int code : {0x23, 0x33, 0x41})
                QTest::newRow(qPrintable(QStringLiteral("%1, 80 %2").arg(convention).arg(code, 2, 16)))
                    << QString::fromLatin1(convention) << code;
            QTest::newRow(qPrintable(QStringLiteral("%1, accepted").arg(convention))) << QString::fromLatin1(convention)
                                                                                     << 0;
        }
    }
    void writeRefusalConventions()
    {
        QFETCH(QString, convention);
        QFETCH(int, code);
        Master master;
        QVERIFY(master.bStart());
        QVERIFY(master.bCommand("refusal " + convention.toLatin1()));
        if (code)
            QVERIFY(master.bCommand(QStringLiteral("writeerror 63 0 %1").arg(code, 2, 16).toLatin1()));
        const IoLinkExchange::Written written =
            master.exchange->oWrite(IoLinkFrame::oWriteParameter(kHysteresis, 5000));
        QCOMPARE(written.bDone, code == 0);
        QCOMPARE(written.nCode, code ? 0x8000 | code : 0);
        // The device holds what the exchange says.
        const IoLinkAnswer::Fetched fetched = master.exchange->oRead(kHysteresis, false);
        QVERIFY(fetched.bOk());
        QCOMPARE(IoLinkAnswer::nNumber(fetched.oValue, 4, true), qint64(code ? 2000 : 5000));
    }

    // Extra polls go between the read's own poll and its fetch; the value is read all the same.
    void extraPollsBeforeTheFetch_data()
    {
        QTest::addColumn<int>("extra");
        QTest::newRow("none") << 0;
        QTest::newRow("three") << 3;
    }
    void extraPollsBeforeTheFetch()
    {
        QFETCH(int, extra);
        Master master;
        QVERIFY(master.bStart());
        master.exchange->vSetExtraPolls(extra);
        const IoLinkAnswer::Fetched fetched = master.exchange->oRead(kHysteresis, false);
        QVERIFY(fetched.bOk());
        QCOMPARE(IoLinkAnswer::nNumber(fetched.oValue, 4, true), qint64(2000));
        QStringList frames;
        QTRY_VERIFY((frames = master.process.oLines(QStringLiteral("RX "))).size() >= extra + 3);
        for (QString& frame : frames)
            frame = frame.mid(3, frame.lastIndexOf(QLatin1Char(' ')) - 3);
        QVERIFY(frames.first().startsWith(QLatin1String("05 ")));
        QCOMPARE(frames.mid(1, extra + 1), QStringList(QVector<QString>(extra + 1, QStringLiteral("02 70 22")).toList()));
        QCOMPARE(frames.at(extra + 2), QStringLiteral("02 73 27"));
    }

    // The product-name read: the master's start-up frames, the request, the identification polls
    // and the fetch; a schedule may ask for a leading fetch and pause after the start-up frames
    // (the frames and the answer are checked here; pauses are scaled down under test).
    void productNameRead_data()
    {
        QTest::addColumn<bool>("leadingFetch");
        QTest::addColumn<int>("startUpPauseMs");
        QTest::addColumn<int>("index");  // 0: the schedule's default
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("identity");
        QTest::newRow("plain") << false << 0 << 0 << "05 57 26 12 00 00" << "ESL 320-M12";
        QTest::newRow("leading fetch, paced") << true << 50 << 0 << "05 57 26 12 00 00" << "ESL 320-M12";
        // A family that identifies its sensors by the product ID names index 0x13.
        QTest::newRow("product ID") << false << 0 << 0x13 << "05 46 26 13 00 00" << "ESL320M12";
    }
    void productNameRead()
    {
        QFETCH(bool, leadingFetch);
        QFETCH(int, startUpPauseMs);
        QFETCH(int, index);
        QFETCH(QString, request);
        QFETCH(QString, identity);
        Master master;
        QVERIFY(master.bStart());
        IoLinkSchedule schedule = serviceSchedule();
        QCOMPARE(schedule.nIdentityIndex, 0x12);
        schedule.bIdentityLeadingFetch = leadingFetch;
        schedule.nStartUpPauseMs = startUpPauseMs;
        if (index > 0)
            schedule.nIdentityIndex = index;
        IoLinkExchange exchange(master.transport.get(), schedule);
        const IoLinkAnswer::Fetched fetched = exchange.oReadProductName(2000.0);
        QVERIFY(fetched.bOk());
        QCOMPARE(IoLinkAnswer::oText(fetched.oValue), identity);

        QStringList expected;
        if (leadingFetch)
            expected << QStringLiteral("02 73 27");
        for (const std::string& frame : IoLinkExchange::oStartUpFrames())
            expected << QString::fromLatin1(QByteArray::fromStdString(frame).toHex(' ').toUpper());
        expected << request << QStringLiteral("02 70 22") << QStringLiteral("02 70 22") << QStringLiteral("02 73 27");
        QStringList lines;
        QTRY_VERIFY((lines = master.process.oLines(QStringLiteral("RX "))).size() >= expected.size());
        QStringList frames;
        for (const QString& line : lines)
            frames << line.mid(3, line.lastIndexOf(QLatin1Char(' ')) - 3);
        QCOMPARE(frames, expected);
    }

    // A silent master: the product-name read ends after its first start-up frame, unanswered,
    // instead of waiting out the time-out of every further frame.
    void productNameReadEndsAtASilentMaster()
    {
        Master master;
        QVERIFY(master.bStart());
        QVERIFY(master.bCommand("silent 1"));
        IoLinkExchange exchange(master.transport.get(), serviceSchedule());
        const IoLinkAnswer::Fetched fetched = exchange.oReadProductName(2000.0);
        QVERIFY(!fetched.bOk());
        // Every frame of the read went out before it returned; the master has logged them all
        // once it has taken a command given after them.
        QVERIFY(master.bCommand("silent 0"));
        QTRY_VERIFY(!master.process.oLines(QStringLiteral("RX ")).isEmpty());
        const QStringList lines = master.process.oLines(QStringLiteral("RX "));
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().startsWith(QLatin1String("RX 03 51 12 01")), qPrintable(lines.first()));
    }

    // A schedule's pauses around the product name's polls: after its request and before its
    // fetch (the master's time stamps; pauses are scaled down under test).
    void productNameReadPauses()
    {
        Master master;
        QVERIFY(master.bStart());
        QVERIFY(master.bCommand("stamps 1"));
        IoLinkSchedule schedule = serviceSchedule();
        schedule.nIdentityPolls = 3;
        schedule.nIdentityPauseMs = 0;
        schedule.nIdentityReadPauseMs = 500;
        schedule.nIdentityFetchPauseMs = 400;
        IoLinkExchange exchange(master.transport.get(), schedule);
        QVERIFY(exchange.oReadProductName(2000.0).bOk());
        QStringList lines;
        QTRY_VERIFY((lines = master.process.oLines(QStringLiteral("RX "))).size() >= 9);
        QList<qint64> stamps;
        QStringList frames;
        for (const QString& line : lines) {
            frames << line.mid(3, line.indexOf(QLatin1String(" OK")) - 3);
            stamps << line.section(QLatin1Char('T'), -1).toLongLong();
        }
        const int request = frames.indexOf(QStringLiteral("05 57 26 12 00 00"));
        QCOMPARE(frames.mid(request + 1), (QStringList{"02 70 22", "02 70 22", "02 70 22", "02 73 27"}));
        const qint64 usPerMs = 1000;
        QVERIFY(stamps.at(request + 1) - stamps.at(request) >= Utils::Platform::Pause::scaled(500) * usPerMs);
        QVERIFY(stamps.at(request + 4) - stamps.at(request + 3) >= Utils::Platform::Pause::scaled(400) * usPerMs);
    }

    // An unanswered write goes out again after each pause of the schedule's resend policy until
    // one is answered; a refused one is never sent again. Without the policy: one send.
    void unansweredWritesAreResent_data()
    {
        QTest::addColumn<QString>("knob");
        QTest::addColumn<int>("resends");  // pauses of the policy
        QTest::addColumn<bool>("done");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("fetches");  // fetch frames the master received: one opens each send
        QTest::addColumn<int>("writes");   // write frames it received
        QTest::newRow("two dropped, no policy") << "skip 2" << 0 << false << -1 << 1 << 0;
        QTest::newRow("two dropped, resent") << "skip 2" << 9 << true << 0 << 4 << 1;
        QTest::newRow("refused, not resent") << "writeerror 63 0 23" << 9 << false << 0x8023 << 2 << 1;
        QTest::newRow("never answered, ten sends") << "skip 100" << 9 << false << -1 << 10 << 0;
    }
    void unansweredWritesAreResent()
    {
        QFETCH(QString, knob);
        QFETCH(int, resends);
        QFETCH(bool, done);
        QFETCH(int, code);
        QFETCH(int, fetches);
        QFETCH(int, writes);
        Master master;
        QVERIFY(master.bStart());
        IoLinkSchedule schedule = serviceSchedule();
        schedule.dAnswerTimeoutMs = 300.0;
        schedule.oResendPausesMs = QVector<int>(resends, 20);
        IoLinkExchange exchange(master.transport.get(), schedule);
        QVERIFY(master.bCommand(knob.toLatin1()));
        const int before = master.process.oLines(QStringLiteral("RX ")).size();
        const IoLinkExchange::Written written = exchange.oWrite(IoLinkFrame::oWriteParameter(kHysteresis, 5000));
        QCOMPARE(written.bDone, done);
        QCOMPARE(written.nCode, code);
        const QStringList received = master.process.oLines(QStringLiteral("RX ")).mid(before);
        QCOMPARE(received.filter(QRegularExpression(QStringLiteral("^RX 02 .. 27"))).size(), fetches);
        QCOMPARE(received.filter(QRegularExpression(QStringLiteral("^RX 09 .. 24 3F"))).size(), writes);
    }

    // Garbage from the master is never a value and fails the connection check; a master that
    // falls silent in the middle of a sequence leaves the rest unanswered.
    void garbageAndSilence()
    {
        Master master;
        QVERIFY(master.bStart());
        QVERIFY(master.bCommand("garbage -1"));
        QCOMPARE(master.exchange->oRead(kHysteresis, false).eStatus, Status::Missed);
        QVERIFY(!master.exchange->bCheckConnection());
        QVERIFY(!master.exchange->oWrite(IoLinkFrame::oWriteParameter(kHysteresis, 5000)).bDone);
        QVERIFY(master.bCommand("garbage 0"));
        QVERIFY(master.exchange->bCheckConnection());
        QVERIFY(master.exchange->oRead(kHysteresis, false).bOk());

        // Read request and poll answered, then nothing.
        QVERIFY(master.bCommand("silentafter 2"));
        QCOMPARE(master.exchange->oRead(kHysteresis, false).eStatus, Status::Missed);
        QVERIFY(master.process.bWaitForLine(QStringLiteral("SILENT")));
        QVERIFY(!master.exchange->bCheckConnection());
    }

    // The IO-Link system commands: one-byte writes to index 2, sub-index 0, each with its check.
    void systemCommandFrames_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QByteArray>("frame");
        using Command = IoLinkServiceFrames::SystemCommand;
        QTest::newRow("locator start") << int(Command::LocatorStart) << bytes("06 5B 24 02 00 00 7E");
        QTest::newRow("locator stop") << int(Command::LocatorStop) << bytes("06 4A 24 02 00 00 7F");
        QTest::newRow("device reset") << int(Command::DeviceReset) << bytes("06 4A 24 02 00 00 80");
        QTest::newRow("application reset") << int(Command::ApplicationReset) << bytes("06 5B 24 02 00 00 81");
        QTest::newRow("factory reset") << int(Command::FactoryReset) << bytes("06 6B 24 02 00 00 82");
        QTest::newRow("back-to-box") << int(Command::BackToBox) << bytes("06 7A 24 02 00 00 83");
    }
    void systemCommandFrames()
    {
        QFETCH(int, command);
        QFETCH(QByteArray, frame);
        const std::string built = IoLinkServiceFrames::oSystemCommandFrame(IoLinkServiceFrames::SystemCommand(command));
        QCOMPARE(QByteArray(built.data(), int(built.size())), frame);
    }

    // The countdown of a query schedule: a family table of a read, its fetch (after a pause) and
    // a one-byte write; between and after them the poll, at 0 the restart. Each answer fits only
    // the request built last.
    void countdownSchedule()
    {
        using Frame = IoLinkCountdown::Frame;
        const IoLinkCountdown::Step table[] = {{4, 0, Frame::Read, 4628, 1, 0},
                                               {3, 200, Frame::Fetch, 0, 0, 0},
                                               {2, 0, Frame::Write, 4626, 0, 1}};
        const struct
        {
            std::string frame;
            int wait;
            bool pause;
            int selectorAfter;
        } expected[] = {{IoLinkExchange::oPollFrame(), 0, true, 4},
                        {IoLinkFrame::oReadParameter(4628, 1), 0, true, 3},
                        {IoLinkExchange::oFetchFrame(), 200, true, 2},
                        {QByteArray::fromHex("06522412120001").toStdString(), 0, true, 1},
                        {IoLinkExchange::oPollFrame(), 0, true, 0},
                        {IoLinkExchange::oPollFrame(), 0, false, 3},  // the restart
                        {IoLinkExchange::oFetchFrame(), 200, true, 2}};
        IoLinkCountdown countdown(5);
        for (const auto& next : expected) {
            const IoLinkCountdown::Step* step = nullptr;
            for (const IoLinkCountdown::Step& entry : table)
                step = entry.nSelector == countdown.nSelector() ? &entry : step;
            const IoLinkQueryCycle::Request request = countdown.oNext(step, 3);
            QCOMPARE(QByteArray::fromStdString(request.oFrame).toHex(' '), QByteArray::fromStdString(next.frame).toHex(' '));
            QCOMPARE(request.nWaitBeforeMs, next.wait);
            QCOMPARE(request.bPostSendPause, next.pause);
            QCOMPARE(countdown.nSelector(), next.selectorAfter);
            const int command = quint8(next.frame.at(2));
            QVERIFY(countdown.bAnswerFits(answer(command, QByteArray()), -1));
            QCOMPARE(countdown.bAnswerFits(answer(0x22, QByteArray()), -1), command == 0x22);
        }
        // A write or a drag sets the countdown back.
        countdown.vSetSelector(5);
        QCOMPARE(countdown.nSelector(), 5);
    }

    // A family table whose steps hang on conditions: a step goes only while its condition
    // holds, else the poll goes in its place; selectors without a step send the poll. The
    // countdown runs down and restarts the same either way.
    void countdownTableConditions_data()
    {
        QTest::addColumn<bool>("exposure");
        QTest::addColumn<bool>("curve");
        QTest::addColumn<QStringList>("frames");
        const QString poll = hex(IoLinkExchange::oPollFrame());
        const QString fetch = hex(IoLinkExchange::oFetchFrame());
        const QString read = hex(IoLinkFrame::oReadParameter(0x2690, 0));
        const QString write = QStringLiteral("06 52 24 12 12 00 01");
        QTest::newRow("both on") << true << true << QStringList{read, fetch, poll, write, poll, poll};
        QTest::newRow("exposure only") << true << false << QStringList{read, fetch, poll, poll, poll, poll};
        QTest::newRow("curve only") << false << true << QStringList{poll, poll, poll, write, poll, poll};
        QTest::newRow("none") << false << false << QStringList{poll, poll, poll, poll, poll, poll};
    }

    void countdownTableConditions()
    {
        QFETCH(bool, exposure);
        QFETCH(bool, curve);
        QFETCH(QStringList, frames);
        enum class Needs { Exposure, Curve };
        using Frame = IoLinkCountdown::Frame;
        const IoLinkCountdown::Entry<Needs> table[] = {{Needs::Exposure, {5, 0, Frame::Read, 0x2690, 0, 0}},
                                                       {Needs::Exposure, {4, 0, Frame::Fetch, 0, 0, 0}},
                                                       {Needs::Curve, {2, 0, Frame::Write, 0x1212, 0, 1}}};
        const auto on = [&](Needs needs) { return needs == Needs::Exposure ? exposure : curve; };
        IoLinkCountdown countdown(5);
        QStringList sent;
        for (int i = 0; i < frames.size(); ++i)
            sent << hex(countdown.oNextOf(table, on, 5).oFrame);
        QCOMPARE(sent, frames);
        // Selector 0 sent the poll and restarted the countdown.
        QCOMPARE(countdown.nSelector(), 5);
    }

    // A bulk sequence of reads against the simulated master. What happens before the read of
    // parameter "at": the master falls silent, the user cancels, the device refuses the read, or
    // the step itself goes unanswered while the master still answers the connection check. Only a
    // request and the check after it both unanswered stop it as lost; a cancel stops it before
    // the next request; any other failure lets it go on.
    void bulkSequenceStops_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<int>("at");
        QTest::addColumn<SessionBulkRun::End>("end");
        QTest::addColumn<int>("handled");
        QTest::addColumn<int>("done");
        using End = SessionBulkRun::End;
        QTest::newRow("all answered") << QString() << 0 << End::Completed << 5 << 5;
        QTest::newRow("silent at the first") << "silent" << 0 << End::Lost << 0 << 0;
        QTest::newRow("silent at the fourth") << "silent" << 3 << End::Lost << 3 << 3;
        QTest::newRow("cancelled before the first") << "cancel" << 0 << End::Cancelled << 0 << 0;
        QTest::newRow("cancelled before the third") << "cancel" << 2 << End::Cancelled << 2 << 2;
        QTest::newRow("refused read goes on") << "readerror" << 1 << End::Completed << 5 << 4;
        QTest::newRow("one miss, sensor still there") << "unanswered" << 2 << End::Completed << 5 << 4;
    }
    void bulkSequenceStops()
    {
        QFETCH(QString, event);
        QFETCH(int, at);
        QFETCH(SessionBulkRun::End, end);
        QFETCH(int, handled);
        QFETCH(int, done);
        Master master;
        QVERIFY(master.bStart());
        QVERIFY(master.exchange->bCheckConnection());
        const QStringList ids{"a", "b", "c", "d", "e"};
        const QString eventId = ids.at(at);
        // The user cancels while the request before "at" runs.
        bool cancelled = event == QLatin1String("cancel") && at == 0;
        int checks = 0;
        SessionBulkRun::Hooks hooks;
        hooks.fCheckConnection = [&]() {
            ++checks;
            return master.exchange->bCheckConnection();
        };
        hooks.fCancelled = [&]() { return cancelled; };
        bool setUp = event.isEmpty() || event == QLatin1String("cancel");
        const SessionBulkRun::Outcome outcome = SessionBulkRun(hooks).oRun(ids, [&](const QString& id) {
            if (id == eventId && !event.isEmpty()) {
                if (event == QLatin1String("silent"))
                    setUp = master.bCommand("silent 1");
                else if (event == QLatin1String("readerror"))
                    setUp = master.bCommand("readerror 63 0 23");
                else if (event == QLatin1String("unanswered")) {
                    setUp = true;
                    return SessionBulkRun::Step::Unanswered;
                }
            }
            const IoLinkAnswer::Fetched fetched = master.exchange->oRead(kHysteresis, false);
            if (event == QLatin1String("cancel") && ids.indexOf(id) == at - 1)
                cancelled = true;
            if (fetched.bOk())
                return SessionBulkRun::Step::Done;
            return fetched.eStatus == Status::Missed ? SessionBulkRun::Step::Unanswered : SessionBulkRun::Step::Failed;
        });
        QVERIFY(setUp);
        QCOMPARE(outcome.eEnd, end);
        QCOMPARE(outcome.nTotal, ids.size());
        QCOMPARE(outcome.nHandled, handled);
        QCOMPARE(outcome.nDone, done);
        // The requests made and not done are named, for the window's message.
        QCOMPARE(outcome.oFailed, handled > done ? QStringList{eventId} : QStringList());
        // The connection is checked only after an unanswered request.
        QCOMPARE(checks, event == QLatin1String("silent") || event == QLatin1String("unanswered") ? 1 : 0);
    }

    // A window's reaction to the end of a bulk sequence: a lost sensor and a cancel each tell the
    // sequence's own text through their reaction (once); a completed or aborted sequence is silent.
    void bulkReport_data()
    {
        QTest::addColumn<SessionBulkRun::End>("end");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("lost");
        QTest::addColumn<QString>("cancelled");
        QTest::addColumn<bool>("completed");
        using End = SessionBulkRun::End;
        SessionBulkRun::Outcome outcome;
        outcome.nTotal = 8;
        outcome.nHandled = 3;
        outcome.nDone = 2;
        for (const SessionBulkRun::Kind kind : {SessionBulkRun::Kind::Read, SessionBulkRun::Kind::Write}) {
            const char* name = kind == SessionBulkRun::Kind::Read ? "read" : "write";
            QTest::addRow("%s completed", name) << End::Completed << int(kind) << QString() << QString() << true;
            QTest::addRow("%s lost", name) << End::Lost << int(kind) << SessionBulkRun::oLostText(kind, outcome)
                                           << QString() << false;
            QTest::addRow("%s cancelled", name) << End::Cancelled << int(kind) << QString()
                                                << SessionBulkRun::oCancelledText(kind, outcome) << false;
            QTest::addRow("%s aborted", name) << End::Aborted << int(kind) << QString() << QString() << false;
        }
    }
    void bulkReport()
    {
        QFETCH(SessionBulkRun::End, end);
        QFETCH(int, kind);
        QFETCH(QString, lost);
        QFETCH(QString, cancelled);
        QFETCH(bool, completed);
        SessionBulkRun::Outcome outcome;
        outcome.eEnd = end;
        outcome.nTotal = 8;
        outcome.nHandled = 3;
        outcome.nDone = 2;
        QStringList lostTexts;
        QStringList cancelledTexts;
        SessionBulkReport::Reactions reactions;
        reactions.fLost = [&](const QString& text) { lostTexts << text; };
        reactions.fCancelled = [&](const QString& text) { cancelledTexts << text; };
        QCOMPARE(SessionBulkReport(reactions).bTake(SessionBulkRun::Kind(kind), outcome), completed);
        QCOMPARE(lostTexts, lost.isEmpty() ? QStringList() : QStringList{lost});
        QCOMPARE(cancelledTexts, cancelled.isEmpty() ? QStringList() : QStringList{cancelled});
        // Without reactions the end is only counted.
        QCOMPARE(SessionBulkReport(SessionBulkReport::Reactions()).bTake(SessionBulkRun::Kind(kind), outcome), completed);
    }

    // The messages say how much was not done, and for writes that what was written stays.
    void textFrames_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("frame");  // from the command on; empty: refused
        QTest::newRow("zero-filled") << 9 << false << "AB" << "24 2C 01 03 41 42 00 00";
        QTest::newRow("exactly the field") << 9 << false << "ABCD" << "24 2C 01 03 41 42 43 44";
        QTest::newRow("empty text") << 7 << false << "" << "24 2C 01 03 00 00";
        QTest::newRow("UTF-8 bytes count") << 8 << false << QString::fromUtf8("\xC3\xA4" "b") << "24 2C 01 03 C3 A4 62";
        QTest::newRow("longer than the field") << 8 << false << "ABCD" << "";
        QTest::newRow("two-byte letters beyond the field") << 8 << false << QString::fromUtf8("\xC3\xA4\xC3\xA4") << "";
        QTest::newRow("read-only") << 9 << true << "AB" << "";
    }

    void textFrames()
    {
        QFETCH(int, size);
        QFETCH(bool, readOnly);
        QFETCH(QString, text);
        QFETCH(QString, frame);
        IoLinkFrame::Address address;
        address.nIndex = 0x012C;
        address.nSubIndex = 3;
        address.nSize = size;
        address.bReadOnly = readOnly;
        QString error;
        const QByteArray built = QByteArray::fromStdString(IoLinkTextFrame::oBuild(address, text, &error));
        if (frame.isEmpty()) {
            QVERIFY(built.isEmpty());
            QVERIFY(!error.isEmpty());
            return;
        }
        QVERIFY(error.isEmpty());
        QCOMPARE(int(quint8(built.at(0))), built.size() - 1);
        QCOMPARE(QString::fromLatin1(built.mid(2).toHex(' ').toUpper()), frame);
        QCOMPARE(int(quint8(built.at(1))) & 0xC0, 0x40);
    }

    // The output byte of a process-data dock: fetch, the byte, the master command taking it over.
    void outputByteSent()
    {
        Master master;
        QVERIFY(master.bStart());
        QVERIFY(IoLinkOutputByte::bSend(master.transport.get(), serviceSchedule(), 0x9B, 10));
        QStringList frames;
        for (const QString& line : master.process.oLines(QStringLiteral("RX ")))
            frames << line.section(QLatin1Char(' '), 1, -2);
        const QString byte = QString::fromLatin1(
            QByteArray::fromStdString(IoLinkServiceFrames::oCheckStateFrame(0x9B)).toHex(' ').toUpper());
        QVERIFY(byte.startsWith(QLatin1String("03 ")) && byte.endsWith(QLatin1String(" 23 9B")));
        const int fetch = frames.indexOf(QStringLiteral("02 73 27"));
        const int request = frames.indexOf(byte);
        const int commit = frames.indexOf(QStringLiteral("06 4C 24 00 00 01 98"));
        QVERIFY2(fetch >= 0 && fetch < request && request < commit, qPrintable(frames.join(" | ")));

        // A master that no longer answers does not take it.
        QVERIFY(master.bCommand("silentafter 0"));
        QVERIFY(!IoLinkOutputByte::bSend(master.transport.get(), serviceSchedule(), 0x01, 10));
        QVERIFY(!IoLinkOutputByte::oNotTakenText().isEmpty());
    }

    void bulkTexts()
    {
        SessionBulkRun::Outcome outcome;
        outcome.nTotal = 40;
        outcome.nHandled = 12;
        outcome.nDone = 11;
        using Kind = SessionBulkRun::Kind;
        QVERIFY(SessionBulkRun::oLostText(Kind::Read, outcome).contains(QStringLiteral("28 of 40 parameters were not read")));
        const QString lostWrite = SessionBulkRun::oLostText(Kind::Write, outcome);
        QVERIFY2(lostWrite.contains(QStringLiteral("28 of 40 parameters were not written")), qPrintable(lostWrite));
        QVERIFY2(lostWrite.contains(QStringLiteral("the 11 written before stay written")), qPrintable(lostWrite));
        const QString cancelledWrite = SessionBulkRun::oCancelledText(Kind::Write, outcome);
        QVERIFY2(cancelledWrite.contains(QStringLiteral("11 of 40 parameters were written and stay written")),
                 qPrintable(cancelledWrite));
        QVERIFY2(cancelledWrite.contains(QStringLiteral("28 were not written")), qPrintable(cancelledWrite));
        QVERIFY(SessionBulkRun::oCancelledText(Kind::Read, outcome).contains(QStringLiteral("28 of 40 parameters were not read")));

        // In German, with the program's translations installed as the language menu does.
        QList<QTranslator*> german;
        const QDir folder(qEnvironmentVariable("KALVIO_TRANSLATIONS_DIR"));
        for (const QString& file : folder.entryList({QStringLiteral("*_de.qm")}, QDir::Files)) {
            german << new QTranslator;
            QVERIFY(german.last()->load(folder.filePath(file)));
            QCoreApplication::installTranslator(german.last());
        }
        QVERIFY(!german.isEmpty());
        const QStringList texts{SessionBulkRun::oLostText(Kind::Read, outcome), SessionBulkRun::oLostText(Kind::Write, outcome),
                                SessionBulkRun::oCancelledText(Kind::Read, outcome),
                                SessionBulkRun::oCancelledText(Kind::Write, outcome)};
        for (QTranslator* translator : german)
            QCoreApplication::removeTranslator(translator);
        qDeleteAll(german);
        QVERIFY2(texts.at(0).contains(QStringLiteral("28 von 40 Parametern wurden nicht gelesen")), qPrintable(texts.at(0)));
        QVERIFY2(texts.at(1).contains(QStringLiteral("die 11 zuvor geschriebenen")), qPrintable(texts.at(1)));
        QVERIFY2(texts.at(2).startsWith(QStringLiteral("Das Lesen wurde abgebrochen")), qPrintable(texts.at(2)));
        QVERIFY2(texts.at(3).contains(QStringLiteral("28 wurden nicht geschrieben")), qPrintable(texts.at(3)));
    }
};

QTEST_MAIN(TestIoLinkKit)
#include "tst_iolink_kit.moc"
