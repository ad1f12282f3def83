// The Ostra window against its simulated RFID head: the process-data panel ("Set all", "Clear
// all", a scripted read with the head's answer decoded into the panel and the lamps), the tag
// information in the tree, the records written whole through the confirmed write path (SIO,
// tags, password), write-all without the security record, read mode, and what a language
// change does to a check box.
#include "FitCheck.h"
#include "GermanCatalogue.h"
#include "OstraGroupBench.h"
#include "ScreenClick.h"
#include "RfidProcessControl.h"
#include "RfidProcessPanel.h"
#include "RfidStatusDock.h"
#include "WhileUpdating.h"
#include "morlix/Globals.h"
#include "plugins/framework/widgets/ComboBoxItemDelegate.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "propertybrowser/QtBoolPropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QScopeGuard>
#include <QScrollBar>
#include <QHeaderView>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>
#include <boost/property_tree/xml_parser.hpp>
#include <memory>
#include <sstream>

using CorvelSensorPlugin::Core::ComboBoxItemDelegate;
using CorvelSensorPlugin::Core::RfidProcessPanel;

namespace {

QString zeros(int count)
{
    return QString(" 00").repeated(count);
}

// The tag text typed into the tag editor of id and the editing finished.
void typeTag(SensorWindow* window, const QString& id, const QString& text)
{
    QtProperty* tag = PropertyAccess(window).poProperty(id);
    QWidget parent;
    const auto editor = openEditor(window->data()->poItemDelegate, tag, &parent);
    window->textEdited(text);
    window->vTextEditFinished();
}

} // namespace

class TestOstraRfidWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
        Morlix::Globals::vSetPresentationMode(false);
    }

    // Connected: the panel is enabled in the central area, the records and the tag information
    // are in the tree (the SIO entries with their hex texts), the lamps follow the head.
    void connectedShowsTheHead()
    {
        Bench bench;
        PromptScript prompts;
        QVERIFY(bench.bOnline(&prompts));
        SensorWindow* window = bench.window.get();
        RfidProcessPanel* panel = window->rfid()->panel();
        QVERIFY(panel->isEnabled());
        QVERIFY(window->centralWidget()->isAncestorOf(panel));
        const PropertyAccess tree(window);
        auto text = [&](const char* id) {
            QtProperty* property = bench.property(QLatin1String(id));
            return property->propertyManager() == window->hexDataManager() ? window->hexDataManager()->value(property)
                                                                             : tree.oValue(property).toString();
        };
        QCOMPARE(text("CQ1SIODatatocompare"), QStringLiteral("1A 2B 3C 4D "));
        QCOMPARE(text("SIOStartAddressCQ1"), QStringLiteral("0A"));
        QCOMPARE(tree.oValue(bench.property("SIOOperatingMode")).toInt(), 1);
        QCOMPARE(tree.oValue(bench.property("RSSI")).toInt(), 3);
        QCOMPARE(text("AppSpecificTag"), QStringLiteral("Line 4 gate"));
        QCOMPARE(text("FunctionTag"), QStringLiteral("Conveyor"));
        QCOMPARE(text("LocationTag"), QStringLiteral("Hall 2"));
        QCOMPARE(text("UIDReadOnly"), QStringLiteral("E0 04 01 00 12 34 56 78 "));
        QCOMPARE(text("DSFIDReadOnly"), QStringLiteral("10"));
        QCOMPARE(text("FirmwareRevisionReadOnly"), QStringLiteral("V2.1"));
        // The poll's answers: ready and tag present.
        QVERIFY(bench.bRunUntil([&]() { return window->rfid()->dock()->oRowText(4) == QLatin1String("On"); }, 5000));
        QCOMPARE(window->rfid()->dock()->oRowText(0), QStringLiteral("On"));
        QCOMPARE(window->rfid()->dock()->oRowText(1), QStringLiteral("Off"));
        QCOMPARE(window->rfid()->dock()->nRows(), 6);
        QVERIFY(warnings(prompts).isEmpty());

        // Offline: the head's texts give way to "-", the panel is disabled and emptied.
        window->data()->poPortCombo->setCurrentIndex(0);
        window->actionConnectSensor(0);
        QCOMPARE(text("UIDReadOnly"), QStringLiteral("-"));
        QVERIFY(!panel->isEnabled());
        QCOMPARE(panel->oOutputText(RfidProcessPanel::RssiRow), QStringLiteral("  -  "));
    }

    // "Set all" with empty editors: 32 zero bytes, the combos on their first entries, then the
    // output declared valid; START on, antenna off and "Write" give the command byte 0x94.
    // "Clear all" empties the editors and declares the output invalid.
    void setAllAndClearAll()
    {
        Bench bench;
        PromptScript prompts;
        QVERIFY(bench.bOnline(&prompts));
        RfidProcessPanel* panel = bench.window->rfid()->panel();
        QVERIFY(bWaitWhileUpdating());
        int from = bench.nFramesReceived();
        QTest::mouseClick(panel->poSetAll(), Qt::LeftButton);
        QVERIFY(Bench::bInOrder(bench.framesReceived(from), {"22 23" + zeros(32), "06 24 00 00 01 98"}));
        for (int row = 0; row < 3; ++row)
            QCOMPARE(panel->poCombo(row)->currentIndex(), 0);

        from = bench.nFramesReceived();
        panel->poEditor(RfidProcessPanel::BlockRow)->setText(QStringLiteral("7"));
        panel->poEditor(RfidProcessPanel::FirstInputData)->setText(QStringLiteral("255"));
        panel->poCombo(RfidProcessPanel::StartRow)->setCurrentIndex(1);
        panel->poCombo(RfidProcessPanel::AntennaRow)->setCurrentIndex(1);
        panel->poCombo(RfidProcessPanel::CommandRow)->setCurrentIndex(4);
        QVERIFY(bench.framesReceived(from).contains("22 23 94 07 00 00 FF" + zeros(27)));
        // The block editor takes 0..7 only, the others 0..255.
        for (const auto& typed : {qMakePair(RfidProcessPanel::BlockRow, QStringLiteral("8")),
                                  qMakePair(RfidProcessPanel::InputAddressRow, QStringLiteral("256")),
                                  qMakePair(RfidProcessPanel::InputAddressRow, QStringLiteral("-1"))}) {
            QString text = typed.second;
            int position = 0;
            QCOMPARE(panel->poEditor(typed.first)->validator()->validate(text, position), QValidator::Invalid);
        }

        from = bench.nFramesReceived();
        QTest::mouseClick(panel->poClearAll(), Qt::LeftButton);
        QVERIFY(bench.framesReceived(from).contains(QStringLiteral("06 24 00 00 01 99")));
        QVERIFY(!bench.framesReceived(from).join(QLatin1Char('|')).contains(QLatin1String("22 23")));
        QCOMPARE(panel->poCombo(RfidProcessPanel::CommandRow)->currentIndex(), -1);
        QVERIFY(panel->poEditor(RfidProcessPanel::BlockRow)->text().isEmpty());
        QVERIFY(warnings(prompts).isEmpty());
    }

    // A read on the head: the tag's data in the output rows and "Read" in CMDCPY; output bytes
    // set by the head show their command and error names and light the lamps.
    void scriptedRead_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("lamps");  // dock rows 0..5
        QTest::newRow("read") << "" << "Read" << "0" << "OnOffOffOffOnOff";
        QTest::newRow("UID copy") << "rfidout 85 00" << "UID" << "0" << "OffOffOffOffOnOff";
        QTest::newRow("option not supported") << "rfidout 03 1B" << "Read" << "OptionNotSupported" << "OffOffOnOnOffOff";
        QTest::newRow("no tag") << "tag off" << "Read" << "CommTagError" << "OffOffOffOffOnOff";
    }
    void scriptedRead()
    {
        QFETCH(QString, script);
        QFETCH(QString, command);
        QFETCH(QString, error);
        QFETCH(QString, lamps);
        Bench bench;
        PromptScript prompts;
        QVERIFY(bench.bOnline(&prompts));
        SensorWindow* window = bench.window.get();
        RfidProcessPanel* panel = window->rfid()->panel();
        if (script.startsWith(QLatin1String("tag")))
            QVERIFY(bench.bCommand(script.toLatin1()));
        panel->poCombo(RfidProcessPanel::StartRow)->setCurrentIndex(1);
        panel->poCombo(RfidProcessPanel::CommandRow)->setCurrentIndex(3);
        if (script.startsWith(QLatin1String("rfidout")))
            QVERIFY(bench.bCommand(script.toLatin1()));
        auto shown = [&]() {
            QString text;
            for (int row = 0; row < 6; ++row)
                text += window->rfid()->dock()->oRowText(row);
            return text;
        };
        QVERIFY2(bench.bRunUntil([&]() { return panel->oOutputText(RfidProcessPanel::CommandCopyRow) == command
                                                 && panel->oOutputText(RfidProcessPanel::ErrorCodeRow) == error
                                                 && shown() == lamps; }, 5000),
                 qPrintable(panel->oOutputText(RfidProcessPanel::CommandCopyRow) + " "
                            + panel->oOutputText(RfidProcessPanel::ErrorCodeRow) + " " + shown()));
        if (script.isEmpty()) {
            QCOMPARE(panel->oOutputText(RfidProcessPanel::FirstDataRow), QStringLiteral("72"));  // 'H'
            QCOMPARE(panel->oOutputText(RfidProcessPanel::FirstDataRow + 4), QStringLiteral("111"));  // 'o'
        }
    }

    // An edit of one record member writes the whole record from the tree, confirmed; the hex
    // editor's text goes out as its number.
    void sioRecordWrittenWhole()
    {
        Bench bench;
        PromptScript prompts;
        QVERIFY(bench.bOnline(&prompts));
        SensorWindow* window = bench.window.get();
        QtProperty* compare = bench.property("CQ1SIODatatocompare");
        QWidget parent;
        const auto editor = openEditor(window->hexDataEditor(), compare, &parent);
        window->textEdited2(QStringLiteral("1234"));
        window->vTextEditFinished2();
        QCOMPARE(window->hexDataManager()->value(compare), QStringLiteral("12 34 "));
        const QString sio = QStringLiteral("14 24 41 00 00 01 0A 00 00 12 34 %1 01 00 00 00 00 00 00 00");
        QVERIFY(bench.bRunUntil([&]() { return bench.writes().contains(sio.arg("00")); }, 10000));

        const int from = bench.nFramesReceived();
        window->data()->poEnumManager->setValue(bench.property("CQ1PINSIOPolarity"), 1);
        QVERIFY(bench.bRunUntil([&]() { return bench.writes().contains(sio.arg("01")); }, 10000));
        QVERIFY(Bench::bRunUntil([&]() { return Bench::bInOrder(bench.framesReceived(from), {sio.arg("01"), "02 25", Fetch}); }, 30000));
        QVERIFY(warnings(prompts).isEmpty());
    }

    // Tags: "FunctionTag" goes out with the location tag at index 72; a tag of more than 32
    // bytes is refused with a message and nothing is sent.
    void tagsWritten()
    {
        Bench bench;
        PromptScript prompts;
        QVERIFY(bench.bOnline(&prompts));
        SensorWindow* window = bench.window.get();
        typeTag(window, QStringLiteral("FunctionTag"), QStringLiteral("Press"));
        const QString both = "45 24 48 00 00 50 72 65 73 73" + zeros(27) + " 48 61 6C 6C 20 32" + zeros(26);
        QVERIFY(bench.bRunUntil([&]() { return bench.writes().contains(both); }, 10000));

        typeTag(window, QStringLiteral("AppSpecificTag"), QStringLiteral("Gate1"));
        QVERIFY(bench.bRunUntil([&]() { return bench.writes().contains("25 24 18 00 00 47 61 74 65 31" + zeros(27)); },
                                10000));
        const int writes = bench.writes().size();
        typeTag(window, QStringLiteral("AppSpecificTag"), QString(17, QChar(0xE4)));
        QCOMPARE(warnings(prompts).size(), 1);
        QVERIFY(warnings(prompts).first().contains(QLatin1String("34 bytes")));
        QVERIFY(!bench.bRunUntil([&]() { return bench.writes().size() > writes; }, 1500));
        QCOMPARE(PropertyAccess(window).oValue(bench.property("AppSpecificTag")).toString(), QStringLiteral("Gate1"));
    }

    // The password: written once in the security record, then forgotten; a later write-all
    // writes the other records but not the security record (it would set the password to 0).
    void passwordWrittenOnce()
    {
        Bench bench;
        PromptScript prompts;
        QVERIFY(bench.bOnline(&prompts));
        SensorWindow* window = bench.window.get();
        QtProperty* password = bench.property("Password");
        QWidget parent;
        const auto editor = openEditor(window->passwordEditor(), password, &parent);
        window->textEdited1(QStringLiteral("1234"));
        window->vTextEditFinished1();
        const QString security = QStringLiteral("0A 24 44 00 00 00 00 00 04 D2");
        QVERIFY(bench.bRunUntil([&]() { return bench.writes().contains(security); }, 10000));
        QVERIFY(bench.bRunUntil([&]() { return !window->bPasswordPending(); }, 5000));
        QCOMPARE(window->passwordManager()->value(password), QString());

        const int writes = bench.writes().size();
        window->ui()->actionWritePermanent->setChecked(false);
        window->ui()->actionWritePermanent->trigger();
        const QStringList written = bench.writes().mid(writes);
        QCOMPARE(written.size(), 5);
        for (const char* index : {"24 40", "24 41", "24 42", "24 18", "24 48"})
            QVERIFY2(written.join(QLatin1Char('|')).contains(QLatin1String(index)), index);
        QVERIFY(!written.join(QLatin1Char('|')).contains(QLatin1String("24 44")));
        QVERIFY(warnings(prompts).isEmpty());
    }

    // The security mode without a typed password is refused (it would set the password to 0).
    void securityModeNeedsPassword()
    {
        Bench bench;
        PromptScript prompts;
        QVERIFY(bench.bOnline(&prompts));
        bench.window->data()->poEnumManager->setValue(bench.property("SecurityMode"), 1);
        QVERIFY(bench.bRunUntil([&]() { return !warnings(prompts).isEmpty(); }, 5000));
        QVERIFY(warnings(prompts).first().contains(QLatin1String("password")));
        QVERIFY(!bench.writes().join(QLatin1Char('|')).contains(QLatin1String("24 44")));
        QCOMPARE(PropertyAccess(bench.window.get()).oValue(bench.property("SecurityMode")).toInt(), 0);
    }

    // Writing switched off: an edit stays in the tree and flashes the read icon; switching it on
    // writes every record.
    void writingSwitchedOff()
    {
        Bench bench;
        PromptScript prompts;
        QVERIFY(bench.bOnline(&prompts));
        SensorWindow* window = bench.window.get();
        window->ui()->actionWritePermanent->trigger();
        QVERIFY(!window->ui()->actionWritePermanent->isChecked());
        const int writes = bench.writes().size();
        auto readIcon = [window]() { return window->ui()->actionRead->icon().pixmap(16, 16).toImage(); };
        const QImage plain = readIcon();
        window->data()->poIntManager->setValue(bench.property("Alarm2Threshold"), 77);
        // The read icon flashes for the edit kept in the tree, then comes back.
        QVERIFY(bench.bRunUntil([&]() { return readIcon() != plain; }, 3000));
        QVERIFY(bench.bRunUntil([&]() { return readIcon() == plain; }, 3000));
        QCOMPARE(bench.writes().size(), writes);
        window->ui()->actionWritePermanent->trigger();
        QVERIFY(bench.writes().mid(writes).contains(QStringLiteral("11 24 42 00 00 01 00 00 00 C8 00 00 00 00 00 4D 01")));
    }

    // The action buttons send their system command through the confirmed write path (the
    // device button reads everything again); the factory reset, confirmed, brings the head's
    // values back and reads them.
    void buttonsAndFactoryReset_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("readsAgain");
        QTest::newRow("locate") << "LOCATIONBUTTON" << "06 24 02 00 00 A0" << false;
        QTest::newRow("restart") << "DEVICEBUTTON" << "06 24 02 00 00 80" << true;
        QTest::newRow("factory settings") << "reset" << "06 24 02 00 00 82" << true;
    }
    void buttonsAndFactoryReset()
    {
        QFETCH(QString, action);
        QFETCH(QString, command);
        QFETCH(bool, readsAgain);
        Bench bench;
        PromptScript prompts;
        QVERIFY(bench.bOnline(&prompts));
        SensorWindow* window = bench.window.get();
        window->data()->poEnumManager->setValue(bench.property("CQ1PINSIOPolarity"), 1);
        QVERIFY(bench.bRunUntil([&]() { return bench.writes().join('|').contains(QLatin1String("14 24 41")); }, 10000));
        const int from = bench.nFramesReceived();
        if (action == QLatin1String("reset")) {
            prompts.answerButton(QMessageBox::Yes);
            window->ui()->actionDefaultSettings->trigger();
        } else {
            window->buttonClicked(bench.property(action.toLatin1().constData()));
        }
        QVERIFY(bench.bRunUntil([&]() { return bench.writes().contains(command); }, 10000));
        QVERIFY(Bench::bRunUntil([&]() { return Bench::bInOrder(bench.framesReceived(from), {command, "02 25", Fetch}); }, 30000));
        QVERIFY(bench.bRunUntil([&]() { return !window->bConnecting(); }, 10000));
        Bench::bRunUntil([]() { return false; }, 500);
        QCOMPARE(bench.framesReceived(from).contains(QStringLiteral("05 26 41 00 00")), readsAgain);
        if (action == QLatin1String("reset"))
            QCOMPARE(PropertyAccess(window).oValue(bench.property("CQ1PINSIOPolarity")).toInt(), 0);
        QVERIFY(window->isOnline());
        QVERIFY2(warnings(prompts).isEmpty(), qPrintable(warnings(prompts).join('|')));
    }

    // A parameter in none of the head's records is not written; the log says so.
    void outsideTheRecordsNotWritten()
    {
        Bench bench;
        PromptScript prompts;
        QVERIFY(bench.bOnline(&prompts));
        std::istringstream stream("<node><type>int</type><id>Spare</id><text><en>Spare</en></text><index>90</index>"
                                  "<subIndex>0</subIndex><size>6</size><min>0</min><max>9</max>"
                                  "<readonly>false</readonly></node>");
        boost::property_tree::ptree tree;
        boost::property_tree::read_xml(stream, tree, boost::property_tree::xml_parser::trim_whitespace);
        bench.window->vBuildTreeGui(tree.get_child("node"), bench.window->data()->poRootProperty, true);
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("Spare.*none of the head's records"));
        const int writes = bench.writes().size();
        bench.window->data()->poIntManager->setValue(bench.property("Spare"), 5);
        QVERIFY(!bench.bRunUntil([&]() { return bench.writes().size() > writes; }, 1500));
        QVERIFY(warnings(prompts).isEmpty());
    }

    // A language change: a check box names its state in the new language, the status dock
    // takes the catalogue's captions, every combo of the panel keeps its entry.
    void languageChange()
    {
        SensorWindow window(groupSensor());
        std::istringstream stream("<node><type>bool</type><id>Flag</id><text><en>Flag</en><de>Merker</de></text>"
                                  "<index>91</index><subIndex>0</subIndex><size>6</size><defaultvalue>0</defaultvalue>"
                                  "<readonly>false</readonly></node>");
        boost::property_tree::ptree tree;
        boost::property_tree::read_xml(stream, tree, boost::property_tree::xml_parser::trim_whitespace);
        window.vBuildTreeGui(tree.get_child("node"), window.data()->poRootProperty, true);
        QtProperty* flag = PropertyAccess(&window).poProperty(QStringLiteral("Flag"));
        QCOMPARE(flag->valueText(), QStringLiteral("Off"));
        QCOMPARE(window.rfid()->dock()->oRowCaption(0), QStringLiteral("Tag present"));
        window.rfid()->panel()->poCombo(RfidProcessPanel::CommandRow)->setCurrentIndex(5);
        Morlix::Globals::setLanguage("de");
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(&window, &change);
        QCOMPARE(flag->valueText(), QStringLiteral("Aus"));
        QCOMPARE(window.rfid()->dock()->oRowCaption(0), QStringLiteral("Tag vorhanden"));
        QCOMPARE(window.rfid()->panel()->poCombo(RfidProcessPanel::CommandRow)->currentIndex(), 5);
        Morlix::Globals::setLanguage("en");
    }

    // Connected in German in a window as narrow as the room beside the detected devices: the
    // window opens on its panel with the tree's dock closed (its tool-bar toggle opens it);
    // nothing of the panel is cut, "Alle setzen" and "Alle löschen" whole; the status dock stands
    // under the panel, and the input side's buttons, lists and editors are in sight whole.
    void panelWholeInGerman()
    {
        QTranslator ostra;
        QVERIFY(ostra.load(QDir(qEnvironmentVariable("KALVIO_BIN_DIR") + QStringLiteral("/../translations"))
                               .filePath(QStringLiteral("KalvioOstra_de.qm"))));
        QCoreApplication::installTranslator(&ostra);
        const auto removed = qScopeGuard([&ostra] { QCoreApplication::removeTranslator(&ostra); });
        // Opened and connected in German, then switched to English and back with the window open.
        auto german = std::make_unique<GermanCatalogue>();
        QVERIFY(german->bLoaded);
        Bench bench;
        PromptScript prompts;
        QVERIFY(bench.bOnline(&prompts));
        SensorWindow* window = bench.window.get();
        window->resize(880, 900);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        german.reset();
        QCoreApplication::processEvents();
        german = std::make_unique<GermanCatalogue>();
        QCoreApplication::processEvents();
        QDockWidget* treeDock = window->data()->poPropertyDock;
        QVERIFY(treeDock->isHidden());
        RfidProcessPanel* panel = window->rfid()->panel();
        QCOMPARE(panel->poSetAll()->text(), QStringLiteral("Alle setzen"));
        QCOMPARE(panel->poClearAll()->text(), QString::fromUtf8("Alle l\u00f6schen"));
        QStringList found;
        QVERIFY2(QTest::qWaitFor([&] { return (found = FitCheck::oFindings(window)).isEmpty(); }, 2000),
                 qPrintable(found.join(QLatin1Char('\n'))));
        auto* scroll = qobject_cast<QScrollArea*>(window->centralWidget());
        QVERIFY(scroll);
        // Too narrow for the status dock beside the panel: the dock stands under it, and the
        // panel has its whole width without scrolling sideways.
        QTRY_COMPARE(int(window->dockWidgetArea(window->rfid()->dock())), int(Qt::BottomDockWidgetArea));
        QTRY_COMPARE(scroll->horizontalScrollBar()->maximum(), 0);
        QVERIFY(scroll->viewport()->width() >= panel->minimumWidth());
        QList<QWidget*> inputs{panel->poSetAll(), panel->poClearAll()};
        for (int row = RfidProcessPanel::StartRow; row <= RfidProcessPanel::CommandRow; ++row)
            inputs << panel->poCombo(row);
        inputs << panel->poEditor(RfidProcessPanel::BlockRow) << panel->poEditor(RfidProcessPanel::InputAddressRow);
        for (QWidget* input : qAsConst(inputs)) {
            QVERIFY(input->width() >= input->sizeHint().width() || qobject_cast<QLineEdit*>(input));
            scroll->ensureWidgetVisible(input, 0, 0);
            const QRect shown(input->mapTo(scroll->viewport(), QPoint(0, 0)), input->size());
            QVERIFY2(QTest::qWaitFor([&] {
                         return scroll->viewport()->rect().contains(
                             QRect(input->mapTo(scroll->viewport(), QPoint(0, 0)), input->size()));
                     }, 1000),
                     qPrintable(input->objectName() + QStringLiteral(" at %1,%2").arg(shown.x()).arg(shown.y())));
        }
        // The tool bar's toggle opens the tree's dock, once no busy window keeps the input.
        QVERIFY(bWaitWhileUpdating());
        QVERIFY(ScreenClick::bClickAction(treeDock->toggleViewAction(), window->ui()->fileToolBar));
        QTRY_VERIFY(treeDock->isVisible());
        QVERIFY(warnings(prompts).isEmpty());
    }

    // The input side's lists stand where the caption column ends: right after a switch to German
    // (the caption column grown with its texts, the lists not yet moved) the longer
    // "Antennenzustand" lies under its list, and the fit check names it; once the panel has laid
    // out its rows, the lists begin where the wider column ends and the caption is whole.
    void listsFollowTheWiderCaptions()
    {
        RfidProcessPanel panel;
        panel.resize(900, 700);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        auto* tree = panel.findChild<QTreeWidget*>(QStringLiteral("inputTree"));
        QVERIFY(tree);
        QComboBox* antenna = panel.poCombo(RfidProcessPanel::AntennaRow);
        QTRY_COMPARE(antenna->x(), tree->columnViewportPosition(1));
        QTRY_VERIFY(FitCheck::oFindings(&panel).isEmpty());
        const int english = tree->columnWidth(0);

        QTranslator ostra;
        QVERIFY(ostra.load(QDir(qEnvironmentVariable("KALVIO_BIN_DIR") + QStringLiteral("/../translations"))
                               .filePath(QStringLiteral("KalvioOstra_de.qm"))));
        QCoreApplication::installTranslator(&ostra);
        const auto removed = qScopeGuard([&ostra] { QCoreApplication::removeTranslator(&ostra); });
        panel.vRetranslate();
        QVERIFY(tree->columnWidth(0) > english);
        QVERIFY(antenna->x() < tree->columnViewportPosition(1));
        const QStringList early = FitCheck::oFindings(&panel);
        QVERIFY2(early.filter(QStringLiteral("Antennenzustand")).size() == 1, qPrintable(early.join(QLatin1Char('\n'))));

        QTRY_COMPARE(antenna->x(), tree->columnViewportPosition(1));
        QStringList found;
        QVERIFY2(QTest::qWaitFor([&] { return (found = FitCheck::oFindings(&panel)).isEmpty(); }, 2000),
                 qPrintable(found.join(QLatin1Char('\n'))));
    }

    // The window as a user sees it, connected, after a read.
    void screenshot()
    {
        const QString folder = qEnvironmentVariable("KALVIO_SHOTS");
        if (folder.isEmpty())
            QSKIP("KALVIO_SHOTS names no folder");
        Bench bench;
        PromptScript prompts;
        QVERIFY(bench.bOnline(&prompts));
        RfidProcessPanel* panel = bench.window->rfid()->panel();
        panel->poCombo(RfidProcessPanel::StartRow)->setCurrentIndex(1);
        panel->poCombo(RfidProcessPanel::CommandRow)->setCurrentIndex(3);
        QVERIFY(bench.bRunUntil([&]() { return panel->oOutputText(RfidProcessPanel::CommandCopyRow) == "Read"; }, 5000));
        bench.window->resize(1600, 900);
        bench.window->show();
        Bench::bRunUntil([]() { return false; }, 300);
        QVERIFY(bench.window->grab().save(folder + QStringLiteral("/ostra-window.png")));
    }
};

QTEST_MAIN(TestOstraRfidWindow)
#include "tst_ostra_rfid_window.moc"
