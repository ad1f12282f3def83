// A window of the laser group connected through the program's channel to its simulated device
// on a pseudo-terminal: the product name matched as a whole text, the frames the master receives
// for typed values, fractions, pin functions and a dragged mark (checked in the simulator's frame
// log), the rules that change values in the tree only, the status display of the poll's answer,
// the factory reset and the language change. The rows of a program are those of its plug-in.
#include "PromptScript.h"
#include "ScreenClick.h"
#include "SensorWindow.h"
#include "SensorWindowBench.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMessageBox>
#include <QTreeWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeWidgetItem>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

const QString kPlugin = QString::fromUtf8(pcVarnholtKalvioPluginName());

bool isPlugin(const char* family)
{
    return kPlugin == QLatin1String("IoLink") + QLatin1String(family) + QLatin1String("family");
}

// The window with the direction dialog answered "Sensor -> PC" (or as `nDirection` says); the
// chart's marks reachable.
class DeviceWindow : public SensorWindow
{
public:
    using SensorWindow::SensorWindow;
    int nAskConnectionDirection() override { return nDirection; }
    int nDirection = 1;
    Utils::ThresholdWindowWidgetUniversal* marks() const { return thresholdWidgets().value(0); }
};

struct Plugin
{
    const char* sensor;
    const char* device;
};

const Plugin& thisPlugin()
{
    static const Plugin hobra{"HBL 100", "hobra-laser.json"};
    static const Plugin nessa{"NSL 100", "nessa-laser.json"};
    static const Plugin mehlo{"MHL 50", "mehlo-laser.json"};
    return isPlugin("Nessa") ? nessa : isPlugin("Mehlo") ? mehlo : hobra;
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
    // The window's sensor: the plug-in's first unless another is named.
    QString oSensor = QString::fromLatin1(thisPlugin().sensor);

    bool bStart(const QString& model = QString(), const QStringList& commands = {})
    {
        if (!model.isEmpty())
            oSimArguments = QStringList{"--model", model};
        return SensorWindowBench::bStart(QStringLiteral("kalvio-sim-iolink"), QString::fromLatin1(thisPlugin().device),
                                         commands, [this] {
                                             Morlix::SensorBasic sensor;
                                             sensor.setName(oSensor.toStdString());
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
    // Waits until the frame arrives once; false when it did not, or came twice.
    bool bSentOnce(int from, const QString& frame)
    {
        if (!bRunUntil([&]() { return !logged(from, frame).isEmpty(); }, 15000))
            return false;
        return bRunUntil([&]() { return writes().contains(frame.left(2) + frame.mid(5)); }, 5000)
               && logged(from, frame).size() == 1;
    }
};

} // namespace

class tst_hobragroup_device : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
    }

    // The product name at 0x12 is the catalogue entry's id, the whole text: another case is
    // another sensor (one warning, offline).
    void identity_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("connects");
        QTest::newRow("exact id") << QString() << true;
        QTest::newRow("another case") << "wrong case" << false;
    }
    void identity()
    {
        QFETCH(QString, model);
        QFETCH(bool, connects);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart(model));
        bench.vConnect();
        QVERIFY(bench.framesLogged().contains(QStringLiteral("05 57 26 12 00 00")));
        QCOMPARE(bench.window->isOnline(), connects);
        QVERIFY2(shownMessages(prompts).size() == (connects ? 0 : 1), qPrintable(shownMessages(prompts).join(" | ")));
        if (!connects)
            QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 0);
    }

    // One edit, one write frame the master confirms: a two-byte threshold, a fraction in
    // hundredths, Hobra's pin function by its device code.
    void writeFrames_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("readBack");  // a read the write is followed by
        QTest::newRow("threshold") << "SwitchingThresholdA1" << QVariant(1000) << "07 40 24 1E 00 00 03 E8" << "";
        QTest::newRow("fraction") << "ZeroPoint" << QVariant(12.5) << "07 7C 24 40 00 00 04 E2" << "";
        if (isPlugin("Hobra"))
            QTest::newRow("pin function taught") << "PinFunctionA1" << QVariant(3) << "06 54 24 22 00 00 04"
                                                 << "05 67 26 1E 00 00";
    }
    void writeFrames()
    {
        QFETCH(QString, id);
        QFETCH(QVariant, value);
        QFETCH(QString, frame);
        QFETCH(QString, readBack);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnected());
        const int from = bench.nFramesReceived();
        const PropertyAccess tree(bench.window.get());
        tree.vSetValue(tree.poProperty(id), value);
        QVERIFY2(bench.bSentOnce(from, frame), qPrintable(bench.framesLogged().mid(from).join(" | ")));
        if (!readBack.isEmpty()) {
            QVERIFY(bench.bRunUntil([&]() { return !bench.logged(from, readBack).isEmpty(); }, 15000));
            const QStringList frames = bench.framesLogged().mid(from);
            QVERIFY(frames.indexOf(frame) < frames.indexOf(readBack));
        }
        QVERIFY2(shownMessages(prompts).isEmpty(), qPrintable(shownMessages(prompts).join(" | ")));
    }

    // Output 1 made an input frees output 2: its pin function back to 0 and fixed, in the tree
    // only (no frame for it). Mehlo has no such rule.
    void inputOutput1FreesOutput2()
    {
        if (isPlugin("Mehlo"))
            QSKIP("Mehlo's pin functions do not depend on each other");
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnected());
        const PropertyAccess tree(bench.window.get());
        tree.vSetValue(tree.poProperty(QStringLiteral("PinFunctionA2")), 4);
        QVERIFY(bench.bRunUntil([&]() { return !bench.logged(0, QStringLiteral("06 .. 24 23 00 00 06")).isEmpty(); }, 15000));
        const int from = bench.nFramesReceived();
        tree.vSetValue(tree.poProperty(QStringLiteral("PinFunctionA1")), 3);
        QVERIFY(bench.bSentOnce(from, QStringLiteral("06 .. 24 22 00 00 04")));
        QTRY_COMPARE(tree.nValue(QStringLiteral("PinFunctionA2")), 0);
        QVERIFY(!tree.poProperty(QStringLiteral("PinFunctionA2"))->isEnabled());
        QVERIFY(tree.poProperty(QStringLiteral("PinFunctionA1"))->isEnabled());
        bench.bRunUntil([]() { return false; }, 1000);
        QCOMPARE(bench.logged(from, QStringLiteral("06 .. 24 23 .*")), QStringList());
    }

    // A teach button starts the teach-in; the taught threshold is read back once the sensor
    // had its time. Hobra's teach lock goes out as bit 2 of the code it read.
    void teachReadBack()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnected());
        const int from = bench.nFramesReceived();
        bench.window->buttonClicked(PropertyAccess(bench.window.get()).poProperty(QStringLiteral("TEACHBUTTON2")));
        QVERIFY2(bench.bSentOnce(from, QStringLiteral("06 .. 24 32 00 00 01")),
                 qPrintable(bench.framesLogged().mid(from).join(" | ")));
        const int written = bench.nFramesReceived();
        QVERIFY(bench.bRunUntil([&]() { return !bench.logged(written, QStringLiteral("05 .. 26 3E 00 00")).isEmpty(); }, 15000));
        QVERIFY2(shownMessages(prompts).isEmpty(), qPrintable(shownMessages(prompts).join(" | ")));
    }

    // Nessa with custom fields: a switching source written has output 1's threshold read back
    // (after the source's own short time).
    void sourceSwitchingReadBack()
    {
        if (!isPlugin("Nessa"))
            QSKIP("only Nessa's custom fields have a switching source");
        PromptScript prompts;
        Bench bench;
        bench.oSensor = QStringLiteral("NSL 200-C");
        QVERIFY(bench.bStart(QStringLiteral("NSL 200-C")));
        QVERIFY(bench.bConnected());
        QVERIFY(bench.window->bCustomFields());
        const PropertyAccess tree(bench.window.get());
        const int from = bench.nFramesReceived();
        tree.vSetValue(tree.poProperty(QStringLiteral("SOURCESWITCHING")), 1);
        QVERIFY2(bench.bSentOnce(from, QStringLiteral("06 .. 24 4B 00 00 01")),
                 qPrintable(bench.framesLogged().mid(from).join(" | ")));
        const int written = bench.nFramesReceived();
        QVERIFY(bench.bRunUntil([&]() { return !bench.logged(written, QStringLiteral("05 .. 26 1E 00 00")).isEmpty(); }, 15000));
        QVERIFY2(shownMessages(prompts).isEmpty(), qPrintable(shownMessages(prompts).join(" | ")));
    }

    void teachLock_data()
    {
        QTest::addColumn<QString>("stored");  // the device's code before
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("frame");
        if (isPlugin("Hobra")) {
            QTest::newRow("lock keeps the other bits") << "0B" << 1 << "06 .. 24 48 00 00 0F";
            QTest::newRow("unlock") << "0F" << 0 << "06 .. 24 48 00 00 0B";
        } else {
            QTest::newRow("item itself") << "00" << 1 << "06 .. 24 48 00 00 01";
        }
    }
    void teachLock()
    {
        if (isPlugin("Mehlo"))
            QSKIP("Mehlo has no teach lock");
        QFETCH(QString, stored);
        QFETCH(int, item);
        QFETCH(QString, frame);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart(QString(), {QStringLiteral("set 72 0 %1").arg(stored)}));
        QVERIFY(bench.bConnected());
        const PropertyAccess tree(bench.window.get());
        const int from = bench.nFramesReceived();
        tree.vSetValue(tree.poProperty(QStringLiteral("TeachLoked")), item);
        QVERIFY2(bench.bSentOnce(from, frame), qPrintable(bench.framesLogged().mid(from).join(" | ")));
    }

    // The middle mark dragged on output 2 writes output 2's threshold at once, rounded.
    void draggedMark()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnected());
        bench.window->outputCombo()->setCurrentIndex(1);
        QVERIFY(bench.window->marks());
        const int from = bench.nFramesReceived();
        emit bench.window->marks()->emitValueChanged(2, 250.5);
        QVERIFY2(bench.bSentOnce(from, QStringLiteral("07 70 24 3E 00 00 00 FB")),
                 qPrintable(bench.framesLogged().mid(from).join(" | ")));
        QCOMPARE(PropertyAccess(bench.window.get()).nValue(QStringLiteral("SwitchingThresholdA2")), 251);
    }

    // The poll's answer on the rows: the measured value, the outputs, the faults and the common
    // warning they make.
    void statusDisplay()
    {
        const bool hobra = isPlugin("Hobra");
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart(QString(), {hobra ? "pollanswer 00 00 2A 11" : "pollanswer 00 01 F4 A2"}));
        QVERIFY(bench.bConnected());
        const QString value = hobra ? QStringLiteral("  42") : isPlugin("Nessa") ? QStringLiteral("  500") : QStringLiteral("  244");
        QVERIFY2(bench.bRunUntil([&]() { return bench.row(0, 2) == value; }, 10000), qPrintable(bench.row(0, 2)));
        QCOMPARE(bench.window->nLastValue(), value.trimmed().toInt());
        if (hobra) {
            QCOMPARE(bench.row(1, 3), QStringLiteral("On"));
            QCOMPARE(bench.row(7, 3), QStringLiteral("Yes"));
            QCOMPARE(bench.row(2, 3), QStringLiteral("Off"));
        } else {
            QCOMPARE(bench.row(9, 3), QStringLiteral("Error"));
            QCOMPARE(bench.row(5, 3), QStringLiteral("Signal too low"));
            QCOMPARE(bench.row(1, 3), QStringLiteral("Off"));
        }
        QCOMPARE(bench.row(4, 3), QStringLiteral("On"));
    }

    // A longer state text arriving later gets its room on the dock: "Signal too low" in full.
    void longerStateTextShownWhole()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart(QString(), {"pollanswer 00 01 F4 A2"}));
        QVERIFY(bench.bConnected());
        bench.window->resize(1200, 900);
        bench.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(bench.window.get()));
        const QString text = QStringLiteral("Signal too low");
        QVERIFY(bench.bRunUntil([&]() { return bench.row(5, 3) == text; }, 10000));
        auto* tree = bench.window->findChild<QTreeWidget*>(QStringLiteral("processdataTree"));
        QVERIFY(tree);
        const int needed = QFontMetrics(bench.window->poProcessDataItem(5)->font(3)).horizontalAdvance(text);
        QVERIFY(bench.bRunUntil([&]() { return tree->header()->sectionSize(3) >= needed; }, 5000));
    }

    // A longer answer to the poll is taken by its last bytes: Hobra more than 5 bytes, Nessa more
    // than 6, Mehlo 6 or more; the window stays connected.
    void longProcessData_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("answerForm");
        QTest::newRow("8 bytes") << "pollanswer 00 00 00 2A 11" << "flagged";
        QTest::newRow("8 bytes plain") << "pollanswer 00 00 00 2A 11" << "plain";
        if (isPlugin("Mehlo"))
            QTest::newRow("6 bytes") << "pollanswer 00 2A 11" << "flagged";
    }
    void longProcessData()
    {
        QFETCH(QString, command);
        QFETCH(QString, answerForm);
        PromptScript prompts;
        Bench bench;
        bench.oAnswerForm = answerForm;
        QVERIFY(bench.bStart(QString(), {command}));
        QVERIFY(bench.bConnected());
        QVERIFY2(bench.bRunUntil([&]() { return bench.row(0, 2) == QLatin1String("  42"); }, 10000), qPrintable(bench.row(0, 2)));
        QCOMPARE(bench.row(1, 3), QStringLiteral("On"));
        const int from = bench.nFramesReceived();
        QVERIFY(!bench.bRunUntil([&]() { return !bench.window->isOnline(); }, 10000));
        QVERIFY(bench.logged(from, QStringLiteral("02 70 22")).size() > 10);
        QVERIFY2(shownMessages(prompts).isEmpty(), qPrintable(shownMessages(prompts).join(" | ")));
        QCOMPARE(bench.row(0, 2), QStringLiteral("  42"));
    }

    // "PC -> Sensor" writes the tree straight away: no identity text is read before the writes.
    void pcToSensorWritesFirst_data()
    {
        QTest::addColumn<QString>("answerForm");
        QTest::newRow("flagged") << "flagged";
        QTest::newRow("plain") << "plain";
    }
    void pcToSensorWritesFirst()
    {
        QFETCH(QString, answerForm);
        PromptScript prompts;
        prompts.answerButton(QMessageBox::Ok);
        Bench bench;
        bench.oAnswerForm = answerForm;
        QVERIFY(bench.bStart());
        bench.window->nDirection = 2;
        bench.vConnect();
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->bProgressShown(); }, 30000));
        QVERIFY2(bench.window->isOnline(), qPrintable(shownMessages(prompts).join(" | ")));
        const QStringList frames = bench.framesLogged();
        const int firstWrite = frames.indexOf(QRegularExpression(QStringLiteral("^.. .. 24 .*")));
        QVERIFY2(firstWrite > 0, qPrintable(frames.join(" | ")));
        QCOMPARE(frames.mid(0, firstWrite).filter(QRegularExpression(QStringLiteral("^05 .. 26 1[3567] 00 00$"))), QStringList());
        QCOMPARE(bench.logged(0, QStringLiteral("0. .. 24 5[12] .*")), QStringList());
    }

    // The factory reset: the system command 0x82, every parameter read back; a sensor that
    // refuses it is told so.
    void factoryReset_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("taken") << false;
        QTest::newRow("refused") << true;
    }
    void factoryReset()
    {
        QFETCH(bool, refused);
        PromptScript prompts;
        prompts.answerButton(QMessageBox::Ok);
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnected());
        if (refused)
            QVERIFY(bench.bCommand("writeerror 2 0 23"));
        const int from = bench.nFramesReceived();
        bench.window->vRestoreFactorySettings();
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->bProgressShown(); }, 30000));
        QVERIFY(bench.framesLogged().mid(from).contains(QStringLiteral("06 6B 24 02 00 00 82")));
        // Besides the question before it, only a refusal is told.
        const QStringList told = shownMessages(prompts).filter(QStringLiteral("continue ?")).size() == 1
                                     ? shownMessages(prompts).mid(1)
                                     : shownMessages(prompts);
        QVERIFY2(told.isEmpty() == !refused, qPrintable(told.join(" | ")));
        if (!refused)
            QVERIFY(!bench.logged(from, QStringLiteral("05 .. 26 1E 00 00")).isEmpty());
    }

    // Write-all sends a fraction as it stands in the tree.
    void writeAllSendsFractions()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnected());
        bench.window->form()->actionWritePermanent->setChecked(false);
        const PropertyAccess tree(bench.window.get());
        bench.window->vSetPropertyValueQuietly(tree.poProperty(QStringLiteral("ZeroPoint")), 12.5);
        const int from = bench.nFramesReceived();
        bench.window->form()->actionWritePermanent->trigger();
        QVERIFY2(bench.bRunUntil([&]() { return !bench.window->bProgressShown() && !bench.logged(from, QStringLiteral("07 7C 24 40 00 00 04 E2")).isEmpty(); }, 30000),
                 qPrintable(bench.framesLogged().mid(from).filter(QStringLiteral(" 24 ")).join(" | ")));
        QVERIFY(bench.window->isOnline());
    }

    // Connected, Open Settings stays usable: clicked at its place, the file is asked for, then
    // whether its settings override the sensor's; "OK" sends the file's values.
    void openSettingsWhileConnected()
    {
        QTemporaryDir files;
        const QString path = files.filePath(QStringLiteral("settings.wts"));
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnected());
        bench.window->resize(1200, 900);
        bench.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(bench.window.get()));
        const PropertyAccess tree(bench.window.get());
        QtProperty* threshold = tree.poProperty(QStringLiteral("SwitchingThresholdA1"));
        bench.window->vSetPropertyValueQuietly(threshold, 1000);
        prompts.answerFile(path);
        QVERIFY(ScreenClick::bClickAction(bench.window->form()->actionSave_Settings));
        QVERIFY(QFileInfo(path).size() > 0);
        bench.window->vSetPropertyValueQuietly(threshold, 900);

        QAction* open = bench.window->form()->actionOpen_Settings;
        QVERIFY(open->isVisible());
        QVERIFY(open->isEnabled());
        const int asked = prompts.requests.size();
        const int from = bench.nFramesReceived();
        prompts.answerFile(path);
        prompts.answerButton(QMessageBox::Ok);
        QVERIFY(ScreenClick::bClickAction(open));
        QVERIFY2(bench.bRunUntil([&]() { return !bench.window->bProgressShown() && !bench.logged(from, QStringLiteral("07 .. 24 1E 00 00 03 E8")).isEmpty(); }, 30000),
                 qPrintable(bench.framesLogged().mid(from).filter(QStringLiteral(" 24 ")).join(" | ")));
        QStringList told;
        for (const Utils::Prompt::Request& request : prompts.requests.mid(asked))
            told << QString::number(int(request.kind)) + QLatin1Char(' ') + request.text;
        QCOMPARE(prompts.requests.size(), asked + 2);
        QVERIFY2(prompts.requests.at(asked).kind == Utils::Prompt::Kind::OpenFile
                     || prompts.requests.at(asked).kind == Utils::Prompt::Kind::OpenFiles,
                 qPrintable(told.join(" | ")));
        QVERIFY2(prompts.requests.at(asked + 1).kind == Utils::Prompt::Kind::Message, qPrintable(told.join(" | ")));
        QCOMPARE(tree.nValue(QStringLiteral("SwitchingThresholdA1")), 1000);
        QVERIFY(bench.window->isOnline());
    }

    // The language changed while connected: the choices keep their positions, nothing is sent.
    void languageChangeSendsNothing()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnected());
        const PropertyAccess tree(bench.window.get());
        tree.vSetValue(tree.poProperty(QStringLiteral("PNPNPN1")), 2);
        QVERIFY(bench.bSentOnce(bench.nFramesReceived() - 0, QStringLiteral("06 .. 24 29 00 00 02")));
        const int from = bench.nFramesReceived();
        Morlix::Globals::setLanguage("de");
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(bench.window.get(), &change);
        Morlix::Globals::setLanguage("en");
        bench.bRunUntil([]() { return false; }, 1500);
        QCOMPARE(tree.nValue(QStringLiteral("PNPNPN1")), 2);
        QCOMPARE(bench.logged(from, QStringLiteral("0. .. 24 .*")), QStringList());
    }
};

QTEST_MAIN(tst_hobragroup_device)
#include "tst_hobragroup_device.moc"
