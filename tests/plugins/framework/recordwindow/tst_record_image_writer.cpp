// The write side of the parameter record: the bit field of an address's range and a value put
// into it with exactly its width (a value or a field that does not fit is refused), one edited
// row patched into the image by each family's rules, every group assembled from the rows, the
// write frame of a whole image and nothing from a short one.
#include "plugins/framework/iolink/IoLinkMasterSequences.h"
#include "plugins/framework/recordwindow/RecordImageWriter.h"
#include "GroupFamilies.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

using Kind = RecordImageWriter::Kind;
using Field = RecordImageWriter::Field;

// A whole image: 13 cc 27, octet 3 (sub-index), CONFIG_2, CONFIG, SWDIST, TIMING, counter, ...
QByteArray image(quint8 config2 = 0x00, quint8 config = 0x00, quint8 swdist = 100, quint8 timing = 0x00)
{
    QByteArray bytes = IoLinkMasterSequences::oHex("13 5A 27 00");
    bytes.append(char(config2)).append(char(config)).append(char(swdist)).append(char(timing));
    bytes.append(IoLinkMasterSequences::oHex("07 00 00 2A 00 00 00 00 00 30 39 00"));
    return bytes;
}

Field field(const char* id, const char* address, int value, Kind kind = Kind::List)
{
    Field f;
    f.id = QLatin1String(id);
    f.address = QLatin1String(address);
    f.eKind = kind;
    f.nValue = value;
    return f;
}

RecordImageWriter writer(const QString& rules = QStringLiteral("Quenna"), int maxValue = 255, bool processValue = true, int resetSwdist = -1)
{
    RecordImageWriter::Device device;
    device.nMaxValue = maxValue;
    device.bHasProcessValue = processValue;
    device.nResetSwdist = resetSwdist;
    return RecordImageWriter(groupFamily(rules).oLayout, device);
}

} // namespace

class tst_record_image_writer : public QObject
{
    Q_OBJECT

private slots:
    // "a.b": from character b, |b - a| + 1 bits; a value of more bits than the field is refused
    // and the octet stays as it was.
    void fields_data()
    {
        QTest::addColumn<QString>("range");
        QTest::addColumn<int>("octet");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<int>("result");
        QTest::newRow("7.5: bits 2-0") << "7.5" << 0x00 << 5 << true << 0x05;
        QTest::newRow("7.5 clears the others") << "7.5" << 0xFF << 2 << true << 0xFA;
        QTest::newRow("3.3: bit 4") << "3.3" << 0x00 << 1 << true << 0x10;
        QTest::newRow("3.3 off") << "3.3" << 0xFF << 0 << true << 0xEF;
        QTest::newRow("1.2: bits 5-4") << "1.2" << 0x00 << 3 << true << 0x30;
        QTest::newRow("7.0: the whole octet") << "7.0" << 0x00 << 200 << true << 200;
        QTest::newRow("a value wider than 3.3") << "3.3" << 0x00 << 2 << false << 0x00;
        QTest::newRow("a value wider than 7.5") << "7.5" << 0x40 << 8 << false << 0x40;
        QTest::newRow("a negative value") << "7.5" << 0x40 << -1 << false << 0x40;
        QTest::newRow("5.7 runs past bit 0") << "5.7" << 0x00 << 1 << false << 0x00;
        QTest::newRow("no range") << "" << 0x00 << 1 << false << 0x00;
        QTest::newRow("not numbers") << "a.b" << 0x00 << 1 << false << 0x00;
    }
    void fields()
    {
        QFETCH(QString, range);
        QFETCH(int, octet);
        QFETCH(int, value);
        QFETCH(bool, fits);
        int from = 0;
        int width = 0;
        const bool known = RecordImageWriter::bRange(QStringLiteral("1;2;1;") + range, &from, &width);
        QCOMPARE(known && RecordImageWriter::bSetField(&octet, from, width, value), fits);
        QTEST(octet, "result");
    }

    // One edit into the image: the octet of its sub-index (CONFIG_2 by the family's rules), the
    // switching point kept to the device's limit, teach bits of the buttons.
    void patch_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("octet");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        const int list = int(Kind::List);
        const int number = int(Kind::Number);
        const int button = int(Kind::Button);
        QTest::newRow("range 7.5 in CONFIG") << QStringLiteral("Quenna") << "OutputMode" << "1;2;1;7.5" << list << 5 << 5 << 0x20 << 0x25;
        QTest::newRow("range 3.3 in TIMING") << QStringLiteral("Quenna") << "Hold" << "1;4;1;3.3" << list << 1 << 7 << 0x00 << 0x10;
        QTest::newRow("ThresholdPercentage 5: bits 101, teach bit cleared")
            << QStringLiteral("Quenna") << "ThresholdPercentage" << "1;1;1;1.3" << list << 5 << 4 << 0x01 << 0x50;
        QTest::newRow("NONCA 1 sets bit 3") << QStringLiteral("Quenna") << "NONCA" << "1;1;1;4.4" << list << 1 << 4 << 0x00 << 0x08;
        QTest::newRow("NONCA 0 clears bit 3") << QStringLiteral("Quenna") << "NONCA" << "1;1;1;4.4" << list << 0 << 4 << 0x58 << 0x50;
        QTest::newRow("TeachMode 1: bit 1") << QStringLiteral("Quenna") << "TeachMode" << "1;1;1;6.6" << list << 1 << 4 << 0x00 << 0x02;
        QTest::newRow("Quenna teach button: bit 0") << QStringLiteral("Quenna") << "TEACHBUTTON1" << "1;1;1;7.7" << button << 0 << 4 << 0x02 << 0x03;
        QTest::newRow("Quenna second teach button: bit 0 clear") << QStringLiteral("Quenna") << "TEACHBUTTON2" << "" << button << 0 << 4 << 0x03 << 0x02;
        QTest::newRow("Ulvar16Teach teach button: bit 7") << QStringLiteral("Ulvar16Teach") << "TEACHBUTTON1" << "" << button << 0 << 4 << 0x00 << 0x80;
        QTest::newRow("Lirva second teach button: bit 1") << QStringLiteral("Lirva") << "TEACHBUTTON2" << "" << button << 0 << 4 << 0x00 << 0x02;
        QTest::newRow("Ulvar16 CONFIG_2 by its range") << QStringLiteral("Ulvar16") << "TeachMode" << "1;1;1;6.6" << list << 1 << 4 << 0x01 << 0x03;
        // The teach mode of Ulvar16Teach and Lirva is CONFIG_2's lowest bit, whatever its range,
        // as the group write and the decoder have it.
        QTest::newRow("Ulvar16Teach teach mode: bit 0") << QStringLiteral("Ulvar16Teach") << "Yelmo_TeachMode" << "1;1;1;4.4" << list << 1 << 4 << 0x00 << 0x01;
        QTest::newRow("Lirva teach mode: bit 0") << QStringLiteral("Lirva") << "TeachMode" << "1;1;1;6.6" << list << 1 << 4 << 0x02 << 0x03;
        QTest::newRow("switching point") << QStringLiteral("Quenna") << "SwitchingPoint" << "1;3;1;7.0" << number << 120 << 6 << 100 << 120;
        QTest::newRow("Lirva's fourth group by its range") << QStringLiteral("Lirva") << "TeachLocked" << "1;3;1;1.1" << list << 1 << 6 << 0x00 << 0x40;
    }
    void patch()
    {
        QFETCH(QString, rules);
        QFETCH(QString, id);
        QFETCH(QString, address);
        QFETCH(int, kind);
        QFETCH(int, value);
        QFETCH(int, octet);
        QFETCH(int, before);
        QByteArray bytes = image();
        bytes[octet] = char(before);
        const QByteArray untouched = bytes;
        QString error;
        QVERIFY(writer(rules).bPatch(&bytes, field(id.toLatin1().constData(), address.toLatin1().constData(), value, Kind(kind)), &error));
        QVERIFY(error.isEmpty());
        QTEST(int(quint8(bytes.at(octet))), "after");
        // Nothing else changes.
        for (int n = 0; n < bytes.size(); ++n) {
            if (n != octet)
                QCOMPARE(bytes.at(n), untouched.at(n));
        }
    }

    // Refused edits leave the image as it was and say why; the device's limit holds.
    void patchRefusedOrLimited()
    {
        QByteArray bytes = image();
        const QByteArray untouched = bytes;
        QString error;
        QVERIFY(!writer().bPatch(&bytes, field("ThresholdPercentage", "1;1;1;1.3", 8), &error));
        QVERIFY(error.contains(QStringLiteral("ThresholdPercentage")));
        QVERIFY(!writer().bPatch(&bytes, field("Wide", "1;2;1;5.7", 1), &error));
        QVERIFY(!writer().bPatch(&bytes, field("SwitchingPoint", "1;3;1;7.0", 256, Kind::Number), &error));
        QCOMPARE(bytes, untouched);
        QVERIFY(writer(QStringLiteral("Quenna"), 200).bPatch(&bytes, field("SwitchingPoint", "1;3;1;7.0", 230, Kind::Number), &error));
        QCOMPARE(int(quint8(bytes.at(RecordImageWriter::Swdist))), 200);
        // A short image takes nothing.
        QByteArray shortImage = image().left(12);
        QVERIFY(!writer().bPatch(&shortImage, field("NONCA", "1;1;1;4.4", 1), &error));
        QCOMPARE(shortImage, image().left(12));
    }

    // Every group from the rows: Quenna's CONFIG starts at 0x20, the switching point at 128;
    // ThresholdPercentage 5 and NONCA 1 give CONFIG_2 0x58; a device without a measured value
    // gets the reset switching point; Ulvar16 leaves CONFIG_2 as read.
    void assemble_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<bool>("processValue");
        QTest::addColumn<int>("config");
        QTest::addColumn<int>("timing");
        QTest::addColumn<int>("swdist");
        QTest::addColumn<int>("config2");
        QTest::newRow("Quenna") << QStringLiteral("Quenna") << true << 0x30 << 0x05 << 150 << 0x5A;
        QTest::newRow("Quenna without a measured value") << QStringLiteral("Quenna") << false << 0x30 << 0x05 << 90 << 0x5A;
        QTest::newRow("Ulvar16") << QStringLiteral("Ulvar16") << true << 0x10 << 0x05 << 150 << -1;
        QTest::newRow("Lirva: the fourth group in octet 6") << QStringLiteral("Lirva") << true << 0x10 << 0x05 << 0x40 << 0x15;
    }
    void assemble()
    {
        QFETCH(QString, rules);
        QFETCH(bool, processValue);
        const QList<Field> rows{field("Hysteresis", "1;2;1;3.3", 1),
                                field("NONCA", "1;1;1;4.4", 1),
                                field("SwitchingPoint", "1;3;1;7.0", 150, Kind::Number),
                                field("Speed", "1;4;1;7.5", 5),
                                field("TeachLocked", "1;3;1;1.1", 1),
                                field("TeachMode", "1;1;1;6.6", 1),
                                field("ThresholdPercentage", "1;1;1;1.3", 5)};
        RecordImageWriter::Groups groups;
        QString error;
        QVERIFY(writer(rules, 255, processValue, 90).bAssemble(rows, &groups, &error));
        QTEST(groups.nConfig, "config");
        QTEST(groups.nTiming, "timing");
        QTEST(groups.nSwdist, "swdist");
        QTEST(groups.nConfig2, "config2");

        // Nothing counted: Quenna's starting octets.
        QVERIFY(writer().bAssemble({}, &groups, &error));
        QCOMPARE(groups.nConfig, 0x20);
        QCOMPARE(groups.nSwdist, 128);
        // One row too wide: refused, with its id.
        QVERIFY(!writer(rules).bAssemble({field("Speed", "1;4;1;7.5", 9)}, &groups, &error));
        QVERIFY(error.contains(QStringLiteral("Speed")));
    }

    // What a family or a model keeps apart: Lirva's CONFIG keeps the device's bits 5, 2 and 1 in
    // the group write; a key list of Ulvar16Teach is written one higher unless the model counts
    // its keys from 0; a model without a switching point leaves octet 6 as the device has it.
    void familyRules_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<bool>("yelmoKeys");
        QTest::addColumn<bool>("switchingPoint");
        QTest::addColumn<int>("config");
        QTest::addColumn<int>("swdist");
        QTest::addColumn<int>("timing");
        // Device octets: CONFIG 0xFF, SWDIST 100; rows: CONFIG all zero, a key list at TIMING
        // "7.6" with position 1, a switching point of 150.
        QTest::newRow("Quenna: CONFIG as assembled") << QStringLiteral("Quenna") << false << true << 0x20 << 150 << 0x01;
        QTest::newRow("Lirva: the device's CONFIG bits kept") << QStringLiteral("Lirva") << false << true << 0x26 << 0 << 0x01;
        QTest::newRow("Ulvar16Teach: keys one higher") << QStringLiteral("Ulvar16Teach") << false << true << 0x00 << 150 << 0x02;
        QTest::newRow("Ulvar16Teach: Yelmo keys from 0") << QStringLiteral("Ulvar16Teach") << true << true << 0x00 << 150 << 0x01;
        QTest::newRow("Ulvar16 without a switching point") << QStringLiteral("Ulvar16") << false << false << 0x00 << 100 << 0x01;
    }
    void familyRules()
    {
        QFETCH(QString, rules);
        QFETCH(bool, yelmoKeys);
        QFETCH(bool, switchingPoint);
        RecordImageWriter::Device device;
        device.bYelmoKeys = yelmoKeys;
        device.bSwitchingPoint = switchingPoint;
        const RecordImageWriter familyWriter(groupFamily(rules).oLayout, device);
        const QList<Field> rows{field("Output", "1;2;1;0.0", 0), field("NPNPNP", "1;4;1;7.6", 1),
                                field("SwitchingPoint", "1;3;1;7.0", 150, Kind::Number)};
        RecordImageWriter::Groups groups;
        QString error;
        QVERIFY2(familyWriter.bAssemble(rows, &groups, &error), qPrintable(error));
        QByteArray bytes = image(0x00, 0xFF, 100, 0x00);
        RecordImageWriter::vApply(&bytes, familyWriter.oMerged(bytes, groups), RecordImageWriter::Temporary);
        QTEST(int(quint8(bytes.at(RecordImageWriter::Config))), "config");
        QTEST(int(quint8(bytes.at(RecordImageWriter::Swdist))), "swdist");
        QTEST(int(quint8(bytes.at(RecordImageWriter::Timing))), "timing");
        // The single write takes the key list the same way.
        QByteArray single = image();
        QVERIFY(familyWriter.bPatch(&single, field("NPNPNP", "1;4;1;7.6", 1), &error));
        QTEST(int(quint8(single.at(RecordImageWriter::Timing))), "timing");
    }

    // The calibration octet (11) of a calibrated model: a temporary write sends the kept value or,
    // with none kept, the device's; a permanent write clears it and what was kept.
    void calibration_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("saved");
        QTest::addColumn<int>("octet");
        QTest::addColumn<int>("savedAfter");
        QTest::newRow("temporary, nothing kept") << RecordImageWriter::Temporary << RecordImageWriter::NoCalibration << 0x2A
                                                 << RecordImageWriter::NoCalibration;
        QTest::newRow("temporary, kept") << RecordImageWriter::Temporary << 0x11 << 0x11 << 0x11;
        QTest::newRow("permanent clears") << RecordImageWriter::Permanent << 0x11 << 0x00 << 0;
        QTest::newRow("permanent, nothing kept") << RecordImageWriter::Permanent << RecordImageWriter::NoCalibration << 0x00 << 0;
    }
    void calibration()
    {
        QFETCH(int, mode);
        QFETCH(int, saved);
        QByteArray bytes = image();
        RecordImageWriter::vApplyCalibration(&bytes, mode, &saved);
        QTEST(int(quint8(bytes.at(RecordImageWriter::Calibration))), "octet");
        QTEST(saved, "savedAfter");
        // A short image is left alone.
        QByteArray shortImage = image().left(12);
        int kept = 5;
        RecordImageWriter::vApplyCalibration(&shortImage, RecordImageWriter::Permanent, &kept);
        QCOMPARE(shortImage, image().left(12));
    }

    // The write frame: 15, the check octet over 01 00 and octets 3-19, 24, 01 00, octets 3-19;
    // the groups and the write mode applied; nothing from a short image.
    void writeFrame()
    {
        QByteArray zero = IoLinkMasterSequences::oHex("13 00 27") + QByteArray(17, '\0');
        const QByteArray frame = RecordImageWriter::oWriteFrame(zero);
        QCOMPARE(frame.size(), 22);
        QCOMPARE(frame.left(5), IoLinkMasterSequences::oHex("15 52 24 01 00"));
        QCOMPARE(frame.mid(5), QByteArray(17, '\0'));

        QByteArray bytes = image(0x02, 0x00, 100, 0x00);
        RecordImageWriter::Groups groups;
        groups.nConfig = 0x30;
        groups.nSwdist = 150;
        RecordImageWriter::vApply(&bytes, groups, RecordImageWriter::Permanent);
        const QByteArray written = RecordImageWriter::oWriteFrame(bytes);
        QCOMPARE(written.mid(3, 2), IoLinkMasterSequences::oHex("01 00"));
        QCOMPARE(written.mid(5), bytes.mid(3));
        QCOMPARE(int(quint8(written.at(1))),
                 0x40 | IoLinkMasterSequences::nCalculateIoLinkWriteChecksum(written.constData() + 3, 19));
        QCOMPARE(bytes.toHex(' ').toUpper(), QByteArray("13 5A 27 00 02 30 96 00 07 00 00 2A 00 00 00 00 00 30 39 94"));
        QVERIFY(RecordImageWriter::oWriteFrame(bytes.left(19)).isEmpty());
        QByteArray wrongLead = bytes;
        wrongLead[0] = '\x12';
        QVERIFY(RecordImageWriter::oWriteFrame(wrongLead).isEmpty());
    }
};

QTEST_MAIN(tst_record_image_writer)
#include "tst_record_image_writer.moc"
