#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace CorvelSensorPlugin {
namespace Core {

// The settings of a sensor's second switching output: its on and off delays, its contact, its
// switching type and its impulse length. Families read them back one by one, each after a
// pause, after a change that the device follows with new values for them (the output's pin
// function, a read of every entry).
class IoLinkOutput2Settings
{
public:
    static constexpr int PauseMs = 100;

    // The ids, in the order they are read.
    static const QStringList& oIds();
    // Reads every id with read, each after pauseMs (the platform's scaled sleep); the ids read
    // successfully. A failed read does not stop the others.
    static QStringList oRead(const std::function<bool(const QString&)>& read, int pauseMs = PauseMs);
};

} // namespace Core
} // namespace CorvelSensorPlugin
