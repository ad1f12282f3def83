#include "plugins/framework/widgets/IoLinkProgressDialog.h"

#include "utils/BusyInputGuard.h"

#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace CorvelSensorPlugin {
namespace Core {

namespace {
constexpr int DialogWidth = 270;
constexpr int DialogHeight = 90;
constexpr int CompactHeight = 60;
constexpr int CompactButtonWidth = 23;
constexpr int CompactButtonHeight = 20;
constexpr int BarMargin = 22;
// The bar is redrawn (at once, by the progress bar itself) when its filled length has moved by
// this many pixels: each redraw of the translucent dialog costs the window about half a
// millisecond between two requests.
constexpr int RedrawPixels = 5;
constexpr int BarHeight = 20;
constexpr double Opacity = 0.75;

const char* const StyleSheet = "QWidget#DataFrameSenderUi\n {\n     border: 1px solid gray;\n\t border-style: outset;\n"
                               "     border-radius: 3px;\n     padding: 1px 18px 1px 3px;\n     min-width: 6em;\n\n"
                               " background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,\n"
                               "                                  stop: 0 #E1E1E1, stop: 0.4 #DDDDDD,\n"
                               "                                  stop: 0.5 #D8D8D8, stop: 1.0 #D3D3D3);\n }\n";
} // namespace

IoLinkProgressDialog::IoLinkProgressDialog(QWidget* parent)
    : IoLinkProgressDialog(parent, QString())
{
    m_bOwnLabel = true;
    vRetranslate();
}

IoLinkProgressDialog::IoLinkProgressDialog(QWidget* parent, const QString& text)
    : QDialog(parent, Qt::SplashScreen | Qt::WindowStaysOnTopHint)
    , m_poLabel(new QLabel(this))
    , m_poBar(new QProgressBar(this))
    , m_poButton(new QPushButton(this))
{
    setWindowOpacity(Opacity);
    // It keeps the user's input from the program's window while it is shown, as a modal dialog
    // would, but leaves the ways to close a window to the user.
    // An Escape in the program's window cancels as the dialog's own Escape does.
    if (parent)
        connect(new Utils::BusyInputGuard(parent, this), &Utils::BusyInputGuard::escapePressed, this,
                &IoLinkProgressDialog::vCancel);
    setObjectName(QStringLiteral("DataFrameSenderUi"));
    setStyleSheet(QLatin1String(StyleSheet));
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));

    QFont bold = m_poLabel->font();
    bold.setBold(true);
    m_poLabel->setFont(bold);
    m_poLabel->setText(text);
    grid->addWidget(m_poLabel, 0, 1, Qt::AlignCenter);
    m_poButton->setObjectName(QStringLiteral("cancelButton"));
    vRetranslate();
    connect(m_poButton, &QPushButton::clicked, this, &IoLinkProgressDialog::vCancel);

    setFixedSize(DialogWidth, DialogHeight);
    m_poBar->setFixedWidth(DialogWidth - BarMargin);
    m_poBar->setFixedHeight(BarHeight);
    m_poBar->setTextVisible(false);
    grid->addWidget(m_poBar, 1, 1, Qt::AlignHCenter | Qt::AlignBottom | Qt::AlignVCenter);
    grid->addWidget(m_poButton, 2, 1, Qt::AlignCenter);
}

void IoLinkProgressDialog::vSetCompact()
{
    auto* grid = static_cast<QGridLayout*>(layout());
    grid->removeWidget(m_poButton);
    m_bCompact = true;
    vRetranslate();
    m_poButton->setFixedSize(CompactButtonWidth, CompactButtonHeight);
    grid->addWidget(m_poButton, 1, 2, Qt::AlignBottom);
    setFixedSize(DialogWidth, CompactHeight);
    m_poBar->setFixedWidth(DialogWidth - BarMargin - CompactButtonWidth - qMax(0, grid->horizontalSpacing()));
}

void IoLinkProgressDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        vRetranslate();
}

void IoLinkProgressDialog::vRetranslate()
{
    if (m_bOwnLabel)
        m_poLabel->setText(tr("updating..."));
    // The small panel's button shows a cross and says what it does in its tool tip.
    m_poButton->setText(m_bCompact ? QString(QChar(0x2715)) : tr("Cancel"));
    m_poButton->setToolTip(m_bCompact ? tr("Cancel") : QString());
}

void IoLinkProgressDialog::vCancel()
{
    if (m_bCancelled)
        return;
    m_bCancelled = true;
    m_poButton->setEnabled(false);
    emit cancelRequested();
}

void IoLinkProgressDialog::vStart(int length)
{
    m_poBar->setRange(0, length);
    m_poBar->setValue(0);
    m_nValue = 0;
    m_bCancelled = false;
    m_poButton->setEnabled(true);
    m_oClock.start();
    show();
}

int IoLinkProgressDialog::nValue() const
{
    return m_nValue;
}

int IoLinkProgressDialog::nMaximum() const
{
    return m_poBar->maximum();
}

void IoLinkProgressDialog::vSetMaximum(int length)
{
    m_poBar->setMaximum(length);
    m_nValue = qBound(m_poBar->minimum(), m_nValue, m_poBar->maximum());
    m_poBar->setValue(m_nValue);
}

void IoLinkProgressDialog::vSetValue(int value)
{
    const int minimum = m_poBar->minimum();
    const int maximum = m_poBar->maximum();
    if (value < minimum || value > maximum)
        return;
    m_nValue = value;
    const qint64 span = qint64(maximum) - minimum;
    const auto filled = [&](int v) { return span > 0 ? (qint64(v) - minimum) * m_poBar->width() / span : 0; };
    if (value == minimum || value == maximum || qAbs(filled(value) - filled(m_poBar->value())) >= RedrawPixels)
        m_poBar->setValue(value);
}

int IoLinkProgressDialog::nStepByClock(int stepMs)
{
    const int maximum = m_poBar->maximum();
    const qint64 due = m_oClock.isValid() ? m_oClock.elapsed() / qMax(1, stepMs) : 0;
    vSetValue(int(qBound<qint64>(qMin(m_nValue + 1, maximum), due, maximum)));
    return m_nValue;
}

} // namespace Core
} // namespace CorvelSensorPlugin
