#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <string>

namespace CorvelSensorPlugin {
namespace Core {

// What tells the two switching families of the window apart: one record per plug-in.
struct SwitchFamily
{
    QString oPluginName;
    // The search finds the sensor by the fixed binary request, not by the version query.
    bool bBinaryProbe = false;
    // The grey swatch of the signal in a dock of its own ("Color tool"), enabled with live data.
    bool bColourTool = false;
    // From this version digit on, switching live data on reads the parameter set first (0: never).
    int nLiveDataReadFromVersion = 0;
    // The parameter-set read sets "operateOutputs" (the window can switch that off for a read-back).
    bool bReadsOutputs = true;
    // Tree nodes of the type "action" are buttons (caption default "action").
    bool bActionButtons = true;
    // The parameter-set fields before the first read: threshold on, threshold off, teach state,
    // ON, OFF, output mode.
    std::array<std::string, 6> oInitialFields;
    // The version answer the identity check awaits.
    std::string oIdentityPattern = "/070V8[0-9A-Z]:[0-9A-F]{6,6}\\.";
    // The hex run of the parameter-set answer behind "0g".
    int nParameterSetDigits = 20;
    // The teach buttons' caption while their teach is not done (translated or not).
    const char* pcTeachCaption = "Teach-In";
    bool bTranslatesTeachCaption = true;
    // Below this version digit "Delay" is hidden while connected (0: never).
    int nDelayFromVersion = 0;
    // After a confirmed factory reset: the wait (ms) before everything is read again; -1: no read.
    int nResetReadPauseMs = -1;
    // Each attempt of a read of everything first waits this long (ms; the GUI thread sleeps).
    int nReadAllPauseMs = 0;
    // A connection makes the chart's threshold marks draggable.
    bool bDraggableMarks = false;
    // The second step of a teach that finds the two signals too close is told ("Error in Teach");
    // the potentiometer steps up send nothing near the chart's upper limit.
    bool bTeachChecks = false;
    // Properties hidden once the tree is built.
    QStringList oHiddenIds;
    // The direction dialog's own rules behind the common ones (a navy border under the mouse).
    QString oDialogStyle;

    // The record of a plug-in; an unknown name gets the first family's.
    static const SwitchFamily& oFor(const QString& pluginName);
};

} // namespace Core
} // namespace CorvelSensorPlugin
