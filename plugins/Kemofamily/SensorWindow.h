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

protected:
    std::string oVersionPattern() const override;
    void vSetThresholdMarks(Utils::ThresholdWindowWidget* window) override;
    void vIdentified(const AsciiAnswer& answer) override;

private:
    // The "baudrate" choice shows the channel's rate.
    void vShowBaudRate();
};

} // namespace Core
} // namespace CorvelSensorPlugin
