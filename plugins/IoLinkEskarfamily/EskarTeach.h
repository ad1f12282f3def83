#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace CorvelSensorPlugin {
namespace Core {

class EskarWindowHost;

// Teaching: the value a teach button writes, what a write starts afterwards (the 4.5 s teach
// timer or the output read-back), and the read-back of the values the sensor taught itself
// when the teach timer expires.
class EskarTeach
{
public:
    enum { TeachDelayMs = 4500, ProgressLength = 130 };
    // The pauses of the read-backs: after the teach frames, between two reads, before the first
    // read of an output's and of the reference's values.
    enum { FramesPauseMs = 50, ReadPauseMs = 150, OutputStartPauseMs = 150, ReferenceStartPauseMs = 250 };

    // What follows a write of a property.
    enum class FollowUp { None, StartTeachTimer, ReadOutput };

    explicit EskarTeach(EskarWindowHost* host)
        : m_poHost(host)
    {
    }

    // The number a push button of the tree writes: 1, 2 or 3 for the teach buttons, 0 for any
    // other button.
    static qint64 nButtonValue(const QString& id);
    // After id was written with number (dependencies applied): the teach buttons and the sensor
    // mode start the teach timer; a pin function set to 4 reads its output back at once.
    static FollowUp eAfterWrite(const QString& id, qint64 number);
    // The parameters the output read-back reads for the output of id ("A2" before "A1"); empty
    // for an id naming neither.
    static QStringList oTeachedOutputIds(const QString& switchingThresholdId);
    static QStringList oTeachedReferenceIds();

    // The teach timer expired: the two frames, then the read-back of the current property.
    void vUpdateTeachValues();
    // The switching thresholds and jump settings of one output, with the progress dialog.
    void vReadTeachedOutput(const QString& switchingThresholdId);
    // The reference teach's values, with the progress dialog.
    void vReadTeachedReference();

private:
    EskarWindowHost* m_poHost;
};

} // namespace Core
} // namespace CorvelSensorPlugin
