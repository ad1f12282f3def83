#include "DovLaserPower.h"

#include "DovCommand.h"
#include "DovLaserEntries.h"
#include "SensorWindow.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "propertybrowser/QtEnumPropertyManager.h"

namespace CorvelSensorPlugin {
namespace Core {

DovLaserPower::DovLaserPower(SensorWindow* window)
    : m_poWindow(window)
{
}

void DovLaserPower::vBuildEntries(int count)
{
    m_nSteps = count;
    vRebuildEntries();
}

void DovLaserPower::vRebuildEntries(int entry)
{
    PropertyAccess tree(m_poWindow);
    QtProperty* laser = tree.poProperty(QStringLiteral("Laser"));
    const QStringList names = DovLaserEntries::oNames(m_nSteps);
    if (!laser || names.isEmpty())
        return;
    TreeHandlingGuard quiet(m_poWindow);
    m_oEntries = DovLaserEntries::oEntries(m_nSteps);
    if (entry < 0)
        entry = tree.nValue(laser, 0);
    m_poWindow->poEnumManager()->setEnumNames(laser, names);
    tree.vSetValue(laser, qBound(0, entry, names.size() - 1));
}

bool DovLaserPower::bWrite(int tenthsMilliwatt)
{
    PropertyAccess tree(m_poWindow);
    const bool on = tenthsMilliwatt != 0;
    if (m_poWindow->identity().bVariantOne()) {
        const int exposure = tree.nValue(QStringLiteral("MaxExposureTime"), -1);
        if (exposure >= 0 && exposure <= 4)
            m_poWindow->bWriteRegulator(on ? 1 : 0);
        else if (exposure >= 5 && exposure <= 9)
            m_poWindow->bWriteRegulator(on ? 3 : 2);
    } else if (tree.bHas(QStringLiteral("MeasuringRateRuno"))) {
        const int rate = tree.nValue(QStringLiteral("MeasuringRateRuno"), 0);
        m_poWindow->bWriteRegulator(rate == 0 ? (tenthsMilliwatt > 0 ? 1 : 0) : (tenthsMilliwatt > 0 ? 3 : 2));
    }
    return m_poWindow->bSendCommand(DovCommand::oRequest("get /laser=", tenthsMilliwatt), std::string());
}

} // namespace Core
} // namespace CorvelSensorPlugin
