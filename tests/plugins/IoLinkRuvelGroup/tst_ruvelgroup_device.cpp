// A window of the group connected through the program's channel to the simulated device on a
// pseudo-terminal: the product name matched as a whole text, the revisions read again when they
// lack "Version", and the frames the master receives for the pin functions, a 32-bit value and an
// id with "Delay" above index 255, checked in the simulator's frame log. The rows of a program are
// those of its plug-in.
#include "PromptScript.h"
#include "SensorWindow.h"
#include "SensorWindowBench.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/plugin/PluginExports.h"

#include <QAction>
#include <QComboBox>
#include <QMessageBox>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

const QString kPlugin = QString::fromUtf8(pcVarnholtKalvioPluginName());

// The window with the direction dialog answered "Sensor -> PC".
class DeviceWindow : public SensorWindow
{
public:
    using SensorWindow::SensorWindow;
    int nAskConnectionDirection() override { return 1; }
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
    bool bStart(const QString& model)
    {
        oSimArguments = modelArguments(model);
        return SensorWindowBench::bStart(QStringLiteral("kalvio-sim-iolink"), QStringLiteral("ruvel-group.json"), {}, [] {
            Morlix::SensorBasic sensor;
            sensor.setName(thisPlugin().sensor);
            return new DeviceWindow(sensor);
        });
    }
    // Connected "Sensor -> PC", edits going to the sensor as they are made.
    bool bConnected()
    {
        vConnect();
        if (!window->isOnline() || !bRunUntil([this]() { return !window->bProgressShown(); }, 30000))
            return false;
        window->form()->actionRead->setChecked(false);
        window->form()->actionWritePermanent->setChecked(true);
        return true;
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

    // The tool bar's write button writes every parameter (Pakso's is its only write button).
    void writeButtonWritesAll()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart(QString::fromLatin1(thisPlugin().model)));
        QVERIFY(bench.bConnected());
        // The button is a toggle: a click while it is up writes.
        bench.window->form()->actionWritePermanent->setChecked(false);
        const int from = bench.nFramesReceived();
        bench.window->form()->actionWritePermanent->trigger();
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->bProgressShown() && !bench.logged(from, QStringLiteral("07 .. 24 4B 00 00 00 C8")).isEmpty(); }, 30000));
        for (const QString address : {"40", "41", "42", "43", "45", "4A", "4E", "50 01"})
            QVERIFY2(!bench.logged(from, QStringLiteral("0. .. 24 ") + address + QStringLiteral(" .*")).isEmpty(), qPrintable(address));
        QVERIFY(bench.window->isOnline());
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
        QVERIFY(bench.bConnected());
        const int from = bench.nFramesReceived();
        bench.window->vRestoreFactorySettings();
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->bProgressShown(); }, 30000));
        QStringList frames = bench.framesLogged().mid(from);
        const int command = frames.indexOf(QStringLiteral("06 6B 24 02 00 00 82"));
        QVERIFY2(command >= 0, qPrintable(frames.join(" | ")));
        QCOMPARE(frames.mid(0, command), before.value(kPlugin, {"02 73 27"}));
        // Read back afterwards.
        QVERIFY(!bench.logged(from, QStringLiteral("05 .. 26 45 00 00")).isEmpty());
        QVERIFY2(bench.window->isOnline(), qPrintable(shownMessages(prompts).join(" | ") + " / " + frames.join(" | ")));
    }
};

QTEST_MAIN(tst_ruvelgroup_device)
#include "tst_ruvelgroup_device.moc"
