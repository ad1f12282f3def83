// Irven's window: which entries its tree shows, and the read-back after a teach.
#include "SensorWindow.h"

#include "plugins/IoLinkIrvenfamily/IrvenChartProfile.h"
#include "plugins/IoLinkIrvenfamily/IrvenInputEdit.h"
#include "plugins/IoLinkIrvenfamily/protocol/IrvenValues.h"
#include "plugins/framework/session/SessionWork.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "plugins/framework/chartwindow/ChartMarks.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/iolink/IoLinkDeviceCommand.h"
#include "plugins/framework/iolink/IoLinkParameterDownload.h"
#include "plugins/framework/ultrasonic/UltrasonicProcessData.h"
#include "plugins/framework/ultrasonic/UltrasonicUnits.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"
#include "utils/thresholds/ThresholdMultiManager.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QIntValidator>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <boost/property_tree/ptree.hpp>
#include <cmath>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

constexpr int ThresholdReadPauseMs = 150;
constexpr int ThresholdLeadPauseMs = 250;
constexpr int TeachProgressSteps = 170;

} // namespace

// ---------------------------------------------------------------------------------------------
// Entry visibility

void SensorWindow::vUpdateParameterDependencies()
{
    // The window's own changes are no edits; the handlers come back as they were, never twice.
    TreeHandlingGuard guard(this);
    const PropertyAccess tree(this);
    const int chartOutput = outputCombo() ? outputCombo()->currentIndex() + 1 : 1;
    Utils::ThresholdWindowWidgetUniversal* marks = poThresholdWidget(IrvenChartProfile::DistancePlot);
    Utils::ThresholdMultiManager* manager = thresholdManager();
    ChartMarks::vHideAll(marks);
    if (!isOnline()) {
        vShow("AnalogMode", false);
        for (const char* id : {"EmittedLight", "FilterSettings", "SonicCone", "MesurementUnit", "SSC1Settings",
                               "SSC2Settings", "Output1Settings", "PinFunctionA2", "PinFunctionA3", "TemperatureMode"})
            vShow(id, true);
        vShow("Output2Settings", m_bOutput2);
        vShow("AnalogMode", m_bAnalogOutput);
    }
    // Multiplex operation names its address or its number of devices.
    const int mode = nTreeValue("OperatingMode");
    vShow("MultiplexAddress", mode == 5);
    vShow("MultiplexDevices", mode == 4);

    const auto noWindows = [&]() {
        if (manager) {
            manager->setHasWindows(0, 0, false);
            manager->setHasWindows(1, 0, false);
        }
        if (marks) {
            marks->setWindowSizeVisible(false);
            marks->setMiddleMark(0.0);
        }
    };
    const auto pinRules = [&]() {
        const int pin1 = nTreeValue("PinFunctionA1");
        for (const char* id : {"NONCA1", "NPNPNP1", "OnDelay1", "OffDelay1"})
            vShow(id, pin1 <= 2);
        if (pin1 == 3)
            vShow("InputMode1", true);
        if (pin1 == 4)
            vShow("Output1Settings", false);
        if (m_bOutput2) {
            vShow("Output2Settings", true);
            const int pin2 = nTreeValue("PinFunctionA2");
            for (const char* id : {"NONCA2", "NPNPNP2", "OnDelay2", "OffDelay2"})
                vShow(id, pin2 <= 2);
            if (pin2 == 3)
                vShow("Output2Settings", false);
            if (pin2 == 4)
                vShow("NPNPNP2", true);
        }
    };
    const auto testRule = [&](bool marksFollowRead) {
        if (!tree.bHas(QStringLiteral("TestMode")))
            return;
        const int test = nTreeValue("TestMode");
        vShowTestItems(test != 0);
        if (marksFollowRead && marks)
            marks->setReadOnly(form()->actionRead->isChecked());
    };
    const auto teachRules = [&](int output) {
        const QString k = QString::number(output);
        const auto show = [this, &k](const char* name, bool visible) {
            vSetPropertyVisible(QString::fromLatin1(name).arg(k), visible);
        };
        if (output == 2) {
            for (const char* name : {"TEACHBUTTON%1", "TEACHBUTTON%12", "TEACHBUTTON%13", "SwitchingThresholdA%1"})
                show(name, false);
        }
        show("Output%1Settings", true);
        for (const char* name : {"SwitchingThresholdA%1", "NONCA%1", "NPNPNP%1", "OnDelay%1", "OffDelay%1", "InputMode%1",
                                 "TEACHBUTTON%1", "TEACHBUTTON%12", "TEACHBUTTON%13"})
            show(name, false);
        show("LowerThresholdA%1", true);
        const bool chart = chartOutput == output;
        const double hysteresis = std::floor(tree.dValue(QStringLiteral("HysteresisA") + k));
        if (nTreeValue(output == 1 ? "TeachInMode1" : "TeachInMode2") == 2) {
            for (const char* name : {"LowerThresholdA%1", "UpperThresholdA%1", "TEACHBUTTON%12", "TEACHBUTTON%13"})
                show(name, true);
            if (chart && marks) {
                if (manager)
                    manager->setHasWindows(output - 1, 0, true);
                marks->setWindowSizeVisible(true);
                marks->showMiddleMark(false);
                vShowWindowMarks(marks, tree.dValue(QStringLiteral("LowerThresholdA") + k),
                                 tree.dValue(QStringLiteral("UpperThresholdA") + k));
                marks->setNoise(int(hysteresis), -1, false);
                marks->setNoiseOrientation(true, false, false);
            }
        } else {
            show("LowerThresholdA%1", false);
            show("UpperThresholdA%1", false);
            show("SwitchingThresholdA%1", true);
            show("TEACHBUTTON%1", true);
            if (chart && marks) {
                if (manager)
                    manager->setHasWindows(output - 1, 0, false);
                marks->setWindowSizeVisible(false);
                marks->showMiddleMark(true);
                marks->setMiddleMark(tree.dValue(QStringLiteral("SwitchingThresholdA") + k));
                marks->setNoiseMiddleMark(int(hysteresis), true);
            }
        }
    };

    if (mode == 2) {
        for (const char* id : {"TemperatureMode", "TemperatureValueSign", "PinFunctionA2", "PinFunctionA3", "FilterSettings",
                               "SonicCone", "MesurementUnit", "MultiplexAddress", "MultiplexDevices", "SSC1Settings",
                               "SSC2Settings", "Output2Settings"})
            vShow(id, false);
        if (m_bAnalogOutput)
            vShow("AnalogMode", false);
        noWindows();
        pinRules();
        testRule(false);
    } else if (mode == 3) {
        for (const char* id : {"TemperatureMode", "TemperatureValueSign", "PinFunctionA2", "PinFunctionA3", "EmittedLight",
                               "MultiplexAddress", "MultiplexDevices", "SSC1Settings", "SSC2Settings"})
            vShow(id, false);
        pinRules();
        if (tree.bHas(QStringLiteral("TestMode"))) {
            testRule(false);
            if (m_bAnalogOutput)
                vShow("AnalogMode", false);
            noWindows();
        }
    } else {
        // The external temperature's row replaces the output rows with a unit that takes it.
        const int unit = nTreeValue("MesurementUnit");
        if (nProcessDataItemCount() > IrvenChartProfile::InputRow) {
            for (int row = IrvenChartProfile::FirstOutputRow; row <= IrvenChartProfile::LastOutputRow; ++row)
                if (QTreeWidgetItem* item = poProcessDataItem(row))
                    item->setHidden(unit > 1);
            if (QTreeWidgetItem* input = poProcessDataItem(IrvenChartProfile::InputRow))
                input->setHidden(unit <= 1);
        }
        vShow("TemperatureValueSign", nTreeValue("TemperatureMode") != 0 && unit < 2);
        teachRules(1);
        teachRules(2);
        const int pin2 = nTreeValue("PinFunctionA2");
        if (pin2 < 5) {
            vShow("Output2Settings", true);
            for (const char* id : {"NONCA2", "NPNPNP2", "OnDelay2", "OffDelay2", "InputMode2"})
                vShow(id, false);
        }
        pinRules();
        vShow("PinFunctionA2", m_bOutput2);
        vShow("Output2Settings", m_bOutput2);
        testRule(true);
    }
}

void SensorWindow::vShowTestItems(bool on)
{
    TreeHandlingGuard guard(this);
    const PropertyAccess tree(this);
    vShow("SimulationAnalog", false);
    if (tree.bHas(QStringLiteral("SimulationDistanceValue"))) {
        vShow("SimulationDistanceValue", on);
        const bool value = on && nTreeValue("SimulationDistanceValue") == 3;
        vShow("SimulationMeasurementValue", value);
        // Shown anew, the simulated value starts at the distance measured last, unless the user's
        // choice of a value started it already.
        if (value && !m_bSimulatedValueShown && !m_bSimulatedValueChosen)
            tree.vSetDouble(QStringLiteral("SimulationMeasurementValue"), dCurrentDistance());
        m_bSimulatedValueShown = value;
    }
    for (const char* id : {"TestA1", "TestA2", "SimulationWarning", "SimulationFatalError", "SimulationUndervoltage",
                           "SimulationShortCircuit"})
        vShow(id, on);
    if (m_bAnalogOutput) {
        tree.vSetDoubleRange(QStringLiteral("SimulationAnalogValue"), 0.0, 1000.0);
        vShow("SimulationAnalog", on);
        vShow("SimulationAnalogValue", on && nTreeValue("SimulationAnalog") == 1);
    } else {
        vShow("SimulationAnalogValue", false);
    }
}

// ---------------------------------------------------------------------------------------------
// Teach read-back

void SensorWindow::slotUpdatingTeachValues()
{
    m_poTeachTimer->stop();
    if (!isOnline() || m_oTaughtId.isEmpty() || !bLiveData())
        return;
    const QString id = m_oTaughtId;
    if (id.contains(QLatin1String("TestMode"))) {
        vShowTestItems(true);
        return;
    }
    {
        DeviceSession::PollPause paused(poSession());
        vRestartQueryCountdown();
        TreeHandlingGuard guard(this);
        bSendFrame(IoLinkExchange::oFetchFrame(), false);
        bSendFrame(IoLinkExchange::oPollFrame(), false);
        Utils::Platform::Pause::sleep(50);
        if (id.contains(QLatin1String("TEACHBUTTON1")))
            vUpdateTeachThresholds(QStringLiteral("SwitchingThresholdA1"));
        else if (id.contains(QLatin1String("TEACHBUTTON2")))
            vUpdateTeachThresholds(QStringLiteral("SwitchingThresholdA2"));
        const bool analog1 = id == QLatin1String("ANALOGTEACHBUTTON1");
        if (analog1 || id == QLatin1String("ANALOGTEACHBUTTON2")) {
            bReadParameter(analog1 ? QStringLiteral("analog0V") : QStringLiteral("analog10V"), false);
            vApplyAnalogScale();
            if (outputCombo())
                outputCombo()->setCurrentIndex(1);
        }
        vShowDataFrameSenderUi(false);
    }
    vUpdateParameterDependencies();
}

void SensorWindow::vUpdateTeachThresholds(const QString& id)
{
    const QString output = id.contains(QLatin1String("A2")) ? QStringLiteral("A2") : QStringLiteral("A1");
    vShowProgress(TeachProgressSteps);
    Utils::Platform::Pause::sleep(ThresholdLeadPauseMs);
    if (outputCombo()) {
        const bool blocked = outputCombo()->blockSignals(true);
        outputCombo()->setCurrentIndex(output == QLatin1String("A2") ? 1 : 0);
        outputCombo()->blockSignals(blocked);
    }
    // The switching point twice: the first read may still give the value before the teach.
    for (const QString& name : {QStringLiteral("SwitchingThreshold"), QStringLiteral("SwitchingThreshold"),
                                QStringLiteral("UpperThreshold"), QStringLiteral("LowerThreshold")}) {
        bReadParameter(name + output, false);
        Utils::Platform::Pause::sleep(ThresholdReadPauseMs);
    }
    vApplyRanges();
}

} // namespace Core
} // namespace CorvelSensorPlugin
