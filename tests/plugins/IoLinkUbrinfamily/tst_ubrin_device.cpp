// The Ubrin window connected through the program's channel to the simulated ultrasonic sensor on
// a pseudo-terminal: the product name matched by its first four characters and the model its last
// character names (the tree's lists made from the catalogue's each time), the process-data word on
// the lamps and the chart, a master without a sensor, and the values typed, dragged and taught,
// checked by the simulator's frame log.
#include "PromptScript.h"
#include "SensorWindow.h"
#include "SensorWindowBench.h"
#include "TreeHands.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"

#include <QAction>
#include <QComboBox>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

// The window with the direction dialog answered by the test ("Sensor -> PC").
class DeviceWindow : public SensorWindow
{
public:
    using SensorWindow::SensorWindow;
    int nAskConnectionDirection() override { return m_nDirection; }
    int m_nDirection = 1;  // 1 "Sensor -> PC", 2 "PC -> Sensor"
    using SensorWindow::m_poChart;
    using SensorWindow::m_oThresholdWidgets;
    using SensorWindow::vWriteChartThreshold;
};

Morlix::SensorBasic ubrinSensor()
{
    Morlix::SensorBasic sensor;
    sensor.setName("Ubrin 1000");
    return sensor;
}

QStringList shownMessages(const PromptScript& prompts, int from = 0)
{
    QStringList texts;
    for (int i = from; i < prompts.requests.size(); ++i) {
        if (prompts.requests.at(i).kind == Utils::Prompt::Kind::Message)
            texts << prompts.requests.at(i).text;
    }
    return texts;
}

struct Bench : SensorWindowBench<DeviceWindow>
{
    bool bStart(const QStringList& arguments = QStringList(), const QStringList& commands = QStringList())
    {
        oSimArguments = arguments;
        return SensorWindowBench::bStart(QStringLiteral("kalvio-sim-iolink"), QStringLiteral("ubrin-ultrasonic.json"),
                                         commands, [] { return new DeviceWindow(ubrinSensor()); });
    }
    // The frames of the master's log from `from` on that start with `head` (with check octets).
    QStringList logged(int from, const QString& head)
    {
        return framesLogged().mid(from).filter(QRegularExpression(QLatin1Char('^') + head));
    }
    QStringList items(const char* id) const
    {
        return window->data()->poEnumManager->enumNames(property(id));
    }
    int item(const char* id) const { return PropertyAccess(window.get()).nValue(QString::fromLatin1(id), -1); }
    // The last value drawn on the distance plot; -1 before the first.
    double lastDrawn() const
    {
        const Utils::ValueOverTime* samples = window->m_poChart ? window->m_poChart->getData(0) : nullptr;
        return samples && samples->size() > 0 ? samples->pyData()[samples->size() - 1] : -1.0;
    }
    void vGoOffline()
    {
        window->data()->poPortCombo->setCurrentIndex(0);
        QMetaObject::invokeMethod(window.get(), "actionConnectSensor", Q_ARG(int, 0));
    }
};

const QStringList kPinItems{"Inactive", "Synchronisation", "Multiplex", "Switching output",
                            "Alarm output", "Not used", "Teach input"};

} // namespace

class TestUbrinDevice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
    }

    // "Sensor -> PC": the product name's last character names the model and the tree follows it.
    // The analog model ("6") offers "Not used" and "Analog" on pin 2, four operating modes, shows
    // its analog range and no second output; "5" lacks the last pin-2 function, "4" has them all.
    void identifiesTheModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("pinItems");
        QTest::addColumn<int>("modes");
        QTest::addColumn<bool>("analogRange");
        QTest::addColumn<bool>("output2");
        QTest::addColumn<QString>("sensorType");
        QTest::newRow("5") << "" << QStringList(kPinItems.mid(0, 6)) << 6 << false << true << "5";
        QTest::newRow("6") << "analog" << QStringList{"Not used", "Analog"} << 4 << true << false << "6";
        QTest::newRow("4") << "full" << kPinItems << 6 << false << true << "4";
    }
    void identifiesTheModel()
    {
        QFETCH(QString, model);
        QFETCH(QStringList, pinItems);
        QFETCH(int, modes);
        QFETCH(bool, analogRange);
        QFETCH(bool, output2);
        QFETCH(QString, sensorType);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart(model.isEmpty() ? QStringList() : QStringList{"--model", model}));
        bench.vConnect();
        QVERIFY2(bench.window->isOnline(), qPrintable(shownMessages(prompts).join(" | ")));
        QVERIFY(bench.framesLogged().contains(QStringLiteral("05 57 26 12 00 00")));
        QCOMPARE(bench.items("PinFunctionA2"), pinItems);
        QCOMPARE(bench.items("OperatingMode").size(), modes);
        QCOMPARE(bench.window->bIsPropertyVisible("A2Voltage"), analogRange);
        QCOMPARE(bench.window->bIsPropertyVisible("Output2"), output2);
        QCOMPARE(bench.window->oSensorType(), sensorType);
        QVERIFY2(shownMessages(prompts).isEmpty(), qPrintable(shownMessages(prompts).join(" | ")));
    }

    // A name whose first four characters are not the entry's id: one warning, offline.
    void otherProductRefused()
    {
        PromptScript prompts;
        Bench bench;
        // "UX10 1000-5"
        QVERIFY(bench.bStart({"--set", "18:0=5558313020313030302D35"}));
        bench.vConnect();
        QVERIFY(!bench.window->isOnline());
        QCOMPARE(shownMessages(prompts).size(), 1);
        QVERIFY2(shownMessages(prompts).first().contains(QLatin1String("does not match")),
                 qPrintable(shownMessages(prompts).first()));
    }

    // The same "5" sensor connected three times: pin 2 lacks its last function once, not three
    // times (the lists are made from the catalogue's at each identification).
    void reconnectsCutTheListOnce()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        for (int connect = 0; connect < 3; ++connect) {
            bench.vConnect();
            QVERIFY(bench.window->isOnline());
            QCOMPARE(bench.items("PinFunctionA2"), QStringList(kPinItems.mid(0, 6)));
            bench.vGoOffline();
            QVERIFY(bench.bRunUntil([&]() { return !bench.window->isOnline(); }, 10000));
        }
        QCOMPARE(bench.items("PinFunctionA2"), QStringList(kPinItems.mid(0, 6)));
    }

    // The process-data word: a poll answer ending 27 11 draws 250.0 mm and lights output 1;
    // 27 12 lights output 2 (pin 2 the switching output).
    void processWordOnLampsAndChart_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<double>("drawn");
        QTest::addColumn<bool>("output1");
        QTest::addColumn<bool>("output2");
        QTest::newRow("27 11") << "2711" << 250.0 << true << false;
        QTest::newRow("27 12") << "2712" << 250.0 << false << true;
        QTest::newRow("0F A3") << "0FA3" << 100.0 << true << true;
    }
    void processWordOnLampsAndChart()
    {
        QFETCH(QString, word);
        QFETCH(double, drawn);
        QFETCH(bool, output1);
        QFETCH(bool, output2);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QVERIFY(bench.bCommand("processword " + word.toLatin1()));
        QVERIFY2(bench.bRunUntil([&]() { return qAbs(bench.lastDrawn() - drawn) < 1e-9; }, 10000),
                 qPrintable(QString::number(bench.lastDrawn())));
        QVERIFY(bench.bRunUntil([&]() { return bench.window->poOutputLamp(1)->isEnabled() == output1; }, 5000));
        QVERIFY(bench.bRunUntil([&]() { return bench.window->poOutputLamp(2)->isEnabled() == output2; }, 5000));
        QVERIFY(bench.window->poOutputLamp(2)->isVisible());
        QVERIFY(shownMessages(prompts).isEmpty());
    }

    // The master says no sensor answers (0x38 in the fourth byte): one warning, offline, and that
    // answer is not drawn.
    void noSensorByteGoesOfflineOnce()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QVERIFY(bench.bRunUntil([&]() { return qAbs(bench.lastDrawn() - 200.0) < 1e-9; }, 10000));
        QVERIFY(bench.bCommand("pollanswer 38 00 27 11"));
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->isOnline(); }, 10000));
        QVERIFY(bench.bRunUntil([&]() { return !shownMessages(prompts).isEmpty(); }, 5000));
        // Time for a second message, which must not come.
        QVERIFY(!bench.bRunUntil([&]() { return shownMessages(prompts).size() > 1; }, 1000));
        QCOMPARE(shownMessages(prompts).size(), 1);
        QVERIFY2(shownMessages(prompts).first().contains(QLatin1String("did not respond")),
                 qPrintable(shownMessages(prompts).first()));
        QCOMPARE(bench.lastDrawn(), 200.0);
        QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 0);
    }
};

QTEST_MAIN(TestUbrinDevice)
#include "tst_ubrin_device.moc"
