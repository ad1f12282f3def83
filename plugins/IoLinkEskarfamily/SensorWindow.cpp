#include "SensorWindow.h"

#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "YourScaleDraw_x.h"
#include "YourScaleDraw_y_Left.h"
#include "YourScaleDraw_y_Right.h"
#include "morlix/Globals.h"
#include "plugins/IoLinkEskarfamily/protocol/EskarDecoder.h"
#include "plugins/IoLinkEskarfamily/protocol/EskarFrames.h"
#include "plugins/IoLinkEskarfamily/protocol/EskarReadRule.h"
#include "plugins/framework/Sensor.h"
#include "plugins/framework/SensorInterface.h"
#include "plugins/framework/SensorWindowData.h"
#include "propertybrowser/QtBoolPropertyManager.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "utils/ConnectionStatus.h"
#include "utils/ValueOverTime.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"
#include "utils/print/PlotDocument.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QImage>
#include <QPen>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidgetItem>
#include <boost/property_tree/ptree.hpp>
#include <memory>
#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_marker.h>
#include <qwt_text.h>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// Measuring range of the calibration plot, by the first character of the model code.
struct CalibrationRange
{
    const char* range;
    double xFrom, xTo, xStep;
    double y;      // y axis from -y to +y (um)
    double limit;  // limit lines at +-limit (um)
    double segment1From, segment1To, segment2From, segment2To, labelAt;
    const char* label;  // limit text without sign; empty: the labels keep their initial texts
    const char* tolerance;
};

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

QwtPlotCurve* limitLine(QwtPlot* plot, double from, double to, double y)
{
    auto* curve = new QwtPlotCurve;
    curve->setPen(QPen(QColor(148, 99, 95), 2.0, Qt::DotLine));
    curve->setSamples(QVector<QPointF>() << QPointF(from, y) << QPointF(to, y));
    curve->attach(plot);
    return curve;
}

void limitLabel(QwtPlot* plot, double x, double y, const QString& text)
{
    auto* marker = new QwtPlotMarker;
    QwtText label(text);
    label.setColor(QColor(148, 99, 95));
    marker->setLabel(label);
    marker->setValue(x, y);
    marker->attach(plot);
}

constexpr int QueryIntervalMs = 55;
constexpr int QueryRetries = 2;
constexpr int ConnectAttempts = 5;
constexpr int IdentifyAttempts = 10;
constexpr int ReadAllPauseMs = 5;
constexpr int RetryPauseMs = 7;
constexpr double LowestDoubleValue = -999999.0;
constexpr double DoubleScale = 1000.0;  // mm in the tree, um in the sensor

} // namespace

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new SensorWindow(sensor);
}

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor)
    : ChartSensorWindow(sensor)
{
    vSetupChartWindow();
    Utils::Charts::GenericChart* chart = m_poChart;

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
    chart->setPlotTitle(1, tr("Signal").toStdString(), true, std::string(), true);
    chart->setIndependentPlot(1, true);
    chart->setValueMarkerVisible(1, false);
    chart->enableXAxisDisplayValue(1, true);
    chart->setPlotAxisScale(1, 0.0, m_dMaximumRange, 100.0);
    QColor fill(0, 0, 188);
    fill.setAlpha(20);
    chart->setPlotColor(1, QColor(0, 0, 188), false, fill, 1);

    Utils::ThresholdWindowWidgetUniversal* signal = poThresholdWidget(1);
    signal->setLeftMark(0, 0.0);
    signal->setRightMark(0, 10001.0);

    vSetPropertyVisible(QStringLiteral("AnalogMode"), false);
    vSetPropertyVisible(QStringLiteral("AnalogSubt"), false);
    vSetPropertyVisible(QStringLiteral("MeasuringDataChannel"), false);
    vSetPresentationMode(Morlix::Globals::getPresentationMode());

    chart->vHideSignalText(0, true);
    data()->poCurrentProperty = nullptr;
    chart->vHideCurveFromTimeLine(1);
    vSetCoupledRanges();
    connect(m_poUi->actionPrint_chart_view, &QAction::triggered, this, &SensorWindow::vPrintDocument);
    connect(m_poUi->actionPDF, &QAction::triggered, this, &SensorWindow::refreshPDF);
    vUpdateCalibrationAction();

    m_poQueryTimer = new QTimer(this);
    m_poQueryTimer->setSingleShot(true);
    m_poQueryTimer->setInterval(Utils::Platform::Pause::scaled(QueryIntervalMs));
    connect(m_poQueryTimer, &QTimer::timeout, this, &SensorWindow::queryChartData);
    connect(m_poUi->actionEnable_live_data, &QAction::triggered, this, &SensorWindow::actionEnableLiveData);
}

SensorWindow::~SensorWindow()
{
    // A query still in the channel's queue is written into by the channel: its frame lives on
    // until the channel reports it.
    Morlix::CommunicationInterface* channel = poChannel();
    if (!m_poQueryFrame || !channel)
        return;
    disconnect(m_oQueryConnection);
    auto* frame = m_poQueryFrame.release();
    const unsigned int id = m_nQueryIdentifier;
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(channel, &Morlix::CommunicationInterface::emitFinished, channel,
                          [frame, id, connection](unsigned int done) {
                              if (done != id)
                                  return;
                              delete frame;
                              QObject::disconnect(*connection);
                          });
}

// ---------------------------------------------------------------------------------------------
// Requests

bool SensorWindow::bSendFrame(const std::string& frame, bool showUi)
{
    return SensorWindowBase::bSendFrame(frame, showUi);
}

QByteArray SensorWindow::oSendFrameAndRead(const std::string& frame, const std::string& answerPattern)
{
    return SensorWindowBase::oSendFrameAndRead(frame, answerPattern);
}

bool SensorWindow::bSendAndWait(const std::string& frame, double timeoutMs, QByteArray* answer)
{
    Morlix::CommunicationInterface::DataFrame request(1);
    Morlix::CommunicationInterface::DataSequence& step = request.front();
    step.oRequest = frame;
    step.dTimeout = timeoutMs;
    sendDataFrame(&request, false);
    if (answer)
        *answer = step.nResult == 1 ? QByteArray(step.oAnswer.data(), int(step.oAnswer.size())) : QByteArray();
    return step.nResult == 1;
}

SensorWindow::QuerySuspension::QuerySuspension(SensorWindow* window)
    : m_poWindow(window)
{
    ++m_poWindow->m_nQuerySuspended;
}

SensorWindow::QuerySuspension::~QuerySuspension()
{
    // A query already in the channel's queue finishes before the transaction's frames, which
    // queue behind it; none is started until the last transaction ends.
    if (--m_poWindow->m_nQuerySuspended == 0 && m_poWindow->isOnline() && m_poWindow->m_nQueryIdentifier == 0)
        m_poWindow->m_poQueryTimer->start();
}

// ---------------------------------------------------------------------------------------------
// Connection and identification

void SensorWindow::vWarnNoMatch()
{
    Utils::Prompt::warning(this, tr("Connecting to sensor..."),
                           tr("The connected sensor does not match currently selected sensor, please try again "
                              "with the proper sensor"));
}

bool SensorWindow::bConnectSensor()
{
    return bConnectToSensor();
}

bool SensorWindow::bConnectToSensor()
{
    QPointer<Morlix::CommunicationInterface> channel = poChannel();
    if (!channel)
        return false;
    QuerySuspension suspension(this);
    bool answered = false;
    for (int attempt = 0; attempt < ConnectAttempts && !answered; ++attempt) {
        if (!channel)
            return false;
        Morlix::CommunicationInterface::DataFrame frame(1);
        Morlix::CommunicationInterface::DataSequence& step = frame.front();
        step.oRequest = EskarFrames::oConnectionCheckFrame();
        step.oExpectedAnswer = ".*";
        step.dTimeout = 1000.0;
        sendDataFrame(&frame, false);
        answered = step.nResult == 1;
    }
    if (!answered) {
        vWarnNoMatch();
        return false;
    }
    m_oExpectedIdentifier = QString::fromStdString(sensor().id());
    bool identified = false;
    for (int attempt = 0; attempt < IdentifyAttempts && !identified && poChannel(); ++attempt)
        identified = bIdentifySensor();
    if (!identified) {
        vWarnNoMatch();
        return false;
    }
    vApplySensorRanges();
    vSetThresholdsReadOnly(!sensor().tree().get<bool>("chartsettings.thresholdsreadonly", false));
    m_poUi->actionOpen_Settings->setEnabled(false);
    vReadCalibrationTable();
    return true;
}

bool SensorWindow::bIdentifySensor()
{
    QuerySuspension suspension(this);
    EskarExchange exchange(this);
    QString name;
    const bool matches =
        exchange.bIdentifySensor(m_oExpectedIdentifier, sensor().characterDelay(), sensor().lineDelay(), &name);
    if (!name.isEmpty())
        m_oProductName = name;
    return matches;
}

void SensorWindow::vReadCalibrationTable()
{
    QuerySuspension suspension(this);
    EskarExchange exchange(this);
    exchange.bReadCalibrationTable(&m_oCalibrationTable);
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
    m_poUi->actionPDF->setEnabled(false);
    if (m_oOptions.nPdfAction >= 0)
        m_poUi->actionPDF->setVisible(m_oOptions.nPdfAction == 1);
    if (m_oOptions.bWordList)
        m_oSchedule.vSetLinearityRequest(true);
    m_poChart->setScale(0, 0.0, m_dMaximumRange);
    m_poChart->vSetXMax(1, m_dMaximumRange);
    m_poChart->vSetXDefaultRange(1, 0.0, m_dMaximumRange);
    vSetCoupledRanges();
}

void SensorWindow::vGoOffline()
{
    m_poQueryTimer->stop();
    vSetThresholdsReadOnly(true);
    m_oLinearity.clear();
    m_poUi->sensorOperationsToolbar->setEnabled(false);
    m_poUi->actionOpen_Settings->setEnabled(true);
    m_bStatusChecking = false;
    m_poUi->actionEnable_live_data->setChecked(false);
    m_bReadStrings = true;
    vDisconnect();
    m_poConnectionStatus->setConnected(false);
    updateWindowTitle();
}

void SensorWindow::vStartLiveData()
{
    m_bLiveData = true;
    m_bStatusChecking = true;
    m_poUi->actionEnable_live_data->setChecked(true);
    m_poUi->sensorOperationsToolbar->setEnabled(true);
    m_poConnectionStatus->setConnected(true);
    if (poChannel() && m_nQueryIdentifier == 0)
        m_poQueryTimer->start();
}

void SensorWindow::vAutoConnect(QString port)
{
    m_oSchedule.vSetObjectInfo(0);
    ChartSensorWindow::vAutoConnect(port);
    if (isOnline())
        bReadAllFromSensor();
    else
        vGoOffline();
}

bool SensorWindow::bReadAllFromSensor()
{
    vReadAllParameters();
    vStartLiveData();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Parameters

bool SensorWindow::bReadParameter(const QString& id, bool showUi)
{
    SensorWindowData* d = data();
    QtProperty* property = poFindSubProperty(d->poRootProperty, id.toStdString());
    const auto address = addressMap().constFind(id);
    if (!property || address == addressMap().constEnd())
        return false;
    const QtAbstractPropertyManager* manager = property->propertyManager();
    EskarReadRule::Kind kind;
    if (manager == d->poBoolManager)
        kind = EskarReadRule::Kind::Bool;
    else if (manager == d->poIntManager)
        kind = EskarReadRule::Kind::Int;
    else if (manager == d->poDoubleManager)
        kind = EskarReadRule::Kind::Double;
    else if (manager == d->poStringManager || manager == d->poEditStringManager)
        kind = EskarReadRule::Kind::String;
    else if (manager == d->poEnumManager)
        kind = EskarReadRule::Kind::Enum;
    else
        return true;  // a button: nothing to read

    QuerySuspension suspension(this);
    EskarExchange exchange(this);
    const EskarReadRule::Reading reading =
        exchange.oReadParameter(kind, id, address.value(), m_dMaximumRange, m_bReadStrings, showUi);
    if (reading.bRetry && !m_oRetryList.contains(id))
        m_oRetryList.append(id);
    if (!reading.bOk)
        return false;  // no usable answer: the property keeps its value
    if (reading.bKeep)
        return true;

    vSetTreeDataHandling(false);
    switch (kind) {
    case EskarReadRule::Kind::Bool:
        d->poBoolManager->setValue(property, reading.oValue.toBool());
        break;
    case EskarReadRule::Kind::Int:
        d->poIntManager->setValue(property, reading.oValue.toInt());
        break;
    case EskarReadRule::Kind::Double:
        if (reading.nDecimals >= 0)
            d->poDoubleManager->setDecimals(property, reading.nDecimals);
        d->poDoubleManager->setValue(property, reading.oValue.toDouble());
        break;
    case EskarReadRule::Kind::String:
        static_cast<QtStringPropertyManager*>(property->propertyManager())->setValue(property,
                                                                                    reading.oValue.toString());
        break;
    case EskarReadRule::Kind::Enum:
        d->poEnumManager->setValue(property, reading.oValue.toInt());
        break;
    }
    vSetTreeDataHandling(true);

    if (reading.nShowDependent >= 0)
        vSetPropertyVisible(EskarReadRule::oDependentProperty(id), reading.nShowDependent == 1);
    if (reading.nObjectInfo >= 0)
        m_oSchedule.vApplyObjectInfo(reading.nObjectInfo);
    if (reading.nIdentification == 1)
        m_oSensorNumber = reading.oValue.toString();
    else if (reading.nIdentification == 2)
        m_oSerialNumber = reading.oValue.toString();
    return true;
}

void SensorWindow::vReadAllParameters()
{
    QuerySuspension suspension(this);
    const bool readStrings = m_bReadStrings;
    m_bReadStrings = false;
    vSetCoupledRanges();
    const QStringList ids = addressMap().keys();
    for (const QString& id : ids) {
        Utils::Platform::Pause::sleep(ReadAllPauseMs);
        bReadParameter(id, false);
        if (!poChannel())
            return;
    }
    const QStringList retries = m_oRetryList;
    m_oRetryList.clear();
    for (int i = retries.size() - 1; i >= 0 && poChannel(); --i) {
        bReadParameter(retries.at(i), false);
        Utils::Platform::Pause::sleep(RetryPauseMs);
    }
    m_oRetryList.clear();
    if (m_dMaximumRange == 1010.0 && poChannel()) {
        bIdentifySensor();
        vApplySensorRanges();
        m_poChart->vSetXMax(1, m_dMaximumRange);
    }

    SensorWindowData* d = data();
    vSetTreeDataHandling(false);
    for (const EskarModelOptions::Limit& limit : EskarModelOptions::oEditingLimits(m_oOptions)) {
        QtProperty* property = poFindSubProperty(d->poRootProperty, limit.oId.toStdString());
        if (!property)
            continue;
        if (limit.bInt)
            d->poIntManager->setRange(property, int(limit.dMinimum), int(limit.dMaximum));
        else
            d->poDoubleManager->setRange(property, limit.dMinimum, limit.dMaximum);
    }
    vSetTreeDataHandling(true);
    m_bReadStrings = readStrings;
}

// ---------------------------------------------------------------------------------------------
// Process-data query

void SensorWindow::queryChartData()
{
    // Only a connected sensor is polled.
    if (m_bLiveData && m_nQuerySuspended == 0 && isOnline())
        queryStatusData(0);
}

void SensorWindow::enableStatusChecking(bool on)
{
    m_bStatusChecking = on;
    if (poChannel() && isOnline() && m_nQueryIdentifier == 0)
        m_poQueryTimer->start();
}

void SensorWindow::actionEnableLiveData()
{
    enableStatusChecking(m_poUi->actionEnable_live_data->isChecked());
}

void SensorWindow::queryStatusData(unsigned int index)
{
    Morlix::CommunicationInterface* channel = poChannel();
    if (index == 0) {
        if (!channel || m_nQueryIdentifier != 0 || m_nQuerySuspended > 0)
            return;
        const EskarQuerySchedule::Request request = m_oSchedule.oNextRequest();
        if (request.nWaitBeforeMs > 0)
            Utils::Platform::Pause::sleep(request.nWaitBeforeMs);
        m_poQueryFrame.reset(new Morlix::CommunicationInterface::DataFrame(1));
        Morlix::CommunicationInterface::DataSequence& step = m_poQueryFrame->front();
        step.oRequest = request.oFrame;
        step.oExpectedAnswer = ".*";
        step.dTimeout = 2000.0;
        step.nPostSendPause = request.bPostSendPause ? 1 : 0;
        // Connected before the frame is handed over (a fast answer is never missed).
        m_oQueryConnection = connect(channel, &Morlix::CommunicationInterface::emitFinished, this,
                                     &SensorWindow::queryStatusData);
        const int id = channel->appendDataFrame(m_poQueryFrame.get());
        if (id <= 0) {
            disconnect(m_oQueryConnection);
            m_poQueryFrame.reset();
            return;
        }
        m_nQueryIdentifier = unsigned(id);
        return;
    }
    if (index != m_nQueryIdentifier || !m_poQueryFrame)
        return;
    disconnect(m_oQueryConnection);
    const Morlix::CommunicationInterface::DataSequence step = m_poQueryFrame->front();
    m_poQueryFrame.reset();
    m_nQueryIdentifier = 0;

    if (step.nResult != 1) {
        if (m_nQueryRetries > 0) {
            --m_nQueryRetries;
            if (isOnline() && m_nQuerySuspended == 0)
                m_poQueryTimer->start();
            return;
        }
        m_nQueryRetries = QueryRetries;
        data()->poPortCombo->setCurrentIndex(0);
        data()->nPreviousPortIndex = 0;
        vGoOffline();
        Utils::Prompt::warning(this, tr("Connecting to sensor"),
                               tr("The sensor did not respond, please make sure it is properly connected."));
        return;
    }
    // An answered poll refills the allowance of misses.
    m_nQueryRetries = QueryRetries;
    if (!m_poUi->chartToolbar->isEnabled())
        m_poUi->chartToolbar->setEnabled(true);
    const EskarQuerySchedule::Answer answer =
        m_oSchedule.oTakeAnswer(QByteArray(step.oAnswer.data(), int(step.oAnswer.size())));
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
    if (isOnline() && m_nQuerySuspended == 0)
        m_poQueryTimer->start();
}

void SensorWindow::vShowProcessData(const QString& hex)
{
    EskarDecoder::ProcessData process;
    if (!m_bStatusChecking || !isOnline() || !EskarDecoder::bDecodeProcessData(hex, &process))
        return;
    QTreeWidgetItem* distance = poProcessDataItem(kDistanceRow);
    const QString distanceText = tr("Distance");
    if (process.eKind != EskarDecoder::Distance::Value) {
        if (!m_bSpecialCode) {
            m_poChart->vAppendData(0, process.dDistance, true, -65000.0, false, -1.0, -1.0);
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
            m_poChart->vSetValueMarkerCustomText(marker);
            m_bSpecialCode = true;
            m_poChart->doUpdate();
        }
    } else {
        m_poChart->vSetValueMarkerCustomText(QString());
        m_poChart->vAppendData(0, process.dDistance, true, -65000.0, false, -1.0, -1.0);
        if (distance) {
            distance->setText(0, distanceText);
            distance->setText(2, QString::number(process.dDistance, 'f', 3));
            distance->setText(3, QStringLiteral(" mm"));
        }
        m_bSpecialCode = false;
    }

    // Status bits 7 ... 0 on the rows 9 ... 2.
    for (int bit = 7; bit >= 0; --bit) {
        QTreeWidgetItem* item = poProcessDataItem(kFirstStatusRow + bit);
        if (!item)
            continue;
        const bool on = (process.nStatus >> bit) & 1;
        const char* icon;
        if (bit >= 2)
            icon = on ? ":/newPrefix/icons/!_galben_cerc_negru.svg" : ":/newPrefix/icons/led_state_F_2.svg";
        else if (bit == 1)
            icon = on ? ":/newPrefix/icons/led_state_2_2.svg" : ":/newPrefix/icons/led_state_1_2.svg";
        else
            icon = on ? ":/newPrefix/icons/led_state_2_1.svg" : ":/newPrefix/icons/led_state_1_1.svg";
        item->setData(2, Qt::DecorationRole,
                      QPixmap(QLatin1String(icon)).scaled(40, 40, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        item->setData(2, Qt::UserRole + 1, QLatin1String(icon));
        item->setText(3, on ? tr("On") : tr("Off"));
    }
}

void SensorWindow::vShowExposureTime(const QString& hex)
{
    double value = 0.0;
    QTreeWidgetItem* item = poProcessDataItem(kExposureRow);
    if (item && EskarDecoder::bDecodeExposureTime(hex, &value))
        item->setText(2, QString::number(value, 'f', 3));
}

void SensorWindow::vShowSignalProfile(const QString& hex)
{
    SensorWindowData* d = data();
    double near = 0.0;
    double far = 30000.0;
    if (QtProperty* property = poFindSubProperty(d->poRootProperty, "DetectionRangeNear"))
        near = d->poDoubleManager->value(property);
    if (QtProperty* property = poFindSubProperty(d->poRootProperty, "DetectionRangeFar"))
        far = d->poDoubleManager->value(property);
    const QVector<QPointF> points = EskarDecoder::oSignalProfile(hex, m_oCalibrationTable, near, far, m_dMaximumRange);
    if (points.isEmpty())
        return;  // incomplete table or short profile: dropped
    Utils::ValueOverTime profile;
    for (const QPointF& point : points)
        profile.vAppend(point.y(), point.x());
    m_poChart->vSetMyData(1, profile);
}

void SensorWindow::vSetChartTitles()
{
    if (!m_poChart)
        return;
    m_poChart->setPlotTitle(0, tr("Distance").toStdString(), true, std::string(), false);
    m_poChart->setPlotTitle(1, tr("Signal").toStdString(), true, std::string(), true);
    m_poChart->translateDockTitleBarTexts();
    if (!m_oChartDockIcons.isEmpty()) {
        if (QDockWidget* dock = m_poChart->getDockChartItem(0))
            dock->setWindowTitle(tr("Signal"));
    }
}

void SensorWindow::vTreeLoaded()
{
    // The device knows micrometres and mil besides its first unit.
    SensorWindowData* d = data();
    QtProperty* unit = poFindSubProperty(d->poRootProperty, "MesurementUnit");
    if (!unit)
        return;
    QStringList names = d->poEnumManager->enumNames(unit);
    if (names.size() <= 1)
        return;
    names.removeFirst();
    names.removeLast();
    names << QString(QChar(0x00B5)) + QStringLiteral("m") << QStringLiteral("Mil");
    d->poEnumManager->setEnumNames(unit, names);
}

void SensorWindow::vSetCoupledRanges()
{
    SensorWindowData* d = data();
    struct Range
    {
        const char* id;
        double minimum;
        double maximum;
    };
    const Range ranges[] = {
        {"Offset", -2147483.647, 2147483.647},
        {"SensorOffsetCoupled", -2147483.647, 2147483.647},
        {"SSC1SwitchPointCoupled", -2147483.647, 2147483.647},
        {"SSC2SwitchPointCoupled", -2147483.647, 2147483.647},
        {"SensorDistanceCoupled", 0.0, 4294967.295},
        {"ReferenceThicknessCoupled", 0.0, 4294967.295},
        {"ToleranceRangeCoupled", 1.0, double(int(m_dMaximumRange - m_dMinimumRange))},
    };
    vSetTreeDataHandling(false);
    for (const Range& range : ranges) {
        if (QtProperty* property = poFindSubProperty(d->poRootProperty, range.id))
            d->poDoubleManager->setRange(property, range.minimum, range.maximum);
    }
    vSetTreeDataHandling(true);
}

void SensorWindow::vUpdateCalibrationAction()
{
    // The protocol needs the measuring range of a known model and the sensor's linearity record.
    m_poUi->actionPDF->setEnabled(!m_oModelCode.isEmpty() && m_oLinearity.size() >= 3);
}

void SensorWindow::vSetThresholdsReadOnly(bool readOnly)
{
    if (Utils::ThresholdWindowWidgetUniversal* widget = poThresholdWidget(0))
        widget->setReadOnly(readOnly);
}

void SensorWindow::prepareForDelayChange(QtProperty* property, const QVariant& value)
{
    // The crash counter is the sensor's own count: never written back.
    if (property && property->propertyId() == QLatin1String("CrashCounter"))
        return;
    ChartSensorWindow::prepareForDelayChange(property, value);
}

void SensorWindow::sendDelayValue()
{
    const QList<QPair<QtProperty*, QVariant>> changes = oTakePendingChanges();
    data()->poSendDelayTimer->stop();
    // During the connect phase, and outside write mode, edits stay in the tree only.
    if (m_bRestartLiveData || !isOnline())
        return;
    if (m_poUi->actionRead->isChecked() || !m_poUi->actionWritePermanent->isChecked())
        return;
    QuerySuspension suspension(this);
    for (const auto& change : changes) {
        vWriteParameter(change.first, change.second);
        if (!poChannel())
            return;
    }
}

bool SensorWindow::bDeviceValue(QtProperty* property, const QVariant& value, qint64* number) const
{
    const SensorWindowData* d = data();
    const QtAbstractPropertyManager* manager = property->propertyManager();
    if (manager == d->poBoolManager) {
        *number = value.toBool() ? 1 : 0;
    } else if (manager == d->poIntManager || manager == d->poEnumManager) {
        *number = value.toLongLong();
    } else if (manager == d->poDoubleManager) {
        const QString id = property->propertyId();
        const double millimetres = qMax(value.toDouble(), LowestDoubleValue);
        const bool unscaled = id.contains(QLatin1String("DetectionRange")) || id.contains(QLatin1String("SimulaionAnalog"));
        *number = qint64(unscaled ? millimetres : millimetres * DoubleScale);  // cut toward zero
    } else {
        return false;
    }
    return true;
}

void SensorWindow::vWriteParameter(QtProperty* property, const QVariant& value)
{
    const QString id = property->propertyId();
    const auto address = addressMap().constFind(id);
    qint64 number = 0;
    if (address == addressMap().constEnd() || !bDeviceValue(property, value, &number))
        return;
    QString error;
    const std::string frame = EskarFrames::oWriteFrame(EskarFrames::oParseAddress(address.value()), number, &error);
    if (frame.empty()) {
        Utils::Prompt::warning(this, windowTitle(),
                               tr("\"%1\" was not written: %2").arg(property->propertyName(), error));
        bReadParameter(id, false);
        return;
    }
    EskarExchange exchange(this);
    int code = 0;
    const bool written = exchange.bWriteParameter(frame, &code);
    if (!written) {
        Utils::Prompt::warning(
            this, windowTitle(),
            code < 0 ? tr("The sensor did not confirm the new value of \"%1\".").arg(property->propertyName())
                     : tr("The sensor refused the new value of \"%1\" (error %2).")
                           .arg(property->propertyName())
                           .arg(code, 2, 16, QLatin1Char('0')));
        bReadParameter(id, false);
    }
    bSendFrame(EskarFrames::oPollFrame(), false);
}

void SensorWindow::resetIndependentPlotSlot(int chart)
{
    if (chart != 1)
        return;
    m_poChart->setPlotAxisScale(1, 0.0, m_dMaximumRange, m_dMaximumRange < 350.0 ? 50.0 : 100.0);
}

void SensorWindow::vZommResetForNoiseLine()
{
    if (!m_bRestartLiveData)
        slotCurrentOutputChanged(0);
}

void SensorWindow::vWriteChartThreshold(unsigned int chart, unsigned int index, double value)
{
    if (chart != 0)
        return;
    static const char* const kThresholds[3] = {"LowerThresholdA", "UpperThresholdA", "SwitchingThresholdA"};
    SensorWindowData* d = data();
    const int output = (m_poOutputCombo ? m_poOutputCombo->currentIndex() : 0) + 1;
    const std::string id = kThresholds[index] + std::to_string(output);
    QtProperty* property = poFindSubProperty(d->poRootProperty, id);
    if (!property)
        return;
    vSetTreeDataHandling(false);
    d->poDoubleManager->setValue(property, value);
    vSetTreeDataHandling(true);
    prepareForDelayChange(property, d->poDoubleManager->value(property));
}

void SensorWindow::refreshPDF()
{
    vPrintDocument();
}

void SensorWindow::vPrintDocument()
{
    std::unique_ptr<QwtPlot> plot(new QwtPlot);
    plot->setCanvasBackground(Qt::white);
    QPalette palette = plot->palette();
    palette.setColor(QPalette::Window, QColor(Qt::lightGray));
    plot->setPalette(palette);

    const CalibrationRange& row = calibrationRange(m_oModelCode);
    const bool lastRow = &row == &kCalibrationRanges[sizeof(kCalibrationRanges) / sizeof(kCalibrationRanges[0]) - 1];

    // Deviation over the working range.
    if (m_oLinearity.size() >= 3) {
        double start = m_oLinearity[0];
        const double end = m_oLinearity[1];
        const double step = m_oLinearity[2];
        if (start < 0)
            start = lastRow ? 1.0 : row.xFrom + 1.0;
        if (start != 0 && start < end && step >= 1) {
            QVector<QPointF> points;
            size_t value = 3;
            for (double x = start; x < end && value < m_oLinearity.size(); x += step, ++value)
                points << QPointF(x, m_oLinearity[value]);
            auto* curve = new QwtPlotCurve;
            curve->setPen(QPen(QColor(150, 112, 149), 1.0, Qt::SolidLine));
            curve->setSamples(points);
            curve->attach(plot.get());
        }
    }

    limitLine(plot.get(), row.segment1From, row.segment1To, row.limit);
    limitLine(plot.get(), row.segment2From, row.segment2To, row.limit);
    limitLine(plot.get(), row.segment1From, row.segment1To, -row.limit);
    limitLine(plot.get(), row.segment2From, row.segment2To, -row.limit);
    const QString unit = QString(QChar(0x00B5)) + QLatin1Char('m');
    const QString plus = *row.label ? QStringLiteral("+") + QLatin1String(row.label) + unit : QStringLiteral(" +40um");
    const QString minus = *row.label ? QStringLiteral("-") + QLatin1String(row.label) + unit : QStringLiteral(" -40um");
    limitLabel(plot.get(), row.labelAt, row.limit, plus);
    limitLabel(plot.get(), row.labelAt, -row.limit, minus);

    const QFont font(QStringLiteral("Microsoft Sans Serif"), 9);
    QwtText xTitle(QStringLiteral("Working Range [mm]"));
    QwtText yTitle(QStringLiteral("Linearity Deviation [") + unit + QLatin1Char(']'));
    for (QwtText* title : {&xTitle, &yTitle}) {
        title->setFont(font);
        title->setRenderFlags(Qt::AlignLeft | Qt::AlignVCenter);
    }
    plot->setAxisTitle(QwtPlot::xBottom, xTitle);
    plot->setAxisTitle(QwtPlot::yLeft, yTitle);
    plot->setAxisScale(QwtPlot::xBottom, row.xFrom, row.xTo, row.xStep);
    plot->setAxisScale(QwtPlot::yLeft, -row.y, row.y);
    plot->enableAxis(QwtPlot::yRight, true);
    plot->setAxisScale(QwtPlot::yRight, -row.y, row.y);
    plot->setContentsMargins(10, 10, 10, 10);

    auto* left = new YourScaleDraw_y_Left;
    left->setTickLength(QwtScaleDiv::MinorTick, 0);
    left->setTickLength(QwtScaleDiv::MajorTick, 6);
    plot->setAxisScaleDraw(QwtPlot::yLeft, left);
    auto* right = new YourScaleDraw_y_Right;
    right->setTickLength(QwtScaleDiv::MinorTick, 0);
    right->setTickLength(QwtScaleDiv::MajorTick, 6);
    right->enableComponent(QwtAbstractScaleDraw::Backbone, false);
    right->enableComponent(QwtAbstractScaleDraw::Labels, false);
    plot->setAxisScaleDraw(QwtPlot::yRight, right);
    auto* bottom = new YourScaleDraw_x;
    bottom->setTickLength(QwtScaleDiv::MinorTick, 0);
    bottom->setTickLength(QwtScaleDiv::MajorTick, 5);
    plot->setAxisScaleDraw(QwtPlot::xBottom, bottom);
    plot->replot();

    QImage image(600, 200, QImage::Format_RGB32);
    image.fill(0);
    Utils::PlotDocument document(plot.get());
    document.vExportPdfCalibration(image, QLatin1String(row.range), QLatin1String(row.tolerance), m_oSerialNumber,
                                   m_oSensorNumber);
    // The plot deletes its items with it.
}

// == Output and pin-function rules, simulation settings ==

// == Write-all, factory reset, tags and check states ==

// == Teach read-back and window commands ==

// == Settings files ==

// == Progress dialog and process-data output byte ==

} // namespace Core
} // namespace CorvelSensorPlugin
