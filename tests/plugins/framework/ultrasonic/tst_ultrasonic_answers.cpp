// The answers of the ultrasonic sensors as the windows decode them: the 8-byte process data with
// its distance codes and status byte, the object data of four objects and the crash counter.
#include "plugins/framework/ultrasonic/UltrasonicObjectData.h"
#include "plugins/framework/ultrasonic/UltrasonicProcessData.h"

#include <QtTest>

using CorvelSensorPlugin::Core::UltrasonicObjectData;
using CorvelSensorPlugin::Core::UltrasonicProcessData;
using PdKind = UltrasonicProcessData::Kind;
using ObjectKind = UltrasonicObjectData::Kind;

Q_DECLARE_METATYPE(PdKind)
Q_DECLARE_METATYPE(ObjectKind)

namespace {
QByteArray hex(const char* spaced)
{
    return QByteArray::fromHex(QByteArray(spaced).replace(' ', ""));
}
} // namespace

class tst_ultrasonic_answers : public QObject
{
    Q_OBJECT
private slots:
    void processData_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("inch");
        QTest::addColumn<PdKind>("kind");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("charted");
        QTest::addColumn<int>("status");
        QTest::newRow("1024 mm, outputs on") << hex("07 40 22 00 04 00 00 03") << false << PdKind::Value << 1024.0
                                             << 1024.0 << 0x03;
        QTest::newRow("inch tenths") << hex("07 40 22 00 04 D2 00 00") << true << PdKind::Value << 123.4 << 123.4 << 0;
        QTest::newRow("no data") << hex("07 40 22 00 7F FC 00 80") << false << PdKind::NoData << 0.0 << 32764.0 << 0x80;
        QTest::newRow("too far") << hex("07 40 22 00 7F F8 00 00") << false << PdKind::TooFar << 0.0 << 32760.0 << 0;
        QTest::newRow("too close") << hex("07 40 22 00 00 00 00 00") << false << PdKind::TooClose << 0.0 << 32776.0 << 0;
        // The master's too-close code has the top bit set: never a distance of 32776 mm.
        QTest::newRow("top bit set") << hex("07 40 22 00 80 08 00 00") << false << PdKind::TooClose << 0.0 << 32776.0
                                     << 0;
        QTest::newRow("status only in byte 7") << hex("07 40 22 FF 01 00 FF 04") << false << PdKind::Value << 256.0
                                               << 256.0 << 0x04;
    }
    void processData()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, inch);
        QFETCH(PdKind, kind);
        QFETCH(double, value);
        QFETCH(double, charted);
        QFETCH(int, status);
        UltrasonicProcessData::Reading reading;
        QVERIFY(UltrasonicProcessData::bDecode(answer, inch, &reading));
        QCOMPARE(reading.eKind, kind);
        QCOMPARE(reading.dValue, value);
        QCOMPARE(UltrasonicProcessData::dChartValue(reading), charted);
        QCOMPARE(int(reading.nStatus), status);
    }
    void processDataOfAnotherLength_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("seven bytes") << hex("06 40 22 00 04 00 00");
        QTest::newRow("ten bytes") << hex("09 40 22 01 00 00 04 00 00 03");
    }
    void processDataOfAnotherLength()
    {
        QFETCH(QByteArray, answer);
        UltrasonicProcessData::Reading reading;
        reading.nStatus = 0x55;
        QVERIFY(!UltrasonicProcessData::bDecode(answer, false, &reading));
        QCOMPARE(int(reading.nStatus), 0x55);
    }

    // Decoded by the exact codes: only 7FFC, 7FF8 and 8008 are no distance; a word of 0 or any
    // other with its top bit set is the distance 0.
    void exactCodes_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<PdKind>("kind");
        QTest::addColumn<double>("value");
        QTest::newRow("distance") << hex("07 40 22 00 01 F4 00 05") << PdKind::Value << 500.0;
        QTest::newRow("no data") << hex("07 40 22 00 7F FC 00 00") << PdKind::NoData << 0.0;
        QTest::newRow("too far") << hex("07 40 22 00 7F F8 00 00") << PdKind::TooFar << 0.0;
        QTest::newRow("too close code") << hex("07 40 22 00 80 08 00 00") << PdKind::TooClose << 0.0;
        QTest::newRow("top bit, not the code") << hex("07 40 22 00 90 00 00 00") << PdKind::Value << 0.0;
        QTest::newRow("zero") << hex("07 40 22 00 00 00 00 00") << PdKind::Value << 0.0;
    }
    void exactCodes()
    {
        QFETCH(QByteArray, answer);
        QFETCH(PdKind, kind);
        QFETCH(double, value);
        UltrasonicProcessData::Reading reading;
        QVERIFY(UltrasonicProcessData::bDecodeExactCodes(answer, false, &reading));
        QCOMPARE(reading.eKind, kind);
        QCOMPARE(reading.dValue, value);
        QCOMPARE(int(reading.nStatus), int(quint8(answer.at(7))));
        QVERIFY(!UltrasonicProcessData::bDecodeExactCodes(answer.left(7), false, &reading));
    }

    void objectData_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("inch");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QList<ObjectKind>>("kinds");
        QTest::addColumn<QList<double>>("distances");
        QTest::addColumn<QList<int>>("seconds");
        // header, 2 spare bytes, selected object, 4 distances, 4 second values
        const QByteArray full = hex("15 40 27 00 00 01 01 F4 03 20 FF FF 7F FC 00 50 00 30 FF FF 00 07");
        QTest::newRow("four objects") << full << false << 1
                                      << QList<ObjectKind>{ObjectKind::Value, ObjectKind::Value, ObjectKind::Value,
                                                           ObjectKind::NoData}
                                      << QList<double>{500.0, 800.0, 0.0, 32764.0} << QList<int>{80, 48, 0, 7};
        QTest::newRow("codes") << hex("15 40 27 00 00 09 80 08 7F F8 7F FC 00 01 00 00 00 00 00 00 00 00") << false << 9
                               << QList<ObjectKind>{ObjectKind::TooClose, ObjectKind::TooFar, ObjectKind::NoData,
                                                    ObjectKind::Value}
                               << QList<double>{32776.0, 32760.0, 32764.0, 1.0} << QList<int>{0, 0, 0, 0};
        // 21 bytes: the fourth second value is the one byte there is.
        QTest::newRow("21 bytes") << full.left(21) << false << 1
                                  << QList<ObjectKind>{ObjectKind::Value, ObjectKind::Value, ObjectKind::Value,
                                                       ObjectKind::NoData}
                                  << QList<double>{500.0, 800.0, 0.0, 32764.0} << QList<int>{80, 48, 0, 0};
        QTest::newRow("inch") << hex("15 40 27 00 00 00 00 FE 01 FC 00 00 00 00 00 00 00 00 00 00 00 00") << true << 0
                              << QList<ObjectKind>{ObjectKind::Value, ObjectKind::Value, ObjectKind::Value,
                                                   ObjectKind::Value}
                              << QList<double>{254 * 0.03937007874015748, 508 * 0.03937007874015748, 0.0, 0.0}
                              << QList<int>{0, 0, 0, 0};
    }
    void objectData()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, inch);
        QFETCH(int, selected);
        QFETCH(QList<ObjectKind>, kinds);
        QFETCH(QList<double>, distances);
        QFETCH(QList<int>, seconds);
        UltrasonicObjectData::Reading reading;
        QVERIFY(UltrasonicObjectData::bDecode(answer, inch, &reading));
        QCOMPARE(reading.nSelected, selected);
        QCOMPARE(reading.oObjects.size(), 4);
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(reading.oObjects.at(k).eKind, kinds.at(k));
            QCOMPARE(reading.oObjects.at(k).dDistance, distances.at(k));
            QCOMPARE(reading.oObjects.at(k).nSecond, seconds.at(k));
        }
    }
    void objectDataTooShort()
    {
        UltrasonicObjectData::Reading reading;
        QVERIFY(!UltrasonicObjectData::bDecode(hex("13 40 27 00 00 01 01 F4 03 20 FF FF 7F FC 00 50 00 30 FF FF"),
                                               false, &reading));
    }
    // An object's distance as the observation dock shows it, in the program's language.
    void objectTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<ObjectKind>("kind");
        QTest::addColumn<double>("distance");
        QTest::addColumn<QString>("text");
        QTest::newRow("value") << "en_US" << ObjectKind::Value << 500.0 << "500.0 mm";
        QTest::newRow("fraction") << "en_US" << ObjectKind::Value << 19.685 << "19.7 mm";
        QTest::newRow("too close") << "en_US" << ObjectKind::TooClose << 0.0 << "Object too close";
        QTest::newRow("too far") << "en_US" << ObjectKind::TooFar << 0.0 << "Object too far";
        QTest::newRow("no data") << "en_US" << ObjectKind::NoData << 0.0 << " No data";
        QTest::newRow("value in German") << "de_DE" << ObjectKind::Value << 500.0 << "500,0 mm";
        QTest::newRow("fraction in German") << "de_DE" << ObjectKind::Value << 19.685 << "19,7 mm";
        QTest::newRow("no group separator") << "en_US" << ObjectKind::Value << 2500.25 << "2500.3 mm";
    }
    void objectTexts()
    {
        QFETCH(QString, language);
        QFETCH(ObjectKind, kind);
        QFETCH(double, distance);
        QFETCH(QString, text);
        QLocale::setDefault(QLocale(language));
        UltrasonicObjectData::Object object;
        object.eKind = kind;
        object.dDistance = distance;
        const QString shown = UltrasonicObjectData::oDistanceText(object, QStringLiteral(" mm"));
        QLocale::setDefault(QLocale::c());
        QCOMPARE(shown, text);
    }

    void crashCounter_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<int>("counter");
        QTest::newRow("counter") << hex("04 40 27 00 07") << true << 7;
        QTest::newRow("large counter") << hex("04 40 27 12 34") << true << 0x1234;
        QTest::newRow("index not available") << hex("04 76 A7 80 11") << false << -1;
        QTest::newRow("temporarily unavailable") << hex("04 57 A7 80 20") << false << -1;
        QTest::newRow("error in a value answer") << hex("04 40 27 80 11") << false << -1;
        QTest::newRow("too short") << hex("03 40 27 05") << false << -1;
        QTest::newRow("empty") << QByteArray() << false << -1;
    }
    void crashCounter()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, taken);
        QFETCH(int, counter);
        int value = -1;
        QCOMPARE(UltrasonicObjectData::bCrashCounter(answer, &value), taken);
        QCOMPARE(value, counter);
    }
};

QTEST_MAIN(tst_ultrasonic_answers)
#include "tst_ultrasonic_answers.moc"
