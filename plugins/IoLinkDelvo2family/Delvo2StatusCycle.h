#pragma once

#include <string>

namespace CorvelSensorPlugin {
namespace Core {

// The order of the Delvo2 status requests. A step counter runs 16, 15, ... 1, then a reset step
// at 0 that sets it to 16 again: 17 requests per run. Every request is the process-data poll,
// except while the object information is on: the step sent at 12 asks for the object data
// (parameter request) and the step sent at 8 fetches it. Edits, reads and tag writes restart the
// count from a value of their own.
class Delvo2StatusCycle
{
public:
    enum { RunStart = 16, EditStart = 20, TagStartObjects = 90, ParameterStep = 12, ObjectStep = 8 };

    // The frame of the next step; counts the step.
    std::string oNextFrame(bool objectInfo);
    int nStep() const { return m_nStep; }
    void vSetStep(int step) { m_nStep = step; }
    // After a parameter write: the count restarts at 20, except after switching the object
    // information off, which starts a fresh run.
    void vRestartAfterWrite(const std::string& id, int index);

    // 02 70 22, 05 52 26 11 12 00 (object data, index 0x1211), 02 73 27.
    static std::string oPollFrame();
    static std::string oObjectRequestFrame();
    static std::string oObjectFetchFrame();

private:
    int m_nStep = 0;
};

} // namespace Core
} // namespace CorvelSensorPlugin
