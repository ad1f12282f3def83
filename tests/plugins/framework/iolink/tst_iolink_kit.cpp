#include "tst_iolink_kit.h"

void TestIoLinkKit::fetchedAnswers_data()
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

void TestIoLinkKit::fetchedAnswers()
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
void TestIoLinkKit::noiseIsNoAnswer()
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
void TestIoLinkKit::errorTexts_data()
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

void TestIoLinkKit::errorTexts()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, error);
    QCOMPARE(IoLinkAnswer::bErrorText(value), error);
}

void TestIoLinkKit::numbers_data()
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

void TestIoLinkKit::numbers()
{
    QFETCH(QByteArray, value);
    QFETCH(int, width);
    QFETCH(bool, isSigned);
    QFETCH(qint64, number);
    QCOMPARE(IoLinkAnswer::nNumber(value, width, isSigned), number);
}

// The calibration page's points from a linearity record: start, end and step, then one
// deviation per position; a negative start takes the model's first position.
void TestIoLinkKit::deviationPoints_data()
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

void TestIoLinkKit::deviationPoints()
{
    QFETCH(QVector<short>, record);
    QFETCH(QVector<QPointF>, points);
    QCOMPARE(IoLinkDeviationPage::oDeviation(std::vector<short>(record.begin(), record.end()), 41.0), points);
}

// Doubles go out only through a declared scale and only when they convert exactly.
void TestIoLinkKit::toDevice_data()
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

void TestIoLinkKit::toDevice()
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

void TestIoLinkKit::fromDevice()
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
void TestIoLinkKit::frameBuilderRefusesWhatItCannotCount()
{
    const std::string largest = IoLinkFrame::oBuild(0x24, std::string(253, 'x'));
    QCOMPARE(int(largest.size()), 256);
    QCOMPARE(quint8(largest.at(0)), quint8(255));
    QVERIFY(IoLinkFrame::oBuild(0x24, std::string(254, 'x')).empty());
}

void TestIoLinkKit::addressesAreParsedStrictly_data()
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

void TestIoLinkKit::addressesAreParsedStrictly()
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
void TestIoLinkKit::readFailsWithAnyErrorCode_data()
{
    QTest::addColumn<int>("code");
    for (int code : {0x11, 0x20, 0x23, 0x30, 0x41, 0x82})
        QTest::newRow(qPrintable(QStringLiteral("80 %1").arg(code, 2, 16, QLatin1Char('0')))) << code;
}

void TestIoLinkKit::readFailsWithAnyErrorCode()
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
void TestIoLinkKit::writeRefusalConventions_data()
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

void TestIoLinkKit::writeRefusalConventions()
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
void TestIoLinkKit::extraPollsBeforeTheFetch_data()
{
    QTest::addColumn<int>("extra");
    QTest::newRow("none") << 0;
    QTest::newRow("three") << 3;
}

void TestIoLinkKit::extraPollsBeforeTheFetch()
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
void TestIoLinkKit::productNameRead_data()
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

void TestIoLinkKit::productNameRead()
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

// A silent master: the product-name read sends every frame of its sequence whatever the answers
// (the polls, not the identification, tell that the master is gone), and gives no value.
void TestIoLinkKit::productNameReadGoesOnAtASilentMaster()
{
    Master master;
    QVERIFY(master.bStart());
    QVERIFY(master.bCommand("silent 1"));
    const IoLinkSchedule schedule = serviceSchedule();
    IoLinkExchange exchange(master.transport.get(), schedule);
    const IoLinkAnswer::Fetched fetched = exchange.oReadProductName(2000.0);
    QVERIFY(!fetched.bOk());
    QStringList expected;
    for (const std::string& frame : IoLinkExchange::oStartUpFrames())
        expected << QString::fromLatin1(QByteArray::fromStdString(frame).toHex(' ').toUpper());
    expected << QString::fromLatin1(QByteArray::fromStdString(IoLinkFrame::oReadParameter(schedule.nIdentityIndex, 0)).toHex(' ').toUpper());
    for (int poll = 0; poll < schedule.nIdentityPolls; ++poll)
        expected << QStringLiteral("02 70 22");
    expected << QStringLiteral("02 73 27");
    // Every frame of the read went out before it returned; the master has logged them all
    // once it has taken a command given after them.
    QVERIFY(master.bCommand("silent 0"));
    const QStringList lines = master.process.oLines(QStringLiteral("RX "));
    QStringList frames;
    for (const QString& line : lines)
        frames << line.mid(3, line.lastIndexOf(QLatin1Char(' ')) - 3);
    QCOMPARE(frames, expected);
}

QTEST_MAIN(TestIoLinkKit)
