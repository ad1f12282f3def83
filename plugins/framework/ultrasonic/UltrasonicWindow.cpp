#include "plugins/framework/ultrasonic/UltrasonicWindow.h"

#include "plugins/framework/PropertyAccess.h"
#include "plugins/framework/Sensor.h"
#include "plugins/framework/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/iolink/IoLinkStatusRows.h"
#include "plugins/framework/ultrasonic/UltrasonicObjectData.h"
#include "plugins/framework/ultrasonic/UltrasonicProcessData.h"
#include "plugins/framework/ultrasonic/UltrasonicUnits.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/charts/generic/GenericChart.h"

#include <QDockWidget>
#include <QToolBar>
#include <QTreeWidgetItem>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const QColor Highlight(0, 97, 158);
const char* const SpecialSeparator = "     ";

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
                                   const Policy& policy, const Traits& traits)
    : IoLinkChartWindow(sensor, schedule, policy)
    , m_oTraits(traits)
{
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
    vApplyObjectInfo();
    vAdoptUnit();
    vApplyModelRange();
    if (!m_oTraits.oOutputs.isEmpty() && m_poProcessDataTree)
        connect(m_poProcessDataTree, &QTreeWidget::itemClicked, this, &UltrasonicWindow::updateCheckState);
}

void UltrasonicWindow::updateCheckState(QTreeWidgetItem* item, int column)
{
    vTakeOutputClick(IoLinkOutputByte(m_oTraits.oOutputs), item, column);
}

bool UltrasonicWindow::bWrittenByWriteAll(const QString& id) const
{
    return IoLinkChartWindow::bWrittenByWriteAll(id) && !id.contains(QLatin1String("InputMode"));
}

void UltrasonicWindow::vApplyModelRange()
{
    if (const auto models = sensor().tree().get_child_optional("sensors")) {
        const std::string code = oModelCode().toStdString();
        for (const auto& model : *models) {
            if (!code.empty() && model.second.get<std::string>("ID3", std::string()) == code) {
                const double range = model.second.get<double>("maxRange", 0.0);
                if (range > 0.0)
                    m_dMaxRange = range;
                break;
            }
        }
    }
    m_poChart->setScale(m_oTraits.nDistancePlot, 0.0, m_dMaxRange);
}

bool UltrasonicWindow::bDistance(const QtProperty* property) const
{
    return property && m_oMillimetreLimits.contains(property->propertyId());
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
        vSetTreeDataHandling(false);
        for (const auto& distance : oDistances()) {
            QtProperty* property = distance.first;
            const double value = UltrasonicUnits::dConvert(doubles->value(property), m_nTreeUnit, unit);
            doubles->setRange(property, qMin(0.0, distance.second.first), qMax(distance.second.second, value));
            doubles->setValue(property, value);
        }
        m_nTreeUnit = unit;
        vSetTreeDataHandling(true);
    }
    vApplyUnitLimits();
}

void UltrasonicWindow::vAdoptUnit()
{
    const int unit = nUnitMode();
    if (unit == UltrasonicUnits::Millimetres || unit == UltrasonicUnits::Inches)
        m_nTreeUnit = unit;
    vApplyUnitLimits();
}

void UltrasonicWindow::vApplyUnitLimits()
{
    QtDoublePropertyManager* doubles = data()->poDoubleManager;
    vSetTreeDataHandling(false);
    const bool inch = m_nTreeUnit == UltrasonicUnits::Inches;
    for (const auto& distance : oDistances()) {
        QtProperty* property = distance.first;
        const QPair<double, double>& limits = distance.second;
        doubles->setRange(property, inch ? UltrasonicUnits::dToInches(limits.first) : limits.first,
                          inch ? UltrasonicUnits::dToInches(limits.second) : limits.second);
        property->setPropertyName(UltrasonicUnits::oRecaption(property->propertyName(), m_nTreeUnit));
    }
    vSetTreeDataHandling(true);
}

void UltrasonicWindow::vTreeNodeRetranslated(QtProperty* property, const Tree& node, const QString& type)
{
    IoLinkChartWindow::vTreeNodeRetranslated(property, node, type);
    if (bDistance(property))
        property->setPropertyName(UltrasonicUnits::oRecaption(property->propertyName(), m_nTreeUnit));
}

void UltrasonicWindow::vCreateObjectRows()
{
    QTreeWidget* tree = m_poObservationTree;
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
    vSetTreeDataHandling(false);
    doubles->setRange(property, limits.first, limits.second);
    const double before = UltrasonicUnits::dToMillimetres(doubles->value(property));
    doubles->setValue(property, before);
    vSetTreeDataHandling(true);
    const bool taken = IoLinkChartWindow::bTakeReading(property, address, fetched);
    vSetTreeDataHandling(false);
    const double millimetres = doubles->value(property);
    doubles->setRange(property, UltrasonicUnits::dToInches(limits.first), UltrasonicUnits::dToInches(limits.second));
    doubles->setValue(property, UltrasonicUnits::dToInches(millimetres));
    vSetTreeDataHandling(true);
    return taken;
}

bool UltrasonicWindow::bDeviceNumber(QtProperty* property, const QVariant& value, qint64* number, QString* error)
{
    if (PropertyAccess(this).eKind(property) != PropertyAccess::Kind::Double)
        return IoLinkChartWindow::bDeviceNumber(property, value, number, error);
    const double shown = value.toDouble();
    *number = qRound64(bDistance(property) && m_nTreeUnit == UltrasonicUnits::Inches
                           ? UltrasonicUnits::dToMillimetres(shown)
                           : shown);
    return true;
}

void UltrasonicWindow::vApplyConversion(QtProperty* property, const QVariant& value)
{
    if (PropertyAccess(this).eKind(property) != PropertyAccess::Kind::Double
        || (bDistance(property) && m_nTreeUnit == UltrasonicUnits::Inches))
        return;
    const double whole = double(qRound64(value.toDouble()));
    if (whole != value.toDouble())
        vSetPropertyValue(property, whole);
}

// ---------------------------------------------------------------------------------------------
// Process data

void UltrasonicWindow::vTakeAnswer(const QByteArray& answer)
{
    if (!m_poUi->chartToolbar->isEnabled())
        m_poUi->chartToolbar->setEnabled(true);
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
    if (!UltrasonicProcessData::bDecode(answer, nUnitMode() == 1, &reading))
        return;
    if (!m_bStatusChecking || !isOnline())
        return;
    Utils::Charts::GenericChart* chart = m_poChart;
    const int plot = m_oTraits.nDistancePlot;
    QTreeWidgetItem* row = poProcessDataItem(DistanceRow);
    const bool heldOff = m_nDisplayHoldOff > 0;
    if (heldOff)
        --m_nDisplayHoldOff;
    if (heldOff
        && (reading.eKind == UltrasonicProcessData::Kind::Value || reading.eKind == UltrasonicProcessData::Kind::NoData)) {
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
            row->setText(2, QString::number(reading.dValue, 'g', 6));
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
    m_poChart->vUpdateXLines(m_oTraits.nObjectPlot, distances, seconds);
    m_poChart->vSetXLinesPen(reading.nSelected, Highlight);
    for (int k = 0; k < Objects && k < reading.oObjects.size(); ++k) {
        if (QTreeWidgetItem* distance = poObjectRow(k, 0))
            distance->setText(3, UltrasonicObjectData::oDistanceText(reading.oObjects.at(k), oUnit()));
        if (QTreeWidgetItem* second = poObjectRow(k, 1))
            second->setText(3, QString::number(reading.oObjects.at(k).nSecond));
    }
    vPaintObjectRows(reading.nSelected);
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
        m_poChart->vUpdateXLines(m_oTraits.nObjectPlot, zeros, zeros);
        for (int k = 0; k < Objects; ++k) {
            for (QTreeWidgetItem* row : m_aoObjectRows[k])
                row->setText(3, QString());
        }
        vPaintObjectRows(-1);
    }
    if (m_poObservationDock)
        m_poObservationDock->setVisible(on);
    for (int plot = 0; plot < m_oProfile.plots.size(); ++plot) {
        if (QDockWidget* dock = m_poChart->getDockChartItem(plot))
            dock->setVisible(on);
    }
}

} // namespace Core
} // namespace CorvelSensorPlugin
