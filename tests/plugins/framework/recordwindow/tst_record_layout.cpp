// A record-window family described by its layout table alone: a made-up record whose CONFIG_2
// holds a two-bit teach mode, a flag and a row by its range under a command bit, whose octet 6 is
// a group of bit rows, whose CONFIG keeps a device bit and whose keys count from 1. The decoder
// reads it and the writer assembles, patches and frames it with nothing but the table.
#include "LayoutRow.h"
#include "plugins/framework/iolink/IoLinkMasterSequences.h"
#include "plugins/framework/recordwindow/RecordImageDecoder.h"
#include "plugins/framework/recordwindow/RecordImageWriter.h"
#include "plugins/framework/recordwindow/RecordLayout.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

using Field = RecordImageWriter::Field;
using Kind = RecordImageWriter::Kind;

RecordLayout layout()
{
    RecordLayout table;
    table.oConfig2Fields = {{"Mode", false, 2, 2, RecordLayout::Role::TeachMode, RecordLayout::Write::Bits},
                            {"Alarm", false, 0, 1, RecordLayout::Role::Value, RecordLayout::Write::Flag}};
    table.nConfig2CommandCharacter = 7;
    table.oButtons = {{"PRESS", 5, true}};
    table.oSwdistFields = {{"Delay", false, 0, 3, RecordLayout::Role::Value, RecordLayout::Write::Bits}};
    table.nConfigStart = 0x01;
    table.nDeviceConfigBits = 0x80;
    table.oKeysFromOneId = QStringLiteral("Keys");
    return table;
}

const QMap<QString, QString> kAddresses{{"Mode", "1;1;1;0.0"},  {"Alarm", "1;1;1;0.0"}, {"Level", "1;1;1;4.5"},
                                        {"Out", "1;2;1;3.3"},   {"Delay", "1;3;1;0.0"}, {"Keys", "1;4;1;7.6"}};
const QMap<QString, QStringList> kItems{{"Mode", {"A", "B", "C", "D"}},
                                        {"Alarm", {"Off", "On"}},
                                        {"Level", {"L0", "L1", "L2", "L3"}},
                                        {"Out", {"No", "Yes"}},
                                        {"Delay", {"d0", "d1", "d2", "d3", "d4", "d5", "d6", "d7"}},
                                        {"Keys", {"K1", "K2", "K3"}}};

// CONFIG_2 1010 0011 (alarm, mode "10", level "01", the command bit), CONFIG 1001 0000 (the
// device's bit 7, Out), octet 6 1010 0000 (delay 5), TIMING 0000 0010 (key 2), counter 3.
QByteArray image()
{
    return IoLinkMasterSequences::oHex("13 5A 27 00 A3 90 A0 02 03 00 00 00 00 00 00 00 00 30 39 00");
}

Field row(const char* id, int value)
{
    return oLayoutRow(kAddresses, id, value);
}

} // namespace

class tst_record_layout : public QObject
{
    Q_OBJECT

private slots:
    void decodes_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("text");
        QTest::newRow("teach mode at its fixed bits") << "Mode" << "C";
        QTest::newRow("flag") << "Alarm" << "On";
        QTest::newRow("CONFIG_2 row by its range") << "Level" << "L1";
        QTest::newRow("CONFIG by its range") << "Out" << "Yes";
        QTest::newRow("bit row of octet 6") << "Delay" << "d5";
        QTest::newRow("keys counted from 1") << "Keys" << "K2";
        QTest::newRow("write counter") << "WriteCounter" << "3";
        QTest::newRow("serial number") << "SerialNumber" << "12345";
    }
    void decodes()
    {
        QFETCH(QString, id);
        const RecordImageDecoder::Result result = RecordImageDecoder(layout(), kAddresses, kItems).oDecode(image(), false);
        QVERIFY(result.bDecoded);
        QTEST(result.oValues.value(id).toString(), "text");
        QCOMPARE(result.nTeachModeBit, 2);
        QCOMPARE(result.nLastTeachFailed, -1);
        // Octet 6 holds bit rows: no switching point.
        QVERIFY(!result.oValues.contains(QStringLiteral("SwitchingPoint")));
    }

    // The group write: every octet from the rows by the table, CONFIG from its start with the
    // device's bit kept; a row that does not fit refuses the whole write.
    void assembles()
    {
        const RecordImageWriter writer(layout(), RecordImageWriter::Device());
        const QList<Field> rows{row("Alarm", 1), row("Delay", 6), row("Keys", 0),
                                row("Level", 3), row("Mode", 1),  row("Out", 1)};
        RecordImageWriter::Groups groups;
        QString error;
        QVERIFY(writer.bAssemble(rows, &groups, &error));
        QCOMPARE(groups.nConfig2, 0x96);
        QCOMPARE(groups.nConfig, 0x11);
        QCOMPARE(groups.nSwdist, 0xC0);
        QCOMPARE(groups.nTiming, 0x01);
        QCOMPARE(writer.oMerged(image(), groups).nConfig, 0x91);
        QVERIFY(!writer.bAssemble({row("Delay", 8)}, &groups, &error));
        QVERIFY(error.contains(QStringLiteral("Delay")));
    }

    // A single edit clears the command bit and patches its bits; a button sets its own bit; the
    // frame carries the patched record.
    void patches_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("octet");
        QTest::addColumn<int>("wanted");
        QTest::newRow("CONFIG_2 row by its range") << "Level" << 2 << int(Kind::List) << 4 << 0xA4;
        QTest::newRow("teach mode") << "Mode" << 3 << int(Kind::List) << 4 << 0xB2;
        QTest::newRow("button") << "PRESS" << 0 << int(Kind::Button) << 4 << 0xA7;
        QTest::newRow("bit row of octet 6") << "Delay" << 1 << int(Kind::List) << 6 << 0x20;
        QTest::newRow("keys one higher") << "Keys" << 2 << int(Kind::List) << 7 << 0x03;
    }
    void patches()
    {
        QFETCH(QString, id);
        QFETCH(int, value);
        QFETCH(int, kind);
        QFETCH(int, octet);
        Field field = row(id.toLatin1().constData(), value);
        field.eKind = Kind(kind);
        QByteArray bytes = image();
        QString error;
        QVERIFY(RecordImageWriter(layout(), RecordImageWriter::Device()).bPatch(&bytes, field, &error));
        QTEST(int(quint8(bytes.at(octet))), "wanted");
        const QByteArray frame = RecordImageWriter::oWriteFrame(bytes);
        QCOMPARE(frame.left(1), QByteArray("\x15"));
        QCOMPARE(frame.mid(5), bytes.mid(3, 17));
    }
};

QTEST_MAIN(tst_record_layout)
#include "tst_record_layout.moc"
