#include "utils/ButtonEditor.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace Utils {

ButtonEditor::ButtonEditor(QWidget* parent) : QWidget(parent), m_poButton(new QPushButton(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_poButton->setMinimumHeight(1);
    layout->addWidget(m_poButton);
    connect(m_poButton, &QPushButton::clicked, this, &ButtonEditor::slotClicked);
}

ButtonEditor::~ButtonEditor()
{
    delete m_poButton;
}

void ButtonEditor::setText(const QString& text)
{
    m_poButton->setText(text);
}

void ButtonEditor::slotClicked()
{
    emit clicked();
}

} // namespace Utils
