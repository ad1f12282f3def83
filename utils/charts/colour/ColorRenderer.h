#pragma once

#include "utils/UtilsGlobal.h"

#include <QColor>
#include <QWidget>

#include <memory>

namespace Utils {

class ColorRendererPrivate;

// Shows one colour as a swatch with its red, green and blue values, optionally mapped through a
// black and white level calibration onto 0 to 255. The calibration tools (reset, white level,
// black level) take the last raw colour as reference.
class UTILS_EXPORT ColorRenderer : public QWidget
{
    Q_OBJECT

public:
    ColorRenderer(QWidget* parent = nullptr, bool showValues = true, bool withTools = true);
    ~ColorRenderer() override;

    void setColor(const QColor& color);
    void setWhiteColorRef(QColor color);
    void setBlackColorRef(QColor color);

    QColor whiteColorRef() const;
    QColor blackColorRef() const;
    bool isCalibrated() const;
    // The colour on display and the widget that shows its values.
    QColor displayedColor() const;
    QWidget* valueDisplay() const;
    // A raw colour mapped through the references (the raw colour while they are unusable).
    QColor calibrated(const QColor& raw) const;

protected slots:
    void slotResetCalibration();
    void slotSetBlackBalance();
    void slotSetWhiteBalance();

protected:
    void changeEvent(QEvent* event) override;

private:
    void vBuildForm();
    void vBuildValueDisplay(bool showValues);
    void vBuildTools();
    void vRetranslate();
    void vRefresh();
    void vReferenceChanged();

    std::unique_ptr<ColorRendererPrivate> d;
};

} // namespace Utils
