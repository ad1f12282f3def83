#include "DovBusyOverlay.h"

#include "utils/platform/Pause.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const int kStepMs = 10;

} // namespace

DovBusyOverlay::DovBusyOverlay(QWidget* window)
    : QObject(window)
    , m_poBox(new QDialog(window, Qt::SplashScreen | Qt::WindowStaysOnTopHint))
{
    m_poBox->setObjectName(QStringLiteral("DataFrameSenderUi"));
    m_poBox->setWindowOpacity(0.75);
    m_poBox->setFixedSize(270, 60);
    auto* layout = new QGridLayout(m_poBox);
    m_poLabel = new QLabel(m_poBox);
    m_poLabel->setObjectName(QStringLiteral("label"));
    m_poLabel->setAlignment(Qt::AlignCenter);
    QFont bold = m_poLabel->font();
    bold.setBold(true);
    m_poLabel->setFont(bold);
    m_poProgressBar = new QProgressBar(m_poBox);
    m_poProgressBar->setTextVisible(false);
    m_poProgressBar->setFixedSize(270 - 22, 20);
    m_poProgressBar->setStyleSheet(QStringLiteral("QProgressBar::chunk{background-color: #00619E;margin: 0.8px}"));
    layout->addWidget(m_poLabel, 0, 0);
    layout->addWidget(m_poProgressBar, 1, 0);
}

void DovBusyOverlay::vRetranslate()
{
    // The window's words, in its translation.
    m_poLabel->setText(QCoreApplication::translate("CorvelSensorPlugin::Core::SensorWindow", "updating..."));
}

void DovBusyOverlay::vShow(int steps)
{
    m_bShowRequestWaiter = false;
    m_poProgressBar->setRange(0, steps);
    m_poProgressBar->setValue(0);
    m_poBox->show();
    QTimer::singleShot(0, this, &DovBusyOverlay::vStep);
}

void DovBusyOverlay::vHide()
{
    m_poBox->hide();
    m_bShowRequestWaiter = true;
}

void DovBusyOverlay::vStep()
{
    if (!m_poBox->isVisible())
        return;
    if (m_poProgressBar->value() < m_poProgressBar->maximum()) {
        m_poProgressBar->setValue(m_poProgressBar->value() + 1);
        QTimer::singleShot(Utils::Platform::Pause::scaled(kStepMs), this, &DovBusyOverlay::vStep);
        return;
    }
    vHide();
}

} // namespace Core
} // namespace CorvelSensorPlugin
