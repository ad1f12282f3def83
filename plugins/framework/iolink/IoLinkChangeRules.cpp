#include "plugins/framework/iolink/IoLinkChangeRules.h"

namespace CorvelSensorPlugin {
namespace Core {

IoLinkChangeRules::~IoLinkChangeRules() = default;

void IoLinkChangeRules::vBeforePendingWrites(const Changes&) {}

bool IoLinkChangeRules::bTakesPendingChanges(const Changes&)
{
    return false;
}

void IoLinkChangeRules::vAfterPendingWrites(const Changes&) {}

void IoLinkChangeRules::vApplyWriteRules(QtProperty*) {}

void IoLinkChangeRules::vApplyKeptEditRules(const QList<QPair<QtProperty*, QVariant>>&) {}

void IoLinkChangeRules::vApplyOfflineEditRules(QtProperty*) {}

void IoLinkChangeRules::vAfterWrite(QtProperty*, qint64) {}

void IoLinkChangeRules::vBeforeReadAll() {}

void IoLinkChangeRules::vAfterReadAll() {}

void IoLinkChangeRules::vAfterReadAction() {}

void IoLinkChangeRules::vAfterWriteAllToSensor() {}

void IoLinkChangeRules::vAfterWriteAll() {}

void IoLinkChangeRules::vApplyRules() {}

void IoLinkChangeRules::vApplyLoadedRules()
{
    vApplyRules();
}

void IoLinkChangeRules::vBeforeTaughtValues(const QString&) {}

void IoLinkChangeRules::vAfterTaughtValues(const QString&)
{
    vApplyRules();
}

void IoLinkChangeRules::vAfterFactoryReset() {}

bool IoLinkChangeRules::bMarksLocked(int) const
{
    return false;
}

bool IoLinkChangeRules::bReadByReadAll(const QString&) const
{
    return true;
}

bool IoLinkChangeRules::bCountedByReadAll(const QString&) const
{
    return true;
}

QStringList IoLinkChangeRules::oWrittenFirst() const
{
    return {};
}

QStringList IoLinkChangeRules::oWrittenLast() const
{
    return {};
}

bool IoLinkChangeRules::bMayWriteAll()
{
    return true;
}

} // namespace Core
} // namespace CorvelSensorPlugin
