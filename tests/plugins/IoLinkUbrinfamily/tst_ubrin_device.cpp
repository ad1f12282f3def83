// The Ubrin window connected through the program's channel to the simulated ultrasonic sensor on
// a pseudo-terminal: the product name matched by its first four characters and the model its last
// character names (the tree's lists made from the catalogue's each time), the process-data word on
// the lamps and the chart, a master without a sensor, and the values typed, dragged and taught,
// checked by the simulator's frame log.
#include "PromptScript.h"
#include "SensorWindow.h"
#include "SensorWindowBench.h"
#include "TeachReadBackLog.h"
#include "TreeHands.h"
#include "WhileUpdating.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/platform/Pause.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <clocale>
#include <QComboBox>
#include <QLoggingCategory>
#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTimer>
#include <QTranslator>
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
    // For each poll answer taken: whether it drew a sample on the distance plot.
    QVector<bool> m_oDrawn;
    void vTakeAnswer(const QByteArray& answer) override
    {
        const Utils::ValueOverTime* samples = chart() ? chart()->getData(0) : nullptr;
        const quint64 before = samples ? samples->revision() : 0;
        SensorWindow::vTakeAnswer(answer);
        m_oDrawn << (samples && samples->revision() != before);
    }
    // The entry as one without port delays.
    void vDropPortDelays()
    {
        CorvelSensorPlugin::Core::Sensor entry = sensor();
        if (auto port = entry.tree().get_child_optional("portsettings")) {
            port->erase("characterdelay");
            port->erase("linedelay");
        }
        vSetSensor(entry);
    }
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
        const Utils::ValueOverTime* samples = window->chart() ? window->chart()->getData(0) : nullptr;
        return samples && samples->size() > 0 ? samples->pyData()[samples->size() - 1] : -1.0;
    }
    // Connected "Sensor -> PC", the window shown for the user's hands.
    bool bConnectShown()
    {
        vConnect();
        window->resize(1200, 900);
        window->show();
        return window->isOnline() && QTest::qWaitForWindowExposed(window.get()) && bWaitWhileUpdating();
    }
    void vGoOffline()
    {
        window->data()->poPortCombo->setCurrentIndex(0);
        QMetaObject::invokeMethod(window.get(), "actionConnectSensor", Q_ARG(int, 0));
    }
};

QString hexOf(const QByteArray& text)
{
    return QString::fromLatin1(text.toHex().toUpper());
}

// Whether an action shows the icon of a resource.
bool showsIcon(const QAction* action, const char* resource)
{
    const QSize size(24, 24);
    return action->icon().pixmap(size).toImage() == QIcon(QString::fromLatin1(resource)).pixmap(size).toImage();
}

const char* const kLamp1 = ":/newPrefix/icons/led_state_2_1.svg";
const char* const kLamp2 = ":/newPrefix/icons/led_state_2_2.svg";
const char* const kNeutralLamp = ":/newPrefix/icons/led_state_0.svg";

const QStringList kPinItems{"Inactive", "Synchronisation", "Multiplex", "Switching output",
                            "Alarm output", "Not used", "Teach input"};

// The push button of a tree entry, opened by the user's hands; null when there is none.
QAbstractButton* pushButton(TreeHands& hands, const QString& id)
{
    QWidget* editor = hands.open(id);
    auto* push = qobject_cast<QAbstractButton*>(editor);
    return push || !editor ? push : editor->findChild<QAbstractButton*>();
}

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
    // 27 12 lights output 2 (pin 2 the switching output). An entry without port delays polls
    // all the same.
    void processWordOnLampsAndChart_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<double>("drawn");
        QTest::addColumn<bool>("output1");
        QTest::addColumn<bool>("output2");
        QTest::addColumn<bool>("portDelays");
        QTest::newRow("27 11") << "2711" << 250.0 << true << false << true;
        QTest::newRow("27 12") << "2712" << 250.0 << false << true << true;
        QTest::newRow("0F A3") << "0FA3" << 100.0 << true << true << true;
        QTest::newRow("27 11 without port delays") << "2711" << 250.0 << true << false << false;
    }
    void processWordOnLampsAndChart()
    {
        QFETCH(QString, word);
        QFETCH(double, drawn);
        QFETCH(bool, output1);
        QFETCH(bool, output2);
        QFETCH(bool, portDelays);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        if (!portDelays) {
            bench.window->vDropPortDelays();
            QCOMPARE(bench.window->sensor().characterDelay() + bench.window->sensor().lineDelay(), 0);
        }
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

    // A change of the process data to distances only: the sensor's first five distances after
    // the write are left out, then the whole word is the distance (27 11 above 5000: 450.0 mm);
    // the lamps keep their state and both show the neutral icon until the switching states
    // are back.
    void processDataTypeChange()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectShown());
        for (const char* icon : {kLamp1, kLamp2, kNeutralLamp})
            QVERIFY2(QFile::exists(QString::fromLatin1(icon)), icon);
        QVERIFY(!showsIcon(bench.window->poOutputLamp(1), kNeutralLamp));
        QVERIFY(showsIcon(bench.window->poOutputLamp(1), kLamp1));
        QVERIFY(showsIcon(bench.window->poOutputLamp(2), kLamp2));
        QVERIFY(bench.bCommand("processword 2711"));
        QVERIFY(bench.bRunUntil([&]() { return qAbs(bench.lastDrawn() - 250.0) < 1e-9; }, 10000));
        QVERIFY(bench.bRunUntil([&]() { return bench.window->poOutputLamp(1)->isEnabled(); }, 5000));
        bench.window->m_oDrawn.clear();
        const int from = bench.nFramesReceived();
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.pick(QStringLiteral("ProcessDataTypeID"), QStringLiteral("Distance only")),
                 qPrintable(hands.problem()));
        QVERIFY2(bench.bRunUntil([&]() { return bench.logged(from, QStringLiteral("06 .. 24 45 00 00 01")).size() == 1; }, 10000),
                 qPrintable(bench.framesLogged().mid(from).join(" | ")));
        QVERIFY2(bench.bRunUntil([&]() { return qAbs(bench.lastDrawn() - 450.0) < 1e-9; }, 10000),
                 qPrintable(QString::number(bench.lastDrawn())));
        QCOMPARE(bench.window->nProcessDataType(), 1);
        // Every answer drew, but for one run of five right after the write.
        const QVector<bool>& drawn = bench.window->m_oDrawn;
        const int first = drawn.indexOf(false);
        QVERIFY(first >= 0);
        QCOMPARE(drawn.mid(first, 5), QVector<bool>(5, false));
        QVERIFY(!drawn.mid(first + 5).contains(false));
        QVERIFY(drawn.size() > first + 5);
        QVERIFY(bench.window->poOutputLamp(1)->isEnabled());
        QVERIFY(showsIcon(bench.window->poOutputLamp(1), kNeutralLamp));
        QVERIFY(showsIcon(bench.window->poOutputLamp(2), kNeutralLamp));
        QVERIFY2(hands.pick(QStringLiteral("ProcessDataTypeID"), QStringLiteral("Distance and switching states")),
                 qPrintable(hands.problem()));
        QVERIFY(bench.bRunUntil([&]() { return qAbs(bench.lastDrawn() - 250.0) < 1e-9; }, 10000));
        QVERIFY(showsIcon(bench.window->poOutputLamp(1), kLamp1));
        QVERIFY(showsIcon(bench.window->poOutputLamp(2), kLamp2));
        QVERIFY(shownMessages(prompts).isEmpty());
    }

    // The filter goes up to 15 on a sensor whose firmware is older than main version 02, up to
    // the catalogue's 10 on any other; each sensor connected gets its own range.
    void filterRangeByFirmware()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart({"--set", "23:0=" + hexOf("FW 01.01.0003")}));
        QVERIFY(bench.bConnectShown());
        QtProperty* filter = bench.property("FilterSettings");
        QCOMPARE(bench.window->data()->poIntManager->maximum(filter), 15);
        const int from = bench.nFramesReceived();
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.type(QStringLiteral("FilterSettings"), QStringLiteral("15")), qPrintable(hands.problem()));
        QVERIFY2(bench.bRunUntil([&]() { return bench.logged(from, QStringLiteral("06 .. 24 40 00 00 0F")).size() == 1; }, 10000),
                 qPrintable(bench.framesLogged().mid(from).join(" | ")));
        bench.vGoOffline();
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->isOnline(); }, 10000));
        // The same window on a sensor with the newer firmware.
        QVERIFY(bench.bCommand(("set 23 0 " + hexOf("FW 02.01.0003")).toLatin1()));
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QCOMPARE(bench.window->data()->poIntManager->maximum(filter), 10);
        QCOMPARE(bench.window->data()->poIntManager->minimum(filter), 0);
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

    // Values typed into the tree as the sensor takes them, each one write the sensor confirms:
    // temperatures in hundredths (whatever the locale), an upper threshold on its lower one moved
    // one above it, an operating mode with its rules; the analog model's own codes.
    void typedAndPickedValues_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("settings");  // simulator --set arguments
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("typed");         // a number typed, or an entry picked
        QTest::addColumn<bool>("pick");
        QTest::addColumn<QStringList>("frames");    // with their check octets ("..": any), in this order
        QTest::addColumn<QVariant>("shown");
        QTest::addColumn<int>("messages");
        QTest::newRow("temperature 12.3") << "" << QStringList() << "C" << "TemperatureValueSign" << "12.3" << false
                                          << QStringList{"07 79 24 41 00 00 04 CE"} << QVariant(12.3) << 0;
        QTest::newRow("temperature -0.5") << "" << QStringList() << "C" << "TemperatureValueSign" << "-0.5" << false
                                          << QStringList{"07 6B 24 41 00 00 FF CE"} << QVariant(-0.5) << 0;
        QTest::newRow("temperature 12,3 in German") << "" << QStringList() << "de_DE" << "TemperatureValueSign" << "12,3"
                                                    << false << QStringList{"07 79 24 41 00 00 04 CE"} << QVariant(12.3) << 0;
        QTest::newRow("upper threshold on the lower one") << "" << QStringList{"--set", "74:0=01"} << "C"
                                                          << "UpperThresholdA1" << "300" << false
                                                          << QStringList{"07 7A 24 52 00 00 01 2D"} << QVariant(301) << 0;
        QTest::newRow("synchronous mode") << "" << QStringList() << "C" << "OperatingMode" << "Synchronous master" << true
                                          << QStringList{"06 .. 24 46 00 00 01", "06 46 24 20 02 00 00"} << QVariant(1)
                                          << 0;
        // Synchronisation on pin 2 in normal mode: told after the read-back, read once more.
        QTest::newRow("synchronisation without its mode") << "" << QStringList() << "C" << "PinFunctionA2"
                                                          << "Synchronisation" << true
                                                          << QStringList{"06 .. 24 49 00 00 01", "05 .. 26 49 00 00",
                                                                         "05 .. 26 49 00 00"}
                                                          << QVariant(1) << 1;
        QTest::newRow("analog barrier receiver") << "analog" << QStringList() << "C" << "OperatingMode"
                                                 << "Barrier Receiver" << true << QStringList{"06 6B 24 46 00 00 05"}
                                                 << QVariant(3) << 1;
    }
    void typedAndPickedValues()
    {
        QFETCH(QString, model);
        QFETCH(QStringList, settings);
        QFETCH(QString, locale);
        QFETCH(QString, id);
        QFETCH(QString, typed);
        QFETCH(bool, pick);
        QFETCH(QStringList, frames);
        QFETCH(QVariant, shown);
        QFETCH(int, messages);
        const QLocale before;
        if (locale != QLatin1String("C")) {
            QLocale::setDefault(QLocale(locale));
            std::setlocale(LC_ALL, "de_DE.UTF-8");
        }
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart((model.isEmpty() ? QStringList() : QStringList{"--model", model}) + settings));
        QVERIFY(bench.bConnectShown());
        const int from = bench.nFramesReceived();
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(pick ? hands.pick(id, typed) : hands.type(id, typed), qPrintable(hands.problem()));
        // The frames of the table among those logged, in their order.
        const auto seen = [&]() {
            QStringList found;
            for (const QString& frame : bench.framesLogged().mid(from)) {
                for (const QString& pattern : frames) {
                    if (QRegularExpression(QStringLiteral("^%1$").arg(pattern)).match(frame).hasMatch()) {
                        found << pattern;
                        break;
                    }
                }
            }
            return found;
        };
        QVERIFY2(bench.bRunUntil([&]() { return seen().size() >= frames.size(); }, 15000),
                 qPrintable(bench.framesLogged().mid(from).join(" | ")));
        QCOMPARE(seen(), frames);
        // Confirmed: the master's write result asked for after the write.
        QVERIFY(bench.bRunUntil([&]() { return !bench.logged(from, QStringLiteral("02 .. 25")).isEmpty(); }, 5000));
        QCOMPARE(PropertyAccess(bench.window.get()).oValue(hands.property(id)).toDouble(), shown.toDouble());
        QVERIFY(bench.bRunUntil([&]() { return shownMessages(prompts).size() == messages; }, 5000));
        if (id == QLatin1String("OperatingMode") && !bench.window->bAnalogVariant()) {
            QCOMPARE(bench.item("NPNPNP"), 0);
            QVERIFY(!hands.property(QStringLiteral("NPNPNP"))->isEnabled());
        }
        std::setlocale(LC_ALL, "C");
        QLocale::setDefault(before);
    }

    // A write the master drops is sent again and confirmed, nothing told; one the sensor refuses
    // is sent once, told once and read back.
    void writesJudgedByConfirmation_data()
    {
        QTest::addColumn<QString>("knob");
        QTest::addColumn<int>("messages");
        QTest::addColumn<int>("shown");
        QTest::newRow("two answers dropped") << "skip 2" << 0 << 300;
        QTest::newRow("refused") << "writeerror 80 0 23" << 1 << 400;
    }
    void writesJudgedByConfirmation()
    {
        QFETCH(QString, knob);
        QFETCH(int, messages);
        QFETCH(int, shown);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectShown());
        QVERIFY(bench.bCommand(knob.toLatin1()));
        const int from = bench.nFramesReceived();
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.type(QStringLiteral("SwitchingPointA1"), QStringLiteral("300")), qPrintable(hands.problem()));
        if (messages == 0) {
            QVERIFY(bench.bRunUntil([&]() { return bench.writes().contains(QStringLiteral("07 24 50 00 00 01 2C")); }, 15000));
            QVERIFY(bench.bRunUntil([&]() { return !bench.logged(from, QStringLiteral("02 .. 25")).isEmpty(); }, 5000));
        } else {
            QVERIFY(bench.bRunUntil([&]() { return shownMessages(prompts).size() == messages; }, 15000));
            QVERIFY(bench.bRunUntil([&]() { return !bench.logged(from, QStringLiteral("05 .. 26 50 00 00")).isEmpty(); }, 5000));
            QCOMPARE(bench.logged(from, QStringLiteral("07 .. 24 50 00 00 01 2C")).size(), 1);
        }
        QVERIFY(bench.bRunUntil([&]() { return bench.item("SwitchingPointA1") == shown; }, 5000));
        QCOMPARE(shownMessages(prompts).size(), messages);
        QVERIFY(bench.window->isOnline());
    }

    // A window teach whose far point would lie below the near one is refused with its message and
    // sends nothing; the near point below the far one is taught (code 3), the values read back.
    void windowTeachChecked_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");  // empty: taught
        QTest::newRow("far point below the near one") << "TEACHBUTTON13" << "far switching point";
        QTest::newRow("near point below the far one") << "TEACHBUTTON14" << "";
    }
    void windowTeachChecked()
    {
        QFETCH(QString, button);
        QFETCH(QString, message);
        PromptScript prompts;
        Bench bench;
        // Output 1 in window mode, the object at 250 mm; thresholds 300 and 400.
        QVERIFY(bench.bStart({"--set", "74:0=01"}));
        QVERIFY(bench.bConnectShown());
        QVERIFY(bench.bCommand("processword 2711"));
        QVERIFY(bench.bRunUntil([&]() { return qAbs(bench.window->dLastDistance() - 250.0) < 1e-9; }, 10000));
        const int from = bench.nFramesReceived();
        TreeHands hands = TreeHands::of(bench.window.get());
        QAbstractButton* push = pushButton(hands, button);
        QVERIFY2(push, qPrintable(hands.problem()));
        QTest::mouseClick(push, Qt::LeftButton);
        if (!message.isEmpty()) {
            QVERIFY(bench.bRunUntil([&]() { return shownMessages(prompts).size() == 1; }, 5000));
            QVERIFY2(shownMessages(prompts).first().contains(message), qPrintable(shownMessages(prompts).first()));
            // Longer than the send delay: nothing goes to the teach index.
            QVERIFY(!bench.bRunUntil([&]() { return !bench.logged(from, QStringLiteral("06 .. 24 58")).isEmpty(); }, 1500));
        } else {
            QVERIFY2(bench.bRunUntil([&]() { return bench.logged(from, QStringLiteral("06 .. 24 58 00 00 03")).size() == 1; }, 10000),
                     qPrintable(bench.framesLogged().mid(from).join(" | ")));
            // The taught output's thresholds read back.
            QVERIFY(bench.bRunUntil([&]() { return !bench.logged(from, QStringLiteral("05 .. 26 53 00 00")).isEmpty(); }, 15000));
            QVERIFY(shownMessages(prompts).isEmpty());
        }
    }

    // The teach button, captioned "Teach" ("Einlernen"), clicked: the teach code written, then
    // under a progress panel of 130 steps the sensor identified and the output's switching point
    // and thresholds read back.
    void teachShowsProgressAndIdentifies_data()
    {
        QTest::addColumn<QString>("answerForm");
        QTest::newRow("flagged") << "flagged";
        QTest::newRow("plain") << "plain";
    }
    void teachShowsProgressAndIdentifies()
    {
        QFETCH(QString, answerForm);
        PromptScript prompts;
        Bench bench;
        bench.oAnswerForm = answerForm;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectShown());
        const int from = bench.nFramesReceived();
        TreeHands hands = TreeHands::of(bench.window.get());
        QAbstractButton* push = pushButton(hands, QStringLiteral("TEACHBUTTON1"));
        QVERIFY2(push, qPrintable(hands.problem()));
        QCOMPARE(push->text(), QStringLiteral("Teach"));
        QTest::mouseClick(push, Qt::LeftButton);
        const QString write = QStringLiteral("06 .. 24 58 00 00 01");
        QVERIFY2(bench.bRunUntil([&]() { return !bench.logged(from, write).isEmpty(); }, 10000),
                 qPrintable(bench.framesLogged().mid(from).join(" | ")));
        bool panel = false;
        int length = 0;
        QVERIFY2(bench.bRunUntil([&]() {
                     if (bUpdatingShown() && !panel) {
                         panel = true;
                         length = bench.window->nProgressLength();
                     }
                     return !bench.logged(from, QStringLiteral("05 .. 26 53 00 00")).isEmpty();
                 }, 15000),
                 qPrintable(bench.framesLogged().mid(from).join(" | ")));
        QVERIFY(bWaitWhileUpdating());
        QVERIFY(panel);
        QCOMPARE(length, int(SensorWindow::ProgressTeach));
        const QStringList after = bench.framesLogged().mid(from);
        const TeachReadBackLog log = TeachReadBackLog::oOf(after, write, QStringLiteral("05 .. 26 50 00 00"));
        QVERIFY2(log.bIdentified(), qPrintable(after.join(" | ")));
        const QStringList reads = after.mid(log.nFirstRead).filter(QRegularExpression(QStringLiteral("^05 .. 26 5[023] 00 00$")));
        QCOMPARE(reads.mid(0, 3).join(QLatin1Char('|')).remove(QRegularExpression(QStringLiteral("05 .. 26 "))),
                 QStringLiteral("50 00 00|52 00 00|53 00 00"));
        QVERIFY(shownMessages(prompts).isEmpty());
    }

    // The teach buttons' caption in German.
    void teachButtonGerman()
    {
        Morlix::Globals::setLanguage("de");
        Bench bench;
        const bool started = bench.bStart();
        Morlix::Globals::setLanguage("en");
        QVERIFY(started);
        bench.window->resize(1200, 900);
        bench.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(bench.window.get()));
        TreeHands hands = TreeHands::of(bench.window.get());
        QAbstractButton* push = pushButton(hands, QStringLiteral("TEACHBUTTON1"));
        QVERIFY2(push, qPrintable(hands.problem()));
        QCOMPARE(push->text(), QStringLiteral("Einlernen"));
    }

    // An edit goes to the write path once the send delay after the last change has run out:
    // 320 ms (on the program's time scale), started by the edit; its frame goes out after it.
    void sendDelayAfterLastEdit()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectShown());
        const int delay = Utils::Platform::Pause::scaled(int(SensorWindow::SendDelayMs));
        QTimer* sendDelay = bench.window->poSendDelayTimer();
        const int from = bench.nFramesReceived();
        const PropertyAccess tree(bench.window.get());
        QElapsedTimer clock;
        clock.start();
        tree.vSetValue(tree.poProperty(QStringLiteral("SwitchingPointA1")), 700);
        QVERIFY(sendDelay->isActive());
        QCOMPARE(sendDelay->interval(), delay);
        QVERIFY2(bench.bRunUntil([&]() { return !bench.logged(from, QStringLiteral("07 .. 24 50 00 00 02 BC")).isEmpty(); }, 10000),
                 qPrintable(bench.framesLogged().mid(from).join(" | ")));
        QVERIFY(clock.elapsed() >= delay);
    }

    // The switching point's mark dragged to 812.5: 813 written at once (no send delay); in window
    // mode the marks are the thresholds with their noise bands.
    void markDraggedWrittenAtOnce()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectShown());
        const int from = bench.nFramesReceived();
        Utils::ThresholdWindowWidgetUniversal* marks = bench.window->thresholdWidgets().first();
        QVERIFY(QMetaObject::invokeMethod(marks, "emitValueChanged", Q_ARG(unsigned int, 1u), Q_ARG(double, 812.5)));
        // Written within the call, before the send delay could run.
        QCOMPARE(bench.item("SwitchingPointA1"), 813);
        QVERIFY2(bench.bRunUntil([&]() { return bench.logged(from, QStringLiteral("07 7A 24 50 00 00 03 2D")).size() == 1; }, 5000),
                 qPrintable(bench.framesLogged().mid(from).join(" | ")));
        QVERIFY(shownMessages(prompts).isEmpty());
    }

    // Settings files carry the model: a "6" file opened in a plain window adapts its lists first
    // (its items land on the analog lists), a "4" file afterwards restores the catalogue's.
    void settingsFilesCarryTheModel()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const auto file = [&](const QString& type, const QString& data) {
            const QString path = folder.filePath(type + QStringLiteral(".wts"));
            QFile out(path);
            if (!out.open(QIODevice::WriteOnly))
                return QString();
            out.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root pluginid=\"IoLinkUbrinfamily\" "
                                     "sensorid=\"Ubrin 1000\" sensorType=\"%1\"><pluginsettings><propertytreedata "
                                     "data=\"%2\"/><chartdata data=\"\"/></pluginsettings></root>\n")
                          .arg(type, data)
                          .toUtf8());
            return path;
        };
        PromptScript prompts;
        DeviceWindow window(ubrinSensor());
        QCOMPARE(window.data()->poEnumManager->enumNames(window.poFindSubProperty(window.data()->poRootProperty, "PinFunctionA2")),
                 kPinItems);
        window.bOpenSettings(file(QStringLiteral("6"), QStringLiteral("PinFunctionA2=1;OperatingMode=1;")));
        QtProperty* pin = window.poFindSubProperty(window.data()->poRootProperty, "PinFunctionA2");
        QCOMPARE(window.data()->poEnumManager->enumNames(pin), (QStringList{"Not used", "Analog"}));
        QCOMPARE(window.data()->poEnumManager->value(pin), 1);
        QtProperty* mode = window.poFindSubProperty(window.data()->poRootProperty, "OperatingMode");
        QCOMPARE(window.data()->poEnumManager->enumNames(mode).value(window.data()->poEnumManager->value(mode)),
                 QStringLiteral("Quiet"));
        QVERIFY(window.bIsPropertyVisible("A2Voltage"));
        window.bOpenSettings(file(QStringLiteral("4"), QStringLiteral("PinFunctionA2=6;")));
        QCOMPARE(window.data()->poEnumManager->enumNames(pin), kPinItems);
        QCOMPARE(window.data()->poEnumManager->value(pin), 6);
        QVERIFY(!window.bIsPropertyVisible("A2Voltage"));
    }

    // A language change: the analog model's own lists in German with their items kept; the other
    // models' lists are the catalogue's in German, cut as before.
    void listsRetranslated_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("item");
        QTest::addColumn<QStringList>("pinItems");
        QTest::addColumn<QString>("quietMode");  // OperatingMode's item 1
        QTest::newRow("analog") << int(UbrinVariant::Analog) << 1 << QStringList{"Nicht benutzt", "Analog"} << "Leise";
        QTest::newRow("5") << int(UbrinVariant::Reduced) << 5
                           << QStringList{"Inaktiv", "Synchronisation", "Multiplex", "Schaltausgang", "Alarmausgang",
                                          "Nicht benutzt"}
                           << "Synchron-Master";
    }
    void listsRetranslated()
    {
        QFETCH(int, kind);
        QFETCH(int, item);
        QFETCH(QStringList, pinItems);
        QFETCH(QString, quietMode);
        PromptScript prompts;
        DeviceWindow window(ubrinSensor());
        window.vApplyVariant(UbrinVariant::Kind(kind));
        QtProperty* pin = window.poFindSubProperty(window.data()->poRootProperty, "PinFunctionA2");
        QtProperty* mode = window.poFindSubProperty(window.data()->poRootProperty, "OperatingMode");
        window.data()->poEnumManager->setValue(pin, item);
        QTranslator german;
        QVERIFY(german.load(QDir(qEnvironmentVariable("KALVIO_BIN_DIR") + QStringLiteral("/../translations"))
                                .filePath(QStringLiteral("KalvioSensors_de.qm"))));
        QCoreApplication::installTranslator(&german);
        Morlix::Globals::setLanguage("de");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        const QStringList shown = window.data()->poEnumManager->enumNames(pin);
        const int kept = window.data()->poEnumManager->value(pin);
        const QString modeItem = window.data()->poEnumManager->enumNames(mode).value(1);
        QCoreApplication::removeTranslator(&german);
        Morlix::Globals::setLanguage("en");
        QCOMPARE(shown, pinItems);
        QCOMPARE(kept, item);
        QCOMPARE(modeItem, quietMode);
    }

    // The factory reset: the device's command, then the factory values written as confirmed edits.
    void factoryResetWritesTheDefaults()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart({"--set", "80:0=0320"}));
        QVERIFY(bench.bConnectShown());
        QCOMPARE(bench.item("SwitchingPointA1"), 800);
        const int from = bench.nFramesReceived();
        prompts.answerButton(QMessageBox::Ok);
        QMetaObject::invokeMethod(bench.window.get(), "vRestoreFactorySettings", Qt::QueuedConnection);
        QVERIFY(bench.bRunUntil([&]() { return bench.logged(from, QStringLiteral("06 6B 24 02 00 00 82")).size() == 1; }, 15000));
        QVERIFY2(bench.bRunUntil([&]() { return bench.logged(from, QStringLiteral("07 .. 24 50 00 00 01 90")).size() == 1; }, 60000),
                 qPrintable(bench.framesLogged().mid(from).join(" | ")));
        QVERIFY(bench.bRunUntil([&]() { return bench.item("SwitchingPointA1") == 400 && bWaitWhileUpdating(); }, 60000));
        QVERIFY(bench.window->isOnline());
    }
};

QTEST_MAIN(TestUbrinDevice)
#include "tst_ubrin_device.moc"
