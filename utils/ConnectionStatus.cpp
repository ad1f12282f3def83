#include "utils/ConnectionStatus.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPixmap>

namespace Utils {

ConnectionStatus::ConnectionStatus(QWidget* parent) : QLabel(parent)
{
    setConnected(false);
    setMaximumWidth(20);
    setMaximumHeight(20);
    setScaledContents(true);
    setFrameStyle(QFrame::NoFrame | QFrame::Sunken);
}

ConnectionStatus::~ConnectionStatus() = default;

QString ConnectionStatus::toolTipFor(bool connected)
{
    return connected ? QCoreApplication::translate("Utils::ConnectionStatus", "Sensor Connected")
                     : QCoreApplication::translate("Utils::ConnectionStatus", "Sensor disconnected");
}

void ConnectionStatus::setConnected(bool connected)
{
    setToolTip(toolTipFor(connected));
    setPixmap(QPixmap(connected ? QStringLiteral(":/newPrefix/icons/connect_yes")
                                : QStringLiteral(":/newPrefix/icons/connect_no")));
    m_bConnected = connected;
}

bool ConnectionStatus::isConnected() const
{
    return m_bConnected;
}

void ConnectionStatus::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        setToolTip(toolTipFor(m_bConnected));
        return;
    }
    QLabel::changeEvent(event);
}

} // namespace Utils
