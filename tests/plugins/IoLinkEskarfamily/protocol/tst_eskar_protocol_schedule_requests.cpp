#include "tst_eskar_protocol.h"

void TestEskarProtocol::scheduleRequests_data()
{
    QTest::addColumn<bool>("linearity");
    QTest::addColumn<bool>("exposure");
    QTest::addColumn<int>("objectInfo");
    QTest::addColumn<QStringList>("expected");  // "selector:frame[:wait]" of every request that is not a poll
    QTest::addColumn<int>("restart");

    const QStringList profile{"25:05 51 26 14 12 00", "22:02 73 27:200", "20:05 40 26 14 12 01", "17:02 73 27:200",
                              "15:05 70 26 14 12 02", "12:02 73 27:200", "10:05 61 26 14 12 03", "7:02 73 27:200",
                              "5:05 43 26 14 12 04",  "2:02 73 27:200"};
    QTest::newRow("everything") << true << true << 1
                                << (QStringList{"60:05 64 26 0F 27 00", "57:02 73 27:250", "45:05 49 26 90 26 00",
                                                "43:02 73 27", "35:06 43 24 12 12 00 00", "32:02 73 27",
                                                "30:06 73 24 10 12 00 01", "28:02 73 27"}
                                    + profile)
                                << 65;
    QTest::newRow("nothing requested") << false << false << 0 << profile << 0;
    QTest::newRow("object info only") << false << false << 1
                                      << (QStringList{"35:06 43 24 12 12 00 00", "32:02 73 27",
                                                      "30:06 73 24 10 12 00 01", "28:02 73 27"}
                                          + profile)
                                      << 40;
}

void TestEskarProtocol::scheduleRequests()
{
    QFETCH(bool, linearity);
    QFETCH(bool, exposure);
    QFETCH(int, objectInfo);
    QFETCH(QStringList, expected);
    QFETCH(int, restart);
    EskarQuerySchedule schedule;
    schedule.vSetLinearityRequest(linearity);
    schedule.vSetExposureTimeWindow(exposure);
    schedule.vSetObjectInfo(objectInfo);
    QCOMPARE(schedule.nSelector(), 105);
    QStringList requests;
    for (int cycle = 0; cycle < 105; ++cycle) {
        const int selector = schedule.nSelector();
        const EskarQuerySchedule::Request request = schedule.oNextRequest();
        QVERIFY(request.bPostSendPause);
        QCOMPARE(schedule.nSelector(), selector - 1);
        if (request.oFrame == IoLinkExchange::oPollFrame())
            continue;
        QString line = QString::number(selector) + ":" + spaced(request.oFrame);
        if (request.nWaitBeforeMs)
            line += ":" + QString::number(request.nWaitBeforeMs);
        requests << line;
    }
    QCOMPARE(requests, expected);
    // At 0 the cycle sends a poll without pause and restarts the countdown without counting.
    QCOMPARE(schedule.nSelector(), 0);
    const EskarQuerySchedule::Request restartPoll = schedule.oNextRequest();
    QCOMPARE(spaced(restartPoll.oFrame), QString("02 70 22"));
    QVERIFY(!restartPoll.bPostSendPause);
    QCOMPARE(schedule.nSelector(), restart);
}

void TestEskarProtocol::scheduleAnswers()
{
    EskarQuerySchedule schedule;
    schedule.vSetObjectInfo(1);
    const QByteArray poll = bytes("0A 70 22 01 00 00 03 E8 00 03");
    auto at = [&schedule](int selector, const QByteArray& answer) {
        schedule.vSetSelector(selector);
        return schedule.oTakeAnswer(answer);
    };
    // Poll answers are shown except where a fetch answer is expected.
    QVERIFY(at(100, poll).bProcessData);
    for (int selector : {1, 27, 32, 42})
        QVERIFY2(!at(selector, poll).bProcessData, qPrintable(QString::number(selector)));
    QVERIFY(!at(100, poll.left(9)).bProcessData);
    // The exposure answer only at 42 with 8 bytes.
    QVERIFY(at(42, bytes("0A 5C 27 01 00 00 04 B0")).bExposureTime);
    QVERIFY(!at(41, bytes("0A 5C 27 01 00 00 04 B0")).bExposureTime);
    // The linearity read clears the request, also when its answer is too short.
    schedule.vSetLinearityRequest(true);
    const EskarQuerySchedule::Answer shortLinearity = at(56, bytes("02 73 27"));
    QVERIFY(shortLinearity.bLinearityDone);
    QVERIFY(shortLinearity.oLinearity.isEmpty());
    QVERIFY(!schedule.bLinearityRequest());

    // Five profile chunks; the header of 4 bytes of each is dropped; short chunks are skipped.
    QString expected;
    for (int selector : {21, 16, 11, 6, 1}) {
        const QByteArray chunk = bytes("E8 40 27") + QByteArray(1, char(selector)) + QByteArray(228, char(selector));
        if (selector == 16)
            QVERIFY(!at(selector, chunk.left(230)).bProfileReady);  // too short: skipped
        const EskarQuerySchedule::Answer answer = at(selector, chunk);
        expected += EskarDecoder::oHexText(chunk.mid(4));
        QCOMPARE(answer.bProfileReady, selector == 1);
        if (answer.bProfileReady)
            QCOMPARE(answer.oProfile, expected);
    }
    // Without object info 1 the chunks are not collected.
    schedule.vSetObjectInfo(0);
    QVERIFY(!at(1, bytes("E8 40 27 04") + QByteArray(228, 'x')).bProfileReady);

    // A read or write of "ObjectInfo" restarts the countdown by the same rule.
    schedule.vApplyObjectInfo(1);
    QCOMPARE(schedule.nSelector(), 50);
    schedule.vSetExposureTimeWindow(false);
    schedule.vApplyObjectInfo(1);
    QCOMPARE(schedule.nSelector(), 40);
    schedule.vApplyObjectInfo(0);
    QCOMPARE(schedule.nSelector(), 0);
}

void TestEskarProtocol::modelOptions_data()
{
    QTest::addColumn<QString>("productName");
    QTest::addColumn<bool>("recognised");
    QTest::addColumn<QString>("code");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("jumpMaximum");
    QTest::addColumn<double>("jumpMinimum");
    QTest::addColumn<double>("resolution");
    QTest::addColumn<bool>("wordList");
    QTest::addColumn<bool>("analogOutput");
    QTest::addColumn<bool>("laserClass");
    QTest::newRow("ESL 320-M12") << "ESL 320-M12" << true << "320" << 660.0 << 60.0 << 600.0 << 0.008 << 0.005
                                 << false << false << true;
    QTest::newRow("ESL 310-M12") << "ESL 310-M12" << true << "310" << 660.0 << 60.0 << 600.0 << 0.008 << 0.005
                                 << true << true << true;
    QTest::newRow("ESC 140-M08") << "ESC 140-M08" << true << "140" << 240.0 << 40.0 << 200.0 << 0.005 << 0.003
                                 << true << true << false;
    QTest::newRow("seven characters") << "ESL0410" << true << "410" << 1000.0 << 150.0 << 850.0 << 0.008 << 0.005
                                      << true << true << true;
    QTest::newRow("line 1 variant 8") << "ESL 280-M12" << true << "280" << 350.0 << 50.0 << 300.0 << 0.006
                                      << 0.004 << true << true << true;
    QTest::newRow("too short") << "ESL 32" << false << "" << 1010.0 << 50.0 << 10001.0 << 0.0 << 0.002 << false
                               << false << false;
    QTest::newRow("no matching child") << "ESL 920-M12" << false << "" << 1010.0 << 50.0 << 10001.0 << 0.0
                                       << 0.002 << false << false << false;
}

void TestEskarProtocol::modelOptions()
{
    QFETCH(QString, productName);
    QFETCH(bool, recognised);
    QFETCH(QString, code);
    QFETCH(double, maximum);
    QFETCH(double, minimum);
    QFETCH(double, jumpMaximum);
    QFETCH(double, jumpMinimum);
    QFETCH(double, resolution);
    QFETCH(bool, wordList);
    QFETCH(bool, analogOutput);
    QFETCH(bool, laserClass);
    bool known = false;
    const EskarModelOptions::Options o =
        EskarModelOptions::oApplied(productName, catalogueSensors(), EskarModelOptions::Options(), &known);
    QCOMPARE(known, recognised);
    QCOMPARE(o.oModelCode, code);
    QCOMPARE(o.dMaximumRange, maximum);
    QCOMPARE(o.dMinimumRange, minimum);
    QCOMPARE(o.dJumpMaximum, jumpMaximum);
    QCOMPARE(o.dThirdLimit, recognised ? jumpMaximum : 1000.0);
    QCOMPARE(o.dJumpMinimum, jumpMinimum);
    QCOMPARE(o.dResolution, resolution);
    QCOMPARE(o.dWindowMinimum, resolution);
    QCOMPARE(o.bWordList, wordList);
    QCOMPARE(o.bAnalogOutput, analogOutput);
    QCOMPARE(o.bLaserClass, laserClass);
    if (!recognised)
        return;
    QCOMPARE(o.nPdfAction, wordList ? 1 : 0);
    QCOMPARE(finalVisibility(o, "AnalogMode"), analogOutput ? 1 : 0);
    QCOMPARE(finalVisibility(o, "PinFunctionA2"), analogOutput ? 0 : 1);
    QCOMPARE(finalVisibility(o, "LaserClass"), laserClass ? 1 : 0);
    const bool variant8 = code.mid(1, 1) == "8";
    QCOMPARE(finalVisibility(o, "Bluetooth"), variant8 ? 0 : -1);
    QCOMPARE(o.bBluetooth, !variant8);
}

void TestEskarProtocol::modelOptionsKeepPreviousWhenUnrecognised()
{
    EskarModelOptions::Options previous =
        EskarModelOptions::oApplied("ESL 310-M12", catalogueSensors(), EskarModelOptions::Options());
    QVERIFY(previous.bAnalogOutput);
    // 8 or 9 characters: an empty code, which matches a child without "ID3" only.
    bool known = true;
    EskarModelOptions::Options next = EskarModelOptions::oApplied("ESL 3201", catalogueSensors(), previous, &known);
    QVERIFY(!known);
    QCOMPARE(next.oModelCode, QString("310"));
    QCOMPARE(next.dMaximumRange, 660.0);
    QVERIFY(!next.bAnalogOutput);  // cleared in any case
    QVERIFY(next.bWordList);

    QVector<EskarModelOptions::RangeEntry> withEmpty = catalogueSensors();
    withEmpty.append({QString(), QString(), "10"});
    next = EskarModelOptions::oApplied("ESL 3201", withEmpty, previous, &known);
    QVERIFY(known);
    QCOMPARE(next.oModelCode, QString());
    QCOMPARE(next.dMaximumRange, 0.0);  // no "maxRange"
    QCOMPARE(next.dMinimumRange, 10.0);
    QCOMPARE(next.dJumpMaximum, previous.dJumpMaximum);  // constants unchanged
}

void TestEskarProtocol::editingLimits()
{
    const EskarModelOptions::Options o =
        EskarModelOptions::oApplied("ESC 140-M08", catalogueSensors(), EskarModelOptions::Options());
    const QVector<EskarModelOptions::Limit> limits = EskarModelOptions::oEditingLimits(o);
    QCOMPARE(limits.size(), 17);
    auto find = [&limits](const QString& id) {
        for (const EskarModelOptions::Limit& limit : limits)
            if (limit.oId == id)
                return limit;
        return EskarModelOptions::Limit{QString(), -1, -1, false};
    };
    QCOMPARE(find("HysteresisA2").dMinimum, 0.003);
    QCOMPARE(find("HysteresisA2").dMaximum, 200.0);
    QCOMPARE(find("UpperThresholdA1").dMaximum, 200.0);
    QCOMPARE(find("SwitchingThresholdA1").dMinimum, 40.0);
    QCOMPARE(find("SwitchingThresholdA2").dMaximum, 240.0);
    QCOMPARE(find("SSC2JumpHeightMin").dMinimum, 0.005);
    QCOMPARE(find("SSC1DistanceWindow").dMaximum, 10.0);
    QVERIFY(find("SSC1IntensitySwitchPoint").bInt);
    QCOMPARE(find("SSC1IntensitySwitchPoint").dMaximum, 1000000.0);
    QCOMPARE(find("DesiredValue").dMaximum, 240.0);
}

void TestEskarProtocol::endToEndIdentification_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<double>("maximumRange");
    QTest::newRow("ESL 320-M12") << "ESL 320-M12" << "ESL 320-M12" << 660.0;
    QTest::newRow("ESL 310-M12") << "ESL 310-M12" << "ESL 310-M12" << 660.0;
    QTest::newRow("ESC 140-M08") << "ESC 140-M08" << "ESC 140-M08" << 240.0;
}

void TestEskarProtocol::endToEndIdentification()
{
    QFETCH(QString, model);
    QFETCH(QString, identifier);
    QFETCH(double, maximumRange);
    SimulatedSensor sim;
    QVERIFY(sim.bStart(model));
    QVERIFY(sim.exchange->bCheckConnection());

    QString name = readProductName(*sim.exchange);
    QCOMPARE(name, model);
    QVERIFY(EskarDecoder::bIdentityMatches(name, identifier));
    // The frames went out in the order of the identity check. The simulator logs each one on
    // its own output, which may reach this process after the answer: await the last one.
    QTRY_VERIFY(sim.process.oLines("RX ").size() >= 9 && sim.process.oLines("RX ").constLast() == "RX 02 73 27 OK");
    const QStringList received = sim.process.oLines("RX ");
    QCOMPARE(received.mid(received.size() - 9),
             (QStringList{"RX 03 51 12 01 OK", "RX 03 51 12 01 OK", "RX 04 73 11 09 03 OK", "RX 02 70 22 OK",
                          "RX 03 70 21 03 OK", "RX 05 57 26 12 00 00 OK", "RX 02 70 22 OK", "RX 02 70 22 OK",
                          "RX 02 73 27 OK"}));
    bool known = false;
    const EskarModelOptions::Options options =
        EskarModelOptions::oApplied(name, catalogueSensors(), EskarModelOptions::Options(), &known);
    QVERIFY(known);
    QCOMPARE(options.dMaximumRange, maximumRange);

    // Another catalogue sensor: the name is still read, the identity check fails.
    name = readProductName(*sim.exchange);
    QCOMPARE(name, model);
    QVERIFY(!EskarDecoder::bIdentityMatches(name, "XY123"));

    QVector<double> table;
    QVERIFY(readCalibrationTable(*sim.exchange, &table));
    QCOMPARE(table, EskarDecoder::oCalibrationTable(SimV1, SimV2, SimV3, SimV4));
}

void TestEskarProtocol::endToEndPollsAndReads()
{
    SimulatedSensor sim;
    QVERIFY(sim.bStart());
    ChannelTransport& transport = *sim.transport;

    // A poll decoded: distance, special code and status bits as the simulator sends them.
    QVERIFY(sim.bCommand("distance 000003E8"));
    QVERIFY(sim.bCommand("status 03"));
    EskarDecoder::ProcessData data;
    QByteArray answer = transport.oSendFrameAndRead(IoLinkExchange::oPollFrame(), ".*");
    QCOMPARE(answer.size(), 10);
    QVERIFY(EskarDecoder::bDecodeProcessData(EskarDecoder::oHexText(answer), &data));
    QCOMPARE(data.eKind, EskarDecoder::Distance::Value);
    QCOMPARE(QString::number(data.dDistance, 'f', 3), QString("1.000"));
    QCOMPARE(int(data.nStatus), 3);
    QVERIFY(sim.bCommand("distance 7ffffffc"));
    answer = transport.oSendFrameAndRead(IoLinkExchange::oPollFrame(), ".*");
    QVERIFY(EskarDecoder::bDecodeProcessData(EskarDecoder::oHexText(answer), &data));
    QCOMPARE(data.eKind, EskarDecoder::Distance::NoData);

    // Parameter reads: a four-byte double, a two-byte double, an enum, texts.
    EskarReadRule::Reading reading =
        readParameter(*sim.exchange, Kind::Double, "SwitchingThresholdA1", "61;0;9");
    QVERIFY(reading.bOk);
    QCOMPARE(reading.oValue.toDouble(), 200.0);
    reading = readParameter(*sim.exchange, Kind::Double, "DetectionRangeFar", "70;0;7");
    QVERIFY(reading.bOk);
    QCOMPARE(reading.oValue.toDouble(), 30000.0);
    reading = readParameter(*sim.exchange, Kind::Enum, "Sensitivity", "71;0;6");
    QCOMPARE(reading.oValue.toInt(), 1);  // device 2 is item 1
    reading = readParameter(*sim.exchange, Kind::Text, "SerialNumberReadOnly", "21;0;6");
    QCOMPARE(reading.oValue.toString(), QString("26041700"));
    QCOMPARE(reading.nIdentification, 2);
    // A negative four-byte value is two's complement.
    QVERIFY(sim.bCommand("set 85 0 FF FF FF FE"));
    reading = readParameter(*sim.exchange, Kind::Double, "SensorOffset", "85;0;9");
    QVERIFY(std::fabs(reading.oValue.toDouble() + 0.002) < 1e-9);

    // A failed read keeps the previous value and reports failure.
    double property = 200.0;
    QVERIFY(sim.bCommand("set 61 0 00 04 93 E0"));
    QVERIFY(sim.bCommand("readerror 61 0 20"));
    reading = readParameter(*sim.exchange, Kind::Double, "SwitchingThresholdA1", "61;0;9");
    QVERIFY(!reading.bOk);
    QCOMPARE(reading.nErrorCode, 0x8020);
    if (reading.bOk)
        property = reading.oValue.toDouble();
    QCOMPARE(property, 200.0);
    reading = readParameter(*sim.exchange, Kind::Double, "SwitchingThresholdA1", "61;0;9");
    QVERIFY(reading.bOk);
    QCOMPARE(reading.oValue.toDouble(), 300.0);  // the next read gets the new value
    // A temporary error on a checked text: kept and queued for the second pass.
    QVERIFY(sim.bCommand("readerror 21 0 11"));
    reading = readParameter(*sim.exchange, Kind::Text, "SerialNumberReadOnly", "21;0;6");
    QVERIFY(!reading.bOk);
    QVERIFY(reading.bRetry);
    // A silent sensor: no answer, no value.
    QVERIFY(sim.bCommand("silent 1"));
    QVERIFY(!sim.exchange->bCheckConnection());
    reading = readParameter(*sim.exchange, Kind::Double, "SwitchingThresholdA1", "61;0;9");
    QVERIFY(!reading.bOk);
    QVERIFY(!reading.oValue.isValid());
}

void TestEskarProtocol::endToEndQueryCycle()
{
    // A whole countdown through the channel: linearity record, exposure time, the five profile
    // chunks and the polls in between, each answer evaluated as the window does.
    SimulatedSensor sim;
    QVERIFY(sim.bStart("ESL 310-M12"));
    QVector<double> table;
    QVERIFY(readCalibrationTable(*sim.exchange, &table));
    QVERIFY(sim.bCommand("distance 0004E200"));  // 320 mm
    EskarQuerySchedule schedule;
    schedule.vSetLinearityRequest(true);
    schedule.vSetObjectInfo(1);
    int polls = 0;
    QVector<short> linearity;
    double exposure = -1;
    QVector<QPointF> profile;
    while (schedule.nSelector() > 0) {
        const EskarQuerySchedule::Request request = schedule.oNextRequest();
        if (request.nWaitBeforeMs)
            Utils::Platform::Pause::sleep(request.nWaitBeforeMs);
        QByteArray answer;
        QVERIFY(sim.transport->bRun(request.oFrame, ".*", 2000, &answer, request.bPostSendPause));
        const EskarQuerySchedule::Answer use = schedule.oTakeAnswer(answer);
        EskarDecoder::ProcessData data;
        if (use.bProcessData && EskarDecoder::bDecodeProcessData(use.oHex, &data)) {
            QCOMPARE(data.dDistance, 320.0);
            ++polls;
        }
        if (use.bExposureTime)
            QVERIFY(EskarDecoder::bDecodeExposureTime(use.oHex, &exposure));
        linearity += use.oLinearity;
        if (use.bProfileReady)
            profile = EskarDecoder::oSignalProfile(use.oProfile, table, 0.0, 30000.0, 660.0);
    }
    QVERIFY(polls > 70);
    QVERIFY(!schedule.bLinearityRequest());
    QCOMPARE(linearity.size(), 150);  // the record ends before 2002
    QCOMPARE(linearity.mid(0, 4), (QVector<short>{0, 3, 6, 6}));
    QCOMPARE(exposure, 200.0);
    QVERIFY(!profile.isEmpty());
    // The simulated peak lies at the measured distance.
    QPointF peak = profile.first();
    for (const QPointF& point : profile)
        if (point.y() > peak.y())
            peak = point;
    QVERIFY2(std::fabs(peak.x() - 320.0) < 5.0, qPrintable(QString::number(peak.x())));
}
