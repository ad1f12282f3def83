#pragma once

#include "utils/UtilsGlobal.h"

#include <QDateTime>
#include <QPointF>
#include <QVector>

namespace Utils {

// Points with a start time; the points are read and written through the vector itself.
class UTILS_EXPORT TimeValueData : public QVector<QPointF>
{
public:
    TimeValueData();
    TimeValueData(const TimeValueData& other) = default;
    TimeValueData& operator=(const TimeValueData& other) = default;
    virtual ~TimeValueData();

    void vSetStartTime(const QDateTime& startTime);
    QDateTime oStartTime() const;

private:
    QDateTime m_oStartTime;
};

} // namespace Utils
