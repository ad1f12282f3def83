// Records of several values in one IO-Link index: the bytes written for the members' values, the
// values a read gives, and what is refused (a value that does not fit, a fraction the scale does
// not hold, a text over its field) or left undecoded (a short read).
#include "plugins/framework/iolink/IoLinkFrame.h"
#include "plugins/framework/iolink/IoLinkRecordLayout.h"

#include <QtTest>

using CorvelSensorPlugin::Core::IoLinkRecordLayout;
using Field = IoLinkRecordLayout::Field;
using Record = IoLinkRecordLayout::Record;

namespace {

Field number(const char* id, int offset, int bytes, double scale = 0.0)
{
    return Field::oNumber(id, offset, bytes, scale);
}

// A window of two tenths (16 bits each), a choice with its own codes, a choice sent one up and
// a text of 4 bytes.
Record testRecord()
{
    Record record;
    record.oReadLead = QStringLiteral("Low");
    record.oWriteLead = QStringLiteral("Mode");
    record.nDataBytes = 10;
    Field mode = number("Mode", 4, 1);
    mode.oToDevice = {{0, 0x02}, {1, 0x80}};
    mode.oFromDevice = {{0x02, 0}, {0x50, 1}, {0x80, 1}};
    Field reverse = number("Reverse", 5, 1);
    reverse.nBias = 1;
    Field text = number("Name", 6, 4);
    text.eKind = Field::Kind::Text;
    record.oFields = {number("Low", 0, 2, 0.1), number("High", 2, 2, 0.1), mode, reverse, text};
    return record;
}

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

} // namespace

class TestIoLinkRecordLayout : public QObject
{
    Q_OBJECT
private slots:
    void encodes_data();
    void encodes();
    void wholeWords();
    void decodes_data();
    void decodes();
    void findsRecordsAndLeads();
    void writeFrame();
};

void TestIoLinkRecordLayout::encodes_data()
{
    QTest::addColumn<QVariantMap>("values");
    QTest::addColumn<QByteArray>("data");  // empty: refused
    QTest::addColumn<QString>("reason");
    const QVariantMap plain{{"Low", 12.3}, {"High", 50.0}, {"Mode", 0}, {"Reverse", 0}, {"Name", "ab"}};
    QTest::newRow("tenths, codes, bias, text") << plain << hex("007b01f40201" "61620000") << "";
    QVariantMap values = plain;
    values["Mode"] = 1;
    values["Reverse"] = 1;
    QTest::newRow("the other codes") << values << hex("007b01f48002" "61620000") << "";
    values = plain;
    values["High"] = 6553.5;
    QTest::newRow("the largest field value") << values << hex("007bffff0201" "61620000") << "";
    values["High"] = 6553.6;
    QTest::newRow("one over 16 bits") << values << QByteArray() << "does not fit";
    values = plain;
    values["Low"] = 12.34;
    QTest::newRow("a fraction the tenths cannot hold") << values << QByteArray() << "not a multiple";
    values = plain;
    values["Low"] = -0.1;
    QTest::newRow("below zero") << values << QByteArray() << "does not fit";
    values = plain;
    values["Reverse"] = 255;
    QTest::newRow("a byte over 255 after the bias") << values << QByteArray() << "does not fit";
    values = plain;
    values["Name"] = QString::fromUtf8("abc\xc3\xa4");
    QTest::newRow("a text over its field in UTF-8") << values << QByteArray() << "takes 5 bytes";
    values["Name"] = QString::fromUtf8("ab\xc3\xa4");
    QTest::newRow("a text filling its field") << values << hex("007b01f40201" "6162c3a4") << "";
}

// Four-byte fields take and give the whole unsigned 32-bit range.
void TestIoLinkRecordLayout::wholeWords()
{
    const Field word = number("Word", 0, 4);
    quint32 device = 0;
    QString error;
    QVERIFY(IoLinkRecordLayout::bFieldNumber(word, QVariant(qint64(4294967295LL)), &device, &error));
    QCOMPARE(device, 0xFFFFFFFFu);
    QVERIFY(!IoLinkRecordLayout::bFieldNumber(word, QVariant(qint64(4294967296LL)), &device, &error));
    QCOMPARE(IoLinkRecordLayout::oFieldValue(word, 0xFFFFFFFFu).toLongLong(), 4294967295LL);
}

void TestIoLinkRecordLayout::encodes()
{
    QFETCH(QVariantMap, values);
    QFETCH(QByteArray, data);
    QFETCH(QString, reason);
    QByteArray encoded("untouched");
    QString error;
    const bool ok = IoLinkRecordLayout::bEncode(testRecord(), [&](const QString& id) { return values.value(id); },
                                                &encoded, &error);
    QCOMPARE(ok, !data.isEmpty());
    if (ok) {
        QCOMPARE(encoded.toHex(), data.toHex());
    } else {
        QCOMPARE(encoded, QByteArray("untouched"));
        QVERIFY2(error.contains(reason), qPrintable(error));
    }
}

void TestIoLinkRecordLayout::decodes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QVariantMap>("values");  // empty: nothing decoded
    QTest::newRow("as written") << hex("007b01f40201" "61620000")
                                << QVariantMap{{"Low", 12.3}, {"High", 50.0}, {"Mode", 0}, {"Reverse", 0}, {"Name", "ab"}};
    QTest::newRow("the device's other code for the second choice")
        << hex("0000ffff5002" "00000000")
        << QVariantMap{{"Low", 0.0}, {"High", 6553.5}, {"Mode", 1}, {"Reverse", 1}, {"Name", ""}};
    QTest::newRow("the code written for it") << hex("000000018002" "41000000")
                                             << QVariantMap{{"Low", 0.0}, {"High", 0.1}, {"Mode", 1}, {"Reverse", 1}, {"Name", "A"}};
    QTest::newRow("an unknown code as it is") << hex("000000000701" "41424344")
                                              << QVariantMap{{"Low", 0.0}, {"High", 0.0}, {"Mode", 7}, {"Reverse", 0}, {"Name", "ABCD"}};
    QTest::newRow("more bytes: the last ones") << hex("ffff" "007b01f40201" "61620000")
                                               << QVariantMap{{"Low", 12.3}, {"High", 50.0}, {"Mode", 0}, {"Reverse", 0}, {"Name", "ab"}};
    QTest::newRow("one byte short") << hex("007b01f40201" "616200") << QVariantMap();
    QTest::newRow("nothing") << QByteArray() << QVariantMap();
}

void TestIoLinkRecordLayout::decodes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QVariantMap, values);
    QMap<QString, QVariant> decoded;
    QCOMPARE(IoLinkRecordLayout::bDecode(testRecord(), bytes, &decoded), !values.isEmpty());
    QCOMPARE(decoded.keys(), values.keys());
    for (const QString& id : values.keys()) {
        if (values.value(id).type() == QVariant::Double)
            QVERIFY2(qAbs(decoded.value(id).toDouble() - values.value(id).toDouble()) < 1e-9, qPrintable(id));
        else
            QCOMPARE(decoded.value(id).toString(), values.value(id).toString());
    }
}

void TestIoLinkRecordLayout::findsRecordsAndLeads()
{
    Record other;
    other.oReadLead = other.oWriteLead = QStringLiteral("Alone");
    other.nDataBytes = 1;
    other.oFields = {number("Alone", 0, 1)};
    const IoLinkRecordLayout layout({testRecord(), other});
    QCOMPARE(layout.poRecordOf(QStringLiteral("High"))->oReadLead, QStringLiteral("Low"));
    QCOMPARE(layout.poRecordOf(QStringLiteral("Alone"))->nFrameSize(), 6);
    QCOMPARE(testRecord().nFrameSize(), 15);
    QVERIFY(!layout.poRecordOf(QStringLiteral("Nowhere")));
    QVERIFY(layout.bIsReadLead(QStringLiteral("Low")) && !layout.bIsReadLead(QStringLiteral("Mode")));
    QVERIFY(layout.bIsWriteLead(QStringLiteral("Mode")) && !layout.bIsWriteLead(QStringLiteral("Low")));
}

void TestIoLinkRecordLayout::writeFrame()
{
    using CorvelSensorPlugin::Core::IoLinkFrame;
    // A record of four bytes is the frame of a four-byte value at the same place.
    IoLinkFrame::Address address;
    address.nIndex = 67;
    address.nSubIndex = 0;
    address.nSize = 9;
    QCOMPARE(QByteArray::fromStdString(IoLinkFrame::oWriteRecord(address, hex("007b0384"))).toHex(' '),
             QByteArray("09 5b 24 43 00 00 00 7b 03 84"));
    // Longer records (beyond any number) count their bytes: the tags' 64 bytes at index 72.
    address.nIndex = 72;
    const std::string frame = IoLinkFrame::oWriteRecord(address, QByteArray(64, 'a'));
    QCOMPARE(int(frame.size()), 70);
    QCOMPARE(QByteArray::fromStdString(frame.substr(0, 1)).toHex(), QByteArray("45"));
    QCOMPARE(QByteArray::fromStdString(frame.substr(2, 4)).toHex(' '), QByteArray("24 48 00 00"));
}

QTEST_MAIN(TestIoLinkRecordLayout)
#include "tst_iolink_record_layout.moc"
