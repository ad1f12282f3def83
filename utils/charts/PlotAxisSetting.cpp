#include "utils/charts/PlotAxisSetting.h"

#include "utils/platform/ConfigFolder.h"

#include <QCoreApplication>
#include <QSettings>

namespace Utils {

namespace {
const char* const axisTypeKey = "plot/xPlotAxisType";
}

PlotAxisSetting* PlotAxisSetting::instance()
{
    static PlotAxisSetting* setting = new PlotAxisSetting;
    return setting;
}

QString PlotAxisSetting::fileName()
{
    return Platform::ConfigFolder::oFile(QStringLiteral("settings.ini"));
}

int PlotAxisSetting::nAxisType()
{
    if (!m_bRead) {
        QSettings settings(fileName(), QSettings::IniFormat);
        m_nType = settings.value(axisTypeKey, 0).toInt();
        m_bRead = true;
    }
    return m_nType;
}

void PlotAxisSetting::vSetAxisType(int type)
{
    {
        QSettings settings(fileName(), QSettings::IniFormat);
        settings.setValue(axisTypeKey, type);
    }
    m_nType = type;
    m_bRead = true;
    emit axisTypeChanged(type);
}

void PlotAxisSetting::vReload()
{
    m_bRead = false;
    emit axisTypeChanged(nAxisType());
}

} // namespace Utils
