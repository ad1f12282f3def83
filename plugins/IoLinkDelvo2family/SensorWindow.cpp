#include "SensorWindow.h"

#include "Delvo2Encodings.h"
#include "Delvo2ObjectAnswer.h"
#include "Delvo2OutputByte.h"
#include "Delvo2OutputRules.h"
#include "Delvo2Teach.h"
#include "Delvo2UnitRanges.h"
#include "Delvo2Units.h"

#include "morlix/Globals.h"
#include "morlix/PortSettings.h"
#include "plugins/framework/session/SessionWork.h"
#include "plugins/framework/widgets/ComboBoxItemDelegate1.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/chartwindow/ChartSensorCatalogue.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/session/SessionBulkRun.h"
#include "plugins/framework/iolink/IoLinkOutputByte.h"
#include "plugins/framework/iolink/IoLinkProgressDialog.h"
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

// Pauses of the family's exchanges (scaled in tests).
const int WriteAllPauseMs = 120;
const int ReadAllPauseMs = 5;
const int OutputCheckColumn = 2;
const int OutputRowRole = 99;
const int DockHeightFactor = 260;
const double MinimumAnalogLimit = 50.0;
const int IdentificationPauseMs = 120;
const int FactoryRangePauseMs = 200;
const int ReadBackStartPauseMs = 250;
const int ReadBackPollPauseMs = 50;
const int ReadBackPauseMs = 150;

// The observation group of the dock trees (ChartSensorWindow).
const int ObservationGroupItem = 3;

// Item positions a model trims from an item list.
const int LongRangeUnitItem = 3;
const int LongRangeTeachItem = 4;
const int AnalogErrorItem = 12;

bool bNeverRead(const QString& id)
{
    return id.contains(QLatin1String("BUTTON")) || id.contains(QLatin1String("BOOL"));
}

bool bNeverWrittenInBulk(const QString& id)
{
    return id.contains(QLatin1String("ReadOnly")) || id.contains(QLatin1String("InputMode"))
           || id.contains(QLatin1String("RESETBUTTON")) || id.contains(QLatin1String("TEACHBUTTON"));
}

} // namespace

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor)
    : IoLinkChartWindow(sensor, oSchedule(), oWindowPolicy())
{
    m_poUi.reset(new Ui_SensorWindow(Ui_SensorWindow::Layout::Shared));
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("SensorWindow"));
    vSetupIoLinkWindow();
    vRetranslateDocks();
    connect(m_poProcessDataTree, &QTreeWidget::itemClicked, this, &SensorWindow::updateCheckState);

    connect(m_poUi->actionRead, &QAction::toggled, this, &SensorWindow::vApplyMarksReadOnly);
    connect(m_poUi->actionPrint_chart_view, &QAction::triggered, this, &SensorWindow::vPrintDocument);

    connect(data()->poEnumManager, &QtEnumPropertyManager::valueChanged, this, [this](QtProperty* property, int value) {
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
    m_poChart->vHideSignalText(DistancePlot, true);
    for (int plot : {SpeedPlot, IntensityPlot, DistancePlot})
        m_poChart->vSetGraphNoText(plot, true);
}

SensorWindow::~SensorWindow()
{
    delete m_poGenericThreshold;
    m_poGenericThreshold = nullptr;
}

IoLinkSchedule SensorWindow::oSchedule()
{
    IoLinkSchedule schedule;
    schedule.nReadPauseMs = 20;
    schedule.nPollCount = 1;
    schedule.nPollPauseMs = 0;
    schedule.nFetchPauseMs = 90;
    schedule.nWritePauseMs = 100;
    schedule.dAnswerTimeoutMs = 2000.0;
    return schedule;
}

IoLinkChartWindow::Policy SensorWindow::oWindowPolicy()
{
    Policy policy;
    policy.oTiming.nQueryIntervalMs = QueryIntervalMs;
    policy.oTiming.nQueryMisses = QueryMisses;
    policy.oConnect.oCheck.nAttempts = ConnectionChecks;
    policy.oConnect.nIdentifyAttempts = Resyncs;
    policy.oConnect.oCheck.nDefaultBaudRate = 2;
    policy.oConnect.oCheck.dTimeoutMs = oSchedule().dAnswerTimeoutMs;
    policy.oWrite.nTagPauseMs = 120;
    policy.oWrite.nTagPreparePauseMs = 50;
    policy.oWrite.nTagPollPauseMs = 100;
    policy.oWrite.bWritesAddressedTexts = true;
    policy.oWrite.bTextEditOnCurrentProperty = true;
    policy.oBulk.bRereadFailedReads = true;
    policy.oBulk.nReadPauseMs = ReadAllPauseMs;
    policy.oBulk.nRetryPauseMs = ReadAllPauseMs;
    // The device's own texts, read before "PC -> Sensor" writes the tree; one that fails is read
    // once more at the end.
    for (const char* id : {"FirmwareRevisionReadOnly", "SensorNumberReadOnly", "SerialNumberReadOnly",
                           "HardwareRevisionReadOnly"})
        policy.oConnect.oIdentification.append({QString::fromLatin1(id), IdentificationPauseMs});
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
    policy.oProgress.nSettingsFileLength = ProgressSettingsFile;
    policy.oBulk.nWritePauseMs = WriteAllPauseMs;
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
    SensorWindowData* d = data();
    // The check box of a bool property reports its toggle; the window sets and sends the value.
    m_poCheckBoxDelegate = new ComboBoxItemDelegate1(d->poPropertyDock);
    d->poPropertyBrowser->setFactoryForManager(d->poBoolManager, m_poCheckBoxDelegate);
    connect(m_poCheckBoxDelegate, &ComboBoxItemDelegate1::stateChanged, this, &SensorWindow::vStateChanged);
}

void SensorWindow::vTreeNodeBuilt(QtProperty* property, const Tree& node, const QString& type)
{
    ChartSensorWindow::vTreeNodeBuilt(property, node, type);
    // A free text ("isString") is the user's own: never marked as the device's.
    if (type == QLatin1String("string") && node.get<std::string>("isString", std::string()) == "true")
        property->setStatusTip(QString());
    if (type == QLatin1String("enumerator"))
        m_oFullItems.insert(property->propertyId(), data()->poEnumManager->enumNames(property));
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
        if (QDockWidget* item = m_poChart->getDockChartItem(dock))
            connect(item->toggleViewAction(), &QAction::triggered, this, &SensorWindow::actionDock);
    }
    // The plots' values, pens and pan room; the distance with one decimal, never below zero.
    m_poChart->setCurrentValuePrecision(DistancePlot, 1);
    m_poChart->setScale(IntensityPlot, 0.0, 255.0);
    m_poChart->setScale(SpeedPlot, -4000.0, 4000.0);
    m_poChart->setAllowNegativeValues(DistancePlot, false);
    const QColor distancePen(0, 0, 188, 255);
    const QColor valuePen(110, 110, 188, 255);
    m_poChart->setPlotColor(DistancePlot, distancePen, false, QColor(0, 0, 188, 20), 1);
    m_poChart->setPlotColor(SpeedPlot, valuePen, false, QColor(110, 110, 188, 20), 1);
    m_poChart->setPlotColor(IntensityPlot, valuePen, false, QColor(110, 110, 188, 20), 1);
    m_poChart->setMinPanOffset(DistancePlot, 160);
    m_poChart->setMaxPanOffset(DistancePlot, 350);
    // The signal plot: heights of the objects, never below zero, without a value marker.
    m_poChart->setScale(SignalPlot, 0.0, 300.0);
    m_poChart->setAllowNegativeValues(SignalPlot, false);
    m_poChart->vSetMarkerVisible(SignalPlot, false);
    // Until a model is known the distance runs to 10 m.
    m_poChart->setScale(DistancePlot, 0.0, 10005.0);
    // Every status answer carries a distance; the speed comes only with some units.
    m_poChart->setTimeSignal(DistancePlot);
    m_poChart->setTimelineScale(2.0, 10500.0);

    // Every mark waits for a connection before it can be dragged.
    for (Utils::ThresholdWindowWidgetUniversal* widget : m_oThresholdWidgets)
        widget->setReadOnly(true);
    m_poGenericThreshold = new Utils::ThresholdWindowWidgetGeneric(m_poChart->poPlot(DistancePlot), DistancePlot);
    m_poGenericThreshold->allowOverlapping(true);
    m_poGenericThreshold->setWindowSizeVisible(false);
    m_poGenericThreshold->setReadOnly(true);
    m_poGenericThreshold->setMiddleMark(1000.0);
    // The distance plot's lower, upper and middle marks are the selected output's switching window.
    connect(m_poGenericThreshold, &Utils::ThresholdWindowWidget::emitValueChanged, this,
            [this](unsigned int mark, double value) { vWriteChartThreshold(DistancePlot, mark, value); });

    // The signal plot runs over the object distance, not over time.
    m_poChart->setIndependentPlot(SignalPlot, true);
    m_poChart->enableXAxisDisplayValue(SignalPlot, true);
    m_poChart->setPlotAxisScale(SignalPlot, 0.0, 10001.0, 2000.0);
    m_poChart->axisChanged();
    m_oThresholdWidgets.at(SignalPlot)->setLeftMark(0, 1000.0);
    m_oThresholdWidgets.at(SignalPlot)->setRightMark(0, 10001.0);
    m_poChart->vCreateRectangles(SignalPlot, 4);
}

void SensorWindow::vWindowActivated(bool active)
{
    if (active && m_poUi->actionEnable_live_data->isChecked())
        m_poChart->jumpToPlottingArea();
}

void SensorWindow::actionDock()
{
    int visible = 0;
    for (int dock = 0; dock < ChartDocks; ++dock) {
        QDockWidget* item = m_poChart->getDockChartItem(dock);
        visible += item && item->toggleViewAction()->isChecked() ? 1 : 0;
    }
    if (visible > 0)
        m_poChart->UpdateMinimumHeightsCustomDocksTervik(height(), width(), visible, DockHeightFactor);
}

void SensorWindow::resizeEvent(QResizeEvent*)
{
    if (!m_poChart)
        return;
    m_poChart->UpdateMinimumHeightsCustomDocksTervik(height(), width(), 1, DockHeightFactor);
    if (isOnline())
        m_poChart->jumpToPlottingArea();
}

void SensorWindow::vSetChartTitles()
{
    if (!m_poChart)
        return;
    m_poChart->setPlotTitle(IntensityPlot, tr("Intensity").toStdString(), false, std::string(), false);
    m_poChart->setPlotTitle(SpeedPlot, tr(" Speed").toStdString(), false, std::string(), false);
    m_poChart->setPlotTitle(DistancePlot, tr("Distance").toStdString(), false, std::string(), false);
    m_poChart->setPlotTitle(SignalPlot, tr("Signal").toStdString(), false,
                            (Delvo2Units::bInches(m_nShownUnit) ? tr(" inch ") : tr(" mm")).toStdString(), false);
    m_poChart->translateDockTitleBarTexts();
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
    enableTreeDataHandling(false);
    QVector<bool> checked;
    for (int row = Delvo2OutputByte::FirstRow; row < Delvo2OutputByte::FirstRow + Delvo2OutputByte::Rows; ++row) {
        QTreeWidgetItem* output = poProcessDataItem(row);
        const bool on = output && output->checkState(OutputCheckColumn) == Qt::Checked;
        checked.append(on);
        if (output)
            output->setText(3, on ? tr("On") : tr("Off"));
    }
    vSendCheckStateFrames(Delvo2OutputByte::nValue(checked));
    enableTreeDataHandling(true);
}

void SensorWindow::vRetranslateDocks()
{
    IoLinkChartWindow::vRetranslateDocks();
    if (QTreeWidgetItem* observation = m_apoGroupItems[ObservationGroupItem])
        observation->setText(0, tr("Object information"));
}

void SensorWindow::vSetThresholdsReadOnly(bool readOnly)
{
    if (m_poGenericThreshold)
        m_poGenericThreshold->setReadOnly(readOnly);
}

void SensorWindow::vApplyMarksReadOnly()
{
    vSetThresholdsReadOnly(m_poUi->actionRead->isChecked());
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
    if (m_poLastThresholdWidget)
        m_poLastThresholdWidget->setReadOnly(false);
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
        m_poChart->setScale(DistancePlot, 0.0, m_oRanges.nMaxRange + 5.0);
        vApplyEnumTrims();
        m_poChart->setPlotAxisScale(SignalPlot, 0.0, m_oRanges.nObjMaxRange,
                                    Delvo2Model::dSignalAxisStep(m_oRanges.nObjMaxRange));
        m_oThresholdWidgets.at(SignalPlot)->setLeftMark(0, 200.0);
        m_oThresholdWidgets.at(SignalPlot)->setRightMark(0, m_oRanges.nObjMaxRange);
    }
    // The analog points' limits follow the unit they are shown in.
    vShowUnit(m_nShownUnit);
}

void SensorWindow::vApplyEnumTrims()
{
    SensorWindowData* d = data();
    enableTreeDataHandling(false);
    PropertyAccess access(this);
    for (auto it = m_oFullItems.constBegin(); it != m_oFullItems.constEnd(); ++it) {
        QtProperty* property = access.poProperty(it.key());
        if (!property)
            continue;
        const QStringList names = oTrimmedItems(it.key(), it.value());
        if (names == d->poEnumManager->enumNames(property))
            continue;
        // The enumeration keeps its item when the shorter list still has it.
        const int value = d->poEnumManager->value(property);
        d->poEnumManager->setEnumNames(property, names);
        d->poEnumManager->setValue(property, value);
    }
    enableTreeDataHandling(true);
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
// Reading and writing

bool SensorWindow::bHasParameter(const QString& id) const
{
    return !bNeverRead(id);
}

double SensorWindow::dScale(const QString& id) const
{
    const PropertyAccess access(this);
    if (access.eKind(access.poProperty(id)) != PropertyAccess::Kind::Double)
        return 0.0;
    return Delvo2Units::bInches(m_nShownUnit) && Delvo2UnitRanges::bIsDistance(id) ? Delvo2Units::InchPerMm : 1.0;
}

bool SensorWindow::bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                                const IoLinkAnswer::Fetched& fetched)
{
    const QString id = property->propertyId();
    const PropertyAccess access(this);
    const PropertyAccess::Kind kind = access.eKind(property);
    const IoLinkStatusWords::Word word = IoLinkStatusWords::eWordOf(id);
    const bool encoded = kind == PropertyAccess::Kind::Enum && Delvo2Encodings::bEncoded(id);
    const bool statusWord = kind == PropertyAccess::Kind::Bool && word != IoLinkStatusWords::Word::None;
    const bool unit = id == QLatin1String("MesurementUnit");
    if (!encoded && !statusWord && !unit) {
        const bool read = IoLinkChartWindow::bTakeReading(property, address, fetched);
        // A read of the object information restarts the status count at 20.
        if (read && id == QLatin1String("ObjectInfo"))
            m_oStatusCycle.vSetStep(Delvo2StatusCycle::EditStart);
        return read;
    }
    // A status word, the unit or an enumeration with its own encoding: the device value decoded.
    if (fetched.eStatus == IoLinkAnswer::Status::DeviceError)
        qInfo() << "Reading" << id << "failed with IO-Link error" << IoLinkAnswer::oErrorText(fetched.nErrorCode);
    if (!fetched.bOk() || fetched.oValue.isEmpty())
        return false;
    const qint64 raw = IoLinkAnswer::nNumber(fetched.oValue, address.nValueBytes(), false);
    if (statusWord) {
        // Unsigned: bit 31 does not touch the flags.
        m_oParameters.vTakeStatusWord(word, quint32(raw));
        return true;
    }
    const int value = int(raw);
    // A unit the window does not know is no usable answer: the unit stays, the read fails.
    if (unit && (value < 0 || value > Delvo2Units::LastUnit)) {
        qInfo() << "Reading" << id << "gave the unknown unit" << value;
        return false;
    }
    if (id == QLatin1String("TeachLoked"))
        m_nTeachLockWord = value;
    const int index = Delvo2Encodings::nFromDevice(id, value, Delvo2Encodings::bAnalogModel(m_oModelCode));
    vSetPropertyValue(property, index);
    m_oParameters.vAccept(id, index);
    vShowErrorWarningTip(id, index);
    return true;
}

bool SensorWindow::bCountedByReadAll(const QString& id) const
{
    return !bNeverRead(id) && PropertyAccess(this).bHas(id);
}

void SensorWindow::vAfterReadAll()
{
    // The model from the product name once it is known.
    if (m_oProductName.size() < Delvo2Model::MinimumNameLength)
        bIdentifySensor();
    vApplyModelSettings();
    vShowUnit(nMeasurementUnit());
    vUpdateOutputDependencies();
    if (m_bAnalogOutput) {
        // Analog limits below the smallest distance, or crossed, are read once more.
        PropertyAccess access(this);
        const double zeroVolt = access.dValue(QStringLiteral("analog0V"));
        const double tenVolt = access.dValue(QStringLiteral("analog10V"));
        if (tenVolt < MinimumAnalogLimit || tenVolt < zeroVolt)
            bReadParameter(QStringLiteral("analog10V"), false);
        if (zeroVolt < MinimumAnalogLimit)
            bReadParameter(QStringLiteral("analog0V"), false);
    }
    if (m_poOutputCombo)
        m_poOutputCombo->setCurrentIndex(0);
}

bool SensorWindow::bWrittenByWriteAll(const QString& id) const
{
    // Device values (marked "readOnly" in the tree) and status-word bits are never sent.
    QtProperty* property = PropertyAccess(this).poProperty(id);
    return property && !bNeverWrittenInBulk(id) && !bNeverRead(id) && m_oParameters.bWritable(id)
           && property->statusTip() != QLatin1String("readOnly")
           && (id != QLatin1String("Bluetooth") || m_bBluetooth);
}

void SensorWindow::vAfterWriteAll()
{
    bReadParameter(QStringLiteral("MesurementUnit"), false);
    signalWriteModeIcon(false);
}

void SensorWindow::vBeforePendingWrites(const Changes& changes)
{
    if (changes.isEmpty())
        return;
    for (const auto& change : changes) {
        // Switching the simulated distance on or off starts it at 500 mm.
        if (change.first->propertyId() == QLatin1String("SimulationDistanceValue")) {
            const bool ownChange = m_bOwnChange;
            m_bOwnChange = true;
            PropertyAccess(this).vSetDouble(QStringLiteral("SimulationMeasurementValue"),
                                            Delvo2Units::bInches(m_nShownUnit)
                                                ? Delvo2Units::dConvert(Delvo2Encodings::SimulationDistance, false)
                                                : double(Delvo2Encodings::SimulationDistance));
            m_bOwnChange = ownChange;
        }
    }
    const QString lastId = changes.last().first->propertyId();
    for (const char* part : {"PinFunctionA", "ThresholdA", "HysteresisA", "DetectionRange", "analog", "TeachInMode",
                             "TestMode", "SimulationDistanceValue"}) {
        if (lastId.contains(QLatin1String(part))) {
            vUpdateOutputDependencies();
            break;
        }
    }
    if (m_bAnalogOutput && lastId.contains(QLatin1String("analog")))
        vUpdateAnalogScale();
    vShowEditedOutput(lastId);
}

bool SensorWindow::bTakesPendingChanges(const Changes& changes)
{
    // A device button runs its command; the command reads everything again itself.
    PropertyAccess access(this);
    for (const auto& change : changes) {
        const QString id = change.first->propertyId();
        if (access.eKind(change.first) == PropertyAccess::Kind::Button
            && IoLinkDeviceCommand::bButtonCommand(id, nullptr)) {
            vSendSystemCommand(id);
            return true;
        }
    }
    return false;
}

IoLinkParameters::Outcome SensorWindow::eWritePendingChange(QtProperty* property, const QVariant& value)
{
    if (!isOnline())
        return IoLinkParameters::Outcome::NotWritable;
    if (PropertyAccess(this).eKind(property) == PropertyAccess::Kind::Text)
        return eWriteTag(property, value.toString());
    const IoLinkParameters::Outcome written = eWriteParameter(property, value);
    const QString id = property->propertyId();
    if (written == IoLinkParameters::Outcome::Written && Delvo2Teach::bIsTeachButton(id)) {
        m_oTeachButton = id;
        m_poTeachTimer->start();
    }
    // A teach input on an output: the sensor may have moved that output's thresholds.
    if (written == IoLinkParameters::Outcome::Written && value.toInt() == Delvo2Teach::TeachInput
        && (id == QLatin1String("PinFunctionA1") || id == QLatin1String("PinFunctionA2"))) {
        vReadBackThresholds(Delvo2Teach::oReadBackIds(QStringLiteral("TEACHBUTTON") + id.right(1)));
        vUpdateOutputDependencies();
    }
    return written;
}

void SensorWindow::vAfterPendingWrites(const Changes& changes)
{
    if (!changes.isEmpty())
        m_oStatusCycle.vRestartAfterWrite(changes.last().first->propertyId().toStdString(),
                                          changes.last().second.toInt());
}

bool SensorWindow::bDeviceNumber(QtProperty* property, const QVariant& value, qint64* number, QString* error)
{
    const PropertyAccess::Kind kind = PropertyAccess(this).eKind(property);
    // A push button writes its own number, if it has one.
    if (kind == PropertyAccess::Kind::Button) {
        *number = Delvo2Teach::nButtonValue(property->propertyId());
        return *number > 0;
    }
    const QString id = property->propertyId();
    // A flag of a status word: the whole word goes to the flag's address (its word's).
    if (kind == PropertyAccess::Kind::Bool) {
        const IoLinkStatusWords::Word word = IoLinkStatusWords::eWordOf(id);
        if (word == IoLinkStatusWords::Word::None)
            return false;
        const PropertyAccess access(this);
        *number = IoLinkStatusWords::nCompose(word, [&](const QString& flag) {
            return flag == id ? value.toBool() : access.nValue(flag, 0) != 0;
        });
        return true;
    }
    // Texts have their own frame.
    if (kind == PropertyAccess::Kind::Text || kind == PropertyAccess::Kind::None)
        return false;
    if (kind == PropertyAccess::Kind::Enum && Delvo2Encodings::bEncoded(id)) {
        vShowErrorWarningTip(id, value.toInt());
        *number = Delvo2Encodings::nToDevice(id, value.toInt(), Delvo2Encodings::bAnalogModel(m_oModelCode),
                                             m_nTeachLockWord);
        return true;
    }
    if (kind != PropertyAccess::Kind::Double || !Delvo2UnitRanges::bIsDistance(id))
        return IoLinkValue::bToDevice(kind, value, kind == PropertyAccess::Kind::Double ? 1.0 : 0.0, number, error);
    // Distances are whole millimetres in the device; one shown in inches goes as the nearest.
    const bool inches = Delvo2Units::bInches(m_nShownUnit);
    qint64 millimetres = 0;
    if (inches)
        millimetres = qint64(Delvo2Units::dConvert(value.toDouble(), true));
    else if (!IoLinkValue::bToDevice(kind, value, 1.0, &millimetres, error))
        return false;
    *number = Delvo2UnitRanges::nToDevice(id, millimetres, m_oRanges, m_bAnalogOutput);
    // A value the sensor gets raised or held is shown so in millimetres; the far end's "no limit"
    // stays what the user entered.
    const bool noLimit = id == QLatin1String("DetectionRangeFar") && *number > millimetres;
    if (!inches && !noLimit && *number != millimetres)
        vSetPropertyValue(property, double(*number));
    return true;
}

void SensorWindow::vShowErrorWarningTip(const QString& id, int index)
{
    // "ErrorWarning1" to "ErrorWarning4" name their event on the process-data rows 7 to 10.
    if (!id.startsWith(QLatin1String("ErrorWarning")))
        return;
    const int row = FirstErrorWarningRow + id.right(1).toInt() - 1;
    QtProperty* property = PropertyAccess(this).poProperty(id);
    QTreeWidgetItem* item = poProcessDataItem(row);
    if (!property || !item || row < FirstErrorWarningRow)
        return;
    const QStringList items = data()->poEnumManager->enumNames(property);
    if (index >= 0 && index < items.size())
        item->setToolTip(0, items.at(index));
}

void SensorWindow::prepareForDelayChange(QtProperty* property, const QVariant& value)
{
    if (!m_bOwnChange)
        IoLinkChartWindow::prepareForDelayChange(property, value);
}

void SensorWindow::vShowUnit(int unit)
{
    const bool inches = Delvo2Units::bInches(unit);
    const bool convert = inches != Delvo2Units::bInches(m_nShownUnit);
    m_nShownUnit = unit;
    const bool converting = m_bOwnChange;
    m_bOwnChange = true;
    PropertyAccess access(this);
    QtDoublePropertyManager* manager = data()->poDoubleManager;
    // Only the distances' handler is taken off: toggling all of the tree's handlers here would
    // drop the edit of the unit whose change is being reported.
    const bool handled = disconnect(manager, &QtDoublePropertyManager::valueChanged, this,
                                    &SensorWindowBase::doubleValueChanged);
    for (const QString& id : Delvo2UnitRanges::distanceIds()) {
        QtProperty* property = access.poProperty(id);
        if (access.eKind(property) != PropertyAccess::Kind::Double)
            continue;
        double value = manager->value(property);
        if (convert)
            value = Delvo2Units::dConvert(value, !inches);
        const Delvo2UnitRanges::Limits limits = Delvo2UnitRanges::oLimits(id, m_oRanges, inches);
        manager->setDecimals(property, inches ? 3 : 0);
        manager->setRange(property, limits.dMinimum, limits.dMaximum);
        manager->setValue(property, value);
        property->setPropertyName(Delvo2Units::oCaption(property->propertyName(), inches));
    }
    if (handled)
        connect(manager, &QtDoublePropertyManager::valueChanged, this, &SensorWindowBase::doubleValueChanged);
    m_bOwnChange = converting;

    if (m_poChart) {
        const double objMax = m_oRanges.nObjMaxRange;
        m_poChart->setScale(DistancePlot, 0.0,
                            inches ? qRound(Delvo2Units::dConvert(objMax, false)) : m_oRanges.nMaxRange + 5.0);
        const double signalMax = inches ? qRound(Delvo2Units::dConvert(m_oRanges.nMaxRange, false)) : objMax;
        m_poChart->setPlotAxisScale(SignalPlot, 0.0, signalMax, Delvo2Model::dSignalAxisStep(signalMax));
        vSetChartTitles();
    }
    if (m_bAnalogOutput)
        vUpdateAnalogScale();
    vUpdateUnitViews();
}

void SensorWindow::vUpdateUnitViews()
{
    if (!m_poChart)
        return;
    const int unit = nMeasurementUnit();
    const struct
    {
        int row;
        int dock;
        bool shown;
    } views[] = {{SpeedRow, SpeedPlot, unit == 2 || unit == 3}, {IntensityRow, IntensityPlot, unit == 3}};
    for (const auto& view : views) {
        if (QTreeWidgetItem* row = poProcessDataItem(view.row)) {
            row->setHidden(!view.shown);
            row->setText(2, view.shown ? QStringLiteral("0") : QString());
        }
        if (QDockWidget* dock = m_poChart->getDockChartItem(view.dock)) {
            dock->setVisible(view.shown);
            dock->toggleViewAction()->setVisible(view.shown);
        }
    }
    actionDock();
}

void SensorWindow::vUpdateObjectInfoView()
{
    const int info = nObjectInfo();
    if (info != 0 && info != 1)
        return;
    if (info == 0)
        m_oLiveView.vClearObjects();
    if (!m_oObjectDocks.bTake(info))
        return;
    if (m_poObservationDock)
        m_poObservationDock->setVisible(info == 1);
    if (QDockWidget* signal = m_poChart ? m_poChart->getDockChartItem(SignalPlot) : nullptr)
        signal->setVisible(info == 1);
    actionDock();
}

void SensorWindow::vSetPresentationMode(bool on)
{
    IoLinkChartWindow::vSetPresentationMode(on);
    if (!on) {
        // Leaving presentation mode showed every dock: the object information lays them out again.
        m_oObjectDocks.vForget();
        vUpdateUnitViews();
        vUpdateObjectInfoView();
    }
}

void SensorWindow::vUpdateOutputDependencies()
{
    PropertyAccess access(this);
    QtProperty* first = access.poProperty(QStringLiteral("PinFunctionA1"));
    QtProperty* second = access.poProperty(QStringLiteral("PinFunctionA2"));
    if (!first || !second)
        return;
    const Delvo2Teach::Pins pins = Delvo2Teach::oExclusivePins(access.nValue(first), access.nValue(second));
    const bool ownChange = m_bOwnChange;
    m_bOwnChange = true;
    access.vSetValue(first, pins.nFirst);
    access.vSetValue(second, pins.nSecond);
    m_bOwnChange = ownChange;
    first->setEnabled(pins.bFirstEditable);
    second->setEnabled(pins.bSecondEditable);

    Delvo2OutputRules::State state;
    const auto output = [&access](int n) {
        Delvo2OutputRules::Output values;
        values.nPinFunction = access.nValue(QStringLiteral("PinFunctionA%1").arg(n), 0);
        values.nTeachInMode = access.nValue(QStringLiteral("TeachInMode%1").arg(n), 0);
        values.dSwitching = access.dValue(QStringLiteral("SwitchingThresholdA%1").arg(n));
        values.dLower = access.dValue(QStringLiteral("LowerThresholdA%1").arg(n));
        values.dUpper = access.dValue(QStringLiteral("UpperThresholdA%1").arg(n));
        values.dHysteresis = access.dValue(QStringLiteral("HysteresisA%1").arg(n));
        return values;
    };
    state.first = output(1);
    state.second = output(2);
    state.nPinFunction3 = access.nValue(QStringLiteral("PinFunctionA3"), 0);
    state.bAnalogOutput = m_bAnalogOutput;
    state.nSelected = m_poOutputCombo ? qMax(0, m_poOutputCombo->currentIndex()) : 0;
    state.nTestMode = access.nValue(QStringLiteral("TestMode"), 0);
    state.nSimulationDistance = access.nValue(QStringLiteral("SimulationDistanceValue"), 0);
    const QMap<QString, bool> shown = Delvo2OutputRules::oVisibility(state);
    for (auto it = shown.constBegin(); it != shown.constEnd(); ++it)
        vSetPropertyVisible(it.key(), it.value());

    if (m_poGenericThreshold) {
        Utils::ThresholdWindowWidgetGeneric* marks = m_poGenericThreshold;
        const Delvo2OutputRules::Marks drawn = Delvo2OutputRules::oMarks(state);
        marks->showLowerMark(false);
        marks->showUpperMark(false);
        marks->showMiddleMark(false);
        marks->showMiddleMark1(false);
        if (drawn.bMiddle) {
            marks->showMiddleMark(true);
            marks->setMiddleMark(drawn.dMiddle);
            marks->setNoiseMiddleMark(drawn.nMiddleNoise, true);
        }
        if (drawn.bWindow) {
            vShowWindowMarks(marks, drawn.dLower, drawn.dUpper);
            marks->setNoise(drawn.nNoise, -1, false);
            marks->setNoiseOrientation(true, false, false);
        }
    }
    vApplyMarksReadOnly();
    vApplyDetectionRange();
}

void SensorWindow::vApplyDetectionRange()
{
    PropertyAccess access(this);
    QtProperty* far = access.poProperty(QStringLiteral("DetectionRangeFar"));
    if (!far)
        return;
    const double limit = m_oRanges.nObjMaxRange == Delvo2Model::ShortObjMaxRange ? Delvo2Model::ShortObjMaxRange
                                                                                 : Delvo2Model::LongObjMaxRange;
    if (access.dValue(QStringLiteral("DetectionRangeFar")) > limit) {
        const bool ownChange = m_bOwnChange;
        m_bOwnChange = true;
        access.vSetValue(far, limit);
        m_bOwnChange = ownChange;
    }
    if (Utils::ThresholdWindowWidgetUniversal* signal = m_oThresholdWidgets.value(SignalPlot)) {
        signal->setLeftMark(0, access.dValue(QStringLiteral("DetectionRangeNear")));
        signal->setRightMark(0, access.dValue(QStringLiteral("DetectionRangeFar")));
    }
}

void SensorWindow::slotCurrentOutputChanged(int)
{
    vUpdateOutputDependencies();
}

void SensorWindow::slotUpdatingTeachValues()
{
    const QString button = m_oTeachButton;
    m_oTeachButton.clear();
    if (button.isEmpty() || !isOnline() || bConnectPhase())
        return;
    const bool live = m_poUi->actionEnable_live_data->isChecked();
    vSetLiveData(false);
    vReadBackThresholds(Delvo2Teach::oReadBackIds(button));
    vUpdateOutputDependencies();
    if (isOnline())
        vSetLiveData(live);
}

void SensorWindow::vReadBackThresholds(const QStringList& ids)
{
    DeviceSession::PollPause paused(poSession());
    PropertyAccess access(this);
    // The switching window of an output: the master is fetched and polled first, and the sensor
    // gets its pause between the reads.
    const bool thresholds = !ids.isEmpty() && ids.first().startsWith(QLatin1String("SwitchingThresholdA"));
    if (thresholds) {
        vShowProgress(ProgressReadBack);
        Utils::Platform::Pause::sleep(ReadBackStartPauseMs);
        m_oTransport.bSendFrame(IoLinkExchange::oFetchFrame(), false);
        m_oTransport.bSendFrame(IoLinkExchange::oPollFrame(), false);
        Utils::Platform::Pause::sleep(ReadBackPollPauseMs);
    }
    for (const QString& id : ids) {
        if (!access.bHas(id) || !isOnline())
            continue;
        if (thresholds)
            Utils::Platform::Pause::sleep(ReadBackPauseMs);
        bReadParameter(id, false);
    }
    // The taught window takes the limits of the unit shown.
    if (!thresholds || m_nShownUnit < 0 || m_nShownUnit > Delvo2Units::LastUnit)
        return;
    const bool inches = Delvo2Units::bInches(m_nShownUnit);
    const bool ownChange = m_bOwnChange;
    m_bOwnChange = true;
    for (const QString& id : ids) {
        if (access.eKind(access.poProperty(id)) != PropertyAccess::Kind::Double)
            continue;
        const Delvo2UnitRanges::Limits limits = Delvo2UnitRanges::oTeachLimits(id, m_oRanges, inches);
        data()->poDoubleManager->setRange(access.poProperty(id), limits.dMinimum, limits.dMaximum);
    }
    m_bOwnChange = ownChange;
}

void SensorWindow::vUpdateAnalogScale()
{
    PropertyAccess access(this);
    if (m_poChart && access.bHas(QStringLiteral("analog0V")) && access.bHas(QStringLiteral("analog10V")))
        m_poChart->setScale(DistancePlot, access.dValue(QStringLiteral("analog0V")),
                            access.dValue(QStringLiteral("analog10V")));
}

void SensorWindow::vStateChanged(int state)
{
    QtProperty* property = m_poSelectedProperty;
    if (!property || PropertyAccess(this).eKind(property) != PropertyAccess::Kind::Bool)
        return;
    // Through the manager with the value handling on: the edit is queued, then sent at once.
    data()->poBoolManager->setValue(property, state != 0, QString(), QString());
    sendDelayValue();
}

void SensorWindow::vAfterReadAction()
{
    vApplyMarksReadOnly();
    for (QtProperty* property : oCollectSubProperties(data()->poRootProperty)) {
        if (property->statusTip() != QLatin1String("readOnly"))
            property->setEnabled(true);
    }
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
    return m_poChart->poPlot(DistancePlot);
}

// ---------------------------------------------------------------------------------------------
// Status query

void SensorWindow::vSetLiveData(bool on)
{
    m_poUi->actionEnable_live_data->setChecked(on);
    if (on && isOnline())
        m_poQueryCycle->vStart();
    else
        m_poQueryCycle->vStop();
}

int SensorWindow::nObjectInfo() const
{
    return PropertyAccess(this).nValue(QStringLiteral("ObjectInfo"), 0);
}

bool SensorWindow::bMayQuery() const
{
    return isOnline() && m_poUi->actionEnable_live_data->isChecked() && !bConnectPhase();
}

IoLinkQueryCycle::Request SensorWindow::oNextRequest()
{
    IoLinkQueryCycle::Request request;
    request.oFrame = m_oStatusCycle.oNextFrame(nObjectInfo() == 1);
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
    if (!m_poUi->chartToolbar->isEnabled())
        m_poUi->chartToolbar->setEnabled(true);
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
        const int output = (m_poOutputCombo ? qMax(0, m_poOutputCombo->currentIndex()) : 0) + 1;
        const double switching = data()->poDoubleManager->value(
            poFindSubProperty(data()->poRootProperty, QStringLiteral("SwitchingThresholdA%1").arg(output).toStdString()));
        change = Delvo2Units::oSwitchingMark(index, value, switching, output, m_oRanges.nMinRange,
                                             m_oRanges.nMaxRange, unit);
    } else if (chart == SignalPlot) {
        change = Delvo2Units::oDetectionMark(index, value, m_poChart->getXMax(SignalPlot), m_oRanges.nObjMinRange, unit);
    }
    QtProperty* property = change.oId.isEmpty() ? nullptr : poFindSubProperty(data()->poRootProperty, change.oId.toStdString());
    if (!property)
        return;
    // The next answer adds no no-value sample; the mark's own change is no user edit.
    m_oProcessData.vSuppressNoValueSample();
    enableTreeDataHandling(false);
    data()->poDoubleManager->setValue(property, change.dValue);
    if (chart == DistancePlot && m_poGenericThreshold) {
        if (index == 0)
            m_poGenericThreshold->setLowerMark(change.dMark);
        else if (index == 1)
            m_poGenericThreshold->setUpperMark(change.dMark);
        else if (index == 2)
            m_poGenericThreshold->setMiddleMark(change.dMark);
    } else if (Utils::ThresholdWindowWidgetUniversal* widget = m_oThresholdWidgets.value(int(chart))) {
        if (index == 4)
            widget->setLeftMark(0, change.dMark);
        else if (index == 5)
            widget->setRightMark(0, change.dMark);
    }
    prepareForDelayChange(property, change.dValue);
    enableTreeDataHandling(true);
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
