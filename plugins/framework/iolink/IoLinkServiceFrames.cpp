#include "plugins/framework/iolink/IoLinkServiceFrames.h"

#include "plugins/framework/iolink/IoLinkFrame.h"

#include <QByteArray>
#include <QCoreApplication>

namespace CorvelSensorPlugin {
namespace Core {

namespace {
constexpr int SystemCommandIndex = 2;
constexpr int TagPrepareCommand = 0x25;
constexpr int MasterCommandIndex = 0;
constexpr int MasterCommandSubIndex = 1;
constexpr int TakeOutputByte = 0x98;
constexpr int OneByteFrame = 6;

int tagIndex(const QString& id)
{
    if (id == QLatin1String("FunctionTag"))
        return 0x19;
    if (id == QLatin1String("LocationTag"))
        return 0x1A;
    if (id == QLatin1String("AppSpecificTag"))
        return 0x18;
    if (id == QLatin1String("MemBankName"))
        return 0x0401;  // the name of the memory bank in use
    return -1;
}
} // namespace

std::string IoLinkServiceFrames::oSystemCommandFrame(SystemCommand command)
{
    return IoLinkFrame::oWriteParameter(SystemCommandIndex, 0, OneByteFrame, int(command));
}

std::string IoLinkServiceFrames::oFactoryResetFrame()
{
    return oSystemCommandFrame(SystemCommand::FactoryReset);
}

std::string IoLinkServiceFrames::oTagPrepareFrame()
{
    return IoLinkFrame::oBuild(TagPrepareCommand);
}

bool IoLinkServiceFrames::bIsTag(const QString& id)
{
    return tagIndex(id) >= 0;
}

std::string IoLinkServiceFrames::oTagFrame(const QString& id, const QString& text, QString* error)
{
    const int index = tagIndex(id);
    const QByteArray bytes = text.toUtf8();
    if (index < 0 || bytes.size() > TagBytes) {
        if (error)
            *error = index < 0 ? QCoreApplication::translate("SensorWindow", "%1 is no tag").arg(id)
                               : QCoreApplication::translate("SensorWindow",
                                                             "The text takes %1 bytes; the sensor keeps at most %2.")
                                     .arg(bytes.size())
                                     .arg(int(TagBytes));
        return std::string();
    }
    std::string data;
    data.push_back(char(index & 0xFF));
    data.push_back(char((index >> 8) & 0xFF));
    data.push_back('\0');
    data.append(bytes.constData(), size_t(bytes.size()));
    data.append(size_t(TagBytes - bytes.size()), '\0');
    return IoLinkFrame::oBuild(IoLinkFrame::WriteParameter, data);
}

std::string IoLinkServiceFrames::oCheckStateFrame(int value)
{
    return IoLinkFrame::oBuild(IoLinkFrame::FamilyRequest, std::string(1, char(value & 0xFF)));
}

std::string IoLinkServiceFrames::oCheckStateCommitFrame()
{
    return IoLinkFrame::oWriteParameter(MasterCommandIndex, MasterCommandSubIndex, OneByteFrame, TakeOutputByte);
}

} // namespace Core
} // namespace CorvelSensorPlugin
