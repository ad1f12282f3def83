#include "plugins/framework-alt/settingsfile/SecondBuildSettingsFile.h"

#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowBase.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/settingsfile/PropertyTreeText.h"
#include "plugins/framework/settingsfile/SettingsFile.h"
#include "utils/platform/Prompt.h"

#include "propertybrowser/QtProperty.h"

#include <QRegularExpression>

#include <algorithm>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const char kType[] = "type";
const char kTemplate[] = "template";
const char kVisibility[] = "visibility";
const char kTemplatesFolder[] = "/templates/";

} // namespace

QString SecondBuildSettingsFile::oParameterText(const SensorWindowBase* window, const LeftOut& leftOut)
{
    const PropertyAccess tree(window);
    PropertyTreeText text;
    // A carried id follows the decision on the enumeration or integer examined before it.
    bool previousLeftOut = false;
    for (QtProperty* property : window->oCollectSubProperties(window->data()->poRootProperty)) {
        const QString id = property->propertyId();
        switch (tree.eKind(property)) {
        case PropertyAccess::Kind::Enum:
        case PropertyAccess::Kind::Int: {
            const bool out = (leftOut.fById && leftOut.fById(id)) || (previousLeftOut && leftOut.oCarriedIds.contains(id));
            previousLeftOut = out;
            if (!out)
                text.vAddInt(id, tree.nValue(property));
            break;
        }
        case PropertyAccess::Kind::Bool:
            text.vAddBool(id, tree.oValue(property).toBool());
            break;
        case PropertyAccess::Kind::Double:
            text.vAddDouble(id, tree.oValue(property).toDouble());
            break;
        default:
            break;
        }
    }
    return text.text();
}

QString SecondBuildSettingsFile::askSaveFileName(QWidget* parent, const QString& sensorName)
{
    return Utils::Prompt::getSaveFileName(parent, tr("Save As..."), SettingsFile::defaultFileName(sensorName),
                                          QStringLiteral("*.wts"));
}

QString SecondBuildSettingsFile::templatesFolder()
{
    return oProgramFolder() + QLatin1String(kTemplatesFolder);
}

QString SecondBuildSettingsFile::askOpenFileName(QWidget* parent)
{
    return Utils::Prompt::getOpenFileName(parent, QString(), templatesFolder(), tr("Sensor Settings (*.wts)"));
}

bool SecondBuildSettingsFile::bElementName(const QString& id)
{
    static const QRegularExpression name(QStringLiteral("^[A-Za-z_][A-Za-z0-9_.-]*$"));
    return name.match(id).hasMatch() && !id.startsWith(QLatin1String("xml"), Qt::CaseInsensitive);
}

bool SecondBuildSettingsFile::bSave(QWidget* parent, const QString& fileName, const QString& pluginId,
                                    const QString& sensorId, const QString& parameterText, int deviceType,
                                    const QMap<QString, int>& visibility)
{
    SettingsFile file(pluginId, sensorId);
    file.vSetPropertyTreeData(parameterText);
    file.vSetChartData(QLatin1String(kType), QString::number(deviceType));
    file.vSetChartData(QLatin1String(kTemplate), QStringLiteral("0"));
    for (auto it = visibility.constBegin(); it != visibility.constEnd(); ++it) {
        if (bElementName(it.key()) && it.key() != QLatin1String(kType) && it.key() != QLatin1String(kTemplate))
            file.vSetChartData(it.key(), QString::number(it.value()));
        else
            file.vAddKeyedData(QLatin1String(kVisibility), it.key(), QString::number(it.value()));
    }
    return file.bSave(parent, fileName);
}

bool SecondBuildSettingsFile::bRead(QWidget* parent, const QString& fileName, const QString& pluginId,
                                    const QString& sensorId, const QMap<QString, int>& visibility, Content* content)
{
    *content = Content();
    SettingsFile file;
    if (file.eOpen(parent, fileName, pluginId, sensorId) != SettingsFile::LoadResult::Loaded)
        return false;
    content->bPluginSettings = file.bHasPluginSettings();
    content->bParameterText = file.bHasPropertyTreeData();
    content->oParameterText = file.propertyTreeData();
    content->bType = file.bHasChartData(QLatin1String(kType));
    content->nType = PropertyTreeText::nToInt(file.chartData(QLatin1String(kType)));
    content->nTemplate = PropertyTreeText::nToInt(file.chartData(QLatin1String(kTemplate)));
    QMap<QString, QString> keyed;
    for (const auto& pair : file.keyedData(QLatin1String(kVisibility)))
        keyed.insert(pair.first, pair.second);
    for (auto it = visibility.constBegin(); it != visibility.constEnd(); ++it) {
        if (bElementName(it.key()) && file.bHasChartData(it.key()))
            content->oVisibility.insert(it.key(), PropertyTreeText::nToInt(file.chartData(it.key())));
        else if (keyed.contains(it.key()))
            content->oVisibility.insert(it.key(), PropertyTreeText::nToInt(keyed.value(it.key())));
    }
    return true;
}

void SecondBuildSettingsFile::vApply(SensorWindowBase* window, const QString& parameterText,
                                     const std::function<void(QtProperty*, int)>& enumerationSet)
{
    // A piece without "=" names no value: it is skipped, not read as its whole text set to 0.
    QStringList pieces = parameterText.split(QLatin1Char(';'));
    pieces.erase(std::remove_if(pieces.begin(), pieces.end(),
                                [](const QString& piece) { return !piece.contains(QLatin1Char('=')); }),
                 pieces.end());
    PropertyTreeText text;
    text.vParse(pieces.join(QLatin1Char(';')));
    const PropertyAccess tree(window);
    for (const PropertyTreeText::Entry& entry : text.entries()) {
        QtProperty* property = window->poFindSubProperty(window->data()->poRootProperty, entry.id.toLatin1().toStdString());
        if (!property)
            continue;
        switch (tree.eKind(property)) {
        case PropertyAccess::Kind::Enum:
            window->vSetPropertyValueQuietly(property, entry.nValue());
            if (enumerationSet)
                enumerationSet(property, entry.nValue());
            break;
        case PropertyAccess::Kind::Bool:
            window->vSetPropertyValueQuietly(property, entry.bValue());
            break;
        case PropertyAccess::Kind::Int:
            window->vSetPropertyValueQuietly(property, entry.nValue());
            break;
        case PropertyAccess::Kind::Double:
            window->vSetPropertyValueQuietly(property, entry.dValue());
            break;
        case PropertyAccess::Kind::Text:
            window->vSetPropertyValueQuietly(property, QStringLiteral("-"));
            break;
        default:
            break;
        }
    }
}

} // namespace Core
} // namespace CorvelSensorPlugin
