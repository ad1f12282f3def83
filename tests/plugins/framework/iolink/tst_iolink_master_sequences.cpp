// The fixed frame sequences of the serial IO-Link master for record sensors: every frame carries
// the check octet its command and data give, the sequences have their frames and pauses, and the
// checksum of a parameter-write frame.
#include "plugins/framework/iolink/IoLinkFrame.h"
#include "plugins/framework/iolink/IoLinkMasterSequences.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {
int totalPause(const IoLinkMasterSequences::Sequence& sequence)
{
    int total = 0;
    for (const IoLinkMasterSequences::Step& step : sequence)
        total += step.nPauseAfterMs;
    return total;
}
int frames(const IoLinkMasterSequences::Sequence& sequence)
{
    int count = 0;
    for (const IoLinkMasterSequences::Step& step : sequence)
        count += step.oFrame.isEmpty() ? 0 : 1;
    return count;
}
} // namespace

class tst_iolink_master_sequences : public QObject
{
    Q_OBJECT

private slots:
    // Each frame's count octet counts what follows, and its check octet is 0x40 | the checksum
    // of its command and data.
    void everyFrameIsWellFormed_data()
    {
        QTest::addColumn<QByteArray>("frame");
        const QList<IoLinkMasterSequences::Sequence> all{
            IoLinkMasterSequences::oInitialisation(), IoLinkMasterSequences::oCounterRead(),
            IoLinkMasterSequences::oRecordRead(), IoLinkMasterSequences::oIndex0Read(),
            IoLinkMasterSequences::oIndex1ReRead(20, 6)};
        for (const IoLinkMasterSequences::Sequence& sequence : all) {
            for (const IoLinkMasterSequences::Step& step : sequence) {
                if (!step.oFrame.isEmpty())
                    QTest::newRow(step.oFrame.toHex(' ').constData()) << step.oFrame;
            }
        }
        for (const QByteArray& frame : {IoLinkMasterSequences::oFetchFrame(), IoLinkMasterSequences::oIdentityFrame(),
                                        IoLinkMasterSequences::oIdentityRequestFrame(), IoLinkMasterSequences::oCheckFrame()})
            QTest::newRow(frame.toHex(' ').constData()) << frame;
    }
    void everyFrameIsWellFormed()
    {
        QFETCH(QByteArray, frame);
        QCOMPARE(int(quint8(frame.at(0))), frame.size() - 1);
        QCOMPARE(IoLinkMasterSequences::oFrame(quint8(frame.at(2)), frame.mid(3)), frame);
    }

    // The read with the address octets BF 43 00 is six octets; the sequences have their frames
    // and pauses.
    void sequences()
    {
        const QByteArray odd = IoLinkMasterSequences::oRecordRead().at(10).oFrame;
        QCOMPARE(odd, QByteArray::fromHex("055226BF4300"));
        QCOMPARE(odd.size(), 6);

        const IoLinkMasterSequences::Sequence init = IoLinkMasterSequences::oInitialisation();
        QCOMPARE(frames(init), 7);
        QCOMPARE(init.first().oFrame, QByteArray::fromHex("03511201"));
        QCOMPARE(init.at(5).nPauseAfterMs, 90);
        QCOMPARE(init.last().oFrame, QByteArray::fromHex("027022"));
        QCOMPARE(totalPause(init), 5 * 50 + 90);

        // 27 frames and their pauses; the record's fetch is the 28th.
        QCOMPARE(frames(IoLinkMasterSequences::oRecordRead()), 27);
        QCOMPARE(totalPause(IoLinkMasterSequences::oRecordRead()), 2430);
        QCOMPARE(totalPause(IoLinkMasterSequences::oRecordRead(180)), 2520);
        QCOMPARE(IoLinkMasterSequences::oRecordRead().at(22).oFrame, IoLinkMasterSequences::oIndex1ReadFrame());

        QCOMPARE(frames(IoLinkMasterSequences::oIndex0Read()), 3);
        QCOMPARE(totalPause(IoLinkMasterSequences::oIndex0Read()), 4 * 90);
        QCOMPARE(frames(IoLinkMasterSequences::oCounterRead()), 15);
    }

    // The write checksum: 01 00 and 17 zero octets give 0x12 (check octet 0x52), the same as
    // the checksum of command 0x24, in any order of the octets.
    void writeChecksum()
    {
        QByteArray data = QByteArray::fromHex("0100") + QByteArray(17, '\0');
        QCOMPARE(IoLinkMasterSequences::nCalculateIoLinkWriteChecksum(data.constData(), data.size()), 0x12);
        QCOMPARE(0x40 | IoLinkMasterSequences::nCalculateIoLinkWriteChecksum(data.constData(), data.size()), 0x52);
        data = QByteArray::fromHex("0100021337000000000000000000303900");
        const int checksum = IoLinkMasterSequences::nCalculateIoLinkWriteChecksum(data.constData(), data.size());
        QCOMPARE(checksum, IoLinkFrame::nChecksum(0x24, data.constData(), data.size()));
        std::reverse(data.begin(), data.end());
        QCOMPARE(IoLinkMasterSequences::nCalculateIoLinkWriteChecksum(data.constData(), data.size()), checksum);
    }
};

QTEST_MAIN(tst_iolink_master_sequences)
#include "tst_iolink_master_sequences.moc"
