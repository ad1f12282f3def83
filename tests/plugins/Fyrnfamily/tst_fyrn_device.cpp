// The colour sensors' window connected through the program's serial channel to the simulated
// sensor on a pseudo-terminal, the user's way: the port picked in the port list, the direction
// chosen in its dialog, the message boxes answered. The firmware code checked against the
// catalogue's list, the title with the code, and the generation the code tells.
#include "PromptScript.h"
#include "SensorWindow.h"
#include "SlashWindowRig.h"
#include "TreeHands.h"

#include "morlix/Globals.h"
#include "plugins/framework/ascii/AsciiFrame.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "plugins/framework/colour/ColourToolDock.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/colour/ColorChart.h"
#include "utils/charts/colour/ColorRenderer.h"
#include "plugins/framework/settingsfile/SettingsFile.h"
#include "utils/csvexport/ExportDialog.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "utils/thresholds/ThresholdDataManager.h"

#include <QComboBox>
#include <QLoggingCategory>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QToolBar>
#include <QTranslator>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

// Catalogue rates 9600;19200;38400, group 20, types 40 and 41, firmware codes 3, 4, 10 and 11.
// The simulated sensor answers at 19200 with code 3 and type 40.
const char kDigital[] = "FY 20-C3";
const char kDevice[] = "fyrn-colour.json";

const char kMismatch[] = "The connected sensor does not match currently selected sensor, please try again with "
                         "the proper sensor";

using Rig = SlashWindowRig<SensorWindow>;

// What the simulator receives for a payload: its frame.
QString rx(const char* payload)
{
    return QStringLiteral("RX ") + QString::fromStdString(AsciiFrame::oEncode(payload));
}

// A language whose only text is the port list's first item.
class OfflineTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        return QLatin1String(context) == QLatin1String("CorvelSensorPlugin::Core::SensorWindowBase") &&
                       QLatin1String(source) == QLatin1String("Offline")
                   ? QStringLiteral("Getrennt")
                   : QString();
    }
    // Installed, a language that is not empty tells the windows to translate again.
    bool isEmpty() const override { return false; }
};

// The frames the simulator received (without the rate it received them at) that hold text.
QStringList received(Rig& rig, const char* text)
{
    QStringList frames;
    for (const QString& line : rig.sim.oLines(QStringLiteral("RX ")))
        if (line.contains(QLatin1String(text)))
            frames << line.section(QStringLiteral(" @"), 0, 0);
    return frames;
}

int treeInt(SensorWindow* window, const char* id)
{
    return WindowSessionView::oTreeValue(window, QLatin1String(id)).toInt();
}

} // namespace

class TestFyrnDevice : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void identification_data();
    void identification();
    void readAll_data();
    void readAll();
    void edits_data();
    void edits();
    void outputEnabledReadBack();
    void failedReadAlls();
    void liveData_data();
    void liveData();
    void factoryReset_data();
    void factoryReset();
    void settingsFileWritten();
    void marks();
    void languageChange();
    void readThresholds_data();
    void readThresholds();
    void refreshThresholds();
    void chartThresholdChanged_data();
    void chartThresholdChanged();
    void analogStatus_data();
    void analogStatus();

private:
    static bool bConnect(Rig& rig, const QStringList& knobs = {});
};

void TestFyrnDevice::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    Morlix::Globals::setLanguage("en");
}

// "Sensor -> PC" and "PC -> Sensor": the version request at each rate from the last, the code
// of the answer on the list (or the usual mismatch warning), its number in the title.
void TestFyrnDevice::identification_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("knobs");
    QTest::addColumn<bool>("connects");
    QTest::addColumn<QString>("firmware");  // the title's " fw: " part
    QTest::addColumn<bool>("newGeneration");
    QTest::newRow("old code") << "sensorToPc" << QStringList() << true << "3" << false;
    QTest::newRow("code 10") << "sensorToPc" << QStringList{"--firmware", "8A"} << true << "10" << true;
    QTest::newRow("code 11, PC to sensor") << "pcToSensor" << QStringList{"--firmware", "8B"} << true << "11" << true;
    QTest::newRow("code not listed") << "sensorToPc" << QStringList{"--firmware", "85"} << false << "" << false;
    QTest::newRow("type not listed") << "sensorToPc" << QStringList{"--type", "42"} << false << "" << false;
}

void TestFyrnDevice::identification()
{
    QFETCH(QString, button);
    QFETCH(QStringList, knobs);
    QFETCH(bool, connects);
    QFETCH(QString, firmware);
    QFETCH(bool, newGeneration);
    Rig rig;
    QVERIFY(rig.bStart(QLatin1String(kDevice), kDigital, knobs));
    PromptScript prompts;
    prompts.answerButton(QMessageBox::Ok);
    rig.vPickPort(button);
    QTRY_VERIFY_WITH_TIMEOUT(!prompts.requests.isEmpty() && rig.received(QStringLiteral("/000V49.")).size() >= 2,
                             20000);
    if (!connects) {
        QTRY_VERIFY_WITH_TIMEOUT(prompts.messages().contains(QLatin1String(kMismatch)), 20000);
        QCOMPARE(rig.window->bConnected(), false);
        QCOMPARE(rig.combo()->currentIndex(), 0);
        QCOMPARE(rig.window->windowTitle(), QStringLiteral("%1 (Offline)").arg(kDigital));
        return;
    }
    QTRY_VERIFY2_WITH_TIMEOUT(rig.window->bConnected() && rig.window->isOnline(),
                              qPrintable((rig.received(QString()) + prompts.messages()).join(QLatin1Char('\n'))), 20000);
    QCOMPARE(rig.received(QStringLiteral("/000V49.")),
             (QStringList{"RX /000V49. @38400 IGNORED", "RX /000V49. @19200"}));
    QCOMPARE(rig.window->nFirmware(), firmware.toInt());
    QCOMPARE(rig.window->bNewDeviceGeneration(), newGeneration);
    QCOMPARE(rig.window->windowTitle(), QStringLiteral("%1 fw: %2 (%3 - Baud 19200)").arg(kDigital, firmware, rig.port()));
    QVERIFY(rig.window->findChild<QToolBar*>(QStringLiteral("sensorOperationsToolbar"))->isEnabled());
    // Either direction ends with live data on, the action checked and the status polled
    // without a click.
    QTRY_VERIFY(prompts.messages().contains(QStringLiteral("Successfuly connected ... ")));
    QTRY_VERIFY(rig.window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"))->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(received(rig, "0D00").size() >= 2, 20000);
    QVERIFY(received(rig, "0D00").contains(rx("0D00")));
}

bool TestFyrnDevice::bConnect(Rig& rig, const QStringList& knobs)
{
    if (!rig.bStart(QLatin1String(kDevice), kDigital, knobs))
        return false;
    PromptScript prompts;
    prompts.answerButton(QMessageBox::Ok);
    rig.vPickPort(QStringLiteral("sensorToPc"));
    // The connect ends with live data on: the action checked, the thresholds read for the chart.
    auto* live = rig.window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"));
    return QTest::qWaitFor([&rig, live]() { return rig.window->bConnected() && rig.window->isOnline() && live->isChecked(); },
                           20000);
}

// "Sensor -> PC" reads the output configuration (older sensors) or the output functions
// (newer ones), the window widths and the threshold block into the tree and the thresholds.
void TestFyrnDevice::readAll_data()
{
    QTest::addColumn<QStringList>("knobs");
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<QList<int>>("enabled");  // "Out2Enabled", "Out3Enabled"
    QTest::addColumn<QList<int>>("closed");   // normally closed, outputs 1 to 3
    QTest::newRow("older") << QStringList() << QStringList{"0d", "0W", "0s"} << QList<int>{1, 0}
                           << QList<int>{0, 1, 1};
    QTest::newRow("newer") << QStringList{"--firmware", "8A"}
                           << QStringList{"0J00", "0O0l10000", "0p01", "0O0l20000", "0p02", "0O0l30000", "0p03",
                                          "0J01", "0W", "0s"}
                           << QList<int>{1, 0} << QList<int>{0, 1, 0};
}

void TestFyrnDevice::readAll()
{
    QFETCH(QStringList, knobs);
    QFETCH(QStringList, requests);
    QFETCH(QList<int>, enabled);
    QFETCH(QList<int>, closed);
    Rig rig;
    QVERIFY(bConnect(rig, knobs));
    // The live data's threshold read follows the read-all; its status polls are left out.
    const QString poll = QString::fromStdString(AsciiFrame::oEncode("0D00"));
    QStringList expected;
    for (const QString& payload : requests + QStringList{"0s"})
        expected << QString::fromStdString(AsciiFrame::oEncode(payload.toStdString()));
    QStringList seen;
    QTRY_VERIFY_WITH_TIMEOUT(!rig.sim.oLines(rx("0D00")).isEmpty(), 20000);
    for (const QString& line : rig.sim.oLines(QStringLiteral("RX "))) {
        const QString frame = line.section(QLatin1Char(' '), 1, 1);
        if (!line.contains(QLatin1String("0V")) && frame != poll)
            seen << frame;
    }
    QCOMPARE(seen, expected);
    QCOMPARE((QList<int>{treeInt(rig.window, "Out2Enabled"), treeInt(rig.window, "Out3Enabled")}), enabled);
    QCOMPARE((QList<int>{rig.window->bNormallyClosed(1), rig.window->bNormallyClosed(2), rig.window->bNormallyClosed(3)}),
             closed);
    QCOMPARE((QList<int>{treeInt(rig.window, "Out1WindowWidth"), treeInt(rig.window, "Out2WindowWidth"),
                         treeInt(rig.window, "Out3WindowWidth"), treeInt(rig.window, "OFF"), treeInt(rig.window, "ON")}),
             (QList<int>{2, 3, 4, 5, 6}));
    // Output 2's block: component 4 from its fields 5 to 7 (top 440, high 425, low 405).
    Utils::ThresholdDataManager* thresholds = rig.window->thresholdData();
    const auto saturation = Utils::ThresholdsData::Component(4);
    QCOMPARE(thresholds->high(2, saturation), 425.0);
    QCOMPARE(thresholds->low(2, saturation), 405.0);
    QCOMPARE(thresholds->noise(2, saturation), 15);
    QCOMPARE(rig.window->outputCombo()->currentIndex(), 0);
}

// An edit typed into the tree, picked in its list or its teach button clicked: the frame the
// sensor receives; window widths and teaches read the block again and show their output.
void TestFyrnDevice::edits_data()
{
    QTest::addColumn<QStringList>("knobs");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("entry");  // empty: a button
    QTest::addColumn<QString>("frame");
    QTest::addColumn<int>("shown");      // the output choice afterwards
    QTest::newRow("output 3 on, older") << QStringList() << "Out3Enabled" << "On" << "/040B02065D." << 0;
    QTest::newRow("output 3 on, newer") << QStringList{"--firmware", "8A"} << "Out3Enabled" << "On"
                                        << "/040B02075C." << 0;
    QTest::newRow("output 2 off") << QStringList() << "Out2Enabled" << "Off" << "RX /040B010F" << 0;
    QTest::newRow("window width 3") << QStringList() << "Out3WindowWidth" << "7" << "RX /040f0207" << 2;
    QTest::newRow("switch-on delay") << QStringList() << "ON" << "9 ms" << "RX /040A0109" << 0;
    QTest::newRow("teach output 2 NC") << QStringList() << "TeachOut2NC" << "" << "/020T034A." << 1;
    QTest::newRow("teach output 3 again") << QStringList() << "TeachOut3PostTeach" << "" << "RX /020N03" << 2;
}

void TestFyrnDevice::edits()
{
    QFETCH(QStringList, knobs);
    QFETCH(QString, id);
    QFETCH(QString, entry);
    QFETCH(QString, frame);
    QFETCH(int, shown);
    Rig rig;
    QVERIFY(bConnect(rig, knobs));
    rig.area.show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.window));
    const std::array<bool, 3> closedBefore = {rig.window->bNormallyClosed(1), rig.window->bNormallyClosed(2),
                                              rig.window->bNormallyClosed(3)};
    const int blocks = rig.sim.oLines(rx("0s")).size();
    TreeHands hands = TreeHands::of(rig.window);
    if (entry.isEmpty()) {
        QWidget* editor = hands.open(id);
        QVERIFY2(editor, qPrintable(hands.problem()));
        auto* button = editor->findChild<QPushButton*>();
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        QVERIFY2(hands.pick(id, entry), qPrintable(hands.problem()));
    }
    const QString sent = frame.startsWith(QLatin1String("RX ")) ? frame : QStringLiteral("RX ") + frame;
    QTRY_VERIFY_WITH_TIMEOUT(!rig.sim.oLines(sent).isEmpty(), 20000);
    QCOMPARE(rig.sim.oLines(sent).size(), 1);
    const bool readsBlock = id.contains(QLatin1String("Width")) || id.startsWith(QLatin1String("Teach"));
    QTRY_COMPARE_WITH_TIMEOUT(rig.sim.oLines(rx("0s")).size(), blocks + (readsBlock ? 1 : 0), 20000);
    QTRY_COMPARE(rig.window->outputCombo()->currentIndex(), shown);
    // Teaching normally closed marks the output so; teaching again leaves the marks.
    std::array<bool, 3> closed = closedBefore;
    if (id == QLatin1String("TeachOut2NC"))
        closed[1] = true;
    QCOMPARE(rig.window->bNormallyClosed(1), closed[0]);
    QCOMPARE(rig.window->bNormallyClosed(2), closed[1]);
    QCOMPARE(rig.window->bNormallyClosed(3), closed[2]);
    QVERIFY(rig.window->bConnected());
}

// Output 3 switched on in the tree of an older sensor: read again ("Offline", then "Sensor -> PC"),
// the output configuration tells it on, and the tree shows it so.
void TestFyrnDevice::outputEnabledReadBack()
{
    Rig rig;
    QVERIFY(bConnect(rig));
    rig.area.show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.window));
    QCOMPARE(treeInt(rig.window.data(), "Out3Enabled"), 0);
    TreeHands hands = TreeHands::of(rig.window);
    QVERIFY2(hands.pick(QStringLiteral("Out3Enabled"), QStringLiteral("On")), qPrintable(hands.problem()));
    QTRY_VERIFY_WITH_TIMEOUT(!rig.sim.oLines(QStringLiteral("RX /040B02065D.")).isEmpty(), 20000);
    const int configurations = rig.sim.oLines(rx("0d")).size();
    PromptScript prompts;
    rig.combo()->setCurrentIndex(0);
    emit rig.combo()->activated(0);
    QTRY_VERIFY(!rig.window->bConnected());
    // The tree keeps the choice offline; the read below sets it from the sensor's answer.
    rig.window->vSetPropertyValueQuietly(rig.window->poFindSubProperty(rig.window->data()->poRootProperty, "Out3Enabled"), 0);
    prompts.answerButton(QMessageBox::Ok);
    rig.vPickPort(QStringLiteral("sensorToPc"));
    QTRY_VERIFY_WITH_TIMEOUT(rig.window->bConnected() && rig.sim.oLines(rx("0d")).size() > configurations, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(treeInt(rig.window.data(), "Out3Enabled"), 1, 20000);
    QVERIFY(rig.window->bConnected());
}

// Two windows on their own sensors: the one whose reads go unanswered tries three read-alls in
// a row and goes offline with the message; the other connects as usual, its count untouched.
void TestFyrnDevice::failedReadAlls()
{
    Rig failing;
    QVERIFY(failing.bStart(QLatin1String(kDevice), kDigital, {QStringLiteral("--firmware"), QStringLiteral("83")}));
    QVERIFY(failing.bKnob(QStringLiteral("mute 0s 3")));
    PromptScript prompts;
    prompts.answerButton(QMessageBox::Ok);
    failing.vPickPort(QStringLiteral("sensorToPc"));
    QTRY_VERIFY_WITH_TIMEOUT(prompts.messages().contains(QStringLiteral("Error connecting to sensor!")), 30000);
    QTRY_COMPARE(failing.combo()->currentIndex(), 0);
    QVERIFY(!failing.window->bConnected());
    QCOMPARE(failing.sim.oLines(rx("0s")).size(), 3);
    QCOMPARE(failing.sim.oLines(rx("0d")).size(), 3);
    QCOMPARE(prompts.messages().count(QStringLiteral("Error connecting to sensor!")), 1);

    Rig other;
    QVERIFY(bConnect(other));
    QCOMPARE(other.window->nReadAllFailures(), 0);
    // The read-all's threshold block, and the live data's after it.
    QCOMPARE(other.sim.oLines(rx("0s")).size(), 2);
    QVERIFY(other.window->bConnected());
    QVERIFY(!failing.window->bConnected());
}

// Live data switched on at its tool button: each status answer charts red, green and blue,
// shows a quarter of each (within 0 to 255) in the colour tool and sets the LEDs from the
// output bits (a normally closed output inverted, a switched-off output 2 or 3 at state 1);
// a teach normally closed inverts its output's LED.
void TestFyrnDevice::liveData_data()
{
    QTest::addColumn<QString>("status");  // empty: the device file's
    QTest::addColumn<QString>("teach");   // a teach button clicked first (empty: none)
    QTest::addColumn<QList<double>>("charted");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QList<int>>("leds");
    QTest::newRow("device file") << "" << "" << QList<double>{1023, 512, 256} << QColor(255, 128, 64, 255)
                                 << QList<int>{1, 1, 1};
    QTest::newRow("beyond the colour range") << "0D0FFF000301000000" << "" << QList<double>{4095, 3, 256}
                                             << QColor(255, 0, 64, 255) << QList<int>{2, 1, 1};
    QTest::newRow("output 2 bit set") << "0D00040008000C0200" << "" << QList<double>{4, 8, 12}
                                      << QColor(1, 2, 3, 255) << QList<int>{2, 2, 1};
    QTest::newRow("output 1 taught normally closed") << "" << "TeachOut1NC" << QList<double>{1023, 512, 256}
                                                     << QColor(255, 128, 64, 255) << QList<int>{2, 1, 1};
}

void TestFyrnDevice::liveData()
{
    QFETCH(QString, status);
    QFETCH(QString, teach);
    QFETCH(QList<double>, charted);
    QFETCH(QColor, colour);
    QFETCH(QList<int>, leds);
    Rig rig;
    QVERIFY(bConnect(rig));
    rig.area.show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.window));
    if (!status.isEmpty())
        QVERIFY(rig.bKnob(QStringLiteral("status 0D00 ") + status));
    if (!teach.isEmpty()) {
        TreeHands hands = TreeHands::of(rig.window);
        QWidget* editor = hands.open(teach);
        QVERIFY2(editor, qPrintable(hands.problem()));
        QTest::mouseClick(editor->findChild<QPushButton*>(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(rx("0s")).size() == 2, 20000);
    }
    auto* live = rig.window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"));
    auto* bar = rig.window->findChild<QToolBar*>(QStringLiteral("sensorOperationsToolbar"));
    auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(live));
    QVERIFY(button);
    // On since the connect, without a click; the status polls reach the sensor.
    QVERIFY(live->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(!rig.sim.oLines(rx("0D00")).isEmpty(), 20000);
    Utils::Charts::ColorChart* chart = rig.window->colourChart();
    QTRY_VERIFY_WITH_TIMEOUT(chart->redData()->size() >= 2, 20000);
    // The polls run since the connect: the first samples may still show the status the sensor
    // had before the row's own.
    QTRY_COMPARE_WITH_TIMEOUT((QList<double>{chart->redData()->oLast().y(), chart->greenData()->oLast().y(),
                                             chart->blueData()->oLast().y()}),
                              charted, 20000);
    QCOMPARE(rig.window->colourDock()->oShownColour(), colour);
    // The LEDs follow their own answer of the poll, which a busy machine may work a little later.
    QTRY_COMPARE_WITH_TIMEOUT((QList<int>{rig.window->nLedState(1), rig.window->nLedState(2), rig.window->nLedState(3)}),
                              leds, 20000);
    // The LEDs as the tool bar shows them: enabled, each with the icon of its state.
    for (int output = 1; output <= 3; ++output) {
        auto* led = rig.window->findChild<QAction*>(QStringLiteral("actionOutput_%1").arg(output));
        QVERIFY(led);
        auto* ledButton = qobject_cast<QToolButton*>(bar->widgetForAction(led));
        QVERIFY(ledButton && ledButton->isVisible());
        QVERIFY2(led->isEnabled() && ledButton->isEnabled(), qPrintable(led->objectName()));
        const QString shown = QStringLiteral(":/newPrefix/icons/led_state_%1_%2.svg").arg(leds.at(output - 1)).arg(output);
        QCOMPARE(led->icon().pixmap(16, 16).toImage(), QIcon(shown).pixmap(16, 16).toImage());
    }
    // A click on an LED picks its output in the output selector.
    auto* outputs = rig.window->findChild<QComboBox*>(QStringLiteral("outputSelection"));
    QVERIFY(outputs);
    for (int output : {2, 3, 1}) {
        auto* led = rig.window->findChild<QAction*>(QStringLiteral("actionOutput_%1").arg(output));
        QTest::mouseClick(bar->widgetForAction(led), Qt::LeftButton);
        QCOMPARE(outputs->currentIndex(), output - 1);
    }
    QVERIFY(rig.window->colourDock()->poRenderer()->isEnabled());
    // The chart view's export: a column per colour beside the time.
    QStringList preview;
    QTimer::singleShot(0, rig.window, [&preview, &rig]() {
        auto* dialog = rig.window->findChild<Utils::ExportDialog*>();
        if (!dialog)
            return;
        preview = dialog->findChild<QTextBrowser*>(QStringLiteral("TB_OutputPreview"))->toPlainText().split(QLatin1Char('\n'));
        dialog->reject();
    });
    rig.window->findChild<QAction*>(QStringLiteral("actionExport_chart_view"))->trigger();
    QVERIFY(preview.size() > 1);
    QCOMPARE(preview.first().section(QLatin1Char(','), 1), QStringLiteral("Red,Green,Blue"));
    // The latest sample's row (live data ran since the connect, before the status changed).
    preview.removeAll(QString());
    QCOMPARE(preview.last().section(QLatin1Char(','), 1), QStringLiteral("%1,%2,%3").arg(charted[0]).arg(charted[1]).arg(charted[2]));
    // Off: the colour tool takes no input.
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!live->isChecked());
    QVERIFY(!rig.window->colourDock()->poRenderer()->isEnabled());
}

// The DefaultSettings button asks first; a reset the sensor confirms (three frames, as the
// device file answers) reads every setting again and waits for the sensor to restart before
// the connection check; an unconfirmed one (one frame) skips the read and the wait and is told;
// Cancel sends nothing.
void TestFyrnDevice::factoryReset_data()
{
    QTest::addColumn<QString>("reset");  // the sensor's answer frames (empty: the device file's)
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("resets");
    QTest::addColumn<int>("readAlls");
    QTest::addColumn<QStringList>("told");  // after the question
    // The connect reads the threshold block twice (its read-all, its live data); a reset read
    // again when live data is on again.
    QTest::newRow("answered") << "" << int(QMessageBox::Ok) << 1 << 4 << QStringList();
    QTest::newRow("not answered") << "0M0R" << int(QMessageBox::Ok) << 1 << 3
                                  << QStringList{"The sensor did not confirm the factory reset."};
    QTest::newRow("cancelled") << "" << int(QMessageBox::Cancel) << 0 << 2 << QStringList();
}

void TestFyrnDevice::factoryReset()
{
    QFETCH(QString, reset);
    QFETCH(int, button);
    QFETCH(int, resets);
    QFETCH(int, readAlls);
    QFETCH(QStringList, told);
    Rig rig;
    QVERIFY(bConnect(rig));
    rig.area.show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.window));
    if (!reset.isEmpty())
        QVERIFY(rig.bKnob(QStringLiteral("status 0R ") + reset));
    const int identified = rig.received(QStringLiteral("/000V49. @19200")).size();
    PromptScript prompts;
    prompts.answerButton(QMessageBox::StandardButton(button));
    prompts.answerButton(QMessageBox::Ok);
    auto* defaults = rig.window->findChild<QAction*>(QStringLiteral("actionDefaultSettings"));
    auto* bar = rig.window->findChild<QToolBar*>(QStringLiteral("sensorOperationsToolbar"));
    QTest::mouseClick(bar->widgetForAction(defaults), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!prompts.requests.isEmpty(), 20000);
    QCOMPARE(prompts.requests.first().text, QStringLiteral("All settings will be restored to factory defaults, continue ?"));
    if (resets)
        QTRY_VERIFY_WITH_TIMEOUT(rig.received(QStringLiteral("/000V49. @19200")).size() == identified + 1, 20000);
    QCOMPARE(rig.sim.oLines(rx("0R")).size(), resets);
    QTRY_COMPARE(rig.sim.oLines(rx("0s")).size(), readAlls);
    QVERIFY(rig.window->bConnected());
    QCOMPARE(prompts.messages().mid(1), told);
    if (!resets)
        return;
    // The reset, then (confirmed) the read-all, then the connection check after the restart.
    const QStringList lines = rig.sim.oLines();
    const auto last = [&lines](const QString& prefix) {
        for (int i = lines.size() - 1; i >= 0; --i)
            if (lines.at(i).startsWith(prefix))
                return i;
        return -1;
    };
    const int resetAt = last(rx("0R"));
    const int check = last(QStringLiteral("RX /000V49. @19200"));
    QVERIFY(resetAt >= 0 && check > resetAt);
    if (told.isEmpty()) {
        const int readAll = [&lines, resetAt]() {
            for (int i = resetAt; i < lines.size(); ++i)
                if (lines.at(i).startsWith(rx("0s")))
                    return i;
            return -1;
        }();
        QVERIFY2(readAll > resetAt && readAll < check, qPrintable(lines.mid(resetAt).join(QLatin1Char('\n'))));
    }
}

// A settings file opened while connected asks first, then writes every value it set.
void TestFyrnDevice::settingsFileWritten()
{
    Rig rig;
    QVERIFY(bConnect(rig));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fyrn.wts"));
    SettingsFile file(QStringLiteral("Fyrnfamily"), QLatin1String(kDigital));
    file.vSetPropertyTreeData(QStringLiteral("Out1WindowWidth=7;ON=3;"));
    file.vSetChartData(QStringLiteral("chartdata"), QString());
    QVERIFY(file.bWrite(path));
    PromptScript prompts;
    prompts.answerButton(QMessageBox::Ok);
    QVERIFY(rig.window->bOpenSettings(path));
    QCOMPARE(prompts.messages(), QStringList{"Loaded settings will override the current project"});
    QCOMPARE(rig.sim.oLines(rx("0f0007")).size(), 1);
    QCOMPARE(rig.sim.oLines(rx("0A0103")).size(), 1);
    QCOMPARE(treeInt(rig.window, "Out1WindowWidth"), 7);
}

// The colour plots' marks show components 0, 4 and 5 of the chosen output; live data off moves
// them to the ends of their plots' ranges.
void TestFyrnDevice::marks()
{
    Rig rig;
    QVERIFY(bConnect(rig));
    rig.area.show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.window));
    const auto marksOf = [&rig](int plot) {
        Utils::ThresholdWindowWidget* marks = rig.window->colourMarks(plot);
        return QList<double>{marks->getLowerMark(), marks->getUpperMark()};
    };
    // Output 1's block: component 0 (high 120, low 100), 4 (225, 205), 5 (330, 310).
    QCOMPARE(marksOf(0), (QList<double>{100, 120}));
    QCOMPARE(marksOf(1), (QList<double>{205, 225}));
    QCOMPARE(marksOf(2), (QList<double>{310, 330}));
    rig.window->outputLEDTriggered2();
    QCOMPARE(marksOf(0), (QList<double>{200, 220}));
    QCOMPARE(marksOf(2), (QList<double>{610, 630}));
    // Live data on since the connect: off, then on again.
    auto* live = rig.window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"));
    live->trigger();
    QCOMPARE(marksOf(0), (QList<double>{0, 1023}));
    QCOMPARE(marksOf(2), (QList<double>{0, 1023}));
    live->trigger();
    QTRY_COMPARE(rig.window->outputCombo()->currentIndex(), 0);
    QCOMPARE(marksOf(1), (QList<double>{205, 225}));
}

// A language change while connected renames the port list's first item and keeps the port;
// switching back names it again, the connection untouched.
void TestFyrnDevice::languageChange()
{
    Rig rig;
    QVERIFY(bConnect(rig));
    const int port = rig.combo()->currentIndex();
    const QString portName = rig.combo()->currentText();
    QVERIFY(port > 0);
    OfflineTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QTRY_COMPARE(rig.combo()->itemText(0), QStringLiteral("Getrennt"));
    QCOMPARE(rig.combo()->currentIndex(), port);
    QCOMPARE(rig.combo()->currentText(), portName);
    QVERIFY(rig.window->bConnected());
    QCoreApplication::removeTranslator(&translator);
    QTRY_COMPARE(rig.combo()->itemText(0), QStringLiteral("Offline"));
    QCOMPARE(rig.combo()->currentIndex(), port);
    QVERIFY(rig.window->bConnected() && rig.window->isOnline());
}

// A threshold read per output and switching type: an answered one shows its output in the
// output choice, an unanswered one leaves the choice as it was.
void TestFyrnDevice::readThresholds_data()
{
    QTest::addColumn<int>("output");
    QTest::addColumn<int>("switchingType");
    QTest::addColumn<QString>("payload");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<int>("shown");  // the output choice's index afterwards
    QTest::newRow("output 2, type 0") << 2 << 0 << "0WD2" << true << 1;
    QTest::newRow("output 2, type 1") << 2 << 1 << "0WC2" << true << 1;
    QTest::newRow("any other type reads C") << 1 << 5 << "0WC1" << true << 0;
    QTest::newRow("output 3 unanswered") << 3 << 1 << "0WC3" << false << 0;
}

void TestFyrnDevice::readThresholds()
{
    QFETCH(int, output);
    QFETCH(int, switchingType);
    QFETCH(QString, payload);
    QFETCH(bool, answered);
    QFETCH(int, shown);
    Rig rig;
    QVERIFY(bConnect(rig));
    QCOMPARE(rig.window->outputCombo()->currentIndex(), 0);
    QCOMPARE(rig.window->readThresholds(output, switchingType), answered);
    QCOMPARE(rig.sim.oLines(rx(payload.toLatin1().constData())).size(), 1);
    QCOMPARE(rig.window->outputCombo()->currentIndex(), shown);
    QVERIFY(rig.window->bConnected());
}

// "Read Thresholds": outputs 1 and 2 with both switching types, in that order; output 2 shown.
void TestFyrnDevice::refreshThresholds()
{
    Rig rig;
    QVERIFY(bConnect(rig));
    auto* read = rig.window->findChild<QAction*>(QStringLiteral("actionRead_Thresholds"));
    QVERIFY(read);
    // The form keeps the action hidden and disabled; shown, it reads.
    read->setEnabled(true);
    read->trigger();
    QCOMPARE(received(rig, "0W").filter(QRegularExpression(QStringLiteral("0W[CD]"))),
             (QStringList{rx("0WD1"), rx("0WC1"), rx("0WD2"), rx("0WC2")}));
    QCOMPARE(rig.window->outputCombo()->currentIndex(), 1);
}

// A saturation mark of output 1 moved: the threshold taken and written ("0O0aS" and the block's
// hex text of the component) while the status poll waits; live data goes on afterwards.
void TestFyrnDevice::chartThresholdChanged_data()
{
    QTest::addColumn<uint>("mark");
    QTest::addColumn<double>("value");
    QTest::addColumn<QList<double>>("lowHigh");
    // Output 1's saturation thresholds from the device file: low 205, high 225.
    QTest::newRow("upper") << 1u << 300.0 << QList<double>{205, 300};
    QTest::newRow("lower") << 0u << 150.0 << QList<double>{150, 225};
}

void TestFyrnDevice::chartThresholdChanged()
{
    QFETCH(uint, mark);
    QFETCH(double, value);
    QFETCH(QList<double>, lowHigh);
    Rig rig;
    QVERIFY(bConnect(rig));
    auto* live = rig.window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"));
    QVERIFY(live->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(rx("0D00")).size() >= 2, 20000);
    const auto saturation = Utils::ThresholdsData::Component(4);
    rig.window->chartThresholdChanged(mark, value);
    QCOMPARE((QList<double>{rig.window->thresholdData()->low(1, saturation),
                            rig.window->thresholdData()->high(1, saturation)}),
             lowHigh);
    const QString written = rx(("0O0aS" + rig.window->thresholdData()->toHexString(1, saturation)).c_str());
    QCOMPARE(received(rig, "0O0aS"), QStringList{written});
    QVERIFY(live->isChecked());
    const int polls = rig.sim.oLines(rx("0D00")).size();
    QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(rx("0D00")).size() > polls, 20000);
    QVERIFY(rig.window->isOnline());
}

// The analog status request: an analog answer enables the chart tool bar, the digital one
// does not answer it.
void TestFyrnDevice::analogStatus_data()
{
    QTest::addColumn<QString>("status");  // empty: the device file's
    QTest::addColumn<bool>("answered");
    QTest::newRow("analog answer") << "0D00+0012A7hl" << true;
    QTest::newRow("digital answer") << "" << false;
}

void TestFyrnDevice::analogStatus()
{
    QFETCH(QString, status);
    QFETCH(bool, answered);
    Rig rig;
    QVERIFY(bConnect(rig));
    if (!status.isEmpty())
        QVERIFY(rig.bKnob(QStringLiteral("status 0D00 ") + status));
    auto* bar = rig.window->findChild<QToolBar*>(QStringLiteral("chartToolbar"));
    QVERIFY(bar);
    // Live data off (on since the connect): no status poll between.
    rig.window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"))->trigger();
    bar->setEnabled(false);
    const int asked = rig.sim.oLines(rx("0D00")).size();
    QCOMPARE(rig.window->queryAnalogStatusData(), answered);
    QCOMPARE(rig.sim.oLines(rx("0D00")).size(), asked + 1);
    QCOMPARE(bar->isEnabled(), answered);
    QVERIFY(rig.window->bConnected());
}

QTEST_MAIN(TestFyrnDevice)
#include "tst_fyrn_device.moc"
