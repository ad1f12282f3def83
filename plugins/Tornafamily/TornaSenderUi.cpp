#include "plugins/Tornafamily/TornaSenderUi.h"

#include "utils/BusyInputGuard.h"
#include "utils/platform/Pause.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QMovie>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

constexpr int kStepMs = 5;
// The steps at the end of a write that show its completion text.
constexpr int kCompletionSteps = 30;
const char kAnimation[] = ":/torna/icons/NFC-conect_v3.gif";

} // namespace

TornaSenderUi::TornaSenderUi(QWidget* window)
    : QDialog(window, Qt::SplashScreen | Qt::WindowStaysOnTopHint)
    , m_poLabel(new QLabel(this))
    , m_poMovieLabel(new QLabel(this))
    , m_poMovie(new QMovie(QLatin1String(kAnimation), QByteArray(), this))
    , m_poBar(new QProgressBar(this))
    , m_poClose(new QPushButton(this))
    , m_poStep(new QTimer(this))
{
    setObjectName(QStringLiteral("DataFrameSenderUi"));
    // Not modal: a modal window would keep every way to close the sensor window from the user.
    // While it is shown the guard keeps the rest of the program's window from the user's input;
    // an Escape there does what the window's own Escape does.
    if (window)
        connect(new Utils::BusyInputGuard(window, this), &Utils::BusyInputGuard::escapePressed, this, &QDialog::reject);
    setWindowOpacity(0.85);
    setStyleSheet(QStringLiteral("QWidget#DataFrameSenderUi {\n"
                                 "    border: 1px solid gray;\n"
                                 "    border-style: outset;\n"
                                 "    border-radius: 3px;\n"
                                 "    padding: 1px 18px 1px 3px;\n"
                                 "    min-width: 6em;\n"
                                 "    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,\n"
                                 "                                stop: 0 #E1E1E1, stop: 0.4 #DDDDDD,\n"
                                 "                                stop: 0.5 #D8D8D8, stop: 1.0 #D3D3D3);\n"
                                 "}\n"));
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->addWidget(m_poMovieLabel, 0, 0, Qt::AlignTop);
    grid->addWidget(m_poLabel, 0, 1, Qt::AlignCenter);
    grid->addWidget(m_poBar, 1, 1, Qt::AlignHCenter | Qt::AlignBottom);
    grid->addWidget(m_poClose, 0, 2, Qt::AlignTop | Qt::AlignRight);
    m_poMovieLabel->setMovie(m_poMovie);
    m_poBar->setTextVisible(false);
    m_poBar->setFixedHeight(20);
    m_poClose->setObjectName(QStringLiteral("closeButton"));
    m_poClose->setIcon(QIcon(QStringLiteral(":/newPrefix/icons/edit_delete_all.svg")));
    m_poClose->setFlat(true);
    connect(m_poClose, &QPushButton::released, this, [this]() {
        if (!m_bWriting)
            m_bClosedByUser = true;
        vHideNow();
    });
    m_poStep->setSingleShot(true);
    m_poStep->setInterval(Utils::Platform::Pause::scaled(kStepMs));
    connect(m_poStep, &QTimer::timeout, this, &TornaSenderUi::vStep);
    hide();
}

TornaSenderUi::~TornaSenderUi() = default;

void TornaSenderUi::vShowWriting()
{
    m_bWriting = true;
    QFont font = m_poLabel->font();
    font.setBold(true);
    m_poLabel->setFont(font);
    m_poLabel->setWordWrap(false);
    m_bCompletionShown = false;
    vRetranslate();
    m_poClose->hide();
    m_poMovieLabel->hide();
    m_poMovie->stop();
    setFixedSize(270, 60);
    m_poBar->setFixedWidth(270 - 22);
    vRun(nWriteSteps);
}

void TornaSenderUi::vShowConnecting()
{
    m_bWriting = false;
    m_bClosedByUser = false;
    QFont font = m_poLabel->font();
    font.setBold(false);
    m_poLabel->setFont(font);
    m_bCompletionShown = false;
    vRetranslate();
    m_poClose->show();
    m_poMovieLabel->show();
    m_poMovie->start();
    // The request to the user on as many lines as it needs in any language, none of it cut.
    m_poLabel->setWordWrap(true);
    m_poBar->setFixedWidth(570 - 140);
    setFixedWidth(570);
    setFixedHeight(layout() && layout()->hasHeightForWidth() ? qMax(88, layout()->totalHeightForWidth(570)) : 88);
    vRun(nConnectSteps);
}

void TornaSenderUi::vRetranslate()
{
    if (m_bCompletionShown)
        return;
    m_poLabel->setText(m_bWriting ? tr("writing...")
                                  : tr("Connecting with the sensor. Please put the USB stick closer to the sensor!"));
}

void TornaSenderUi::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        vRetranslate();
    QDialog::changeEvent(event);
}

void TornaSenderUi::vRun(int steps)
{
    m_poBar->setRange(0, steps);
    m_poBar->setValue(0);
    show();
    m_poStep->start();
}

void TornaSenderUi::vStep()
{
    const int value = m_poBar->value();
    if (value >= m_poBar->maximum()) {
        if (m_bWriting && !m_oCompletion.isEmpty()) {
            m_poLabel->setText(m_oCompletion);
            m_bCompletionShown = true;
        }
        vHideNow();
        return;
    }
    m_poBar->setValue(value + 1);
    if (m_bWriting && value > m_poBar->maximum() - kCompletionSteps && !m_oCompletion.isEmpty()) {
        m_poLabel->setText(m_oCompletion);
        m_bCompletionShown = true;
    }
    m_poStep->start();
}

void TornaSenderUi::vHideNow()
{
    m_poStep->stop();
    m_poMovie->stop();
    hide();
}

} // namespace Core
} // namespace CorvelSensorPlugin
