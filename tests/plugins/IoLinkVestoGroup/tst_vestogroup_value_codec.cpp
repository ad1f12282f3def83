// The value codec of the level sensors on its own, without a window: an edit's value to the
// write frame of its whole record (literal bytes, check octet included; the other members' values
// from the tree), a teach button's system command, refusals with their reasons, nothing for an id
// outside the records; a record's read to its members' values, a short one to none. The VestoxL
// and the VestoPSL devices' rules, each with its catalogue's addresses.
#include "CodecCatalogue.h"
#include "plugins/IoLinkVestoGroup/VestoPSLRecords.h"
#include "plugins/IoLinkVestoGroup/VestoValueCodec.h"
#include "plugins/IoLinkVestoGroup/VestoxLRecords.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

using Kind = PropertyAccess::Kind;
using Values = QHash<QString, QVariant>;

CodecCatalogue levelCatalogue()
{
    CodecCatalogue catalogue;
    catalogue.add(QStringLiteral("FrequencyMin1"), Kind::Double, 67, 9)
        .add(QStringLiteral("FrequencyMax1"), Kind::Double, 67, 9)
        .add(QStringLiteral("Hysteresis1"), Kind::Double, 73, 9)
        .add(QStringLiteral("A1TriggerType"), Kind::Enum, 69, 7)
        .add(QStringLiteral("NONCA1"), Kind::Enum, 69, 7)
        .add(QStringLiteral("A2AnalogOutReverse"), Kind::Enum, 75, 10)
        .add(QStringLiteral("TEACHBUTTONAir"), Kind::Button, 2, 6)
        .add(QStringLiteral("AppSpecificTag"), Kind::Text, 24, 37)
        .add(QStringLiteral("SerialNumberReadOnly"), Kind::Text, 21, 37);
    return catalogue;
}

CodecCatalogue switchCatalogue()
{
    CodecCatalogue catalogue;
    catalogue.add(QStringLiteral("FrequencyMin1"), Kind::Int, 64, 7)
        .add(QStringLiteral("Hysteresis1"), Kind::Int, 66, 8)
        .add(QStringLiteral("NONCA1"), Kind::Enum, 66, 8)
        .add(QStringLiteral("DampingTimeValueA1"), Kind::Int, 68, 8)
        .add(QStringLiteral("TEACHBUTTON1"), Kind::Button, 2, 6);
    return catalogue;
}

// The tree's values of the other members.
const Values& tree()
{
    static const Values values{{QStringLiteral("FrequencyMin1"), 10.0},  {QStringLiteral("FrequencyMax1"), 80.0},
                               {QStringLiteral("Hysteresis2"), 3.0},     {QStringLiteral("NONCA1"), 1},
                               {QStringLiteral("A1TriggerType"), 0},     {QStringLiteral("PNPNPN1"), 0},
                               {QStringLiteral("A2SwitchAnalogOutputZoomFrom"), 0.0},
                               {QStringLiteral("A2SwitchAnalogOutputZoomTo"), 100.0},
                               {QStringLiteral("DampingTimeValueA2"), 4}, {QStringLiteral("FrequencyMax2"), 90}};
    return values;
}

// The codec of one device ("VestoxL" or "VestoPSL") as its window sets it up.
std::unique_ptr<VestoValueCodec> codecOf(const QString& device, const CodecCatalogue* catalogue)
{
    const auto treeValue = [](const QString& id) { return tree().value(id); };
    VestoValueCodec::Rules rules;
    if (device == QLatin1String("VestoxL")) {
        rules.fCommand = &VestoxLRecords::nTeachCommand;
        return std::make_unique<VestoValueCodec>(catalogue, VestoxLRecords::oLayout(), rules, treeValue);
    }
    rules.fRecordFrameSize = &VestoPSLRecords::bRecordFrameSize;
    return std::make_unique<VestoValueCodec>(catalogue, VestoPSLRecords::oLayout(), rules, treeValue);
}

CodecCatalogue catalogueOf(const QString& device)
{
    return device == QLatin1String("VestoxL") ? levelCatalogue() : switchCatalogue();
}

} // namespace

class TestVestoGroupValueCodec : public QObject
{
    Q_OBJECT

private slots:
    void writeFrame_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QVariant>("typed");
        QTest::addColumn<QString>("frame");    // empty: nothing written
        QTest::addColumn<bool>("refused");     // with a reason

        // Fractions in tenths, the other member from the tree.
        QTest::newRow("VestoxL frequency maximum") << "VestoxL" << "FrequencyMax1" << QVariant(12.5)
                                                   << "09 4C 24 43 00 00 00 64 00 7D" << false;
        QTest::newRow("VestoxL hysteresis") << "VestoxL" << "Hysteresis1" << QVariant(4.5)
                                            << "09 68 24 49 00 00 00 2D 00 1E" << false;
        // Set points are the device's 80.
        QTest::newRow("VestoxL trigger type set points") << "VestoxL" << "A1TriggerType" << QVariant(1)
                                                         << "07 61 24 45 00 00 01 80" << false;
        // The reverse flag carries its bias.
        QTest::newRow("VestoxL analogue reverse") << "VestoxL" << "A2AnalogOutReverse" << QVariant(1)
                                                  << "0A 6E 24 4B 00 00 02 00 00 03 E8" << false;
        QTest::newRow("VestoxL teach air") << "VestoxL" << "TEACHBUTTONAir" << QVariant() << "06 6E 24 02 00 00 A0"
                                           << false;
        QTest::newRow("VestoxL tag") << "VestoxL" << "AppSpecificTag" << QVariant(QStringLiteral("Tank 3"))
                                     << "25 61 24 18 00 00 54 61 6E 6B 20 33" + QString(" 00").repeated(26) << false;
        QTest::newRow("VestoxL beyond two bytes") << "VestoxL" << "Hysteresis1" << QVariant(6553.6) << "" << true;
        QTest::newRow("VestoxL finer than tenths") << "VestoxL" << "Hysteresis1" << QVariant(4.55) << "" << true;
        QTest::newRow("VestoxL outside the records") << "VestoxL" << "SerialNumberReadOnly"
                                                     << QVariant(QStringLiteral("X")) << "" << false;
        // One byte per value.
        QTest::newRow("VestoPSL hysteresis") << "VestoPSL" << "Hysteresis1" << QVariant(7) << "08 49 24 42 00 00 01 00 07"
                                             << false;
        QTest::newRow("VestoPSL beyond a byte") << "VestoPSL" << "Hysteresis1" << QVariant(300) << "" << true;
        QTest::newRow("VestoPSL frequency minimum") << "VestoPSL" << "FrequencyMin1" << QVariant(20)
                                                    << "07 51 24 40 00 00 14 50" << false;
        QTest::newRow("VestoPSL teach button") << "VestoPSL" << "TEACHBUTTON1" << QVariant() << "" << false;
    }
    void writeFrame()
    {
        QFETCH(QString, device);
        QFETCH(QString, id);
        QFETCH(QVariant, typed);
        QFETCH(QString, frame);
        QFETCH(bool, refused);
        const CodecCatalogue catalogue = catalogueOf(device);
        const std::unique_ptr<VestoValueCodec> codec = codecOf(device, &catalogue);
        QString error;
        QCOMPARE(catalogue.frame(*codec, id, typed, &error), frame);
        QCOMPARE(!error.isEmpty(), refused);
    }

    // A frame the catalogue gives another size than the record's is refused with the reason.
    void switchRecordInAFrameOfAnotherSize()
    {
        const CodecCatalogue catalogue = switchCatalogue();
        const std::unique_ptr<VestoValueCodec> codec = codecOf(QStringLiteral("VestoPSL"), &catalogue);
        QByteArray data;
        QString error;
        codec->vWrittenBytes(QStringLiteral("DampingTimeValueA1"), 2, &data, &error);
        QVERIFY(data.isEmpty());
        QCOMPARE(error, QStringLiteral("its frame of 8 bytes does not hold a record of 2 values"));
    }

    void reading_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QVariantMap>("values");  // empty: not usable

        QTest::newRow("VestoxL frequency window") << "VestoxL" << "FrequencyMin1" << QByteArray::fromHex("0064007D")
                                                  << QVariantMap{{"FrequencyMin1", 10.0}, {"FrequencyMax1", 12.5}};
        // The device reports 50 for set points as well.
        QTest::newRow("VestoxL trigger type 50") << "VestoxL" << "NONCA1" << QByteArray::fromHex("0150")
                                                 << QVariantMap{{"NONCA1", 1}, {"A1TriggerType", 1}};
        QTest::newRow("VestoxL short record") << "VestoxL" << "FrequencyMin1" << QByteArray::fromHex("0064")
                                              << QVariantMap();
        QTest::newRow("VestoPSL hysteresis") << "VestoPSL" << "Hysteresis1" << QByteArray::fromHex("010007")
                                             << QVariantMap{{"NONCA1", 1}, {"PNPNPN1", 0}, {"Hysteresis1", 7}};
    }
    void reading()
    {
        QFETCH(QString, device);
        QFETCH(QString, id);
        QFETCH(QByteArray, answer);
        QFETCH(QVariantMap, values);
        const CodecCatalogue catalogue = catalogueOf(device);
        const std::unique_ptr<VestoValueCodec> codec = codecOf(device, &catalogue);
        IoLinkAnswer::Fetched fetched;
        fetched.eStatus = IoLinkAnswer::Status::Value;
        fetched.oValue = answer;
        QMap<QString, QVariant> taken;
        QCOMPARE(codec->bTakeRecord(id, fetched, &taken), !values.isEmpty());
        QCOMPARE(QVariantMap(taken), values);
        // The member's own value is the codec's reading of it.
        QVariant own;
        QCOMPARE(catalogue.reading(*codec, id, answer, &own), !values.isEmpty());
        if (!values.isEmpty())
            QCOMPARE(own, values.value(id));
    }

    // An error answer (the refusal 80 20 among them) decodes nothing.
    void errorAnswerDecodesNothing()
    {
        const CodecCatalogue catalogue = levelCatalogue();
        const std::unique_ptr<VestoValueCodec> codec = codecOf(QStringLiteral("VestoxL"), &catalogue);
        IoLinkAnswer::Fetched fetched;
        fetched.eStatus = IoLinkAnswer::Status::DeviceError;
        fetched.nErrorCode = 0x8020;
        fetched.oValue = QByteArray::fromHex("0064007D");
        QMap<QString, QVariant> taken;
        QVERIFY(!codec->bTakeRecord(QStringLiteral("FrequencyMin1"), fetched, &taken));
        QVERIFY(taken.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestVestoGroupValueCodec)
#include "tst_vestogroup_value_codec.moc"
