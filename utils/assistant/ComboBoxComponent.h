#pragma once

#include "utils/assistant/Element.h"

#include <QStringList>

namespace Assistant {

// A labelled choice list with a help text.
class UTILS_EXPORT ComboBoxComponent : public Element
{
    Q_OBJECT
    Q_PROPERTY(QStringList itemList READ itemList WRITE setItemList NOTIFY itemListChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(QString labelText READ labelText WRITE setLabelText NOTIFY labelTextChanged)
    Q_PROPERTY(QString helpText READ helpText WRITE setHelpText NOTIFY helpTextChanged)

public:
    ComboBoxComponent(QObject* parent, QStringList items, int selectedIndex, QString labelText, QString helpText);

    QStringList itemList() const;
    int selectedIndex() const;
    QString labelText() const;
    QString helpText() const;
    void restore() override;
    // Also re-translates the items and announces the item list every time.
    void translate() override;

signals:
    void selectedIndexChanged(int selectedIndex);
    void itemListChanged(QStringList itemList);
    void labelTextChanged(QString labelText);
    void helpTextChanged(QString helpText);

public slots:
    void setSelectedIndex(int selectedIndex);
    void setItemList(QStringList itemList);
    void setLabelText(QString labelText);
    void setHelpText(QString helpText);

private:
    QStringList m_oItemList;
    const QStringList m_oItemListSource;
    int m_nSelectedIndex;
    const int m_nSelectedIndexInitial;
    QString m_oLabelText;
    const QString m_oLabelTextSource;
    QString m_oHelpText;
    const QString m_oHelpTextSource;
};

} // namespace Assistant
