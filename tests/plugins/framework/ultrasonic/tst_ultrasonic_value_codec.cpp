// The ultrasonic kit's value codec on its own, without a window: an edit's value to the write
// frame the sensor gets (literal bytes, check octet included) or the reason it is refused, in the
// unit the tree shows; the window's state is a context of the test's own.
#include "CodecWriteRow.h"
#include "plugins/framework/ultrasonic/UltrasonicValueCodec.h"

#include <QStringList>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

using Kind = PropertyAccess::Kind;

// Two distances, a fraction that is none, teach buttons, a choice, a four-byte number and an
// entry of a size the sensors do not take (addresses of the test's own).
CodecCatalogue ultrasonicCatalogue()
{
    CodecCatalogue catalogue;
    catalogue.add(QStringLiteral("SwitchingThresholdA1"), Kind::Double, 80, 7)
        .add(QStringLiteral("HysteresisA1"), Kind::Double, 81, 7)
        .add(QStringLiteral("FilterValue"), Kind::Double, 82, 7)
        .add(QStringLiteral("TEACHBUTTON1"), Kind::Button, 79, 6)
        .add(QStringLiteral("TEACHBUTTON23"), Kind::Button, 79, 6)
        .add(QStringLiteral("RESETBUTTON"), Kind::Button, 90, 6)
        .add(QStringLiteral("MesurementUnit"), Kind::Enum, 96, 6)
        .add(QStringLiteral("OperatingHours"), Kind::Int, 98, 9)
        .add(QStringLiteral("Filter"), Kind::Enum, 97, 8);
    return catalogue;
}

// The window's state as the codec reads it: the unit shown (read at each conversion) and the
// tree's distances.
UltrasonicValueCodec::Context context(const int* unit)
{
    UltrasonicValueCodec::Context context;
    context.fTreeUnit = [unit]() { return *unit; };
    context.fDistance = [](const QString& id) {
        return QStringList{"SwitchingThresholdA1", "HysteresisA1"}.contains(id);
    };
    context.fSingleChange = []() { return true; };
    return context;
}

} // namespace

class TestUltrasonicValueCodec : public QObject
{
    Q_OBJECT

private slots:
    void writeFrame_data()
    {
        QTest::addColumn<int>("unit");  // the unit the tree shows: 0 mm, 1 inch
        addCodecWriteColumns();

        // Distances go in whole millimetres: rounded (halves up), from inches converted.
        QTest::newRow("mm, whole") << 0 << "SwitchingThresholdA1" << QVariant(1250.0) << "07 68 24 50 00 00 04 E2"
                                   << qint64(1250) << "";
        QTest::newRow("mm, rounded") << 0 << "SwitchingThresholdA1" << QVariant(1234.6) << "07 49 24 50 00 00 04 D3"
                                     << qint64(1235) << "";
        QTest::newRow("mm, half up") << 0 << "SwitchingThresholdA1" << QVariant(1234.5) << "07 49 24 50 00 00 04 D3"
                                     << qint64(1235) << "";
        QTest::newRow("inch, whole") << 1 << "SwitchingThresholdA1" << QVariant(10.0) << "07 5E 24 50 00 00 00 FE"
                                     << qint64(254) << "";
        QTest::newRow("inch, fraction") << 1 << "SwitchingThresholdA1" << QVariant(4.86) << "07 75 24 50 00 00 00 7B"
                                        << qint64(123) << "";
        QTest::newRow("hysteresis in inch") << 1 << "HysteresisA1" << QVariant(0.5) << "07 7F 24 51 00 00 00 0D"
                                            << qint64(13) << "";
        // A fraction that is no distance is rounded, in either unit, never converted.
        QTest::newRow("other fraction, inch shown") << 1 << "FilterValue" << QVariant(12.4)
                                                    << "07 5E 24 52 00 00 00 0C" << qint64(12) << "";
        QTest::newRow("other fraction, mm shown") << 0 << "FilterValue" << QVariant(12.5) << "07 4F 24 52 00 00 00 0D"
                                                  << qint64(13) << "";
        // A teach button writes its teach point, any other button 0.
        QTest::newRow("teach point") << 0 << "TEACHBUTTON1" << QVariant() << "06 4A 24 4F 00 00 01" << qint64(1) << "";
        QTest::newRow("teach window far") << 0 << "TEACHBUTTON23" << QVariant() << "06 6B 24 4F 00 00 03"
                                          << qint64(3) << "";
        QTest::newRow("reset button") << 0 << "RESETBUTTON" << QVariant() << "06 4C 24 5A 00 00 00" << qint64(0) << "";
        QTest::newRow("choice as it is") << 1 << "MesurementUnit" << QVariant(1) << "06 6E 24 60 00 00 01" << qint64(1)
                                         << "";
        QTest::newRow("four value bytes") << 0 << "OperatingHours" << QVariant(70000)
                                          << "09 62 24 62 00 00 00 01 11 70" << qint64(70000) << "";
        QTest::newRow("three value bytes refused") << 0 << "Filter" << QVariant(1) << "" << qint64(0) << "8";
    }
    void writeFrame()
    {
        QFETCH(int, unit);
        const CodecCatalogue catalogue = ultrasonicCatalogue();
        const UltrasonicValueCodec codec(&catalogue, context(&unit));
        compareCodecWrite(catalogue, codec);
    }

    // The unit is the window's at each conversion, not the one it showed when the codec was made.
    void unitReadAtEachConversion()
    {
        const CodecCatalogue catalogue = ultrasonicCatalogue();
        int unit = 0;
        const UltrasonicValueCodec codec(&catalogue, context(&unit));
        const QString id = QStringLiteral("SwitchingThresholdA1");
        QString error;
        qint64 number = 0;
        QVERIFY(codec.bDeviceNumber(id, 10.0, &number, &error));
        QCOMPARE(number, qint64(10));
        unit = 1;
        QVERIFY(codec.bDeviceNumber(id, 10.0, &number, &error));
        QCOMPARE(number, qint64(254));
    }

    // Without a window state at all the values go as the tree shows them, in millimetres.
    void emptyContextMeansMillimetres()
    {
        const CodecCatalogue catalogue = ultrasonicCatalogue();
        const UltrasonicValueCodec codec(&catalogue, UltrasonicValueCodec::Context());
        QString error;
        QCOMPARE(catalogue.frame(codec, QStringLiteral("SwitchingThresholdA1"), 1234.6, &error),
                 QStringLiteral("07 49 24 50 00 00 04 D3"));
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    // What the tree shows of an edit once it is on its way (oEncode, beside the write frame): a
    // millimetre value or another fraction rounded as it goes; an inch value, a whole one and a
    // choice as typed (none).
    void shownValue_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("shown");
        QTest::newRow("mm rounded") << 0 << "SwitchingThresholdA1" << QVariant(1234.6) << QVariant(1235.0);
        QTest::newRow("mm whole") << 0 << "SwitchingThresholdA1" << QVariant(1235.0) << QVariant();
        QTest::newRow("inch as typed") << 1 << "SwitchingThresholdA1" << QVariant(10.04) << QVariant();
        QTest::newRow("other fraction, inch shown") << 1 << "FilterValue" << QVariant(12.4) << QVariant(12.0);
        QTest::newRow("choice") << 1 << "MesurementUnit" << QVariant(1) << QVariant();
    }
    void shownValue()
    {
        QFETCH(int, unit);
        QFETCH(QString, id);
        QFETCH(QVariant, value);
        QFETCH(QVariant, shown);
        const CodecCatalogue catalogue = ultrasonicCatalogue();
        const UltrasonicValueCodec codec(&catalogue, context(&unit));
        QString error;
        const IoLinkValueCodec::Encoded encoded = codec.oEncode(id, value, *catalogue.poAddress(id), &error);
        QCOMPARE(encoded.oShown, shown);
        QVERIFY(!encoded.oFrame.empty());
        QCOMPARE(encoded.oFrame, codec.oWriteFrame(id, value, *catalogue.poAddress(id), &error).oFrame);
    }

    // A read's answer is the kit's plain value (the window shows it in its unit).
    void readingIsMillimetres()
    {
        const CodecCatalogue catalogue = ultrasonicCatalogue();
        int unit = 1;
        const UltrasonicValueCodec codec(&catalogue, context(&unit));
        QVariant value;
        QVERIFY(catalogue.reading(codec, QStringLiteral("SwitchingThresholdA1"), QByteArray::fromHex("04E2"), &value));
        QCOMPARE(value.toDouble(), 1250.0);
    }
};

QTEST_GUILESS_MAIN(TestUltrasonicValueCodec)
#include "tst_ultrasonic_value_codec.moc"
