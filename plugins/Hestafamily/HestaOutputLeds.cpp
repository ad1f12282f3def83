#include "HestaOutputLeds.h"

#include "CommandDescription.h"

#include <QAction>
#include <QIcon>
#include <QRegExp>
#include <QToolBar>
#include <boost/property_tree/ptree.hpp>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const int kThreeStateIndex = 12;

QIcon ledIcon(int state, int index)
{
    if (state == 0)
        return QIcon(QStringLiteral(":/newPrefix/icons/led_state_0.svg"));
    return QIcon(QStringLiteral(":/newPrefix/icons/led_state_%1_%2.svg").arg(state).arg(index + 1));
}

} // namespace

HestaOutputLeds::HestaOutputLeds(const Tree* outputStatus, QToolBar* bar, OutputOff off, QObject* parent)
    : QObject(parent)
    , m_fOff(std::move(off))
{
    const Tree* matches = CommandDescription::poOptionalChild(outputStatus, QStringLiteral("matches"));
    if (!matches)
        return;
    m_oExpect = CommandDescription::oTreeValue(outputStatus, QStringLiteral("expect"));
    QRegExp digits(QStringLiteral("[a-zA-Z]*([0-9]*)"));
    for (const auto& child : *matches) {
        Led led;
        const QString key = QString::fromStdString(child.first);
        led.number = digits.indexIn(key) >= 0 ? digits.cap(1).toInt() : 0;
        led.capture = CommandDescription::oNodeValue(child.second);
        led.action = new QAction(ledIcon(0, 0), QString(), bar);
        led.action->setObjectName(QString::number(led.number));
        led.action->setIconVisibleInMenu(true);
        bar->addAction(led.action);
        const int number = led.number;
        connect(led.action, &QAction::triggered, this, [this, number]() { emit outputChosen(number); });
        m_oLeds.append(led);
    }
}

int HestaOutputLeds::nNumber(int index) const
{
    return index >= 0 && index < m_oLeds.size() ? m_oLeds.at(index).number : 0;
}

int HestaOutputLeds::nShownState(int index) const
{
    return index >= 0 && index < m_oLeds.size() ? m_oLeds.at(index).shown : 0;
}

QAction* HestaOutputLeds::action(int index) const
{
    return index >= 0 && index < m_oLeds.size() ? m_oLeds.at(index).action : nullptr;
}

void HestaOutputLeds::vUpdate(const QString& payload)
{
    QRegExp answer(m_oExpect);
    if (answer.indexIn(payload) < 0)
        return;
    QRegExp part(QStringLiteral("([0-9]*):?([0-9])?"));
    for (int i = 0; i < m_oLeds.size(); ++i) {
        if (part.indexIn(m_oLeds.at(i).capture) < 0 || part.cap(1).isEmpty())
            continue;
        int state = answer.cap(part.cap(1).toInt()).toInt(nullptr, 16) & 0xFF;
        if (!part.cap(2).isEmpty())
            state = (state >> part.cap(2).toInt()) & 1;
        if (i == kThreeStateIndex) {
            // The three-state indicator ends the walk.
            if (state >= 0 && state <= 2)
                vSetState(i, 8 + state);
            return;
        }
        vSetState(i, state != 0 ? 2 : 1);
    }
}

void HestaOutputLeds::vSetState(int index, int state)
{
    if (index < 0 || index >= m_oLeds.size())
        return;
    Led& led = m_oLeds[index];
    // A switched-off output shows no state.
    if (m_fOff && m_fOff(index)) {
        if (led.shown != 0) {
            led.action->setIcon(ledIcon(0, index));
            led.shown = 0;
        }
        return;
    }
    if (state != led.shown) {
        led.action->setIcon(ledIcon(state, index));
        led.shown = state;
    }
}

} // namespace Core
} // namespace CorvelSensorPlugin
