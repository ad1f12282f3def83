// The device behind the master against a catalogue entry, by the device search's rule: its
// product name is the entry's identifier, or its device bytes carry the entry's group and type.
#include "plugins/framework/iolink/IoLinkIdentity.h"

#include <QtTest>

#include <boost/property_tree/ptree.hpp>

using CorvelSensorPlugin::Core::IoLinkIdentity;

namespace {

boost::property_tree::ptree entry(const char* id, const char* group, const char* type)
{
    boost::property_tree::ptree tree;
    tree.put("id", id);
    tree.put("group", group);
    tree.put("type", type);
    return tree;
}

} // namespace

class TestIoLinkIdentity : public QObject
{
    Q_OBJECT
private slots:
    void deviceBytesFrame()
    {
        QCOMPARE(QByteArray::fromStdString(IoLinkIdentity::oDeviceBytesFrame()).toHex(' '), QByteArray("03 62 12 34"));
    }
    void named_data()
    {
        QTest::addColumn<QString>("productName");
        QTest::addColumn<bool>("named");
        QTest::newRow("the identifier") << "VXL 50-T" << true;
        QTest::newRow("blanks around it") << " VXL 50-T " << true;
        QTest::newRow("another model") << "VXL 80-T" << false;
        QTest::newRow("a part of it") << "VXL 50" << false;
        QTest::newRow("nothing") << "" << false;
    }
    void named()
    {
        QFETCH(QString, productName);
        QTEST(IoLinkIdentity::bNamed(entry("VXL 50-T", "47", "1"), productName), "named");
        QVERIFY(!IoLinkIdentity::bNamed(entry("", "47", "1"), QString()));
    }
    void sameKind_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("same");
        QTest::newRow("group and the second type") << QByteArray::fromHex("046212" "2f0207") << true;
        QTest::newRow("group and the first type") << QByteArray::fromHex("2f0100") << true;
        QTest::newRow("another type") << QByteArray::fromHex("046212" "2f0307") << false;
        QTest::newRow("another group") << QByteArray::fromHex("046212" "2e0207") << false;
        QTest::newRow("two bytes") << QByteArray::fromHex("2f02") << false;
        QTest::newRow("nothing") << QByteArray() << false;
    }
    void sameKind()
    {
        QFETCH(QByteArray, answer);
        QTEST(IoLinkIdentity::bSameKind(entry("VXL 50-T", "47", "1;2"), answer), "same");
        // An entry without a group is never the device's.
        QVERIFY(!IoLinkIdentity::bSameKind(entry("X", "", "1;2"), QByteArray::fromHex("000100")));
    }
};

QTEST_MAIN(TestIoLinkIdentity)
#include "tst_iolink_identity.moc"
