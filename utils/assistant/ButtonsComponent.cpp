#include "utils/assistant/ButtonsComponent.h"

namespace Assistant {

ButtonsComponent::ButtonsComponent(QObject* parent, uchar selected, QStringList names, QString iconText,
                                   uchar columns, uchar spacing)
    : Element(Buttons, parent)
    , m_oIconText(iconText)
    , m_oIconTextSource(iconText)
    , m_oNames(names)
    , m_oNamesSource(names)
    , m_nSelected(selected)
    , m_nSelectedInitial(selected)
    , m_nColumns(columns)
    , m_nSpacing(spacing)
{
}

QString ButtonsComponent::iconText() const
{
    return m_oIconText;
}

QStringList ButtonsComponent::names() const
{
    return m_oNames;
}

uchar ButtonsComponent::selected() const
{
    return m_nSelected;
}

uchar ButtonsComponent::spacing() const
{
    return m_nSpacing;
}

uchar ButtonsComponent::columns() const
{
    return m_nColumns;
}

void ButtonsComponent::restore()
{
    setSelected(m_nSelectedInitial);
}

void ButtonsComponent::translate()
{
    Element::translate();
    setIconText(translatedText(m_oIconTextSource));
    QStringList names;
    for (const QString& name : m_oNamesSource)
        names.append(translatedText(name));
    setNames(names);
}

void ButtonsComponent::setSelected(uchar selected)
{
    if (assign(m_nSelected, selected))
        emit selectedChanged(selected);
}

void ButtonsComponent::setIconText(QString iconText)
{
    if (assign(m_oIconText, iconText))
        emit iconTextChanged(iconText);
}

void ButtonsComponent::setNames(QStringList names)
{
    if (assign(m_oNames, names))
        emit namesChanged(names);
}

} // namespace Assistant
