// Opening a settings file into a window's tree: asked for where no name is given, confirmed on a
// connected window, refused and partial files, the edits waiting for the send delay dropped, the
// tree's value handlers off while the values go in, and whether the caller may write the tree to
// the sensor. Real files in a temporary folder; the prompts answered by script.
#include "FakeChannel.h"
#include "NoFamilyEntryPoints.h"
#include "NumberTree.h"
#include "PromptScript.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/core/SensorWindowBase.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/settingsfile/ChartSettingsFile.h"
#include "plugins/framework/settingsfile/SettingsFile.h"
#include "plugins/framework/settingsfile/SettingsLoadFlow.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtGroupPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/platform/ProcessMemory.h"

#include <QTemporaryDir>
#include <QFileInfo>
#include <QTimer>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;

KALVIO_NO_FAMILY_ENTRY_POINTS("LoadFlow")

namespace {

const QString PluginId = QStringLiteral("LoadFlow");

Morlix::SensorBasic flowSensor()
{
    return oNamedSensor("LoadFlow 1");
}

// A window with two numbers 0..100 (both 10), online on a channel when one is given; it counts
// the edits its handlers saw and the edits the send delay handed to it.
class FlowWindow : public SensorWindowBase
{
public:
    explicit FlowWindow(Morlix::CommunicationInterface* channel)
        : SensorWindowBase(flowSensor())
    {
        vCreatePropertyEditors();
        vBuildNumberTree(this, {"Low", "High"}, 10);
        enableTreeDataHandling(true);
        if (channel) {
            vSetChannel(channel);
            vSetOnline(true);
        }
    }
    void prepareForDelayChange(QtProperty* property, const QVariant& value) override
    {
        ++nEdits;
        SensorWindowBase::prepareForDelayChange(property, value);
    }
    void sendDelayValue() override { nSent += oTakePendingChanges().size(); }
    std::function<void()> dropEdits()
    {
        return [this] {
            poSendDelayTimer()->stop();
            oTakePendingChanges();
        };
    }

    QtProperty* property(const char* id) const { return poFindSubProperty(data()->poRootProperty, id); }
    int value(const char* id) const { return data()->poIntManager->value(property(id)); }
    void edit(const char* id, int value) { data()->poIntManager->setValue(property(id), value); }

    int nEdits = 0;
    int nSent = 0;
};

ChartSettingsFile::Profile profile()
{
    ChartSettingsFile::Profile profile;
    profile.oPluginId = PluginId;
    return profile;
}

enum class File { Complete, Partial, OtherPlugin, NotChosen };

// The file of the kind: Low 40 and High 60, High 160 (outside its limits) in the partial one.
QString writeFile(const QTemporaryDir& folder, File kind, const SensorWindowBase& window)
{
    if (kind == File::NotChosen)
        return QString();
    SettingsFile file(kind == File::OtherPlugin ? QStringLiteral("OtherFlow") : PluginId,
                      QString::fromStdString(window.sensor().name()));
    file.vSetPropertyTreeData(kind == File::Partial ? QStringLiteral("Low=40;High=160;") : QStringLiteral("Low=40;High=60;"));
    const QString path = folder.filePath(QStringLiteral("flow.wts"));
    return file.bSave(nullptr, path) ? path : QString();
}

// A window whose "Level" is shown in the unit "Unit" picks: 0..10 in unit 0, 0..100 in unit 1
// (ten times the first); it starts in unit 0 with Level 5.
class UnitWindow : public SensorWindowBase
{
public:
    UnitWindow()
        : SensorWindowBase(flowSensor())
    {
        vCreatePropertyEditors();
        const SensorWindowData* d = data();
        vSetRootProperty(d->poGroupManager->addProperty(QStringLiteral("root")));
        d->poRootProperty->setPropertyId(QStringLiteral("root"));
        QtProperty* level = d->poDoubleManager->addProperty(QStringLiteral("Level"));
        level->setPropertyId(QStringLiteral("Level"));
        d->poDoubleManager->setRange(level, 0.0, 10.0);
        d->poDoubleManager->setValue(level, 5.0);
        d->poRootProperty->addSubProperty(level);
        QtProperty* unit = d->poEnumManager->addProperty(QStringLiteral("Unit"));
        unit->setPropertyId(QStringLiteral("Unit"));
        d->poEnumManager->setEnumNames(unit, QStringList{QStringLiteral("one"), QStringLiteral("ten")});
        d->poRootProperty->addSubProperty(unit);
        enableTreeDataHandling(true);
    }
    QtProperty* property(const char* id) const { return poFindSubProperty(data()->poRootProperty, id); }
    double level() const { return data()->poDoubleManager->value(property("Level")); }
    double levelMaximum() const { return data()->poDoubleManager->maximum(property("Level")); }
    int unit() const { return data()->poEnumManager->value(property("Unit")); }

    ChartSettingsFile::Profile profile()
    {
        ChartSettingsFile::Profile profile;
        profile.oPluginId = PluginId;
        profile.oUnitEntry = QStringLiteral("Unit");
        profile.fUnitLimits = [](QtProperty* property, const QVariant& unit, double* minimum, double* maximum) {
            if (property->propertyId() != QLatin1String("Level"))
                return false;
            *minimum = 0.0;
            *maximum = unit.toInt() == 1 ? 100.0 : 10.0;
            return true;
        };
        profile.fUnitTaken = [this](const QVariant& unit) {
            ++nUnitsTaken;
            // The value is in the file: only the limits follow the unit here.
            data()->poDoubleManager->setRange(property("Level"), 0.0, unit.toInt() == 1 ? 100.0 : 10.0);
        };
        return profile;
    }
    int nUnitsTaken = 0;
};

} // namespace

Q_DECLARE_METATYPE(File)

class TestSettingsLoadFlow : public QObject
{
    Q_OBJECT
private slots:
    // A file of two million entries (some 20 MB): once it is open, the window holds the values
    // of its tree and no more, and the memory the file took is the system's again; a value the
    // tree refuses is named once, however often the file repeats it.
    void hugeFileLeavesOnlyWhatTheTreeShows_data()
    {
        QTest::addColumn<QString>("entry");  // #: the entry's number, $: its last two digits
        QTest::addColumn<int>("low");        // the tree afterwards
        QTest::addColumn<int>("high");
        QTest::addColumn<QStringList>("warnings");
        QTest::newRow("entries of no property") << "P#=7;" << 10 << 10 << QStringList();
        QTest::newRow("the tree's entries again and again") << "Low=$;High=$;" << 99 << 99 << QStringList();
        QTest::newRow("a value outside its limits again and again")
            << "High=160;" << 10 << 10 << QStringList{QStringLiteral("These values lie outside the limits of the current sensor and were not loaded: High")};
    }
    void hugeFileLeavesOnlyWhatTheTreeShows()
    {
        QFETCH(QString, entry);
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(QStringList, warnings);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        FlowWindow window(nullptr);
        const QString path = folder.filePath(QStringLiteral("huge.wts"));
        {
            const int pairs = entry.count(QLatin1Char(';'));
            QString text;
            text.reserve(24 * 1000 * 1000);
            for (int i = 0; i < 2000000 / pairs; ++i)
                text += QString(entry).replace(QLatin1Char('#'), QString::number(i)).replace(QLatin1Char('$'), QString::number(i % 100));
            SettingsFile file(PluginId, QString::fromStdString(window.sensor().name()));
            file.vSetPropertyTreeData(text);
            QVERIFY(file.bSave(nullptr, path));
        }
        QVERIFY(QFileInfo(path).size() > 14 * 1000 * 1000);
        // What this test itself took to write the file is the system's before it starts.
        Utils::Platform::ProcessMemory::vReturnFreeMemory();
        const quint64 before = Utils::Platform::ProcessMemory::privateBytes();
        QVERIFY(before > 0);
        PromptScript prompts;
        prompts.answerFile(path);
        prompts.answerButton(QMessageBox::Ok);
        ChartSettingsFile settings(&window, profile());
        SettingsLoadFlow(&window, &settings, window.dropEdits()).oRun(QString(), {});
        QCOMPARE(window.value("Low"), low);
        QCOMPARE(window.value("High"), high);
        QStringList shown;
        for (const auto& request : prompts.requests) {
            if (request.icon == QMessageBox::Warning || request.icon == QMessageBox::Critical)
                shown << request.text;
        }
        QCOMPARE(shown, warnings);
#if !defined(__SANITIZE_ADDRESS__)
        // (The address sanitizer keeps freed blocks back for a while: its figures say nothing here.)
        const qint64 grown = qint64(Utils::Platform::ProcessMemory::privateBytes()) - qint64(before);
        QVERIFY2(grown < 16 * 1024 * 1024, qPrintable(QStringLiteral("%1 MB more than before the file").arg(grown / 1048576.0, 0, 'f', 1)));
#endif
    }
    // What a file does to an offline and a connected window, asked for by the file dialog.
    void run_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<File>("file");
        QTest::addColumn<bool>("confirm");   // the answer to "Loaded settings will override ..."
        QTest::addColumn<int>("low");        // the tree afterwards
        QTest::addColumn<int>("high");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<bool>("writeBack");
        QTest::addColumn<bool>("applied");   // the caller's step ran
        QTest::addColumn<int>("warnings");
        QTest::newRow("offline, whole file") << false << File::Complete << true << 40 << 60 << true << false << true << 0;
        QTest::newRow("offline, in part: what fits") << false << File::Partial << true << 40 << 10 << false << false << true << 1;
        QTest::newRow("offline, another plug-in's") << false << File::OtherPlugin << true << 10 << 10 << false << false << false << 1;
        QTest::newRow("offline, none chosen") << false << File::NotChosen << true << 10 << 10 << false << false << false << 0;
        QTest::newRow("connected, whole file") << true << File::Complete << true << 40 << 60 << true << true << true << 0;
        QTest::newRow("connected, cancelled") << true << File::Complete << false << 10 << 10 << false << false << false << 0;
        QTest::newRow("connected, in part: nothing") << true << File::Partial << true << 10 << 10 << false << false << false << 1;
        QTest::newRow("connected, another plug-in's") << true << File::OtherPlugin << true << 10 << 10 << false << false << false << 1;
    }
    void run()
    {
        QFETCH(bool, online);
        QFETCH(File, file);
        QFETCH(bool, confirm);
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(bool, complete);
        QFETCH(bool, writeBack);
        QFETCH(bool, applied);
        QFETCH(int, warnings);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        FakeChannel channel([](const std::string&) { return std::string(); });
        FlowWindow window(online ? &channel : nullptr);
        const QString path = writeFile(folder, file, window);
        QCOMPARE(window.isOnline(), online);
        PromptScript prompts;
        if (file == File::NotChosen)
            prompts.answers.append(Utils::Prompt::Answer());
        else
            prompts.answerFile(path);
        if (online)
            prompts.answerButton(confirm ? QMessageBox::Ok : QMessageBox::Cancel);
        const int edits = window.nEdits;
        QList<bool> handling;
        ChartSettingsFile settings(&window, profile());
        const SettingsLoadFlow::Result result = SettingsLoadFlow(&window, &settings, window.dropEdits()).oRun(QString(), [&](bool) {
            handling << window.isTreeDataHandling();
        });
        QCOMPARE(window.value("Low"), low);
        QCOMPARE(window.value("High"), high);
        QCOMPARE(result.bComplete, complete);
        QCOMPARE(result.bWriteBack, writeBack);
        QCOMPARE(handling, applied ? QList<bool>{false} : QList<bool>());
        // The file's values never count as the user's edits; the handlers are back on.
        QCOMPARE(window.nEdits, edits);
        QVERIFY(window.isTreeDataHandling());
        int warned = 0;
        bool asked = false;
        for (const auto& request : prompts.requests) {
            if (request.icon == QMessageBox::Warning || request.icon == QMessageBox::Critical)
                ++warned;
            if (request.text == QLatin1String("Loaded settings will override the current project")) {
                asked = true;
                QCOMPARE(request.title, QStringLiteral("Open Settings"));
            }
        }
        QCOMPARE(warned, warnings);
        QCOMPARE(asked, online && file != File::NotChosen);
    }

    // An edit still waiting for the send delay is dropped by a load: it never reaches the
    // window's write, and the loaded value stays; a file given by name is not asked for.
    void pendingEditsDropped()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        FlowWindow window(nullptr);
        const QString path = writeFile(folder, File::Complete, window);
        PromptScript prompts;
        window.edit("Low", 90);
        QCOMPARE(window.nEdits, 1);
        QVERIFY(window.poSendDelayTimer()->isActive());
        ChartSettingsFile settings(&window, profile());
        QVERIFY(SettingsLoadFlow(&window, &settings, window.dropEdits()).oRun(path).bComplete);
        QVERIFY(prompts.requests.isEmpty());
        QVERIFY(!window.poSendDelayTimer()->isActive());
        window.sendDelayValue();
        QCOMPARE(window.nSent, 0);
        QCOMPARE(window.value("Low"), 40);
        // Later edits go their usual way.
        window.edit("High", 70);
        QTRY_COMPARE(window.nSent, 1);
    }

    // The unit entry is taken first, wherever it stands: the file's numbers are checked against
    // the limits of the file's unit and go into the tree after the unit, unclipped.
    void unitEntryFirst_data()
    {
        QTest::addColumn<QString>("entries");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<double>("level");    // the tree afterwards
        QTest::addColumn<int>("unit");
        QTest::addColumn<double>("maximum");  // Level's upper limit afterwards
        QTest::addColumn<int>("unitsTaken");
        QTest::newRow("other unit, after the value") << "Level=50;Unit=1;" << true << 50.0 << 1 << 100.0 << 1;
        QTest::newRow("other unit, before the value") << "Unit=1;Level=75.5;" << true << 75.5 << 1 << 100.0 << 1;
        QTest::newRow("the tree's unit") << "Level=7;Unit=0;" << true << 7.0 << 0 << 10.0 << 1;
        QTest::newRow("outside the file's unit") << "Level=500;Unit=1;" << false << 5.0 << 1 << 100.0 << 1;
        QTest::newRow("no unit entry: the tree's limits") << "Level=50;" << false << 5.0 << 0 << 10.0 << 0;
        QTest::newRow("a unit outside its items") << "Unit=7;Level=50;" << false << 5.0 << 0 << 10.0 << 0;
    }
    void unitEntryFirst()
    {
        QFETCH(QString, entries);
        QFETCH(bool, complete);
        QFETCH(double, level);
        QFETCH(int, unit);
        QFETCH(double, maximum);
        QFETCH(int, unitsTaken);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        UnitWindow window;
        SettingsFile written(PluginId, QString::fromStdString(window.sensor().name()));
        written.vSetPropertyTreeData(entries);
        const QString path = folder.filePath(QStringLiteral("unit.wts"));
        QVERIFY(written.bSave(nullptr, path));
        PromptScript prompts;
        ChartSettingsFile settings(&window, window.profile());
        QCOMPARE(SettingsLoadFlow(&window, &settings, std::function<void()>()).oRun(path).bComplete, complete);
        QCOMPARE(window.level(), level);
        QCOMPARE(window.unit(), unit);
        QCOMPARE(window.levelMaximum(), maximum);
        QCOMPARE(window.nUnitsTaken, unitsTaken);
    }
};

QTEST_MAIN(TestSettingsLoadFlow)
#include "tst_settings_load_flow.moc"
