#include "plugins/framework/core/CodedTree.h"

#include "plugins/framework/core/SensorWindowData.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtGroupPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/ButtonManager.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {

QStringList translated(const QStringList& english, const CodedTree::Translate& translate)
{
    QStringList texts;
    for (const QString& item : english)
        texts << translate(item.toLatin1().constData());
    return texts;
}

} // namespace

CodedTree::CodedTree(const SensorWindowData* data)
    : m_poData(data)
{
}

void CodedTree::vBuild(const std::vector<Entry>& entries, const Translate& translate, const QString& buttonText)
{
    for (const Entry& entry : entries) {
        if (m_oProperties.contains(entry.nId))
            continue;
        const QString name = translate(entry.pName);
        QtProperty* property = nullptr;
        switch (entry.eKind) {
        case Kind::Group:
            property = m_poData->poGroupManager->addProperty(name);
            break;
        case Kind::Enum: {
            QStringList english;
            for (const char* item : entry.oItems)
                english << QLatin1String(item);
            m_oEnglishItems.insert(entry.nId, english);
            property = m_poData->poEnumManager->addProperty(name);
            m_poData->poEnumManager->setEnumNames(property, translated(english, translate));
            m_poData->poEnumManager->setValue(property, entry.nDefault);
            break;
        }
        case Kind::Int:
            property = m_poData->poIntManager->addProperty(name);
            m_poData->poIntManager->setMinimum(property, entry.nMinimum);
            m_poData->poIntManager->setMaximum(property, entry.nMaximum);
            m_poData->poIntManager->setValue(property, entry.nMinimum);
            break;
        case Kind::Button:
            property = m_poData->poButtonManager->addProperty(name);
            m_poData->poButtonManager->setValue(property, buttonText);
            break;
        }
        property->setPropertyId(QString::number(entry.nId));
        m_oProperties.insert(entry.nId, property);
        m_oKinds.insert(entry.nId, entry.eKind);
        m_oEnglishNames.insert(entry.nId, QLatin1String(entry.pName));
    }
}

int CodedTree::nId(const QtProperty* property) const
{
    for (auto it = m_oProperties.constBegin(); it != m_oProperties.constEnd(); ++it) {
        if (it.value() == property)
            return it.key();
    }
    return -1;
}

bool CodedTree::bIsEnum(int id) const
{
    return m_oKinds.value(id, Kind::Group) == Kind::Enum;
}

bool CodedTree::bIsInt(int id) const
{
    return m_oKinds.value(id, Kind::Group) == Kind::Int;
}

void CodedTree::vSetItems(int id, const QStringList& englishItems, const Translate& translate)
{
    QtProperty* property = poProperty(id);
    if (!property || !bIsEnum(id) || m_oEnglishItems.value(id) == englishItems)
        return;
    const int selected = m_poData->poEnumManager->value(property);
    m_oEnglishItems.insert(id, englishItems);
    m_poData->poEnumManager->setEnumNames(property, translated(englishItems, translate));
    m_poData->poEnumManager->setValue(property, selected < englishItems.size() ? selected : 0);
}

int CodedTree::nValue(int id) const
{
    QtProperty* property = poProperty(id);
    if (!property)
        return -1;
    if (bIsEnum(id))
        return m_poData->poEnumManager->value(property);
    if (bIsInt(id))
        return m_poData->poIntManager->value(property);
    return -1;
}

void CodedTree::vSetValue(int id, int value) const
{
    QtProperty* property = poProperty(id);
    if (!property)
        return;
    if (bIsEnum(id))
        m_poData->poEnumManager->setValue(property, value);
    else if (bIsInt(id))
        m_poData->poIntManager->setValue(property, value);
}

void CodedTree::vAdd(int parent, int child) const
{
    QtProperty* above = poProperty(parent);
    QtProperty* below = poProperty(child);
    if (above && below && !above->subProperties().contains(below))
        above->addSubProperty(below);
}

void CodedTree::vDetachBelow(int id) const
{
    QtProperty* property = poProperty(id);
    if (!property)
        return;
    for (QtProperty* child : property->subProperties()) {
        vDetachBelow(nId(child));
        property->removeSubProperty(child);
    }
}

QList<int> CodedTree::oAttachedBelow(int id) const
{
    QList<int> ids;
    QtProperty* property = poProperty(id);
    if (!property)
        return ids;
    for (QtProperty* child : property->subProperties()) {
        ids << nId(child);
        ids << oAttachedBelow(nId(child));
    }
    return ids;
}

void CodedTree::vRetranslate(const Translate& translate, const QList<int>& keep) const
{
    for (auto it = m_oProperties.constBegin(); it != m_oProperties.constEnd(); ++it) {
        if (keep.contains(it.key()))
            continue;
        it.value()->setPropertyName(translate(m_oEnglishNames.value(it.key()).toLatin1().constData()));
        if (!bIsEnum(it.key()))
            continue;
        // The texts change and the items stay: no value handler hears of it.
        m_poData->poEnumManager->setEnumTexts(it.value(), translated(m_oEnglishItems.value(it.key()), translate));
    }
}

} // namespace Core
} // namespace CorvelSensorPlugin
