// The Zarko window against its simulated device on a pseudo-terminal (frame log): the module rows
// and beam lamps after "Sensor -> PC", the status lamps, the switching-channel records written
// whole, the height button's read-back, writes by size, texts that are never numbers, tags and
// the output byte.
#include "PromptScript.h"
#include "SensorWindow.h"
#include "SensorWindowBench.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/IoLinkOstraGroup/zarko/ZarkoChannelPanel.h"
#include "plugins/IoLinkOstraGroup/zarko/ZarkoProcessDock.h"
#include "plugins/IoLinkOstraGroup/zarko/ZarkoWindowPart.h"
#include "plugins/framework/widgets/ComboBoxItemDelegate.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/iolink/IoLinkTimedProgress.h"
#include "utils/ConnectionStatus.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

Morlix::SensorBasic zarkoSensor()
{
    Morlix::SensorBasic sensor;
    sensor.setName("Zarko MB-8");
    return sensor;
}

struct Bench : SensorWindowBench<SensorWindow>
{
    PromptScript prompts;
    bool bStart(const QStringList& commands = QStringList())
    {
        return SensorWindowBench::bStart(QStringLiteral("kalvio-sim-iolink"), QStringLiteral("zarko-multibeam.json"),
                                         commands, [] { return new SensorWindow(zarkoSensor()); });
    }
    // The module rows enabled in the channel panel (1 .. 15).
    QList<int> enabledModules() const
    {
        QList<int> modules;
        for (int module = 1; module <= 15; ++module) {
            if (!zarko()->panel()->row(module + 1)->isDisabled())
                modules << module;
        }
        return modules;
    }
    bool bConnected()
    {
        prompts.answerDialog(QStringLiteral("connectionSwitchingDialog"), QStringLiteral("sensorToPc"));
        window->data()->poPortCombo->setCurrentIndex(2);
        window->actionConnectSensor(2);
        return window->isOnline();
    }
    QtProperty* property(const char* id) const { return PropertyAccess(window.get()).poProperty(id); }
    ZarkoWindowPart* zarko() const { return window->zarko(); }
    // The frames from `from` on once one equals `wanted` (20 s at most).
    bool bReceived(int from, const QString& wanted, int timeoutMs = 20000)
    {
        return bRunUntil([&]() { return framesReceived(from).contains(wanted); }, timeoutMs);
    }
    QStringList warnings() const
    {
        QStringList texts;
        for (const auto& request : prompts.requests) {
            if (request.icon == QMessageBox::Warning || request.icon == QMessageBox::Critical)
                texts << request.text;
        }
        return texts;
    }
};

// Types text into the tag's editor and leaves it.
void vTypeTag(Bench& bench, const char* id, const QString& text)
{
    QWidget parent;
    auto* editor = qobject_cast<QLineEdit*>(static_cast<QtAbstractEditorFactoryBase*>(bench.window->data()->poItemDelegate)
                                                ->createEditor(bench.property(id), &parent));
    QVERIFY(editor);
    editor->setText(text);
    emit editor->editingFinished();
}

const QString SscRecordStart = QStringLiteral("16 24 00 02 00");

} // namespace

class TestZarkoDevice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
        Morlix::Globals::vSetPresentationMode(false);
    }

    // "Sensor -> PC" reads NrModules 3 and NrBeams 27: module rows 1-3 enabled, the poll's beam
    // 8 lights module 1 column 9, status 0x0B lights dock rows 0-2; the records were read whole
    // (one read of each index), their members filled.
    void connectShowsBeams()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY2(bench.bConnected(), qPrintable(bench.warnings().join(" | ")));
        ZarkoChannelPanel* panel = bench.zarko()->panel();
        for (int module = 1; module <= 15; ++module)
            QCOMPARE(!panel->row(module + 1)->isDisabled(), module <= 3);
        QCOMPARE(bench.zarko()->nBeamCount(), 27);
        QVERIFY(bench.bRunUntil([&]() { return panel->bLit(2, 9); }, 10000));
        QVERIFY(panel->bLit(2, 1));    // beam 0
        QVERIFY(!panel->bLit(3, 1));   // beam 9
        QVERIFY(panel->bLit(3, 9));    // beam 17
        QVERIFY(panel->bLit(4, 9));    // beam 26
        QVERIFY(!panel->bLit(5, 1));   // no beam 27
        QVERIFY(bench.bCommand("devicestate 0B"));
        ZarkoProcessDock* dock = bench.zarko()->dock();
        QVERIFY(bench.bRunUntil([&]() { return dock->bStatusOn(0); }, 10000));
        QVERIFY(dock->bStatusOn(1));
        QVERIFY(dock->bStatusOn(2));
        QVERIFY(!dock->bStatusOn(3));

        const QStringList frames = bench.framesReceived();
        QCOMPARE(frames.count("05 26 00 02 00"), 1);
        QCOMPARE(frames.count("05 26 01 02 00"), 1);
        const PropertyAccess tree(bench.window.get());
        QCOMPARE(tree.nValue("SSC1Byte0"), 1);
        QCOMPARE(tree.nValue("SSC1Byte16"), 17);
        QCOMPARE(tree.nValue("SSC2Byte0"), 20);

        // Offline: the beam count gone, every lamp grey and every row enabled, the status off.
        bench.window->data()->poPortCombo->setCurrentIndex(0);
        bench.window->actionConnectSensor(0);
        QVERIFY(!bench.window->isOnline());
        QCOMPARE(bench.zarko()->nBeamCount(), 0);
        QVERIFY(!panel->bLit(2, 9));
        QVERIFY(!panel->row(10)->isDisabled());
        QVERIFY(!dock->bStatusOn(0));
    }

    // One member of a switching channel changes: all 17 bytes go out in one confirmed record.
    // A size-9 value carries four bytes; a text other than a tag (the password) is never sent
    // as a number; a tag goes to its own index, 32 bytes; a longer one is refused.
    void writes()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnected());
        const SensorWindowData* d = bench.window->data();
        int from = bench.nFramesReceived();
        d->poIntManager->setValue(bench.property("SSC1Byte5"), 66);
        const QString record = SscRecordStart + " 01 02 03 04 05 42 07 08 09 0A 0B 0C 0D 0E 0F 10 11";
        QVERIFY(bench.bReceived(from, record));
        QVERIFY(bench.bReceived(from, "02 25"));  // the master's write result fetched
        QVERIFY(bench.writes().contains(record));

        from = bench.nFramesReceived();
        d->poIntManager->setValue(bench.property("SwitchCycleLimit"), 70000);
        QVERIFY(bench.bReceived(from, "09 24 4D 00 00 00 01 11 70"));

        from = bench.nFramesReceived();
        vTypeTag(bench, "FunctionTag", "AB");
        QString tag = "25 24 19 00 00 41 42";
        for (int k = 0; k < 30; ++k)
            tag += " 00";
        QVERIFY(bench.bReceived(from, tag));

        // Texts of no device form and over-long tags: nothing goes out.
        from = bench.nFramesReceived();
        bench.window->passwordManager()->setValue(bench.property("Password"), "1234");
        vTypeTag(bench, "LocationTag", QString(33, QLatin1Char('x')));
        QVERIFY(bench.bRunUntil([&]() { return !bench.warnings().isEmpty(); }, 10000));
        QVERIFY2(bench.warnings().last().contains("Location tag"), qPrintable(bench.warnings().last()));
        QTest::qWait(300);
        for (const QString& frame : bench.framesReceived(from))
            QVERIFY2(!frame.contains(" 24 "), qPrintable(frame));
    }

    // A height button writes its command; 2.5 s later (scaled) "SSC2Byte0" is read back and
    // shows what the button changed in the device.
    void heightButtonReadsBack()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnected());
        const int from = bench.nFramesReceived();
        bench.window->buttonClicked(bench.property("HeightStartBUTTON"));
        QVERIFY(bench.bReceived(from, "06 24 02 00 00 64"));
        QVERIFY(bench.zarko()->teachTimer()->isActive());
        const int afterWrite = bench.nFramesReceived();
        QVERIFY(bench.bReceived(afterWrite, "05 26 01 02 00"));
        QVERIFY(bench.bRunUntil([&]() { return PropertyAccess(bench.window.get()).nValue("SSC2Byte0") == 45; }, 5000));
    }

    // The factory settings, confirmed: the restore command through the confirmed write path, then
    // every parameter read again with its progress; the module rows follow the restored
    // "NrModules" (5 before, 3 in the factory settings) and an edited value is the factory's again.
    void factoryReset()
    {
        Bench bench;
        QVERIFY(bench.bStart({QStringLiteral("set 80 0 05")}));
        QVERIFY(bench.bConnected());
        QCOMPARE(bench.enabledModules(), (QList<int>{1, 2, 3, 4, 5}));
        bench.window->data()->poIntManager->setValue(bench.property("OffDelay"), 77);
        QVERIFY(bench.bReceived(0, QStringLiteral("07 24 44 00 00 00 4D")));
        const int from = bench.nFramesReceived();
        bench.prompts.answerButton(QMessageBox::Yes);
        // The bar's length while it shows (the requests' waits run the event loop).
        QTimer watch;
        int shownLength = 0;
        QObject::connect(&watch, &QTimer::timeout, [&]() {
            if (bench.window->progress()->bShown())
                shownLength = bench.window->progress()->nLength();
        });
        watch.start(5);
        bench.window->ui()->actionDefaultSettings->trigger();
        watch.stop();
        QCOMPARE(shownLength, 450);
        const QStringList frames = bench.framesReceived(from);
        QVERIFY(Bench::bInOrder(frames, {"06 24 02 00 00 82", "02 25", "02 27"}));
        const int reset = frames.indexOf(QStringLiteral("06 24 02 00 00 82"));
        QVERIFY(frames.indexOf(QStringLiteral("05 26 44 00 00"), reset) > reset);
        QVERIFY(frames.indexOf(QStringLiteral("05 26 50 00 00"), reset) > reset);
        QCOMPARE(PropertyAccess(bench.window.get()).nValue("OffDelay"), 50);
        QCOMPARE(PropertyAccess(bench.window.get()).nValue("NrModules"), 3);
        QCOMPARE(bench.enabledModules(), (QList<int>{1, 2, 3}));
        QVERIFY(bench.window->isOnline());
        QVERIFY2(bench.warnings().isEmpty(), qPrintable(bench.warnings().join(" | ")));
        // Offline there is nothing to restore: no question, nothing sent.
        bench.window->data()->poPortCombo->setCurrentIndex(0);
        bench.window->actionConnectSensor(0);
        const int questions = bench.prompts.requests.size();
        const int offline = bench.nFramesReceived();
        bench.window->ui()->actionDefaultSettings->trigger();
        QCOMPARE(bench.prompts.requests.size(), questions);
        QCOMPARE(bench.nFramesReceived(), offline);
    }

    // The program's automatic connect: "Sensor -> PC" without asking, the module rows and beam
    // lamps from the device, then the poll; a port where no device answers leaves the window
    // offline on "Offline" with the panel at rest.
    void autoConnect_data()
    {
        QTest::addColumn<bool>("answers");
        QTest::newRow("device answers") << true;
        QTest::newRow("no answer") << false;
    }
    void autoConnect()
    {
        QFETCH(bool, answers);
        Bench bench;
        QVERIFY(bench.bStart(answers ? QStringList() : QStringList{QStringLiteral("silent 1")}));
        const int from = bench.nFramesReceived();
        bench.window->vAutoConnect(bench.process.oFirstLine());
        QCOMPARE(bench.window->isOnline(), answers);
        QCOMPARE(bench.window->ui()->sensorOperationsToolbar->isEnabled(), answers);
        QCOMPARE(bench.window->connectionStatus()->isConnected(), answers);
        ZarkoChannelPanel* panel = bench.zarko()->panel();
        if (answers) {
            QCOMPARE(bench.enabledModules(), (QList<int>{1, 2, 3}));
            QCOMPARE(bench.zarko()->nBeamCount(), 27);
            QVERIFY(bench.framesReceived(from).contains(QStringLiteral("05 26 50 00 00")));
            QVERIFY(bench.bRunUntil([&]() { return panel->bLit(2, 9); }, 10000));
            QVERIFY2(bench.warnings().isEmpty(), qPrintable(bench.warnings().join(" | ")));
        } else {
            QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 0);
            QCOMPARE(bench.enabledModules().size(), 15);
            QCOMPARE(bench.zarko()->nBeamCount(), 0);
            QVERIFY(!bench.warnings().isEmpty());
            const int after = bench.nFramesReceived();
            QVERIFY(!bench.bRunUntil([&]() { return bench.nFramesReceived() > after; }, 500));
        }
    }

    // An output click while connected sends the output byte (rows 4 and 5 both ticked: 2).
    void outputsSent()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnected());
        ZarkoProcessDock* dock = bench.zarko()->dock();
        const int from = bench.nFramesReceived();
        dock->row(5)->setCheckState(ZarkoProcessDock::LampColumn, Qt::Checked);
        emit dock->tree()->itemClicked(dock->row(5), 1);
        QVERIFY(bench.bReceived(from, "03 23 02"));
        QVERIFY(bench.bReceived(from, "06 24 00 00 01 98"));
    }
};

QTEST_MAIN(TestZarkoDevice)
#include "tst_zarko_device.moc"
