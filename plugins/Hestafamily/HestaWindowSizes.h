#pragma once

#include <QObject>
#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

class SensorWindow;

// The window sizes of the colour window's outputs: reset on the sensor and in the tree when the
// operation mode or the expert menu changes, sent in the sensor mode's form after a write, read
// back after a teach, and laid on the threshold windows. The window owns it.
class HestaWindowSizes : public QObject
{
    Q_OBJECT
public:
    explicit HestaWindowSizes(SensorWindow* window);
    ~HestaWindowSizes() override;

    // The window sizes reset on the sensor and in the tree (mode 0: per colour; 2: the plain
    // window size, value or "003C"; other: the hue's), then saturation and lightness, per output.
    void vResetWindowSizes(int mode, const QString& value);
    // Per output the hue, saturation and lightness window sizes back to "0082"; the plain form
    // the window size to "0078" first instead of the hue's.
    void vResetHslWindowSizes();
    void vResetPlainWindowSizes();
    // The chosen output's window size ("WindowsSizeA<n>": its item's device value, or the custom
    // value) sent as "0O0b", "0O0d", "0O0e"; in sensor mode 0 the last two carry it × 16. A negative
    // custom value is refused with a message and nothing is sent. False when refused.
    bool bWriteWindowSize(bool scaled);
    // After a teach (TEACHOK or TEACHNOK in id): the window sizes it set, read back or set.
    void vReadBackWindowSizes(const QString& id);
    // The chosen output's threshold windows but the last two centred on its window size.
    void vApplyWindowSizeToThresholds();

private:
    void vResetWindowSizesOf(int mode, const QString& value, bool plain);
    // A window size read from the sensor into the tree (its item, or the custom item and value).
    void vReadBackWindowSize(const QString& id);
    int nWindowSizeOf(int output) const;

    SensorWindow& m_oWindow;
};

} // namespace Core
} // namespace CorvelSensorPlugin
