// The Vesto2Q settings files through the window: saved from the tool bar with both plots
// ("chartdata", "chartdata1") and the values in the unit mode the tree shows; read back into a
// window that shows bar, the psi values come back unchanged with their unit; another sensor's or
// plug-in's file is refused; a file that loads only in part sends nothing to the connected
// sensor, a whole one is written to it. Against the simulated sensor on a pseudo-terminal.
#include "Vesto2QBench.h"
#include "TreeHands.h"
#include "morlix/Globals.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/settingsfile/SettingsFile.h"
#include "utils/charts/ValueOverTime.h"

#include <QAction>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

struct FileBench : Vesto2QBench
{
    int samples(int plot) const { return int(window->chart()->getData(plot)->size()); }
    QString sensorName() const { return QString::fromStdString(window->sensor().name()); }
};

// A file of the window's plug-in and sensor with the entries and the chart elements named.
QString writeFile(const QTemporaryDir& folder, const QString& pluginId, const QString& sensorId,
                  const QString& entries, const QStringList& charts)
{
    SettingsFile file(pluginId, sensorId);
    file.vSetPropertyTreeData(entries);
    for (const QString& chart : charts)
        file.vSetChartData(chart, QStringLiteral("0.0;1.0;0.1;1.1;"));
    const QString path = folder.filePath(QStringLiteral("written.wts"));
    return file.bSave(nullptr, path) ? path : QString();
}

} // namespace

class tst_vesto2q_files : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
        QVERIFY(dir.isValid());
    }

    // psi picked and 30 psi typed, samples on both plots, saved from the tool bar; a window in
    // bar reads it back: psi, 30 psi within psi's limits, both plots' samples.
    void psiFileReloadsUnchanged()
    {
        const QString path = dir.filePath(QStringLiteral("psi.wts"));
        {
            PromptScript prompts;
            FileBench bench;
            QVERIFY(bench.bStartShown());
            TreeHands hands = TreeHands::of(bench.window.get());
            QVERIFY2(hands.pick(QStringLiteral("TemperatureSettings"), QString::fromUtf8("psi, \u00B0C")),
                     qPrintable(hands.problem()));
            QVERIFY2(hands.type(QStringLiteral("ThresholdsPressure1A1"), QStringLiteral("30")), qPrintable(hands.problem()));
            for (int k = 0; k < 3; ++k) {
                bench.window->chart()->vAppendDataRealTime(0, 20.0 + k, 1000.0 + k);
                bench.window->chart()->vAppendDataRealTime(1, 40.0 + k, 1000.0 + k);
            }
            prompts.answerFile(path);
            bench.window->form()->actionSave_Settings->setEnabled(true);
            bench.window->form()->actionSave_Settings->trigger();
            QVERIFY(QFile::exists(path));
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        QVERIFY2(content.contains("pluginid=\"IoLinkVesto2Qfamily\""), content.constData());
        QVERIFY2(content.contains("TemperatureSettings=1;"), content.constData());
        QVERIFY2(content.contains("ThresholdsPressure1A1=30.000000;"), content.constData());
        QVERIFY2(content.contains("<chartdata ") && content.contains("<chartdata1 "), content.constData());

        PromptScript prompts;
        FileBench bench;
        QVERIFY(bench.bStartShown());
        QCOMPARE(bench.window->nUnitMode(), 0);
        QVERIFY2(bench.window->bOpenSettings(path), qPrintable(vesto2qMessages(prompts).join(" | ")));
        QCOMPARE(bench.window->nUnitMode(), 1);
        QCOMPARE(bench.item("TemperatureSettings"), 1);
        QCOMPARE(bench.doubleValue("ThresholdsPressure1A1"), 30.0);
        QCOMPARE(bench.limits("ThresholdsPressure1A1"), qMakePair(-14.504, 46.413));
        QCOMPARE(bench.samples(0), 3);
        QCOMPARE(bench.samples(1), 3);
        QVERIFY2(vesto2qMessages(prompts).isEmpty(), qPrintable(vesto2qMessages(prompts).join(" | ")));
    }

    // Another plug-in's or sensor's file (a name in another letter case too) is refused whole.
    void foreignFileRefused_data()
    {
        QTest::addColumn<QString>("pluginId");
        QTest::addColumn<QString>("sensorId");  // empty: the window's
        QTest::newRow("another plug-in") << "IoLinkVestofamily" << "";
        QTest::newRow("another sensor") << "IoLinkVesto2Qfamily" << "Vesto2Q 10";
        QTest::newRow("the sensor in capitals") << "IoLinkVesto2Qfamily" << "VESTO2Q 3";
    }
    void foreignFileRefused()
    {
        QFETCH(QString, pluginId);
        QFETCH(QString, sensorId);
        PromptScript prompts;
        FileBench bench;
        QVERIFY(bench.bStartShown());
        const QString path = writeFile(dir, pluginId, sensorId.isEmpty() ? bench.sensorName() : sensorId,
                                       QStringLiteral("ThresholdsPressure1A1=2.000000;"),
                                       {QStringLiteral("chartdata"), QStringLiteral("chartdata1")});
        QVERIFY(!path.isEmpty());
        QVERIFY(!bench.window->bOpenSettings(path));
        QCOMPARE(bench.doubleValue("ThresholdsPressure1A1"), 1.6);
        QCOMPARE(vesto2qMessages(prompts), QStringList{"The selected settings are not for the current sensor"});
    }

    // Connected: a whole file is written to the sensor; one without "chartdata" or with a value
    // the sensor's range refuses changes nothing there and is told.
    void connectedFileWrites_data()
    {
        QTest::addColumn<QString>("entries");
        QTest::addColumn<QStringList>("charts");
        QTest::addColumn<bool>("written");
        const QStringList both{"chartdata", "chartdata1"};
        QTest::newRow("whole file") << "ThresholdsPressure1A1=2.000000;" << both << true;
        QTest::newRow("no chartdata") << "ThresholdsPressure1A1=2.000000;" << QStringList{"chartdata1"} << false;
        QTest::newRow("a value outside the range") << "ThresholdsPressure1A1=2.000000;ThresholdsPressure2A1=9.000000;"
                                                   << both << false;
    }
    void connectedFileWrites()
    {
        QFETCH(QString, entries);
        QFETCH(QStringList, charts);
        QFETCH(bool, written);
        PromptScript prompts;
        FileBench bench;
        QVERIFY(bench.bStartShown());
        QVERIFY(bench.bConnectForWrites());
        const QString path = writeFile(dir, QStringLiteral("IoLinkVesto2Qfamily"), bench.sensorName(), entries, charts);
        QVERIFY(!path.isEmpty());
        const int from = bench.nReceived();
        prompts.answerButton(QMessageBox::Ok);  // loaded settings override the project
        QCOMPARE(bench.window->bOpenSettings(path), written);
        const QString pressure = QStringLiteral(" 24 3C 00 00 4E 20");  // 2.0 bar
        if (written) {
            QVERIFY2(bench.bRunUntil([&]() { return !bench.received(from).filter(pressure).isEmpty(); }, 20000),
                     qPrintable(bench.received(from).join(" | ")));
            QCOMPARE(bench.doubleValue("ThresholdsPressure1A1"), 2.0);
            return;
        }
        QCOMPARE(vesto2qMessages(prompts).size(), 2);  // the question, then why nothing was loaded
        // A later edit goes out; the file's value never did.
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.type(QStringLiteral("ThresholdsPressure2A1"), QStringLiteral("1")), qPrintable(hands.problem()));
        QVERIFY2(bench.bRunUntil([&]() { return !bench.received(from).filter(QStringLiteral(" 24 3D 00 00 27 10")).isEmpty(); },
                                 5000),
                 qPrintable(bench.received(from).join(" | ")));
        QVERIFY2(bench.received(from).filter(pressure).isEmpty(), qPrintable(bench.received(from).join(" | ")));
        QCOMPARE(bench.doubleValue("ThresholdsPressure1A1"), 1.5);
    }
};

QTEST_MAIN(tst_vesto2q_files)
#include "tst_vesto2q_files.moc"
