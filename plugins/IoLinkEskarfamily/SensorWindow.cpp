#include "SensorWindow.h"
#include "plugins/IoLinkEskarfamily/EskarChartProfile.h"
#include "morlix/Globals.h"
#include "plugins/IoLinkEskarfamily/EskarOutputRules.h"
#include "plugins/IoLinkEskarfamily/EskarSimulationSettings.h"
#include "plugins/IoLinkEskarfamily/EskarTeach.h"
#include "plugins/IoLinkEskarfamily/EskarThresholdUnits.h"
#include "plugins/IoLinkEskarfamily/EskarValueCodec.h"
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

namespace {

// The Eskar window's pace and connection steps are the kit's defaults (a query every 55 ms, two
// misses allowed, five connection checks at 115200 Bd, ten identity reads, "PC -> Sensor"
// offered); the identification texts read after a connect are its own.
IoLinkChartWindow::Policy eskarPolicy()
{
    IoLinkChartWindow::Policy policy;
    policy.oConnect.oIdentification = {{QStringLiteral("FirmwareRevisionReadOnly"), 120},
                              {QStringLiteral("SensorNumberReadOnly"), 120},
                              {QStringLiteral("SerialNumberReadOnly"), 120},
                              {QStringLiteral("HardwareRevisionReadOnly"), 200}};
    return policy;
}

} // namespace

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new SensorWindow(sensor);
}

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor)
    : IoLinkChartWindow(sensor, EskarQuerySchedule::oExchangeSchedule(), eskarPolicy())
{
    // The values' numbers are EskarValueCodec's, with the model's ranges and the teach lock's bits
    // as the window holds them at the write.
    auto codec = std::make_unique<EskarValueCodec>(catalogue(), [this]() { return oWriteContext(); });
    m_poCodec = codec.get();
    vSetValueCodec(std::move(codec));
    vSetupIoLinkWindow();
    Utils::Charts::GenericChart* chart = ChartSensorWindow::chart();

    chart->setTimelineScale(2.0, 1050.0);
    connect(chart, &Utils::Charts::GenericChart::vSignalZommResetForNoiseLine, this,
            &SensorWindow::vZommResetForNoiseLine);
    Utils::ThresholdWindowWidgetUniversal* distance = poThresholdWidget(0);
    distance->setUpperMark(150.0);
    distance->setLowerMark(100.0);
    distance->setMiddleMark(120.0);
    connect(chart, &Utils::Charts::GenericChart::IndependentPlotDoubleClick, this,
            &SensorWindow::resetIndependentPlotSlot);

    chart->setScale(1, -1.0, 127.0);
    chart->setIndependentPlot(1, true);
    chart->setValueMarkerVisible(1, false);
    chart->enableXAxisDisplayValue(1, true);
    chart->setPlotAxisScale(1, 0.0, m_dMaximumRange, 100.0);
    QColor fill(0, 0, 188);
    fill.setAlpha(20);
    chart->setPlotColor(1, QColor(0, 0, 188), false, fill, 1);

    vUpdateOutputDependencies(QString());
    Utils::ThresholdWindowWidgetUniversal* signal = poThresholdWidget(1);
    signal->setLeftMark(0, 0.0);
    signal->setRightMark(0, 10001.0);

    vSetPropertyVisible(QStringLiteral("AnalogMode"), false);
    vSetPropertyVisible(QStringLiteral("AnalogSubt"), false);
    vSetPropertyVisible(QStringLiteral("MeasuringDataChannel"), false);
    vSetPresentationMode(Morlix::Globals::getPresentationMode());

    chart->vHideSignalText(0, true);
    vSetCurrentProperty(nullptr);
    chart->vHideCurveFromTimeLine(1);
    vSetCoupledRanges();
    connect(form()->actionPrint_chart_view, &QAction::triggered, this, &SensorWindow::vPrintDocument);
    connect(form()->actionPDF, &QAction::triggered, this, &SensorWindow::refreshPDF);
    vUpdateCalibrationAction();

    connect(processDataTree(), &QTreeWidget::itemClicked, this, &SensorWindow::updateCheckState);
    m_poTeachTimer = new QTimer(this);
    m_poTeachTimer->setSingleShot(true);
    m_poTeachTimer->setInterval(Utils::Platform::Pause::scaled(EskarTeach::TeachDelayMs));
    connect(m_poTeachTimer, &QTimer::timeout, this, &SensorWindow::slotUpdatingTeachValues);
    // A close while it runs asks whether to stop the teach-in.
    work()->vAddTeachTimer(m_poTeachTimer);
}

// ---------------------------------------------------------------------------------------------
// Connection and identification

bool SensorWindow::bIdentifySensor()
{
    const IoLinkAnswer::Fetched fetched = oReadProductName();
    QString name;
    if (!fetched.bOk() || !EskarDecoder::bProductName(fetched.oValue, &name))
        return false;
    m_oProductName = name;
    return EskarDecoder::bIdentityMatches(name, QString::fromStdString(sensor().id()));
}

void SensorWindow::vSensorIdentified()
{
    vApplySensorRanges();
    vSetThresholdsReadOnly(!sensor().tree().get<bool>("chartsettings.thresholdsreadonly", false));
    vReadCalibrationTable();
}

void SensorWindow::vWentOffline()
{
    vSetThresholdsReadOnly(true);
    m_oLinearity.clear();
}

void SensorWindow::vReadCalibrationTable()
{
    DeviceSession::PollPause paused(poSession());
    IoLinkExchange exchange = oExchange();
    qint64 values[4] = {0, 0, 0, 0};
    for (int v = 0; v < 4; ++v) {
        // A value without answer counts as 0.
        const IoLinkAnswer::Fetched fetched =
            exchange.oRead({EskarFrames::CalibrationIndex + v, 0, 0}, bShowProgress());
        if (fetched.bOk())
            values[v] = EskarDecoder::nCalibrationValue(fetched.oValue, v);
    }
    m_oCalibrationTable =
        EskarDecoder::oCalibrationTable(quint64(values[0]), qint32(values[1]), values[2], qint32(values[3]));
}

void SensorWindow::vApplySensorRanges()
{
    QVector<EskarModelOptions::RangeEntry> sensors;
    if (const auto list = sensor().tree().get_child_optional("sensors")) {
        for (const auto& child : *list) {
            sensors.append({QString::fromStdString(child.second.get<std::string>("ID3", std::string())),
                            QString::fromStdString(child.second.get<std::string>("maxRange", std::string())),
                            QString::fromStdString(child.second.get<std::string>("minRange", std::string()))});
        }
    }
    bool recognised = false;
    m_oOptions = EskarModelOptions::oApplied(m_oProductName, sensors, m_oOptions, &recognised);
    if (!recognised)
        return;
    for (const auto& step : m_oOptions.oVisibility)
        vSetPropertyVisible(step.first, step.second);
    m_oModelCode = m_oOptions.oModelCode;
    m_dMaximumRange = m_oOptions.dMaximumRange;
    m_dMinimumRange = m_oOptions.dMinimumRange;
    // The calibration page waits for the linearity record, which the query reads once.
    form()->actionPDF->setEnabled(false);
    if (m_oOptions.nPdfAction >= 0)
        form()->actionPDF->setVisible(m_oOptions.nPdfAction == 1);
    if (m_oOptions.bWordList)
        m_oSchedule.vSetLinearityRequest(true);
    chart()->setScale(0, 0.0, m_dMaximumRange);
    chart()->vSetXMax(1, m_dMaximumRange);
    chart()->vSetXDefaultRange(1, 0.0, m_dMaximumRange);
    vSetCoupledRanges();
    if (m_oOptions.bBluetoothEntry0) {
        // Shown as off; set in the tree only, nothing is sent for it.
        if (QtProperty* bluetooth = poFindSubProperty(poRootProperty(), "Bluetooth")) {
            const bool loading = isLoading();
            vSetLoading(true);
            poEnumManager()->setValue(bluetooth, 0);
            vSetLoading(loading);
        }
    }
}

void SensorWindow::vUpdateThresholdUnits()
{
    for (const QString& id : EskarThresholdUnits::oIds()) {
        if (QtProperty* property = poFindSubProperty(poRootProperty(), id.toStdString()))
            property->setPropertyName(EskarThresholdUnits::oRenamed(property->propertyName(), QStringLiteral(" (mm)")));
    }
}

void SensorWindow::changeEvent(QEvent* event)
{
    IoLinkChartWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // The catalogue's texts came back with the language: the device's units again.
        {
            TreeHandlingGuard quiet(this);
            vTreeLoaded();
        }
        vUpdateThresholdUnits();
    }
}

// ---------------------------------------------------------------------------------------------
// Parameters

bool SensorWindow::bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                                const IoLinkAnswer::Fetched& fetched)
{
    const QString id = property->propertyId();
    const EskarReadRule::Kind kind = PropertyAccess(this).eKind(property);
    const EskarReadRule::Reading reading =
        EskarReadRule::oDecode(kind, id, address, fetched, m_dMaximumRange, bReadsStrings());
    if (reading.nErrorCode != 0)
        qInfo() << "Reading" << id << "failed with IO-Link error" << IoLinkAnswer::oErrorText(reading.nErrorCode);
    if (reading.bRetry)
        vQueueRetry(id);
    if (!reading.bOk)
        return false;  // no usable answer: the property keeps its value
    if (reading.bKeep)
        return true;

    if (kind == EskarReadRule::Kind::Double && reading.nDecimals >= 0) {
        // Left off on purpose: vSetPropertyValue below connects the handlers again.
        enableTreeDataHandling(false);
        poDoubleManager()->setDecimals(property, reading.nDecimals);
    }
    vSetPropertyValue(property, reading.oValue);
    parameters().vAccept(id, reading.oValue);
    if (reading.nTeachLockBits >= 0)
        m_nTeachLockBits = reading.nTeachLockBits;

    if (reading.nShowDependent >= 0)
        vSetPropertyVisible(EskarReadRule::oDependentProperty(id), reading.nShowDependent == 1);
    if (reading.nObjectInfo >= 0) {
        m_oSchedule.vApplyObjectInfo(reading.nObjectInfo);
        vUpdateObjectInfoCharts();
    }
    if (reading.nErrorWarningRow >= 0)
        vShowErrorWarningToolTip(property);
    if (reading.nIdentification == 1)
        m_oSensorNumber = reading.oValue.toString();
    else if (reading.nIdentification == 2)
        m_oSerialNumber = reading.oValue.toString();
    return true;
}

void SensorWindow::vAfterReadAll()
{
    if (m_dMaximumRange == 1010.0 && poChannel()) {
        bIdentifySensor();
        vApplySensorRanges();
        chart()->vSetXMax(1, m_dMaximumRange);
    }

    vSetLimits(EskarModelOptions::oEditingLimits(m_oOptions));
    vUpdateOutputDependencies(QString());
    if (m_oOptions.bAnalogOutput)
        vUpdateAnalogPoints();
    if (EskarModelOptions::bHidesBluetooth(m_oSensorNumber))
        vSetPropertyVisible(QStringLiteral("Bluetooth"), false);
}

void SensorWindow::vAfterReadAction()
{
    // The output-dependent update runs whether or not the read ran.
    vUpdateOutputDependencies(QString());
}

} // namespace Core
} // namespace CorvelSensorPlugin
