// A page of plain bit fields described by its layout table: page byte n at octet n + 4, every
// listed row read by its address's range in its own page byte (some page bytes never read), a row
// whose field value differs from its item's position, the group write composing CONFIG alone at
// its later octet, single edits in any page byte with exactly their width, the permanent marker
// of the table, and the index-0 check that passes a wide-id entry on the id found at connect.
#include "LayoutRow.h"
#include "plugins/framework/iolink/IoLinkMasterSequences.h"
#include "plugins/framework/recordwindow/RecordIdentity.h"
#include "plugins/framework/recordwindow/RecordImageDecoder.h"
#include "plugins/framework/recordwindow/RecordImageWriter.h"
#include "plugins/framework/recordwindow/RecordLayout.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

using Field = RecordImageWriter::Field;
using Kind = RecordImageWriter::Kind;

RecordLayout layout()
{
    RecordLayout table;
    table.nPageStart = 4;
    table.bPlainPage = true;
    table.oUnreadSubIndexes = {1, 3};
    table.nPermanentMarker = 0x92;
    table.bConfig2Group = false;
    table.bCalibrationOctet = false;
    table.oValueCodes.insert(QStringLiteral("Range"), QMap<int, int>{{2, 3}});
    return table;
}

const QMap<QString, QString> kAddresses{{"Mode", "1;2;1;1.0"},   {"Lock", "1;2;1;2.2"},   {"Range", "1;2;1;4.3"},
                                        {"Gain", "1;2;1;7.5"},   {"Delay", "1;0;1;7.6"},  {"Fast", "1;5;1;0.0"},
                                        {"Hidden", "1;3;1;0.0"}, {"Other", "1;1;1;0.0"}};
const QMap<QString, QStringList> kItems{{"Mode", {"M0", "M1", "M2", "M3"}}, {"Lock", {"Off", "On"}},
                                        {"Range", {"R0", "R1", "R2"}},      {"Gain", {"G0", "G1", "G2"}},
                                        {"Delay", {"D0", "D1", "D2", "D3"}}, {"Fast", {"No", "Yes"}},
                                        {"Hidden", {"H0", "H1"}},           {"Other", {"O0", "O1"}}};

// Page bytes 0 0x01 (delay 1), 1 0xFF, 2 0x5A (mode 1, lock 0, range 3, gain 2), 3 0xFF, 4 the
// counter 7, 5 0x80 (fast); serial 12345.
QByteArray page(int config = 0x5A)
{
    QByteArray bytes = IoLinkMasterSequences::oHex("13 43 A7 00 01 FF 00 FF 07 80 00 00 00 00 00 00 00 30 39 00");
    bytes[6] = char(config);
    return bytes;
}

Field row(const char* id, int value)
{
    return oLayoutRow(kAddresses, id, value);
}

} // namespace

class tst_record_plain_page : public QObject
{
    Q_OBJECT

private slots:
    void decodes_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("text");
        QTest::newRow("two bits from bit 7") << "Mode" << "M1";
        QTest::newRow("one bit") << "Lock" << "Off";
        QTest::newRow("field value 3 is the third item") << "Range" << "R2";
        QTest::newRow("three bits to bit 0") << "Gain" << "G2";
        QTest::newRow("page byte 0") << "Delay" << "D1";
        QTest::newRow("page byte 5") << "Fast" << "Yes";
        QTest::newRow("write counter") << "WriteCounter" << "7";
        QTest::newRow("serial number") << "SerialNumber" << "12345";
    }
    void decodes()
    {
        QFETCH(QString, id);
        const RecordImageDecoder::Result result = RecordImageDecoder(layout(), kAddresses, kItems).oDecode(page(), false);
        QVERIFY(result.bDecoded);
        QTEST(result.oValues.value(id).toString(), "text");
        // Page bytes the table leaves unread give nothing.
        QVERIFY(!result.oValues.contains(QStringLiteral("Hidden")));
        QVERIFY(!result.oValues.contains(QStringLiteral("Other")));
    }

    // The group write composes CONFIG alone (the device keeps every other octet), at octet 6.
    void assemblesConfigAlone()
    {
        const RecordImageWriter writer(layout(), RecordImageWriter::Device());
        RecordImageWriter::Groups groups;
        QString error;
        QVERIFY(writer.bAssemble({row("Delay", 3), row("Fast", 0), row("Gain", 1), row("Lock", 1), row("Mode", 1), row("Range", 2)},
                                 &groups, &error));
        QCOMPARE(groups.nConfig, 0x40 | 0x20 | 0x18 | 0x01);
        QCOMPARE(groups.nConfig2, -1);
        QCOMPARE(groups.nSwdist, -1);
        QCOMPARE(groups.nTiming, -1);
        QByteArray bytes = page();
        writer.vApplyGroups(&bytes, groups, layout().nPermanentMarker);
        QByteArray wanted = page(0x79);
        wanted[19] = char(0x92);
        QCOMPARE(bytes.toHex(' '), wanted.toHex(' '));
        // A value wider than its field refuses the whole write.
        QVERIFY(!writer.bAssemble({row("Mode", 4)}, &groups, &error));
        QVERIFY(error.contains(QStringLiteral("Mode")));
    }

    // A single edit patches its own page byte with exactly its width; a value that does not fit
    // leaves the page as it was; a number is no field of the page.
    void patches_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<int>("octet");
        QTest::addColumn<int>("wanted");
        QTest::newRow("lock on") << "Lock" << 1 << int(Kind::List) << true << 6 << 0x7A;
        QTest::newRow("third range as 3") << "Range" << 2 << int(Kind::List) << true << 6 << 0x5A;
        QTest::newRow("first range") << "Range" << 0 << int(Kind::List) << true << 6 << 0x42;
        QTest::newRow("page byte 0") << "Delay" << 2 << int(Kind::List) << true << 4 << 0x02;
        QTest::newRow("page byte 5") << "Fast" << 0 << int(Kind::List) << true << 9 << 0x00;
        QTest::newRow("4 in two bits") << "Mode" << 4 << int(Kind::List) << false << 6 << 0x5A;
        QTest::newRow("8 in three bits") << "Gain" << 8 << int(Kind::List) << false << 6 << 0x5A;
        QTest::newRow("a number") << "Mode" << 200 << int(Kind::Number) << true << 6 << 0x5A;
    }
    void patches()
    {
        QFETCH(QString, id);
        QFETCH(int, value);
        QFETCH(int, kind);
        QFETCH(int, octet);
        Field field = row(id.toLatin1().constData(), value);
        field.eKind = Kind(kind);
        QByteArray bytes = page();
        QString error;
        QTEST(RecordImageWriter(layout(), RecordImageWriter::Device()).bPatch(&bytes, field, &error), "fits");
        QTEST(int(quint8(bytes.at(octet))), "wanted");
        QCOMPARE(error.isEmpty(), bool(QTest::currentDataTag() != QByteArray("4 in two bits")
                                         && QTest::currentDataTag() != QByteArray("8 in three bits")));
    }

    // The item of a field value and back, by the table's codes.
    void valueCodes()
    {
        const RecordLayout table = layout();
        QCOMPARE(table.nFieldValue(QStringLiteral("Range"), 2), 3);
        QCOMPARE(table.nFieldValue(QStringLiteral("Range"), 1), 1);
        QCOMPARE(table.nItemPosition(QStringLiteral("Range"), 3), 2);
        QCOMPARE(table.nItemPosition(QStringLiteral("Mode"), 3), 3);
        QCOMPARE(table.nPageOctet(15), 19);
        QCOMPARE(table.nPageOctet(16), -1);
    }

    // A wide-id entry passes the index-0 check on the id its connect found, whatever the page
    // holds, when the entry says so; otherwise on the page's bytes 3 to 5.
    void pageCheckByStoredId_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<qint64>("deviceId");
        QTest::addColumn<bool>("passes");
        QTest::newRow("stored id equal") << true << qint64(300) << true;
        QTest::newRow("stored id other") << true << qint64(301) << false;
        QTest::newRow("page bytes") << false << qint64(300) << false;
    }
    void pageCheckByStoredId()
    {
        QFETCH(bool, stored);
        QFETCH(qint64, deviceId);
        RecordIdentity::Entry entry;
        entry.nGroup = 99;
        entry.oTypes = {2};
        entry.nIdd3 = 300;
        entry.bWideIds = true;
        entry.bPageByStoredId = stored;
        const QByteArray answer = IoLinkMasterSequences::oHex("0F 40 A7 00 00 00 00 00 00 00 00 00 00 63 02 2C");
        QTEST(RecordIdentity::eCheckPage(answer, entry, deviceId) == RecordIdentity::Verdict::Match, "passes");
    }
};

QTEST_MAIN(tst_record_plain_page)
#include "tst_record_plain_page.moc"
