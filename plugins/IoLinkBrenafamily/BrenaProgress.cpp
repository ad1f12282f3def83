#include "plugins/IoLinkBrenafamily/BrenaProgress.h"

#include "plugins/framework/widgets/IoLinkProgressDialog.h"
#include "utils/platform/Pause.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace CorvelSensorPlugin {
namespace Core {

BrenaProgress::BrenaProgress(QWidget* window, DeviceSession* session)
    : QObject(window)
    , m_poWindow(window)
    , m_poSession(session)
    , m_poDialog(new IoLinkProgressDialog(window, QString()))
{
    vRetranslate();
    m_poDialog->hide();
    m_oTimer.setSingleShot(true);
    m_oTimer.setInterval(Utils::Platform::Pause::scaled(StepMs));
    connect(&m_oTimer, &QTimer::timeout, this, &BrenaProgress::vStep);
    connect(m_poDialog, &IoLinkProgressDialog::cancelRequested, this, [this]() {
        // A running sequence reads the cancel between its requests and ends the hold itself.
        if (m_nHolds == 0)
            vStop();
    });
}

BrenaProgress::~BrenaProgress()
{
    // The window deletes the pop-up before its session, whose polls a held pause resumes.
    m_oTimer.stop();
}

void BrenaProgress::vStart(int maximum)
{
    if (!m_poPause)
        m_poPause.reset(new DeviceSession::PollPause(m_poSession));
    m_poDialog->vStart(qMax(1, maximum));
    m_poDialog->cancelButton()->setVisible(m_nHolds > 0);
    const QRect frame = m_poWindow->frameGeometry();
    m_poDialog->move(m_poWindow->mapToGlobal(QPoint(frame.width() / 2, frame.height() / 2))
                     - QPoint(m_poDialog->width() / 2, m_poDialog->height() / 2));
    m_oTimer.start();
}

void BrenaProgress::vHold()
{
    ++m_nHolds;
    if (bShown())
        m_poDialog->cancelButton()->setVisible(true);
}

void BrenaProgress::vRelease()
{
    if (m_nHolds > 0 && --m_nHolds > 0)
        return;
    m_poDialog->cancelButton()->setVisible(false);
    // A bar that filled while the sequence ran, or a cancelled one, ends now; else it runs out.
    if (bShown() && (m_poDialog->nValue() >= m_poDialog->nMaximum() || m_poDialog->bCancelled()))
        vStop();
}

void BrenaProgress::vRetranslate()
{
    // The dialog's one label is its text.
    if (QLabel* label = m_poDialog->findChild<QLabel*>())
        label->setText(QCoreApplication::translate("SensorWindow", "updating..."));
}

bool BrenaProgress::bShown() const
{
    return m_poDialog->isVisible();
}

bool BrenaProgress::bCancelled() const
{
    return bShown() && m_poDialog->bCancelled();
}

int BrenaProgress::nValue() const
{
    return m_poDialog->nValue();
}

int BrenaProgress::nMaximum() const
{
    return m_poDialog->nMaximum();
}

void BrenaProgress::vStep()
{
    if (!bShown())
        return;
    if (m_poDialog->nValue() < m_poDialog->nMaximum()) {
        if (m_poDialog->nStepByClock(m_oTimer.interval()) < m_poDialog->nMaximum()) {
            m_oTimer.start();
            return;
        }
    }
    if (m_nHolds == 0)
        vStop();
}

void BrenaProgress::vStop()
{
    if (!bShown() && !m_poPause)
        return;
    m_oTimer.stop();
    m_poDialog->hide();
    m_poPause.reset();
    emit finished();
}

} // namespace Core
} // namespace CorvelSensorPlugin
