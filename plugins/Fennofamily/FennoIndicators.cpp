#include "FennoIndicators.h"

#include "FennoTreeTable.h"
#include "SensorWindow.h"
#include "plugins/framework/core/CodedTree.h"

#include <QAction>
#include <QComboBox>
#include <QToolBar>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

QIcon icon(const char* name)
{
    return QIcon(QStringLiteral(":/newPrefix/icons/") + QLatin1String(name));
}

} // namespace

FennoIndicators::FennoIndicators(SensorWindow* window, QToolBar* bar)
    : QObject(window)
    , m_oWindow(*window)
{
    // Per output: not used, off, on.
    static const char* const offIcons[] = {"led_state_1_1.svg", "led_state_1_2.svg", "led_state_1_3.svg"};
    static const char* const onIcons[] = {"led_state_2_1.svg", "led_state_2_2.svg", "led_state_2_3.svg"};
    for (int output = 1; output <= 3; ++output) {
        m_oLedIcons << icon("led_state_0.svg") << icon(offIcons[output - 1]) << icon(onIcons[output - 1]);
        auto* led = new QAction(icon("led_state_0.svg"), QString(), window);
        led->setObjectName(QStringLiteral("actionOutput_%1").arg(output));
        connect(led, &QAction::triggered, window,
                [window, output]() { window->outputCombo()->setCurrentIndex(output - 1); });
        bar->addAction(led);
        m_oLedActions << led;
    }
    // Too high, OK, no signal, too low.
    for (const char* name : {"signal_bar_high_signal-01.svg", "signal_bar_med_high_signal-01.svg",
                             "signal-strentgh_noSignal_mare.svg", "signal-strentgh_low_mare.svg"})
        m_oSignalIcons << icon(name);
    m_poSignalAction = new QAction(m_oSignalIcons.at(3), QString(), window);
    m_poSignalAction->setObjectName(QStringLiteral("actionSwitch_to_Fyrn"));
    bar->addAction(m_poSignalAction);
}

FennoIndicators::~FennoIndicators() = default;

void FennoIndicators::vRetranslate()
{
    for (int i = 0; i < m_oLedActions.size(); ++i) {
        m_oLedActions.at(i)->setText(SensorWindow::tr("Output %1").arg(i + 1));
        m_oLedActions.at(i)->setToolTip(SensorWindow::tr("Output %1 led").arg(i + 1));
    }
    // The strength shown (its tool tip) in the new language too.
    m_poSignalAction->setText(oSignalText(3));
    m_poSignalAction->setToolTip(oSignalText(m_nSignalIcon));
}

void FennoIndicators::updateLeds(int bits)
{
    CodedTree* tree = m_oWindow.tree();
    for (int output = 0; output < 3; ++output) {
        bool on = (bits >> output) & 1;
        if (m_oWindow.bConnected() && tree->nValue(FennoTreeTable::NoNc1 + output) != 0)
            on = !on;
        if (tree->nValue(FennoTreeTable::PinFunction1 + output) > 0)
            changeLedStatus(output + 1, on ? 2 : 1);
    }
}

void FennoIndicators::changeLedStatus(int output, int state)
{
    if (output < 1 || output > 3 || state < 0 || state > 2)
        return;
    if (state != 0 && m_oWindow.tree()->nValue(FennoTreeTable::PinFunction1 + output - 1) <= 0)
        return;
    m_oLedStates[output - 1] = state;
    m_oLedActions.at(output - 1)->setIcon(m_oLedIcons.at(3 * (output - 1) + state));
}

QString FennoIndicators::oSignalText(int shown)
{
    switch (shown) {
    case 0:
        return SensorWindow::tr("Signal Strength: Too high");
    case 1:
        return SensorWindow::tr("Signal Strength: OK");
    case 2:
        return SensorWindow::tr("Signal Strength: No signal");
    default:
        return SensorWindow::tr("Signal Strength: Too low");
    }
}

void FennoIndicators::updateSignalStrenght(int error, int state)
{
    int shown = -1;
    if (error > 0)
        shown = 2;
    else if (state == 0)
        shown = 1;
    else if (state == 1)
        shown = 3;
    else if (state == 2)
        shown = 0;
    if (shown < 0)
        return;
    m_nSignalIcon = shown;
    m_poSignalAction->setIcon(m_oSignalIcons.at(shown));
    m_poSignalAction->setToolTip(oSignalText(shown));
}

} // namespace Core
} // namespace CorvelSensorPlugin
