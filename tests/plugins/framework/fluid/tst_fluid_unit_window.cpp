// The fluid unit window on a small tree of its own (no family): a new unit mode converts the
// tree at once, a mode the window lacks changes nothing; values go to the sensor on its step in
// bar, beyond the value bytes refused; read values come back in the unit shown, choices through
// the code table; the analogue signal follows the points, none for equal points; the output
// choice and output 2's row follow output 2's pin function; a settings file in its own unit.
#include "PromptScript.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/catalogue/ParameterAddress.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/fluid/FluidUnitWindow.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"

#include <QAction>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeWidgetItem>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

const char* const kCatalogue = R"(<?xml version="1.0" encoding="utf-8"?>
<document>
  <documentId>IoLinkTestfamily</documentId>
  <treeGui><default>
    <node><type>category</type><id>Settings</id><text><en>Settings</en><de>Einstellungen</de></text><readonly>false</readonly>
      <property><type>enumerator</type><id>PressureUnit</id><text><en>Pressure unit</en><de>Druckeinheit</de></text><index>65</index><subIndex>0</subIndex><size>6</size><items><item><en>bar</en><de>bar</de></item><item><en>psi</en><de>psi</de></item><item><en>MPa</en><de>MPa</de></item><item><en>kPa</en><de>kPa</de></item></items><defaultvalue>0</defaultvalue><readonly>false</readonly></property>
      <property><type>enumerator</type><id>PinFunctionA1</id><text><en>Output 1</en><de>Ausgang 1</de></text><index>41</index><subIndex>0</subIndex><size>6</size><items><item><en>Switching</en><de>Schaltend</de></item></items><defaultvalue>0</defaultvalue><readonly>false</readonly></property>
      <property><type>enumerator</type><id>PinFunctionA2</id><text><en>Output 2</en><de>Ausgang 2</de></text><index>42</index><subIndex>0</subIndex><size>6</size><items><item><en>Switching</en><de>Schaltend</de></item><item><en>Analogue</en><de>Analog</de></item></items><defaultvalue>0</defaultvalue><readonly>false</readonly></property>
      <property><type>category</type><id>Points1</id><text><en>Points 1</en><de>Punkte 1</de></text><readonly>false</readonly>
        <property><type>double</type><id>Upper1</id><text><en>Upper 1</en><de>Oben 1</de></text><index>60</index><subIndex>0</subIndex><size>7</size><min>-1</min><max>10</max><defaultvalue>2</defaultvalue><readonly>false</readonly></property>
        <property><type>double</type><id>Lower1</id><text><en>Lower 1</en><de>Unten 1</de></text><index>61</index><subIndex>0</subIndex><size>7</size><min>-1</min><max>10</max><defaultvalue>1</defaultvalue><readonly>false</readonly></property>
      </property>
      <property><type>category</type><id>Points2</id><text><en>Points 2</en><de>Punkte 2</de></text><readonly>false</readonly>
        <property><type>double</type><id>Upper2</id><text><en>Upper 2</en><de>Oben 2</de></text><index>62</index><subIndex>0</subIndex><size>7</size><min>-1</min><max>10</max><defaultvalue>2</defaultvalue><readonly>false</readonly></property>
        <property><type>double</type><id>Lower2</id><text><en>Lower 2</en><de>Unten 2</de></text><index>63</index><subIndex>0</subIndex><size>7</size><min>-1</min><max>10</max><defaultvalue>1</defaultvalue><readonly>false</readonly></property>
      </property>
      <property><type>category</type><id>AnaloguePoints</id><text><en>Analogue points</en><de>Analogpunkte</de></text><readonly>false</readonly>
        <property><type>double</type><id>AnalogueStart</id><text><en>Start</en><de>Anfang</de></text><index>70</index><subIndex>0</subIndex><size>7</size><min>-1</min><max>10</max><defaultvalue>0</defaultvalue><readonly>false</readonly></property>
        <property><type>double</type><id>AnalogueEnd</id><text><en>End</en><de>Ende</de></text><index>71</index><subIndex>0</subIndex><size>7</size><min>-1</min><max>10</max><defaultvalue>10</defaultvalue><readonly>false</readonly></property>
      </property>
      <property><type>enumerator</type><id>AnalogMode</id><text><en>Analogue output</en><de>Analogausgang</de></text><index>74</index><subIndex>0</subIndex><size>6</size><items><item><en>Voltage 0-10 V</en><de>Spannung 0-10 V</de></item><item><en>Current 4-20 mA</en><de>Strom 4-20 mA</de></item></items><defaultvalue>0</defaultvalue><readonly>false</readonly></property>
    </node>
  </default></treeGui>
</document>
)";

const FluidTreeUnits::Items& items()
{
    static const FluidTreeUnits::Items items{
        {"Upper1", "Lower1", "Upper2", "Lower2", "AnalogueStart", "AnalogueEnd"}, {}, -40.0, 125.0};
    return items;
}

const FluidOutputRules& outputs()
{
    using Role = FluidOutputRules::Role;
    static const FluidOutputRules rules({
        {"PinFunctionA1", {{0, Role::Switching, 0, "Points1", {}, "Lower1", "Upper1"}}},
        {"PinFunctionA2",
         {{0, Role::Switching, 0, "Points2", {}, "Lower2", "Upper2"},
          {1, Role::Analogue, 0, "AnaloguePoints", {"AnalogMode"}, "AnalogueStart", "AnalogueEnd"}}},
    });
    return rules;
}

// Output 2's analogue function is code 4 on the sensor.
const IoLinkCodeMap& codes()
{
    static const IoLinkCodeMap codes{{"PinFunctionA2", {{4, 1}}}};
    return codes;
}

// Four pressure units, one pressure plot, output 2 on row 1. The tree comes from the test's
// document; the process-data rows from the test family's catalogue.
class FluidWindow : public FluidUnitWindow
{
public:
    explicit FluidWindow(const QString& catalogue)
        : FluidUnitWindow(Morlix::SensorBasic(), oFluidSchedule(), oFluidPolicy(1),
                          {&items(), &codes(), QStringLiteral("PressureUnit"), 4, &outputs(), {FluidUnits::Pressure}, 1})
        , m_oCatalogue(catalogue)
    {
        vSetForm(std::make_unique<Ui_SensorWindow>(Ui_SensorWindow::Layout::Shared));
        setObjectName(QStringLiteral("SensorWindow"));
        vSetupIoLinkWindow();
        vApplyRules();
    }
    using FluidUnitWindow::bTakeReading;
    using FluidUnitWindow::codec;
    QtProperty* property(const char* id) const { return PropertyAccess(this).poProperty(QLatin1String(id)); }
    double value(const char* id) const { return data()->poDoubleManager->value(property(id)); }
    QPair<double, double> limits(const char* id) const
    {
        return {data()->poDoubleManager->minimum(property(id)), data()->poDoubleManager->maximum(property(id))};
    }
    // A choice as the user makes it in the tree.
    void vPick(const char* id, int item) { data()->poEnumManager->setValue(property(id), item); }
    bool bChoiceShown() const { return form()->outuptsComboToolBar->isVisibleTo(this); }

protected:
    QString oTreeDocumentPath() const override { return m_oCatalogue; }
    // Never connected: no process data.
    bool bAnswerFits(const QByteArray&) const override { return false; }
    void vTakeAnswer(const QByteArray&) override {}
    ChartProfile oChartProfile() const override
    {
        ChartProfile profile;
        profile.plots = {{QStringLiteral("pressure"), "", false}};
        profile.observationDock = false;
        profile.outputChoiceOnOutputsBar = true;
        // The rows of the test family's two categories, both status rows.
        profile.rowRules = {ChartProfile::oRule("Outputs", ChartProfile::RowKind::Status),
                            ChartProfile::oRule("Info", ChartProfile::RowKind::Status)};
        return profile;
    }

private:
    QString m_oCatalogue;
};

IoLinkAnswer::Fetched fetched(const QByteArray& value)
{
    IoLinkAnswer::Fetched answer;
    answer.eStatus = IoLinkAnswer::Status::Value;
    answer.oValue = value;
    return answer;
}

} // namespace

class tst_fluid_unit_window : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString catalogue;

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
        QVERIFY(dir.isValid());
        catalogue = dir.filePath(QStringLiteral("fluid.xml"));
        QFile file(catalogue);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kCatalogue);
    }

    // A unit picked in the tree converts the pressures and their limits at once (the range -1 to
    // 10 bar); a mode the window does not have (4 of 4) leaves everything as it was.
    void unitModeConvertsTheTree_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("shown");
        QTest::addColumn<double>("upper");
        QTest::addColumn<double>("maximum");
        QTest::newRow("psi") << 1 << 1 << 29.008 << 145.04;
        QTest::newRow("MPa") << 2 << 2 << 0.2 << 1.0;
        QTest::newRow("kPa") << 3 << 3 << 200.0 << 1000.0;
        QTest::newRow("a mode it lacks") << 4 << 0 << 2.0 << 10.0;
    }
    void unitModeConvertsTheTree()
    {
        QFETCH(int, mode);
        FluidWindow window(catalogue);
        QCOMPARE(window.value("Upper1"), 2.0);
        window.prepareForDelayChange(window.property("PressureUnit"), mode);
        QTEST(window.nUnitMode(), "shown");
        QTEST(window.value("Upper1"), "upper");
        QTEST(window.limits("Upper1").second, "maximum");
    }

    // A value of the tree for the sensor: on its step of 0.0001 bar from the unit shown, refused
    // beyond the two value bytes; a choice by its device code.
    void deviceNumbers_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("id");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<qint64>("number");
        QTest::newRow("1.23 bar") << 0 << "Upper1" << 1.23 << true << qint64(12300);
        QTest::newRow("14.504 psi") << 1 << "Lower2" << 14.504 << true << qint64(10000);
        QTest::newRow("-0.1 MPa") << 2 << "AnalogueStart" << -0.1 << true << qint64(-10000);
        QTest::newRow("3.2768 bar does not fit") << 0 << "Upper1" << 3.2768 << false << qint64(0);
        QTest::newRow("analogue output 2") << 0 << "PinFunctionA2" << 1.0 << true << qint64(4);
    }
    void deviceNumbers()
    {
        QFETCH(int, mode);
        QFETCH(QString, id);
        QFETCH(double, value);
        QFETCH(bool, taken);
        FluidWindow window(catalogue);
        window.prepareForDelayChange(window.property("PressureUnit"), mode);
        qint64 number = 0;
        QString error;
        QtProperty* property = PropertyAccess(&window).poProperty(id);
        QVERIFY(property);
        const QVariant typed = id.startsWith(QLatin1String("Pin")) ? QVariant(int(value)) : QVariant(value);
        QCOMPARE(window.codec().bDeviceNumber(property->propertyId(), typed, &number, &error), taken);
        if (taken)
            QTEST(number, "number");
        else
            QVERIFY(!error.isEmpty());
    }

    // Values read from the sensor in bar show in the unit shown; a read unit mode shows the tree
    // in it; a choice's device code gives its item.
    void readingsInTheUnitShown()
    {
        FluidWindow window(catalogue);
        IoLinkFrame::Address pressure;
        QVERIFY(ParameterAddress::bParse(QStringLiteral("60;0;7"), &pressure));
        IoLinkFrame::Address choice;
        QVERIFY(ParameterAddress::bParse(QStringLiteral("42;0;6"), &choice));
        QVERIFY(window.bTakeReading(window.property("Upper1"), pressure, fetched(QByteArray::fromHex("2710"))));
        QCOMPARE(window.value("Upper1"), 1.0);
        QVERIFY(window.bTakeReading(window.property("PressureUnit"), choice, fetched(QByteArray::fromHex("01"))));
        QCOMPARE(window.nUnitMode(), 1);
        QCOMPARE(window.value("Upper1"), 14.504);
        QVERIFY(window.bTakeReading(window.property("Lower1"), pressure, fetched(QByteArray::fromHex("D8F0"))));
        QCOMPARE(window.value("Lower1"), -14.504);
        QVERIFY(window.bTakeReading(window.property("PinFunctionA2"), choice, fetched(QByteArray::fromHex("04"))));
        QCOMPARE(PropertyAccess(&window).nValue(QStringLiteral("PinFunctionA2"), -1), 1);
    }

    // A settings file holds the values as the tree shows them, with the unit; a window showing
    // bar reads it back in that unit, unchanged.
    void settingsFileInItsUnit()
    {
        const QString path = dir.filePath(QStringLiteral("fluid.wts"));
        {
            PromptScript prompts;
            FluidWindow window(catalogue);
            window.vPick("PressureUnit", 1);
            window.data()->poDoubleManager->setValue(window.property("Upper1"), 40.0);
            prompts.answerFile(path);
            window.form()->actionSave_Settings->setEnabled(true);
            window.form()->actionSave_Settings->trigger();
            QVERIFY(QFile::exists(path));
        }
        PromptScript prompts;
        FluidWindow window(catalogue);
        QCOMPARE(window.nUnitMode(), 0);
        QVERIFY(window.bOpenSettings(path));
        QCOMPARE(window.nUnitMode(), 1);
        QCOMPARE(window.value("Upper1"), 40.0);
        QCOMPARE(window.limits("Upper1").second, 145.04);
    }

    // Output 2 analogue: the signal between its points (0-10 V, 4-20 mA), none for equal points;
    // the output choice goes, output 2's row shows no state. Switching again: both back.
    void outputsFollowOutput2()
    {
        FluidWindow window(catalogue);
        window.resize(1000, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTreeWidgetItem* row = window.poProcessDataItem(1);
        QVERIFY(row);
        QVERIFY(window.bChoiceShown());
        QCOMPARE(row->text(3), QStringLiteral("Off"));
        double signal = 0.0;
        QVERIFY(!window.bAnalogueValue(0, 5.0, &signal));
        window.vPick("PinFunctionA2", 1);
        QVERIFY(!window.bChoiceShown());
        QCOMPARE(row->text(3), QStringLiteral(" "));
        QVERIFY(window.bAnalogueValue(0, 5.0, &signal));
        QCOMPARE(signal, 5.0);
        window.vPick("AnalogMode", 1);
        QVERIFY(window.bAnalogueValue(0, 5.0, &signal));
        QCOMPARE(signal, 12.0);
        window.data()->poDoubleManager->setValue(window.property("AnalogueStart"), 10.0);
        QVERIFY(!window.bAnalogueValue(0, 5.0, &signal));
        window.vPick("PinFunctionA2", 0);
        QVERIFY(window.bChoiceShown());
        QCOMPARE(row->text(3), QStringLiteral("Off"));
    }
};

QTEST_MAIN(tst_fluid_unit_window)
#include "tst_fluid_unit_window.moc"
