// The analogue window offline, built once per plug-in: the form, the chart's switch-on marker in
// the family's range and start, the title and the tree from the catalogue.
#include "PromptScript.h"
#include "SensorWindow.h"

#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/catalogue/PluginName.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/ButtonManager.h"
#include "utils/charts/variants/SimpleTimeChart.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QToolBar>
#include <QtTest>
#include <memory>

using namespace CorvelSensorPlugin::Core;

namespace {

struct FamilyRow
{
    const char* plugin;
    const char* sensor;
    double markerStart;
    double markerLow;
    double markerHigh;
    QStringList teachButtons;
};

const FamilyRow& row()
{
    static const QList<FamilyRow> rows = {
        {"Orvanfamily", "OA 12-U1", 90, 0, 3000,
         {"teachnormalno", "teachnormalnc", "teachminimalno", "teachminimalnc", "teachmaximalno", "teachmaximalnc"}},
        {"Hulmofamily", "HA 12-I1", 128, -2, 190,
         {"1teachBackground", "1teachForeground", "2teachBackground", "2teachForeground"}},
        {"Hyvrafamily", "YA 18-U2", 1000, -2, 1006,
         {"1teachBackground", "1teachForeground", "2teachBackground", "2teachForeground"}}};
    for (const FamilyRow& family : rows) {
        if (QLatin1String(pcVarnholtKalvioPluginName()) == QLatin1String(family.plugin))
            return family;
    }
    return rows.first();
}

std::unique_ptr<SensorWindow> newWindow()
{
    Morlix::SensorBasic sensor;
    sensor.setName(row().sensor);
    return std::make_unique<SensorWindow>(sensor);
}

} // namespace

class TestAnalogueWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void offlineForm();
    void marker();
    void catalogueTree();
    void settingsFiles();
};

void TestAnalogueWindow::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    Morlix::Globals::setLanguage("en");
}

void TestAnalogueWindow::offlineForm()
{
    std::unique_ptr<SensorWindow> window = newWindow();
    window->show();
    QCOMPARE(window->family().oPluginName, QLatin1String(row().plugin));
    QCOMPARE(window->objectName(), QStringLiteral("SensorWindow"));
    QCOMPARE(window->windowTitle(), QString::fromLatin1(row().sensor) + QStringLiteral(" (Offline)"));
    QStringList actions;
    for (QAction* action : window->findChildren<QAction*>()) {
        if (action->objectName().startsWith(QLatin1String("action")))
            actions << action->objectName();
    }
    actions.sort();
    QCOMPARE(actions, QStringList({"actionClear_History", "actionDefaultSettings", "actionEnable_live_data",
                                   "actionExportChartData", "actionExport_chart_view", "actionOpen_Settings",
                                   "actionOutput_1", "actionOutput_2", "actionOutput_3", "actionPrint_chart_view",
                                   "actionRead_Thresholds", "actionSave_Settings", "actionSettings",
                                   "actionSupported_sensors", "actionSwitch_to_Fyrn"}));
    QStringList bars;
    for (QToolBar* bar : window->findChildren<QToolBar*>())
        bars << bar->objectName();
    bars.sort();
    QCOMPARE(bars, QStringList({"chartToolbar", "connectionToolBar", "fileToolBar", "sensorOperationsToolbar"}));
    // Offline: no sensor operations, no chart tools, no lamp, live data off.
    QVERIFY(!window->findChild<QToolBar*>(QStringLiteral("sensorOperationsToolbar"))->isEnabled());
    QVERIFY(!window->findChild<QToolBar*>(QStringLiteral("chartToolbar"))->isEnabled());
    QVERIFY(!window->findChild<QAction*>(QStringLiteral("actionOutput_1"))->isEnabled());
    QVERIFY(!window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"))->isChecked());
    QVERIFY(window->minimumWidth() >= 820 && window->minimumHeight() >= 500);
}

void TestAnalogueWindow::marker()
{
    std::unique_ptr<SensorWindow> window = newWindow();
    // Until the parameters are first read, the switch-on marker stands at the family's start.
    QCOMPARE(window->chart()->onMarker(), row().markerStart);

}

void TestAnalogueWindow::catalogueTree()
{
    std::unique_ptr<SensorWindow> window = newWindow();
    const SensorWindowData* d = window->data();
    for (const char* id : {"1type", "1delayOn", "1delayOff", "1threshold", "1minuspotifunction", "16pluspotifunction"})
        QVERIFY2(window->poFindSubProperty(d->poRootProperty, id), id);
    for (const QString& id : row().teachButtons) {
        QtProperty* button = window->poFindSubProperty(d->poRootProperty, id.toLatin1().constData());
        QVERIFY2(button, qPrintable(id));
        QCOMPARE(d->poButtonManager->value(button), QStringLiteral("Teach-In"));
    }
}

void TestAnalogueWindow::settingsFiles()
{
    const QString folder = QDir::tempPath() + QStringLiteral("/kalvio-analogue-settings-") +
                           QString::number(QCoreApplication::applicationPid());
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/saved.wts");
    std::unique_ptr<SensorWindow> window = newWindow();
    const SensorWindowData* d = window->data();
    QtProperty* type = window->poFindSubProperty(d->poRootProperty, "1type");
    QtProperty* delay = window->poFindSubProperty(d->poRootProperty, "1delayOn");
    d->poEnumManager->setValue(type, 1);
    d->poIntManager->setValue(delay, 20);
    PromptScript prompts;
    prompts.answerFile(path);
    window->findChild<QAction*>(QStringLiteral("actionSave_Settings"))->trigger();
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(saved.readAll());
    saved.close();
    QVERIFY2(text.contains(QStringLiteral("pluginid=\"%1\"").arg(row().plugin)), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("1type=1;1delayOn=20;")), qPrintable(text));

    // Opened into a changed tree: the file's values come back.
    d->poEnumManager->setValue(type, 0);
    d->poIntManager->setValue(delay, 7);
    prompts.answerFile(path);
    window->findChild<QAction*>(QStringLiteral("actionOpen_Settings"))->trigger();
    QCOMPARE(d->poEnumManager->value(type), 1);
    QCOMPARE(d->poIntManager->value(delay), 20);

    // Another family's file is refused and changes nothing.
    QString other = text;
    other.replace(QLatin1String(row().plugin),
                  QLatin1String(row().plugin) == QLatin1String("Orvanfamily") ? QStringLiteral("Hulmofamily")
                                                                              : QStringLiteral("Orvanfamily"));
    const QString otherPath = folder + QStringLiteral("/other.wts");
    QFile otherFile(otherPath);
    QVERIFY(otherFile.open(QIODevice::WriteOnly));
    otherFile.write(other.toUtf8());
    otherFile.close();
    d->poIntManager->setValue(delay, 9);
    prompts.answerButton(QMessageBox::Ok);
    QVERIFY(!window->bOpenSettings(otherPath));
    QCOMPARE(d->poIntManager->value(delay), 9);
    QDir(folder).removeRecursively();
}

QTEST_MAIN(TestAnalogueWindow)
#include "tst_analogue_window.moc"
