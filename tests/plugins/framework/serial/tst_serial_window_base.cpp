// What the serial windows take from their base: the common form (tool bars, actions and their
// texts), the session setup they start from, write-all and the send delay's writes through the
// family's write step, opening and saving settings files with the family's steps around it, and
// the offline state a family's vShowOffline ends with, the connected title and the window-state
// file. A window without a family, its tree built here, online on a fake channel where a test
// wants it; real files in a temporary folder, the prompts answered by script.
#include "FakeChannel.h"
#include "NoFamilyEntryPoints.h"
#include "NumberTree.h"
#include "PresentExchange.h"
#include "PromptScript.h"
#include "plugins/framework/ascii/AsciiAnswer.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/serial/SerialSensorWindow.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/settingsfile/ChartSettingsFile.h"
#include "plugins/framework/settingsfile/SettingsFile.h"
#include "propertybrowser/QtGroupPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "utils/ConnectionStatus.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QPointer>
#include <QScrollArea>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QtTest>
#include <functional>
#include <memory>

using namespace CorvelSensorPlugin::Core;

KALVIO_NO_FAMILY_ENTRY_POINTS("SerialBase")

namespace {

const QString PluginId = QStringLiteral("SerialBase");

// A window with two numbers 0..100 (both 10) and a text; it records the steps of opening a
// settings file in their order, with the state of the tree's value handling at each.
class BaseWindow : public SerialSensorWindow
{
public:
    explicit BaseWindow(Morlix::CommunicationInterface* channel)
        : SerialSensorWindow(oNamedSensor("SerialBase 1"))
    {
        vCreatePropertyEditors();
        const SensorWindowData* d = data();
        vBuildNumberTree(this, {"Low", "High"}, 10);
        QtProperty* note = d->poStringManager->addProperty(QStringLiteral("Note"));
        note->setPropertyId(QStringLiteral("Note"));
        d->poStringManager->setValue(note, QStringLiteral("kept out"));
        d->poRootProperty->addSubProperty(note);
        enableTreeDataHandling(true);
        if (channel) {
            vSetChannel(channel);
            vSetOnline(true);
        }
    }

    using SerialSensorWindow::SessionSetup;
    using SerialSensorWindow::bWriteEverySetting;
    using SerialSensorWindow::bWritePendingChanges;
    using SerialSensorWindow::oSessionSetup;
    using SerialSensorWindow::oSettingIds;
    using SerialSensorWindow::vSetStateFilePath;
    using SerialSensorWindow::vStartSession;
    void vSetConnected(bool connected) { m_bConnected = connected; }
    using SerialSensorWindow::SerialForm;
    using SerialSensorWindow::poFormGrid;
    using SerialSensorWindow::vCreateSerialForm;
    using SerialSensorWindow::vCreateStatusBar;
    using SerialSensorWindow::vRetranslateSerialForm;
    // A family's offline parts end with the serial windows' offline state.
    void vShowOffline() override { vShowSerialOffline(); }

    void sendDelayValue() override { nSent += oTakePendingChanges().size(); }
    void edit(const char* id, int value)
    {
        data()->poIntManager->setValue(poFindSubProperty(data()->poRootProperty, id), value);
    }
    int value(const char* id) const
    {
        return data()->poIntManager->value(poFindSubProperty(data()->poRootProperty, id));
    }
    QString state() const { return isTreeDataHandling() ? QStringLiteral("on") : QStringLiteral("off"); }

    // A window with the common form and a session connected to a sensor that answers, its live
    // data off, for the write runs (the caller deletes it, unless a write of fRecordingWrite does).
    static BaseWindow* poWithSession()
    {
        auto* window = new BaseWindow(nullptr);
        window->vCreateSerialForm(QSize(510, 361), true, "Export.svg", false);
        window->vStartSession(window->oExchangePort(), window->oSessionSetup(20, 2, 0), &window->m_oSensor);
        window->m_poSession->bConnect(SessionView::Direction::SensorToPc);
        window->m_poSession->vSetLiveData(false);
        return window;
    }
    bool bSessionOnline() const { return m_poSession->bOnline(); }
    // The status poll rests: the session's polls are paused.
    bool bPollingPaused() const { return m_poSession->bPollsPaused(); }
    // A family's write step that logs each write with the tree's value handling and the status
    // poll as they stand; after each one, `after` "lost" leaves the sensor unconnected and "gone"
    // deletes the window.
    std::function<void(const QString&, const QVariant&)> fRecordingWrite(const QString& after, QStringList* written)
    {
        return [this, after, written](const QString& id, const QVariant& value) {
            *written << QStringLiteral("%1 %2 %3 %4")
                            .arg(id, value.toString(), state(),
                                 bPollingPaused() ? QStringLiteral("paused") : QStringLiteral("polling"));
            if (after == QLatin1String("lost"))
                m_bConnected = false;
            else if (after == QLatin1String("gone"))
                delete this;
        };
    }

    // The family's steps, each logged; the write-back answers as the sensor stays.
    bool bOpen(const QString& fileName, bool connected, bool sensorStays)
    {
        SettingsSteps steps;
        steps.fDropEdits = [this] { oSteps << QStringLiteral("drop ") + state(); };
        steps.fApplied = [this](bool chartFilled) {
            oSteps << QStringLiteral("applied %1 %2").arg(state(), chartFilled ? "chart" : "no chart");
        };
        steps.fTaken = [this] { oSteps << QStringLiteral("taken ") + state(); };
        steps.fConnected = [connected] { return connected; };
        steps.fWriteBack = [this, sensorStays] {
            oSteps << QStringLiteral("write ") + state();
            return sensorStays;
        };
        return bOpenSettingsFile(fileName, steps);
    }

    QStringList oSteps;
    int nSent = 0;

private:
    PresentExchange m_oSensor;
};

// A family that stores its tree's entries as elements of their own: it gives the numbers as they
// stand and records what a file hands over (with the tree's value handling at the time).
class ElementWindow : public BaseWindow
{
public:
    ElementWindow()
        : BaseWindow(nullptr)
    {
    }
    QVector<QPair<QString, QString>> oTaken;

protected:
    ChartSettingsFile::Profile oSettingsProfile() override
    {
        ChartSettingsFile::Profile profile = BaseWindow::oSettingsProfile();
        profile.fEntryElements = [this] {
            return QVector<QPair<QString, QString>>{qMakePair(QStringLiteral("Low"), QString::number(value("Low"))),
                                                    qMakePair(QStringLiteral("High"), QString::number(value("High")))};
        };
        profile.fTakeEntryElements = [this](const QVector<QPair<QString, QString>>& entries) {
            oTaken = entries;
            oSteps << QStringLiteral("entries ") + state();
        };
        return profile;
    }
};

QString writeFile(const QTemporaryDir& folder, bool whole, const SensorWindowBase& window)
{
    SettingsFile file(PluginId, QString::fromStdString(window.sensor().name()));
    file.vSetPropertyTreeData(whole ? QStringLiteral("Low=40;High=60;") : QStringLiteral("Low=40;High=160;"));
    const QString path = folder.filePath(QStringLiteral("base.wts"));
    return file.bSave(nullptr, path) ? path : QString();
}

// What the window's Save Settings writes, the file chosen in a temporary folder.
QByteArray savedText(SerialSensorWindow& window)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("saved.wts"));
    PromptScript prompts;
    prompts.answerFile(path);
    window.vSaveSettings();
    QFile file(path);
    return folder.isValid() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList actionNames(const QToolBar* bar)
{
    QStringList names;
    for (const QAction* action : bar->actions())
        names << (action->isSeparator() ? QStringLiteral("|") : action->objectName());
    return names;
}

} // namespace

class TestSerialWindowBase : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The common form in the order of its tool bars; the file bar's separator on request.
    void form_data()
    {
        QTest::addColumn<bool>("separated");
        QTest::addColumn<QStringList>("fileBar");
        QTest::newRow("separated") << true
                                   << QStringList{"actionOpen_Settings", "actionSave_Settings", "|", "actionExportChartData"};
        QTest::newRow("not separated") << false
                                       << QStringList{"actionOpen_Settings", "actionSave_Settings", "actionExportChartData"};
    }
    void form()
    {
        QFETCH(bool, separated);
        BaseWindow window(nullptr);
        window.vCreateSerialForm(QSize(510, 361), true, "Export.svg", separated);
        window.vRetranslateSerialForm();
        const QList<QToolBar*> bars = window.findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly);
        QStringList barNames;
        for (const QToolBar* bar : bars)
            barNames << bar->objectName();
        QCOMPARE(barNames, (QStringList{"fileToolBar", "sensorOperationsToolbar", "chartToolbar", "connectionToolBar"}));
        QTEST(actionNames(bars.at(0)), "fileBar");
        QCOMPARE(actionNames(bars.at(1)), (QStringList{"actionDefaultSettings", "actionEnable_live_data"}));
        QCOMPARE(actionNames(bars.at(2)),
                 (QStringList{"actionClear_History", "actionPrint_chart_view", "actionExport_chart_view"}));
        QVERIFY(!bars.at(2)->isEnabled());
        QVERIFY(window.findChild<QFrame*>(QStringLiteral("frame")));
        QAction* exportData = window.findChild<QAction*>(QStringLiteral("actionExportChartData"));
        QVERIFY(!exportData->isVisible() && !exportData->isEnabled());
        QVERIFY(window.findChild<QAction*>(QStringLiteral("actionEnable_live_data"))->isCheckable());
        QCOMPARE(window.findChild<QAction*>(QStringLiteral("actionDefaultSettings"))->toolTip(),
                 QStringLiteral("Restore sensor's default settings"));
        QCOMPARE(bars.at(1)->windowTitle(), QStringLiteral("Sensor Operations Tool Bar"));
    }

    // What a family's form changes: the sensor operations tool bar's name, and the central widget
    // in a scroll area with the form's grid inside it (without: the central widget itself).
    void formOptions()
    {
        BaseWindow window(nullptr);
        BaseWindow::SerialForm form;
        form.oSize = QSize(772, 494);
        form.pcOperationsBar = "sensorOperationsToolbar1";
        form.bScrolling = true;
        window.vCreateSerialForm(form);
        QVERIFY(window.findChild<QToolBar*>(QStringLiteral("sensorOperationsToolbar1")));
        QVERIFY(!window.findChild<QToolBar*>(QStringLiteral("sensorOperationsToolbar")));
        auto* scroll = qobject_cast<QScrollArea*>(window.centralWidget());
        QVERIFY(scroll);
        QCOMPARE(scroll->objectName(), QStringLiteral("centreScroll"));
        QCOMPARE(scroll->widget()->objectName(), QStringLiteral("centralwidget"));
        QCOMPARE(window.poFormGrid(), scroll->widget()->layout());
        QCOMPARE(window.poFormGrid()->objectName(), QStringLiteral("gridLayout"));
        QVERIFY(!window.findChild<QFrame*>(QStringLiteral("frame")));

        BaseWindow plain(nullptr);
        QVERIFY(!plain.poFormGrid());
        plain.vCreateSerialForm(QSize(510, 361), true, "Export.svg", true);
        QCOMPARE(plain.centralWidget()->objectName(), QStringLiteral("centralwidget"));
        QCOMPARE(plain.poFormGrid(), plain.centralWidget()->layout());
    }

    // A family that stores its entries as elements: saved as one "property" element each, in its
    // order, in place of the parameter text; opened, every element of the file is handed over as
    // it stands (none checked against the tree, which the base leaves alone), with the tree's
    // value handlers off, before the file counts as applied.
    void entriesAsElements()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        ElementWindow window;
        window.edit("High", 70);
        const QByteArray text = savedText(window);
        QVERIFY2(text.contains("        <propertytreedata>\n"
                               "            <property id=\"Low\" value=\"10\"/>\n"
                               "            <property id=\"High\" value=\"70\"/>\n"
                               "        </propertytreedata>\n"),
                 text.constData());
        QVERIFY(!text.contains("data="));

        const QString opened = folder.filePath(QStringLiteral("opened.wts"));
        QFile other(opened);
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write(QStringLiteral("<root pluginid=\"%1\" sensorid=\"%2\"><pluginsettings><propertytreedata>"
                                   "<property id=\"High\" value=\"160\"/><property id=\"Unknown\"/>"
                                   "</propertytreedata></pluginsettings></root>")
                        .arg(PluginId, QString::fromStdString(window.sensor().name()))
                        .toUtf8());
        other.close();
        PromptScript prompts;
        QVERIFY(window.bOpen(opened, false, true));
        QVERIFY(prompts.requests.isEmpty());
        QCOMPARE(window.oSteps, (QStringList{"drop on", "entries off", "applied off no chart", "taken on"}));
        QCOMPARE(window.oTaken.size(), 2);
        QCOMPARE(window.oTaken.at(0), qMakePair(QStringLiteral("High"), QStringLiteral("160")));
        QCOMPARE(window.oTaken.at(1).first, QStringLiteral("Unknown"));
        QVERIFY(window.oTaken.at(1).second.isNull());
        QCOMPARE(window.value("High"), 70);
    }

    // The setup a family starts from: no progress of its own, the family's poll and misses, a
    // factory reset read back after its pause, framed as "0R".
    void sessionSetup()
    {
        BaseWindow window(nullptr);
        const BaseWindow::SessionSetup setup = window.oSessionSetup(20, 3, 500);
        QCOMPARE(setup.oPolicy.oConnect.nReadProgressLength, 0);
        QCOMPARE(setup.oPolicy.oConnect.nWriteProgressLength, 0);
        QCOMPARE(setup.oPolicy.oTiming.nPollIntervalMs, 20);
        QCOMPARE(setup.oPolicy.oTiming.nPollMisses, 3);
        QVERIFY(setup.oPolicy.oTiming.bCheckWhenMissed);
        QCOMPARE(setup.oPolicy.oTiming.nResetReadPauseMs, 500);
        QVERIFY(setup.oPolicy.oTiming.bResetReadBackWhenDone);
        QVERIFY(setup.oCommands.fIdentity && setup.oHooks.fShowOnline && setup.oHooks.fConnectionTitle);
        AsciiRequest request;
        QVERIFY(!setup.oCommands.fCommand(SessionExchange::Command::DeviceReset, &request));
        QVERIFY(setup.oCommands.fCommand(SessionExchange::Command::FactoryReset, &request));
        QCOMPARE(request.frame(), AsciiRequest::oFramed("0R", "/(.*)\\.").frame());
        QCOMPARE(request.pattern(), std::string("/(.*)\\."));
        QCOMPARE(setup.oHooks.fConnectionTitle(), QStringLiteral("Connecting to sensor..."));
        // The identity rule keeps no version digit: an answer of another sensor is told as such.
        QCOMPARE(setup.oCommands.fIdentity(AsciiAnswer()), SessionExchange::Identity::Other);
    }

    // The title of a found sensor: its firmware behind the prefix, a firmware of 0 too unless the
    // family leaves an unknown one out.
    void connectedTitle_data()
    {
        QTest::addColumn<int>("firmware");
        QTest::addColumn<bool>("onlyKnown");
        QTest::addColumn<QString>("shown");  // between the name and the port
        QTest::newRow("firmware") << 7 << false << QStringLiteral(" fw: 7");
        QTest::newRow("firmware 0") << 0 << false << QStringLiteral(" fw: 0");
        QTest::newRow("known firmware") << 7 << true << QStringLiteral(" fw: 7");
        QTest::newRow("unknown firmware") << 0 << true << QString();
    }
    void connectedTitle()
    {
        QFETCH(int, firmware);
        QFETCH(bool, onlyKnown);
        QFETCH(QString, shown);
        BaseWindow window(nullptr);
        window.updateComPortList({QStringLiteral("ttyS7")});
        window.findChild<QComboBox*>(QStringLiteral("portSelection"))->setCurrentIndex(2);
        window.vSetFirmwareTitleOnlyWhenKnown(onlyKnown);
        window.vShowConnectedTitle(true, firmware);
        const QString name = QString::fromStdString(window.sensor().name());
        QCOMPARE(window.windowTitle(), name + shown + QStringLiteral(" (ttyS7)"));
        window.vShowConnectedTitle(false);
        QCOMPARE(window.windowTitle(), name + QStringLiteral(" (ttyS7)"));
    }

    // The window-state file: the plug-in's unless the family names its own, which alone is
    // written when the window goes.
    void stateFile()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString own = folder.filePath(QStringLiteral("family.ini"));
        const QString plugin = SerialSensorWindow::oStateFilePath(PluginId);
        QFile::remove(plugin);
        {
            BaseWindow window(nullptr);
            QCOMPARE(window.oWindowStateFile(), plugin);
            window.vSetStateFilePath(own);
            QCOMPARE(window.oWindowStateFile(), own);
        }
        QVERIFY(QSettings(own, QSettings::IniFormat).contains(QStringLiteral("SensorWindow/state")));
        QVERIFY(!QFile::exists(plugin));
        {
            BaseWindow window(nullptr);
        }
        QVERIFY(QSettings(plugin, QSettings::IniFormat).contains(QStringLiteral("SensorWindow/geometry")));
        // The file is this test's own: not in the home of the user, which another run of the same
        // test (a second clone, say) would write at the same time.
        const QString build = QDir::cleanPath(qEnvironmentVariable("KALVIO_BIN_DIR") + QStringLiteral("/.."));
        QVERIFY2(QDir::cleanPath(plugin).startsWith(build + QLatin1Char('/')), qPrintable(plugin));
    }

    // Write-all of a family: every number of the tree handed over once in tree order (the text
    // holds no setting), the tree's value handling off and the status poll resting meanwhile,
    // both as before afterwards; a write that leaves the sensor unconnected ends the run and the
    // session's connection; a window that goes during a write is not touched again.
    void writeEverySetting_data()
    {
        QTest::addColumn<QString>("after");  // what the first write does: "", "lost", "gone"
        QTest::addColumn<QStringList>("written");
        QTest::newRow("connected throughout") << "" << QStringList{"Low 10 off paused", "High 10 off paused"};
        QTest::newRow("sensor lost at the first") << "lost" << QStringList{"Low 10 off paused"};
        QTest::newRow("window gone at the first") << "gone" << QStringList{"Low 10 off paused"};
    }
    void writeEverySetting()
    {
        QFETCH(QString, after);
        BaseWindow* window = BaseWindow::poWithSession();
        QPointer<BaseWindow> alive(window);
        window->vSetConnected(true);
        QCOMPARE(window->oSettingIds(), (QStringList{"Low", "High"}));
        QStringList written;
        const bool stayed = window->bWriteEverySetting(window->fRecordingWrite(after, &written));
        QTEST(written, "written");
        QCOMPARE(stayed, after != QLatin1String("gone"));
        QCOMPARE(bool(alive), stayed);
        if (!alive)
            return;
        QCOMPARE(window->state(), QStringLiteral("on"));
        QVERIFY(!window->bPollingPaused());
        // The sensor lost at a write takes the session offline.
        QCOMPARE(window->bSessionOnline(), after.isEmpty());
        delete window;
    }

    // The send delay's end: each edit waiting handed over once with its last value, in the order
    // the edits were first made, the status poll resting meanwhile and the tree's value handling
    // as it was (on); a sensor lost at a write leaves the rest to the family's write step; a
    // window that goes during a write is not touched again; without a connected sensor nothing
    // is written. Either way the edits are taken: a second end of the delay writes nothing.
    void writePendingChanges_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("after");  // what the first write does: "", "lost", "gone"
        QTest::addColumn<QStringList>("written");
        const QStringList both{"High 70 on paused", "Low 30 on paused"};
        QTest::newRow("connected throughout") << true << "" << both;
        QTest::newRow("sensor lost at the first") << true << "lost" << both;
        QTest::newRow("window gone at the first") << true << "gone" << QStringList{"High 70 on paused"};
        QTest::newRow("not connected") << false << "" << QStringList();
    }
    void writePendingChanges()
    {
        QFETCH(bool, connected);
        QFETCH(QString, after);
        BaseWindow* window = BaseWindow::poWithSession();
        QPointer<BaseWindow> alive(window);
        window->vSetConnected(connected);
        window->edit("High", 50);
        window->edit("Low", 30);
        window->edit("High", 70);
        window->poSendDelayTimer()->stop();
        QStringList written;
        const auto write = window->fRecordingWrite(after, &written);
        const bool stayed = window->bWritePendingChanges(write);
        QTEST(written, "written");
        QCOMPARE(stayed, after != QLatin1String("gone"));
        QCOMPARE(bool(alive), stayed);
        if (!alive)
            return;
        QVERIFY(!window->bPollingPaused());
        QCOMPARE(window->state(), QStringLiteral("on"));
        window->vSetConnected(true);
        written.clear();
        QVERIFY(window->bWritePendingChanges(write));
        QVERIFY(written.isEmpty());
        delete window;
    }

    // Opening a file: the family's steps in order, the handlers off only while the file goes in;
    // the write-back only for a connected sensor of a window that stayed online, its answer in
    // the result.
    void openSteps_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<bool>("connected");   // the family's own connected flag
        QTest::addColumn<bool>("stays");       // the sensor after the write-back
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("result");
        const QStringList loaded{"drop on", "applied off no chart", "taken on"};
        QTest::newRow("offline") << false << true << false << true << loaded << true;
        QTest::newRow("online, not connected: not written") << true << true << false << true << loaded << true;
        QTest::newRow("connected: written") << true << true << true << true << (loaded + QStringList{"write on"}) << true;
        QTest::newRow("connected, sensor lost meanwhile") << true << true << true << false
                                                          << (loaded + QStringList{"write on"}) << false;
        QTest::newRow("connected, in part: nothing taken") << true << false << true << true << QStringList() << false;
        QTest::newRow("offline, in part: what fits, not complete") << false << false << false << true << loaded << false;
    }
    void openSteps()
    {
        QFETCH(bool, online);
        QFETCH(bool, whole);
        QFETCH(bool, connected);
        QFETCH(bool, stays);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        FakeChannel channel([](const std::string&) { return std::string(); });
        BaseWindow window(online ? &channel : nullptr);
        const QString path = writeFile(folder, whole, window);
        QVERIFY(!path.isEmpty());
        PromptScript prompts;
        if (online)
            prompts.answerButton(QMessageBox::Ok);  // "Loaded settings will override the current project"
        prompts.answerButton(QMessageBox::Ok);      // a file that loads in part is told
        window.edit("Low", 90);
        QVERIFY(window.poSendDelayTimer()->isActive());
        QTEST(window.bOpen(path, connected, stays), "result");
        QTEST(window.oSteps, "steps");
        QVERIFY(window.isTreeDataHandling());
        // The edit that waited never goes out once the file was taken; a file refused changes
        // nothing, the edit goes its way.
        const bool taken = !window.oSteps.isEmpty();
        QCOMPARE(window.poSendDelayTimer()->isActive(), !taken);
        window.sendDelayValue();
        QCOMPARE(window.nSent, taken ? 0 : 1);
    }

    // A file not opened (none chosen) runs no step of the family and changes nothing.
    void noFileNoSteps()
    {
        BaseWindow window(nullptr);
        PromptScript prompts;
        prompts.answers.append(Utils::Prompt::Answer());
        QVERIFY(!window.bOpen(QString(), true, true));
        QVERIFY(window.oSteps.isEmpty());
        QCOMPARE(window.value("Low"), 10);
        QVERIFY(window.isTreeDataHandling());
    }

    // "Offline" chosen in the port list of a connected window: the family's offline state ends
    // with the one of every serial window. The sensor is no longer connected by the time the live
    // data goes off (so its switch-off sends nothing), the connection state shows it, the sensor
    // operations are disabled and the title loses firmware and baud rate.
    void offlineChosen()
    {
        std::unique_ptr<BaseWindow> window(BaseWindow::poWithSession());
        window->vCreateStatusBar(false);
        window->updateComPortList({QStringLiteral("ttyS7")});
        auto* ports = window->findChild<QComboBox*>(QStringLiteral("portSelection"));
        auto* live = window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"));
        auto* operations = window->findChild<QToolBar*>(QStringLiteral("sensorOperationsToolbar"));
        auto* status = window->findChild<Utils::ConnectionStatus*>();
        QVERIFY(ports && live && operations && status);
        ports->setCurrentIndex(2);
        window->vSetConnected(true);
        live->setChecked(true);
        status->setConnected(true);
        operations->setEnabled(true);
        window->vShowConnectedTitle(true, 7);
        const QString name = QString::fromStdString(window->sensor().name());
        QCOMPARE(window->windowTitle(), name + QStringLiteral(" fw: 7 (ttyS7)"));
        QStringList switched;
        QObject::connect(live, &QAction::toggled, window.get(), [&](bool on) {
            switched << QStringLiteral("%1 %2").arg(on ? "on" : "off", window->bConnected() ? "connected" : "not connected");
        });

        QTest::keyClick(ports, Qt::Key_Home);
        QCOMPARE(ports->currentIndex(), 0);
        QCOMPARE(switched, QStringList{"off not connected"});
        QVERIFY(!window->bConnected());
        QVERIFY(!live->isChecked());
        QVERIFY(!status->isConnected());
        QVERIFY(!operations->isEnabled());
        QCOMPARE(window->windowTitle(), name + QStringLiteral(" (Offline)"));
    }

    // Saved: the numbers of the tree, not its texts.
    void savedKinds()
    {
        BaseWindow window(nullptr);
        window.edit("High", 70);
        const QByteArray text = savedText(window);
        QVERIFY2(text.contains("High=70;"), text.constData());
        QVERIFY(text.contains("Low=10;"));
        QVERIFY(!text.contains("Note"));
        QVERIFY(text.contains(PluginId.toLatin1()));
    }
};

QTEST_MAIN(TestSerialWindowBase)
#include "tst_serial_window_base.moc"
