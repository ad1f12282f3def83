// Choice lists cut to what a model offers: by position, each removal when the list still has it.
#include "plugins/framework/ultrasonic/UltrasonicChoices.h"

#include <QtTest>

using CorvelSensorPlugin::Core::UltrasonicChoices;

namespace {
QStringList numbered(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QString::number(i);
    return names;
}
} // namespace

class tst_ultrasonic_choices : public QObject
{
    Q_OBJECT
private slots:
    void trimmed_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("removed");
        QTest::addColumn<QStringList>("result");
        // Positions count in the list as the removals before left it.
        QTest::newRow("16 entries, 12 then 14: 14 entries")
            << 16 << QList<int>{12, 14}
            << QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "13", "14"};
        QTest::newRow("15 entries, 12 then 14: no position 14 any more")
            << 15 << QList<int>{12, 14}
            << QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "13", "14"};
        QTest::newRow("entry 15 only when it exists") << 5 << QList<int>{15} << numbered(5);
        QTest::newRow("the last entry") << 4 << QList<int>{-1} << QStringList{"0", "1", "2"};
        QTest::newRow("nothing") << 3 << QList<int>() << numbered(3);
    }
    void trimmed()
    {
        QFETCH(int, count);
        QFETCH(QList<int>, removed);
        QFETCH(QStringList, result);
        QCOMPARE(UltrasonicChoices::oTrimmed(numbered(count), removed), result);
    }

    void keptChoice()
    {
        QCOMPARE(UltrasonicChoices::nKeptChoice(3, 5), 3);
        QCOMPARE(UltrasonicChoices::nKeptChoice(15, 14), 13);
        QCOMPARE(UltrasonicChoices::nKeptChoice(-1, 4), 0);
        QCOMPARE(UltrasonicChoices::nKeptChoice(2, 0), -1);
    }

    // By error/warning group: what a full list of 16 keeps.
    void errorWarningRemovals_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("left");
        QTest::addColumn<QString>("gone");
        QTest::newRow("group 1") << 1 << 15 << "15";
        QTest::newRow("group 2") << 2 << 15 << "12";
        QTest::newRow("group 3") << 3 << 14 << "12 15";
        QTest::newRow("no group") << 0 << 14 << "12 15";
    }
    void errorWarningRemovals()
    {
        QFETCH(int, group);
        QFETCH(int, left);
        QFETCH(QString, gone);
        const QStringList kept = UltrasonicChoices::oTrimmed(numbered(16), UltrasonicChoices::oErrorWarningRemovals(group));
        QCOMPARE(kept.size(), left);
        for (const QString& position : gone.split(QLatin1Char(' ')))
            QVERIFY2(!kept.contains(numbered(16).at(position.toInt())), qPrintable(position));
    }
};

QTEST_MAIN(tst_ultrasonic_choices)
#include "tst_ultrasonic_choices.moc"
