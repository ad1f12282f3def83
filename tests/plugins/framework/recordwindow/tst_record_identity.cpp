// The device behind the master against the window's catalogue entry: the identification answer
// picks the device sub-entry by its id, and the index-0 page repeats the check.
#include "plugins/framework/recordwindow/RecordIdentity.h"

#include <QtTest>
#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <sstream>

using namespace CorvelSensorPlugin::Core;
using Verdict = RecordIdentity::Verdict;

Q_DECLARE_METATYPE(Verdict)

namespace {
boost::property_tree::ptree entry(const char* sensors)
{
    std::istringstream xml(std::string("<sensor><name>X</name>") + sensors + "</sensor>");
    boost::property_tree::ptree tree;
    boost::property_tree::read_xml(xml, tree, boost::property_tree::xml_parser::trim_whitespace);
    return tree.get_child("sensor");
}

const char* kSensors = "<sensors>"
                       "<sensor><ID3>11</ID3><name>first</name><treeGui>default</treeGui></sensor>"
                       "<sensor><ID3>12</ID3><name>second</name><treeGui>basicNessa</treeGui>"
                       "<resetValues><CONFIG>3</CONFIG><SWDIST>100</SWDIST></resetValues><maxValue>200</maxValue></sensor>"
                       "<sensor><ID3>12</ID3><name>third</name></sensor>"
                       "<sensor><ID3>258</ID3><name>wide</name></sensor>"
                       "<sensor><ID3>0259</ID3><name>padded</name></sensor>"
                       "</sensors>";
} // namespace

class tst_record_identity : public QObject
{
    Q_OBJECT

private slots:
    void identify_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("group");
        QTest::addColumn<bool>("wide");
        QTest::addColumn<Verdict>("verdict");
        QTest::addColumn<qint64>("device");
        QTest::addColumn<QString>("name");
        // Group 5, types 1 and 2; the first sub-entry of an id wins.
        QTest::newRow("second sub-entry") << QByteArray::fromHex("066212340005020C") << 5 << false << Verdict::Match
                                          << qint64(12) << "second";
        QTest::newRow("other group") << QByteArray::fromHex("066212340006020C") << 5 << false << Verdict::GroupMismatch
                                     << qint64(12) << "";
        QTest::newRow("other type") << QByteArray::fromHex("066212340005030C") << 5 << false << Verdict::TypeMismatch
                                    << qint64(12) << "";
        QTest::newRow("unknown id") << QByteArray::fromHex("066212340005010D") << 5 << false << Verdict::NoSubEntry
                                    << qint64(13) << "";
        QTest::newRow("no answer: zeros") << QByteArray() << 5 << false << Verdict::GroupMismatch << qint64(0) << "";
        // Group 99 of a family with wide ids: bytes 3 to 5 against IDD3 258, the exact text.
        QTest::newRow("wide id") << QByteArray::fromHex("0662120001020000") << 99 << true << Verdict::Match
                                 << qint64(258) << "wide";
        QTest::newRow("wide id, padded text") << QByteArray::fromHex("0662120001030000") << 99 << true
                                              << Verdict::NoSubEntry << qint64(259) << "";
        QTest::newRow("group 99 without wide ids") << QByteArray::fromHex("066212340063010C") << 99 << false
                                                   << Verdict::Match << qint64(12) << "second";
    }
    void identify()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, group);
        QFETCH(bool, wide);
        QFETCH(Verdict, verdict);
        QFETCH(qint64, device);
        QFETCH(QString, name);
        RecordIdentity::Entry wanted;
        wanted.nGroup = group;
        wanted.oTypes = {1, 2};
        wanted.nIdd3 = wide && answer.endsWith(QByteArray::fromHex("030000")) ? 259 : 258;
        wanted.bWideIds = wide;
        qint64 id = -1;
        QMap<QString, QString> configuration;
        QCOMPARE(RecordIdentity::eIdentify(answer, wanted, entry(kSensors), &id, &configuration), verdict);
        QCOMPARE(id, device);
        QCOMPARE(configuration.value("name"), name);
        if (name == QLatin1String("second")) {
            QCOMPARE(configuration.value("treeGui"), QStringLiteral("basicNessa"));
            QCOMPARE(configuration.value("CONFIG"), QStringLiteral("3"));
            QCOMPARE(configuration.value("SWDIST"), QStringLiteral("100"));
            QCOMPARE(configuration.value("TIMING"), QString());
            QCOMPARE(configuration.value("maxValue"), QStringLiteral("200"));
        }
    }

    void withoutSensors()
    {
        RecordIdentity::Entry wanted;
        wanted.nGroup = 5;
        wanted.oTypes = {1};
        qint64 id = -1;
        QMap<QString, QString> configuration;
        QCOMPARE(RecordIdentity::eIdentify(QByteArray::fromHex("0005010C"), wanted, entry(""), &id, &configuration),
                 Verdict::NoSensors);
    }

    // The index-0 page: group at byte 13 (0 passes), type and id only where the answer has them.
    void page_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<Verdict>("verdict");
        const QByteArray head = QByteArray::fromHex("10732700000000000000000000");
        QCOMPARE(head.size(), 13);
        QTest::newRow("same") << head + QByteArray::fromHex("05010C") << Verdict::Match;
        QTest::newRow("group 0") << head + QByteArray::fromHex("00010C") << Verdict::Match;
        QTest::newRow("other group") << head + QByteArray::fromHex("06010C") << Verdict::GroupMismatch;
        QTest::newRow("other type") << head + QByteArray::fromHex("05030C") << Verdict::TypeMismatch;
        QTest::newRow("other id") << head + QByteArray::fromHex("05010D") << Verdict::DeviceMismatch;
        QTest::newRow("14 bytes: group only") << head + QByteArray::fromHex("05") << Verdict::Match;
        QTest::newRow("8 bytes") << head.left(8) << Verdict::Match;
    }
    void page()
    {
        QFETCH(QByteArray, page);
        QFETCH(Verdict, verdict);
        RecordIdentity::Entry wanted;
        wanted.nGroup = 5;
        wanted.oTypes = {1, 2};
        QCOMPARE(RecordIdentity::eCheckPage(page, wanted, 12), verdict);
    }
};

QTEST_MAIN(tst_record_identity)
#include "tst_record_identity.moc"
