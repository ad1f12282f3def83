// The family's window against the simulated sensor on a pseudo-terminal, the user's way: the
// device search's probe over its rates, the tree's groups following the outputs' functions and
// the sensor's type, the choices an older sensor offers, the analogue output's captions, and the
// settings files saved and opened through the window's own actions and file dialog.
#include "FolvarRig.h"
#include "TreeHands.h"

#include "morlix/Globals.h"
#include "plugins/framework/settingsfile/SettingsFile.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/generic/GenericChart.h"

#include <QAction>
#include <QDate>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidgetItem>
#include <QTranslator>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

// Catalogue rates 9600;38400, group 7, type 6, version 4; the simulated sensor answers at 38400.
const char kModel[] = "FV 60-3";
const char kDevice[] = "folvar-type6.json";
const char kOverride[] = "Loaded settings will override the current project !";

QStringList enumNames(FolvarRig& rig, const char* id)
{
    QtProperty* property = rig.property(id);
    return property ? rig.window->data()->poEnumManager->enumNames(property) : QStringList();
}

// A settings file of plug-in and sensor with the parameter text; without a chart element when
// chart is null.
bool bWriteFile(const QString& path, const QString& plugin, const QString& sensor, const QString& text,
                const char* chart = "")
{
    SettingsFile file(plugin, sensor);
    file.vSetPropertyTreeData(text);
    if (chart)
        file.vSetChartData(QStringLiteral("chartdata"), QLatin1String(chart));
    return file.bWrite(path);
}

} // namespace

class TestFolvarOutputs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void probeRates();
    void outputGroups_data();
    void outputGroups();
    void typeLimits_data();
    void typeLimits();
    void analogCaptions();
    void settingsRoundTrip();
    void settingsReadBack();
    void settingsRefused_data();
    void settingsRefused();
    void settingsIncomplete_data();
    void settingsIncomplete();
    void settingsWindowRows_data();
    void settingsWindowRows();
};

void TestFolvarOutputs::initTestCase()
{
    vPrepareFolvarTests();
}

// A sensor listening at 115200 Bd only is found on the probe's third rate, after 57600 and
// 19200, with the same request at each; its group and type are the reply's bytes 42 and 40.
void TestFolvarOutputs::probeRates()
{
    SimProcess sensor;
    QVERIFY(sensor.bStart(QStringLiteral("kalvio-sim-folvarr"),
                          QStringList{"--device", SimProcess::oDeviceFile(QLatin1String(kDevice)), "--rate", "115200",
                                      "--group", "9", "--type", "8"}));
    const std::unique_ptr<Morlix::SensorBasic> found = oSearchPort(sensor.oFirstLine());
    QVERIFY(found);
    QCOMPARE(QString::fromStdString(found->customDescription()), QStringLiteral("FolvarResponse"));
    QCOMPARE(found->group(), 9);
    QCOMPARE(found->type(), std::vector<int>{8});
    QVERIFY(sensor.bWaitForLine(QStringLiteral("TX 00/00 101 bytes")));
    const QString asked = QStringLiteral("RX 00/00 p1=0 p2=0 p3=0 value=0 @");
    QCOMPARE(sensor.oLines(QStringLiteral("RX ")),
             (QStringList{asked + "57600 IGNORED", asked + "19200 IGNORED", asked + "115200"}));
    sensor.vWrite("quit");
}

void TestFolvarOutputs::outputGroups_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    // Types 6 and 2: an output taken out of switching shows the analogue group (output 1) or the
    // error group (outputs 2 and 3), and its chooser offers just that; a type 2 always shows the
    // analogue group.
    QTest::newRow("type 6, output 3 error output")
        << kModel << kDevice << "3A" << "Error output" << QStringList{"output1", "output2", "erroroutput"}
        << QStringList{"output3", "analogOutput"};
    QTest::newRow("type 2, output 3 error output")
        << "FV 20-3" << "folvar-type2.json" << "3A" << "Error output"
        << QStringList{"output1", "analogOutput", "erroroutput"} << QStringList{"output3"};
    // Type 8: the analogue group always, an input neither its output's group nor the error group.
    QTest::newRow("type 8, output 2 an input")
        << "FV 80-2" << "folvar-type8.json" << "2A" << "Input" << QStringList{"output1", "analogOutput"}
        << QStringList{"output2", "output3", "erroroutput"};
    // An early type 3: the analogue group in any case, output 3 out of switching the error group.
    QTest::newRow("early type 3, output 3 analogue")
        << "FV 30-3" << "folvar-type3.json" << "3A" << "Analogue output"
        << QStringList{"output1", "analogOutput", "erroroutput"} << QStringList{"output3"};
}

// An output's function picked in the tree: the groups follow at once, and the chooser stays in
// reach, so that the output can be made a switching output again.
void TestFolvarOutputs::outputGroups()
{
    QFETCH(QString, model);
    QFETCH(QString, device);
    QFETCH(QString, id);
    QFETCH(QString, entry);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    FolvarRig rig;
    QVERIFY(rig.bStart(model, device));
    PromptScript prompts;
    QVERIFY(rig.bConnect(prompts));
    QVERIFY(rig.bShown());
    // Switching outputs, as the sensor reports them: each one's own group.
    QVERIFY(rig.window->bIsPropertyVisible(id == QLatin1String("2A") ? QStringLiteral("output2") : QStringLiteral("output3")));
    TreeHands hands = TreeHands::of(rig.window);
    QVERIFY2(hands.pick(id, entry), qPrintable(hands.problem()));
    QTRY_VERIFY_WITH_TIMEOUT(!rig.sim.oLines(QStringLiteral("WRITE 0A/10")).isEmpty(), 10000);
    for (const QString& group : shown)
        QVERIFY2(rig.window->bIsPropertyVisible(group), qPrintable(group));
    for (const QString& group : hidden)
        QVERIFY2(!rig.window->bIsPropertyVisible(group), qPrintable(group));
    const QString own = QStringLiteral("output%1").arg(id.left(1));
    QVERIFY2(hands.pick(id, QStringLiteral("Switching output")), qPrintable(hands.problem()));
    QTRY_COMPARE_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("WRITE 0A/10")).size(), 2, 10000);
    QTRY_VERIFY(rig.window->bIsPropertyVisible(own));
}

void TestFolvarOutputs::typeLimits_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("offered");        // items of "1A" in the catalogue
    QTest::addColumn<QList<int>>("counts");  // items of "1A", "3A", "Intensity"
    QTest::addColumn<bool>("security");
    QTest::newRow("type 3, version 3") << "FV 30-3" << "folvar-type3.json" << 4 << QList<int>{1, 2, 3} << false;
    QTest::newRow("type 2, version 3") << "FV 20-3" << "folvar-type2.json" << 2 << QList<int>{1, 2, 3} << true;
    QTest::newRow("type 6, version 4") << kModel << kDevice << 2 << QList<int>{2, 2, 3} << true;
}

// An older sensor's choices offer only the items it has, after connecting and again after a
// change of language (which reads the catalogue's full lists); an early type 3 has no password
// protection.
void TestFolvarOutputs::typeLimits()
{
    QFETCH(QString, model);
    QFETCH(QString, device);
    QFETCH(int, offered);
    QFETCH(QList<int>, counts);
    QFETCH(bool, security);
    FolvarRig rig;
    QVERIFY(rig.bStart(model, device));
    // Before the version is known every item is offered.
    QCOMPARE(enumNames(rig, "1A").size(), offered);
    PromptScript prompts;
    QVERIFY(rig.bConnect(prompts));
    const auto sizes = [&rig]() {
        return QList<int>{enumNames(rig, "1A").size(), enumNames(rig, "3A").size(), enumNames(rig, "Intensity").size()};
    };
    QCOMPARE(sizes(), counts);
    QCOMPARE(rig.window->bIsPropertyVisible(QStringLiteral("security")), security);
    QCOMPARE(enumNames(rig, "3A").first(), QStringLiteral("Switching output"));
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("KalvioSensors_de"), qEnvironmentVariable("KALVIO_TRANSLATIONS_DIR")));
    Morlix::Globals::setLanguage("de");
    QCoreApplication::installTranslator(&translator);
    QTRY_COMPARE(enumNames(rig, "3A").first(), QStringLiteral("Schaltausgang"));
    QCOMPARE(sizes(), counts);
    QCOMPARE(rig.property("analog0V")->propertyName(), QStringLiteral("0 Volt"));
    Morlix::Globals::setLanguage("en");
    QCoreApplication::removeTranslator(&translator);
    QTRY_COMPARE(enumNames(rig, "3A").first(), QStringLiteral("Switching output"));
    QCOMPARE(sizes(), counts);
}

// The analogue output's limits are captioned by its mode: volts, or the current's ends.
void TestFolvarOutputs::analogCaptions()
{
    FolvarRig rig;
    QVERIFY(rig.bStart(QLatin1String(kModel), QLatin1String(kDevice)));
    PromptScript prompts;
    QVERIFY(rig.bConnect(prompts));
    QVERIFY(rig.bShown());
    const auto captions = [&rig]() {
        return QStringList{rig.property("analog0V")->propertyName(), rig.property("analog10V")->propertyName()};
    };
    QCOMPARE(rig.nValue("analogOutputMode"), 0);
    QCOMPARE(captions(), (QStringList{"0 volt", "10 volt"}));
    // The group is shown once output 1 is an analogue output.
    TreeHands hands = TreeHands::of(rig.window);
    QVERIFY2(hands.pick(QStringLiteral("1A"), QStringLiteral("Analogue output")), qPrintable(hands.problem()));
    QTRY_VERIFY(rig.window->bIsPropertyVisible(QStringLiteral("analogOutputMode")));
    QVERIFY2(hands.pick(QStringLiteral("analogOutputMode"), QStringLiteral("Current")), qPrintable(hands.problem()));
    QCOMPARE(captions(), (QStringList{"4mA", "20mA"}));
    // KALVIO_SCREENSHOT=<file.png> keeps the window as it stands now.
    if (qEnvironmentVariableIsSet("KALVIO_SCREENSHOT"))
        rig.window->grab().save(qEnvironmentVariable("KALVIO_SCREENSHOT"));
    QVERIFY2(hands.pick(QStringLiteral("analogOutputMode"), QStringLiteral("Voltage")), qPrintable(hands.problem()));
    QCOMPARE(captions(), (QStringList{"0 volt", "10 volt"}));
}

// Saved through the window's action and its save dialog, the file holds the tree's values and
// the chart's samples (no password); opened through the action and its file dialog on a
// connected window, it fills the tree and the chart and writes the values to the sensor, live
// data paused meanwhile.
void TestFolvarOutputs::settingsRoundTrip()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("folvar.wts"));
    {
        FolvarRig offline;
        QVERIFY(offline.bStart(QLatin1String(kModel), QLatin1String(kDevice)));
        QVERIFY(offline.bShown());
        TreeHands hands = TreeHands::of(offline.window);
        QVERIFY2(hands.pick(QStringLiteral("1teach"), QStringLiteral("Window")), qPrintable(hands.problem()));
        QVERIFY2(hands.type(QStringLiteral("2delayOn"), QStringLiteral("77")), qPrintable(hands.problem()));
        // The window width's row is hidden until a window is taught: set as a read would set it.
        offline.window->vSetPropertyValueQuietly(offline.property("1windowWidth"), 30);
        // Its points as such a read leaves them: 30 apart.
        offline.window->vSetPropertyValueQuietly(offline.property("1Lower"), 100);
        offline.window->vSetPropertyValueQuietly(offline.property("1Upper"), 130);
        offline.window->liveChart()->vAppendData(0, 120);
        offline.window->liveChart()->vAppendData(0, 340);
        PromptScript prompts;
        prompts.answerFile(path);
        offline.window->findChild<QAction*>(QStringLiteral("actionSave_Settings"))->trigger();
        QCOMPARE(prompts.requests.size(), 1);
        QCOMPARE(prompts.requests.first().title, QStringLiteral("Save As..."));
        QCOMPARE(QFileInfo(prompts.requests.first().directory).fileName(),
                 QLatin1String(kModel) + QDate::currentDate().toString(QStringLiteral("-settings-dd-MM-yyyy.wts")));
        QVERIFY2(QFileInfo(prompts.requests.first().directory).isAbsolute(), qPrintable(prompts.requests.first().directory));
    }
    SettingsFile saved;
    QCOMPARE(saved.eRead(path), SettingsFile::LoadResult::Loaded);
    QCOMPARE(saved.pluginId(), QStringLiteral("FolvarFamily"));
    QCOMPARE(saved.sensorId(), QLatin1String(kModel));
    const QString text = saved.propertyTreeData();
    for (const char* entry : {"1windowWidth=30;", "1teach=2;", "2delayOn=77;"})
        QVERIFY2(text.contains(QLatin1String(entry)), qPrintable(text));
    QVERIFY2(!text.contains(QLatin1String("passwordenter")) && !text.contains(QLatin1String("passwordchange")),
             qPrintable(text));
    QVERIFY(!saved.chartData(QStringLiteral("chartdata")).isEmpty());

    FolvarRig rig;
    QVERIFY(rig.bStart(QLatin1String(kModel), QLatin1String(kDevice)));
    PromptScript prompts;
    QVERIFY(rig.bConnect(prompts));
    QVERIFY(rig.bShown());
    QCOMPARE(rig.nValue("2delayOn"), 20);
    QVERIFY(rig.nValue("1windowWidth") != 30);
    // Live data on since the connect.
    auto* live = rig.window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"));
    QVERIFY(live->isChecked());
    QSignalSpy toggled(live, &QAction::toggled);
    rig.window->outputCombo()->setCurrentIndex(2);
    const int asked = prompts.requests.size();
    prompts.answerFile(path);
    prompts.answerButton(QMessageBox::Ok);
    rig.window->findChild<QAction*>(QStringLiteral("actionOpen_Settings"))->trigger();
    QCOMPARE(prompts.requests.size(), asked + 2);
    QCOMPARE(prompts.requests.at(asked).filter, QStringLiteral("Sensor Settings (*.wts)"));
    QCOMPARE(prompts.requests.at(asked + 1).text, QLatin1String(kOverride));
    QCOMPARE(rig.nValue("1teach"), 2);
    QCOMPARE(rig.nValue("1windowWidth"), 30);
    QVERIFY(rig.window->liveChart()->getData(0)->size() >= 2);
    // Written with live data off, which is on again afterwards.
    QCOMPARE(rig.nValue("2delayOn"), 77);
    QCOMPARE(rig.sim.oLines(QStringLiteral("WRITE 0A/0E p1=1 p2=0 p3=0 value=77")).size(), 1);
    // The outputs' functions, output 1's teach (a window) and its window's centre go out too.
    for (const char* write : {"WRITE 0A/10 p1=0", "WRITE 0A/10 p1=1", "WRITE 01/06 p1=0", "WRITE 03/01 p1=0"})
        QVERIFY2(!rig.sim.oLines(QLatin1String(write)).isEmpty(), write);
    QCOMPARE(rig.window->outputCombo()->currentIndex(), 0);
    QCOMPARE(toggled.size(), 2);
    QVERIFY(live->isChecked());
    QVERIFY(rig.window->bConnected());
}

// A file's switching point (output 1 a single point) opened into a connected window is what the
// sensor then holds: the point write, output 1's teach and the output functions go out, and a new
// connect reads the file's point back.
void TestFolvarOutputs::settingsReadBack()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("point.wts"));
    QVERIFY(bWriteFile(path, QStringLiteral("FolvarFamily"), QLatin1String(kModel), QStringLiteral("1teach=0;1Upper=800;")));
    FolvarRig rig;
    QVERIFY(rig.bStart(QLatin1String(kModel), QLatin1String(kDevice)));
    PromptScript prompts;
    QVERIFY(rig.bConnect(prompts));
    QVERIFY(rig.bShown());
    QVERIFY(rig.nValue("1Upper") != 800);
    prompts.answerFile(path);
    prompts.answerButton(QMessageBox::Ok);
    rig.window->findChild<QAction*>(QStringLiteral("actionOpen_Settings"))->trigger();
    QCOMPARE(rig.nValue("1Upper"), 800);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.sim.oLines(QStringLiteral("WRITE 03/01 p1=0")).isEmpty(), 20000);
    QVERIFY2(rig.sim.oLines(QStringLiteral("WRITE 03/01 p1=0")).last().endsWith(QLatin1String("value=800")),
             qPrintable(rig.sim.oLines(QStringLiteral("WRITE 03/01")).join(QLatin1Char('\n'))));
    // Output 1's teach as a single point (01/00), the output functions (0A/10).
    for (const char* write : {"WRITE 01/00 p1=0", "WRITE 0A/10 p1=0", "WRITE 0A/10 p1=1", "WRITE 0A/10 p1=2"})
        QVERIFY2(!rig.sim.oLines(QLatin1String(write)).isEmpty(), write);
    QVERIFY(rig.window->bConnected());
    // "Offline" chosen in the port list, then "Sensor -> PC" once more.
    rig.combo()->setCurrentIndex(0);
    emit rig.combo()->activated(0);
    QTRY_VERIFY(!rig.window->bConnected());
    QVERIFY(rig.bConnect(prompts));
    QTRY_COMPARE(rig.nValue("1Upper"), 800);
}

void TestFolvarOutputs::settingsRefused_data()
{
    QTest::addColumn<QString>("plugin");
    QTest::addColumn<QString>("sensor");
    QTest::newRow("another model") << "FolvarFamily" << "FV 20-3";
    QTest::newRow("another plug-in") << "Fyrnfamily" << kModel;
}

// Another model's or plug-in's file is refused with the message; nothing changes or is written.
void TestFolvarOutputs::settingsRefused()
{
    QFETCH(QString, plugin);
    QFETCH(QString, sensor);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("foreign.wts"));
    QVERIFY(bWriteFile(path, plugin, sensor, QStringLiteral("2delayOn=77;")));
    FolvarRig rig;
    QVERIFY(rig.bStart(QLatin1String(kModel), QLatin1String(kDevice)));
    PromptScript prompts;
    QVERIFY(rig.bConnect(prompts));
    prompts.requests.clear();
    prompts.answerButton(QMessageBox::Ok);
    prompts.answerButton(QMessageBox::Ok);
    QVERIFY(!rig.window->bOpenSettings(path));
    QCOMPARE(prompts.messages(),
             (QStringList{kOverride, "The selected settings are not for the current sensor"}));
    QCOMPARE(rig.nValue("2delayOn"), 20);
    QVERIFY(rig.sim.oLines(QStringLiteral("WRITE ")).isEmpty());
}

void TestFolvarOutputs::settingsIncomplete_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("delay");
    // Offline the file's values fill the tree; connected nothing changes and nothing is written.
    QTest::newRow("offline") << false << QStringList{} << 77;
    QTest::newRow("connected") << true
                               << QStringList{kOverride, "The selected settings are incomplete; nothing was written to the sensor."}
                               << 20;
}

// A file without its chart element (an empty piece and an id the tree lacks in its text too)
// loads what it has and reports false.
void TestFolvarOutputs::settingsIncomplete()
{
    QFETCH(bool, connected);
    QFETCH(QStringList, messages);
    QFETCH(int, delay);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("part.wts"));
    QVERIFY(bWriteFile(path, QStringLiteral("FolvarFamily"), QLatin1String(kModel),
                       QStringLiteral("2delayOn=77;=5;nosuch=3;1teach=;1windowWidth=2.9;"), nullptr));
    FolvarRig rig;
    QVERIFY(rig.bStart(QLatin1String(kModel), QLatin1String(kDevice)));
    PromptScript prompts;
    if (connected)
        QVERIFY(rig.bConnect(prompts));
    prompts.requests.clear();
    prompts.answerButton(QMessageBox::Ok);
    prompts.answerButton(QMessageBox::Ok);
    QVERIFY(!rig.window->bOpenSettings(path));
    QCOMPARE(prompts.messages(), messages);
    QCOMPARE(rig.nValue("2delayOn"), delay);
    QVERIFY(rig.sim.oLines(QStringLiteral("WRITE ")).isEmpty());
    // A number is read up to its first other character.
    if (!connected)
        QCOMPARE(rig.nValue("1windowWidth"), 2);
}

void TestFolvarOutputs::settingsWindowRows_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QStringList>("teaches");  // output 1's teach of each file opened, in turn
    QTest::addColumn<bool>("shown");
    // Offline the window starts on a switching point, the simulated sensor on a window.
    QTest::newRow("window, offline") << false << QStringList{"2"} << true;
    QTest::newRow("window, then a point, offline") << false << QStringList{"2", "0"} << false;
    QTest::newRow("point, connected") << true << QStringList{"0"} << false;
    QTest::newRow("point, then a window, connected") << true << QStringList{"0", "2"} << true;
}

// A file opened through the window's action and file dialog: output 1's window width and lower
// rows follow the file's teach selection.
void TestFolvarOutputs::settingsWindowRows()
{
    QFETCH(bool, connected);
    QFETCH(QStringList, teaches);
    QFETCH(bool, shown);
    QTemporaryDir folder;
    FolvarRig rig;
    QVERIFY(rig.bStart(QLatin1String(kModel), QLatin1String(kDevice)));
    PromptScript prompts;
    if (connected)
        QVERIFY(rig.bConnect(prompts));
    QVERIFY(rig.bShown());
    const TreeHands hands = TreeHands::of(rig.window);
    const QStringList rows = {QStringLiteral("1windowWidth"), QStringLiteral("1Lower")};
    // A row the tree hides has no place on the screen.
    const auto shownRows = [&hands, &rows]() {
        QStringList seen;
        for (const QString& row : rows) {
            if (hands.row(row) && !hands.row(row)->isHidden())
                seen << row;
        }
        return seen;
    };
    for (const QString& teach : teaches) {
        // The last file changes what the tree shows.
        if (&teach == &teaches.last())
            QCOMPARE(shownRows(), shown ? QStringList() : rows);
        const QString path = folder.filePath(QStringLiteral("teach%1.wts").arg(teach));
        QVERIFY(bWriteFile(path, QStringLiteral("FolvarFamily"), QLatin1String(kModel),
                           QStringLiteral("1teach=%1;1windowWidth=30;").arg(teach)));
        prompts.answerFile(path);
        if (connected)
            prompts.answerButton(QMessageBox::Ok);
        rig.window->findChild<QAction*>(QStringLiteral("actionOpen_Settings"))->trigger();
        QCOMPARE(rig.nValue("1teach"), teach.toInt());
    }
    QCOMPARE(shownRows(), shown ? rows : QStringList());
}

QTEST_MAIN(TestFolvarOutputs)
#include "tst_folvar_outputs.moc"
