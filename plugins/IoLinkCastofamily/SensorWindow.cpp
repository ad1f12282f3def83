#include "SensorWindow.h"

#include "plugins/IoLinkCastofamily/CastoChartProfile.h"
#include "plugins/framework/Sensor.h"
#include "plugins/framework/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/PropertyAccess.h"
#include "plugins/framework/iolink/IoLinkSignalCurve.h"
#include "plugins/framework/iolink/IoLinkStatusRows.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/generic/GenericChart.h"

#include <QRegularExpression>
#include <QToolBar>
#include <QTreeWidgetItem>

#include <boost/property_tree/ptree.hpp>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// The kit's defaults are the Casto pace (a query every 55 ms, five connection checks at
// 115200 Bd, ten identity reads); a third missed query ends the connection.
IoLinkChartWindow::Policy castoPolicy()
{
    IoLinkChartWindow::Policy policy;
    policy.nQueryMisses = 2;
    policy.oIdentification = {{QStringLiteral("FirmwareRevisionReadOnly"), 120},
                              {QStringLiteral("SerialNumberReadOnly"), 120}};
    return policy;
}

constexpr int Decimals = 3;
constexpr int CalibrationIndex = 9820;  // the four calibration values follow each other
constexpr double NoFarLimit = 30000.0;
const char* const SpecialSeparator = "     ";

} // namespace

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new SensorWindow(sensor);
}

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor)
    : IoLinkChartWindow(sensor, CastoQuerySchedule::oExchangeSchedule(), castoPolicy())
{
    vSetupIoLinkWindow();
    Utils::Charts::GenericChart* chart = m_poChart;
    chart->setScale(CastoChartProfile::CurvePlot, -1.0, 127.0);
    for (const char* id : {"AnalogMode", "AnalogSubt"})
        vSetPropertyVisible(QLatin1String(id), false);
}

ChartProfile SensorWindow::oChartProfile() const
{
    return CastoChartProfile::oProfile();
}

ChartSettingsFile::Profile SensorWindow::oSettingsProfile()
{
    ChartSettingsFile::Profile profile;
    profile.oPluginId = QStringLiteral(KALVIO_PLUGIN_NAME);
    return profile;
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
}

void SensorWindow::vTreeNodeRetranslated(QtProperty* property, const Tree&, const QString&)
{
    vRewriteUnit(property);
}

double SensorWindow::dScale(const QString& id) const
{
    const PropertyAccess tree(this);
    return tree.eKind(tree.poProperty(id)) == PropertyAccess::Kind::Double ? 0.001 : 0.0;
}

// ---------------------------------------------------------------------------------------------
// Connection and identification

bool SensorWindow::bIdentifySensor()
{
    const IoLinkAnswer::Fetched fetched = oReadProductName();
    if (!fetched.bOk())
        return false;
    QByteArray text = fetched.oValue;
    text.replace(QByteArray(1, '\0'), QByteArray());
    const QString name = QString::fromUtf8(text).trimmed();
    const QString id = QString::fromStdString(sensor().id());
    if (name.size() < 2 || id.size() < 2 || name.left(2) != id.left(2))
        return false;
    m_oProductName = name;
    return true;
}

void SensorWindow::vSensorIdentified()
{
    vApplySensorRanges();
    {
        IoLinkQueryCycle::Suspension suspension(m_poQueryCycle);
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
    }
    vSetPropertyVisible(QStringLiteral("AnalogMode"), variant.bAnalog);
    vSetPropertyVisible(QStringLiteral("AnalogSubt"), variant.bAnalog && !variant.oCode.endsWith(QLatin1String("12")));
    vSetPropertyVisible(QStringLiteral("PinFunctionA2"), !variant.bAnalog);
    vSetPropertyVisible(QStringLiteral("Output2Settings"), !variant.bAnalog);
    m_poChart->setScale(CastoChartProfile::DistancePlot, variant.dMinRange, variant.dMaxRange);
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
                row->setText(2, QString::number(reading.dValue, 'f', signal ? 0 : Decimals));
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
        row->setText(2, QString::number(microseconds, 'f', 4));
}

} // namespace Core
} // namespace CorvelSensorPlugin
