// The UlvarSmall window against its simulated device on a pseudo-terminal (the simulator's frame
// log): the window without a chart (its picture, two process-data rows), the model found by the
// device bytes, the page read into bit fields, edits and the write of all settings as whole pages
// (temporary and permanent), the rows from the poll's last byte, the question on closing, the
// factory reset by the model's reset value, the language change and the settings file.
#include "AppLoopRun.h"
#include "PromptScript.h"
#include "ScreenClick.h"
#include "SensorWindowBench.h"
#include "TreeHands.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "plugins/framework/plugin/SensorInterface.h"
#include "plugins/framework/recordwindow/RecordProgressPopup.h"
#include "plugins/framework/recordwindow/RecordSensorWindow.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtStringPropertyManager.h"

#include <QAction>
#include <QDockWidget>
#include <QIcon>
#include <QLabel>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

using Bench = SensorWindowBench<RecordSensorWindow>;

// The page the simulated device starts with (page byte 2 0x40, counter 7, serial 12345), as the
// master's write of it with page byte 2 and the write mode given.
QString pageWrite(const char* check, const char* config, const char* mode)
{
    return QStringLiteral("RX 15 %1 24 01 00 00 01 00 %2 00 07 00 00 00 00 00 00 00 00 30 39 %3 OK")
        .arg(QLatin1String(check), QLatin1String(config), QLatin1String(mode));
}

Morlix::SensorBasic entry(const QString& name)
{
    std::list<Morlix::SensorBasic> entries;
    vSensorMap(&entries);
    for (const Morlix::SensorBasic& sensor : entries) {
        if (QString::fromStdString(sensor.name()) == name)
            return sensor;
    }
    return Morlix::SensorBasic();
}

QStringList messages(const PromptScript& prompts)
{
    return prompts.messages();
}

QStringList pageWrites(Bench& bench)
{
    return bench.process.oLines(QStringLiteral("RX 15 "));
}

// The window of catalogue entry `name` on the simulated device (model `model` of the device file,
// empty: its top level), knobs given first; shown, so that the tree takes the user's clicks.
bool bOpen(Bench& bench, const QString& name, const QString& model = QString(), const QStringList& knobs = {})
{
    if (!model.isEmpty())
        bench.oSimArguments = QStringList{QStringLiteral("--model"), model};
    if (!bench.bStart(QStringLiteral("kalvio-sim-iolink"), QStringLiteral("ulvarsmall.json"), knobs, [&name] {
            return static_cast<RecordSensorWindow*>(poCreateSensorWindow(entry(name)));
        }))
        return false;
    RecordSensorWindow* window = bench.window.get();
    QObject::connect(window, &SensorWindowBase::vComPortSelected, window, [&bench](const QString& port) {
        bench.window->vSetChannel(port.isEmpty() ? nullptr : bench.channel.get());
    });
    window->resize(1000, 650);
    window->show();
    return QTest::qWaitForWindowExposed(window);
}

// "Sensor -> PC" as the user picks it; true once the connect (and its popup) has ended. The
// identity watchdog is stopped, so that only the test's requests reach the device.
bool bConnect(Bench& bench, PromptScript& prompts)
{
    RecordSensorWindow* window = bench.window.get();
    prompts.answerDialog(QStringLiteral("connectionSwitchingDialog"), QStringLiteral("sensorToPc"));
    // From the application's loop, so the direction dialog's answer reaches its own loop.
    const bool done = AppLoopRun::nRun([&] {
        window->data()->poPortCombo->setCurrentIndex(2);
        QMetaObject::invokeMethod(window, "actionConnectSensor", Q_ARG(int, 2));
        return Bench::bRunUntil(
                   [&] { return !window->bConnecting() && !window->progress()->bShown() && (window->isOnline() || !messages(prompts).isEmpty()); },
                   30000)
                   ? 1
                   : 0;
    }) == 1;
    if (QTimer* watchdog = window->findChild<QTimer*>(QStringLiteral("continuousDataTimer")))
        watchdog->stop();
    return done && window->isOnline();
}

// A connected window of catalogue entry `name` (see bOpen), its prompts and its bench.
struct Connected
{
    PromptScript prompts;
    Bench bench;
    RecordSensorWindow* window = nullptr;

    bool bUp(const QString& name, const QString& model = QString(), const QStringList& knobs = {})
    {
        if (!bOpen(bench, name, model, knobs) || !bConnect(bench, prompts))
            return false;
        window = bench.window.get();
        return true;
    }
};

QString text(RecordSensorWindow* window, const char* id)
{
    QtProperty* property = window->poFindSubProperty(window->data()->poRootProperty, id);
    auto* manager = property ? qobject_cast<QtStringPropertyManager*>(property->propertyManager()) : nullptr;
    return manager ? manager->value(property) : QStringLiteral("<none>");
}

bool bIdle(RecordSensorWindow* window)
{
    return Bench::bRunUntil([window] { return !window->progress()->bShown(); }, 20000);
}

} // namespace

class tst_ulvarsmall_window : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
    }

    // Offline: the picture in the centre (no chart), two rows "Off", the document's tree with the
    // serial number attached but hidden.
    void opensWithPictureAndTwoRows()
    {
        Bench bench;
        QVERIFY(bOpen(bench, QStringLiteral("US 12")));
        RecordSensorWindow* window = bench.window.get();
        QVERIFY(!window->poChart());
        QCOMPARE(window->centralWidget()->objectName(), QStringLiteral("devicePicture"));
        auto* picture = window->centralWidget()->findChild<QLabel*>();
        QVERIFY(picture && !picture->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(window->poProcessDataTree()->topLevelItemCount(), 2);
        for (int row = 0; row < 2; ++row) {
            QCOMPARE(bench.row(row, 1), QStringLiteral("Off"));
            QCOMPARE(bench.row(row, 0), QStringList({"Switching output 1", "Switching output 2"}).at(row) + "     ");
            // Each row's tip is its own category's id.
            QCOMPARE(window->poProcessDataItem(row)->statusTip(0), QStringList({"SwitchingOutput1", "SwitchingOutput2"}).at(row));
        }
        for (const char* id : {"SwitchingFunction", "KeyLock", "SwitchingPointDistance", "Sensitivity", "SwitchOffDelay",
                               "ResponseTime", "SensorNumber", "WriteCounter"})
            QVERIFY2(window->bIsPropertyVisible(QLatin1String(id)), id);
        QVERIFY(window->poFindSubProperty(window->data()->poRootProperty, "SerialNumber"));
        QVERIFY(!window->bIsPropertyVisible(QStringLiteral("SerialNumber")));
        QVERIFY(!window->form()->chartToolbar->isVisible());
    }

    // Presentation mode (a new user's) opens the window without its tree; the file tool bar's
    // toggle with the tree's picture shows it at one click and hides it at the next.
    void treeToggleOnFileToolBar()
    {
        const bool presentation = Morlix::Globals::getPresentationMode();
        Morlix::Globals::vSetPresentationMode(true);
        Bench bench;
        const bool opened = bOpen(bench, QStringLiteral("US 12"));
        Morlix::Globals::vSetPresentationMode(presentation);
        QVERIFY(opened);
        RecordSensorWindow* window = bench.window.get();
        QDockWidget* tree = window->data()->poPropertyDock;
        QVERIFY(!tree->isVisible());
        QToolBar* bar = window->form()->fileToolBar;
        QAction* toggle = tree->toggleViewAction();
        QVERIFY(bar->actions().contains(toggle));
        QCOMPARE(toggle->icon().pixmap(24).toImage(), QIcon(QStringLiteral(":/newPrefix/icons/Menuebaum.svg")).pixmap(24).toImage());
        QVERIFY(ScreenClick::bClickAction(toggle, bar));
        QTRY_VERIFY(tree->isVisible());
        QVERIFY(ScreenClick::bClickAction(toggle, bar));
        QTRY_VERIFY(!tree->isVisible());
    }

    // The model by the device bytes: the identification frames, the sub-entry by the last byte (for
    // group 99 by bytes 3 to 5), its name and its own list; an unlisted type is refused with a word.
    void identifiesByDeviceBytes_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("knobs");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("distances");
        QTest::newRow("3D 02 65: model 101") << "US 12" << "" << QStringList() << "US 12-101" << QStringList{"20", "16", "14"};
        QTest::newRow("3D 02 66: model 102") << "US 12" << "US 12-102" << QStringList() << "US 12-102"
                                             << QStringList{"30", "25", "20"};
        QTest::newRow("group 99, 00 01 2C") << "US 300" << "US 300" << QStringList() << "US 300-LR"
                                            << QStringList{"30", "25", "20"};
        QTest::newRow("unlisted type") << "US 12" << "" << QStringList{"command 1234 003D0765"} << "" << QStringList();
    }
    void identifiesByDeviceBytes()
    {
        QFETCH(QString, entry);
        QFETCH(QString, model);
        QFETCH(QStringList, knobs);
        QFETCH(QString, name);
        QFETCH(QStringList, distances);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bOpen(bench, entry, model, knobs));
        RecordSensorWindow* window = bench.window.get();
        QCOMPARE(bConnect(bench, prompts), !name.isEmpty());
        QVERIFY(!bench.process.oLines(QStringLiteral("RX 03 40 12 33 OK")).isEmpty());
        QVERIFY(!bench.process.oLines(QStringLiteral("RX 03 62 12 34 OK")).isEmpty());
        if (name.isEmpty()) {
            QCOMPARE(messages(prompts), QStringList{"The connected sensor does not match currently selected sensor, please try "
                                                    "again with the proper sensor"});
            QVERIFY(bench.process.oLines(QStringLiteral("RX 05 73 26 01 00 00")).isEmpty());
            return;
        }
        QCOMPARE(text(window, "SensorNumber"), name);
        QCOMPARE(window->propertyItems().value(QStringLiteral("SwitchingPointDistance")), distances);
        // The watchdog's check of index 0 keeps the connection (group 99 on the id found here).
        const int reads = bench.process.oLines(QStringLiteral("RX 05 62 26 00 00 00 OK")).size();
        QMetaObject::invokeMethod(window, "slotContinousDataTimeout");
        QVERIFY(bench.process.oLines(QStringLiteral("RX 05 62 26 00 00 00 OK")).size() > reads);
        QVERIFY(window->isOnline());
        QVERIFY(messages(prompts).isEmpty());
    }

    // The page as read: serial number, write counter and the fields of page bytes 0, 2 and 5.
    void readsThePageIntoBitFields()
    {
        Connected on;
        QVERIFY(on.bUp(QStringLiteral("US 12")));
        auto& [prompts, bench, window] = on;
        QCOMPARE(text(window, "SerialNumber"), QStringLiteral("12345"));
        QtProperty* counter = window->poFindSubProperty(window->data()->poRootProperty, "WriteCounter");
        QCOMPARE(window->data()->poIntManager->value(counter), 7);
        const QMap<QString, QString> fields{{"SwitchingFunction", "Dark switching"}, {"KeyLock", "Unlocked"},
                                            {"SwitchingPointDistance", "20"},        {"Sensitivity", "Standard"},
                                            {"SwitchOffDelay", "20 ms"}};
        for (auto it = fields.constBegin(); it != fields.constEnd(); ++it)
            QCOMPARE(text(window, it.key().toLatin1().constData()), it.value());
        QtProperty* response = window->poFindSubProperty(window->data()->poRootProperty, "ResponseTime");
        QCOMPARE(window->data()->poEnumManager->value(response), 0);
        // The third switching distance is the field value 3; an enumerator's field is its
        // position (bit 7 of page byte 5).
        QVERIFY(bench.bCommand("set 1 0 00 01 00 58 00 07 80 00 00 00 00 00 00 00 30 39 00"));
        window->form()->actionRead->trigger();
        QVERIFY(bIdle(window));
        QCOMPARE(text(window, "SwitchingPointDistance"), QStringLiteral("14"));
        QCOMPARE(window->data()->poEnumManager->value(response), 1);
        QVERIFY(messages(prompts).isEmpty());
    }

    // An edit picked in the tree: in write mode one confirmed page after the send delay, with
    // only its field changed; in read mode nothing. The third distance goes out as 3.
    void editWritesOnePage_data()
    {
        QTest::addColumn<bool>("readMode");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("frame");
        QTest::newRow("key lock, field 2.2") << false << "KeyLock" << "Locked" << pageWrite("6E", "60", "00");
        QTest::newRow("distance item 2 as 3") << false << "SwitchingPointDistance" << "14" << pageWrite("7C", "58", "00");
        QTest::newRow("read mode") << true << "KeyLock" << "Locked" << QString();
    }
    void editWritesOnePage()
    {
        QFETCH(bool, readMode);
        QFETCH(QString, id);
        QFETCH(QString, entry);
        QFETCH(QString, frame);
        Connected on;
        QVERIFY(on.bUp(QStringLiteral("US 12")));
        auto& [prompts, bench, window] = on;
        QTimer* sendDelay = window->poSendDelayTimer();
        if (readMode) {
            window->form()->actionRead->trigger();
            QVERIFY(bIdle(window));
            // Read mode locks the row the user selects; a choice that still arrives waits for
            // the send delay and is not sent.
            QtProperty* property = window->poFindSubProperty(window->data()->poRootProperty, id.toStdString());
            window->vSetPropertyValueQuietly(property, entry);
            window->vSetCurrentProperty(property);
            window->comboIndexChangedInt(window->propertyItems().value(id).indexOf(entry));
            QVERIFY(sendDelay->isActive());
            QVERIFY(Bench::bRunUntil([&] { return !sendDelay->isActive(); }, 5000));
            QVERIFY(window->findChild<QTimer*>(QStringLiteral("writeModeIconTimer"))->isActive());
            QVERIFY(pageWrites(bench).isEmpty());
            return;
        }
        TreeHands hands = TreeHands::of(window);
        // The page goes out once the send delay has passed: the delay has run out by the time
        // the simulator has the page (however long the pick itself took).
        QSignalSpy delayed(sendDelay, &QTimer::timeout);
        QVERIFY2(hands.pick(id, entry), qPrintable(hands.problem()));
        QVERIFY(Bench::bRunUntil([&] { return !pageWrites(bench).isEmpty(); }, 20000));
        QVERIFY(!delayed.isEmpty());
        QVERIFY(bIdle(window));
        QCOMPARE(pageWrites(bench), QStringList{frame});
        QVERIFY(messages(prompts).isEmpty());
    }

    // A value its field cannot hold is refused with a word, nothing sent.
    void valueWiderThanItsFieldIsRefused()
    {
        Connected on;
        QVERIFY(on.bUp(QStringLiteral("US 12")));
        auto& [prompts, bench, window] = on;
        QtProperty* function = window->poFindSubProperty(window->data()->poRootProperty, "SwitchingFunction");
        window->vSetCurrentProperty(function);
        // The fifth position of a two-bit field.
        window->comboIndexChangedInt(4);
        QVERIFY(Bench::bRunUntil([&] { return !messages(prompts).isEmpty(); }, 20000));
        QVERIFY(bIdle(window));
        QVERIFY(pageWrites(bench).isEmpty());
        QVERIFY2(messages(prompts).first().contains(QLatin1String("SwitchingFunction")), qPrintable(messages(prompts).first()));
    }

    // What cannot be written whole is told and nothing is sent: an edit on a page the device
    // answers short, a text its list lacks in the write of all settings and in the write on
    // closing (the window then asks whether to close without it).
    void refusedWritesAreTold_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("told");
        QTest::newRow("short page, edit") << "short" << "The parameter record could not be read from the sensor completely; nothing was written.";
        QTest::newRow("unlisted text, write all") << "write all" << "The text of \"Sensitivity\" is not one of its choices; nothing was written.";
        QTest::newRow("unlisted text, closing") << "closing" << "The text of \"Sensitivity\" is not one of its choices; nothing was written.";
    }
    void refusedWritesAreTold()
    {
        QFETCH(QString, kind);
        QFETCH(QString, told);
        Connected on;
        QVERIFY(on.bUp(QStringLiteral("US 12")));
        auto& [prompts, bench, window] = on;
        if (kind == QLatin1String("short")) {
            QVERIFY(bench.bCommand("shortfetch 20"));
            TreeHands hands = TreeHands::of(window);
            QVERIFY2(hands.pick(QStringLiteral("KeyLock"), QStringLiteral("Locked")), qPrintable(hands.problem()));
            QVERIFY(Bench::bRunUntil([&] { return !messages(prompts).isEmpty(); }, 30000));
        } else {
            window->vSetPropertyValueQuietly(window->poFindSubProperty(window->data()->poRootProperty, "Sensitivity"),
                                             QStringLiteral("Extreme"));
            if (kind == QLatin1String("closing")) {
                prompts.answerButton(QMessageBox::Yes);
                prompts.answerButton(QMessageBox::Ok);
                prompts.answerButton(QMessageBox::Yes);
                QVERIFY(window->close());
                QCOMPARE(messages(prompts).size(), 3);
                QVERIFY(messages(prompts).last().contains(QLatin1String("Close anyway?")));
            } else {
                window->form()->actionWriting->setChecked(false);
                window->form()->actionWriting->trigger();
                QVERIFY(bIdle(window));
            }
        }
        QVERIFY2(messages(prompts).contains(told), qPrintable(messages(prompts).join(QLatin1String(" | "))));
        QVERIFY(pageWrites(bench).isEmpty());
    }

    // The write of all settings composes page byte 2; the permanent write marks the page 0x92 and
    // the counter the device raised shows.
    void temporaryAndPermanentWrites()
    {
        Connected on;
        QVERIFY(on.bUp(QStringLiteral("US 12")));
        auto& [prompts, bench, window] = on;
        window->vSetPropertyValueQuietly(window->poFindSubProperty(window->data()->poRootProperty, "KeyLock"),
                                         QStringLiteral("Locked"));
        window->form()->actionWriting->setChecked(false);
        window->form()->actionWriting->trigger();
        QVERIFY(bIdle(window));
        QCOMPARE(pageWrites(bench), QStringList{pageWrite("6E", "60", "00")});
        window->form()->actionWritePermanent->trigger();
        QVERIFY(bIdle(window));
        QCOMPARE(pageWrites(bench).size(), 2);
        QCOMPARE(pageWrites(bench).last(), pageWrite("73", "60", "92"));
        QtProperty* counter = window->poFindSubProperty(window->data()->poRootProperty, "WriteCounter");
        QCOMPARE(window->data()->poIntManager->value(counter), 8);
        QVERIFY(window->form()->actionWriting->isChecked());
        QVERIFY(!window->form()->actionWritePermanent->isChecked());
        QVERIFY(messages(prompts).isEmpty());
    }

    // The rows follow bits 0 and 1 of the poll answer's last byte.
    void rowsFollowThePollsLastByte_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("03") << "0003" << QStringList{"On", "On"};
        QTest::newRow("02") << "0002" << QStringList{"Off", "On"};
        QTest::newRow("01") << "FF01" << QStringList{"On", "Off"};
        QTest::newRow("00") << "0300" << QStringList{"Off", "Off"};
    }
    void rowsFollowThePollsLastByte()
    {
        QFETCH(QString, word);
        QFETCH(QStringList, rows);
        Connected on;
        QVERIFY(on.bUp(QStringLiteral("US 12"), QString(), {QStringLiteral("processword ") + word}));
        auto& [prompts, bench, window] = on;
        QVERIFY(Bench::bRunUntil([&] { return bench.window->nPollAnswers() > 1; }, 20000));
        QCOMPARE((QStringList{bench.row(0, 1), bench.row(1, 1)}), rows);
    }

    // Closing while connected asks; Yes stores the settings permanently before the window goes.
    void closingAsksForThePermanentWrite()
    {
        Connected on;
        QVERIFY(on.bUp(QStringLiteral("US 12")));
        auto& [prompts, bench, window] = on;
        prompts.answerButton(QMessageBox::Yes);
        QVERIFY(bench.window->close());
        QCOMPARE(messages(prompts).size(), 1);
        QVERIFY(messages(prompts).first().startsWith(QLatin1String("The settings have not been stored to the sensor.")));
        QCOMPARE(pageWrites(bench), QStringList{pageWrite("57", "40", "92")});
    }

    // The factory reset writes the model's reset value as page byte 2; a model without one is
    // told so and nothing is sent.
    void factoryResetByTheModelsValue_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("frame");
        QTest::newRow("CONFIG 32") << "" << pageWrite("76", "20", "00");
        QTest::newRow("no reset value") << "US 12-102" << QString();
    }
    void factoryResetByTheModelsValue()
    {
        QFETCH(QString, model);
        QFETCH(QString, frame);
        Connected on;
        QVERIFY(on.bUp(QStringLiteral("US 12"), model));
        auto& [prompts, bench, window] = on;
        prompts.answerButton(QMessageBox::Ok);
        window->form()->actionDefaultSettings->trigger();
        QVERIFY(bIdle(window));
        if (frame.isEmpty()) {
            QCOMPARE(messages(prompts).size(), 2);
            QVERIFY2(messages(prompts).last().contains(QLatin1String("CONFIG")), qPrintable(messages(prompts).last()));
            QVERIFY(pageWrites(bench).isEmpty());
            return;
        }
        QCOMPARE(pageWrites(bench), QStringList{frame});
        QCOMPARE(text(window, "SwitchingFunction"), QStringLiteral("Light switching"));
        QCOMPARE(text(window, "KeyLock"), QStringLiteral("Locked"));
        QCOMPARE(messages(prompts).size(), 1);
    }

    // German keeps every chosen position (the model's own list too) and initialises the master
    // again.
    void germanKeepsPositions()
    {
        Connected on;
        QVERIFY(on.bUp(QStringLiteral("US 12")));
        auto& [prompts, bench, window] = on;
        const int initialisations = bench.process.oLines(QStringLiteral("RX 04 73 11 09 03 OK")).size();
        QTranslator translator;
        QVERIFY(translator.load(qEnvironmentVariable("KALVIO_BIN_DIR") + QStringLiteral("/../translations/KalvioSensors_de.qm")));
        QCoreApplication::installTranslator(&translator);
        Morlix::Globals::setLanguage("de");
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(window, &change);
        QCoreApplication::removeTranslator(&translator);
        Morlix::Globals::setLanguage("en");
        QCOMPARE(text(window, "SwitchingFunction"), QStringLiteral("Dunkelschaltend"));
        QCOMPARE(text(window, "SwitchOffDelay"), QStringLiteral("20 ms"));
        QCOMPARE(text(window, "SwitchingPointDistance"), QStringLiteral("20"));
        QCOMPARE(window->propertyItems().value(QStringLiteral("SwitchingPointDistance")), (QStringList{"20", "16", "14"}));
        QCOMPARE(bench.row(0, 0), QStringLiteral("Schaltausgang 1     "));
        QCOMPARE(bench.row(0, 1), QStringLiteral("Aus"));
        QVERIFY(Bench::bRunUntil(
            [&] { return bench.process.oLines(QStringLiteral("RX 04 73 11 09 03 OK")).size() > initialisations; }, 20000));
        QVERIFY(pageWrites(bench).isEmpty());
    }

    // A settings file: listed texts as their positions, an empty chart element; opened while
    // connected it goes to the sensor as one temporary page.
    void settingsFileRoundTrip()
    {
        Connected on;
        QVERIFY(on.bUp(QStringLiteral("US 12")));
        auto& [prompts, bench, window] = on;
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("UlvarSmall-Einstellung.wts"));
        prompts.answerFile(file);
        window->form()->actionSave_Settings->trigger();
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray xml = saved.readAll();
        QVERIFY(xml.contains("pluginid=\"IoLinkUlvarSmallfamily\""));
        QVERIFY(xml.contains("SwitchingFunction=1;"));
        QVERIFY(xml.contains("SwitchingPointDistance=0;"));
        QVERIFY(xml.contains("<chartdata"));
        window->vSetPropertyValueQuietly(window->poFindSubProperty(window->data()->poRootProperty, "SwitchingFunction"),
                                         QStringLiteral("Pulse"));
        prompts.answerButton(QMessageBox::Ok);
        QVERIFY(window->bOpenSettings(file));
        QVERIFY(bIdle(window));
        QCOMPARE(text(window, "SwitchingFunction"), QStringLiteral("Dark switching"));
        QCOMPARE(pageWrites(bench), QStringList{pageWrite("4A", "40", "00")});
        QCOMPARE(messages(prompts), QStringList{"Loaded settings will override the current project"});
    }
};

QTEST_MAIN(tst_ulvarsmall_window)
#include "tst_ulvarsmall_window.moc"
