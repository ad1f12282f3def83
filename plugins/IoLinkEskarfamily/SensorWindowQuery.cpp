// Eskar's window: the process-data query, its answers and what they show.
#include "SensorWindow.h"
#include "plugins/IoLinkEskarfamily/EskarValueCodec.h"
#include "plugins/IoLinkEskarfamily/EskarChartProfile.h"
#include "morlix/Globals.h"
#include "plugins/IoLinkEskarfamily/EskarOutputRules.h"
#include "plugins/IoLinkEskarfamily/EskarSimulationSettings.h"
#include "plugins/IoLinkEskarfamily/EskarTeach.h"
#include "plugins/IoLinkEskarfamily/EskarThresholdUnits.h"
#include "plugins/framework/session/SessionWork.h"
#include "plugins/framework/core/IoLinkAnalogPoints.h"
#include "plugins/framework/iolink/IoLinkOutputByte.h"
#include "plugins/framework/iolink/IoLinkStatusRows.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "plugins/IoLinkEskarfamily/EskarWindowHost.h"
#include "plugins/framework/iolink/IoLinkChartWindowHost.h"
#include "plugins/IoLinkEskarfamily/protocol/EskarDecoder.h"
#include "plugins/IoLinkEskarfamily/protocol/EskarFrames.h"
#include "plugins/IoLinkEskarfamily/protocol/EskarReadRule.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/iolink/IoLinkDeviationPage.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/settingsfile/SettingsFileFilter.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/platform/Pause.h"
#include "utils/thresholds/ThresholdMultiManager.h"
#include "utils/ShownNumber.h"

#include <QAction>
#include <QComboBox>
#include <QDebug>
#include <QDockWidget>
#include <QPixmap>
#include <QRegularExpression>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <boost/property_tree/ptree.hpp>
#include <cmath>
#include <memory>

namespace CorvelSensorPlugin {
namespace Core {

using CalibrationRange = IoLinkDeviationPage::Range;

namespace {

// Measuring range of the calibration plot, by the first character of the model code.
using CalibrationRange = IoLinkDeviationPage::Range;

const CalibrationRange kCalibrationRanges[] = {
    {"30 ... 80 mm", 30, 80, 10, 400, 40, 30, 31, 36, 80, 33, "40", "40"},
    {"40 ... 240 mm", 40, 240, 40, 1200, 200, 40, 45, 67, 240, 55, "200", "200"},
    {"50 ... 350 mm", 50, 350, 50, 1750, 300, 50, 58, 90, 350, 73, "300", "300"},
    {"60 ... 660 mm", 60, 660, 60, 3300, 900, 60, 70, 130, 660, 100, "900", "900"},
    {"150 ... 1000 mm", 150, 1050, 150, 5250, 900, 150, 170, 255, 1050, 212, "900", "900"},
    {"", 0, 0, 0, 2, 0.05, 0, 5, 5, 0, 0, "", ""},
};

const CalibrationRange& calibrationRange(const QString& code)
{
    const int last = int(sizeof(kCalibrationRanges) / sizeof(kCalibrationRanges[0])) - 1;
    if (code.size() != 3)
        return kCalibrationRanges[last];
    const int row = code.at(0).unicode() - '0';
    return row >= 0 && row < last ? kCalibrationRanges[row] : kCalibrationRanges[last];
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Process-data query

void SensorWindow::vTakeAnswer(const QByteArray& received)
{
    if (!form()->chartToolbar->isEnabled())
        form()->chartToolbar->setEnabled(true);
    const EskarQuerySchedule::Answer answer = m_oSchedule.oTakeAnswer(received);
    if (answer.bProcessData)
        vShowProcessData(answer.oHex);
    if (answer.bExposureTime)
        vShowExposureTime(answer.oHex);
    for (short value : answer.oLinearity)
        m_oLinearity.push_back(value);
    if (answer.bLinearityDone)
        vUpdateCalibrationAction();
    if (answer.bProfileReady)
        vShowSignalProfile(answer.oProfile);
}

void SensorWindow::vShowProcessData(const QString& hex)
{
    EskarDecoder::ProcessData process;
    if (!bStatusChecking() || !isOnline() || !EskarDecoder::bDecodeProcessData(hex, &process))
        return;
    QTreeWidgetItem* distance = poProcessDataItem(EskarChartProfile::DistanceRow);
    const QString distanceText = tr("Distance");
    if (process.eKind != EskarDecoder::Distance::Value) {
        if (!bSpecialCode()) {
            chart()->vAppendData(EskarChartProfile::DistancePlot, process.dDistance, true, -65000.0, false, -1.0,
                                   -1.0);
            QString marker;
            switch (process.eKind) {
            case EskarDecoder::Distance::NoData:
                marker = QStringLiteral("No data");
                if (distance) {
                    distance->setText(3, marker);
                    distance->setText(2, QString());
                }
                break;
            case EskarDecoder::Distance::TooClose:
                marker = QStringLiteral("Obj. too close");
                if (distance) {
                    distance->setText(0, distanceText + QStringLiteral("     Object too close"));
                    distance->setText(2, QString());
                }
                break;
            default:
                marker = QStringLiteral("Obj. too far");
                if (distance) {
                    distance->setText(0, distanceText + QStringLiteral("     Object too far"));
                    distance->setText(2, QString());
                }
                break;
            }
            chart()->vSetValueMarkerCustomText(marker);
            vSetSpecialCode(true);
            chart()->doUpdate();
        }
    } else {
        chart()->vSetValueMarkerCustomText(QString());
        chart()->vAppendData(EskarChartProfile::DistancePlot, process.dDistance, true, -65000.0, false, -1.0, -1.0);
        if (distance) {
            distance->setText(0, distanceText);
            distance->setText(2, Utils::ShownNumber::oFixed(process.dDistance, 3));
            distance->setText(3, QStringLiteral(" mm"));
        }
        vSetSpecialCode(false);
    }

    // Status bits 7 ... 0 on the rows 9 ... 2.
    const QString onText = tr("On");
    const QString offText = tr("Off");
    for (int bit = 7; bit >= 0; --bit) {
        QTreeWidgetItem* item = poProcessDataItem(EskarChartProfile::FirstStatusRow + bit);
        if (!item)
            continue;
        const bool on = (process.nStatus >> bit) & 1;
        IoLinkStatusRows::vSetPicture(item, IoLinkStatusRows::pcIcon(bit, on));
        item->setText(3, on ? onText : offText);
    }
}

void SensorWindow::vShowExposureTime(const QString& hex)
{
    double value = 0.0;
    QTreeWidgetItem* item = poProcessDataItem(EskarChartProfile::ExposureRow);
    if (item && EskarDecoder::bDecodeExposureTime(hex, &value))
        item->setText(2, Utils::ShownNumber::oFixed(value, 3));
}

void SensorWindow::vShowSignalProfile(const QString& hex)
{
    const PropertyAccess tree(this);
    const double near = tree.dValue(QStringLiteral("DetectionRangeNear"), 0.0);
    const double far = tree.dValue(QStringLiteral("DetectionRangeFar"), EskarOutputRules::NoFarLimit);
    const QVector<QPointF> points = EskarDecoder::oSignalProfile(hex, m_oCalibrationTable, near, far, m_dMaximumRange);
    if (points.isEmpty())
        return;  // incomplete table or short profile: dropped
    Utils::ValueOverTime profile;
    for (const QPointF& point : points)
        profile.vAppend(point.y(), point.x());
    chart()->vSetMyData(EskarChartProfile::SignalPlot, profile);
}

ChartProfile SensorWindow::oChartProfile() const
{
    return EskarChartProfile::oProfile();
}

void SensorWindow::vConfigurePlots()
{
    Utils::Charts::GenericChart* chart = ChartSensorWindow::chart();
    chart->setCurrentValuePrecision(EskarChartProfile::DistancePlot, 3);
    chart->setScale(EskarChartProfile::DistancePlot, 0.0, 10005.0);
    chart->setAllowNegativeValues(EskarChartProfile::DistancePlot, false);
    chart->setPlotColor(EskarChartProfile::DistancePlot, QColor(0, 0, 188), false, QColor(), 1);
    chart->setScale(EskarChartProfile::SignalPlot, 0.0, 0.0);
    chart->setMinPanOffset(EskarChartProfile::DistancePlot, 160);
    chart->setMaxPanOffset(EskarChartProfile::DistancePlot, 350);
    poThresholdWidget(EskarChartProfile::DistancePlot)->vSetRestrictionFactor(5);
    chart->addZoomBarX(EskarChartProfile::SignalPlot, true);
    chart->vSetXDefaultRange(EskarChartProfile::SignalPlot, 0.0, 1000.0);
}

void SensorWindow::vTreeLoaded()
{
    // The device knows micrometres and mil besides its first unit.
    QtProperty* unit = poFindSubProperty(poRootProperty(), "MesurementUnit");
    if (!unit)
        return;
    QStringList names = poEnumManager()->enumNames(unit);
    if (names.size() <= 1)
        return;
    names.removeFirst();
    names.removeLast();
    names << QString(QChar(0x00B5)) + QStringLiteral("m") << QStringLiteral("Mil");
    const int value = poEnumManager()->value(unit);
    poEnumManager()->setEnumNames(unit, names);
    poEnumManager()->setValue(unit, value);
}

void SensorWindow::vSetCoupledRanges()
{
    const double signedMost = 2147483.647;   // a signed 32-bit number in thousandths
    vSetLimits({{QStringLiteral("Offset"), -signedMost, signedMost, false},
                {QStringLiteral("SensorOffsetCoupled"), -signedMost, signedMost, false},
                {QStringLiteral("SSC1SwitchPointCoupled"), -signedMost, signedMost, false},
                {QStringLiteral("SSC2SwitchPointCoupled"), -signedMost, signedMost, false},
                {QStringLiteral("SensorDistanceCoupled"), 0.0, 4294967.295, false},
                {QStringLiteral("ReferenceThicknessCoupled"), 0.0, 4294967.295, false},
                {QStringLiteral("ToleranceRangeCoupled"), 1.0, double(int(m_dMaximumRange - m_dMinimumRange)), false}});
}

void SensorWindow::vUpdateCalibrationAction()
{
    // The protocol needs the measuring range of a known model and the sensor's linearity record.
    form()->actionPDF->setEnabled(!m_oModelCode.isEmpty() && m_oLinearity.size() >= 3);
}

void SensorWindow::resetIndependentPlotSlot(int chart)
{
    if (chart != 1)
        return;
    ChartSensorWindow::chart()->setPlotAxisScale(1, 0.0, m_dMaximumRange, m_dMaximumRange < 350.0 ? 50.0 : 100.0);
}

void SensorWindow::vZommResetForNoiseLine()
{
    if (!bConnectPhase())
        slotCurrentOutputChanged(0);
}

void SensorWindow::vWriteChartThreshold(unsigned int chart, unsigned int index, double value)
{
    // Distance chart: lower (0), upper (1) and middle (2) marks of the selected output; Signal
    // chart: the detection range's left (4) and right (5) marks. Nothing else stands for a parameter.
    const bool distanceMark = chart == 0 && index <= 2;
    const bool rangeMark = chart == 1 && (index == 4 || index == 5);
    if (!distanceMark && !rangeMark)
        return;
    DragScope drag(this);
    const int output = (outputCombo() ? outputCombo()->currentIndex() : 0) + 1;
    std::string id;
    double written = value;
    if (distanceMark) {
        static const char* const kThresholds[3] = {"LowerThresholdA", "UpperThresholdA", "SwitchingThresholdA"};
        QtProperty* switching = poFindSubProperty(poRootProperty(), "SwitchingThresholdA" + std::to_string(output));
        if (!switching)
            return;
        const double v = qBound(m_dMinimumRange, value, m_dMaximumRange);
        // The lower and upper thresholds are distances from the switching threshold.
        const double s = std::trunc(poDoubleManager()->value(switching));
        written = index == 2 ? v : std::fabs(v - s);
        vPlaceDraggedMark(0, output, index, v);
        id = kThresholds[index] + std::to_string(output);
    } else {
        // A near limit at or beyond the far one (or the reverse) is put back and not written.
        Utils::ThresholdWindowWidgetUniversal* marks = poThresholdWidget(1);
        QtProperty* nearLimit = poFindSubProperty(poRootProperty(), "DetectionRangeNear");
        QtProperty* farLimit = poFindSubProperty(poRootProperty(), "DetectionRangeFar");
        bool rejected = false;
        if (index == 4) {
            if (farLimit && value >= std::trunc(poDoubleManager()->value(farLimit))) {
                written = m_oDetectionRange.dNear;
                rejected = true;
            }
            if (marks)
                marks->setLeftMark(0, written);
            id = "DetectionRangeNear";
        } else {
            if (nearLimit && value <= std::trunc(poDoubleManager()->value(nearLimit))) {
                written = m_oDetectionRange.dFar;
                rejected = true;
            }
            if (marks)
                marks->setRightMark(0, written);
            id = "DetectionRangeFar";
        }
        if (rejected) {
            if (QtProperty* property = poFindSubProperty(poRootProperty(), id))
                vSetPropertyValue(property, written);
            return;
        }
        (index == 4 ? m_oDetectionRange.dNear : m_oDetectionRange.dFar) = written;
    }
    if (QtProperty* property = poFindSubProperty(poRootProperty(), id))
        vWriteDraggedValue(property, written);
}

void SensorWindow::refreshPDF()
{
    vPrintDocument();
}

void SensorWindow::vPrintDocument()
{
    const CalibrationRange& row = calibrationRange(m_oModelCode);
    const bool lastRow = &row == &kCalibrationRanges[sizeof(kCalibrationRanges) / sizeof(kCalibrationRanges[0]) - 1];
    IoLinkDeviationPage::vExport(row, IoLinkDeviationPage::oDeviation(m_oLinearity, lastRow ? 1.0 : row.xFrom + 1.0),
                                 m_oSerialNumber, m_oSensorNumber);
}

// == Output and pin-function rules, simulation settings ==

namespace {

EskarOutputRules::Model rulesModel(const EskarModelOptions::Options& options, double minimum, double maximum)
{
    EskarOutputRules::Model model;
    model.bAnalogOutput = options.bAnalogOutput;
    model.bAnalogSimulation = options.bAnalogSimulation;
    model.bAnalogTeach = options.bAnalogTeach;
    model.dMinimumRange = minimum;
    model.dMaximumRange = maximum;
    return model;
}

constexpr int FirstErrorWarningRow = 6;

} // namespace

void SensorWindow::vUpdateOutputDependencies(const QString&)
{
    EskarOutputRules(this).vUpdateOutputDependencies(rulesModel(m_oOptions, m_dMinimumRange, m_dMaximumRange),
                                                     &m_oDetectionRange);
}

void SensorWindow::vUpdateSensorModeCoupling()
{
    EskarOutputRules(this).vUpdateSensorModeCoupling();
}

void SensorWindow::vApplyDetectionRange()
{
    EskarOutputRules(this).vApplyDetectionRange(m_dMaximumRange, &m_oDetectionRange);
}

void SensorWindow::vUpdateSimulationSettings(bool testMode)
{
    EskarSimulationSettings(this).vUpdate(testMode, rulesModel(m_oOptions, m_dMinimumRange, m_dMaximumRange));
}

void SensorWindow::vUpdateObjectInfoCharts()
{
    m_oSchedule.vClearProfile();
    Utils::ValueOverTime empty;
    empty.vAppend(0.0, 0.0);
    chart()->vSetMyData(1, empty);
    const int mode = m_oSchedule.nObjectInfo();
    // A mode read again unchanged (a factory reset's read-back) leaves the docks as the user has
    // arranged them since.
    if ((mode != 0 && mode != 1) || !m_oObjectDocks.bTake(mode))
        return;
    for (int i = 0; i < chartDockIcons().size(); ++i) {
        if (QDockWidget* dock = chart()->getDockChartItem(i))
            dock->setVisible(mode == 1);
    }
}

void SensorWindow::vSetItemToolTip(int row, const QString& text)
{
    if (QTreeWidgetItem* item = poProcessDataItem(row))
        item->setToolTip(0, text);
}

void SensorWindow::vShowErrorWarningToolTip(QtProperty* property)
{
    static const QStringList ids{"ErrorWarning1", "ErrorWarning2", "ErrorWarning3", "ErrorWarning4"};
    const int row = ids.indexOf(property->propertyId());
    if (row < 0 || property->propertyManager() != poEnumManager())
        return;
    const QStringList names = poEnumManager()->enumNames(property);
    const int item = poEnumManager()->value(property);
    if (item >= 0 && item < names.size())
        vSetItemToolTip(FirstErrorWarningRow + row, names.at(item));
}

void SensorWindow::slotCurrentOutputChanged(int)
{
    vUpdateOutputDependencies(QString());
}

void SensorWindow::vFollowEditedOutput(const QString& id)
{
    if (bApplyDependencies())
        vShowEditedOutput(id);
}

void SensorWindow::vApplyOfflineEditRules(QtProperty* property)
{
    // The rules end with the value handlers connected. An edit arrives with them disconnected
    // (the value slots) or connected (chart drags): they are left as they were.
    const bool connected = disconnect(poEnumManager(), &QtEnumPropertyManager::valueChanged, this,
                                      &SensorWindowBase::enumValueChanged);
    vUpdateOutputDependencies(property->propertyId());
    if (!connected)
        enableTreeDataHandling(false);
}

void SensorWindow::vApplyKeptEditRules(const QList<QPair<QtProperty*, QVariant>>& changes)
{
    if (changes.isEmpty())
        return;
    const bool readMode = form()->actionRead->isChecked();
    if (!readMode && form()->actionWritePermanent->isChecked()) {
        // Offline in write mode: every edit has its follow-ups, nothing is sent.
        for (const auto& change : changes)
            vApplyWriteRules(change.first);
        return;
    }
    const QString id = changes.last().first->propertyId();
    vFollowEditedOutput(id);
    if (readMode)
        vSetApplyDependencies(true);
    vUpdateOutputDependencies(id);
}

void SensorWindow::vApplyWriteRules(QtProperty* property)
{
    if (!property)
        return;
    const QString id = property->propertyId();
    const QtAbstractPropertyManager* manager = property->propertyManager();
    const int item = PropertyAccess(this).nValue(property);
    vFollowEditedOutput(id);

    bool update = false;
    if (manager == poDoubleManager()) {
        if (id.contains(QLatin1String("DetectionRange")) && m_oSchedule.nObjectInfo() == 1)
            vUpdateObjectInfoCharts();
        static const QStringList dependent{"HysteresisA", "ThresholdA", "DetectionRange", "analog"};
        for (const QString& part : dependent)
            update = update || (bApplyDependencies() && id.contains(part));
    } else if (item >= 0) {
        static const QRegularExpression noLimit(QStringLiteral("^(SSC[12]JumpHeight(Min|Max))NoLimit$"));
        static const QRegularExpression hysteresisMode(QStringLiteral("^HysteresisMode([12])$"));
        const QRegularExpressionMatch limit = noLimit.match(id);
        const QRegularExpressionMatch hysteresis = hysteresisMode.match(id);
        if (limit.hasMatch()) {
            vSetPropertyVisible(limit.captured(1), item != 0);
        } else if (hysteresis.hasMatch()) {
            vSetPropertyVisible(QStringLiteral("HysteresisA") + hysteresis.captured(1), item > 0);
        } else if (id == QLatin1String("SimulationDistanceValue") || id == QLatin1String("TestMode")) {
            if (bApplyDependencies()) {
                TreeHandlingGuard quiet(this);
                vUpdateSimulationSettings(id == QLatin1String("TestMode") ? item != 0 : true);
            }
        } else if (id == QLatin1String("SensorMode")) {
            vUpdateSensorModeCoupling();
        } else if (id == QLatin1String("PinFunctionA2")) {
            chart()->jumpToPlottingArea();
            update = bApplyDependencies();
        } else if (id == QLatin1String("PinFunctionA1") || id == QLatin1String("PinFunctionA3")
                   || id.contains(QLatin1String("TeachInMode"))) {
            update = bApplyDependencies();
        } else if (id == QLatin1String("ObjectInfo")) {
            m_oSchedule.vApplyObjectInfo(item);
            vUpdateObjectInfoCharts();
        } else if (id.contains(QLatin1String("ErrorWarning"))) {
            vShowErrorWarningToolTip(property);
            update = bApplyDependencies();
        }
    }
    if (update)
        vUpdateOutputDependencies(id);
    // The analogue teach points follow the teach mode and the points themselves.
    if (bApplyDependencies() && m_oOptions.bAnalogOutput && id.contains(QLatin1String("analog")))
        vUpdateAnalogPoints();
    if (id.contains(QLatin1String("SwitchPointCoupled"))) {
        vUpdateOutputDependencies(QString());
        // Each change of the combo runs the rules for the output it shows.
        if (outputCombo()) {
            const int shown = outputCombo()->currentIndex();
            outputCombo()->setCurrentIndex(shown == 0 ? 1 : 0);
            outputCombo()->setCurrentIndex(shown);
        }
    }
}

void SensorWindow::vUpdateAnalogPoints()
{
    const PropertyAccess tree(this);
    TreeHandlingGuard quiet(this);
    const IoLinkAnalogPoints::Plan plan = IoLinkAnalogPoints::oPlan(
        IoLinkAnalogPoints::oInput(tree, m_oOptions.bAnalogTeach, m_dMinimumRange, m_dMaximumRange));
    chart()->setScale(0, plan.dScaleFrom, plan.dScaleTo);
    IoLinkAnalogPoints::vApply(tree, plan);
}

// == Write conversions ==

bool SensorWindow::bWrittenByWriteAll(const QString& id) const
{
    static const char* const skipped[] = {"ReadOnly",    "InputMode",     "RESETBUTTON",
                                          "LaserClass",  "TEACHBUTTON",   "DesiredBUTTON",
                                          "TEACHREFERENCEBUTTON", "JumpHeightMinNoLimit", "JumpHeightMaxNoLimit"};
    for (const char* part : skipped) {
        if (id.contains(QLatin1String(part)))
            return false;
    }
    return IoLinkChartWindow::bWrittenByWriteAll(id) && (id != QLatin1String("Bluetooth") || m_oOptions.bBluetooth);
}

void SensorWindow::vAfterWriteAllToSensor()
{
    if (Utils::ThresholdWindowWidgetUniversal* signal = poThresholdWidget(1))
        signal->setReadOnly(false);
    slotCurrentOutputChanged(0);
    if (m_oOptions.bAnalogOutput)
        vUpdateAnalogPoints();
}

EskarWriteConversion::Context SensorWindow::oWriteContext() const
{
    EskarWriteConversion::Context context;
    context.dMeasuringMinimum = m_dMinimumRange;
    context.dMeasuringMaximum = m_dMaximumRange;
    context.dJumpMinimum = m_oOptions.dJumpMinimum;
    context.dJumpMaximum = m_oOptions.dJumpMaximum;
    context.nTeachLockBits = m_nTeachLockBits;
    context.bAnalogOutput = m_oOptions.bAnalogOutput;
    return context;
}

void SensorWindow::vApplyConversion(QtProperty* property, const QVariant& value,
                                    const IoLinkValueCodec::Encoded& encoded)
{
    // What the conversion that made the frame changes in the tree: the codec keeps that
    // conversion, so the value is not converted again here.
    Q_UNUSED(encoded)
    const EskarWriteConversion::Result result =
        m_poCodec->oConvert(PropertyAccess(this).eKind(property), property->propertyId(), value);
    if (!result.bShow && result.nLimit == 0 && result.oDependent.isEmpty())
        return;
    TreeHandlingGuard quiet(this);
    if (result.nLimit < 0)
        poDoubleManager()->setMinimum(property, result.dLimit);
    else if (result.nLimit > 0)
        poDoubleManager()->setMaximum(property, result.dLimit);
    if (result.bShow)
        poDoubleManager()->setValue(property, result.dShown);
    if (result.nDependentVisible >= 0)
        vSetPropertyVisible(result.oDependent, result.nDependentVisible == 1);
    QtProperty* dependent = result.nDependentLimit != 0
                                ? poFindSubProperty(poRootProperty(), result.oDependent.toStdString())
                                : nullptr;
    if (dependent && result.nDependentLimit < 0)
        poDoubleManager()->setMinimum(dependent, result.dDependentLimit);
    else if (dependent)
        poDoubleManager()->setMaximum(dependent, result.dDependentLimit);
    if (dependent)
        poDoubleManager()->setValue(dependent, result.dDependentLimit);
}

bool SensorWindow::bRefuseEdit(QtProperty* property, const QVariant& value)
{
    if (!property)
        return false;
    const QString id = property->propertyId();
    double accepted = 0.0;
    if (id == QLatin1String("DetectionRangeNear") && value.toDouble() >= m_oDetectionRange.dFar)
        accepted = m_oDetectionRange.dNear;
    else if (id == QLatin1String("DetectionRangeFar") && value.toDouble() <= m_oDetectionRange.dNear)
        accepted = m_oDetectionRange.dFar;
    else
        return false;
    vSetPropertyValue(property, accepted);
    return true;
}

// == Teach read-back ==

class SensorWindow::CommandHost : public IoLinkChartWindowHost<EskarWindowHost>
{
public:
    explicit CommandHost(SensorWindow* window)
        : IoLinkChartWindowHost<EskarWindowHost>(window)
        , w(window)
    {
    }

    void vSetQuerySelector(int value) override { w->m_oSchedule.vSetSelector(value); }
    void vStopTeachTimer() override { w->m_poTeachTimer->stop(); }
    void vUpdateOutputs() override { w->slotCurrentOutputChanged(0); }
    void vUpdateAnalogPoints() override { w->vUpdateAnalogPoints(); }

private:
    SensorWindow* w;
};

void SensorWindow::vAfterWrite(QtProperty* property, qint64 number)
{
    vTeachFollowUp(property->propertyId(), number);
}

void SensorWindow::vTeachFollowUp(const QString& id, qint64 number)
{
    // A write-all (dependencies off) starts no teach.
    if (!bApplyDependencies())
        return;
    switch (EskarTeach::eAfterWrite(id, number)) {
    case EskarTeach::FollowUp::StartTeachTimer:
        m_poTeachTimer->start();
        break;
    case EskarTeach::FollowUp::ReadOutput: {
        vReadTeachedOutput(id);
        CommandHost host(this);
        host.vSetLiveDisplay(true);  // the read-back paused it; the write ends with it on
        break;
    }
    case EskarTeach::FollowUp::None:
        break;
    }
}

void SensorWindow::slotUpdatingTeachValues()
{
    CommandHost host(this);
    EskarTeach(&host).vUpdateTeachValues();
}

void SensorWindow::vReadTeachedOutput(const QString& switchingThresholdId)
{
    CommandHost host(this);
    EskarTeach(&host).vReadTeachedOutput(switchingThresholdId);
}

void SensorWindow::vReadTeachedReference()
{
    CommandHost host(this);
    EskarTeach(&host).vReadTeachedReference();
}

// == Settings files ==

ChartSettingsFile::Profile SensorWindow::oSettingsProfile()
{
    ChartSettingsFile::Profile profile;
    profile.oPluginId = QStringLiteral("IoLinkEskarfamily");
    profile.oCharts = {{QStringLiteral("chartdata"), 0}};  // the Distance samples
    // Neither the laser class nor the sensor's own texts go into a file.
    profile.fSaved = SettingsFileFilter::fWithoutSensorTexts(this, {QStringLiteral("LaserClass")});
    return profile;
}

// == Process-data output byte ==

void SensorWindow::updateCheckState(QTreeWidgetItem* item, int column)
{
    // The laser row switches the laser off through its bit; the other rows set bits 1, 3 and 4.
    static const IoLinkOutputByte kOutputs({{0, true}, {1, false}, {3, false}, {4, false}});
    vTakeOutputClick(kOutputs, item, column);
}

} // namespace Core
} // namespace CorvelSensorPlugin
