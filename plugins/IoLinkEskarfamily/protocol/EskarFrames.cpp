#include "plugins/IoLinkEskarfamily/protocol/EskarFrames.h"

#include "plugins/framework/iolink/IoLinkExchange.h"

#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

std::string EskarFrames::oReadFrame(int index, int subIndex)
{
    return IoLinkFrame::oReadParameter(index, subIndex);
}

std::string EskarFrames::oReadFrame(const Address& address)
{
    return oReadFrame(address.nIndex, address.nSubIndex);
}

std::string EskarFrames::oProductNameReadFrame()
{
    return oReadFrame(ProductNameIndex, 0);
}

std::string EskarFrames::oCalibrationReadFrame(int value)
{
    return oReadFrame(CalibrationIndex + value, 0);
}

std::string EskarFrames::oWriteFrame(const Address& address, qint64 value, QString* error)
{
    return IoLinkFrame::oWriteParameter(address, value, error);
}

} // namespace Core
} // namespace CorvelSensorPlugin
