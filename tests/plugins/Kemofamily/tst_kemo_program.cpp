// The switching sensors' window in the program, the user's way (KemoProgram.h): the window opened
// from the device tree and connected through its port list and the direction dialog, the marks of
// the chart dragged with the pointer, values typed into the tree's own editors, the defaults
// action clicked on the tool bar. Afterwards the window shows what the simulated sensor holds, as
// its "get" command tells it: the window's marks, switching points and width after every drag,
// refusal or failure; the exposure time, the filter function and the exposure optimisation as the
// sensor counts them, through a read and a "PC -> Sensor"; the window centres where they were
// after two "PC -> Sensor"; no word for a hidden row; the laser mode confirmed in both forms.
#include "KemoProgram.h"
#include "LanguagePick.h"
#include "MarkPointerDrag.h"
#include "RowShard.h"
#include "ScreenClick.h"
#include "TreeHands.h"
#include "WhileUpdating.h"

#include "app/MainWindow.h"
#include "morlix/Globals.h"
#include "plugins/framework/serial/SerialSensorWindow.h"
#include "utils/charts/PlotMarkerBase.h"

#include <QAction>
#include <QComboBox>
#include <QLoggingCategory>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QToolBar>
#include <QtTest>
#include <cmath>
#include <qwt_plot.h>
#include <qwt_scale_map.h>

namespace {

const char kDigital[] = "KS 30-D2";
const char kAnalog[] = "KS 30-A1";
const char kDigitalFile[] = "kemo-digital.json";

// What the simulated digital sensor holds before the window reads it: output 1 a window (type 6)
// around 500.00, 20.000 wide (490 ... 510), output 2 a switching point at 400.00.
const QStringList kHeld{"set 0S5 50000", "set 0S7 020000", "set 0S2 40000"};

// Whether `expected` appears in `seen` in its order (other entries between them).
bool bInOrder(const QStringList& seen, const QStringList& expected)
{
    int next = 0;
    for (const QString& entry : seen) {
        if (next < expected.size() && entry == expected.at(next))
            ++next;
    }
    return next == expected.size();
}

// The payload of a received frame's log line ("RX /<count><payload><checksum>. @<rate>").
QString payloadOf(const QString& line)
{
    const QString frame = line.section(QLatin1Char(' '), 1, 1);
    return frame.mid(3, frame.size() - 6);
}

bool bNear(double a, double b)
{
    return std::fabs(a - b) < 1e-6;
}

} // namespace

class TestKemoProgram : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void dragMarksWithThePointer_data();
    void dragMarksWithThePointer();
    void refusedTypedValue();
    void numbersAsTheSensorCounts_data();
    void numbersAsTheSensorCounts();
    void factoryResetExposure();
    void centresStayThroughWrites();
    void writeAllHiddenRow_data();
    void writeAllHiddenRow();
    void laserConfirmed_data();
    void laserConfirmed();
    void windowWidthReadFirst();

private:
    // What the window shows of output 1's window against what the sensor holds (its centre in
    // register 5, hundredths, its width in register 7, thousandths): marks (output 1 picked in
    // the output list), switching points and width; empty when they agree.
    QString oWindowAgainstSensor(KemoWindow& kemo);
    // The same of output 2's switching point (register 2, hundredths).
    QString oPointAgainstSensor(KemoWindow& kemo);

    KemoProgram m_oProgram;
};

void TestKemoProgram::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false\n*.debug=false"));
    QVERIFY(m_oProgram.bStart());
}

void TestKemoProgram::init()
{
    vPickLanguage(m_oProgram.main(), QStringLiteral("en"));
}

QString TestKemoProgram::oWindowAgainstSensor(KemoWindow& kemo)
{
    // The marks of output 1, picked in the output list as the user picks it.
    QString problem;
    if (kemo.outputs()->currentIndex() != 0 && !TreeHands::bPickFromList(kemo.outputs(), 0, &problem))
        return problem;
    const double centre = kemo.oRegister(QStringLiteral("0S5")).toLong() / 100.0;
    const double width = kemo.oRegister(QStringLiteral("0S7")).toLong() / 1000.0;
    const double low = qMax(0.0, centre - width * 0.5);
    const double high = qMin(1000.0, centre + width * 0.5);
    const QList<QPair<QString, double>> shown{{QStringLiteral("1switchingOn"), kemo.dValue(QStringLiteral("1switchingOn"))},
                                              {QStringLiteral("1switchingOff"), kemo.dValue(QStringLiteral("1switchingOff"))},
                                              {QStringLiteral("1windowwidth"), kemo.dValue(QStringLiteral("1windowwidth"))},
                                              {QStringLiteral("lower mark"), kemo.poMark(0)->value()},
                                              {QStringLiteral("upper mark"), kemo.poMark(1)->value()}};
    const double held[] = {low, high, width, low, high};
    QStringList differ;
    for (int i = 0; i < shown.size(); ++i) {
        if (!bNear(shown.at(i).second, held[i]))
            differ << QStringLiteral("%1 %2 (the sensor: %3)").arg(shown.at(i).first).arg(shown.at(i).second, 0, 'g', 10).arg(held[i], 0, 'g', 10);
    }
    return differ.join(QStringLiteral(", "));
}

QString TestKemoProgram::oPointAgainstSensor(KemoWindow& kemo)
{
    const double point = kemo.oRegister(QStringLiteral("0S2")).toLong() / 100.0;
    QStringList differ;
    if (!bNear(kemo.dValue(QStringLiteral("2switchingOn")), point))
        differ << QStringLiteral("2switchingOn %1").arg(kemo.dValue(QStringLiteral("2switchingOn")), 0, 'g', 10);
    if (!bNear(kemo.poMark(0)->value(), point))
        differ << QStringLiteral("lower mark %1").arg(kemo.poMark(0)->value(), 0, 'g', 10);
    return differ.isEmpty() ? QString() : differ.join(QStringLiteral(", ")) + QStringLiteral(" (the sensor: %1)").arg(point);
}

// A mark of the threshold window dragged as the user does it: pressed where the plot's scale map
// draws it (nothing else lies there), moved and released with the mouse: a few pixels up and
// down, so far that the window would be wider than its width register takes (99.999), or past
// the top of the plot. Each release of a window's mark writes the width 0, the centre and the
// width (at most 99.999, the other edge following), in that order, and reads the output again; a
// switching point is written alone. Afterwards marks, switching points and width show what the
// sensor holds. A switching point at the top of the range (1000.00) does not fit its register:
// refused, in its own words, and read again.
void TestKemoProgram::dragMarksWithThePointer_data()
{
    QTest::addColumn<int>("output");
    QTest::addColumn<int>("mark");
    QTest::addColumn<QStringList>("drags");  // pixels (negative: up), "wide" or "top"
    QTest::addColumn<QString>("refusal");    // the message of a drag refused (empty: none)
    RowShard shard;
    const auto add = [&shard](const char* name, int output, int mark, const QStringList& drags, const QString& refusal = {}) {
        if (shard.bTakes())
            QTest::newRow(name) << output << mark << drags << refusal;
    };
    add("upper mark of a window, 8 px", 1, 1, {"-8", "8", "-8"});
    add("lower mark of a window, 8 px", 1, 0, {"-8", "8", "-8"});
    add("switching point, 8 px", 2, 0, {"-8", "8", "-8"});
    add("upper mark, wider than the register takes", 1, 1, {"wide"});
    add("lower mark, wider than the register takes", 1, 0, {"wide"});
    add("upper mark to the top of the plot", 1, 1, {"top"});
    add("lower mark to the top of the plot", 1, 0, {"top"});
    add("switching point to the top of the plot", 2, 0, {"top"},
        QStringLiteral("The switching point of output 2 was not written: The value 1000 is outside of what the sensor can take."));
}

void TestKemoProgram::dragMarksWithThePointer()
{
    QFETCH(int, output);
    QFETCH(int, mark);
    QFETCH(QStringList, drags);
    QFETCH(QString, refusal);
    KemoWindow kemo(m_oProgram);
    QVERIFY(kemo.bOpen(QLatin1String(kDigital), QLatin1String(kDigitalFile), kHeld));
    QVERIFY(kemo.bConnect());
    QCOMPARE(oWindowAgainstSensor(kemo), QString());
    if (output == 2) {
        QString problem;
        QVERIFY2(TreeHands::bPickFromList(kemo.outputs(), 1, &problem), qPrintable(problem));
    }
    const bool window = output == 1;
    const QString read = window ? QStringLiteral("0WC1") : QStringLiteral("0WC2");
    for (const QString& drag : drags) {
        Utils::PlotMarkerBase* line = kemo.poMark(mark);
        QVERIFY(line);
        QTRY_VERIFY(line->isVisible());
        QwtPlot* plot = kemo.plot();
        const double value = line->value();
        QWidget* reached = MarkPointerDrag::poWidgetAt(plot, value);
        QVERIFY2(reached == line || line->isAncestorOf(reached),
                 qPrintable(QStringLiteral("the mark lies under %1").arg(reached ? reached->metaObject()->className() : "nothing")));
        const QwtScaleMap map = plot->canvasMap(QwtPlot::yLeft);
        int pixels = drag.toInt();
        if (drag == QLatin1String("wide")) {
            // 150 from the other edge.
            const double other = kemo.poMark(1 - mark)->value();
            pixels = int(std::lround(map.transform(mark == 1 ? other + 150.0 : other - 150.0) - map.transform(value)));
        } else if (drag == QLatin1String("top")) {
            pixels = -int(std::lround(map.transform(value))) - 30;
        }
        const int from = kemo.nLines();
        const int asked = m_oProgram.requests().size();
        QVERIFY(MarkPointerDrag::bDrag(plot, value, pixels));
        // The writes, then the output read again, up to its last read.
        const QStringList heads = window ? QStringList{"0S7", "0S5", "0S7", "0WT1", read}
                                         : (refusal.isEmpty() ? QStringList{"0S2", "0WT2", read} : QStringList{"0WT2", read});
        QTRY_VERIFY2_WITH_TIMEOUT(bInOrder(kemo.oHeads({"0S7", "0S5", "0S2", "0WT1", "0WT2", read}, from), heads),
                                  qPrintable(kemo.oReceived(from).join(QLatin1String(" | "))), 20000);
        QVERIFY(bWaitWhileUpdating());
        const QStringList sent = kemo.oReceived(from);
        if (window) {
            QStringList widths;
            for (const QString& line : sent) {
                if (payloadOf(line).startsWith(QLatin1String("0S7")))
                    widths << payloadOf(line);
            }
            QCOMPARE(widths.size(), 2);
            QCOMPARE(widths.first(), QStringLiteral("0S7000000"));
            // The register's field: "0" and five digits of thousandths, at most 99.999.
            QVERIFY2(QRegularExpression(QStringLiteral("^0S70[0-9]{5}$")).match(widths.last()).hasMatch(), qPrintable(widths.last()));
            if (drag == QLatin1String("wide") || (drag == QLatin1String("top") && mark == 1))
                QCOMPARE(widths.last(), QStringLiteral("0S7099999"));
            QCOMPARE(oWindowAgainstSensor(kemo), QString());
        } else {
            QCOMPARE(sent.filter(QRegularExpression(QStringLiteral("^RX /[0-9A-F]{2}0S2"))).size(), refusal.isEmpty() ? 1 : 0);
            QCOMPARE(oPointAgainstSensor(kemo), QString());
        }
        QCOMPARE(m_oProgram.oTexts(asked), refusal.isEmpty() ? QStringList() : QStringList{refusal});
    }
    QVERIFY(kemo.window()->bConnected());
}

// A window point typed in German that makes the window wider than its width register takes (the
// other edge far away): refused with its own message, the width in the user's numbers, nothing
// sent; the tree then shows again what the sensor holds.
void TestKemoProgram::refusedTypedValue()
{
    KemoWindow kemo(m_oProgram);
    QVERIFY(kemo.bOpen(QLatin1String(kDigital), QLatin1String(kDigitalFile), kHeld));
    QVERIFY(kemo.bConnect());
    vPickLanguage(m_oProgram.main(), QStringLiteral("de"));
    TreeHands hands = TreeHands::of(kemo.window());
    // The switching-off point far up: 490 ... 587.36, 97.36 wide (centre 538.68).
    int from = kemo.nLines();
    QVERIFY2(hands.type(QStringLiteral("1switchingOff"), QStringLiteral("587,36")), qPrintable(hands.problem()));
    QTRY_VERIFY_WITH_TIMEOUT(bInOrder(kemo.oHeads({"0S7", "0S5", "0WC1"}, from), {"0S7", "0S5", "0S7", "0WC1"}), 20000);
    QVERIFY(bWaitWhileUpdating());
    QCOMPARE(kemo.oRegister(QStringLiteral("0S5")), QStringLiteral("53868"));
    QCOMPARE(kemo.oRegister(QStringLiteral("0S7")), QStringLiteral("097360"));
    QCOMPARE(oWindowAgainstSensor(kemo), QString());
    // The switching-on point down to 470.5: 116.86 wide.
    from = kemo.nLines();
    const int asked = m_oProgram.requests().size();
    QVERIFY2(hands.type(QStringLiteral("1switchingOn"), QStringLiteral("470,5")), qPrintable(hands.problem()));
    QTRY_COMPARE_WITH_TIMEOUT(m_oProgram.oTexts(asked).size(), 1, 20000);
    QCOMPARE(m_oProgram.oTexts(asked).first(),
             QStringLiteral("„Einschaltpunkt“ wurde nicht geschrieben: Der Wert 116,86 liegt außerhalb dessen, was der Sensor "
                            "annehmen kann."));
    // Nothing of the window went out; its width and centre were read again.
    QVERIFY(bWaitWhileUpdating());
    QVERIFY(kemo.oHeads({"0S"}, from).isEmpty());
    QVERIFY(bInOrder(kemo.oHeads({"0WC5", "0WC3", "0WC1"}, from), {"0WC5", "0WC3", "0WC1"}));
    QCOMPARE(oWindowAgainstSensor(kemo), QString());
    QVERIFY(kemo.window()->bConnected());
    vPickLanguage(m_oProgram.main(), QStringLiteral("en"));
}

// The sensor's numbers as it counts them: shown after "Sensor -> PC", the same written by
// "PC -> Sensor".
void TestKemoProgram::numbersAsTheSensorCounts_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QVariantMap>("shown");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QVariantMap>("held");  // registers of the simulator afterwards
    RowShard shard;
    // The exposure time 2000 (the device file's "0WM02000") and the filter function 3.
    if (shard.bTakes())
        QTest::newRow("exposure time and filter function")
            << kDigital << kDigitalFile << QStringList{"status 0WF3 0WF30003"}
            << QVariantMap{{"exposerTime", 2000}, {"filterFunction", 3}} << QStringList{"0cr02000", "0FS03"}
            << QVariantMap{{"0cr0", "2000"}};
    // The exposure optimisation's third mode.
    if (shard.bTakes())
        QTest::newRow("exposure optimisation S") << kAnalog << "kemo-analog.json" << QStringList{"status 0WCm 0WCmS"}
                                                 << QVariantMap{{"optimizeExposureTime", 2}} << QStringList{"0eCS"}
                                                 << QVariantMap{{"0eC", "S"}};
}

void TestKemoProgram::numbersAsTheSensorCounts()
{
    QFETCH(QString, model);
    QFETCH(QString, device);
    QFETCH(QStringList, setup);
    QFETCH(QVariantMap, shown);
    QFETCH(QStringList, sent);
    QFETCH(QVariantMap, held);
    KemoWindow kemo(m_oProgram);
    QVERIFY(kemo.bOpen(model, device, setup));
    QVERIFY(kemo.bConnect());
    for (auto it = shown.constBegin(); it != shown.constEnd(); ++it)
        QCOMPARE(kemo.oValue(it.key()).toInt(), it.value().toInt());
    const int from = kemo.nLines();
    QVERIFY(kemo.bConnect(QStringLiteral("pcToSensor")));
    for (const QString& payload : sent)
        QCOMPARE(kemo.oReceivedFrames(payload.toLatin1().constData(), from).size(), 1);
    for (auto it = held.constBegin(); it != held.constEnd(); ++it)
        QCOMPARE(kemo.oRegister(it.key()), it.value().toString());
    for (auto it = shown.constBegin(); it != shown.constEnd(); ++it)
        QCOMPARE(kemo.oValue(it.key()).toInt(), it.value().toInt());
}

// The defaults action on the tool bar: the digital model's exposure time 2000 written, then read
// and shown as the sensor counts it.
void TestKemoProgram::factoryResetExposure()
{
    KemoWindow kemo(m_oProgram);
    QVERIFY(kemo.bOpen(QLatin1String(kDigital), QLatin1String(kDigitalFile), kHeld));
    QVERIFY(kemo.bConnect());
    TreeHands hands = TreeHands::of(kemo.window());
    int from = kemo.nLines();
    QVERIFY2(hands.type(QStringLiteral("exposerTime"), QStringLiteral("1500")), qPrintable(hands.problem()));
    QTRY_COMPARE_WITH_TIMEOUT(kemo.oReceivedFrames("0cr01500", from).size(), 1, 20000);
    QVERIFY(bWaitWhileUpdating());
    QCOMPARE(kemo.oRegister(QStringLiteral("0cr0")), QStringLiteral("1500"));
    from = kemo.nLines();
    auto* defaults = kemo.window()->findChild<QAction*>(QStringLiteral("actionDefaultSettings"));
    QVERIFY(ScreenClick::bClickAction(defaults, kemo.window()->findChild<QToolBar*>(QStringLiteral("sensorOperationsToolbar"))));
    // The reset, its exposure time, then every parameter read back.
    QTRY_VERIFY_WITH_TIMEOUT(bInOrder(kemo.oHeads({"0R", "0cr0", "0WM3", "0WC1"}, from), {"0R", "0cr0", "0WM3", "0WC1"}), 20000);
    QVERIFY(bWaitWhileUpdating());
    QCOMPARE(kemo.oReceivedFrames("0cr02000", from).size(), 1);
    QCOMPARE(kemo.oRegister(QStringLiteral("0cr0")), QStringLiteral("2000"));
    QCOMPARE(kemo.oValue(QStringLiteral("exposerTime")).toInt(), 2000);
}

// Read, "PC -> Sensor", "PC -> Sensor" again: the window centres of both outputs (windows both,
// their centres in registers 5 and 6) stay where the sensor held them.
void TestKemoProgram::centresStayThroughWrites()
{
    KemoWindow kemo(m_oProgram);
    QVERIFY(kemo.bOpen(QLatin1String(kDigital), QLatin1String(kDigitalFile),
                       kHeld + QStringList{"status 0WT2 0WT23", "set 0S6 30000", "set 0S8 010000"}));
    QVERIFY(kemo.bConnect());
    QCOMPARE(kemo.dValue(QStringLiteral("2switchingOn")), 295.0);
    QCOMPARE(kemo.dValue(QStringLiteral("2switchingOff")), 305.0);
    for (int round = 1; round <= 2; ++round) {
        const int from = kemo.nLines();
        QVERIFY(kemo.bConnect(QStringLiteral("pcToSensor")));
        QVERIFY(!kemo.oHeads({"0S5"}, from).isEmpty());
        QVERIFY(!kemo.oHeads({"0S6"}, from).isEmpty());
        QCOMPARE(kemo.oRegister(QStringLiteral("0S5")), QStringLiteral("50000"));
        QCOMPARE(kemo.oRegister(QStringLiteral("0S6")), QStringLiteral("30000"));
        QCOMPARE(oWindowAgainstSensor(kemo), QString());
    }
}

// "PC -> Sensor" after "Sensor -> PC": output 1 of a type that is no window has its switching
// point written once and its hidden switching-off row (the read's 1000, far above the point)
// left out without a word; no frame carries a width its register cannot take. Output 1 a window:
// its frames in their order, width 0, centre, width.
void TestKemoProgram::writeAllHiddenRow_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<bool>("window");
    RowShard shard;
    if (shard.bTakes())
        QTest::newRow("output 1 of type 1") << QStringList{"status 0WT1 0WT11"} << false;
    if (shard.bTakes())
        QTest::newRow("output 1 a window") << QStringList() << true;
}

void TestKemoProgram::writeAllHiddenRow()
{
    QFETCH(QStringList, setup);
    QFETCH(bool, window);
    KemoWindow kemo(m_oProgram);
    QVERIFY(kemo.bOpen(QLatin1String(kDigital), QLatin1String(kDigitalFile), kHeld + setup));
    QVERIFY(kemo.bConnect());
    const int from = kemo.nLines();
    const int asked = m_oProgram.requests().size();
    QVERIFY(kemo.bConnect(QStringLiteral("pcToSensor")));
    // Only the question before and the success after.
    QCOMPARE(m_oProgram.oTexts(asked),
             (QStringList{"Sensor settings will be overwritten with the ones from PC", "Successfuly connected ... "}));
    for (const QString& line : kemo.oReceived(from)) {
        if (payloadOf(line).startsWith(QLatin1String("0S7")) || payloadOf(line).startsWith(QLatin1String("0S8")))
            QVERIFY2(QRegularExpression(QStringLiteral("^0S[78]0[0-9]{5}$")).match(payloadOf(line)).hasMatch(), qPrintable(line));
    }
    const QStringList points = kemo.oHeads({"0S1", "0S5", "0S7"}, from);
    if (window) {
        QCOMPARE(points.count(QStringLiteral("0S1")), 0);
        QVERIFY2(points.mid(0, 3) == (QStringList{"0S7", "0S5", "0S7"}), qPrintable(points.join(QLatin1Char(' '))));
        QCOMPARE(payloadOf(kemo.oReceived(from).filter(QRegularExpression(QStringLiteral("^RX /[0-9A-F]{2}0S7"))).first()),
                 QStringLiteral("0S7000000"));
    } else {
        QCOMPARE(points.count(QStringLiteral("0S1")), 1);
        QCOMPARE(points.count(QStringLiteral("0S5")), 0);
    }
    QVERIFY(kemo.window()->bConnected());
}

// "PC -> Sensor" writes the laser mode ("On": "0L0H"); a sensor that confirms it as the other
// writes are confirmed ("0ML0H") or with the request's echo has it written once, with no
// identification after it and nothing told; a reply that names another mode does not confirm it.
void TestKemoProgram::laserConfirmed_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<bool>("confirmed");
    RowShard shard;
    if (shard.bTakes())
        QTest::newRow("as the other writes") << QStringList{"confirm 0L0 0ML0*"} << true;
    if (shard.bTakes())
        QTest::newRow("the request's echo") << QStringList{"confirm 0L0 0L0*"} << true;
    if (shard.bTakes())
        QTest::newRow("another mode named") << QStringList{"confirm 0L0 0ML0L"} << false;
}

void TestKemoProgram::laserConfirmed()
{
    QFETCH(QStringList, setup);
    QFETCH(bool, confirmed);
    KemoWindow kemo(m_oProgram);
    QVERIFY(kemo.bOpen(QLatin1String(kDigital), QLatin1String(kDigitalFile), kHeld + setup));
    const int asked = m_oProgram.requests().size();
    const bool connected = kemo.bConnect(QStringLiteral("pcToSensor"));
    QVERIFY(connected || !confirmed);
    const QStringList received = kemo.oReceived();
    int first = 0;
    while (first < received.size() && !received.at(first).startsWith(QLatin1String("RX /020L0H29. ")))
        ++first;
    QVERIFY(first < received.size());
    const int identified = received.mid(first).filter(QStringLiteral("RX /000V49.")).size();
    const QStringList told = m_oProgram.oTexts(asked).filter(QStringLiteral("\"Laser\" was not written"));
    if (confirmed) {
        QCOMPARE(kemo.oReceivedFrames("0L0H").size(), 1);
        QCOMPARE(identified, 0);
        QVERIFY2(told.isEmpty(), qPrintable(told.join(QLatin1Char('|'))));
    } else {
        // Tried three times, each again after an answered identification; then told.
        QCOMPARE(kemo.oReceivedFrames("0L0H").size(), 3);
        QVERIFY(identified >= 2);
        QCOMPARE(told.size(), 1);
    }
}

// The refresh of a window output reads the output's own window width ("0WC1", "0WC2") after its
// centre, before the width is taken.
void TestKemoProgram::windowWidthReadFirst()
{
    KemoWindow kemo(m_oProgram);
    QVERIFY(kemo.bOpen(QLatin1String(kDigital), QLatin1String(kDigitalFile),
                       kHeld + QStringList{"status 0WT2 0WT23", "set 0S6 30000", "set 0S8 010000"}));
    QVERIFY(kemo.bConnect());
    const QStringList heads = kemo.oHeads({"0WC3", "0WC1", "0WC4", "0WC2"});
    // Each output refreshed twice, output 2 first.
    QCOMPARE(heads, (QStringList{"0WC4", "0WC2", "0WC4", "0WC2", "0WC3", "0WC1", "0WC3", "0WC1"}));
}

QTEST_MAIN(TestKemoProgram)
#include "tst_kemo_program.moc"
