#pragma once

#include <QColor>
#include <QDockWidget>

class QMainWindow;
class QToolBar;

namespace Utils {
class ColorRenderer;
}

namespace CorvelSensorPlugin {
namespace Core {

// The "Color tool" dock of a colour sensor window: a swatch of the colour measured last, light
// grey until the first sample. Its toggle action goes on the given tool bar; the dock itself
// sits in the window's top area.
class ColourToolDock : public QDockWidget
{
    Q_OBJECT
public:
    // withValues: the swatch also shows the colour's values and its tools.
    ColourToolDock(QMainWindow* window, QToolBar* toggleBar, bool withValues = false);
    // showValues: the colour's values beside the swatch; withTools: the calibration tools (and
    // the values' place) above it; the toggle action shows `icon`.
    ColourToolDock(QMainWindow* window, QToolBar* toggleBar, bool showValues, bool withTools, const QString& icon);

    void vShowColour(const QColor& colour);
    QColor oShownColour() const;
    Utils::ColorRenderer* poRenderer() const { return m_poRenderer; }
    void vRetranslate();

    static QColor oIdleColour() { return QColor(195, 195, 195, 255); }

private:
    Utils::ColorRenderer* m_poRenderer;
};

} // namespace Core
} // namespace CorvelSensorPlugin
