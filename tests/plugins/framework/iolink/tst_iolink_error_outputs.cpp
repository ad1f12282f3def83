// The error and warning outputs of a laser sensor: list items and the codes the sensor stores,
// and the process-data row each output's tool tip goes to.
#include "plugins/framework/iolink/IoLinkErrorOutputs.h"

#include <QtTest>

using CorvelSensorPlugin::Core::IoLinkErrorOutputs;

class TestIoLinkErrorOutputs : public QObject
{
    Q_OBJECT

private slots:
    void itemsAndCodes_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<qint64>("code");
        const int codes[] = {0, 2, 3, 4, 5, 6, 8, 17, 18, 19, 20, 22, 28, 29};
        for (int item = 0; item < 14; ++item)
            QTest::addRow("item %d", item) << item << qint64(codes[item]);
    }
    void itemsAndCodes()
    {
        QFETCH(int, item);
        QFETCH(qint64, code);
        QCOMPARE(IoLinkErrorOutputs::nCode(item), code);
        QCOMPARE(IoLinkErrorOutputs::nItem(code), item);
    }

    void unknownItemsAndCodes()
    {
        // An item the list lacks writes no message; an unknown code stays as it came.
        QCOMPARE(IoLinkErrorOutputs::nCode(14), qint64(0));
        QCOMPARE(IoLinkErrorOutputs::nCode(-1), qint64(0));
        QCOMPARE(IoLinkErrorOutputs::nItem(30), 30);
        QCOMPARE(IoLinkErrorOutputs::nItem(7), 7);
    }

    void toolTipRows_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("row");
        QTest::newRow("first") << "ErrorWarning1" << 8;
        QTest::newRow("last") << "ErrorWarning4" << 11;
        QTest::newRow("fifth") << "ErrorWarning5" << -1;
        QTest::newRow("other") << "SignalWarning" << -1;
    }
    void toolTipRows()
    {
        QFETCH(QString, id);
        QFETCH(int, row);
        QCOMPARE(IoLinkErrorOutputs::nToolTipRow(id, 8), row);
        QCOMPARE(IoLinkErrorOutputs::bIsErrorOutput(id), id.startsWith(QLatin1String("ErrorWarning")));
    }
};

QTEST_GUILESS_MAIN(TestIoLinkErrorOutputs)
#include "tst_iolink_error_outputs.moc"
