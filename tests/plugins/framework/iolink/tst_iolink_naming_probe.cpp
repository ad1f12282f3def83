// The rules of the master probe that names a device by its product name or its identification
// bytes: the NUL pass, the product-name table with its refinements, and the bytes' record.
#include "morlix/SensorBasic.h"
#include "plugins/framework/iolink/IoLinkNamingProbe.h"

#include <QTest>

using CorvelSensorPlugin::Core::IoLinkNamingProbe;
using Refinement = IoLinkNamingProbe::Refinement;

namespace {

std::string bytes(const QByteArray& hex)
{
    return QByteArray::fromHex(hex).toStdString();
}

const std::vector<IoLinkNamingProbe::NameRow>& rows()
{
    static const std::vector<IoLinkNamingProbe::NameRow> table{
        {"AB 2", {"AB2", "AB2M"}, Refinement::LastIsFour},
        {"CD-", {"CD0", "CD1", "CD2"}, Refinement::FifthCharacter},
        {"EF", {"EF1", "EF2"}, Refinement::ProductIdBelowFour},
        {"GH 1", {"GH1"}},
        {"GH", {"GH"}},
    };
    return table;
}

} // namespace

class TestIoLinkNamingProbe : public QObject
{
    Q_OBJECT
private slots:
    void withoutNul_data();
    void withoutNul();
    void identifier_data();
    void identifier();
    void bytesRecord_data();
    void bytesRecord();
    void frames();
    void nullDevice();
};

void TestIoLinkNamingProbe::withoutNul_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QByteArray>("kept");
    QTest::newRow("none") << QByteArray("414243") << QByteArray("414243");
    QTest::newRow("one") << QByteArray("410042") << QByteArray("4142");
    QTest::newRow("two in a row: one stays") << QByteArray("41000042") << QByteArray("410042");
    QTest::newRow("three in a row") << QByteArray("4100000042") << QByteArray("410042");
    QTest::newRow("last") << QByteArray("4100") << QByteArray("41");
}

void TestIoLinkNamingProbe::withoutNul()
{
    QFETCH(QByteArray, answer);
    QFETCH(QByteArray, kept);
    QCOMPARE(QByteArray::fromStdString(IoLinkNamingProbe::oWithoutNul(bytes(answer))).toHex(), kept);
}

void TestIoLinkNamingProbe::identifier_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("productId");
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<bool>("asked");  // the product ID was read
    QTest::newRow("last not 4") << "AB 2-X3" << "" << "AB2" << false;
    QTest::newRow("last 4") << "AB 2-X4" << "" << "AB2M" << false;
    QTest::newRow("fifth 0") << "CD-X0 long" << "" << "CD0" << false;
    QTest::newRow("fifth 2") << "CD-X2" << "" << "CD2" << false;
    QTest::newRow("fifth 3: none") << "CD-X3" << "" << "" << false;
    QTest::newRow("short name: none") << "CD-" << "" << "" << false;
    QTest::newRow("product ID 03") << "EF 100" << "P-1003" << "EF1" << true;
    QTest::newRow("product ID 04") << "EF 100" << "P-1004" << "EF2" << true;
    QTest::newRow("product ID 10") << "EF 100" << "P-10" << "EF2" << true;
    QTest::newRow("product ID not digits") << "EF 100" << "P-1xy" << "EF1" << true;
    QTest::newRow("earlier row wins") << "GH 12" << "" << "GH1" << false;
    QTest::newRow("later row") << "GH 22" << "" << "GH" << false;
    QTest::newRow("case-sensitive") << "gh 12" << "" << "gh 12" << false;
    QTest::newRow("no row: the name") << "XY 9" << "" << "XY 9" << false;
}

void TestIoLinkNamingProbe::identifier()
{
    QFETCH(QString, name);
    QFETCH(QString, productId);
    QFETCH(QString, identifier);
    QFETCH(bool, asked);
    bool read = false;
    const std::string id = IoLinkNamingProbe::oIdentifier(rows(), name.toStdString(), [&] {
        read = true;
        return productId.toStdString();
    });
    QCOMPARE(QString::fromStdString(id), identifier);
    QCOMPARE(read, asked);
}

void TestIoLinkNamingProbe::bytesRecord_data()
{
    QTest::addColumn<QByteArray>("vendor");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("record");  // group|type|firmware|maker
    QTest::newRow("group, type, firmware") << QByteArray("04400057") << QByteArray("0762B42F0101") << "47|1|1|VARNHOLT SENSOR";
    QTest::newRow("another maker") << QByteArray("04400011") << QByteArray("0762B42F0101") << "47|1|1|UNKNOWN SENSOR";
    // Zero bytes are values: a group byte of 0 with a type of its own list stays.
    QTest::newRow("group 0, type 4, six bytes") << QByteArray("04400057") << QByteArray("0662B4000400") << "0|4|0|VARNHOLT SENSOR";
    QTest::newRow("group 0, type 4 in the last three") << QByteArray("") << QByteArray("0762B400000409") << "0|4|9|UNKNOWN SENSOR";
    QTest::newRow("group 0, type 5") << QByteArray("") << QByteArray("0762B400000509") << "99|88|5|UNKNOWN SENSOR";
    QTest::newRow("short answer") << QByteArray("") << QByteArray("0362B41203") << "18|3|0|UNKNOWN SENSOR";
    QTest::newRow("nothing: unknown device") << QByteArray("") << QByteArray("") << "99|88|0|UNKNOWN SENSOR";
}

void TestIoLinkNamingProbe::bytesRecord()
{
    QFETCH(QByteArray, vendor);
    QFETCH(QByteArray, answer);
    QFETCH(QString, record);
    const Morlix::SensorBasic found = IoLinkNamingProbe::oBytesRecord(bytes(vendor), bytes(answer));
    QCOMPARE(QString::fromStdString(found.customDescription()), QStringLiteral("ioLinkResponse"));
    QCOMPARE(QStringLiteral("%1|%2|%3|%4")
                 .arg(found.group())
                 .arg(found.type().front())
                 .arg(found.firmwareVersion().front())
                 .arg(QString::fromStdString(found.isSensorVarnholt())),
             record);
}

void TestIoLinkNamingProbe::frames()
{
    auto hex = [](const std::vector<IoLinkNamingProbe::Step>& steps) {
        QStringList out;
        for (const IoLinkNamingProbe::Step& step : steps)
            out << QString::fromLatin1(QByteArray::fromStdString(step.oFrame).toHex(' ')) + QLatin1Char('/')
                       + QString::number(step.nWaitMs);
        return out;
    };
    QCOMPARE(hex(IoLinkNamingProbe::oStart()), QStringList({"03 51 12 01/50", "04 73 11 09 03/50", "04 70 11 01 01/50"}));
    QCOMPARE(hex(IoLinkNamingProbe::oSetUp()).size(), 9);
    QCOMPARE(hex(IoLinkNamingProbe::oSetUp()).last(), QStringLiteral("02 70 22/80"));
    const QStringList vendor = hex(IoLinkNamingProbe::oNameRead(0x10, 500));
    QCOMPARE(vendor.size(), 17);
    QCOMPARE(vendor.first(), QStringLiteral("05 76 26 10 00 00/500"));
    QCOMPARE(vendor.at(15), QStringLiteral("02 70 22/20"));
    QCOMPARE(vendor.last(), QStringLiteral("02 73 27/550"));
    QCOMPARE(hex(IoLinkNamingProbe::oNameRead(0x12, 400)).first(), QStringLiteral("05 57 26 12 00 00/400"));
    QCOMPARE(hex(IoLinkNamingProbe::oProductIdRead()),
             QStringList({"05 46 26 13 00 00/50", "02 70 22/80", "02 70 22/100", "02 73 27/150"}));
    QCOMPARE(hex(IoLinkNamingProbe::oIdentificationBytes()), QStringList({"03 40 12 33/100", "03 62 12 34/100"}));
}

void TestIoLinkNamingProbe::nullDevice()
{
    bool master = true;
    QVERIFY(!IoLinkNamingProbe::poScan(nullptr, rows(), &master));
    QVERIFY(!master);
}

QTEST_MAIN(TestIoLinkNamingProbe)
#include "tst_iolink_naming_probe.moc"
