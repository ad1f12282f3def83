#include "DovEncoderAxis.h"

#include <algorithm>

namespace CorvelSensorPlugin {
namespace Core {

void DovEncoderAxis::vSetMode(Mode mode)
{
    m_eMode = mode;
    vReset();
}

void DovEncoderAxis::vReset()
{
    m_nWraps = 0;
    m_dOffset = 0;
    m_dLastPosition = 0;
    m_bFollow = true;
}

double DovEncoderAxis::dPosition(unsigned short count) const
{
    const int steps = m_bInverted ? kCounterSpan - count : count;
    return steps * m_dStep;
}

DovEncoderAxis::Jump DovEncoderAxis::eAdd(unsigned short count, double* x)
{
    double position = dPosition(count);
    Jump jump = None;
    if (m_eMode == AcrossWraps)
        position += m_dOffset;
    if (m_eMode != TimeAxis && int((position - m_dLastPosition) / m_dStep) < kRestartSteps) {
        if (m_eMode == AcrossWraps) {
            ++m_nWraps;
            m_dOffset = m_nWraps * dSpan();
            position += dSpan();
            jump = Wrapped;
        } else {
            jump = Restarted;
        }
    }
    m_dLastPosition = position;
    if (x)
        *x = position;
    return jump;
}

double DovEncoderAxis::dMajorStep(double span, int plotWidth)
{
    return span / std::max(1, plotWidth / kPixelsPerMajorStep);
}

DovEncoderAxis::Page DovEncoderAxis::oFollowPage(int plotWidth) const
{
    return {m_dOffset, m_dOffset + dSpan(), dMajorStep(dSpan(), plotWidth)};
}

DovEncoderAxis::Page DovEncoderAxis::oNextPage(double upper, int plotWidth, bool* lastPage)
{
    const Page page{upper, upper + dSpan(), dMajorStep(dSpan(), plotWidth)};
    const bool last = page.dUpper > m_dLastPosition;
    if (last)
        m_bFollow = true;
    if (lastPage)
        *lastPage = last;
    return page;
}

DovEncoderAxis::Page DovEncoderAxis::oPreviousPage(double lower, int plotWidth, bool* firstPage)
{
    m_bFollow = false;
    const Page page{std::max(0.0, lower - dSpan()), lower, dMajorStep(dSpan(), plotWidth)};
    if (firstPage)
        *firstPage = page.dLower <= 0;
    return page;
}

DovEncoderAxis::Page DovEncoderAxis::oHomePage(int plotWidth)
{
    m_bFollow = true;
    const double lower = m_eMode == AcrossWraps ? m_nWraps * dSpan() : 0.0;
    return {lower, lower + dSpan(), dMajorStep(dSpan(), plotWidth)};
}

} // namespace Core
} // namespace CorvelSensorPlugin
