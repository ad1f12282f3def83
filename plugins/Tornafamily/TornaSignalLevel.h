#pragma once

#include <QString>
#include <QVariant>

namespace CorvelSensorPlugin {
namespace Core {

// The reader's signal level as the window shows it: the icon for each level the poll reads, and
// the tag taken as gone only at the second poll in a row without a level (each level read gives
// the grace anew).
class TornaSignalLevel
{
public:
    static constexpr int nGrace = 2;

    // The icon of a level: 1 one bar, 2 and 3 two, 4 three, 5 four, 6 five; 0 and a gone tag the
    // empty one; above 6 none (the icon stays as it is).
    static QString oIconFor(int level);
    static QString oNoTagIcon();

    // Takes a poll's level (invalid: the reply had none); the icon to show now, or "" to leave it.
    QString oTake(const QVariant& level);
    bool bTagPresent() const { return m_bTagPresent; }
    // The tag arrived with this poll (present now, absent before).
    bool bTagArrived() const { return m_bArrived; }
    void vReset();

private:
    int m_nGrace = nGrace;
    bool m_bTagPresent = false;
    bool m_bArrived = false;
};

} // namespace Core
} // namespace CorvelSensorPlugin
