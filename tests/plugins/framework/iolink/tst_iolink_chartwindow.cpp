// The IO-Link chart window layer through the test family's chart window, against the simulated
// IO-Link master on a pseudo-terminal: the real direction dialog offers "PC -> Sensor" and its
// choice either writes the tree to the device or reads every parameter from it; a sensor that
// falls silent (while polled, while read) takes the window offline once, with one message; the
// user's "Offline" disconnects.
#include "PromptScript.h"
#include "SensorWindowBench.h"
#include "TestfamilyChartWindow.h"

#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/IoLinkFrame.h"
#include "plugins/framework/PropertyAccess.h"
#include "plugins/framework/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"

#include <QAction>
#include <QComboBox>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QToolBar>
#include <QtTest>

using CorvelSensorPlugin::Core::IoLinkFrame;
using CorvelSensorPlugin::Core::PropertyAccess;
using CorvelSensorPlugin::Core::SensorWindowBase;
using CorvelSensorPlugin::Core::TestfamilyChartWindow;

namespace {

// The window on the simulated test family sensor (tools/sim/devices/iolink-testfamily.json:
// "SwitchPoint" 50, "OutputMode" 1, "Inverted" true).
struct Bench : SensorWindowBench<TestfamilyChartWindow>
{
    bool bStart()
    {
        return SensorWindowBench::bStart(QStringLiteral("kalvio-sim-iolink"), QStringLiteral("iolink-testfamily.json"),
                                         {}, [] {
                                             Morlix::SensorBasic sensor;
                                             sensor.setName("TF-100");
                                             return new TestfamilyChartWindow(sensor);
                                         });
    }
    // The port picked in the window's port selection, as a user picks it.
    void vPickPort(int index)
    {
        window->data()->poPortCombo->setCurrentIndex(index);
        window->actionConnectSensor(index);
    }
    // Started and connected "Sensor -> PC" through the direction dialog, with the live data
    // answered at least once.
    bool bConnected(PromptScript* prompts)
    {
        if (!bStart())
            return false;
        prompts->answerDialog(QStringLiteral("connectionSwitchingDialog"), QStringLiteral("sensorToPc"));
        vPickPort(2);
        return window->isOnline() && bRunUntil([this]() { return window->nAnswers() > 0; }, 10000);
    }
    QVariant value(const char* id) const { return PropertyAccess(window.get()).oValue(property(id)); }
    // A value put into the tree without the value handlers (no edit is scheduled).
    void vSet(const char* id, const QVariant& value)
    {
        window->vSetTreeDataHandling(false);
        PropertyAccess(window.get()).vSetValue(property(id), value);
        window->vSetTreeDataHandling(true);
    }
    // Parameter writes the simulator took, as frames.
    QStringList writes()
    {
        QStringList frames;
        for (const QString& line : process.oLines(QStringLiteral("RX "))) {
            const QStringList octets = line.mid(3).split(QLatin1Char(' '));
            if (line.endsWith(QLatin1String(" OK")) && octets.size() > 3 && octets.at(2) == QLatin1String("24"))
                frames << line.mid(3, line.size() - 6);
        }
        return frames;
    }
};

// The test family's window with ids that write-all writes last.
class OrderedWindow : public TestfamilyChartWindow
{
public:
    OrderedWindow(const Morlix::SensorBasic& sensor, const QStringList& last)
        : TestfamilyChartWindow(sensor)
        , m_oLast(last)
    {
    }
    QStringList oWrittenLast() const override { return m_oLast; }

private:
    QStringList m_oLast;
};

QString spaced(const std::string& frame)
{
    return QString::fromLatin1(QByteArray::fromStdString(frame).toHex(' ').toUpper());
}

// The warnings shown, by their texts.
QStringList warnings(const PromptScript& prompts)
{
    QStringList texts;
    for (const Utils::Prompt::Request& request : prompts.requests) {
        if (request.icon == QMessageBox::Warning)
            texts << request.text;
    }
    return texts;
}

} // namespace

class tst_iolink_chartwindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
    }

    // The direction dialog as a new user meets it: both directions offered. "Sensor -> PC" reads
    // every parameter and writes nothing; "PC -> Sensor" (after the OK to overwrite) writes the
    // tree, which the device then holds; either way the live data runs afterwards.
    void directions_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("switchPoint");
        QTest::addColumn<bool>("inverted");
        QTest::addColumn<bool>("writesTree");
        QTest::newRow("sensor to pc") << "sensorToPc" << 50 << true << false;
        QTest::newRow("pc to sensor") << "pcToSensor" << 42 << false << true;
    }
    void directions()
    {
        QFETCH(QString, button);
        QFETCH(int, switchPoint);
        QFETCH(bool, inverted);
        QFETCH(bool, writesTree);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vSet("SwitchPoint", 42);
        bench.vSet("Inverted", false);

        prompts.answerDialog(QStringLiteral("connectionSwitchingDialog"), button);
        prompts.answerButton(QMessageBox::Ok);  // "Sensor settings will be overwritten ..."
        bench.vPickPort(2);

        QCOMPARE(prompts.dialogButtons.size(), 1);
        QVERIFY(prompts.dialogButtons.first().contains(QStringLiteral("pcToSensor")));
        QVERIFY(prompts.dialogButtons.first().contains(QStringLiteral("sensorToPc")));
        QVERIFY(bench.window->isOnline());
        QVERIFY2(warnings(prompts).isEmpty(), qPrintable(warnings(prompts).join(QLatin1Char('|'))));
        QCOMPARE(bench.value("SwitchPoint").toInt(), switchPoint);
        QCOMPARE(bench.value("Inverted").toBool(), inverted);
        // The identification text is read after the connect either way.
        QCOMPARE(bench.value("SerialNumberReadOnly").toString(), QString("TF-007"));
        const QString switchPointWrite = spaced(IoLinkFrame::oWriteParameter({65, 1, 7}, 42));
        QCOMPARE(bench.writes().contains(switchPointWrite), writesTree);
        if (writesTree) {
            // The device holds what was written: read back into a changed tree.
            bench.vSet("SwitchPoint", 7);
            QVERIFY(bench.window->bReadParameter(QStringLiteral("SwitchPoint"), false));
            QCOMPARE(bench.value("SwitchPoint").toInt(), 42);
        }
        QVERIFY(bench.bRunUntil([&]() { return bench.window->nAnswers() > 2; }, 10000));
        QVERIFY(bench.window->form()->sensorOperationsToolbar->isEnabled());
    }

    // Write-all writes the ids the window names last after all the others, in that order; an
    // id write-all does not write stays out.
    void writtenLast_data()
    {
        QTest::addColumn<QStringList>("last");
        QTest::addColumn<QStringList>("tail");  // index and sub-index of the last writes
        QTest::newRow("one id") << QStringList{"OutputMode"} << QStringList{"40 00"};
        QTest::newRow("two ids, in their order")
            << QStringList{"SwitchPoint", "OutputMode"} << QStringList{"41 00", "40 00"};
        QTest::newRow("an id not written") << QStringList{"Hysteresis", "SerialNumberReadOnly"}
                                           << QStringList{"43 00"};
    }
    void writtenLast()
    {
        QFETCH(QStringList, last);
        QFETCH(QStringList, tail);
        PromptScript prompts;
        SensorWindowBench<OrderedWindow> bench;
        QVERIFY(bench.bStart(QStringLiteral("kalvio-sim-iolink"), QStringLiteral("iolink-testfamily.json"), {},
                             [last] {
                                 Morlix::SensorBasic sensor;
                                 sensor.setName("TF-100");
                                 return new OrderedWindow(sensor, last);
                             }));
        prompts.answerDialog(QStringLiteral("connectionSwitchingDialog"), QStringLiteral("sensorToPc"));
        bench.window->data()->poPortCombo->setCurrentIndex(2);
        bench.window->actionConnectSensor(2);
        QVERIFY(bench.window->isOnline());
        const int from = bench.nFramesReceived();
        bench.window->writeAllSettings();
        QStringList indexes;
        for (const QString& frame : bench.framesReceived(from)) {
            if (frame.section(QLatin1Char(' '), 1, 1) == QLatin1String("24"))
                indexes << frame.section(QLatin1Char(' '), 2, 3);
        }
        QVERIFY(indexes.size() > tail.size());
        QCOMPARE(indexes.mid(indexes.size() - tail.size()), tail);
        QCOMPARE(indexes.count(tail.last()), 1);
    }

    // The sensor falls silent while polled or while every parameter is read (the toolbar's read
    // action): one message, one offline transition, the port selection back at "Offline", no
    // more polls.
    void sensorFallsSilent_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<bool>("readAll");
        QTest::newRow("polled") << QByteArray("silent 1") << false;
        QTest::newRow("read all") << QByteArray("silentafter 6") << true;
    }
    void sensorFallsSilent()
    {
        QFETCH(QByteArray, command);
        QFETCH(bool, readAll);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bConnected(&prompts));
        QSignalSpy selected(bench.window.get(), &SensorWindowBase::vComPortSelected);

        QVERIFY(bench.bCommand(command));
        if (readAll)
            bench.window->form()->actionRead->trigger();
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->isOnline(); }, 15000));
        const int answers = bench.window->nAnswers();
        // Time for a second transition or more polls, were there any.
        QTest::qWait(300);
        QCOMPARE(warnings(prompts).size(), 1);
        QCOMPARE(prompts.requests.last().title, QString("Connecting to sensor"));
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.first().first().toString(), QString());
        QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 0);
        QVERIFY(!bench.window->form()->sensorOperationsToolbar->isEnabled());
        QVERIFY(!bench.window->form()->actionEnable_live_data->isChecked());
        QCOMPARE(bench.window->nAnswers(), answers);
    }

    // "Offline" in the port selection: offline once, without a message; the polls stop.
    void userGoesOffline()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bConnected(&prompts));
        QSignalSpy selected(bench.window.get(), &SensorWindowBase::vComPortSelected);

        bench.vPickPort(0);
        QVERIFY(!bench.window->isOnline());
        const int answers = bench.window->nAnswers();
        QTest::qWait(300);
        QCOMPARE(selected.count(), 1);
        QVERIFY2(warnings(prompts).isEmpty(), qPrintable(warnings(prompts).join(QLatin1Char('|'))));
        QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 0);
        QVERIFY(!bench.window->form()->sensorOperationsToolbar->isEnabled());
        QCOMPARE(bench.window->nAnswers(), answers);
    }
};

QTEST_MAIN(tst_iolink_chartwindow)
#include "tst_iolink_chartwindow.moc"
