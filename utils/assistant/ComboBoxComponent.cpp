#include "utils/assistant/ComboBoxComponent.h"

namespace Assistant {

ComboBoxComponent::ComboBoxComponent(QObject* parent, QStringList items, int selectedIndex, QString labelText,
                                     QString helpText)
    : Element(ComboBox, parent)
    , m_oItemList(items)
    , m_oItemListSource(items)
    , m_nSelectedIndex(selectedIndex)
    , m_nSelectedIndexInitial(selectedIndex)
    , m_oLabelText(labelText)
    , m_oLabelTextSource(labelText)
    , m_oHelpText(helpText)
    , m_oHelpTextSource(helpText)
{
}

QStringList ComboBoxComponent::itemList() const
{
    return m_oItemList;
}

int ComboBoxComponent::selectedIndex() const
{
    return m_nSelectedIndex;
}

QString ComboBoxComponent::labelText() const
{
    return m_oLabelText;
}

QString ComboBoxComponent::helpText() const
{
    return m_oHelpText;
}

void ComboBoxComponent::restore()
{
    setSelectedIndex(m_nSelectedIndexInitial);
}

void ComboBoxComponent::translate()
{
    Element::translate();
    setLabelText(translatedText(m_oLabelTextSource));
    setHelpText(translatedText(m_oHelpTextSource));
    const int count = qMin(m_oItemList.size(), m_oItemListSource.size());
    for (int i = 0; i < count; ++i)
        m_oItemList[i] = translatedText(m_oItemListSource.at(i));
    emit itemListChanged(m_oItemList);
}

void ComboBoxComponent::setSelectedIndex(int selectedIndex)
{
    if (assign(m_nSelectedIndex, selectedIndex))
        emit selectedIndexChanged(selectedIndex);
}

void ComboBoxComponent::setItemList(QStringList itemList)
{
    if (assign(m_oItemList, itemList))
        emit itemListChanged(itemList);
}

void ComboBoxComponent::setLabelText(QString labelText)
{
    if (assign(m_oLabelText, labelText))
        emit labelTextChanged(labelText);
}

void ComboBoxComponent::setHelpText(QString helpText)
{
    if (assign(m_oHelpText, helpText))
        emit helpTextChanged(helpText);
}

} // namespace Assistant
