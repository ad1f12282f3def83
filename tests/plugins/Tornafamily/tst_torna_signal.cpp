// The reader's signal level as the window shows it: the icon of each level, a level of 0 at once
// the empty icon, polls without a level taken as a lifted tag only at the second in a row.
#include "TornaSignalLevel.h"

#include <QtTest>

using CorvelSensorPlugin::Core::TornaSignalLevel;

class TestTornaSignal : public QObject
{
    Q_OBJECT
private slots:
    void icons_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("icon");
        QTest::newRow("0") << 0 << QStringLiteral(":/torna/icons/signal_0.svg");
        QTest::newRow("1") << 1 << QStringLiteral(":/torna/icons/signal_1.svg");
        QTest::newRow("2") << 2 << QStringLiteral(":/torna/icons/signal_2.svg");
        QTest::newRow("3") << 3 << QStringLiteral(":/torna/icons/signal_2.svg");
        QTest::newRow("4") << 4 << QStringLiteral(":/torna/icons/signal_3.svg");
        QTest::newRow("6") << 6 << QStringLiteral(":/torna/icons/signal_5.svg");
        QTest::newRow("9 leaves it") << 9 << QString();
    }
    void icons()
    {
        QFETCH(int, level);
        QFETCH(QString, icon);
        QCOMPARE(TornaSignalLevel::oIconFor(level), icon);
        if (!icon.isEmpty())
            QVERIFY(QFile::exists(icon));
    }

    // A sequence of poll levels (-1: a reply without one): the icon after each ("" unchanged),
    // and whether the tag is there.
    void sequence_data()
    {
        QTest::addColumn<QList<int>>("levels");
        QTest::addColumn<QStringList>("icons");
        QTest::addColumn<QList<bool>>("present");
        const QString two = TornaSignalLevel::oIconFor(3);
        const QString none = TornaSignalLevel::oNoTagIcon();
        QTest::newRow("level, then 0") << QList<int>{3, 0} << QStringList{two, none} << QList<bool>{true, false};
        QTest::newRow("two without a level") << QList<int>{3, -1, -1} << QStringList{two, QString(), none}
                                             << QList<bool>{true, true, false};
        QTest::newRow("a level gives the grace anew") << QList<int>{3, -1, 3, -1} << QStringList{two, QString(), two, QString()}
                                                      << QList<bool>{true, true, true, true};
    }
    void sequence()
    {
        QFETCH(QList<int>, levels);
        QFETCH(QStringList, icons);
        QFETCH(QList<bool>, present);
        TornaSignalLevel signal;
        for (int i = 0; i < levels.size(); ++i) {
            const QVariant level = levels.at(i) < 0 ? QVariant() : QVariant(levels.at(i));
            QCOMPARE(signal.oTake(level), icons.at(i));
            QCOMPARE(signal.bTagPresent(), present.at(i));
        }
    }

    void arrival()
    {
        TornaSignalLevel signal;
        signal.oTake(3);
        QVERIFY(signal.bTagArrived());
        signal.oTake(3);
        QVERIFY(!signal.bTagArrived());
        signal.oTake(0);
        signal.oTake(2);
        QVERIFY(signal.bTagArrived());
    }
};

QTEST_MAIN(TestTornaSignal)
#include "tst_torna_signal.moc"
