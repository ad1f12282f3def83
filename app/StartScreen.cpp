#include "app/StartScreen.h"

#include "app/StartScreenUi.h"

#include <QAction>
#include <QEvent>
#include <QStyle>
#include <QToolButton>

namespace AppCore {

StartScreen::StartScreen(QWidget* parent)
    : QWidget(parent)
    , m_poUi(new StartScreenUi)
{
    if (parent) {
        m_poUi->setupUi(this);
        m_bBuilt = true;
        connect(m_poUi->ConnectToDevice, &QToolButton::clicked, this, &StartScreen::connectDeviceClickedSignal);
    }
}

StartScreen::~StartScreen()
{
    delete m_poUi;
}

StartScreenUi* StartScreen::poUi() const
{
    return m_poUi;
}

bool StartScreen::setToolButtonActions(const QString& objectName, const QList<QAction*>& actions)
{
    if (objectName.isEmpty() || actions.isEmpty())
        return false;
    QToolButton* button = findChild<QToolButton*>(objectName);
    if (!button)
        return false;
    button->setPopupMode(actions.size() > 1 ? QToolButton::MenuButtonPopup : QToolButton::DelayedPopup);
    // The style sheet draws the menu part of a button by its popup mode: it is applied again to
    // the mode the button has now (else its menu part keeps the style's own dark frame).
    button->style()->unpolish(button);
    button->style()->polish(button);
    for (QAction* action : button->actions())
        button->removeAction(action);
    button->addActions(actions);
    button->setDefaultAction(actions.first());
    return true;
}

void StartScreen::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_bBuilt)
        m_poUi->retranslateUi(this);
    else
        QWidget::changeEvent(event);
}

} // namespace AppCore
