// The slash-framed ASCII protocol held to its own examples: the codec's worked frames, the
// exchange table of every family (rows in the families' files), and the version answers.
#include "tst_slash_examples.h"

#include "morlix/SensorBasic.h"
#include "plugins/framework/ascii/AsciiFrame.h"
#include "plugins/framework/serial/SerialBaudProbe.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

using CorvelSensorPlugin::Core::AsciiFrame;
using CorvelSensorPlugin::Core::SerialBaudProbe;

namespace SlashExamples {

bool Rig::bStart(const QString& device, const QStringList& extra)
{
    const QStringList arguments =
        QStringList{QStringLiteral("--device"), SimProcess::oDeviceFile(device), QStringLiteral("--rate"), QStringLiteral("115200")}
        + extra;
    return sim.bStart(QStringLiteral("kalvio-sim-slash"), arguments) && terminal.bOpen(sim.oFirstLine());
}

QByteArray Rig::oExchange(const QByteArray& frame, const QString& pattern)
{
    QByteArray answer = terminal.oExchange(frame, kAnswerMs);
    // An answer of several frames may come in several reads: read on until the pattern finds it.
    const QRegularExpression expression(pattern);
    while (!pattern.isEmpty() && !answer.isEmpty() && !expression.match(QString::fromLatin1(answer)).hasMatch()) {
        const QByteArray more = terminal.oExchange(QByteArray(), kAnswerMs);
        if (more.isEmpty())
            break;
        answer += more;
    }
    return answer;
}

QByteArray framed(const char* payload)
{
    return QByteArray::fromStdString(AsciiFrame::oEncode(payload));
}

void vAddExchange(const char* name, const QString& device, const QByteArrayList& before, const QByteArray& request,
                  const QString& pattern, const QByteArray& answer, const QString& pending)
{
    QTest::newRow(name) << device << before << request << pattern << answer << pending;
}

} // namespace SlashExamples

using namespace SlashExamples;

void TestSlashExamples::initTestCase()
{
    QVERIFY2(QFileInfo(SimProcess::oToolPath(QStringLiteral("kalvio-sim-slash"))).isExecutable(), "simulator not built");
}

void TestSlashExamples::canonicalCodec_data()
{
    QTest::addColumn<QByteArray>("payload");  // empty: the frame is read only
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QByteArray>("read");  // what reading the frame gives
    // Writing and reading.
    QTest::newRow("0V: /000V49.") << QByteArray("0V") << QByteArray("/000V49.") << QByteArray("0V");
    QTest::newRow("0R: /000R4D.") << QByteArray("0R") << QByteArray("/000R4D.") << QByteArray("0R");
    QTest::newRow("0M0: /010M063.") << QByteArray("0M0") << QByteArray("/010M063.") << QByteArray("0M0");
    QTest::newRow("0D0e: /020D0e0C.") << QByteArray("0D0e") << QByteArray("/020D0e0C.") << QByteArray("0D0e");
    QTest::newRow("0D00: /020D0059., leading zeros kept") << QByteArray("0D00") << QByteArray("/020D0059.")
                                                           << QByteArray("0D00");
    QTest::newRow("0D: /000D5B.") << QByteArray("0D") << QByteArray("/000D5B.") << QByteArray("0D");
    QTest::newRow("0T00: /020T0049.") << QByteArray("0T00") << QByteArray("/020T0049.") << QByteArray("0T00");
    QTest::newRow("0T03: /020T034A.") << QByteArray("0T03") << QByteArray("/020T034A.") << QByteArray("0T03");
    QTest::newRow("0T02: /020T024B.") << QByteArray("0T02") << QByteArray("/020T024B.") << QByteArray("0T02");
    QTest::newRow("0E0: the 9-character /010E06B.") << QByteArray("0E0") << QByteArray("/010E06B.") << QByteArray("0E0");
    QTest::newRow("0O0j100C8: /070O0j100C847.") << QByteArray("0O0j100C8") << QByteArray("/070O0j100C847.")
                                                << QByteArray("0O0j100C8");
    QTest::newRow("0M0O0j100C8: /090M0O0j100C834.") << QByteArray("0M0O0j100C8") << QByteArray("/090M0O0j100C834.")
                                                    << QByteArray("0M0O0j100C8");
    QTest::newRow("0g012C00C80201020300: /120g012C00C8020102030072.")
        << QByteArray("0g012C00C80201020300") << QByteArray("/120g012C00C8020102030072.") << QByteArray("0g012C00C80201020300");
    QTest::newRow("0MT02: /030MT0207.") << QByteArray("0MT02") << QByteArray("/030MT0207.") << QByteArray("0MT02");
    QTest::newRow("0WQ3: /020WQ328.") << QByteArray("0WQ3") << QByteArray("/020WQ328.") << QByteArray("0WQ3");
    QTest::newRow("0WD: /010WD0D.") << QByteArray("0WD") << QByteArray("/010WD0D.") << QByteArray("0WD");
    QTest::newRow("0WF3: /020WF33F.") << QByteArray("0WF3") << QByteArray("/020WF33F.") << QByteArray("0WF3");
    QTest::newRow("0WV1: /020WV12D.") << QByteArray("0WV1") << QByteArray("/020WV12D.") << QByteArray("0WV1");
    QTest::newRow("0S7001000: /070S70010007D.") << QByteArray("0S7001000") << QByteArray("/070S70010007D.")
                                                << QByteArray("0S7001000");
    QTest::newRow("0MS7: /020MS734.") << QByteArray("0MS7") << QByteArray("/020MS734.") << QByteArray("0MS7");
    QTest::newRow("0T13: /020T134B.") << QByteArray("0T13") << QByteArray("/020T134B.") << QByteArray("0T13");
    QTest::newRow("0MT13: /030MT1307.") << QByteArray("0MT13") << QByteArray("/030MT1307.") << QByteArray("0MT13");
    QTest::newRow("0Y105: /030Y10571.") << QByteArray("0Y105") << QByteArray("/030Y10571.") << QByteArray("0Y105");
    QTest::newRow("0MY105: /040MY1053B.") << QByteArray("0MY105") << QByteArray("/040MY1053B.") << QByteArray("0MY105");
    QTest::newRow("0O02: /020O0250.") << QByteArray("0O02") << QByteArray("/020O0250.") << QByteArray("0O02");
    QTest::newRow("0MO2: /020MO22D.") << QByteArray("0MO2") << QByteArray("/020MO22D.") << QByteArray("0MO2");
    QTest::newRow("0?BR2: /030?BR201.") << QByteArray("0?BR2") << QByteArray("/030?BR201.") << QByteArray("0?BR2");
    QTest::newRow("0?BR6: /030?BR605.") << QByteArray("0?BR6") << QByteArray("/030?BR605.") << QByteArray("0?BR6");
    QTest::newRow("0MeCD: /030MeCD33.") << QByteArray("0MeCD") << QByteArray("/030MeCD33.") << QByteArray("0MeCD");
    QTest::newRow("0MeCL: /030MeCL3B.") << QByteArray("0MeCL") << QByteArray("/030MeCL3B.") << QByteArray("0MeCL");
    QTest::newRow("0MeCS: /030MeCS24.") << QByteArray("0MeCS") << QByteArray("/030MeCS24.") << QByteArray("0MeCS");
    QTest::newRow("0U1: /010U17A.") << QByteArray("0U1") << QByteArray("/010U17A.") << QByteArray("0U1");
    QTest::newRow("0U0: /010U07B.") << QByteArray("0U0") << QByteArray("/010U07B.") << QByteArray("0U0");
    QTest::newRow("0MU1: /020MU134.") << QByteArray("0MU1") << QByteArray("/020MU134.") << QByteArray("0MU1");
    QTest::newRow("0S10250: /050S102507F.") << QByteArray("0S10250") << QByteArray("/050S102507F.")
                                            << QByteArray("0S10250");
    QTest::newRow("0MS1: /020MS132.") << QByteArray("0MS1") << QByteArray("/020MS132.") << QByteArray("0MS1");
    QTest::newRow("0MS2: /020MS231.") << QByteArray("0MS2") << QByteArray("/020MS231.") << QByteArray("0MS2");
    QTest::newRow("0pb-050: /050pb-05010.") << QByteArray("0pb-050") << QByteArray("/050pb-05010.")
                                            << QByteArray("0pb-050");
    QTest::newRow("0e095: /030e09545.") << QByteArray("0e095") << QByteArray("/030e09545.") << QByteArray("0e095");
    QTest::newRow("0Me095: /040Me0950F.") << QByteArray("0Me095") << QByteArray("/040Me0950F.") << QByteArray("0Me095");
    QTest::newRow("0WU1: /020WU12E.") << QByteArray("0WU1") << QByteArray("/020WU12E.") << QByteArray("0WU1");
    QTest::newRow("0L01: /020L0150.") << QByteArray("0L01") << QByteArray("/020L0150.") << QByteArray("0L01");
    // A frame's length field is two hexadecimal digits: a payload of 258 characters makes no frame
    // (written with a three-digit length field, no reader's pattern would take it).
    QTest::newRow("a payload of 258 characters: no frame") << QByteArray(258, '0') << QByteArray() << QByteArray();
    // Answers read, as the examples give them.
    QTest::newRow("/0C0D0FA0000005002A.") << QByteArray() << QByteArray("/0C0D0FA0000005002A.")
                                          << QByteArray("0D0FA000000500");
    QTest::newRow("/060D7F00012D.") << QByteArray() << QByteArray("/060D7F00012D.") << QByteArray("0D7F0001");
    QTest::newRow("/050D012346A.") << QByteArray() << QByteArray("/050D012346A.") << QByteArray("0D01234");
    QTest::newRow("/050Dhhhhh36.") << QByteArray() << QByteArray("/050Dhhhhh36.") << QByteArray("0Dhhhhh");
    QTest::newRow("/040WQ2502A.") << QByteArray() << QByteArray("/040WQ2502A.") << QByteArray("0WQ250");
    QTest::newRow("/040WQA105D.") << QByteArray() << QByteArray("/040WQA105D.") << QByteArray("0WQA10");
    QTest::newRow("/0B0D00+012345mm03.") << QByteArray() << QByteArray("/0B0D00+012345mm03.") << QByteArray("0D00+012345mm");
    QTest::newRow("/0B0D00-001000mm05.") << QByteArray() << QByteArray("/0B0D00-001000mm05.") << QByteArray("0D00-001000mm");
    QTest::newRow("/040WQ2502A.: 12 characters") << QByteArray() << QByteArray("/040WQ2502A.") << QByteArray("0WQ250");
    // Rejected and tolerated frames.
    QTest::newRow("/000V4A.: checksum wrong") << QByteArray() << QByteArray("/000V4A.") << QByteArray();
    QTest::newRow("/000V49: 7 characters") << QByteArray() << QByteArray("/000V49") << QByteArray();
    QTest::newRow("/000R4d.: lower-case checksum") << QByteArray() << QByteArray("/000R4d.") << QByteArray();
    QTest::newRow("/020D0e0c.: lower-case checksum") << QByteArray() << QByteArray("/020D0e0c.") << QByteArray();
    QTest::newRow("/000v49.: checksum of other characters") << QByteArray() << QByteArray("/000v49.") << QByteArray();
    QTest::newRow("a blank in front of /000V49.") << QByteArray() << QByteArray(" /000V49.") << QByteArray();
    QTest::newRow("/000V49X: the end character ignored") << QByteArray() << QByteArray("/000V49X") << QByteArray("0V");
    QTest::newRow("X000V3E!: neither start nor end looked at") << QByteArray() << QByteArray("X000V3E!") << QByteArray("0V");
    QTest::newRow("/990V49.: equal length digits cancel out") << QByteArray() << QByteArray("/990V49.") << QByteArray("0V");
    QTest::newRow("/050V4C.: the length field not compared") << QByteArray() << QByteArray("/050V4C.") << QByteArray("0V");
    QTest::newRow("/010V49.: a changed length field breaks the checksum") << QByteArray() << QByteArray("/010V49.")
                                                                           << QByteArray();
}

void TestSlashExamples::canonicalCodec()
{
    QFETCH(QByteArray, payload);
    QFETCH(QByteArray, frame);
    QFETCH(QByteArray, read);
    if (!payload.isEmpty())
        QCOMPARE(QByteArray::fromStdString(AsciiFrame::oEncode(payload.toStdString())), frame);
    QCOMPARE(QByteArray::fromStdString(AsciiFrame::oDecode(frame.toStdString())), read);
}

void TestSlashExamples::exchanges_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QByteArrayList>("before");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("pending");
    vAddFennoRows();
    vAddHestaRows();
    vAddSwitchRows();
    vAddAnalogueRows();
    vAddKemoRows();
    vAddTamsaRows();
    vAddFyrnRows();
}

void TestSlashExamples::exchanges()
{
    QFETCH(QString, device);
    QFETCH(QByteArrayList, before);
    QFETCH(QByteArray, request);
    QFETCH(QString, pattern);
    QFETCH(QByteArray, answer);
    QFETCH(QString, pending);
    Rig rig;
    QVERIFY(rig.bStart(device));
    for (const QByteArray& first : before)
        QVERIFY2(!rig.oExchange(first).isEmpty(), first.constData());
    const QByteArray got = rig.oExchange(request, pattern);
    QVERIFY2(!got.isEmpty(), qPrintable(rig.sim.oLines().join(QLatin1Char('\n'))));
    const QRegularExpression expression(pattern);
    QVERIFY2(expression.isValid(), qPrintable(pattern));
    // The first frame of the answer, as long as its length digits say, passes its checksum.
    const int start = got.indexOf('/');
    bool counted = false;
    const int length = start >= 0 ? got.mid(start + 1, 2).toInt(&counted, 16) + 8 : 0;
    const bool checked = counted && !AsciiFrame::oDecode(got.mid(start, length).toStdString()).empty();
    const bool asExample = expression.match(QString::fromLatin1(got)).hasMatch() && checked
                           && (answer.isEmpty() || got == answer);
    if (!pending.isEmpty())
        QEXPECT_FAIL("", qPrintable(pending), Abort);
    QVERIFY2(asExample, qPrintable(QStringLiteral("answer %1, pattern %2, example %3")
                                       .arg(QString::fromLatin1(got), pattern, QString::fromLatin1(answer))));
}

void TestSlashExamples::versionAnswers_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("type");
    // The version query of the baud-rate probe: firmware at "/" + 6, group at + 8, type at + 10.
    QTest::newRow("Ambo") << "ambo-switch.json" << "/070V8[0-9A-Z]:[0-9A-F]{6,6}\\." << 10 << 31;
    QTest::newRow("Wessa") << "wessa-switch.json" << "/070V8[0-9A-Z]:[0-9A-Z]{6,6}\\." << 7 << 200;
    QTest::newRow("Hesta") << "hesta-colour.json" << "/070V[0-9A-Z]{2}:[0-9A-F]{6,6}\\." << 5 << 18;
    QTest::newRow("Orvan") << "orvan-analogue.json" << "/070V8[0-9A-Z]:[0-9A-F]{6,6}\\." << 5 << 18;
    QTest::newRow("Fenno") << "fenno-colour.json" << "/070V[0-9A-Z]{1,1}[0-9A-Z]:[0-9A-F]{6,6}\\." << 12 << 31;
    QTest::newRow("Kemo") << "kemo-digital.json" << "/070V8[0-9a-zA-Z]:[0-9a-zA-Z]{6,6}\\." << 18 << 52;
    QTest::newRow("Tamsa") << "tamsa-temperature.json" << "/070V8[0-9A-Z]{1,1}:[0-9A-F]{6,6}\\." << 26 << 43;
    QTest::newRow("Fyrn") << "fyrn-colour.json" << "/070V8[0-9A-Z]:[0-9A-F]{6,6}\\." << 20 << 40;
}

void TestSlashExamples::versionAnswers()
{
    QFETCH(QString, device);
    QFETCH(QString, pattern);
    QFETCH(int, group);
    QFETCH(int, type);
    Rig rig;
    QVERIFY(rig.bStart(device));
    const QByteArray got = rig.oExchange("/000V49.");
    QVERIFY2(QRegularExpression(pattern).match(QString::fromLatin1(got)).hasMatch(), got.constData());
    QVERIFY(!AsciiFrame::oDecode(got.toStdString()).empty());
    Morlix::SensorBasic found;
    QVERIFY2(SerialBaudProbe::bReadVersionAnswer(("garbage in front " + got).toStdString(), found), got.constData());
    QCOMPARE(found.group(), group);
    QCOMPARE(found.type(), std::vector<int>{type});
    // An answer that holds, behind "/070V8", the firmware digit 3, ":", 0A and 1F.
    Morlix::SensorBasic example;
    const std::string ambo = "/070V83:0A1F" + AsciiFrame::oChecksum("/070V83:0A1F") + ".";
    QVERIFY(SerialBaudProbe::bReadVersionAnswer(ambo, example));
    QCOMPARE(example.group(), 10);
    QCOMPARE(example.type(), std::vector<int>{31});
}

QTEST_GUILESS_MAIN(TestSlashExamples)
