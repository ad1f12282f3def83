#pragma once

namespace CorvelSensorPlugin {
namespace Core {

// The allowance of missed status polls before a sensor counts as gone. It counts consecutive
// misses: an answered poll refills it. Once used up it is full again for the next connection.
class SessionMissAllowance
{
public:
    // misses: how many consecutive misses are allowed; the next one means the sensor is gone.
    explicit SessionMissAllowance(int misses);

    // A poll was missed; true when the allowance was used up (the sensor is gone).
    bool bMissed();
    // A poll was answered.
    void vAnswered() { m_nLeft = m_nMisses; }
    int nLeft() const { return m_nLeft; }

private:
    int m_nMisses;
    int m_nLeft;
};

} // namespace Core
} // namespace CorvelSensorPlugin
