#include "plugins/framework/iolink/IoLinkTeachTimer.h"

#include "utils/platform/Pause.h"

#include <QTimer>

namespace CorvelSensorPlugin {
namespace Core {

IoLinkTeachTimer::IoLinkTeachTimer(int periodMs, QVector<Rule> rules, QObject* parent)
    : QObject(parent)
    , m_nPeriodMs(periodMs)
    , m_oRules(std::move(rules))
    , m_poTimer(new QTimer(this))
{
    m_poTimer->setSingleShot(true);
    connect(m_poTimer, &QTimer::timeout, this, &IoLinkTeachTimer::vDue);
}

const IoLinkTeachTimer::Rule* IoLinkTeachTimer::poRule(const QString& id) const
{
    for (const Rule& rule : m_oRules) {
        if (rule.bContains ? id.contains(rule.oId) : id == rule.oId)
            return &rule;
    }
    return nullptr;
}

QStringList IoLinkTeachTimer::oReadBackOf(const QString& id) const
{
    const Rule* rule = poRule(id);
    return rule ? rule->oReadBack : QStringList();
}

bool IoLinkTeachTimer::bStart(const QString& id)
{
    const Rule* rule = poRule(id);
    if (!rule || rule->oReadBack.isEmpty())
        return false;
    m_oStartedBy = id;
    m_poTimer->start(Utils::Platform::Pause::scaled(rule->nPeriodMs > 0 ? rule->nPeriodMs : m_nPeriodMs));
    return true;
}

void IoLinkTeachTimer::vStop()
{
    m_poTimer->stop();
    m_oStartedBy.clear();
}

bool IoLinkTeachTimer::bPending() const
{
    return m_poTimer->isActive();
}

void IoLinkTeachTimer::vDue()
{
    const QString startedBy = m_oStartedBy;
    m_oStartedBy.clear();
    emit readBackDue(startedBy, oReadBackOf(startedBy));
}

} // namespace Core
} // namespace CorvelSensorPlugin
