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
};

QTEST_APPLESS_MAIN(TestIoLinkProductPrefix)
#include "tst_iolink_product_prefix.moc"
