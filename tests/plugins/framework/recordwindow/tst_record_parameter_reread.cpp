// The timed re-reads of a record sensor's index 1: their frames and pauses, when the fetch is
// repeated, and what each family takes over of a fetched answer (only octets the answer holds).
#include "plugins/framework/recordwindow/RecordParameterReread.h"
#include "GroupFamilies.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;
using Kind = RecordParameterReread::Kind;
Q_DECLARE_METATYPE(Kind)

namespace {

QStringList frames(const IoLinkMasterSequences::Sequence& sequence, QList<int>* pauses)
{
    QStringList list;
    for (const IoLinkMasterSequences::Step& step : sequence) {
        list << QString::fromLatin1(step.oFrame.toHex(' ').toUpper());
        pauses->append(step.nPauseAfterMs);
    }
    return list;
}

// 13 cc 27 00 and the record octets from sub-index 1 on.
QByteArray answer(const char* hex)
{
    return QByteArray::fromHex(hex);
}

} // namespace

class tst_record_parameter_reread : public QObject
{
    Q_OBJECT

private slots:
    void sequences()
    {
        QList<int> pauses;
        QCOMPARE(frames(RecordParameterReread::oSequence(Kind::PropsUpdate), &pauses),
                 (QStringList{"02 52 25", "02 70 22", "05 73 26 01 00 00", "02 70 22", "02 70 22", "02 70 22",
                              "02 70 22", "02 70 22", "02 70 22"}));
        QCOMPARE(pauses, QVector<int>(9, 20).toList());
        pauses.clear();
        // The refresh: 90 ms, the read, 90 ms, a poll, 90 ms, a poll, 90 ms.
        QCOMPARE(frames(RecordParameterReread::oSequence(Kind::Threshold), &pauses),
                 (QStringList{"", "05 73 26 01 00 00", "02 70 22", "02 70 22"}));
        QCOMPARE(pauses, (QList<int>{90, 90, 90, 90}));
        QCOMPARE(RecordParameterReread::nFetchPauseMs(Kind::PropsUpdate), 0);
        QCOMPARE(RecordParameterReread::nFetchPauseMs(Kind::Threshold), 150);
        QCOMPARE(RecordParameterReread::nFurtherFetches(), 5);
        QVERIFY(!RecordParameterReread::bComplete(QByteArray(15, '\x13')));
        QVERIFY(RecordParameterReread::bComplete(QByteArray(16, '\x13')));
    }

    void decode_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("switchingPoint");
        QTest::addColumn<int>("thresholdItem");
        QTest::addColumn<int>("teachFailed");

        const QByteArray full = answer("13cc2700250064000700002a000000000000303900");
        QTest::newRow("Quenna update") << QStringLiteral("Quenna") << Kind::PropsUpdate << full << 100 << 2 << 1;
        QTest::newRow("Quenna update teach ok")
            << QStringLiteral("Quenna") << Kind::PropsUpdate << answer("13cc2700f0007f") << 127 << 15 << 0;
        QTest::newRow("Quenna refresh") << QStringLiteral("Quenna") << Kind::Threshold << full << 100 << -1 << -1;
        QTest::newRow("Ulvar16Teach update") << QStringLiteral("Ulvar16Teach") << Kind::PropsUpdate << full << 100 << -1 << -1;
        QTest::newRow("Ulvar16 refresh") << QStringLiteral("Ulvar16") << Kind::Threshold << full << 100 << -1 << -1;
        QTest::newRow("Lirva takes nothing") << QStringLiteral("Lirva") << Kind::PropsUpdate << full << -1 << -1 << -1;
        QTest::newRow("Lirva refresh") << QStringLiteral("Lirva") << Kind::Threshold << full << -1 << -1 << -1;
        // Short answers: only the octets present count.
        QTest::newRow("five octets") << QStringLiteral("Quenna") << Kind::PropsUpdate << answer("13cc270025") << -1 << 2 << 1;
        QTest::newRow("four octets") << QStringLiteral("Quenna") << Kind::PropsUpdate << answer("13cc2700") << -1 << -1 << -1;
        QTest::newRow("none") << QStringLiteral("Quenna") << Kind::PropsUpdate << QByteArray() << -1 << -1 << -1;
        // Not the record (a poll's answer): nothing.
        QTest::newRow("not the record") << QStringLiteral("Quenna") << Kind::PropsUpdate << answer("0100640100aa11") << -1 << -1 << -1;
    }
    void decode()
    {
        QFETCH(QString, family);
        QFETCH(Kind, kind);
        QFETCH(QByteArray, answer);
        QFETCH(int, switchingPoint);
        QFETCH(int, thresholdItem);
        QFETCH(int, teachFailed);
        const RecordParameterReread::Values values = RecordParameterReread::oDecode(answer, groupFamily(family).oLayout, kind);
        QCOMPARE(values.nSwitchingPoint, switchingPoint);
        QCOMPARE(values.nThresholdItem, thresholdItem);
        QCOMPARE(values.nLastTeachFailed, teachFailed);
    }
};

QTEST_MAIN(tst_record_parameter_reread)
#include "tst_record_parameter_reread.moc"
