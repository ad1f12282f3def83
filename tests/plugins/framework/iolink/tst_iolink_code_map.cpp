// Choice entries stored as device codes: a table per id maps codes and items both ways; what a
// table does not list, and every id without a table, stands for itself.
#include "plugins/framework/iolink/IoLinkCodeMap.h"

#include <QtTest>

using CorvelSensorPlugin::Core::IoLinkCodeMap;

class TestIoLinkCodeMap : public QObject
{
    Q_OBJECT

private slots:
    void mapsBothWays_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("item");      // the item the code reads as
        QTest::addColumn<int>("written");   // the code the item is written as
        QTest::newRow("listed pair") << "Pin2" << 5 << 2 << 5;
        QTest::newRow("first pair") << "Pin2" << 1 << 0 << 1;
        QTest::newRow("unlisted code stands for itself") << "Pin2" << 3 << 3 << 6;
        QTest::newRow("other table") << "Pin3" << 7 << 1 << 7;
        QTest::newRow("id without table") << "Other" << 9 << 9 << 9;
    }
    void mapsBothWays()
    {
        QFETCH(QString, id);
        QFETCH(int, code);
        QFETCH(int, item);
        QFETCH(int, written);
        const IoLinkCodeMap map{{QStringLiteral("Pin2"), {{1, 0}, {2, 1}, {5, 2}, {6, 3}}},
                                {QStringLiteral("Pin3"), {{4, 0}, {7, 1}, {5, 2}}}};
        QCOMPARE(map.nItem(id, code), item);
        QCOMPARE(map.nCode(id, item), written);
    }
};

QTEST_APPLESS_MAIN(TestIoLinkCodeMap)
#include "tst_iolink_code_map.moc"
