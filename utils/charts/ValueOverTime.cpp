#include "utils/charts/ValueOverTime.h"

#include <QDateTime>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

#include <sys/mman.h>
#include <unistd.h>

namespace Utils {

namespace {

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

// A growable contiguous array of doubles. Small arrays live on the heap and grow through
// realloc, doubling; from kMappedBytes on an array is a mapping of its own that grows by
// remapping its pages (no copy, and no freed block left behind in the heap for the allocator to
// keep) by an eighth at a time, so that its capacity stays close to its size, and is given back
// to the system whole when it goes. Untouched capacity costs no memory. Long arrays
// have their next pages made present in blocks ahead of the writes: one call per block instead
// of one page fault per page, and never more than a block beyond the data.
class DoubleArray
{
public:
    DoubleArray() = default;
    DoubleArray(const DoubleArray&) = delete;
    DoubleArray& operator=(const DoubleArray&) = delete;
    ~DoubleArray() { vRelease(); }

    double* data() const { return m_nSize ? m_pData : nullptr; }
    int size() const { return m_nSize; }
    double operator[](int i) const { return m_pData[i]; }
    double& operator[](int i) { return m_pData[i]; }
    double last() const { return m_pData[m_nSize - 1]; }
    size_t capacityBytes() const { return size_t(m_nCapacity) * sizeof(double); }

    void append(double value)
    {
        if (m_nSize >= m_nLimit)
            vMakeRoom();
        m_pData[m_nSize++] = value;
    }
    void clear() { m_nSize = 0; }
    void removeAt(int index)
    {
        std::memmove(m_pData + index, m_pData + index + 1, sizeof(double) * size_t(m_nSize - index - 1));
        --m_nSize;
    }
    void removeFirst(int count)
    {
        std::memmove(m_pData, m_pData + count, sizeof(double) * size_t(m_nSize - count));
        m_nSize -= count;
    }

private:
    static const int populateBlock = 1 << 16;         // doubles, 512 KiB
    static const int populateFrom = populateBlock * 8; // arrays of 4 MiB and more

    void vMakeRoom()
    {
        if (m_nSize == m_nCapacity)
            grow();
        m_nLimit = m_nCapacity;
        if (m_nCapacity < populateFrom || !s_bPopulate)
            return;
        const int end = qMin(m_nCapacity, m_nSize + populateBlock);
        static const uintptr_t pageMask = uintptr_t(sysconf(_SC_PAGESIZE)) - 1;
        const uintptr_t from = (reinterpret_cast<uintptr_t>(m_pData + m_nSize) + pageMask) & ~pageMask;
        const uintptr_t to = reinterpret_cast<uintptr_t>(m_pData + end) & ~pageMask;
        if (to > from && madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE) != 0)
            s_bPopulate = false; // an older kernel: plain page faults then
        m_nLimit = end;
    }

    void grow()
    {
        // Geometric growth keeps appending amortised constant. A mapping grows in whole pages.
        size_t newCapacity = m_nCapacity < 16 ? 16 : size_t(m_nCapacity) * 2;
        if (newCapacity * sizeof(double) > kMappedBytes && m_bMapped) {
            static const size_t pageDoubles = size_t(sysconf(_SC_PAGESIZE)) / sizeof(double);
            newCapacity = (size_t(m_nCapacity) + size_t(m_nCapacity) / 8 + pageDoubles - 1) / pageDoubles * pageDoubles;
        }
        if (newCapacity > size_t(std::numeric_limits<int>::max()))
            throw std::bad_alloc();
        const size_t oldBytes = size_t(m_nCapacity) * sizeof(double);
        const size_t newBytes = newCapacity * sizeof(double);
        void* p = nullptr;
        if (newBytes < kMappedBytes) {
            p = std::realloc(m_pData, newBytes);
        } else if (m_bMapped) {
            p = mremap(m_pData, oldBytes, newBytes, MREMAP_MAYMOVE);
            p = p == MAP_FAILED ? nullptr : p;
        } else {
            p = mmap(nullptr, newBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            p = p == MAP_FAILED ? nullptr : p;
            if (p) {
                if (m_nSize > 0)
                    std::memcpy(p, m_pData, sizeof(double) * size_t(m_nSize));
                std::free(m_pData);
                m_bMapped = true;
            }
        }
        if (!p)
            throw std::bad_alloc();
        m_pData = static_cast<double*>(p);
        m_nCapacity = int(newCapacity);
    }

    void vRelease()
    {
        if (m_bMapped)
            munmap(m_pData, size_t(m_nCapacity) * sizeof(double));
        else
            std::free(m_pData);
    }

    static constexpr size_t kMappedBytes = size_t(1) << 15;
    static bool s_bPopulate;
    double* m_pData = nullptr;
    int m_nSize = 0;
    int m_nCapacity = 0;
    int m_nLimit = 0;
    bool m_bMapped = false;
};

bool DoubleArray::s_bPopulate = true;

} // namespace

class ValueOverTimePrivate
{
public:
    DoubleArray m_oTimes;
    DoubleArray m_oValues;
    quint64 m_nRevision = 0;
};

ValueOverTime::ValueOverTime()
    : QObject(nullptr)
    , d(new ValueOverTimePrivate)
{
}

ValueOverTime::ValueOverTime(const ValueOverTime& other)
    : QObject(nullptr)
    , d(new ValueOverTimePrivate)
{
    *this = other;
}

ValueOverTime& ValueOverTime::operator=(const ValueOverTime& other)
{
    if (&other == this)
        return *this;
    vClear();
    ++d->m_nRevision;
    const int n = other.size();
    for (int i = 0; i < n; ++i) {
        d->m_oTimes.append(other.d->m_oTimes[i]);
        d->m_oValues.append(other.d->m_oValues[i]);
    }
    vEmitUpdated();
    return *this;
}

ValueOverTime::~ValueOverTime() = default;

void ValueOverTime::vAppend(const double& data, const double& time)
{
    const int n = d->m_oValues.size();
    if (n > 0 && d->m_oTimes.last() == time && d->m_oValues.last() == data)
        return;
    d->m_oValues.append(data);
    d->m_oTimes.append(time == 0 ? double(QDateTime::currentMSecsSinceEpoch()) : time);
    ++d->m_nRevision;
    vEmitUpdated();
}

void ValueOverTime::vRemove(const int& index)
{
    // An index outside the series is ignored rather than corrupting memory.
    if (index < 0 || index >= size())
        return;
    d->m_oTimes.removeAt(index);
    d->m_oValues.removeAt(index);
    ++d->m_nRevision;
    vEmitUpdated();
}

void ValueOverTime::vReplace(const int& index, const double& data, const double& time)
{
    if (index < 0 || index >= size())
        return;
    d->m_oValues[index] = data;
    d->m_oTimes[index] = time == 0 ? double(QDateTime::currentMSecsSinceEpoch()) : time;
    ++d->m_nRevision;
    vEmitUpdated();
}

void ValueOverTime::vClear()
{
    d->m_oTimes.clear();
    d->m_oValues.clear();
    ++d->m_nRevision;
    emit vDataUpdated(nullptr, nullptr, 0);
}

void ValueOverTime::vEraseFirstValues(int erasedElements)
{
    if (erasedElements <= 0 || size() < erasedElements)
        return;
    d->m_oTimes.removeFirst(erasedElements);
    d->m_oValues.removeFirst(erasedElements);
    ++d->m_nRevision;
}

QPointF ValueOverTime::oFirst() const
{
    if (size() == 0)
        return QPointF(0, 0);
    return QPointF(d->m_oTimes[0], d->m_oValues[0]);
}

QPointF ValueOverTime::oLast() const
{
    if (size() == 0)
        return QPointF(0, 0);
    return QPointF(d->m_oTimes.last(), d->m_oValues.last());
}

double ValueOverTime::s64Range() const
{
    if (size() == 0)
        return 0;
    return d->m_oTimes.last() - d->m_oTimes[0];
}

const double* ValueOverTime::pxData() const
{
    return d->m_oTimes.data();
}

const double* ValueOverTime::pyData() const
{
    return d->m_oValues.data();
}

int ValueOverTime::size() const
{
    return d->m_oValues.size();
}

size_t ValueOverTime::allocatedBytes() const
{
    return d->m_oTimes.capacityBytes() + d->m_oValues.capacityBytes();
}

quint64 ValueOverTime::revision() const
{
    return d->m_nRevision;
}

void ValueOverTime::vEmitUpdated()
{
    emit vDataUpdated(pxData(), pyData(), size());
}

} // namespace Utils
