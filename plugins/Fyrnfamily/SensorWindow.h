#pragma once

#include "plugins/framework-alt/serial/SecondBuildSerialWindow.h"

#include <QString>
#include <vector>

namespace CorvelSensorPlugin {
namespace Core {

class ColourToolDock;

// The colour sensors' window on the second build's serial window: three outputs on a digital
// model, the "Color tool" dock, the version answer "/070V8<code>:<group><type><checksum>." whose
// code (a hexadecimal digit) must be on the entry's firmware list of a digital model, and the
// sensor generation it tells (code 10 or more on a digital model, type 10 or more on any other).
class SensorWindow : public SecondBuildSerialWindow
{
    Q_OBJECT
public:
    explicit SensorWindow(const Morlix::SensorBasic& sensor, QWidget* parent = nullptr);
    ~SensorWindow() override;

    ColourToolDock* colourDock() const { return m_poColourDock; }
    // The firmware code of the last identification (0 while offline or for a code that is no
    // hexadecimal digit).
    int nFirmware() const { return bConnected() ? m_nFirmware : 0; }
    // The identified sensor takes the newer output commands.
    bool bNewDeviceGeneration() const { return m_bNewDeviceGeneration; }

    // The identity rule: group and type as every family of this window, then, on a digital
    // entry, the answer's code (frame position 6, one hexadecimal digit) on the firmware list.
    static SessionExchange::Identity eMatchIdentity(const AsciiAnswer& answer, const Morlix::SensorBasic& entry,
                                                    bool digital);
    // The generation an identified sensor belongs to: digital by its code, else by its type.
    static bool bNewGeneration(const AsciiAnswer& answer, bool digital);

    // Presentation mode hides both docks.
    void vSensorUpdate(QVariant on) override;

protected:
    std::string oVersionPattern() const override;
    int nOutputs() const override { return 3; }
    QString oTitleFirmware() const override;
    SessionExchange::Identity eIdentity(const AsciiAnswer& answer) const override;
    void vIdentified(const AsciiAnswer& answer) override;
    void changeEvent(QEvent* event) override;

private:
    // The firmware code of a version answer (-1 when it is no hexadecimal digit).
    static int nCode(const AsciiAnswer& answer);

    ColourToolDock* m_poColourDock = nullptr;
    int m_nFirmware = 0;
    bool m_bNewDeviceGeneration = false;
};

} // namespace Core
} // namespace CorvelSensorPlugin
