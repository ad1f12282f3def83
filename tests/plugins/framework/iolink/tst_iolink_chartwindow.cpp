// The IO-Link chart window layer through the test family's chart window, against the simulated
// IO-Link master on a pseudo-terminal: the real direction dialog offers "PC -> Sensor" and its
// choice either writes the tree to the device or reads every parameter from it; a sensor that
// falls silent (while polled, while read) takes the window offline once, with one message; the
// user's "Offline" disconnects.
#include "PromptScript.h"
#include "ScreenClick.h"
#include "SensorWindowBench.h"
#include "TestfamilyChartWindow.h"

#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/iolink/IoLinkFrame.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/iolink/IoLinkExchange.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/settingsfile/ChartSettingsFile.h"
#include "utils/print/PlotDocument.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

using CorvelSensorPlugin::Core::DeviceSession;
using CorvelSensorPlugin::Core::IoLinkChartWindow;
using CorvelSensorPlugin::Core::IoLinkFrame;
using CorvelSensorPlugin::Core::PropertyAccess;
using CorvelSensorPlugin::Core::SensorWindowBase;
using CorvelSensorPlugin::Core::TestfamilyChartWindow;

namespace {

// The test family's window with the kit's hooks of the send path, of the write frames and of
// settings files: each call logged, the frames built as the test says.
class HookWindow : public TestfamilyChartWindow
{
public:
    enum class Frames { Kit, OwnLayout, Refusing, Record, Nothing };

    HookWindow(const Morlix::SensorBasic& sensor, const Policy& policy)
        : TestfamilyChartWindow(sensor, policy)
    {
    }
    Frames eFrames = Frames::Kit;
    bool bTakeEdits = false;
    QStringList oLog;
    using IoLinkChartWindow::m_nBulkRuns;

protected:
    std::string oWriteFrame(QtProperty* property, const QVariant& value, const IoLinkFrame::Address& address,
                            QString* error) override
    {
        switch (eFrames) {
        case Frames::Kit:
            return TestfamilyChartWindow::oWriteFrame(property, value, address, error);
        case Frames::OwnLayout:
            // The number one higher than the tree's.
            return oNumberFrame(property, value, address, error,
                                [](const IoLinkFrame::Address& to, qint64 number, QString* why) {
                                    return IoLinkFrame::oWriteParameter(to, number + 1, why);
                                });
        case Frames::Refusing:
            return oNumberFrame(property, value, address, error,
                                [](const IoLinkFrame::Address&, qint64, QString* why) {
                                    *why = QStringLiteral("not in this layout");
                                    return std::string();
                                });
        case Frames::Record:
            return oRecordFrame(address, QByteArray::fromHex("0041"));
        case Frames::Nothing:
            return oRecordFrame(address, QByteArray());
        }
        return std::string();
    }
    void vBeforePendingWrites(const Changes& changes) override { oLog << QStringLiteral("before ") + ids(changes); }
    bool bTakesPendingChanges(const Changes& changes) override
    {
        oLog << QStringLiteral("takes ") + ids(changes);
        return bTakeEdits;
    }
    CorvelSensorPlugin::Core::IoLinkParameters::Outcome eWritePendingChange(QtProperty* property,
                                                                            const QVariant& value) override
    {
        const auto outcome = TestfamilyChartWindow::eWritePendingChange(property, value);
        oLog << QStringLiteral("write %1 %2").arg(property->propertyId()).arg(int(outcome));
        return outcome;
    }
    void vAfterPendingWrites(const Changes& changes) override { oLog << QStringLiteral("after ") + ids(changes); }
    void vApplyLoadedRules() override { oLog << QStringLiteral("loaded rules"); }
    void vAfterWriteAll() override
    {
        oLog << QStringLiteral("write-all, live data %1").arg(int(form()->actionEnable_live_data->isChecked()));
    }

private:
    static QString ids(const Changes& changes)
    {
        QStringList names;
        for (const auto& change : changes)
            names << change.first->propertyId();
        return names.join(QLatin1Char(','));
    }
};

// The window on the simulated test family sensor (tools/sim/devices/iolink-testfamily.json:
// "SwitchPoint" 50, "OutputMode" 1, "Inverted" true).
struct Bench : SensorWindowBench<TestfamilyChartWindow>
{
    bool bStart(const IoLinkChartWindow::Policy& policy = TestfamilyChartWindow::oTestfamilyPolicy())
    {
        return SensorWindowBench::bStart(QStringLiteral("kalvio-sim-iolink"), QStringLiteral("iolink-testfamily.json"),
                                         {}, [policy] {
                                             Morlix::SensorBasic sensor;
                                             sensor.setName("TF-100");
                                             return new TestfamilyChartWindow(sensor, policy);
                                         });
    }
    // The port picked in the window's port selection, as a user picks it.
    void vPickPort(int index)
    {
        window->data()->poPortCombo->setCurrentIndex(index);
        window->actionConnectSensor(index);
    }
    // Started and connected "Sensor -> PC" through the direction dialog, with the live data
    // answered at least once.
    bool bConnected(PromptScript* prompts,
                    const IoLinkChartWindow::Policy& policy = TestfamilyChartWindow::oTestfamilyPolicy())
    {
        if (!bStart(policy))
            return false;
        prompts->answerDialog(QStringLiteral("connectionSwitchingDialog"), QStringLiteral("sensorToPc"));
        vPickPort(2);
        return window->isOnline() && bRunUntil([this]() { return window->nAnswers() > 0; }, 10000);
    }
    // Reads of a parameter's index the simulator took.
    int reads(const QString& index)
    {
        const QRegularExpression read(QStringLiteral("^RX 05 .. 26 %1 00 00 ").arg(index));
        return process.oLines(QStringLiteral("RX ")).filter(read).size();
    }
    QVariant value(const char* id) const { return PropertyAccess(window.get()).oValue(property(id)); }
    // A value put into the tree without the value handlers (no edit is scheduled).
    void vSet(const char* id, const QVariant& value)
    {
        window->enableTreeDataHandling(false);
        PropertyAccess(window.get()).vSetValue(property(id), value);
        window->enableTreeDataHandling(true);
    }
    // Started with the hook window and connected "Sensor -> PC", in write mode.
    HookWindow* poConnectedHooks(PromptScript* prompts, const IoLinkChartWindow::Policy& policy)
    {
        if (!SensorWindowBench::bStart(QStringLiteral("kalvio-sim-iolink"), QStringLiteral("iolink-testfamily.json"),
                                       {}, [policy] {
                                           Morlix::SensorBasic sensor;
                                           sensor.setName("TF-100");
                                           return new HookWindow(sensor, policy);
                                       }))
            return nullptr;
        prompts->answerDialog(QStringLiteral("connectionSwitchingDialog"), QStringLiteral("sensorToPc"));
        vPickPort(2);
        if (!window->isOnline() || !bRunUntil([this]() { return window->nAnswers() > 0; }, 10000))
            return nullptr;
        window->form()->actionRead->setChecked(false);
        window->form()->actionWritePermanent->setChecked(true);
        return static_cast<HookWindow*>(window.get());
    }
    // Parameter writes the simulator took, as frames.
    QStringList writes()
    {
        QStringList frames;
        for (const QString& line : process.oLines(QStringLiteral("RX "))) {
            const QStringList octets = line.mid(3).split(QLatin1Char(' '));
            if (line.endsWith(QLatin1String(" OK")) && octets.size() > 3 && octets.at(2) == QLatin1String("24"))
                frames << line.mid(3, line.size() - 6);
        }
        return frames;
    }
};

// The test family's window identifying its sensor by the product name, once.
class IdentifyingWindow : public TestfamilyChartWindow
{
public:
    explicit IdentifyingWindow(const Morlix::SensorBasic& sensor)
        : TestfamilyChartWindow(sensor, oPolicy())
    {
    }

protected:
    bool bIdentifySensor() override
    {
        const CorvelSensorPlugin::Core::IoLinkAnswer::Fetched fetched = oReadProductName();
        return fetched.bOk() && CorvelSensorPlugin::Core::IoLinkAnswer::oText(fetched.oValue).startsWith("TF");
    }

private:
    static Policy oPolicy()
    {
        Policy policy = oTestfamilyPolicy();
        policy.oConnect.nIdentifyAttempts = 1;
        return policy;
    }
};

// The test family's window counting its identifications, with the policy's flags for what
// follows printing and "PC -> Sensor".
class CountingWindow : public TestfamilyChartWindow
{
public:
    CountingWindow(const Morlix::SensorBasic& sensor, bool identifiesAfterPrinting, bool readsBack)
        : TestfamilyChartWindow(sensor, oPolicy(identifiesAfterPrinting, readsBack))
    {
    }
    int nIdentifications() const { return m_nIdentifications; }

protected:
    bool bIdentifySensor() override
    {
        ++m_nIdentifications;
        return true;
    }

private:
    static Policy oPolicy(bool identifiesAfterPrinting, bool readsBack)
    {
        Policy policy = oTestfamilyPolicy();
        policy.oShell.bIdentifiesAfterPrinting = identifiesAfterPrinting;
        policy.oConnect.bReadBackAfterPcToSensor = readsBack;
        return policy;
    }
    int m_nIdentifications = 0;
};

// The test family's window with ids that write-all writes last.
class OrderedWindow : public TestfamilyChartWindow
{
public:
    OrderedWindow(const Morlix::SensorBasic& sensor, const QStringList& last)
        : TestfamilyChartWindow(sensor)
        , m_oLast(last)
    {
    }
    QStringList oWrittenLast() const override { return m_oLast; }

private:
    QStringList m_oLast;
};

QString spaced(const std::string& frame)
{
    return QString::fromLatin1(QByteArray::fromStdString(frame).toHex(' ').toUpper());
}

// The warnings shown, by their texts.
QStringList warnings(const PromptScript& prompts)
{
    QStringList texts;
    for (const Utils::Prompt::Request& request : prompts.requests) {
        if (request.icon == QMessageBox::Warning)
            texts << request.text;
    }
    return texts;
}

} // namespace

class tst_iolink_chartwindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
    }

    // The direction dialog as a new user meets it: both directions offered. "Sensor -> PC" reads
    // every parameter and writes nothing; "PC -> Sensor" (after the OK to overwrite) writes the
    // tree, which the device then holds; either way the live data runs afterwards.
    void directions_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("switchPoint");
        QTest::addColumn<bool>("inverted");
        QTest::addColumn<bool>("writesTree");
        QTest::newRow("sensor to pc") << "sensorToPc" << 50 << true << false;
        QTest::newRow("pc to sensor") << "pcToSensor" << 42 << false << true;
    }
    void directions()
    {
        QFETCH(QString, button);
        QFETCH(int, switchPoint);
        QFETCH(bool, inverted);
        QFETCH(bool, writesTree);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vSet("SwitchPoint", 42);
        bench.vSet("Inverted", false);

        prompts.answerDialog(QStringLiteral("connectionSwitchingDialog"), button);
        prompts.answerButton(QMessageBox::Ok);  // "Sensor settings will be overwritten ..."
        bench.vPickPort(2);

        QCOMPARE(prompts.dialogButtons.size(), 1);
        QVERIFY(prompts.dialogButtons.first().contains(QStringLiteral("pcToSensor")));
        QVERIFY(prompts.dialogButtons.first().contains(QStringLiteral("sensorToPc")));
        QVERIFY(bench.window->isOnline());
        QVERIFY2(warnings(prompts).isEmpty(), qPrintable(warnings(prompts).join(QLatin1Char('|'))));
        if (writesTree) {
            // The question before the overwrite: an information box titled "Kalvio".
            const Utils::Prompt::Request& asked = prompts.requests.first();
            QCOMPARE(asked.text, QStringLiteral("Sensor settings will be overwritten with the ones from PC"));
            QCOMPARE(asked.title, QStringLiteral("Kalvio"));
            QCOMPARE(asked.icon, QMessageBox::Information);
        }
        QCOMPARE(bench.value("SwitchPoint").toInt(), switchPoint);
        QCOMPARE(bench.value("Inverted").toBool(), inverted);
        // The identification text is read after the connect either way.
        QCOMPARE(bench.value("SerialNumberReadOnly").toString(), QString("TF-007"));
        const QString switchPointWrite = QStringLiteral("07 7C 24 41 00 01 00 2A");
        QCOMPARE(bench.writes().contains(switchPointWrite), writesTree);
        if (writesTree) {
            // The device holds what was written: read back into a changed tree.
            bench.vSet("SwitchPoint", 7);
            QVERIFY(bench.window->bReadParameter(QStringLiteral("SwitchPoint"), false));
            QCOMPARE(bench.value("SwitchPoint").toInt(), 42);
        }
        QVERIFY(bench.bRunUntil([&]() { return bench.window->nAnswers() > 2; }, 10000));
        QVERIFY(bench.window->form()->sensorOperationsToolbar->isEnabled());
    }

    // "PC -> Sensor" writes the tree; a policy that reads back then reads every parameter after
    // the last write. Printing on a connected window identifies the sensor once more, unless the
    // shell variant says otherwise.
    void readBackAndPrinting_data()
    {
        QTest::addColumn<bool>("flags");
        QTest::newRow("kit") << false;
        QTest::newRow("read back, no identification after printing") << true;
    }
    void readBackAndPrinting()
    {
        QFETCH(bool, flags);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.SensorWindowBench::bStart(QStringLiteral("kalvio-sim-iolink"),
                                                QStringLiteral("iolink-testfamily.json"), {}, [flags] {
                                                    Morlix::SensorBasic sensor;
                                                    sensor.setName("TF-100");
                                                    return new CountingWindow(sensor, !flags, flags);
                                                }));
        auto* window = static_cast<CountingWindow*>(bench.window.get());
        prompts.answerDialog(QStringLiteral("connectionSwitchingDialog"), QStringLiteral("pcToSensor"));
        prompts.answerButton(QMessageBox::Ok);  // "Sensor settings will be overwritten ..."
        bench.vPickPort(2);
        QVERIFY(window->isOnline());
        const QStringList lines = bench.process.oLines(QStringLiteral("RX "));
        int lastWrite = -1;
        for (int i = 0; i < lines.size(); ++i) {
            if (lines.at(i).mid(3).split(QLatin1Char(' ')).value(2) == QLatin1String("24"))
                lastWrite = i;
        }
        QVERIFY(lastWrite >= 0);
        const QString switchPointRead = spaced(IoLinkFrame::oReadParameter(65, 1));
        QCOMPARE(!lines.mid(lastWrite).filter(switchPointRead).isEmpty(), flags);
        QVERIFY(bench.bRunUntil([&]() { return window->nAnswers() > 0; }, 10000));
        const int identified = window->nIdentifications();
        Utils::PlotDocument::setPrintDialogHandler([](QPrinter*) { return false; });
        window->vPrintDocument();
        Utils::PlotDocument::setPrintDialogHandler(nullptr);
        QCOMPARE(window->nIdentifications(), identified + (flags ? 0 : 1));
        QVERIFY(window->isOnline());
    }

    // Write-all writes the ids the window names last after all the others, in that order; an
    // id write-all does not write stays out.
    void writtenLast_data()
    {
        QTest::addColumn<QStringList>("last");
        QTest::addColumn<QStringList>("tail");  // index and sub-index of the last writes
        QTest::newRow("one id") << QStringList{"OutputMode"} << QStringList{"40 00"};
        QTest::newRow("two ids, in their order")
            << QStringList{"SwitchPoint", "OutputMode"} << QStringList{"41 00", "40 00"};
        QTest::newRow("an id not written") << QStringList{"Hysteresis", "SerialNumberReadOnly"}
                                           << QStringList{"43 00"};
    }
    void writtenLast()
    {
        QFETCH(QStringList, last);
        QFETCH(QStringList, tail);
        PromptScript prompts;
        SensorWindowBench<OrderedWindow> bench;
        QVERIFY(bench.bStart(QStringLiteral("kalvio-sim-iolink"), QStringLiteral("iolink-testfamily.json"), {},
                             [last] {
                                 Morlix::SensorBasic sensor;
                                 sensor.setName("TF-100");
                                 return new OrderedWindow(sensor, last);
                             }));
        prompts.answerDialog(QStringLiteral("connectionSwitchingDialog"), QStringLiteral("sensorToPc"));
        bench.window->data()->poPortCombo->setCurrentIndex(2);
        bench.window->actionConnectSensor(2);
        QVERIFY(bench.window->isOnline());
        const int from = bench.nFramesReceived();
        bench.window->writeAllSettings();
        QStringList indexes;
        for (const QString& frame : bench.framesReceived(from)) {
            if (frame.section(QLatin1Char(' '), 1, 1) == QLatin1String("24"))
                indexes << frame.section(QLatin1Char(' '), 2, 3);
        }
        QVERIFY(indexes.size() > tail.size());
        QCOMPARE(indexes.mid(indexes.size() - tail.size()), tail);
        QCOMPARE(indexes.count(tail.last()), 1);
    }

    // The sensor falls silent while polled, while every parameter is read (the toolbar's read
    // action) or written (its write action): one message, one offline transition, the port
    // selection back at "Offline", no more polls, the live data off.
    void sensorFallsSilent_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<bool>("readAll");
        QTest::addColumn<bool>("writeAll");
        QTest::newRow("polled") << QByteArray("silent 1") << false << false;
        QTest::newRow("read all") << QByteArray("silentafter 6") << true << false;
        QTest::newRow("write all") << QByteArray("silentafter 6") << false << true;
    }
    void sensorFallsSilent()
    {
        QFETCH(QByteArray, command);
        QFETCH(bool, readAll);
        QFETCH(bool, writeAll);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bConnected(&prompts));
        QSignalSpy selected(bench.window.get(), &SensorWindowBase::vComPortSelected);

        QVERIFY(bench.bCommand(command));
        if (readAll)
            bench.window->form()->actionRead->trigger();
        if (writeAll) {
            bench.window->form()->actionWritePermanent->setChecked(false);
            bench.window->form()->actionWritePermanent->trigger();
        }
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->isOnline(); }, 15000));
        const int answers = bench.window->nAnswers();
        // Time for a second transition or more polls, were there any.
        QTest::qWait(300);
        QCOMPARE(warnings(prompts).size(), 1);
        QCOMPARE(prompts.requests.last().title, QString("Connecting to sensor"));
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.first().first().toString(), QString());
        QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 0);
        QVERIFY(!bench.window->form()->sensorOperationsToolbar->isEnabled());
        QVERIFY(!bench.window->form()->actionEnable_live_data->isChecked());
        QCOMPARE(bench.window->nAnswers(), answers);
    }

    // The connect's first step, the master's connection check at its default rate: one answered
    // check goes on to the identification; a silent master is asked at most the policy's five
    // times (fewer when the channel gives up first), then the window warns once and stays offline.
    void connectionCheck_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<int>("checks");
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("warning");
        QTest::newRow("answered at once") << QByteArray() << 1 << true << QString();
        // Nothing answered: a silent sensor, never called another one.
        QTest::newRow("silent master") << QByteArray("silent 1") << 5 << false << DeviceSession::oSilentText();
    }
    void connectionCheck()
    {
        QFETCH(QByteArray, command);
        QFETCH(int, checks);
        QFETCH(bool, online);
        QFETCH(QString, warning);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        if (!command.isEmpty())
            QVERIFY(bench.bCommand(command));
        prompts.answerDialog(QStringLiteral("connectionSwitchingDialog"), QStringLiteral("sensorToPc"));
        bench.vPickPort(2);
        QCOMPARE(bench.window->isOnline(), online);
        QCOMPARE(warnings(prompts), online ? QStringList() : QStringList{warning});
        // The leading run of connection checks in the master's log.
        const QString check = spaced(CorvelSensorPlugin::Core::IoLinkExchange::oConnectionCheckFrame());
        int leading = 0;
        for (const QString& line : bench.process.oLines(QStringLiteral("RX "))) {
            if (!line.startsWith(QStringLiteral("RX ") + check + QLatin1Char(' ')))
                break;
            ++leading;
        }
        QVERIFY2(leading >= 1 && leading <= checks, qPrintable(QString::number(leading)));
        if (online)
            QCOMPARE(leading, checks);
    }

    // A connect that finds no sensor of the window: "does not match" only when another sensor
    // answered; when nothing answered behind the master, the sensor did not answer.
    void unmatchedSensor_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QString>("warning");
        QTest::newRow("another sensor") << QStringList{"--set", "18:0=58592D31323334"} << QByteArray()
                                        << DeviceSession::oNoMatchText();
        QTest::newRow("the master answers, the sensor does not")
            << QStringList() << QByteArray("silentafter 1") << DeviceSession::oSilentText();
    }
    void unmatchedSensor()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, command);
        QFETCH(QString, warning);
        PromptScript prompts;
        Bench bench;
        bench.oSimArguments = arguments;
        QVERIFY(bench.SensorWindowBench::bStart(QStringLiteral("kalvio-sim-iolink"),
                                                QStringLiteral("iolink-testfamily.json"), {}, [] {
                                                    Morlix::SensorBasic sensor;
                                                    sensor.setName("TF-100");
                                                    return new IdentifyingWindow(sensor);
                                                }));
        if (!command.isEmpty())
            QVERIFY(bench.bCommand(command));
        prompts.answerDialog(QStringLiteral("connectionSwitchingDialog"), QStringLiteral("sensorToPc"));
        bench.vPickPort(2);
        QVERIFY(!bench.window->isOnline());
        QCOMPARE(warnings(prompts), QStringList{warning});
        QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 0);
    }

    // "Offline" in the port selection: offline once, without a message; the polls stop.
    void userGoesOffline()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bConnected(&prompts));
        QSignalSpy selected(bench.window.get(), &SensorWindowBase::vComPortSelected);

        bench.vPickPort(0);
        QVERIFY(!bench.window->isOnline());
        const int answers = bench.window->nAnswers();
        QTest::qWait(300);
        QCOMPARE(selected.count(), 1);
        QVERIFY2(warnings(prompts).isEmpty(), qPrintable(warnings(prompts).join(QLatin1Char('|'))));
        QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 0);
        QVERIFY(!bench.window->form()->sensorOperationsToolbar->isEnabled());
        QCOMPARE(bench.window->nAnswers(), answers);
    }

    // A family's own connect phase: the end of the progress dialog starts the live data (action checked, tool bar on); a phase ended before the
    // dialog's end leaves the live data off.
    void connectPhaseOfAFamily_data()
    {
        QTest::addColumn<bool>("endedBefore");
        QTest::newRow("ends with the dialog") << false;
        QTest::newRow("ended before the dialog") << true;
    }

    void connectPhaseOfAFamily()
    {
        QFETCH(bool, endedBefore);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bConnected(&prompts));
        QAction* live = bench.window->form()->actionEnable_live_data;
        live->setChecked(false);
        bench.window->actionEnableLiveData();
        bench.window->vSetConnectPhase(true);
        QVERIFY(bench.window->bConnectPhase());
        live->setChecked(true);
        bench.window->actionEnableLiveData();
        bench.window->vShowProgress(100);
        const int answers = bench.window->nAnswers();
        if (endedBefore) {
            bench.window->vSetConnectPhase(false);
            live->setChecked(false);
            bench.window->actionEnableLiveData();
        }
        QVERIFY(Bench::bRunUntil([&]() { return !bench.window->bProgressShown(); }, 10000));
        QVERIFY(!bench.window->bConnectPhase());
        QCOMPARE(live->isChecked(), !endedBefore);
        if (!endedBefore) {
            QVERIFY(bench.window->form()->chartToolbar->isEnabled());
            QVERIFY(Bench::bRunUntil([&]() { return bench.window->nAnswers() > answers; }, 10000));
        }
        QVERIFY2(warnings(prompts).isEmpty(), qPrintable(warnings(prompts).join(QLatin1Char('|'))));
    }

    // A finished text edit: a text other than the tags goes to the sensor through its own address
    // where the family writes such texts, and the tree's current text property takes the edit
    // when none is selected where the family says so.
    void textEditOfAddressedText_data()
    {
        QTest::addColumn<bool>("writesTexts");
        QTest::addColumn<bool>("onCurrent");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("written");
        QTest::newRow("written through its address") << true << true << "V2.5" << true;
        QTest::newRow("kept in the tree") << false << true << "V2.5" << false;
        QTest::newRow("nothing selected") << true << false << "1.0" << false;
    }
    void textEditOfAddressedText()
    {
        QFETCH(bool, writesTexts);
        QFETCH(bool, onCurrent);
        QFETCH(QString, shown);
        QFETCH(bool, written);
        IoLinkChartWindow::Policy policy = TestfamilyChartWindow::oTestfamilyPolicy();
        policy.oWrite.bWritesAddressedTexts = writesTexts;
        policy.oWrite.bTextEditOnCurrentProperty = onCurrent;
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bConnected(&prompts, policy));
        QCOMPARE(bench.value("FirmwareRevision").toString(), QString("1.0"));
        bench.window->data()->poCurrentProperty = bench.property("FirmwareRevision");
        bench.window->textEdited(QStringLiteral("V2.5"));
        bench.window->vTextEditFinished();
        QCOMPARE(bench.value("FirmwareRevision").toString(), shown);
        // Index 23 (two bytes), sub-index 0, the text zero-filled to the parameter's 16 bytes.
        const QStringList texts = bench.writes().filter(QRegularExpression(QStringLiteral("^.. .. 24 17 00 00 56 32 2E 35")));
        QCOMPARE(texts.size(), written ? 1 : 0);
        QVERIFY2(warnings(prompts).isEmpty(), qPrintable(warnings(prompts).join(QLatin1Char('|'))));
    }

    // A read-all of a family that reads failed parameters again: "PasswordChange" (index 90),
    // which the device answers with an error code, is read once more at the end; otherwise once.
    // The same for the identification texts read after the connect.
    void failedReadReadAgain_data()
    {
        QTest::addColumn<bool>("reread");
        QTest::addColumn<bool>("identification");
        QTest::addColumn<bool>("rereadIdentification");
        QTest::addColumn<int>("reads");
        QTest::newRow("read again") << true << false << false << 2;
        QTest::newRow("read once") << false << false << false << 1;
        // Identified by both: once by the read of every parameter, once as identification, and
        // once more where the family reads failed identification texts again.
        QTest::newRow("identification read again") << false << true << true << 3;
        QTest::newRow("identification read once") << false << true << false << 2;
    }
    void failedReadReadAgain()
    {
        QFETCH(bool, reread);
        QFETCH(bool, identification);
        QFETCH(bool, rereadIdentification);
        QFETCH(int, reads);
        IoLinkChartWindow::Policy policy = TestfamilyChartWindow::oTestfamilyPolicy();
        policy.oBulk.bRereadFailedReads = reread;
        if (identification)
            policy.oConnect.oIdentification = {{QStringLiteral("PasswordChange"), 0},
                                               {QStringLiteral("OutputMode"), 0}};
        policy.oConnect.bRereadFailedIdentification = rereadIdentification;
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bConnected(&prompts, policy));
        QCOMPARE(bench.reads(QStringLiteral("5A")), reads);
        // An answered parameter (index 64) is read once either way (and once as identification).
        QCOMPARE(bench.reads(QStringLiteral("40")), identification ? 2 : 1);
        QVERIFY(bench.window->isOnline());
        QVERIFY2(warnings(prompts).isEmpty(), qPrintable(warnings(prompts).join(QLatin1Char('|'))));
    }

    // Write-all with two writes the device refuses (indexes 64 and 66): each accepted write is
    // followed by a poll of the master where the family's policy says so, and the refusals are
    // told in one message at the end or each at once.
    void writeAllPollsAndProblems_data()
    {
        QTest::addColumn<bool>("pollAfterWrite");
        QTest::addColumn<bool>("collectProblems");
        QTest::newRow("the kit's: polls, one message") << true << true;
        QTest::newRow("no polls, a message each") << false << false;
        QTest::newRow("polls, a message each") << true << false;
    }
    void writeAllPollsAndProblems()
    {
        QFETCH(bool, pollAfterWrite);
        QFETCH(bool, collectProblems);
        IoLinkChartWindow::Policy policy = TestfamilyChartWindow::oTestfamilyPolicy();
        policy.oWrite.bPollAfterWrite = pollAfterWrite;
        policy.oBulk.bCollectWriteProblems = collectProblems;
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bConnected(&prompts, policy));
        QVERIFY(bench.bCommand("writeerror 64 0 23"));
        QVERIFY(bench.bCommand("writeerror 66 0 23"));
        const int from = bench.nFramesReceived();
        bench.window->writeAllSettings();
        QVERIFY(bench.window->isOnline());

        // After each accepted value write (up to the next write): a poll or none.
        const QStringList frames = bench.framesReceived(from);
        // The poll's command byte (the log leaves the check byte out).
        const QString poll = QStringLiteral("02 ")
                             + spaced(CorvelSensorPlugin::Core::IoLinkExchange::oPollFrame()).section(QLatin1Char(' '), 2, 2);
        int accepted = 0;
        int polled = 0;
        for (int i = 0; i < frames.size(); ++i) {
            const QString index = frames.at(i).section(QLatin1Char(' '), 2, 2);
            if (frames.at(i).section(QLatin1Char(' '), 1, 1) != QLatin1String("24")
                || !QStringList{"41", "43", "44", "45", "46"}.contains(index))
                continue;
            ++accepted;
            for (int next = i + 1; next < frames.size() && frames.at(next).section(QLatin1Char(' '), 1, 1) != "24"; ++next) {
                if (frames.at(next) == poll) {
                    ++polled;
                    break;
                }
            }
        }
        QVERIFY2(accepted >= 3, qPrintable(frames.join(QLatin1Char('|'))));
        QCOMPARE(polled, pollAfterWrite ? accepted : 0);

        const QStringList told = warnings(prompts);
        QCOMPARE(told.size(), collectProblems ? 1 : 2);
        QCOMPARE(told.join(QLatin1Char('\n')).count(QStringLiteral("80 23")), 2);
        if (collectProblems)
            QVERIFY(told.first().startsWith(QStringLiteral("Not every parameter was written:")));
    }

    // The tool bar's write action on a window that is not connected: where the family's policy
    // says so the values go through their conversions under the progress dialog; otherwise
    // nothing happens at all.
    void writeAllOffline_data()
    {
        QTest::addColumn<bool>("writeAllOffline");
        QTest::newRow("the kit's: conversions") << true;
        QTest::newRow("nothing") << false;
    }
    void writeAllOffline()
    {
        QFETCH(bool, writeAllOffline);
        IoLinkChartWindow::Policy policy = TestfamilyChartWindow::oTestfamilyPolicy();
        policy.oBulk.bWriteAllOffline = writeAllOffline;
        policy.oProgress.nWriteAllLength = 500;
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart(policy));
        QAction* read = bench.window->form()->actionRead;
        read->setChecked(true);
        bench.window->vWriteAllSettings(true);
        QCOMPARE(bench.window->bProgressShown(), writeAllOffline);
        // Write-all leaves the read mode; doing nothing leaves it as it was.
        QCOMPARE(read->isChecked(), !writeAllOffline);
        QVERIFY(bench.framesReceived(0).isEmpty());
        QVERIFY(prompts.requests.isEmpty());
    }

    // A connect "Sensor -> PC" reads the identification texts once more after every parameter
    // unless the family's read of every parameter takes them in; "PC -> Sensor" reads them
    // either way and runs its dialog with the policy's steps.
    void identificationAfterRead_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("identificationAfterRead");
        QTest::addColumn<int>("reads");
        QTest::newRow("sensor to pc, the kit's") << "sensorToPc" << true << 2;
        QTest::newRow("sensor to pc, with the read") << "sensorToPc" << false << 1;
        QTest::newRow("pc to sensor") << "pcToSensor" << false << 1;
    }
    void identificationAfterRead()
    {
        QFETCH(QString, button);
        QFETCH(bool, identificationAfterRead);
        QFETCH(int, reads);
        IoLinkChartWindow::Policy policy = TestfamilyChartWindow::oTestfamilyPolicy();
        policy.oConnect.bIdentificationAfterRead = identificationAfterRead;
        policy.oProgress.nPcToSensorLength = 1234;
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart(policy));
        prompts.answerDialog(QStringLiteral("connectionSwitchingDialog"), button);
        prompts.answerButton(QMessageBox::Ok);  // "Sensor settings will be overwritten ..."
        bench.vPickPort(2);
        QVERIFY(bench.window->isOnline());
        QCOMPARE(bench.reads(QStringLiteral("15")), reads);
        QCOMPARE(bench.value("SerialNumberReadOnly").toString(), QString("TF-007"));
        if (button == QLatin1String("pcToSensor") && bench.window->bProgressShown())
            QCOMPARE(bench.window->nProgressLength(), 1234);
        QVERIFY2(warnings(prompts).isEmpty(), qPrintable(warnings(prompts).join(QLatin1Char('|'))));
    }

    // The write frame of an edit as the family builds it: the kit's number frame, the number in
    // a layout of the family's own, a layout that refuses the value (told, read back, nothing
    // sent), a record's bytes, or nothing to write at all (neither sent nor told).
    void writeFrameHook_data()
    {
        QTest::addColumn<int>("frames");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<bool>("told");
        QTest::addColumn<int>("shown");
        QTest::newRow("the kit's") << int(HookWindow::Frames::Kit)
                                   << QStringLiteral("07 5B 24 41 00 01 00 3C") << false << 60;
        QTest::newRow("own layout") << int(HookWindow::Frames::OwnLayout)
                                    << QStringLiteral("07 4A 24 41 00 01 00 3D") << false << 60;
        QTest::newRow("refused by the layout") << int(HookWindow::Frames::Refusing) << QString() << true << 50;
        QTest::newRow("record") << int(HookWindow::Frames::Record)
                                << spaced(IoLinkFrame::oWriteRecord({65, 1, 7}, QByteArray::fromHex("0041"))) << false
                                << 60;
        QTest::newRow("nothing to write") << int(HookWindow::Frames::Nothing) << QString() << false << 60;
    }
    void writeFrameHook()
    {
        QFETCH(int, frames);
        QFETCH(QString, frame);
        QFETCH(bool, told);
        QFETCH(int, shown);
        PromptScript prompts;
        Bench bench;
        HookWindow* window = bench.poConnectedHooks(&prompts, TestfamilyChartWindow::oTestfamilyPolicy());
        QVERIFY(window);
        window->eFrames = HookWindow::Frames(frames);
        const int before = bench.writes().size();
        bench.vSet("SwitchPoint", 60);
        window->prepareForDelayChange(bench.property("SwitchPoint"), 60);
        window->sendDelayValue();
        const QStringList written = bench.writes().mid(before);
        QCOMPARE(written, frame.isEmpty() ? QStringList() : QStringList{frame});
        QCOMPARE(warnings(prompts).size(), told ? 1 : 0);
        if (told)
            QVERIFY(warnings(prompts).first().contains(QStringLiteral("not in this layout")));
        QCOMPARE(bench.value("SwitchPoint").toInt(), shown);
    }

    // The send delay's edits through the family's hooks: the rules before anything else, written
    // or not; connected in write mode the family may take them itself (nothing written), else
    // each is written through its hook and the family hears of the end; in read mode and
    // offline they stay in the tree.
    void pendingWriteHooks_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("take");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<bool>("written");
        const QString before = QStringLiteral("before SwitchPoint");
        const QString takes = QStringLiteral("takes SwitchPoint");
        QTest::newRow("written") << "write" << false
                                 << QStringList{before, takes, QStringLiteral("write SwitchPoint 0"),
                                                QStringLiteral("after SwitchPoint")}
                                 << true;
        QTest::newRow("taken by the family") << "write" << true << QStringList{before, takes} << false;
        QTest::newRow("read mode") << "read" << false << QStringList{before} << false;
        QTest::newRow("offline") << "offline" << false << QStringList{before} << false;
    }
    void pendingWriteHooks()
    {
        QFETCH(QString, state);
        QFETCH(bool, take);
        QFETCH(QStringList, log);
        QFETCH(bool, written);
        PromptScript prompts;
        Bench bench;
        HookWindow* window = bench.poConnectedHooks(&prompts, TestfamilyChartWindow::oTestfamilyPolicy());
        QVERIFY(window);
        window->bTakeEdits = take;
        if (state == QLatin1String("read"))
            window->form()->actionRead->setChecked(true);
        if (state == QLatin1String("offline"))
            bench.vPickPort(0);
        QCOMPARE(window->isOnline(), state != QLatin1String("offline"));
        window->oLog.clear();
        const int before = bench.writes().size();
        bench.vSet("SwitchPoint", 60);
        window->prepareForDelayChange(bench.property("SwitchPoint"), 60);
        window->sendDelayValue();
        QCOMPARE(window->oLog, log);
        QCOMPARE(bench.writes().mid(before).size(), written ? 1 : 0);
        QVERIFY2(warnings(prompts).isEmpty(), qPrintable(warnings(prompts).join(QLatin1Char('|'))));
    }

    // An edit whose send delay ends during the connect phase or a bulk sequence: where the family
    // says so it waits for the end and is written then; otherwise it stays in the tree only.
    void editsWaitWhileBusy_data()
    {
        QTest::addColumn<bool>("wait");
        QTest::addColumn<bool>("bulk");
        QTest::newRow("connect phase, waits") << true << false;
        QTest::newRow("bulk sequence, waits") << true << true;
        QTest::newRow("connect phase, the kit's") << false << false;
    }
    void editsWaitWhileBusy()
    {
        QFETCH(bool, wait);
        QFETCH(bool, bulk);
        IoLinkChartWindow::Policy policy = TestfamilyChartWindow::oTestfamilyPolicy();
        policy.oWrite.bEditsWaitWhileBusy = wait;
        PromptScript prompts;
        Bench bench;
        HookWindow* window = bench.poConnectedHooks(&prompts, policy);
        QVERIFY(window);
        if (bulk)
            ++window->m_nBulkRuns;
        else
            window->vSetConnectPhase(true);
        const QString frame = QStringLiteral("07 5B 24 41 00 01 00 3C");
        bench.vSet("SwitchPoint", 60);
        window->prepareForDelayChange(bench.property("SwitchPoint"), 60);
        window->sendDelayValue();
        QVERIFY(!bench.writes().contains(frame));
        QCOMPARE(window->data()->poSendDelayTimer->isActive(), wait);
        if (bulk)
            --window->m_nBulkRuns;
        else
            window->vSetConnectPhase(false);
        if (wait)
            QVERIFY(Bench::bRunUntil([&]() { return bench.writes().contains(frame); }, 10000));
        else
            QVERIFY(window->oLog.filter(QStringLiteral("write SwitchPoint")).isEmpty());
    }

    // Save Settings and Open Settings clicked: the first dialog starts in the user's documents
    // folder (the proposed file lies there), the next one in the folder of the file chosen last.
    void settingsDialogsStartWhereTheUserKeepsFiles()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        bench.window->resize(1200, 900);
        bench.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(bench.window.get()));
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("kept.wts"));
        prompts.answerFile(path);
        QVERIFY(ScreenClick::bClickAction(bench.window->form()->actionSave_Settings));
        QCOMPARE(prompts.requests.size(), 1);
        QCOMPARE(prompts.requests.last().kind, Utils::Prompt::Kind::SaveFile);
        QCOMPARE(QFileInfo(prompts.requests.last().directory).absolutePath(),
                 QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        QVERIFY(QFileInfo::exists(path));

        prompts.answerFile(path);
        QVERIFY(ScreenClick::bClickAction(bench.window->form()->actionOpen_Settings));
        QCOMPARE(prompts.requests.size(), 2);
        QCOMPARE(prompts.requests.last().directory, folder.path());
    }

    // A settings file loaded on a connected window: the family's rules for a loaded tree run, the
    // tree goes to the sensor with the live data off where the family says so, and the live data
    // is as it was afterwards. The file names the plug-in (the kit's profile by default).
    void settingsFileLoad_data()
    {
        QTest::addColumn<bool>("pause");
        QTest::newRow("live data paused") << true;
        QTest::newRow("the kit's") << false;
    }
    void settingsFileLoad()
    {
        QFETCH(bool, pause);
        IoLinkChartWindow::Policy policy = TestfamilyChartWindow::oTestfamilyPolicy();
        policy.oBulk.bPauseLiveDataWhileLoading = pause;
        PromptScript prompts;
        Bench bench;
        HookWindow* window = bench.poConnectedHooks(&prompts, policy);
        QVERIFY(window);
        QCOMPARE(window->IoLinkChartWindow::oSettingsProfile().oPluginId, QStringLiteral("IoLinkTestfamily"));
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("hooks.wts"));
        bench.vSet("SwitchPoint", 42);
        QVERIFY(CorvelSensorPlugin::Core::ChartSettingsFile(window, window->oSettingsProfile()).bWrite(path));
        bench.vSet("SwitchPoint", 7);
        QVERIFY(window->form()->actionEnable_live_data->isChecked());
        window->oLog.clear();
        prompts.answerButton(QMessageBox::Ok);  // the loaded settings override the current ones
        QVERIFY(window->bOpenSettings(path));
        QCOMPARE(window->oLog.first(), QStringLiteral("loaded rules"));
        QCOMPARE(window->oLog.last(), QStringLiteral("write-all, live data %1").arg(pause ? 0 : 1));
        QVERIFY(bench.writes().contains(QStringLiteral("07 7C 24 41 00 01 00 2A")));
        QVERIFY(window->form()->actionEnable_live_data->isChecked());
        const int answers = window->nAnswers();
        QVERIFY(Bench::bRunUntil([&]() { return window->nAnswers() > answers; }, 10000));
        QVERIFY2(warnings(prompts).isEmpty(), qPrintable(warnings(prompts).join(QLatin1Char('|'))));
    }
};

QTEST_MAIN(tst_iolink_chartwindow)
#include "tst_iolink_chartwindow.moc"
