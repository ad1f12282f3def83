#include "plugins/IoLinkVestoGroup/VestoxLWindow.h"

#include "plugins/framework/PluginExports.h"
#include "plugins/framework/PropertyAccess.h"
#include "plugins/framework/Sensor.h"
#include "plugins/framework/SensorWindowData.h"
#include "plugins/framework/chartwindow/ChartMarks.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/iolink/IoLinkIdentity.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"

#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/platform/Pause.h"

#include <QAction>
#include <QTimer>

#include <cmath>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

IoLinkChartWindow::Policy vestoPolicy()
{
    IoLinkChartWindow::Policy policy;
    policy.nQueryIntervalMs = VestoxLWindow::QueryIntervalMs;
    policy.nConnectAttempts = 5;
    policy.bOffersPcToSensor = true;
    for (const QString& id : VestoxLRecords::oIdentityIds())
        policy.oIdentification.append({id, VestoxLRecords::IdentityPauseMs});
    return policy;
}

const IoLinkRecordLayout& records()
{
    return VestoxLRecords::oLayout();
}

} // namespace

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new VestoxLWindow(sensor);
}

VestoxLWindow::VestoxLWindow(const Morlix::SensorBasic& sensor)
    : IoLinkChartWindow(sensor, IoLinkSchedule(), vestoPolicy())
{
    setObjectName(QStringLiteral("SensorWindow"));
    m_oTreePolicy.bChoiceStrings = true;
    m_oTreePolicy.oFreeTextIds = QStringList{QStringLiteral("AppSpecificTag")};
    vSetupIoLinkWindow();
    data()->poSendDelayTimer->setInterval(Utils::Platform::Pause::scaled(SendDelayMs));
    // The frequency windows' range on both plots.
    for (int plot = 0; plot < VestoxLRecords::oOutputRules().size(); ++plot)
        m_poChart->setScale(plot, 0.0, MarkMaximum);
    vUpdateOutputDependencies();
}

ChartSettingsFile::Profile VestoxLWindow::oSettingsProfile()
{
    ChartSettingsFile::Profile profile;
    profile.oPluginId = QString::fromLatin1(pcVarnholtKalvioPluginName());
    return profile;
}

ChartProfile VestoxLWindow::oChartProfile() const
{
    ChartProfile profile = ChartProfile::oDefault();
    profile.plots = {{QStringLiteral("output1"), "Output 1", true}, {QStringLiteral("output2"), "Output 2", true}};
    profile.layoutRows = {1, 1};
    return profile;
}

double VestoxLWindow::dScale(const QString& id) const
{
    const IoLinkRecordLayout::Record* record = records().poRecordOf(id);
    const IoLinkRecordLayout::Field* field = record ? record->poField(id) : nullptr;
    return field ? field->dScale : 0.0;
}

IoLinkQueryCycle::Request VestoxLWindow::oNextRequest()
{
    IoLinkQueryCycle::Request request;
    request.oFrame = IoLinkExchange::oPollFrame();
    return request;
}

bool VestoxLWindow::bAnswerFits(const QByteArray& answer) const
{
    return IoLinkAnswer::bFits(answer, IoLinkFrame::Prepare);
}

QVariant VestoxLWindow::oValueOf(const QString& id, QtProperty* edited, const QVariant& value) const
{
    if (edited && edited->propertyId() == id)
        return value;
    const PropertyAccess tree(this);
    QtProperty* property = tree.poProperty(id);
    return property ? tree.oValue(property) : QVariant();
}

std::string VestoxLWindow::oWriteFrame(QtProperty* property, const QVariant& value,
                                       const IoLinkFrame::Address& address, QString* error)
{
    // An id outside the records (a teach button, a text of the device's own) sends nothing here.
    const IoLinkRecordLayout::Record* record = records().poRecordOf(property->propertyId());
    if (!record)
        return std::string();
    // A value that does not fit leaves data empty, with the reason in error.
    QByteArray data;
    IoLinkRecordLayout::bEncode(*record, [&](const QString& id) { return oValueOf(id, property, value); }, &data, error);
    return oRecordFrame(address, data);
}

bool VestoxLWindow::bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                                 const IoLinkAnswer::Fetched& fetched)
{
    const IoLinkRecordLayout::Record* record = records().poRecordOf(property->propertyId());
    if (!record)
        return IoLinkChartWindow::bTakeReading(property, address, fetched);
    QMap<QString, QVariant> values;
    // No answer, an error or a short record: every member keeps what the tree shows.
    if (!fetched.bOk() || !IoLinkRecordLayout::bDecode(*record, fetched.oValue, &values))
        return false;
    const PropertyAccess tree(this);
    for (auto value = values.constBegin(); value != values.constEnd(); ++value) {
        if (QtProperty* member = tree.poProperty(value.key())) {
            vSetPropertyValue(member, value.value());
            m_oParameters.vAccept(value.key(), tree.oValue(member));
        }
    }
    return true;
}

bool VestoxLWindow::bReadByReadAll(const QString& id) const
{
    // A record is read once, through its lead; everything else as the kit reads it.
    const IoLinkRecordLayout::Record* record = records().poRecordOf(id);
    return !record || record->oReadLead == id;
}

bool VestoxLWindow::bWrittenByWriteAll(const QString& id) const
{
    const IoLinkRecordLayout::Record* record = records().poRecordOf(id);
    return record && record->oWriteLead == id && IoLinkChartWindow::bWrittenByWriteAll(id);
}

bool VestoxLWindow::bWritesTextAsValue(const QString& id) const
{
    return records().poRecordOf(id) != nullptr;
}

bool VestoxLWindow::bIdentityMatches()
{
    const IoLinkAnswer::Fetched name = oReadProductName();
    if (name.bOk() && IoLinkIdentity::bNamed(sensor().tree(), IoLinkAnswer::oText(name.oValue)))
        return true;
    const QByteArray deviceBytes = m_oTransport.oSendFrameAndRead(IoLinkIdentity::oDeviceBytesFrame(),
                                                                  m_oExchangeSchedule.dAnswerTimeoutMs, false);
    return IoLinkIdentity::bSameKind(sensor().tree(), deviceBytes);
}

bool VestoxLWindow::bMayWriteAll()
{
    IoLinkQueryCycle::Suspension suspension(m_poQueryCycle);
    if (bIdentityMatches())
        return true;
    vShowDataFrameSenderUi(false);
    vWarnNoMatch();
    return false;
}

void VestoxLWindow::vTextEditFinished()
{
    if (!m_bTextEdited)
        return;
    m_bTextEdited = false;
    QtProperty* tag = m_poSelectedProperty;
    const IoLinkRecordLayout::Record* record = tag ? records().poRecordOf(tag->propertyId()) : nullptr;
    if (!record)
        return;
    const QString text = data()->oEditedText;
    QByteArray bytes;
    QString error;
    if (!IoLinkRecordLayout::bEncode(*record, [&](const QString& id) { return oValueOf(id, tag, text); }, &bytes,
                                     &error)) {
        // Never cut: the tag keeps its text.
        vReportWriteProblem(tr("\"%1\" was not written: %2").arg(tag->propertyName(), error));
        return;
    }
    vSetPropertyValue(tag, text);
    if (!isOnline() || bConnectPhase() || !form()->actionWritePermanent->isChecked())
        return;  // written with the next write-all
    IoLinkQueryCycle::Suspension suspension(m_poQueryCycle);
    eWriteParameter(tag, text);
}

int VestoxLWindow::nEnumValue(const QString& id, bool* exists) const
{
    QtProperty* property = PropertyAccess(this).poProperty(id);
    *exists = property != nullptr;
    return property ? data()->poEnumManager->value(property) : -1;
}

void VestoxLWindow::vUpdateOutputDependencies()
{
    const bool handling = isTreeDataHandling();
    vSetTreeDataHandling(false);
    for (const VestoxLRecords::OutputRule& rule : VestoxLRecords::oOutputRules()) {
        for (const QString& id : rule.oHidden)
            vSetPropertyVisible(id, false);
        bool exists = false;
        const int trigger = nEnumValue(rule.oTriggerType, &exists);
        if (!exists)
            continue;
        for (const QString& id : trigger == 0 ? rule.oFrequencyWindow : rule.oSetPoints)
            vSetPropertyVisible(id, true);
    }
    bool exists = false;
    const int outputType = nEnumValue(QString::fromLatin1(VestoxLRecords::OutputType2), &exists);
    if (exists && outputType == VestoxLRecords::AnalogueOutputType)
        vSetPropertyVisible(QString::fromLatin1(VestoxLRecords::AnalogueGroup), true);
    vDrawFrequencyMarks();
    vSetTreeDataHandling(handling);
}

void VestoxLWindow::vDrawFrequencyMarks()
{
    const PropertyAccess tree(this);
    const QVector<VestoxLRecords::OutputRule>& rules = VestoxLRecords::oOutputRules();
    for (int plot = 0; plot < rules.size(); ++plot) {
        Utils::ThresholdWindowWidgetUniversal* marks = poThresholdWidget(plot);
        if (!marks)
            continue;
        ChartMarks::vHideAll(marks);
        bool exists = false;
        if (nEnumValue(rules.at(plot).oTriggerType, &exists) == 0 && exists)
            vShowWindowMarks(marks, tree.dValue(rules.at(plot).oFrequencyMin), tree.dValue(rules.at(plot).oFrequencyMax));
    }
}

void VestoxLWindow::vWriteChartThreshold(unsigned int chart, unsigned int index, double value)
{
    const QVector<VestoxLRecords::OutputRule>& rules = VestoxLRecords::oOutputRules();
    if (int(chart) >= rules.size() || index > 1)
        return;
    const VestoxLRecords::OutputRule& rule = rules.at(int(chart));
    QtProperty* property = PropertyAccess(this).poProperty(index == 0 ? rule.oFrequencyMin : rule.oFrequencyMax);
    if (!property)
        return;
    // A mark moves freely; its entry keeps tenths within the window's range.
    const double limited = std::round(qBound(0.0, value, MarkMaximum) * 10.0) / 10.0;
    vSetPropertyValue(property, limited);
    prepareForDelayChange(property, PropertyAccess(this).oValue(property));
}

} // namespace Core
} // namespace CorvelSensorPlugin
