#include "FennoSettingsFile.h"

#include <QFile>
#include <QSaveFile>

#include <tinyxml2.h>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// Per component (1 to 8): the names' middle part of the lower and of the upper bound, and whether
// they start with "Out" or "OUT".
struct Names
{
    const char* lower;
    const char* upper;
    const char* head;
};

const Names kNames[] = {{"HUE_LOWER", "HUE_UPPER", "Out"},
                        {"HUE_GREEN_LOWER", "HUE_GREEN_UPPERR", "OUT"},
                        {"HUE_BLUE_LOWER", "HUE_BLUE_UPPER", "OUT"},
                        {"SAT_LOWER", "SAT_UPPER", "Out"},
                        {"LIGHT_LOWER", "LIGHT_UPPER", "Out"},
                        {"RED_LOWER", "RED_UPPER", "Out"},
                        {"GREEN_LOWER", "GREEN_UPPER", "Out"},
                        {"BLUE_LOWER", "BLUE_UPPER", "Out"}};

} // namespace

QString FennoSettingsFile::oThresholdName(int component, bool upper, int output)
{
    if (component < 1 || component > 8 || output < 1 || output > 3)
        return QString();
    const Names& names = kNames[component - 1];
    return QStringLiteral("%1%2_%3").arg(QLatin1String(names.head)).arg(output).arg(QLatin1String(upper ? names.upper : names.lower));
}

bool FennoSettingsFile::bSave(const QString& path, const QString& pluginId, const QString& sensorId, QString* error) const
{
    tinyxml2::XMLDocument document;
    document.InsertEndChild(document.NewDeclaration("xml version=\"1.0\" encoding=\"utf-8\""));
    tinyxml2::XMLElement* root = document.NewElement("root");
    root->SetAttribute("pluginid", pluginId.toUtf8().constData());
    root->SetAttribute("sensorid", sensorId.toUtf8().constData());
    document.InsertEndChild(root);
    tinyxml2::XMLElement* settings = root->InsertNewChildElement("pluginsettings");
    tinyxml2::XMLElement* tree = settings->InsertNewChildElement("propertytreedata");
    for (const auto& entry : oEntries) {
        tinyxml2::XMLElement* property = tree->InsertNewChildElement("property");
        property->SetAttribute("id", entry.first);
        property->SetAttribute("value", entry.second);
    }
    settings->InsertNewChildElement("expertmenu")->SetAttribute("expert", nExpert < 0 ? 0 : nExpert);
    tinyxml2::XMLElement* charts = settings->InsertNewChildElement("chartdata");
    for (auto it = oCharts.constBegin(); it != oCharts.constEnd(); ++it)
        charts->SetAttribute(it.key().toLatin1().constData(), it.value().toUtf8().constData());
    for (const auto& threshold : oThresholds)
        // The C locale's form, whatever the user's locale.
        charts->SetAttribute(threshold.first.toLatin1().constData(), QByteArray::number(threshold.second, 'g', 17).constData());
    tinyxml2::XMLPrinter printer;
    document.Print(&printer);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    file.write(printer.CStr(), qint64(printer.CStrSize() > 0 ? printer.CStrSize() - 1 : 0));
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

FennoSettingsFile::Load FennoSettingsFile::eLoad(const QString& path, const QString& pluginId, const QString& sensorId)
{
    *this = FennoSettingsFile();
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    if (document.LoadFile(QFile::encodeName(path).constData()) != tinyxml2::XML_SUCCESS)
        return Load::Unreadable;
    const tinyxml2::XMLElement* root = document.FirstChildElement("root");
    if (!root)
        return Load::Unreadable;
    const char* plugin = root->Attribute("pluginid");
    const char* sensor = root->Attribute("sensorid");
    if (!plugin || !sensor || QString::fromUtf8(plugin) != pluginId || QString::fromUtf8(sensor) != sensorId)
        return Load::WrongSensor;
    const tinyxml2::XMLElement* settings = root->FirstChildElement("pluginsettings");
    bPluginSettings = settings != nullptr;
    if (!settings)
        return Load::Loaded;
    if (const tinyxml2::XMLElement* tree = settings->FirstChildElement("propertytreedata")) {
        bPropertyTreeData = true;
        for (const tinyxml2::XMLElement* property = tree->FirstChildElement(); property;
             property = property->NextSiblingElement())
            oEntries << qMakePair(property->IntAttribute("id", -1), property->IntAttribute("value", 0));
    }
    if (const tinyxml2::XMLElement* expert = settings->FirstChildElement("expertmenu")) {
        bExpertMenu = true;
        nExpert = expert->IntAttribute("expert", -1);
    }
    if (const tinyxml2::XMLElement* charts = settings->FirstChildElement("chartdata")) {
        bChartData = true;
        for (const char* name : {"data_hsl", "data_rgb", "data_hsl_simple"}) {
            if (const char* text = charts->Attribute(name))
                oCharts.insert(QLatin1String(name), QString::fromUtf8(text));
        }
        for (int component = 1; component <= 8; ++component) {
            for (bool upper : {false, true}) {
                for (int output = 1; output <= 3; ++output) {
                    const QString name = oThresholdName(component, upper, output);
                    if (const char* text = charts->Attribute(name.toLatin1().constData())) {
                        bool ok = false;
                        const double value = QByteArray(text).toDouble(&ok);
                        if (ok)
                            oThresholds << qMakePair(name, value);
                    }
                }
            }
        }
    }
    return Load::Loaded;
}

} // namespace Core
} // namespace CorvelSensorPlugin
