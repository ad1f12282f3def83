#include "plugins/framework/iolink/IoLinkTimedProgress.h"

#include "plugins/framework/widgets/IoLinkProgressDialog.h"
#include "utils/platform/Pause.h"

#include <QPushButton>
#include <QTimer>

namespace CorvelSensorPlugin {
namespace Core {

namespace {
constexpr int StepMs = 10;
}

IoLinkTimedProgress::IoLinkTimedProgress(QWidget* window, int defaultLength)
    : QObject(window)
    , m_poWindow(window)
    , m_poTimer(new QTimer(this))
    , m_nDefaultLength(defaultLength)
    , m_nLength(defaultLength)
{
    m_poTimer->setSingleShot(true);
    connect(m_poTimer, &QTimer::timeout, this, &IoLinkTimedProgress::vStep);
}

void IoLinkTimedProgress::vStart(int length)
{
    m_nLength = length > 0 ? length : m_nDefaultLength;
    if (!m_poDialog) {
        m_poDialog = new IoLinkProgressDialog(m_poWindow);
        m_poDialog->vSetCompact();
        // The window's sequences stop on their own; the bar only measures time.
        m_poDialog->cancelButton()->hide();
    }
    m_poDialog->vStart(m_nLength);
    m_poTimer->start(0);
}

void IoLinkTimedProgress::vStop()
{
    m_poTimer->stop();
    m_nLength = m_nDefaultLength;
    if (m_poDialog)
        m_poDialog->hide();
}

bool IoLinkTimedProgress::bShown() const
{
    return m_poDialog && m_poDialog->isVisible();
}

void IoLinkTimedProgress::vStep()
{
    if (m_poDialog->nValue() < m_poDialog->nMaximum()) {
        const int stepMs = Utils::Platform::Pause::scaled(StepMs);
        m_poDialog->nStepByClock(stepMs);
        m_poTimer->start(stepMs);
        return;
    }
    vStop();
    emit finished();
}

} // namespace Core
} // namespace CorvelSensorPlugin
