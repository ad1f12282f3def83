#pragma once

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// What tells the Ostra (RFID read/write head) and Zarko (multi-beam) windows apart: one entry per
// plug-in, found by the plug-in's name. Everything else of the two windows is the same.
struct OstraGroupFamily
{
    QString oPluginName;
    int nProgressSteps = 400;       // a connect's progress, and what every progress returns to
    int nPcToSensorProgress = 620;  // a connect "PC -> Sensor"
    int nReadAllProgress = 300;     // the tool bar's read of all parameters
    int nWriteAllProgress = 400;
    int nDockWidth = 350;           // the parameter dock's minimum width
    int nProcessDataBytes = 36;     // the whole answer of a process-data poll
    // One poll in ten reads index 0x43 and a later one fetches the tag information it holds.
    bool bReadsTagInformation = true;
    // The head is told 03 43 21 05 before the window lets its connection go.
    bool bDisconnectFrame = true;
    // An edit waits for its write only while connected; offline it stays in the tree.
    bool bDelaysOnlyConnected = false;
    // The beams' channel panel in the middle of the window, and the parameter rules that go with it.
    bool bChannelPanel = false;
    int nFactoryResetProgress = 400;  // the restore of the factory settings and the reads after it

    // The entry of a plug-in name; the Ostra entry for a name it does not know.
    static const OstraGroupFamily& oFor(const QString& pluginName);
};

} // namespace Core
} // namespace CorvelSensorPlugin
