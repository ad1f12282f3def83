// The entry point of the assistant's library (AssistantLoader): the dock with the Qt Quick pages.
#include "AssistantDock.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT CorvelSensorPlugin::AssistantPanel* poBrenaAssistantPanel(Assistant::AbstractManager* manager,
                                                                                 QWidget* parent)
{
    return new CorvelSensorPlugin::AssistantDock(manager, parent);
}
