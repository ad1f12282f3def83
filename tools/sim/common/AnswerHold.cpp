#include "AnswerHold.h"

#include <unistd.h>

void AnswerHold::vArm(int nth)
{
    m_nLeft = nth > 0 ? nth : 0;
}

bool AnswerHold::bTaken()
{
    if (m_nLeft == 0 || --m_nLeft > 0)
        return false;
    m_bHolding = true;
    return true;
}

bool AnswerHold::bKeep(const QByteArray& bytes)
{
    if (!m_bHolding)
        return false;
    m_oKept += bytes;
    return true;
}

QByteArray AnswerHold::oRelease()
{
    m_bHolding = false;
    m_nLeft = 0;
    QByteArray kept;
    kept.swap(m_oKept);
    return kept;
}

void AnswerHold::vWriteOrKeep(int fd, const QByteArray& bytes)
{
    if (bKeep(bytes) || bytes.isEmpty())
        return;
    const ssize_t written = ::write(fd, bytes.constData(), size_t(bytes.size()));
    Q_UNUSED(written)
}

int AnswerHold::nRelease(int fd)
{
    const QByteArray kept = oRelease();
    vWriteOrKeep(fd, kept);
    return kept.size();
}
