// The Kelba, Lumma and Marvo settings files: a round trip of tree and chart through a real file,
// texts in UTF-8, and, against the simulated sensor (frame log), a loaded file written to a
// connected sensor while files of another plug-in or sensor, corrupt files and incomplete ones
// write nothing; the reader's flags are back afterwards however it ended. Marvo's reader gives
// the double entries two decimals.
#include "KelbaGroupBench.h"
#include "morlix/Globals.h"
#include "plugins/framework/settingsfile/SettingsFile.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "utils/charts/generic/GenericChart.h"

#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QtTest>

using CorvelSensorPlugin::Core::ChartSettingsFile;
using CorvelSensorPlugin::Core::SettingsFile;
using Window = CorvelSensorPlugin::Core::SensorWindow;

namespace {

const KelbaGroupCase& current()
{
    return KelbaGroupCase::oCurrent();
}

const std::string Samples = "1700000000000.000:250.000;1700000000100.000:260.000;";
const QString Tag = QStringLiteral("Halle 3 – Größe ä;=%");

// A window offline with values of its own, a tag and two chart samples.
void vFill(Window* window)
{
    const CorvelSensorPlugin::Core::PropertyAccess tree(window);
    window->vSetPropertyValueQuietly(tree.poProperty(QStringLiteral("SwitchingThresholdA1")), 321.0);
    window->vSetPropertyValueQuietly(tree.poProperty(QStringLiteral("OperatingMode")), 1);
    window->vSetPropertyValueQuietly(tree.poProperty(QStringLiteral("AppSpecificTag")), Tag);
    window->chart()->setDataFromString(0, Samples, ';');
}

QString written(Window* window, const QTemporaryDir& folder, const QString& name = QStringLiteral("kept.wts"))
{
    const QString path = folder.filePath(name);
    return ChartSettingsFile(window, window->oSettingsProfile()).bWrite(path) ? path : QString();
}

} // namespace

class tst_kelbagroup_settings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
    }

    // Offline: the file brings back tree and chart, the tag in UTF-8; nothing else is asked.
    void roundTrip()
    {
        PromptScript prompts;
        QTemporaryDir folder;
        Window source(KelbaGroupCase::oSensor());
        vFill(&source);
        const QString path = written(&source, folder);
        QVERIFY(!path.isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray xml = file.readAll();
        QVERIFY(xml.contains(QByteArray("pluginid=\"") + current().pcPlugin + '"'));
        QVERIFY(xml.contains("chartdata"));
        QVERIFY(xml.contains(QStringLiteral("Größe").toUtf8()));

        Window copy(KelbaGroupCase::oSensor());
        const CorvelSensorPlugin::Core::PropertyAccess tree(&copy);
        QtProperty* simulated = tree.poProperty(QStringLiteral("SimulationMeasurementValue"));
        copy.data()->poDoubleManager->setDecimals(simulated, 0);
        QVERIFY(copy.bOpenSettings(path));
        QCOMPARE(tree.dValue(QStringLiteral("SwitchingThresholdA1")), 321.0);
        QCOMPARE(tree.nValue(QStringLiteral("OperatingMode")), 1);
        QCOMPARE(tree.oValue(tree.poProperty(QStringLiteral("AppSpecificTag"))).toString(), Tag);
        QCOMPARE(copy.chart()->dataToString(0), source.chart()->dataToString(0));
        QVERIFY(prompts.requests.isEmpty());
        // Marvo's reader gives the double entries two decimals; the others keep the catalogue's.
        QCOMPARE(copy.data()->poDoubleManager->decimals(simulated), current().bMarvo ? 2 : 0);
    }

    // Offline loads: an empty chart text empties the chart and the file still loads; a distance
    // beyond every limit, or no number at all, is refused with a message naming it and the tree
    // keeps its value.
    // Marvo's reader leaves the thresholds with the unit's whole millimetres.
    void offlineLoadBounds_data()
    {
        QTest::addColumn<QString>("entries");
        QTest::addColumn<QString>("chart");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<double>("threshold");  // afterwards (the window had 321)
        QTest::addColumn<bool>("samples");      // the chart holds samples afterwards
        QTest::addColumn<QString>("told");      // part of the warning, when one is shown
        QTest::newRow("empty chart") << "SwitchingThresholdA1=345.000000;" << QString() << true << 345.0 << false
                                     << QString();
        QTest::newRow("distance beyond every range")
            << "SwitchingThresholdA1=250000.000000;" << QString::fromStdString(Samples) << false << 321.0 << true
            << "outside the limits";
        // A text where a number belongs is said to be none, not read as 0.
        QTest::newRow("no number") << "SwitchingThresholdA1=abc;" << QString::fromStdString(Samples) << false << 321.0
                                   << true << "not valid numbers";
    }
    void offlineLoadBounds()
    {
        QFETCH(QString, entries);
        QFETCH(QString, chart);
        QFETCH(bool, loaded);
        QFETCH(double, threshold);
        QFETCH(bool, samples);
        QFETCH(QString, told);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("bounds.wts"));
        SettingsFile file(QLatin1String(current().pcPlugin), QLatin1String(current().pcSensor));
        file.vSetPropertyTreeData(entries);
        file.vSetChartData(QStringLiteral("chartdata"), chart);
        QVERIFY(file.bSave(nullptr, path));
        PromptScript prompts;
        Window window(KelbaGroupCase::oSensor());
        vFill(&window);
        QVERIFY(!window.chart()->dataToString(0).empty());
        QCOMPARE(window.bOpenSettings(path), loaded);
        const CorvelSensorPlugin::Core::PropertyAccess tree(&window);
        QCOMPARE(tree.dValue(QStringLiteral("SwitchingThresholdA1")), threshold);
        QCOMPARE(!window.chart()->dataToString(0).empty(), samples);
        QCOMPARE(window.data()->poDoubleManager->decimals(tree.poProperty(QStringLiteral("SwitchingThresholdA1"))), 0);
        const QString warnings = kelbaGroupWarnings(prompts, true).join('|');
        QVERIFY2(told.isEmpty() ? warnings.isEmpty() : warnings.contains(told), qPrintable(warnings));
    }

    // Connected: the loaded tree goes to the sensor, and the reader's flags are back.
    void loadedFileWritten()
    {
        PromptScript prompts;
        QTemporaryDir folder;
        Window source(KelbaGroupCase::oSensor());
        vFill(&source);
        const QString path = written(&source, folder);
        KelbaGroupBench<> bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bEditing(&prompts));
        const int from = bench.writes().size();
        prompts.answerButton(QMessageBox::Ok);  // "Loaded settings will override the current project"
        QVERIFY(bench.window->bOpenSettings(path));
        QVERIFY(bench.writes().mid(from).contains(KelbaGroupCase::oWrite(0x41, 321, current().nValueBytes)));
        QVERIFY2(kelbaGroupWarnings(prompts, true).isEmpty(), qPrintable(kelbaGroupWarnings(prompts, true).join('|')));
        QVERIFY(bench.window->bApplyDependencies());
        // The tree's handlers are on again: an edit goes out after the send delay.
        const int after = bench.writes().size();
        bench.vEdit("SwitchingThresholdA1", 330.0);
        const QString edit = KelbaGroupCase::oWrite(0x41, 330, current().nValueBytes);
        QVERIFY(bench.bRunUntil([&]() { return bench.writes().mid(after).contains(edit); }, 5000));
    }

    // Files that must not reach the sensor: another plug-in's, another model's, a corrupt one, an
    // incomplete one. Each is told to the user; nothing is sent; the flags are back.
    void refusedFilesSendNothing_data()
    {
        QTest::addColumn<QString>("plugin");
        QTest::addColumn<QString>("sensor");
        QTest::addColumn<QByteArray>("replacement");  // the file's text instead, when given
        QTest::addColumn<QString>("told");
        const QString other = current().bLumma ? QStringLiteral("IoLinkKelbafamily") : QStringLiteral("IoLinkLummafamily");
        QTest::newRow("another plug-in") << other << current().pcSensor << QByteArray() << "not for the current sensor";
        QTest::newRow("another model") << current().pcPlugin << "Model 999" << QByteArray()
                                       << "not for the current sensor";
        QTest::newRow("corrupt") << current().pcPlugin << current().pcSensor << QByteArray("<root pluginid=")
                                 << "corupted";
        QTest::newRow("no chart")
            << current().pcPlugin << current().pcSensor
            << (QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?><root pluginid=\"") + current().pcPlugin
                + "\" sensorid=\"" + current().pcSensor
                + "\"><pluginsettings><propertytreedata data=\"SwitchingThresholdA1=333.000000;\"/>"
                  "</pluginsettings></root>")
            << "corupted";
    }
    void refusedFilesSendNothing()
    {
        QFETCH(QString, plugin);
        QFETCH(QString, sensor);
        QFETCH(QByteArray, replacement);
        QFETCH(QString, told);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("refused.wts"));
        if (replacement.isEmpty()) {
            SettingsFile file(plugin, sensor);
            file.vSetPropertyTreeData(QStringLiteral("SwitchingThresholdA1=333.000000;"));
            file.vSetChartData(QStringLiteral("chartdata"), QString::fromStdString(Samples));
            QVERIFY(file.bSave(nullptr, path));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(replacement);
        }
        PromptScript prompts;
        KelbaGroupBench<> bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bEditing(&prompts));
        const int from = bench.writes().size();
        prompts.answerButton(QMessageBox::Ok);
        QVERIFY(!bench.window->bOpenSettings(path));
        QCOMPARE(bench.writes().mid(from), QStringList());
        QVERIFY2(kelbaGroupWarnings(prompts, true).join('|').contains(told),
                 qPrintable(kelbaGroupWarnings(prompts, true).join('|')));
        QVERIFY(bench.window->bApplyDependencies());
        QVERIFY(bench.tree().dValue(QStringLiteral("SwitchingThresholdA1")) != 333.0);
        QVERIFY(bench.window->isOnline());
    }
};

QTEST_MAIN(tst_kelbagroup_settings)
#include "tst_kelbagroup_settings.moc"
