#include "SensorWindow.h"

#include "plugins/IoLinkCastofamily/CastoChartProfile.h"
#include "plugins/framework/session/SessionWork.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/settingsfile/SettingsFileFilter.h"
#include "plugins/framework/chartwindow/ChartMarks.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/iolink/IoLinkAnalogPoints.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/iolink/IoLinkDeviceCommand.h"
#include "plugins/framework/iolink/IoLinkErrorOutputs.h"
#include "plugins/framework/iolink/IoLinkOutputByte.h"
#include "plugins/framework/iolink/IoLinkSignalCurve.h"
#include "plugins/framework/iolink/IoLinkStatusWords.h"
#include "plugins/framework/iolink/IoLinkStatusRows.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/thresholds/ThresholdMultiManager.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"
#include "utils/ShownNumber.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QRegularExpression>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <cmath>

#include <boost/property_tree/ptree.hpp>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// The kit's defaults are the Casto pace (a query every 55 ms, five connection checks at
// 115200 Bd, ten identity reads); a third missed query ends the connection.
IoLinkChartWindow::Policy castoPolicy()
{
    IoLinkChartWindow::Policy policy;
    policy.oConnect.oIdentification = {{QStringLiteral("FirmwareRevisionReadOnly"), 120},
                              {QStringLiteral("SensorNumberReadOnly"), 120},
                              {QStringLiteral("SerialNumberReadOnly"), 120},
                              {QStringLiteral("HardwareRevisionReadOnly"), 200}};
    return policy;
}

constexpr int Decimals = 3;
constexpr int CalibrationIndex = 9820;  // the four calibration values follow each other
constexpr double NoFarLimit = 30000.0;
const char* const SpecialSeparator = "     ";
constexpr int TeachReadBackMs = 3100;
constexpr int TeachRequestReadBackMs = 1500;
constexpr int TeachPauseMs = 50;
constexpr int ReadBackPauseMs = 150;
constexpr double NoLimitMaximum = 0xFFFFFFFFu;
constexpr int FirstErrorOutputRow = 8;  // the rows of the four error and warning outputs
constexpr double SimulatedCurrentMaximum = 21.1;  // mA

// The threshold entries whose names end in a six-character unit; the reduced variant shows
// blanks there.
const char* const kThresholdNames[] = {"LowerThresholdA1", "SwitchingThresholdA1", "UpperThresholdA1", "HysteresisA1",
                                       "LowerThresholdA2", "SwitchingThresholdA2", "UpperThresholdA2", "HysteresisA2"};
constexpr int UnitEndingLength = 6;

// Write-all leaves out the sensor's own values, the flags of the status masks (their words are
// written), the buttons, the simulation and test entries and the jump-height switches.
const char* const kNotWrittenByWriteAll[] = {
    "ReadOnly", "InputMode", "RESETBUTTON", "LaserClass", "TEACHBUTTON", "DesiredBUTTON", "TEACHREFERENCEBUTTON",
    "JumpHeightMinNoLimit", "CounterdBUTTON", "JumpHeightMaxNoLimit", "BOOL", "BUTTON", "Test", "Simulation",
    "Bluetooth"};

// The settings only the full variant has.
const char* const kModelSettings[] = {
    "MesurementUnit", "DetectionRangeFar", "DetectionRangeNear", "ObjectInfo", "CaptureMode", "DisplayMode",
    "DisplayRotate", "ConterSettings", "AnalogMode", "DesiredValue", "DesiredBUTTON", "Offset",
    "ProtectionHousing", "SSC1JumpHeightMinNoLimit", "SSC1JumpHeightMin", "SSC1JumpHeightMaxNoLimit",
    "SSC1JumpHeightMax", "SSC1JumpDirection", "SSC1CycleOffset", "SSC1JumpImpulse", "SSC1DistanceWindow",
    "SSC1IntensitySwitchPoint", "SSC1IntensityWindow", "SSC2JumpHeightMinNoLimit", "SSC2JumpHeightMin",
    "SSC2JumpHeightMaxNoLimit", "SSC2JumpHeightMax", "SSC2JumpDirection", "SSC2CycleOffset", "SSC2JumpImpulse",
    "SSC2DistanceWindow", "SSC2IntensitySwitchPoint", "SSC2IntensityWindow"};

// What a teach button's read-back reads: the taught threshold, its jump heights, window and
// switch point, and the threshold once more.
QStringList taughtIds(const QString& button)
{
    if (button == QLatin1String("TEACHBUTTON1") || button == QLatin1String("TEACHBUTTON2")) {
        const QString output = button.right(1);
        const QString threshold = QStringLiteral("SwitchingThresholdA") + output;
        QStringList ids{threshold};
        for (const char* suffix : {"JumpHeightMax", "JumpHeightMin", "DistanceWindow", "IntensitySwitchPoint",
                                   "JumpHeightMaxNoLimit", "JumpHeightMinNoLimit"})
            ids << QStringLiteral("SSC") + output + QLatin1String(suffix);
        return ids << threshold;
    }
    if (button == QLatin1String("DesiredBUTTON"))
        return {QStringLiteral("DesiredValue"), QStringLiteral("Offset")};
    if (button == QLatin1String("ANALOGTEACHBUTTON1"))
        return {QStringLiteral("analog0V")};
    if (button == QLatin1String("ANALOGTEACHBUTTON2"))
        return {QStringLiteral("analog10V")};
    if (button == QLatin1String("ANALOGTEACHBUTTON3"))
        return {QStringLiteral("analog5V")};
    if (button == QLatin1String("SensorMode"))
        return {QStringLiteral("SensorModeEffectiveReadOnly")};
    return {};
}

// The outputs to the sensor, rows 12 to 15: the laser switches off through bit 0, the two teach
// requests set bits 3 and 4, the hold bit 7.
const IoLinkOutputByte& outputRows()
{
    static const IoLinkOutputByte outputs({{0, true}, {3, false}, {4, false}, {7, false}});
    return outputs;
}

// The unsigned number of an answer's value bytes: at most the address's (one at the least), the
// last ones.
quint64 rawNumber(const QByteArray& bytes, const IoLinkFrame::Address& address)
{
    return quint64(IoLinkAnswer::nNumber(bytes, qMax(1, address.nValueBytes()), false));
}

} // namespace

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new SensorWindow(sensor);
}

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor)
    : IoLinkChartWindow(sensor, CastoQuerySchedule::oExchangeSchedule(), castoPolicy())
{
    vSetupIoLinkWindow();
    // Its chart is not printed: the form's print button is not shown.
    m_poUi->actionPrint_chart_view->setVisible(false);
    m_poTeachTimer = new QTimer(this);
    m_poTeachTimer->setSingleShot(true);
    m_poTeachTimer->setInterval(Utils::Platform::Pause::scaled(TeachReadBackMs));
    connect(m_poTeachTimer, &QTimer::timeout, this, &SensorWindow::vReadTaughtValues);
    // A close while it runs asks whether to stop the teach-in.
    work()->vAddTeachTimer(m_poTeachTimer);
    Utils::Charts::GenericChart* chart = m_poChart;
    chart->setScale(CastoChartProfile::CurvePlot, -1.0, 127.0);
    vSetPropertyVisible(QStringLiteral("AnalogSubt"), false);
    vApplyOutputRules();
    connect(m_poProcessDataTree, &QTreeWidget::itemClicked, this, &SensorWindow::updateCheckState);
}

ChartProfile SensorWindow::oChartProfile() const
{
    return CastoChartProfile::oProfile();
}

ChartSettingsFile::Profile SensorWindow::oSettingsProfile()
{
    ChartSettingsFile::Profile profile = IoLinkChartWindow::oSettingsProfile();
    profile.oCharts = {{QStringLiteral("chartdata"), CastoChartProfile::DistancePlot}};
    profile.fSaved = SettingsFileFilter::fWithoutSensorTexts(this, {QStringLiteral("LaserClass")});
    profile.fRootAttributes = [this]() {
        return QVector<QPair<QString, QString>>{
            {QStringLiteral("IsAnalog"), m_oVariant.bAnalog ? QStringLiteral("1") : QStringLiteral("0")},
            {QStringLiteral("IsLowLow"), m_oVariant.bReduced ? QStringLiteral("1") : QStringLiteral("0")}};
    };
    profile.oReadRootAttributes = QStringList{QStringLiteral("IsAnalog"), QStringLiteral("IsLowLow")};
    profile.fTakeRootAttributes = [this](const QHash<QString, QString>& attributes) { vTakeFileVariant(attributes); };
    return profile;
}

bool SensorWindow::bTeachPending() const
{
    return m_poTeachTimer->isActive();
}

CastoDecoder::Layout SensorWindow::eLayout() const
{
    return CastoDecoder::eLayout(m_oVariant.bReduced, m_nMeasurementUnit);
}

// ---------------------------------------------------------------------------------------------
// Tree

void SensorWindow::vRewriteUnit(QtProperty* property)
{
    static const QRegularExpression micrometre(QStringLiteral("\\bum\\b"));
    QString name = property->propertyName();
    if (name.contains(micrometre))
        property->setPropertyName(name.replace(micrometre, QString(QChar(0x00B5)) + QLatin1Char('m')));
}

void SensorWindow::vTreeNodeBuilt(QtProperty* property, const Tree&, const QString& type)
{
    if (type == QLatin1String("double"))
        data()->poDoubleManager->setDecimals(property, Decimals);
    vRewriteUnit(property);
    vKeepUnitEnding(property);
}

void SensorWindow::vTreeNodeRetranslated(QtProperty* property, const Tree&, const QString&)
{
    vRewriteUnit(property);
    vKeepUnitEnding(property);
    if (m_oUnitEndings.contains(property->propertyId()))
        vClearThresholdUnits();
}

void SensorWindow::vKeepUnitEnding(QtProperty* property)
{
    const QString id = property->propertyId();
    for (const char* threshold : kThresholdNames) {
        if (id == QLatin1String(threshold))
            m_oUnitEndings.insert(id, property->propertyName().right(UnitEndingLength));
    }
}

void SensorWindow::vClearThresholdUnits()
{
    const PropertyAccess tree(this);
    const QString blanks(UnitEndingLength, QLatin1Char(' '));
    for (auto ending = m_oUnitEndings.constBegin(); ending != m_oUnitEndings.constEnd(); ++ending) {
        QtProperty* property = tree.poProperty(ending.key());
        if (!property)
            continue;
        QString name = property->propertyName();
        name.chop(UnitEndingLength);
        property->setPropertyName(name + (m_oVariant.bReduced ? blanks : ending.value()));
    }
}

double SensorWindow::dScale(const QString& id) const
{
    const PropertyAccess tree(this);
    return tree.eKind(tree.poProperty(id)) == PropertyAccess::Kind::Double ? CastoRawValue::dScale(id, m_oVariant.bReduced)
                                                                           : 0.0;
}

// ---------------------------------------------------------------------------------------------
// Raw values

bool SensorWindow::bDeviceNumber(QtProperty* property, const QVariant& value, qint64* number, QString* error)
{
    const QString id = property->propertyId();
    if (!bHasParameter(id))
        return false;  // the reduced variant has no such parameter: nothing to write
    // Frames carry one, two or four value bytes.
    const IoLinkFrame::Address* address = poAddress(id);
    if (address && !CastoRawValue::bWritableFrameSize(address->nSize)) {
        if (error)
            *error = tr("its frame size %1 is not one of 6, 7 or 9").arg(address->nSize);
        return false;
    }
    const PropertyAccess tree(this);
    switch (tree.eKind(property)) {
    case PropertyAccess::Kind::Bool: {
        const IoLinkStatusWords::Word mask = IoLinkStatusWords::eWordOf(id);
        *number = IoLinkStatusWords::nCompose(mask, [&](const QString& flag) {
            return flag == id ? value.toBool() : tree.nValue(flag, 0) != 0;
        });
        return true;
    }
    case PropertyAccess::Kind::Enum: {
        const int item = value.toInt();
        bool maximum = false;
        if (CastoRawValue::bNoLimitSwitch(id, &maximum)) {
            const double limit = maximum ? m_oVariant.oLimits.dThresholdMax : m_oVariant.oLimits.dJumpHeightMin;
            *number = item == 0 ? (maximum ? qint64(NoLimitMaximum) : 0) : qint64(limit * 1000.0);
        } else if (id == QLatin1String("TeachLoked")) {
            *number = CastoRawValue::nTeachLockWord(m_nTeachLockWord, item != 0);
        } else if (id == QLatin1String("analogTeachMode") && !m_oVariant.bAnalog) {
            *number = 0;  // without an analogue output there is nothing to teach
        } else {
            *number = CastoRawValue::nItemToDevice(id, item, m_oVariant.bReduced);
        }
        return true;
    }
    case PropertyAccess::Kind::Button:
        *number = CastoRawValue::nButtonValue(id);
        return true;
    case PropertyAccess::Kind::Double:
        if (id.contains(QLatin1String("DesiredValue")))
            return IoLinkChartWindow::bDeviceNumber(
                property, CastoRawValue::dDesiredValue(value.toDouble(), m_oVariant.dMinRange, m_oVariant.dMaxRange),
                number, error);
        if (id.contains(QLatin1String("DetectionRange")) && !m_oVariant.bReduced) {
            // Outside the measuring range the window is open to that side.
            const double x = value.toDouble();
            if (x < m_oVariant.dMinRange)
                return IoLinkChartWindow::bDeviceNumber(property, 0.0, number, error);
            if (x > m_oVariant.dMaxRange)
                return IoLinkChartWindow::bDeviceNumber(property, NoFarLimit, number, error);
        }
        break;
    default:
        break;
    }
    return IoLinkChartWindow::bDeviceNumber(property, value, number, error);
}

bool SensorWindow::bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                                const IoLinkAnswer::Fetched& fetched)
{
    const QString id = property->propertyId();
    const PropertyAccess tree(this);
    const PropertyAccess::Kind kind = tree.eKind(property);
    const bool number = kind == PropertyAccess::Kind::Bool || kind == PropertyAccess::Kind::Enum;
    if (!number) {
        // Outside the identification a read-all leaves the sensor's own texts as they are; the
        // tags are always read.
        if (kind == PropertyAccess::Kind::Text && !m_bReadStrings && !IoLinkServiceFrames::bIsTag(id))
            return true;
        if (kind == PropertyAccess::Kind::Double && fetched.bOk() && !fetched.oValue.isEmpty()) {
            const int decimals
                = CastoRawValue::nReadDecimals(id, rawNumber(fetched.oValue, address), m_oVariant.bReduced);
            if (decimals >= 0)
                data()->poDoubleManager->setDecimals(property, decimals);
        }
        if (kind == PropertyAccess::Kind::Double && fetched.bOk() && !fetched.oValue.isEmpty()
            && CastoRawValue::bKeepsFraction(id, rawNumber(fetched.oValue, address), m_oVariant.bReduced)) {
            m_oParameters.vAccept(id, tree.oValue(property));
            return true;  // answered, and the entry keeps its value
        }
        if (!IoLinkChartWindow::bTakeReading(property, address, fetched))
            return false;
        if (kind == PropertyAccess::Kind::Double && id.contains(QLatin1String("DetectionRange"))) {
            if (tree.oValue(property).toDouble() > m_oVariant.dMaxRange)
                vSetPropertyValue(property, NoFarLimit);
            vKeepDetectionWindow();
        }
        return true;
    }
    if (!fetched.bOk() || fetched.oValue.isEmpty())
        return IoLinkChartWindow::bTakeReading(property, address, fetched);  // keeps the value, says why
    const quint64 raw = rawNumber(fetched.oValue, address);
    QVariant value;
    if (kind == PropertyAccess::Kind::Bool) {
        const IoLinkStatusWords::Word mask = IoLinkStatusWords::eWordOf(id);
        if (mask == IoLinkStatusWords::Word::None || id != IoLinkStatusWords::oWordParameter(mask))
            return IoLinkChartWindow::bTakeReading(property, address, fetched);
        // The word as an unsigned number of its width: bit 31 is a flag like the others.
        m_oParameters.vTakeStatusWord(mask, quint32(raw));
        return true;
    }
    bool maximum = false;
    if (CastoRawValue::bNoLimitSwitch(id, &maximum)) {
        const quint64 none = maximum ? (quint64(1) << (8 * qMax(1, address.nValueBytes()))) - 1 : 0;
        value = raw == none ? 0 : 1;
    } else {
        if (id == QLatin1String("TeachLoked"))
            m_nTeachLockWord = qint64(raw);
        value = CastoRawValue::nItemFromDevice(id, qint64(raw), m_oVariant.bReduced);
        if (IoLinkErrorOutputs::bIsErrorOutput(id) && value.toInt() <= IoLinkErrorOutputs::LastToolTipItem)
            vShowErrorOutputToolTip(property, value.toInt());
    }
    vSetPropertyValue(property, value);
    m_oParameters.vAccept(id, value);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Edits

bool SensorWindow::bRefuseEdit(QtProperty* property, const QVariant& value)
{
    const QString id = property->propertyId();
    // The detection window stays open: near below far, else the edit goes back.
    if (id == QLatin1String("DetectionRangeNear") && value.toDouble() >= m_dDetectionFar) {
        vSetPropertyValue(property, m_dDetectionNear);
        return true;
    }
    if (id == QLatin1String("DetectionRangeFar") && value.toDouble() <= m_dDetectionNear) {
        vSetPropertyValue(property, m_dDetectionFar);
        return true;
    }
    if (id.startsWith(QLatin1String("DetectionRange")))
        vKeepDetectionWindow();
    // A status flag is a bit of its mask's word: the word is written.
    const IoLinkStatusWords::Word mask = IoLinkStatusWords::eWordOf(id);
    if (mask != IoLinkStatusWords::Word::None && id != IoLinkStatusWords::oWordParameter(mask)) {
        const PropertyAccess tree(this);
        if (QtProperty* word = tree.poProperty(IoLinkStatusWords::oWordParameter(mask)))
            prepareForDelayChange(word, tree.oValue(word));
        return true;
    }
    IoLinkServiceFrames::SystemCommand command = IoLinkServiceFrames::SystemCommand::DeviceReset;
    if (IoLinkDeviceCommand::bButtonCommand(id, &command)) {
        if (isOnline())
            bRunCommand(command);
        return true;
    }
    return false;
}

bool SensorWindow::bWrittenByWriteAll(const QString& id) const
{
    if (!IoLinkChartWindow::bWrittenByWriteAll(id))
        return false;
    if (!bHasParameter(id))
        return false;
    // The tags go through the tag path; no other entry with a skip word is written.
    if (IoLinkServiceFrames::bIsTag(id))
        return true;
    for (const char* word : kNotWrittenByWriteAll) {
        if (id.contains(QLatin1String(word)))
            return false;
    }
    return true;
}

void SensorWindow::vAfterWrite(QtProperty* property, qint64 number)
{
    const QString id = property->propertyId();
    if (id == QLatin1String("TeachLoked"))
        m_nTeachLockWord = number;
    if (id.contains(QLatin1String("DetectionRange")))
        vKeepDetectionWindow();
    if (CastoRawValue::bIsTeachButton(id) && bApplyDependencies())
        m_poTeachTimer->start(Utils::Platform::Pause::scaled(TeachReadBackMs));
}

void SensorWindow::updateCheckState(QTreeWidgetItem* item, int column)
{
    if (!IoLinkOutputByte::bIsOutputRow(item) || column != IoLinkOutputByte::CheckColumn)
        return;
    vTakeOutputClick(outputRows(), item, column, CastoChartProfile::LaserRow);
    // A teach request makes the sensor teach its output: the taught values are read back, the
    // chart shows that output.
    for (int output : {1, 2}) {
        QTreeWidgetItem* request = poProcessDataItem(output == 1 ? CastoChartProfile::TeachRequest1Row
                                                                 : CastoChartProfile::TeachRequest2Row);
        if (!request || request->checkState(IoLinkOutputByte::CheckColumn) != Qt::Checked)
            continue;
        data()->poCurrentProperty = PropertyAccess(this).poProperty(QStringLiteral("TEACHBUTTON%1").arg(output));
        m_poTeachTimer->start(Utils::Platform::Pause::scaled(TeachRequestReadBackMs));
        if (m_poOutputCombo)
            m_poOutputCombo->setCurrentIndex(output - 1);
    }
}

bool SensorWindow::bHasParameter(const QString& id) const
{
    return !(m_oVariant.bReduced && CastoRawValue::bMissingOnReduced(id));
}

void SensorWindow::vAfterReadAll()
{
    // The editing limits of the thresholds follow the variant's range table.
    if (m_oVariant.bHasLimits) {
        const CastoVariant::Limits& limits = m_oVariant.oLimits;
        QVector<IoLinkParameterLimit> table;
        for (const char* output : {"1", "2"}) {
            const QString n = QLatin1String(output);
            const QString ssc = QStringLiteral("SSC") + n;
            table += {{QStringLiteral("HysteresisA") + n, limits.dHysteresisMin, limits.dHysteresisMax, false},
                      {QStringLiteral("LowerThresholdA") + n, limits.dThresholdMin, limits.dThresholdMax, false},
                      {QStringLiteral("UpperThresholdA") + n, limits.dThresholdMin, limits.dThresholdMax, false},
                      {QStringLiteral("SwitchingThresholdA") + n, m_oVariant.dMinRange, m_oVariant.dMaxRange, false},
                      {ssc + QLatin1String("JumpHeightMax"), limits.dJumpHeightMin, limits.dThresholdMax, false},
                      {ssc + QLatin1String("JumpHeightMin"), limits.dJumpHeightMin, limits.dThresholdMax, false},
                      {ssc + QLatin1String("DistanceWindow"), limits.dThresholdMin, 10.0, false},
                      {ssc + QLatin1String("IntensitySwitchPoint"), 1.0, 1000000.0, true}};
        }
        table.append({QStringLiteral("DesiredValue"), 0.0, m_oVariant.dMaxRange, false});
        vSetLimits(table);
    }
    vApplyRules();
}

void SensorWindow::vApplyKeptEditRules(const QList<QPair<QtProperty*, QVariant>>& changes)
{
    // Outside read mode the process-data view follows the measurement unit at once.
    if (!m_poUi->actionRead->isChecked() && !m_oVariant.bReduced) {
        for (const auto& change : changes) {
            if (change.first->propertyId() == QLatin1String("MesurementUnit"))
                m_nMeasurementUnit = change.second.toInt();
        }
    }
    vApplyOutputRules();
}

void SensorWindow::vApplyRules()
{
    vKeepDetectionWindow();
    vFollowModes();
    vApplyOutputRules();
    if (m_oVariant.bAnalog)
        vUpdateAnalogPoints();
}

void SensorWindow::vApplyWriteRules(QtProperty* property)
{
    vKeepDetectionWindow();
    vFollowModes();
    vApplyOutputRules();
    // The analogue teach points follow the teach mode and the points themselves.
    if (property && m_oVariant.bAnalog && bApplyDependencies()
        && property->propertyId().contains(QLatin1String("analog")))
        vUpdateAnalogPoints();
}

void SensorWindow::vApplyConversion(QtProperty* property, const QVariant& value)
{
    const QString id = property->propertyId();
    bool maximum = false;
    if (IoLinkErrorOutputs::bIsErrorOutput(id)) {
        vShowErrorOutputToolTip(property, value.toInt());
    } else if (id == QLatin1String("PinFunctionA2")) {
        m_poChart->jumpToPlottingArea();
    } else if (CastoRawValue::bNoLimitSwitch(id, &maximum)) {
        if (value.toInt() != 0 && m_oVariant.bHasLimits)
            vTakeJumpHeightLimit(id.left(id.indexOf(QLatin1String("NoLimit"))), maximum);
    } else if (id.contains(QLatin1String("DesiredValue"))) {
        vSetPropertyValue(property,
                          CastoRawValue::dDesiredValue(value.toDouble(), m_oVariant.dMinRange, m_oVariant.dMaxRange));
    } else if (id.contains(QLatin1String("DetectionRange")) && !m_oVariant.bReduced) {
        // Outside the measuring range the window opens to that side, in the tree as on the sensor.
        const double x = value.toDouble();
        if (x < m_oVariant.dMinRange)
            vSetPropertyValue(property, 0.0);
        else if (x > m_oVariant.dMaxRange)
            vSetPropertyValue(property, NoFarLimit);
    }
}

void SensorWindow::sendDelayValue()
{
    // The chart shows the output of the edited entry (the error outputs belong to neither).
    QtProperty* edited = data()->poCurrentProperty;
    if (edited && bApplyDependencies() && m_nBulkRuns == 0)
        vShowEditedOutput(edited->propertyId());
    IoLinkChartWindow::sendDelayValue();
}

void SensorWindow::vTakeJumpHeightLimit(const QString& id, bool maximum)
{
    // A limited jump height starts at the variant's limit, which is also its bound.
    const PropertyAccess tree(this);
    QtProperty* property = tree.poProperty(id);
    if (!property || tree.eKind(property) != PropertyAccess::Kind::Double)
        return;
    QtDoublePropertyManager* doubles = data()->poDoubleManager;
    const double limit = maximum ? m_oVariant.oLimits.dThresholdMax : m_oVariant.oLimits.dJumpHeightMin;
    const bool handling = isTreeDataHandling();
    vSetTreeDataHandling(false);
    if (maximum)
        doubles->setMaximum(property, limit);
    else
        doubles->setMinimum(property, limit);
    doubles->setValue(property, limit);
    vSetTreeDataHandling(handling);
}

void SensorWindow::vShowErrorOutputToolTip(QtProperty* property, int item)
{
    const int row = IoLinkErrorOutputs::nToolTipRow(property->propertyId(), FirstErrorOutputRow);
    QTreeWidgetItem* rowItem = row < 0 ? nullptr : poProcessDataItem(row);
    const PropertyAccess tree(this);
    if (!rowItem || tree.eKind(property) != PropertyAccess::Kind::Enum)
        return;
    const QStringList names = data()->poEnumManager->enumNames(property);
    if (item >= 0 && item < names.size())
        rowItem->setToolTip(0, names.at(item));
}

void SensorWindow::vUpdateAnalogPoints()
{
    const PropertyAccess tree(this);
    const bool handling = isTreeDataHandling();
    vSetTreeDataHandling(false);
    const IoLinkAnalogPoints::Plan plan = IoLinkAnalogPoints::oPlan(
        IoLinkAnalogPoints::oInput(tree, false, m_oVariant.dMinRange, m_oVariant.dMaxRange));
    m_poChart->setScale(CastoChartProfile::DistancePlot, plan.dScaleFrom, plan.dScaleTo);
    IoLinkAnalogPoints::vApply(tree, plan);
    vSetTreeDataHandling(handling);
}

void SensorWindow::vApplyOutputRules()
{
    const PropertyAccess tree(this);
    CastoOutputRules::Context context;
    context.bAnalog = m_oVariant.bAnalog;
    context.bAnalogCurrent = m_oVariant.bAnalogCurrent;
    context.bReduced = m_oVariant.bReduced;
    const auto visibility =
        CastoOutputRules::oVisibility([&tree](const QString& id) { return tree.nValue(id, -1); }, context);
    for (const auto& entry : visibility)
        vSetPropertyVisible(entry.first, entry.second);
    // The simulated measurement lies in the measuring range, the simulated current up to 21.1 mA.
    const bool handling = isTreeDataHandling();
    vSetTreeDataHandling(false);
    tree.vSetDoubleRange(QStringLiteral("SimulationMeasurementValue"), m_oVariant.dMinRange, m_oVariant.dMaxRange);
    tree.vSetDoubleRange(QStringLiteral("SimulaionAnalogCurrent"), 0.0, SimulatedCurrentMaximum);
    vSetTreeDataHandling(handling);
    vDrawChartMarks();
}

void SensorWindow::slotCurrentOutputChanged(int index)
{
    IoLinkChartWindow::slotCurrentOutputChanged(index);
    vDrawChartMarks();
}

int SensorWindow::nShownOutput() const
{
    return (m_poOutputCombo ? qMax(0, m_poOutputCombo->currentIndex()) : 0) + 1;
}

void SensorWindow::vDrawChartMarks()
{
    const PropertyAccess tree(this);
    if (Utils::ThresholdWindowWidgetUniversal* marks = poThresholdWidget(CastoChartProfile::DistancePlot)) {
        ChartMarks::vHideAll(marks);
        const int output = nShownOutput();
        const auto id = [output](const char* name) { return QLatin1String(name) + QString::number(output); };
        const double threshold = tree.dValue(id("SwitchingThresholdA"), 0.0);
        const int noise = int(tree.dValue(id("HysteresisA"), 0.0));  // cut toward zero
        const int mode = tree.nValue(id("TeachInMode"), 0);
        if (mode <= 2) {
            marks->showMiddleMark(true);
            marks->setMiddleMark(threshold);
            if (!m_oVariant.bReduced)
                marks->setNoiseMiddleMark(noise, true);
        }
        if (mode == 2) {
            // The lower and upper thresholds are distances from the whole switching threshold.
            const int whole = int(threshold);
            const double lower = std::fabs(whole - tree.dValue(id("LowerThresholdA"), 0.0));
            const double upper = whole + tree.dValue(id("UpperThresholdA"), 0.0);
            vShowWindowMarks(marks, lower, upper);
            if (!m_oVariant.bReduced) {
                marks->setNoise(noise, -1, false);
                marks->setNoiseOrientation(true, false, false);
                marks->setNoiseMiddleMark(0, true);
            }
        }
        // An output that is no switching output has no switching point.
        if (output == 2 && tree.nValue(QStringLiteral("PinFunctionA2"), 0) >= 5)
            marks->showMiddleMark(false);
        // In read mode the marks are only shown.
        marks->setReadOnly(m_poUi->actionRead->isChecked());
    }
    // A far limit beyond the measuring range means no far limit.
    QtProperty* far = tree.poProperty(QStringLiteral("DetectionRangeFar"));
    if (far && tree.dValue(QStringLiteral("DetectionRangeFar")) > m_oVariant.dMaxRange
        && tree.dValue(QStringLiteral("DetectionRangeFar")) != NoFarLimit)
        vSetPropertyValue(far, NoFarLimit);
    if (Utils::ThresholdWindowWidgetUniversal* window = poThresholdWidget(CastoChartProfile::CurvePlot)) {
        window->setLeftMark(0, tree.dValue(QStringLiteral("DetectionRangeNear"), 0.0));
        window->setRightMark(0, tree.dValue(QStringLiteral("DetectionRangeFar"), NoFarLimit));
    }
}

void SensorWindow::vWriteChartThreshold(unsigned int chart, unsigned int index, double value)
{
    const bool thresholdMark = chart == CastoChartProfile::DistancePlot && index <= 2;
    const bool windowMark = chart == CastoChartProfile::CurvePlot && (index == 4 || index == 5);
    if (!thresholdMark && !windowMark)
        return;
    DragScope drag(this);
    const PropertyAccess tree(this);
    QString id;
    double written = value;
    if (windowMark) {
        // A near limit at or beyond the far one (or the reverse) goes back and is not written.
        Utils::ThresholdWindowWidgetUniversal* window = poThresholdWidget(CastoChartProfile::CurvePlot);
        const bool nearMark = index == 4;
        id = nearMark ? QStringLiteral("DetectionRangeNear") : QStringLiteral("DetectionRangeFar");
        const double other = std::trunc(tree.dValue(nearMark ? QStringLiteral("DetectionRangeFar")
                                                              : QStringLiteral("DetectionRangeNear"),
                                                     nearMark ? NoFarLimit : 0.0));
        const bool refused = nearMark ? value >= other : value <= other;
        if (refused)
            written = nearMark ? m_dDetectionNear : m_dDetectionFar;
        if (window)
            nearMark ? window->setLeftMark(0, written) : window->setRightMark(0, written);
        if (refused) {
            if (QtProperty* property = tree.poProperty(id))
                vSetPropertyValue(property, written);
            return;
        }
    } else {
        const int output = nShownOutput();
        static const char* const kThresholds[3] = {"LowerThresholdA", "UpperThresholdA", "SwitchingThresholdA"};
        id = QLatin1String(kThresholds[index]) + QString::number(output);
        const double v = qBound(m_oVariant.dMinRange, value, m_oVariant.dMaxRange);
        const double whole = std::trunc(tree.dValue(QStringLiteral("SwitchingThresholdA") + QString::number(output), 0.0));
        written = index == 2 ? v : std::fabs(v - whole);
        vPlaceDraggedMark(CastoChartProfile::DistancePlot, output, index, v);
    }
    if (QtProperty* property = tree.poProperty(id))
        vWriteDraggedValue(property, written);
    if (windowMark)
        vKeepDetectionWindow();
}

void SensorWindow::vApplyOutputItemLists()
{
    QtEnumPropertyManager* enums = data()->poEnumManager;
    const PropertyAccess tree(this);
    const bool handling = isTreeDataHandling();
    vSetTreeDataHandling(false);
    for (const QString& id : CastoItemLists::oEntries()) {
        QtProperty* property = tree.poProperty(id);
        if (!property || tree.eKind(property) != PropertyAccess::Kind::Enum)
            continue;
        QStringList items = enums->enumNames(property);
        int index = enums->value(property);
        if (!CastoItemLists::bApply(id, m_oVariant.bReduced, &items, &index))
            continue;
        enums->setEnumNames(property, items);
        enums->setValue(property, index);
    }
    vSetTreeDataHandling(handling);
}

void SensorWindow::changeEvent(QEvent* event)
{
    IoLinkChartWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        vApplyOutputItemLists();
        // The error outputs' tool tips in the new language.
        const PropertyAccess tree(this);
        for (int output = 1; output <= 4; ++output) {
            if (QtProperty* property = tree.poProperty(QStringLiteral("ErrorWarning%1").arg(output)))
                vShowErrorOutputToolTip(property, tree.nValue(property));
        }
    }
}

void SensorWindow::vKeepDetectionWindow()
{
    const PropertyAccess tree(this);
    m_dDetectionNear = tree.dValue(QStringLiteral("DetectionRangeNear"), 0.0);
    m_dDetectionFar = tree.dValue(QStringLiteral("DetectionRangeFar"), NoFarLimit);
}

void SensorWindow::vReadTaughtValues()
{
    // A read-all running meanwhile reads the taught values itself.
    if (!isOnline() || m_nBulkRuns > 0)
        return;
    // The read-back follows the entry edited last: the teach button, or what was edited since.
    const QtProperty* current = data()->poCurrentProperty;
    const QString edited = current ? current->propertyId() : QString();
    DeviceSession::PollPause paused(poSession());
    bSendFrame(IoLinkExchange::oFetchFrame(), false);
    bSendFrame(IoLinkExchange::oPollFrame(), false);
    Utils::Platform::Pause::sleep(TeachPauseMs);
    vReadBack(taughtIds(edited));
    vFollowModes();
    if (edited.startsWith(QLatin1String("ANALOGTEACHBUTTON")))
        vUpdateAnalogPoints();
    vApplyOutputRules();
}

void SensorWindow::vReadBack(const QStringList& ids)
{
    vSetTreeDataHandling(false);
    for (const QString& id : ids) {
        if (!poAddress(id) || !poChannel())
            continue;
        Utils::Platform::Pause::sleep(ReadBackPauseMs);
        bReadParameter(id, false);
    }
    vSetTreeDataHandling(true);
}

bool SensorWindow::bRunCommand(IoLinkServiceFrames::SystemCommand system)
{
    return bRunDeviceCommand(system, IoLinkDeviceCommand::oPacing(system), 1080);
}

// ---------------------------------------------------------------------------------------------
// Variant of a settings file

void SensorWindow::vTakeFileVariant(const QHash<QString, QString>& attributes)
{
    const QString reduced = attributes.value(QStringLiteral("IsLowLow"));
    m_oVariant.bReduced = reduced == QLatin1String("1");
    if (m_oVariant.bReduced) {
        m_oVariant.bAnalog = false;
        m_oVariant.dMaxRange = 1000.0;
        m_oVariant.dMinRange = 0.0;
        m_nMeasurementUnit = 0;
        m_oSchedule.vSetObjectInfo(0);
        m_oSchedule.vSetLongCycle(false);
        m_poChart->setScale(CastoChartProfile::DistancePlot, 0.0, 1000.0);
        vSetModelSettingsVisible(false);
    } else if (!reduced.isEmpty()) {
        vSetModelSettingsVisible(true);
    }
    // A file that does not say leaves the entries and their lists as they are.
    if (!reduced.isEmpty()) {
        vApplyOutputItemLists();
        vClearThresholdUnits();
    }
    // The reduced variant has neither the intensity nor the signal plot, nor a unit to show.
    for (int docked = 0; docked < 2; ++docked) {
        if (QDockWidget* dock = m_poChart->getDockChartItem(docked))
            dock->toggleViewAction()->setEnabled(!m_oVariant.bReduced);
    }
    if (m_oVariant.bReduced) {
        if (QTreeWidgetItem* row = poProcessDataItem(CastoChartProfile::ValueRow))
            row->setText(3, QString());
    }
    if (attributes.value(QStringLiteral("IsAnalog")) == QLatin1String("1")) {
        m_oVariant.bAnalog = true;
        vSetPropertyVisible(QStringLiteral("AnalogMode"), true);
        vSetPropertyVisible(QStringLiteral("PinFunctionA2"), false);
        vSetPropertyVisible(QStringLiteral("Output2Settings"), false);
    }
}

void SensorWindow::vSetModelSettingsVisible(bool visible)
{
    for (const char* id : kModelSettings)
        vSetPropertyVisible(QLatin1String(id), visible);
    // The reduced variant has no hold of the measurement.
    if (m_oVariant.bReduced) {
        if (QTreeWidgetItem* row = poProcessDataItem(CastoChartProfile::HoldRow))
            row->setHidden(!visible);
    }
    // The reduced variant measures a signal, not a distance.
    m_poChart->setPlotTitle(CastoChartProfile::DistancePlot, (visible ? tr("Distance") : tr("Signal")).toStdString(),
                            true, std::string(), false);
}

// ---------------------------------------------------------------------------------------------
// Connection and identification

bool SensorWindow::bIdentifySensor()
{
    const IoLinkAnswer::Fetched fetched = oReadProductName();
    if (!fetched.bOk())
        return false;
    const QString name = IoLinkAnswer::oText(fetched.oValue).trimmed();
    if (name.size() < 3)
        return false;
    // The name the sensor reports is kept, matching or not.
    m_oProductName = name;
    const QString id = QString::fromStdString(sensor().id());
    return id.size() >= 2 && name.left(2) == id.left(2);
}

void SensorWindow::vSensorIdentified()
{
    // The name the identification read is shown as it came.
    vTakeSensorValue(QStringLiteral("ProductNameReadOnly"), m_oProductName);
    vApplySensorRanges();
    {
        DeviceSession::PollPause paused(poSession());
        IoLinkExchange exchange = oExchange();
        m_oCalibrationTable = IoLinkSignalCurve::oReadCalibrationTable(exchange, CalibrationIndex, m_bShowProgress);
    }
    m_oSchedule.vSetSelector(CastoQuerySchedule::InitialSelector);
    m_bSpecialValueShown = false;
}

void SensorWindow::vApplySensorRanges()
{
    QList<CastoVariant::Entry> entries;
    if (const auto sensors = sensor().tree().get_child_optional("sensors")) {
        for (const auto& child : *sensors) {
            if (child.first != "sensor")
                continue;
            entries.append({QString::fromStdString(child.second.get<std::string>("ID3", "")),
                            QString::fromStdString(child.second.get<std::string>("maxRange", "")),
                            QString::fromStdString(child.second.get<std::string>("minRange", ""))});
        }
    }
    const CastoVariant::Result variant = CastoVariant::oResolve(m_oProductName, entries);
    if (!variant.bMatched)
        return;
    m_oVariant = variant;
    if (variant.bReduced) {
        m_nMeasurementUnit = 0;
        m_oSchedule.vSetObjectInfo(0);
        m_oSchedule.vSetLongCycle(false);
        vApplyOutputItemLists();
    }
    vSetModelSettingsVisible(!variant.bReduced);
    vClearThresholdUnits();
    vSetPropertyVisible(QStringLiteral("AnalogMode"), variant.bAnalog);
    vSetPropertyVisible(QStringLiteral("AnalogSubt"), variant.bAnalog && !variant.oCode.endsWith(QLatin1String("12")));
    vSetPropertyVisible(QStringLiteral("PinFunctionA2"), !variant.bAnalog);
    vSetPropertyVisible(QStringLiteral("Output2Settings"), !variant.bAnalog);
    vApplyOutputRules();
    m_poChart->setScale(CastoChartProfile::DistancePlot, variant.dMinRange, variant.dMaxRange);
    if (!variant.bReduced) {
        // The received-signal curve lies over the measuring range.
        m_poChart->vSetXMax(CastoChartProfile::CurvePlot, variant.dMaxRange);
        m_poChart->vSetXDefaultRange(CastoChartProfile::CurvePlot, 0.0, variant.dMaxRange);
    }
}

void SensorWindow::vFollowModes()
{
    if (m_oVariant.bReduced)
        return;  // the reduced variant keeps the plain distance and no curve
    const PropertyAccess tree(this);
    m_nMeasurementUnit = tree.nValue(QStringLiteral("MesurementUnit"), 0);
    m_oSchedule.vSetObjectInfo(tree.nValue(QStringLiteral("ObjectInfo"), 0));
}

// ---------------------------------------------------------------------------------------------
// Process data

void SensorWindow::vTakeAnswer(const QByteArray& received)
{
    if (!m_poUi->chartToolbar->isEnabled())
        m_poUi->chartToolbar->setEnabled(true);
    const CastoQuerySchedule::Answer answer = m_oSchedule.oTakeAnswer(received);
    if (answer.bProcessData)
        vShowProcessData(answer.oHex);
    if (answer.bExposureTime)
        vShowExposureTime(answer.oHex);
    if (answer.bCurveReady)
        vShowSignalCurve(answer.oCurve);
}

void SensorWindow::vShowSignalCurve(const QString& hex)
{
    const PropertyAccess tree(this);
    const double near = tree.dValue(QStringLiteral("DetectionRangeNear"), 0.0);
    const double far = tree.dValue(QStringLiteral("DetectionRangeFar"), NoFarLimit);
    const QVector<QPointF> points = IoLinkSignalCurve::oCurve(hex, m_oCalibrationTable, near, far, m_oVariant.dMaxRange);
    if (points.isEmpty())
        return;
    Utils::ValueOverTime curve;
    for (const QPointF& point : points)
        curve.vAppend(point.y(), point.x());
    m_poChart->vSetMyData(CastoChartProfile::CurvePlot, curve);
}

void SensorWindow::vShowProcessData(const QString& hex)
{
    CastoDecoder::Reading reading;
    const CastoDecoder::Layout layout = eLayout();
    if (!CastoDecoder::bDecode(hex, layout, &reading))
        return;
    if (m_bStatusChecking && isOnline()) {
        Utils::Charts::GenericChart* chart = m_poChart;
        if (reading.bSecond) {
            if (m_nMeasurementUnit == 2) {
                chart->vAppendData(CastoChartProfile::IntensityPlot, reading.nSecond, true, -65000.0, false, -1.0, -1.0);
                if (QTreeWidgetItem* row = poProcessDataItem(CastoChartProfile::IntensityRow))
                    row->setText(2, QString::number(reading.nSecond));
            } else if (m_nMeasurementUnit == 3) {
                if (QTreeWidgetItem* row = poProcessDataItem(CastoChartProfile::SecondValueRow))
                    row->setText(2, QString::number(reading.nSecond));
            }
        }
        QTreeWidgetItem* row = poProcessDataItem(CastoChartProfile::ValueRow);
        const QString label = layout == CastoDecoder::Layout::Signal ? tr("Signal") : tr("Distance");
        if (reading.eKind != CastoDecoder::Kind::Value) {
            if (!m_bSpecialValueShown)
                chart->vAppendData(CastoChartProfile::DistancePlot, reading.dSample, true, -65000.0, false, -1.0, -1.0);
            if (row) {
                if (reading.eKind == CastoDecoder::Kind::NoData)
                    row->setText(3, tr("No data"));
                else
                    row->setText(0, label + QLatin1String(SpecialSeparator) + tr(qPrintable(CastoDecoder::oRowText(reading.eKind))));
                row->setText(2, QString());
            }
            chart->vSetValueMarkerCustomText(CastoDecoder::oMarkerText(reading.eKind));
            m_bSpecialValueShown = true;
            chart->doUpdate();
        } else {
            chart->vSetValueMarkerCustomText(QString());
            chart->vAppendData(CastoChartProfile::DistancePlot, reading.dValue, true, -65000.0, false, -1.0, -1.0);
            if (row) {
                row->setText(0, label);
                const bool signal = layout == CastoDecoder::Layout::Signal;
                row->setText(2, Utils::ShownNumber::oFixed(reading.dValue, signal ? 0 : Decimals));
                row->setText(3, signal || m_nMeasurementUnit == 1 ? QString() : QStringLiteral(" mm"));
            }
            m_bSpecialValueShown = false;
        }
    }
    IoLinkStatusRows::vShow([this](int r) { return poProcessDataItem(r); }, CastoChartProfile::FirstStatusRow,
                            reading.nStatus);
}

void SensorWindow::vShowExposureTime(const QString& hex)
{
    double microseconds = 0.0;
    QTreeWidgetItem* row = poProcessDataItem(CastoChartProfile::ExposureRow);
    if (row && CastoDecoder::bExposureTime(hex, &microseconds))
        row->setText(2, Utils::ShownNumber::oFixed(microseconds, 4));
}

} // namespace Core
} // namespace CorvelSensorPlugin
