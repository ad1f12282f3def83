#include "SensorWindow.h"

#include "morlix/Globals.h"
#include "plugins/framework/ascii/AsciiAnswer.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/colour/ColourToolDock.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "utils/charts/colour/ColorRenderer.h"

#include <QAction>
#include <QDockWidget>
#include <QEvent>
#include <QToolBar>
#include <algorithm>

namespace CorvelSensorPlugin {
namespace Core {

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new SensorWindow(sensor);
}

namespace {

// The firmware code in the version answer's frame ("/070V8<code>:...").
constexpr std::size_t kCodeAt = 6;
constexpr std::size_t kTypeAt = 10;
// Codes and types from this one on are the newer sensor generation.
constexpr int kNewGeneration = 10;

} // namespace

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor, QWidget*)
    : SecondBuildSerialWindow(sensor, nullptr)
{
    vSetupSecondBuildWindow();
    if (auto* output3 = findChild<QAction*>(QStringLiteral("actionOutput_3")))
        output3->setIcon(QIcon(QStringLiteral(":/newPrefix/icons/led_state_0.svg")));
    m_poColourDock = new ColourToolDock(this, findChild<QToolBar*>(QStringLiteral("fileToolBar")));
    m_poColourDock->toggleViewAction()->setIcon(QIcon(QStringLiteral(":/newPrefix/icons/Farbtool.svg")));
    // Black until the first measured colour; the swatch takes no input.
    m_poColourDock->vShowColour(QColor(0, 0, 0, 255));
    m_poColourDock->poRenderer()->setEnabled(false);
    if (Morlix::Globals::getPresentationMode())
        vSensorUpdate(true);
}

SensorWindow::~SensorWindow() = default;

std::string SensorWindow::oVersionPattern() const
{
    return "/070V8[0-9A-Z]:[0-9A-F]{6,6}\\.";
}

int SensorWindow::nCode(const AsciiAnswer& answer)
{
    return answer.nFrameHex(kCodeAt, 1);
}

SessionExchange::Identity SensorWindow::eMatchIdentity(const AsciiAnswer& answer, const Morlix::SensorBasic& entry,
                                                       bool digital)
{
    const SessionExchange::Identity identity = eMatchGroupAndType(answer, entry);
    if (identity != SessionExchange::Identity::Matches || !digital)
        return identity;
    const std::vector<int>& firmware = entry.firmwareVersion();
    const int code = nCode(answer);
    if (code < 0 || std::find(firmware.begin(), firmware.end(), code) == firmware.end())
        return SessionExchange::Identity::Other;
    return identity;
}

bool SensorWindow::bNewGeneration(const AsciiAnswer& answer, bool digital)
{
    return (digital ? nCode(answer) : answer.nFrameHex(kTypeAt)) >= kNewGeneration;
}

SessionExchange::Identity SensorWindow::eIdentity(const AsciiAnswer& answer) const
{
    return eMatchIdentity(answer, sensor(), bDigital());
}

void SensorWindow::vIdentified(const AsciiAnswer& answer)
{
    m_nFirmware = std::max(nCode(answer), 0);
    m_bNewDeviceGeneration = bNewGeneration(answer, bDigital());
    updateWindowTitle();
}

QString SensorWindow::oTitleFirmware() const
{
    return m_nFirmware > 0 ? QString::number(m_nFirmware) : QString();
}

void SensorWindow::vSensorUpdate(QVariant on)
{
    SecondBuildSerialWindow::vSensorUpdate(on);
    if (m_poColourDock)
        m_poColourDock->setVisible(!on.toBool());
}

void SensorWindow::changeEvent(QEvent* event)
{
    SecondBuildSerialWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && m_poColourDock)
        m_poColourDock->vRetranslate();
}

} // namespace Core
} // namespace CorvelSensorPlugin
