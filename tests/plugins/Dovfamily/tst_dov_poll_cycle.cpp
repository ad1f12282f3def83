// What the status poll asks for next by model, mode and firmware, and the user-I/O LEDs from
// their state answers.
#include "DovPollCycle.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

class TestDovPollCycle : public QObject
{
    Q_OBJECT

private slots:
    void rotation_data();
    void rotation();
    void userIoLed_data();
    void userIoLed();
};

void TestDovPollCycle::rotation_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("peakMode");
    QTest::addColumn<bool>("olderFirmware");
    QTest::addColumn<QStringList>("requests");
    const QString peak = QStringLiteral("get /peak ");
    const QStringList teskPeak{peak, "get /get_usr_io1", peak, "get /get_usr_io2", peak, "get /get_usr_io3",
                               peak, "get /get_usr_io4", peak, "get /get_usr_io1"};
    QTest::newRow("TESK peak mode") << int(DovModel::Tesk) << true << false << teskPeak;
    QTest::newRow("TESK continuous, older firmware")
        << int(DovModel::Tesk) << false << true
        << QStringList{"", "get /get_usr_io1", "", "get /get_usr_io2", "", "get /get_usr_io3", "",
                       "get /get_usr_io4", ""};
    QTest::newRow("TESK continuous") << int(DovModel::Tesk) << false << false << QStringList{"", "", "", ""};
    // A DOV sends its packets by itself: the poll waits for them without a request.
    QTest::newRow("DOV peak mode") << int(DovModel::Dov) << true << false << QStringList{"", "", ""};
    QTest::newRow("Tolk peak mode") << int(DovModel::Tolk) << true << true
                                    << QStringList{"\x1D", "\x1D", "\x1D"};
}

void TestDovPollCycle::rotation()
{
    QFETCH(int, model);
    QFETCH(bool, peakMode);
    QFETCH(bool, olderFirmware);
    QFETCH(QStringList, requests);
    DovPollCycle cycle;
    for (int i = 0; i < requests.size(); ++i) {
        const DovPollCycle::Request request = cycle.oNext(DovModel(model), peakMode, olderFirmware);
        QCOMPARE(QString::fromStdString(request.oRequest), requests.at(i));
        const bool userIo = requests.at(i).startsWith(QLatin1String("get /get_usr_io"));
        QCOMPARE(request.nUserIo, userIo ? requests.at(i).right(1).toInt() : 0);
        if (userIo)
            QCOMPARE(request.oPattern, std::string(DovPollCycle::kUserIoPattern));
        else if (model == int(DovModel::Dov))
            QCOMPARE(request.oPattern, std::string(DovPollCycle::kDovPeakPattern));
        else if (model == int(DovModel::Tolk))
            QCOMPARE(request.oPattern, std::string(DovPollCycle::kTolkStatusPattern));
        else if (peakMode)
            QCOMPARE(request.oPattern, std::string(DovPollCycle::kTeskPeakPattern));
        else
            QVERIFY(request.oPattern.empty());
    }
}

void TestDovPollCycle::userIoLed_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("io");
    QTest::addColumn<int>("pinFunction");
    QTest::addColumn<int>("lit");
    for (int io : {1, 2}) {
        const QByteArray prefix = "OK:usr_io" + QByteArray::number(io) + '=';
        QTest::addRow("io %d 0, pin 6", io) << prefix + '0' << io << 6 << 0;
        QTest::addRow("io %d 1, pin 6", io) << prefix + '1' << io << 6 << 1;
        QTest::addRow("io %d 2, pin 6", io) << prefix + '2' << io << 6 << 0;
        QTest::addRow("io %d 3, pin 6", io) << prefix + '3' << io << 6 << 1;
        QTest::addRow("io %d 0, pin 0", io) << prefix + '0' << io << 0 << 0;
        QTest::addRow("io %d 1, pin 0", io) << prefix + '1' << io << 0 << 1;
        QTest::addRow("io %d 2, pin 0", io) << prefix + '2' << io << 0 << 1;
        QTest::addRow("io %d 3, pin -1", io) << prefix + '3' << io << -1 << 1;
    }
    QTest::newRow("line end after the digit") << QByteArray("OK:usr_io3=2\r\n") << 3 << 0 << 1;
    // Outputs 1, 3 and 4 read all bits after the highest; output 2 only the last one.
    QTest::newRow("io 3, 6, pin 2") << QByteArray("OK:usr_io3=6") << 3 << 2 << 1;
    QTest::newRow("io 2, 6, pin 2") << QByteArray("OK:usr_io2=6") << 2 << 2 << 0;
    QTest::newRow("short answer") << QByteArray("OK:1") << 1 << 1 << -1;
    QTest::newRow("no digit at the end") << QByteArray("OK:usr_io1=") << 1 << 1 << -1;
}

void TestDovPollCycle::userIoLed()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, io);
    QFETCH(int, pinFunction);
    QFETCH(int, lit);
    QCOMPARE(DovPollCycle::nUserIoLit(answer, io, pinFunction), lit);
}

QTEST_APPLESS_MAIN(TestDovPollCycle)
#include "tst_dov_poll_cycle.moc"
