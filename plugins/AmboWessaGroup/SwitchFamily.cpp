#include "SwitchFamily.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {

SwitchFamily oAmbo()
{
    SwitchFamily family;
    family.oPluginName = QStringLiteral("Ambofamily");
    family.nReadAllPauseMs = 2000;
    family.bDraggableMarks = true;
    family.oDialogStyle = QStringLiteral("QPushButton:hover { border-color: navy; }");
    return family;
}

SwitchFamily oWessa()
{
    SwitchFamily family;
    family.oPluginName = QStringLiteral("Wessafamily");
    family.bBinaryProbe = true;
    family.bColourTool = true;
    family.nLiveDataReadFromVersion = 4;
    family.bReadsOutputs = false;
    family.bActionButtons = false;
    family.oInitialFields = {"0072", "0070", "01", "00", "00", "01"};
    family.oHiddenIds = QStringList{QStringLiteral("Threshold")};
    family.oIdentityPattern = "/070V8[0-9A-Z]:[0-9A-Z]{6,6}\\.";
    family.nParameterSetDigits = 18;
    family.pcTeachCaption = "Teach-in";
    family.bTranslatesTeachCaption = false;
    family.nDelayFromVersion = 4;
    family.nResetReadPauseMs = 2000;
    family.bTeachChecks = true;
    return family;
}

} // namespace

const SwitchFamily& SwitchFamily::oFor(const QString& pluginName)
{
    static const SwitchFamily ambo = oAmbo();
    static const SwitchFamily wessa = oWessa();
    return pluginName == wessa.oPluginName ? wessa : ambo;
}

} // namespace Core
} // namespace CorvelSensorPlugin
