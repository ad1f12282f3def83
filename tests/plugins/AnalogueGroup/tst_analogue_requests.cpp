// The analogue families' fixed requests and what their answers carry, by family (a table of
// examples taken from the sensors' own frames).
#include "AnalogueFamily.h"
#include "AnalogueRequests.h"

#include "plugins/framework/ascii/AsciiAnswer.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

class TestAnalogueRequests : public QObject
{
    Q_OBJECT
private slots:
    void status_data();
    void status();
    void parameters_data();
    void parameters();
    void teach_data();
    void teach();
};

void TestAnalogueRequests::status_data()
{
    QTest::addColumn<QString>("plugin");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("read");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("lamp");
    QTest::newRow("Orvan, state 5") << "Orvanfamily" << "/000D5B." << "/0C0D0FA0000005002A." << true << 4000 << true;
    QTest::newRow("Orvan, state 2") << "Orvanfamily" << "/000D5B." << "/0C0D0FA0000002002D." << true << 4000 << false;
    QTest::newRow("Orvan, state 0A is no number") << "Orvanfamily" << "/000D5B." << "/0C0D0FA000000A005E." << true << 4000
                                                   << false;
    QTest::newRow("Hulmo") << "Hulmofamily" << "/000D5B." << "/060D7F00012D." << true << 127 << true;
    QTest::newRow("Hulmo, state 0") << "Hulmofamily" << "/000D5B." << "/060D7F00002C." << true << 127 << false;
    QTest::newRow("Hyvra") << "Hyvrafamily" << "/020D0059." << "/0C0D03E80000010057." << true << 1000 << true;
    QTest::newRow("bad checksum") << "Hulmofamily" << "/000D5B." << "/060D7F00012E." << false << 0 << false;
    QTest::newRow("Orvan, Hulmo's length") << "Orvanfamily" << "/000D5B." << "/060D7F00012D." << false << 0 << false;
}

void TestAnalogueRequests::status()
{
    QFETCH(QString, plugin);
    QFETCH(QString, request);
    QFETCH(QString, answer);
    QFETCH(bool, read);
    QFETCH(int, value);
    QFETCH(bool, lamp);
    const AnalogueFamily& family = AnalogueFamily::oFor(plugin);
    const AsciiRequest status = AnalogueRequests::oStatus(family);
    QCOMPARE(QString::fromStdString(status.frame()), request);
    const AsciiAnswer got = AsciiAnswer::oFrom(answer.toStdString(), status.pattern());
    int shown = 0;
    int state = 0;
    QCOMPARE(AnalogueRequests::bStatusOf(family, got, &shown, &state), read);
    if (read) {
        QCOMPARE(shown, value);
        QCOMPARE(AnalogueRequests::bLampOn(family, state), lamp);
    }
}

void TestAnalogueRequests::parameters_data()
{
    QTest::addColumn<QString>("plugin");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QList<int>>("fields");  // threshold, type, teach mode, delay on, delay off
    QTest::newRow("Orvan") << "Orvanfamily" << "/140g01F40100140A000000007B." << true << QList<int>{500, 1, 0, 20, 10};
    QTest::newRow("Hulmo, state 3") << "Hulmofamily" << "/060g8003140070." << true << QList<int>{128, 1, 1, 20, 0};
    QTest::newRow("Hulmo, state 7 names no teach") << "Hulmofamily" << "/060g8007140074." << true
                                                   << QList<int>{128, 0, -1, 20, 0};
    // Too short for the family's fields: the read fails (nothing changes).
    QTest::newRow("Orvan, short") << "Orvanfamily" << "/040g01F40F." << false << QList<int>{};
    QTest::newRow("bad checksum") << "Hulmofamily" << "/060g8003140071." << false << QList<int>{};
}

void TestAnalogueRequests::parameters()
{
    QFETCH(QString, plugin);
    QFETCH(QString, answer);
    QFETCH(bool, read);
    QFETCH(QList<int>, fields);
    const AnalogueFamily& family = AnalogueFamily::oFor(plugin);
    const AsciiRequest request = AnalogueRequests::oParameterRead();
    QCOMPARE(QString::fromStdString(request.frame()), QStringLiteral("/000g78."));
    AnalogueRequests::Parameters parameters;
    QCOMPARE(AnalogueRequests::bParametersOf(family, AsciiAnswer::oFrom(answer.toStdString(), request.pattern()), &parameters),
             read);
    if (read) {
        QCOMPARE((QList<int>{parameters.nThreshold, parameters.nType, parameters.nTeachMode, parameters.nDelayOn,
                             parameters.nDelayOff}),
                 fields);
    }
}

void TestAnalogueRequests::teach_data()
{
    QTest::addColumn<QString>("plugin");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("frame");
    // Orvan: 2 x teach mode + output type; Hulmo and Hyvra: the place in their table.
    QTest::newRow("Orvan minimal nc") << "Orvanfamily" << "teachminimalnc" << "/020T034A.";
    QTest::newRow("Orvan maximal no") << "Orvanfamily" << "teachmaximalno" << "/020T044D.";
    QTest::newRow("Hulmo 2 foreground") << "Hulmofamily" << "2teachForeground" << "/020T034A.";
    QTest::newRow("Hyvra 1 background") << "Hyvrafamily" << "1teachBackground" << "/020T0049.";
    QTest::newRow("potentiometer") << "Hulmofamily" << "16pluspotifunction" << "/020T134B.";
    QTest::newRow("no teach") << "Orvanfamily" << "1threshold" << "";
}

void TestAnalogueRequests::teach()
{
    QFETCH(QString, plugin);
    QFETCH(QString, id);
    QFETCH(QString, frame);
    const AnalogueFamily& family = AnalogueFamily::oFor(plugin);
    const int mode = AnalogueRequests::nTeachMode(family, id);
    QCOMPARE(mode < 0, frame.isEmpty());
    if (mode >= 0)
        QCOMPARE(QString::fromStdString(AnalogueRequests::oTeach(family, mode).frame()), frame);
}

QTEST_MAIN(TestAnalogueRequests)
#include "tst_analogue_requests.moc"
