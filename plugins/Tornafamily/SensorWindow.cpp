#include "plugins/Tornafamily/SensorWindow.h"

#include "plugins/framework-alt/catalogue/SecondBuildEntry.h"
#include "plugins/framework/catalogue/CatalogueNumbers.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/plugin/SensorInterface.h"

#include <QDockWidget>
#include <QEvent>
#include <QLabel>

namespace CorvelSensorPlugin {
namespace Core {

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new SensorWindow(sensor);
}

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor, QWidget* parent)
    : SensorWindowBase(sensor, parent)
{
    m_poWiringDock = new QDockWidget(this);
    m_poWiringDock->setObjectName(QStringLiteral("wiringDock"));
    auto* diagram = new QLabel(m_poWiringDock);
    diagram->setAlignment(Qt::AlignCenter);
    m_poWiringDock->setWidget(diagram);
    addDockWidget(Qt::BottomDockWidgetArea, m_poWiringDock);
    vInitialiseWindow();
    vRetranslate();
}

SensorWindow::~SensorWindow() = default;

void SensorWindow::vSensorUpdate(QVariant on)
{
    m_poWiringDock->setVisible(!on.toBool());
}

void SensorWindow::vPreparePortSettings(Morlix::PortSettings& settings) const
{
    CatalogueNumbers::bApplyFirstBaudRate(sensor(), settings);
}

void SensorWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        vRetranslate();
    SensorWindowBase::changeEvent(event);
}

const SensorWindowBase::Tree* SensorWindow::poTreeGuiNodes()
{
    return SecondBuildEntry::poPropertyTreeGui(sensor());
}

void SensorWindow::vRetranslate()
{
    m_poWiringDock->setWindowTitle(tr("Connection diagram"));
}

} // namespace Core
} // namespace CorvelSensorPlugin
