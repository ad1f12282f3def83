// The second output's settings read back one by one: all five in their order, a failed read
// not stopping the rest, each after its pause.
#include "plugins/framework/iolink/IoLinkOutput2Settings.h"

#include <QElapsedTimer>
#include <QtTest>

using CorvelSensorPlugin::Core::IoLinkOutput2Settings;

class TestIoLinkOutput2Settings : public QObject
{
    Q_OBJECT

private slots:
    void readsEveryIdInOrder_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QStringList>("done");
        const QStringList all{"OnDelay2", "OffDelay2", "NONCA2", "NPNPNP2", "Impulse2"};
        QTest::newRow("all answered") << QString() << all;
        QTest::newRow("the first fails") << QStringLiteral("OnDelay2") << QStringList(all.mid(1));
        QTest::newRow("one in the middle fails") << QStringLiteral("NONCA2") << QStringList{"OnDelay2", "OffDelay2", "NPNPNP2", "Impulse2"};
    }
    void readsEveryIdInOrder()
    {
        QFETCH(QString, failing);
        QStringList asked;
        const QStringList done = IoLinkOutput2Settings::oRead(
            [&](const QString& id) {
                asked << id;
                return id != failing;
            },
            0);
        QCOMPARE(asked, IoLinkOutput2Settings::oIds());
        QTEST(done, "done");
    }

    void pausesBeforeEachRead()
    {
        // Five pauses of 40 ms (scaled like every fixed pause of the program).
        const double scale = qEnvironmentVariableIsSet("KALVIO_TIME_SCALE")
                                 ? qEnvironmentVariable("KALVIO_TIME_SCALE").toDouble()
                                 : 1.0;
        QElapsedTimer clock;
        clock.start();
        int reads = 0;
        IoLinkOutput2Settings::oRead([&](const QString&) { return ++reads > 0; }, 40);
        QCOMPARE(reads, 5);
        QVERIFY(clock.elapsed() >= qint64(5 * 40 * scale) - 1);
    }
};

QTEST_GUILESS_MAIN(TestIoLinkOutput2Settings)
#include "tst_iolink_output2_settings.moc"
