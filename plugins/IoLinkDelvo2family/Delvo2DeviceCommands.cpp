#include "Delvo2DeviceCommands.h"

#include "plugins/framework/iolink/IoLinkExchange.h"
#include "plugins/framework/iolink/IoLinkServiceFrames.h"
#include "plugins/framework/iolink/IoLinkTransport.h"
#include "utils/platform/Pause.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {

enum { PollPauseMs = 70, CommandPauseMs = 500, FactoryPauseMs = 100, AnswerTimeoutMs = 2000 };

void addPolls(QList<Delvo2DeviceCommands::Step>* steps, int count)
{
    for (int i = 0; i < count; ++i)
        steps->append({IoLinkExchange::oPollFrame(), false, true, PollPauseMs});
}

} // namespace

Delvo2DeviceCommands::Command Delvo2DeviceCommands::eCommandOf(const QString& buttonId)
{
    if (buttonId == QLatin1String("DEVICEBUTTON"))
        return Command::DeviceReset;
    if (buttonId == QLatin1String("APPBUTTON"))
        return Command::ApplicationReset;
    if (buttonId == QLatin1String("BACKTOBOXBUTTON"))
        return Command::BackToBox;
    return Command::None;
}

QList<Delvo2DeviceCommands::Step> Delvo2DeviceCommands::oSteps(Command command)
{
    using System = IoLinkServiceFrames::SystemCommand;
    QList<Step> steps;
    const Step closing{IoLinkServiceFrames::oTagPrepareFrame(), false, false, CommandPauseMs};
    switch (command) {
    case Command::BackToBox:
        addPolls(&steps, 5);
        steps.append({IoLinkServiceFrames::oSystemCommandFrame(System::BackToBox), true, false, CommandPauseMs});
        addPolls(&steps, 5);
        steps.append(closing);
        break;
    case Command::DeviceReset:
    case Command::ApplicationReset:
        addPolls(&steps, command == Command::DeviceReset ? 15 : 10);
        steps.append({IoLinkExchange::oFetchFrame(), false, false, CommandPauseMs});
        steps.append({IoLinkServiceFrames::oSystemCommandFrame(command == Command::DeviceReset ? System::DeviceReset
                                                                                                : System::ApplicationReset),
                      true, false, CommandPauseMs});
        addPolls(&steps, 10);
        steps.append(closing);
        break;
    case Command::FactoryReset:
        steps.append({IoLinkExchange::oFetchFrame(), false, false, 0});
        steps.append({IoLinkServiceFrames::oSystemCommandFrame(System::FactoryReset), true, false, 0});
        steps.append({IoLinkExchange::oPollFrame(), false, false, 0});
        steps.append({IoLinkExchange::oPollFrame(), false, false, FactoryPauseMs});
        break;
    case Command::None:
        break;
    }
    return steps;
}

void Delvo2DeviceCommands::vRun(IoLinkTransport& transport, const QList<Step>& steps)
{
    for (const Step& step : steps) {
        if (step.bRead)
            transport.oSendFrameAndRead(step.oFrame, AnswerTimeoutMs, step.bShowUi);
        else
            transport.bSendFrame(step.oFrame, step.bShowUi);
        if (step.nPauseMs > 0)
            Utils::Platform::Pause::sleep(step.nPauseMs);
    }
}

} // namespace Core
} // namespace CorvelSensorPlugin
