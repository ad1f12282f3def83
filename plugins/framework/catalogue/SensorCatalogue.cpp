#include "plugins/framework/catalogue/SensorCatalogue.h"

#include "morlix/SensorBasic.h"
#include "morlix/XmlNesting.h"
#include "plugins/framework/catalogue/CatalogueParseMemory.h"
#include "plugins/framework/catalogue/PluginName.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <boost/property_tree/xml_parser.hpp>
#include <algorithm>
#include <sstream>
#include <vector>

namespace pt = boost::property_tree;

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

// The text of a document whose nesting stays within the limit; false when it cannot be read or
// nests deeper (the refusal is logged).
bool readDocumentText(const QString& path, std::string* text)
{
    // Read in one piece (a catalogue is read at every start), straight into the text: no second
    // copy of the document is made and freed again.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    text->resize(std::size_t(qMax<qint64>(0, size)));
    const qint64 read = size > 0 ? file.read(&(*text)[0], size) : 0;
    if (read < 0)
        return false;
    text->resize(std::size_t(read));
    // Whatever the file holds beyond the size it gave when opened.
    const QByteArray rest = file.readAll();
    text->append(rest.constData(), std::size_t(rest.size()));
    if (!Morlix::XmlNesting::bWithinLimit(*text)) {
        qWarning().noquote() << QString::fromStdString(Morlix::XmlNesting::oRefusal(QFile::encodeName(path).toStdString()));
        return false;
    }
    return true;
}

namespace rx = pt::detail::rapidxml;

// An element's node and its attributes, as the tree reader makes them, without its children.
pt::ptree& elementNode(rx::xml_node<char>* element, pt::ptree& parent)
{
    pt::ptree& node = parent.push_back(std::make_pair(std::string(element->name(), element->name_size()), pt::ptree()))->second;
    if (element->first_attribute()) {
        pt::ptree& attributes = node.push_back(std::make_pair(pt::xml_parser::xmlattr<std::string>(), pt::ptree()))->second;
        for (rx::xml_attribute<char>* attribute = element->first_attribute(); attribute;
             attribute = attribute->next_attribute()) {
            attributes.push_back(std::make_pair(std::string(attribute->name(), attribute->name_size()),
                                                pt::ptree(std::string(attribute->value(), attribute->value_size()))));
        }
    }
    return node;
}

// The sensor list as the tree reader makes it, each entry with only the children the program's
// sensor list reads (Morlix::SensorBasic::bReadsChild).
void readListForTheList(rx::xml_node<char>* list, pt::ptree& parent, int flags)
{
    pt::ptree& listNode = elementNode(list, parent);
    for (rx::xml_node<char>* entry = list->first_node(); entry; entry = entry->next_sibling()) {
        if (entry->type() != rx::node_element) {
            pt::xml_parser::read_xml_node(entry, listNode, flags);
            continue;
        }
        pt::ptree& entryNode = elementNode(entry, listNode);
        for (rx::xml_node<char>* child = entry->first_node(); child; child = child->next_sibling()) {
            if (child->type() != rx::node_element || Morlix::SensorBasic::bReadsChild(child->name(), child->name_size()))
                pt::xml_parser::read_xml_node(child, entryNode, flags);
        }
    }
}

// What of a catalogue's sensor list is made a tree of.
enum class ListEntries { Whole, ForTheList };

// A catalogue's identity and sensor list, as the tree of the whole document holds them
// (document.documentId, document.sensorList): the whole text is parsed and checked as for the
// whole tree, but the rest of the document (its parameter trees, most of a catalogue) is made no
// tree of. What the program reads at its start from every catalogue is just these two, and of
// the list's entries only what the sensor list shows (ListEntries::ForTheList); an entry is read
// whole when the sensor itself is read.
bool readCatalogueHead(const QString& path, pt::ptree& tree, ListEntries entries)
{
    const int flags = pt::xml_parser::trim_whitespace | pt::xml_parser::no_comments;
    tree.clear();
    // The text is kept for the next catalogue this thread reads (the workers read one after the
    // other at start): its room is not given back and taken again for each document.
    thread_local std::string text;
    if (!readDocumentText(path, &text))
        return false;
    // Parsed in place: the text's own terminating zero ends the document.
    char* const buffer = &text[0];
    const auto named = [](const rx::xml_node<char>* node, const char* name) {
        return node->type() == rx::node_element && std::string(node->name(), node->name_size()) == name;
    };
    try {
        rx::xml_document<char> document;
        document.set_allocator(&CatalogueParseMemory::pvAllocate, &CatalogueParseMemory::vFree);
        document.parse<rx::parse_normalize_whitespace | rx::parse_trim_whitespace>(buffer);
        for (rx::xml_node<char>* top = document.first_node(); top; top = top->next_sibling()) {
            if (!named(top, "document"))
                continue;
            pt::ptree& head = tree.push_back(std::make_pair(std::string("document"), pt::ptree()))->second;
            for (rx::xml_node<char>* part = top->first_node(); part; part = part->next_sibling()) {
                if (named(part, "documentId") || (named(part, "sensorList") && entries == ListEntries::Whole))
                    pt::xml_parser::read_xml_node(part, head, flags);
                else if (named(part, "sensorList"))
                    readListForTheList(part, head, flags);
            }
        }
        return true;
    } catch (const std::exception& error) {
        qDebug() << "XML document" << path << "not read:" << error.what();
        tree.clear();
        return false;
    }
}

bool readCatalogue(const QString& path, const std::string& pluginName, pt::ptree& tree,
                   ListEntries entries = ListEntries::Whole)
{
    if (!readCatalogueHead(path, tree, entries))
        return false;
    const auto id = tree.get_optional<std::string>("document.documentId");
    return id && *id == pluginName;
}

} // namespace

QString oProgramFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString oCataloguePath(const QString& pluginName)
{
    // The program folder is resolved once (every plug-in's catalogue is looked up in it at start,
    // on several threads): a resolved path stays the same for the program's run.
    static const QString resolved = QCoreApplication::instance() ? QDir(oProgramFolder()).canonicalPath() : QString();
    if (resolved.isEmpty())
        return oCataloguePathIn(oProgramFolder(), pluginName);
    return resolved + QLatin1Char('/') + pluginName + QStringLiteral(".xml");
}

QString oCataloguePathIn(const QString& folder, const QString& pluginName)
{
    const QString canonical = QDir(folder).canonicalPath();
    return (canonical.isEmpty() ? folder : canonical) + QLatin1Char('/') + pluginName + QStringLiteral(".xml");
}

bool bReadXmlDocument(const QString& path, pt::ptree& tree, bool trimWhiteSpace)
{
    tree.clear();
    std::string document;
    if (!readDocumentText(path, &document))
        return false;
    std::istringstream text(document);
    try {
        pt::read_xml(text, tree, (trimWhiteSpace ? pt::xml_parser::trim_whitespace : 0) | pt::xml_parser::no_comments);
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
    // Most catalogue numbers are a few plain digits: read them without the round trip through
    // QString (the digits are few enough that they cannot overflow).
    if (!text.empty() && text.size() <= 9 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        int value = 0;
        for (char c : text)
            value = value * 10 + (c - '0');
        return value;
    }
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

std::list<Morlix::SensorBasic> oReadSensorListFrom(const QString& path, const std::string& pluginName)
{
    std::list<Morlix::SensorBasic> sensors;
    try {
        pt::ptree tree;
        if (!readCatalogue(path, pluginName, tree, ListEntries::ForTheList))
            return sensors;
        const auto list = tree.get_child_optional("document.sensorList");
        if (!list)
            return sensors;
        // The document's nesting is checked and it is parsed once: each entry is read from its tree.
        for (const auto& child : *list) {
            Morlix::SensorBasic sensor;
            if (sensor.fromTree(child.second))
                sensors.push_back(sensor);
        }
    } catch (const std::exception& error) {
        qDebug() << "Catalogue" << path << "not read:" << error.what();
        sensors.clear();
    }
    return sensors;
}

Sensor oReadSensor(const std::string& name, const QString& pluginName)
{
    return oReadSensorFrom(oCataloguePath(pluginName), pluginName.toStdString(), name);
}

std::list<Morlix::SensorBasic> oReadSensorList(const QString& pluginName)
{
    return oReadSensorListFrom(oCataloguePath(pluginName), pluginName.toStdString());
}

} // namespace Core
} // namespace CorvelSensorPlugin
