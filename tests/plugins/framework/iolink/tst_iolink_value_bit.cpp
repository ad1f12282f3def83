// One bit of a device value as a tree entry: the item a read value shows, and the value a write
// sends (the bits read last with only the entry's bit changed, nothing beyond the value's width).
#include "plugins/framework/iolink/IoLinkValueBit.h"

#include <QtTest>

using CorvelSensorPlugin::Core::IoLinkValueBit;

class TestIoLinkValueBit : public QObject
{
    Q_OBJECT

private slots:
    void readAndWritten_data()
    {
        QTest::addColumn<int>("bit");
        QTest::addColumn<int>("width");
        QTest::addColumn<qint64>("read");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("item");
        QTest::addColumn<qint64>("written");
        QTest::newRow("bit 2 set, switched off") << 2 << 4 << qint64(0x0F) << 1 << 0 << qint64(0x0B);
        QTest::newRow("bit 2 clear, switched on") << 2 << 4 << qint64(0x09) << 0 << 1 << qint64(0x0D);
        QTest::newRow("bit 2 kept on") << 2 << 4 << qint64(0x04) << 1 << 1 << qint64(0x04);
        QTest::newRow("any other item is on") << 2 << 4 << qint64(0x00) << 0 << 3 << qint64(0x04);
        QTest::newRow("bits beyond the width dropped") << 2 << 4 << qint64(0xF3) << 0 << 1 << qint64(0x07);
        QTest::newRow("bit 0 of a byte") << 0 << 8 << qint64(0xA5) << 1 << 0 << qint64(0xA4);
        QTest::newRow("bit 15 of a word") << 15 << 16 << qint64(0x1234) << 0 << 1 << qint64(0x9234);
    }
    void readAndWritten()
    {
        QFETCH(int, bit);
        QFETCH(int, width);
        QFETCH(qint64, read);
        QFETCH(int, item);
        IoLinkValueBit entry(bit, width);
        QTEST(entry.nTake(read), "shown");
        QCOMPARE(entry.nKept(), read);
        QTEST(entry.nDeviceValue(item), "written");
    }

    // Before any read the other bits are clear.
    void beforeAnyRead()
    {
        const IoLinkValueBit entry(2, 4);
        QCOMPARE(entry.nDeviceValue(1), qint64(0x04));
        QCOMPARE(entry.nDeviceValue(0), qint64(0));
    }
};

QTEST_MAIN(TestIoLinkValueBit)
#include "tst_iolink_value_bit.moc"
