// Identification by the product name's first characters against the catalogue id.
#include "plugins/framework/iolink/IoLinkProductPrefix.h"

#include <QtTest>

using CorvelSensorPlugin::Core::IoLinkProductPrefix;

class TestIoLinkProductPrefix : public QObject
{
    Q_OBJECT

private slots:
    void matches_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("matches");
        QTest::newRow("same four, other rest") << "NCS2-XYZ" << "NCS2-RGB" << true;
        QTest::newRow("exactly four") << "NCS2" << "NCS2-RGB" << true;
        QTest::newRow("fourth differs") << "NCS3-RGB" << "NCS2-RGB" << false;
        QTest::newRow("too short") << "NC" << "NCS2-RGB" << false;
        QTest::newRow("three characters never reach four") << "NCS" << "NCS2-RGB" << false;
        QTest::newRow("id too short") << "NCS2-RGB" << "NCS" << false;
        QTest::newRow("case counts") << "ncs2-RGB" << "NCS2-RGB" << false;
    }
    void matches()
    {
        QFETCH(QString, name);
        QFETCH(QString, id);
        QFETCH(bool, matches);
        QCOMPARE(IoLinkProductPrefix::bMatches(name, id), matches);
    }

    // Characters 1, 3 and 4: the second names a variant of the same sensor.
    void matchesSkippingSecond_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("matches");
        QTest::newRow("same name") << "OBL300" << "OBL300" << true;
        QTest::newRow("second differs") << "OXL300" << "OBL300" << true;
        QTest::newRow("rest differs") << "OBL3-Z9" << "OBL300" << true;
        QTest::newRow("first differs") << "PBL300" << "OBL300" << false;
        QTest::newRow("third differs") << "OBM300" << "OBL300" << false;
        QTest::newRow("fourth differs") << "OBL400" << "OBL300" << false;
        QTest::newRow("three characters") << "OBL" << "OBL300" << false;
        QTest::newRow("id of three") << "OBL300" << "OBL" << false;
        QTest::newRow("empty") << "" << "OBL300" << false;
    }
    void matchesSkippingSecond()
    {
        QFETCH(QString, name);
        QFETCH(QString, id);
        QFETCH(bool, matches);
        QCOMPARE(IoLinkProductPrefix::bMatchesSkippingSecond(name, id), matches);
    }

    // The first four characters, a fifth "1" and one refused designation keep the name out.
    void matchesFourNotFifthOne_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("matches");
        QTest::newRow("fifth 2") << "TV302R5" << "TV30" << true;
        QTest::newRow("exactly four") << "TV30" << "TV30" << true;
        QTest::newRow("fifth 1") << "TV301R5" << "TV30" << false;
        QTest::newRow("refused designation") << "TV30N00" << "TV30" << false;
        QTest::newRow("fourth differs") << "TV312R5" << "TV30" << false;
        QTest::newRow("second differs") << "TX302R5" << "TV30" << false;
        QTest::newRow("three characters") << "TV3" << "TV30" << false;
        QTest::newRow("id of three") << "TV302R5" << "TV3" << false;
        QTest::newRow("case counts") << "tv302R5" << "TV30" << false;
    }
    void matchesFourNotFifthOne()
    {
        QFETCH(QString, name);
        QFETCH(QString, id);
        QFETCH(bool, matches);
        QCOMPARE(IoLinkProductPrefix::bMatchesFourNotFifthOne(name, id, QStringLiteral("TV30N00")), matches);
    }

    // Characters 3 and 4 alone.
    void matchesThirdAndFourth_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("matches");
        QTest::newRow("same name") << "UD40" << "UD40" << true;
        QTest::newRow("first two differ") << "XY40-S" << "UD40" << true;
        QTest::newRow("third differs") << "UD50-S" << "UD40" << false;
        QTest::newRow("fourth differs") << "UD41-S" << "UD40" << false;
        QTest::newRow("three characters") << "UD4" << "UD40" << false;
        QTest::newRow("id of three") << "UD40-S" << "UD4" << false;
        QTest::newRow("empty") << "" << "UD40" << false;
    }
    void matchesThirdAndFourth()
    {
        QFETCH(QString, name);
        QFETCH(QString, id);
        QFETCH(bool, matches);
        QCOMPARE(IoLinkProductPrefix::bMatchesThirdAndFourth(name, id), matches);
    }
};

QTEST_APPLESS_MAIN(TestIoLinkProductPrefix)
#include "tst_iolink_product_prefix.moc"
