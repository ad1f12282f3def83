// The Eskar family's value codec on its own, without a window: an edit's value to the write frame
// the sensor gets (literal bytes, check octet included) or the reason it is refused, with the
// model's ranges and the teach lock's bits of the context the window gives at each write.
#include "CodecCatalogue.h"
#include "plugins/IoLinkEskarfamily/EskarValueCodec.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

using Kind = PropertyAccess::Kind;

// Entries of the Eskar catalogue, at their addresses.
CodecCatalogue eskarCatalogue()
{
    CodecCatalogue catalogue;
    catalogue.add(QStringLiteral("DetectionRangeNear"), Kind::Double, 69, 7)
        .add(QStringLiteral("DetectionRangeFar"), Kind::Double, 70, 7)
        .add(QStringLiteral("SSC1SwitchPointCoupled"), Kind::Double, 161, 9)
        .add(QStringLiteral("DesiredValue"), Kind::Double, 86, 9)
        .add(QStringLiteral("SSC1JumpHeightMax"), Kind::Double, 87, 9)
        .add(QStringLiteral("SimulaionAnalogVoltage"), Kind::Double, 166, 9)
        .add(QStringLiteral("OnDelay1"), Kind::Int, 110, 7)
        .add(QStringLiteral("TEACHBUTTON13"), Kind::Button, 114, 6)
        .add(QStringLiteral("TeachLoked"), Kind::Bool, 82, 6)
        .add(QStringLiteral("Sensitivity"), Kind::Enum, 71, 6)
        .add(QStringLiteral("PinFunctionA3"), Kind::Enum, 128, 6)
        .add(QStringLiteral("ErrorWarning1"), Kind::Enum, 74, 6)
        .add(QStringLiteral("LanguageDevice"), Kind::Enum, 76, 6)
        .add(QStringLiteral("SimulationDistanceValue"), Kind::Enum, 84, 9)
        .add(QStringLiteral("analogTeachMode"), Kind::Enum, 185, 6)
        .add(QStringLiteral("AppSpecificTag"), Kind::Text, 24, 7);
    return catalogue;
}

// A model measuring from 50 to 660 mm with jumps up to 400 mm, an analogue output as given, and
// the teach lock's bits as the device gave them last.
EskarWriteConversion::Context modelContext(bool analogue, int lockBits)
{
    EskarWriteConversion::Context context;
    context.dMeasuringMinimum = 50.0;
    context.dMeasuringMaximum = 660.0;
    context.dJumpMaximum = 400.0;
    context.bAnalogOutput = analogue;
    context.nTeachLockBits = lockBits;
    return context;
}

} // namespace

class TestEskarValueCodec : public QObject
{
    Q_OBJECT

private slots:
    void writeFrame_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QVariant>("typed");
        QTest::addColumn<bool>("analogue");
        QTest::addColumn<int>("lockBits");
        QTest::addColumn<QString>("frame");    // empty: not written
        QTest::addColumn<QString>("refusal");  // a word of the reason; empty: nothing to write

        // Detection ranges in whole millimetres; outside the model's range open to that side.
        QTest::newRow("near below range") << "DetectionRangeNear" << QVariant(20.0) << false << 0
                                          << "07 58 24 45 00 00 00 00" << "";
        QTest::newRow("far beyond range") << "DetectionRangeFar" << QVariant(700.5) << false << 0
                                          << "07 73 24 46 00 00 75 30" << "";
        QTest::newRow("near in mm, cut") << "DetectionRangeNear" << QVariant(500.7) << false << 0
                                         << "07 5B 24 45 00 00 01 F4" << "";
        // Other distances in micrometres; the desired value raised to the model's minimum.
        QTest::newRow("decimal input keeps its unit") << "SSC1SwitchPointCoupled" << QVariant(4.35) << false << 0
                                                      << "09 5B 24 A1 00 00 00 00 10 FE" << "";
        QTest::newRow("desired below minimum") << "DesiredValue" << QVariant(10.7) << false << 0
                                               << "09 70 24 56 00 00 00 00 C3 50" << "";
        QTest::newRow("jump height at the model's limit") << "SSC1JumpHeightMax" << QVariant(500.0) << false << 0
                                                          << "09 61 24 57 00 00 00 06 1A 80" << "";
        QTest::newRow("simulated voltage unscaled") << "SimulaionAnalogVoltage" << QVariant(7.9) << false << 0
                                                    << "09 5E 24 A6 00 00 00 00 00 07" << "";
        QTest::newRow("delay as it is") << "OnDelay1" << QVariant(60000) << false << 0
                                        << "07 45 24 6E 00 00 EA 60" << "";
        // The choices' device codes.
        QTest::newRow("sensitivity code") << "Sensitivity" << QVariant(2) << false << 0 << "06 6B 24 47 00 00 04" << "";
        QTest::newRow("pin three") << "PinFunctionA3" << QVariant(0) << false << 0 << "06 5B 24 80 00 00 03" << "";
        QTest::newRow("error warning code") << "ErrorWarning1" << QVariant(7) << false << 0
                                            << "06 5D 24 4A 00 00 11" << "";
        QTest::newRow("device language") << "LanguageDevice" << QVariant(2) << false << 0 << "06 68 24 4C 00 00 05" << "";
        QTest::newRow("simulated too close") << "SimulationDistanceValue" << QVariant(1) << false << 0
                                             << "09 57 24 54 00 00 80 00 00 08" << "";
        QTest::newRow("analogue teach without output") << "analogTeachMode" << QVariant(1) << false << 0
                                                       << "06 68 24 B9 00 00 00" << "";
        QTest::newRow("analogue teach with output") << "analogTeachMode" << QVariant(1) << true << 0
                                                    << "06 79 24 B9 00 00 01" << "";
        // The teach lock's bit among the device's four lowest.
        QTest::newRow("teach lock set") << "TeachLoked" << QVariant(true) << false << 9 << "06 4F 24 52 00 00 0D" << "";
        QTest::newRow("teach lock cleared") << "TeachLoked" << QVariant(false) << false << 15
                                            << "06 7C 24 52 00 00 0B" << "";
        QTest::newRow("teach button") << "TEACHBUTTON13" << QVariant(QString()) << false << 0
                                      << "06 6B 24 72 00 00 02" << "";
        // A text goes through the tag writer: no number, nothing refused.
        QTest::newRow("text") << "AppSpecificTag" << QVariant(QStringLiteral("tag")) << false << 0 << "" << "";
        // A number the frame cannot hold is refused.
        QTest::newRow("delay beyond its bytes") << "OnDelay1" << QVariant(70000) << false << 0 << "" << "fit";
    }
    void writeFrame()
    {
        QFETCH(QString, id);
        QFETCH(QVariant, typed);
        QFETCH(bool, analogue);
        QFETCH(int, lockBits);
        QFETCH(QString, frame);
        QFETCH(QString, refusal);
        const CodecCatalogue catalogue = eskarCatalogue();
        const EskarValueCodec codec(&catalogue, [=]() { return modelContext(analogue, lockBits); });
        const QString mismatch = catalogue.frameMismatch(codec, id, typed, frame, refusal);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    // The context is asked at every write: what the window holds then is what the number says.
    void contextAtEachWrite()
    {
        const CodecCatalogue catalogue = eskarCatalogue();
        int lockBits = 0;
        int asked = 0;
        const EskarValueCodec codec(&catalogue, [&]() {
            ++asked;
            return modelContext(false, lockBits);
        });
        QString error;
        QCOMPARE(catalogue.frame(codec, QStringLiteral("TeachLoked"), true, &error), QStringLiteral("06 7C 24 52 00 00 04"));
        lockBits = 9;
        QCOMPARE(catalogue.frame(codec, QStringLiteral("TeachLoked"), true, &error), QStringLiteral("06 4F 24 52 00 00 0D"));
        QCOMPARE(asked, 2);
        // The number the frame carried is told with it (the window's rules after the write get it).
        const IoLinkValueCodec::Encoded encoded =
            codec.oWriteFrame(QStringLiteral("Sensitivity"), 1, *catalogue.poAddress(QStringLiteral("Sensitivity")), &error);
        QVERIFY(encoded.bNumbered);
        QCOMPARE(encoded.nNumber, qint64(2));
    }
};

QTEST_GUILESS_MAIN(TestEskarValueCodec)
#include "tst_eskar_value_codec.moc"
