// The bit range of an address text: "a.b" is |b - a| + 1 bits from character b of the octet.
#include "plugins/framework/catalogue/AddressRange.h"

#include <QtTest>

using CorvelSensorPlugin::Core::AddressRange;

class tst_address_range : public QObject
{
    Q_OBJECT
private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("width");
        QTest::newRow("three bits at 5") << "7.5" << true << 5 << 3;
        QTest::newRow("one bit") << "3.3" << true << 3 << 1;
        QTest::newRow("whole octet") << "7.0" << true << 0 << 8;
        QTest::newRow("written upwards") << "1.2" << true << 2 << 2;
        QTest::newRow("empty: the whole value") << "" << true << 0 << 8;
        QTest::newRow("past the octet") << "5.7" << false << 0 << 0;
        QTest::newRow("whole octet upwards") << "0.7" << false << 0 << 0;
        QTest::newRow("bit 8") << "8.8" << false << 0 << 0;
        QTest::newRow("negative") << "-1.0" << false << 0 << 0;
        QTest::newRow("one number") << "7" << false << 0 << 0;
        QTest::newRow("three numbers") << "1.2.3" << false << 0 << 0;
        QTest::newRow("word") << "a.b" << false << 0 << 0;
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        int start = -1;
        int width = -1;
        QString problem;
        QCOMPARE(AddressRange::bParse(text, &start, &width, &problem), valid);
        QCOMPARE(problem.isEmpty(), valid);
        if (valid) {
            QTEST(start, "start");
            QTEST(width, "width");
        } else {
            QVERIFY(problem.contains(text));
        }
    }
};

QTEST_MAIN(tst_address_range)
#include "tst_address_range.moc"
