// A window of the group connected through the program's channel to the simulated device on a
// pseudo-terminal: the product name matched as a whole text, the texts and revisions read again,
// the frames the master receives for the pin functions, a 32-bit value and an id with "Delay"
// above index 255 (checked in the simulator's frame log), the status poll on the dock and the
// chart, unanswered polls, teach read-backs, the chart's mark drag and settings files going to the
// sensor, the end of a read-all. The rows of a program are those of its plug-in.
#include "ChartExportPreview.h"
#include "GermanCatalogue.h"
#include "PromptScript.h"
#include "SensorWindow.h"
#include "ScreenClick.h"
#include "SensorWindowBench.h"
#include "TeachReadBackLog.h"
#include "TreeHands.h"
#include "WhileUpdating.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/iolink/IoLinkTeachTimer.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "plugins/framework/settingsfile/ChartSettingsFile.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/charts/ValueOverTime.h"

#include <QAction>
#include <QComboBox>
#include <QMessageBox>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTreeWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace CorvelSensorPlugin::Core;

namespace {

const QString kPlugin = QString::fromUtf8(pcVarnholtKalvioPluginName());

// The window with the direction dialog answered "Sensor -> PC" (or as `nDirection` says).
class DeviceWindow : public SensorWindow
{
public:
    using SensorWindow::SensorWindow;
    int nAskConnectionDirection() override { return nDirection; }
    int nDirection = 1;
    Utils::ThresholdWindowWidgetUniversal* marks() const
    {
        return thresholdWidgets().isEmpty() ? nullptr : thresholdWidgets().first();
    }
};

// The sensor each plug-in's program opens, and the simulated device's model for it.
struct Plugin
{
    const char* plugin;
    const char* sensor;
    const char* model;  // empty: the device's own identity
};

const Plugin& thisPlugin()
{
    static const Plugin plugins[] = {
        {"IoLinkRuvelfamily", "RVL 40", ""},  {"IoLinkKivrafamily", "KVR 9", "KVR 9"},
        {"IoLinkMokrafamily", "MKR 2", "MKR 2"}, {"IoLinkNirvofamily", "NRV 1", "NRV 1"},
        {"IoLinkPaksofamily", "PKS 1", "PKS 1"},
    };
    for (const Plugin& plugin : plugins) {
        if (kPlugin == QLatin1String(plugin.plugin))
            return plugin;
    }
    return plugins[0];
}

QStringList modelArguments(const QString& model)
{
    return model.isEmpty() ? QStringList() : QStringList{"--model", model};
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
    // The device's model, the window's sensor (empty: the plug-in's) and the simulator's knobs.
    bool bStart(const QString& model, const QString& sensorName = QString(), const QStringList& commands = {})
    {
        oSimArguments = modelArguments(model);
        const std::string name = sensorName.isEmpty() ? std::string(thisPlugin().sensor) : sensorName.toStdString();
        return SensorWindowBench::bStart(QStringLiteral("kalvio-sim-iolink"), QStringLiteral("ruvel-group.json"), commands,
                                         [name] {
                                             Morlix::SensorBasic sensor;
                                             sensor.setName(name);
                                             return new DeviceWindow(sensor);
                                         });
    }
    // Connected "Sensor -> PC", edits going to the sensor as they are made (asConnected: the
    // read and write modes as the connect left them).
    bool bConnected(bool asConnected = false)
    {
        vConnect();
        if (!window->isOnline() || !bRunUntil([this]() { return !window->bProgressShown(); }, 30000))
            return false;
        if (asConnected)
            return true;
        window->form()->actionRead->setChecked(false);
        window->form()->writeModeAction()->setChecked(true);
        return true;
    }
    // Connected and shown, as the user's hands on the tree need it.
    bool bConnectedShown(bool asConnected = false)
    {
        if (!bConnected(asConnected))
            return false;
        window->resize(1200, 900);
        window->show();
        return QTest::qWaitForWindowExposed(window.get()) && bWaitWhileUpdating();
    }
    // The frames of the master's log from `from` on that match `pattern` (with check octets).
    QStringList logged(int from, const QString& pattern)
    {
        return framesLogged().mid(from).filter(QRegularExpression(QLatin1Char('^') + pattern + QLatin1Char('$')));
    }
};

} // namespace

class tst_ruvelgroup_device : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
    }

    // The product name at 0x12 is the catalogue entry's id, the whole text: one character more is
    // another sensor (one warning, offline).
    void identityWholeText_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("connects");
        QTest::newRow("exact id") << QString::fromLatin1(thisPlugin().model) << true;
        if (kPlugin == QLatin1String("IoLinkRuvelfamily"))
            QTest::newRow("one character more") << "RVL 40 longer" << false;
    }
    void identityWholeText()
    {
        QFETCH(QString, model);
        QFETCH(bool, connects);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart(model));
        bench.vConnect();
        QVERIFY(bench.framesLogged().contains(QStringLiteral("05 57 26 12 00 00")));
        QCOMPARE(bench.window->isOnline(), connects);
        QCOMPARE(shownMessages(prompts).size(), connects ? 0 : 1);
        if (!connects)
            QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 0);
    }

    // Connected "Sensor -> PC": a revision without "Version" is read again at the end of the
    // read of every parameter (Ruvel), once otherwise; the id with "Delay" is read at its
    // catalogue index 0x0150.
    void revisionsAndDelayRead()
    {
        Bench bench;
        QVERIFY(bench.bStart(QString::fromLatin1(thisPlugin().model)));
        QVERIFY(bench.bConnected());
        // The device's firmware revision lacks "Version" for Ruvel ("FW 2.03"), Kivra's hardware one.
        const bool ruvel = kPlugin == QLatin1String("IoLinkRuvelfamily");
        QCOMPARE(bench.logged(0, QStringLiteral("05 .. 26 17 00 00")).size(), ruvel ? 2 : 1);
        QCOMPARE(bench.logged(0, QStringLiteral("05 .. 26 16 00 00")).size(), 1);
        QVERIFY2(bench.framesLogged().contains(QStringLiteral("05 7F 26 50 01 00")),
                 qPrintable(bench.framesLogged().filter(QStringLiteral("26 50")).join(" | ")));
    }

    // A text the sensor cannot give now (80 20) or does not have (80 11) is read once more at the
    // end of the read of every parameter (Ruvel alone); another refusal is not read again.
    void refusedTextReadAgain_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("reads");
        const int again = kPlugin == QLatin1String("IoLinkRuvelfamily") ? 2 : 1;
        QTest::newRow("not available now") << "20" << again;
        QTest::newRow("no such index") << "11" << again;
        QTest::newRow("read-only") << "23" << 1;
    }
    void refusedTextReadAgain()
    {
        QFETCH(QString, code);
        QFETCH(int, reads);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart(QString::fromLatin1(thisPlugin().model), QString(), {QStringLiteral("readerror 19 0 ") + code}));
        QVERIFY(bench.bConnected());
        QCOMPARE(bench.logged(0, QStringLiteral("05 .. 26 13 00 00")).size(), reads);
        QVERIFY(bench.window->isOnline());
    }

    // The display mode of the model lines without one is not read; any other sensor's is.
    void displayModeRead_data()
    {
        QTest::addColumn<QString>("sensor");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("reads");
        QTest::newRow("plug-in's sensor") << QString() << QString::fromLatin1(thisPlugin().model) << 1;
        if (kPlugin == QLatin1String("IoLinkRuvelfamily"))
            QTest::newRow("line without display mode") << "RVL 30" << "RVL 30" << 0;
    }
    void displayModeRead()
    {
        QFETCH(QString, sensor);
        QFETCH(QString, model);
        QFETCH(int, reads);
        Bench bench;
        QVERIFY(bench.bStart(model, sensor));
        QVERIFY(bench.bConnected());
        QCOMPARE(bench.logged(0, QStringLiteral("05 .. 26 4C 00 00")).size(), reads);
        // The parameter after it is read all the same.
        QCOMPARE(bench.logged(0, QStringLiteral("05 .. 26 4D 00 00")).size(), 1);
    }

    // Mokra, Nirvo and Pakso read the readjustment time once more at the device's own index after
    // the read of every parameter; Ruvel and Kivra do not.
    void readjustmentTimeReadStraight()
    {
        Bench bench;
        QVERIFY(bench.bStart(QString::fromLatin1(thisPlugin().model)));
        QVERIFY(bench.bConnected());
        const bool straight = kPlugin != QLatin1String("IoLinkRuvelfamily") && kPlugin != QLatin1String("IoLinkKivrafamily");
        QCOMPARE(bench.logged(0, QStringLiteral("05 40 26 04 03 00")).size(), straight ? 1 : 0);
        QCOMPARE(PropertyAccess(bench.window.get()).nValue(QStringLiteral("DynamicReadjustmentTime")), straight ? 7 : 0);
    }

    // The tool bar's read ends with the sensor identified again under the progress panel, straight
    // after the last read. Ruvel and Kivra read nothing more; Mokra, Nirvo and Pakso read the
    // readjustment time at the device's own index, the master asked for the answer once more.
    // The live data runs again afterwards.
    void readAllEndsIdentified_data()
    {
        QTest::addColumn<QStringList>("afterIdentity");  // the frames after the identification's fetch
        QTest::addColumn<int>("readjustmentTime");
        const QStringList nothing;
        const QStringList straight{"05 40 26 04 03 00", "02 70 22", "02 70 22", "02 73 27", "02 73 27"};
        const struct
        {
            const char* plugin;
            QStringList afterIdentity;
            int readjustmentTime;
        } rows[] = {
            {"IoLinkRuvelfamily", nothing, 0},   {"IoLinkKivrafamily", nothing, 0},
            {"IoLinkMokrafamily", straight, 7}, {"IoLinkNirvofamily", straight, 7},
            {"IoLinkPaksofamily", straight, 7},
        };
        for (const auto& row : rows) {
            if (kPlugin == QLatin1String(row.plugin))
                QTest::newRow(row.plugin) << row.afterIdentity << row.readjustmentTime;
        }
    }
    void readAllEndsIdentified()
    {
        QFETCH(QStringList, afterIdentity);
        QFETCH(int, readjustmentTime);
        Bench bench;
        QVERIFY(bench.bStart(QString::fromLatin1(thisPlugin().model)));
        QVERIFY(bench.bConnected());
        const int from = bench.nFramesReceived();
        bench.window->form()->actionRead->trigger();
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->bProgressShown(); }, 30000));
        QStringList frames = bench.framesLogged().mid(from);
        // The identification: the master's start-up frames, the product name's read, its fetch.
        // The read action's is the first after its reads: the live data runs again after it, and
        // a poll's answer that a busy machine takes too late for its wait is followed by a
        // connection check and an identification of their own.
        const int start = frames.indexOf(QStringLiteral("04 73 11 09 03"));
        const int later = start < 0 ? -1 : frames.indexOf(QStringLiteral("03 51 12 01"), start);
        if (later >= 0)
            frames = frames.mid(0, later);
        QVERIFY2(start > 0, qPrintable(frames.join(" | ")));
        const int identity = frames.indexOf(QStringLiteral("05 57 26 12 00 00"), start);
        QVERIFY2(identity > start, qPrintable(frames.join(" | ")));
        const int fetch = frames.indexOf(QStringLiteral("02 73 27"), identity);
        QVERIFY2(fetch > identity, qPrintable(frames.join(" | ")));
        // Straight after the last read's fetch.
        QVERIFY2(frames.mid(start - 2, 2) == (QStringList{"02 73 27", "03 51 12 01"}),
                 qPrintable(frames.mid(start - 12, 16).join(" | ")));
        QCOMPARE(frames.mid(fetch + 1, afterIdentity.size()), afterIdentity);
        QCOMPARE(frames.mid(fetch + 1).filter(QStringLiteral("05 40 26 04 03 00")).size(), afterIdentity.isEmpty() ? 0 : 1);
        // Output 1's teach-in offset is read last.
        const QStringList reads = frames.mid(fetch + 1).filter(QRegularExpression(QStringLiteral("^05 .. 26 ")));
        QVERIFY2(reads.size() == afterIdentity.filter(QStringLiteral(" 26 ")).size() + 1
                     && reads.last().contains(QRegularExpression(QStringLiteral("^05 .. 26 46 00 00$"))),
                 qPrintable(frames.mid(fetch + 1).join(" | ")));
        QVERIFY(bench.window->form()->actionEnable_live_data->isChecked());
        QCOMPARE(PropertyAccess(bench.window.get()).nValue(QStringLiteral("DynamicReadjustmentTime")), readjustmentTime);
    }

    // A write the sensor refuses is told once and the sensor's value read back.
    void refusedWriteReadBack()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart(QString::fromLatin1(thisPlugin().model), QString(), {QStringLiteral("writeerror 75 0 23")}));
        QVERIFY(bench.bConnected());
        const int from = bench.nFramesReceived();
        const PropertyAccess tree(bench.window.get());
        tree.vSetValue(tree.poProperty(QStringLiteral("SwitchingThresholdA2")), 150);
        QVERIFY2(bench.bRunUntil([&]() { return !bench.logged(from, QStringLiteral("05 .. 26 4B 00 00")).isEmpty(); }, 15000),
                 qPrintable(bench.framesLogged().mid(from).join(" | ")));
        QCOMPARE(bench.logged(from, QStringLiteral("07 .. 24 4B 00 00 00 96")).size(), 1);
        QTRY_COMPARE(tree.nValue(QStringLiteral("SwitchingThresholdA2")), 200);
        QCOMPARE(shownMessages(prompts).size(), 1);
        QVERIFY(bench.window->isOnline());
    }

    // The status poll's answer on the dock and the chart: the signal and the switching point as
    // numbers, the state rows by their bits; the export names both curves.
    void statusDisplay_data()
    {
        QTest::addColumn<QString>("status");  // the answer's last three bytes
        QTest::addColumn<QStringList>("rows");  // rows 0 and 1 (column 2), then 2 to 6 (column 3)
        QTest::addColumn<QString>("warningIcon");
        QTest::newRow("signal, no warning") << "803200"
            << QStringList{"  128", "  50", "Off", "Off", "OK", "No", "OK"} << ":/newPrefix/icons/led_state_F_2.svg";
        QTest::newRow("too hot, signal low") << "803242"
            << QStringList{"  128", "  50", "Off", "On", "Signal too low", "No", "Too high"} << ":/newPrefix/icons/led_state_F_1_mare.svg";
        QTest::newRow("output on") << "FF0011"
            << QStringList{"  255", "  0", "On", "On", "OK", "Yes", "OK"} << ":/newPrefix/icons/led_state_F_1_mare.svg";
    }
    void statusDisplay()
    {
        QFETCH(QString, status);
        QFETCH(QStringList, rows);
        QFETCH(QString, warningIcon);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart(QString::fromLatin1(thisPlugin().model), QString(), {QStringLiteral("pollanswer 00") + status}));
        QVERIFY(bench.bConnected());
        QVERIFY(bench.window->bLiveData());
        QVERIFY(bench.bRunUntil([&]() { return bench.row(0, 2) == rows.at(0); }, 10000));
        for (int row = 0; row < rows.size(); ++row)
            QCOMPARE(bench.row(row, row < 2 ? 2 : 3), rows.at(row));
        QCOMPARE(bench.window->poProcessDataItem(3)->data(2, Qt::UserRole + 1).toString(), warningIcon);
        QCOMPARE(bench.window->chart()->getData(0)->oLast().y(), rows.at(0).trimmed().toDouble());
        QCOMPARE(bench.window->chart()->getDataCustomCurve(0)->oLast().y(), rows.at(1).trimmed().toDouble());
        const QStringList exported = chartExportPreview(*bench.window);
        QCOMPARE(exported.value(0), QStringLiteral("Signal,Switching point"));
        QCOMPARE(exported.value(1), rows.at(0).trimmed() + QStringLiteral(".00,") + rows.at(1).trimmed() + QStringLiteral(".00"));
        QVERIFY(shownMessages(prompts).isEmpty());
    }

    // Row 3 is the warning lamp: on for a signal too low, a temperature too high or the yes/no
    // state, captioned as such in English and German.
    void warningLamp_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("german");
        QTest::addColumn<QString>("answerForm");
        for (const char* status : {"02", "40", "10"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 en").arg(QLatin1String(status)))) << status << false << "flagged";
            QTest::newRow(qPrintable(QStringLiteral("%1 de").arg(QLatin1String(status)))) << status << true << "flagged";
        }
        QTest::newRow("02 en plain") << "02" << false << "plain";
    }
    void warningLamp()
    {
        QFETCH(QString, status);
        QFETCH(bool, german);
        QFETCH(QString, answerForm);
        PromptScript prompts;
        std::unique_ptr<GermanCatalogue> catalogue(german ? new GermanCatalogue : nullptr);
        QVERIFY(!catalogue || catalogue->bLoaded);
        Bench bench;
        bench.oAnswerForm = answerForm;
        QVERIFY(bench.bStart(QString::fromLatin1(thisPlugin().model), QString(), {QStringLiteral("pollanswer 008032") + status}));
        QVERIFY(bench.bConnected());
        const QString on = german ? QStringLiteral("Ein") : QStringLiteral("On");
        QVERIFY2(bench.bRunUntil([&]() { return bench.row(3, 3) == on; }, 10000), qPrintable(bench.row(3, 3)));
        QCOMPARE(bench.row(3, 0).trimmed(), german ? QStringLiteral("Warnung") : QStringLiteral("Warning"));
        QVERIFY(shownMessages(prompts).isEmpty());
    }

    // A longer state text arriving later gets its room on the dock: "Signal too low" in full.
    void longerStateTextShownWhole()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart(QString::fromLatin1(thisPlugin().model), QString(), {QStringLiteral("pollanswer 00803202")}));
        QVERIFY(bench.bConnectedShown());
        const QString text = QStringLiteral("Signal too low");
        QVERIFY(bench.bRunUntil([&]() { return bench.row(4, 3) == text; }, 10000));
        QTreeWidget* tree = bench.window->findChild<QTreeWidget*>(QStringLiteral("processdataTree"));
        QVERIFY(tree);
        QTreeWidgetItem* item = bench.window->poProcessDataItem(4);
        const int needed = QFontMetrics(item->font(3)).horizontalAdvance(text);
        QVERIFY(bench.bRunUntil([&]() { return tree->header()->sectionSize(3) >= needed; }, 5000));
        const QRect cell = tree->visualItemRect(item);
        QVERIFY2(cell.right() <= tree->viewport()->width(), qPrintable(QString::number(cell.right())));
    }

    // Unanswered polls: two are allowed, the third takes the window offline with one message; an
    // answer between them starts the count again.
    void silentPolls_data()
    {
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<bool>("online");
        QTest::newRow("silent") << QStringList{"silentafter 0"} << false;
        QTest::newRow("two, an answer, two") << QStringList{"skip 2", "pollanswer 00AA0000", "WAIT", "skip 2"} << true;
    }
    void silentPolls()
    {
        QFETCH(QStringList, commands);
        QFETCH(bool, online);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart(QString::fromLatin1(thisPlugin().model)));
        QVERIFY(bench.bConnected());
        QVERIFY(bench.window->bLiveData());
        for (const QString& command : commands) {
            if (command == QLatin1String("WAIT")) {
                // Until an answer after the skipped frames is on the dock.
                QVERIFY(bench.bRunUntil([&]() { return bench.row(0, 2) == QLatin1String("  170"); }, 10000));
                continue;
            }
            QVERIFY(bench.bCommand(command.toLatin1()));
        }
        const int from = bench.nFramesReceived();
        bench.bRunUntil([&]() { return !bench.window->isOnline() || bench.logged(from, QStringLiteral("02 70 22")).size() >= 8; }, 10000);
        QTest::qWait(300);
        QVERIFY2(bench.window->isOnline() == online, qPrintable(shownMessages(prompts).join(" / ") + " :: " + bench.framesLogged().mid(from - 30).join(" | ")));
        QCOMPARE(shownMessages(prompts).size(), online ? 0 : 1);
    }

    // "Enable live data" clicked off: the chart stands still while the status poll goes on, and
    // a sensor that stops answering takes the window offline after the allowed misses, said once.
    void liveDataOffKeepsPolling()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart(QString::fromLatin1(thisPlugin().model)));
        QVERIFY(bench.bConnectedShown());
        QAction* live = bench.window->form()->actionEnable_live_data;
        QVERIFY(live->isVisible() && live->isChecked());
        int from = bench.nFramesReceived();
        QVERIFY(ScreenClick::bClickAction(live));
        QVERIFY(!live->isChecked());
        // An answer on its way when the click came may still be drawn: the window asks for the
        // next one only once it has taken it.
        QVERIFY2(bench.bRunUntil([&]() { return bench.logged(from, QStringLiteral("02 70 22")).size() >= 2; }, 30000),
                 qPrintable(bench.framesLogged().mid(from).join(" | ")));
        const int samples = bench.window->chart()->getData(0)->size();
        from = bench.nFramesReceived();
        QVERIFY2(bench.bRunUntil([&]() { return bench.logged(from, QStringLiteral("02 70 22")).size() >= 8; }, 30000),
                 qPrintable(bench.framesLogged().mid(from).join(" | ")));
        // The polls answered, nothing else is sent: no search for a sensor taken for gone.
        QCOMPARE(bench.logged(from, QStringLiteral("(?!02 70 22$).*")), QStringList());
        QCOMPARE(bench.window->chart()->getData(0)->size(), samples);
        QVERIFY(bench.window->isOnline());

        QVERIFY(bench.bCommand("silentafter 0"));
        // Counted from the master's silence: a poll it took before the knob was answered.
        from = bench.nFramesReceived();
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->isOnline(); }, 15000));
        QVERIFY2(bench.logged(from, QStringLiteral("02 70 22")).size() <= 3, qPrintable(bench.framesLogged().mid(from).join(" | ")));
        QTest::qWait(300);
        QCOMPARE(shownMessages(prompts).size(), 1);
    }

    // Output 2 made a teach input: Ruvel and Kivra read its switching threshold back; the others
    // neither read it nor write anything after the pin function.
    void teachInputReadsThreshold()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart(QString::fromLatin1(thisPlugin().model)));
        QVERIFY(bench.bConnected());
        const bool readsBack = kPlugin == QLatin1String("IoLinkRuvelfamily") || kPlugin == QLatin1String("IoLinkKivrafamily");
        const int from = bench.nFramesReceived();
        const PropertyAccess tree(bench.window.get());
        tree.vSetValue(tree.poProperty(QStringLiteral("PinFunctionA2")), 2);
        QVERIFY(bench.bRunUntil([&]() { return bench.writes().contains(QStringLiteral("06 24 40 00 00 04")); }, 15000));
        // The pin function's sequence to its end: the read-back, or the master asked once more
        // (its second fetch after the identification).
        const auto ended = [&]() {
            if (readsBack)
                return !bench.logged(from, QStringLiteral("05 .. 26 4B 00 00")).isEmpty();
            const QStringList frames = bench.framesLogged().mid(from);
            const int identified = frames.lastIndexOf(QStringLiteral("05 57 26 12 00 00"));
            return identified >= 0 && frames.mid(identified).count(QStringLiteral("02 73 27")) >= 3;
        };
        QVERIFY2(bench.bRunUntil([&]() { return ended() && !bUpdatingShown(); }, 30000),
                 qPrintable(bench.framesLogged().mid(from).join(" | ")));
        QCOMPARE(bench.logged(from, QStringLiteral("06 49 24 40 00 00 04")).size(), 1);
        QCOMPARE(bench.logged(from, QStringLiteral("05 .. 26 4B 00 00")).size(), readsBack ? 1 : 0);
        QCOMPARE(bench.logged(from, QStringLiteral("06 .. 24 4[01] 00 00 00")), QStringList());
        QVERIFY(bWaitWhileUpdating());
        const QStringList after = bench.framesLogged().mid(from);
        // Ruvel and Kivra identify the sensor before the read; the others identify it and ask
        // the master for the answer once more (polls, fetch, fetch).
        const TeachReadBackLog log =
            TeachReadBackLog::oOf(after, QStringLiteral("06 49 24 40 00 00 04"), QStringLiteral("05 .. 26 4B 00 00"));
        QVERIFY(log.nWrite >= 0);
        if (readsBack) {
            QVERIFY2(log.bIdentified(), qPrintable(after.join(" | ")));
        } else {
            const QStringList asked{"05 57 26 12 00 00", "02 70 22", "02 70 22", "02 73 27", "02 70 22",
                                    "02 70 22",          "02 73 27", "02 73 27"};
            bool found = false;
            for (int at = after.indexOf(QStringLiteral("05 57 26 12 00 00"), log.nWrite); at >= 0 && !found;
                 at = after.indexOf(QStringLiteral("05 57 26 12 00 00"), at + 1))
                found = after.mid(at, asked.size()) == asked;
            QVERIFY2(found, qPrintable(after.join(" | ")));
        }
        QVERIFY(bench.window->isOnline());
        QVERIFY2(shownMessages(prompts).isEmpty(), qPrintable(shownMessages(prompts).join(" | ")));
    }

    // The teach button clicked in the tree: after the plug-in's teach period the window
    // identifies the sensor under the progress panel and reads output 1's taught switching
    // threshold back, then the live data runs again.
    void teachButtonReadsTheThresholdBack()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart(QString::fromLatin1(thisPlugin().model)));
        QVERIFY(bench.bConnectedShown());
        QVERIFY(bench.window->poTeachTimer());
        QCOMPARE(bench.window->poTeachTimer()->nPeriodMs(), bench.window->family().nTeachReadBackMs);
        const int from = bench.nFramesReceived();
        TreeHands hands = TreeHands::of(bench.window.get());
        QWidget* button = hands.open(QStringLiteral("TEACHBUTTON1"));
        QVERIFY2(button, qPrintable(hands.problem()));
        QVERIFY(ScreenClick::bClick(button));
        const QString write = QStringLiteral("06 .. 24 47 00 00 01");
        const QString read = QStringLiteral("05 .. 26 45 00 00");
        QVERIFY2(bench.bRunUntil([&]() { return !bench.logged(from, write).isEmpty(); }, 15000),
                 qPrintable(bench.framesLogged().mid(from).filter(QStringLiteral(" 24 ")).join(" | ")));
        bool panel = false;
        QVERIFY2(bench.bRunUntil([&]() {
                     panel = panel || bUpdatingShown();
                     return !bench.logged(from, read).isEmpty();
                 }, 20000),
                 qPrintable(bench.framesLogged().mid(from).join(" | ")));
        QVERIFY(bWaitWhileUpdating());
        QVERIFY(panel);
        const QStringList after = bench.framesLogged().mid(from);
        const TeachReadBackLog log = TeachReadBackLog::oOf(after, write, read);
        QVERIFY2(log.bIdentified(), qPrintable(after.join(" | ")));
        QCOMPARE(bench.logged(from, write).size(), 1);
        const PropertyAccess tree(bench.window.get());
        QCOMPARE(tree.nValue(QStringLiteral("SwitchingThresholdA1")), 150);
        QTRY_VERIFY(bench.window->form()->actionEnable_live_data->isChecked());
        QVERIFY(bench.window->bLiveData());
        QVERIFY2(shownMessages(prompts).isEmpty(), qPrintable(shownMessages(prompts).join(" | ")));
    }

    // A test command written: after the plug-in's teach period the test's result is read back.
    void teachReadBack_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("write");
        QTest::addColumn<QString>("read");
        QTest::newRow("test mode") << "TestMode" << "06 .. 24 4F 00 00 01" << "05 .. 26 50 00 00";
    }
    void teachReadBack()
    {
        QFETCH(QString, id);
        QFETCH(QString, write);
        QFETCH(QString, read);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart(QString::fromLatin1(thisPlugin().model)));
        QVERIFY(bench.bConnected());
        const int from = bench.nFramesReceived();
        const PropertyAccess tree(bench.window.get());
        tree.vSetValue(tree.poProperty(id), 1);
        QVERIFY2(bench.bRunUntil([&]() { return !bench.logged(from, write).isEmpty(); }, 15000),
                 qPrintable(bench.framesLogged().mid(from).join(" | ")));
        const int written = bench.nFramesReceived();
        // The test's result is read alone, without the progress panel of a teach's read-back.
        bool panel = false;
        QVERIFY2(bench.bRunUntil([&]() {
                     panel = panel || bUpdatingShown();
                     return !bench.logged(written, read).isEmpty();
                 }, 15000),
                 qPrintable(bench.framesLogged().mid(written).join(" | ")));
        QVERIFY(!panel);
        QVERIFY(bench.window->isOnline());
        QVERIFY2(shownMessages(prompts).isEmpty(), qPrintable(shownMessages(prompts).join(" | ")));
    }

    // The chart's middle mark dragged: output 1's switching threshold, rounded halves upwards, in
    // the tree and written at once as the tree shows it.
    void switchingMarkDragged_data()
    {
        QTest::addColumn<double>("dragged");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("frame");
        QTest::newRow("half up") << 12.5 << 13 << "09 .. 24 45 00 00 00 00 00 0D";
        QTest::newRow("below half") << 140.4 << 140 << "09 .. 24 45 00 00 00 00 00 8C";
    }
    void switchingMarkDragged()
    {
        QFETCH(double, dragged);
        QFETCH(int, value);
        QFETCH(QString, frame);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart(QString::fromLatin1(thisPlugin().model)));
        QVERIFY(bench.bConnected());
        const int from = bench.nFramesReceived();
        QVERIFY(bench.window->marks());
        emit bench.window->marks()->emitValueChanged(Utils::ThresholdWindowWidget::MiddleMark, dragged);
        const PropertyAccess tree(bench.window.get());
        QCOMPARE(tree.nValue(QStringLiteral("SwitchingThresholdA1")), value);
        QVERIFY2(bench.bRunUntil([&]() { return !bench.logged(from, frame).isEmpty(); }, 10000),
                 qPrintable(bench.framesLogged().mid(from).filter(QStringLiteral(" 24 ")).join(" | ")));
        QCOMPARE(bench.logged(from, frame).size(), 1);
        QCOMPARE(bench.window->marks()->getMiddleMark(), double(value));
        QVERIFY2(shownMessages(prompts).isEmpty(), qPrintable(shownMessages(prompts).join(" | ")));
    }

    // A settings file opened on a connected window goes to the sensor only when it is complete:
    // one without the chart's element writes nothing.
    void settingsFileToSensor_data()
    {
        QTest::addColumn<bool>("withChart");
        QTest::newRow("complete") << true;
        QTest::newRow("without chartdata") << false;
    }
    void settingsFileToSensor()
    {
        QFETCH(bool, withChart);
        PromptScript prompts;
        prompts.answerButton(QMessageBox::Ok);
        Bench bench;
        QVERIFY(bench.bStart(QString::fromLatin1(thisPlugin().model)));
        QVERIFY(bench.bConnected());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.wts"));
        const PropertyAccess tree(bench.window.get());
        bench.window->enableTreeDataHandling(false);
        tree.vSetValue(tree.poProperty(QStringLiteral("SwitchingThresholdA2")), 345);
        bench.window->enableTreeDataHandling(true);
        QVERIFY(ChartSettingsFile(bench.window.get(), bench.window->oSettingsProfile()).bWrite(path));
        if (!withChart) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QString text = QString::fromUtf8(file.readAll());
            file.close();
            text.remove(QRegularExpression(QStringLiteral("<chartdata[^>]*/>")));
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(text.toUtf8());
        }
        const int from = bench.nFramesReceived();
        QCOMPARE(bench.window->bOpenSettings(path), withChart);
        bench.bRunUntil([&]() { return !bench.window->bProgressShown() && !bench.logged(from, QStringLiteral("07 .. 24 4B 00 00 01 59")).isEmpty(); }, withChart ? 30000 : 2000);
        QCOMPARE(bench.logged(from, QStringLiteral("0. .. 24 .*")).isEmpty(), !withChart);
        QVERIFY(bench.window->isOnline());
    }

    // One edit, one write frame (with its check octet) the master confirms: the pin functions by
    // their device codes, all 32 bits of a size-9 value.
    void writeFrames_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("frame");  // as logged, ".." standing for a check octet
        const bool fiveItems = kPlugin == QLatin1String("IoLinkMokrafamily") || kPlugin == QLatin1String("IoLinkNirvofamily")
                               || kPlugin == QLatin1String("IoLinkPaksofamily");
        QTest::newRow("output 2 item 2") << "PinFunctionA2" << 2 << "06 49 24 40 00 00 04";
        if (fiveItems)
            QTest::newRow("output 2 item 3 of five") << "PinFunctionA2" << 3 << "06 58 24 40 00 00 05";
        else
            QTest::newRow("output 2 item 3 of four") << "PinFunctionA2" << 3 << "06 .. 24 40 00 00 06";
        QTest::newRow("size 9, 32 bits") << "SwitchingThresholdA1" << 0x12345 << "09 46 24 45 00 00 00 01 23 45";
    }
    void writeFrames()
    {
        QFETCH(QString, id);
        QFETCH(int, value);
        QFETCH(QString, frame);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart(QString::fromLatin1(thisPlugin().model)));
        QVERIFY(bench.bConnected());
        const int from = bench.nFramesReceived();
        const PropertyAccess tree(bench.window.get());
        tree.vSetValue(tree.poProperty(id), value);
        QVERIFY2(bench.bRunUntil([&]() { return !bench.logged(from, frame).isEmpty(); }, 15000),
                 qPrintable(bench.framesLogged().mid(from).filter(QStringLiteral(" 24 ")).join(" | ")));
        // Confirmed by the master, sent once.
        QVERIFY(bench.bRunUntil([&]() { return bench.writes().contains(frame.left(2) + frame.mid(5)); }, 5000));
        QCOMPARE(bench.logged(from, frame).size(), 1);
        QVERIFY2(shownMessages(prompts).isEmpty(), qPrintable(shownMessages(prompts).join(" | ")));
    }

    // The tool bar's one visible write button writes every parameter at every click and leaves
    // it checked: down as the connect leaves it (the first click after connecting), or up.
    void writeButtonWritesAll_data()
    {
        QTest::addColumn<bool>("checked");
        QTest::newRow("up") << false;
        QTest::newRow("down as connected") << true;
    }
    void writeButtonWritesAll()
    {
        QFETCH(bool, checked);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart(QString::fromLatin1(thisPlugin().model)));
        QVERIFY(bench.bConnectedShown(true));
        QAction* write = bench.window->form()->writeModeAction();
        QVERIFY(write->isVisible() && write->isEnabled());
        if (checked)
            QVERIFY(write->isChecked());
        else
            write->setChecked(false);
        const int from = bench.nFramesReceived();
        QVERIFY(ScreenClick::bClickAction(write));
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->bProgressShown() && !bench.logged(from, QStringLiteral("07 .. 24 4B 00 00 00 C8")).isEmpty(); }, 30000));
        for (const QString address : {"40", "41", "42", "43", "45", "4A", "4E", "50 01"})
            QVERIFY2(!bench.logged(from, QStringLiteral("0. .. 24 ") + address + QStringLiteral(" .*")).isEmpty(), qPrintable(address));
        // The pins' input functions are not written.
        QCOMPARE(bench.logged(from, QStringLiteral("0. .. 24 5[12] .*")), QStringList());
        QVERIFY(bench.window->isOnline());
        QVERIFY(write->isChecked());
    }

    // Connected "PC -> Sensor": every writable address once, the pins' input functions not.
    // Ruvel identifies the sensor first and afterwards reads its number and each revision without
    // "Version" again; the others write first, then read the identification and the number.
    void pcToSensorWritesAll_data()
    {
        QTest::addColumn<QString>("answerForm");
        QTest::newRow("flagged") << "flagged";
        QTest::newRow("plain") << "plain";
    }
    void pcToSensorWritesAll()
    {
        QFETCH(QString, answerForm);
        PromptScript prompts;
        prompts.answerButton(QMessageBox::Ok);
        Bench bench;
        bench.oAnswerForm = answerForm;
        QVERIFY(bench.bStart(QString::fromLatin1(thisPlugin().model)));
        bench.window->nDirection = 2;
        bench.vConnect();
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->bProgressShown(); }, 30000));
        QVERIFY2(bench.window->isOnline(), qPrintable(shownMessages(prompts).join(" | ")));
        const QStringList frames = bench.framesLogged();
        for (const QString address : {"40", "41", "42", "43", "45", "4A", "4E", "50 01"})
            QCOMPARE(bench.logged(0, QStringLiteral("0. .. 24 ") + address + QStringLiteral(" .*")).size(), 1);
        QCOMPARE(bench.logged(0, QStringLiteral("0. .. 24 5[12] .*")), QStringList());
        // The identity texts' reads, in order, and where the writes are.
        QStringList order;
        for (const QString& frame : frames) {
            const QRegularExpressionMatch read = QRegularExpression(QStringLiteral("^05 .. 26 (1[3567]) 00 00$")).match(frame);
            if (read.hasMatch())
                order << read.captured(1);
            else if (frame.contains(QRegularExpression(QStringLiteral("^0. .. 24 "))) && order.value(order.size() - 1) != QLatin1String("W"))
                order << QStringLiteral("W");
        }
        const bool ruvel = kPlugin == QLatin1String("IoLinkRuvelfamily");
        // Ruvel's device gives its firmware revision without "Version" ("FW 2.03").
        const QStringList expected = ruvel ? QStringList{"13", "15", "16", "17", "W", "13", "17"}
                                           : QStringList{"W", "13", "15", "16", "17", "13"};
        QCOMPARE(order, expected);
    }

    // Output 1 made an input frees output 2: its pin function back to 0 and fixed, in the tree
    // only (no frame for it).
    void inputOutput1FreesOutput2()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart(QString::fromLatin1(thisPlugin().model)));
        QVERIFY(bench.bConnected());
        const PropertyAccess tree(bench.window.get());
        // Output 2's item 3: on Ruvel and Kivra it takes output 1 back to 0, fixed.
        tree.vSetValue(tree.poProperty(QStringLiteral("PinFunctionA2")), 3);
        QVERIFY(bench.bRunUntil([&]() { return !bench.logged(0, QStringLiteral("06 .. 24 40 00 00 0[56]")).isEmpty(); }, 15000));
        const int from = bench.nFramesReceived();
        tree.vSetValue(tree.poProperty(QStringLiteral("PinFunctionA1")), 3);
        QVERIFY2(bench.bRunUntil([&]() { return !bench.logged(from, QStringLiteral("06 .. 24 41 00 00 03")).isEmpty(); }, 15000),
                 qPrintable(bench.framesLogged().mid(from).join(" | ")));
        QTRY_COMPARE(tree.nValue(QStringLiteral("PinFunctionA2")), 0);
        QCOMPARE(tree.nValue(QStringLiteral("PinFunctionA1")), 3);
        QVERIFY(!tree.poProperty(QStringLiteral("PinFunctionA2"))->isEnabled());
        QVERIFY(tree.poProperty(QStringLiteral("PinFunctionA1"))->isEnabled());
        // Time for a write the rules would have caused.
        bench.bRunUntil([]() { return false; }, 1000);
        QCOMPARE(bench.logged(from, QStringLiteral("06 .. 24 40 .*")), QStringList());
        QVERIFY2(shownMessages(prompts).isEmpty(), qPrintable(shownMessages(prompts).join(" | ")));
    }

    // The factory reset asked and confirmed: the plug-in's frames before the system command 0x82
    // (the kit's fetch goes just before it), then every parameter read back.
    void factoryResetFrames()
    {
        const QMap<QString, QStringList> before{
            {"IoLinkRuvelfamily", {"02 73 27", "02 70 22", "02 70 22", "02 73 27"}},
            {"IoLinkKivrafamily", {"02 70 22", "02 70 22", "02 73 27"}},
        };
        PromptScript prompts;
        prompts.answerButton(QMessageBox::Ok);
        Bench bench;
        QVERIFY(bench.bStart(QString::fromLatin1(thisPlugin().model)));
        QVERIFY(bench.bConnectedShown());
        const int from = bench.nFramesReceived();
        QAction* reset = bench.window->form()->actionDefaultSettings;
        QVERIFY(reset->isVisible() && reset->isEnabled());
        QVERIFY(ScreenClick::bClickAction(reset));
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->bProgressShown(); }, 30000));
        QStringList frames = bench.framesLogged().mid(from);
        const int command = frames.indexOf(QStringLiteral("06 6B 24 02 00 00 82"));
        QVERIFY2(command >= 0, qPrintable(frames.join(" | ")));
        // A live-data poll may go out between the click and the reset's first frame.
        const QStringList lead = before.value(kPlugin, {"02 73 27"});
        QVERIFY2(command >= lead.size() && frames.mid(command - lead.size(), lead.size()) == lead,
                 qPrintable(frames.mid(0, command).join(" | ")));
        QVERIFY(frames.mid(0, command - lead.size()).filter(QRegularExpression(QStringLiteral("^0[3-9] "))).isEmpty());
        // Read back afterwards.
        QVERIFY(!bench.logged(from, QStringLiteral("05 .. 26 45 00 00")).isEmpty());
        QVERIFY2(bench.window->isOnline(), qPrintable(shownMessages(prompts).join(" | ") + " / " + frames.join(" | ")));
    }
};

QTEST_MAIN(tst_ruvelgroup_device)
#include "tst_ruvelgroup_device.moc"
