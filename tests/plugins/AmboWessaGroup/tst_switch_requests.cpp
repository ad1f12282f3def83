// The switching families' fixed requests: the frames that go out, the answers their patterns
// accept, and the fields taken from the answers.
#include "SwitchRequests.h"

#include "plugins/framework/ascii/AsciiFrame.h"

#include <QRegularExpression>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;

Q_DECLARE_METATYPE(AsciiRequest)

class TestSwitchRequests : public QObject
{
    Q_OBJECT
private slots:
    void frames_data();
    void frames();
    void onOffAnswer();
    void parameterSetAnswer_data();
    void parameterSetAnswer();
    void thresholdWriteNeedsBothThresholds();
};

namespace {

SwitchRequests::ParameterSet oSet(const char* on, const char* off)
{
    SwitchRequests::ParameterSet set;
    set.oFields = {on, off, "02", "01", "02", "03"};
    return set;
}

} // namespace

void TestSwitchRequests::frames_data()
{
    QTest::addColumn<AsciiRequest>("request");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("answer");  // one the pattern accepts
    QTest::addColumn<int>("extraMs");
    QTest::newRow("ON item 3") << SwitchRequests::oOnOffWrite(1, 3) << "/040A010358." << "/040MA013A." << 0;
    QTest::newRow("OFF item 12") << SwitchRequests::oOnOffWrite(0, 12) << "/040A001259." << "/040MA003B." << 0;
    QTest::newRow("output mode 2") << SwitchRequests::oOperateOutputs(2)
                                   << QString::fromStdString(AsciiFrame::oEncode("0O02")) << "/030MO0207." << 0;
    QTest::newRow("ON/OFF read") << SwitchRequests::oOnOffRead() << "/000W48." << "/0C0W0000000103AB." << 0;
    QTest::newRow("parameter set, Ambo") << SwitchRequests::oParameterSetRead(20) << "/000g78."
                                         << "/120g012C00C8020102030072." << 0;
    QTest::newRow("parameter set, Wessa") << SwitchRequests::oParameterSetRead(18) << "/000g78."
                                          << "/100g012C00C80201000172." << 0;
    QTest::newRow("dynamic teach start") << SwitchRequests::oTeach(SwitchRequests::nTeachIndex("TeachDynamicStart"))
                                         << "/020T024B." << "/030MT0207." << 5000;
    QTest::newRow("threshold +16") << SwitchRequests::oTeach(SwitchRequests::nTeachIndex("16pluspotifunction"))
                                   << QString::fromStdString(AsciiFrame::oEncode("0T07")) << "/0306Ta7AB." << 5000;
    QTest::newRow("thresholds 300/200") << SwitchRequests::oThresholdWrite(oSet("012C", "00C8"))
                                        << "/100G012C00C80201020350." << "/000MG00." << 3000;
}

void TestSwitchRequests::frames()
{
    QFETCH(AsciiRequest, request);
    QFETCH(QString, answer);
    QTEST(QString::fromStdString(request.frame()), "expected");
    QVERIFY(QRegularExpression(QString::fromStdString(request.pattern())).match(answer).hasMatch());
    QTEST(request.nExtraMs(), "extraMs");
}

void TestSwitchRequests::onOffAnswer()
{
    int off = -1;
    int on = -1;
    QVERIFY(SwitchRequests::bOnOffOf("0W0000000103", &off, &on));
    QCOMPARE(off, 1);
    QCOMPARE(on, 3);
    QVERIFY(!SwitchRequests::bOnOffOf("0W00000001", &off, &on));
}

void TestSwitchRequests::parameterSetAnswer_data()
{
    QTest::addColumn<QString>("payload");
    QTest::addColumn<bool>("allFields");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("Ambo, all six") << "0g012C00C80201020300" << true << true
                                   << QStringList({"012C", "00C8", "02", "01", "02", "03"});
    QTest::newRow("two fields") << "0g012C00C8030100" << false << true
                                << QStringList({"012C", "00C8", "03", "x", "x", "x"});
    QTest::newRow("too short") << "0g012C00C8" << true << false << QStringList({"x", "x", "x", "x", "x", "x"});
}

void TestSwitchRequests::parameterSetAnswer()
{
    QFETCH(QString, payload);
    QFETCH(bool, allFields);
    SwitchRequests::ParameterSet set;
    set.oFields = {"x", "x", "x", "x", "x", "x"};
    QTEST(SwitchRequests::bParameterSetOf(payload.toStdString(), &set, allFields), "read");
    QStringList fields;
    for (const std::string& field : set.oFields)
        fields << QString::fromStdString(field);
    QTEST(fields, "fields");
}

void TestSwitchRequests::thresholdWriteNeedsBothThresholds()
{
    QVERIFY(!SwitchRequests::oThresholdWrite(oSet("012C", "")).bValid());
    QVERIFY(!SwitchRequests::oThresholdWrite(oSet("", "00C8")).bValid());
    // Wessa sends "01" in place of the output mode.
    QCOMPARE(QString::fromStdString(SwitchRequests::oThresholdWrite(oSet("012C", "00C8"), "01").frame()),
             QString::fromStdString(AsciiFrame::oEncode("0G012C00C802010201")));
    QCOMPARE(QString::fromStdString(SwitchRequests::oThresholdText(300.7)), QStringLiteral("012C"));
}

QTEST_MAIN(TestSwitchRequests)
#include "tst_switch_requests.moc"
