#include "plugins/IoLinkPeldafamily/protocol/PeldaOutputRules.h"

#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

void show(PeldaOutputRules::Outcome& out, const QStringList& ids, bool visible)
{
    for (const QString& id : ids)
        out.oVisible[id] = visible;
}

void enable(PeldaOutputRules::Outcome& out, const QStringList& ids, bool enabled)
{
    for (const QString& id : ids)
        out.oEnabled[id] = enabled;
}

void output2Baseline(PeldaOutputRules::Outcome& out)
{
    show(out, {"Output2Settings"}, true);
    show(out, {"NONCA2", "SwitchingThresholdA2", "TeachInMode2", "TEACHBUTTON2", "OnDelay2", "OffDelay2", "InputMode2", "PNPNPN2"},
         false);
}

} // namespace

PeldaOutputRules::Outcome PeldaOutputRules::oApply(const Inputs& in)
{
    using ReadOnly = Mark::ReadOnly;
    Outcome out;
    const bool custom = in.bCustomFields;
    const bool simulation = in.bSimulationGroup;

    // The pin functions that exclude each other: output 1 as the warning output leaves output 2
    // off, output 2 beyond a switching function leaves output 1 a switching output.
    out.nPin1 = in.nPin1;
    out.nPin2 = in.nPin2;
    enable(out, {"PinFunctionA1", "PinFunctionA2"}, true);
    if (out.nPin1 == 3) {
        out.nPin2 = 0;
        out.oEnabled[QStringLiteral("PinFunctionA2")] = false;
    }
    if (out.nPin2 > 2) {
        out.nPin1 = 0;
        out.oEnabled[QStringLiteral("PinFunctionA1")] = false;
    }
    out.bOutput1Live = out.nPin1 <= 0 || simulation;
    out.bOutput2Live = out.nPin2 <= 0;

    // Output 1.
    show(out, {"SOURCESWITCHING"}, custom);
    show(out, {"TeachLoked", "NFC"}, !custom);
    show(out, {"Output1Settings", "TestA2", "TestE2ReadOnly"}, true);
    show(out, {"NONCA1", "SwitchingThresholdA1", "HysteresisA1", "TeachInMode1", "TEACHBUTTON1", "OnDelay1", "OffDelay1",
               "InputMode1", "PNPNPN1"},
         false);
    switch (out.nPin1) {
    case 0:
        if (in.nOutput == 0) {
            out.oMark.bShown = true;
            out.oMark.dValue = in.nThreshold1;
        }
        show(out, {"NONCA1", "SwitchingThresholdA1", "OnDelay1", "OffDelay1", "PNPNPN1"}, true);
        show(out, {"TeachInMode1", "TEACHBUTTON1"}, !custom);
        if (custom)
            show(out, {"SOURCESWITCHING"}, true);
        if (simulation)
            show(out, {"PotidReadOnlyA1"}, true);
        break;
    case 1:
    case 2:
        show(out, {"NONCA1", "OnDelay1", "OffDelay1", "PNPNPN1"}, true);
        if (custom)
            show(out, {"SOURCESWITCHING"}, false);
        if (simulation)
            show(out, {"PotidReadOnlyA1"}, false);
        break;
    case 3:
        if (custom)
            show(out, {"SOURCESWITCHING"}, false);
        show(out, {"InputMode1"}, true);
        break;
    case 4:
        show(out, {"Output1Settings"}, false);
        break;
    default:
        break;
    }

    // Output 2.
    if (custom) {
        out.bBlankOutput2Row = true;
        output2Baseline(out);
        show(out, {"TestA2", "TestE2ReadOnly"}, false);
        if (out.nPin2 == 0 || out.nPin2 == 1) {
            show(out, {"NONCA2", "OnDelay2", "OffDelay2"}, true);
            if (!simulation)
                show(out, {"PNPNPN2"}, true);
        } else if (out.nPin2 == 2) {
            show(out, {"Output2Settings"}, false);
        } else if (out.nPin2 == 3) {
            show(out, simulation ? QStringList{"Output2Settings"} : QStringList{"PNPNPN2"}, !simulation);
        }
        // The potentiometer as the source: the threshold is the potentiometer's.
        out.oEnabled[QStringLiteral("SwitchingThresholdA1")] = in.nSource != 0;
        if (simulation) {
            if (in.nSource != 0) {
                out.oMark.eReadOnly = ReadOnly::No;
            } else {
                out.oMark.bShown = true;
                out.oMark.dValue = in.nPotentiometer;
                out.oMark.eReadOnly = ReadOnly::Yes;
            }
        }
    } else if (out.nPin2 == 4) {
        show(out, {"Output2Settings"}, false);
        if (in.nOutput == 1)
            out.oMark.bShown = false;
    } else {
        output2Baseline(out);
        switch (out.nPin2) {
        case 0:
            if (in.nOutput == 1) {
                out.oMark.bShown = true;
                out.oMark.dValue = in.nThreshold2;
                out.oMark.eReadOnly = ReadOnly::No;
            }
            show(out, {"NONCA2", "SwitchingThresholdA2", "TeachInMode2", "TEACHBUTTON2", "OnDelay2", "OffDelay2", "PNPNPN2"},
                 true);
            break;
        case 1:
        case 2:
            show(out, {"NONCA2", "OnDelay2", "OffDelay2", "PNPNPN2"}, true);
            break;
        case 3:
            show(out, {"InputMode2"}, true);
            break;
        case 5:
            show(out, {"Output2Settings"}, false);
            break;
        default:
            break;
        }
    }

    // The simulation (simulation models) or the test (the others).
    if (simulation) {
        const bool on = in.nSimulationMode != 0;
        show(out, {"SimulationDistanceValue", "SimulationA1", "SimulationContamination"}, on);
        if (in.bHasSimulationDistance) {
            const bool measured = on && in.nSimulationDistance == 1;
            show(out, {"SimulationMeasurementValue"}, measured);
            if (measured && in.nLastDistance != 0)
                out.nMeasurement = in.nLastDistance;
        }
    } else {
        enable(out, {"TestA1", "TestA2", "TestError", "TestContamination", "TestMessured"}, in.nTestMode != 0);
        if (in.bReadMode)
            out.oMark.eReadOnly = ReadOnly::Yes;
        out.oEnabled[QStringLiteral("TestE2ReadOnly")] = false;
    }
    return out;
}

} // namespace Core
} // namespace CorvelSensorPlugin
