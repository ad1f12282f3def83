#include "plugins/framework/recordwindow/RecordProgressPopup.h"

#include "plugins/framework/widgets/IoLinkProgressDialog.h"
#include "utils/platform/Pause.h"

#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace CorvelSensorPlugin {
namespace Core {

namespace {
constexpr int PopupWidth = 270;
constexpr int PopupHeight = 60;
constexpr int BarMargin = 22;
constexpr int ButtonWidth = 23;
constexpr int ButtonHeight = 20;
const char* const ChunkStyle = "QProgressBar::chunk{background-color: #00619E;margin: 0.8px}";
} // namespace

RecordProgressPopup::RecordProgressPopup(QWidget* window)
    : QObject(window)
    , m_poWindow(window)
    , m_poTimer(new QTimer(this))
{
    m_poTimer->setSingleShot(true);
    connect(m_poTimer, &QTimer::timeout, this, &RecordProgressPopup::vStep);
}

QProgressBar* RecordProgressPopup::bar() const
{
    return m_poPopup ? m_poPopup->findChild<QProgressBar*>() : nullptr;
}

QPushButton* RecordProgressPopup::button() const
{
    return m_poPopup ? m_poPopup->cancelButton() : nullptr;
}

void RecordProgressPopup::vShow(int steps)
{
    if (steps > 0)
        m_nSteps = steps;
    if (!m_poPopup) {
        // The kit's "DataFrameSenderUi" dialog (splash on top, 0.75 opaque, input kept from the
        // window, its style sheet, label bold) in this popup's shape: no button, the bar across
        // the popup.
        m_poPopup = new IoLinkProgressDialog(m_poWindow);
        button()->setFixedSize(ButtonWidth, ButtonHeight);
        button()->hide();
        m_poPopup->setFixedSize(PopupWidth, PopupHeight);
        bar()->setFixedWidth(PopupWidth - BarMargin);
        bar()->setStyleSheet(QLatin1String(ChunkStyle));
    }
    button()->hide();
    m_poPopup->vStart(m_nSteps);
    m_poTimer->start(0);
    emit shown(m_nSteps);
}

void RecordProgressPopup::vHide()
{
    m_poTimer->stop();
    m_nSteps = kDefaultSteps;
    if (m_poPopup)
        m_poPopup->hide();
}

bool RecordProgressPopup::bShown() const
{
    return m_poPopup && m_poPopup->isVisible();
}

int RecordProgressPopup::nBarMaximum() const
{
    return m_poPopup ? m_poPopup->nMaximum() : 0;
}

int RecordProgressPopup::nBarValue() const
{
    return m_poPopup ? m_poPopup->nValue() : 0;
}

void RecordProgressPopup::vStep()
{
    const int value = m_poPopup->nValue();
    if (value < m_poPopup->nMaximum()) {
        m_poPopup->vSetValue(value + 1);
        m_poTimer->start(Utils::Platform::Pause::scaled(kStepMs));
        return;
    }
    vHide();
    emit completed();
}

} // namespace Core
} // namespace CorvelSensorPlugin
