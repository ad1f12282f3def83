#pragma once

#include "utils/UtilsGlobal.h"

#include <QList>
#include <QObject>
#include <QSize>

namespace Assistant {

// One page of a setup assistant: its elements in display order (not owned) and a minimum size.
class UTILS_EXPORT Page : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> elements READ elements WRITE setElements NOTIFY elementsChanged)
    Q_PROPERTY(QSize minimumSize READ minimumSize WRITE setMinimumSize)

public:
    explicit Page(QObject* parent);

    QObjectList elements() const;
    QSize minimumSize() const;

    // Appends the given elements that are not on the page yet; announces the list whenever the
    // argument is not empty.
    QObjectList appendElements(const QObjectList& elements);
    // Inserts the given elements at index, index + 1, ...; elements already on the page are skipped
    // but keep their position. Nothing for an empty argument or an index outside 0..count.
    QObjectList insertElementsAt(const QObjectList& elements, int index);
    // Removes every page element that is in the argument (the elements are not deleted).
    QObjectList removeElements(const QObjectList& elements);
    // Empties the list without announcing it.
    void clearElements();

signals:
    void elementsChanged(QList<QObject*> elements);

public slots:
    void setElements(QList<QObject*> elements);
    void setMinimumSize(QSize minimumSize);

private:
    QObjectList m_oElements;
    QSize m_oMinimumSize;
};

} // namespace Assistant
