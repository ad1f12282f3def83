#include "Delvo2StatusCycle.h"

#include "plugins/framework/iolink/IoLinkFrame.h"
#include "plugins/framework/iolink/IoLinkExchange.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {
const int ObjectDataIndex = 0x1211;
}

std::string Delvo2StatusCycle::oNextFrame(bool objectInfo)
{
    if (m_nStep <= 0) {
        m_nStep = RunStart;
        return oPollFrame();
    }
    std::string frame = oPollFrame();
    if (objectInfo && m_nStep == ParameterStep)
        frame = oObjectRequestFrame();
    else if (objectInfo && m_nStep == ObjectStep)
        frame = oObjectFetchFrame();
    --m_nStep;
    return frame;
}

void Delvo2StatusCycle::vRestartAfterWrite(const std::string& id, int index)
{
    m_nStep = id == "ObjectInfo" && index != 1 ? 0 : int(EditStart);
}

std::string Delvo2StatusCycle::oPollFrame()
{
    return IoLinkExchange::oPollFrame();
}

std::string Delvo2StatusCycle::oObjectRequestFrame()
{
    return IoLinkFrame::oReadParameter(ObjectDataIndex, 0);
}

std::string Delvo2StatusCycle::oObjectFetchFrame()
{
    return IoLinkExchange::oFetchFrame();
}

} // namespace Core
} // namespace CorvelSensorPlugin
