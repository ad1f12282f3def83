// The roller sensor's parameter block as tables: its CRC, what a read block gives the tree, and
// what an edit or the whole tree changes in a block just read (everything else kept).
#include "TornaDeviceTypes.h"
#include "TornaParameterBlock.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

// The simulated sensor's block.
const QByteArray kBlock = QByteArray::fromHex("00000A141E28323C8002180002 19D5E0");

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// The tree's values and rows as a table's row gives them.
struct Tree
{
    QMap<QString, int> values;
    QSet<QString> shown;
    TornaParameterBlock::Context context(int deviceType = 3, const QString& model = QString()) const
    {
        TornaParameterBlock::Context c;
        c.nDeviceType = deviceType;
        c.oModelNumber = model;
        c.bPotiDevice = true;
        c.fValue = [this](const QString& id) { return values.value(id, -1); };
        c.fShown = [this](const QString& id) { return shown.contains(id); };
        return c;
    }
};

const QStringList kTreeOrder{
    "switchOnDelay",  "brakingDelay",  "loadingDelay",         "offloadingDelay", "automaticRollerShutdown",
    "jamMonitoring",  "switchingDistance", "potiFunction",    "individualForwarding", "blockForwarding",
    "breakingMode",   "valveMonitoring", "NONCoutput",        "pin2Function",    "pin2SensorLinking",
    "pin2Mode",       "pin2ModeOutput", "pin4Function",       "pin4SensorLinking", "pin4Mode", "pin4ModeOutput"};

} // namespace

typedef QMap<QString, int> Values;
Q_DECLARE_METATYPE(Values)

class TestTornaBlock : public QObject
{
    Q_OBJECT
private slots:
    // The rows each device type shows or hides (one character per id of TornaDeviceTypes::oIds:
    // 1 shown, 0 hidden; empty: left as they are) and whether it has the potentiometer.
    void deviceTypes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<bool>("poti");
        const struct
        {
            int type;
            const char* rows;
            bool poti;
        } table[] = {{0, "1101111", false},   {132, "1101111", false}, {1, "1100000", false}, {133, "1100000", false},
                     {2, "0001111", false},   {134, "0001111", false}, {3, "1110000", true},  {129, "1110000", true},
                     {128, "1111111", true},  {130, "1011111", true},  {4, "", false},        {-1, "", false}};
        for (const auto& row : table)
            QTest::newRow(QByteArray::number(row.type).constData()) << row.type << QString::fromLatin1(row.rows) << row.poti;
    }
    void deviceTypes()
    {
        QFETCH(int, type);
        QFETCH(QString, rows);
        QFETCH(bool, poti);
        const QMap<QString, bool> shown = TornaDeviceTypes::oRows(type);
        QString got;
        for (const QString& id : TornaDeviceTypes::oIds()) {
            if (shown.contains(id))
                got += shown.value(id) ? QLatin1Char('1') : QLatin1Char('0');
        }
        QCOMPARE(got, rows);
        QCOMPARE(TornaDeviceTypes::bPotiDevice(type), poti);
    }
    void crc_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("crc");
        QTest::newRow("abc") << QByteArray("abc") << 0xBF16;
        QTest::newRow("zero block") << QByteArray(14, '\0') << 0x0000;
        QTest::newRow("sensor's block") << kBlock.left(14) << 0xD5E0;
        QTest::newRow("jam monitoring 3 s") << hex("00000A141E28321E8002180002 19") << 0xAE0B;
    }
    void crc()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, crc);
        QCOMPARE(int(TornaParameterBlock::nCrc(bytes)), crc);
        QByteArray block = bytes.leftJustified(TornaParameterBlock::nSize, '\x55');
        if (bytes.size() == 14) {
            TornaParameterBlock::vSetCrc(&block);
            QCOMPARE(quint8(block.at(14)), quint8(crc >> 8));
            QCOMPARE(quint8(block.at(15)), quint8(crc & 0xFF));
        }
    }

    void scaling()
    {
        quint8 byte = 0;
        QVERIFY(TornaParameterBlock::bDelayByte(25, &byte));
        QCOMPARE(int(byte), 250);
        // 26 s do not fit the byte: refused, never cut to 260 modulo 256.
        QVERIFY(!TornaParameterBlock::bDelayByte(26, &byte));
        QCOMPARE(TornaParameterBlock::nDelaySeconds(255), 25);
        QCOMPARE(TornaParameterBlock::nDelaySeconds(9), 0);
        QCOMPARE(int(TornaParameterBlock::nDistanceByte(100)), 255);
        QCOMPARE(TornaParameterBlock::nDistancePercent(128), 50);
        QCOMPARE(TornaParameterBlock::nDistancePercent(1), 0);
    }

    // A read block into the tree: values, and rows shown (+) or hidden (-).
    void decode_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<Values>("values");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("sensor's block")
            << kBlock
            << Values{{"switchOnDelay", 1}, {"brakingDelay", 2}, {"loadingDelay", 3}, {"offloadingDelay", 4},
                      {"automaticRollerShutdown", 5}, {"jamMonitoring", 6}, {"switchingDistance", 50},
                      {"potiFunction", 2}, {"individualForwarding", 1}, {"blockForwarding", 0}, {"breakingMode", 1},
                      {"valveMonitoring", 1}, {"NONCoutput", 1}, {"pin2Function", 2}, {"pin2Mode", 1},
                      {"pin2ModeOutput", 1}, {"pin4Function", 0}, {"pin4Mode", 0}, {"pin4ModeOutput", 0}}
            << QStringList{"+breakingMode", "+jamMonitoring!", "+pin2Mode", "-pin2ModeOutput", "-pin2SensorLinking",
                           "-pin4Mode", "-pin4ModeOutput", "-pin4SensorLinking"};
        QTest::newRow("both forwarding bits: entry 1, jam locked")
            << hex("00000A141E28323C 80 07 00 00 00 06 0000")
            << Values{{"blockForwarding", 1}, {"potiFunction", -1}, {"pin2Function", 0}, {"pin4Function", 0}}
            << QStringList{"-jamMonitoring!", "-pin2Mode"};
        QTest::newRow("pin 2 linking code 6")
            << hex("00000A141E28323C 80 02 00 00 06 00 0000")
            << Values{{"pin2Function", 5}, {"pin2SensorLinking", 0}}
            << QStringList{"+pin2Mode", "-pin2ModeOutput", "+pin2SensorLinking"};
        QTest::newRow("pin 2 output code 3")
            << hex("00000A141E28323C 80 02 04 00 03 00 0000")
            << Values{{"pin2Function", 9}} << QStringList{"-pin2Mode", "+pin2ModeOutput", "-pin2SensorLinking"};
        QTest::newRow("braking delay 0 hides braking mode")
            << hex("0000 0A 00 1E28323C 80 02 00 00 00 00 0000")
            << Values{{"brakingDelay", 0}} << QStringList{"-breakingMode"};
    }
    void decode()
    {
        QFETCH(QByteArray, block);
        QFETCH(Values, values);
        QFETCH(QStringList, rows);
        Tree tree;
        tree.values["potiFunction"] = -1;
        const TornaParameterBlock::Effects effects = TornaParameterBlock::oDecode(block, kTreeOrder, tree.context());
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            QCOMPARE(effects.oValues.value(it.key(), -1), it.value());
        for (const QString& row : rows) {
            const QString id = row.mid(1).remove(QLatin1Char('!'));
            // "!": the row's enabling, else its visibility.
            const QMap<QString, bool>& map = row.endsWith(QLatin1Char('!')) ? effects.oEnabled : effects.oShown;
            QVERIFY2(map.contains(id), qPrintable(row));
            QCOMPARE(map.value(id), row.startsWith(QLatin1Char('+')));
        }
    }

    // One edit into the sensor's block: the block written (before its CRC) and the tree's changes.
    void edit_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("value");
        QTest::addColumn<Values>("tree");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<Values>("changed");
        const Values plain{{"blockForwarding", 0}, {"jamMonitoring", 6}, {"breakingMode", 1}, {"pin4Function", 0}};
        QTest::newRow("jam monitoring 3 s") << "jamMonitoring" << 3 << plain
                                            << hex("00000A141E28321E8002180002 19") << Values{};
        QTest::newRow("no step") << "SettingsSettings" << 1 << plain << kBlock.left(14) << Values{};
        QTest::newRow("distance 100 %") << "switchingDistance" << 100 << plain
                                        << hex("00000A141E28323C FF02180002 19") << Values{};
        Values jam5 = plain;
        jam5["jamMonitoring"] = 5;
        QTest::newRow("block forwarding 1 zeroes jam monitoring")
            << "blockForwarding" << 1 << jam5 << hex("00000A141E283200 8002180002 1D") << Values{{"jamMonitoring", 0}};
        QTest::newRow("braking mode off") << "breakingMode" << 0 << plain << hex("00000A141E28323C8002180002 11")
                                          << Values{};
        QTest::newRow("pin 2 output entry 8") << "pin2Function" << 8 << plain << hex("00000A141E28323C80021C0004 19")
                                              << Values{};
        QTest::newRow("pin 2 linking, other type") << "pin2Function" << 5 << plain
                                                    << hex("00000A141E28323C8002180007 19")
                                                    << Values{{"pin2SensorLinking", 1}};
        QTest::newRow("pin 4 entry 4") << "pin4Function" << 4 << plain << hex("00000A141E28323C8002180102 19")
                                       << Values{};
    }
    void edit()
    {
        QFETCH(QString, id);
        QFETCH(int, value);
        QFETCH(Values, tree);
        QFETCH(QByteArray, written);
        QFETCH(Values, changed);
        Tree state;
        state.values = tree;
        QByteArray block = kBlock;
        TornaParameterBlock::Effects effects;
        QString problem;
        QVERIFY(TornaParameterBlock::bApplyEdit(id, value, state.context(), &block, &effects, &problem));
        QCOMPARE(block.left(14).toHex(' '), written.toHex(' '));
        QCOMPARE(effects.oValues, changed);
        if (id == QLatin1String("blockForwarding"))
            QCOMPARE(effects.oEnabled.value("jamMonitoring", true), false);
        if (id == QLatin1String("pin2Function") && value == 8) {
            QCOMPARE(effects.oShown.value("pin2Mode", true), false);
            QCOMPARE(effects.oShown.value("pin2ModeOutput", false), true);
        }
    }

    // 26 s is refused with a message and leaves the block as it was.
    void editRefused()
    {
        Tree state;
        QByteArray block = kBlock;
        TornaParameterBlock::Effects effects;
        QString problem;
        QVERIFY(!TornaParameterBlock::bApplyEdit("loadingDelay", 26, state.context(), &block, &effects, &problem));
        QVERIFY(problem.contains(QLatin1String("26")));
        QCOMPARE(block, kBlock);
    }

    // The whole tree into the sensor's block.
    void all_data()
    {
        QTest::addColumn<Values>("tree");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<bool>("readBack");
        const Values read{{"switchOnDelay", 1}, {"brakingDelay", 2}, {"loadingDelay", 3}, {"offloadingDelay", 4},
                          {"automaticRollerShutdown", 5}, {"jamMonitoring", 6}, {"switchingDistance", 50},
                          {"potiFunction", 2}, {"individualForwarding", 1}, {"blockForwarding", 0},
                          {"breakingMode", 1}, {"valveMonitoring", 1}, {"NONCoutput", 1}, {"pin2Function", 2},
                          {"pin2Mode", 1}, {"pin4Function", 0}};
        const QStringList all{"switchingDistance", "individualForwarding", "blockForwarding", "valveMonitoring",
                              "NONCoutput", "pin2Function", "pin2Mode", "pin4Function"};
        QTest::newRow("as read") << read << all << QString() << kBlock.left(14) << false;
        Values changed = read;
        changed["switchOnDelay"] = 25;
        changed["switchingDistance"] = 100;
        changed["valveMonitoring"] = 0;
        QTest::newRow("three changes") << changed << all << QString() << hex("0000FA141E28323C FF02180002 09") << false;
        Values forwarding = read;
        forwarding["blockForwarding"] = 1;
        forwarding["jamMonitoring"] = 5;
        QTest::newRow("block forwarding 1, jam 5: byte 7 stays 0")
            << forwarding << all << QString() << hex("00000A141E283200 8002180002 1D") << false;
        QTest::newRow("distance not shown keeps its byte")
            << changed << QStringList(all.mid(1)) << QString() << hex("0000FA141E28323C 8002180002 09") << false;
        Values three = read;
        three["pin2Function"] = 3;
        QTest::newRow("model's own pin code") << three << all << "7305" << hex("00000A141E28323C8002180002 19")
                                              << true;
        QTest::newRow("pin entry 3") << three << all << "4711" << hex("00000A141E28323C8002180003 19") << false;
    }
    void all()
    {
        QFETCH(Values, tree);
        QFETCH(QStringList, shown);
        QFETCH(QString, model);
        QFETCH(QByteArray, written);
        QFETCH(bool, readBack);
        Tree state;
        state.values = tree;
        state.shown = QSet<QString>(shown.begin(), shown.end());
        QByteArray block = kBlock;
        TornaParameterBlock::Effects effects;
        QString problem;
        QVERIFY(TornaParameterBlock::bApplyAll(tree, state.context(3, model), &block, &effects, &problem));
        QCOMPARE(block.left(14).toHex(' '), written.toHex(' '));
        QCOMPARE(effects.bReadBack, readBack);
    }
};

QTEST_APPLESS_MAIN(TestTornaBlock)
#include "tst_torna_block.moc"
