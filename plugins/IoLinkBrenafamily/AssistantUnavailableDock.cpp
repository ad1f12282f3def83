#include "AssistantUnavailableDock.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QIcon>
#include <QLabel>

namespace CorvelSensorPlugin {

AssistantUnavailableDock::AssistantUnavailableDock(const QString& reason, QWidget* parent)
    : QDockWidget(parent)
    , m_poReason(new QLabel(this))
    , m_oReason(reason)
{
    setObjectName(QStringLiteral("assistant"));
    setAllowedAreas(Qt::AllDockWidgetAreas);
    toggleViewAction()->setIcon(QIcon(QStringLiteral(":/newPrefix/icons/recorder_play.svg")));
    m_poReason->setObjectName(QStringLiteral("assistantUnavailable"));
    m_poReason->setWordWrap(true);
    m_poReason->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_poReason->setMargin(12);
    setWidget(m_poReason);
    vRetranslate();
}

void AssistantUnavailableDock::vRetranslate()
{
    // The title of the dock it stands in for.
    setWindowTitle(QCoreApplication::translate("CorvelSensorPlugin::AssistantDock", "Assistant"));
    m_poReason->setText(tr("The assistant cannot be shown: %1").arg(m_oReason));
}

void AssistantUnavailableDock::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        vRetranslate();
    QDockWidget::changeEvent(event);
}

} // namespace CorvelSensorPlugin
