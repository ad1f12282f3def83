// Adrel1's window: the rules between its entries, the chart's marks and the settings files.
#include "SensorWindow.h"
#include "Adrel1WindowParts.h"

#include "plugins/IoLinkAdrel1family/protocol/Adrel1Firmware.h"
#include "plugins/IoLinkAdrel1family/protocol/Adrel1ProductPage.h"
#include "plugins/framework/session/SessionWork.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/chartwindow/ChartSensorCatalogue.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/iolink/IoLinkDeviceCommand.h"
#include "plugins/framework/iolink/IoLinkOutputByte.h"
#include "plugins/framework/iolink/IoLinkStatusRows.h"
#include "plugins/framework/iolink/IoLinkValueBit.h"
#include "propertybrowser/QtProperty.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/charts/variants/GenericChartMultiBase.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"
#include "utils/platform/WebAddress.h"
#include "utils/thresholds/ThresholdMultiManager.h"

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QDockWidget>
#include <QEvent>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidgetItem>
#include <cmath>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

constexpr double SignalMax = 9999.0;
constexpr double MiddleMin = 50.0;
const char* const SimulationIds[] = {"SimulationTestA1",         "SimulationTestA2",
                                     "SimulationWarning",        "SimulationFatalError",
                                     "SimulationUndervoltage",   "SimulationShortCircuit",
                                     "SimulationContamination",  "SimulationTemperatureError",
                                     "SimulationTemperatureWarningHigh", "SimulationTemperatureWarningLow",
                                     "SimulationPowerFault"};

} // namespace

// ---------------------------------------------------------------------------------------------
// Dependencies

void SensorWindow::vUpdateParameterDependencies()
{
    if (!curves())
        return;
    TreeHandlingGuard quiet(this);
    m_bSsc1Active = false;
    m_bSsc2Active = false;
    Utils::Charts::GenericChartMultiBase* chart = curves()->chart();
    const QColor none(0, 188, 0, 0);
    for (int curve : {2, 1})
        chart->setPlotColor(0, curve, none, false, none, 1);
    Utils::ThresholdWindowWidgetGeneric* marks = poThresholdWidget(0);
    marks->showLowerMark(false);
    marks->showUpperMark(false);
    marks->showMiddleMark(false);
    marks->showMiddleMark1(false);

    const PropertyAccess tree(this);
    vSetPropertyVisible(QStringLiteral("EmittingPowerNewCustm"),
                        m_bNewEmittingPower && tree.nValue(QStringLiteral("EmittingPowerNew"), 0) == 3);
    const int selected = outputCombo() ? outputCombo()->currentIndex() + 1 : 1;
    vApplyOutputRules(1, selected);
    vApplyOutputRules(2, selected);
    if (tree.bHas(QStringLiteral("TestMode"))) {
        vShowTestItems(tree.nValue(QStringLiteral("TestMode"), 0) != 0);
        if (form()->actionRead->isChecked())
            marks->setReadOnly(true);
    }
    chart->vDoReplot(true);
}

void SensorWindow::vApplyOutputRules(int output, int selected)
{
    const PropertyAccess tree(this);
    static const char* const OutputIds[] = {
        "HysteresisA%1", "SwitchingThresholdA%1", "NONCA%1", "NPNPNP%1", "Impulse%1", "OnDelay%1", "OffDelay%1",
        "InputMode%1", "LowerThresholdA%1", "UpperThresholdA%1", "TEACHBUTTON%1", "TEACHBUTTON%12", "TEACHBUTTON%13",
        "SSC%1JumpHeightMin", "SSC%1MaximumRecordedSignalJumpReadOnly", "SSC%1JumpDirection", "SSC%1CycleOffset",
        "SSC%1JumpTimeOffset", "SSC%1JumpImpulse", "SCC%1TEACHBUTTONSIGNALJUMP", "SSC%1DynamicReadjustmentStorage",
        "SSC%1DynamicReadjustmentTime", "SSC%1TeachProcent", "SSC%1DynamicTeachDuration"};
    const auto show = [&](std::initializer_list<const char*> ids, bool visible) {
        for (const char* id : ids)
            vSetPropertyVisible(numbered(id, output), visible);
    };
    if (!(output == 2 && (m_bAnalogOutput || m_bFileAnalog)))
        vSetPropertyVisible(numbered("Output%1Settings", output), true);
    for (const char* id : OutputIds)
        vSetPropertyVisible(numbered(id, output), false);

    const bool drawn = output == selected;
    Utils::ThresholdWindowWidgetGeneric* marks = poThresholdWidget(0);
    const double s = tree.dValue(numbered("SwitchingThresholdA%1", output));
    const auto middle = [&]() {
        if (!drawn)
            return;
        marks->showMiddleMark(true);
        marks->setMiddleMark(s);
    };
    switch (tree.nValue(numbered("TeachInMode%1", output), -1)) {
    case 6:
        show({"SwitchingThresholdA%1", "LowerThresholdA%1", "UpperThresholdA%1", "TEACHBUTTON%1", "HysteresisA%1"}, true);
        if (drawn) {
            middle();
            const double lower = s - tree.dValue(numbered("LowerThresholdA%1", output));
            const double upper = s + tree.dValue(numbered("UpperThresholdA%1", output));
            vShowWindowMarks(static_cast<Utils::ThresholdWindowWidget*>(marks), lower, upper);
            if (output == 2)
                marks->setNoiseMiddleMark(0, true);
        }
        break;
    case 5:
        show({"SwitchingThresholdA%1", "TEACHBUTTON%1", "HysteresisA%1"}, true);
        middle();
        break;
    case 4:
        show({"SSC%1DynamicTeachDuration", "SwitchingThresholdA%1", "HysteresisA%1", "TEACHBUTTON%12",
              "TEACHBUTTON%13"},
             true);
        middle();
        break;
    case 3:
        show({"SSC%1DynamicReadjustmentStorage", "SSC%1DynamicReadjustmentTime", "HysteresisA%1", "TEACHBUTTON%1",
              "SSC%1TeachProcent"},
             true);
        if (drawn) {
            const QColor red(255, 75, 75);
            curves()->chart()->setPlotColor(0, output, red, false, red, 1);
        }
        break;
    case 2:
    case 0:
        show({"SwitchingThresholdA%1", "HysteresisA%1", "TEACHBUTTON%1"}, true);
        middle();
        break;
    case 1:
        show({"SSC%1JumpHeightMin", "SSC%1MaximumRecordedSignalJumpReadOnly", "SSC%1JumpDirection", "SSC%1JumpImpulse",
              "SCC%1TEACHBUTTONSIGNALJUMP"},
             true);
        show({m_bNewEmittingPower ? "SSC%1JumpTimeOffset" : "SSC%1CycleOffset"}, true);
        (output == 1 ? m_bSsc1Active : m_bSsc2Active) = true;
        break;
    default:
        break;
    }
    switch (tree.nValue(numbered("PinFunctionA%1", output), -1)) {
    case 0:
        show({"NONCA%1", "NPNPNP%1", "OnDelay%1", "OffDelay%1", "Impulse%1"}, true);
        break;
    case 1:
    case 2:
        show({"NONCA%1", "NPNPNP%1"}, true);
        break;
    case 3:
        if (output == 2)
            show({"InputMode%1"}, true);
        break;
    case 4:
    case 5:
        if (output == 2)
            vSetPropertyVisible(QStringLiteral("Output2Settings"), false);
        break;
    default:
        break;
    }
}

void SensorWindow::vShowTestItems(bool on)
{
    const PropertyAccess tree(this);
    if (tree.bHas(QStringLiteral("SimulationDistanceValue"))) {
        vSetPropertyVisible(QStringLiteral("SimulationDistanceValue"), on);
        const bool measurement = on && tree.nValue(QStringLiteral("SimulationDistanceValue"), 0) == 1;
        vSetPropertyVisible(QStringLiteral("SimulationMeasurementValue"), measurement);
        if (measurement && m_nSignalValue != 0)
            tree.vSetDouble(QStringLiteral("SimulationMeasurementValue"), m_nSignalValue);
    }
    for (const char* id : SimulationIds)
        vSetPropertyVisible(QLatin1String(id), on);
    if (on)
        curves()->chart()->jumpToPlottingArea();
}

// ---------------------------------------------------------------------------------------------
// Chart marks

void SensorWindow::slotCurrentOutputChanged(int)
{
    vUpdateParameterDependencies();
}

void SensorWindow::vWriteChartThreshold(unsigned int chart, unsigned int type, double value)
{
    if (chart != 0)
        return;
    const int output = outputCombo()->currentIndex() + 1;
    const PropertyAccess tree(this);
    QtProperty* switching = tree.poProperty(numbered("SwitchingThresholdA%1", output));
    if (!switching)
        return;
    const double s = std::trunc(tree.dValue(switching->propertyId()));
    const double r = qMin(double(qRound(value)), SignalMax);
    QtProperty* target = nullptr;
    double stored = 0.0;
    int mark = -1;
    double placed = 0.0;
    switch (type) {
    case 1:
        target = tree.poProperty(numbered("UpperThresholdA%1", output));
        placed = qMax(r, 0.0);
        stored = std::fabs(placed - s);
        mark = 1;
        break;
    case 0:
        target = tree.poProperty(numbered("LowerThresholdA%1", output));
        placed = qMax(r, 0.0);
        stored = std::fabs(s - placed);
        mark = 0;
        break;
    case 2:
        target = switching;
        placed = qMax(r, MiddleMin);
        stored = placed;
        mark = 2;
        break;
    default:
        return;
    }
    if (!target)
        return;
    // The threshold model follows; the window moves the lower and upper lines, the middle one
    // stays where it was dropped.
    if (mark == 2)
        thresholdManager()->setMiddle(unsigned(output - 1), 0, placed);
    else
        vPlaceDraggedMark(0, output, mark, placed);
    DragScope drag(this);
    vWriteDraggedValue(target, stored);
}

// ---------------------------------------------------------------------------------------------
// Settings files

ChartSettingsFile::Profile SensorWindow::oSettingsProfile()
{
    ChartSettingsFile::Profile profile = UltrasonicWindow::oSettingsProfile();
    profile.oCharts = {{QStringLiteral("chartdata"), 0}};  // the samples of the three curves
    profile.fRootAttributes = [this]() {
        return QVector<QPair<QString, QString>>{
            {QStringLiteral("FW"), m_bNewEmittingPower ? QStringLiteral("1") : QStringLiteral("0")},
            {QStringLiteral("IsAnalog"), m_bFileAnalog ? QStringLiteral("1") : QStringLiteral("0")}};
    };
    profile.oReadRootAttributes = QStringList{QStringLiteral("FW"), QStringLiteral("IsAnalog")};
    profile.fTakeRootAttributes = [this](const QHash<QString, QString>& attributes) {
        const QString fw = attributes.value(QStringLiteral("FW"));
        if (!fw.isEmpty())
            m_bNewEmittingPower = fw != QLatin1String("0");
        if (attributes.value(QStringLiteral("IsAnalog")) == QLatin1String("1"))
            m_bFileAnalog = true;
    };
    return profile;
}

} // namespace Core
} // namespace CorvelSensorPlugin
