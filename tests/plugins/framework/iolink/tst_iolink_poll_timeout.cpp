// The status poll's time-out from the sensor's character and line delays: every character and
// the line take their pause, and never less than the master's answer needs (a port without
// delays still gets its answers).
#include "plugins/framework/iolink/IoLinkPollTimeout.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

class TestIoLinkPollTimeout : public QObject
{
    Q_OBJECT

private slots:
    void timeoutFromDelays_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("characterDelay");
        QTest::addColumn<int>("lineDelay");
        QTest::addColumn<double>("timeout");
        QTest::newRow("no delays") << 3 << 0 << 0 << 2000.0;
        QTest::newRow("a line delay only") << 3 << 0 << 5 << 2000.0;
        QTest::newRow("delays beyond the minimum") << 3 << 1000 << 10 << 3010.0;
        QTest::newRow("negative delays count as none") << 3 << -5 << -5 << 2000.0;
    }
    void timeoutFromDelays()
    {
        QFETCH(int, bytes);
        QFETCH(int, characterDelay);
        QFETCH(int, lineDelay);
        QFETCH(double, timeout);
        QCOMPARE(IoLinkPollTimeout::dTimeoutMs(bytes, characterDelay, lineDelay), timeout);
    }
};

QTEST_GUILESS_MAIN(TestIoLinkPollTimeout)
#include "tst_iolink_poll_timeout.moc"
