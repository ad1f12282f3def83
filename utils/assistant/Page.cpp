#include "utils/assistant/Page.h"

namespace Assistant {

Page::Page(QObject* parent)
    : QObject(parent)
    , m_oMinimumSize(370, 2160)
{
}

QObjectList Page::elements() const
{
    return m_oElements;
}

QSize Page::minimumSize() const
{
    return m_oMinimumSize;
}

void Page::setElements(QList<QObject*> elements)
{
    if (m_oElements == elements)
        return;
    m_oElements = elements;
    emit elementsChanged(m_oElements);
}

QObjectList Page::appendElements(const QObjectList& elements)
{
    if (elements.isEmpty())
        return m_oElements;
    const QObjectList before = m_oElements;
    for (QObject* element : elements) {
        if (!before.contains(element))
            m_oElements.append(element);
    }
    emit elementsChanged(m_oElements);
    return m_oElements;
}

QObjectList Page::insertElementsAt(const QObjectList& elements, int index)
{
    if (elements.isEmpty() || index < 0 || index > m_oElements.size())
        return m_oElements;
    int position = index;
    for (QObject* element : elements) {
        if (!m_oElements.contains(element))
            m_oElements.insert(qMin(position, m_oElements.size()), element);
        ++position;
    }
    emit elementsChanged(m_oElements);
    return m_oElements;
}

QObjectList Page::removeElements(const QObjectList& elements)
{
    if (elements.isEmpty())
        return m_oElements;
    QObjectList kept;
    for (QObject* element : qAsConst(m_oElements)) {
        if (!elements.contains(element))
            kept.append(element);
    }
    m_oElements = kept;
    emit elementsChanged(m_oElements);
    return m_oElements;
}

void Page::clearElements()
{
    m_oElements.clear();
}

void Page::setMinimumSize(QSize minimumSize)
{
    m_oMinimumSize = minimumSize;
}

} // namespace Assistant
