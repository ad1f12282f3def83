// The roller sensor's window connected through the program's serial channel to the simulated NFC
// reader and tag on a pseudo-terminal, the user's way: the port picked in the port list, the
// direction dialog answered "Sensor -> PC". The reader check at the first catalogue rate, the tag
// awaited, the signal-level poll and its icon; a tag of another sensor. The parameter block read
// into the tree, an edit in write mode written as one confirmed transaction, a change kept for
// the next tag, the factory reset without a tag.
#include "DirectionDialogAnswer.h"
#include "PromptScript.h"
#include "SensorWindow.h"
#include "SimProcess.h"
#include "ScreenClick.h"
#include "SimWindowRig.h"
#include "SubWindowClose.h"
#include "TornaSenderUi.h"
#include "TornaSignalLevel.h"
#include "TreeHands.h"
#include "WhenDue.h"

#include "app/communication/CommunicationThread.h"
#include "morlix/Globals.h"
#include "morlix/PluginInterface.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/nfc/NfcSessionExchange.h"
#include "plugins/framework/plugin/SensorInterface.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/widgets/ConnectionSwitchDialog.h"
#include "utils/platform/Pause.h"

#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMovie>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <vector>

using namespace CorvelSensorPlugin::Core;
using AppCore::Communication::CommunicationThread;

namespace {

const char kModel[] = "Torna roller sensor";  // group 10, type 3, first rate 115200

struct Rig : SimWindowRig<SensorWindow>
{
    bool bStart(const QStringList& knobs = {})
    {
        return bOpen(QStringLiteral("kalvio-sim-nfc"), QStringLiteral("torna-roller.json"), QString::fromUtf8(kModel), knobs);
    }
    // The direction dialog as it was shown: animated, running.
    bool bAnimated = false;
    void vPickPort(const QString& button = QStringLiteral("sensorToPc"))
    {
        answerConnectionDialog([this, button](ConnectionSwitchDialog* dialog) {
            bAnimated = dialog->movie() && dialog->movie()->state() == QMovie::Running && dialog->movie()->isValid();
            if (auto* chosen = dialog->findChild<QPushButton*>(button))
                QMetaObject::invokeMethod(chosen, "click", Qt::QueuedConnection);
        });
        combo()->setFocus();
        QTest::keyClick(combo(), Qt::Key_Down);
    }
    // Connected "Sensor -> PC", the block read.
    bool bConnect(PromptScript& prompts)
    {
        prompts.answerButton(QMessageBox::Ok);
        vPickPort();
        return QTest::qWaitFor([this]() { return window->bConnected() && window->isOnline(); }, 40000)
               && sim.bWaitForLine(QStringLiteral("RX AT+R36\\r"), 10000)
               && QTest::qWaitFor([&prompts]() { return prompts.messages().contains(oConnectedText()); }, 10000);
    }
    static QString oConnectedText() { return QStringLiteral("Successfuly connected to sensor"); }
    int value(const char* id) const { return PropertyAccess(window).nValue(QLatin1String(id)); }
    // An edit as the tree's editor makes it.
    void vEdit(const char* id, int value)
    {
        QtProperty* property = PropertyAccess(window).poProperty(QLatin1String(id));
        if (auto* manager = qobject_cast<QtIntPropertyManager*>(property->propertyManager()))
            manager->setValue(property, value);
        else if (auto* choices = qobject_cast<QtEnumPropertyManager*>(property->propertyManager()))
            choices->setValue(property, value);
    }
    // The requests the reader received from line `from` of the log on, without the rate.
    QStringList oReceived(int from = 0)
    {
        QStringList requests;
        for (const QString& line : sim.oLines(QStringLiteral("RX ")).mid(from))
            requests << line.mid(3).section(QStringLiteral(" @"), 0, 0);
        return requests;
    }
    // The window on the screen, for the tree's editors.
    bool bShow()
    {
        area.resize(1000, 700);
        area.show();
        window->parentWidget()->showMaximized();
        return QTest::qWaitForWindowExposed(&area);
    }
    void vWriteMode() { window->poAction("actionWrite_Mode")->trigger(); }
    // The factory reset's button in the operations tool bar clicked, as shown and enabled.
    bool bClickFactoryReset()
    {
        auto* bar = window->findChild<QToolBar*>(QStringLiteral("sensorOperationsToolbar"));
        QWidget* button = bar ? bar->widgetForAction(window->poAction("actionDefaultSettings")) : nullptr;
        if (!button || !button->isVisible() || !button->isEnabled())
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    }
    // The simulator's arrival time of a received line ("... t=<ms>", with the knob "stamps 1").
    static int nStamp(const QString& line) { return line.section(QStringLiteral(" t="), 1).section(QLatin1Char(' '), 0, 0).toInt(); }
    // File -> Save into fileName (the save dialog answered); what the file holds.
    QByteArray oSaveSettings(PromptScript& prompts, const QString& fileName)
    {
        prompts.answers.clear();
        prompts.answerFile(fileName);
        window->poAction("actionSave_Settings")->trigger();
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// Counts the dialogs shown while it lives, but one.
struct DialogsShown : QObject
{
    explicit DialogsShown(QWidget* except)
        : m_poExcept(except)
    {
        qApp->installEventFilter(this);
    }
    ~DialogsShown() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched != m_poExcept && qobject_cast<QDialog*>(watched))
            ++nShown;
        return false;
    }
    int nShown = 0;
    QWidget* m_poExcept;
};

} // namespace

class TestTornaDevice : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(QFileInfo(SimProcess::oToolPath(QStringLiteral("kalvio-sim-nfc"))).isExecutable(), "simulator not built");
        Morlix::Globals::setLanguage("en");
        Morlix::Globals::vSetPresentationMode(false);
    }

    // Connected: the reader checked at the first catalogue rate, the tag read, then the poll; the
    // level shows its icon and a lifted tag the empty one.
    void connectAndPoll()
    {
        Rig rig;
        QVERIFY(rig.bStart());
        PromptScript prompts;
        prompts.answerButton(QMessageBox::Ok);
        rig.vPickPort();
        QVERIFY(QTest::qWaitFor([&rig]() { return rig.window->bConnected() && rig.window->isOnline(); }, 20000));
        QVERIFY(!rig.sim.oLines(QStringLiteral("RX ATI\\r @115200")).isEmpty());
        QVERIFY(!rig.sim.oLines(QStringLiteral("RX AT+R11\\r @115200")).isEmpty());
        // The first pass is the reader's check: one identify request, then the tag awaited.
        QCOMPARE(rig.oReceived().mid(0, 2), (QStringList{"ATI\\r", "AT+R5\\r"}));
        QTRY_VERIFY(prompts.messages().contains(Rig::oConnectedText()));
        QCOMPARE(prompts.requests.last().title, QStringLiteral("Connecting to sensor"));
        QVERIFY(rig.sim.bWaitForLine(QStringLiteral("RX AT+I\\r @115200")));
        QTRY_COMPARE_WITH_TIMEOUT(rig.window->oSignalIcon(), TornaSignalLevel::oIconFor(3), 10000);
        QVERIFY(rig.window->findChild<QToolBar*>(QStringLiteral("sensorOperationsToolbar"))->isEnabled());
        QVERIFY(rig.bKnob(QStringLiteral("level 0")));
        QTRY_COMPARE_WITH_TIMEOUT(rig.window->oSignalIcon(), TornaSignalLevel::oNoTagIcon(), 10000);
        QVERIFY(rig.window->bConnected());
    }

    // A silent reader, or one that answers only at another rate than the catalogue's first: three
    // passes at the first rate, then the critical box; the window stays offline.
    void silentReaderAtConnect_data()
    {
        QTest::addColumn<QStringList>("knobs");
        QTest::newRow("silent") << QStringList{QStringLiteral("--silent")};
        QTest::newRow("only at 57600") << QStringList{QStringLiteral("--rate"), QStringLiteral("57600")};
    }
    void silentReaderAtConnect()
    {
        QFETCH(QStringList, knobs);
        Rig rig;
        QVERIFY(rig.bStart(knobs));
        PromptScript prompts;
        prompts.answerButton(QMessageBox::Ok);
        rig.vPickPort();
        const QString text = QStringLiteral(
            "The sensor did not respond, please make sure it is properly connected to the selected port and try again");
        QTRY_VERIFY_WITH_TIMEOUT(prompts.messages().contains(text), 30000);
        const Utils::Prompt::Request told = prompts.requests.last();
        QCOMPARE(told.title, QStringLiteral("Connecting to sensor..."));
        QCOMPARE(told.icon, QMessageBox::Critical);
        const QStringList checks = rig.sim.oLines(QStringLiteral("RX ATI"));
        QCOMPARE(checks.size(), 3);
        QCOMPARE(checks.filter(QStringLiteral("@115200")).size(), 3);
        QVERIFY(!rig.window->bConnected());
        QTRY_COMPARE(rig.combo()->currentIndex(), 0);
    }

    // The reader falls silent to the polls while connected: the 121st miss in a row asks it for its
    // identity once. A reader that answers keeps the window connected; a silent one takes it
    // offline, told so, with "(Offline)" in the title and the title in the status bar.
    void readerFallsSilent_data()
    {
        QTest::addColumn<QString>("knob");
        QTest::addColumn<bool>("answers");
        QTest::newRow("reader answers") << QStringLiteral("mutepoll 1") << true;
        QTest::newRow("reader silent") << QStringLiteral("silent 1") << false;
    }
    void readerFallsSilent()
    {
        QFETCH(QString, knob);
        QFETCH(bool, answers);
        Rig rig;
        QVERIFY(rig.bStart());
        PromptScript prompts;
        QVERIFY(rig.bConnect(prompts));
        QVERIFY(rig.sim.bWaitForLine(QStringLiteral("RX AT+I")));
        const int from = rig.sim.oLines(QStringLiteral("RX ")).size();
        QVERIFY(rig.bKnob(knob));
        QTRY_VERIFY_WITH_TIMEOUT(!rig.sim.oLines(QStringLiteral("RX ")).mid(from).filter(QStringLiteral("RX ATI")).isEmpty(), 60000);
        QStringList lines = rig.sim.oLines(QStringLiteral("RX ")).mid(from);
        const int check = lines.indexOf(QRegularExpression(QStringLiteral("^RX ATI.*")));
        QCOMPARE(lines.mid(0, check).filter(QRegularExpression(QStringLiteral("^RX AT\\+I.* SILENT$"))).size(), 121);
        if (answers) {
            QVERIFY(rig.bKnob(QStringLiteral("mutepoll 0")));
            const int polls = rig.sim.oLines(QStringLiteral("RX AT+I")).size();
            QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("RX AT+I")).size() > polls + 10, 10000);
            QVERIFY(rig.window->bConnected());
            QVERIFY(rig.window->isOnline());
            QCOMPARE(rig.sim.oLines(QStringLiteral("RX ")).mid(from).filter(QStringLiteral("RX ATI")).size(), 1);
            QVERIFY(!prompts.messages().contains(DeviceSession::oLostText()));
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(!rig.window->bConnected(), 10000);
        QTRY_VERIFY(prompts.messages().contains(QStringLiteral("The sensor did not respond, please make sure it is properly connected.")));
        QCOMPARE(prompts.requests.last().title, QStringLiteral("Connecting to sensor"));
        QCOMPARE(rig.sim.oLines(QStringLiteral("RX ")).mid(from).filter(QStringLiteral("RX ATI")).size(), 1);
        QVERIFY2(rig.window->windowTitle().endsWith(QStringLiteral("(Offline)")), qPrintable(rig.window->windowTitle()));
        QCOMPARE(rig.window->statusBar()->currentMessage(), rig.window->windowTitle());
    }

    // A level above 6 ("+RSSI=9") has no icon of its own, but the tag is there: the read of read
    // mode follows its arrival, and the icon stays as it was.
    void levelAboveSix()
    {
        Rig rig;
        QVERIFY(rig.bStart());
        PromptScript prompts;
        QVERIFY(rig.bConnect(prompts));
        QVERIFY(rig.bKnob(QStringLiteral("level 9")));
        QVERIFY(rig.bKnob(QStringLiteral("tag 0")));
        QTRY_VERIFY_WITH_TIMEOUT(!rig.window->bTagPresent(), 10000);
        QCOMPARE(rig.window->oSignalIcon(), TornaSignalLevel::oNoTagIcon());
        const int from = rig.sim.oLines(QStringLiteral("RX ")).size();
        QVERIFY(rig.bKnob(QStringLiteral("tag 1")));
        QTRY_VERIFY_WITH_TIMEOUT(rig.oReceived(from).contains(QStringLiteral("AT+R36\\r")), 10000);
        QVERIFY(rig.window->bTagPresent());
        QCOMPARE(rig.oReceived(from).filter(QStringLiteral("AT+R33")).size(), 1);
        QCOMPARE(rig.window->oSignalIcon(), TornaSignalLevel::oNoTagIcon());
    }

    // A tag of another sensor: the mismatch is told, the window stays offline.
    void otherSensor()
    {
        Rig rig;
        QVERIFY(rig.bStart());
        QVERIFY(rig.bKnob(QStringLiteral("set 11 30 42 30 33")));  // "0B03"
        PromptScript prompts;
        prompts.answerButton(QMessageBox::Ok);
        rig.vPickPort();
        QTRY_VERIFY_WITH_TIMEOUT(prompts.messages().contains(DeviceSession::oNoMatchText()), 30000);
        QVERIFY(!rig.window->bConnected());
        QVERIFY(!rig.window->isOnline());
        QTRY_COMPARE(rig.combo()->currentIndex(), 0);
    }

    // "Sensor -> PC" reads registers 33 to 36 into the tree.
    void readBlock()
    {
        Rig rig;
        QVERIFY(rig.bStart());
        PromptScript prompts;
        QVERIFY(rig.bConnect(prompts));
        QVERIFY(rig.bAnimated);
        const QStringList reads = rig.oReceived().filter(QRegularExpression(QStringLiteral("^AT\\+R3[3-6]")));
        QCOMPARE(reads.mid(0, 4), (QStringList{"AT+R33\\r", "AT+R34\\r", "AT+R35\\r", "AT+R36\\r"}));
        const char* delays[] = {"switchOnDelay", "brakingDelay", "loadingDelay", "offloadingDelay",
                                "automaticRollerShutdown", "jamMonitoring"};
        for (int i = 0; i < 6; ++i)
            QTRY_COMPARE(rig.value(delays[i]), i + 1);
        QCOMPARE(rig.value("switchingDistance"), 50);
        QCOMPARE(rig.value("pin2Function"), 2);
        QCOMPARE(rig.value("blockForwarding"), 0);
        QCOMPARE(rig.value("individualForwarding"), 1);
        QCOMPARE(rig.value("breakingMode"), 1);
        QCOMPARE(rig.value("valveMonitoring"), 1);
        QVERIFY(rig.window->poAction("actionRead_Mode")->isChecked());
        // Model 4711: the first group's wiring picture, the model in the title.
        QCOMPARE(rig.window->windowTitle(), QStringLiteral("Torna4711 (%1)").arg(rig.sim.oFirstLine()));
        QCOMPARE(rig.window->oWiringPicture(), QStringLiteral(":/torna/icons/wiring_1.svg"));
    }

    // The device type's rows: those of type 3 after the connect; a tag of type 2 laid on the
    // reader shows its own at the next read, which reads the tag's identity before the block.
    void deviceTypeRows()
    {
        Rig rig;
        QVERIFY(rig.bStart());
        PromptScript prompts;
        QVERIFY(rig.bConnect(prompts));
        const QStringList ids{"SettingsSettings", "switchingDistance", "potiFunction", "withInterconnectedValves",
                              "NONCoutput", "valveMonitoring", "VentilExpalin"};
        const auto shown = [&]() {
            QString rows;
            for (const QString& id : ids)
                rows += rig.window->bIsPropertyVisible(id) ? QLatin1Char('1') : QLatin1Char('0');
            return rows;
        };
        QTRY_COMPARE(shown(), QStringLiteral("1110000"));
        QVERIFY(rig.window->bIsPropertyVisible(QStringLiteral("blockForwarding")));
        QVERIFY(rig.bKnob(QStringLiteral("set 11 30 41 30 32")));  // "0A02"
        rig.vWriteMode();
        const int from = rig.sim.oLines(QStringLiteral("RX ")).size();
        rig.window->poAction("actionRead_Mode")->trigger();
        QTRY_COMPARE(shown(), QStringLiteral("0001111"));
        const QStringList reads = rig.oReceived(from).filter(QRegularExpression(QStringLiteral("^AT\\+R")));
        QCOMPARE(reads.mid(0, 6), (QStringList{"AT+R5\\r", "AT+R11\\r", "AT+R33\\r", "AT+R34\\r", "AT+R35\\r", "AT+R36\\r"}));
        QCOMPARE(rig.window->exchange()->nDeviceType(), 2);
    }

    // File -> Save writes the tree as read, the device type, the template flag and every id of
    // the visibility map; opening the file while a sensor of another device type lies on the
    // reader asks to override, and Override writes it whole to the tag. A file cut in the middle
    // is refused and sends nothing.
    void settingsFiles()
    {
        Rig rig;
        QVERIFY(rig.bStart());
        PromptScript prompts;
        QVERIFY(rig.bConnect(prompts));
        QTRY_COMPARE(rig.value("jamMonitoring"), 6);
        QTemporaryDir folder;
        const QString fileName = folder.filePath(QStringLiteral("roller.wts"));
        const QByteArray xml = rig.oSaveSettings(prompts, fileName);
        QVERIFY2(xml.contains("<root pluginid=\"Tornafamily\" sensorid=\"Torna roller sensor\">"), xml.constData());
        QVERIFY(xml.contains("jamMonitoring=6;"));
        QVERIFY(xml.contains("<type data=\"3\"/>"));
        QVERIFY(xml.contains("<template data=\"0\"/>"));
        QVERIFY(!rig.window->visibilityMap().isEmpty());
        for (auto it = rig.window->visibilityMap().constBegin(); it != rig.window->visibilityMap().constEnd(); ++it)
            QVERIFY2(xml.contains(QStringLiteral("<%1 data=\"1\"/>").arg(it.key()).toUtf8())
                         || xml.contains(QStringLiteral("id=\"%1\" data=\"1\"").arg(it.key()).toUtf8()),
                     qPrintable(it.key()));
        const Utils::Prompt::Request save = prompts.requests.last();
        QCOMPARE(save.title, QStringLiteral("Save As..."));
        QVERIFY(save.directory.endsWith(QStringLiteral("-settings-") + QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(".wts")));

        // A tag of type 2 read: the window works with type 2 now.
        QVERIFY(rig.bKnob(QStringLiteral("set 11 30 41 30 32")));
        rig.vWriteMode();
        rig.window->poAction("actionRead_Mode")->trigger();
        QTRY_COMPARE(rig.window->nDeviceType(), 2);
        QVERIFY(rig.bKnob(QStringLiteral("set 34 00 00 00 00")));
        int from = rig.sim.oLines(QStringLiteral("RX ")).size();
        prompts.answerFile(fileName);
        prompts.answerButton(QMessageBox::Ok);
        rig.window->poAction("actionOpen_Settings")->trigger();
        QVERIFY(prompts.messages().contains(QStringLiteral("The selected settings are not for the current sensor!")));
        QCOMPARE(prompts.requests.last().buttonTexts.value(QMessageBox::Ok), QStringLiteral("Override"));
        QVERIFY(prompts.requests.at(prompts.requests.size() - 2).directory.endsWith(QStringLiteral("/templates/")));
        QVERIFY(rig.window->poAction("actionWrite_Mode")->isChecked());
        QTRY_COMPARE(rig.window->oCompletionText(), QStringLiteral("Transmission successfully"));
        QStringList sent = rig.oReceived(from);
        QCOMPARE(sent.filter(QStringLiteral("AT+W34,4")).size(), 1);
        QVERIFY2(sent.contains(QStringLiteral("AT+W34,4\\r 1E 28 32 3C")), qPrintable(sent.join(QLatin1Char('|'))));
        // The write read the tag's identity again: the window works with the tag's type again.
        QVERIFY(sent.contains(QStringLiteral("AT+R11\\r")));
        QCOMPARE(rig.window->nDeviceType(), 2);

        // Cut in the middle: refused, nothing sent.
        const QString cutName = folder.filePath(QStringLiteral("cut.wts"));
        QFile cut(cutName);
        QVERIFY(cut.open(QIODevice::WriteOnly));
        cut.write(xml.left(xml.size() / 2));
        cut.close();
        const int messages = prompts.messages().size();
        from = rig.sim.oLines(QStringLiteral("RX ")).size();
        prompts.answerFile(cutName);
        rig.window->poAction("actionOpen_Settings")->trigger();
        QCOMPARE(prompts.messages().mid(messages), QStringList{QStringLiteral("The selected settings are corupted")});
        QTest::qWait(0);
        QVERIFY(rig.oReceived(from).filter(QRegularExpression(QStringLiteral("^AT\\+[wW]"))).isEmpty());
    }

    // A potentiometer function chosen in write mode: back in read mode the sensor is told every
    // so many polls to take the potentiometer's value, and what it sets is read again (nothing
    // else of the block). Without a function nothing is re-read.
    void potentiometerReread_data()
    {
        QTest::addColumn<QString>("register35");
        QTest::addColumn<bool>("reread");
        QTest::newRow("switch-on delay by the potentiometer") << QStringLiteral("80 02 18 00") << true;
        QTest::newRow("no potentiometer function") << QStringLiteral("80 00 18 00") << false;
    }
    void potentiometerReread()
    {
        QFETCH(QString, register35);
        QFETCH(bool, reread);
        Rig rig;
        QVERIFY(rig.bStart());
        QVERIFY(rig.bKnob(QStringLiteral("set 35 ") + register35));
        PromptScript prompts;
        QVERIFY(rig.bConnect(prompts));
        QTRY_COMPARE(rig.value("individualForwarding"), 1);
        rig.vWriteMode();
        QCOMPARE(rig.window->bPotiLock(), reread);
        // The tag changes: the switch-on delay (the potentiometer's) and individual forwarding.
        QVERIFY(rig.bKnob(QStringLiteral("set 33 00 00 32 14")));
        QVERIFY(rig.bKnob(QStringLiteral("set 36 02 18 D5 E0")));
        const int start = rig.sim.oLines(QString()).size();
        rig.window->poAction("actionRead_Mode")->trigger();
        QCOMPARE(rig.window->nCountdown(), 20);
        QCOMPARE(rig.value("switchOnDelay"), 5);
        QCOMPARE(rig.value("individualForwarding"), 0);
        // The potentiometer's value changes, and so does the rest of the tag.
        QVERIFY(rig.bKnob(QStringLiteral("set 33 00 00 46 14")));
        QVERIFY(rig.bKnob(QStringLiteral("set 36 02 19 D5 E0")));
        const QRegularExpression update(QStringLiteral("^UPDATE"));
        const QRegularExpression poll(QStringLiteral("^RX AT\\+I"));
        if (reread) {
            QTRY_VERIFY_WITH_TIMEOUT(!rig.sim.oLines(QString()).mid(start).filter(update).isEmpty(), 20000);
            QTRY_COMPARE_WITH_TIMEOUT(rig.value("switchOnDelay"), 7, 10000);
            QCOMPARE(rig.value("individualForwarding"), 0);
            // The countdown starts again at 30 with the new tag; one poll may have counted it down
            // before this line runs on a busy machine.
            QVERIFY2(rig.window->nCountdown() == 30 || rig.window->nCountdown() == 29,
                     qPrintable(QString::number(rig.window->nCountdown())));
            // 19 polls with the tag in reach after read mode was chosen (one of them may have been
            // sent just before).
            const QStringList after = rig.sim.oLines(QString()).mid(start);
            const int polls = after.mid(0, after.indexOf(update)).filter(poll).size();
            QVERIFY2(polls == 18 || polls == 19, qPrintable(QString::number(polls)));
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(QString()).mid(start).filter(poll).size() > 40, 20000);
            QVERIFY(rig.sim.oLines(QString()).mid(start).filter(update).isEmpty());
            QCOMPARE(rig.value("switchOnDelay"), 5);
        }
    }

    // The automatic connect asks nothing and reads the block; the command register's blink and
    // update through the window's meta-object.
    void autoConnectAndCommands()
    {
        Rig rig;
        QVERIFY(rig.bStart());
        PromptScript prompts;
        prompts.answerButton(QMessageBox::Ok);
        rig.window->vAutoConnect(rig.sim.oFirstLine());
        QTRY_VERIFY_WITH_TIMEOUT(rig.window->isOnline(), 20000);
        QVERIFY(rig.sim.bWaitForLine(QStringLiteral("RX AT+R36\\r")));
        QTRY_COMPARE(rig.value("offloadingDelay"), 4);
        QVERIFY(rig.window->poAction("actionRead_Mode")->isChecked());
        QVERIFY(!rig.bAnimated);
        for (const char* slot : {"sendBlinkLed", "bUpdateProp"}) {
            bool done = false;
            QVERIFY(QMetaObject::invokeMethod(rig.window, slot, Q_RETURN_ARG(bool, done)));
            QVERIFY(done);
        }
        QVERIFY(rig.sim.bWaitForLine(QStringLiteral("BLINK")));
        QVERIFY(rig.sim.bWaitForLine(QStringLiteral("UPDATE")));
        const QStringList sent = rig.oReceived();
        QVERIFY(sent.contains(QStringLiteral("AT+W32,4\\r FD 02 03 00")));
        QVERIFY(sent.contains(QStringLiteral("AT+W32,4\\r FD 02 05 00")));
    }

    // A tag with block forwarding and a jam monitoring time: the tree shows it 0 and locked; in
    // write mode the 0 goes to the tag, and a read that fails writes nothing.
    void forwardingLocksJamMonitoring()
    {
        Rig rig;
        QVERIFY(rig.bStart());
        QVERIFY(rig.bKnob(QStringLiteral("set 36 02 1D 00 00")));  // byte 13: block forwarding 1
        PromptScript prompts;
        QVERIFY(rig.bConnect(prompts));
        QTRY_COMPARE(rig.value("blockForwarding"), 1);
        QCOMPARE(rig.value("jamMonitoring"), 0);
        QVERIFY(!PropertyAccess(rig.window).poProperty("jamMonitoring")->isEnabled());
        // Read mode: nothing written.
        QVERIFY(rig.oReceived().filter(QStringLiteral("AT+w")).isEmpty());
        rig.vWriteMode();
        // The tag holds the jam monitoring time again.
        QVERIFY(rig.bKnob(QStringLiteral("set 34 1E 28 32 3C")));
        QVERIFY(rig.window->bReadParameterBlock());
        QTRY_COMPARE(rig.oReceived().filter(QStringLiteral("AT+w34,4\\r 1E 28 32 00")).size(), 1);
        // A read that fails leaves the tree and writes nothing.
        QVERIFY(rig.bKnob(QStringLiteral("set 34 1E 28 32 3C")));
        QVERIFY(rig.bKnob(QStringLiteral("tag 0")));
        const int writes = rig.oReceived().filter(QStringLiteral("AT+w")).size();
        QVERIFY(!rig.window->bReadParameterBlock());
        QCOMPARE(rig.oReceived().filter(QStringLiteral("AT+w")).size(), writes);
    }

    // In write mode a jam monitoring time typed into the tree, then block forwarding picked in its
    // editor: the tag's jam byte is cleared with it, the tree shows 0 and locked, and so does a
    // read of the tag.
    void blockForwardingAfterJamTime()
    {
        Rig rig;
        QVERIFY(rig.bStart());
        PromptScript prompts;
        QVERIFY(rig.bConnect(prompts));
        QTRY_COMPARE(rig.value("jamMonitoring"), 6);
        prompts.answerButton(QMessageBox::Ok);
        rig.vWriteMode();
        QTRY_COMPARE(rig.window->oCompletionText(), QStringLiteral("Transmission successfully"));
        QVERIFY(rig.bShow());
        TreeHands hands = TreeHands::of(rig.window);
        int from = rig.sim.oLines(QStringLiteral("RX ")).size();
        QVERIFY2(hands.type(QStringLiteral("jamMonitoring"), QStringLiteral("7")), qPrintable(hands.problem()));
        QTRY_VERIFY_WITH_TIMEOUT(rig.oReceived(from).contains(QStringLiteral("AT+R32\\r")), 10000);
        QVERIFY(rig.oReceived(from).contains(QStringLiteral("AT+w34,4\\r 1E 28 32 46")));
        from = rig.sim.oLines(QStringLiteral("RX ")).size();
        QVERIFY2(hands.pick(QStringLiteral("blockForwarding"), QStringLiteral("Block forwarding with gap")),
                 qPrintable(hands.problem()));
        QTRY_VERIFY_WITH_TIMEOUT(rig.oReceived(from).contains(QStringLiteral("AT+R32\\r")), 10000);
        const QStringList sent = rig.oReceived(from);
        QVERIFY2(sent.contains(QStringLiteral("AT+w34,4\\r 1E 28 32 00")), qPrintable(sent.join(QLatin1Char('|'))));
        // Byte 13: forwarding with gap (bit 1), bit 2 clear, the rest as read.
        QVERIFY2(!sent.filter(QRegularExpression(QStringLiteral("^AT\\+w36,4\\\\r 02 1B "))).isEmpty(),
                 qPrintable(sent.join(QLatin1Char('|'))));
        QCOMPARE(rig.value("jamMonitoring"), 0);
        QVERIFY(!PropertyAccess(rig.window).poProperty("jamMonitoring")->isEnabled());
        rig.window->poAction("actionRead_Mode")->trigger();
        QCOMPARE(rig.value("blockForwarding"), 2);
        QCOMPARE(rig.value("jamMonitoring"), 0);
        QVERIFY(rig.sim.oLines(QStringLiteral("WRITE")).isEmpty());
    }

    // A settings file without its parameters, opened while connected with the tag in reach:
    // nothing goes to the tag, and the window says why.
    void partialSettingsFile()
    {
        Rig rig;
        QVERIFY(rig.bStart());
        PromptScript prompts;
        QVERIFY(rig.bConnect(prompts));
        QTRY_COMPARE(rig.value("jamMonitoring"), 6);
        QTemporaryDir folder;
        QString xml = QString::fromUtf8(rig.oSaveSettings(prompts, folder.filePath(QStringLiteral("roller.wts"))));
        const QRegularExpression parameters(QStringLiteral("<propertytreedata[^>]*/>|<propertytreedata.*</propertytreedata>"),
                                            QRegularExpression::DotMatchesEverythingOption);
        QVERIFY(xml.contains(parameters));
        xml.remove(parameters);
        const QString partName = folder.filePath(QStringLiteral("part.wts"));
        QFile part(partName);
        QVERIFY(part.open(QIODevice::WriteOnly));
        part.write(xml.toUtf8());
        part.close();
        QVERIFY(rig.window->bTagPresent());
        const int from = rig.sim.oLines(QStringLiteral("RX ")).size();
        const int messages = prompts.messages().size();
        prompts.answerFile(partName);
        prompts.answerButton(QMessageBox::Ok);
        prompts.answerButton(QMessageBox::Ok);
        rig.window->poAction("actionOpen_Settings")->trigger();
        QCOMPARE(prompts.messages().mid(messages),
                 (QStringList{QStringLiteral("Loaded settings will override the current project"),
                              QStringLiteral("The settings file was incomplete: nothing was written to the sensor.")}));
        // The polls go on meanwhile; nothing is written.
        const int polls = rig.sim.oLines(QStringLiteral("RX AT+I")).size();
        QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("RX AT+I")).size() > polls + 5, 10000);
        QVERIFY(rig.oReceived(from).filter(QRegularExpression(QStringLiteral("^AT\\+[wW]"))).isEmpty());
    }

    // A settings file opened offline marks the switching distance 0 or 1 in its visibility map;
    // the row is shown again for the device type. The whole write of "PC -> Sensor" takes the
    // distance from the tree only where the map holds 1; with 0 the tag keeps its own (byte 8).
    void gatedByTheVisibilityMap_data()
    {
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("register35");
        QTest::newRow("marked 0") << "0" << "AT+W35,4\\r 80 ";
        QTest::newRow("marked 1") << "1" << "AT+W35,4\\r 33 ";
    }
    void gatedByTheVisibilityMap()
    {
        QFETCH(QString, mark);
        QFETCH(QString, register35);
        Rig rig;
        QVERIFY(rig.bStart());
        PromptScript prompts;
        QTemporaryDir folder;
        QString xml = QString::fromUtf8(rig.oSaveSettings(prompts, folder.filePath(QStringLiteral("roller.wts"))));
        QVERIFY(xml.contains(QStringLiteral("switchingDistance=50;")));
        QVERIFY(xml.contains(QStringLiteral("<switchingDistance data=\"1\"/>")));
        xml.replace(QStringLiteral("switchingDistance=50;"), QStringLiteral("switchingDistance=20;"));
        xml.replace(QStringLiteral("<switchingDistance data=\"1\"/>"), QStringLiteral("<switchingDistance data=\"%1\"/>").arg(mark));
        const QString marked = folder.filePath(QStringLiteral("marked.wts"));
        QFile file(marked);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(xml.toUtf8());
        file.close();
        prompts.answerFile(marked);
        prompts.answerButton(QMessageBox::Ok);
        rig.window->poAction("actionOpen_Settings")->trigger();
        QCOMPARE(rig.value("switchingDistance"), 20);
        QCOMPARE(rig.window->visibilityMap().value(QStringLiteral("switchingDistance")), mark.toInt());
        QVERIFY(rig.window->bIsPropertyVisible(QStringLiteral("switchingDistance")));
        prompts.answerButton(QMessageBox::Ok);
        rig.vPickPort(QStringLiteral("pcToSensor"));
        QVERIFY(rig.sim.bWaitForLine(QStringLiteral("BLOCK ACCEPTED"), 20000));
        const QStringList written = rig.oReceived().filter(QStringLiteral("AT+W35,4"));
        QCOMPARE(written.size(), 1);
        QVERIFY2(written.first().startsWith(register35), qPrintable(written.first()));
    }

    // "PC -> Sensor", confirmed: the tree goes to the tag whole ("AT+W") and the window is in
    // write mode.
    void connectPcToSensor()
    {
        Rig rig;
        QVERIFY(rig.bStart());
        PromptScript prompts;
        prompts.answerButton(QMessageBox::Ok);
        prompts.answerButton(QMessageBox::Ok);
        rig.vPickPort(QStringLiteral("pcToSensor"));
        QVERIFY(rig.sim.bWaitForLine(QStringLiteral("BLOCK ACCEPTED"), 20000));
        QTRY_VERIFY(rig.window->isOnline());
        QTRY_COMPARE(rig.window->oCompletionText(), QStringLiteral("Transmission successfully"));
        QVERIFY(rig.window->poAction("actionWrite_Mode")->isChecked());
        QTRY_VERIFY(prompts.messages().contains(Rig::oConnectedText()));
        const QStringList sent = rig.oReceived();
        // The catalogue's defaults over the sensor's block: delays 0, 0, 1, 2, 0, 0 s, 50 %.
        QVERIFY(sent.contains(QStringLiteral("AT+W33,4\\r 00 00 00 00")));
        QVERIFY(sent.contains(QStringLiteral("AT+W34,4\\r 0A 14 00 00")));
        QCOMPARE(sent.filter(QStringLiteral("AT+w32,4\\r FD 02 01 00")).size(), 1);
    }

    // In write mode two edits within the send delay give one transaction of the last value; the
    // sensor's confirmation decides whether the change is written.
    void writeEdit_data()
    {
        QTest::addColumn<QString>("knob");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("confirmed") << QString() << true;
        QTest::newRow("closing refused") << QStringLiteral("refuseclosing 1") << false;
    }
    void writeEdit()
    {
        QFETCH(QString, knob);
        QFETCH(bool, confirmed);
        // The send delay at its own length, so that both edits surely fall within it.
        const double scale = Utils::Platform::Pause::timeScale();
        Utils::Platform::Pause::setTimeScale(1.0);
        const std::shared_ptr<void> restore(nullptr, [scale](void*) { Utils::Platform::Pause::setTimeScale(scale); });
        Rig rig;
        QVERIFY(rig.bStart());
        PromptScript prompts;
        QVERIFY(rig.bConnect(prompts));
        QTRY_COMPARE(rig.value("jamMonitoring"), 6);
        prompts.answerButton(QMessageBox::Ok);
        // Write mode chosen with the tag in reach: the tree goes to it whole first.
        rig.vWriteMode();
        QVERIFY(rig.oReceived().contains(QStringLiteral("AT+W34,4\\r 1E 28 32 3C")));
        if (!knob.isEmpty())
            QVERIFY(rig.bKnob(knob));
        QVERIFY(rig.bShow());
        const int from = rig.sim.oLines(QStringLiteral("RX ")).size();
        // The polls and the write show no busy waiter (the write its own progress window).
        DialogsShown waiters(rig.window->senderUi());
        TreeHands hands = TreeHands::of(rig.window);
        QVERIFY2(hands.type(QStringLiteral("jamMonitoring"), QStringLiteral("4")), qPrintable(hands.problem()));
        QVERIFY2(hands.type(QStringLiteral("jamMonitoring"), QStringLiteral("3")), qPrintable(hands.problem()));
        QTRY_VERIFY_WITH_TIMEOUT(!rig.oReceived(from).filter(QStringLiteral("AT+w32,4")).isEmpty(), 10000);
        QTRY_VERIFY(rig.oReceived(from).contains(QStringLiteral("AT+R32\\r")) || !confirmed);
        const QStringList sent = rig.oReceived(from).filter(QRegularExpression(QStringLiteral("^AT\\+(R3[2-6]|w)")));
        const QStringList expected{"AT+R33\\r",
                                   "AT+R34\\r",
                                   "AT+R35\\r",
                                   "AT+R36\\r",
                                   "AT+w33,4\\r 00 00 0A 14",
                                   "AT+w34,4\\r 1E 28 32 1E",
                                   "AT+w35,4\\r 80 02 18 00",
                                   "AT+w36,4\\r 02 19 AE 0B",
                                   "AT+w32,4\\r FD 02 01 00",
                                   "AT+R32\\r"};
        QCOMPARE(sent, confirmed ? expected : QStringList(expected.mid(0, 9)));
        QCOMPARE(waiters.nShown, 0);
        if (confirmed) {
            QTRY_COMPARE(rig.window->oCompletionText(), QStringLiteral("Transmission successfully"));
            QVERIFY(!rig.window->bChangePending());
            // The write's progress ends with the completion text and hides.
            TornaSenderUi* sender = rig.window->senderUi();
            QVERIFY(sender->bWriting());
            QTRY_COMPARE(sender->label()->text(), QStringLiteral("Transmission successfully"));
            QTRY_VERIFY(!sender->isVisible());
            QCOMPARE(sender->progressBar()->value(), TornaSenderUi::nWriteSteps);
        } else {
            QTRY_VERIFY(!prompts.messages().filter(QStringLiteral("was not written")).isEmpty());
            QVERIFY(rig.window->bChangePending());
            QCOMPARE(rig.value("jamMonitoring"), 3);
        }
    }

    // The pin-2 function editor: the pin's entries under the inputs' and outputs' headings, grey
    // and not to be picked; "Jam" (entry 8) in write mode is one transaction with the function
    // code 4 in byte 12.
    void pinFunctionEditor_data()
    {
        QTest::addColumn<QString>("register35");
        QTest::addColumn<QStringList>("headings");
        QTest::addColumn<QList<int>>("plain");
        QTest::newRow("plain pins") << QStringLiteral("80 02 18 00")
                                    << QStringList{QStringLiteral("1 Input"), QStringLiteral("6 Output")} << QList<int>();
        // Wake on the BZ pin (byte 10, bit 5): the extra pin functions' list, entry 3 not to be
        // picked but not a heading.
        QTest::newRow("extra pin functions") << QStringLiteral("80 02 38 00")
                                             << QStringList{QStringLiteral("1 Input"), QStringLiteral("6 Output")}
                                             << QList<int>{3};
    }
    void pinFunctionEditor()
    {
        QFETCH(QString, register35);
        QFETCH(QStringList, headings);
        QFETCH(QList<int>, plain);
        Rig rig;
        QVERIFY(rig.bStart());
        QVERIFY(rig.bKnob(QStringLiteral("set 35 ") + register35));
        PromptScript prompts;
        QVERIFY(rig.bConnect(prompts));
        QTRY_COMPARE(rig.value("pin2Function"), 2);
        prompts.answerButton(QMessageBox::Ok);
        rig.vWriteMode();
        QVERIFY(rig.bShow());
        TreeHands hands = TreeHands::of(rig.window);
        auto* combo = qobject_cast<QComboBox*>(hands.open(QStringLiteral("pin2Function")));
        QVERIFY2(combo, qPrintable(hands.problem()));
        QCOMPARE(combo->currentIndex(), 2);
        QCOMPARE(combo->count(), 11);
        auto* model = qobject_cast<QStandardItemModel*>(combo->model());
        QVERIFY(model);
        QStringList shownHeadings;
        QList<int> shownPlain;
        for (int row = 0; row < combo->count(); ++row) {
            const QStandardItem* item = model->item(row);
            if (item->isSelectable())
                continue;
            if (item->background().color() != QColor(140, 165, 205)) {
                shownPlain << row;
                continue;
            }
            QCOMPARE(item->foreground().color(), QColor(Qt::white));
            shownHeadings << QString::number(row) + QLatin1Char(' ') + item->text();
        }
        QCOMPARE(shownHeadings, headings);
        QCOMPARE(shownPlain, plain);
        // With a folder given, a picture of the open list for a look by eye.
        const QString shots = qEnvironmentVariable("KALVIO_SHOT_DIR");
        if (!shots.isEmpty()) {
            combo->showPopup();
            QTRY_VERIFY(combo->view()->isVisible());
            QVERIFY(combo->view()->window()->grab().save(shots + QStringLiteral("/torna-pin-function.png")));
            combo->hidePopup();
        }

        const int from = rig.sim.oLines(QStringLiteral("RX ")).size();
        QVERIFY2(hands.pick(QStringLiteral("pin2Function"), QStringLiteral("Jam")), qPrintable(hands.problem()));
        QTRY_VERIFY_WITH_TIMEOUT(!rig.oReceived(from).filter(QStringLiteral("AT+w32,4")).isEmpty(), 10000);
        QTRY_VERIFY(rig.oReceived(from).contains(QStringLiteral("AT+R32\\r")));
        const QStringList received = rig.oReceived(from);
        const QStringList pinWrites = received.filter(QStringLiteral("AT+w36,4"));
        QCOMPARE(pinWrites.size(), 1);
        QVERIFY2(pinWrites.first().startsWith(QStringLiteral("AT+w36,4\\r 04 ")), qPrintable(pinWrites.first()));
        QCOMPARE(received.filter(QStringLiteral("AT+w32,4")).size(), 1);
        QCOMPARE(rig.value("pin2Function"), 8);
    }

    // A change made while no tag lies on the reader goes to the next tag, whole ("AT+W"); it
    // counts as written only when the sensor confirms it.
    void changeWaitsForTheTag_data()
    {
        QTest::addColumn<QString>("knob");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("confirmed") << QString() << true;
        QTest::newRow("closing refused") << QStringLiteral("refuseclosing 1") << false;
        QTest::newRow("tag at level 9") << QStringLiteral("level 9") << true;
    }
    void changeWaitsForTheTag()
    {
        QFETCH(QString, knob);
        QFETCH(bool, confirmed);
        Rig rig;
        QVERIFY(rig.bStart());
        PromptScript prompts;
        QVERIFY(rig.bConnect(prompts));
        prompts.answerButton(QMessageBox::Ok);
        rig.vWriteMode();
        if (!knob.isEmpty())
            QVERIFY(rig.bKnob(knob));
        QVERIFY(rig.bKnob(QStringLiteral("tag 0")));
        QTRY_VERIFY_WITH_TIMEOUT(!rig.window->bTagPresent(), 10000);
        rig.vEdit("jamMonitoring", 2);
        // The send delay passes without a tag: nothing is written, the change waits.
        QTRY_VERIFY(!rig.window->session()->bEditsPending());
        QVERIFY(rig.window->bChangePending());
        const int from = rig.sim.oLines(QStringLiteral("RX ")).size();
        QVERIFY(rig.bKnob(QStringLiteral("tag 1")));
        const QString outcome = confirmed ? QStringLiteral("BLOCK ACCEPTED") : QStringLiteral("CLOSING REFUSED");
        const int outcomes = rig.sim.oLines(outcome).size();
        QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(outcome).size() > outcomes, 10000);
        if (confirmed) {
            QTRY_VERIFY(!rig.window->bChangePending());
        } else {
            QTRY_VERIFY(!prompts.messages().filter(QStringLiteral("The parameters were not written")).isEmpty());
            QVERIFY(rig.window->bChangePending());
            QVERIFY(rig.window->oCompletionText().isEmpty());
        }
        const QStringList sent = rig.oReceived(from);
        QCOMPARE(sent.filter(QStringLiteral("AT+W33,4")).size(), 1);
        QVERIFY(sent.filter(QStringLiteral("AT+w33")).isEmpty());
        QVERIFY(sent.contains(QStringLiteral("AT+W34,4\\r 1E 28 32 14")));
    }

    // The factory reset through its button: code 4 to the command register, its answer awaited
    // three times, then, 1500 ms after the last one, the tree shows the factory block; a reset
    // the sensor does not confirm in time is told, without the success text and sound.
    void factoryReset_data()
    {
        QTest::addColumn<int>("reads");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("confirmed") << 3 << true;
        QTest::newRow("not confirmed") << 5 << false;
    }
    void factoryReset()
    {
        QFETCH(int, reads);
        QFETCH(bool, confirmed);
        Rig rig;
        QVERIFY(rig.bStart());
        PromptScript prompts;
        QVERIFY(rig.bConnect(prompts));
        QVERIFY(rig.bKnob(QStringLiteral("resetreads %1").arg(reads)));
        QVERIFY(rig.bKnob(QStringLiteral("set 33 00 00 32 14")));
        QVERIFY(rig.window->bReadParameterBlock());
        QCOMPARE(rig.value("switchOnDelay"), 5);
        QVERIFY(rig.bShow());
        QVERIFY(rig.bKnob(QStringLiteral("stamps 1")));
        const int sounds = rig.window->nSuccessSounds();
        const int from = rig.sim.oLines(QStringLiteral("RX ")).size();
        prompts.answerButton(QMessageBox::Ok);
        prompts.answerButton(QMessageBox::Ok);
        QVERIFY(rig.bClickFactoryReset());
        QVERIFY(rig.sim.bWaitForLine(QStringLiteral("FACTORY RESET")));
        QTRY_COMPARE(rig.value("switchOnDelay"), 1);
        QCOMPARE(prompts.messages().filter(QStringLiteral("did not confirm the factory reset")).isEmpty(), confirmed);
        QCOMPARE(rig.oReceived().filter(QStringLiteral("AT+w32,4\\r FD 02 04 00")).size(), 1);
        QCOMPARE(rig.window->oCompletionText() == QStringLiteral("Transmission successfully"), confirmed);
        QCOMPARE(rig.window->nSuccessSounds() - sounds, confirmed ? 1 : 0);
        // Three answers of the command register, then the pause, then the block read again.
        QStringList lines = rig.sim.oLines(QStringLiteral("RX ")).mid(from);
        lines = lines.mid(lines.indexOf(QRegularExpression(QStringLiteral("^RX AT\\+w32,4\\\\r FD 02 04 00.*"))) + 1);
        QCOMPARE(lines.mid(0, 3).filter(QStringLiteral("RX AT+R32")).size(), 3);
        QVERIFY2(!lines.value(3).startsWith(QStringLiteral("RX AT+R32")), qPrintable(lines.value(3)));
        const int readAgain = lines.indexOf(QRegularExpression(QStringLiteral("^RX AT\\+R(5|11|33)\\\\r.*")));
        QVERIFY(readAgain >= 3);
        const int pause = Rig::nStamp(lines.at(readAgain)) - Rig::nStamp(lines.at(2));
        QVERIFY2(pause >= qRound(1500 * Utils::Platform::Pause::timeScale()), qPrintable(QString::number(pause)));
    }

    // A close while the connect waits for the tag stops it; the program goes on.
    void closeDuringTheTagWait()
    {
        Rig rig;
        QVERIFY(rig.bStart({QStringLiteral("--no-tag")}));
        PromptScript prompts;
        prompts.answerButton(QMessageBox::Ok);
        prompts.answerButton(QMessageBox::Ok);
        QTimer closer;
        QString hint;
        QObject::connect(&closer, &QTimer::timeout, &closer, [&rig, &closer, &hint]() {
            if (rig.sim.oLines(QStringLiteral("RX AT+R11")).isEmpty() || !rig.window)
                return;
            closer.stop();
            // The connect hint asks for the tag meanwhile.
            if (rig.window->senderUi()->isVisible())
                hint = rig.window->senderUi()->label()->text();
            rig.window->close();
        });
        closer.start(5);
        rig.vPickPort();
        QTRY_VERIFY_WITH_TIMEOUT(!rig.window || !rig.window->isVisible(), 20000);
        QVERIFY(!closer.isActive());
        QVERIFY2(hint.contains(QStringLiteral("Please put the USB stick closer")), qPrintable(hint));
        QTRY_VERIFY(!rig.window || !rig.window->isBusy());
        QVERIFY(rig.window.isNull() || !rig.window->bConnected());
    }

    // The reader falls silent; read mode chosen on the tool bar reads the tag (its identity, then
    // the block), and while its first request waits the user clicks the sub-window's ×: the read
    // stops there, with no further request, the window closes, and the program goes on.
    void closeDuringASilentBlockRead()
    {
        Rig rig;
        QVERIFY(rig.bStart());
        PromptScript prompts;
        QVERIFY(rig.bConnect(prompts));
        rig.area.resize(1000, 700);
        rig.area.show();
        rig.window->parentWidget()->showNormal();
        rig.window->parentWidget()->setGeometry(0, 0, 980, 680);
        QVERIFY(QTest::qWaitForWindowExposed(&rig.area));
        auto* bar = rig.window->findChild<QToolBar*>(QStringLiteral("sensorOperationsToolbar"));
        QVERIFY(bar);
        // Write mode first (its write of the tree done), so that read mode is the user's choice.
        QVERIFY(ScreenClick::bClickAction(rig.window->poAction("actionWrite_Mode"), bar));
        QTRY_VERIFY_WITH_TIMEOUT(rig.window->poAction("actionWrite_Mode")->isChecked() && !rig.window->isBusy(), 20000);
        QVERIFY(rig.bKnob(QStringLiteral("silent 1")));
        const int from = rig.sim.oLines(QStringLiteral("RX ")).size();
        // The read's register requests: the tag's identity, then the block.
        const auto blockReads = [&rig, from]() {
            return rig.sim.oLines(QStringLiteral("RX ")).mid(from).filter(QRegularExpression(QStringLiteral("^RX AT\\+R"))).size();
        };
        prompts.answerButton(QMessageBox::Yes);
        QPointer<QWidget> sub = rig.window->parentWidget();
        QObject context;
        bool closeClicked = false;
        // The read waits in a loop of its own: the click on the × comes from there.
        vWhen(&context, [&]() { return rig.window && rig.window->isBusy(); },
              [&]() { closeClicked = SubWindowClose::bClick(rig.window); });
        QTimer::singleShot(0, &context, [&rig, bar]() { ScreenClick::bClickAction(rig.window->poAction("actionRead_Mode"), bar); });
        QTRY_VERIFY_WITH_TIMEOUT(closeClicked, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(sub.isNull() || !sub->isVisible(), 10000);
        // Its first request, the tag's inventory, was the last: the identity and the block are
        // never asked for.
        QVERIFY(!QTest::qWaitFor([&]() { return blockReads() > 0; }, 2000));
        QTRY_VERIFY(!rig.window || !rig.window->isBusy());
    }

    // The factory reset's button follows the tag: lifted, the next poll's answer disables it, and
    // a click on it sends nothing; back on the reader, the button is enabled again. The window's
    // own reset, for a tag lifted after the last poll, asks for the sensor and sends nothing.
    void factoryResetWithoutTag()
    {
        Rig rig;
        QVERIFY(rig.bStart());
        PromptScript prompts;
        QVERIFY(rig.bConnect(prompts));
        QVERIFY(rig.bShow());
        QAction* reset = rig.window->poAction("actionDefaultSettings");
        QTRY_VERIFY(reset->isEnabled());
        QVERIFY(rig.bKnob(QStringLiteral("tag 0")));
        QTRY_VERIFY_WITH_TIMEOUT(!rig.window->bTagPresent(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!reset->isEnabled(), 5000);
        auto* bar = rig.window->findChild<QToolBar*>(QStringLiteral("sensorOperationsToolbar"));
        QWidget* button = bar ? bar->widgetForAction(reset) : nullptr;
        QVERIFY(button && button->isVisible() && !button->isEnabled());
        const int told = prompts.requests.size();
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(prompts.requests.size(), told);
        prompts.answerButton(QMessageBox::Ok);
        QVERIFY(!rig.window->bRestoreFactorySettings());
        QVERIFY(!prompts.messages().filter(QStringLiteral("place the sensor")).isEmpty());
        QVERIFY(rig.oReceived().filter(QStringLiteral("AT+w32")).isEmpty());
        QVERIFY(rig.bKnob(QStringLiteral("tag 1")));
        QTRY_VERIFY_WITH_TIMEOUT(rig.window->bTagPresent(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(reset->isEnabled() && button->isEnabled(), 5000);
    }
};

QTEST_MAIN(TestTornaDevice)
#include "tst_torna_device.moc"
