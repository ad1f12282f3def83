#include "utils/FilePathEditor.h"

#include "utils/platform/Prompt.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace Utils {

FilePathEditor::FilePathEditor(QWidget* parent)
    : QWidget(parent), m_poButton(new QPushButton(this)), m_poLineEdit(new QLineEdit(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    m_poLineEdit->setMinimumHeight(1);
    m_poButton->setText(QStringLiteral("..."));
    m_poButton->setMinimumSize(1, 1);
    m_poButton->setMaximumSize(20, QWIDGETSIZE_MAX);
    layout->addWidget(m_poLineEdit);
    layout->addWidget(m_poButton);
    layout->setStretchFactor(m_poButton, 0);
    connect(m_poButton, &QPushButton::clicked, this, &FilePathEditor::choosePath);
    connect(m_poLineEdit, &QLineEdit::textEdited, this, &FilePathEditor::filePathChanged);
}

FilePathEditor::~FilePathEditor()
{
    delete m_poButton;
    delete m_poLineEdit;
}

void FilePathEditor::setFilePath(const QString& path)
{
    m_poLineEdit->setText(path);
}

void FilePathEditor::setFilter(const QString& filter)
{
    m_oFilter = filter;
}

void FilePathEditor::choosePath()
{
    const QString file = Prompt::getOpenFileName(nullptr, QString(), QString(), m_oFilter);
    if (file.isEmpty())
        return;
    m_poLineEdit->setText(file);
    emit filePathChanged(m_poLineEdit->text());
}

} // namespace Utils
