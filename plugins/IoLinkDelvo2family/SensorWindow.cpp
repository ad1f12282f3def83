#include "SensorWindow.h"

#include "Delvo2Encodings.h"
#include "Delvo2ObjectAnswer.h"
#include "Delvo2OutputByte.h"
#include "Delvo2OutputRules.h"
#include "Delvo2Teach.h"
#include "Delvo2UnitRanges.h"
#include "Delvo2Units.h"
#include "Delvo2ValueCodec.h"

#include "morlix/Globals.h"
#include "morlix/PortSettings.h"
#include "plugins/framework/session/SessionWork.h"
#include "plugins/framework/widgets/ComboBoxItemDelegate1.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/chartwindow/ChartSensorCatalogue.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/session/SessionBulkRun.h"
#include "plugins/framework/iolink/IoLinkOutputByte.h"
#include "plugins/framework/widgets/IoLinkProgressDialog.h"
#include "plugins/framework/iolink/IoLinkServiceFrames.h"
#include "plugins/framework/iolink/IoLinkStatusWords.h"
#include "plugins/framework/iolink/IoLinkTextFrame.h"
#include "plugins/framework/iolink/IoLinkValue.h"
#include "propertybrowser/QtBoolPropertyManager.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/ConnectionStatus.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetGeneric.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"
#include "utils/print/PlotDocument.h"

#include <QAction>
#include <QComboBox>
#include <QDebug>
#include <QDockWidget>
#include <QIcon>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <boost/property_tree/ptree.hpp>

namespace CorvelSensorPlugin {
namespace Core {

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new SensorWindow(sensor);
}

namespace {

// The pause before the factory ranges are read back (scaled in tests).
const int FactoryRangePauseMs = 200;
const int OutputCheckColumn = 2;
const int OutputRowRole = 99;
const int DockHeightFactor = 260;

// The observation group of the dock trees (ChartSensorWindow).
const int ObservationGroupItem = 3;

// Item positions a model trims from an item list.
const int LongRangeUnitItem = 3;
const int LongRangeTeachItem = 4;
const int AnalogErrorItem = 12;

} // namespace

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor)
    : IoLinkChartWindow(sensor, oSchedule(), oWindowPolicy())
{
    Delvo2ValueCodec::Context context;
    context.fShownUnit = [this]() { return m_nShownUnit; };
    context.fAnalogModel = [this]() { return Delvo2Encodings::bAnalogModel(m_oModelCode); };
    context.fAnalogOutput = [this]() { return m_bAnalogOutput; };
    context.fRanges = [this]() { return m_oRanges; };
    context.fTeachLockWord = [this]() { return m_nTeachLockWord; };
    context.fFlag = [this](const QString& id) { return PropertyAccess(this).nValue(id, 0) != 0; };
    vSetValueCodec(std::make_unique<Delvo2ValueCodec>(catalogue(), std::move(context)));
    vSetupIoLinkWindow(Ui_SensorWindow::Layout::Shared);
    vRetranslateDocks();
    connect(processDataTree(), &QTreeWidget::itemClicked, this, &SensorWindow::updateCheckState);

    connect(form()->actionRead, &QAction::toggled, this, &SensorWindow::vApplyMarksReadOnly);
    connect(form()->actionPrint_chart_view, &QAction::triggered, this, &SensorWindow::vPrintDocument);

    connect(poEnumManager(), &QtEnumPropertyManager::valueChanged, this, [this](QtProperty* property, int value) {
        if (property->propertyId() == QLatin1String("MesurementUnit"))
            vShowUnit(value);
        else if (property->propertyId() == QLatin1String("ObjectInfo"))
            vUpdateObjectInfoView();
    });
    m_poTeachTimer = new QTimer(this);
    m_poTeachTimer->setSingleShot(true);
    m_poTeachTimer->setInterval(Utils::Platform::Pause::scaled(Delvo2Teach::ReadBackDelayMs));
    connect(m_poTeachTimer, &QTimer::timeout, this, &SensorWindow::slotUpdatingTeachValues);
    // A close while it runs asks whether to stop the teach-in.
    work()->vAddTeachTimer(m_poTeachTimer);
    for (const char* id : {"AnalogMode", "TeachStatus", "AnalogSubt", "MeasuringDataChannel"})
        vSetPropertyVisible(QString::fromLatin1(id), false);
    vUpdateOutputDependencies();
    vSetPresentationMode(Morlix::Globals::getPresentationMode());
    vUpdateUnitViews();
    vUpdateObjectInfoView();
    chart()->vHideSignalText(DistancePlot, true);
    for (int plot : {SpeedPlot, IntensityPlot, DistancePlot})
        chart()->vSetGraphNoText(plot, true);
}

SensorWindow::~SensorWindow()
{
    delete m_poGenericThreshold;
    m_poGenericThreshold = nullptr;
}

IoLinkSchedule SensorWindow::oSchedule()
{
    IoLinkSchedule schedule;
    schedule.nFetchPauseMs = 90;
    return schedule;
}

IoLinkChartWindow::Policy SensorWindow::oWindowPolicy()
{
    Policy policy;
    policy.oTiming.nQueryIntervalMs = QueryIntervalMs;
    policy.oConnect.oCheck.dTimeoutMs = oSchedule().dAnswerTimeoutMs;
    policy.oWrite.bWritesAddressedTexts = true;
    policy.oWrite.bTextEditOnCurrentProperty = true;
    policy.oBulk.bRereadFailedReads = true;
    policy.oBulk.nRetryPauseMs = 5;
    // The device's own texts, read before "PC -> Sensor" writes the tree; one that fails is read
    // once more at the end.
    for (const char* id : {"FirmwareRevisionReadOnly", "SensorNumberReadOnly", "SerialNumberReadOnly",
                           "HardwareRevisionReadOnly"})
        policy.oConnect.oIdentification.append({QString::fromLatin1(id), 120});
    policy.oConnect.bRereadFailedIdentification = true;
    // The factory reset: the confirmed command, then two polls 50 ms apart.
    policy.oTiming.nResetPollPauseMs = 50;
    policy.oTiming.nResetReadPauseMs = 50;
    policy.oProgress.nFactoryResetLength = ProgressDefault;
    // Connect, read and write-all: the family's progress lengths; write-all waits after each
    // write and sends no poll, tells each problem at once and does nothing offline. The device
    // texts come with the read of every parameter.
    policy.oProgress.nConnectLength = ProgressSensorToPc;
    policy.oProgress.nPcToSensorLength = ProgressPcToSensor;
    policy.oProgress.nReadActionLength = ProgressReadAll;
    policy.oBulk.nReadActionPauseMs = 0;
    policy.oProgress.nWriteAllLength = ProgressWriteAll;
    policy.oBulk.nWritePauseMs = 120;
    policy.oWrite.bPollAfterWrite = false;
    policy.oBulk.bCollectWriteProblems = false;
    policy.oBulk.bWriteAllOffline = false;
    policy.oConnect.bIdentificationAfterRead = false;
    // Edits wait for the end of a connect or a bulk sequence; a settings file is written with
    // the live data paused.
    policy.oWrite.bEditsWaitWhileBusy = true;
    policy.oBulk.bPauseLiveDataWhileLoading = true;
    // Only the distance plot's own marks become draggable with a connection.
    policy.oShell.bThresholdsWritableOnConnect = false;
    return policy;
}

// ---------------------------------------------------------------------------------------------
// Form, charts and tree

void SensorWindow::vCreatePropertyEditors()
{
    SensorWindowBase::vCreatePropertyEditors();
    // The check box of a bool property reports its toggle; the window sets and sends the value.
    m_poCheckBoxDelegate = new ComboBoxItemDelegate1(poPropertyDock());
    poPropertyBrowser()->setFactoryForManager(poBoolManager(), m_poCheckBoxDelegate);
    connect(m_poCheckBoxDelegate, &ComboBoxItemDelegate1::stateChanged, this, &SensorWindow::vStateChanged);
}

void SensorWindow::vTreeNodeBuilt(QtProperty* property, const Tree& node, const QString& type)
{
    ChartSensorWindow::vTreeNodeBuilt(property, node, type);
    // A free text ("isString") is the user's own: never marked as the device's.
    if (type == QLatin1String("string") && node.get<std::string>("isString", std::string()) == "true")
        property->setStatusTip(QString());
    if (type == QLatin1String("enumerator"))
        m_oFullItems.insert(property->propertyId(), poEnumManager()->enumNames(property));
    // The bits of the status words are shown, not edited, until their words are written.
    if (type == QLatin1String("bool") && node.get<std::string>("readonly", "false") == "true")
        property->setStatusTip(QStringLiteral("readOnly"));
}

void SensorWindow::vTreeNodeRetranslated(QtProperty* property, const Tree&, const QString&)
{
    // The catalogue's captions give distances in millimetres.
    if (Delvo2UnitRanges::bIsDistance(property->propertyId()))
        property->setPropertyName(Delvo2Units::oCaption(property->propertyName(), Delvo2Units::bInches(m_nShownUnit)));
}

void SensorWindow::vAdjustEnumeratorNames(QtProperty* property, QStringList& names)
{
    m_oFullItems.insert(property->propertyId(), names);
    names = oTrimmedItems(property->propertyId(), names);
}

QStringList SensorWindow::oTrimmedItems(const QString& id, const QStringList& full) const
{
    int item = -1;
    if (m_bLongRange && id == QLatin1String("MesurementUnit"))
        item = LongRangeUnitItem;
    else if (m_bLongRange && (id == QLatin1String("TeachInMode1") || id == QLatin1String("TeachInMode2")))
        item = LongRangeTeachItem;
    else if (id.startsWith(QLatin1String("ErrorWarning")) && !m_oModelCode.isEmpty()
             && m_oModelCode != QLatin1String("617") && m_oModelCode != QLatin1String("618"))
        item = AnalogErrorItem;
    QStringList names = full;
    if (item >= 0 && item < names.size())
        names.removeAt(item);
    return names;
}

void SensorWindow::vConfigurePlots()
{
    // Speed, signal and intensity are docks; the distance plot is the chart's centre.
    for (int dock = 0; dock < ChartDocks; ++dock) {
        if (QDockWidget* item = chart()->getDockChartItem(dock))
            connect(item->toggleViewAction(), &QAction::triggered, this, &SensorWindow::actionDock);
    }
    // The plots' values, pens and pan room; the distance with one decimal, never below zero.
    chart()->setCurrentValuePrecision(DistancePlot, 1);
    chart()->setScale(IntensityPlot, 0.0, 255.0);
    chart()->setScale(SpeedPlot, -4000.0, 4000.0);
    chart()->setAllowNegativeValues(DistancePlot, false);
    const QColor distancePen(0, 0, 188, 255);
    const QColor valuePen(110, 110, 188, 255);
    chart()->setPlotColor(DistancePlot, distancePen, false, QColor(0, 0, 188, 20), 1);
    chart()->setPlotColor(SpeedPlot, valuePen, false, QColor(110, 110, 188, 20), 1);
    chart()->setPlotColor(IntensityPlot, valuePen, false, QColor(110, 110, 188, 20), 1);
    chart()->setMinPanOffset(DistancePlot, 160);
    chart()->setMaxPanOffset(DistancePlot, 350);
    // The signal plot: heights of the objects, never below zero, without a value marker.
    chart()->setScale(SignalPlot, 0.0, 300.0);
    chart()->setAllowNegativeValues(SignalPlot, false);
    chart()->vSetMarkerVisible(SignalPlot, false);
    // Until a model is known the distance runs to 10 m.
    chart()->setScale(DistancePlot, 0.0, 10005.0);
    // Every status answer carries a distance; the speed comes only with some units.
    chart()->setTimeSignal(DistancePlot);
    chart()->setTimelineScale(2.0, 10500.0);

    // Every mark waits for a connection before it can be dragged.
    for (Utils::ThresholdWindowWidgetUniversal* widget : thresholdWidgets())
        widget->setReadOnly(true);
    m_poGenericThreshold = new Utils::ThresholdWindowWidgetGeneric(chart()->poPlot(DistancePlot), DistancePlot);
    m_poGenericThreshold->allowOverlapping(true);
    m_poGenericThreshold->setWindowSizeVisible(false);
    m_poGenericThreshold->setReadOnly(true);
    m_poGenericThreshold->setMiddleMark(1000.0);
    // The distance plot's lower, upper and middle marks are the selected output's switching window.
    connect(m_poGenericThreshold, &Utils::ThresholdWindowWidget::emitValueChanged, this,
            [this](unsigned int mark, double value) { vWriteChartThreshold(DistancePlot, mark, value); });

    // The signal plot runs over the object distance, not over time.
    chart()->setIndependentPlot(SignalPlot, true);
    chart()->enableXAxisDisplayValue(SignalPlot, true);
    chart()->setPlotAxisScale(SignalPlot, 0.0, 10001.0, 2000.0);
    chart()->axisChanged();
    thresholdWidgets().at(SignalPlot)->setLeftMark(0, 1000.0);
    thresholdWidgets().at(SignalPlot)->setRightMark(0, 10001.0);
    chart()->vCreateRectangles(SignalPlot, 4);
}

void SensorWindow::vWindowActivated(bool active)
{
    if (active && form()->actionEnable_live_data->isChecked())
        chart()->jumpToPlottingArea();
}

void SensorWindow::actionDock()
{
    int visible = 0;
    for (int dock = 0; dock < ChartDocks; ++dock) {
        QDockWidget* item = chart()->getDockChartItem(dock);
        visible += item && item->toggleViewAction()->isChecked() ? 1 : 0;
    }
    if (visible > 0)
        chart()->UpdateMinimumHeightsCustomDocksTervik(height(), width(), visible, DockHeightFactor);
}

void SensorWindow::resizeEvent(QResizeEvent*)
{
    if (!chart())
        return;
    chart()->UpdateMinimumHeightsCustomDocksTervik(height(), width(), 1, DockHeightFactor);
    if (isOnline())
        chart()->jumpToPlottingArea();
}

void SensorWindow::vSetChartTitles()
{
    if (!chart())
        return;
    chart()->setPlotTitle(IntensityPlot, tr("Intensity").toStdString(), false, std::string(), false);
    chart()->setPlotTitle(SpeedPlot, tr(" Speed").toStdString(), false, std::string(), false);
    chart()->setPlotTitle(DistancePlot, tr("Distance").toStdString(), false, std::string(), false);
    chart()->setPlotTitle(SignalPlot, tr("Signal").toStdString(), false,
                            (Delvo2Units::bInches(m_nShownUnit) ? tr(" inch ") : tr(" mm")).toStdString(), false);
    chart()->translateDockTitleBarTexts();
}

ChartProfile SensorWindow::oChartProfile() const
{
    const auto value = [](const char* prefix, const QString& unit) {
        ChartProfile::RowRule rule = ChartProfile::oRule(prefix, ChartProfile::RowKind::Value);
        rule.unit = unit;
        return rule;
    };
    const ChartProfile::RowRule status = ChartProfile::oStatusRule(-1, ":/newPrefix/icons/led_state_F_2.svg");
    const ChartProfile::RowRule output = ChartProfile::oRule("1", ChartProfile::RowKind::Output);

    ChartProfile profile;
    // Speed, signal and intensity are docks; the distance plot, the last, is the chart's centre.
    profile.plots = {{QStringLiteral("speed"), " Speed", false},
                     {QStringLiteral("signal"), "Signal", false},
                     {QStringLiteral("intensity"), "Intensity", false},
                     {QStringLiteral("distance"), "Distance", false}};
    profile.centralFirst = false;
    profile.dockIcons = QStringList{QStringLiteral("dock_intensity"), QStringLiteral("Process_data_new-01"),
                                    QStringLiteral("dock_frequency")};
    profile.observationGroup = "Object information";
    profile.redRangeMarks = false;
    ChartProfile::RowRule objects = value("o", QString());
    objects.observation = true;
    profile.rowRules = {value("n0", QStringLiteral("mm ")), value("n1", QStringLiteral("mm/s")), value("n", QString()),
                        status, output, objects};
    return profile;
}

void SensorWindow::updateCheckState(QTreeWidgetItem* item, int column)
{
    if (!item || column != OutputCheckColumn || item->data(OutputCheckColumn, OutputRowRole).toInt() <= 0)
        return;
    TreeHandlingGuard quiet(this);
    QVector<bool> checked;
    for (int row = Delvo2OutputByte::FirstRow; row < Delvo2OutputByte::FirstRow + Delvo2OutputByte::Rows; ++row) {
        QTreeWidgetItem* output = poProcessDataItem(row);
        const bool on = output && output->checkState(OutputCheckColumn) == Qt::Checked;
        checked.append(on);
        if (output)
            output->setText(3, on ? tr("On") : tr("Off"));
    }
    vSendCheckStateFrames(Delvo2OutputByte::nValue(checked));
}

void SensorWindow::vRetranslateDocks()
{
    IoLinkChartWindow::vRetranslateDocks();
    if (QTreeWidgetItem* observation = poGroupItem(ObservationGroupItem))
        observation->setText(0, tr("Object information"));
}

void SensorWindow::vSetThresholdsReadOnly(bool readOnly)
{
    if (m_poGenericThreshold)
        m_poGenericThreshold->setReadOnly(readOnly);
}

void SensorWindow::vApplyMarksReadOnly()
{
    vSetThresholdsReadOnly(form()->actionRead->isChecked());
}

// ---------------------------------------------------------------------------------------------
// Connection

bool SensorWindow::bConnectSensor()
{
    if (!poChannel())
        return false;
    vSetConnectPhase(true);
    vShowProgress(ProgressDefault);
    m_oSensorId = QString::fromStdString(sensor().tree().get<std::string>("id", std::string()));
    if (!bConnectToSensor()) {
        vSetConnectPhase(false);
        return false;
    }
    return true;
}

bool SensorWindow::bIdentifySensor()
{
    const IoLinkAnswer::Fetched fetched = oReadProductName();
    if (!fetched.bOk())
        return false;
    const QString name = IoLinkAnswer::oText(fetched.oValue);
    if (name.size() < 3)
        return false;
    m_oProductName = name;
    return Delvo2Model::bSameSensor(m_oProductName, m_oSensorId)
           && m_oProductName.size() <= Delvo2Model::MaximumNameLength;
}

void SensorWindow::vSensorIdentified()
{
    vApplyModelSettings();
    vSetThresholdsReadOnly(!bThresholdsReadOnly(sensor()));
    if (lastThresholdWidget())
        lastThresholdWidget()->setReadOnly(false);
}

void SensorWindow::vApplyModelSettings()
{
    if (m_oProductName.size() < Delvo2Model::MinimumNameLength)
        return;
    const QString code = Delvo2Model::oModelCode(m_oProductName);
    Delvo2Model::Entry entry;
    try {
        entry = Delvo2Model::oEntry(oSensorModels(sensor()), code);
    } catch (const std::exception&) {
        return;
    }
    PropertyAccess access(this);
    if (entry.bFound) {
        m_oModelCode = code;
        access.vShow(QStringList{"BOOLAnalogError", "BOOLErrAnalogError"}, false);
        if (entry.bAnalogOutput) {
            access.vShow(QStringLiteral("AnalogMode"), true);
            access.vShow(QStringList{"AnalogSubt", "PinFunctionA2", "Output2Settings"}, false);
            m_bAnalogOutput = true;
            access.vShow(QStringList{"BOOLAnalogError", "BOOLErrAnalogError"}, true);
            if (code == QLatin1String("618"))
                access.vShow(QStringLiteral("AnalogSubt"), true);
        }
        m_bBluetooth = entry.bBluetooth;
        if (!entry.bBluetooth) {
            if (QtProperty* bluetooth = access.poProperty(QStringLiteral("Bluetooth")))
                vSetPropertyValue(bluetooth, 0);
            access.vShow(QStringLiteral("Bluetooth"), false);
        }
        if (entry.bNoSecondPin)
            access.vShow(QStringList{"PinFunctionA2", "Output2Settings"}, false);
        if (!m_oProductName.startsWith(QLatin1String("W3")))
            access.vShow(QStringList{"BOOLSpeedMesure", "BOOLErrSpeedMesure"}, true);
        m_bLongRange = Delvo2Model::bLongRange(m_oProductName);
        if (m_bLongRange)
            access.vShow(QStringLiteral("Sensitivity"), false);
        m_oRanges = Delvo2Model::oRanges(m_bLongRange);
        chart()->setScale(DistancePlot, 0.0, m_oRanges.nMaxRange + 5.0);
        vApplyEnumTrims();
        chart()->setPlotAxisScale(SignalPlot, 0.0, m_oRanges.nObjMaxRange,
                                    Delvo2Model::dSignalAxisStep(m_oRanges.nObjMaxRange));
        thresholdWidgets().at(SignalPlot)->setLeftMark(0, 200.0);
        thresholdWidgets().at(SignalPlot)->setRightMark(0, m_oRanges.nObjMaxRange);
    }
    // The analog points' limits follow the unit they are shown in.
    vShowUnit(m_nShownUnit);
}

void SensorWindow::vApplyEnumTrims()
{
    TreeHandlingGuard quiet(this);
    PropertyAccess access(this);
    for (auto it = m_oFullItems.constBegin(); it != m_oFullItems.constEnd(); ++it) {
        QtProperty* property = access.poProperty(it.key());
        if (!property)
            continue;
        const QStringList names = oTrimmedItems(it.key(), it.value());
        if (names == poEnumManager()->enumNames(property))
            continue;
        // The enumeration keeps its item when the shorter list still has it.
        const int value = poEnumManager()->value(property);
        poEnumManager()->setEnumNames(property, names);
        poEnumManager()->setValue(property, value);
    }
}

void SensorWindow::vRestartQueryCountdownAfterTag()
{
    m_oStatusCycle.vSetStep(nObjectInfo() == 1 ? int(Delvo2StatusCycle::TagStartObjects) : 0);
}

void SensorWindow::vWentOffline()
{
    vSetConnectPhase(false);
    vSetThresholdsReadOnly(true);
}

// ---------------------------------------------------------------------------------------------
// Settings files

ChartSettingsFile::Profile SensorWindow::oSettingsProfile()
{
    ChartSettingsFile::Profile profile = IoLinkChartWindow::oSettingsProfile();
    profile.oCharts = {{QStringLiteral("chartdata1"), DistancePlot},
                       {QStringLiteral("chartdata2"), SpeedPlot},
                       {QStringLiteral("chartdata3"), IntensityPlot}};
    profile.fSaved = [this](QtProperty* property) {
        return PropertyAccess(this).eKind(property) != PropertyAccess::Kind::Text
               || !property->propertyId().contains(QLatin1String("ReadOnly"));
    };
    profile.fTextFits = [this](QtProperty* property, const QString& text) {
        const QString id = property->propertyId();
        if (IoLinkServiceFrames::bIsTag(id))
            return !IoLinkServiceFrames::oTagFrame(id, text).empty();
        const IoLinkFrame::Address* address = poAddress(id);
        return !address || address->bReadOnly || !IoLinkTextFrame::oBuild(*address, text).empty();
    };
    return profile;
}

void SensorWindow::vApplyLoadedRules()
{
    vShowUnit(nMeasurementUnit());
    vUpdateOutputDependencies();
}

QwtPlot* SensorWindow::poPrintedPlot() const
{
    return chart()->poPlot(DistancePlot);
}

// ---------------------------------------------------------------------------------------------
// Status query

void SensorWindow::vSetLiveData(bool on)
{
    form()->actionEnable_live_data->setChecked(on);
    if (on && isOnline())
        queryCycle()->vStart();
    else
        queryCycle()->vStop();
}

int SensorWindow::nObjectInfo() const
{
    return PropertyAccess(this).nValue(QStringLiteral("ObjectInfo"), 0);
}

bool SensorWindow::bMayQuery() const
{
    return isOnline() && form()->actionEnable_live_data->isChecked() && !bConnectPhase();
}

IoLinkQueryCycle::Request SensorWindow::oNextRequest()
{
    IoLinkQueryCycle::Request request;
    // Objects are asked for once the sensor has the object information on: not while switching
    // it on still waits for the send delay (its write restarts the count).
    const bool objects = nObjectInfo() == 1 && !bChangePending(QStringLiteral("ObjectInfo"));
    request.oFrame = m_oStatusCycle.oNextFrame(objects);
    request.dTimeoutMs = 2000.0;
    m_oLastQuery = request.oFrame;
    return request;
}

bool SensorWindow::bAnswerFits(const QByteArray& answer) const
{
    const int command = m_oLastQuery.size() > 2 ? quint8(m_oLastQuery.at(2)) : -1;
    return IoLinkAnswer::bFits(answer, command);
}

void SensorWindow::vTakeAnswer(const QByteArray& answer)
{
    ++m_nStatusAnswers;
    if (!form()->chartToolbar->isEnabled())
        form()->chartToolbar->setEnabled(true);
    if (answer.size() < 3)
        return;
    const QString data = QString::fromLatin1(answer.toHex());
    const int unit = nMeasurementUnit();
    const bool inches = Delvo2Units::bInches(unit);
    const QString unitText = inches ? tr(" inch ") : tr(" mm ");
    switch (IoLinkAnswer::nAnswered(answer)) {
    case IoLinkFrame::Prepare:
        m_oLiveView.vShowSample(m_oProcessData.oDecode(data, unit), unitText,
                                inches ? tr("inch/s") : tr("mm/s"));
        break;
    case IoLinkFrame::FamilyQuery:
        m_oLiveView.vShowObjects(Delvo2ObjectAnswer::oDecode(data, unit), unitText);
        break;
    default:
        break;
    }
}

void SensorWindow::vWriteChartThreshold(unsigned int chart, unsigned int index, double value)
{
    const int unit = nMeasurementUnit();
    PropertyAccess access(this);
    Delvo2Units::MarkChange change;
    if (chart == DistancePlot) {
        const int output = (outputCombo() ? qMax(0, outputCombo()->currentIndex()) : 0) + 1;
        const double switching = poDoubleManager()->value(
            poFindSubProperty(poRootProperty(), QStringLiteral("SwitchingThresholdA%1").arg(output).toStdString()));
        change = Delvo2Units::oSwitchingMark(index, value, switching, output, m_oRanges.nMinRange,
                                             m_oRanges.nMaxRange, unit);
    } else if (chart == SignalPlot) {
        change = Delvo2Units::oDetectionMark(index, value, ChartSensorWindow::chart()->getXMax(SignalPlot),
                                             m_oRanges.nObjMinRange, unit);
    }
    QtProperty* property = change.oId.isEmpty() ? nullptr : poFindSubProperty(poRootProperty(), change.oId.toStdString());
    if (!property)
        return;
    // The next answer adds no no-value sample; the mark's own change is no user edit.
    m_oProcessData.vSuppressNoValueSample();
    {
        TreeHandlingGuard quiet(this);
        poDoubleManager()->setValue(property, change.dValue);
        if (chart == DistancePlot && m_poGenericThreshold) {
            if (index == 0)
                m_poGenericThreshold->setLowerMark(change.dMark);
            else if (index == 1)
                m_poGenericThreshold->setUpperMark(change.dMark);
            else if (index == 2)
                m_poGenericThreshold->setMiddleMark(change.dMark);
        } else if (Utils::ThresholdWindowWidgetUniversal* widget = thresholdWidgets().value(int(chart))) {
            if (index == 4)
                widget->setLeftMark(0, change.dMark);
            else if (index == 5)
                widget->setRightMark(0, change.dMark);
        }
        prepareForDelayChange(property, change.dValue);
    }
    if (isOnline())
        sendDelayValue();
}

QList<ChartProfile::ExportColumn> SensorWindow::oExportColumns() const
{
    QList<ChartProfile::ExportColumn> columns{{tr("Signal"), DistancePlot}};
    const int unit = nMeasurementUnit();
    if (unit == 2 || unit == 3)
        columns.append({tr("Speed"), SpeedPlot});
    if (unit == 3)
        columns.append({tr("Intensity"), IntensityPlot});
    return columns;
}

void SensorWindow::vAfterFactoryReset()
{
    // The detection range once more at the end.
    if (!isOnline())
        return;
    bReadParameter(QStringLiteral("DetectionRangeNear"), false);
    Utils::Platform::Pause::sleep(FactoryRangePauseMs);
    bReadParameter(QStringLiteral("DetectionRangeFar"), false);
}

void SensorWindow::vSendSystemCommand(const QString& buttonId)
{
    IoLinkServiceFrames::SystemCommand command = IoLinkServiceFrames::SystemCommand::DeviceReset;
    if (IoLinkDeviceCommand::bButtonCommand(buttonId, &command))
        bRunDeviceCommand(command, oCommandPacing(command), ProgressReadAll);
}

QString SensorWindow::oBackToBoxQuestion() const
{
    return tr("The sensor will be disconnected (offline mode), and can be accessed again only after it is removed "
              "and reconnected to the adapter, continue?");
}

IoLinkDeviceCommand::Pacing SensorWindow::oCommandPacing(IoLinkServiceFrames::SystemCommand command)
{
    using System = IoLinkServiceFrames::SystemCommand;
    // Every command goes through the confirmed write: the sensor's write result says whether it
    // took it.
    IoLinkDeviceCommand::Pacing pacing = IoLinkDeviceCommand::oPacing(command);
    pacing.eSend = IoLinkDeviceCommand::Send::Confirmed;
    switch (command) {
    case System::DeviceReset:
    case System::ApplicationReset:
        pacing.nClosingPauseMs = 500;
        break;
    case System::BackToBox:
        break;
    case System::FactoryReset:
        pacing.nPollsAfter = 2;
        pacing.nPollPauseMs = 50;
        pacing.nPauseAfterMs = 0;
        break;
    case System::LocatorStart:
    case System::LocatorStop:
    case System::ParameterDownloadStart:
    case System::ParameterDownloadEnd:
    case System::ParameterDownloadStore:
        break;
    }
    return pacing;
}

int SensorWindow::nMeasurementUnit() const
{
    return PropertyAccess(this).nValue(QStringLiteral("MesurementUnit"));
}

} // namespace Core
} // namespace CorvelSensorPlugin
