// The Vesto5Q or Vesto5P window (the plug-in this program links) offline from its catalogue:
// the plug-in's entry points and sensors, the tree with its IO-Link addresses, a hidden node,
// three decimals, an editable text with its item list, and the points from the entry's range.
#include "IoLinkBench.h"
#include "PropertyShown.h"
#include "SensorWindow.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/catalogue/ParameterAddress.h"
#include "plugins/framework/catalogue/PluginName.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/iolink/IoLinkFrame.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/fluid/FluidDeviceValue.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/charts/generic/GenericChart.h"

#include <QDockWidget>
#include <QTreeWidgetItem>
#include <QLoggingCategory>
#include <QTreeWidget>
#include <QtTest>

#include <list>
#include <memory>

using CorvelSensorPlugin::Core::SensorWindow;

namespace {
bool isQ()
{
    return QString::fromUtf8(pcVarnholtKalvioPluginName()) == QLatin1String("IoLinkVesto5Qfamily");
}
QString model()
{
    return isQ() ? QStringLiteral("Vesto5Q 10") : QStringLiteral("Vesto5P 10");
}

class Window : public SensorWindow
{
public:
    using SensorWindow::SensorWindow;
    QtProperty* property(const char* id) const { return poFindSubProperty(data()->poRootProperty, id); }
    int nPlots() const { return chart() ? chart()->count() : 0; }
    // A read's fetched answer (the whole frame the master returns) into the parameter id.
    bool bTake(const char* id, const QByteArray& answer)
    {
        CorvelSensorPlugin::Core::IoLinkFrame::Address address;
        if (!CorvelSensorPlugin::Core::ParameterAddress::bParse(addressMap().value(QString::fromLatin1(id)), &address))
            return false;
        return bTakeReading(property(id), address, CorvelSensorPlugin::Core::IoLinkAnswer::oFetched(answer));
    }
};

// The master's answer to a fetch: byte 2 the fetch's command (0x27, or 0xA7 with bit 7 set),
// then the data; the count and check octet computed.
QByteArray fetchAnswer(int command, const QByteArray& data)
{
    const std::string frame = CorvelSensorPlugin::Core::IoLinkFrame::oBuild(command, data.toStdString());
    return QByteArray(frame.data(), int(frame.size()));
}
} // namespace

class tst_vesto5_window : public QObject
{
    Q_OBJECT

    std::unique_ptr<Window> window;

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
        window.reset(new Window(IoLinkBench::oSensor(model())));
        window->resize(1200, 900);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanupTestCase() { window.reset(); }

    // The plug-in's name, the fluid plug-ins' description (two blanks around the maker's name)
    // and its catalogue's sensors.
    void entryPoints()
    {
        QVERIFY(QString::fromUtf8(pcVarnholtKalvioPluginName()).startsWith(QLatin1String("IoLinkVesto5")));
        QCOMPARE(QString::fromUtf8(pcDescription()),
                 QStringLiteral("Plugin for handling MASTER IO_LINK-Sarnik  VARNHOLT  FLUID sensors family"));
        std::list<Morlix::SensorBasic> sensors;
        vSensorMap(&sensors);
        QStringList names;
        QStringList ids;
        for (const Morlix::SensorBasic& sensor : sensors) {
            names << QString::fromStdString(sensor.name());
            ids << QString::fromStdString(sensor.id());
        }
        const QString family = isQ() ? QStringLiteral("Vesto5Q") : QStringLiteral("Vesto5P");
        QCOMPARE(names, QStringList({family + " 10", family + " 16"}));
        for (const QString& id : ids)
            QCOMPARE(id.size(), 4);
    }

    // The tree's nodes with their addresses "index;subIndex;size"; categories have none.
    void addresses_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("address");
        QTest::newRow("pressure point") << "ThresholdsPressure1A1" << "60;0;7";
        QTest::newRow("units") << "TemperatureSettings" << "65;0;6";
        QTest::newRow("filter") << "FilterSettings" << "76;0;6";
        QTest::newRow("data storage") << "DataStorageLock" << "12;0;6";
        QTest::newRow("hidden node") << "OperatingHoursReadOnly" << "26;0;7";
        QTest::newRow("category") << "Output1Settings" << "";
    }
    void addresses()
    {
        QFETCH(QString, id);
        QFETCH(QString, address);
        QCOMPARE(window->addressMap().value(id), address);
    }

    // A node whose "visible" is not "true" is built but not shown; a double shows three
    // decimals; an editable text chooses from its items, a read-only one is marked.
    void treeNodes()
    {
        QVERIFY(window->data()->oHiddenIds.contains(QStringLiteral("OperatingHoursReadOnly")));
        QVERIFY(!bPropertyShown(window.get(), "OperatingHoursReadOnly"));
        QVERIFY(bPropertyShown(window.get(), "DampingTime"));
        QtDoublePropertyManager* doubles = window->data()->poDoubleManager;
        QCOMPARE(doubles->value(window->property("DampingTime")), 4.0);
        QCOMPARE(doubles->decimals(window->property("DampingTime")), 3);
        QCOMPARE(window->property("DampingTime")->valueText(), QStringLiteral("4.000"));
        QCOMPARE(window->propertyItems().value(QStringLiteral("MediumName")), QStringList({"Water", "Oil", "Air"}));
        QCOMPARE(window->property("MediumName")->valueText(), QStringLiteral("Water"));
        QCOMPARE(window->property("SensorNumberReadOnly")->statusTip(), QStringLiteral("readOnly"));
        QVERIFY(window->property("MediumName")->statusTip().isEmpty());
    }

    // Built from the entry's range (-1 to 10 bar): the switching points at half and a quarter of
    // its upper end, the analogue points at its ends; the plots of the plug-in.
    void pointsFromTheEntrysRange()
    {
        QtDoublePropertyManager* doubles = window->data()->poDoubleManager;
        QList<double> values;
        for (const char* id : {"ThresholdsPressure1A1", "ThresholdsPressure2A1", "ThresholdsPressure1A2",
                               "ThresholdsPressure2A2", "analogPressure0V", "analogPressure10V"}) {
            values << doubles->value(window->property(id));
            QCOMPARE(doubles->minimum(window->property(id)), -1.0);
            QCOMPARE(doubles->maximum(window->property(id)), 10.0);
        }
        QCOMPARE(values, (QList<double>{5.0, 2.5, 5.0, 2.5, -1.0, 10.0}));
        QCOMPARE(window->nPlots(), isQ() ? 2 : 1);
        QCOMPARE(window->range().dDivisor, 1000.0);
    }

    // Choices stored as other numbers: the locked data storage is 2; on the Vesto5P sensors
    // output 2's pin functions 0..3 are 1, 3, 4, 5 (the Vesto5Q sensors store them as shown).
    void choiceCodes_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("pressureOnly");
        QTest::newRow("storage locked") << "DataStorageLock" << 1 << 2 << false;
        QTest::newRow("storage unlocked") << "DataStorageLock" << 0 << 0 << false;
        QTest::newRow("unit mode 5") << "TemperatureSettings" << 5 << 33 << false;
        QTest::newRow("unit mode 3") << "TemperatureSettings" << 3 << 3 << false;
        QTest::newRow("output 2 switching") << "PinFunctionA2" << 0 << 1 << true;
        QTest::newRow("output 2 analogue") << "PinFunctionA2" << 1 << 3 << true;
        QTest::newRow("output 2 remote value") << "PinFunctionA2" << 3 << 5 << true;
        QTest::newRow("output 1") << "PinFunctionA1" << 1 << 1 << false;
    }
    void choiceCodes()
    {
        QFETCH(QString, id);
        QFETCH(int, item);
        QFETCH(int, code);
        QFETCH(bool, pressureOnly);
        if (pressureOnly && isQ())
            code = item;
        const CorvelSensorPlugin::Core::IoLinkCodeMap& codes = *window->family().poCodes;
        QCOMPARE(codes.nCode(id, item), code);
        QCOMPARE(codes.nItem(id, code), item);
    }
    void lockedStorageReadsAsLocked()
    {
        // A sensor that answers 1 shows "Locked" as well.
        QCOMPARE(window->family().poCodes->nItem(QStringLiteral("DataStorageLock"), 1), 1);
    }

    // A fetched answer's value: the bytes after its three header bytes, as many as the
    // parameter's address declares (the last ones), whatever its lead byte says and whichever
    // form byte 2 has (27 or A7). A pressure in counts of 1/1000 bar (signed), another fractional
    // value in hundredths, the choices through their code tables; a device error keeps the value.
    void readAnswers_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("command");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<double>("value");    // NAN: the property keeps its value
        QTest::addColumn<double>("valueQ");   // on the Vesto5Q window, where it differs
        const double keeps = qQNaN();
        QTest::newRow("pressure FF 38") << "ThresholdsPressure1A1" << 0xA7 << QByteArray("\xFF\x38", 2) << -0.2 << -0.2;
        QTest::newRow("pressure of one byte A7 00") << "ThresholdsPressure1A1" << 0xA7 << QByteArray(1, '\0') << 0.0
                                                    << 0.0;
        QTest::newRow("damping in hundredths") << "DampingTime" << 0x27 << QByteArray("\x00\xC8", 2) << 2.0 << 2.0;
        QTest::newRow("two-byte int after lead 04") << "OnDelay1" << 0x27 << QByteArray("\x01\xF4", 2) << 500.0 << 500.0;
        QTest::newRow("two-byte int after lead 05") << "OnDelay1" << 0xA7 << QByteArray("\x00\x01\xF4", 3) << 500.0
                                                    << 500.0;
        QTest::newRow("locked storage 2") << "DataStorageLock" << 0x27 << QByteArray(1, '\x02') << 1.0 << 1.0;
        QTest::newRow("output 2 device 3") << "PinFunctionA2" << 0x27 << QByteArray(1, '\x03') << 1.0 << 3.0;
        QTest::newRow("device error 80 20") << "OnDelay1" << 0x27 << QByteArray("\x80\x20", 2) << keeps << keeps;
    }
    void readAnswers()
    {
        QFETCH(QString, id);
        QFETCH(int, command);
        QFETCH(QByteArray, data);
        QFETCH(double, value);
        QFETCH(double, valueQ);
        const QByteArray name = id.toLatin1();
        const double expected = isQ() ? valueQ : value;
        const QVariant before = CorvelSensorPlugin::Core::PropertyAccess(window.get()).oValue(window->property(name));
        const bool taken = window->bTake(name, fetchAnswer(command, data));
        const QVariant after = CorvelSensorPlugin::Core::PropertyAccess(window.get()).oValue(window->property(name));
        window->vSetPropertyValueQuietly(window->property(name), before);
        if (qIsNaN(expected)) {
            QVERIFY(!taken);
            QCOMPARE(after, before);
            return;
        }
        QVERIFY(taken);
        QCOMPARE(after.toDouble(), expected);
    }

    // A model whose entry's range ends at 16 bar: the switching points at 8 and 4, the analogue
    // points at its ends, every pressure limited to 16.
    void pointsFromTheRangeOf16()
    {
        Window window16(IoLinkBench::oSensor(isQ() ? QStringLiteral("Vesto5Q 16") : QStringLiteral("Vesto5P 16")));
        QtDoublePropertyManager* doubles = window16.data()->poDoubleManager;
        QList<double> values;
        for (const char* id : {"ThresholdsPressure1A1", "ThresholdsPressure2A1", "ThresholdsPressure1A2",
                               "ThresholdsPressure2A2", "analogPressure0V", "analogPressure10V"}) {
            values << doubles->value(window16.property(id));
            QCOMPARE(doubles->maximum(window16.property(id)), 16.0);
        }
        QCOMPARE(values, (QList<double>{8.0, 4.0, 8.0, 4.0, 0.0, 16.0}));
    }

    // A pressure's value bytes in steps of 1/divisor bar: signed, and a value finer than the
    // step is refused in bar rather than rounded.
    void pressureSteps_data()
    {
        QTest::addColumn<double>("divisor");
        QTest::addColumn<double>("bar");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<qint64>("number");
        QTest::newRow("1.234 at 1000") << 1000.0 << 1.234 << true << qint64(1234);
        QTest::newRow("-0.2 at 1000") << 1000.0 << -0.2 << true << qint64(-200);
        QTest::newRow("1.23 at 100") << 100.0 << 1.23 << true << qint64(123);
        QTest::newRow("1.234 at 100") << 100.0 << 1.234 << false << qint64(0);
    }
    void pressureSteps()
    {
        using CorvelSensorPlugin::Core::FluidDeviceValue;
        using CorvelSensorPlugin::Core::FluidUnits;
        QFETCH(double, divisor);
        QFETCH(double, bar);
        QFETCH(bool, taken);
        QFETCH(qint64, number);
        qint64 sent = 0;
        QString error;
        QCOMPARE(FluidDeviceValue::bToDevice(FluidUnits::Pressure, 0, bar, 2, &sent, &error, 1.0 / divisor), taken);
        QCOMPARE(error.isEmpty(), taken);
        if (!taken)
            return;
        QCOMPARE(sent, number);
        QCOMPARE(FluidDeviceValue::dFromDevice(FluidUnits::Pressure, sent, 1.0 / divisor), bar);
        // FF 38 read back: -0.2 bar at 1000 counts per bar.
        QCOMPARE(FluidDeviceValue::dFromDevice(FluidUnits::Pressure, qint16(0xFF38), 0.001), -0.2);
    }

    // The process-data rows in the catalogue's order, each with its own category's id as its tip:
    // the outputs and the signal, then the Vesto5Q's temperature and the pressure; one below the
    // other in the dock, under no heading.
    void processDataRows()
    {
        QStringList tips;
        for (int row = 0; row < window->nProcessDataItemCount(); ++row)
            tips << window->poProcessDataItem(row)->statusTip(0);
        auto* dock = window->findChild<QTreeWidget*>(QStringLiteral("processdataTree"));
        QVERIFY(dock);
        QStringList shown;
        for (int row = 0; row < dock->topLevelItemCount(); ++row) {
            if (!dock->topLevelItem(row)->isHidden())
                shown << dock->topLevelItem(row)->statusTip(0);
        }
        QCOMPARE(shown, tips);
        QStringList expected{"0Output1", "0Output2", "0Signal"};
        if (isQ())
            expected << "nTemperature";
        expected << "nPressure";
        QCOMPARE(tips, expected);
        QCOMPARE(window->family().nPressureRow, int(expected.size()) - 1);
    }

    // The tree's dock: in the left dock area, 290 pixels wide at least.
    void propertyDock()
    {
        QDockWidget* dock = window->data()->poPropertyDock;
        QVERIFY(dock);
        QCOMPARE(window->dockWidgetArea(dock), Qt::LeftDockWidgetArea);
        QVERIFY2(dock->minimumWidth() >= 290, qPrintable(QString::number(dock->minimumWidth())));
    }

    // Presentation mode hides the property dock; the Vesto5Q window its chart items as well.
    void presentationMode()
    {
        QDockWidget* dock = window->data()->poPropertyDock;
        QVERIFY(dock);
        window->vSetPresentationMode(true);
        QVERIFY(!dock->isVisible());
        QCOMPARE(window->oPolicy().oShell.bPresentationHidesCharts, isQ());
        window->vSetPresentationMode(false);
        QVERIFY(dock->isVisible());
    }
};

QTEST_MAIN(tst_vesto5_window)
#include "tst_vesto5_window.moc"
