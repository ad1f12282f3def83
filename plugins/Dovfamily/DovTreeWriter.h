#pragma once

#include "DovUserIo.h"

#include <QMap>
#include <QStringList>
#include <QVariant>

class QtProperty;

namespace CorvelSensorPlugin {
namespace Core {

class DovDispatcher;
class SensorWindow;

// What a change of a networked laser sensor's tree does: the writers of the user I/Os and the
// measurement settings with their read-backs, and the tree rules that follow a change (which
// items of an output its pin function shows, the exposure presets, the filter switches). The
// window's dispatcher decides when a change comes here.
class DovTreeWriter
{
public:
    explicit DovTreeWriter(SensorWindow* window);

    // The window's dispatcher, wired to these writers and rules (owned by the window).
    DovDispatcher* poCreateDispatcher();

    // Writes one item with its value; true when the request went out.
    bool bWrite(QtProperty* property, const QVariant& value);
    // The tree rules of a change while no sensor is connected.
    void vOffline(QtProperty* property, const QVariant& value);

    // Sends every writable item's value to the sensor at once; the names of the items that did
    // not go out.
    QStringList oWriteAll();

    // User I/Os.
    bool bWriteUserIo(DovUserIo::Setting setting, int output, double value);
    bool bReadUserIo(DovUserIo::Setting setting, int output);
    void vShowOutputItems(int output);
    void vApplyPinFunctionVisibility(int output, int entry);
    // A threshold mark of the chart dragged to value (mark 1 upper, 0 lower) for output.
    bool bMarkDragged(int output, int mark, double value);
    // The marks of an output as last placed (lower, upper).
    DovUserIo::Range oMarks(int output) const { return m_oMarks.value(output, {-10000.0, 10000.0}); }
    // The marks of an output by its pin function and teach mode, on the chart when it shows
    // that output.
    void vUpdateMarks(int output);
    void vSelectOutput(int output);

    // Measurement settings.
    bool bWriteDigitalOffset(double millimetres);
    bool bWriteMeasuringFrequency(int entry);
    bool bWriteExposurePreset(int preset);
    void vApplyExposurePreset(int preset);
    void vShowShutterItem(int automatic);
    void vShowFixedLaserPower(int automatic);
    // The encoder items, and the sampling items only for mode 1.
    void vShowEncoderItems(int mode);
    int nRegulatorFromTree() const;
    bool bAverageFilterSwitch(const QString& countItem, int value);
    bool bWriteMaxExposureTime(int entry);
    // The encoder counts backwards (entry not 0) or forwards; an encoder chart starts again.
    void vInvertEncoder(int entry);
    // "get /clear_encoder", then the encoder shift read back; true when both were answered.
    bool bClearEncoder();

private:
    // The marks of a switching output (by its teach mode), or none for any other pin function.
    void vPlaceMarks(int output, bool switching);
    bool bSend(const std::string& request);
    void vPause(int ms) const;

    SensorWindow* m_poWindow;
    QMap<int, DovUserIo::Range> m_oMarks;
};

} // namespace Core
} // namespace CorvelSensorPlugin
