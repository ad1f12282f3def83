#include "utils/FancyLineEdit.h"

#include "utils/IconButton.h"

#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QStyle>
#include <algorithm>

namespace Utils {

// Per-side state of a FancyLineEdit; a child of the line edit and the event filter of its buttons.
class FancyLineEditPrivate : public QObject
{
public:
    explicit FancyLineEditPrivate(FancyLineEdit* parent);

    bool eventFilter(QObject* object, QEvent* event) override;

    FancyLineEdit* m_poLineEdit;
    QMenu* m_poMenu[2] = {nullptr, nullptr};
    bool m_bMenuTabFocusTrigger[2] = {false, false};
    IconButton* m_poIconButton[2];
    bool m_bIconEnabled[2] = {false, false};
};

FancyLineEditPrivate::FancyLineEditPrivate(FancyLineEdit* parent) : QObject(parent), m_poLineEdit(parent)
{
    for (int i = 0; i < 2; ++i) {
        m_poIconButton[i] = new IconButton(parent);
        m_poIconButton[i]->installEventFilter(this);
        m_poIconButton[i]->hide();
        m_poIconButton[i]->setAutoHide(false);
    }
}

bool FancyLineEditPrivate::eventFilter(QObject* object, QEvent* event)
{
    int side = -1;
    for (int i = 0; i < 2; ++i) {
        if (object == m_poIconButton[i]) {
            side = i;
            break;
        }
    }
    if (side == -1 || event->type() != QEvent::FocusIn || !m_bMenuTabFocusTrigger[side] || !m_poMenu[side])
        return QObject::eventFilter(object, event);

    m_poLineEdit->setFocus();
    IconButton* button = m_poIconButton[side];
    m_poMenu[side]->exec(button->mapToGlobal(button->rect().center()));
    return true;
}

FancyLineEdit::FancyLineEdit(QWidget* parent) : QLineEdit(parent), d(new FancyLineEditPrivate(this))
{
    qRegisterMetaType<Utils::FancyLineEdit::Side>();
    ensurePolished();
    updateMargins();
    connect(this, &QLineEdit::textChanged, this, &FancyLineEdit::checkButtons);
    connect(d->m_poIconButton[Left], &QAbstractButton::clicked, this, &FancyLineEdit::iconClicked);
    connect(d->m_poIconButton[Right], &QAbstractButton::clicked, this, &FancyLineEdit::iconClicked);
}

// d is a QObject child of the line edit and goes with it.
FancyLineEdit::~FancyLineEdit() = default;

void FancyLineEdit::checkButtons(const QString& text)
{
    if (!m_oOldText.isEmpty() && !text.isEmpty())
        return;
    for (IconButton* button : d->m_poIconButton) {
        if (button->hasAutoHide())
            button->animateShow(!text.isEmpty());
    }
    m_oOldText = text;
}

void FancyLineEdit::setButtonVisible(Side side, bool visible)
{
    d->m_poIconButton[side]->setVisible(visible);
    d->m_bIconEnabled[side] = visible;
    updateMargins();
}

bool FancyLineEdit::isButtonVisible(Side side) const
{
    return d->m_bIconEnabled[side];
}

void FancyLineEdit::iconClicked()
{
    int side = -1;
    for (int i = 0; i < 2; ++i) {
        if (sender() == d->m_poIconButton[i]) {
            side = i;
            break;
        }
    }
    if (side == -1)
        return;
    if (d->m_poMenu[side]) {
        d->m_poMenu[side]->exec(QCursor::pos());
        return;
    }
    emit buttonClicked(static_cast<Side>(side));
    if (side == Left)
        emit leftButtonClicked();
    else
        emit rightButtonClicked();
}

void FancyLineEdit::updateMargins()
{
    const bool leftToRight = layoutDirection() == Qt::LeftToRight;
    const Side realLeft = leftToRight ? Left : Right;
    const Side realRight = leftToRight ? Right : Left;

    int leftWidth = d->m_poIconButton[realLeft]->pixmap().width() + 8;
    int rightWidth = d->m_poIconButton[realRight]->pixmap().width() + 8;
    // Oxygen draws a wide frame around line edits.
    if (style()->inherits("OxygenStyle")) {
        leftWidth = std::max(24, leftWidth);
        rightWidth = std::max(24, rightWidth);
    }
    setTextMargins(d->m_bIconEnabled[realLeft] ? leftWidth : 0, 0, d->m_bIconEnabled[realRight] ? rightWidth : 0, 0);
}

void FancyLineEdit::updateButtonPositions()
{
    const QRect contentRect = rect();
    const QMargins margins = textMargins();
    for (int i = 0; i < 2; ++i) {
        Side position = static_cast<Side>(i);
        if (layoutDirection() == Qt::RightToLeft)
            position = position == Left ? Right : Left;
        if (position == Right)
            d->m_poIconButton[i]->setGeometry(contentRect.adjusted(width() - (margins.right() + 4), 0, 0, 0));
        else
            d->m_poIconButton[i]->setGeometry(contentRect.adjusted(0, 0, -(width() - (margins.left() + 4)), 0));
    }
}

void FancyLineEdit::resizeEvent(QResizeEvent*)
{
    updateButtonPositions();
}

void FancyLineEdit::setButtonPixmap(Side side, const QPixmap& pixmap)
{
    d->m_poIconButton[side]->setPixmap(pixmap);
    updateMargins();
    updateButtonPositions();
    update();
}

QPixmap FancyLineEdit::buttonPixmap(Side side) const
{
    return d->m_poIconButton[side]->pixmap();
}

void FancyLineEdit::setButtonMenu(Side side, QMenu* menu)
{
    d->m_poMenu[side] = menu;
    d->m_poIconButton[side]->setIconOpacity(1.0f);
}

QMenu* FancyLineEdit::buttonMenu(Side side) const
{
    return d->m_poMenu[side];
}

bool FancyLineEdit::hasMenuTabFocusTrigger(Side side) const
{
    return d->m_bMenuTabFocusTrigger[side];
}

void FancyLineEdit::setMenuTabFocusTrigger(Side side, bool value)
{
    if (d->m_bMenuTabFocusTrigger[side] == value)
        return;
    d->m_bMenuTabFocusTrigger[side] = value;
    d->m_poIconButton[side]->setFocusPolicy(value ? Qt::TabFocus : Qt::NoFocus);
}

bool FancyLineEdit::hasAutoHideButton(Side side) const
{
    return d->m_poIconButton[side]->hasAutoHide();
}

void FancyLineEdit::setAutoHideButton(Side side, bool hide)
{
    IconButton* button = d->m_poIconButton[side];
    button->setAutoHide(hide);
    button->setIconOpacity(hide ? (text().isEmpty() ? 0.0f : 1.0f) : 1.0f);
}

void FancyLineEdit::setButtonToolTip(Side side, const QString& tip)
{
    d->m_poIconButton[side]->setToolTip(tip);
}

void FancyLineEdit::setButtonFocusPolicy(Side side, Qt::FocusPolicy policy)
{
    d->m_poIconButton[side]->setFocusPolicy(policy);
}

} // namespace Utils
