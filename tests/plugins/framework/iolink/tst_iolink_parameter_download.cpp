// A parameter written inside a block parameterization, against the simulated master on a
// pseudo-terminal whose sensor takes its measuring unit only there: the frames of the opening
// and the closing in their order, the parameter taken inside and refused outside.
#include "SimIoLinkMaster.h"
#include "plugins/framework/iolink/IoLinkFrame.h"
#include "plugins/framework/iolink/IoLinkParameterDownload.h"
#include "plugins/framework/iolink/IoLinkSchedule.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

// The frames the master received after the first `from`, as logged ("02 70 22").
QStringList received(SimIoLinkMaster& sim, int from = 0)
{
    QStringList frames;
    for (QString line : sim.process.oLines(QStringLiteral("RX "))) {
        line = line.mid(3);
        frames << line.left(line.lastIndexOf(QLatin1Char(' ')));
    }
    return frames.mid(from);
}

QStringList times(int count, const QString& frame)
{
    QStringList frames;
    for (int k = 0; k < count; ++k)
        frames << frame;
    return frames;
}

} // namespace

class TestIoLinkParameterDownload : public QObject
{
    Q_OBJECT

private slots:
    void pacing()
    {
        using System = IoLinkServiceFrames::SystemCommand;
        const IoLinkDeviceCommand::Pacing start = IoLinkParameterDownload::oPacing(System::ParameterDownloadStart);
        const IoLinkDeviceCommand::Pacing store = IoLinkParameterDownload::oPacing(System::ParameterDownloadStore);
        QCOMPARE(start.nPollsBefore, 0);
        QCOMPARE(start.nPollsAfter, 4);
        QCOMPARE(store.nPollsBefore, 3);
        QCOMPARE(store.nPollsAfter, 3);
        for (const IoLinkDeviceCommand::Pacing& pacing : {start, store}) {
            QVERIFY(pacing.bClosing);
            QCOMPARE(pacing.nPollPauseMs, int(IoLinkParameterDownload::PauseMs));
            QCOMPARE(pacing.nPauseAfterMs, int(IoLinkParameterDownload::PauseMs));
        }
    }

    void unitInsideDownload()
    {
        SimIoLinkMaster sim;
        QVERIFY(sim.bStart(QStringLiteral("kelba-ultrasonic.json")));
        IoLinkExchange exchange(sim.transport.get(), IoLinkSchedule());
        const std::string unit = QByteArray::fromHex("06792449000001").toStdString();
        // Outside a download the sensor refuses the unit.
        QVERIFY(!exchange.oWrite(unit).bDone);
        const int from = received(sim).size();
        QVERIFY(IoLinkParameterDownload::oOpen(exchange, *sim.transport).bDone);
        QVERIFY(exchange.oWrite(unit).bDone);
        QVERIFY(IoLinkParameterDownload::oClose(exchange, *sim.transport).bDone);
        const QString poll = QStringLiteral("02 70 22");
        const QString closing = QStringLiteral("02 52 25");
        const QStringList confirmed{QStringLiteral("02 73 27"), QStringLiteral("06 52 24 02 00 00 03"), closing,
                                    QStringLiteral("02 73 27")};
        QStringList expected = confirmed + times(4, poll) + QStringList{closing, poll};
        expected << QStringLiteral("02 73 27") << QString::fromLatin1(QByteArray::fromStdString(unit).toHex(' ').toUpper()) << closing << QStringLiteral("02 73 27");
        QStringList stored = confirmed;
        stored[1] = QStringLiteral("06 61 24 02 00 00 05");
        expected += times(3, poll) + stored + times(3, poll) + QStringList{closing};
        QCOMPARE(received(sim, from), expected);
        QVERIFY(sim.process.bWaitForLine(QStringLiteral("DOWNLOAD STORE")));
        // After the store the sensor refuses the unit again.
        QVERIFY(!exchange.oWrite(unit).bDone);
    }

    // A block ended by "download end": the bracket's polls after the start and before the end,
    // each run closed by 02 52 25; the sensor takes the unit inside only.
    void unitInsideEndedBlock()
    {
        SimIoLinkMaster sim;
        QVERIFY(sim.bStart(QStringLiteral("kelba-ultrasonic.json")));
        IoLinkExchange exchange(sim.transport.get(), IoLinkSchedule());
        const std::string unit = QByteArray::fromHex("06792449000001").toStdString();
        IoLinkParameterDownload::Bracket bracket;
        QCOMPARE(bracket.nPolls, 4);
        QCOMPARE(bracket.nPauseMs, 20);
        const int from = received(sim).size();
        QVERIFY(IoLinkParameterDownload::oOpen(exchange, *sim.transport, bracket).bDone);
        QVERIFY(sim.process.bWaitForLine(QStringLiteral("DOWNLOAD START")));
        QVERIFY(exchange.oWrite(unit).bDone);
        QVERIFY(IoLinkParameterDownload::oEnd(exchange, *sim.transport, bracket).bDone);
        QVERIFY(sim.process.bWaitForLine(QStringLiteral("DOWNLOAD END")));
        const QString poll = QStringLiteral("02 70 22");
        const QString closing = QStringLiteral("02 52 25");
        const auto confirmed = [&](const QString& frame) {
            return QStringList{QStringLiteral("02 73 27"), frame, closing, QStringLiteral("02 73 27")};
        };
        const QStringList expected = confirmed(QStringLiteral("06 52 24 02 00 00 03")) + times(4, poll)
                                     + QStringList{closing}
                                     + confirmed(QString::fromLatin1(QByteArray::fromStdString(unit).toHex(' ').toUpper()))
                                     + times(4, poll) + QStringList{closing}
                                     + confirmed(QStringLiteral("06 70 24 02 00 00 04"));
        QCOMPARE(received(sim, from), expected);
        // After the end the sensor refuses the unit again.
        QVERIFY(!exchange.oWrite(unit).bDone);
    }
};

QTEST_MAIN(TestIoLinkParameterDownload)
#include "tst_iolink_parameter_download.moc"
