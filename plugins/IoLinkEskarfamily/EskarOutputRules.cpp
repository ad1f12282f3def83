#include "plugins/IoLinkEskarfamily/EskarOutputRules.h"

#include "plugins/IoLinkEskarfamily/EskarSimulationSettings.h"
#include "plugins/framework/chartwindow/ChartSensorWindow.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "plugins/framework/chartwindow/ChartMarks.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"

#include <QAction>
#include <QComboBox>
#include <QStringList>
#include <cmath>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// The ids of output 2 are those of output 1 with the digit 1 replaced by 2.
QString oId(const char* pattern, int output)
{
    return QString::fromLatin1(pattern).arg(output);
}

QStringList oIds(std::initializer_list<const char*> patterns, int output)
{
    QStringList ids;
    for (const char* pattern : patterns)
        ids << oId(pattern, output);
    return ids;
}

bool bCoupledMode(int sensorMode)
{
    return sensorMode == 2 || sensorMode == 3;
}

constexpr int TeachInputItem = 4;  // the pin function that one pin at a time may have

} // namespace

EskarOutputRules::EskarOutputRules(ChartSensorWindow* window)
    : m_poWindow(window)
    , m_oTree(window)
{
}

void EskarOutputRules::vUpdateOutputDependencies(const Model& model, DetectionRange* range)
{
    TreeHandlingGuard quiet(m_poWindow);
    const QComboBox* combo = m_poWindow->outputCombo();
    const int shown = combo ? combo->currentIndex() : 0;
    ChartMarks::vHideAll(m_poWindow->poThresholdWidget(0));

    // One pin at a time can be the teach input.
    const QString pinOne = QStringLiteral("PinFunctionA1");
    const QString pinTwo = QStringLiteral("PinFunctionA2");
    m_oTree.vEnable(pinOne, true);
    m_oTree.vEnable(pinTwo, true);
    if (m_oTree.nValue(pinOne) == TeachInputItem) {
        m_oTree.vSetItem(pinTwo, 0);
        m_oTree.vEnable(pinTwo, false);
    }
    if (m_oTree.nValue(pinTwo) == TeachInputItem) {
        m_oTree.vSetItem(pinOne, 0);
        m_oTree.vEnable(pinOne, false);
    }

    vSwitchingOutput(1, shown == 0);
    vPinFunctionOne();
    vSwitchingOutput(2, shown == 1);
    vPinFunctionTwo(model, shown == 1);
    vPinThree();

    EskarSimulationSettings(m_poWindow).vUpdate(m_oTree.nValue(QStringLiteral("TestMode"), 0) != 0, model);
    vAnalogOutput(model);

    // The coupled modes keep the marks' mode as it is.
    if (!bCoupledMode(m_oTree.nValue(QStringLiteral("SensorMode")))) {
        if (Utils::ThresholdWindowWidgetUniversal* marks = m_poWindow->poThresholdWidget(0))
            marks->setReadOnly(m_poWindow->form()->actionRead->isChecked());
    }

    vApplyDetectionRange(model.dMaximumRange, range);
    vUpdateSensorModeCoupling();
}

void EskarOutputRules::vSwitchingOutput(int output, bool drawMarks)
{
    const QString hysteresis = oId("HysteresisA%1", output);
    const QString switching = oId("SwitchingThresholdA%1", output);
    m_oTree.vShow(hysteresis, m_oTree.nValue(oId("HysteresisMode%1", output)) > 0);

    m_oTree.vShow(QStringList{oId("LowerThresholdA%1", output), oId("UpperThresholdA%1", output), switching}, false);
    m_oTree.vShow(oIds({"SSC%1JumpHeightMin", "SSC%1JumpHeightMax", "SSC%1JumpHeightMinNoLimit",
                        "SSC%1JumpHeightMaxNoLimit", "SSC%1JumpDirection", "SSC%1CycleOffset", "SSC%1JumpImpulse",
                        "SSC%1IntensitySwitchPoint", "SSC%1DistanceWindow", "SSC%1IntensityWindow"},
                       output),
                  false);
    if (output == 1) {
        // Output 2's pin settings belong to its pin-function rule.
        m_oTree.vShow(QStringLiteral("Output1Settings"), true);
        m_oTree.vShow(QStringList{"NONCA1", "NPNPNP1", "OnDelay1", "OffDelay1", "InputMode1"}, false);
    }

    Utils::ThresholdWindowWidgetUniversal* marks = drawMarks ? m_poWindow->poThresholdWidget(0) : nullptr;
    const double threshold = m_oTree.dValue(switching);
    const int noise = int(m_oTree.dValue(hysteresis));  // cut toward zero
    switch (m_oTree.nValue(oId("TeachInMode%1", output))) {
    case 0:
    case 1:
        m_oTree.vShow(switching, true);
        if (marks) {
            marks->showMiddleMark(true);
            marks->setMiddleMark(threshold);
            marks->setNoiseMiddleMark(noise, true);
        }
        break;
    case 2: {
        // The lower and upper thresholds are offsets below and above the switching threshold.
        m_oTree.vShow(QStringList{oId("LowerThresholdA%1", output), oId("UpperThresholdA%1", output), switching},
                      true);
        if (!marks)
            break;
        const int whole = int(threshold);
        const double lower = std::fabs(whole - m_oTree.dValue(oId("LowerThresholdA%1", output)));
        const double upper = whole + m_oTree.dValue(oId("UpperThresholdA%1", output));
        marks->showMiddleMark(true);
        marks->setMiddleMark(threshold);
        marks->setNoiseMiddleMark(noise, true);
        ChartSensorWindow::vShowWindowMarks(marks, lower, upper);
        marks->setNoise(noise, -1, false);
        marks->setNoiseOrientation(true, false, false);
        marks->setNoiseMiddleMark(0, true);
        break;
    }
    case 3: {
        m_oTree.vShow(oIds({"SSC%1JumpDirection", "SSC%1CycleOffset", "SSC%1JumpImpulse", "SSC%1JumpHeightMaxNoLimit",
                            "SSC%1JumpHeightMinNoLimit"},
                           output),
                      true);
        m_oTree.vShow(switching, true);
        if (m_oTree.nValue(oId("SSC%1JumpHeightMaxNoLimit", output)) > 0)
            m_oTree.vShow(oId("SSC%1JumpHeightMax", output), true);
        if (m_oTree.nValue(oId("SSC%1JumpHeightMinNoLimit", output)) > 0)
            m_oTree.vShow(oId("SSC%1JumpHeightMin", output), true);
        break;
    }
    case 4:
        m_oTree.vShow(oIds({"SSC%1IntensitySwitchPoint", "SSC%1DistanceWindow", "SSC%1IntensityWindow"}, output),
                      true);
        m_oTree.vShow(switching, true);
        break;
    default:
        break;
    }
}

void EskarOutputRules::vPinFunctionOne()
{
    switch (m_oTree.nValue(QStringLiteral("PinFunctionA1"))) {
    case 0:
    case 1:
    case 2:
        m_oTree.vShow(QStringList{"NONCA1", "NPNPNP1", "OnDelay1", "OffDelay1"}, true);
        break;
    case 3:
    case 4:
        m_oTree.vShow(QStringLiteral("InputMode1"), true);
        break;
    case 5:
        m_oTree.vShow(QStringLiteral("Output1Settings"), false);
        break;
    default:
        break;
    }
}

void EskarOutputRules::vPinFunctionTwo(const Model& model, bool marksOfOutputTwo)
{
    const int item = m_oTree.nValue(QStringLiteral("PinFunctionA2"));
    if (item < 0)
        return;
    if (item >= 5) {
        m_oTree.vShow(QStringLiteral("Output2Settings"), false);
        if (marksOfOutputTwo) {
            if (Utils::ThresholdWindowWidgetUniversal* marks = m_poWindow->poThresholdWidget(0))
                marks->showMiddleMark(false);
        }
        return;
    }
    // With an analogue output, pin 2 carries it.
    m_oTree.vShow(QStringList{"Output2Settings", "PinFunctionA2"}, !model.bAnalogOutput);
    m_oTree.vShow(QStringList{"NONCA2", "NPNPNP2", "OnDelay2", "OffDelay2", "InputMode2"}, false);
    switch (item) {
    case 0:
        m_oTree.vShow(QStringList{"NONCA2", "NPNPNP2"}, true);
        if (!bCoupledMode(m_oTree.nValue(QStringLiteral("SensorMode"))))
            m_oTree.vShow(QStringLiteral("SwitchingThresholdA2"), true);
        m_oTree.vShow(QStringList{"OnDelay2", "OffDelay2"}, true);
        break;
    case 1:
    case 2:
        m_oTree.vShow(QStringList{"NONCA2", "NPNPNP2", "OnDelay2", "OffDelay2"}, true);
        break;
    case 3:
    case 4:
        m_oTree.vShow(QStringLiteral("InputMode2"), true);
        break;
    default:
        break;
    }
}

void EskarOutputRules::vPinThree()
{
    const int item = m_oTree.nValue(QStringLiteral("PinFunctionA3"));
    if (item >= 0)
        m_oTree.vShow(QStringList{"InputMode3", "Output3Settings"}, item <= 1);
}

void EskarOutputRules::vAnalogOutput(const Model& model)
{
    if (!model.bAnalogOutput) {
        m_oTree.vShow(QStringLiteral("AnalogMode"), false);
        return;
    }
    if (model.bAnalogTeach) {
        m_oTree.vShow(QStringList{"AnalogMode", "AnalogPointsDistance", "AnalogPointsTolerance", "ANALOGTEACHBUTTON3",
                                  "ANALOGTEACHBUTTON2", "ANALOGTEACHBUTTON1"},
                      true);
        return;
    }
    m_oTree.vShow(QStringLiteral("AnalogMode"), true);
    m_oTree.vShow(QStringList{"AnalogPointsDistance", "AnalogPointsTolerance"}, false);
    const int mode = m_oTree.nValue(QStringLiteral("analogTeachMode"));
    if (mode == 0)
        m_oTree.vShow(QStringLiteral("AnalogPointsDistance"), true);
    else if (mode > 0)
        m_oTree.vShow(QStringLiteral("AnalogPointsTolerance"), true);
}

void EskarOutputRules::vUpdateSensorModeCoupling()
{
    TreeHandlingGuard quiet(m_poWindow);
    const QStringList shared{"ReferenceThicknessCoupled", "SSC1SwitchPointCoupled", "ToleranceRangeCoupled",
                             "SSC2SwitchPointCoupled", "Characteristic", "TEACHREFERENCEBUTTON"};
    m_oTree.vShow(QStringList{"SensorOffsetCoupled", "SensorDistanceCoupled"} + shared, false);
    const int mode = m_oTree.nValue(QStringLiteral("SensorModeEffectiveReadOnly"));
    if (bCoupledMode(mode)) {
        m_oTree.vShow(mode == 2 ? QStringLiteral("SensorDistanceCoupled") : QStringLiteral("SensorOffsetCoupled"), true);
        m_oTree.vShow(shared, true);
    }
}

void EskarOutputRules::vApplyDetectionRange(double maximumRange, DetectionRange* range)
{
    TreeHandlingGuard quiet(m_poWindow);
    const QString nearId = QStringLiteral("DetectionRangeNear");
    const QString farId = QStringLiteral("DetectionRangeFar");
    if (m_oTree.bHas(farId) && m_oTree.dValue(farId) > maximumRange)
        m_oTree.vSetDouble(farId, NoFarLimit);
    range->dNear = m_oTree.dValue(nearId, range->dNear);
    range->dFar = m_oTree.dValue(farId, range->dFar);
    if (Utils::ThresholdWindowWidgetUniversal* marks = m_poWindow->poThresholdWidget(1)) {
        marks->setLeftMark(0, range->dNear);
        marks->setRightMark(0, range->dFar);
    }
}

} // namespace Core
} // namespace CorvelSensorPlugin
