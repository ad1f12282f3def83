#include "plugins/framework/SensorCatalogue.h"

#include "morlix/XmlNesting.h"
#include "plugins/framework/PluginExports.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <boost/property_tree/xml_parser.hpp>
#include <algorithm>
#include <fstream>
#include <sstream>

namespace pt = boost::property_tree;
namespace rx = boost::property_tree::detail::rapidxml;

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// Writes one entry's sub-tree as XML text (no indentation).
std::stringstream entryStream(const pt::ptree& entry)
{
    std::stringstream stream;
    pt::write_xml(stream, entry);
    return stream;
}

// How catalogue documents are read: texts trimmed, comments dropped.
constexpr int kDocumentFlags = pt::xml_parser::trim_whitespace | pt::xml_parser::no_comments;

// The whole text of a document; false when the file cannot be read or nests too deeply (said).
bool readDocumentText(const QString& path, std::stringstream& text)
{
    std::ifstream file(QFile::encodeName(path).constData(), std::ios::in | std::ios::binary);
    if (!file)
        return false;
    text << file.rdbuf();
    if (!Morlix::XmlNesting::bWithinLimit(text.str())) {
        qWarning().noquote() << QString::fromStdString(Morlix::XmlNesting::oRefusal(QFile::encodeName(path).toStdString()));
        return false;
    }
    return true;
}

std::string nodeName(const rx::xml_base<char>* node)
{
    return std::string(node->name(), node->name_size());
}

// The text a tree read of the whole document gives the element: its text pieces in a row.
std::string elementText(rx::xml_node<char>* element)
{
    pt::ptree holder;
    pt::xml_parser::read_xml_node(element, holder, kDocumentFlags);
    return holder.front().second.data();
}

// One catalogue entry as a tree of the child elements the model record reads, the rest left out.
pt::ptree recordFields(rx::xml_node<char>* entry)
{
    pt::ptree fields;
    for (rx::xml_node<char>* child = entry->first_node(); child; child = child->next_sibling()) {
        if (child->type() == rx::node_element && Morlix::SensorBasic::isRecordField(nodeName(child)))
            pt::xml_parser::read_xml_node(child, fields, kDocumentFlags);
    }
    return fields;
}

bool readCatalogue(const QString& path, const std::string& pluginName, pt::ptree& tree)
{
    if (!bReadXmlDocument(path, tree))
        return false;
    const auto id = tree.get_optional<std::string>("document.documentId");
    return id && *id == pluginName;
}

} // namespace

QString oProgramFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString oCataloguePath()
{
    return oProgramFolder() + QLatin1Char('/') + QString::fromUtf8(pcVarnholtKalvioPluginName()) + QStringLiteral(".xml");
}

bool bReadXmlDocument(const QString& path, pt::ptree& tree)
{
    tree.clear();
    std::stringstream text;
    if (!readDocumentText(path, text))
        return false;
    try {
        pt::read_xml(text, tree, kDocumentFlags);
        return true;
    } catch (const std::exception& error) {
        qDebug() << "XML document" << path << "not read:" << error.what();
        tree.clear();
        return false;
    }
}

std::string oText(const pt::ptree& tree, const std::string& path)
{
    const auto value = tree.get_optional<std::string>(path);
    return value ? *value : std::string();
}

int nInteger(const pt::ptree& tree, const std::string& path)
{
    const std::string text = oText(tree, path);
    bool ok = false;
    const int value = QString::fromStdString(text).trimmed().toInt(&ok);
    return ok ? value : 0;
}

double dNumber(const pt::ptree& tree, const std::string& path)
{
    const std::string text = oText(tree, path);
    bool ok = false;
    const double value = QString::fromStdString(text).trimmed().toDouble(&ok);
    return ok ? value : 0.0;
}

Sensor oReadSensorFrom(const QString& path, const std::string& pluginName, const std::string& name)
{
    try {
        pt::ptree tree;
        if (!readCatalogue(path, pluginName, tree))
            return Sensor();
        const auto list = tree.get_child_optional("document.sensorList");
        if (!list)
            return Sensor();
        for (const auto& child : *list) {
            const auto entryName = child.second.get_optional<std::string>("name");
            if (!entryName)
                return Sensor();
            if (*entryName == name) {
                std::stringstream stream = entryStream(child.second);
                Sensor sensor;
                sensor.fromXMLStream(stream);
                return sensor;
            }
        }
    } catch (const std::exception& error) {
        qDebug() << "Catalogue" << path << "not read:" << error.what();
    }
    return Sensor();
}

// The model list needs the document's name and its entries' record fields only: the document is
// parsed as a whole as bReadXmlDocument does (the same texts, the same documents refused), but only
// those parts are copied out of the parse, and each entry goes to its record as a tree.
std::list<Morlix::SensorBasic> oReadSensorListFrom(const QString& path, const std::string& pluginName)
{
    std::list<Morlix::SensorBasic> sensors;
    std::stringstream stream;
    if (!readDocumentText(path, stream))
        return sensors;
    std::string text = stream.str();
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    try {
        rx::xml_document<char> document;
        try {
            document.parse<rx::parse_normalize_whitespace | rx::parse_trim_whitespace>(buffer.data());
        } catch (const rx::parse_error& error) {
            const long line = long(std::count(buffer.data(), error.where<char>(), '\n') + 1);
            qDebug() << "XML document" << path
                     << "not read:" << pt::xml_parser::xml_parser_error(error.what(), std::string(), line).what();
            return sensors;
        }
        rx::xml_node<char>* root = document.first_node("document");
        rx::xml_node<char>* id = root ? root->first_node("documentId") : nullptr;
        if (!id || elementText(id) != pluginName)
            return sensors;
        rx::xml_node<char>* list = root->first_node("sensorList");
        if (!list)
            return sensors;
        auto add = [&sensors](const pt::ptree& entry) {
            Morlix::SensorBasic sensor;
            if (sensor.fromTree(entry))
                sensors.push_back(sensor);
        };
        // The list's attributes, when it has any, come first as one more entry, as in the tree.
        if (list->first_attribute()) {
            pt::ptree attributes;
            for (rx::xml_attribute<char>* attribute = list->first_attribute(); attribute;
                 attribute = attribute->next_attribute())
                attributes.push_back({nodeName(attribute), pt::ptree(std::string(attribute->value(), attribute->value_size()))});
            add(attributes);
        }
        for (rx::xml_node<char>* entry = list->first_node(); entry; entry = entry->next_sibling()) {
            if (entry->type() == rx::node_element)
                add(recordFields(entry));
        }
    } catch (const std::exception& error) {
        qDebug() << "Catalogue" << path << "not read:" << error.what();
        sensors.clear();
    }
    return sensors;
}

Sensor oReadSensor(const std::string& name)
{
    return oReadSensorFrom(oCataloguePath(), pcVarnholtKalvioPluginName(), name);
}

std::list<Morlix::SensorBasic> oReadSensorList()
{
    return oReadSensorListFrom(oCataloguePath(), pcVarnholtKalvioPluginName());
}

} // namespace Core
} // namespace CorvelSensorPlugin
