#pragma once

#include "utils/UtilsGlobal.h"

#include <QObject>
#include <QPointF>

#include <cstddef>
#include <memory>

namespace Utils {

class ValueOverTimePrivate;

// One measured signal: two contiguous arrays of equal length, the times (milliseconds since
// the epoch) and the values. Curves draw straight from the arrays; their addresses stay valid
// until the next change of the series.
class UTILS_EXPORT ValueOverTime : public QObject
{
    Q_OBJECT

public:
    ValueOverTime();
    ValueOverTime(const ValueOverTime& other);
    ValueOverTime& operator=(const ValueOverTime& other);
    ~ValueOverTime() override;

    // Removes sample index from both arrays.
    void vRemove(const int& index);
    // Sets sample index; a time of 0 stands for now.
    void vReplace(const int& index, const double& data, const double& time);

    QPointF oFirst() const;
    QPointF oLast() const;
    // Last time minus first time; 0 when empty.
    double s64Range() const;
    const double* pxData() const;
    const double* pyData() const;
    int size() const;
    // The bytes the two arrays hold for samples, their room for further samples included.
    size_t allocatedBytes() const;
    // Changes with every change of the samples (for caches of derived values).
    quint64 revision() const;

signals:
    void vDataUpdated(const double* pxData, const double* pyData, int size);

public slots:
    // Appends (time, data); a time of 0 stands for now. A sample equal in time and value to the
    // last one is dropped.
    void vAppend(const double& data, const double& time = 0);
    void vClear();
    // Drops the oldest samples in one move, without a signal (the owner redraws once; curves
    // read the series as it is).
    void vEraseFirstValues(int erasedElements);

private:
    void vEmitUpdated();

    std::unique_ptr<ValueOverTimePrivate> d;
};

} // namespace Utils
