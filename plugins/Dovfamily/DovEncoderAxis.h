#pragma once

namespace CorvelSensorPlugin {
namespace Core {

// The distance chart over the encoder position: positions from the 16-bit counts, the counter's
// restarts and wraps, and the pages of one counter span the chart shows.
class DovEncoderAxis
{
public:
    // How the distance chart's x axis runs.
    enum Mode { TimeAxis = 0, OneSpan = 1, AcrossWraps = 2 };
    // What a new position did to the counter.
    enum Jump { None, Restarted, Wrapped };
    struct Page
    {
        double dLower = 0;
        double dUpper = 0;
        double dMajorStep = 0;
    };

    static constexpr int kCounterSpan = 65535;
    static constexpr int kRestartSteps = -50000;
    static constexpr int kPixelsPerMajorStep = 115;

    void vSetStep(double step) { m_dStep = step > 0 ? step : 1.0; }
    void vSetInverted(bool inverted) { m_bInverted = inverted; }
    void vSetMode(Mode mode);
    Mode eMode() const { return m_eMode; }
    double dStep() const { return m_dStep; }
    // One counter span in positions.
    double dSpan() const { return kCounterSpan * m_dStep; }
    // The position of a count (inverted while the inverter is on), times the step.
    double dPosition(unsigned short count) const;
    // Places the next count: its x on the chart, and whether the counter started again (one-span
    // mode: the chart is cleared) or wrapped (across wraps: the next span follows on).
    Jump eAdd(unsigned short count, double* x);
    double dLastPosition() const { return m_dLastPosition; }
    int nWraps() const { return m_nWraps; }
    bool bFollow() const { return m_bFollow; }

    // A span divided into major steps about 115 pixels apart; at least one step on any plot.
    static double dMajorStep(double span, int plotWidth);
    // The page the chart follows after a wrap.
    Page oFollowPage(int plotWidth) const;
    // The page after the one ending at upper; lastPage tells the newest data is on it.
    Page oNextPage(double upper, int plotWidth, bool* lastPage);
    // The page before the one starting at lower, never below 0; firstPage tells it starts at 0.
    Page oPreviousPage(double lower, int plotWidth, bool* firstPage);
    // The span the newest data is in; the chart follows new data again.
    Page oHomePage(int plotWidth);
    // Starts over: no wraps, no last position, following.
    void vReset();

private:
    Mode m_eMode = TimeAxis;
    double m_dStep = 1.0;
    bool m_bInverted = false;
    int m_nWraps = 0;
    double m_dOffset = 0;
    double m_dLastPosition = 0;
    bool m_bFollow = true;
};

} // namespace Core
} // namespace CorvelSensorPlugin
