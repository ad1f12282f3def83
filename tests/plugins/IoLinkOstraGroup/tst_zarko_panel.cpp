// The Zarko channel panel offscreen: the decoding of the 22-byte process data into beam lamps and
// status rows, the module rows "NrModules" enables, the dock's output byte, the cell delegate,
// and the parameter rules (record layout, numbers by kind) without a device.
#include "SensorWindow.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/IoLinkOstraGroup/zarko/ZarkoBeamStates.h"
#include "plugins/IoLinkOstraGroup/zarko/ZarkoChannelPanel.h"
#include "plugins/IoLinkOstraGroup/zarko/ZarkoLampDelegate.h"
#include "plugins/IoLinkOstraGroup/zarko/ZarkoParameterRules.h"
#include "plugins/IoLinkOstraGroup/zarko/ZarkoProcessDock.h"
#include "plugins/IoLinkOstraGroup/zarko/ZarkoWindowPart.h"
#include "plugins/framework/iolink/IoLinkFrame.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtTreePropertyBrowser.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLoggingCategory>
#include <QStyle>
#include <QPainter>
#include <QTreeWidget>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

// A poll answer: four header bytes, the beam bytes given (the rest 0) and the status byte.
QByteArray answer(const QByteArray& beams, int status)
{
    QByteArray bytes = QByteArray::fromHex("1560 2200") + beams.leftJustified(ZarkoBeamStates::BeamBytes, '\0', true);
    return bytes + char(status);
}

Morlix::SensorBasic zarkoSensor()
{
    Morlix::SensorBasic sensor;
    sensor.setName("Zarko MB-8");
    return sensor;
}

// The lit lamps of the panel as "row/column" texts.
QStringList litLamps(const ZarkoChannelPanel& panel)
{
    QStringList lit;
    for (int row = 0; row < ZarkoChannelPanel::Rows; ++row) {
        for (int column = 1; column < ZarkoChannelPanel::Columns; ++column) {
            if (panel.bLit(row, column))
                lit << QStringLiteral("%1/%2").arg(row).arg(column);
        }
    }
    return lit;
}

} // namespace

class TestZarkoPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
    }

    // Beam k is bit k mod 8 of process-data byte k div 8 and lights module k div 9 + 1, column
    // k mod 9 + 1; only the beams below the count change, never more than 135.
    void beamLamps_data()
    {
        QTest::addColumn<QByteArray>("beams");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("lit");
        QTest::newRow("beam 8: module 1, column 9") << QByteArray::fromHex("0001") << 27 << QStringList{"2/9"};
        QTest::newRow("beam 9: module 2, column 1") << QByteArray::fromHex("0002") << 27 << QStringList{"3/1"};
        QTest::newRow("beam 8 beyond the count") << QByteArray::fromHex("0001") << 8 << QStringList{};
        QTest::newRow("no count, no lamps") << QByteArray::fromHex("FFFF") << 0 << QStringList{};
        QStringList twenty;
        for (int beam = 0; beam < 20; ++beam)
            twenty << QStringLiteral("%1/%2").arg(beam / 9 + 2).arg(beam % 9 + 1);
        QTest::newRow("20 beams, all set") << QByteArray(17, '\xFF') << 20 << twenty;
        QStringList all;
        for (int beam = 0; beam < 135; ++beam)
            all << QStringLiteral("%1/%2").arg(beam / 9 + 2).arg(beam % 9 + 1);
        QTest::newRow("a count above 135") << QByteArray(17, '\xFF') << 200 << all;
    }
    void beamLamps()
    {
        QFETCH(QByteArray, beams);
        QFETCH(int, count);
        QFETCH(QStringList, lit);
        ZarkoBeamStates states;
        QVERIFY(states.bDecode(answer(beams, 0)));
        ZarkoChannelPanel panel;
        panel.vShowBeams(states, count);
        QCOMPARE(litLamps(panel), lit);
        // A lit lamp goes dark with the next answer that covers it.
        QVERIFY(states.bDecode(answer(QByteArray(), 0)));
        panel.vShowBeams(states, count);
        QCOMPARE(litLamps(panel), QStringList());
    }

    void panelLayout()
    {
        ZarkoChannelPanel panel;
        QCOMPARE(panel.tree()->topLevelItemCount(), 17);
        QCOMPARE(panel.tree()->columnCount(), 10);
        QCOMPARE(panel.row(0)->text(1), QStringLiteral("CH 1"));
        QCOMPARE(panel.row(0)->text(9), QStringLiteral("CH 9"));
        QCOMPARE(panel.row(1)->text(0), QString());
        QCOMPARE(panel.row(2)->text(0), QStringLiteral("Module 1"));
        QCOMPARE(panel.row(16)->text(0), QStringLiteral("Module 15"));
        // The fixed caption column holds the widest caption as the delegate draws it: shifted,
        // indented, with the view's text margin on both sides.
        const QFontMetrics metrics(panel.row(16)->font(0));
        const int textMargin = panel.tree()->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, panel.tree()) + 1;
        QVERIFY(panel.tree()->header()->sectionSize(0)
                >= metrics.horizontalAdvance(panel.row(16)->text(0)) + ZarkoLampDelegate::Shift
                       + panel.tree()->indentation() + 2 * textMargin);
        QVERIFY(dynamic_cast<ZarkoLampDelegate*>(panel.tree()->itemDelegate()));
        // The wrong length decodes nothing.
        ZarkoBeamStates states;
        QVERIFY(!states.bDecode(QByteArray(21, '\xFF')));
        QVERIFY(!states.bDecode(QByteArray(23, '\xFF')));
    }

    // The delegate draws every cell 10 px to the right of its place.
    void delegateShiftsCells()
    {
        struct Probe : ZarkoLampDelegate
        {
            using ZarkoLampDelegate::ZarkoLampDelegate;
            mutable QRect painted;
            void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
            {
                ZarkoLampDelegate::initStyleOption(option, index);
                painted = option->rect;
            }
        };
        QTreeWidget tree;
        tree.setColumnCount(2);
        new QTreeWidgetItem(&tree, QStringList{"a", "b"});
        Probe probe;
        QImage image(200, 50, QImage::Format_ARGB32);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = QRect(5, 5, 40, 20);
        probe.paint(&painter, option, tree.model()->index(0, 1));
        QCOMPARE(probe.painted, QRect(15, 5, 40, 20));
    }

    // "NrModules" n enables the rows of modules 1..n (0 or above 15: none), every lamp grey.
    void moduleRows_data()
    {
        QTest::addColumn<int>("modules");
        QTest::addColumn<int>("enabled");
        QTest::newRow("3") << 3 << 3;
        QTest::newRow("15") << 15 << 15;
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("16") << 16 << 0;
    }
    void moduleRows()
    {
        QFETCH(int, modules);
        QFETCH(int, enabled);
        SensorWindow window(zarkoSensor());
        ZarkoWindowPart* zarko = window.zarko();
        QVERIFY(zarko);
        QCOMPARE(window.centralWidget(), zarko->panel());
        ZarkoBeamStates states;
        QVERIFY(states.bDecode(answer(QByteArray(17, '\xFF'), 0)));
        zarko->panel()->vShowBeams(states, 135);
        zarko->panel()->vEnableModules(modules);
        for (int module = 1; module <= 15; ++module)
            QCOMPARE(!zarko->panel()->row(module + 1)->isDisabled(), module <= enabled);
        QCOMPARE(litLamps(*zarko->panel()), QStringList());
        // The window takes the number from "NrModules".
        window.vSetPropertyValueQuietly(PropertyAccess(&window).poProperty("NrModules"), 3);
        zarko->vUpdateModuleRows();
        QVERIFY(!zarko->panel()->row(4)->isDisabled());
        QVERIFY(zarko->panel()->row(5)->isDisabled());
        // Offline: every module row enabled again.
        zarko->vOffline();
        for (int module = 1; module <= 15; ++module)
            QVERIFY(!zarko->panel()->row(module + 1)->isDisabled());
    }

    // Status bits 0..3 light dock rows 0, 1, 3, 2.
    void statusRows_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QList<bool>>("on");
        QTest::newRow("0B") << 0x0B << QList<bool>{true, true, true, false};
        QTest::newRow("04") << 0x04 << QList<bool>{false, false, false, true};
        QTest::newRow("F0: upper bits not shown") << 0xF0 << QList<bool>{false, false, false, false};
    }
    void statusRows()
    {
        QFETCH(int, status);
        QFETCH(QList<bool>, on);
        SensorWindow window(zarkoSensor());
        ZarkoProcessDock* dock = window.zarko()->dock();
        ZarkoBeamStates states;
        QVERIFY(states.bDecode(answer(QByteArray(), status)));
        dock->vShowStatus(states);
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(dock->bStatusOn(k), on.at(k));
            QCOMPARE(dock->row(k)->text(ZarkoProcessDock::StateColumn), on.at(k) ? QString("On") : QString("Off"));
        }
        dock->vShowStatusOff();
        for (int k = 0; k < 4; ++k)
            QVERIFY(!dock->bStatusOn(k));
    }

    // The outputs: row 4 ticked clears bit 0, row 5 ticked sets bit 1; a click in any column of
    // an output row reads the check boxes; a click on a status row or offline sends nothing.
    void outputByte_data()
    {
        QTest::addColumn<bool>("row4");
        QTest::addColumn<bool>("row5");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("value");
        QTest::newRow("neither") << false << false << 2 << 1;
        QTest::newRow("both") << true << true << 2 << 2;
        QTest::newRow("row 4") << true << false << 1 << 0;
        QTest::newRow("row 5, click on the caption") << false << true << 1 << 3;
        QTest::newRow("row 5, click on the state") << false << true << 3 << 3;
    }
    void outputByte()
    {
        QFETCH(bool, row4);
        QFETCH(bool, row5);
        QFETCH(int, column);
        QFETCH(int, value);
        SensorWindow window(zarkoSensor());
        ZarkoProcessDock* dock = window.zarko()->dock();
        QCOMPARE(dock->heading(0)->text(0), QStringLiteral("Device to Master"));
        QCOMPARE(dock->heading(1)->text(0), QStringLiteral("Master to Device"));
        QCOMPARE(dock->row(4)->checkState(ZarkoProcessDock::LampColumn), Qt::Checked);  // as built
        QSignalSpy changed(dock, &ZarkoProcessDock::outputsChanged);
        dock->row(4)->setCheckState(ZarkoProcessDock::LampColumn, row4 ? Qt::Checked : Qt::Unchecked);
        dock->row(5)->setCheckState(ZarkoProcessDock::LampColumn, row5 ? Qt::Checked : Qt::Unchecked);
        emit dock->tree()->itemClicked(dock->row(0), column);
        QCOMPARE(changed.count(), 0);
        emit dock->tree()->itemClicked(dock->row(5), column);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toInt(), value);
        QCOMPARE(dock->row(4)->text(ZarkoProcessDock::StateColumn), row4 ? QString("On") : QString("Off"));
        QCOMPARE(dock->row(5)->text(ZarkoProcessDock::StateColumn), row5 ? QString("On") : QString("Off"));
    }

    void vendorNameHidden()
    {
        SensorWindow window(zarkoSensor());
        QtProperty* vendor = PropertyAccess(&window).poProperty("VendorNameReadOnly");
        QVERIFY(vendor);
        for (QtBrowserItem* item : window.data()->poPropertyBrowser->items(vendor))
            QVERIFY(!window.data()->poPropertyBrowser->isItemVisible(item));
    }

    // The height buttons carry their catalogue captions, in the window's language and after a
    // language change.
    void heightButtonCaptions_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        QTest::newRow("start") << "HeightStartBUTTON" << "Start" << "Starten";
        QTest::newRow("reset") << "HeightResetBUTTON" << "Reset" << QString::fromUtf8("Zurücksetzen");
    }
    void heightButtonCaptions()
    {
        QFETCH(QString, id);
        QFETCH(QString, english);
        QFETCH(QString, german);
        for (const bool startGerman : {false, true}) {
            Morlix::Globals::setLanguage(startGerman ? "de" : "en");
            SensorWindow window(zarkoSensor());
            QtProperty* button = PropertyAccess(&window).poProperty(id);
            QVERIFY(button);
            QCOMPARE(button->valueText(), startGerman ? german : english);
            Morlix::Globals::setLanguage(startGerman ? "en" : "de");
            QEvent change(QEvent::LanguageChange);
            QApplication::sendEvent(&window, &change);
            QCOMPARE(button->valueText(), startGerman ? english : german);
        }
        Morlix::Globals::setLanguage("en");
    }

    // Numbers by kind: hundredths for fractions (exact only), the pin functions' choice 3 as 5,
    // the height buttons as 100 and 110, texts never as numbers.
    void deviceNumbers_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("written");
        QTest::addColumn<qint64>("number");
        QTest::addColumn<bool>("refused");
        const int Int = int(PropertyAccess::Kind::Int), Double = int(PropertyAccess::Kind::Double),
                  Enum = int(PropertyAccess::Kind::Enum), Text = int(PropertyAccess::Kind::Text),
                  Button = int(PropertyAccess::Kind::Button);
        QTest::newRow("int") << "OffDelay" << Int << QVariant(300) << true << qint64(300) << false;
        QTest::newRow("2.5") << "Hysteresis" << Double << QVariant(2.5) << true << qint64(250) << false;
        QTest::newRow("12.5") << "Hysteresis" << Double << QVariant(12.5) << true << qint64(1250) << false;
        QTest::newRow("-1.5") << "Hysteresis" << Double << QVariant(-1.5) << true << qint64(-150) << false;
        QTest::newRow("0.125 refused") << "Hysteresis" << Double << QVariant(0.125) << false << qint64(0) << true;
        QTest::newRow("pin choice 3") << "PinFunctionA1" << Enum << QVariant(3) << true << qint64(5) << false;
        QTest::newRow("pin choice 2") << "PinFunctionA2" << Enum << QVariant(2) << true << qint64(2) << false;
        QTest::newRow("other choice 3") << "SwitchingMode" << Enum << QVariant(3) << true << qint64(3) << false;
        QTest::newRow("height start") << "HeightStartBUTTON" << Button << QVariant() << true << qint64(100) << false;
        QTest::newRow("height reset") << "HeightResetBUTTON" << Button << QVariant() << true << qint64(110) << false;
        QTest::newRow("other button") << "OtherBUTTON" << Button << QVariant() << false << qint64(0) << false;
        QTest::newRow("password") << "Password" << Text << QVariant("1234") << false << qint64(0) << false;
        QTest::newRow("hex text") << "CQ1SIODatatocompare" << Text << QVariant("00FF") << false << qint64(0) << false;
    }
    void deviceNumbers()
    {
        QFETCH(QString, id);
        QFETCH(int, kind);
        QFETCH(QVariant, value);
        QFETCH(bool, written);
        QFETCH(qint64, number);
        QFETCH(bool, refused);
        qint64 device = 0;
        QString error;
        QCOMPARE(ZarkoParameterRules::bDeviceNumber(id, PropertyAccess::Kind(kind), value, &device, &error), written);
        if (written)
            QCOMPARE(device, number);
        QCOMPARE(!error.isEmpty(), refused);
        // A device's 5 reads back as the pin functions' choice 3, for them only.
        QCOMPARE(ZarkoParameterRules::oFromDevice("PinFunctionA1", PropertyAccess::Kind::Enum, 5).toInt(), 3);
        QCOMPARE(ZarkoParameterRules::oFromDevice("SwitchingMode", PropertyAccess::Kind::Enum, 5).toInt(), 5);
    }

    // Frames by size: N = 7 two bytes, N = 9 four bytes (70000 whole), a record 16 ... 02 00 and
    // 17 bytes, a tag 32 bytes at its own index; a tag over 32 bytes is refused.
    void frames()
    {
        IoLinkFrame::Address address{80, 0, 7, false};
        const QByteArray single = QByteArray::fromStdString(IoLinkFrame::oWriteParameter(address, 300));
        QCOMPARE(single.at(0), char(7));
        QCOMPARE(single.mid(2).toHex(' '), QByteArray("24 50 00 00 01 2c"));
        address = {77, 0, 9, false};
        QCOMPARE(QByteArray::fromStdString(IoLinkFrame::oWriteParameter(address, 70000)).mid(6).toHex(' '),
                 QByteArray("00 01 11 70"));

        SensorWindow window(zarkoSensor());
        ZarkoWindowPart* zarko = window.zarko();
        const PropertyAccess tree(&window);
        window.vSetPropertyValueQuietly(tree.poProperty("SSC1Byte3"), 9);
        QByteArray data;
        QString error;
        QVERIFY(zarko->bDeviceRecord(tree.poProperty("SSC1Byte5"), 7, &data, &error));
        QByteArray record(17, '\0');
        record[3] = 9;
        record[5] = 7;
        QCOMPARE(data.toHex(' '), record.toHex(' '));
        const std::string frame = IoLinkFrame::oWriteRecord(*window.poAddress("SSC1Byte5"), data);
        QCOMPARE(QByteArray::fromStdString(frame).at(0), char(0x16));
        QCOMPARE(QByteArray::fromStdString(frame).mid(2, 4).toHex(' '), QByteArray("24 00 02 00"));

        QVERIFY(zarko->bDeviceRecord(tree.poProperty("FunctionTag"), QString("AB"), &data, &error));
        QCOMPARE(data, QByteArray("AB").leftJustified(32, '\0'));
        QCOMPARE(QByteArray::fromStdString(IoLinkFrame::oWriteRecord(*window.poAddress("FunctionTag"), data))
                     .mid(2, 4).toHex(' '),
                 QByteArray("24 19 00 00"));
        data.clear();
        QVERIFY(zarko->bDeviceRecord(tree.poProperty("LocationTag"), QString(17, QChar(0x00E4)), &data, &error));
        QVERIFY(data.isEmpty());
        QVERIFY(error.contains("34"));
        // Single values are no records.
        QVERIFY(!zarko->bDeviceRecord(tree.poProperty("OffDelay"), 5, &data, &error));
    }
};

QTEST_MAIN(TestZarkoPanel)
#include "tst_zarko_panel.moc"
