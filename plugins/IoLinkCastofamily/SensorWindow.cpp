#include "SensorWindow.h"
#include "CastoWindowParts.h"
#include "plugins/IoLinkCastofamily/CastoValueCodec.h"

#include "plugins/IoLinkCastofamily/CastoChartProfile.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "plugins/framework/session/SessionWork.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/settingsfile/SettingsFileFilter.h"
#include "plugins/framework/chartwindow/ChartMarks.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/IoLinkAnalogPoints.h"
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
#include <utility>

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
const char* const SpecialSeparator = "     ";

// The threshold entries whose names end in a six-character unit; the reduced variant shows
// blanks there.
const char* const kThresholdNames[] = {"LowerThresholdA1", "SwitchingThresholdA1", "UpperThresholdA1", "HysteresisA1",
                                       "LowerThresholdA2", "SwitchingThresholdA2", "UpperThresholdA2", "HysteresisA2"};
constexpr int UnitEndingLength = 6;

// The settings only the full variant has.
const char* const kModelSettings[] = {
    "MesurementUnit", "DetectionRangeFar", "DetectionRangeNear", "ObjectInfo", "CaptureMode", "DisplayMode",
    "DisplayRotate", "ConterSettings", "AnalogMode", "DesiredValue", "DesiredBUTTON", "Offset",
    "ProtectionHousing", "SSC1JumpHeightMinNoLimit", "SSC1JumpHeightMin", "SSC1JumpHeightMaxNoLimit",
    "SSC1JumpHeightMax", "SSC1JumpDirection", "SSC1CycleOffset", "SSC1JumpImpulse", "SSC1DistanceWindow",
    "SSC1IntensitySwitchPoint", "SSC1IntensityWindow", "SSC2JumpHeightMinNoLimit", "SSC2JumpHeightMin",
    "SSC2JumpHeightMaxNoLimit", "SSC2JumpHeightMax", "SSC2JumpDirection", "SSC2CycleOffset", "SSC2JumpImpulse",
    "SSC2DistanceWindow", "SSC2IntensitySwitchPoint", "SSC2IntensityWindow"};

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
    // The values' numbers are CastoValueCodec's, with the variant, the other status flags and the
    // teach-lock word as the window holds them at the write.
    CastoValueCodec::Context context;
    context.fVariant = [this]() -> const CastoVariant::Result& { return m_oVariant; };
    context.fHasParameter = [this](const QString& id) { return bHasParameter(id); };
    context.fFlag = [this](const QString& flag) { return PropertyAccess(this).nValue(flag, 0) != 0; };
    context.fTeachLockWord = [this]() { return m_nTeachLockWord; };
    vSetValueCodec(std::make_unique<CastoValueCodec>(catalogue(), std::move(context)));
    vSetupIoLinkWindow();
    // Its chart is not printed: the form's print button is not shown.
    form()->actionPrint_chart_view->setVisible(false);
    m_poTeachTimer = new QTimer(this);
    m_poTeachTimer->setSingleShot(true);
    m_poTeachTimer->setInterval(Utils::Platform::Pause::scaled(TeachReadBackMs));
    connect(m_poTeachTimer, &QTimer::timeout, this, &SensorWindow::vReadTaughtValues);
    // A close while it runs asks whether to stop the teach-in.
    work()->vAddTeachTimer(m_poTeachTimer);
    Utils::Charts::GenericChart* chart = ChartSensorWindow::chart();
    chart->setScale(CastoChartProfile::CurvePlot, -1.0, 127.0);
    vSetPropertyVisible(QStringLiteral("AnalogSubt"), false);
    vApplyOutputRules();
    connect(processDataTree(), &QTreeWidget::itemClicked, this, &SensorWindow::updateCheckState);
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
        poDoubleManager()->setDecimals(property, Decimals);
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

// ---------------------------------------------------------------------------------------------
// Raw values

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
        if (kind == PropertyAccess::Kind::Text && !bReadsStrings() && !IoLinkServiceFrames::bIsTag(id))
            return true;
        if (kind == PropertyAccess::Kind::Double && fetched.bOk() && !fetched.oValue.isEmpty()) {
            const int decimals
                = CastoRawValue::nReadDecimals(id, rawNumber(fetched.oValue, address), m_oVariant.bReduced);
            if (decimals >= 0)
                poDoubleManager()->setDecimals(property, decimals);
        }
        if (kind == PropertyAccess::Kind::Double && fetched.bOk() && !fetched.oValue.isEmpty()
            && CastoRawValue::bKeepsFraction(id, rawNumber(fetched.oValue, address), m_oVariant.bReduced)) {
            parameters().vAccept(id, tree.oValue(property));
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
        parameters().vTakeStatusWord(mask, quint32(raw));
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
    parameters().vAccept(id, value);
    return true;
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
        chart()->setScale(CastoChartProfile::DistancePlot, 0.0, 1000.0);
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
        if (QDockWidget* dock = chart()->getDockChartItem(docked))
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
    chart()->setPlotTitle(CastoChartProfile::DistancePlot, (visible ? tr("Distance") : tr("Signal")).toStdString(),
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
        m_oCalibrationTable = IoLinkSignalCurve::oReadCalibrationTable(exchange, CalibrationIndex, bShowProgress());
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
    chart()->setScale(CastoChartProfile::DistancePlot, variant.dMinRange, variant.dMaxRange);
    if (!variant.bReduced) {
        // The received-signal curve lies over the measuring range.
        chart()->vSetXMax(CastoChartProfile::CurvePlot, variant.dMaxRange);
        chart()->vSetXDefaultRange(CastoChartProfile::CurvePlot, 0.0, variant.dMaxRange);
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
    if (!form()->chartToolbar->isEnabled())
        form()->chartToolbar->setEnabled(true);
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
    chart()->vSetMyData(CastoChartProfile::CurvePlot, curve);
}

void SensorWindow::vShowProcessData(const QString& hex)
{
    CastoDecoder::Reading reading;
    const CastoDecoder::Layout layout = eLayout();
    if (!CastoDecoder::bDecode(hex, layout, &reading))
        return;
    if (bStatusChecking() && isOnline()) {
        Utils::Charts::GenericChart* chart = ChartSensorWindow::chart();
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
