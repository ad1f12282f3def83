// The Vesto settings files through the window: the whole chart in "chartdata", no texts, the
// temperatures in the unit the tree shows; a file saved in Fahrenheit reads back unchanged into
// a window that shows Celsius, a text entry is passed over, and clearing the history empties
// what a file would hold. Against the simulated flow sensor on a pseudo-terminal.
#include "IoLinkWindowBench.h"
#include "PromptScript.h"
#include "SensorToPcWindow.h"
#include "TreeHands.h"
#include "morlix/Globals.h"
#include "plugins/IoLinkVesto2QGroup/vesto/VestoWindow.h"
#include "plugins/IoLinkVesto2QGroup/vesto/protocol/VestoModel.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/settingsfile/SettingsFile.h"
#include "utils/charts/ValueOverTime.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "utils/charts/generic/GenericChart.h"

#include <QAction>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

struct Bench : IoLinkWindowBench<SensorToPcWindow<VestoWindow>>
{
    Bench()
        : IoLinkWindowBench<SensorToPcWindow<VestoWindow>>(QStringLiteral("vesto-flow.json"), VestoModel::oFlowName())
    {
    }
    bool bStartShown()
    {
        if (!bStart())
            return false;
        window->resize(1200, 900);
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }
    int samples(int plot) const { return int(window->chart()->getData(plot)->size()); }
    QPair<double, double> limits(const char* id) const
    {
        QtDoublePropertyManager* doubles = window->data()->poDoubleManager;
        return {doubles->minimum(property(id)), doubles->maximum(property(id))};
    }
    QString text(const char* id) const { return window->data()->poStringManager->value(property(id)); }
};

QStringList messages(const PromptScript& prompts)
{
    QStringList texts;
    for (const Utils::Prompt::Request& request : prompts.requests)
        if (request.kind == Utils::Prompt::Kind::Message)
            texts << request.text;
    return texts;
}

} // namespace

class tst_vestoflow_files : public QObject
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

    // Fahrenheit picked, 280 F typed (above the Celsius limit as a number) and settled on the
    // sensor's step, samples on both plots, saved from the tool bar; a window in Celsius reads it
    // back as it was.
    void fahrenheitFileReloadsUnchanged()
    {
        const QString path = dir.filePath(QStringLiteral("fahrenheit.wts"));
        {
            PromptScript prompts;
            Bench bench;
            QVERIFY(bench.bStartShown());
            TreeHands hands = TreeHands::of(bench.window.get());
            QVERIFY2(hands.pick(QStringLiteral("TemperatureSettings"), QString::fromUtf8("\u00B0F")), qPrintable(hands.problem()));
            QVERIFY2(hands.pick(QStringLiteral("PinFunctionA1"), QStringLiteral("Temperature switching output")),
                     qPrintable(hands.problem()));
            QVERIFY2(hands.type(QStringLiteral("ThresholdsTemp1A1"), QStringLiteral("280")), qPrintable(hands.problem()));
            // The edit settles before the user reaches the tool bar: the tree shows it on the
            // sensor's step (137.78 degrees Celsius), and so does the file.
            QTimer* sendDelay = bench.window->poSendDelayTimer();
            QVERIFY(Bench::bRunUntil([sendDelay] { return !sendDelay->isActive(); }, 10000));
            QCOMPARE(bench.doubleValue("ThresholdsTemp1A1"), 280.004);
            for (int k = 0; k < 3; ++k) {
                bench.window->chart()->vAppendDataRealTime(0, 30.0 + k, 1000.0 + k);
                bench.window->chart()->vAppendDataRealTime(1, 100.0 + k, 1000.0 + k);
            }
            prompts.answerFile(path);
            bench.window->form()->actionSave_Settings->setEnabled(true);
            bench.window->form()->actionSave_Settings->trigger();
            QVERIFY(QFile::exists(path));
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        QVERIFY2(content.contains("pluginid=\"IoLinkVestofamily\""), content.constData());
        QVERIFY2(content.contains("TemperatureSettings=1;"), content.constData());
        QVERIFY2(content.contains("ThresholdsTemp1A1=280.004000;"), content.constData());
        QVERIFY2(content.contains("<chartdata ") && !content.contains("<chartdata1"), content.constData());
        // Texts stay out of the file.
        QVERIFY2(!content.contains("AppSpecificTag="), content.constData());

        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStartShown());
        QCOMPARE(bench.window->nTemperatureUnit(), 0);
        QVERIFY2(bench.window->bOpenSettings(path), qPrintable(messages(prompts).join(" | ")));
        QCOMPARE(bench.window->nTemperatureUnit(), 1);
        QCOMPARE(bench.doubleValue("ThresholdsTemp1A1"), 280.004);
        QCOMPARE(bench.limits("ThresholdsTemp1A1"), qMakePair(-58.0, 302.0));
        QCOMPARE(bench.samples(0), 3);
        QCOMPARE(bench.samples(1), 3);
        QVERIFY2(messages(prompts).isEmpty(), qPrintable(messages(prompts).join(" | ")));
    }

    // A text entry of a file is passed over: the tree keeps its text.
    void textEntryIgnored()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStartShown());
        const QString before = bench.text("AppSpecificTag");
        SettingsFile file(QStringLiteral("IoLinkVestofamily"), QString::fromStdString(bench.window->sensor().name()));
        file.vSetPropertyTreeData(QStringLiteral("AppSpecificTag=from the file;ThresholdsTemp1A1=70.000000;"));
        file.vSetChartData(QStringLiteral("chartdata"), QString());
        const QString path = dir.filePath(QStringLiteral("text.wts"));
        QVERIFY(file.bSave(nullptr, path));
        QVERIFY2(bench.window->bOpenSettings(path), qPrintable(messages(prompts).join(" | ")));
        QCOMPARE(bench.text("AppSpecificTag"), before);
        QCOMPARE(bench.doubleValue("ThresholdsTemp1A1"), 70.0);
    }

    // Clearing the history, confirmed, empties every plot: a file saved then holds no samples.
    void clearHistoryEmptiesTheChart()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStartShown());
        for (int k = 0; k < 3; ++k) {
            bench.window->chart()->vAppendDataRealTime(0, 30.0 + k, 1000.0 + k);
            bench.window->chart()->vAppendDataRealTime(1, 100.0 + k, 1000.0 + k);
        }
        bench.window->form()->actionClear_History->setEnabled(true);
        prompts.answerButton(QMessageBox::Yes);
        bench.window->form()->actionClear_History->trigger();
        QCOMPARE(bench.samples(0), 0);
        QCOMPARE(bench.samples(1), 0);
        QVERIFY(!bench.window->form()->chartToolbar->isEnabled());
    }
};

QTEST_MAIN(tst_vestoflow_files)
#include "tst_vestoflow_files.moc"
