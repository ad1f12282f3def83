#include "plugins/IoLinkBrenafamily/BrenaSettingsFile.h"

#include "plugins/IoLinkBrenafamily/BrenaRules.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/settingsfile/PropertyTreeText.h"
#include "plugins/framework/settingsfile/SettingsEntryCheck.h"
#include "plugins/framework/settingsfile/SettingsFileFilter.h"
#include "propertybrowser/QtProperty.h"

namespace CorvelSensorPlugin {
namespace Core {

BrenaSettingsFile::BrenaSettingsFile(const SensorWindowBase* window, const QList<QtProperty*>& properties,
                                     int modelNumber)
    : m_poWindow(window)
    , m_oProperties(properties)
    , m_nModelNumber(modelNumber)
{
}

bool BrenaSettingsFile::bSaved(QtProperty* property) const
{
    const QString id = property->propertyId();
    if (PropertyAccess(m_poWindow).eKind(property) == PropertyAccess::Kind::Text && SettingsFileFilter::bSensorText(id))
        return false;
    if (m_nModelNumber > BrenaRules::ModelSimpleMaximum)
        return true;
    return PropertyAccess(m_poWindow).eKind(property) == PropertyAccess::Kind::Enum
        && (id == QLatin1String("Wiederanlaufsperre") || id == QLatin1String("Strahlcodierung"));
}

QString BrenaSettingsFile::propertyTreeText() const
{
    PropertyTreeText text;
    const PropertyAccess access(m_poWindow);
    for (QtProperty* property : m_oProperties) {
        if (!bSaved(property))
            continue;
        const QString id = property->propertyId();
        const QVariant value = access.oValue(property);
        switch (access.eKind(property)) {
        case PropertyAccess::Kind::Enum:
        case PropertyAccess::Kind::Int:
            text.vAddInt(id, value.toInt());
            break;
        case PropertyAccess::Kind::Bool:
            text.vAddBool(id, value.toBool());
            break;
        case PropertyAccess::Kind::Double:
            text.vAddDouble(id, value.toDouble());
            break;
        case PropertyAccess::Kind::Text:
            // No list of selectable texts is kept: the entry says "none of them".
            text.vAddInt(id, -1);
            break;
        default:
            break;
        }
    }
    return text.text();
}

SettingsFile BrenaSettingsFile::oDocument(const QString& sensorName) const
{
    SettingsFile file(pluginId(), sensorName);
    file.vSetPropertyTreeData(propertyTreeText());
    file.vSetChartData(chartElement(), QString::number(m_nModelNumber));
    return file;
}

BrenaSettingsFile::Opened BrenaSettingsFile::eOpen(QWidget* parent, const QString& fileName,
                                                   const QString& sensorName)
{
    m_oValues.clear();
    SettingsFile file;
    if (file.eOpen(parent, fileName, pluginId(), sensorName) != SettingsFile::LoadResult::Loaded)
        return Opened::Refused;
    if (!file.bHasPluginSettings())
        return Opened::Incomplete;
    if (file.bHasChartData(chartElement())
        && PropertyTreeText::nToInt(file.chartData(chartElement())) != m_nModelNumber) {
        SettingsFile::vReportCorrupted(parent, true);
        return Opened::Refused;
    }
    if (!file.bHasPropertyTreeData())
        return Opened::Incomplete;
    PropertyTreeText text;
    text.vParse(file.propertyTreeData());
    const PropertyAccess access(m_poWindow);
    SettingsEntryCheck check(m_poWindow);
    for (const PropertyTreeText::Entry& entry : text.entries()) {
        QtProperty* property = access.poProperty(entry.id);
        // Texts are not taken back.
        if (!property || access.eKind(property) == PropertyAccess::Kind::Text)
            continue;
        // Read back as written: a value saved is a value opened.
        const QVariant value = check.oValue(property, entry.value);
        if (value.isValid())
            m_oValues.append({property, value});
    }
    if (check.bRefused()) {
        m_oValues.clear();
        check.vReport(parent, true);
        return Opened::Partial;
    }
    return Opened::Taken;
}

} // namespace Core
} // namespace CorvelSensorPlugin
