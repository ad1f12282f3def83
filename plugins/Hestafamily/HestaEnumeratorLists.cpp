#include "HestaEnumeratorLists.h"

#include "CommandDescription.h"
#include "SensorWindow.h"
#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtTreePropertyBrowser.h"

#include <boost/property_tree/ptree.hpp>

namespace CorvelSensorPlugin {
namespace Core {

HestaEnumeratorLists::HestaEnumeratorLists(SensorWindow* window)
    : QObject(window)
    , m_oWindow(*window)
{
}

HestaEnumeratorLists::~HestaEnumeratorLists() = default;

void HestaEnumeratorLists::vApplyAllEnumeratorLists()
{
    // What the items shown set off, as if the user had chosen them.
    for (QtProperty* property : m_oWindow.oCollectSubProperties(m_oWindow.poRootProperty())) {
        if (property->propertyManager() == m_oWindow.poEnumManager())
            vApplyEnumeratorLists(property);
    }
}

void HestaEnumeratorLists::vShowDependent(const QString& id, bool visible)
{
    QtProperty* property = m_oWindow.poFindSubProperty(m_oWindow.poRootProperty(), id.toStdString());
    if (!property || !m_oWindow.poPropertyBrowser())
        return;
    for (QtBrowserItem* item : m_oWindow.poPropertyBrowser()->topLevelItems())
        m_oWindow.vSetBrowserItemVisible(item, property, visible);
}

const HestaEnumeratorLists::Tree* HestaEnumeratorLists::poChosenItem(QtProperty* enumerator) const
{
    const Tree* node = m_oWindow.poFindTreeNode(enumerator->propertyId());
    const Tree* owner = node ? m_oWindow.poItemsNode(*node) : nullptr;
    const Tree* items = CommandDescription::poOptionalChild(owner, QStringLiteral("items"));
    if (!items)
        return nullptr;
    const int index = m_oWindow.poEnumManager()->value(enumerator);
    int position = 0;
    for (const auto& item : *items) {
        if (position++ == index)
            return &item.second;
    }
    return nullptr;
}

void HestaEnumeratorLists::vApplyEnumeratorLists(QtProperty* enumerator)
{
    if (const Tree* item = poChosenItem(enumerator)) {
        vApplyDisableList(*item, enumerator->propertyId());
        vApplyEnableList(*item, enumerator->propertyId());
    }
}

void HestaEnumeratorLists::vApplyDisableList(const Tree& item, const QString& enumId)
{
    const Tree* disable = CommandDescription::poOptionalChild(&item, QStringLiteral("disable"));
    if (!disable)
        return;
    const QString prefix = CommandDescription::oSwitchEnumPrefix(
        disable, [this](const QString& enumerator) { return m_oWindow.nRealValue(enumerator); });
    const Tree* list = prefix.isEmpty() ? disable : CommandDescription::poOptionalChild(disable, prefix);
    if (!list)
        return;
    for (const auto& entry : *list) {
        for (const QString& id : CommandDescription::oExpandDependencyIds(CommandDescription::oNodeValue(entry.second), enumId))
            vShowDependent(id, false);
    }
}

void HestaEnumeratorLists::vApplyEnableList(const Tree& item, const QString& enumId)
{
    const Tree* enable = CommandDescription::poOptionalChild(&item, QStringLiteral("enable"));
    if (!enable)
        return;
    QString prefix = CommandDescription::oSwitchEnumPrefix(
        enable, [this](const QString& enumerator) { return m_oWindow.nRealValue(enumerator); });
    if (!prefix.isEmpty() && m_oWindow.nSensorMode() == 2 && enumId != QLatin1String("OPERATIONMODE1"))
        prefix = QStringLiteral("switchenum.equalto.value_2");
    const Tree* list = prefix.isEmpty() ? enable : CommandDescription::poOptionalChild(enable, prefix);
    if (!list)
        return;
    for (const auto& entry : *list) {
        QString text = CommandDescription::oNodeValue(entry.second);
        text.replace(QStringLiteral("{ENUMID}"), enumId);
        if (text == QLatin1String("OPERATIONMODE") || text == QLatin1String("OPERATIONMODE1")) {
            m_oWindow.vApplyVersionVisibility();
            text = m_oWindow.oOperationModeId();
        }
        for (const QString& id : CommandDescription::oExpandDependencyIds(text, enumId))
            vShowDependent(id, true);
    }
}

bool HestaEnumeratorLists::bShownBelow(QtBrowserItem* item, QtProperty* property) const
{
    // Only rows whose parents are all shown count.
    for (QtBrowserItem* child : item->children()) {
        if (!m_oWindow.poPropertyBrowser()->isItemVisible(child))
            continue;
        if (child->property() == property || bShownBelow(child, property))
            return true;
    }
    return false;
}

bool HestaEnumeratorLists::bIsShown(QtProperty* property) const
{
    if (!property || !m_oWindow.poPropertyBrowser())
        return false;
    for (QtBrowserItem* item : m_oWindow.poPropertyBrowser()->topLevelItems()) {
        if (!m_oWindow.poPropertyBrowser()->isItemVisible(item) || !bShownBelow(item, property))
            return false;
    }
    return true;
}

} // namespace Core
} // namespace CorvelSensorPlugin
