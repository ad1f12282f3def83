#include "plugins/framework/settingsfile/SettingsFile.h"

#include "utils/platform/ProcessMemory.h"
#include "utils/platform/Prompt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <tinyxml2.h>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const char* const cDeclaration = "xml version=\"1.0\" encoding=\"utf-8\"";
const char* const cRoot = "root";
const char* const cPluginId = "pluginid";
const char* const cSensorId = "sensorid";
const char* const cPluginSettings = "pluginsettings";
const char* const cPropertyTreeData = "propertytreedata";
const char* const cData = "data";
const char* const cKey = "id";
const char* const cProperty = "property";
const char* const cValue = "value";

QString fromUtf8(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

int nIndexOf(const QVector<QPair<QString, QString>>& pairs, const QString& name)
{
    for (int i = 0; i < pairs.size(); ++i) {
        if (pairs.at(i).first == name)
            return i;
    }
    return -1;
}

QString valueOf(const QVector<QPair<QString, QString>>& pairs, const QString& name)
{
    const int index = nIndexOf(pairs, name);
    return index < 0 ? QString() : pairs.at(index).second;
}

void vSetPair(QVector<QPair<QString, QString>>& pairs, const QString& name, const QString& value)
{
    const int index = nIndexOf(pairs, name);
    if (index < 0)
        pairs.append(qMakePair(name, value));
    else
        pairs[index].second = value;
}

// From this size on, a file read leaves more freed memory behind than is worth keeping.
const qint64 kLargeFileBytes = 1024 * 1024;

} // namespace

SettingsFile::SettingsFile() = default;

SettingsFile::~SettingsFile()
{
    if (m_nReadBytes < kLargeFileBytes)
        return;
    // What the file holds goes first (its members would go only after this body).
    *this = SettingsFile();
    Utils::Platform::ProcessMemory::vReturnFreeMemory();
}

SettingsFile::SettingsFile(const QString& pluginId, const QString& sensorId)
{
    vSetRootAttribute(QLatin1String(cPluginId), pluginId);
    vSetRootAttribute(QLatin1String(cSensorId), sensorId);
}

void SettingsFile::vClear()
{
    m_oRootAttributes.clear();
    m_bPluginSettings = false;
    m_bPropertyTreeData = false;
    m_oPropertyTreeData.clear();
    m_bPropertyElements = false;
    m_oPropertyElements.clear();
    m_oCharts.clear();
    m_oKeyed.clear();
    m_oChartAttributes.clear();
}

QString SettingsFile::pluginId() const
{
    return rootAttribute(QLatin1String(cPluginId));
}

QString SettingsFile::sensorId() const
{
    return rootAttribute(QLatin1String(cSensorId));
}

void SettingsFile::vSetRootAttribute(const QString& name, const QString& value)
{
    if (!name.isEmpty())
        vSetPair(m_oRootAttributes, name, value);
}

bool SettingsFile::bHasRootAttribute(const QString& name) const
{
    return nIndexOf(m_oRootAttributes, name) >= 0;
}

QString SettingsFile::rootAttribute(const QString& name) const
{
    return valueOf(m_oRootAttributes, name);
}

bool SettingsFile::bIsFor(const QString& pluginId, const QString& sensorId) const
{
    return bHasRootAttribute(QLatin1String(cPluginId)) && bHasRootAttribute(QLatin1String(cSensorId))
           && this->pluginId() == pluginId && this->sensorId() == sensorId;
}

void SettingsFile::vSetPropertyTreeData(const QString& data)
{
    m_bPluginSettings = true;
    m_bPropertyTreeData = true;
    m_oPropertyTreeData = data;
}

void SettingsFile::vSetPropertyElements(const QVector<QPair<QString, QString>>& entries)
{
    vSetPropertyTreeData(QString());
    m_bPropertyElements = true;
    m_oPropertyElements = entries;
}

void SettingsFile::vSetChartData(const QString& elementName, const QString& data)
{
    if (elementName.isEmpty() || elementName == QLatin1String(cPropertyTreeData))
        return;
    m_bPluginSettings = true;
    vSetPair(m_oCharts, elementName, data);
}

bool SettingsFile::bHasChartData(const QString& elementName) const
{
    return nIndexOf(m_oCharts, elementName) >= 0;
}

QString SettingsFile::chartData(const QString& elementName) const
{
    return valueOf(m_oCharts, elementName);
}

void SettingsFile::vSetChartAttributes(const QString& elementName, const QVector<QPair<QString, QString>>& attributes)
{
    if (elementName.isEmpty() || elementName == QLatin1String(cPropertyTreeData))
        return;
    if (!bHasChartData(elementName))
        vSetChartData(elementName, QString());
    for (auto& element : m_oChartAttributes) {
        if (element.first == elementName) {
            element.second = attributes;
            return;
        }
    }
    m_oChartAttributes.append(qMakePair(elementName, attributes));
}

QVector<QPair<QString, QString>> SettingsFile::chartAttributes(const QString& elementName) const
{
    for (const auto& element : m_oChartAttributes) {
        if (element.first == elementName)
            return element.second;
    }
    return {};
}

QStringList SettingsFile::chartNames() const
{
    QStringList names;
    for (const auto& chart : m_oCharts)
        names.append(chart.first);
    return names;
}

void SettingsFile::vAddKeyedData(const QString& elementName, const QString& key, const QString& data)
{
    if (elementName.isEmpty() || elementName == QLatin1String(cPropertyTreeData))
        return;
    m_bPluginSettings = true;
    m_oKeyed.append(KeyedData{elementName, key, data});
}

QVector<QPair<QString, QString>> SettingsFile::keyedData(const QString& elementName) const
{
    QVector<QPair<QString, QString>> pairs;
    for (const KeyedData& keyed : m_oKeyed) {
        if (keyed.oElement == elementName)
            pairs.append(qMakePair(keyed.oKey, keyed.oData));
    }
    return pairs;
}

bool SettingsFile::bComplete(const QStringList& chartElementNames) const
{
    if (!m_bPluginSettings || !m_bPropertyTreeData)
        return false;
    for (const QString& name : chartElementNames) {
        if (!bHasChartData(name))
            return false;
    }
    return true;
}

QByteArray SettingsFile::toXml() const
{
    tinyxml2::XMLDocument document;
    document.InsertEndChild(document.NewDeclaration(cDeclaration));
    tinyxml2::XMLElement* root = document.NewElement(cRoot);
    document.InsertEndChild(root);
    // The identifying attributes come first: the program finds them by searching the text.
    root->SetAttribute(cPluginId, pluginId().toUtf8().constData());
    root->SetAttribute(cSensorId, sensorId().toUtf8().constData());
    for (const auto& attribute : m_oRootAttributes) {
        if (attribute.first != QLatin1String(cPluginId) && attribute.first != QLatin1String(cSensorId))
            root->SetAttribute(attribute.first.toUtf8().constData(), attribute.second.toUtf8().constData());
    }
    if (m_bPluginSettings) {
        tinyxml2::XMLElement* settings = root->InsertNewChildElement(cPluginSettings);
        if (m_bPropertyTreeData) {
            tinyxml2::XMLElement* tree = settings->InsertNewChildElement(cPropertyTreeData);
            if (!m_bPropertyElements)
                tree->SetAttribute(cData, m_oPropertyTreeData.toUtf8().constData());
            for (const auto& entry : m_oPropertyElements) {
                tinyxml2::XMLElement* property = tree->InsertNewChildElement(cProperty);
                property->SetAttribute(cKey, entry.first.toUtf8().constData());
                property->SetAttribute(cValue, entry.second.toUtf8().constData());
            }
        }
        for (const auto& chart : m_oCharts) {
            tinyxml2::XMLElement* element = settings->InsertNewChildElement(chart.first.toUtf8().constData());
            const QVector<QPair<QString, QString>> attributes = chartAttributes(chart.first);
            if (attributes.isEmpty())
                element->SetAttribute(cData, chart.second.toUtf8().constData());
            for (const auto& attribute : attributes)
                element->SetAttribute(attribute.first.toUtf8().constData(), attribute.second.toUtf8().constData());
        }
        for (const KeyedData& keyed : m_oKeyed) {
            tinyxml2::XMLElement* element = settings->InsertNewChildElement(keyed.oElement.toUtf8().constData());
            element->SetAttribute(cKey, keyed.oKey.toUtf8().constData());
            element->SetAttribute(cData, keyed.oData.toUtf8().constData());
        }
    }
    tinyxml2::XMLPrinter printer(nullptr, false);
    document.Print(&printer);
    // The printer writes a carriage return inside a value as it stands, and a reader takes a raw
    // one for a line end: as a character reference it reads back as itself. The printer's own
    // line ends are line feeds, so every carriage return here is a value's.
    return QByteArray(printer.CStr(), printer.CStrSize() - 1).replace('\r', "&#13;");
}

bool SettingsFile::bWrite(const QString& fileName)
{
    m_oErrorString.clear();
    const QByteArray xml = toXml();
    QSaveFile file(fileName);
    // A short write (a full disk, a file size limit) leaves the file without an error of its
    // own: the system's reason is taken from errno right after the failing step.
    errno = 0;
    bool done = file.open(QIODevice::WriteOnly);
    if (done)
        done = file.write(xml) == xml.size();
    if (done)
        done = file.commit();
    if (done)
        return true;
    const int systemError = errno;
    m_oErrorString = file.error() != QFileDevice::NoError || systemError == 0 ? file.errorString()
                                                                               : qt_error_string(systemError);
    file.cancelWriting();
    return false;
}

bool SettingsFile::bSave(QWidget* parent, const QString& fileName)
{
    if (bWrite(fileName))
        return true;
    Utils::Prompt::warning(parent, tr("Save As..."),
                           tr("The settings could not be saved to %1:\n%2")
                               .arg(QDir::toNativeSeparators(fileName), m_oErrorString));
    return false;
}

SettingsFile::LoadResult SettingsFile::eRead(const QString& fileName)
{
    vClear();
    m_oErrorString.clear();
    QFile file(fileName);
    if (fileName.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        m_oErrorString = file.errorString();
        return LoadResult::Unreadable;
    }
    const QByteArray xml = file.readAll();
    m_nReadBytes = qMax(m_nReadBytes, qint64(xml.size()));
    if (file.error() != QFileDevice::NoError) {
        m_oErrorString = file.errorString();
        return LoadResult::Unreadable;
    }
    const LoadResult result = eParse(xml);
    if (result != LoadResult::Loaded)
        vClear();
    return result;
}

SettingsFile::LoadResult SettingsFile::eParse(const QByteArray& xml)
{
    // The file is read by Qt and parsed from memory, so its path never passes through the library.
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    if (document.Parse(xml.constData(), size_t(xml.size())) != tinyxml2::XML_SUCCESS) {
        m_oErrorString = fromUtf8(document.ErrorStr());
        return LoadResult::Malformed;
    }
    const tinyxml2::XMLElement* root = document.FirstChildElement(cRoot);
    if (!root)
        return LoadResult::NoRoot;
    for (const tinyxml2::XMLAttribute* attribute = root->FirstAttribute(); attribute; attribute = attribute->Next())
        vSetPair(m_oRootAttributes, fromUtf8(attribute->Name()), fromUtf8(attribute->Value()));

    const tinyxml2::XMLElement* settings = root->FirstChildElement(cPluginSettings);
    if (!settings)
        return LoadResult::Loaded;
    m_bPluginSettings = true;
    for (const tinyxml2::XMLElement* element = settings->FirstChildElement(); element;
         element = element->NextSiblingElement()) {
        const QString name = fromUtf8(element->Name());
        const QString data = fromUtf8(element->Attribute(cData));
        if (element->Attribute(cKey) && name != QLatin1String(cPropertyTreeData)) {
            m_oKeyed.append(KeyedData{name, fromUtf8(element->Attribute(cKey)), data});
        } else if (name == QLatin1String(cPropertyTreeData)) {
            if (!m_bPropertyTreeData) {
                m_bPropertyTreeData = true;
                m_oPropertyTreeData = data;
                for (const tinyxml2::XMLElement* property = element->FirstChildElement(); property;
                     property = property->NextSiblingElement())
                    m_oPropertyElements.append(qMakePair(fromUtf8(property->Attribute(cKey)), fromUtf8(property->Attribute(cValue))));
            }
        } else if (!bHasChartData(name)) {
            m_oCharts.append(qMakePair(name, data));
            QVector<QPair<QString, QString>> attributes;
            for (const tinyxml2::XMLAttribute* attribute = element->FirstAttribute(); attribute; attribute = attribute->Next())
                attributes.append(qMakePair(fromUtf8(attribute->Name()), fromUtf8(attribute->Value())));
            m_oChartAttributes.append(qMakePair(name, attributes));
        }
    }
    return LoadResult::Loaded;
}

SettingsFile::LoadResult SettingsFile::eOpen(QWidget* parent, const QString& fileName, const QString& pluginId,
                                             const QString& sensorId)
{
    const LoadResult result = eRead(fileName);
    if (result != LoadResult::Loaded) {
        vReportCorrupted(parent);
        return result;
    }
    if (!bIsFor(pluginId, sensorId)) {
        vClear();
        vReportWrongSensor(parent);
        return LoadResult::WrongSensor;
    }
    return result;
}

void SettingsFile::vReportCorrupted(QWidget* parent, bool asWarning)
{
    Utils::Prompt::message(parent, asWarning ? QMessageBox::Warning : QMessageBox::Critical, tr("Opening settings..."), tr("The selected settings are corupted"));
}

void SettingsFile::vReportWrongSensor(QWidget* parent)
{
    Utils::Prompt::critical(parent, tr("Opening settings..."), tr("The selected settings are not for the current sensor"));
}

QString SettingsFile::defaultFileName(const QString& sensorName, const QDate& date)
{
    QString name = sensorName;
    name.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    return name + date.toString(QStringLiteral("-settings-dd-MM-yyyy.wts"));
}

} // namespace Core
} // namespace CorvelSensorPlugin
