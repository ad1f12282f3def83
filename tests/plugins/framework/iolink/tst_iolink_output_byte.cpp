// The process-data output byte of the IO-Link kit: the bit layouts of the chart families as a
// table (inverted outputs, missing rows), the dock rows that give the byte and show their state,
// and the byte handed to the simulated IO-Link master on a pseudo-terminal, read from its frame
// log: fetch, output byte, the master command that takes it over, a poll; a master that refuses
// the command or falls silent is reported.
#include "SimIoLinkMaster.h"

#include "plugins/framework/iolink/IoLinkOutputByte.h"
#include "plugins/framework/iolink/IoLinkSchedule.h"

#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <memory>

using namespace CorvelSensorPlugin::Core;
using Output = IoLinkOutputByte::Output;

Q_DECLARE_METATYPE(QVector<IoLinkOutputByte::Output>)

namespace {

// The layouts of the chart families' output rows, in dock order.
const QVector<Output> kFourRows{{0, true}, {1, false}, {3, false}, {4, false}};
const QVector<Output> kFiveRows{{0, true}, {1, false}, {3, false}, {4, false}, {7, false}};
const QVector<Output> kTeachRows{{0, true}, {3, false}, {4, false}, {7, false}};
const QVector<Output> kTwoRows{{0, true}, {1, false}};

QVector<bool> ticks(const char* pattern)
{
    QVector<bool> ticked;
    for (const char* c = pattern; *c; ++c)
        ticked.append(*c == 'x');
    return ticked;
}

// The simulated master with the Eskar device file, with the schedule of the sends.
struct Master : SimIoLinkMaster
{
    IoLinkSchedule schedule;

    Master()
    {
        schedule.nFetchLeadBase = 5;
        schedule.dAnswerTimeoutMs = 500.0;
    }
    // The frames the master received, in order, without their state.
    QStringList received()
    {
        QStringList frames;
        for (const QString& line : process.oLines(QStringLiteral("RX ")))
            frames.append(line.mid(3).section(QLatin1String(" OK"), 0, 0));
        return frames;
    }
};

} // namespace

class TestIoLinkOutputByte : public QObject
{
    Q_OBJECT
private slots:
    // x: ticked, -: not ticked; rows beyond the pattern count as not ticked.
    void layouts_data()
    {
        QTest::addColumn<QVector<Output>>("outputs");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("value");
        QTest::newRow("four rows, laser on") << kFourRows << "x---" << 0x00;
        QTest::newRow("four rows, laser off") << kFourRows << "----" << 0x01;
        QTest::newRow("four rows, all ticked") << kFourRows << "xxxx" << 0x1A;
        QTest::newRow("four rows, laser off and row 4") << kFourRows << "---x" << 0x11;
        QTest::newRow("four rows, none given") << kFourRows << "" << 0x01;
        QTest::newRow("five rows, first state") << kFiveRows << "x----" << 0x00;
        QTest::newRow("five rows, first unticked") << kFiveRows << "-----" << 0x01;
        QTest::newRow("five rows, 2 and 5 too") << kFiveRows << "-x--x" << 0x83;
        QTest::newRow("teach rows, both requests") << kTeachRows << "xxx-" << 0x18;
        QTest::newRow("teach rows, bit 7") << kTeachRows << "---x" << 0x81;
        QTest::newRow("two rows") << kTwoRows << "-x" << 0x03;
        QTest::newRow("two rows, more ticks than rows") << kTwoRows << "x-xx" << 0x00;
        // A row without a bit changes nothing, ticked or not.
        const QVector<Output> gap{{0, true}, {-1, false}, {3, false}, {4, false}, {7, false}};
        QTest::newRow("row without a bit, ticked") << gap << "xx---" << 0x00;
        QTest::newRow("row without a bit, and row 3") << gap << "xxx--" << 0x08;
        QTest::newRow("row without a bit, all ticked") << gap << "xxxxx" << 0x98;
    }
    void layouts()
    {
        QFETCH(QVector<Output>, outputs);
        QFETCH(QString, pattern);
        QFETCH(int, value);
        const IoLinkOutputByte layout(outputs);
        QCOMPARE(layout.nOutputs(), outputs.size());
        QCOMPARE(layout.nValue(ticks(qPrintable(pattern))), value);
    }

    // Only rows that carry their position under the row role act; each output row's state
    // column follows its box, a missing row counts as not ticked.
    void dockRows()
    {
        QTreeWidget tree;
        tree.setColumnCount(4);
        QVector<QTreeWidgetItem*> rows;
        for (int i = 0; i < 4; ++i) {
            auto* row = new QTreeWidgetItem(&tree);
            row->setData(IoLinkOutputByte::CheckColumn, IoLinkOutputByte::RowRole, 10 + i);
            row->setCheckState(IoLinkOutputByte::CheckColumn, i == 0 || i == 2 ? Qt::Checked : Qt::Unchecked);
            rows.append(row);
        }
        auto* status = new QTreeWidgetItem(&tree);
        status->setData(IoLinkOutputByte::CheckColumn, IoLinkOutputByte::RowRole, 0);
        QVERIFY(IoLinkOutputByte::bIsOutputRow(rows.first()));
        QVERIFY(!IoLinkOutputByte::bIsOutputRow(status));
        QVERIFY(!IoLinkOutputByte::bIsOutputRow(new QTreeWidgetItem(&tree)));
        QVERIFY(!IoLinkOutputByte::bIsOutputRow(nullptr));

        const IoLinkOutputByte layout(kFourRows);
        QCOMPARE(layout.nFromRows(rows), 0x08);
        QStringList states;
        for (QTreeWidgetItem* row : rows)
            states.append(row->text(IoLinkOutputByte::StateColumn));
        QCOMPARE(states, QStringList({"On", "Off", "On", "Off"}));

        rows[0]->setCheckState(IoLinkOutputByte::CheckColumn, Qt::Unchecked);
        rows[3] = nullptr;
        QCOMPARE(layout.nFromRows(rows), 0x09);
        QCOMPARE(rows[0]->text(IoLinkOutputByte::StateColumn), QStringLiteral("Off"));
    }

    // The byte reaches the master: fetch, 03 [check] 23 [value], the take-over command, a poll.
    void sentToTheMaster_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("frame");
        QTest::newRow("0x00") << 0x00 << "03 61 23 00";
        QTest::newRow("0x01") << 0x01 << "03 70 23 01";
        QTest::newRow("0x1a") << 0x1A << "03 76 23 1A";
        QTest::newRow("0x83") << 0x83 << "03 79 23 83";
        QTest::newRow("0xff") << 0xFF << "03 61 23 FF";
    }
    void sentToTheMaster()
    {
        QFETCH(int, value);
        QFETCH(QString, frame);
        Master master;
        QVERIFY(master.bStart());
        QVERIFY(IoLinkOutputByte::bSend(master.transport.get(), master.schedule, value, 10));
        const QStringList expected{"02 73 27", frame, "02 73 27", "06 4C 24 00 00 01 98", "02 52 25",
                                   "02 73 27", "02 70 22"};
        QTRY_COMPARE(master.received(), expected);
    }

    // A master that refuses the take-over command, by either convention, or does not answer.
    void notTaken_data()
    {
        QTest::addColumn<QByteArray>("knobs");
        QTest::newRow("refused in the result") << QByteArray("refusal result;writeerror 0 1 23");
        QTest::newRow("refused in the fetch") << QByteArray("refusal fetch;writeerror 0 1 41");
        QTest::newRow("silent") << QByteArray("silent 1");
    }
    void notTaken()
    {
        QFETCH(QByteArray, knobs);
        Master master;
        QVERIFY(master.bStart());
        for (const QByteArray& knob : knobs.split(';'))
            QVERIFY(master.bCommand(knob));
        QVERIFY(!IoLinkOutputByte::bSend(master.transport.get(), master.schedule, 0x01, 10));
    }
};

QTEST_MAIN(TestIoLinkOutputByte)
#include "tst_iolink_output_byte.moc"
