// The Novra tree's visibility rules as cases: tree values in, shown and hidden entries, the jump
// mode and the chart's marks out.
#include "NovraVisibility.h"

#include <QtTest>

using CorvelSensorPlugin::Core::NovraVisibility;

namespace {

using Values = QMap<QString, int>;

NovraVisibility::Result compute(const Values& values, bool hasMode = true)
{
    return NovraVisibility::oCompute([&](const QString& id) { return values.value(id, 0); },
                                     [&](const QString& id) { return hasMode || id != QLatin1String("SensorOperatingMode"); });
}

// "id" shown, "-id" hidden.
void vExpect(const NovraVisibility::Result& result, const QStringList& expected)
{
    for (const QString& entry : expected) {
        const bool hidden = entry.startsWith(QLatin1Char('-'));
        const QString id = hidden ? entry.mid(1) : entry;
        QVERIFY2(result.oShown.contains(id), qPrintable(id + QStringLiteral(" not decided")));
        QVERIFY2(result.bShown(id) == !hidden, qPrintable(entry));
    }
}

// The marks shown at the end, as "widget:colour=value".
QStringList shownMarks(const NovraVisibility::Result& result)
{
    QStringList marks;
    for (int widget = 0; widget < 2; ++widget) {
        for (int colour = 0; colour < 12; ++colour) {
            const NovraVisibility::Mark* mark = result.poMark(widget, colour);
            if (mark && mark->bShown)
                marks << QStringLiteral("%1:%2=%3").arg(widget).arg(colour).arg(mark->dValue);
        }
    }
    return marks;
}

} // namespace

class tst_novra_visibility : public QObject
{
    Q_OBJECT

private slots:
    void rules_data()
    {
        QTest::addColumn<Values>("values");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("jumpMode");
        QTest::addColumn<QStringList>("marks");
        const Values colour{{"SensorOperatingMode", 2},
                            {"PinFunctionA1", 3},
                            {"PinFunctionA2", 3},
                            {"WindowThresholdsREDLowReadOnly", 450},
                            {"WindowThresholdsREDHighReadOnly", 550},
                            {"WindowThresholdsGREENLowReadOnly", 80},
                            {"WindowThresholdsGREENHighReadOnly", 120},
                            {"WindowThresholdsBLUENLowReadOnly", 950},
                            {"WindowThresholdsBLUEHighReadOnly", 1050}};
        QTest::newRow("outputs; colour: six window marks, no switching point")
            << colour
            << QStringList{"-Output1Settings", "Output2Settings", "Output3Settings", "TeachStatusReadOnly",
                           "SSC1ChannelColorMode", "-SSC1ChannelPrintMark", "-SSC1ChannelContrastMode"}
            << false
            << QStringList{"0:4=550", "0:5=450", "0:6=120", "0:7=80", "0:8=1050", "0:9=950"};
        QTest::newRow("print mark, 2-point, channel green")
            << Values{{"SensorOperatingMode", 0}, {"SSC1TeachMode", 0}, {"SelectedChannel", 1}, {"SwitchingPoint", 321},
                      {"PinFunctionA3", 1}}
            << QStringList{"SSC1ChannelPrintMark", "SSC1TeachValues", "TEACHBUTTON3", "TeachStatusReadOnly",
                           "SensitivityID", "-TEACHBUTTON1", "-DynamicTeachDuration", "-SSC1ChannelPrintMarkJump",
                           "Output3Settings"}
            << false << QStringList{"0:1=321"};
        QTest::newRow("print mark, dynamic, configured: no sensitivity")
            << Values{{"SensorOperatingMode", 0}, {"SSC1TeachMode", 1}, {"ConfigurationModePintReadOnly", 1},
                      {"SelectedChannel", 3}}
            << QStringList{"TEACHBUTTON1", "TEACHBUTTON2", "DynamicTeachDuration", "DynamicTeachStrategy",
                           "-TEACHBUTTON3", "-SensitivityID", "TeachStatusReadOnly"}
            << false << QStringList{};
        QTest::newRow("print mark, jump: no teach values, no mark")
            << Values{{"SensorOperatingMode", 0}, {"SSC1TeachMode", 2}, {"SelectedChannel", 0}, {"SwitchingPoint", 99}}
            << QStringList{"SSC1ChannelPrintMarkJump", "-SSC1TeachValues", "-TeachStatusReadOnly", "-TEACHBUTTON3"}
            << true << QStringList{};
        QTest::newRow("print mark, jump with mark")
            << Values{{"SensorOperatingMode", 0}, {"SSC1TeachMode", 3}, {"SelectedChannel", 2}, {"SwitchingPoint", 77}}
            << QStringList{"SSC1ChannelPrintMarkJump", "-SSC1TeachValues"} << true << QStringList{"0:2=77"};
        QTest::newRow("contrast, taught window")
            << Values{{"SensorOperatingMode", 1}, {"SSC1TeachModeContrast", 1},
                      {"WindowThresholdsContrastLowReadOnly", 256}, {"WindowThresholdsContrastHighReadOnly", 768}}
            << QStringList{"SSC1ChannelContrastMode", "SSC1ChannelContrastTeachSettings", "-SSC1ChannelContrastJump",
                           "TeachStatusReadOnly", "-SSC1ChannelPrintMark"}
            << false << QStringList{"1:10=768", "1:11=256"};
        QTest::newRow("contrast jump")
            << Values{{"SensorOperatingMode", 1}, {"SSC1TeachModeContrast", 0}}
            << QStringList{"SSC1ChannelContrastMode", "SSC1ChannelContrastJump", "-SSC1ChannelContrastTeachSettings",
                           "-TeachStatusReadOnly"}
            << true << QStringList{};
        QTest::newRow("test mode on: switches; simulated values by their switch")
            << Values{{"SensorOperatingMode", 2}, {"TestMode", 1}, {"SimulationDistanceValueGREEN", 1},
                      {"SimulationDistanceValueLIGHT", 1}}
            << QStringList{"SimulationDistanceValueRED", "TestA1", "SimulationFatalError", "SimulationPowerFault",
                           "-SimulationMeasurementValueR", "SimulationMeasurementValueG", "-SimulationMeasurementValueB",
                           "SimulationMeasurementValueL"}
            << false
            << QStringList{"0:4=0", "0:5=0", "0:6=0", "0:7=0", "0:8=0", "0:9=0"};
        QTest::newRow("test mode off, red still switched on")
            << Values{{"SensorOperatingMode", 2}, {"TestMode", 0}, {"SimulationDistanceValueRED", 1}}
            << QStringList{"-SimulationDistanceValueRED", "-TestA1", "-SimulationShortCircuit",
                           "SimulationMeasurementValueR", "-SimulationMeasurementValueG"}
            << false
            << QStringList{"0:4=0", "0:5=0", "0:6=0", "0:7=0", "0:8=0", "0:9=0"};
    }
    void rules()
    {
        QFETCH(Values, values);
        QFETCH(QStringList, expected);
        QFETCH(bool, jumpMode);
        QFETCH(QStringList, marks);
        const NovraVisibility::Result result = compute(values);
        vExpect(result, expected);
        QCOMPARE(result.bJumpMode, jumpMode);
        QCOMPARE(shownMarks(result), marks);
        // Marks of the RGB plot can be dragged only where the switching point shows.
        QCOMPARE(result.bMarksEditable, shownMarks(result).size() == 1 && marks.first().startsWith(QLatin1String("0:")));
    }

    // A tree without an operating mode still gets the output and test-mode rules, and nothing of
    // the modes or marks.
    void withoutOperatingMode()
    {
        const NovraVisibility::Result result =
            compute(Values{{"PinFunctionA2", 2}, {"TestMode", 1}, {"SimulationDistanceValueBLUE", 1}}, false);
        vExpect(result, {"Output1Settings", "-Output2Settings", "TestA1", "SimulationMeasurementValueB",
                         "-TeachStatusReadOnly"});
        QVERIFY(!result.oShown.contains(QStringLiteral("SSC1ChannelPrintMark")));
        QVERIFY(result.oMarks.isEmpty());
        QVERIFY(!result.bJumpMode);
    }
};

QTEST_MAIN(tst_novra_visibility)
#include "tst_novra_visibility.moc"
