#include "plugins/framework/iolink/IoLinkIdentity.h"

#include "morlix/SensorBasic.h"
#include "plugins/framework/iolink/IoLinkFrame.h"
#include "plugins/framework/iolink/IoLinkMasterProbe.h"

#include <QStringList>

#include <boost/property_tree/ptree.hpp>

namespace CorvelSensorPlugin {
namespace Core {

namespace {
constexpr char DeviceBytesCommand = 0x34;
}

std::string IoLinkIdentity::oDeviceBytesFrame()
{
    return IoLinkFrame::oBuild(IoLinkFrame::ConnectionCheck, std::string(1, DeviceBytesCommand));
}

bool IoLinkIdentity::bNamed(const boost::property_tree::ptree& entry, const QString& productName)
{
    const QString id = QString::fromStdString(entry.get<std::string>("id", std::string())).trimmed();
    return !id.isEmpty() && productName.trimmed() == id;
}

bool IoLinkIdentity::bSameKind(const boost::property_tree::ptree& entry, const QByteArray& deviceBytesAnswer)
{
    if (deviceBytesAnswer.size() < 3)
        return false;
    const Morlix::SensorBasic found = IoLinkMasterProbe::oIoLinkRecord(deviceBytesAnswer.toStdString());
    bool ok = false;
    const int group = QString::fromStdString(entry.get<std::string>("group", std::string())).trimmed().toInt(&ok);
    if (!ok || group == 0 || group != found.group() || found.type().empty())
        return false;
    const QStringList types = QString::fromStdString(entry.get<std::string>("type", std::string())).split(QLatin1Char(';'));
    for (const QString& type : types) {
        if (type.trimmed().toInt(&ok) == found.type().front() && ok)
            return true;
    }
    return false;
}

} // namespace Core
} // namespace CorvelSensorPlugin
