// The parameter record's image into tree values: the serial number and write counter, the octets
// the addresses name with the families' rules, and what a short or foreign image leaves alone.
#include "plugins/framework/recordwindow/RecordImageDecoder.h"
#include "plugins/framework/recordwindow/RecordStatusWord.h"
#include "GroupFamilies.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;
using Values = QMap<QString, QVariant>;

namespace {
// A record image: 13 cc 27 00 and the 16 octets of the record.
QByteArray image(const char* record)
{
    return QByteArray::fromHex("13cc2700") + QByteArray::fromHex(record);
}

const QMap<QString, QString> kAddresses = oRecordAddresses();
const QMap<QString, QStringList> kItems = oRecordItems();
} // namespace

class tst_record_image_decoder : public QObject
{
    Q_OBJECT

private slots:
    // CONFIG_2 = 0x26 (0010 0110), CONFIG = 0x10, SWDIST = 0x64 (0110 0100), TIMING = 0x41,
    // counter 7, calibration 0x2A, serial 00 00 30 39, write mode 94.
    void decodes_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<Values>("wanted");
        const Values common{{"SerialNumber", "12345"}, {"WriteCounter", "7"}, {"Hysteresis", "Large"}, {"Speed", "Fast"}};
        Values quenna = common;
        quenna.insert("ThresholdPercentage", "30 %");
        quenna.insert("LastTeachState", "Failed");
        quenna.insert("TeachMode", "Dynamic");
        quenna.insert("PinFunctionA2", "Out");  // bit 7
        quenna.insert("SwitchingPoint", 100);
        quenna.insert("TeachLocked", 100);
        quenna.insert("CalRegistry", 42);
        QTest::newRow("Quenna") << QStringLiteral("Quenna") << quenna;
        Values ulvar16 = common;
        ulvar16.insert("SwitchingPoint", 100);
        ulvar16.insert("TeachLocked", 100);
        ulvar16.insert("CalRegistry", 42);
        QTest::newRow("Ulvar16: no sub-index 1") << QStringLiteral("Ulvar16") << ulvar16;
        // Sub-index 1 by its ranges, except the teach mode (bit 0) and the pin-2 function (bits 4
        // and 3); of SWDIST only the teach lock (bit 6); no calibration register.
        Values lirva = common;
        lirva.insert("ThresholdPercentage", "");  // range 7.4: 0110, beyond the list
        lirva.insert("LastTeachState", "1");
        lirva.insert("TeachMode", "Static");
        lirva.insert("PinFunctionA2", "Out");
        lirva.insert("TeachLocked", "Locked");
        QTest::newRow("Lirva") << QStringLiteral("Lirva") << lirva;
    }
    void decodes()
    {
        QFETCH(QString, rules);
        QFETCH(Values, wanted);
        const RecordImageDecoder decoder(groupFamily(rules).oLayout, kAddresses, kItems);
        const RecordImageDecoder::Result result =
            decoder.oDecode(image("26106441070000 2a000000 00003039 94"), false);
        QVERIFY(result.bDecoded);
        QCOMPARE(result.oValues, wanted);
    }

    // Only the write counter; nothing from an empty, foreign or short image; an item beyond the
    // list is an empty text.
    void whatIsLeftAlone()
    {
        const RecordImageDecoder decoder(groupFamily(QStringLiteral("Quenna")).oLayout, kAddresses, kItems);
        const QByteArray full = image("26106441070000 2a000000 00003039 94");
        QCOMPARE(decoder.oDecode(full, true).oValues, (Values{{"WriteCounter", "7"}}));
        QVERIFY(!decoder.oDecode(QByteArray(), false).bDecoded);
        QVERIFY(decoder.oDecode(QByteArray::fromHex("03cc2711"), false).oValues.isEmpty());
        QVERIFY(decoder.oDecode(QByteArray::fromHex("13cc2700"), false).oValues.isEmpty());
        // Up to CONFIG_2 only: its values, nothing of the octets beyond.
        const Values shortened = decoder.oDecode(QByteArray::fromHex("13cc270026"), false).oValues;
        QVERIFY(shortened.contains("TeachMode"));
        QVERIFY(!shortened.contains("SwitchingPoint") && !shortened.contains("SerialNumber"));
        // 0xF0: item 15 of a list of three.
        QCOMPARE(decoder.oDecode(image("F0106441070000 2a000000 00003039 94"), false).oValues.value("ThresholdPercentage"),
                 QVariant(QString()));
    }

    void bits()
    {
        QCOMPARE(RecordImageDecoder::nBits(0x26, 0, 4), 2);
        QCOMPARE(RecordImageDecoder::nBits(0x26, 5, 1), 1);
        QCOMPARE(RecordImageDecoder::nBits(0x26, 6, 2), 2);
        QCOMPARE(RecordImageDecoder::nBits(0x80, 0, 1), 1);
    }

    // The poll word: value byte and status bits; the pin-2 row by function and warning.
    void statusWord()
    {
        const QList<RecordStatusWord::Bit> table{{7, 2, "Busy", "b.svg", "OK", "ok.svg", false},
                                                 {6, 7, "Too high", "t.svg", "OK", "tok.svg", true},
                                                 {0, 1, "On", "on.svg", "Off", "off.svg", false}};
        QCOMPARE(RecordStatusWord::nWord(QByteArray::fromHex("0673220100") + QByteArray::fromHex("7F40")), 0x7F40);
        QCOMPARE(RecordStatusWord::nWord(QByteArray::fromHex("0373227F40")), -1);
        bool warning = false;
        const QList<RecordStatusWord::Row> rows = RecordStatusWord::oRows(0x7F40, table, &warning);
        QVERIFY(warning);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0).oText, QStringLiteral("OK"));
        QCOMPARE(rows.at(1).nRow, 7);
        QCOMPARE(rows.at(1).oText, QStringLiteral("Too high"));
        QCOMPARE(rows.at(2).oText, QStringLiteral("Off"));
        QCOMPARE(RecordStatusWord::oPinA2Row(1, true).oText, QStringLiteral("On"));
        QCOMPARE(RecordStatusWord::oPinA2Row(2, true).oText, QStringLiteral("Off"));
        QCOMPARE(RecordStatusWord::oPinA2Row(2, false).oText, QStringLiteral("On"));
        QCOMPARE(RecordStatusWord::oPinA2Row(0, true).oText, QStringLiteral(" "));
    }
};

QTEST_MAIN(tst_record_image_decoder)
#include "tst_record_image_decoder.moc"
