// The Josta parameters' wire forms: which entries share a parameter, the colour and simulation
// triples and the test bytes in both directions, the pin-function tables, the parameterisation
// bit and the write frame of every frame size (and the sizes without a layout).
#include "plugins/IoLinkJostafamily/protocol/JostaCodec.h"

#include <QtTest>

using CorvelSensorPlugin::Core::IoLinkFrame;
using CorvelSensorPlugin::Core::JostaCodec;

namespace {

QString hex(const std::string& bytes)
{
    return QByteArray::fromStdString(bytes).toHex(' ').toUpper();
}

QByteArray bytes(const char* hexText)
{
    return QByteArray::fromHex(hexText);
}

} // namespace

class tst_josta_codec : public QObject
{
    Q_OBJECT
private slots:
    void groups_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("lead");
        QTest::addColumn<QStringList>("triple");
        QTest::newRow("red of channel 5") << "RGBColorRed5" << "RGBColorRed5"
                                          << QStringList{"RGBColorRed5", "RGBColorGreen5", "RGBColorBlue5"};
        QTest::newRow("blue of channel 5") << "RGBColorBlue5" << "RGBColorRed5"
                                           << QStringList{"RGBColorRed5", "RGBColorGreen5", "RGBColorBlue5"};
        QTest::newRow("window high green") << "RGBWindowSizeHighGreen2" << "RGBWindowSizeHighRed2"
            << QStringList{"RGBWindowSizeHighRed2", "RGBWindowSizeHighGreen2", "RGBWindowSizeHighBlue2"};
        QTest::newRow("HSL low lightness") << "HSLWindowSizeLowLight8" << "HSLWindowSizeLowHue8"
            << QStringList{"HSLWindowSizeLowHue8", "HSLWindowSizeLowSat8", "HSLWindowSizeLowLight8"};
        QTest::newRow("simulation G") << "SimulationMeasurementValueG" << "SimulationMeasurementValueR"
            << QStringList{"SimulationMeasurementValueR", "SimulationMeasurementValueG", "SimulationMeasurementValueB"};
        QTest::newRow("simulation switch") << "SimulationDistanceValueBLUE" << "SimulationMeasurementValueR"
                                           << QStringList();
        QTest::newRow("test output") << "TestA7" << "TestA1" << QStringList();
        QTest::newRow("alone") << "SwitchingDelay" << "SwitchingDelay" << QStringList();
        // A colour name without its channel digit belongs to no triple.
        QTest::newRow("no channel") << "RGBColorRed" << "RGBColorRed" << QStringList();
        QTest::newRow("longer name") << "RGBColorRedX5" << "RGBColorRedX5" << QStringList();
    }
    void groups()
    {
        QFETCH(QString, id);
        QFETCH(QString, lead);
        QFETCH(QStringList, triple);
        QCOMPARE(JostaCodec::oLead(id), lead);
        QCOMPARE(JostaCodec::oTriple(id), triple);
    }

    void words_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QVector<int>>("words");
        QTest::newRow("six bytes") << bytes("00 10 01 FF 03 FF") << true << QVector<int>{16, 511, 1023};
        QTest::newRow("more: the last six") << bytes("AA 00 10 01 FF 03 FF") << true << QVector<int>{16, 511, 1023};
        QTest::newRow("simulation off") << bytes("FF FF 00 64 FF FF") << true << QVector<int>{0xFFFF, 100, 0xFFFF};
        // Fewer bytes are no triple: the read fails and the tree keeps its values.
        QTest::newRow("five bytes") << bytes("10 01 FF 03 FF") << false << QVector<int>();
        QTest::newRow("one byte") << bytes("00") << false << QVector<int>();
    }
    void words()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, ok);
        QFETCH(QVector<int>, words);
        QVector<int> decoded{-1};
        QCOMPARE(JostaCodec::bWords(value, &decoded), ok);
        if (ok) {
            QCOMPARE(decoded, words);
            const quint64 packed = (quint64(words[0]) << 32) | (quint64(words[1]) << 16) | quint64(words[2]);
            QCOMPARE(JostaCodec::nTriple(words), qint64(packed));
        } else {
            QCOMPARE(decoded, QVector<int>{-1});
        }
    }

    void testBytes_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QVector<int>>("items");
        QTest::newRow("pulse is item 2") << bytes("00 01 FF 00 00 00 00 02") << true << QVector<int>{0, 1, 2, 0, 0, 0, 0, 2};
        QTest::newRow("seven bytes") << bytes("00 01 FF 00 00 00 00") << false << QVector<int>();
    }
    void testBytes()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, ok);
        QFETCH(QVector<int>, items);
        QVector<int> decoded;
        QCOMPARE(JostaCodec::bTestItems(value, &decoded), ok);
        if (!ok)
            return;
        QCOMPARE(decoded, items);
        // Item 2 goes back as 255: "00 01 FF 00 00 00 00 FF".
        QCOMPARE(quint64(JostaCodec::nTestBytes(items)), quint64(0x0001FF00000000FFull));
    }

    void pinFunctions_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("item");
        QTest::newRow("A3 7 is item 2") << "PinFunctionA3" << 7 << 2;
        QTest::newRow("A3 4 is item 0") << "PinFunctionA3" << 4 << 0;
        QTest::newRow("A3 5 is item 1") << "PinFunctionA3" << 5 << 1;
        QTest::newRow("A2 5 is item 3") << "PinFunctionA2" << 5 << 3;
        QTest::newRow("A2 6 is item 4") << "PinFunctionA2" << 6 << 4;
        QTest::newRow("A2 2 stays 2") << "PinFunctionA2" << 2 << 2;
        QTest::newRow("other id") << "SensorOperatingMode" << 1 << 1;
    }
    void pinFunctions()
    {
        QFETCH(QString, id);
        QFETCH(int, device);
        QFETCH(int, item);
        QCOMPARE(JostaCodec::nItemFromDevice(id, device), item);
        QCOMPARE(JostaCodec::nDeviceFromItem(id, item), device);
    }

    // The register's shown bit (its writes with the bit replaced: tst_josta_value_codec).
    void parameterization_data()
    {
        QTest::addColumn<int>("reg");
        QTest::addColumn<int>("bit");
        QTest::newRow("1011") << 11 << 0;
        QTest::newRow("0100") << 4 << 1;
    }
    void parameterization()
    {
        QFETCH(int, reg);
        QFETCH(int, bit);
        QCOMPARE(JostaCodec::nParameterizationBit(reg), bit);
    }

    void writeFrame_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("size");
        QTest::addColumn<qint64>("number");
        QTest::addColumn<QString>("frame");  // empty: refused
        QTest::newRow("size 6") << 67 << 6 << qint64(7) << "06 49 24 43 00 00 07";
        QTest::newRow("size 7: 300 at 70") << 70 << 7 << qint64(300) << "07 6D 24 46 00 00 01 2C";
        QTest::newRow("size 9") << 72 << 9 << qint64(0x12345678) << "09 5B 24 48 00 00 12 34 56 78";
        QTest::newRow("size 8: zero") << 73 << 8 << qint64(0) << "08 68 24 49 00 00 00 00 00";
        QTest::newRow("size 8: anything else refused") << 73 << 8 << qint64(5) << "";
        QTest::newRow("size 11: triple") << 240 << 11 << qint64(0x001001FF03FFll) << "0B 76 24 F0 00 00 00 10 01 FF 03 FF";
        QTest::newRow("size 11: too wide") << 240 << 11 << (qint64(1) << 48) << "";
        QTest::newRow("size 13: test bytes") << 69 << 13 << qint64(0x0001FF00000000FFll)
                                             << "0D 49 24 45 00 00 00 01 FF 00 00 00 00 FF";
        QTest::newRow("size 10: no layout") << 70 << 10 << qint64(1) << "";
        QTest::newRow("size 12: no layout") << 70 << 12 << qint64(1) << "";
        QTest::newRow("size 5: no layout") << 70 << 5 << qint64(0) << "";
    }
    void writeFrame()
    {
        QFETCH(int, index);
        QFETCH(int, size);
        QFETCH(qint64, number);
        QFETCH(QString, frame);
        IoLinkFrame::Address address;
        address.nIndex = index;
        address.nSize = size;
        if (QByteArray(QTest::currentDataTag()).contains("layout"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("has no value layout")));
        QString error;
        const std::string written = JostaCodec::oWriteFrame(address, number, &error);
        QString expected = frame;
        const QByteArray tag = QTest::currentDataTag();
        const bool refused = tag.contains("refused") || tag.contains("too wide") || tag.contains("layout");
        QCOMPARE(expected.isEmpty(), refused);
        if (refused) {
            QVERIFY(written.empty());
            QVERIFY(!error.isEmpty());
            return;
        }
        QCOMPARE(hex(written), expected);
        QCOMPARE(int(quint8(written.at(0))), size);
        QVERIFY(error.isEmpty());
    }
};

QTEST_MAIN(tst_josta_codec)
#include "tst_josta_codec.moc"
