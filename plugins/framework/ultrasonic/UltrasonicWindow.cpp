#include "plugins/framework/ultrasonic/UltrasonicWindow.h"

#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/session/SessionWork.h"
#include "plugins/framework/chartwindow/ChartMarks.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/iolink/IoLinkStatusRows.h"
#include "plugins/framework/ultrasonic/UltrasonicChoices.h"
#include "plugins/framework/ultrasonic/UltrasonicDrag.h"
#include "plugins/framework/ultrasonic/UltrasonicObjectData.h"
#include "plugins/framework/ultrasonic/UltrasonicProcessData.h"
#include "plugins/framework/ultrasonic/UltrasonicTeach.h"
#include "plugins/framework/ultrasonic/UltrasonicTestItems.h"
#include "plugins/framework/ultrasonic/UltrasonicUnits.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/ShownNumber.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/platform/Pause.h"
#include "utils/print/PlotDocument.h"

#include <QComboBox>
#include <QDockWidget>
#include <QToolBar>
#include <QTreeWidgetItem>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const QColor Highlight(0, 97, 158);
const char* const SpecialSeparator = "     ";
// Progress steps of the threshold read-back after a teach.
constexpr int TeachProgressLength = 130;
constexpr int TeachLeadPauseMs = 250;

void vPaint(QTreeWidgetItem* item, const QColor& colour, bool bold)
{
    if (!item)
        return;
    for (int column : {0, 3}) {
        item->setForeground(column, colour);
        QFont font = item->font(column);
        font.setBold(bold);
        item->setFont(column, font);
    }
}

} // namespace

UltrasonicWindow::UltrasonicWindow(const Morlix::SensorBasic& sensor, const IoLinkSchedule& schedule,
                                   const Policy& policy, const Traits& traits, const QString& pluginName)
    : IoLinkChartWindow(sensor, schedule, policy, pluginName)
    , m_oTraits(traits)
{
    m_oModel.nMinRange = traits.nUnknownMinRange;
    m_oModel.nMaxRange = traits.nUnknownMaxRange;
    m_dMaxRange = traits.nUnknownMaxRange;
    // Distances go to the sensor rounded to whole millimetres: a typed decimal is rounded as the
    // tree shows it, not refused.
    TreeBuildPolicy tree = treeBuildPolicy();
    tree.bRoundTypedDecimals = true;
    vSetTreePolicy(tree);
}

void UltrasonicWindow::vSetupUltrasonicWindow()
{
    if (m_oTraits.bObjectRows)
        vCreateObjectRows();
    m_poCrashCounter = poFindSubProperty(data()->poRootProperty, "CrashCounter");
    QtDoublePropertyManager* doubles = data()->poDoubleManager;
    for (const QString& id : m_oTraits.oDistanceIds) {
        if (QtProperty* property = poFindSubProperty(data()->poRootProperty, id.toStdString()))
            m_oMillimetreLimits.insert(id, qMakePair(doubles->minimum(property), doubles->maximum(property)));
    }
    m_poTeach = new UltrasonicTeach(this);
    connect(m_poTeach, &UltrasonicTeach::readBackDue, this, &UltrasonicWindow::vReadTaughtValues);
    // A close while the teach-in waits asks whether to stop it.
    work()->vAddTeachTimer(m_poTeach->poTimer());
    connect(form()->actionPrint_chart_view, &QAction::triggered, this, &UltrasonicWindow::vPrintDocument);
    if (chart())
        connect(chart(), &Utils::Charts::GenericChart::IndependentPlotDoubleClick, this,
                &UltrasonicWindow::resetIndependentPlotSlot);
    // One vertical line per object on the objects plot; the object data moves them.
    if (m_oTraits.bObjectRows && chart())
        chart()->vCreateRectangles(m_oTraits.nObjectPlot, Objects);
    vSetValueCodec(std::make_unique<UltrasonicValueCodec>(catalogue(), oCodecContext()));
    vApplyObjectInfo();
    vAdoptUnit();
    vApplyModelRange();
    if (!m_oTraits.oOutputs.isEmpty() && processDataTree())
        connect(processDataTree(), &QTreeWidget::itemClicked, this, &UltrasonicWindow::updateCheckState);
}

UltrasonicValueCodec::Context UltrasonicWindow::oCodecContext() const
{
    UltrasonicValueCodec::Context context;
    context.fTreeUnit = [this]() { return m_nTreeUnit; };
    context.fDistance = [this](const QString& id) { return m_oMillimetreLimits.contains(id); };
    context.fSingleChange = [this]() { return bApplyDependencies(); };
    return context;
}

void UltrasonicWindow::vKeepProcessDataDockOnly()
{
    observationDock()->hide();
    form()->fileToolBar->removeAction(observationDock()->toggleViewAction());
}

void UltrasonicWindow::updateCheckState(QTreeWidgetItem* item, int column)
{
    vTakeOutputClick(IoLinkOutputByte(m_oTraits.oOutputs), item, column, m_oTraits.nFirstOutputRow);
}

bool UltrasonicWindow::bWrittenByWriteAll(const QString& id) const
{
    return IoLinkChartWindow::bWrittenByWriteAll(id) && !id.contains(QLatin1String("InputMode"));
}

void UltrasonicWindow::vApplyModelRange()
{
    if (m_oModel.bFound)
        m_dMaxRange = m_oModel.nMaxRange;
    vScaleDistanceAxes();
}

void UltrasonicWindow::vApplySensorRanges()
{
    if (!m_oModel.bFound)
        return;  // an unknown model changes nothing
    for (const auto& limit : oModelLimits(m_oModel)) {
        if (m_oMillimetreLimits.contains(limit.first))
            m_oMillimetreLimits.insert(limit.first, limit.second);
    }
    vApplyModelRange();
    vApplyUnitLimits();
    vApplyModelEntries(m_oModel);
}

void UltrasonicWindow::vScaleDistanceAxes()
{
    const PropertyAccess tree(this);
    const QVector<double> axes{double(m_nTreeUnit), m_dMaxRange, double(m_oModel.nObjMaxRange),
                               m_oModel.bAnalogOutput ? 1.0 : 0.0, tree.dValue(QStringLiteral("analog0V")),
                               tree.dValue(QStringLiteral("analog10V")), m_bUnitConverted ? 1.0 : 0.0};
    if (axes == m_oScaledAxes)
        return;
    m_oScaledAxes = axes;
    // A multi-curve chart keeps the scale its family gives it.
    if (chart()) {
        const QPair<double, double> signal = oDistanceScale(m_nTreeUnit, m_bUnitConverted);
        chart()->setScale(m_oTraits.nDistancePlot, signal.first, signal.second);
        const QPair<double, double> timeline = oTimelineScale(m_nTreeUnit, m_bUnitConverted);
        if (timeline.first < timeline.second)
            chart()->setTimelineScale(timeline.first, timeline.second);
    }
    vScaleObjectAxis();
    vApplyAnalogScale();
}

QPair<double, double> UltrasonicWindow::oDistanceScale(int unit, bool converted) const
{
    Q_UNUSED(converted);
    if (unit != UltrasonicUnits::Inches)
        return {0.0, m_dMaxRange};
    return {0.0, m_oTraits.dInchAxisEnd > 0.0 ? m_oTraits.dInchAxisEnd
                                              : double(qRound(UltrasonicUnits::dToInches(m_dMaxRange)))};
}

void UltrasonicWindow::vScaleObjectAxis()
{
    if (!m_oTraits.bObjectRows)
        return;
    const double millimetres = m_oModel.nObjMaxRange;
    const double end = m_nTreeUnit == UltrasonicUnits::Inches ? double(qRound(UltrasonicUnits::dToInches(millimetres)))
                                                              : millimetres;
    chart()->vSetXMax(m_oTraits.nObjectPlot, end);
    chart()->setPlotAxisScale(m_oTraits.nObjectPlot, 0.0, end, 0.0);
}

void UltrasonicWindow::vApplyAnalogScale()
{
    if (!m_oModel.bAnalogOutput)
        return;
    const PropertyAccess tree(this);
    if (!tree.bHas(QStringLiteral("analog0V")) || !tree.bHas(QStringLiteral("analog10V")))
        return;
    const double start = tree.dValue(QStringLiteral("analog0V"));
    const double end = tree.dValue(QStringLiteral("analog10V"));
    if (start != end)
        chart()->setScale(m_oTraits.nDistancePlot, start, end);
}

void UltrasonicWindow::vTrimChoices(const QStringList& ids, const QList<int>& removed)
{
    QtEnumPropertyManager* enums = data()->poEnumManager;
    TreeHandlingGuard quiet(this, TreeHandlingGuard::Exit::Connect);
    for (const QString& id : ids) {
        QtProperty* property = poFindSubProperty(data()->poRootProperty, id.toStdString());
        if (!property || property->propertyManager() != enums)
            continue;
        if (!m_oFullChoices.contains(id))
            m_oFullChoices.insert(id, enums->enumNames(property));
        m_oTrimmedChoices.insert(id, removed);
        const QStringList names = UltrasonicChoices::oTrimmed(m_oFullChoices.value(id), removed);
        const int choice = enums->value(property);
        enums->setEnumNames(property, names);
        enums->setValue(property, UltrasonicChoices::nKeptChoice(choice, names.size()));
    }
}

void UltrasonicWindow::vAdjustEnumeratorNames(QtProperty* property, QStringList& names)
{
    IoLinkChartWindow::vAdjustEnumeratorNames(property, names);
    const QString id = property->propertyId();
    if (!m_oTrimmedChoices.contains(id))
        return;
    // The language's whole list, cut as before.
    m_oFullChoices.insert(id, names);
    names = UltrasonicChoices::oTrimmed(names, m_oTrimmedChoices.value(id));
}

// ---------------------------------------------------------------------------------------------
// Teach

void UltrasonicWindow::vAfterWrite(QtProperty* property, qint64 number)
{
    IoLinkChartWindow::vAfterWrite(property, number);
    // Write-all replays no teach.
    if (bApplyDependencies())
        m_poTeach->bStart(property->propertyId());
}

void UltrasonicWindow::vReadTaughtValues(const QString& button)
{
    const QStringList ids = UltrasonicTeach::oReadBackIds(button);
    if (!isOnline() || ids.isEmpty())
        return;
    vReadBack(ids, UltrasonicTeach::bReadsThresholds(button));
}

void UltrasonicWindow::vReadBack(const QStringList& ids, bool thresholds)
{
    if (!isOnline())
        return;
    if (thresholds) {
        vShowProgress(TeachProgressLength);
        Utils::Platform::Pause::sleep(TeachLeadPauseMs);
    }
    {
        DeviceSession::PollPause paused(poSession());
        TreeHandlingGuard quiet(this, TreeHandlingGuard::Exit::Connect);
        for (const QString& id : ids) {
            if (!poChannel())
                break;
            Utils::Platform::Pause::sleep(UltrasonicTeach::ReadBackPauseMs);
            if (m_poCrashCounter && id == m_poCrashCounter->propertyId())
                bReadCrashCounter();
            else
                bReadParameter(id, false);
        }
    }
    // Read in the unit shown; the limits of that unit again.
    vApplyUnitLimits();
    vDrawThresholdMarks();
    vRestartQueryCountdown();
}

// ---------------------------------------------------------------------------------------------
// Chart

void UltrasonicWindow::slotCurrentOutputChanged(int index)
{
    IoLinkChartWindow::slotCurrentOutputChanged(index);
    vDrawThresholdMarks();
}

void UltrasonicWindow::vDrawThresholdMarks()
{
    const PropertyAccess tree(this);
    const int output = (outputCombo() ? qMax(0, outputCombo()->currentIndex()) : 0) + 1;
    const auto id = [output](const char* name) { return QLatin1String(name) + QString::number(output); };
    if (Utils::ThresholdWindowWidgetUniversal* marks = poThresholdWidget(m_oTraits.nDistancePlot)) {
        ChartMarks::vHideAll(marks);
        if (tree.bHas(id("SwitchingThresholdA")) && bOutputSwitches(output)) {
            const double point = tree.dValue(id("SwitchingThresholdA"));
            const int hysteresis = int(tree.dValue(id("HysteresisA")));
            marks->showMiddleMark(true);
            marks->setMiddleMark(point);
            if (tree.nValue(id("TeachInMode"), 0) == 2) {
                const int whole = int(point);
                if (m_oTraits.bWindowEndsAbsolute)
                    vShowWindowMarks(marks, tree.dValue(id("LowerThresholdA")), tree.dValue(id("UpperThresholdA")));
                else
                    vShowWindowMarks(marks, whole - int(tree.dValue(id("LowerThresholdA"))),
                                     int(tree.dValue(id("UpperThresholdA"))) + whole);
                marks->setNoise(hysteresis, -1, false);
                marks->setNoiseOrientation(true, false, false);
                marks->setNoiseMiddleMark(0, true);
            } else {
                marks->setNoiseMiddleMark(hysteresis, true);
            }
        }
    }
    Utils::ThresholdWindowWidgetUniversal* range =
        m_oTraits.bObjectRows ? poThresholdWidget(m_oTraits.nObjectPlot) : nullptr;
    if (range && tree.bHas(QStringLiteral("DetectionRangeNear")) && tree.bHas(QStringLiteral("DetectionRangeFar"))) {
        range->setLeftMark(0, tree.dValue(QStringLiteral("DetectionRangeNear")));
        range->setRightMark(0, tree.dValue(QStringLiteral("DetectionRangeFar")));
    }
}

void UltrasonicWindow::vWriteChartThreshold(unsigned int chart, unsigned int index, double value)
{
    const PropertyAccess tree(this);
    UltrasonicDrag::Result result;
    const int plot = int(chart);
    if (plot == m_oTraits.nDistancePlot) {
        const int output = (outputCombo() ? qMax(0, outputCombo()->currentIndex()) : 0) + 1;
        const QString switching = QStringLiteral("SwitchingThresholdA") + QString::number(output);
        if (!tree.bHas(switching)
            || !UltrasonicDrag::bThreshold(int(index), value, output, tree.dValue(switching), m_nTreeUnit,
                                           m_oModel.nMinRange, m_dMaxRange, &result))
            return;
        if (m_oTraits.bWindowEndsAbsolute)
            result.dValue = result.dLine;
        QtProperty* property = tree.poProperty(result.oId);
        if (!property)
            return;
        DragScope drag(this);
        vPlaceDraggedMark(plot, output, int(index), result.dLine);
        vWriteDraggedValue(property, result.dValue);
        return;
    }
    if (plot != m_oTraits.nObjectPlot || !m_oTraits.bObjectRows
        || !UltrasonicDrag::bDetection(int(index), value, ChartSensorWindow::chart()->getXMax(plot), m_nTreeUnit,
                                       m_oModel.nObjMinRange, &result))
        return;
    QtProperty* property = tree.poProperty(result.oId);
    if (!property)
        return;
    DragScope drag(this);
    if (Utils::ThresholdWindowWidgetUniversal* marks = poThresholdWidget(plot)) {
        if (index == UltrasonicDrag::Left)
            marks->setLeftMark(0, result.dLine);
        else
            marks->setRightMark(0, result.dLine);
    }
    vWriteDraggedValue(property, result.dValue);
}

QwtPlot* UltrasonicWindow::poPrintedPlot() const
{
    return poChartPlot(m_oTraits.nDistancePlot);
}

bool UltrasonicWindow::bDistance(const QtProperty* property) const
{
    return property && m_oMillimetreLimits.contains(property->propertyId());
}

void UltrasonicWindow::vApplyWriteRules(QtProperty* property)
{
    vFollowTree();
    vApplyOwnWriteRules(property);
    // The distance simulation set on its own brings the test entries into view, whatever the
    // test mode; write-all leaves them as the test mode has them. This comes after the family's
    // own rules, which show the test entries by the test mode.
    if (property && bApplyDependencies() && property->propertyId() == QLatin1String(UltrasonicTestItems::DistanceSimulation))
        vShowTestItems(true);
}

void UltrasonicWindow::vStartSimulatedDistance()
{
    if (QtProperty* simulated = poFindSubProperty(data()->poRootProperty, UltrasonicTestItems::SimulatedDistance))
        vSetPropertyValue(simulated, UltrasonicUnits::dConvert(UltrasonicTestItems::SimulationStartMillimetres,
                                                               UltrasonicUnits::Millimetres, m_nTreeUnit));
}

void UltrasonicWindow::vFollowTree()
{
    vApplyObjectInfo();
    vFollowUnit();
}

void UltrasonicWindow::vSetMillimetreLimits(const QString& id, double minimum, double maximum)
{
    if (!m_oMillimetreLimits.contains(id))
        return;
    m_oMillimetreLimits.insert(id, qMakePair(minimum, maximum));
    vApplyUnitLimits();
}

QList<QPair<QtProperty*, QPair<double, double>>> UltrasonicWindow::oDistances() const
{
    QList<QPair<QtProperty*, QPair<double, double>>> distances;
    for (auto it = m_oMillimetreLimits.cbegin(); it != m_oMillimetreLimits.cend(); ++it) {
        if (QtProperty* property = poFindSubProperty(data()->poRootProperty, it.key().toStdString()))
            distances.append(qMakePair(property, it.value()));
    }
    return distances;
}

// ---------------------------------------------------------------------------------------------
// Units

void UltrasonicWindow::vFollowUnit()
{
    const int unit = nUnitMode();
    if (unit != UltrasonicUnits::Millimetres && unit != UltrasonicUnits::Inches)
        return;
    if (unit != m_nTreeUnit) {
        // Values are set within wide limits; the unit's own limits follow.
        QtDoublePropertyManager* doubles = data()->poDoubleManager;
        TreeHandlingGuard quiet(this, TreeHandlingGuard::Exit::Connect);
        for (const auto& distance : oDistances()) {
            QtProperty* property = distance.first;
            const double value = dConvertedValue(
                property->propertyId(), UltrasonicUnits::dConvert(doubles->value(property), m_nTreeUnit, unit), unit);
            doubles->setRange(property, qMin(0.0, distance.second.first), qMax(distance.second.second, value));
            doubles->setValue(property, value);
        }
        m_nTreeUnit = unit;
        m_bUnitConverted = true;
        vShowDistanceUnit();
    }
    vApplyUnitLimits();
    vApplyParameterDependencies();
    vDrawThresholdMarks();
}

void UltrasonicWindow::vAdoptUnit()
{
    const int unit = nUnitMode();
    if ((unit == UltrasonicUnits::Millimetres || unit == UltrasonicUnits::Inches) && unit != m_nTreeUnit) {
        m_nTreeUnit = unit;
        vShowDistanceUnit();
    }
    m_bUnitConverted = false;
    vApplyUnitLimits();
    vApplyParameterDependencies();
    vDrawThresholdMarks();
}

void UltrasonicWindow::vShowDistanceUnit()
{
    QTreeWidgetItem* row = poProcessDataItem(DistanceRow);
    if (row && row->text(3) != tr("No data"))
        row->setText(3, oUnit());
}

void UltrasonicWindow::vApplyUnitLimits()
{
    QtDoublePropertyManager* doubles = data()->poDoubleManager;
    {
        TreeHandlingGuard quiet(this, TreeHandlingGuard::Exit::Connect);
        for (const auto& distance : oDistances()) {
            QtProperty* property = distance.first;
            const QPair<double, double> limits =
                oShownLimits(property->propertyId(), distance.second, m_nTreeUnit, m_bUnitConverted);
            doubles->setRange(property, limits.first, limits.second);
            if (m_oTraits.oUnitDecimalIds.contains(property->propertyId()))
                doubles->setDecimals(property, m_nTreeUnit == UltrasonicUnits::Inches ? 2 : 0);
            property->setPropertyName(UltrasonicUnits::oRecaption(property->propertyName(), m_nTreeUnit));
        }
    }
    vScaleDistanceAxes();
}

QPair<double, double> UltrasonicWindow::oShownLimits(const QString& id, const QPair<double, double>& millimetres,
                                                    int unit, bool converted) const
{
    Q_UNUSED(converted);
    if (unit != UltrasonicUnits::Inches)
        return millimetres;
    return {UltrasonicUnits::dToInches(millimetres.first),
            m_oTraits.oInchMaxima.value(id, UltrasonicUnits::dToInches(millimetres.second))};
}

void UltrasonicWindow::vTreeNodeRetranslated(QtProperty* property, const Tree& node, const QString& type)
{
    IoLinkChartWindow::vTreeNodeRetranslated(property, node, type);
    if (bDistance(property))
        property->setPropertyName(UltrasonicUnits::oRecaption(property->propertyName(), m_nTreeUnit));
}

void UltrasonicWindow::vRetranslateDocks()
{
    for (int k = 0; k < Objects; ++k) {
        if (QTreeWidgetItem* item = m_apoObjectItems[k])
            item->setText(0, tr("Object %1").arg(k + 1));
    }
    // The base fits the docks to the texts of the new language, these among them.
    IoLinkChartWindow::vRetranslateDocks();
}

void UltrasonicWindow::vCreateObjectRows()
{
    QTreeWidget* tree = observationTree();
    QTreeWidgetItem* group = tree && tree->topLevelItemCount() > 0 ? tree->topLevelItem(0) : nullptr;
    if (!group)
        return;
    for (int k = 0; k < Objects; ++k) {
        auto* item = new QTreeWidgetItem(group);
        item->setText(0, tr("Object %1").arg(k + 1));
        item->setSizeHint(2, QSize(32, 32));
        item->setExpanded(k == 0);
        m_apoObjectItems[k] = item;
    }
    // The rows of the "2" categories move below the object their id's last character names; a
    // category of another object number keeps its row where the dock made it.
    for (auto it = categoryMap().cbegin(); it != categoryMap().cend(); ++it) {
        const QString& id = it.key();
        if (!id.startsWith(QLatin1Char('2')))
            continue;
        const int object = id.right(1).toInt() - 1;
        QTreeWidgetItem* row = poProcessDataItem(it.value());
        if (object < 0 || object >= Objects || !row || !row->parent())
            continue;
        row->parent()->removeChild(row);
        row->setText(2, QString());
        m_apoObjectItems[object]->addChild(row);
    }
    // Each object's rows in catalogue order: its distance first, then its second value.
    for (int position = 0; position < nProcessDataItemCount(); ++position) {
        QTreeWidgetItem* row = poProcessDataItem(position);
        for (int k = 0; row && k < Objects; ++k) {
            if (row->parent() == m_apoObjectItems[k])
                m_aoObjectRows[k].append(row);
        }
    }
    m_apoObjectItems[0]->setExpanded(true);
}

QTreeWidgetItem* UltrasonicWindow::poObjectItem(int object) const
{
    return object >= 0 && object < Objects ? m_apoObjectItems[object] : nullptr;
}

QTreeWidgetItem* UltrasonicWindow::poObjectRow(int object, int row) const
{
    if (object < 0 || object >= Objects || row < 0 || row >= m_aoObjectRows[object].size())
        return nullptr;
    return m_aoObjectRows[object].at(row);
}

QString UltrasonicWindow::oModelCode() const
{
    return m_oIdentityAnswer.right(ModelCodeLength);
}

int UltrasonicWindow::nUnitMode() const
{
    return PropertyAccess(this).nValue(QStringLiteral("MesurementUnit"), 0);
}

int UltrasonicWindow::nObjectInfo() const
{
    return PropertyAccess(this).nValue(QStringLiteral("ObjectInfo"), 0);
}

QString UltrasonicWindow::oUnit() const
{
    return nUnitMode() == 1 ? QStringLiteral(" inch") : QStringLiteral(" mm");
}

// ---------------------------------------------------------------------------------------------
// Identification

bool UltrasonicWindow::bIdentifySensor()
{
    const IoLinkAnswer::Fetched fetched = oReadProductName();
    if (!fetched.bOk())
        return false;
    QByteArray text = fetched.oValue;
    const int end = text.indexOf('\0');
    if (end >= 0)
        text.truncate(end);
    if (text.size() < ModelCodeLength)
        return false;
    m_oIdentityAnswer = QString::fromUtf8(text);
    const QString id = QString::fromStdString(sensor().id());
    for (int position : m_oTraits.oIdentityPositions) {
        if (position >= id.size() || position >= m_oIdentityAnswer.size()
            || id.at(position) != m_oIdentityAnswer.at(position))
            return false;
    }
    for (const auto& fixed : m_oTraits.oIdentityCharacters) {
        if (fixed.first >= m_oIdentityAnswer.size() || m_oIdentityAnswer.at(fixed.first) != fixed.second)
            return false;
    }
    if (m_oIdentityAnswer.size() >= m_oTraits.nMinModelNameLength)
        m_oModel = UltrasonicModel::oFind(sensor().tree(), oModelCode());
    vApplySensorRanges();
    vApplyModelRange();
    return true;
}

bool UltrasonicWindow::bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                                    const IoLinkAnswer::Fetched& fetched)
{
    const bool answered = fetched.eStatus != IoLinkAnswer::Status::Missed;
    if (answered && (fetched.eStatus != IoLinkAnswer::Status::Value || fetched.oValue.isEmpty())) {
        vQueueRetry(property->propertyId());
        return false;
    }
    if (!bDistance(property) || m_nTreeUnit != UltrasonicUnits::Inches)
        return IoLinkChartWindow::bTakeReading(property, address, fetched);
    // The sensor answers in millimetres; the tree shows inches.
    QtDoublePropertyManager* doubles = data()->poDoubleManager;
    const QPair<double, double> limits = m_oMillimetreLimits.value(property->propertyId());
    {
        TreeHandlingGuard quiet(this, TreeHandlingGuard::Exit::Connect);
        doubles->setRange(property, limits.first, limits.second);
        const double before = UltrasonicUnits::dToMillimetres(doubles->value(property));
        doubles->setValue(property, before);
    }
    const bool taken = IoLinkChartWindow::bTakeReading(property, address, fetched);
    {
        TreeHandlingGuard quiet(this, TreeHandlingGuard::Exit::Connect);
        const double millimetres = doubles->value(property);
        const QPair<double, double> shown =
            oShownLimits(property->propertyId(), limits, UltrasonicUnits::Inches, m_bUnitConverted);
        doubles->setRange(property, shown.first, shown.second);
        doubles->setValue(property, UltrasonicUnits::dToInches(millimetres));
    }
    return taken;
}

// ---------------------------------------------------------------------------------------------
// Process data

void UltrasonicWindow::vTakeAnswer(const QByteArray& answer)
{
    if (!form()->chartToolbar->isEnabled())
        form()->chartToolbar->setEnabled(true);
    switch (eAnswerKind(answer)) {
    case AnswerKind::ProcessData:
        vShowProcessData(answer);
        break;
    case AnswerKind::ObjectData:
        if (nObjectInfo() == 1)
            vShowObjectData(answer);
        break;
    case AnswerKind::CrashCounter:
        vTakeCrashCounter(answer);
        break;
    case AnswerKind::None:
        break;
    }
}

void UltrasonicWindow::vShowProcessData(const QByteArray& answer)
{
    UltrasonicProcessData::Reading reading;
    const bool decoded = m_oTraits.bExactCodes ? UltrasonicProcessData::bDecodeExactCodes(answer, nUnitMode() == 1, &reading)
                                               : UltrasonicProcessData::bDecode(answer, nUnitMode() == 1, &reading);
    if (!decoded)
        return;
    if (!bStatusChecking() || !isOnline())
        return;
    Utils::Charts::GenericChart* chart = ChartSensorWindow::chart();
    const int plot = m_oTraits.nDistancePlot;
    QTreeWidgetItem* row = poProcessDataItem(DistanceRow);
    const bool heldOff = m_nDisplayHoldOff > 0;
    if (heldOff)
        --m_nDisplayHoldOff;
    if (heldOff
        && (reading.eKind == UltrasonicProcessData::Kind::Value
            || (reading.eKind == UltrasonicProcessData::Kind::NoData && !m_oTraits.bExactCodes))) {
        // Distances and "No data" wait; the status rows still follow the sensor.
    } else if (reading.eKind != UltrasonicProcessData::Kind::Value) {
        // A special code is charted once per run of codes; its texts are set every time.
        if (!m_bSpecialCodeShown)
            chart->vAppendData(plot, UltrasonicProcessData::dChartValue(reading), true, -65000.0, false, -1.0, -1.0);
        if (row) {
            if (reading.eKind == UltrasonicProcessData::Kind::NoData)
                row->setText(3, tr("No data"));
            else
                row->setText(0, tr("Distance") + QLatin1String(SpecialSeparator)
                                    + tr(UltrasonicProcessData::pcRowText(reading.eKind)));
            row->setText(2, QString());
        }
        chart->vSetValueMarkerCustomText(tr(UltrasonicProcessData::pcMarkerText(reading.eKind)));
        m_bSpecialCodeShown = true;
    } else {
        m_dCurrentDistance = reading.dValue;
        chart->vSetValueMarkerCustomText(QString());
        chart->vAppendData(plot, reading.dValue, true, -65000.0, false, -1.0, -1.0);
        if (row) {
            row->setText(0, tr("Distance"));
            row->setText(2, Utils::ShownNumber::oSignificant(reading.dValue));
            row->setText(3, oUnit());
        }
        m_bSpecialCodeShown = false;
    }
    IoLinkStatusRows::vShow([this](int r) { return poProcessDataItem(r); }, FirstStatusRow, reading.nStatus);
}

void UltrasonicWindow::vPaintObjectRows(int selected)
{
    for (int k = 0; k < Objects; ++k) {
        const bool chosen = k == selected;
        const QColor colour = chosen ? Highlight : QColor(Qt::darkGray);
        for (QTreeWidgetItem* row : m_aoObjectRows[k])
            vPaint(row, colour, chosen);
        if (QTreeWidgetItem* item = m_apoObjectItems[k]) {
            item->setForeground(0, colour);
            QFont font = item->font(0);
            font.setBold(chosen);
            item->setFont(0, font);
        }
    }
}

void UltrasonicWindow::vShowObjectData(const QByteArray& answer)
{
    UltrasonicObjectData::Reading reading;
    if (!UltrasonicObjectData::bDecode(answer, nUnitMode() == 1, &reading))
        return;
    QList<double> distances;
    QList<double> seconds;
    for (const UltrasonicObjectData::Object& object : reading.oObjects) {
        distances << object.dDistance;
        seconds << object.nSecond;
    }
    chart()->vUpdateXLines(m_oTraits.nObjectPlot, distances, seconds);
    chart()->vSetXLinesPen(reading.nSelected, Highlight);
    for (int k = 0; k < Objects && k < reading.oObjects.size(); ++k) {
        if (QTreeWidgetItem* distance = poObjectRow(k, 0))
            distance->setText(3, UltrasonicObjectData::oDistanceText(reading.oObjects.at(k), oUnit()));
        if (QTreeWidgetItem* second = poObjectRow(k, 1))
            second->setText(3, QString::number(reading.oObjects.at(k).nSecond));
    }
    vPaintObjectRows(reading.nSelected);
}

bool UltrasonicWindow::bReadCrashCounter()
{
    const IoLinkFrame::Address* address = m_poCrashCounter ? poAddress(m_poCrashCounter->propertyId()) : nullptr;
    if (!address)
        return false;
    DeviceSession::PollPause paused(poSession());
    const IoLinkAnswer::Fetched fetched = oExchange().oRead(*address, false);
    if (!fetched.bOk() || fetched.oValue.isEmpty())
        return false;  // the counter keeps its value
    const int counter = int(IoLinkAnswer::nNumber(fetched.oValue, qMax(1, address->nValueBytes()), false));
    if (m_poCrashCounter->propertyManager() == data()->poCounterManager)
        data()->poCounterManager->setValue(m_poCrashCounter, counter);
    else
        vSetPropertyValueQuietly(m_poCrashCounter, counter);
    return true;
}

void UltrasonicWindow::vTakeCrashCounter(const QByteArray& answer)
{
    int counter = 0;
    if (!m_poCrashCounter || !UltrasonicObjectData::bCrashCounter(answer, &counter))
        return;  // an error answer leaves the counter as it was
    if (m_poCrashCounter->propertyManager() == data()->poCounterManager)
        data()->poCounterManager->setValue(m_poCrashCounter, counter);
    else
        vSetPropertyValueQuietly(m_poCrashCounter, counter);
}

void UltrasonicWindow::vApplyObjectInfo()
{
    if (!m_oTraits.bObjectRows)
        return;
    const int info = nObjectInfo();
    if (info != 0 && info != 1)
        return;
    const bool on = info == 1;
    if (!on) {
        QList<double> zeros{0.0, 0.0, 0.0, 0.0};
        chart()->vUpdateXLines(m_oTraits.nObjectPlot, zeros, zeros);
        for (int k = 0; k < Objects; ++k) {
            for (QTreeWidgetItem* row : m_aoObjectRows[k])
                row->setText(3, QString());
        }
        vPaintObjectRows(-1);
    }
    if (observationDock())
        observationDock()->setVisible(on);
    for (int plot = 0; plot < chartProfile().plots.size(); ++plot) {
        if (QDockWidget* dock = chart()->getDockChartItem(plot))
            dock->setVisible(on);
    }
}

} // namespace Core
} // namespace CorvelSensorPlugin
