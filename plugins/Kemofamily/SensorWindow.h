#pragma once

#include "plugins/framework-alt/serial/SecondBuildSerialWindow.h"

#include <QString>
#include <optional>

namespace CorvelSensorPlugin {
namespace Core {

// The family's window on the second build's serial window: its version answer
// ("/070V8<firmware>:<group><type><checksum>."), the threshold marks of the models with fixed
// marks, the per-output rows a digital model hides until its switching type asks for them, and
// the exposure-time rule of an analogue model (firmware letter 'M' or later).
class SensorWindow : public SecondBuildSerialWindow
{
    Q_OBJECT
public:
    // The lower and upper mark of a model with fixed marks.
    struct Marks
    {
        double dLower = 0.0;
        double dUpper = 0.0;
    };

    explicit SensorWindow(const Morlix::SensorBasic& sensor, QWidget* parent = nullptr);
    ~SensorWindow() override;

    // The fixed marks of a model id; none for a model on neither list.
    static std::optional<Marks> oFixedMarks(const QString& modelId);
    // Whether a firmware letter has the exposure-time optimisation ('M' and later; an empty
    // letter has not).
    static bool bOptimisesExposure(const QString& firmware);

    // The output LEDs from an output status number: bit 1 is output 1, bit 0 output 2. While
    // connected, an output whose switching type is not the first shows its bit, one of the
    // first type the cleared bit; an entry with LED text "1" on a sensor whose identification
    // character is "3" shows the plain bits.
    void updateLeds(int status);

protected:
    std::string oVersionPattern() const override;
    void vSetThresholdMarks(Utils::ThresholdWindowWidget* window) override;
    void vIdentified(const AsciiAnswer& answer) override;
    // Digital: the value, every eighth poll the output state instead; analogue: the value.
    SessionExchange::Reply oPollOnce() override;

private:
    // The "baudrate" choice shows the channel's rate.
    void vShowBaudRate();
    // The tree's whole-number or choice value of id (0 when there is none).
    int nTreeInt(const char* id) const;

    int m_nStatusQueryCount = 0;
};

} // namespace Core
} // namespace CorvelSensorPlugin
