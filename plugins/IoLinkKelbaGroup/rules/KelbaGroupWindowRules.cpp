#include "plugins/IoLinkKelbaGroup/rules/KelbaGroupWindowRules.h"

#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/iolink/IoLinkParameterDownload.h"
#include "plugins/framework/ultrasonic/UltrasonicWindow.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <QTreeWidgetItem>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const char* const Unit = "MesurementUnit";
// The process-data row whose tool tip names the choice of "ErrorWarning1".
constexpr int FirstErrorWarningRow = 6;
constexpr int ErrorWarnings = 4;
// Lumma's texts that take the sensor longer: two more polls for each name an id contains.
const char* const LongTexts[] = {"Tag", "HardwareRevisionReadOnly", "FirmwareRevisionReadOnly",
                                 "SensorNumberReadOnly", "SerialNumberReadOnly"};

} // namespace

KelbaGroupWindowRules::KelbaGroupWindowRules(UltrasonicWindow* window, IoLinkTransport* transport,
                                             const QString& pluginName)
    : m_poWindow(window)
    , m_poTransport(transport)
    , m_eKind(KelbaGroupValues::eKind(pluginName))
{
}

IoLinkSchedule KelbaGroupWindowRules::oSchedule(IoLinkSchedule schedule, const QString& pluginName)
{
    if (KelbaGroupValues::eKind(pluginName) == KelbaGroupValues::Kind::Marvo) {
        schedule.nPollCount = 3;
        schedule.nPollPauseMs = 5;
    }
    return schedule;
}

bool KelbaGroupWindowRules::bTreeValue(QtProperty* property, const IoLinkFrame::Address& address,
                                       const IoLinkAnswer::Fetched& fetched, QVariant* value)
{
    if (!fetched.bOk() || fetched.oValue.isEmpty()
        || PropertyAccess(m_poWindow).eKind(property) != PropertyAccess::Kind::Enum)
        return false;
    const QString id = property->propertyId();
    const qint64 wire = IoLinkAnswer::nNumber(fetched.oValue, address.nValueBytes(), false);
    if (KelbaGroupValues::bTeachLock(m_eKind, id)) {
        m_nTeachLockWord = int(wire);
        *value = KelbaGroupValues::nTeachLockItem(wire);
        return true;
    }
    int item = 0;
    if (!KelbaGroupValues::bToTree(m_eKind, id, wire, &item))
        return false;
    *value = item;
    return true;
}

void KelbaGroupWindowRules::vAfterRead(QtProperty* property, bool secondOutput)
{
    if (property->propertyId().startsWith(QLatin1String("ErrorWarning")))
        vShowErrorWarningTips();
    if (m_eKind == KelbaGroupValues::Kind::Marvo && property->propertyId() == QLatin1String("OperatingMode"))
        vApply(secondOutput);
}

KelbaGroupRules::Tree KelbaGroupWindowRules::oTree() const
{
    const UltrasonicWindow* window = m_poWindow;
    KelbaGroupRules::Tree tree;
    tree.fHas = [window](const QString& id) { return PropertyAccess(window).bHas(id); };
    tree.fItem = [window](const QString& id) { return PropertyAccess(window).nValue(id, 0); };
    return tree;
}

void KelbaGroupWindowRules::vApply(bool secondOutput)
{
    m_oOutcome = KelbaGroupRules::oApply(m_eKind, oTree(), secondOutput);
    const PropertyAccess tree(m_poWindow);
    for (const auto& forced : m_oOutcome.oForced) {
        if (QtProperty* property = tree.poProperty(forced.first))
            m_poWindow->vSetPropertyValueQuietly(property, forced.second);
    }
    for (const auto& enabled : m_oOutcome.oEnabled) {
        if (QtProperty* property = tree.poProperty(enabled.first))
            property->setEnabled(enabled.second);
    }
    for (const auto& visible : m_oOutcome.oVisible) {
        if (tree.bHas(visible.first))
            m_poWindow->vSetPropertyVisible(visible.first, visible.second);
    }
    for (const auto& row : m_oOutcome.oRowsEnabled) {
        if (QTreeWidgetItem* item = m_poWindow->poProcessDataItem(row.first))
            item->setDisabled(!row.second);
    }
    vShowErrorWarningTips();
    vFollowReadAction();
}

void KelbaGroupWindowRules::vShowErrorWarningTips()
{
    const PropertyAccess tree(m_poWindow);
    QtEnumPropertyManager* enums = m_poWindow->poEnumManager();
    for (int k = 0; k < ErrorWarnings; ++k) {
        QtProperty* property = tree.poProperty(QStringLiteral("ErrorWarning") + QString::number(k + 1));
        QTreeWidgetItem* row = m_poWindow->poProcessDataItem(FirstErrorWarningRow + k);
        if (!property || !row || property->propertyManager() != enums)
            continue;
        const QStringList names = enums->enumNames(property);
        const int choice = enums->value(property);
        if (choice >= 0 && choice < names.size())
            row->setToolTip(0, names.at(choice));
    }
}

void KelbaGroupWindowRules::vFollowReadAction()
{
    if (!PropertyAccess(m_poWindow).bHas(QStringLiteral("TestMode")))
        return;
    if (Utils::ThresholdWindowWidgetUniversal* marks = m_poWindow->poThresholdWidget(0))
        marks->setReadOnly(m_poWindow->form()->actionRead->isChecked());
}

void KelbaGroupWindowRules::vShowTestItems(bool on)
{
    KelbaGroupRules::Outcome outcome;
    KelbaGroupRules::vTestItems(m_eKind, oTree(), on, &outcome);
    const PropertyAccess tree(m_poWindow);
    for (const auto& visible : outcome.oVisible) {
        if (tree.bHas(visible.first))
            m_poWindow->vSetPropertyVisible(visible.first, visible.second);
    }
}

void KelbaGroupWindowRules::vBeforeDeviceWrite(QtProperty* property)
{
    if (property->propertyId() != QLatin1String(Unit))
        return;
    IoLinkExchange exchange = m_poWindow->oExchange();
    const IoLinkExchange::Written written = IoLinkParameterDownload::oOpen(exchange, *m_poTransport);
    vReportDownload(written.bDone, written.nCode);
}

void KelbaGroupWindowRules::vAfterDeviceWrite(QtProperty* property)
{
    if (property->propertyId() != QLatin1String(Unit))
        return;
    IoLinkExchange exchange = m_poWindow->oExchange();
    const IoLinkExchange::Written written = IoLinkParameterDownload::oClose(exchange, *m_poTransport);
    vReportDownload(written.bDone, written.nCode);
}

void KelbaGroupWindowRules::vReportDownload(bool done, int code) const
{
    if (done)
        return;
    Utils::Prompt::warning(m_poWindow, m_poWindow->windowTitle(),
                           code < 0 ? QCoreApplication::translate("KelbaGroupWindowRules",
                                                                  "The sensor did not confirm the parameter download.")
                                    : QCoreApplication::translate("KelbaGroupWindowRules",
                                                                  "The sensor refused the parameter download (error %1).")
                                          .arg(IoLinkAnswer::oErrorText(code)));
}

int KelbaGroupWindowRules::nExtraPolls(const QString& id) const
{
    if (m_eKind != KelbaGroupValues::Kind::Lumma)
        return 0;
    int polls = 0;
    for (const char* name : LongTexts) {
        if (id.contains(QLatin1String(name)))
            polls += 2;
    }
    return polls;
}

} // namespace Core
} // namespace CorvelSensorPlugin
