#include "plugins/IoLinkVesto2QGroup/vesto/VestoOutputLamps.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QToolBar>

namespace CorvelSensorPlugin {
namespace Core {

namespace {
const char* const FlowLowIcon = ":/newPrefix/icons/Stroemlow.svg";
const char* const FlowSteadyIcon = ":/newPrefix/icons/Stroemstabil.svg";
const int FlowLowBit = 2;
} // namespace

VestoOutputLamps::VestoOutputLamps(QToolBar* bar, bool flowStrength, QObject* parent)
    : QObject(parent)
{
    const char* const icons[3] = {":/newPrefix/icons/led_state_2_1.svg", ":/newPrefix/icons/led_state_2_2.svg",
                                  FlowLowIcon};
    for (int k = 0; k < 3; ++k) {
        auto* lamp = new QAction(QIcon(QLatin1String(icons[k])), QString(), bar);
        lamp->setObjectName(QStringLiteral("actionOutput_%1").arg(k + 1));
        lamp->setEnabled(false);
        bar->addAction(lamp);
        m_apoLamps[k] = lamp;
    }
    m_apoLamps[0]->setIconVisibleInMenu(true);
    m_apoLamps[2]->setVisible(flowStrength);
    vRetranslate();
}

void VestoOutputLamps::vShow(quint8 bits)
{
    m_apoLamps[0]->setEnabled(bits & 0x01);
    m_apoLamps[1]->setEnabled(bits & 0x02);
    // The flow strength is shown from the first chart reading on.
    m_apoLamps[2]->setEnabled(true);
    m_apoLamps[2]->setIcon(QIcon(QLatin1String(bits & (1 << FlowLowBit) ? FlowLowIcon : FlowSteadyIcon)));
}

void VestoOutputLamps::vShowOutput2(bool switching)
{
    m_apoLamps[1]->setVisible(switching);
}

void VestoOutputLamps::vRetranslate()
{
    // The form's texts, in its context.
    const char* const texts[3] = {QT_TRANSLATE_NOOP("SensorWindow", "Output 1"),
                                  QT_TRANSLATE_NOOP("SensorWindow", "Output 2"),
                                  QT_TRANSLATE_NOOP("SensorWindow", "Output 3")};
    const char* const tips[3] = {QT_TRANSLATE_NOOP("SensorWindow", "Output 1 led"),
                                 QT_TRANSLATE_NOOP("SensorWindow", "Output 2 led"),
                                 QT_TRANSLATE_NOOP("SensorWindow", "Flow strenght")};
    for (int k = 0; k < 3; ++k) {
        m_apoLamps[k]->setText(QCoreApplication::translate("SensorWindow", texts[k]));
        m_apoLamps[k]->setToolTip(QCoreApplication::translate("SensorWindow", tips[k]));
    }
}

QAction* VestoOutputLamps::poLamp(int output) const
{
    return output >= 1 && output <= 3 ? m_apoLamps[output - 1] : nullptr;
}

} // namespace Core
} // namespace CorvelSensorPlugin
