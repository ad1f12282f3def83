// The output, pin-function and simulation rules of the Eskar window. Offline, on the window's
// tree built from the real catalogue: which settings the modes show and hide, the exclusive
// teach-input pin, the threshold marks of the output in the output combo, the detection range
// on the Signal chart and the editing ranges of the simulation values. Against the simulated
// sensor: values the rules change in the tree are never sent by themselves, and a written edit
// applies the rules to the tree.

#include "EskarBench.h"
#include "EskarTestSetup.h"
#include "morlix/Globals.h"
#include "plugins/IoLinkEskarfamily/EskarOutputRules.h"
#include "plugins/IoLinkEskarfamily/EskarThresholdUnits.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "propertybrowser/QtBoolPropertyManager.h"
#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/charts/PlotMarkerBase.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <QComboBox>
#include <QLoggingCategory>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItem>
#include <memory>

using CorvelSensorPlugin::Core::EskarOutputRules;
using CorvelSensorPlugin::Core::EskarThresholdUnits;
using CorvelSensorPlugin::Core::SensorWindow;
using Utils::ThresholdWindowWidget;

namespace {

enum Flag { AnalogOutput = 1, AnalogSimulation = 2, AnalogTeach = 4 };

const QStringList CoupledIds{"SensorOffsetCoupled",    "SensorDistanceCoupled", "ReferenceThicknessCoupled",
                             "SSC1SwitchPointCoupled", "ToleranceRangeCoupled", "SSC2SwitchPointCoupled",
                             "Characteristic",         "TEACHREFERENCEBUTTON"};
const QStringList SimulationIds{"TestA1",
                                "TestA2",
                                "SimulationDistanceValue",
                                "SimulationMeasurementValue",
                                "SimulationWarning",
                                "SimulationContamination",
                                "SimulationAmbient",
                                "SimulationFatalError",
                                "SimulationTemperatureError",
                                "SimulationTemperatureWarningHigh",
                                "SimulationTemperatureWarningLow",
                                "SimulationUndervoltage",
                                "SimulationShortCircuit"};
const QStringList AnalogSimulationIds{"SimulaionAnalogVoltage", "SimulaionAnalogCurrent", "SimulationAnalogOutput"};

QStringList without(QStringList ids, const QStringList& removed)
{
    for (const QString& id : removed)
        ids.removeAll(id);
    return ids;
}

QtProperty* treeProperty(const SensorWindow& window, const QString& id)
{
    return window.poFindSubProperty(window.data()->poRootProperty, id.toStdString());
}

bool shown(const SensorWindow& window, const QString& id)
{
    QtTreePropertyBrowser* browser = window.data()->poPropertyBrowser;
    QtProperty* found = treeProperty(window, id);
    if (!found)
        return false;
    for (QtBrowserItem* item : browser->items(found)) {
        if (browser->isItemVisible(item))
            return true;
    }
    return false;
}

// Values as the window's own code sets them: with the value handlers disconnected.
void vSetValues(SensorWindow& window, const QString& values)
{
    const CorvelSensorPlugin::Core::PropertyAccess tree(&window);
    window.enableTreeDataHandling(false);
    for (const QString& pair : values.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString id = pair.section(QLatin1Char('='), 0, 0);
        const double value = pair.section(QLatin1Char('='), 1).toDouble();
        QtProperty* found = treeProperty(window, id);
        QVERIFY2(found, qPrintable(id));
        const QVariant current = tree.oValue(found);
        if (!current.isValid() || current.type() == QVariant::String)
            QFAIL(qPrintable(id + QStringLiteral(" has no value")));
        tree.vSetValue(found, value);  // bool: not 0; int and enum item: the whole number given
    }
    window.enableTreeDataHandling(true);
}

int item(const SensorWindow& window, const char* id)
{
    return window.data()->poEnumManager->value(treeProperty(window, QLatin1String(id)));
}

double number(const SensorWindow& window, const char* id)
{
    return window.data()->poDoubleManager->value(treeProperty(window, QLatin1String(id)));
}

Utils::PlotMarkerBase* mark(const SensorWindow& window, int widget, int index)
{
    return window.poThresholdWidget(widget)->poMark(index);
}

bool markShown(const SensorWindow& window, int index)
{
    return !mark(window, 0, index)->isHidden();
}

// A window of a model with an analogue output, with or without taught analogue points.
class AnalogWindow : public SensorWindow
{
public:
    explicit AnalogWindow(bool analogTeach)
        : SensorWindow(EskarTest::eskarSensor())
    {
        m_oOptions.bAnalogOutput = true;
        m_oOptions.bAnalogTeach = analogTeach;
    }
};

// A window that applies the model options of the product name it is given.
class ModelWindow : public SensorWindow
{
public:
    ModelWindow()
        : SensorWindow(EskarTest::eskarSensor())
    {
    }
    void vIdentify(const QString& productName)
    {
        m_oProductName = productName;
        vApplySensorRanges();
    }
};

} // namespace

class TestEskarRules : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { EskarTest::vPrepareEskarTests(&prompts); }
    void init() { prompts.clear(); }

    // Which settings the modes and the model flags show and hide.
    void visibility_data()
    {
        QTest::addColumn<QString>("values");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QStringList>("before");  // shown before the rules run
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<QStringList>("hidden");

        const QStringList outputOne{"NONCA1", "NPNPNP1", "OnDelay1", "OffDelay1"};
        const QStringList outputTwo{"NONCA2", "NPNPNP2", "OnDelay2", "OffDelay2"};
        QTest::newRow("A1 switching output") << "PinFunctionA1=0" << 0 << QStringList()
                                             << outputOne + QStringList{"Output1Settings"} << QStringList{"InputMode1"};
        QTest::newRow("A1 input") << "PinFunctionA1=3" << 0 << QStringList() << QStringList{"InputMode1"} << outputOne;
        QTest::newRow("A1 off") << "PinFunctionA1=5" << 0 << QStringList() << QStringList()
                                << QStringList{"Output1Settings", "InputMode1"};
        QTest::newRow("A2 window") << "PinFunctionA2=1" << 0 << QStringList()
                                   << outputTwo + QStringList{"Output2Settings", "PinFunctionA2"}
                                   << QStringList{"InputMode2"};
        QTest::newRow("A2 teach input") << "PinFunctionA1=0;PinFunctionA2=4" << 0 << QStringList()
                                        << QStringList{"InputMode2", "Output2Settings"} << outputTwo;
        QTest::newRow("A2 off") << "PinFunctionA2=5" << 0 << QStringList() << QStringList()
                                << QStringList{"Output2Settings"};
        QTest::newRow("A2 carries the analogue output")
            << "PinFunctionA2=0" << int(AnalogOutput) << QStringList() << QStringList{"NONCA2", "OnDelay2"}
            << QStringList{"PinFunctionA2", "Output2Settings"};
        QTest::newRow("pin 3 input") << "PinFunctionA3=1" << 0 << QStringList()
                                     << QStringList{"InputMode3", "Output3Settings"} << QStringList();
        QTest::newRow("pin 3 other") << "PinFunctionA3=2" << 0 << QStringList() << QStringList()
                                     << QStringList{"InputMode3", "Output3Settings"};
        QTest::newRow("hysteresis") << "HysteresisMode1=0;HysteresisMode2=1" << 0 << QStringList()
                                    << QStringList{"HysteresisA2"} << QStringList{"HysteresisA1"};
        QTest::newRow("teach one point")
            << "TeachInMode1=0" << 0 << QStringList() << QStringList{"SwitchingThresholdA1"}
            << QStringList{"LowerThresholdA1", "UpperThresholdA1", "SSC1JumpDirection", "SSC1IntensitySwitchPoint"};
        QTest::newRow("teach window") << "TeachInMode2=2" << 0 << QStringList()
                                      << QStringList{"LowerThresholdA2", "UpperThresholdA2", "SwitchingThresholdA2"}
                                      << QStringList{"SSC2JumpDirection"};
        QTest::newRow("jump detection")
            << "TeachInMode2=3;SSC2JumpHeightMaxNoLimit=0;SSC2JumpHeightMinNoLimit=1" << 0 << QStringList()
            << QStringList{"SSC2JumpDirection", "SSC2CycleOffset", "SSC2JumpImpulse", "SwitchingThresholdA2",
                           "SSC2JumpHeightMaxNoLimit", "SSC2JumpHeightMinNoLimit", "SSC2JumpHeightMin"}
            << QStringList{"SSC2JumpHeightMax", "SSC2IntensitySwitchPoint", "LowerThresholdA2"};
        QTest::newRow("intensity")
            << "TeachInMode1=4" << 0 << QStringList()
            << QStringList{"SSC1IntensitySwitchPoint", "SSC1DistanceWindow", "SSC1IntensityWindow", "SwitchingThresholdA1"}
            << QStringList{"SSC1JumpDirection", "SSC1JumpHeightMin", "UpperThresholdA1"};
        QTest::newRow("no analogue output") << "" << 0 << QStringList{"AnalogMode"} << QStringList()
                                            << QStringList{"AnalogMode"};
        QTest::newRow("analogue teach")
            << "analogTeachMode=1" << int(AnalogOutput | AnalogTeach) << QStringList()
            << QStringList{"AnalogMode", "AnalogPointsDistance", "AnalogPointsTolerance", "ANALOGTEACHBUTTON1",
                           "ANALOGTEACHBUTTON2", "ANALOGTEACHBUTTON3"}
            << QStringList();
        QTest::newRow("analogue distance") << "analogTeachMode=0" << int(AnalogOutput) << QStringList()
                                           << QStringList{"AnalogMode", "AnalogPointsDistance"}
                                           << QStringList{"AnalogPointsTolerance"};
        QTest::newRow("analogue tolerance") << "analogTeachMode=1" << int(AnalogOutput) << QStringList()
                                            << QStringList{"AnalogMode", "AnalogPointsTolerance"}
                                            << QStringList{"AnalogPointsDistance"};
        QTest::newRow("coupled distance") << "SensorModeEffectiveReadOnly=2" << 0 << QStringList()
                                          << without(CoupledIds, {"SensorOffsetCoupled"})
                                          << QStringList{"SensorOffsetCoupled"};
        QTest::newRow("coupled thickness") << "SensorModeEffectiveReadOnly=3" << 0 << QStringList()
                                           << without(CoupledIds, {"SensorDistanceCoupled"})
                                           << QStringList{"SensorDistanceCoupled"};
        QTest::newRow("not coupled") << "SensorModeEffectiveReadOnly=1" << 0 << CoupledIds << QStringList()
                                     << CoupledIds;
        QTest::newRow("test mode off") << "TestMode=0" << int(AnalogOutput | AnalogSimulation)
                                       << SimulationIds + AnalogSimulationIds << QStringList()
                                       << SimulationIds + AnalogSimulationIds;
        QTest::newRow("test mode off, no analogue output")
            << "TestMode=0" << 0 << SimulationIds + AnalogSimulationIds << AnalogSimulationIds << SimulationIds;
        QTest::newRow("test mode on") << "TestMode=1;SimulationDistanceValue=0" << int(AnalogOutput | AnalogSimulation)
                                      << QStringList() << SimulationIds + AnalogSimulationIds << QStringList();
        QTest::newRow("test mode on, special distance")
            << "TestMode=1;SimulationDistanceValue=2" << 0 << QStringList()
            << without(SimulationIds, {"SimulationMeasurementValue"}) << QStringList{"SimulationMeasurementValue"};
        QTest::newRow("test mode on, analogue output not simulated")
            << "TestMode=1" << int(AnalogOutput) << AnalogSimulationIds << QStringList{"TestA1", "SimulationWarning"}
            << AnalogSimulationIds;
    }
    void visibility()
    {
        QFETCH(QString, values);
        QFETCH(int, flags);
        QFETCH(QStringList, before);
        QFETCH(QStringList, visible);
        QFETCH(QStringList, hidden);

        SensorWindow window(EskarTest::eskarSensor());
        vSetValues(window, values);
        for (const QString& id : before)
            window.vSetPropertyVisible(id, true);
        EskarOutputRules::Model model;
        model.bAnalogOutput = flags & AnalogOutput;
        model.bAnalogSimulation = flags & AnalogSimulation;
        model.bAnalogTeach = flags & AnalogTeach;
        EskarOutputRules::DetectionRange range;
        EskarOutputRules(&window).vUpdateOutputDependencies(model, &range);

        for (const QString& id : visible)
            QVERIFY2(shown(window, id), qPrintable(id + QStringLiteral(" hidden")));
        for (const QString& id : hidden) {
            QVERIFY2(treeProperty(window, id), qPrintable(id + QStringLiteral(" missing")));
            QVERIFY2(!shown(window, id), qPrintable(id + QStringLiteral(" shown")));
        }
        // Nothing the rules did reached the write path.
        QVERIFY(!window.poSendDelayTimer()->isActive());
    }

    // One pin at a time is the teach input: output 1 wins; the other pin is reset in the tree
    // and disabled until the first is changed.
    void teachInputIsExclusive_data()
    {
        QTest::addColumn<int>("pinOne");
        QTest::addColumn<int>("pinTwo");
        QTest::addColumn<int>("pinOneAfter");
        QTest::addColumn<int>("pinTwoAfter");
        QTest::addColumn<bool>("pinOneEnabled");
        QTest::addColumn<bool>("pinTwoEnabled");
        QTest::newRow("both") << 4 << 4 << 4 << 0 << true << false;
        QTest::newRow("first") << 4 << 1 << 4 << 0 << true << false;
        QTest::newRow("second") << 2 << 4 << 0 << 4 << false << true;
        QTest::newRow("neither") << 3 << 5 << 3 << 5 << true << true;
    }
    void teachInputIsExclusive()
    {
        QFETCH(int, pinOne);
        QFETCH(int, pinTwo);
        SensorWindow window(EskarTest::eskarSensor());
        // A previous run's disabled pin is enabled again when the reason has gone.
        vSetValues(window, QStringLiteral("PinFunctionA1=4;PinFunctionA2=0"));
        window.vUpdateOutputDependencies(QString());
        QVERIFY(!treeProperty(window, "PinFunctionA2")->isEnabled());

        vSetValues(window, QStringLiteral("PinFunctionA1=%1;PinFunctionA2=%2").arg(pinOne).arg(pinTwo));
        window.vUpdateOutputDependencies(QString());
        QTEST(item(window, "PinFunctionA1"), "pinOneAfter");
        QTEST(item(window, "PinFunctionA2"), "pinTwoAfter");
        QTEST(treeProperty(window, "PinFunctionA1")->isEnabled(), "pinOneEnabled");
        QTEST(treeProperty(window, "PinFunctionA2")->isEnabled(), "pinTwoEnabled");
        QVERIFY(!window.poSendDelayTimer()->isActive());
    }

    // The Distance chart shows the marks of the output the combo selects; the combo's index
    // reaches the rules through the combo itself, not through the slot's argument.
    void marksOfTheSelectedOutput()
    {
        SensorWindow window(EskarTest::eskarSensor());
        QComboBox* combo = window.outputCombo();
        QVERIFY(combo);
        vSetValues(window, QStringLiteral("TeachInMode1=2;SwitchingThresholdA1=500.7;LowerThresholdA1=600;"
                                          "UpperThresholdA1=20;HysteresisA1=5.9;HysteresisMode1=1;"
                                          "TeachInMode2=0;SwitchingThresholdA2=300;HysteresisA2=3.2"));
        combo->setCurrentIndex(0);
        window.vUpdateOutputDependencies(QString());

        using W = ThresholdWindowWidget;
        QVERIFY(markShown(window, W::MiddleMark));
        QCOMPARE(mark(window, 0, W::MiddleMark)->value(), 500.7);
        QCOMPARE(mark(window, 0, W::MiddleMark)->thickness(), 0u);  // the noise ends at 0
        QVERIFY(markShown(window, W::LowerMark) && markShown(window, W::UpperMark));
        QCOMPARE(mark(window, 0, W::LowerMark)->value(), 100.0);  // |500 - 600|
        QCOMPARE(mark(window, 0, W::UpperMark)->value(), 520.0);  // 500 + 20
        QCOMPARE(mark(window, 0, W::LowerMark)->thickness(), 5u);
        QCOMPARE(mark(window, 0, W::UpperMark)->thickness(), 5u);
        QVERIFY(!markShown(window, W::MiddleMark1));

        // Output 2: its own marks; the settings of output 1 stay shown.
        combo->setCurrentIndex(1);
        QVERIFY(markShown(window, W::MiddleMark));
        QCOMPARE(mark(window, 0, W::MiddleMark)->value(), 300.0);
        QCOMPARE(mark(window, 0, W::MiddleMark)->thickness(), 3u);
        QVERIFY(!markShown(window, W::LowerMark) && !markShown(window, W::UpperMark));
        QVERIFY(shown(window, QStringLiteral("LowerThresholdA1")));
        QVERIFY(shown(window, QStringLiteral("SwitchingThresholdA2")));

        // The slot's index is ignored.
        QMetaObject::invokeMethod(&window, "slotCurrentOutputChanged", Q_ARG(int, 5));
        QCOMPARE(mark(window, 0, W::MiddleMark)->value(), 300.0);
        QVERIFY(!markShown(window, W::LowerMark));

        // Pin 2 switched off: no mark for output 2.
        vSetValues(window, QStringLiteral("PinFunctionA2=5"));
        QMetaObject::invokeMethod(&window, "slotCurrentOutputChanged", Q_ARG(int, 0));
        QVERIFY(!markShown(window, W::MiddleMark));
        QVERIFY(!window.poSendDelayTimer()->isActive());
    }

    // Outside the coupled modes the marks can be dragged exactly while the read action is off.
    void marksFollowTheReadAction()
    {
        SensorWindow window(EskarTest::eskarSensor());
        QAction* read = window.form()->actionRead;
        Utils::PlotMarkerBase* middle = mark(window, 0, ThresholdWindowWidget::MiddleMark);
        read->setChecked(true);
        window.vUpdateOutputDependencies(QString());
        QVERIFY(!middle->bMovable());
        read->setChecked(false);
        window.vUpdateOutputDependencies(QString());
        QVERIFY(middle->bMovable());

        vSetValues(window, QStringLiteral("SensorMode=2"));
        read->setChecked(true);
        window.vUpdateOutputDependencies(QString());
        QVERIFY(middle->bMovable());
    }

    // A far value beyond the measuring range means "no limit": 30000; both values go to the
    // Signal chart's left and right marks and are kept as the accepted range.
    void detectionRange_data()
    {
        QTest::addColumn<double>("nearValue");
        QTest::addColumn<double>("farValue");
        QTest::addColumn<double>("farAfter");
        QTest::newRow("beyond the range") << 12.0 << 2000.0 << 30000.0;
        QTest::newRow("within the range") << 40.0 << 800.0 << 800.0;
        QTest::newRow("at the range's end") << 0.0 << 1010.0 << 1010.0;
    }
    void detectionRange()
    {
        QFETCH(double, nearValue);
        QFETCH(double, farValue);
        QFETCH(double, farAfter);
        SensorWindow window(EskarTest::eskarSensor());
        QCOMPARE(window.dMaximumRange(), 1010.0);
        vSetValues(window, QStringLiteral("DetectionRangeNear=%1;DetectionRangeFar=%2").arg(nearValue).arg(farValue));
        window.vUpdateOutputDependencies(QString());
        QCOMPARE(number(window, "DetectionRangeFar"), farAfter);
        QCOMPARE(window.dDetectionRangeNear(), nearValue);
        QCOMPARE(window.dDetectionRangeFar(), farAfter);
        QCOMPARE(mark(window, 1, ThresholdWindowWidget::LeftMark)->value(), nearValue);
        QCOMPARE(mark(window, 1, ThresholdWindowWidget::RightMark)->value(), farAfter);
        QVERIFY(!window.poSendDelayTimer()->isActive());
    }

    // A dragged mark offline: the lower and upper thresholds become distances from the truncated
    // switching threshold, values are clamped to the measuring range (50-1010 before a model is
    // known), a detection-range limit dragged across the other one is put back.
    void chartDrags_data()
    {
        QTest::addColumn<int>("widget");
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("dragged");
        QTest::addColumn<QString>("id");
        QTest::addColumn<double>("expected");
        QTest::addColumn<double>("markAfter");
        using W = ThresholdWindowWidget;
        QTest::newRow("upper") << 0 << int(W::UpperMark) << 120.0 << "UpperThresholdA1" << 20.0 << 120.0;
        QTest::newRow("lower") << 0 << int(W::LowerMark) << 90.5 << "LowerThresholdA1" << 9.5 << 90.5;
        QTest::newRow("middle clamped") << 0 << int(W::MiddleMark) << 2000.0 << "SwitchingThresholdA1" << 1010.0
                                        << 1010.0;
        QTest::newRow("near below far") << 1 << int(W::LeftMark) << 300.0 << "DetectionRangeNear" << 300.0 << 300.0;
        QTest::newRow("near not below trunc(far)")
            << 1 << int(W::LeftMark) << 500.0 << "DetectionRangeNear" << 40.0 << 40.0;
        QTest::newRow("far not above trunc(near)")
            << 1 << int(W::RightMark) << 40.0 << "DetectionRangeFar" << 500.4 << 500.4;
    }
    void chartDrags()
    {
        QFETCH(int, widget);
        QFETCH(int, index);
        QFETCH(double, dragged);
        QFETCH(QString, id);
        QFETCH(double, expected);
        QFETCH(double, markAfter);
        SensorWindow window(EskarTest::eskarSensor());
        vSetValues(window, QStringLiteral("TeachInMode1=2;SwitchingThresholdA1=100.7;LowerThresholdA1=5;"
                                          "UpperThresholdA1=5;DetectionRangeNear=40;DetectionRangeFar=500.4"));
        window.vUpdateOutputDependencies(QString());
        emit window.poThresholdWidget(widget)->emitValueChanged(unsigned(index), dragged);
        QCOMPARE(number(window, id.toLatin1().constData()), expected);
        QCOMPARE(mark(window, widget, index)->value(), markAfter);
    }

    // The analogue teach points: which of them the model and the teach mode show, their ranges
    // and the Distance chart's scale (the 0 V to 10 V distances, or the whole measuring range).
    void analogPoints_data()
    {
        QTest::addColumn<bool>("analogTeach");
        QTest::addColumn<int>("teachMode");
        QTest::addColumn<QStringList>("shownIds");
        QTest::addColumn<double>("scaleMaximum");
        const QStringList all{"AnalogPointsDistance", "AnalogPointsTolerance", "ANALOGTEACHBUTTON3",
                              "ANALOGTEACHBUTTON2", "ANALOGTEACHBUTTON1"};
        QTest::newRow("taught points") << true << 1 << all << 600.0;
        QTest::newRow("distance mode")
            << false << 0 << QStringList{"AnalogPointsDistance", "ANALOGTEACHBUTTON2", "ANALOGTEACHBUTTON1"} << 600.0;
        QTest::newRow("tolerance mode") << false << 1 << QStringList{"AnalogPointsTolerance", "ANALOGTEACHBUTTON3"}
                                        << 1010.0;
    }
    void analogPoints()
    {
        QFETCH(bool, analogTeach);
        QFETCH(int, teachMode);
        QFETCH(QStringList, shownIds);
        QFETCH(double, scaleMaximum);
        AnalogWindow window(analogTeach);
        vSetValues(window, QStringLiteral("analogTeachMode=%1;analog0V=100;analog10V=600;analog5V=2000").arg(teachMode));
        window.vUpdateAnalogPoints();
        for (const char* id : {"AnalogPointsDistance", "AnalogPointsTolerance", "ANALOGTEACHBUTTON3",
                               "ANALOGTEACHBUTTON2", "ANALOGTEACHBUTTON1"})
            QVERIFY2(shown(window, QLatin1String(id)) == shownIds.contains(QLatin1String(id)), id);
        QCOMPARE(window.chart()->getYLeftMax(0), scaleMaximum);
        // The points stay within the measuring range (50-1010 before a model is known).
        if (analogTeach || teachMode != 0)
            QCOMPARE(number(window, "analog5V"), 1010.0);
        QVERIFY(!window.poSendDelayTimer()->isActive());
    }

    // The simulation values get their ranges, which clamp what lies outside, without a send.
    void simulationRanges()
    {
        SensorWindow window(EskarTest::eskarSensor());
        const CorvelSensorPlugin::Core::SensorWindowData* d = window.data();
        window.enableTreeDataHandling(false);
        for (const char* id : {"SimulationMeasurementValue", "SimulaionAnalogCurrent", "SimulaionAnalogVoltage"})
            d->poDoubleManager->setRange(treeProperty(window, QLatin1String(id)), -100.0, 10001.0);
        window.enableTreeDataHandling(true);
        vSetValues(window, QStringLiteral("SimulationMeasurementValue=2000;SimulaionAnalogCurrent=15;"
                                          "SimulaionAnalogVoltage=1"));
        // As its callers do: with the value handlers disconnected.
        window.enableTreeDataHandling(false);
        window.vUpdateSimulationSettings(true);
        window.enableTreeDataHandling(true);
        QCOMPARE(number(window, "SimulationMeasurementValue"), 1010.0);
        QCOMPARE(d->poDoubleManager->minimum(treeProperty(window, "SimulationMeasurementValue")), 50.0);
        QCOMPARE(number(window, "SimulaionAnalogCurrent"), 10.0);
        QCOMPARE(number(window, "SimulaionAnalogVoltage"), 3.5);
        QCOMPARE(d->poDoubleManager->maximum(treeProperty(window, "SimulaionAnalogVoltage")), 21.1);
        QVERIFY(!window.poSendDelayTimer()->isActive());
    }

    // Offline, an edit applies the rules at once; the edit itself still goes to the send delay,
    // and the value handlers stay connected once (the next edit is taken as well).
    void offlineEditsApplyTheRules()
    {
        SensorWindow window(EskarTest::eskarSensor());
        QVERIFY(!window.isOnline());
        const CorvelSensorPlugin::Core::SensorWindowData* d = window.data();
        QVERIFY(!shown(window, QStringLiteral("TestA1")));
        d->poEnumManager->setValue(treeProperty(window, "TestMode"), 1);
        QVERIFY(shown(window, QStringLiteral("TestA1")));
        QVERIFY(shown(window, QStringLiteral("SimulationShortCircuit")));
        QVERIFY(window.poSendDelayTimer()->isActive());
        // The delay is counted by the session's own timer.
        QVERIFY(dynamic_cast<CorvelSensorPlugin::Core::DeviceSession*>(window.poSendDelayTimer()->parent()));
        window.poSendDelayTimer()->stop();

        d->poEnumManager->setValue(treeProperty(window, "PinFunctionA1"), 4);
        QCOMPARE(item(window, "PinFunctionA2"), 0);
        QVERIFY(!treeProperty(window, "PinFunctionA2")->isEnabled());
        QVERIFY(shown(window, QStringLiteral("InputMode1")));
        QVERIFY(window.poSendDelayTimer()->isActive());
        QCOMPARE(d->poCurrentProperty, treeProperty(window, "PinFunctionA1"));

        d->poEnumManager->setValue(treeProperty(window, "TestMode"), 0);
        QVERIFY(!shown(window, QStringLiteral("TestA1")));
        QCOMPARE(d->poCurrentProperty, treeProperty(window, "TestMode"));
    }

    // Connected to the simulated sensor: the sensor reports both pins as teach input and the test
    // mode on. The rules reset pin 2 in the tree only (no write frame); pin 2 carries the
    // analogue output of this model. A written edit of the test mode hides the simulation.
    void rulesAgainstTheSensor()
    {
        EskarTest::Bench bench;
        QVERIFY(bench.bStart());
        SensorWindow& window = *bench.window;
        // The sensor's values at the addresses the catalogue gives.
        const auto field = [&window](const char* id, int part) {
            return window.addressMap().value(QLatin1String(id)).section(QLatin1Char(';'), part, part).toInt();
        };
        const auto set = [&](const char* id, const char* hex) {
            return bench.bCommand(QStringLiteral("set %1 %2 %3").arg(field(id, 0)).arg(field(id, 1)).arg(hex).toLatin1());
        };
        const auto writeFrame = [&](const char* id, int value) {
            return QStringLiteral("06 24 %1 %2 %3 %4")
                .arg(field(id, 0) & 0xFF, 2, 16, QLatin1Char('0'))
                .arg(field(id, 0) >> 8, 2, 16, QLatin1Char('0'))
                .arg(field(id, 1), 2, 16, QLatin1Char('0'))
                .arg(value, 2, 16, QLatin1Char('0'))
                .toUpper();
        };
        QVERIFY(bench.bCommand("set 18 0 45 53 4C 20 33 31 30 2D 4D 31 32"));  // "ESL 310-M12"
        QVERIFY(set("PinFunctionA1", "04") && set("PinFunctionA2", "04") && set("TestMode", "01"));
        bench.vConnect();
        QVERIFY(window.isOnline());
        QTRY_VERIFY_WITH_TIMEOUT(!window.bConnectPhase() && !window.isBusy(), 15000);
        QVERIFY2(prompts.isEmpty(), qPrintable(prompts.join('|')));
        QVERIFY(window.oModelOptions().bAnalogOutput);

        QCOMPARE(item(window, "TestMode"), 1);
        QVERIFY(shown(window, QStringLiteral("TestA1")));
        QVERIFY(!shown(window, QStringLiteral("SimulaionAnalogCurrent")));  // not simulated by this model
        QCOMPARE(item(window, "PinFunctionA1"), 4);
        QCOMPARE(item(window, "PinFunctionA2"), 0);
        QVERIFY(!treeProperty(window, "PinFunctionA2")->isEnabled());
        QVERIFY(!shown(window, QStringLiteral("PinFunctionA2")));
        QVERIFY(!shown(window, QStringLiteral("Output2Settings")));
        QVERIFY(shown(window, QStringLiteral("AnalogMode")));
        QCOMPARE(bench.writes(), QStringList());

        window.data()->poEnumManager->setValue(treeProperty(window, "TestMode"), 0);
        QTRY_COMPARE(bench.writes(), QStringList{writeFrame("TestMode", 0)});
        QTRY_VERIFY(!shown(window, QStringLiteral("TestA1")));

        window.data()->poEnumManager->setValue(treeProperty(window, "PinFunctionA1"), 1);
        QTRY_COMPARE(bench.writes().size(), 2);
        QCOMPARE(bench.writes().last(), writeFrame("PinFunctionA1", 1));
        QTRY_VERIFY(treeProperty(window, "PinFunctionA2")->isEnabled());
        QVERIFY(shown(window, QStringLiteral("NONCA1")));
        QTRY_VERIFY(!window.isBusy());
        QCOMPARE(bench.writes().size(), 2);
        QVERIFY2(prompts.isEmpty(), qPrintable(prompts.join('|')));
    }

    // The unit text at the end of a threshold's name follows the window's unit; a name without
    // one keeps all of its text.
    void thresholdUnits_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("renamed");
        QTest::newRow("kept") << "Switching threshold (mm)" << "Switching threshold (mm)";
        QTest::newRow("other unit") << "Schaltschwelle (cm)" << "Schaltschwelle (mm)";
        QTest::newRow("no unit") << "Hysteresis" << "Hysteresis (mm)";
        QTest::newRow("brackets inside") << "Lower (A1) threshold" << "Lower (A1) threshold (mm)";
        QTest::newRow("short") << "(in)" << "(in) (mm)";
        QTest::newRow("empty") << "" << " (mm)";
    }
    void thresholdUnits()
    {
        QFETCH(QString, name);
        QFETCH(QString, renamed);
        QCOMPARE(EskarThresholdUnits::oRenamed(name, QStringLiteral(" (mm)")), renamed);
    }

    // The eight threshold and hysteresis names of the tree get the unit, no other name, and no
    // value changes or goes out; a language change renews them.
    void thresholdUnitsOfTheTree()
    {
        SensorWindow window(EskarTest::eskarSensor());
        QCOMPARE(EskarThresholdUnits::oIds().size(), 8);
        for (const QString& id : EskarThresholdUnits::oIds())
            treeProperty(window, id)->setPropertyName(id + QStringLiteral(" (in)"));
        QtProperty* near = treeProperty(window, "DetectionRangeNear");
        near->setPropertyName(QStringLiteral("Near (in)"));
        const double value = number(window, "HysteresisA1");
        window.vUpdateThresholdUnits();
        for (const QString& id : EskarThresholdUnits::oIds())
            QCOMPARE(treeProperty(window, id)->propertyName(), id + QStringLiteral(" (mm)"));
        QCOMPARE(near->propertyName(), QStringLiteral("Near (in)"));
        QCOMPARE(number(window, "HysteresisA1"), value);
        QVERIFY(!window.poSendDelayTimer()->isActive());

        QtProperty* hysteresis = treeProperty(window, "HysteresisA2");
        const std::string before = Morlix::Globals::getLanguage();
        Morlix::Globals::setLanguage("de");
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&window, &change);
        QCOMPARE(hysteresis->propertyName(), QStringLiteral("Hysterese (mm)"));
        Morlix::Globals::setLanguage(before);
        QCoreApplication::sendEvent(&window, &change);
        QCOMPARE(hysteresis->propertyName(), QStringLiteral("Hysteresis (mm)"));
        QVERIFY(!window.poSendDelayTimer()->isActive());
    }

    // The Bluetooth entry of the model options: the model that keeps Bluetooth off shows entry
    // 0 and hides it, without sending; a model identified after it keeps the value it has.
    void bluetoothOfTheModel_data()
    {
        QTest::addColumn<QStringList>("models");  // identified in this order
        QTest::addColumn<int>("entry");           // "Bluetooth" after the last one (set to 1 before)
        QTest::addColumn<int>("visible");         // -1: as the models before left it
        QTest::addColumn<bool>("written");        // written by a write-all
        QTest::newRow("off by model") << QStringList{"ESC 190-M12"} << 0 << 0 << false;
        QTest::newRow("with Bluetooth") << QStringList{"ESC 140-M08"} << 1 << 1 << true;
        QTest::newRow("without display") << QStringList{"ESL 350-M12"} << 1 << 0 << false;
        QTest::newRow("off, then with Bluetooth") << QStringList{"ESC 190-M12", "ESC 140-M08"} << 1 << -1 << true;
        QTest::newRow("with, then off") << QStringList{"ESC 140-M08", "ESC 190-M12"} << 0 << 0 << false;
    }
    void bluetoothOfTheModel()
    {
        QFETCH(QStringList, models);
        QFETCH(int, entry);
        QFETCH(int, visible);
        QFETCH(bool, written);
        ModelWindow window;
        QtProperty* bluetooth = treeProperty(window, "Bluetooth");
        QVERIFY(bluetooth);
        for (const QString& model : models) {
            vSetValues(window, QStringLiteral("Bluetooth=1"));
            window.vIdentify(model);
        }
        QCOMPARE(window.oModelOptions().bBluetoothEntry0, entry == 0);
        QCOMPARE(item(window, "Bluetooth"), entry);
        if (visible >= 0)
            QCOMPARE(shown(window, QStringLiteral("Bluetooth")), visible == 1);
        QCOMPARE(window.oModelOptions().bBluetooth, written);
        QVERIFY(!window.poSendDelayTimer()->isActive());
    }

    // The toolbar's read against the simulated sensor: live data pauses for the read and comes
    // back, the window is in write mode afterwards, and the sensor number that names the model
    // without Bluetooth hides it.
    void readActionOfTheToolbar_data()
    {
        QTest::addColumn<QString>("sensorNumber");
        QTest::addColumn<bool>("bluetoothShown");
        QTest::newRow("Lorvex") << "Lorvex" << false;
        QTest::newRow("other") << "Lorvex2" << true;
    }
    void readActionOfTheToolbar()
    {
        QFETCH(QString, sensorNumber);
        QFETCH(bool, bluetoothShown);
        EskarTest::Bench bench;
        const QString hex = QString::fromLatin1(sensorNumber.toLatin1().toHex(' ')).toUpper();
        QVERIFY(bench.bStart({QStringLiteral("set 19 0 %1").arg(hex)}));
        bench.vConnect();
        SensorWindow& window = *bench.window;
        QVERIFY(window.isOnline());
        QTRY_VERIFY_WITH_TIMEOUT(!window.bConnectPhase() && !window.isBusy(), 15000);
        QVERIFY(shown(window, QStringLiteral("Bluetooth")));
        QAction* write = window.form()->actionWritePermanent;
        QAction* live = window.form()->actionEnable_live_data;
        write->setChecked(false);
        QVERIFY(bench.bCommand("set 108 0 00 03 0D 40"));

        window.form()->actionRead->trigger();
        QCOMPARE(bench.doubleValue("SwitchingThresholdA1"), 200.0);
        QVERIFY(!window.form()->actionRead->isChecked());
        QVERIFY(write->isChecked());
        QVERIFY(live->isChecked());
        QCOMPARE(shown(window, QStringLiteral("Bluetooth")), bluetoothShown);
        const QString poll = QStringLiteral("RX 02 70 22 OK");
        const int polls = bench.process.oLines(poll).size();
        QTRY_VERIFY(bench.process.oLines(poll).size() > polls + 2);
        QCOMPARE(bench.writes(), QStringList());
        QVERIFY2(prompts.isEmpty(), qPrintable(prompts.join('|')));
    }

private:
    QStringList prompts;
};

QTEST_MAIN(TestEskarRules)
#include "tst_eskar_rules.moc"
