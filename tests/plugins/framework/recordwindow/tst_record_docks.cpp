// The record window's docks: selecting tree rows in reading and writing mode (style, the row
// greyed, the write-mode icon's timer), the re-enabling of editable parameters that leaves the
// read-only ones alone, the port selector's offline entry after a language change, the live-data
// switch, the process-data dock (its shape, place and tool-bar switch) and the device picture of a
// window without a chart.
#include "FakeChannel.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/recordwindow/RecordDocks.h"
#include "plugins/framework/recordwindow/RecordProcessRows.h"
#include "plugins/framework/recordwindow/RecordSensorWindow.h"
#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtTreePropertyBrowser.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QMainWindow>
#include <QToolBar>
#include <QLabel>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

using namespace CorvelSensorPlugin::Core;

namespace {

const char* const kDocument =
    "<document><treeGui><default><node><type>category</type><id>Out</id><text><en>Output</en></text>"
    "<property><type>int</type><id>SwitchingPoint</id><text><en>Switching point</en></text><readonly>false</readonly>"
    "<min>0</min><max>255</max><defaultvalue>1</defaultvalue><index>1</index><subIndex>3</subIndex><size>1</size><range>7.0</range></property>"
    "<property><type>int</type><id>Delay</id><text><en>Delay</en></text><readonly>false</readonly>"
    "<min>0</min><max>255</max><defaultvalue>1</defaultvalue><index>1</index><subIndex>4</subIndex><size>1</size><range>7.0</range></property>"
    "<property><type>enumerator</type><id>Status</id><text><en>Status</en></text><items><item><en>Ok</en></item></items>"
    "<index>1</index><subIndex>5</subIndex><size>1</size><range>7.0</range></property>"
    "</node></default></treeGui><guiCategory><default><category><id>0</id><text><en>Value</en></text></category>"
    "<category><id>2</id><text><en>Output</en></text></category>"
    "<category><id>10</id><text><en>Mode</en></text><visible>True</visible></category>"
    "</default></guiCategory></document>";

RecordWindowFamily family(bool chart)
{
    RecordWindowFamily table;
    table.oPluginName = QStringLiteral("RecordDocksTest");
    table.oTreeDocument = QStringLiteral("GuiRecordDocksTest.xml");
    table.bChart = chart;
    // The family's starting states of the process-data rows.
    table.oInitialRows = RecordProcessRows::oRows({{" 0", ""}, {"Off", "led_state_1_1.svg"}, {"OK", "save_ok.svg"}});
    return table;
}

QtBrowserItem* item(RecordSensorWindow& window, QtProperty* property)
{
    QList<QtBrowserItem*> open = window.data()->poPropertyBrowser->topLevelItems();
    while (!open.isEmpty()) {
        QtBrowserItem* next = open.takeFirst();
        if (next->property() == property)
            return next;
        open += next->children();
    }
    return nullptr;
}

} // namespace

class tst_record_docks : public QObject
{
    Q_OBJECT

    std::unique_ptr<RecordSensorWindow> m_poWindow;
    QtProperty* find(const char* id) { return m_poWindow->poFindSubProperty(m_poWindow->data()->poRootProperty, id); }
    void select(const char* id)
    {
        QtProperty* property = std::string(id) == "root" ? m_poWindow->data()->poRootProperty : find(id);
        QtBrowserItem* row = item(*m_poWindow, property);
        QVERIFY(row);
        m_poWindow->data()->poPropertyBrowser->setCurrentItem(row);
    }

private slots:
    void initTestCase()
    {
        Morlix::Globals::setLanguage("en");
        QFile file(QCoreApplication::applicationDirPath() + QStringLiteral("/GuiRecordDocksTest.xml"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(kDocument);
    }
    void init() { m_poWindow.reset(new RecordSensorWindow(Morlix::SensorBasic(), family(true))); }
    void cleanup() { m_poWindow.reset(); }

    // Reading mode: the selected row is greyed and the icon timer runs; the next selection
    // re-enables it. Writing mode: the blue selection, nothing greyed. The root changes nothing
    // but the re-enabling.
    void selection_data()
    {
        QTest::addColumn<bool>("reading");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("greyed");
        QTest::newRow("reading") << true << "Delay" << RecordDocks::kReadingStyle << true;
        QTest::newRow("writing") << false << "Delay" << RecordDocks::kWritingStyle << false;
        QTest::newRow("root reading") << true << "root" << "" << false;
    }
    void selection()
    {
        QFETCH(bool, reading);
        QFETCH(QString, selected);
        QFETCH(QString, style);
        QFETCH(bool, greyed);
        RecordSensorWindow& w = *m_poWindow;
        QtTreePropertyBrowser* browser = w.data()->poPropertyBrowser;
        browser->setStyleSheet(QString());
        w.form()->actionRead->setChecked(reading);
        auto* timer = w.findChild<QTimer*>(QStringLiteral("writeModeIconTimer"));
        select("SwitchingPoint");
        timer->stop();
        find("SwitchingPoint")->setEnabled(false);
        browser->setStyleSheet(QString());
        select(selected.toLatin1().constData());
        // The row before is enabled again in any case.
        QVERIFY(find("SwitchingPoint")->isEnabled());
        QCOMPARE(browser->styleSheet(), style);
        if (selected != QLatin1String("root"))
            QCOMPARE(!find(selected.toLatin1().constData())->isEnabled(), greyed);
        QCOMPARE(timer->isActive(), greyed);
        QCOMPARE(w.poDocks()->poCurrentProperty() == w.data()->poRootProperty, selected == QLatin1String("root"));
    }

    // Read-only parameters keep whatever state they have.
    void editableOnly()
    {
        QtProperty* status = find("Status");
        QCOMPARE(status->statusTip(), QStringLiteral("readOnly"));
        status->setEnabled(false);
        find("Delay")->setEnabled(false);
        RecordDocks::vEnableEditableProperties(m_poWindow->oCollectSubProperties(m_poWindow->data()->poRootProperty));
        QVERIFY(find("Delay")->isEnabled());
        QVERIFY(!status->isEnabled());
    }

    // The offline entry in the new text; the chosen entry stays chosen, the offline one too.
    void portSelector_data()
    {
        QTest::addColumn<int>("chosen");
        QTest::newRow("offline") << 0;
        QTest::newRow("port") << 2;
    }
    void portSelector()
    {
        QFETCH(int, chosen);
        QComboBox ports;
        ports.addItems({"Offline", "-", "/dev/pts/3"});
        ports.setItemData(0, QStringLiteral("stale"));
        ports.setCurrentIndex(chosen);
        QSignalSpy changed(&ports, QOverload<int>::of(&QComboBox::currentIndexChanged));
        RecordDocks::vRetranslatePortSelector(&ports, QStringLiteral("Getrennt"));
        QCOMPARE(ports.itemText(0), QStringLiteral("Getrennt"));
        QCOMPARE(ports.currentIndex(), chosen);
        QCOMPARE(ports.count(), 3);
        // The offline entry carries no port.
        QVERIFY(!ports.itemData(0).isValid());
        QCOMPARE(ports.itemText(2), QStringLiteral("/dev/pts/3"));
        QVERIFY(changed.isEmpty());
    }

    // The live-data switch: with a channel the next poll is timed whether it goes on or off,
    // without one no poll is timed; switching on sets the master up anew, with a channel or not.
    void liveDataSwitch_data()
    {
        QTest::addColumn<bool>("channel");
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("timed");
        QTest::addColumn<int>("initialised");
        QTest::newRow("channel, on") << true << true << true << 1;
        QTest::newRow("channel, off") << true << false << true << 0;
        QTest::newRow("no channel, on") << false << true << false << 1;
        QTest::newRow("no channel, off") << false << false << false << 0;
    }
    void liveDataSwitch()
    {
        QFETCH(bool, channel);
        QFETCH(bool, on);
        QFETCH(bool, timed);
        QFETCH(int, initialised);
        RecordSensorWindow& w = *m_poWindow;
        FakeChannel fake([](const std::string&) { return std::string(); });
        if (channel)
            w.vSetChannel(&fake);
        QAction live(nullptr);
        live.setCheckable(true);
        live.setChecked(!on);
        QTimer query;
        query.setSingleShot(true);
        query.setInterval(60000);
        int runs = 0;
        RecordDocks docks(&w, nullptr, nullptr, nullptr);
        docks.vAttachLiveData(&live, &query, [&runs]() { ++runs; });
        live.trigger();
        QCOMPARE(live.isChecked(), on);
        QCOMPARE(query.isActive(), timed);
        QCOMPARE(runs, initialised);
        w.vSetChannel(nullptr);
    }

    // The chart window's own switch is attached to its query timer: without a channel nothing
    // is timed; a window without a chart has no switch.
    void liveDataOfTheWindow()
    {
        QAction* live = m_poWindow->form()->actionEnable_live_data;
        auto* query = m_poWindow->findChild<QTimer*>(QStringLiteral("queryTimer"));
        QVERIFY(query);
        query->stop();
        live->setChecked(false);
        live->trigger();
        QVERIFY(live->isChecked());
        QVERIFY(!query->isActive());
        FakeChannel fake([](const std::string&) { return std::string(); });
        m_poWindow->vSetChannel(&fake);
        live->trigger();
        QVERIFY(query->isActive());
        m_poWindow->vSetChannel(nullptr);

        RecordSensorWindow plain(Morlix::SensorBasic(), family(false));
        auto* plainQuery = plain.findChild<QTimer*>(QStringLiteral("queryTimer"));
        plain.vSetChannel(&fake);
        plain.form()->actionEnable_live_data->trigger();
        QVERIFY(!plainQuery->isActive());
        plain.vSetChannel(nullptr);
    }

    // Every text the window computes for its rows and its teach result has its German.
    void computedTextsInGerman_data()
    {
        QTest::addColumn<QString>("text");
        for (const char* text : {"Successful", "Failed", "No Value", "Busy", "Too high", "Yes", "No", "Signal too low",
                                 "No Signal", "On", "Off"})
            QTest::newRow(text) << QString::fromLatin1(text);
    }
    void computedTextsInGerman()
    {
        QFETCH(QString, text);
        QTranslator german;
        QVERIFY(german.load(qEnvironmentVariable("KALVIO_BIN_DIR") + QStringLiteral("/../translations/KalvioSensors_de.qm")));
        const QString translated = german.translate("CorvelSensorPlugin::Core::RecordSensorWindow", text.toLatin1().constData());
        QVERIFY2(!translated.isEmpty() && translated != text, qPrintable(text));
    }

    // The message of a record cut short by a silent sensor, as the window reports it in German
    // (from the windows' catalogue the program loads beside the sensors').
    void recordLostInGerman()
    {
        QTranslator german;
        QVERIFY(german.load(qEnvironmentVariable("KALVIO_BIN_DIR") + QStringLiteral("/../translations/KalvioWindows_de.qm")));
        const QString text = german.translate("CorvelSensorPlugin::Core::RecordSensorWindow",
                                              "The sensor stopped answering before its parameter record was transferred; "
                                              "nothing more was read or written. Please make sure it is properly connected.");
        QVERIFY2(text.startsWith(QStringLiteral("Der Sensor antwortete nicht mehr")), qPrintable(text));
    }

    // The process-data rows before the first poll: the family's starting states in the current
    // language, a category shown only with "visible" exactly "true", captions in document order
    // and the category ids in text order as status tips.
    void startingRows()
    {
        QTranslator german;
        QVERIFY(german.load(qEnvironmentVariable("KALVIO_BIN_DIR") + QStringLiteral("/../translations/KalvioSensors_de.qm")));
        QCoreApplication::installTranslator(&german);
        RecordSensorWindow window(Morlix::SensorBasic(), family(true));
        QCoreApplication::removeTranslator(&german);
        QCOMPARE(window.poProcessDataItem(0)->text(1), QStringLiteral(" 0"));
        QCOMPARE(window.poProcessDataItem(1)->text(1), QStringLiteral("Aus"));
        QCOMPARE(window.poProcessDataItem(2)->text(1), QStringLiteral("OK"));
        QCOMPARE(window.poProcessDataItem(1)->sizeHint(1), QSize(32, 32));
        QVERIFY(!window.poProcessDataItem(1)->isHidden());
        QVERIFY(window.poProcessDataItem(2)->isHidden());
        QCOMPARE(window.poProcessDataItem(1)->text(0), QStringLiteral("Output     "));
        const QStringList tips{window.poProcessDataItem(0)->statusTip(0), window.poProcessDataItem(1)->statusTip(0),
                               window.poProcessDataItem(2)->statusTip(0)};
        QCOMPARE(tips, (QStringList{"0", "10", "2"}));
        // The dock's title in the window's language, with its leading blank.
        QCOMPARE(window.findChild<QDockWidget*>(QStringLiteral("processdata"))->windowTitle(), QStringLiteral(" Prozessdaten"));
    }

    // The process-data dock: its name and title, docked on the right (any side allowed), framed
    // in light grey, at least the family's width; its switch is the last action of the file tool
    // bar, after the form's own. The view: no header, nothing selectable, 32-pixel icons.
    void processDataDock_data()
    {
        QTest::addColumn<bool>("chart");
        QTest::addColumn<int>("width");
        QTest::newRow("chart") << true << 240;
        QTest::newRow("plain, wider") << false << 320;
    }
    void processDataDock()
    {
        QFETCH(bool, chart);
        QFETCH(int, width);
        RecordWindowFamily table = family(chart);
        table.nProcessDockMinimumWidth = width;
        RecordSensorWindow window(Morlix::SensorBasic(), table);
        auto* dock = window.findChild<QDockWidget*>(QStringLiteral("processdata"));
        QVERIFY(dock);
        QCOMPARE(dock->windowTitle(), QStringLiteral(" Process data"));
        QCOMPARE(window.dockWidgetArea(dock), Qt::RightDockWidgetArea);
        QCOMPARE(dock->allowedAreas(), Qt::AllDockWidgetAreas);
        QCOMPARE(dock->styleSheet(), QStringLiteral("QWidget {border: 1px solid lightgray;}"));
        QCOMPARE(dock->minimumWidth(), width);
        const QList<QAction*> tools = window.form()->fileToolBar->actions();
        QCOMPARE(tools.last(), dock->toggleViewAction());
        QCOMPARE(tools.count(dock->toggleViewAction()), 1);
        QVERIFY(tools.contains(window.form()->actionExportChartData));
        auto* view = dock->findChild<QTreeWidget*>(QStringLiteral("processDataTree"));
        QVERIFY(view);
        QCOMPARE(view, window.poProcessDataItem(0)->treeWidget());
        QVERIFY(view->isHeaderHidden());
        QCOMPARE(view->columnCount(), 2);
        QCOMPARE(view->selectionMode(), QAbstractItemView::NoSelection);
        QCOMPARE(view->iconSize(), QSize(32, 32));
        QVERIFY(view->alternatingRowColors());
    }

    // A window without a chart shows the device picture in its centre, on white.
    void devicePicture()
    {
        RecordSensorWindow plain(Morlix::SensorBasic(), family(false));
        QWidget* centre = plain.centralWidget();
        QCOMPARE(centre->objectName(), QStringLiteral("devicePicture"));
        QVERIFY(centre->autoFillBackground());
        QCOMPARE(centre->palette().color(QPalette::Window), QColor(Qt::white));
        auto* label = centre->findChild<QLabel*>();
        QVERIFY(label);
        QCOMPARE(label->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
        QVERIFY(m_poWindow->centralWidget()->objectName() != QLatin1String("devicePicture"));
    }
};

QTEST_MAIN(tst_record_docks)
#include "tst_record_docks.moc"
