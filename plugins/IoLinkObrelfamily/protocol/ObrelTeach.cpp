#include "plugins/IoLinkObrelfamily/protocol/ObrelTeach.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// The writes that teach a switching output (its number in front).
QStringList oOutputTeaches(char output)
{
    QStringList ids;
    for (const char* name : {"setTeach", "teach", "windowWidth", "teachDistance", "hysteresisAdd"})
        ids << QLatin1Char(output) + QLatin1String(name);
    return ids;
}

const QStringList kAnalogueTeaches{"TEACHBUTTON2", "TEACHBUTTON3"};
// Any id containing one of these is a test write.
const QStringList kTestParts{"Test", "Simulation"};

} // namespace

ObrelTeach::Group ObrelTeach::eGroupOf(const QString& id)
{
    if (oOutputTeaches('1').contains(id))
        return Output1;
    if (oOutputTeaches('2').contains(id))
        return Output2;
    if (kAnalogueTeaches.contains(id))
        return AnalogueEndPoints;
    for (const QString& part : kTestParts) {
        if (id.contains(part))
            return TestValues;
    }
    return NoGroup;
}

QStringList ObrelTeach::oReadBack(int group)
{
    switch (group) {
    case Output1:
        return {"1teachDistance", "1hysteresis", "1Upper", "1Upper2", "1Lower2", "1Lower", "1teachDistance"};
    case Output2:
        return {"2teachDistance", "2hysteresis", "2Upper", "2Upper2", "2Lower2", "2Lower", "2teachDistance"};
    case AnalogueEndPoints:
        return {"analog0V", "analog10V", "analog0V"};
    case TestValues:
        return {"TestA2", "SimulationAnalogOutput", "TestA2"};
    default:
        return {};
    }
}

int ObrelTeach::nPageOf(int group)
{
    return group == Output2 || group == AnalogueEndPoints ? 1 : 0;
}

QVector<IoLinkTeachTimer::Rule> ObrelTeach::oRules()
{
    QVector<IoLinkTeachTimer::Rule> rules;
    for (const Group group : {Output1, Output2}) {
        for (const QString& id : oOutputTeaches(group == Output1 ? '1' : '2'))
            rules.append({id, false, oReadBack(group)});
    }
    for (const QString& id : kAnalogueTeaches)
        rules.append({id, false, oReadBack(AnalogueEndPoints)});
    for (const QString& part : kTestParts)
        rules.append({part, true, oReadBack(TestValues)});
    return rules;
}

} // namespace Core
} // namespace CorvelSensorPlugin
