#pragma once

#include <QWidget>
#include <array>
#include <memory>
#include <vector>

namespace CorvelSensorPlugin {
namespace Core {

// A chooser of the sensor's three outputs that announces the chosen one, with a store of the
// hue, saturation and lightness windows of each output (low, high, noise).
class HSLManager : public QWidget
{
    Q_OBJECT
public:
    // Hue low, high, noise, saturation low, high, noise, lightness low, high, noise.
    using Record = std::array<unsigned int, 9>;

    explicit HSLManager(QWidget* parent = nullptr);
    ~HSLManager() override;

    // The record of an output (1 to 3); zeros for another.
    Record oRecord(unsigned int output) const;

signals:
    void emitOutputChanged(unsigned int output);

public slots:
    void setHue(unsigned int output, unsigned int low, unsigned int high);
    void setHueNoise(unsigned int output, unsigned int noise);
    void setSaturation(unsigned int output, unsigned int low, unsigned int high);
    void setSaturationNoise(unsigned int output, unsigned int noise);
    void setLightness(unsigned int output, unsigned int low, unsigned int high);
    void setLightnessNoise(unsigned int output, unsigned int noise);
    void outputSelectionChanged(int index);

private:
    void vStore(unsigned int output, std::size_t field, unsigned int value);

    std::vector<Record> m_oRecords;
};

} // namespace Core
} // namespace CorvelSensorPlugin
