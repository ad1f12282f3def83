// Settings files of the networked laser sensors' windows: the tree and the line profile saved
// and read back, files of other sensors refused, and an opened file written on to a connected
// sensor, every value.
#include "DovBench.h"
#include "DovChart.h"
#include "DovSettingsFile.h"
#include "PromptScript.h"

#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/settingsfile/SettingsFile.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/platform/Pause.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

void setQuietly(SensorWindow* window, const QString& id, const QVariant& value)
{
    window->enableTreeDataHandling(false);
    PropertyAccess tree(window);
    tree.vSetValue(tree.poProperty(id), value);
    window->enableTreeDataHandling(true);
}

QVariant value(SensorWindow* window, const QString& id)
{
    PropertyAccess tree(window);
    return tree.oValue(tree.poProperty(id));
}

} // namespace

class TestDovSettingsFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void roundTripInLineProfileMode();
    void otherSensorsFileRefused();
    void openedFileWrittenToTheSensor();
    void factoryDefaults();
    void factoryDefaultsWhileStreaming();

private:
    QTemporaryDir m_oWork;
};

void TestDovSettingsFile::initTestCase()
{
    QVERIFY(m_oWork.isValid());
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    QVERIFY(QDir::setCurrent(m_oWork.path()));
    Utils::Platform::Pause::setTimeScale(0.1);
}

void TestDovSettingsFile::roundTripInLineProfileMode()
{
    DovBench bench;
    SensorWindow* window = bench.window();
    QCOMPARE(window->chartPanel()->acquisitionMode(), int(DovChart::PeakLine));
    setQuietly(window, QStringLiteral("A2SwitchingPoint"), 31.25);
    setQuietly(window, QStringLiteral("FixedShutterNEW"), 3.5);
    setQuietly(window, QStringLiteral("A1TeachMode"), 1);
    const QString path = m_oWork.filePath(QStringLiteral("tesk.wts"));
    QVERIFY(window->settingsFile()->bSave(path));

    SettingsFile saved;
    QCOMPARE(saved.eRead(path), SettingsFile::LoadResult::Loaded);
    QCOMPARE(saved.pluginId(), QStringLiteral("Dovfamily"));
    QCOMPARE(saved.sensorId(), QStringLiteral("TESK"));
    QVERIFY(saved.bHasChartData(QStringLiteral("chartdata")));
    QVERIFY(saved.bHasChartData(QStringLiteral("peakchartdata")));
    QVERIFY(!saved.bHasChartData(QStringLiteral("encoderchartdata")));
    QVERIFY(saved.propertyTreeData().contains(QStringLiteral("A2SwitchingPoint=31.250000;")));
    QVERIFY(saved.propertyTreeData().contains(QStringLiteral("MeasurmentType=0;")));

    // Changed afterwards, then read back.
    setQuietly(window, QStringLiteral("A2SwitchingPoint"), 5.0);
    setQuietly(window, QStringLiteral("FixedShutterNEW"), 9.0);
    setQuietly(window, QStringLiteral("A1TeachMode"), 0);
    window->chartPanel()->vChangeIntensityTimeline(0);
    QCOMPARE(window->chartPanel()->intensityTimelineMode(), 0);
    PromptScript prompts;
    QVERIFY(window->bOpenSettings(path));
    QCOMPARE(prompts.requests.size(), 0);
    QCOMPARE(value(window, QStringLiteral("A2SwitchingPoint")).toDouble(), 31.25);
    QCOMPARE(value(window, QStringLiteral("FixedShutterNEW")).toDouble(), 3.5);
    QCOMPARE(value(window, QStringLiteral("A1TeachMode")).toInt(), 1);
    QCOMPARE(window->chartPanel()->intensityTimelineMode(), 1);
    QCOMPARE(window->chartPanel()->acquisitionMode(), int(DovChart::PeakLine));
    QCOMPARE(window->chartPanel()->intensityTimelineCombo()->currentIndex(), 1);
    QCOMPARE(window->chartPanel()->chart()->dataToString(1), saved.chartData(QStringLiteral("peakchartdata")).toStdString());
}

void TestDovSettingsFile::otherSensorsFileRefused()
{
    DovBench bench;
    SensorWindow* window = bench.window();
    SettingsFile other(QStringLiteral("Dovfamily"), QStringLiteral("Tolk"));
    other.vSetPropertyTreeData(QStringLiteral("A2SwitchingPoint=20.000000;"));
    other.vSetChartData(QStringLiteral("chartdata"), QString());
    const QString path = m_oWork.filePath(QStringLiteral("tolk.wts"));
    QVERIFY(other.bWrite(path));
    setQuietly(window, QStringLiteral("A2SwitchingPoint"), 7.0);
    PromptScript prompts;
    QVERIFY(!window->bOpenSettings(path));
    QCOMPARE(prompts.requests.size(), 1);
    QCOMPARE(prompts.requests.first().text, QStringLiteral("The selected settings are not for the current sensor"));
    QCOMPARE(value(window, QStringLiteral("A2SwitchingPoint")).toDouble(), 7.0);
}

void TestDovSettingsFile::openedFileWrittenToTheSensor()
{
    DovBench bench;
    QVERIFY(bench.bStartSimulator(QStringLiteral("dov-tesk.json")));
    SensorWindow* window = bench.window();
    QVERIFY(bench.bConnectSensorToPc(window));
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("REQ \"get /get_usrio4_switch_res_mm\""), 5000));

    // (Output 2 is a switching output on this sensor; output 3 is an input, its hysteresis hidden.)
    setQuietly(window, QStringLiteral("A2Hysteresis"), 2.5);
    setQuietly(window, QStringLiteral("MaxShutterNEW"), 6.5);
    const QString path = m_oWork.filePath(QStringLiteral("connected.wts"));
    QVERIFY(window->settingsFile()->bSave(path));
    setQuietly(window, QStringLiteral("A2Hysteresis"), 1.0);
    const int before = bench.requests().size();

    // Cancel changes nothing.
    {
        PromptScript prompts;
        prompts.answerButton(QMessageBox::Cancel);
        QVERIFY(!window->bOpenSettings(path));
        QCOMPARE(value(window, QStringLiteral("A2Hysteresis")).toDouble(), 1.0);
    }
    PromptScript prompts;
    prompts.answerButton(QMessageBox::Ok);
    QVERIFY(window->bOpenSettings(path));
    QCOMPARE(prompts.requests.size(), 1);
    const QStringList sent = bench.requests().mid(before);
    for (const QString& request : {QStringLiteral("get /usrio2_hysteresis_mm=2.5"), QStringLiteral("set_max_shutter=6.5"),
                                   QStringLiteral("get /usrio1_pin_function=6")})
        QVERIFY2(sent.contains(request), qPrintable(request + QLatin1String(" not in ") + sent.join(" | ")));
    QVERIFY(!window->pcToSensor());
}

void TestDovSettingsFile::factoryDefaults()
{
    DovBench bench;
    QVERIFY(bench.bStartSimulator(QStringLiteral("dov-tesk.json")));
    SensorWindow* window = bench.window();
    {
        // Not offered offline.
        PromptScript prompts;
        QVERIFY(!window->settingsFile()->bRestoreFactorySettings());
        QCOMPARE(prompts.requests.size(), 0);
    }
    QVERIFY(bench.bConnectSensorToPc(window));
    {
        PromptScript prompts;
        prompts.answerButton(QMessageBox::Cancel);
        QVERIFY(!window->settingsFile()->bRestoreFactorySettings());
        QCOMPARE(prompts.requests.size(), 1);
        QCOMPARE(prompts.requests.first().title, QStringLiteral("Restore factory defaults"));
    }
    QVERIFY(!bench.requests().contains(QStringLiteral("get /activate_default")));
    PromptScript prompts;
    prompts.answerButton(QMessageBox::Ok);
    QVERIFY(window->settingsFile()->bRestoreFactorySettings());
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("REQ \"get /activate_default\""), 5000));
    // The sensor restarts; the window connects again after the (time-scaled) pause.
    QTRY_COMPARE_WITH_TIMEOUT(bench.requests().count(QStringLiteral("get /peak ")), 2, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(window->isSensorConnected(), 10000);
}

// The factory defaults asked for while the stream runs: the stream stops, and during the sensor's
// restart nothing goes to it (no stream restarted by the watchdog, no new connection); then one
// connect, after which the window streams on, connected.
void TestDovSettingsFile::factoryDefaultsWhileStreaming()
{
    DovBench bench;
    QVERIFY(bench.bStartSimulator(QStringLiteral("dov-tesk.json"), {"--stream-rate", "200"}));
    SensorWindow* window = bench.window();
    QVERIFY(bench.bConnectSensorToPc(window));
    window->chartPanel()->intensityTimelineCombo()->setCurrentIndex(0);
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("STREAM START"), 5000));
    const int connections = bench.process.oLines(QStringLiteral("CONNECTED")).size();
    PromptScript prompts;
    prompts.answerButton(QMessageBox::Ok);
    QVERIFY(window->settingsFile()->bRestoreFactorySettings());
    // The reconnect comes after the (time-scaled) 8 s; until then the sensor hears nothing.
    QTRY_VERIFY_WITH_TIMEOUT(bench.process.oLines(QStringLiteral("CONNECTED")).size() > connections, 15000);
    const QStringList log = bench.process.oLines();
    const int reset = log.indexOf(QStringLiteral("REQ \"get /activate_default\""));
    QVERIFY(reset >= 0);
    // The stream was stopped before the reset went out.
    const QStringList before = log.mid(0, reset).filter(QRegExp(QStringLiteral("^STREAM (START|STOP)")));
    QVERIFY2(!before.isEmpty() && before.last().startsWith(QLatin1String("STREAM STOP")), qPrintable(before.join(QLatin1Char('|'))));
    int reconnect = reset;
    while (reconnect < log.size() && log.at(reconnect) != QLatin1String("CONNECTED"))
        ++reconnect;
    const QStringList during = log.mid(reset + 1, reconnect - reset - 1);
    QVERIFY2(during.filter(QRegExp(QStringLiteral("^(REQ|STREAM START)"))).isEmpty(), qPrintable(during.join(QLatin1Char('|'))));
    // One connect after the pause (what the connect then reads is the connect's tests' matter).
    QCOMPARE(bench.process.oLines(QStringLiteral("CONNECTED")).size(), connections + 1);
    // The window is connected again, the stream runs, and so it stays: only the question was
    // asked.
    QTRY_VERIFY_WITH_TIMEOUT(window->isSensorConnected(), 10000);
    const auto streaming = [&bench] {
        const QStringList lines = bench.process.oLines(QStringLiteral("STREAM "));
        return !lines.isEmpty() && lines.last().startsWith(QLatin1String("STREAM START"));
    };
    QTRY_VERIFY_WITH_TIMEOUT(streaming(), 10000);
    QVERIFY(!QTest::qWaitFor([window] { return !window->isSensorConnected(); }, 5000));
    QVERIFY(streaming());
    QCOMPARE(prompts.requests.size(), 1);
}

QTEST_MAIN(TestDovSettingsFile)
#include "tst_dov_settings_file.moc"
