#include "utils/TimeValueData.h"

namespace Utils {

TimeValueData::TimeValueData()
    : m_oStartTime(QDateTime::currentDateTime())
{
}

TimeValueData::~TimeValueData() = default;

void TimeValueData::vSetStartTime(const QDateTime& startTime)
{
    m_oStartTime = startTime;
}

QDateTime TimeValueData::oStartTime() const
{
    return m_oStartTime;
}

} // namespace Utils
