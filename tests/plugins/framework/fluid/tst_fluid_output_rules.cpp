// The outputs of a pressure and temperature sensor by their pin functions: the tree items shown,
// the output choice, whose switching points the marks of each plot show, the right axis of an
// analogue output and which outputs the dock shows as switching.
#include "plugins/framework/fluid/FluidChartOutputs.h"
#include "plugins/framework/fluid/FluidOutputRules.h"

#include <QtTest>

using CorvelSensorPlugin::Core::FluidChartOutputs;
using CorvelSensorPlugin::Core::FluidOutputRules;
using Role = FluidOutputRules::Role;

namespace {
enum { PressurePlot = 0, TemperaturePlot = 1 };

// Two outputs: output 1 switches on temperature (0) or pressure (1); output 2 also switches,
// gives an analogue value of either quantity or is driven remotely.
const FluidOutputRules Rules({
    {"PinFunctionA1",
     {{0, Role::Switching, TemperaturePlot, "SettingsPointsTemperatureA1", {}, "ThresholdsTemp1A1", "ThresholdsTemp2A1"},
      {1, Role::Switching, PressurePlot, "SettingsPointsPressureA1", {}, "ThresholdsPressure1A1", "ThresholdsPressure2A1"}}},
    {"PinFunctionA2",
     {{0, Role::Switching, TemperaturePlot, "SettingsPointsTemperatureA2", {"OnDelay2", "OffDelay2", "NONCA2"},
       "ThresholdsTemp1A2", "ThresholdsTemp2A2"},
      {1, Role::Switching, PressurePlot, "SettingsPointsPressureA2", {"OnDelay2", "OffDelay2", "NONCA2"},
       "ThresholdsPressure1A2", "ThresholdsPressure2A2"},
      {2, Role::Analogue, TemperaturePlot, "AnalogPointsTemperature", {"AnalogMode"}, "analogTemp0V", "analogTemp10V"},
      {3, Role::Analogue, PressurePlot, "AnalogPointsPressure", {"AnalogMode"}, "analogPressure0V", "analogPressure10V"},
      {4, Role::Remote, -1, "", {"RemoteSwitchingOutput"}, "", ""},
      {5, Role::Remote, -1, "", {"remoteAnalogValue", "AnalogMode"}, "", ""}}},
});

// "plot:output:lower:upper" per mark, "plot:start:end" per right axis.
QStringList marksOf(const FluidOutputRules::Plan& plan)
{
    QStringList marks;
    for (const auto& m : plan.oMarks)
        marks << QStringLiteral("%1:%2:%3:%4").arg(m.nPlot).arg(m.nOutput + 1).arg(m.oLower, m.oUpper);
    return marks;
}
QStringList axesOf(const FluidOutputRules::Plan& plan)
{
    QStringList axes;
    for (const auto& a : plan.oRightAxes)
        axes << QStringLiteral("%1:%2:%3").arg(a.nPlot).arg(a.oStart, a.oEnd);
    return axes;
}
} // namespace

class tst_fluid_output_rules : public QObject
{
    Q_OBJECT
private slots:
    void plan_data()
    {
        QTest::addColumn<int>("pin1");
        QTest::addColumn<int>("pin2");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("choice");
        QTest::addColumn<QStringList>("marks");
        QTest::addColumn<QStringList>("axes");
        QTest::addColumn<QVector<bool>>("switching");
        const QStringList pressure2{"SettingsPointsPressureA2", "OnDelay2", "OffDelay2", "NONCA2"};
        QTest::newRow("both on pressure, output 1 chosen")
            << 1 << 1 << 0 << (QStringList{"SettingsPointsPressureA1"} + pressure2) << true
            << QStringList{"0:1:ThresholdsPressure1A1:ThresholdsPressure2A1"} << QStringList() << QVector<bool>{true, true};
        QTest::newRow("both on pressure, output 2 chosen")
            << 1 << 1 << 1 << (QStringList{"SettingsPointsPressureA1"} + pressure2) << true
            << QStringList{"0:2:ThresholdsPressure1A2:ThresholdsPressure2A2"} << QStringList() << QVector<bool>{true, true};
        QTest::newRow("pressure and temperature: each plot its output")
            << 1 << 0 << 1
            << QStringList{"SettingsPointsPressureA1", "SettingsPointsTemperatureA2", "OnDelay2", "OffDelay2", "NONCA2"}
            << false
            << QStringList{"0:1:ThresholdsPressure1A1:ThresholdsPressure2A1", "1:2:ThresholdsTemp1A2:ThresholdsTemp2A2"}
            << QStringList() << QVector<bool>{true, true};
        QTest::newRow("analogue pressure beside pressure switching")
            << 1 << 3 << 0 << QStringList{"SettingsPointsPressureA1", "AnalogPointsPressure", "AnalogMode"} << false
            << QStringList{"0:1:ThresholdsPressure1A1:ThresholdsPressure2A1"}
            << QStringList{"0:analogPressure0V:analogPressure10V"} << QVector<bool>{true, false};
        QTest::newRow("analogue temperature beside temperature switching")
            << 0 << 2 << 0 << QStringList{"SettingsPointsTemperatureA1", "AnalogPointsTemperature", "AnalogMode"} << false
            << QStringList{"1:1:ThresholdsTemp1A1:ThresholdsTemp2A1"}
            << QStringList{"1:analogTemp0V:analogTemp10V"} << QVector<bool>{true, false};
        QTest::newRow("remote analogue value")
            << 0 << 5 << 0 << QStringList{"SettingsPointsTemperatureA1", "remoteAnalogValue", "AnalogMode"} << false
            << QStringList{"1:1:ThresholdsTemp1A1:ThresholdsTemp2A1"} << QStringList() << QVector<bool>{true, false};
        QTest::newRow("remote switching, output 1 unknown")
            << 7 << 4 << 0 << QStringList{"RemoteSwitchingOutput"} << false << QStringList() << QStringList()
            << QVector<bool>{false, false};
        QTest::newRow("neither known") << -1 << 9 << 0 << QStringList() << false << QStringList() << QStringList()
                                       << QVector<bool>{false, false};
    }
    void plan()
    {
        QFETCH(int, pin1);
        QFETCH(int, pin2);
        QFETCH(int, chosen);
        QFETCH(QStringList, shown);
        QFETCH(bool, choice);
        QFETCH(QStringList, marks);
        QFETCH(QStringList, axes);
        QFETCH(QVector<bool>, switching);
        const auto plan = Rules.oPlan({pin1, pin2}, chosen);
        QCOMPARE(plan.oShown, shown);
        QCOMPARE(plan.bChoiceShown, choice);
        QCOMPARE(marksOf(plan), marks);
        QCOMPARE(axesOf(plan), axes);
        QCOMPARE(plan.oSwitching, switching);
        // Every item of the table is either shown or hidden, never both.
        QStringList all = plan.oShown + plan.oHidden;
        all.sort();
        QStringList expected = Rules.oAllItems();
        expected.sort();
        QCOMPARE(all, expected);
    }

    // A dragged mark stands for the switching point its plot shows: the lower mark for the "1"
    // point, the upper one for the "2" point; nothing for a plot without switching points or for
    // another mark.
    void draggedMark_data()
    {
        QTest::addColumn<int>("pin1");
        QTest::addColumn<int>("pin2");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("plot");
        QTest::addColumn<int>("mark");
        QTest::addColumn<QString>("id");
        QTest::newRow("pressure, lower") << 1 << 3 << 0 << int(PressurePlot) << 0 << "ThresholdsPressure1A1";
        QTest::newRow("pressure, upper") << 1 << 3 << 0 << int(PressurePlot) << 1 << "ThresholdsPressure2A1";
        QTest::newRow("both on pressure, output 2 chosen") << 1 << 1 << 1 << int(PressurePlot) << 1 << "ThresholdsPressure2A2";
        QTest::newRow("temperature of output 2") << 1 << 0 << 0 << int(TemperaturePlot) << 0 << "ThresholdsTemp1A2";
        QTest::newRow("the analogue plot has none") << 1 << 2 << 0 << int(TemperaturePlot) << 0 << "";
        QTest::newRow("a middle mark stands for none") << 1 << 3 << 0 << int(PressurePlot) << 2 << "";
    }
    void draggedMark()
    {
        QFETCH(int, pin1);
        QFETCH(int, pin2);
        QFETCH(int, chosen);
        QFETCH(int, plot);
        QFETCH(int, mark);
        QFETCH(QString, id);
        QCOMPARE(FluidChartOutputs::oDraggedId(Rules.oPlan({pin1, pin2}, chosen), plot, unsigned(mark)), id);
    }
};

QTEST_APPLESS_MAIN(tst_fluid_output_rules)
#include "tst_fluid_output_rules.moc"
