// The Ostra and Zarko windows offscreen: built with one plug-in's entry points, this program tests
// that plug-in's window (the table `expected` says what differs) from its catalogue and against
// its simulated device on a pseudo-terminal: the tree with its masked password and hex-data
// editors, the catalogue nodes the builder passes over, "Sensor -> PC" with the identification
// and the poll cycle in the master's frame log, the send delay, missed polls, going offline,
// a read cancelled, the automatic connect after "PC -> Sensor", and both plug-ins loaded side by side.
#include "OstraGroupBench.h"
#include "PromptScript.h"
#include "SensorWindow.h"
#include "SensorWindowBench.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/IoLinkOstraGroup/RfidProcessControl.h"
#include "plugins/IoLinkOstraGroup/RfidStatusDock.h"
#include "plugins/IoLinkOstraGroup/zarko/ZarkoProcessDock.h"
#include "plugins/IoLinkOstraGroup/zarko/ZarkoWindowPart.h"
#include "plugins/framework/widgets/ComboBoxItemDelegate.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/widgets/IoLinkProgressDialog.h"
#include "plugins/framework/iolink/IoLinkQueryCycle.h"
#include "plugins/framework/iolink/IoLinkTimedProgress.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "utils/ConnectionStatus.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QLibrary>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidgetItem>
#include <QtTest>
#include <algorithm>
#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <sstream>

using CorvelSensorPlugin::Core::ComboBoxItemDelegate;
using CorvelSensorPlugin::Core::PropertyAccess;
using CorvelSensorPlugin::Core::SensorWindow;

namespace {

// A catalogue node from its XML text.
boost::property_tree::ptree node(const char* xml)
{
    std::istringstream stream(xml);
    boost::property_tree::ptree tree;
    boost::property_tree::read_xml(stream, tree, boost::property_tree::xml_parser::trim_whitespace);
    return tree.get_child("node");
}

// Whether each heading of the process-data dock is expanded: Ostra's "Device to Master", Zarko's
// "Device to Master" and "Master to Device".
QList<bool> headingsExpanded(const SensorWindow& window)
{
    if (window.rfid())
        return {window.rfid()->dock()->bExpanded()};
    if (window.zarko())
        return {window.zarko()->dock()->heading(0)->isExpanded(), window.zarko()->dock()->heading(1)->isExpanded()};
    return {};
}

} // namespace

class TestOstraGroupWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
        Morlix::Globals::vSetPresentationMode(false);
    }

    // The tree from the catalogue: password and hex data in managers of their own, the password
    // masked and empty, the dock's width; the builder's values wrote nothing.
    void treeFromCatalogue()
    {
        SensorWindow window(groupSensor());
        QVERIFY(window.windowTitle().startsWith(QLatin1String(expected().pcSensor)));
        QCOMPARE(window.data()->poPropertyDock->minimumWidth(), expected().nDockWidth);
        QtProperty* password = PropertyAccess(&window).poProperty(QStringLiteral("Password"));
        QVERIFY(password);
        QCOMPARE(password->propertyManager(), window.passwordManager());
        QCOMPARE(window.passwordManager()->value(password), QString());
        QCOMPARE(window.passwordManager()->echoMode(password), QLineEdit::Password);
        for (const char* id : {"CQ1SIODatatocompare", "Q2SIODatatocompare", "SIOStartAddressCQ1", "SIOStartAddressCQ2"}) {
            QtProperty* hex = PropertyAccess(&window).poProperty(QLatin1String(id));
            QVERIFY2(hex && hex->propertyManager() == window.hexDataManager(), id);
        }
        QCOMPARE(PropertyAccess(&window).poProperty(QStringLiteral("CrashCounter"))->propertyManager(),
                 window.data()->poCounterManager);
        // The values the builder set reached no value slot: nothing waits for the send delay.
        QVERIFY(!window.poSendDelayTimer()->isActive());
        QVERIFY(!window.ui()->sensorOperationsToolbar->isEnabled());
        QVERIFY(!window.ui()->chartToolbar->isVisible());
        QVERIFY(!window.connectionStatus()->isConnected());
    }

    // The password editor: masked, decimal digits only, in any locale; a number above
    // 4294967295 is typed in full and does not fit.
    void passwordEditor_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("fits");
        for (const char* locale : {"en", "de"}) {
            auto row = [locale](const char* text, QValidator::State state, bool fits) {
                QTest::addRow("%s %s", locale, text) << QString::fromLatin1(locale) << QString::fromLatin1(text) << int(state)
                                                     << fits;
            };
            row("0", QValidator::Acceptable, true);
            row("4294967295", QValidator::Acceptable, true);
            row("4294967296", QValidator::Acceptable, false);
            row("99999999999", QValidator::Acceptable, false);
            row("1.000", QValidator::Invalid, false);
            row("1,000", QValidator::Invalid, false);
            row("-1", QValidator::Invalid, false);
            row("+5", QValidator::Invalid, false);
            row("12a", QValidator::Invalid, false);
            row("", QValidator::Intermediate, false);
        }
    }
    void passwordEditor()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(int, state);
        QFETCH(bool, fits);
        QLocale::setDefault(QLocale(locale));
        SensorWindow window(groupSensor());
        QtProperty* password = PropertyAccess(&window).poProperty(QStringLiteral("Password"));
        QWidget parent;
        std::unique_ptr<QWidget> editor(
            static_cast<QtAbstractEditorFactoryBase*>(window.passwordEditor())->createEditor(password, &parent));
        auto* line = qobject_cast<QLineEdit*>(editor.get());
        QVERIFY(line);
        QCOMPARE(line->echoMode(), QLineEdit::Password);
        QString input = text;
        int position = 0;
        QCOMPARE(int(line->validator()->validate(input, position)), state);
        QCOMPARE(window.passwordEditor()->bFitsNumber(text), fits);
        QLocale::setDefault(QLocale(QStringLiteral("en")));
    }

    // Typed into the password editor: digits only, never cut; a number above the top is refused
    // whole with a message that names the limits and not what was typed, and the tree keeps
    // nothing of it; a finished text that fits goes into the tree, masked.
    void passwordTyped()
    {
        PromptScript prompts;
        SensorWindow window(groupSensor());
        QtProperty* password = PropertyAccess(&window).poProperty(QStringLiteral("Password"));
        QWidget parent;
        std::unique_ptr<QWidget> editor(
            static_cast<QtAbstractEditorFactoryBase*>(window.passwordEditor())->createEditor(password, &parent));
        auto* line = qobject_cast<QLineEdit*>(editor.get());
        QSignalSpy typed(window.passwordEditor(), &ComboBoxItemDelegate::textEdited);
        QTest::keyClicks(line, "4294967295");
        QTest::keyClicks(line, "7-.x");
        QCOMPARE(line->text(), QStringLiteral("42949672957"));
        QCOMPARE(typed.last().first().toString(), QStringLiteral("42949672957"));
        QTest::keyClick(line, Qt::Key_Return);
        QCOMPARE(prompts.requests.size(), 1);
        QVERIFY2(prompts.requests.first().text.contains(QLatin1String("0 to 4294967295")), qPrintable(prompts.requests.first().text));
        QVERIFY(!prompts.requests.first().text.contains(QLatin1String("42949672957")));
        QCOMPARE(window.passwordManager()->value(password), QString());
        QVERIFY(!window.bPasswordPending());
        line->clear();
        QTest::keyClicks(line, "4294967295");
        QTest::keyClick(line, Qt::Key_Return);
        QCOMPARE(window.passwordManager()->value(password), QStringLiteral("4294967295"));
        QVERIFY(!password->displayText().contains(QLatin1String("4294967295")));
        QCOMPARE(password->displayText(), QString(10, QChar(0x25CF)));
    }

    // The hex-data editors: hex digits only, as many as the id allows, the tree's text without
    // "0x" and blanks to start with; the finished text goes to the entry edited last.
    void hexEditor_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QString>("stored");  // the tree's text after a typed edit: upper case, paired
        QTest::newRow("groups") << "CQ1SIODatatocompare" << "0x1A 2B 3C 4D" << "1A2B3C4D" << "" << "1A2B3C4D" << 8 << "";
        QTest::newRow("cut to 8") << "CQ1SIODatatocompare" << "0x1A 2B 3C 4D 5E" << "1A2B3C4D" << "" << "1A2B3C4D" << 8
                                  << "";
        QTest::newRow("0X stays") << "Q2SIODatatocompare" << "0X1a" << "0X1a" << "" << "0X1a" << 8 << "";
        QTest::newRow("typed q2") << "Q2SIODatatocompare" << "" << "" << "12 ab-CDxef9" << "12abCDef" << 8
                                  << "12 AB CD EF ";
        QTest::newRow("odd count") << "CQ1SIODatatocompare" << "" << "" << "abc" << "abc" << 8 << "0A BC ";
        QTest::newRow("address 2") << "SIOStartAddressCQ2" << "" << "" << "fgf1" << "ff" << 2 << "FF";
        QTest::newRow("address one digit") << "SIOStartAddressCQ2" << "" << "" << "5" << "5" << 2 << "05";
        QTest::newRow("address 1") << "SIOStartAddressCQ1" << "0x0A" << "0A" << "" << "0A" << 2 << "";
    }
    void hexEditor()
    {
        QFETCH(QString, id);
        QFETCH(QString, value);
        QFETCH(QString, start);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QFETCH(int, maximum);
        QFETCH(QString, stored);
        SensorWindow window(groupSensor());
        QtProperty* hex = PropertyAccess(&window).poProperty(id);
        window.hexDataManager()->setValue(hex, value);
        QWidget parent;
        QSignalSpy edited(window.hexDataEditor(), &ComboBoxItemDelegate::textEdited);
        std::unique_ptr<QWidget> editor(
            static_cast<QtAbstractEditorFactoryBase*>(window.hexDataEditor())->createEditor(hex, &parent));
        auto* line = qobject_cast<QLineEdit*>(editor.get());
        QVERIFY(line);
        QCOMPARE(edited.count(), 0);  // opening sends nothing
        QCOMPARE(line->maxLength(), maximum);
        QCOMPARE(line->text(), start.left(maximum));
        QCOMPARE(window.hexDataEditor()->lastPropertyId(), id);
        QTest::keyClicks(line, typed);
        QCOMPARE(line->text(), result);
        QTest::keyClick(line, Qt::Key_Return);
        // Left without typing, the entry keeps its text.
        QCOMPARE(window.hexDataManager()->value(hex), typed.isEmpty() ? value : stored);
    }

    // Nodes the builder passes over, each with one log line: a type it does not know, and a
    // node lacking a key the builder needs (the rest of the tree is built).
    void catalogueNodes_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("log");
        QTest::addColumn<int>("type");
        QTest::addRow("unknown type")
            << "<node><type>colour</type><id>Shade</id><text><en>Shade</en></text><index>80</index>"
               "<subIndex>0</subIndex><size>6</size></node>"
            << "unknown type.*Shade" << int(QtDebugMsg);
        QTest::addRow("no index") << "<node><type>int</type><id>Gain</id><text><en>Gain</en></text>"
                                     "<subIndex>0</subIndex><size>6</size></node>"
                                  << "node skipped.*Gain" << int(QtWarningMsg);
        QTest::addRow("enumerator without items")
            << "<node><type>enumerator</type><id>Mode2</id><text><en>Mode</en></text><index>81</index>"
               "<subIndex>0</subIndex><size>6</size></node>"
            << "node skipped.*Mode2" << int(QtWarningMsg);
    }
    void catalogueNodes()
    {
        QFETCH(QString, xml);
        QFETCH(QString, log);
        QFETCH(int, type);
        SensorWindow window(groupSensor());
        QtProperty* root = window.data()->poRootProperty;
        const int before = root->subProperties().size();
        QTest::ignoreMessage(QtMsgType(type), QRegularExpression(log));
        window.vBuildTreeGui(node(xml.toUtf8().constData()), root, true);
        QCOMPARE(root->subProperties().size(), before);
        QVERIFY(!window.addressMap().contains(xml.section(QLatin1String("<id>"), 1).section(QLatin1Char('<'), 0, 0)));
    }

    // "Sensor -> PC": connection check, start command, the product name read and fetched after
    // fifteen polls, the parameters read; then the poll. Ostra's 12th request reads 0x43 and its
    // 18th fetches the tag information, and so on every ten; Zarko only polls.
    void connectAndPoll()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        PromptScript prompts;
        QVERIFY2(bench.bConnected(&prompts), qPrintable(warnings(prompts).join(" | ")));
        const int from = bench.nFramesReceived();
        QVERIFY(bench.window->ui()->sensorOperationsToolbar->isEnabled());
        QVERIFY(bench.window->connectionStatus()->isConnected());
        QVERIFY(!bench.window->ui()->actionOpen_Settings->isEnabled());

        QStringList identification{"03 12 01", "04 11 09 03", Poll, "03 21 03", "05 26 12 00 00"};
        for (int k = 0; k < 15; ++k)
            identification << Poll;
        identification << Fetch;
        const QStringList connect = bench.framesReceived();
        const int start = connect.indexOf(QStringLiteral("04 11 09 03")) - 1;
        QVERIFY(start >= 0);
        QCOMPARE(connect.mid(start, identification.size()), identification);
        // The parameters were read, each request followed by its own poll and fetch only.
        int reads = 0;
        for (int i = start + identification.size(); i < connect.size(); ++i) {
            if (!connect.at(i).startsWith(QLatin1String("05 26")))
                continue;
            ++reads;
            QCOMPARE(connect.mid(i + 1, 2), (QStringList{Poll, Fetch}));
        }
        QVERIFY2(reads >= 9, qPrintable(QString::number(reads)));
        QCOMPARE(PropertyAccess(bench.window.get()).oValue(bench.property(QLatin1String(expected().pcEditId))).toInt(),
                 expected().nEditValue);

        const QStringList polls = bench.frames(from, 32);
        QVERIFY(polls.size() >= 32);
        for (int i = 0; i < 32; ++i) {
            QString wanted = Poll;
            if (expected().bTagCycle && (i == 11 || i == 21 || i == 31))
                wanted = TagRead;
            else if (expected().bTagCycle && (i == 17 || i == 27))
                wanted = Fetch;
            QVERIFY2(polls.at(i) == wanted, qPrintable(QStringLiteral("request %1: %2").arg(i + 1).arg(polls.at(i))));
        }
        QCOMPARE(bench.window->oProcessData().size(), expected().nProcessDataBytes);
        if (expected().bTagCycle) {
            QCOMPARE(bench.window->oTagInformation().size(), 19);
            QCOMPARE(int(quint8(bench.window->oTagInformation().at(0))), 0x12);
        } else {
            QVERIFY(bench.window->oTagInformation().isEmpty());
        }
        QVERIFY(warnings(prompts).isEmpty());
    }

    // The poll waits for the connection's reads, not for the timed bar: the first poll follows
    // the last read, and is timed as soon as the reads have ended even while the bar still runs.
    void pollingResumesWhenReadsEnd()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        PromptScript prompts;
        QVERIFY(bench.bConnected(&prompts));
        QVERIFY(bench.window->queryCycle()->bTimerActive());
        QVERIFY(!bench.window->bConnecting());
    }

    // Two edits 300 ms apart: one write, of the second value, 500 ms after it; offline an edit
    // stays in the tree (Zarko's delay does not even start).
    void sendDelay()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        SensorWindow* window = bench.window.get();
        QtIntPropertyManager* ints = window->data()->poIntManager;
        QtProperty* edited = bench.property(QLatin1String(expected().pcEditId));

        ints->setValue(edited, 111);
        QCOMPARE(window->poSendDelayTimer()->isActive(), !expected().bDelaysOnlyConnected);
        window->poSendDelayTimer()->stop();

        PromptScript prompts;
        QVERIFY(bench.bConnected(&prompts));
        const int from = bench.nFramesReceived();
        ints->setValue(edited, 300);
        Bench::bRunUntil([]() { return false; }, Utils::Platform::Pause::scaled(300));
        ints->setValue(edited, 400);
        QElapsedTimer clock;
        clock.start();
        const QString write = QLatin1String(expected().pcEditWrite);
        QVERIFY(bench.bRunUntil([&]() { return bench.framesReceived(from).contains(write); }, 10000));
        QVERIFY2(clock.elapsed() >= Utils::Platform::Pause::scaled(500) - 2, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(bench.writes().count(), 1);
        QVERIFY(Bench::bRunUntil([&]() { return Bench::bInOrder(bench.framesReceived(from), {write, "02 25", Fetch}); }, 30000));
        QCOMPARE(ints->value(edited), 400);
        QVERIFY(warnings(prompts).isEmpty());
    }

    // Missed polls: two in a row are tolerated and an answered poll refills the allowance; the
    // third in a row takes the window offline with one warning.
    void missedPolls()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        PromptScript prompts;
        QVERIFY(bench.bConnected(&prompts));
        for (int round = 0; round < 2; ++round) {
            QVERIFY(bench.bCommand("garbage 2"));
            const int from = bench.nFramesReceived();
            bench.frames(from, 6);
            QVERIFY(bench.window->isOnline());
        }
        QVERIFY(bench.bCommand("silent 1"));
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->isOnline(); }, 30000));
        QVERIFY(!bench.bRunUntil([&]() { return warnings(prompts).size() > 1; }, 1000));
        QCOMPARE(warnings(prompts), QStringList{"The sensor did not respond, please make sure it is properly connected."});
        QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 0);
        QVERIFY(!bench.window->ui()->sensorOperationsToolbar->isEnabled());
        QVERIFY(!bench.window->connectionStatus()->isConnected());
    }

    // A factory reset the head refuses is told once, and what the head holds is read back all the
    // same; the head stays connected.
    void factoryResetRefused()
    {
        Bench bench;
        PromptScript prompts;
        QVERIFY(bench.bOnline(&prompts));
        QVERIFY(bench.bCommand("writeerror 2 0 35"));
        SensorWindow* window = bench.window.get();
        const int from = bench.nFramesReceived();
        prompts.answerButton(QMessageBox::Yes);
        window->ui()->actionDefaultSettings->trigger();
        QVERIFY(bench.bRunUntil([&]() { return !warnings(prompts).isEmpty(); }, 20000));
        QCOMPARE(warnings(prompts).size(), 1);
        QVERIFY2(warnings(prompts).first().startsWith(QLatin1String("The sensor refused the factory reset (error ")),
                 qPrintable(warnings(prompts).first()));
        QStringList reads;
        for (const QString& frame : bench.framesReceived(from)) {
            if (frame.startsWith(QLatin1String("05 26")) && frame != TagRead)
                reads << frame;
        }
        QVERIFY2(!reads.isEmpty(), qPrintable(bench.framesReceived(from).join('|')));
        QVERIFY(window->isOnline());
    }

    // Escape on the bar of a read stops it after the request in flight: the session's one report
    // says what was not read, and the head stays connected.
    void readCancelled()
    {
        Bench bench;
        PromptScript prompts;
        QVERIFY(bench.bOnline(&prompts));
        SensorWindow* window = bench.window.get();
        const int from = bench.nFramesReceived();
        const int prompted = prompts.requests.size();
        // The user presses Escape once the bar is up and the read has begun.
        QTimer escape;
        connect(&escape, &QTimer::timeout, this, [&]() {
            const QStringList frames = bench.framesReceived(from);
            const bool reading = std::any_of(frames.cbegin(), frames.cend(), [](const QString& frame) {
                return frame.startsWith(QLatin1String("05 26")) && frame != TagRead;
            });
            if (!reading || !window->progress()->bShown())
                return;
            escape.stop();
            QTest::keyClick(window->progress()->dialog(), Qt::Key_Escape);
        });
        escape.start(5);
        window->ui()->actionRead->trigger();
        QVERIFY(!escape.isActive());
        QStringList told;
        for (int i = prompted; i < prompts.requests.size(); ++i)
            told << prompts.requests.at(i).text;
        QCOMPARE(told.size(), 1);
        QCOMPARE(prompts.requests.at(prompted).icon, QMessageBox::Information);
        QVERIFY2(told.first().startsWith(QLatin1String("Reading was cancelled: ")), qPrintable(told.first()));
        QVERIFY(!window->progress()->bShown());
        QVERIFY(window->isOnline());
    }

    // The lost sensor's warning comes after the poll has let its request go: while it is shown
    // (a nested event loop) nothing of the poll is held and no further request goes out.
    void lostWarningOutsideThePoll()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        PromptScript prompts;
        QVERIFY(bench.bConnected(&prompts));
        SensorWindow* window = bench.window.get();
        QList<bool> inFlight;
        QList<int> sentWhileShown;
        Utils::Prompt::setHandler([&](const Utils::Prompt::Request& request) {
            prompts.requests.append(request);
            inFlight << window->queryCycle()->bInFlight();
            const int before = bench.nFramesReceived();
            Bench::bRunUntil([]() { return false; }, 300);
            sentWhileShown << bench.nFramesReceived() - before;
            return Utils::Prompt::Answer();
        });
        QVERIFY(bench.bCommand("silent 1"));
        QVERIFY(bench.bRunUntil([&]() { return !inFlight.isEmpty(); }, 30000));
        QCOMPARE(inFlight, QList<bool>{false});
        QCOMPARE(sentWhileShown, QList<int>{0});
        QVERIFY(!window->isOnline());
    }

    // A window deleted while its poll waits in the channel: the channel still writes into the
    // request's frame, which lives until the channel reports it.
    void deletedWithPollInFlight()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        PromptScript prompts;
        QVERIFY(bench.bConnected(&prompts));
        QVERIFY(bench.bCommand("silent 1"));
        QVERIFY(bench.bRunUntil([&]() { return bench.window->queryCycle()->bInFlight(); }, 5000));
        bench.window.reset();
        // The channel's time-out for the silent request, and its report.
        Bench::bRunUntil([]() { return false; }, 2500);
        QVERIFY(bench.bCommand("silent 0"));
        QVERIFY(bench.channel);
    }

    // A sensor that is not the window's (1st and 4th characters of its product name) is refused.
    void sameDevice_data()
    {
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("same");
        QTest::newRow("1st and 4th") << "OSTA1-RW13" << "OSTA1" << true;
        QTest::newRow("others differ") << "OxxA9" << "OSTA1" << true;
        QTest::newRow("4th differs") << "OSTB1" << "OSTA1" << false;
        QTest::newRow("1st differs") << "ZSTA1" << "OSTA1" << false;
        QTest::newRow("case") << "oSTA1" << "OSTA1" << false;
        QTest::newRow("short both") << "ZMB" << "ZMB" << true;
        QTest::newRow("short name") << "ZM" << "ZM" << false;
    }
    void sameDevice()
    {
        QFETCH(QString, product);
        QFETCH(QString, id);
        QFETCH(bool, same);
        QCOMPARE(SensorWindow::bSameDevice(product, id), same);
    }

    // A device with another product name: the warning, and the window stays offline.
    void otherDeviceRefused()
    {
        Bench bench;
        QVERIFY(bench.bStart({QStringLiteral("set 18 0 58 58 58 58")}));
        PromptScript prompts;
        QVERIFY(!bench.bConnected(&prompts));
        QCOMPARE(warnings(prompts), QStringList{"The connected sensor does not match currently selected sensor, please "
                                                "try again with the proper sensor"});
        QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 0);
        QCOMPARE(bench.framesReceived().count(QStringLiteral("04 11 09 03")), 10);
    }

    // "Offline": Ostra tells the head 03 43 21 05 first; Zarko sends nothing more. A poll whose
    // answer is still to come when the user goes offline times no poll after it.
    void offlineLetsTheDeviceGo_data()
    {
        QTest::addColumn<bool>("pollInFlight");
        QTest::newRow("between polls") << false;
        QTest::newRow("a poll in flight") << true;
    }
    void offlineLetsTheDeviceGo()
    {
        QFETCH(bool, pollInFlight);
        Bench bench;
        QVERIFY(bench.bStart());
        PromptScript prompts;
        QVERIFY(bench.bConnected(&prompts));
        bench.frames(bench.nFramesReceived(), 3);
        if (pollInFlight) {
            // Offline comes right after a poll that the master answers late.
            QVERIFY(bench.bAnswerOnItsWay());
            QVERIFY(bench.window->queryCycle()->bInFlight());
        }
        const int before = bench.nFramesReceived();
        bench.window->data()->poPortCombo->setCurrentIndex(0);
        bench.window->actionConnectSensor(0);
        QVERIFY(!bench.window->isOnline());
        QVERIFY(!bench.window->queryCycle()->bTimerActive());
        // Nothing follows the let-go. Before it there is at most the request that was on its way
        // to the master (not yet logged there) when the user went offline.
        QTest::qWait(300);
        QStringList sent = bench.framesReceived(before);
        const QString all = sent.join(QStringLiteral(", "));
        if (expected().bDisconnectFrame)
            QVERIFY2(!sent.isEmpty() && sent.takeLast() == DisconnectFrame, qPrintable(all));
        QVERIFY2(sent.size() <= (pollInFlight ? 0 : 1) && !sent.contains(DisconnectFrame), qPrintable(all));
    }

    // The automatic connect after a "PC -> Sensor" connection reads the device and polls.
    void autoConnectAfterPcToSensor()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        PromptScript prompts;
        QVERIFY(bench.bConnected(&prompts, QStringLiteral("pcToSensor")));
        QVERIFY(bench.window->bSettingsFromPc());
        QVERIFY(!bench.writes().isEmpty());
        bench.window->data()->poPortCombo->setCurrentIndex(0);
        bench.window->actionConnectSensor(0);
        QVERIFY(!bench.window->isOnline());

        const int from = bench.nFramesReceived();
        bench.window->vAutoConnect(bench.process.oFirstLine());
        QVERIFY(bench.window->isOnline());
        QVERIFY(!bench.window->bSettingsFromPc());
        QVERIFY(bench.framesReceived(from).contains(QStringLiteral("05 26 44 00 00")));
        QVERIFY(bench.window->ui()->sensorOperationsToolbar->isEnabled());
        const int polled = bench.nFramesReceived();
        QCOMPARE(bench.frames(polled, 3).mid(0, 3), (QStringList{Poll, Poll, Poll}));
        QVERIFY2(warnings(prompts).isEmpty(), qPrintable(warnings(prompts).join(" | ")));
    }

    // Presentation mode, set before the window opens or switched while it polls: the tree's dock
    // hidden and the process-data headings collapsed; the poll goes on. Switched off, the dock
    // and the headings come back. The RFID head's window opens on its panel with the tree's dock
    // closed, presentation mode or not.
    void presentationMode_data()
    {
        QTest::addColumn<bool>("atOpening");
        QTest::newRow("set before the window opens") << true;
        QTest::newRow("switched while connected") << false;
    }
    void presentationMode()
    {
        QFETCH(bool, atOpening);
        const int headings = expected().bTagCycle ? 1 : 2;
        Morlix::Globals::vSetPresentationMode(atOpening);
        Bench bench;
        const bool started = bench.bStart();
        Morlix::Globals::vSetPresentationMode(false);
        QVERIFY(started);
        SensorWindow* window = bench.window.get();
        QCOMPARE(window->data()->poPropertyDock->isHidden(), atOpening || expected().bTagCycle);
        QCOMPARE(headingsExpanded(*window), QVector<bool>(headings, !atOpening).toList());
        PromptScript prompts;
        QVERIFY(bench.bConnected(&prompts));
        window->vSensorUpdate(true);
        QVERIFY(window->data()->poPropertyDock->isHidden());
        QCOMPARE(headingsExpanded(*window), QVector<bool>(headings, false).toList());
        const int from = bench.nFramesReceived();
        QVERIFY(bench.frames(from, 3).contains(Poll));
        const QString shots = qEnvironmentVariable("KALVIO_SHOTS");
        if (!shots.isEmpty() && !atOpening) {
            window->resize(1400, 800);
            window->show();
            Bench::bRunUntil([]() { return false; }, 300);
            const QString family = expected().bTagCycle ? QStringLiteral("ostra") : QStringLiteral("zarko");
            QVERIFY(window->grab().save(shots + QLatin1Char('/') + family + QStringLiteral("-presentation.png")));
        }
        window->vSensorUpdate(false);
        QVERIFY(!window->data()->poPropertyDock->isHidden());
        QCOMPARE(headingsExpanded(*window), QVector<bool>(headings, true).toList());
        QVERIFY(window->isOnline());
    }

    // Both plug-ins load side by side: each keeps its own name and window behind hidden symbols.
    void pluginsSideBySide()
    {
        const QString bin = qEnvironmentVariable("KALVIO_BIN_DIR");
        QLibrary ostra(bin + QStringLiteral("/IoLinkOstrafamily.so"));
        QLibrary zarko(bin + QStringLiteral("/IoLinkZarkofamily.so"));
        QVERIFY2(ostra.load(), qPrintable(ostra.errorString()));
        QVERIFY2(zarko.load(), qPrintable(zarko.errorString()));
        typedef const char* (*Text)();
        auto name = [](QLibrary& library) {
            auto function = reinterpret_cast<Text>(library.resolve("pcVarnholtKalvioPluginName"));
            return function ? QString::fromLatin1(function()) : QString();
        };
        QCOMPARE(name(ostra), QStringLiteral("IoLinkOstrafamily"));
        QCOMPARE(name(zarko), QStringLiteral("IoLinkZarkofamily"));
        auto description = reinterpret_cast<Text>(ostra.resolve("pcDescription"));
        QVERIFY(description);
        QCOMPARE(QString::fromLatin1(description()),
                 QStringLiteral("Plugin for handling MASTER IO_LINK-Sarnik  VARNHOLT ultra sonic sensors family"));
        QVERIFY(!ostra.resolve("_ZN17CorvelSensorPlugin4Core20poCreateSensorWindowERKN6Morlix11SensorBasicE"));
    }
};

QTEST_MAIN(TestOstraGroupWindow)
#include "tst_ostragroup_window.moc"
