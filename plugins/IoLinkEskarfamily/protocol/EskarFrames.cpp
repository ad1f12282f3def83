#include "plugins/IoLinkEskarfamily/protocol/EskarFrames.h"

#include "plugins/framework/IoLinkFrame.h"

#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

EskarFrames::Address EskarFrames::oParseAddress(const QString& text)
{
    const QStringList fields = text.split(QLatin1Char(';'));
    Address address;
    address.nIndex = fields.value(0).toInt();
    address.nSubIndex = fields.size() > 1 ? fields.at(1).toInt() : 0;
    address.nSize = fields.size() > 1 ? fields.last().toInt() : 0;
    return address;
}

std::string EskarFrames::oConnectionCheckFrame()
{
    return IoLinkFrame::oBuild(IoLinkFrame::ConnectionCheck, std::string(1, '\x01'));
}

std::vector<std::string> EskarFrames::oStartUpFrames()
{
    return {oConnectionCheckFrame(), IoLinkFrame::oBuild(IoLinkFrame::MasterStartUp1, std::string("\x09\x03", 2)),
            oPollFrame(), IoLinkFrame::oBuild(IoLinkFrame::MasterStartUp2, std::string(1, '\x03'))};
}

std::string EskarFrames::oPollFrame()
{
    return IoLinkFrame::oBuild(IoLinkFrame::Prepare);
}

std::string EskarFrames::oFetchFrame()
{
    return IoLinkFrame::oBuild(IoLinkFrame::FamilyQuery);
}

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
    return IoLinkFrame::oWriteParameter(address.nIndex, address.nSubIndex, address.nSize, value, error);
}

} // namespace Core
} // namespace CorvelSensorPlugin
