// The Pirko, Tervik and Urdon windows connected through the program's channel to the simulated
// distance sensor on a pseudo-terminal: the product name at 0x12 matched by each family's rule,
// the values as the sensor stores them (choices by device code, the teach lock as one bit of four,
// fractions in hundredths, tags), the output rules, the factory reset and the window-state file,
// checked by the simulator's frame log. Each test program is one plug-in; the rows of the other
// families are left out.
#include "PromptScript.h"
#include "ScreenClick.h"
#include "SensorWindow.h"
#include "SensorWindowBench.h"
#include "TreeHands.h"
#include "TeachReadBackLog.h"
#include "WhileUpdating.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/catalogue/PluginName.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/session/DeviceSession.h"

#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "PlotReading.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/charts/PlotMarkerBase.h"
#include "plugins/framework/iolink/IoLinkTeachTimer.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "propertybrowser/QtStringPropertyManager.h"

#include <qwt_plot.h>
#include <qwt_plot_curve.h>

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QComboBox>
#include <QScrollArea>
#include <QDockWidget>
#include <QToolBar>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

// The family of this test program: "Pirko", "Tervik" or "Urdon".
QString thisFamily()
{
    return QString::fromUtf8(pcVarnholtKalvioPluginName()).mid(6).chopped(6);
}

bool forThisFamily(const char* family)
{
    return thisFamily() == QLatin1String(family);
}

// The catalogue's model and the simulated device's model of each family.
QString catalogueModel()
{
    if (forThisFamily("Tervik"))
        return QStringLiteral("Tervik 300");
    if (forThisFamily("Urdon"))
        return QStringLiteral("Urdon 40");
    return QStringLiteral("Pirko 150");
}

QStringList familyDevice()
{
    if (forThisFamily("Pirko"))
        return {};
    return {"--model", thisFamily()};
}

// The window with the direction dialog answered by the test ("Sensor -> PC").
class DeviceWindow : public SensorWindow
{
public:
    using SensorWindow::SensorWindow;
    int nAskConnectionDirection() override { return m_nDirection; }
    int m_nDirection = 1;
    using SensorWindow::m_oThresholdWidgets;
};

Morlix::SensorBasic familySensor()
{
    Morlix::SensorBasic sensor;
    sensor.setName(catalogueModel().toStdString());
    return sensor;
}

QStringList shownMessages(const PromptScript& prompts)
{
    QStringList texts;
    for (const Utils::Prompt::Request& request : prompts.requests) {
        if (request.kind == Utils::Prompt::Kind::Message)
            texts << request.text;
    }
    return texts;
}

struct Bench : SensorWindowBench<DeviceWindow>
{
    bool bStart(const QStringList& arguments = familyDevice(), const QStringList& commands = QStringList())
    {
        oSimArguments = arguments;
        return SensorWindowBench::bStart(QStringLiteral("kalvio-sim-iolink"), QStringLiteral("pirko-distance.json"),
                                         commands, [] { return new DeviceWindow(familySensor()); });
    }
    bool bConnectShown()
    {
        vConnect();
        window->resize(1200, 900);
        window->show();
        return window->isOnline() && QTest::qWaitForWindowExposed(window.get()) && bWaitWhileUpdating();
    }
    // Started with these values stored ("INDEX:SUB=HEX" each), then connected.
    bool bConnectWithStored(const QStringList& sets)
    {
        QStringList arguments = familyDevice();
        for (const QString& set : sets)
            arguments << "--set" << set;
        return bStart(arguments) && bConnectShown();
    }
    // Edits go to the sensor: the write toggle clicked when the read toggle is checked.
    bool bWriteMode()
    {
        return !window->form()->actionRead->isChecked() || ScreenClick::bClickAction(window->form()->actionWritePermanent);
    }
    QVariant value(const QString& id) const
    {
        const PropertyAccess tree(window.get());
        return tree.oValue(tree.poProperty(id));
    }
    // The frames of the master's log from `from` on that start with `head` (with check octets).
    QStringList logged(int from, const QString& head)
    {
        return framesLogged().mid(from).filter(QRegularExpression(QLatin1Char('^') + head));
    }
};

} // namespace

class TestPirkoGroupDevice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
    }

    // "Sensor -> PC" reads the product name at 0x12 and compares it by the family's rule: Pirko
    // characters 1, 3 and 4, Tervik the first four with a fifth other than "1" and not its refused
    // designation, Urdon characters 3 and 4; a name under four characters never matches. A name
    // that does not match: one warning, offline.
    void identifiesByTheFamilysRule_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("name");  // empty: refused
        const auto row = [](const char* family, const char* tag, const QStringList& arguments, const char* name) {
            if (forThisFamily(family))
                QTest::newRow(tag) << arguments << QString::fromLatin1(name);
        };
        row("Pirko", "second character a variant", {}, "PA15M30");
        row("Pirko", "third character differs", {"--model", "Pirko-other"}, "");
        row("Pirko", "three characters", {"--model", "Pirko-short"}, "");
        row("Tervik", "fifth character 2", {"--model", "Tervik"}, "TV302R5");
        row("Tervik", "fifth character 1", {"--model", "Tervik-1"}, "");
        row("Tervik", "refused designation", {"--model", "Tervik-refused"}, "");
        row("Urdon", "third and fourth", {"--model", "Urdon"}, "XR40-S");
        row("Urdon", "three characters", {"--model", "Urdon-short"}, "");
    }
    void identifiesByTheFamilysRule()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, name);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart(arguments));
        bench.vConnect();
        QVERIFY2(bench.framesLogged().contains(QStringLiteral("05 57 26 12 00 00")),
                 qPrintable(bench.framesLogged().join(" | ")));
        const QStringList messages = shownMessages(prompts);
        QCOMPARE(bench.window->isOnline(), !name.isEmpty());
        if (!name.isEmpty()) {
            QCOMPARE(bench.window->oProductName(), name);
            QVERIFY2(messages.isEmpty(), qPrintable(messages.join(" | ")));
        } else {
            QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 0);
            QCOMPARE(messages.size(), 1);
            QVERIFY2(messages.first().contains(QLatin1String("does not match")), qPrintable(messages.first()));
        }
    }
    // Edits typed or picked in the tree as the sensor stores them, each in one confirmed write:
    // choices by their device codes, the teach lock with the sensor's other bits, fractions in
    // hundredths, a tag as its 32 bytes.
    void editsAsTheSensorStoresThem_data()
    {
        QTest::addColumn<bool>("typed");  // else picked from the list
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("frame");  // with its check octet
        const auto row = [](const QStringList& families, const char* tag, bool typed, const char* id, const char* input,
                            const QString& frame) {
            if (families.contains(thisFamily()))
                QTest::newRow(tag) << typed << QString::fromLatin1(id) << QString::fromUtf8(input) << frame;
        };
        const QStringList twoOutputs{"Pirko", "Tervik"};
        row(twoOutputs, "switching threshold", true, "SwitchingThresholdA1", "300", "07 46 24 3C 00 00 01 2C");
        row(twoOutputs, "output 2 off is 6", false, "PinFunctionA2", "Off", "06 68 24 40 00 00 06");
        row(twoOutputs, "teach lock off keeps bits 0, 1, 3", false, "TeachLoked", "Off", "06 5B 24 4B 00 00 0B");
        row({"Tervik"}, "output 3 push-pull is 3", false, "PinFunctionA3", "Push-pull output", "06 4A 24 42 00 00 03");
        row({"Urdon"}, "fast mode is 3", false, "OperatingMode", "Fast", "06 79 24 44 00 00 03");
        row({"Urdon"}, "fraction in hundredths", true, "ZeroOffset", "12.34", "07 58 24 50 00 00 04 D2");
        row({"Pirko", "Tervik", "Urdon"}, "function tag", true, "FunctionTag", "ab",
            QStringLiteral("25 54 24 19 00 00 61 62") + QStringLiteral(" 00").repeated(30));
    }
    void editsAsTheSensorStoresThem()
    {
        QFETCH(bool, typed);
        QFETCH(QString, id);
        QFETCH(QString, input);
        QFETCH(QString, frame);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectShown());
        const int from = bench.nFramesReceived();
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(typed ? hands.type(id, input) : hands.pick(id, input), qPrintable(hands.problem()));
        QVERIFY2(bench.bRunUntil([&]() { return bench.logged(from, frame).size() == 1; }, 10000),
                 qPrintable(bench.framesLogged().mid(from).join(" | ")));
        QVERIFY(bWaitWhileUpdating());
        QCOMPARE(bench.logged(from, frame.left(6) + QStringLiteral(".. ") + frame.mid(9, 8)).size(), 1);
        QVERIFY2(shownMessages(prompts).isEmpty(), qPrintable(shownMessages(prompts).join(" | ")));
    }

    // What the sensor holds, read into the tree by "Sensor -> PC": device codes back to their
    // items, the teach lock's bit 2, fractions in hundredths (signed where the id says "Sign").
    void readsAsTheSensorStores_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QVariant>("shown");
        const auto row = [](const QStringList& families, const char* tag, const char* set, const char* id,
                            const QVariant& shown) {
            if (families.contains(thisFamily()))
                QTest::newRow(tag) << QString::fromLatin1(set) << QString::fromLatin1(id) << shown;
        };
        const QStringList twoOutputs{"Pirko", "Tervik"};
        row(twoOutputs, "output 2 code 6", "64:0=06", "PinFunctionA2", 5);
        row(twoOutputs, "teach lock 15", "75:0=0F", "TeachLoked", 1);
        row(twoOutputs, "teach lock 11", "75:0=0B", "TeachLoked", 0);
        row({"Tervik"}, "output 3 code 3", "66:0=03", "PinFunctionA3", 1);
        row({"Urdon"}, "mode code 3", "68:0=03", "OperatingMode", 1);
        row({"Urdon"}, "fraction", "80:0=04D2", "ZeroOffset", 12.34);
        row({"Urdon"}, "signed fraction", "81:0=FF38", "TemperatureSignOffset", -2.0);
    }
    void readsAsTheSensorStores()
    {
        QFETCH(QString, set);
        QFETCH(QString, id);
        QFETCH(QVariant, shown);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart(familyDevice() + QStringList{"--set", set}));
        QVERIFY(bench.bConnectShown());
        QCOMPARE(bench.value(id).toDouble(), shown.toDouble());
        QVERIFY2(shownMessages(prompts).isEmpty(), qPrintable(shownMessages(prompts).join(" | ")));
    }

    // The teach lock shares its byte with three bits of the sensor's own: a lock whose read failed
    // at the connect is read before its first write (then written with those bits), and not
    // written at all while it cannot be read.
    void teachLockReadBeforeItsFirstWrite_data()
    {
        QTest::addColumn<int>("failedReads");
        QTest::addColumn<bool>("written");
        if (!QStringList{"Pirko", "Tervik"}.contains(thisFamily()))
            QSKIP("the family has no teach lock");
        QTest::newRow("read at the edit") << 2 << true;
        QTest::newRow("never read") << 9 << false;
    }
    void teachLockReadBeforeItsFirstWrite()
    {
        QFETCH(int, failedReads);
        QFETCH(bool, written);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart(familyDevice(), {QStringLiteral("readerror 75 0 8020 %1").arg(failedReads)}));
        QVERIFY(bench.bConnectShown());
        QCOMPARE(bench.value(QStringLiteral("TeachLoked")).toInt(), 0);
        const int from = bench.nFramesReceived();
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.pick(QStringLiteral("TeachLoked"), QStringLiteral("On")), qPrintable(hands.problem()));
        const QString read = QStringLiteral("05 .. 26 4B 00 00");
        QVERIFY(bench.bRunUntil([&]() { return !bench.logged(from, read).isEmpty(); }, 10000));
        QVERIFY(bWaitWhileUpdating());
        const QStringList writes = bench.logged(from, QStringLiteral("06 .. 24 4B"));
        if (written) {
            QCOMPARE(writes, QStringList{"06 49 24 4B 00 00 0F"});
            const QStringList after = bench.framesLogged().mid(from);
            QVERIFY(after.indexOf(QRegularExpression(read)) < after.indexOf(writes.first()));
        } else {
            QVERIFY2(writes.isEmpty(), qPrintable(writes.join(" | ")));
        }
    }

    // The teach input belongs to one output: output 1's takes output 2's pin function to its
    // first item and disables it, in the tree only.
    void teachInputTakesTheOtherOutputsPin()
    {
        if (!QStringList{"Pirko", "Tervik"}.contains(thisFamily()))
            QSKIP("the family has one output");
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart(familyDevice() + QStringList{"--set", "64:0=01"}));
        QVERIFY(bench.bConnectShown());
        QCOMPARE(bench.value(QStringLiteral("PinFunctionA2")).toInt(), 1);
        const int from = bench.nFramesReceived();
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.pick(QStringLiteral("PinFunctionA1"), QStringLiteral("Teach input")), qPrintable(hands.problem()));
        QVERIFY(bench.bRunUntil([&]() { return bench.logged(from, QStringLiteral("06 .. 24 41 00 00 04")).size() == 1; },
                                10000));
        QVERIFY(bWaitWhileUpdating());
        QCOMPARE(bench.value(QStringLiteral("PinFunctionA2")).toInt(), 0);
        QVERIFY(!hands.property(QStringLiteral("PinFunctionA2"))->isEnabled());
        QVERIFY(hands.property(QStringLiteral("PinFunctionA1"))->isEnabled());
        QVERIFY(bench.logged(from, QStringLiteral("06 .. 24 40")).isEmpty());
    }

    // A window teach read from the sensor puts the marks: Pirko and Tervik around the switching
    // point (300 - 20, 300 + 30, the point itself), Urdon at the limits themselves.
    void windowTeachMarks_data()
    {
        QTest::addColumn<QStringList>("sets");
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        QTest::addColumn<bool>("middle");
        if (thisFamily() == QLatin1String("Urdon"))
            QTest::newRow("limits") << QStringList{"73:0=01", "62:0=0078", "61:0=00F0"} << 120.0 << 240.0 << false;
        else
            QTest::newRow("around the point") << QStringList{"73:0=02", "60:0=012C", "62:0=0014", "61:0=001E"} << 280.0
                                              << 330.0 << true;
    }
    void windowTeachMarks()
    {
        QFETCH(QStringList, sets);
        QFETCH(double, lower);
        QFETCH(double, upper);
        QFETCH(bool, middle);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bConnectWithStored(sets));
        QVERIFY(bench.window->bWindowMode1());
        Utils::ThresholdWindowWidgetUniversal* marks = bench.window->m_oThresholdWidgets.first();
        QVERIFY(marks->isLowerMarkVisible());
        QVERIFY(marks->isUpperMarkVisible());
        QCOMPARE(marks->getLowerMark(), lower);
        QCOMPARE(marks->getUpperMark(), upper);
        QCOMPARE(marks->isMiddleMarkVisible(), middle);
        if (middle)
            QCOMPARE(marks->getMiddleMark(), 300.0);
        // Output 2's page shows none of output 1's marks.
        bench.window->findChild<QComboBox*>(QStringLiteral("outputSelection"))->setCurrentIndex(1);
        QVERIFY(!bench.window->bWindowMode1());
        QVERIFY(!marks->isLowerMarkVisible());
    }

    // The factory reset asks; OK sends the system command 0x82 and reads every parameter back,
    // Cancel sends nothing.
    void factoryReset_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("reset");
        QTest::newRow("ok") << int(QMessageBox::Ok) << true;
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << false;
    }
    void factoryReset()
    {
        QFETCH(int, button);
        QFETCH(bool, reset);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectShown());
        const int factory = bench.value(QStringLiteral("SwitchingThresholdA1")).toInt();
        QVERIFY(bench.bCommand("set 60 0 0100"));
        const int from = bench.nFramesReceived();
        Utils::Prompt::Answer answer;
        answer.accepted = true;
        answer.button = QMessageBox::StandardButton(button);
        prompts.answers << answer;
        QVERIFY(ScreenClick::bClickAction(bench.window->form()->actionDefaultSettings));
        QVERIFY(bWaitWhileUpdating());
        const QStringList after = bench.framesLogged().mid(from);
        const QString command = QStringLiteral("06 6B 24 02 00 00 82");
        QCOMPARE(after.contains(command), reset);
        if (reset) {
            const int read = after.indexOf(QRegularExpression(QStringLiteral("^05 .. 26 3C 00 00")));
            QVERIFY2(read > after.indexOf(command), qPrintable(after.join(" | ")));
            QCOMPARE(bench.value(QStringLiteral("SwitchingThresholdA1")).toInt(), factory);
        }
        QVERIFY(bench.window->isOnline());
    }

    // Closed, the Pirko window leaves its layout in "IoLinkPirkofamily.ini" of the user's
    // configuration folder; the Tervik and Urdon windows write no such file.
    void windowStateFileOfPirkoOnly()
    {
        const QString path = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QLatin1Char('/')
                             + QString::fromUtf8(pcVarnholtKalvioPluginName()) + QStringLiteral(".ini");
        QFile::remove(path);
        {
            PromptScript prompts;
            Bench bench;
            QVERIFY(bench.bStart());
            bench.window->show();
            QVERIFY(QTest::qWaitForWindowExposed(bench.window.get()));
            QVERIFY(bench.window->close());
            bench.window.reset();
        }
        QCOMPARE(QFile::exists(path), forThisFamily("Pirko"));
        if (forThisFamily("Pirko"))
            QVERIFY(!QSettings(path, QSettings::IniFormat).value(QStringLiteral("SensorWindow/state")).toByteArray().isEmpty());
    }
    // "PC -> Sensor" after the overwrite warning writes the tree: the values and the tags, never
    // the other texts (the identification the sensor tells). Cancelling the warning changes
    // nothing: the connection stays on its port and nothing is written.
    void pcToSensorAfterTheOverwriteWarning_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("ok") << int(QMessageBox::Ok);
        QTest::newRow("cancel") << int(QMessageBox::Cancel);
    }
    void pcToSensorAfterTheOverwriteWarning()
    {
        QFETCH(int, button);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectShown());
        const int from = bench.nFramesReceived();
        Utils::Prompt::Answer answer;
        answer.accepted = true;
        answer.button = QMessageBox::StandardButton(button);
        prompts.answers << answer;
        bench.window->m_nDirection = 2;
        bench.vConnect();
        QVERIFY(bWaitWhileUpdating());
        QVERIFY(bench.window->isOnline());
        QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 2);
        QVERIFY2(shownMessages(prompts).join(" ").contains(QLatin1String("overwritten")),
                 qPrintable(shownMessages(prompts).join(" | ")));
        const QStringList texts = bench.logged(from, QStringLiteral(".. .. 24 1[0-7] 00"));
        QVERIFY2(texts.isEmpty(), qPrintable(texts.join(" | ")));
        const QStringList writes = bench.logged(from, QStringLiteral(".. .. 24 "));
        if (button == QMessageBox::Cancel) {
            QVERIFY2(writes.isEmpty(), qPrintable(writes.join(" | ")));
        } else {
            QVERIFY2(writes.filter(QRegularExpression(QStringLiteral("^07 .. 24 3C 00 00"))).size() == 1,
                     qPrintable(writes.join(" | ")));
            QCOMPARE(bench.logged(from, QStringLiteral("25 .. 24 1[89A] 00 00")).size(), 3);
        }
    }

    // The plot is titled "Diagramm" in every family of the group.
    void plotTitle()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        QCOMPARE(bench.window->chart()->plotTitle(0), QStringLiteral("Diagramm"));
    }

    // Pirko and Tervik: the chart's plot and timeline are docks of the window itself, beside its
    // process data, and the output choice stands on the outputs' tool bar. Urdon: the chart's
    // docks lie in a main window of their own in the window's centre, and the output choice
    // stands on the file tool bar, the outputs' tool bar hidden.
    void chartDocksAndOutputChoice()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.window->resize(1200, 900);
        bench.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(bench.window.get()));
        const bool inner = forThisFamily("Urdon");
        auto* combo = bench.window->findChild<QComboBox*>(QStringLiteral("outputSelection"));
        QVERIFY(combo);
        QCOMPARE(combo->count(), 2);
        QVERIFY(combo->isVisible());
        QToolBar* holder = inner ? bench.window->form()->fileToolBar : bench.window->form()->outuptsComboToolBar;
        bool onIt = false;
        for (QAction* action : holder->actions())
            onIt = onIt || holder->widgetForAction(action) == combo;
        QVERIFY(onIt);
        QCOMPARE(bench.window->form()->outuptsComboToolBar->isVisible(), !inner);
        const QList<QDockWidget*> timeline =
            bench.window->findChildren<QDockWidget*>(QStringLiteral("DockTimeline"), Qt::FindDirectChildrenOnly);
        QCOMPARE(timeline.size(), inner ? 0 : 1);
        if (!inner)
            QCOMPARE(bench.window->dockWidgetArea(timeline.first()), Qt::BottomDockWidgetArea);
        QCOMPARE(bench.window->findChildren<QScrollArea*>(QStringLiteral("chartArea")).size(), inner ? 1 : 0);
        QwtPlot* plot = bench.window->chart()->poPlot(0);
        QVERIFY(plot->isVisible());
        QVERIFY(bench.window->centralWidget()->isAncestorOf(plot));
    }
    // The read action reads every parameter; afterwards Pirko and Tervik keep the read toggle
    // checked (the entries then take no edit), Urdon is in write mode (an edit goes out).
    void readActionLeavesItsToggle()
    {
        const bool readStays = !forThisFamily("Urdon");
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectShown());
        QVERIFY(bench.bCommand("set 60 0 0100"));
        QVERIFY(ScreenClick::bClickAction(bench.window->form()->actionRead));
        QVERIFY(bWaitWhileUpdating());
        QCOMPARE(bench.value(QStringLiteral("SwitchingThresholdA1")).toInt(), 256);
        QCOMPARE(bench.window->form()->actionRead->isChecked(), readStays);
        QCOMPARE(bench.window->form()->actionWritePermanent->isChecked(), !readStays);
        const int from = bench.nFramesReceived();
        TreeHands hands = TreeHands::of(bench.window.get());
        const QString frame = QStringLiteral("07 .. 24 3C 00 00 01 2C");
        if (readStays) {
            // Read mode: the entry's editor does not open for an edit.
            QVERIFY(!hands.type(QStringLiteral("SwitchingThresholdA1"), QStringLiteral("300")));
            QVERIFY2(hands.problem().contains(QLatin1String("disabled")), qPrintable(hands.problem()));
            QVERIFY(bWaitWhileUpdating());
            QVERIFY(bench.logged(from, frame).isEmpty());
            QCOMPARE(bench.value(QStringLiteral("SwitchingThresholdA1")).toInt(), 256);
            return;
        }
        QVERIFY2(hands.type(QStringLiteral("SwitchingThresholdA1"), QStringLiteral("300")), qPrintable(hands.problem()));
        QVERIFY(bench.bRunUntil([&]() { return bench.logged(from, frame).size() == 1; }, 10000));
        QVERIFY(bWaitWhileUpdating());
        QCOMPARE(bench.logged(from, frame).size(), 1);
        QCOMPARE(bench.value(QStringLiteral("SwitchingThresholdA1")).toInt(), 300);
    }

    // The process-data word on the status rows and the chart: Pirko and Tervik bits 15 to 4 the
    // distance (Tervik at most 3000), bits 0 to 3 the outputs and signal warnings; a type other
    // than "distance and status" the 16 bits alone, the rows blank; Urdon bits 15 to 2 in tenths
    // (at most 400), its outputs in bits 0 and 1.
    void processWordOnRowsAndChart_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("rows");  // rows 1 to 4 (Urdon 1 and 2), column 3
        QTest::addColumn<double>("plotted");
        const auto row = [](const QStringList& families, const char* tag, const QStringList& extra, const char* word,
                            const char* value, const QStringList& rows, double plotted) {
            if (families.contains(thisFamily()))
                QTest::newRow(tag) << familyDevice() + extra << QString::fromLatin1(word) << QString::fromLatin1(value)
                                   << rows << plotted;
        };
        const QStringList twoOutputs{"Pirko", "Tervik"};
        row(twoOutputs, "output 1 on, signal good", {}, "3E81", "  1000", {"On", "Off", "OK", "OK"}, 1000.0);
        row(twoOutputs, "signal too low, none", {}, "000C", "  0", {"Off", "Off", "Signal too low", "No signal"}, 0.0);
        row(twoOutputs, "output 2 on", {}, "0642", "  100", {"Off", "On", "OK", "OK"}, 100.0);
        row({"Pirko"}, "distance only: capped at the range", {"--set", "59:0=01"}, "3E81", "  1500",
            {" ", " ", " ", " "}, 1500.0);
        row({"Tervik"}, "capped at 3000", {}, "FFF0", "  3000", {"Off", "Off", "OK", "OK"}, 3000.0);
        row({"Urdon"}, "tenths capped at 400", {}, "3E81", "  400", {"On", "Off"}, 400.0);
        row({"Urdon"}, "tenths", {}, "0646", "  40.1", {"Off", "On"}, 40.1);
        row({"Urdon"}, "distance only: the chart alone", {"--set", "59:0=01"}, "0191", " 0", {"Off", "Off"}, 40.1);
    }
    void processWordOnRowsAndChart()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, word);
        QFETCH(QString, value);
        QFETCH(QStringList, rows);
        QFETCH(double, plotted);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart(arguments));
        QVERIFY(bench.bConnectShown());
        QVERIFY(bench.window->bLiveData());
        QVERIFY(bench.bCommand(QByteArray("processword ") + word.toLatin1()));
        const auto shown = [&]() {
            QStringList texts;
            for (int i = 0; i < rows.size(); ++i)
                texts << bench.row(i + 1, 3);
            return texts;
        };
        const Utils::Charts::GenericChart* chart = bench.window->findChild<Utils::Charts::GenericChart*>();
        QVERIFY(chart);
        // The last sample of the distance plot; -1 before the first.
        const auto lastPlotted = [chart]() {
            for (QwtPlotItem* item : chart->poPlot(0)->itemList(QwtPlotItem::Rtti_PlotCurve)) {
                const auto* curve = static_cast<QwtPlotCurve*>(item);
                if (curve->dataSize() > 0)
                    return curve->sample(int(curve->dataSize()) - 1).y();
            }
            return -1.0;
        };
        QVERIFY2(bench.bRunUntil([&]() {
                     return bench.row(0, 2) == value && shown() == rows && qAbs(lastPlotted() - plotted) < 1e-6;
                 }, 10000),
                 qPrintable(bench.row(0, 2) + " | " + shown().join(" | ") + " | " + QString::number(lastPlotted())));
        // A word without states: the lamps at rest.
        if (arguments.contains(QStringLiteral("59:0=01")))
            QCOMPARE(bench.window->poProcessDataItem(1)->data(2, Qt::UserRole + 1).toString(),
                     QStringLiteral(":/newPrefix/icons/led_state_1_1.svg"));
        QVERIFY2(shownMessages(prompts).isEmpty(), qPrintable(shownMessages(prompts).join(" | ")));
    }

    // Urdon: after a write of the process data type the next four answers change the state rows
    // only; the value row and the chart follow from the fifth on.
    void urdonSkipsFourAnswersAfterATypeWrite()
    {
        if (!forThisFamily("Urdon"))
            QSKIP("only Urdon waits for its new process data");
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart(familyDevice() + QStringList{"--set", "59:0=01"}, {"processword 0646"}));
        QVERIFY(bench.bConnectShown());
        QVERIFY(bench.window->form()->actionWritePermanent->isChecked());
        QVERIFY(bench.bRunUntil([&]() { return bench.row(1, 3) == QLatin1String("Off"); }, 10000));
        QCOMPARE(bench.row(0, 2), QStringLiteral(" 0"));
        // Answers slow enough to tell the first ones after the write from the fifth.
        QVERIFY(bench.bCommand("delay 150"));
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.pick(QStringLiteral("ProcessDataTypeID"), QStringLiteral("Distance and status")),
                 qPrintable(hands.problem()));
        const QString write = QStringLiteral("06 .. 24 3B 00 00 00");
        QVERIFY(bench.bRunUntil([&]() { return !bench.logged(0, write).isEmpty(); }, 10000));
        const QStringList all = bench.framesLogged();
        const int from = all.indexOf(QRegularExpression(QLatin1Char('^') + write)) + 1;
        const QString poll = QStringLiteral("02 70 22");
        // The poll after the write, then the query's: its states shown, its value not yet.
        QVERIFY(bench.bRunUntil([&]() { return bench.logged(from, poll).size() >= 3; }, 10000));
        QVERIFY(bench.bRunUntil([&]() { return bench.row(2, 3) == QLatin1String("On"); }, 10000));
        QCOMPARE(bench.row(0, 2), QStringLiteral(" 0"));
        QVERIFY(bench.bRunUntil([&]() { return bench.row(0, 2) == QLatin1String("  40.1"); }, 10000));
        QVERIFY2(bench.logged(from, poll).size() >= 6, qPrintable(bench.framesLogged().mid(from).join(" | ")));
        QVERIFY(shownMessages(prompts).isEmpty());
    }

    // Three polls in a row without an answer take the window offline with one message; two
    // missed, one answered and two missed again keep it connected.
    void pollsWithoutAnswer_data()
    {
        QTest::addColumn<QByteArrayList>("commands");
        QTest::addColumn<bool>("online");
        QTest::newRow("three silent polls") << QByteArrayList{"silentafter 0"} << false;
        QTest::newRow("two, an answer, two") << QByteArrayList{"skip 2", "skip 2"} << true;
    }
    void pollsWithoutAnswer()
    {
        QFETCH(QByteArrayList, commands);
        QFETCH(bool, online);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectShown());
        const QString poll = QStringLiteral("02 70 22");
        for (const QByteArray& command : commands) {
            const int from = bench.nFramesReceived();
            QVERIFY(bench.bCommand(command));
            if (online)
                QVERIFY(bench.bRunUntil([&]() { return bench.logged(from, poll).size() >= 4; }, 20000));
        }
        if (!online)
            QVERIFY(bench.bRunUntil([&]() { return !bench.window->isOnline(); }, 20000));
        QVERIFY(bWaitWhileUpdating());
        QCOMPARE(bench.window->isOnline(), online);
        QCOMPARE(shownMessages(prompts).size(), online ? 0 : 1);
    }

    // A teach button writes 1; after 2.5 s (scaled) the window identifies the sensor again and reads
    // the output's taught thresholds back (switching point, upper, lower limit), then turns the
    // live data on. A test write reads the test memory back alone (Pirko, Tervik).
    void teachReadsTheThresholdsBack_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("input");  // empty: a button
        QTest::addColumn<QString>("write");
        QTest::addColumn<QStringList>("reads");
        QTest::addColumn<bool>("identifies");
        QTest::addColumn<int>("taught");  // SwitchingThresholdA1 afterwards; -1: not read
        QTest::newRow("output 1") << "TEACHBUTTON1" << QString() << "06 62 24 3F 00 00 01"
                                  << QStringList{"05 62 26 3C 00 00", "05 73 26 3D 00 00", "05 43 26 3E 00 00"} << true
                                  << 400;
        if (!forThisFamily("Urdon"))
            QTest::newRow("test write") << "TestMode" << "On" << "06 .. 24 5C 00 00 01"
                                        << QStringList{"05 .. 26 62 00 00"} << false << -1;
    }
    void teachReadsTheThresholdsBack()
    {
        QFETCH(QString, id);
        QFETCH(QString, input);
        QFETCH(QString, write);
        QFETCH(QStringList, reads);
        QFETCH(bool, identifies);
        QFETCH(int, taught);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectShown());
        QVERIFY(bench.window->poTeachTimer());
        QCOMPARE(bench.window->poTeachTimer()->nPeriodMs(), 2500);
        QVERIFY(bench.bWriteMode());
        const int from = bench.nFramesReceived();
        TreeHands hands = TreeHands::of(bench.window.get());
        if (input.isEmpty()) {
            QWidget* button = hands.open(id);
            QVERIFY2(button, qPrintable(hands.problem()));
            QVERIFY(ScreenClick::bClick(button));
        } else {
            QVERIFY2(hands.pick(id, input), qPrintable(hands.problem()));
        }
        QVERIFY(bench.bRunUntil([&]() { return !bench.logged(from, reads.last()).isEmpty(); }, 20000));
        QVERIFY(bWaitWhileUpdating());
        const QStringList after = bench.framesLogged().mid(from);
        const TeachReadBackLog log = TeachReadBackLog::oOf(after, write, reads.first());
        QVERIFY2(log.nWrite >= 0 && log.nFirstRead >= 0, qPrintable(after.join(" | ")));
        QVERIFY2(log.bIdentified() == identifies, qPrintable(after.join(" | ")));
        int at = log.nWrite;
        for (const QString& read : reads) {
            const int next = after.indexOf(QRegularExpression(QLatin1Char('^') + read), at + 1);
            QVERIFY2(next > at, qPrintable(read + ": " + after.join(" | ")));
            at = next;
        }
        if (taught >= 0)
            QCOMPARE(bench.value(QStringLiteral("SwitchingThresholdA1")).toInt(), taught);
        QVERIFY(bench.window->form()->actionEnable_live_data->isChecked());
        QVERIFY(bench.window->bLiveData());
        QVERIFY2(shownMessages(prompts).isEmpty(), qPrintable(shownMessages(prompts).join(" | ")));
    }

    // Pirko's product name ends in its model's code: that entry of the catalogue's sensor list
    // sets the chart's scale, the thresholds' maximum and whether NPN/PNP can be chosen.
    void rangesOfTheIdentifiedModel_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<bool>("npnPnp");
        if (!forThisFamily("Pirko"))
            QSKIP("only Pirko takes its model's ranges");
        QTest::newRow("M30") << QStringList() << 1500 << true;
        QTest::newRow("M18, no NPN") << QStringList{"--model", "Pirko-M18"} << 800 << false;
    }
    void rangesOfTheIdentifiedModel()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, maximum);
        QFETCH(bool, npnPnp);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart(arguments));
        QVERIFY(bench.bConnectShown());
        QCOMPARE(bench.window->nMaxRange(), maximum);
        QtProperty* threshold = bench.property("SwitchingThresholdA1");
        QCOMPARE(bench.window->data()->poIntManager->maximum(threshold), maximum);
        const Utils::Charts::GenericChart* chart = bench.window->findChild<Utils::Charts::GenericChart*>();
        const QwtInterval left = PlotReading(chart->poPlot(0)).oLeftRange();
        QCOMPARE(left.minValue(), 0.0);
        QCOMPARE(left.maxValue(), maximum + 5.0);
        QCOMPARE(bench.window->bIsPropertyVisible(QStringLiteral("NPNPNP1")), npnPnp);
        QCOMPARE(bench.window->bIsPropertyVisible(QStringLiteral("NPNPNP2")), npnPnp);
        QVERIFY(shownMessages(prompts).isEmpty());
    }

    // The switching mark dragged far down: Pirko and Tervik keep it at 50 at least, which goes to
    // the sensor at once; Urdon at 80 at least.
    void draggedSwitchingMark()
    {
        PromptScript prompts;
        Bench bench;
        const bool oneWindow = forThisFamily("Urdon");
        // Urdon shows its switching mark with a window teach.
        QVERIFY(bench.bStart(oneWindow ? familyDevice() + QStringList{"--set", "73:0=00"} : familyDevice()));
        QVERIFY(bench.bConnectShown());
        QVERIFY(bench.bWriteMode());
        Utils::ThresholdWindowWidgetUniversal* marks = bench.window->m_oThresholdWidgets.first();
        QWidget* mark = marks->poMark(Utils::ThresholdWindowWidget::MiddleMark);
        QVERIFY(mark && mark->isVisible());
        QVERIFY(qobject_cast<Utils::PlotMarkerBase*>(mark)->bMovable());
        const int from = bench.nFramesReceived();
        const QPoint start = mark->rect().center();
        const QPoint end = start + QPoint(0, 5000);
        QTest::mousePress(mark, Qt::LeftButton, Qt::NoModifier, start);
        QMouseEvent move(QEvent::MouseMove, end, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(mark, &move);
        QTest::mouseRelease(mark, Qt::LeftButton, Qt::NoModifier, end);
        const QString frame = oneWindow ? QStringLiteral("07 .. 24 3C 00 00 00 50") : QStringLiteral("07 52 24 3C 00 00 00 32");
        QVERIFY2(bench.bRunUntil([&]() { return bench.logged(from, frame).size() == 1; }, 10000),
                 qPrintable(bench.framesLogged().mid(from).join(" | ")));
        QVERIFY(bWaitWhileUpdating());
        QCOMPARE(bench.value(QStringLiteral("SwitchingThresholdA1")).toInt(), oneWindow ? 80 : 50);
        QtBrowserItem* current = bench.window->data()->poPropertyBrowser->currentItem();
        QVERIFY(current);
        QCOMPARE(current->property(), bench.property("SwitchingThresholdA1"));
        QCOMPARE(bench.logged(from, QStringLiteral("07 .. 24 3C")).size(), 1);
        QVERIFY(shownMessages(prompts).isEmpty());
    }

    // A settings file keeps the tree as UTF-8 (a tag "Prüfstand"), whole numbers, and fractions in
    // the C locale whatever the user's locale (Urdon's offset), and gives them back to a fresh
    // window; a file of another plug-in is refused with its reason.
    void settingsFileRoundTrip()
    {
        QLocale::setDefault(QLocale(QLocale::German));
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("pirko-group.wts"));
        const bool fraction = forThisFamily("Urdon");
        PromptScript prompts;
        {
            Bench bench;
            QVERIFY(bench.bStart());
            const PropertyAccess tree(bench.window.get());
            bench.window->resize(1200, 900);
            bench.window->show();
            QVERIFY(QTest::qWaitForWindowExposed(bench.window.get()));
            TreeHands hands = TreeHands::of(bench.window.get());
            QVERIFY2(hands.type(QStringLiteral("FunctionTag"), QStringLiteral("Prüfstand")), qPrintable(hands.problem()));
            bench.window->data()->poIntManager->setValue(tree.poProperty(QStringLiteral("SwitchingThresholdA1")), 321);
            if (fraction)
                bench.window->data()->poDoubleManager->setValue(tree.poProperty(QStringLiteral("ZeroOffset")), -1.25);
            prompts.answerFile(path);
            bench.window->vSaveSettings();
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray saved = file.readAll();
        QVERIFY2(saved.contains(QStringLiteral("FunctionTag=Prüfstand;").toUtf8()), saved.constData());
        QVERIFY2(saved.contains("pluginid=\"" + QByteArray(pcVarnholtKalvioPluginName()) + '"'), saved.constData());
        QVERIFY2(saved.contains("<chartdata"), saved.constData());
        if (fraction)
            QVERIFY2(saved.contains("ZeroOffset=-1.25"), saved.constData());
        Bench fresh;
        QVERIFY(fresh.bStart());
        QVERIFY(fresh.window->bOpenSettings(path));
        QCOMPARE(fresh.value(QStringLiteral("FunctionTag")).toString(), QStringLiteral("Prüfstand"));
        QCOMPARE(fresh.value(QStringLiteral("SwitchingThresholdA1")).toInt(), 321);
        if (fraction)
            QCOMPARE(fresh.value(QStringLiteral("ZeroOffset")).toDouble(), -1.25);
        QLocale::setDefault(QLocale::c());
        QVERIFY2(shownMessages(prompts).isEmpty(), qPrintable(shownMessages(prompts).join(" | ")));
    }

    // Files written by hand: another plug-in's is refused with a message and changes nothing;
    // elements inside the parameter text are passed over; a file without chart samples opened
    // by a connected window is incomplete: the window keeps its tree and writes nothing.
    void settingsFilesOfOtherShapes_data()
    {
        QTest::addColumn<QString>("pluginId");
        QTest::addColumn<QString>("settings");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<bool>("applied");
        QTest::addColumn<QString>("message");  // a part of the one message shown; empty: none
        const QString own = QString::fromUtf8(pcVarnholtKalvioPluginName());
        const QString other = forThisFamily("Urdon") ? QStringLiteral("IoLinkTervikfamily") : QStringLiteral("IoLinkUrdonfamily");
        const QString chart = QStringLiteral("<chartdata data=\"\"/>");
        QTest::newRow("another plug-in's") << other
                                           << QStringLiteral("<propertytreedata data=\"SwitchingThresholdA1=321;\"/>") + chart
                                           << false << false << false << "not for the current sensor";
        QTest::newRow("elements in the parameter text")
            << own
            << QStringLiteral("<propertytreedata data=\"SwitchingThresholdA1=321;HysteresisA1=12;\">"
                              "<entry id=\"3\" value=\"99\"/></propertytreedata>")
                   + chart
            << false << true << true << QString();
        QTest::newRow("no chart samples, connected")
            << own << QStringLiteral("<propertytreedata data=\"SwitchingThresholdA1=321;\"/>") << true << false << false
            << "corupted";
    }
    void settingsFilesOfOtherShapes()
    {
        QFETCH(QString, pluginId);
        QFETCH(QString, settings);
        QFETCH(bool, connected);
        QFETCH(bool, complete);
        QFETCH(bool, applied);
        QFETCH(QString, message);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("by-hand.wts"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root pluginid=\"%1\" sensorid=\"%2\">"
                                  "<pluginsettings>%3</pluginsettings></root>\n")
                       .arg(pluginId, catalogueModel(), settings)
                       .toUtf8());
        file.close();
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        if (connected) {
            QVERIFY(bench.bConnectShown());
            Utils::Prompt::Answer answer;
            answer.accepted = true;
            answer.button = QMessageBox::Ok;
            prompts.answers << answer;
        }
        const int before = bench.value(QStringLiteral("SwitchingThresholdA1")).toInt();
        const int hysteresis = bench.value(QStringLiteral("HysteresisA1")).toInt();
        const int from = bench.nFramesReceived();
        QCOMPARE(bench.window->bOpenSettings(path), complete);
        QVERIFY(bWaitWhileUpdating());
        QCOMPARE(bench.value(QStringLiteral("SwitchingThresholdA1")).toInt(), applied ? 321 : before);
        QCOMPARE(bench.value(QStringLiteral("HysteresisA1")).toInt(), applied ? 12 : hysteresis);
        // Besides the question a connected window asks before it loads.
        QStringList messages = shownMessages(prompts);
        if (connected && !messages.isEmpty() && messages.first().contains(QLatin1String("override")))
            messages.removeFirst();
        if (message.isEmpty()) {
            QVERIFY2(messages.isEmpty(), qPrintable(messages.join(" | ")));
        } else {
            QCOMPARE(messages.size(), 1);
            QVERIFY2(messages.first().contains(message), qPrintable(messages.first()));
        }
        QCOMPARE(bench.window->isOnline(), connected);
        const QStringList writes = bench.logged(from, QStringLiteral(".. .. 24 "));
        QVERIFY2(writes.isEmpty(), qPrintable(writes.join(" | ")));
    }

    // The identity watchdog: every 19 s (scaled) the sensor is identified again, up to 11 times
    // until one matches; a sensor that answers with another product name all 11 times takes the
    // window offline with one warning.
    void watchdogIdentifiesTheSensorAgain()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectShown());
        QVERIFY(ScreenClick::bClickAction(bench.window->form()->actionEnable_live_data));
        QVERIFY(!bench.window->form()->actionEnable_live_data->isChecked());
        QVERIFY(bWaitWhileUpdating());
        const int from = bench.nFramesReceived();
        const QString name = QStringLiteral("05 57 26 12 00 00");
        // Answered as before: identified at the first try, still connected.
        QVERIFY(bench.bRunUntil([&]() { return bench.logged(from, name).size() == 1; }, 20000));
        QVERIFY(bWaitWhileUpdating());
        QVERIFY(bench.window->isOnline());
        QVERIFY(shownMessages(prompts).isEmpty());
        const int changed = bench.nFramesReceived();
        QVERIFY(bench.bCommand(QByteArray("set 18 0 ") + QByteArray("ZZ99Q99").toHex()));
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->isOnline(); }, 60000));
        QVERIFY(bench.bRunUntil([&]() { return !shownMessages(prompts).isEmpty(); }, 10000));
        QVERIFY(bWaitWhileUpdating());
        QCOMPARE(shownMessages(prompts).size(), 1);
        QCOMPARE(bench.logged(changed, name).size(), 11);
    }

    // Any whole-number edit keeps the selected output's window inside the range, in the tree
    // only: an upper distance past the largest threshold (Pirko its model's 1500, Tervik 3000)
    // and a lower one below 0 are corrected; the edit alone goes to the sensor.
    void windowKeptInsideTheRange_data()
    {
        QTest::addColumn<QStringList>("sets");
        QTest::addColumn<QString>("corrected");
        QTest::addColumn<int>("value");
        if (forThisFamily("Urdon"))
            QSKIP("the window limits of Urdon are absolute");
        const int largest = forThisFamily("Tervik") ? 3000 : 1500;
        const QString point = QString::fromLatin1(QByteArray::number(largest - 100, 16).rightJustified(4, '0'));
        QTest::newRow("upper past the range") << QStringList{"73:0=02", "60:0=" + point, "61:0=00C8"} << "UpperThresholdA1" << 100;
        QTest::newRow("lower below 0") << QStringList{"73:0=02", "60:0=000A", "62:0=0014"} << "LowerThresholdA1" << 10;
    }
    void windowKeptInsideTheRange()
    {
        QFETCH(QStringList, sets);
        QFETCH(QString, corrected);
        QFETCH(int, value);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bConnectWithStored(sets));
        QVERIFY(bench.window->bWindowMode1());
        QVERIFY(bench.bWriteMode());
        const int from = bench.nFramesReceived();
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.type(QStringLiteral("HysteresisA1"), QStringLiteral("12")), qPrintable(hands.problem()));
        QVERIFY(bench.bRunUntil([&]() { return bench.logged(from, QStringLiteral("07 .. 24 4E 00 00 00 0C")).size() == 1; },
                                10000));
        QVERIFY(bWaitWhileUpdating());
        QCOMPARE(bench.value(corrected).toInt(), value);
        const QStringList writes = bench.logged(from, QStringLiteral(".. .. 24 "));
        QCOMPARE(writes.size(), 1);
        QVERIFY(shownMessages(prompts).isEmpty());
    }
};

QTEST_MAIN(TestPirkoGroupDevice)
#include "tst_pirkogroup_device.moc"
