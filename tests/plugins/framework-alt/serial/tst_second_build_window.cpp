// The second build's serial window with a family's hooks: the identification on a stand-in
// channel (rates last to first, the family's pattern and rule, the firmware letter, what the
// user is told) and the threshold marks a digital model asks the family for.
#include "FakeChannel.h"
#include "NoFamilyEntryPoints.h"
#include "PromptScript.h"
#include "plugins/framework-alt/serial/OnOffValueRequest.h"
#include "plugins/framework-alt/serial/SecondBuildSerialWindow.h"
#include "plugins/framework/ascii/AsciiAnswer.h"
#include "plugins/framework/ascii/AsciiFrame.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "propertybrowser/QtProperty.h"

#include <QAction>
#include <QComboBox>
#include <QLoggingCategory>
#include <QToolBar>
#include <QtTest>
#include <memory>

using namespace CorvelSensorPlugin::Core;

KALVIO_NO_FAMILY_ENTRY_POINTS("Kemofamily")

namespace {

// A family's window: its own version pattern, and what the hooks were asked.
class FamilyWindow : public SecondBuildSerialWindow
{
public:
    explicit FamilyWindow(const char* model, int outputs = 2)
        : SecondBuildSerialWindow(entry(model))
        , m_nOutputs(outputs)
    {
        vSetupSecondBuildWindow();
    }
    using SecondBuildSerialWindow::bConnectSensor;
    using SecondBuildSerialWindow::eNameAnalogSpan;

    int m_nMarksAsked = 0;
    int m_nIdentified = 0;

protected:
    std::string oVersionPattern() const override { return "/070V8[0-9a-zA-Z]:[0-9a-zA-Z]{6,6}\\."; }
    void vSetThresholdMarks(Utils::ThresholdWindowWidget*) override { ++m_nMarksAsked; }
    void vIdentified(const AsciiAnswer&) override { ++m_nIdentified; }
    int nOutputs() const override { return m_nOutputs; }

private:
    int m_nOutputs;

    static Morlix::SensorBasic entry(const char* model)
    {
        Morlix::SensorBasic sensor;
        sensor.setName(model);
        return sensor;
    }
};

// The version answer of payload at `rate` only (the channel's current rate).
FakeChannel::Responder answerAt(FakeChannel** channel, int rate, const std::string& payload)
{
    return [channel, rate, payload](const std::string&) {
        return (*channel)->poPortSettings()->nBaudRate == rate ? AsciiFrame::oEncode(payload) : std::string();
    };
}

} // namespace

class TestSecondBuildWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    }
    void identify_data();
    void identify();
    void noChannel();
    void marksAskedOfDigitalModels_data();
    void marksAskedOfDigitalModels();
    void outputsOfAFamily_data();
    void outputsOfAFamily();
    void onOffValue_data();
    void onOffValue();
    void analogueSpanNames_data();
    void analogueSpanNames();
};

// The digital model of the catalogue: rates 9600;19200;38400, group 18, types 52 and 53.
void TestSecondBuildWindow::identify_data()
{
    QTest::addColumn<QString>("payload");
    QTest::addColumn<int>("rate");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("identified");  // the family's adaptation asked for
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QString>("message");  // empty: none
    QTest::newRow("at the first rate") << "0V8M:1234" << 9600 << true << 1 << "M" << "";
    QTest::newRow("lower-case letter") << "0V8a:1235" << 38400 << true << 1 << "a" << "";
    QTest::newRow("any type") << "0V8L:120Y" << 19200 << true << 0 << "L" << "";
    QTest::newRow("another group") << "0V8M:1134" << 19200 << false << 0 << ""
                                   << "The connected sensor does not match currently selected sensor, please try "
                                      "again with the proper sensor";
    QTest::newRow("another head") << "0V3M:1234" << 19200 << false << 0 << ""
                                  << "The sensor did not respond, please make sure it is properly connected to the "
                                     "selected port and try again";
}

void TestSecondBuildWindow::identify()
{
    QFETCH(QString, payload);
    QFETCH(int, rate);
    QFETCH(bool, found);
    QFETCH(QString, message);
    FamilyWindow window("KS 30-D2");
    FakeChannel* channel = nullptr;
    FakeChannel fake(answerAt(&channel, rate, payload.toStdString()));
    channel = &fake;
    Morlix::PortSettings settings;
    settings.vInit();
    fake.vSetPortSettings(settings);
    window.vSetChannel(&fake);
    PromptScript prompts;
    prompts.answerButton(QMessageBox::Ok);
    QCOMPARE(window.bConnectSensor(), found);
    QTEST(window.m_nIdentified, "identified");
    QTEST(window.firmware(), "firmware");
    QCOMPARE(prompts.messages(), message.isEmpty() ? QStringList() : QStringList{message});
    // The rates from the last to the first, up to the one that answered.
    const std::vector<std::string> requests = fake.requests();
    QVERIFY(!requests.empty());
    QCOMPARE(QString::fromStdString(requests.front()), QStringLiteral("/000V49."));
    const int answeredAt = rate == 38400 ? 1 : rate == 19200 ? 2 : 3;
    QCOMPARE(int(requests.size()), found || !message.contains(QLatin1String("respond")) ? answeredAt : 3);
    if (found)
        QCOMPARE(fake.poPortSettings()->nBaudRate, rate);
}

// Without a channel nothing is sent and nothing is said.
void TestSecondBuildWindow::noChannel()
{
    FamilyWindow window("KS 30-D2");
    PromptScript prompts;
    QVERIFY(!window.bConnectSensor());
    QVERIFY(prompts.requests.isEmpty());
}

void TestSecondBuildWindow::marksAskedOfDigitalModels_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("asked");
    QTest::newRow("digital") << "KS 30-D2" << 1;
    QTest::newRow("analogue") << "KS 30-A1" << 0;
}

void TestSecondBuildWindow::marksAskedOfDigitalModels()
{
    QFETCH(QString, model);
    FamilyWindow window(model.toLatin1().constData());
    QTEST(window.m_nMarksAsked, "asked");
    QCOMPARE(window.thresholdWindow() != nullptr, window.bDigital());
}

// A family with three outputs: a third entry in the output choice, its LED on the sensor tool
// bar picking it; two outputs leave the third LED off the bar.
void TestSecondBuildWindow::outputsOfAFamily_data()
{
    QTest::addColumn<int>("outputs");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("thirdOnBar");
    QTest::newRow("two") << 2 << QStringList{"Output 1", "Output 2"} << false;
    QTest::newRow("three") << 3 << QStringList{"Output 1", "Output 2", "Output 3"} << true;
}

void TestSecondBuildWindow::outputsOfAFamily()
{
    QFETCH(int, outputs);
    QFETCH(QStringList, entries);
    QFETCH(bool, thirdOnBar);
    FamilyWindow window("KS 30-D2", outputs);
    QComboBox* choice = window.outputCombo();
    QVERIFY(choice);
    QStringList shown;
    for (int i = 0; i < choice->count(); ++i)
        shown << choice->itemText(i);
    QCOMPARE(shown, entries);
    auto* third = window.findChild<QAction*>(QStringLiteral("actionOutput_3"));
    auto* bar = window.findChild<QToolBar*>(QStringLiteral("sensorOperationsToolbar"));
    QCOMPARE(bar->actions().contains(third), thirdOnBar);
    window.outputLEDTriggered3();
    QCOMPARE(choice->currentIndex(), thirdOnBar ? 2 : 0);
    if (thirdOnBar) {
        third->trigger();
        QCOMPARE(choice->currentIndex(), 2);
        window.outputLEDTriggered1();
        QCOMPARE(choice->currentIndex(), 0);
    }
}

// The on and off value: selector and value as two digits each, confirmed by "0MA0" + a digit.
void TestSecondBuildWindow::onOffValue_data()
{
    QTest::addColumn<int>("selector");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("confirms");
    QTest::newRow("on") << 1 << 5 << "/040A0105" << "0MA01" << true;
    QTest::newRow("off") << 0 << 12 << "/040A0012" << "0MA00" << true;
    QTest::newRow("another letter") << 1 << 5 << "/040A0105" << "0MB01" << false;
}

void TestSecondBuildWindow::onOffValue()
{
    QFETCH(int, selector);
    QFETCH(int, value);
    QFETCH(QString, frame);
    QFETCH(QString, answer);
    const AsciiRequest request = OnOffValueRequest::oRequest(selector, value);
    QCOMPARE(QString::fromStdString(request.frame()),
             frame + QString::fromStdString(AsciiFrame::oChecksum(frame.toStdString())) + QLatin1Char('.'));
    QTEST(AsciiAnswer::oFrom(AsciiFrame::oEncode(answer.toStdString()), request.pattern()).bMatched(), "confirms");
}

// The analogue model's end points "0v" and "10v" named for the output's mode, whichever value of
// the family's means voltage.
void TestSecondBuildWindow::analogueSpanNames_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("voltageMode");
    QTest::addColumn<bool>("current");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("axis");
    QTest::newRow("voltage at 0") << 0 << 0 << false << "0 volt" << "10 volt" << "Voltage (V)";
    QTest::newRow("current at 0") << 1 << 0 << true << "4mA" << "20mA" << "Current (mA)";
    QTest::newRow("any other is current") << 3 << 0 << true << "4mA" << "20mA" << "Current (mA)";
    QTest::newRow("voltage at 1") << 1 << 1 << false << "0 volt" << "10 volt" << "Voltage (V)";
    QTest::newRow("current at 1") << 0 << 1 << true << "4mA" << "20mA" << "Current (mA)";
}

void TestSecondBuildWindow::analogueSpanNames()
{
    QFETCH(int, mode);
    QFETCH(int, voltageMode);
    QFETCH(bool, current);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, axis);
    FamilyWindow window("KS 30-A1");
    const PropertyAccess tree(&window);
    QVERIFY(tree.bHas(QStringLiteral("0v")));
    QVERIFY(tree.bHas(QStringLiteral("10v")));
    IoLinkAnalogPoints::SignalTexts texts;
    const IoLinkAnalogPoints::Signal signal =
        window.eNameAnalogSpan(QStringLiteral("0v"), QStringLiteral("10v"), mode, voltageMode, &texts);
    QCOMPARE(signal == IoLinkAnalogPoints::Signal::Current, current);
    QCOMPARE(tree.poProperty(QStringLiteral("0v"))->propertyName(), start);
    QCOMPARE(tree.poProperty(QStringLiteral("10v"))->propertyName(), end);
    QCOMPARE(texts.oStart, start);
    QCOMPARE(texts.oEnd, end);
    QCOMPARE(texts.oAxisLabel, axis);
    // An id the tree lacks is passed over; the other end is still named.
    window.eNameAnalogSpan(QStringLiteral("missing"), QStringLiteral("10v"), voltageMode, voltageMode);
    QCOMPARE(tree.poProperty(QStringLiteral("10v"))->propertyName(), QStringLiteral("10 volt"));
}

QTEST_MAIN(TestSecondBuildWindow)
#include "tst_second_build_window.moc"
