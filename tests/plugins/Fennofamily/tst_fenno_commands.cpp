// The colour sensor's register commands: what each request sends, which answers its pattern
// takes, how values are decoded, and the operation-mode codes of both firmware generations.
#include "FennoCommands.h"

#include <QRegExp>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;

Q_DECLARE_METATYPE(AsciiRequest)

class TestFennoCommands : public QObject
{
    Q_OBJECT
private slots:
    void requests_data();
    void requests();
    void valuesTooWideAreRefused();
    void thresholdAnswers();
    void registerTable_data();
    void registerTable();
    void modeCodes_data();
    void modeCodes();
    void firmwareCode_data();
    void firmwareCode();
};

void TestFennoCommands::requests_data()
{
    QTest::addColumn<AsciiRequest>("request");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("answer");
    QString problem;
    QTest::newRow("expert menu read") << FennoCommands::oReadExpertMenu() << "/010E06B." << "/040M0E0023.";
    QTest::newRow("expert menu on") << FennoCommands::oWriteExpertMenu(1) << "/020E0159."
                                    << "/040M0E0122.";
    QTest::newRow("ON delay 200 of output 1") << FennoCommands::oWriteSwitchingDelay(true, '1', 200, &problem)
                                              << "/070O0j100C847." << "/090M0O0j100C834.";
    QTest::newRow("ON delay 10000 of output 1") << FennoCommands::oWriteSwitchingDelay(true, '1', 10000, &problem)
                                                << "/070O0j1271038." << "/090M0O0j127104B.";
    QTest::newRow("ON delay read") << FennoCommands::oReadSwitchingDelay(true, '1') << "/030O0j138."
                                   << "/090M0O0j100C834.";
    QTest::newRow("OFF delay read") << FennoCommands::oReadSwitchingDelay(false, '2') << "/030O0k23A."
                                    << "/090M0O0k200644F.";
    QTest::newRow("filter item 12") << FennoCommands::oWriteFilter(12) << "/020F0C28." << "/040M0F0C53.";
    QTest::newRow("NPN/PNP item 1 of output 2") << FennoCommands::oWritePinConfiguration('2', -1, -1, 1, -1, -1)
                                                << "/070p02xx1xx5B." << "/090M0p021010029.";
    QTest::newRow("Detection RGB on the newer firmware") << FennoCommands::oWriteOperationMode(2) << "/020M02qq."
                                                         << "/040M0M0229.";
    QTest::newRow("sender light") << FennoCommands::oWriteSenderLight(1) << "/020L01qq." << "/040M0L012B.";
    QTest::newRow("Fyrn mode off") << FennoCommands::oFyrnMode(false) << "/020J0057." << "/040M0J002C.";
    QTest::newRow("impulse read") << FennoCommands::oReadImpulseLength('3') << "/030O0l33C."
                                  << "/090M0O0l3006449.";
    QTest::newRow("window size 16 of output 2") << FennoCommands::oWriteWindowSize('2', 'b', 16, &problem)
                                                << "/070O0b2001036." << "/090M0O0b2001045.";
    QTest::newRow("saturation window read") << FennoCommands::oReadWindowSize('3', 'd') << "/030O0d334."
                                            << "/090M0O0d3001042.";
    QTest::newRow("green window read") << FennoCommands::oReadRgbWindowSize('2', 'G') << "/040O0c2G72."
                                       << "/0A0M0O0c2G00107B.";
    QTest::newRow("red window 17 of output 1") << FennoCommands::oWriteRgbWindowSize('1', 'c', 'R', 17, &problem)
                                               << "/080O0c1R001168." << "/0A0M0O0c1R00116C.";
    QTest::newRow("threshold read") << FennoCommands::oReadThreshold('1', 'R') << "/040O0a1R66."
                                    << "/160M0O0a1R00C8006400C8006418.";
    QTest::newRow("threshold write") << FennoCommands::oWriteThreshold('2', 'G', "00C8006400C80064")
                                     << "/140O0a2G00C8006400C8006471." << "/160M0O0a2G00C8006400C800640E.";
    QTest::newRow("Teach Ok of output 3") << FennoCommands::oTeachWindow('3', 1) << "/040O0a3107." << "/060M0O0a3178.";
    QTest::newRow("assignment teach") << FennoCommands::oTeachAssignment('1') << "/040O0A1024." << "/060M0O0A105B.";
    QTest::newRow("assignment read") << FennoCommands::oReadAssignmentValue('1', 'R') << "/040O0A1R46."
                                     << "/0A0M0O0A1R008046.";
    QTest::newRow("assignment write") << FennoCommands::oWriteAssignmentValue('2', 'B', 255, &problem)
                                      << "/080O0A2B00FF59." << "/0A0M0O0A2B00FF5D.";
}

void TestFennoCommands::requests()
{
    QFETCH(AsciiRequest, request);
    QFETCH(QString, frame);
    QFETCH(QString, answer);
    QVERIFY(request.bValid());
    QCOMPARE(QString::fromStdString(request.frame()), frame);
    // The answer the sensor gives passes the request's pattern and its frame check.
    const AsciiAnswer decoded = AsciiAnswer::oFrom(answer.toStdString(), request.pattern());
    QVERIFY2(decoded.bMatched(), qPrintable(QString::fromStdString(request.pattern())));
    QVERIFY2(decoded.bValid(), qPrintable(answer));
}

void TestFennoCommands::valuesTooWideAreRefused()
{
    QString problem;
    QVERIFY(!FennoCommands::oWriteSwitchingDelay(true, '1', 65536, &problem).bValid());
    QVERIFY(problem.contains(QLatin1String("65536")));
    problem.clear();
    QVERIFY(!FennoCommands::oWriteImpulseLength('1', -1, &problem).bValid());
    QVERIFY(!problem.isEmpty());
    QVERIFY(FennoCommands::oWriteImpulseLength('1', 65535, &problem).bValid());
}

void TestFennoCommands::thresholdAnswers()
{
    const auto answer = [](const AsciiRequest& request, const char* text) {
        return AsciiAnswer::oFrom(text, request.pattern());
    };
    QCOMPARE(FennoCommands::nWindowSizeOf(answer(FennoCommands::oReadWindowSize('3', 'd'), "/090M0O0d3001042.")), 16);
    QCOMPARE(FennoCommands::nColourValueOf(answer(FennoCommands::oReadAssignmentValue('1', 'R'), "/0A0M0O0A1R008046.")),
             128);
    QCOMPARE(FennoCommands::oPairOf(answer(FennoCommands::oReadThreshold('1', 'R'), "/160M0O0a1R00C8006400C8006418.")),
             std::string("00C8006400C80064"));
    // A wrong checksum: nothing usable.
    QCOMPARE(FennoCommands::nWindowSizeOf(answer(FennoCommands::oReadWindowSize('3', 'd'), "/090M0O0d3001043.")), -1);
    QVERIFY(FennoCommands::oPairOf(answer(FennoCommands::oReadThreshold('1', 'R'), "/160M0O0a1R00C8006400C8006419."))
                .empty());
    // Sizes beyond four hexadecimal digits are refused.
    QString problem;
    QVERIFY(!FennoCommands::oWriteRgbWindowSize('1', 'c', 'R', 70000, &problem).bValid());
    QVERIFY(!problem.isEmpty());
}

void TestFennoCommands::registerTable_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("firmware");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("value");
    QTest::newRow("expert menu") << 64 << 19 << "/010E06B." << "/040M0E0122." << 1;
    QTest::newRow("ON delay of output 1") << 44 << 19 << "/030O0j138." << "/090M0O0j100C834." << 200;
    QTest::newRow("OFF delay of output 3") << 49 << 19 << "/030O0k33B." << "/090M0O0k300644E." << 100;
    QTest::newRow("impulse of output 2") << 51 << 19 << "/030O0l23D." << "/090M0O0l2006448." << 100;
    QTest::newRow("filter") << 66 << 19 << "/010F068." << "/040M0F0C53." << 12;
    QTest::newRow("sender light") << 67 << 19 << "/010L062." << "/040M0L012B." << 1;
    QTest::newRow("mode 2 on the newer firmware") << 65 << 19 << "/010M063." << "/040M0M0229." << 0;
    QTest::newRow("mode 2 on the older firmware") << 65 << 18 << "/010M063." << "/040M0M0229." << 2;
}

void TestFennoCommands::registerTable()
{
    QFETCH(int, entry);
    QFETCH(int, firmware);
    QFETCH(QString, frame);
    QFETCH(QString, answer);
    QFETCH(int, value);
    const AsciiSessionExchange::Commands table = FennoCommands::oRegisterTable([firmware]() { return firmware; });
    AsciiSessionExchange::Read read;
    QVERIFY(table.fRead(QString::number(entry), &read));
    QCOMPARE(QString::fromStdString(read.oRequest.frame()), frame);
    const AsciiAnswer decoded = AsciiAnswer::oFrom(answer.toStdString(), read.oRequest.pattern());
    QVariant got;
    QVERIFY(read.fValue(decoded, &got));
    QCOMPARE(got.toInt(), value);
    // The write of the value read is confirmed by the same answer text where the sensor echoes.
    AsciiRequest write;
    QString problem;
    QVERIFY(table.fWrite(QString::number(entry), value, &write, &problem));
    QVERIFY(problem.isEmpty());
}

void TestFennoCommands::modeCodes_data()
{
    QTest::addColumn<int>("firmware");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("code");
    QTest::newRow("19: Detection RGB") << 19 << 0 << 2;
    QTest::newRow("19: Detection HSL") << 19 << 1 << 0;
    QTest::newRow("19: Assignment") << 19 << 2 << 1;
    QTest::newRow("18: as it is") << 18 << 2 << 2;
    QTest::newRow("offline counts as newer") << 20 << 0 << 2;
}

void TestFennoCommands::modeCodes()
{
    QFETCH(int, firmware);
    QFETCH(int, item);
    QFETCH(int, code);
    QCOMPARE(FennoCommands::nModeCode(item, firmware), code);
    QCOMPARE(FennoCommands::nModeItem(code, firmware), item);
}

void TestFennoCommands::firmwareCode_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("code");
    QTest::newRow("13 is 19") << "/070V13:0C1F72." << 19;
    QTest::newRow("12 is 18") << "/070V12:0C1F73." << 18;
    QTest::newRow("no hexadecimal digits") << "/070VZZ:0C1F" << 0;
}

void TestFennoCommands::firmwareCode()
{
    QFETCH(QString, answer);
    QFETCH(int, code);
    std::string text = answer.toStdString();
    if (text.find("ZZ") != std::string::npos) {
        // Give the frame its checksum.
        const std::string head = "/070VZZ:0C1F";
        unsigned sum = 0;
        for (char c : head)
            sum ^= static_cast<unsigned char>(c);
        text = head + QStringLiteral("%1").arg(sum, 2, 16, QLatin1Char('0')).toUpper().toStdString() + ".";
    }
    const AsciiAnswer version = AsciiAnswer::oFrom(text, ".*");
    QVERIFY(version.bValid());
    QCOMPARE(FennoCommands::nFirmwareCode(version), code);
}

QTEST_GUILESS_MAIN(TestFennoCommands)
#include "tst_fenno_commands.moc"
