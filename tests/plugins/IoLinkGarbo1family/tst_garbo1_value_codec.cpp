// The Garbo1 family's value codec on its own, without a window: an edit's value to the write
// frame the sensor gets (literal bytes, check octet included) or the reason it is refused, by the
// connected model's code, the teach-lock word read last, the model's object range and the unit
// the tree shows. The catalogue's entries have the Garbo1 catalogue's addresses.
#include "CodecWriteRow.h"
#include "plugins/IoLinkGarbo1family/Garbo1ValueCodec.h"

#include <QStringList>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

using Kind = PropertyAccess::Kind;

CodecCatalogue garbo1Catalogue()
{
    CodecCatalogue catalogue;
    catalogue.add(QStringLiteral("PinFunctionA1"), Kind::Enum, 4608, 6)
        .add(QStringLiteral("PinFunctionA3"), Kind::Enum, 4640, 6)
        .add(QStringLiteral("ErrorWarning1"), Kind::Enum, 4630, 6)
        .add(QStringLiteral("SimulationDistanceValue"), Kind::Enum, 4880, 9)
        .add(QStringLiteral("TeachLoked"), Kind::Enum, 4870, 6)
        .add(QStringLiteral("DetectionRangeFar"), Kind::Double, 4869, 7)
        .add(QStringLiteral("SwitchingThresholdA1"), Kind::Double, 4610, 7)
        .add(QStringLiteral("TEACHBUTTON13"), Kind::Button, 4612, 6)
        .add(QStringLiteral("Filter"), Kind::Enum, 4867, 8);
    return catalogue;
}

struct Window
{
    int nUnit = 0;
    qint64 nTeachLockWord = 0;
    QString oModelCode;
    int nObjectMaxRange = 5000;
};

Garbo1ValueCodec codec(const CodecCatalogue& catalogue, const Window* window)
{
    UltrasonicValueCodec::Context context;
    context.fTreeUnit = [window]() { return window->nUnit; };
    context.fDistance = [](const QString& id) {
        return QStringList{"DetectionRangeFar", "SwitchingThresholdA1"}.contains(id);
    };
    context.fSingleChange = []() { return true; };
    Garbo1ValueCodec::State state;
    state.fTeachLockWord = [window]() { return window->nTeachLockWord; };
    state.fModelCode = [window]() { return window->oModelCode; };
    state.fObjectMaxRange = [window]() { return window->nObjectMaxRange; };
    return Garbo1ValueCodec(&catalogue, context, state);
}

} // namespace

class TestGarbo1ValueCodec : public QObject
{
    Q_OBJECT

private slots:
    void writeFrame_data()
    {
        QTest::addColumn<QString>("model");    // the connected model's code
        QTest::addColumn<int>("unit");         // the unit the tree shows: 0 mm, 1 inch
        QTest::addColumn<int>("lockWord");     // the teach-lock word read last
        addCodecWriteColumns();

        QTest::newRow("pin 1 crash detection") << "35A" << 0 << 0 << "PinFunctionA1" << QVariant(6)
                                               << "06 75 24 00 12 00 0A" << qint64(10) << "";
        QTest::newRow("pin 1 as it is") << "35A" << 0 << 0 << "PinFunctionA1" << QVariant(3)
                                        << "06 46 24 00 12 00 03" << qint64(3) << "";
        QTest::newRow("pin 3 item 2") << "35A" << 0 << 0 << "PinFunctionA3" << QVariant(2)
                                      << "06 51 24 20 12 00 05" << qint64(5) << "";
        // The error/warning choices from 7 on by the model's group.
        QTest::newRow("warning 6 as it is") << "600" << 0 << 0 << "ErrorWarning1" << QVariant(6)
                                            << "06 62 24 16 12 00 06" << qint64(6) << "";
        QTest::newRow("warning 7 group 1") << "35A" << 0 << 0 << "ErrorWarning1" << QVariant(7)
                                           << "06 73 24 16 12 00 08" << qint64(8) << "";
        QTest::newRow("warning 13 group 2") << "600" << 0 << 0 << "ErrorWarning1" << QVariant(13)
                                            << "06 64 24 16 12 00 1D" << qint64(29) << "";
        QTest::newRow("warning 15 group 1") << "35B" << 0 << 0 << "ErrorWarning1" << QVariant(15)
                                            << "06 45 24 16 12 00 1F" << qint64(31) << "";
        QTest::newRow("warning 15 group 3") << "X12" << 0 << 0 << "ErrorWarning1" << QVariant(15)
                                            << "06 51 24 16 12 00 00" << qint64(0) << "";
        QTest::newRow("simulation on") << "35A" << 0 << 0 << "SimulationDistanceValue" << QVariant(1)
                                       << "09 70 24 10 13 00 00 00 01 F4" << qint64(500) << "";
        QTest::newRow("simulation off") << "35A" << 0 << 0 << "SimulationDistanceValue" << QVariant(0)
                                        << "09 62 24 10 13 00 00 01 00 00" << qint64(65536) << "";
        // The teach lock is bit 2 of the word read last; bits 0, 1 and 3 go back as read.
        QTest::newRow("teach lock on") << "35A" << 0 << 0x0B << "TeachLoked" << QVariant(1) << "06 54 24 06 13 00 0F"
                                       << qint64(0x0F) << "";
        QTest::newRow("teach lock off") << "35A" << 0 << 0xFF << "TeachLoked" << QVariant(0) << "06 46 24 06 13 00 0B"
                                        << qint64(0x0B) << "";
        // The far end at the end of the object range (5000 mm) leaves the range open.
        QTest::newRow("far end open") << "35A" << 0 << 0 << "DetectionRangeFar" << QVariant(5000.0)
                                      << "07 7F 24 05 13 00 75 30" << qint64(30000) << "";
        QTest::newRow("far end rounded up to open") << "35A" << 0 << 0 << "DetectionRangeFar" << QVariant(4999.6)
                                                    << "07 7F 24 05 13 00 75 30" << qint64(30000) << "";
        QTest::newRow("far end below") << "35A" << 0 << 0 << "DetectionRangeFar" << QVariant(4999.4)
                                       << "07 4A 24 05 13 00 13 87" << qint64(4999) << "";
        QTest::newRow("far end open in inch") << "35A" << 1 << 0 << "DetectionRangeFar" << QVariant(196.85)
                                              << "07 7F 24 05 13 00 75 30" << qint64(30000) << "";
        QTest::newRow("threshold in inch") << "35A" << 1 << 0 << "SwitchingThresholdA1" << QVariant(10.0)
                                           << "07 46 24 02 12 00 00 FE" << qint64(254) << "";
        QTest::newRow("teach button") << "35A" << 0 << 0 << "TEACHBUTTON13" << QVariant() << "06 45 24 04 12 00 02"
                                      << qint64(2) << "";
        QTest::newRow("three value bytes refused") << "35A" << 0 << 0 << "Filter" << QVariant(1) << "" << qint64(0)
                                                   << "8";
    }
    void writeFrame()
    {
        QFETCH(QString, model);
        QFETCH(int, unit);
        QFETCH(int, lockWord);
        const CodecCatalogue catalogue = garbo1Catalogue();
        Window window;
        window.nUnit = unit;
        window.nTeachLockWord = lockWord;
        window.oModelCode = model;
        const Garbo1ValueCodec codec = ::codec(catalogue, &window);
        compareCodecWrite(catalogue, codec);
    }
};

QTEST_GUILESS_MAIN(TestGarbo1ValueCodec)
#include "tst_garbo1_value_codec.moc"
