// The shared sensor-window form: every action's initial state and texts, the tool bars and their
// contents, the window properties, and the chart window's own layout beside it.
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"

#include <QAction>
#include <QFrame>
#include <QMainWindow>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

namespace {

struct Form
{
    QMainWindow window;
    Ui_SensorWindow ui{Ui_SensorWindow::Layout::Shared};
    Form() { ui.setupUi(&window); }
};

QAction* actionNamed(QMainWindow& window, const QString& name)
{
    return window.findChild<QAction*>(name);
}

// Object names of a tool bar's entries in order; a separator is "|".
QStringList contents(QToolBar* bar)
{
    QStringList names;
    for (QAction* action : bar->actions())
        names << (action->isSeparator() ? QStringLiteral("|") : action->objectName());
    return names;
}

} // namespace

class TestUiSensorWindow : public QObject
{
    Q_OBJECT

private slots:
    void sharedActions_data();
    void sharedActions();
    void sharedActionsAreTheMembers();
    void sharedToolBars_data();
    void sharedToolBars();
    void sharedWindow();
    void objectNameKept();
    void retranslateKeepsTexts();
    void chartLayoutUnchanged();
    void curtainLayout_data();
    void curtainLayout();
    void curtainBars();
    void writeAllLayout_data();
    void writeAllLayout();
    void writeAllBars();
};

void TestUiSensorWindow::sharedActions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("statusTip");

    auto row = [](const char* name, bool enabled, bool visible, bool checkable, bool checked, const char* text,
                  const char* toolTip, const char* statusTip) {
        QTest::newRow(name) << QString::fromLatin1(name) << enabled << visible << checkable << checked
                            << QString::fromLatin1(text) << QString::fromLatin1(toolTip)
                            << QString::fromLatin1(statusTip);
    };
    // A tool tip Qt derives from the text when none is set reads as the text (without "&").
    row("actionSave_Settings", true, true, false, false, "Save Settings", "Save Settings", "Save sensor settings to file");
    row("actionOpen_Settings", true, true, false, false, "Open Settings", "Open Settings", "Open a saved sensor from file");
    row("actionSettings", true, true, false, false, "Settings", "Settings", "");
    row("actionSupported_sensors", true, true, false, false, "Supported sensors", "Supported sensors", "");
    row("actionDefaultSettings", true, true, false, false, "DefaultSettings", "Restore sensor's default settings",
        "Restore sensor's default settings");
    row("actionExportChartData", false, false, false, false, "Export Chart Data", "Export Chart Data",
        "Export chart data to file");
    row("actionEnable_live_data", true, true, true, false, "Enable live data", "Enable live data", "");
    row("actionClear_History", true, true, false, false, "Clear History", "Clear chart history", "");
    row("actionPrint_chart_view", false, false, false, false, "Print chart view", "Print current chart view", "");
    row("actionExport_chart_view", true, true, false, false, "Export chart view", "Export current chart view", "");
    row("actionRead", true, true, true, false, "Output 1", "read", "");
    row("actionWritePermanent", true, true, true, true, "", "write ", "");
    row("actionPrint", false, false, false, false, "Print", "print", "");
    row("actionWriting", false, false, true, true, "Switch to Fyrn", "Write temporarily", "");
    row("actionRead_Thresholds", false, false, false, false, "Read Thresholds", "Read Thresholds", "");
}

void TestUiSensorWindow::sharedActions()
{
    QFETCH(QString, name);
    QFETCH(bool, enabled);
    QFETCH(bool, visible);
    QFETCH(bool, checkable);
    QFETCH(bool, checked);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    QFETCH(QString, statusTip);
    Form form;
    QAction* action = actionNamed(form.window, name);
    QVERIFY2(action, qPrintable(name));
    QCOMPARE(action->parent(), &form.window);
    QCOMPARE(action->isEnabled(), enabled);
    QCOMPARE(action->isVisible(), visible);
    QCOMPARE(action->isCheckable(), checkable);
    QCOMPARE(action->isChecked(), checked);
    QCOMPARE(action->text(), text);
    QCOMPARE(action->toolTip(), toolTip);
    QCOMPARE(action->statusTip(), statusTip);
}

void TestUiSensorWindow::sharedActionsAreTheMembers()
{
    Form form;
    const QList<QAction*> members = {form.ui.actionSave_Settings, form.ui.actionOpen_Settings,
                                     form.ui.actionSettings, form.ui.actionSupported_sensors,
                                     form.ui.actionDefaultSettings, form.ui.actionExportChartData,
                                     form.ui.actionEnable_live_data, form.ui.actionClear_History,
                                     form.ui.actionPrint_chart_view, form.ui.actionExport_chart_view,
                                     form.ui.actionRead, form.ui.actionWritePermanent, form.ui.actionPrint,
                                     form.ui.actionWriting, form.ui.actionRead_Thresholds};
    QSet<QAction*> distinct;
    for (QAction* member : members) {
        QVERIFY(member);
        distinct.insert(member);
    }
    QCOMPARE(distinct.size(), 15);
    // No further action of the form, and none of the chart window's own layout.
    int own = 0;
    for (QAction* action : form.window.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly))
        own += action->objectName().startsWith(QLatin1String("action")) ? 1 : 0;
    QCOMPARE(own, 15);
    QVERIFY(!form.ui.actionPDF);
    QVERIFY(!actionNamed(form.window, QStringLiteral("actionPDF")));

    QCOMPARE(form.ui.actionSettings->menuRole(), QAction::TextHeuristicRole);
    QVERIFY(form.ui.actionRead->isIconVisibleInMenu());
    QCOMPARE(form.ui.actionWriting->iconText(), QStringLiteral("writings"));
    // "Print" shows the very icon of "Print chart view".
    QCOMPARE(form.ui.actionPrint->icon().cacheKey(), form.ui.actionPrint_chart_view->icon().cacheKey());
}

void TestUiSensorWindow::sharedToolBars_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("floatable");
    QTest::addColumn<int>("areas");
    QTest::addColumn<QString>("title");

    const int all = int(Qt::AllToolBarAreas);
    const int topBottom = int(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    QTest::newRow("file") << "fileToolBar" << QStringList{"|", "actionExportChartData"} << true << false << all
                          << "File Tool Bar";
    QTest::newRow("sensor") << "sensorOperationsToolbar"
                            << QStringList{"actionDefaultSettings", "actionEnable_live_data", "|", "actionRead",
                                           "actionWritePermanent", "actionWriting"}
                            << true << false << topBottom << "Sensor Operations Tool Bar";
    QTest::newRow("chart") << "chartToolbar"
                           << QStringList{"actionRead_Thresholds", "actionClear_History", "actionPrint_chart_view",
                                          "actionExport_chart_view", "actionPrint"}
                           << false << false << all << "toolBar";
    QTest::newRow("connection") << "connectionToolBar" << QStringList() << true << false << topBottom << "toolBar";
    QTest::newRow("outputs") << "outuptsComboToolBar" << QStringList() << true << true << all << "toolBar";
}

void TestUiSensorWindow::sharedToolBars()
{
    QFETCH(QString, name);
    QFETCH(QStringList, entries);
    QFETCH(bool, enabled);
    QFETCH(bool, floatable);
    QFETCH(int, areas);
    QFETCH(QString, title);
    Form form;
    auto* bar = form.window.findChild<QToolBar*>(name);
    QVERIFY2(bar, qPrintable(name));
    QCOMPARE(contents(bar), entries);
    QCOMPARE(bar->isEnabled(), enabled);
    QCOMPARE(bar->isFloatable(), floatable);
    QCOMPARE(int(bar->allowedAreas()), areas);
    QCOMPARE(bar->windowTitle(), title);
    QCOMPARE(form.window.toolBarArea(bar), Qt::TopToolBarArea);
}

void TestUiSensorWindow::sharedWindow()
{
    Form form;
    QCOMPARE(form.window.objectName(), QStringLiteral("SensorWindow"));
    QCOMPARE(form.window.size(), QSize(952, 625));
    QCOMPARE(form.window.contextMenuPolicy(), Qt::NoContextMenu);
    QCOMPARE(form.window.toolButtonStyle(), Qt::ToolButtonIconOnly);
    QVERIFY(!form.window.isDockNestingEnabled());
    QCOMPARE(form.window.statusBar(), form.ui.statusBar);
    QCOMPARE(form.window.centralWidget(), form.ui.centralwidget);
    QCOMPARE(form.ui.verticalLayout->count(), 1);
    QCOMPARE(form.ui.verticalLayout->itemAt(0)->widget(), static_cast<QWidget*>(form.ui.frame));
    QCOMPARE(form.ui.frame->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(form.ui.fileToolBar->iconSize(), QSize(25, 25));
    QCOMPARE(form.ui.fileToolBar->statusTip(), QString());
    const QString style = form.window.styleSheet();
    QVERIFY(style.contains(QLatin1String("image: url(:/icons/icons/arrow_down.png)")));
    QVERIFY(style.contains(QLatin1String("#toolBox QToolBox\n#toolBox::tab:selected {")));
    QCOMPARE(style.count(QLatin1String("QComboBox QAbstractItemView {")), 2);
}

void TestUiSensorWindow::objectNameKept()
{
    QMainWindow window;
    window.setObjectName(QStringLiteral("DelvoWindow"));
    Ui_SensorWindow ui(Ui_SensorWindow::Layout::Shared);
    ui.setupUi(&window);
    QCOMPARE(window.objectName(), QStringLiteral("DelvoWindow"));
}

void TestUiSensorWindow::retranslateKeepsTexts()
{
    Form form;
    auto snapshot = [&form]() {
        QStringList texts;
        for (QAction* action : form.window.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly))
            texts << action->objectName() + '|' + action->text() + '|' + action->toolTip() + '|' + action->statusTip()
                         + '|' + action->iconText();
        for (QToolBar* bar : form.window.findChildren<QToolBar*>())
            texts << bar->objectName() + '|' + bar->windowTitle();
        return texts;
    };
    const QStringList before = snapshot();
    form.ui.retranslateUi(&form.window);
    QCOMPARE(snapshot(), before);
}

void TestUiSensorWindow::chartLayoutUnchanged()
{
    QMainWindow window;
    Ui_SensorWindow ui;
    QCOMPARE(ui.layout(), Ui_SensorWindow::Layout::Chart);
    ui.setupUi(&window);
    QVERIFY(ui.actionPDF);
    QVERIFY(!ui.actionWriting);
    QVERIFY(!ui.actionRead_Thresholds);
    QCOMPARE(window.size(), QSize(850, 625));
    QCOMPARE(ui.actionPDF->toolTip(), QStringLiteral("Calibration protocol"));
    QCOMPARE(contents(ui.fileToolBar),
             (QStringList{"actionOpen_Settings", "actionSave_Settings", "|", "actionExportChartData"}));
    ui.retranslateUi(&window);
    QCOMPARE(ui.actionRead->text(), QStringLiteral("Output 1"));
}

void TestUiSensorWindow::curtainLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("toolTip");

    auto row = [](const char* name, bool enabled, bool visible, bool checkable, bool checked, const char* toolTip) {
        QTest::newRow(name) << QString::fromLatin1(name) << enabled << visible << checkable << checked
                            << QString::fromLatin1(toolTip);
    };
    // The shared actions with the curtain's states, and its two restart actions (a hidden action
    // counts as disabled).
    row("actionDefaultSettings", true, true, false, false, "Reset to default settings");
    row("actionExportChartData", false, false, false, false, "Export Chart Data");
    row("actionEnable_live_data", false, false, true, false, "Enable live data");
    row("actionClear_History", false, false, false, false, "Clear chart history");
    row("actionExport_chart_view", false, false, false, false, "Export current chart view");
    row("actionRead", true, true, false, false, "read");
    row("actionWritePermanent", false, false, true, false, "write ");
    row("actionWriting", false, false, true, true, "Write temporarily");
    row("actionCance_SaveRestart", true, true, false, false, "Save & Restart");
    row("action_CancelRestart", true, true, false, false, "Cancel & Restart");
}

void TestUiSensorWindow::curtainLayout()
{
    QFETCH(QString, name);
    QFETCH(bool, enabled);
    QFETCH(bool, visible);
    QFETCH(bool, checkable);
    QFETCH(bool, checked);
    QFETCH(QString, toolTip);
    QMainWindow window;
    Ui_SensorWindow ui(Ui_SensorWindow::Layout::Curtain);
    ui.setupUi(&window);
    QAction* action = actionNamed(window, name);
    QVERIFY2(action, qPrintable(name));
    QCOMPARE(action->isEnabled(), enabled);
    QCOMPARE(action->isVisible(), visible);
    QCOMPARE(action->isCheckable(), checkable);
    QCOMPARE(action->isChecked(), checked);
    QCOMPARE(action->toolTip(), toolTip);
}

void TestUiSensorWindow::curtainBars()
{
    QMainWindow window;
    Ui_SensorWindow ui(Ui_SensorWindow::Layout::Curtain);
    ui.setupUi(&window);
    QCOMPARE(window.size(), QSize(915, 625));
    QCOMPARE(window.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly).size(), 17);
    QVERIFY(!ui.actionPDF);
    QVERIFY(!ui.chartToolbar);
    QVERIFY(!ui.outuptsComboToolBar);
    QList<QToolBar*> bars;
    for (QToolBar* bar : window.findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly))
        bars << bar;
    QCOMPARE(bars, (QList<QToolBar*>{ui.fileToolBar, ui.sensorOperationsToolbar, ui.connectionToolBar,
                                     ui.teachInToolBar, ui.parametrizationToolBar}));
    QCOMPARE(contents(ui.fileToolBar),
             (QStringList{"actionOpen_Settings", "actionSave_Settings", "|", "actionExportChartData"}));
    QCOMPARE(contents(ui.sensorOperationsToolbar),
             (QStringList{"actionDefaultSettings", "|", "actionRead", "actionEnable_live_data", "actionWritePermanent",
                          "actionWriting"}));
    QCOMPARE(contents(ui.parametrizationToolBar), (QStringList{"actionCance_SaveRestart", "action_CancelRestart"}));
    QCOMPARE(contents(ui.teachInToolBar), QStringList());
    QVERIFY(!ui.parametrizationToolBar->isEnabled());
    QCOMPARE(ui.parametrizationToolBar->iconSize(), QSize(28, 28));
    QCOMPARE(ui.connectionToolBar->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    // The light-curtain's tool box rules after the common style sheet.
    QVERIFY(window.styleSheet().endsWith(QLatin1String("#toolBox::tab {\n min-width: 6em;\n}\n")));
    // Shown as "Save & Restart", not with an underlined shortcut letter; a retranslation keeps it.
    QCOMPARE(ui.actionCance_SaveRestart->text(), QStringLiteral("Save && Restart"));
    ui.retranslateUi(&window);
    QCOMPARE(ui.action_CancelRestart->iconText(), QStringLiteral("Cancel && Restart"));
    QCOMPARE(ui.teachInToolBar->windowTitle(), QStringLiteral("toolBar"));
}

void TestUiSensorWindow::writeAllLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");

    auto row = [](const char* name, bool enabled, bool visible, bool checkable, bool checked, const char* text,
                  const char* toolTip) {
        QTest::newRow(name) << QString::fromLatin1(name) << enabled << visible << checkable << checked
                            << QString::fromLatin1(text) << QString::fromLatin1(toolTip);
    };
    // A hidden action counts as disabled.
    row("actionSave_Settings", true, true, false, false, "Save Settings", "Save Settings");
    row("actionOpen_Settings", true, true, false, false, "Open Settings", "Open Settings");
    row("actionDefaultSettings", true, true, false, false, "DefaultSettings", "Restore sensor's default settings");
    row("actionExportChartData", false, false, false, false, "Export Chart Data", "Export Chart Data");
    row("actionEnable_live_data", true, true, true, false, "Enable live data", "Enable live data");
    row("actionClear_History", true, true, false, false, "Clear History", "Clear chart history");
    row("actionPrint_chart_view", true, true, false, false, "Print chart view", "Print current chart view");
    row("actionExport_chart_view", true, true, false, false, "Export chart view", "Export current chart view");
    row("actionRead", true, true, true, false, "Output 1", "read");
    row("actionWritePermanent", false, false, true, false, "", "write ");
    row("actionPrint", false, false, false, false, "Print", "print");
    row("actionWriting", true, true, true, true, "Switch to Fyrn", "write ");
    row("actionRead_Thresholds", false, false, false, false, "Read Thresholds", "Read Thresholds");
}

void TestUiSensorWindow::writeAllLayout()
{
    QFETCH(QString, name);
    QFETCH(bool, enabled);
    QFETCH(bool, visible);
    QFETCH(bool, checkable);
    QFETCH(bool, checked);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    QMainWindow window;
    Ui_SensorWindow ui(Ui_SensorWindow::Layout::WriteAll);
    ui.setupUi(&window);
    QAction* action = actionNamed(window, name);
    QVERIFY2(action, qPrintable(name));
    QCOMPARE(action->isEnabled(), enabled);
    QCOMPARE(action->isVisible(), visible);
    QCOMPARE(action->isCheckable(), checkable);
    QCOMPARE(action->isChecked(), checked);
    QCOMPARE(action->text(), text);
    QCOMPARE(action->toolTip(), toolTip);
}

void TestUiSensorWindow::writeAllBars()
{
    QMainWindow window;
    Ui_SensorWindow ui(Ui_SensorWindow::Layout::WriteAll);
    ui.setupUi(&window);
    QCOMPARE(window.size(), QSize(648, 625));
    QCOMPARE(window.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly).size(), 15);
    QCOMPARE(ui.writeModeAction(), ui.actionWriting);
    QCOMPARE(ui.actionWriting->iconText(), QStringLiteral("Switch to Fyrn"));
    QCOMPARE(ui.actionSettings->menuRole(), QAction::TextHeuristicRole);
    QVERIFY(ui.actionRead->isIconVisibleInMenu());
    QVERIFY(!ui.outuptsComboToolBar);
    QList<QToolBar*> bars;
    for (QToolBar* bar : window.findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly))
        bars << bar;
    QCOMPARE(bars, (QList<QToolBar*>{ui.fileToolBar, ui.sensorOperationsToolbar, ui.chartToolbar, ui.connectionToolBar}));
    QCOMPARE(contents(ui.fileToolBar),
             (QStringList{"actionOpen_Settings", "actionSave_Settings", "|", "actionExportChartData"}));
    QCOMPARE(contents(ui.sensorOperationsToolbar),
             (QStringList{"actionDefaultSettings", "actionEnable_live_data", "|", "actionRead", "actionWritePermanent",
                          "actionWriting"}));
    QCOMPARE(contents(ui.chartToolbar),
             (QStringList{"actionRead_Thresholds", "actionClear_History", "actionPrint_chart_view",
                          "actionExport_chart_view", "actionPrint"}));
    QCOMPARE(contents(ui.connectionToolBar), QStringList());
    QVERIFY(!ui.chartToolbar->isEnabled());
    QCOMPARE(window.centralWidget(), ui.centralwidget);
    QCOMPARE(window.statusBar(), ui.statusBar);
    // The other layouts keep the permanent write as their write mode.
    QMainWindow shared;
    Ui_SensorWindow sharedUi(Ui_SensorWindow::Layout::Shared);
    sharedUi.setupUi(&shared);
    QCOMPARE(sharedUi.writeModeAction(), sharedUi.actionWritePermanent);
}

QTEST_MAIN(TestUiSensorWindow)
#include "tst_ui_sensorwindow.moc"
