// The register sensor's stream: an answered query read by output mode, and the receive buffer
// read round by round into chart values, LED states and other frames.
#include "plugins/amselsensors/protocol/AmselStreamDecoder.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace AmselSensorPlugin::Core;

class TestAmselStream : public QObject
{
    Q_OBJECT
private slots:
    void queryAnswer_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("live");
        QTest::addColumn<double>("chart");  // -1: none
        QTest::addColumn<int>("led");       // -1: unchanged
        QTest::newRow("mode 2, low byte") << "\r7F\n" << 2 << true << 127.0 << -1;
        QTest::newRow("mode 2, live off") << "\r7F\n" << 2 << false << -1.0 << -1;
        QTest::newRow("mode 3, LED on") << "\r7F01\n" << 3 << true << 127.0 << 1;
        QTest::newRow("mode 3, LED off") << "\r7F00\n" << 3 << true << 127.0 << 0;
        QTest::newRow("mode 3, live off") << "\r7F01\n" << 3 << false << -1.0 << 1;
        QTest::newRow("mode 1, switched on") << "/S1." << 1 << true << -1.0 << 1;
        QTest::newRow("mode 1, switched off") << "/S0." << 1 << true << -1.0 << 0;
        QTest::newRow("mode 1, analogue digit") << "\r15\n" << 1 << true << -1.0 << 1;
        QTest::newRow("mode 1, analogue letter") << "\r1F\n" << 1 << true << -1.0 << 0;
        QTest::newRow("mode 0") << "\r7F\n" << 0 << true << -1.0 << -1;
        // A switching frame of the mode before, still on its way: no chart value of 0.
        QTest::newRow("mode 2, a switching frame") << "/S1." << 2 << true << -1.0 << -1;
        QTest::newRow("mode 3, a switching frame") << "/S1." << 3 << true << -1.0 << 1;
        QTest::newRow("noise before the frame") << "xx\r40\n" << 2 << true << 64.0 << -1;
        QTest::newRow("no frame") << "/P24:02." << 2 << true << -1.0 << -1;
    }

    void queryAnswer()
    {
        QFETCH(QString, answer);
        QFETCH(int, mode);
        QFETCH(bool, live);
        const AmselStreamDecoder::Sample sample = AmselStreamDecoder::oQueryAnswer(answer, mode, live);
        QTEST(sample.oChart ? *sample.oChart : -1.0, "chart");
        QTEST(sample.oLed ? int(*sample.oLed) : -1, "led");
    }

    void buffer_data()
    {
        QTest::addColumn<QString>("buffer");
        QTest::addColumn<bool>("ledShown");
        QTest::addColumn<QList<double>>("chart");
        QTest::addColumn<QList<bool>>("leds");
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QString>("left");
        // A switching frame carries no signal: its LED state, no chart value.
        QTest::newRow("switching frame alone") << "/S1." << true << QList<double>{} << QList<bool>{true} << QStringList{} << "";
        QTest::newRow("two analogue, then switching")
            << "\r40\n\r41\n/S1." << true << QList<double>{64} << QList<bool>{true} << QStringList{} << "";
        QTest::newRow("long frame, LED shown") << "\r7F01\n" << true << QList<double>{127} << QList<bool>{true} << QStringList{}
                                                << "";
        QTest::newRow("long frame, LED hidden") << "\r7F01\n" << false << QList<double>{127} << QList<bool>{} << QStringList{}
                                                 << "";
        QTest::newRow("a reply") << "/P24:02." << true << QList<double>{} << QList<bool>{} << QStringList{"/P24:02."} << "";
        QTest::newRow("frame half arrived") << "\r7F\n\r3" << true << QList<double>{127} << QList<bool>{} << QStringList{}
                                             << "\r3";
        QTest::newRow("empty") << "" << true << QList<double>{} << QList<bool>{} << QStringList{} << "";
    }

    void buffer()
    {
        QFETCH(QString, buffer);
        QFETCH(bool, ledShown);
        const AmselStreamDecoder::Parsed parsed = AmselStreamDecoder::oParseBuffer(&buffer, ledShown);
        QTEST(parsed.oChart, "chart");
        QTEST(parsed.oLeds, "leds");
        QTEST(parsed.oCommands, "commands");
        QTEST(buffer, "left");
    }

    // Noise in which a "/W" reply never ends before its line does (found by fuzzing): a buffer
    // full of it is read at once, not after seconds in which the window stands still.
    void noiseIsReadAtOnce()
    {
        static const char noise[] = "\r5A0~1\n/[0./W21:20\0\0\0IC0,23:1:00,29:64\x0f\x0f\r5A25A\r\n1\n"
                                    ",62:12,F7*.03F\rF\n/%:30.";
        const QString piece = QString::fromLatin1(noise, int(sizeof noise) - 1);
        QCOMPARE(piece.size(), 73);
        QString buffer = piece.repeated(128);
        QElapsedTimer clock;
        clock.start();
        const AmselStreamDecoder::Parsed parsed = AmselStreamDecoder::oParseBuffer(&buffer, true);
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        // Each piece holds two replies ("/[0." and "/%:30."), and nothing is left.
        QCOMPARE(parsed.oCommands.size(), 256);
        QVERIFY(parsed.oChart.isEmpty());
        QVERIFY(buffer.isEmpty());
    }

    // What is left over beyond 10000 characters is dropped.
    void bufferBounded()
    {
        QString buffer = QString(10001, QLatin1Char('x'));
        AmselStreamDecoder::oParseBuffer(&buffer, true);
        QVERIFY(buffer.isEmpty());
        buffer = QString(10000, QLatin1Char('x'));
        AmselStreamDecoder::oParseBuffer(&buffer, true);
        QCOMPARE(buffer.size(), 10000);
    }
};

QTEST_APPLESS_MAIN(TestAmselStream)
#include "tst_amsel_stream.moc"
