#pragma once

#include "plugins/framework/iolink/IoLinkTeachTimer.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace CorvelSensorPlugin {
namespace Core {

// The Obrel sensor's teach follow-ups: which writes make it teach itself, the values read back
// once it has (by group: 1 output 1, 2 output 2, 3 the analogue end points, 4 the test values),
// and the output page the window shows afterwards.
class ObrelTeach
{
public:
    enum { PeriodMs = 2500, ReadPauseMs = 130 };
    enum Group { NoGroup = 0, Output1 = 1, Output2 = 2, AnalogueEndPoints = 3, TestValues = 4 };

    // The teach timer's rules: each teach write with its group's read-backs.
    static QVector<IoLinkTeachTimer::Rule> oRules();
    // The group a write of id teaches; NoGroup when it teaches nothing.
    static Group eGroupOf(const QString& id);
    // The values a group's teach has read back, in order; none for any other group.
    static QStringList oReadBack(int group);
    // The output page shown after a teach of the group: 1 ("Output 2") for output 2 and the
    // analogue end points, 0 otherwise.
    static int nPageOf(int group);
};

} // namespace Core
} // namespace CorvelSensorPlugin
