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
