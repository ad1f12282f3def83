// The record window offscreen, built from a tree document written next to the test program: the
// seven node kinds, the address text with its bit range, item lists edited in combo boxes, hidden
// nodes and skipped ones, German texts with English fallback, the visibility and pin-2 queries,
// a language change keeping list positions, the form variants, the timers, the window-state file
// and the question on closing a connected window.
#include "FakeChannel.h"
#include "PromptScript.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/widgets/ComboBoxItemDelegate.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/recordwindow/RecordSensorWindow.h"
#include "plugins/framework/core/WindowStateFile.h"
#include "propertybrowser/QtBoolPropertyManager.h"
#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/ButtonManager.h"
#include "utils/platform/Pause.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

using namespace CorvelSensorPlugin::Core;

namespace {

QStringList g_oLog;

void logHandler(QtMsgType, const QMessageLogContext&, const QString& text)
{
    g_oLog << text;
}

std::string address(const char* subIndex, const char* range)
{
    return std::string("<index>1</index><subIndex>") + subIndex + "</subIndex><size>1</size><range>" + range
           + "</range>";
}

std::string node(const char* type, const char* id, const std::string& body, const char* de = nullptr)
{
    std::string caption = std::string("<text><en>") + id + " caption</en>";
    if (de)
        caption += std::string("<de>") + de + "</de>";
    return std::string("<property><type>") + type + "</type><id>" + id + "</id>" + caption + "</text>" + body
           + "</property>";
}

const char* const Pins = "<items><item><en>Pin A</en><de>Pin A de</de></item><item><en>Pin B</en><de>Pin B de</de>"
                         "</item><item><en>Pin C</en><de>Pin C de</de></item></items>";

// Seven kinds, a hidden node, a hidden category, five incomplete nodes, a named section.
std::string document()
{
    std::string out = "<document><treeGui><default><node><type>category</type><id>Out</id>"
                      "<text><en>Output</en><de>Ausgang</de></text>";
    out += node("int", "SwitchingPoint", "<readonly>false</readonly><min>0</min><max>255</max><defaultvalue>128</defaultvalue>" + address("3", "7.0"), "Schaltpunkt");
    out += node("string", "PinFunctionA2", std::string("<readonly>false</readonly>") + Pins + "<defaultvalue>Pin B</defaultvalue>" + address("2", "1.2"), "Pin 2");
    out += node("enumerator", "Logic", "<readonly>false</readonly><items><item><en>NO</en><de>S</de></item><item><en>NC</en><de>O</de></item></items><defaultvalue>1</defaultvalue>" + address("2", "0.0"));
    out += node("enumerator", "Status", "<items><item><en>Ok</en></item></items>" + address("5", "7.0"));
    out += node("double", "Delay", "<readonly>false</readonly><min>0</min><max>25.5</max><defaultvalue>3</defaultvalue>" + address("4", "7.4"));
    out += node("bool", "KeyLock", "<readonly>false</readonly><defaultvalue>1</defaultvalue>" + address("4", "7.7"));
    out += node("action", "Teach", "<readonly>false</readonly><caption><text><en>Go</en><de>Los</de></text></caption>" + address("1", "7.7"));
    out += node("int", "NoIndex", "<subIndex>1</subIndex><size>1</size><range>7.7</range>");
    out += node("int", "NoRange", "<index>1</index><subIndex>1</subIndex><size>1</size>");
    out += node("int", "BadRange", address("1", "5.7"));
    out += node("string", "NoDefault", std::string("<readonly>false</readonly>") + Pins + address("1", "3.3"));
    out += node("enumerator", "NoItems", "<defaultvalue>0</defaultvalue>" + address("1", "3.3"));
    out += node("int", "Hidden", "<visible>false</visible>" + address("6", "7.0"));
    out += node("int", "WriteCounter", "<readonly>true</readonly>" + address("14", "7.0"));
    out += node("string", "LastTeachState", "<readonly>true</readonly><defaultvalue>1</defaultvalue>" + address("1", "5.5"));
    out += node("string", "Tag", "<defaultvalue>tag</defaultvalue><index>24</index><subIndex>0</subIndex><size>32</size><range></range>");
    out += "</node><node><type>category</type><id>Closed</id><text><en>Closed</en></text><visible>false</visible>";
    out += node("int", "Inner", address("7", "7.0"));
    out += "</node></default><variant><entry><id>KeyLock</id><visible>false</visible></entry></variant></treeGui>";
    out += "</document>";
    return out;
}

RecordWindowFamily family(bool chart = true)
{
    RecordWindowFamily table;
    table.oPluginName = QStringLiteral("RecordWindowTest");
    table.oTreeDocument = QStringLiteral("GuiRecordWindowTest.xml");
    table.bChart = chart;
    table.oFixedItems.insert(QStringLiteral("LastTeachState"), QStringList{"0", "1"});
    table.oFirstItemIds = QStringList{"PinFunctionA2"};
    return table;
}

// The window as a connected one: a channel of its own, online.
class OnlineWindow : public RecordSensorWindow
{
public:
    OnlineWindow()
        : RecordSensorWindow(Morlix::SensorBasic(), ::family())
        , m_oChannel([](const std::string&) { return std::string(); })
    {
        vSetChannel(&m_oChannel);
        vSetOnline(true);
    }
    int nGroupWrites = 0;

protected:
    void vWriteParameterGroups() override { ++nGroupWrites; }

private:
    FakeChannel m_oChannel;
};

QString stringValue(QtProperty* property)
{
    auto* manager = qobject_cast<QtStringPropertyManager*>(property->propertyManager());
    return manager ? manager->value(property) : QString();
}

} // namespace

class tst_record_sensor_window : public QObject
{
    Q_OBJECT

    std::unique_ptr<RecordSensorWindow> m_poWindow;
    RecordSensorWindow& window()
    {
        if (!m_poWindow)
            m_poWindow.reset(new RecordSensorWindow(Morlix::SensorBasic(), family()));
        return *m_poWindow;
    }
    QtProperty* find(const char* id) { return window().poFindSubProperty(window().data()->poRootProperty, id); }

private slots:
    void initTestCase()
    {
        Morlix::Globals::setLanguage("en");
        QFile file(QCoreApplication::applicationDirPath() + QStringLiteral("/GuiRecordWindowTest.xml"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray::fromStdString(document()));
        file.close();
        QFile::remove(QCoreApplication::applicationDirPath() + QStringLiteral("/RecordWindowTest.ini"));
        QFile::remove(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
                      + QStringLiteral("/RecordWindowTest.ini"));
    }
    void cleanup()
    {
        m_poWindow.reset();
        Morlix::Globals::setLanguage("en");
    }

    // Every kind makes its property with its value, limits and editability.
    void sevenKinds()
    {
        const SensorWindowData* d = window().data();
        QCOMPARE(d->poIntManager->value(find("SwitchingPoint")), 128);
        QCOMPARE(d->poIntManager->maximum(find("SwitchingPoint")), 255);
        QCOMPARE(d->poEnumManager->value(find("Logic")), 1);
        QCOMPARE(d->poDoubleManager->value(find("Delay")), 3.0);
        QCOMPARE(d->poBoolManager->value(find("KeyLock")), true);
        QCOMPARE(d->poButtonManager->value(find("Teach")), QStringLiteral("Go"));
        QCOMPARE(stringValue(find("Tag")), QStringLiteral("tag"));
        QCOMPARE(find("Out")->propertyName(), QStringLiteral("Output"));
        // A read-only enumerator (absent "readonly") is marked and still enabled; a text without
        // "readonly" is marked read-only, is enabled and keeps the plain line edit.
        QCOMPARE(find("Status")->statusTip(), QStringLiteral("readOnly"));
        QVERIFY(find("Status")->isEnabled());
        QCOMPARE(find("Tag")->statusTip(), QStringLiteral("readOnly"));
        QVERIFY(find("Tag")->isEnabled());
        QVERIFY(!find("WriteCounter")->isEnabled());
        QCOMPARE(find("Logic")->statusTip(), QString());
    }

    // The address text is "index;subIndex;size;range"; the write counter has none; an empty range
    // ends the text with the separator.
    void addressTexts()
    {
        const QMap<QString, QString>& addresses = window().addressMap();
        QCOMPARE(addresses.value(QStringLiteral("SwitchingPoint")), QStringLiteral("1;3;1;7.0"));
        QCOMPARE(addresses.value(QStringLiteral("PinFunctionA2")), QStringLiteral("1;2;1;1.2"));
        QCOMPARE(addresses.value(QStringLiteral("Tag")), QStringLiteral("24;0;32;"));
        QVERIFY(!addresses.contains(QStringLiteral("WriteCounter")));
        QVERIFY(find("WriteCounter"));
        QVERIFY(!addresses.contains(QStringLiteral("Out")));
    }

    // A node missing a required element, or with a range outside the octet, is left out with
    // one log line each; the rest of the tree is built.
    void incompleteNodesSkipped()
    {
        g_oLog.clear();
        const QtMessageHandler previous = qInstallMessageHandler(logHandler);
        window();
        qInstallMessageHandler(previous);
        const QStringList skipped = g_oLog.filter(QStringLiteral("node skipped"));
        for (const char* id : {"NoIndex", "NoRange", "BadRange", "NoDefault", "NoItems"}) {
            QVERIFY2(!find(id), id);
            QCOMPARE(skipped.filter(QLatin1String(id)).size(), 1);
        }
        QCOMPARE(skipped.size(), 5);
        QVERIFY(find("Hidden"));
        QVERIFY(find("Inner"));
    }

    // Item lists: the delegate edits a listed text in a combo box of its items; the fixed list of
    // a read-only text is kept but offered to no editor; the first item is chosen where the
    // family says so.
    void itemLists()
    {
        const SensorWindowData* d = window().data();
        const QStringList pins{"Pin A", "Pin B", "Pin C"};
        QCOMPARE(window().propertyItems().value(QStringLiteral("PinFunctionA2")), pins);
        QCOMPARE(window().propertyItems().value(QStringLiteral("LastTeachState")), (QStringList{"0", "1"}));
        QVERIFY(!d->poItemDelegate->hasItems(QStringLiteral("LastTeachState")));
        QCOMPARE(stringValue(find("PinFunctionA2")), QStringLiteral("Pin A"));
        QWidget parent;
        std::unique_ptr<QWidget> editor(
            static_cast<QtAbstractEditorFactoryBase*>(d->poItemDelegate)->createEditor(find("PinFunctionA2"), &parent));
        auto* combo = qobject_cast<QComboBox*>(editor.get());
        QVERIFY(combo);
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->currentIndex(), 0);
    }

    // Hidden nodes keep their place in the tree with their rows hidden; the query answers for the
    // row that shows the property, false for an unknown id whatever it answered before.
    void visibility_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("visible");
        QTest::newRow("shown") << "SwitchingPoint" << true;
        QTest::newRow("hidden node") << "Hidden" << false;
        QTest::newRow("hidden category") << "Closed" << false;
        QTest::newRow("inside a hidden category") << "Inner" << true;
        QTest::newRow("unknown id") << "Nothing" << false;
        QTest::newRow("root has no row below it") << "root" << false;
    }
    void visibility()
    {
        QFETCH(QString, id);
        QFETCH(bool, visible);
        QVERIFY(window().bIsPropertyVisible(QStringLiteral("SwitchingPoint")));
        QCOMPARE(window().bIsPropertyVisible(id), visible);
        QVERIFY(window().data()->oHiddenIds.contains(QStringLiteral("Hidden")));
    }

    // The pin-2 position in its list; the value handling is left as it was found.
    void pinFunctionIndex()
    {
        RecordSensorWindow& w = window();
        QCOMPARE(w.nPinFunctionA2Index(), 0);
        w.vSetPropertyValueQuietly(find("PinFunctionA2"), QStringLiteral("Pin C"));
        QCOMPARE(w.nPinFunctionA2Index(), 2);
        w.vSetPropertyValueQuietly(find("PinFunctionA2"), QStringLiteral("other"));
        QCOMPARE(w.nPinFunctionA2Index(), -1);
        QVERIFY(w.isTreeDataHandling());
        w.enableTreeDataHandling(false);
        w.nPinFunctionA2Index();
        QVERIFY(!w.isTreeDataHandling());
    }

    // German texts where the document has them, English where not.
    void germanWithEnglishFallback()
    {
        Morlix::Globals::setLanguage("de");
        QCOMPARE(find("SwitchingPoint")->propertyName(), QStringLiteral("Schaltpunkt"));
        QCOMPARE(find("Logic")->propertyName(), QStringLiteral("Logic caption"));
        QCOMPARE(window().data()->poEnumManager->enumNames(find("Logic")), (QStringList{"S", "O"}));
        QCOMPARE(window().data()->poButtonManager->value(find("Teach")), QStringLiteral("Los"));
    }

    // A language change keeps each list's position and gives the delegate the new texts.
    void languageChangeKeepsPositions()
    {
        RecordSensorWindow& w = window();
        w.vSetPropertyValueQuietly(find("PinFunctionA2"), QStringLiteral("Pin C"));
        Morlix::Globals::setLanguage("de");
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&w, &change);
        QCOMPARE(stringValue(find("PinFunctionA2")), QStringLiteral("Pin C de"));
        QCOMPARE(w.data()->poEnumManager->value(find("Logic")), 1);
        QCOMPARE(w.data()->poItemDelegate->oItems(QStringLiteral("PinFunctionA2")).at(2), QStringLiteral("Pin C de"));
        QCOMPARE(find("SwitchingPoint")->propertyName(), QStringLiteral("Schaltpunkt"));
        QCOMPARE(w.nPinFunctionA2Index(), 2);
    }

    // A new window: at least 850 x 500, "Offline" and a separator first in the port selector,
    // every timer single shot, stopped and at its interval, the sensor tool bar disabled.
    void newWindow()
    {
        RecordSensorWindow& w = window();
        QVERIFY(w.minimumWidth() >= 850);
        QVERIFY(w.minimumHeight() >= 500);
        auto* ports = w.findChild<QComboBox*>(QStringLiteral("portSelection"));
        QCOMPARE(ports->itemText(0), QStringLiteral("Offline"));
        QCOMPARE(ports->itemData(1, Qt::AccessibleDescriptionRole).toString(), QStringLiteral("separator"));
        const QMap<QString, int> intervals{{"queryTimer", 85}, {"statusPollTimer", 85}, {"continuousDataTimer", 19000},
                                           {"thresholdTimer", 10000}, {"propsUpdateTimer", 850},
                                           {"writeModeIconTimer", 700}};
        for (auto it = intervals.begin(); it != intervals.end(); ++it) {
            auto* timer = w.findChild<QTimer*>(it.key());
            QVERIFY2(timer, qPrintable(it.key()));
            QCOMPARE(timer->interval(), Utils::Platform::Pause::scaled(it.value()));
            QVERIFY(timer->isSingleShot());
            QVERIFY(!timer->isActive());
        }
        QVERIFY(!w.form()->sensorOperationsToolbar->isEnabled());
        QCOMPARE(w.objectName(), QStringLiteral("SensorWindow"));
    }

    // The write-mode mark has one path: the first mark sets the marked icon and starts its timer;
    // a second one while it is shown (an edit and a selection together) changes nothing; the
    // timer's end sets the normal icon again, after which a mark shows anew.
    void writeModeMarkedOnce()
    {
        RecordSensorWindow& w = window();
        auto* timer = w.findChild<QTimer*>(QStringLiteral("writeModeIconTimer"));
        QAction* writing = w.form()->actionWriting;
        QSignalSpy changed(writing, &QAction::changed);
        w.vMarkWriteMode();
        QVERIFY(timer->isActive());
        QCOMPARE(changed.size(), 1);
        w.vMarkWriteMode();
        QCOMPARE(changed.size(), 1);
        QTRY_VERIFY(!timer->isActive());
        QCOMPARE(changed.size(), 2);
        w.vMarkWriteMode();
        QCOMPARE(changed.size(), 3);
        QVERIFY(timer->isActive());
        timer->stop();

        // A row chosen in reading mode takes the same path: it marks once, and a second row
        // chosen while the mark is shown does not mark again.
        const int marks = changed.size();
        w.form()->actionRead->setChecked(true);
        QtTreePropertyBrowser* browser = w.data()->poPropertyBrowser;
        auto choose = [&](const char* id) {
            QList<QtBrowserItem*> open = browser->topLevelItems();
            while (!open.isEmpty()) {
                QtBrowserItem* next = open.takeFirst();
                if (next->property() == find(id))
                    return browser->setCurrentItem(next);
                open += next->children();
            }
            QFAIL(id);
        };
        choose("SwitchingPoint");
        QCOMPARE(changed.size(), marks + 1);
        QVERIFY(timer->isActive());
        QVERIFY(!find("SwitchingPoint")->isEnabled());
        choose("Delay");
        QCOMPARE(changed.size(), marks + 1);
        QVERIFY(find("SwitchingPoint")->isEnabled());
        QVERIFY(!find("Delay")->isEnabled());
        QTRY_VERIFY(!timer->isActive());
        QCOMPARE(changed.size(), marks + 2);
    }

    // The form: temporary writing chosen, the write modes on the sensor tool bar; without a chart
    // the live-data, history and chart-view actions are gone and the chart tool bar hidden.
    void formVariants_data()
    {
        QTest::addColumn<bool>("chart");
        QTest::newRow("chart") << true;
        QTest::newRow("no chart") << false;
    }
    void formVariants()
    {
        QFETCH(bool, chart);
        RecordSensorWindow w(Morlix::SensorBasic(), family(chart));
        Ui_SensorWindow* ui = w.form();
        QVERIFY(ui->actionWriting->isChecked());
        QVERIFY(!ui->actionWritePermanent->isChecked());
        QVERIFY(!ui->actionRead->isChecked());
        QCOMPARE(ui->sensorOperationsToolbar->actions().mid(3, 3),
                 (QList<QAction*>{ui->actionRead, ui->actionWriting, ui->actionWritePermanent}));
        QCOMPARE(ui->fileToolBar->actions().first(), ui->actionOpen_Settings);
        for (QAction* action : {ui->actionEnable_live_data, ui->actionClear_History, ui->actionPrint_chart_view,
                                ui->actionExport_chart_view})
            QCOMPARE(action->isVisible(), chart);
        QCOMPARE(ui->chartToolbar->isHidden(), !chart);
        QVERIFY(!ui->chartToolbar->isEnabled());
    }

    // Closing writes the window state under "SensorWindow" into the user's configuration folder;
    // the next window restores it. The file an older installation kept in the program folder is
    // taken over once. A file that cannot be written is passed over silently.
    void windowState()
    {
        const QString path = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
            + QStringLiteral("/RecordWindowTest.ini");
        const QString old = QCoreApplication::applicationDirPath() + QStringLiteral("/RecordWindowTest.ini");
        QFile::remove(path);
        QByteArray oldState;
        {
            // The old file: a state with the file tool bar hidden.
            RecordSensorWindow w(Morlix::SensorBasic(), family());
            w.form()->fileToolBar->hide();
            oldState = w.saveState(0);
        }
        QFile::remove(path);
        {
            QSettings file(old, QSettings::IniFormat);
            file.setValue(QStringLiteral("SensorWindow/state"), oldState);
        }
        {
            RecordSensorWindow w(Morlix::SensorBasic(), family());
            QCOMPARE(w.oStatePath(), path);
            QVERIFY(w.form()->fileToolBar->isHidden());
            w.form()->fileToolBar->show();
        }
        // The old file stays as it was; the taken-over one holds the new state.
        QCOMPARE(QSettings(old, QSettings::IniFormat).value(QStringLiteral("SensorWindow/state")).toByteArray(), oldState);
        {
            RecordSensorWindow w(Morlix::SensorBasic(), family());
            QVERIFY(!w.form()->fileToolBar->isHidden());
            w.form()->fileToolBar->hide();
        }
        QFile::remove(old);
        QSettings settings(path, QSettings::IniFormat);
        QVERIFY(!settings.value(QStringLiteral("SensorWindow/state")).toByteArray().isEmpty());
        QVERIFY(!settings.value(QStringLiteral("SensorWindow/geometry")).toByteArray().isEmpty());
        RecordSensorWindow again(Morlix::SensorBasic(), family());
        QVERIFY(again.form()->fileToolBar->isHidden());

        QTemporaryDir folder;
        QFile blocker(folder.filePath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(!WindowStateFile::bSave(&again, blocker.fileName() + QStringLiteral("/sub/state.ini")));
    }

    // Closing offline asks nothing; closing a connected window asks once whether to store the
    // settings permanently: Yes writes every group in the permanent mode, No writes nothing.
    void closing_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("writes");
        QTest::newRow("offline") << false << int(QMessageBox::Yes) << 0 << 0;
        QTest::newRow("connected, no") << true << int(QMessageBox::No) << 1 << 0;
        QTest::newRow("connected, yes") << true << int(QMessageBox::Yes) << 1 << 1;
    }
    void closing()
    {
        QFETCH(bool, online);
        QFETCH(int, answer);
        PromptScript prompts;
        prompts.answerButton(QMessageBox::StandardButton(answer));
        OnlineWindow w;
        if (!online)
            w.vSetChannel(nullptr);
        QSignalSpy closed(&w, &SensorWindowBase::vAboutToClose);
        w.show();
        w.close();
        QCOMPARE(closed.count(), 1);
        QTEST(prompts.requests.size(), "questions");
        QTEST(w.nGroupWrites, "writes");
        if (online)
            QVERIFY(prompts.requests.first().text.startsWith(QStringLiteral("The settings have not been stored")));
        QCOMPARE(w.form()->actionWritePermanent->isChecked(), w.nGroupWrites == 1);
        QVERIFY(!w.isOnline());
    }

    // Without its document (or without "document.treeGui.default") the window has an empty tree
    // and no pin-2 position.
    // The record image into the tree: the octets the addresses name, nothing from a short image;
    // a poll word whose status table names rows the document lacks writes only the rows there are
    // (this document lists no categories).
    void recordAndWordIntoTheWindow()
    {
        RecordWindowFamily table = family();
        table.oStatusBits = {{6, 7, "Too high", "t.svg", "OK", "ok.svg", true}, {0, 1, "On", "on.svg", "Off", "off.svg", false}};
        RecordSensorWindow shown(Morlix::SensorBasic(), table);
        const SensorWindowData* d = shown.data();
        QtProperty* point = shown.poFindSubProperty(d->poRootProperty, "SwitchingPoint");
        QtProperty* pins = shown.poFindSubProperty(d->poRootProperty, "PinFunctionA2");
        QVERIFY(point && pins);
        // Sub-index 2 = 0x20 (pin bits 1.2: "10" -> Pin C), SWDIST = 0x64, counter 9.
        const QByteArray image = QByteArray::fromHex("13cc2700" "00206400 09000000 00000000 00303900");
        shown.vApplyParameterRecord(image, false);
        QCOMPARE(d->poIntManager->value(point), 100);
        QCOMPARE(stringValue(pins), QStringLiteral("Pin C"));
        QVERIFY(shown.isTreeDataHandling());
        shown.vApplyParameterRecord(QByteArray::fromHex("13cc2700"), false);
        QCOMPARE(d->poIntManager->value(point), 100);
        QCOMPARE(stringValue(pins), QStringLiteral("Pin C"));

        QCOMPARE(shown.poProcessDataTree()->topLevelItemCount(), 0);
        shown.vDecodeStatusData(QByteArray::fromHex("0673220100") + QByteArray::fromHex("7F41"));
        QVERIFY(!shown.poProcessDataItem(7));
    }

    void withoutDocument()
    {
        RecordWindowFamily table = family();
        table.oTreeDocument = QStringLiteral("GuiRecordWindowMissing.xml");
        RecordSensorWindow w(Morlix::SensorBasic(), table);
        QVERIFY(w.data()->poRootProperty);
        QVERIFY(w.data()->poRootProperty->subProperties().isEmpty());
        QVERIFY(w.data()->poPropertyBrowser->topLevelItems().isEmpty());
        QVERIFY(w.addressMap().isEmpty());
        QCOMPARE(w.nPinFunctionA2Index(), -1);
        QVERIFY(!w.bIsPropertyVisible(QStringLiteral("root")));
    }

    // A document read with its white space trimmed takes " true " as "true"; one read as written
    // (a catalogue carrying the tree) does not.
    void whiteSpaceOfTheDocument_data()
    {
        QTest::addColumn<bool>("trim");
        QTest::newRow("trimmed") << true;
        QTest::newRow("kept") << false;
    }
    void whiteSpaceOfTheDocument()
    {
        QFETCH(bool, trim);
        QFile file(QCoreApplication::applicationDirPath() + QStringLiteral("/GuiRecordWindowSpaced.xml"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray::fromStdString("<document><treeGui><default>"
                                             + node("int", "Spaced", "<visible> true </visible>" + address("3", "7.0"))
                                             + "</default></treeGui></document>"));
        file.close();
        RecordWindowFamily table = family();
        table.oTreeDocument = QStringLiteral("GuiRecordWindowSpaced.xml");
        table.bTrimDocument = trim;
        RecordSensorWindow w(Morlix::SensorBasic(), table);
        QVERIFY(w.poFindSubProperty(w.data()->poRootProperty, "Spaced"));
        QCOMPARE(w.bIsPropertyVisible(QStringLiteral("Spaced")), trim);
    }

    void oIndentText() { QCOMPARE(RecordSensorWindow::oIndentText(QStringLiteral("Pin 2")), QStringLiteral("  Pin 2")); }
};

QTEST_MAIN(tst_record_sensor_window)
#include "tst_record_sensor_window.moc"
