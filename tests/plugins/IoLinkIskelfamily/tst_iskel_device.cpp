// The Iskel window connected through the program's channel to the simulated ring sensor on a
// pseudo-terminal: the window without a chart (the ring's picture, the eight rows at their start),
// the identity by the product name's first two characters, the process data on the rows, and the
// poll's read of Counter1 with its fetch, checked by the simulator's frame log.
#include "PromptScript.h"
#include "SensorWindow.h"
#include "SensorWindowBench.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/settingsfile/ChartSettingsFile.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtTreePropertyBrowser.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

class DeviceWindow : public SensorWindow
{
public:
    using SensorWindow::SensorWindow;
    int nAskConnectionDirection() override { return 1; }
    using SensorWindow::bWriteTag;
    using SensorWindow::codec;
};

Morlix::SensorBasic iskelSensor()
{
    Morlix::SensorBasic sensor;
    sensor.setName("IRK 30");
    return sensor;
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
    bool bStart(const QStringList& arguments = QStringList())
    {
        oSimArguments = arguments;
        return SensorWindowBench::bStart(QStringLiteral("kalvio-sim-iolink"), QStringLiteral("iskel-ring.json"), {},
                                         [] { return new DeviceWindow(iskelSensor()); });
    }
    // An edit as the user makes it, through the property's manager with the value handlers on.
    void vEditValue(const char* id, const QVariant& value)
    {
        const SensorWindowData* d = window->data();
        QtProperty* entry = property(id);
        if (entry->propertyManager() == d->poEnumManager)
            d->poEnumManager->setValue(entry, value.toInt());
        else if (entry->propertyManager() == d->poIntManager)
            d->poIntManager->setValue(entry, value.toInt());
        else
            d->poDoubleManager->setValue(entry, value.toDouble());
    }
    // Connected "Sensor -> PC" with its progress panel ended: the window polls.
    bool bConnected()
    {
        vConnect();
        return window->isOnline() && bRunUntil([this]() { return !window->bProgressShown(); }, 15000);
    }
    int enumValue(const char* id) const { return window->data()->poEnumManager->value(property(id)); }
    // The 17 data bytes of the status poll's answer: the counters and the states byte.
    bool bPollAnswer(const QByteArray& counter1, quint8 states)
    {
        return bCommand("pollanswer 00" + counter1 + "0000000700000100000000" + QByteArray::number(states, 16).rightJustified(2, '0'));
    }
};

} // namespace

class TestIskelDevice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
    }

    // Offline from the catalogue: the ring's picture where a chart would be, no chart actions,
    // the counters at " 0" and the states "Off"; a plain text editable without a tip; a double
    // without decimals.
    void windowWithoutChart()
    {
        DeviceWindow window(iskelSensor());
        QWidget* centre = window.centralWidget();
        QVERIFY(centre);
        QCOMPARE(centre->objectName(), QStringLiteral("devicePicture"));
        QLabel* picture = centre->findChild<QLabel*>();
        QVERIFY(picture && !picture->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(!window.form()->actionEnable_live_data->isVisible());
        QVERIFY(window.form()->chartToolbar->isHidden());
        // No output group, no output choice.
        QVERIFY(window.poProcessDataItem(0)->parent()->treeWidget()->topLevelItem(2)->isHidden());
        QComboBox* outputs = window.findChild<QComboBox*>(QStringLiteral("outputSelection"));
        QVERIFY(outputs);
        for (QAction* action : window.form()->fileToolBar->actions()) {
            if (window.form()->fileToolBar->widgetForAction(action) == outputs)
                QVERIFY(!action->isVisible());
        }
        for (int row = 0; row < 3; ++row)
            QCOMPARE(window.poProcessDataItem(row)->text(2), QStringLiteral(" 0"));
        for (int row = 3; row < 8; ++row)
            QCOMPARE(window.poProcessDataItem(row)->text(3), QStringLiteral("Off"));
        QVERIFY(!window.poProcessDataItem(8));
        QtProperty* tag = window.poFindSubProperty(window.data()->poRootProperty, "AppSpecificTag");
        QVERIFY(tag && tag->isEnabled() && tag->statusTip().isEmpty());
        QtProperty* counter = window.poFindSubProperty(window.data()->poRootProperty, "Counter1");
        QVERIFY(counter);
        QCOMPARE(window.data()->poDoubleManager->decimals(counter), 0);
        // The two values follow their access entries: neither says "IO-Link".
        QVERIFY(!window.poFindSubProperty(window.data()->poRootProperty, "SensitivityValue")->isEnabled());
    }

    // "Sensor -> PC" reads the product name at 0x12: a name with the id's first two characters
    // connects; one that shares only the first warns once and stays offline.
    void identifiesByTwoCharacters_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("connects");
        QTest::newRow("IRK 30-C") << QStringList() << true;
        QTest::newRow("IX 30-C") << QStringList{"--model", "foreign"} << false;
    }
    void identifiesByTwoCharacters()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, connects);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart(arguments));
        bench.vConnect();
        QVERIFY2(bench.framesLogged().contains(QStringLiteral("05 57 26 12 00 00")), qPrintable(bench.framesLogged().join(" | ")));
        QCOMPARE(bench.window->isOnline(), connects);
        if (connects) {
            QVERIFY2(shownMessages(prompts).isEmpty(), qPrintable(shownMessages(prompts).join(" | ")));
        } else {
            QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 0);
            QCOMPARE(shownMessages(prompts).size(), 1);
            QVERIFY2(shownMessages(prompts).first().contains(QLatin1String("does not match")),
                     qPrintable(shownMessages(prompts).first()));
        }
    }

    // The status poll's answer on the rows: the counters after two blanks, the states by their bits.
    void processDataOnRows_data()
    {
        QTest::addColumn<QByteArray>("counter1");
        QTest::addColumn<int>("states");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QStringList>("rows");  // rows 3 to 7, column 3
        QTest::newRow("1F") << QByteArray("0000002A") << 0x1F << "  42"
                            << QStringList{"On", "On", "Signal too low", "On", "On"};
        QTest::newRow("00, all counter bits") << QByteArray("FFFFFFFF") << 0x00 << "  4294967295"
                                              << QStringList{"Off", "Off", "OK", "Off", "Off"};
        QTest::newRow("bit 4 only") << QByteArray("00000001") << 0x10 << "  1"
                                    << QStringList{"On", "Off", "OK", "Off", "Off"};
    }
    void processDataOnRows()
    {
        QFETCH(QByteArray, counter1);
        QFETCH(int, states);
        QFETCH(QString, first);
        QFETCH(QStringList, rows);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnected());
        QVERIFY(bench.bPollAnswer(counter1, quint8(states)));
        QVERIFY2(bench.bRunUntil([&]() { return bench.row(0, 2) == first; }, 10000), qPrintable(bench.row(0, 2)));
        QCOMPARE(bench.row(2, 2), QStringLiteral("  256"));
        // The counter may show its value from an earlier answer: the state rows are awaited.
        for (int row = 3; row < 8; ++row)
            QTRY_COMPARE_WITH_TIMEOUT(bench.row(row, 3), rows.at(row - 3), 10000);
        QVERIFY(shownMessages(prompts).isEmpty());
    }

    // In write mode the poll reads Counter1 and takes its fetch into the tree, unless the user
    // has Counter1 selected.
    void pollFetchesCounter1_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::newRow("not selected") << false;
        QTest::newRow("selected") << true;
    }
    void pollFetchesCounter1()
    {
        QFETCH(bool, selected);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnected());
        QCOMPARE(bench.doubleValue("Counter1"), 42.0);
        // The tree's value set apart from the sensor's (without a write).
        bench.window->enableTreeDataHandling(false);
        bench.window->data()->poDoubleManager->setValue(bench.property("Counter1"), 7.0);
        bench.window->enableTreeDataHandling(true);
        if (selected) {
            QtTreePropertyBrowser* browser = bench.window->data()->poPropertyBrowser;
            for (QtBrowserItem* item : browser->items(bench.property("Counter1")))
                browser->setCurrentItem(item);
            QVERIFY(bench.window->bValueSelected());
        }
        const int from = bench.nFramesReceived();
        QVERIFY(bench.bRunUntil([&]() { return bench.framesReceived(from).contains(QStringLiteral("05 26 00 05 00")); },
                                10000));
        const bool fetched = bench.bRunUntil([&]() { return bench.doubleValue("Counter1") == 42.0; }, 3000);
        QCOMPARE(fetched, !selected);
        QVERIFY(shownMessages(prompts).isEmpty());
    }
    // Values written 400 ms after the edit in the frame their size gives; the access lock's item 1
    // goes as the device's code 2 and reads back as item 1; an access entry on "IO-Link" frees
    // its value.
    void valueWrites_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("frame");  // with its check octet
        QTest::newRow("size 6") << "SensitivityValue" << QVariant(1) << "06 5B 24 70 02 00 01";
        QTest::newRow("size 7") << "OutputTimeDelayValue" << QVariant(258) << "07 6B 24 71 02 00 01 02";
        QTest::newRow("size 9") << "CounterPeriod" << QVariant(70000.0) << "09 57 24 72 02 00 00 01 11 70";
        QTest::newRow("access lock item 1") << "DeviceAccessLock" << QVariant(1) << "06 52 24 0C 00 00 02";
        QTest::newRow("access lock item 2") << "DeviceAccessLock" << QVariant(2) << "06 62 24 0C 00 00 01";
    }
    void valueWrites()
    {
        QFETCH(QString, id);
        QFETCH(QVariant, value);
        QFETCH(QString, frame);
        const QByteArray name = id.toLatin1();
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnected());
        bench.vEditValue("SensitivityAccess", 2);
        bench.vEditValue("OutputTimeDelayAccess", 2);
        QVERIFY(bench.bRunUntil([&]() { return bench.property("SensitivityValue")->isEnabled(); }, 5000));
        QVERIFY(bench.bRunUntil([&]() { return bench.property("OutputTimeDelayValue")->isEnabled(); }, 5000));
        const int from = bench.framesLogged().size();
        bench.vEditValue(name.constData(), value);
        QVERIFY2(bench.bRunUntil([&]() { return bench.framesLogged().mid(from).contains(frame); }, 10000),
                 qPrintable(bench.framesLogged().mid(from).join(" | ")));
        QCOMPARE(bench.framesLogged().mid(from).count(frame), 1);
        if (id == QLatin1String("DeviceAccessLock")) {
            // Read back, the item is the one written.
            QVERIFY(bench.window->bReadParameter(id, false));
            QCOMPARE(bench.enumValue("DeviceAccessLock"), value.toInt());
        }
        QVERIFY2(shownMessages(prompts).isEmpty(), qPrintable(shownMessages(prompts).join(" | ")));
    }

    // The application tag in 32 bytes after the master's 02 52 25; one of 33 bytes is refused,
    // nothing sent.
    void tagWrite_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("frame");  // empty: refused
        QTest::newRow("Station 12") << "Station 12"
                                    << "25 6E 24 18 00 00 53 74 61 74 69 6F 6E 20 31 32" + QString(" 00").repeated(22);
        QTest::newRow("33 bytes") << QString(33, QLatin1Char('x')) << QString();
    }
    void tagWrite()
    {
        QFETCH(QString, text);
        QFETCH(QString, frame);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnected());
        const int from = bench.framesLogged().size();
        const bool taken = bench.window->bWriteTag(bench.property("AppSpecificTag"), text);
        QCOMPARE(taken, !frame.isEmpty());
        const QStringList sent = bench.framesLogged().mid(from);
        if (frame.isEmpty()) {
            QVERIFY2(sent.filter(QStringLiteral(" 24 18 00 00")).isEmpty(), qPrintable(sent.join(" | ")));
            QCOMPARE(shownMessages(prompts).size(), 1);
        } else {
            QVERIFY2(Bench::bInOrder(sent, {QStringLiteral("02 52 25"), frame}), qPrintable(sent.join(" | ")));
            QVERIFY(shownMessages(prompts).isEmpty());
        }
    }

    // A settings file keeps a text with ";" and "=" and writes a whole number without a decimal point.
    void settingsFileRoundTrip()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("ring.wts"));
        {
            DeviceWindow source(iskelSensor());
            QtProperty* tag = source.poFindSubProperty(source.data()->poRootProperty, "AppSpecificTag");
            static_cast<QtStringPropertyManager*>(tag->propertyManager())->setValue(tag, QStringLiteral("a;b=c"));
            source.data()->poDoubleManager->setValue(
                source.poFindSubProperty(source.data()->poRootProperty, "CounterPeriod"), 1234.0);
            QVERIFY(ChartSettingsFile(&source, source.oSettingsProfile()).bWrite(path));
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray stored = file.readAll();
        QVERIFY2(stored.contains("CounterPeriod=1234;"), stored.constData());
        QVERIFY2(stored.contains("pluginid=\"IoLinkIskelfamily\""), stored.constData());
        DeviceWindow target(iskelSensor());
        QVERIFY(target.bOpenSettings(path));
        QtProperty* tag = target.poFindSubProperty(target.data()->poRootProperty, "AppSpecificTag");
        QCOMPARE(static_cast<QtStringPropertyManager*>(tag->propertyManager())->value(tag), QStringLiteral("a;b=c"));
        QCOMPARE(target.data()->poDoubleManager->value(target.poFindSubProperty(target.data()->poRootProperty, "CounterPeriod")),
                 1234.0);
    }
    // The tree's buttons: the device button sends the device reset, 02 52 25 and reads every
    // parameter; "SensorRestart" asks, then sends the factory reset.
    void deviceButtons_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("frames");  // in this order, without check octets
        QTest::addColumn<bool>("refused");        // the sensor refuses the command
        QTest::addColumn<int>("asked");           // questions and messages
        const QStringList reset{"06 24 02 00 00 80", "02 25", "05 26 0C 00 00"};
        const QStringList factory{"06 24 02 00 00 82"};
        QTest::newRow("device reset") << "DEVICEBUTTON" << reset << false << 0;
        QTest::newRow("factory reset") << "SensorRestart" << factory << false << 1;
        QTest::newRow("device reset refused") << "DEVICEBUTTON" << QStringList{reset.first()} << true << 1;
        QTest::newRow("factory reset refused") << "SensorRestart" << factory << true << 2;
    }
    void deviceButtons()
    {
        QFETCH(QString, id);
        QFETCH(QStringList, frames);
        QFETCH(bool, refused);
        QFETCH(int, asked);
        PromptScript prompts;
        prompts.answers << Utils::Prompt::Answer{QMessageBox::Ok, {}, {}, true};
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnected());
        if (refused)
            QVERIFY(bench.bCommand("writeerror 2 0 23"));
        const int from = bench.nFramesReceived();
        bench.window->prepareForDelayChange(bench.property(id.toLatin1().constData()), QVariant());
        QVERIFY2(bench.bRunUntil([&]() { return Bench::bInOrder(bench.framesReceived(from), frames); }, 30000),
                 qPrintable(bench.framesReceived(from).join(" | ")));
        QVERIFY2(bench.bRunUntil([&]() { return prompts.requests.size() >= asked; }, 30000),
                 qPrintable(shownMessages(prompts).join(" | ")));
        QVERIFY(!bench.bRunUntil([&]() { return prompts.requests.size() > asked; }, 1000));
        if (refused)
            QVERIFY2(shownMessages(prompts).last().contains(QLatin1String("refused")), qPrintable(shownMessages(prompts).join(" | ")));
        QVERIFY(bench.window->isOnline());
    }

    // The read action reads every parameter, a text answering 80 20 once more at its end, and
    // leaves the window in write mode.
    void readActionRereadsRefusedText()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnected());
        QVERIFY(bench.bCommand("readerror 25 0 20"));
        const int from = bench.nFramesReceived();
        bench.window->form()->actionRead->trigger();
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->bProgressShown() && bench.window->form()->actionWritePermanent->isChecked(); },
                                60000));
        QCOMPARE(bench.framesReceived(from).count(QStringLiteral("05 26 19 00 00")), 2);
        QVERIFY(bench.window->form()->actionWritePermanent->isChecked());
        QVERIFY(!bench.window->form()->actionRead->isChecked());
        QtProperty* tag = bench.property("FunctionTag");
        QCOMPARE(static_cast<QtStringPropertyManager*>(tag->propertyManager())->value(tag), QStringLiteral("***"));
        QVERIFY(bench.window->isOnline());
    }
    // Values go in the frame their entry's size gives: 6, 7 and 9; any other size is refused.
    void writeFrameSizes_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("frame");  // count, command and data (no check octet); empty: refused
        QTest::newRow("6") << 6 << "06 24 71 02 00 02";
        QTest::newRow("7") << 7 << "07 24 71 02 00 00 02";
        QTest::newRow("9") << 9 << "09 24 71 02 00 00 00 00 02";
        QTest::newRow("8") << 8 << "";
        QTest::newRow("37") << 37 << "";
    }
    void writeFrameSizes()
    {
        QFETCH(int, size);
        QFETCH(QString, frame);
        DeviceWindow window(iskelSensor());
        CorvelSensorPlugin::Core::ParameterAddress address;
        address.nIndex = 0x0271;
        address.nSubIndex = 0;
        address.nSize = size;
        QString error;
        QByteArray bytes = QByteArray::fromStdString(
            window.codec().oWriteFrame(QStringLiteral("OutputTimeDelayValue"), 2, address, &error).oFrame);
        if (frame.isEmpty()) {
            QVERIFY(bytes.isEmpty());
            QVERIFY2(error.contains(QString::number(size)), qPrintable(error));
        } else {
            QVERIFY2(bytes.size() > 2, qPrintable(error));
            bytes.remove(1, 1);
            QCOMPARE(QString::fromLatin1(bytes.toHex(' ')).toUpper(), frame);
        }
    }
    // The write action writes every value and each tag at its own index (the application tag at
    // 0x18, the function and location tags at 0x19 and 0x1A); no other text, no button.
    void writeAllWritesTagsAtTheirIndex()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnected());
        const int from = bench.nFramesReceived();
        bench.window->vWriteAllSettings(true);
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->bProgressShown(); }, 60000));
        const QStringList writes = bench.framesReceived(from).filter(QRegularExpression(QStringLiteral("^.. 24 ")));
        for (const char* tag : {"25 24 18 00 00", "25 24 19 00 00", "25 24 1A 00 00"})
            QVERIFY2(writes.filter(QRegularExpression(QLatin1Char('^') + QLatin1String(tag))).size() == 1,
                     qPrintable(writes.join(" | ")));
        QVERIFY2(!writes.filter(QRegularExpression(QStringLiteral("^.. 24 72 02 00"))).isEmpty(), qPrintable(writes.join(" | ")));
        // The identification texts and the buttons (index 2) are never written.
        for (const char* index : {"10", "12", "13", "15", "16", "17", "02"})
            QVERIFY2(writes.filter(QRegularExpression(QStringLiteral("^.. 24 %1 00 00").arg(QLatin1String(index)))).isEmpty(),
                     qPrintable(writes.join(" | ")));
        QVERIFY2(shownMessages(prompts).isEmpty(), qPrintable(shownMessages(prompts).join(" | ")));
    }
    // A language change: rows 4 to 7 say "Off" until the next status, the counters and row 3 keep
    // what they showed.
    void languageChangeKeepsCounters()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnected());
        QVERIFY(bench.bPollAnswer("0000002A", 0x1F));
        QVERIFY(bench.bRunUntil([&]() { return bench.row(0, 2) == QLatin1String("  42") && bench.row(7, 3) == QLatin1String("On"); },
                                10000));
        // No status meanwhile: the poll rests while the language changes.
        bench.window->enableStatusChecking(false);
        bench.window->vStopQuery();
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(bench.window.get(), &change);
        QCOMPARE(bench.row(0, 2), QStringLiteral("  42"));
        QCOMPARE(bench.row(3, 3), QStringLiteral("On"));
        for (int row = 4; row < 8; ++row)
            QCOMPARE(bench.row(row, 3), QStringLiteral("Off"));
    }
};

QTEST_MAIN(TestIskelDevice)
#include "tst_iskel_device.moc"
