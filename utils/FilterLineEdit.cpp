#include "utils/FilterLineEdit.h"

#include <QIcon>

namespace Utils {

FilterLineEdit::FilterLineEdit(QWidget* parent) : FancyLineEdit(parent), m_oLastFilterText(text())
{
    // The theme names the arrow's direction, which is the opposite of the layout's.
    const QString themeName = layoutDirection() == Qt::LeftToRight ? QStringLiteral("edit-clear-locationbar-rtl")
                                                                    : QStringLiteral("edit-clear-locationbar-ltr");
    QIcon icon = QIcon::fromTheme(themeName);
    if (icon.isNull())
        icon = QIcon::fromTheme(QStringLiteral("edit-clear"));
    if (icon.isNull())
        icon = QIcon(QStringLiteral(":/newPrefix/icons//editclear.png"));

    setButtonPixmap(Right, icon.pixmap(16));
    setButtonVisible(Right, true);
    setPlaceholderText(tr("Filter"));
    setButtonToolTip(Right, tr("Clear text"));
    setAutoHideButton(Right, true);
    connect(this, &FancyLineEdit::rightButtonClicked, this, &QLineEdit::clear);
    connect(this, &QLineEdit::textChanged, this, &FilterLineEdit::slotTextChanged);
}

void FilterLineEdit::slotTextChanged()
{
    const QString newText = text();
    if (newText == m_oLastFilterText)
        return;
    m_oLastFilterText = newText;
    emit filterChanged(m_oLastFilterText);
}

} // namespace Utils
