#pragma once

#include "propertybrowser/QtEnumEditorFactory.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

// Editor factory of the enumeration manager of a parameter tree whose choices come in lists per
// key, grouped under headings. The list of the current key replaces the property's names when an
// editor opens; heading entries cannot be picked and are coloured; the choice is reported through
// comboIndexChanged and never written to the property: the window decides what is sent.
// Layouts of the headings by key: "Tornix" 1 and 6; "PinFunctionExtra" 1 and 6 and a plain
// unselectable 3; any other key 1 and 7. A key without a list keeps the property's own names,
// none of them a heading.
class EnumComboBoxItemDelegate : public QtEnumEditorFactory
{
    Q_OBJECT
public:
    explicit EnumComboBoxItemDelegate(QObject* parent = nullptr);
    ~EnumComboBoxItemDelegate() override;

    using QtEnumEditorFactory::createEditor;

    // The list offered under the key; a second list of a key replaces the first.
    void setItems(const QString& key, const QStringList& items);
    // The key's list (empty without one), kept as the current items.
    QStringList items(const QString& key);
    bool hasItems(const QString& key) const { return m_oItems.contains(key); }
    // The key of the next editor's list and heading layout ("" after construction).
    void setCurrentKey(const QString& key) { m_oCurrentKey = key; }
    QString currentKey() const { return m_oCurrentKey; }
    // The id of the property whose editor was made last (a tree opens one editor at a time).
    QString lastPropertyId() const { return m_oLastPropertyId; }

    // The entries of the key's layout that are headings, and which of them are coloured.
    static QList<int> oHeadings(const QString& key);
    static QList<int> oColouredHeadings(const QString& key);

signals:
    void comboIndexChanged(int index);

protected:
    QWidget* createEditor(QtEnumPropertyManager* manager, QtProperty* property, QWidget* parent) override;

private:
    QMap<QString, QStringList> m_oItems;
    QStringList m_oCurrentItems;
    QString m_oCurrentKey;
    QString m_oLastPropertyId;
};

} // namespace Core
} // namespace CorvelSensorPlugin
