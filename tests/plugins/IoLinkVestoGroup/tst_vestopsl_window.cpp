// The level switch's window offscreen from its catalogue and connected to the simulated switch
// on a pseudo-terminal: the state rows of its process data, edits that only mark unsaved changes
// until the write action sends the five records, the check read after a read-all, answers
// without process data that ask for a new read-all, a sensor that stops answering, the marks of
// both frequency windows on the sweep, the factory reset, the progress dialog's lengths and the
// state rows after a language change.
#include "PromptRecorder.h"
#include "SensorWindowBench.h"
#include "VestoPSLWindow.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/widgets/IoLinkProgressDialog.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetGenericNoTime.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <QDockWidget>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QTranslator>
#include <QtTest>

using CorvelSensorPlugin::Core::IoLinkProgressDialog;
using CorvelSensorPlugin::Core::VestoPSLWindow;

namespace {

Morlix::SensorBasic switchSensor()
{
    Morlix::SensorBasic sensor;
    sensor.setName("VPS 20");
    return sensor;
}

class DeviceWindow : public VestoPSLWindow
{
public:
    DeviceWindow()
        : VestoPSLWindow(switchSensor())
    {
    }
    int nAskConnectionDirection() override { return 1; }
    using VestoPSLWindow::vDeviceRecord;
};

struct Bench : SensorWindowBench<DeviceWindow>
{
    bool bStart()
    {
        return SensorWindowBench::bStart(QStringLiteral("kalvio-sim-iolink"), QStringLiteral("vestopsl-level.json"), {},
                                         [] { return new DeviceWindow(); });
    }
    int intValue(const char* id) const
    {
        QtProperty* p = property(id);
        auto* d = window->data();
        return d->poEnumManager->properties().contains(p) ? d->poEnumManager->value(p) : d->poIntManager->value(p);
    }
    // Started and connected "Sensor -> PC".
    bool bStartConnected()
    {
        if (!bStart())
            return false;
        vConnect();
        return window->isOnline();
    }
    // The write frames from the log line `from` on.
    QStringList writesFrom(int from)
    {
        return framesReceived(from).filter(QRegularExpression(QStringLiteral("^.. 24 ")));
    }
    // The steps of the progress dialog shown last (0: none shown yet).
    int lastProgressLength() const
    {
        auto* dialog = window->findChild<IoLinkProgressDialog*>();
        return dialog ? dialog->nMaximum() : 0;
    }
    void vEditInt(const char* id, int value)
    {
        QtProperty* p = property(id);
        auto* d = window->data();
        if (d->poEnumManager->properties().contains(p))
            d->poEnumManager->setValue(p, value);
        else
            d->poIntManager->setValue(p, value);
    }
};

} // namespace

class TestVestoPSLWindow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<PromptRecorder> m_poPrompts;
    QStringList prompts() const
    {
        QStringList texts;
        for (const Utils::Prompt::Request& request : m_poPrompts->requests)
            texts << request.text;
        return texts;
    }

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false\nkalvio.charts.*=false"));
        Morlix::Globals::setLanguage("en");
        m_poPrompts = std::make_unique<PromptRecorder>();
        m_poPrompts->button = QMessageBox::Ok;
    }
    void init()
    {
        m_poPrompts->requests.clear();
        m_poPrompts->button = QMessageBox::Ok;
    }
    void cleanupTestCase() { m_poPrompts.reset(); }

    void connectReadsRecordsAndShowsStates()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        // Each record read through its lead, one byte per value.
        const QList<QPair<const char*, int>> expected{{"FrequencyMin1", 10}, {"FrequencyMax1", 90}, {"NONCA1", 1},
                                                      {"PNPNPN1", 2},        {"Hysteresis1", 5},    {"Hysteresis2", 3},
                                                      {"FrequencyMax2", 70}, {"DampingTimeValueA2", 6}};
        for (const auto& entry : expected)
            QVERIFY2(bench.intValue(entry.first) == entry.second, entry.first);
        // The outputs' reads carry the check octet of their own frame (index 66 and 67).
        for (const QString& read : {QStringLiteral("05 5B 26 42 00 00"), QStringLiteral("05 4A 26 43 00 00")})
            QVERIFY2(bench.framesLogged().contains(read), qPrintable(read));
        // Process data 04 ck A2 00 05: output 1 on, output 2 off, the signal not OK.
        QVERIFY(Bench::bRunUntil([&] { return bench.row(0, 3) == QLatin1String("On"); }, 10000));
        QCOMPARE(bench.row(1, 3), QStringLiteral("Off"));
        QCOMPARE(bench.row(2, 3), QStringLiteral("NOK"));
        QVERIFY(!bench.window->form()->actionWritePermanent->isCheckable());
        QVERIFY(!bench.window->form()->actionRead->isCheckable());
        QVERIFY(bench.writes().isEmpty());
        const QString shots = qEnvironmentVariable("KALVIO_SHOT_DIR");
        if (!shots.isEmpty()) {
            bench.window->resize(1300, 850);
            bench.window->show();
            Bench::bRunUntil([] { return false; }, 2500);
            QVERIFY(bench.window->grab().save(shots + QStringLiteral("/vesto-psl-window.png")));
        }
    }

    // The window has one process-data dock: no observation dock, neither shown nor offered on the
    // tool bar, connected and after presentation mode.
    void noObservationDock()
    {
        Bench bench;
        QVERIFY(bench.bStartConnected());
        bench.window->resize(1300, 850);
        bench.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(bench.window.get()));
        QVERIFY(Bench::bRunUntil([&] { return bench.row(0, 3) == QLatin1String("On"); }, 10000));
        auto* dock = bench.window->findChild<QDockWidget*>(QStringLiteral("processdata"));
        QVERIFY(dock && dock->isVisible());
        for (bool presentation : {false, true, false}) {
            bench.window->vSensorUpdate(presentation);
            for (QDockWidget* other : bench.window->findChildren<QDockWidget*>()) {
                if (other->objectName() != QLatin1String("observation"))
                    continue;
                QVERIFY(!other->isVisible());
                QVERIFY(!other->toggleViewAction()->isVisible());
            }
        }
        QVERIFY(dock->isVisible());
    }

    void editMarksUntilTheWriteAction()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        // An edit goes nowhere: the write icon blinks with the sweep halves.
        QVERIFY(bench.window->oWriteIcon() == QLatin1String(VestoPSLWindow::PlainWriteIcon));
        bench.window->data()->poIntManager->setValue(bench.property("FrequencyMax1"), 55);
        QVERIFY(bench.window->bUnsavedChanges());
        QVERIFY(Bench::bRunUntil([&] { return bench.window->oWriteIcon() == QLatin1String(VestoPSLWindow::MarkedWriteIcon); },
                                 20000));
        QVERIFY(Bench::bRunUntil([&] { return bench.window->oWriteIcon() == QLatin1String(VestoPSLWindow::PlainWriteIcon); },
                                 20000));
        QVERIFY(bench.writes().isEmpty());
        // A teach entry stays in the tree and sends nothing.
        bench.window->buttonClicked(bench.property("TEACHBUTTON1"));
        Bench::bRunUntil([] { return false; }, 2 * Utils::Platform::Pause::scaled(920));
        QVERIFY(bench.writes().isEmpty());
        // The write action: the five records in the order of their leads, each whole.
        const int from = bench.nFramesReceived();
        bench.window->form()->actionWritePermanent->trigger();
        QCOMPARE(bench.writesFrom(from), (QStringList{"07 24 44 00 00 04 06", "07 24 40 00 00 0A 37", "07 24 41 00 00 14 46",
                                                      "08 24 42 00 00 01 02 05", "08 24 43 00 00 00 01 03"}));
        QVERIFY(!bench.window->bUnsavedChanges());
        QCOMPARE(bench.window->oWriteIcon(), QLatin1String(VestoPSLWindow::PlainWriteIcon));
        // Without unsaved changes the write action sends nothing.
        const int again = bench.nFramesReceived();
        bench.window->form()->actionWritePermanent->trigger();
        QVERIFY(bench.writesFrom(again).isEmpty());
    }

    void offlineWriteKeepsTheMark()
    {
        // Nothing went out: the changes stay unsaved.
        DeviceWindow window;
        window.data()->poIntManager->setValue(window.poFindSubProperty(window.data()->poRootProperty, "Hysteresis1"), 7);
        QVERIFY(window.bUnsavedChanges());
        window.vWriteAction();
        QVERIFY(window.bUnsavedChanges());
        // A value a byte cannot hold is refused, never cut.
        QByteArray data;
        QString error;
        QtProperty* hysteresis = window.poFindSubProperty(window.data()->poRootProperty, "Hysteresis1");
        window.vDeviceRecord(hysteresis, 300, &data, &error);
        QVERIFY(data.isEmpty());
        QVERIFY(!error.isEmpty());
    }

    void closeAsksAboutUnsavedChanges_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("written");
        QTest::newRow("no: nothing written") << int(QMessageBox::No) << 0;
        QTest::newRow("yes: the records written") << int(QMessageBox::Yes) << 5;
    }
    void closeAsksAboutUnsavedChanges()
    {
        QFETCH(int, answer);
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        bench.window->data()->poIntManager->setValue(bench.property("Hysteresis2"), 9);
        m_poPrompts->button = QMessageBox::StandardButton(answer);
        const int from = bench.nFramesReceived();
        bench.window->close();
        QCOMPARE(prompts().filter(QStringLiteral("have not been stored to the sensor")).size(), 1);
        QTEST(int(bench.writesFrom(from).size()), "written");
    }

    void refusedCheckReadGivesUp()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        // The damping record refused (04 57 A7 80 20) for its read and the check read after it.
        QVERIFY(bench.bCommand("readerror 68 0 20 2"));
        bench.window->form()->actionRead->trigger();
        QVERIFY(Bench::bRunUntil([&] { return !bench.window->isOnline(); }, 20000));
        QCOMPARE(prompts().filter(QStringLiteral("please turn off, and then turn on the power supply")).size(), 1);
    }

    void answersWithoutDataReadAgain()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        const int from = bench.nFramesReceived();
        QVERIFY(bench.bCommand("pollframe A7 00 00"));
        // More than three polls without data: every record read again.
        QVERIFY(Bench::bRunUntil([&] { return bench.framesReceived(from).contains(QStringLiteral("05 26 43 00 00")); },
                                 20000));
        QVERIFY(bench.window->isOnline());
    }

    void settingsFileTransfer()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("switch.wts"));
        bench.window->enableTreeDataHandling(false);
        bench.window->data()->poIntManager->setValue(bench.property("FrequencyMax1"), 44);
        bench.window->enableTreeDataHandling(true);
        m_poPrompts->saveName = file;
        bench.window->vSaveSettings();
        m_poPrompts->saveName.clear();
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // Texts as their positions in their choices; what the sensor tells of itself (its serial
        // number) is not kept at all.
        const QByteArray xml = saved.readAll();
        QVERIFY(xml.contains("FrequencyMax1=44;"));
        QVERIFY(!xml.contains("SerialNumberReadOnly"));
        bench.window->enableTreeDataHandling(false);
        bench.window->data()->poIntManager->setValue(bench.property("FrequencyMax1"), 0);
        bench.window->enableTreeDataHandling(true);
        const int from = bench.nFramesReceived();
        QVERIFY(bench.window->bOpenSettings(file));
        QCOMPARE(bench.intValue("FrequencyMax1"), 44);
        QCOMPARE(bench.window->data()->poStringManager->value(bench.property("SerialNumberReadOnly")),
                 QStringLiteral("SN 000815"));
        QVERIFY(Bench::bRunUntil([&] { return bench.writesFrom(from).size() >= 5; }, 20000));
        QVERIFY(bench.writesFrom(from).contains(QStringLiteral("07 24 40 00 00 0A 2C")));
    }

    void marksFollowTheTree()
    {
        Bench bench;
        QVERIFY(bench.bStartConnected());
        Utils::ThresholdWindowWidgetGenericNoTime* marks = bench.window->poSweepMarks();
        QVERIFY(marks);
        // Read from the sensor: output 1's window 10 to 90, output 2's 20 to 70.
        QCOMPARE(marks->getLeftMark(0), 10.0);
        QCOMPARE(marks->getRightMark(0), 90.0);
        QCOMPARE(marks->getLeftMark(1), 20.0);
        QCOMPARE(marks->getRightMark(1), 70.0);
        // An edit moves its mark and sends nothing.
        bench.vEditInt("FrequencyMax1", 55);
        QCOMPARE(marks->getRightMark(0), 55.0);
        bench.vEditInt("FrequencyMin2", 33);
        QCOMPARE(marks->getLeftMark(1), 33.0);
        QVERIFY(bench.window->bUnsavedChanges());
        QVERIFY(bench.writes().isEmpty());
    }

    void markDragChangesItsEntry_data()
    {
        QTest::addColumn<QString>("side");
        QTest::addColumn<uint>("pair");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("taken");
        QTest::addColumn<QString>("record");  // the record the write action sends; empty: nothing changed
        QTest::newRow("minimum 1 to a half") << "Left" << 0u << 55.5 << "FrequencyMin1" << 56 << "07 24 40 00 00 38 5A";
        QTest::newRow("maximum 1 past 100") << "Right" << 0u << 100.4 << "FrequencyMax1" << 100 << "07 24 40 00 00 0A 64";
        QTest::newRow("minimum 2 below 0") << "Left" << 1u << -3.0 << "FrequencyMin2" << 0 << "07 24 41 00 00 00 46";
        QTest::newRow("maximum 2 below a half") << "Right" << 1u << 64.49 << "FrequencyMax2" << 64 << "07 24 41 00 00 14 40";
        QTest::newRow("another name") << "Middle" << 0u << 40.0 << "FrequencyMin1" << 10 << "";
    }
    void markDragChangesItsEntry()
    {
        QFETCH(QString, side);
        QFETCH(uint, pair);
        QFETCH(double, value);
        QFETCH(QString, id);
        QFETCH(int, taken);
        QFETCH(QString, record);
        Bench bench;
        QVERIFY(bench.bStartConnected());
        Utils::ThresholdWindowWidgetGenericNoTime* marks = bench.window->poSweepMarks();
        QVERIFY(marks);
        // A released mark as the plot reports it.
        emit marks->emitValueChanged(side, pair, value);
        QCOMPARE(bench.intValue(qPrintable(id)), taken);
        QCOMPARE(id.startsWith(QLatin1String("FrequencyMin")) ? marks->getLeftMark(int(pair)) : marks->getRightMark(int(pair)),
                 double(taken));
        QCOMPARE(bench.window->bUnsavedChanges(), !record.isEmpty());
        QVERIFY(bench.writes().isEmpty());
        // The dragged window goes out, whole, with the write action.
        const int from = bench.nFramesReceived();
        bench.window->form()->actionWritePermanent->trigger();
        const QStringList written = bench.writesFrom(from);
        if (record.isEmpty())
            QVERIFY(written.isEmpty());
        else
            QVERIFY2(written.contains(record), qPrintable(written.join(" | ")));
    }

    void factoryReset_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("knob");
        QTest::addColumn<QString>("problem");  // part of the message after it; empty: none
        QTest::addColumn<int>("maximum1");     // FrequencyMax1 afterwards (33 was written before)
        QTest::newRow("taken: the defaults read back") << int(QMessageBox::Ok) << "" << "" << 90;
        QTest::newRow("refused: told, the tree as the sensor holds it")
            << int(QMessageBox::Ok) << "writeerror 2 0 23" << "refused the command" << 33;
        QTest::newRow("cancelled: nothing sent") << int(QMessageBox::Cancel) << "" << "" << 33;
    }
    void factoryReset()
    {
        QFETCH(int, answer);
        QFETCH(QString, knob);
        QFETCH(QString, problem);
        QFETCH(int, maximum1);
        Bench bench;
        QVERIFY(bench.bStartConnected());
        bench.vEditInt("FrequencyMax1", 33);
        bench.window->form()->actionWritePermanent->trigger();
        QVERIFY(bench.writes().contains(QStringLiteral("07 24 40 00 00 0A 21")));
        bench.vEditInt("Hysteresis1", 7);
        if (!knob.isEmpty())
            QVERIFY(bench.bCommand(knob.toLatin1()));
        m_poPrompts->requests.clear();
        m_poPrompts->button = QMessageBox::StandardButton(answer);
        const int from = bench.nFramesReceived();
        bench.window->form()->actionDefaultSettings->trigger();
        m_poPrompts->button = QMessageBox::Ok;
        QCOMPARE(prompts().filter(QStringLiteral("restored to factory defaults")).size(), 1);
        if (answer != QMessageBox::Ok) {
            QVERIFY(!bench.window->bResetPending());
            Bench::bRunUntil([] { return false; }, 2 * Utils::Platform::Pause::scaled(920));
            QVERIFY(bench.writesFrom(from).isEmpty());
            QCOMPARE(bench.intValue("FrequencyMax1"), maximum1);
            QVERIFY(bench.window->bUnsavedChanges());
            return;
        }
        // Pending for the send delay, the unsaved mark gone; an entry selected meanwhile is not
        // written.
        QVERIFY(bench.window->bResetPending());
        QVERIFY(!bench.window->bUnsavedChanges());
        QtTreePropertyBrowser* browser = bench.window->data()->poPropertyBrowser;
        browser->setCurrentItem(browser->items(bench.property("Hysteresis1")).first());
        QVERIFY(Bench::bRunUntil([&] { return !bench.window->bResetPending() && !bench.window->bProgressShown()
                                              && bench.window->form()->actionEnable_live_data->isChecked(); },
                                 30000));
        // The prepared master, the command (confirmed), the closing frame, the follow-up read,
        // then every record read again.
        const QStringList frames = bench.framesReceived(from);
        QVERIFY2(Bench::bInOrder(frames, {"02 22", "02 22", "02 22", "02 22", "02 22", "02 25", "06 24 02 00 00 82",
                                          "02 25", "02 28", "05 26 24 00 00", "05 26 44 00 00", "05 26 40 00 00"}),
                 qPrintable(frames.join(" | ")));
        QCOMPARE(bench.writesFrom(from), QStringList{QStringLiteral("06 24 02 00 00 82")});
        QCOMPARE(bench.intValue("FrequencyMax1"), maximum1);
        QCOMPARE(bench.intValue("Hysteresis1"), 5);
        QVERIFY(!bench.window->bUnsavedChanges());
        QVERIFY(bench.window->isOnline());
        if (problem.isEmpty())
            QCOMPARE(prompts().size(), 1);
        else
            QCOMPARE(prompts().filter(problem).size(), 1);
    }

    void progressLengths_data()
    {
        QTest::addColumn<bool>("write");
        QTest::addColumn<int>("length");
        QTest::newRow("read action") << false << int(VestoPSLWindow::ProgressSteps);
        QTest::newRow("write action") << true << int(VestoPSLWindow::WriteAllProgressSteps);
    }
    void progressLengths()
    {
        QFETCH(bool, write);
        QFETCH(int, length);
        Bench bench;
        QVERIFY(bench.bStart());
        QCOMPARE(bench.window->nProgressLength(), int(VestoPSLWindow::ProgressSteps));
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QVERIFY(Bench::bRunUntil([&] { return !bench.window->bProgressShown(); }, 20000));
        if (write)
            bench.vEditInt("Hysteresis2", 4);
        (write ? bench.window->form()->actionWritePermanent : bench.window->form()->actionRead)->trigger();
        QCOMPARE(bench.lastProgressLength(), length);
        // A dialog that ended returns to the read-all's length.
        QVERIFY(Bench::bRunUntil([&] { return !bench.window->bProgressShown(); }, 20000));
        QCOMPARE(bench.window->nProgressLength(), int(VestoPSLWindow::ProgressSteps));
    }

    void languageChangeShowsStatesOff_data()
    {
        QTest::addColumn<QString>("catalogue");  // the translation installed; empty: English
        QTest::addColumn<QStringList>("states");
        QTest::newRow("English") << "" << QStringList{"Off", "Off", "NOK"};
        QTest::newRow("German") << "KalvioSensors_de.qm" << QStringList{"Aus", "Aus", "NOK"};
    }
    void languageChangeShowsStatesOff()
    {
        QFETCH(QString, catalogue);
        QFETCH(QStringList, states);
        Bench bench;
        QVERIFY(bench.bStartConnected());
        QVERIFY(Bench::bRunUntil([&] { return bench.row(0, 3) == QLatin1String("On"); }, 10000));
        QTranslator translator;
        if (!catalogue.isEmpty()) {
            QVERIFY(translator.load(qEnvironmentVariable("KALVIO_BIN_DIR") + QStringLiteral("/../translations/") + catalogue));
            QCoreApplication::installTranslator(&translator);
        }
        // Until the next process data the rows say off and not OK, in the new language.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(bench.window.get(), &change);
        const QStringList shown{bench.row(0, 3), bench.row(1, 3), bench.row(2, 3)};
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(shown, states);
        QVERIFY(Bench::bRunUntil([&] { return bench.row(0, 3) == QLatin1String("On"); }, 10000));
    }

    void silentPollsGoOffline()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QVERIFY(bench.bCommand("silent 1"));
        QVERIFY(Bench::bRunUntil([&] { return !bench.window->isOnline(); }, 20000));
        QCOMPARE(prompts().filter(QStringLiteral("please turn off, and then turn on the power supply")).size(), 1);
    }
};

QTEST_MAIN(TestVestoPSLWindow)
#include "tst_vestopsl_window.moc"
