// The Folvarr window's groups and choices by the sensor's type and its outputs' functions, and its
// settings files.
#include "SensorWindow.h"
#include "plugins/framework/core/TreeHandlingGuard.h"

#include "protocol/FolvarGroups.h"

#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/settingsfile/PropertyTreeText.h"
#include "plugins/framework/settingsfile/SettingsFile.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/platform/Prompt.h"

#include <QRegularExpression>
#include <QToolBar>

namespace CorvelSensorPlugin {
namespace Core {

// ---------------------------------------------------------------------------------------------
// The groups and choices that follow the sensor's type and its outputs' functions

std::array<int, 3> SensorWindow::oOutputFunctions() const
{
    return {nValueOr(QStringLiteral("1A")), nValueOr(QStringLiteral("2A")), nValueOr(QStringLiteral("3A"))};
}

void SensorWindow::vUpdateOutputGroups()
{
    for (const auto& group : FolvarGroups::oOutputGroups(sensor().type(), m_nDeviceVersion, oOutputFunctions()))
        vSetPropertyVisible(group.first, group.second);
}

void SensorWindow::vHideUnsupportedGroups()
{
    for (const auto& group : FolvarGroups::oUnsupportedGroups(sensor().type(), m_nDeviceVersion))
        vSetPropertyVisible(group.first, group.second);
}

void SensorWindow::vApplyTypeLimits()
{
    const std::vector<int>& types = sensor().type();
    const FolvarGroups::Limits limits = FolvarGroups::oTypeLimits(types, m_nDeviceVersion);
    for (const char* id : {"1A", "3A", "Intensity"})
        vLimitEnumItems(QLatin1String(id), -1);
    for (const auto& limit : limits)
        vLimitEnumItems(limit.first, limit.second);
    if (FolvarGroups::bLimitsOutputFunctions(types, m_nDeviceVersion))
        vUpdateOutputGroups();
}

void SensorWindow::vLimitEnumItems(const QString& id, int count)
{
    QtProperty* property = poFindSubProperty(poRootProperty(), id.toStdString());
    const Tree* node = poPropertyNode(id);
    if (!property || !node || property->propertyManager() != poEnumManager())
        return;
    QStringList names = oEnumeratorNames(*node);
    if (names.isEmpty())
        return;
    if (count >= 0)
        names = names.mid(0, count);
    // New names start the choice at its first item: an item still offered is kept. Nothing of
    // this is an edit.
    QtEnumPropertyManager* manager = poEnumManager();
    const int value = manager->value(property);
    TreeHandlingGuard quiet(this);
    manager->setEnumNames(property, names);
    if (value >= 0 && value < names.size())
        manager->setValue(property, value);
}

const SensorWindowBase::Tree* SensorWindow::poPropertyNode(const QString& id) const
{
    const auto found = m_oPropertyNodes.constFind(id);
    return found == m_oPropertyNodes.constEnd() ? nullptr : &found.value();
}

void SensorWindow::vCollectPropertyNodes(const Tree* node, const QString& tag)
{
    if (!node) {
        node = poTreeGuiNodes();
        if (!node)
            return;
    }
    if (tag == QLatin1String("property")) {
        const QString id = QString::fromStdString(node->get<std::string>("id", std::string()));
        if (!id.isEmpty() && !m_oPropertyNodes.contains(id))
            m_oPropertyNodes.insert(id, *node);
    }
    for (const auto& child : *node)
        vCollectPropertyNodes(&child.second, QString::fromStdString(child.first));
}

void SensorWindow::vSetAnalogCaptions(int mode)
{
    eNameAnalogSpan(QStringLiteral("analog0V"), QStringLiteral("analog10V"), mode);
}

void SensorWindow::vEnumChanged(QtProperty* property, int value)
{
    // The tree being built or translated again: the window puts everything right afterwards.
    if (isLoading() || !property)
        return;
    const QString id = property->propertyId();
    static const QRegularExpression outputFunction(QStringLiteral("^([1-3])A$"));
    if (outputFunction.match(id).hasMatch())
        vUpdateOutputGroups();
    else if (id == QLatin1String("analogOutputMode"))
        vSetAnalogCaptions(value);
}

// ---------------------------------------------------------------------------------------------
// Settings files

bool SensorWindow::bOpenSettings(QString fileName)
{
    if (fileName.isEmpty()) {
        fileName = Utils::Prompt::getOpenFileName(this, QString(), QString(),
                                                  SecondBuildSerialWindow::tr("Sensor Settings (*.wts)"));
        if (fileName.isEmpty())
            return false;
    }
    if (bConnected()
        && Utils::Prompt::information(this, SecondBuildSerialWindow::tr("Open Settings"),
                                      SecondBuildSerialWindow::tr("Loaded settings will override the current project !"),
                                      QMessageBox::Ok | QMessageBox::Cancel)
               != QMessageBox::Ok)
        return false;
    SettingsFile file;
    if (file.eOpen(this, fileName, QLatin1String(pcVarnholtKalvioPluginName()), QString::fromStdString(sensor().name()))
        != SettingsFile::LoadResult::Loaded)
        return false;
    const QString chartElement = QStringLiteral("chartdata");
    const bool complete = file.bComplete({chartElement});
    if (!complete && bConnected()) {
        // A file that loads only in part changes nothing: the tree keeps what the sensor holds.
        Utils::Prompt::warning(this, SecondBuildSerialWindow::tr("Open Settings"),
                               tr("The selected settings are incomplete; nothing was written to the sensor."),
                               QMessageBox::Ok);
        return false;
    }
    // Edits still waiting for the send delay would overwrite the loaded values.
    poSendDelayTimer()->stop();
    oTakePendingChanges();
    {
        TreeHandlingGuard quiet(this);
        if (file.bHasPropertyTreeData()) {
            PropertyTreeText text;
            text.vParse(file.propertyTreeData());
            vApplyTreeValues(text);
            vUpdateOutputGroups();
        }
        if (file.bHasChartData(chartElement) && m_poLiveChart) {
            vClearChart();
            bChartFromText(file.chartData(chartElement).toStdString());
            if (auto* bar = findChild<QToolBar*>(QStringLiteral("chartToolbar")))
                bar->setEnabled(true);
        }
        // The loaded teach selections decide which window rows the tree shows.
        vUpdateWindowItemsVisibility();
    }
    if (!complete || !bConnected())
        return complete;
    auto* liveData = findChild<QAction*>(QStringLiteral("actionEnable_live_data"));
    const bool live = liveData && liveData->isChecked();
    if (liveData)
        liveData->setChecked(false);
    QPointer<SensorWindow> self(this);
    const bool written = bWriteAll();
    if (!self)
        return false;
    vUpdateOutputGroups();
    if (liveData && bConnected())
        liveData->setChecked(live);
    return written;
}

} // namespace Core
} // namespace CorvelSensorPlugin
