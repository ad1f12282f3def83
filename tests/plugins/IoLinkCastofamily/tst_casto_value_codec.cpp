// The Casto family's value codec on its own, without a window: an edit's value to the write frame
// the sensor gets (literal bytes, check octet included) or the reason it is refused, with the
// variant, the tree's other status flags and the teach-lock word from the window's context at
// each write; and a read's answer to the value the tree shows.
#include "CodecCatalogue.h"
#include "plugins/IoLinkCastofamily/CastoValueCodec.h"
#include "plugins/IoLinkCastofamily/protocol/CastoRawValue.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

using Kind = PropertyAccess::Kind;

// Entries of the Casto catalogue, at their addresses (the teach button and the odd frame size
// at addresses of the test's own).
CodecCatalogue castoCatalogue()
{
    CodecCatalogue catalogue;
    catalogue.add(QStringLiteral("LowerThresholdA1"), Kind::Double, 94, 9)
        .add(QStringLiteral("DetectionRangeNear"), Kind::Double, 69, 9)
        .add(QStringLiteral("DetectionRangeFar"), Kind::Double, 70, 9)
        .add(QStringLiteral("DesiredValue"), Kind::Double, 152, 9)
        .add(QStringLiteral("SimulaionAnalogCurrent"), Kind::Double, 113, 7)
        .add(QStringLiteral("OnDelay1"), Kind::Int, 122, 7)
        .add(QStringLiteral("SSC1JumpHeightMaxNoLimit"), Kind::Enum, 132, 9)
        .add(QStringLiteral("SSC1JumpHeightMinNoLimit"), Kind::Enum, 133, 9)
        .add(QStringLiteral("TeachLoked"), Kind::Enum, 86, 6)
        .add(QStringLiteral("analogTeachMode"), Kind::Enum, 104, 6)
        .add(QStringLiteral("PinFunctionA2"), Kind::Enum, 63, 6)
        .add(QStringLiteral("PinFunctionA3"), Kind::Enum, 130, 6)
        .add(QStringLiteral("ErrorWarning1"), Kind::Enum, 100, 6)
        .add(QStringLiteral("SimulationDistanceValue"), Kind::Enum, 111, 9)
        .add(QStringLiteral("SignalWarning"), Kind::Bool, 90, 9)
        .add(QStringLiteral("TEACHBUTTON13"), Kind::Button, 200, 6)
        .add(QStringLiteral("OnDelay2"), Kind::Int, 201, 8);
    return catalogue;
}

// The full variant measures from 30 to 1010 mm; "analogue" has the analogue output besides;
// "reduced" lacks the extended settings and counts in whole units.
CastoVariant::Result variant(const QString& name)
{
    CastoVariant::Result variant;
    variant.bMatched = true;
    variant.dMinRange = 30.0;
    variant.dMaxRange = 1010.0;
    variant.oLimits.dThresholdMax = 1010.0;
    variant.oLimits.dJumpHeightMin = 0.5;
    variant.bAnalog = name == QLatin1String("analogue");
    variant.bReduced = name == QLatin1String("reduced");
    return variant;
}

// The tree's status flags: "Too far" checked, the others not.
bool treeFlag(const QString& flag)
{
    return flag == QLatin1String("BOOLTooFar");
}

// The teach-lock word the sensor holds: bits 0 and 3.
const qint64 LockWord = 0x09;

CastoValueCodec::Context context(const CastoVariant::Result* shown)
{
    CastoValueCodec::Context context;
    context.fVariant = [shown]() -> const CastoVariant::Result& { return *shown; };
    context.fHasParameter = [shown](const QString& id) {
        return !(shown->bReduced && CastoRawValue::bMissingOnReduced(id));
    };
    context.fFlag = &treeFlag;
    context.fTeachLockWord = []() { return LockWord; };
    return context;
}

} // namespace

class TestCastoValueCodec : public QObject
{
    Q_OBJECT

private slots:
    void writeFrame_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QVariant>("typed");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("frame");    // empty: not written
        QTest::addColumn<QString>("refusal");  // the reason, or a word of it; empty: nothing to write

        // Distances in micrometres, the reduced variant's in whole millimetres.
        QTest::newRow("threshold") << "LowerThresholdA1" << QVariant(12.345) << "full"
                                   << "09 6D 24 5E 00 00 00 00 30 39" << "";
        QTest::newRow("reduced threshold") << "LowerThresholdA1" << QVariant(12.0) << "reduced"
                                           << "09 6E 24 5E 00 00 00 00 00 0C" << "";
        QTest::newRow("reduced threshold between units") << "LowerThresholdA1" << QVariant(12.5) << "reduced" << ""
                                                         << "multiple";
        // The detection window in millimetres, open to the side beyond the measuring range.
        QTest::newRow("near below range") << "DetectionRangeNear" << QVariant(20.0) << "full"
                                          << "09 58 24 45 00 00 00 00 00 00" << "";
        QTest::newRow("near inside range") << "DetectionRangeNear" << QVariant(500.0) << "full"
                                           << "09 5B 24 45 00 00 00 00 01 F4" << "";
        QTest::newRow("far beyond range") << "DetectionRangeFar" << QVariant(2000.0) << "full"
                                          << "09 73 24 46 00 00 00 00 75 30" << "";
        // The desired value: whole millimetres inside the measuring range; the reduced variant
        // has none, nothing is written.
        QTest::newRow("desired below range") << "DesiredValue" << QVariant(10.7) << "full"
                                             << "09 46 24 98 00 00 00 00 75 30" << "";
        QTest::newRow("desired on the reduced variant") << "DesiredValue" << QVariant(10.0) << "reduced" << "" << "";
        QTest::newRow("simulated current in tenths") << "SimulaionAnalogCurrent" << QVariant(12.5) << "full"
                                                     << "07 73 24 71 00 00 00 7D" << "";
        QTest::newRow("delay") << "OnDelay1" << QVariant(500) << "full" << "07 6B 24 7A 00 00 01 F4" << "";
        // The jump-height switches: "no limit" or the variant's limit.
        QTest::newRow("no maximum") << "SSC1JumpHeightMaxNoLimit" << QVariant(0) << "full"
                                    << "09 79 24 84 00 00 FF FF FF FF" << "";
        QTest::newRow("maximum at the limit") << "SSC1JumpHeightMaxNoLimit" << QVariant(1) << "full"
                                              << "09 7A 24 84 00 00 00 0F 69 50" << "";
        QTest::newRow("no minimum") << "SSC1JumpHeightMinNoLimit" << QVariant(0) << "full"
                                    << "09 68 24 85 00 00 00 00 00 00" << "";
        QTest::newRow("minimum at the limit") << "SSC1JumpHeightMinNoLimit" << QVariant(1) << "full"
                                              << "09 6B 24 85 00 00 00 00 01 F4" << "";
        // The lock bit in the device's word; the choices' codes.
        QTest::newRow("teach locked") << "TeachLoked" << QVariant(1) << "full" << "06 5D 24 56 00 00 0D" << "";
        QTest::newRow("analogue teach without output") << "analogTeachMode" << QVariant(1) << "full"
                                                       << "06 5D 24 68 00 00 00" << "";
        QTest::newRow("analogue teach with output") << "analogTeachMode" << QVariant(1) << "analogue"
                                                    << "06 4C 24 68 00 00 01" << "";
        QTest::newRow("reduced pin function") << "PinFunctionA2" << QVariant(4) << "reduced"
                                              << "06 40 24 3F 00 00 06" << "";
        QTest::newRow("full pin function") << "PinFunctionA2" << QVariant(4) << "full" << "06 61 24 3F 00 00 04" << "";
        QTest::newRow("pin three trigger") << "PinFunctionA3" << QVariant(0) << "full" << "06 68 24 82 00 00 08" << "";
        QTest::newRow("error output code") << "ErrorWarning1" << QVariant(4) << "full" << "06 6E 24 64 00 00 05" << "";
        QTest::newRow("simulated too close") << "SimulationDistanceValue" << QVariant(1) << "full"
                                             << "09 75 24 6F 00 00 80 00 00 08" << "";
        // A status flag writes its word with the tree's other flags.
        QTest::newRow("warning word") << "SignalWarning" << QVariant(true) << "full"
                                      << "09 79 24 5A 00 00 00 00 00 21" << "";
        QTest::newRow("warning word cleared") << "SignalWarning" << QVariant(false) << "full"
                                              << "09 68 24 5A 00 00 00 00 00 20" << "";
        QTest::newRow("teach button") << "TEACHBUTTON13" << QVariant() << "full" << "06 70 24 C8 00 00 02" << "";
        QTest::newRow("odd frame size") << "OnDelay2" << QVariant(5) << "full" << ""
                                        << "its frame size 8 is not one of 6, 7 or 9";
    }
    void writeFrame()
    {
        QFETCH(QString, id);
        QFETCH(QVariant, typed);
        QFETCH(QString, variant);
        QFETCH(QString, frame);
        QFETCH(QString, refusal);
        const CodecCatalogue catalogue = castoCatalogue();
        const CastoVariant::Result shown = ::variant(variant);
        const CastoValueCodec codec(&catalogue, context(&shown));
        const QString mismatch = catalogue.frameMismatch(codec, id, typed, frame, refusal);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    // The variant is the one of the moment of the write (a settings file or a connect changes it).
    void variantOfTheWrite()
    {
        const CodecCatalogue catalogue = castoCatalogue();
        CastoVariant::Result shown = variant(QStringLiteral("full"));
        const CastoValueCodec codec(&catalogue, context(&shown));
        QString error;
        const QString id = QStringLiteral("LowerThresholdA1");
        QCOMPARE(codec.dScale(id), 0.001);
        QCOMPARE(catalogue.frame(codec, id, 12.0, &error), QStringLiteral("09 7F 24 5E 00 00 00 00 2E E0"));
        shown = variant(QStringLiteral("reduced"));
        QCOMPARE(codec.dScale(id), 1.0);
        QCOMPARE(catalogue.frame(codec, id, 12.0, &error), QStringLiteral("09 6E 24 5E 00 00 00 00 00 0C"));
    }

    // What the tree shows of an edit once it is on its way (oEncode, beside the write frame): the
    // desired value as the sensor takes it (whole, raised into the measuring range), a detection
    // range outside that range open to its side; any other value as typed (none).
    void shownValue_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QVariant>("typed");
        QTest::addColumn<QVariant>("shown");
        QTest::newRow("desired raised") << "DesiredValue" << QVariant(10.7) << QVariant(30.0);
        QTest::newRow("desired whole") << "DesiredValue" << QVariant(500.4) << QVariant(500.0);
        QTest::newRow("near below range") << "DetectionRangeNear" << QVariant(20.0) << QVariant(0.0);
        QTest::newRow("far beyond range") << "DetectionRangeFar" << QVariant(2000.0) << QVariant(30000.0);
        QTest::newRow("near inside range") << "DetectionRangeNear" << QVariant(500.0) << QVariant();
        QTest::newRow("threshold") << "LowerThresholdA1" << QVariant(12.3456) << QVariant();
    }
    void shownValue()
    {
        QFETCH(QString, id);
        QFETCH(QVariant, typed);
        QFETCH(QVariant, shown);
        const CodecCatalogue catalogue = castoCatalogue();
        const CastoVariant::Result full = variant(QStringLiteral("full"));
        const CastoValueCodec codec(&catalogue, context(&full));
        QString error;
        const IoLinkValueCodec::Encoded encoded = codec.oEncode(id, typed, *catalogue.poAddress(id), &error);
        QCOMPARE(encoded.oShown, shown);
        QCOMPARE(encoded.oFrame, codec.oWriteFrame(id, typed, *catalogue.poAddress(id), &error).oFrame);
    }

    void reading_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QVariant>("value");

        QTest::newRow("threshold in micrometres") << "LowerThresholdA1" << QByteArray::fromHex("00003039") << "full"
                                                  << QVariant(12.345);
        QTest::newRow("reduced threshold") << "LowerThresholdA1" << QByteArray::fromHex("0000000C") << "reduced"
                                           << QVariant(12.0);
        QTest::newRow("detection range in millimetres") << "DetectionRangeNear" << QByteArray::fromHex("000001F4")
                                                        << "full" << QVariant(500.0);
    }
    void reading()
    {
        QFETCH(QString, id);
        QFETCH(QByteArray, answer);
        QFETCH(QString, variant);
        QFETCH(QVariant, value);
        const CodecCatalogue catalogue = castoCatalogue();
        const CastoVariant::Result shown = ::variant(variant);
        const CastoValueCodec codec(&catalogue, context(&shown));
        QVariant taken;
        QVERIFY(catalogue.reading(codec, id, answer, &taken));
        QCOMPARE(taken, value);
    }
};

QTEST_GUILESS_MAIN(TestCastoValueCodec)
#include "tst_casto_value_codec.moc"
