#include "morlix/SensorBasic.h"

#include "morlix/Globals.h"
#include "morlix/XmlNesting.h"

#include <QDebug>

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace Morlix {

class SensorBasicPrivate
{
public:
    std::string nameToVisible;
    std::string treeVisible;
    std::string nameSize;
    std::string sorting;
    std::string interface;
    std::string name;
    std::string id;
    std::string led;
    std::string icon;
    std::string category;
    std::string description;
    std::string comPort;
    std::string sensorStatus;
    std::string baudRate;
    std::string customDescription;
    std::string sensorCommInfo;
    std::string isSensorVarnholt;
    QMap<QString, QString> descriptions;
    std::vector<int> type;
    int group = 0;
    qint64 IDD3 = 0;
    std::string language;
    std::vector<int> firmwareVersion;
    std::vector<std::string> productNames;
    std::vector<std::string> treeGui;
};

namespace {
const char* const kUnregister = "Unregister";
const char* const kNotRegistered = "NR";

// Leading decimal integer after leading white space, optionally signed; 0 when there is none.
// False when the number does not fit an int (it is refused, never cut or wrapped).
bool leadingInteger(const std::string& text, int* result)
{
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Accumulated as a negative number, whose range reaches INT_MIN.
    const long long lowest = negative ? std::numeric_limits<int>::min() : -std::numeric_limits<int>::max();
    long long value = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        value = value * 10 - (text[i] - '0');
        if (value < lowest)
            return false;
        ++i;
    }
    *result = int(negative ? value : -value);
    return true;
}

std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    if (text.empty())
        return pieces;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t pos = text.find(separator, start);
        if (pos == std::string::npos) {
            pieces.push_back(text.substr(start));
            break;
        }
        pieces.push_back(text.substr(start, pos - start));
        start = pos + 1;
    }
    return pieces;
}
} // namespace

SensorBasic::SensorBasic()
    : d(new SensorBasicPrivate)
{
    d->language = Globals::getLanguage();
}

SensorBasic::SensorBasic(const SensorBasic& other)
    : d(new SensorBasicPrivate(*other.d))
{
    d->sensorStatus = kUnregister;
    d->sensorCommInfo = kNotRegistered;
}

SensorBasic& SensorBasic::operator=(const SensorBasic& other)
{
    if (this != &other) {
        *d = *other.d;
        d->sensorStatus = kUnregister;
        d->sensorCommInfo = kNotRegistered;
    }
    return *this;
}

SensorBasic::~SensorBasic()
{
    delete d;
}

const std::string& SensorBasic::nameToVisible() const { return d->nameToVisible; }
const std::string& SensorBasic::treeVisible() const { return d->treeVisible; }
const std::string& SensorBasic::nameSize() const { return d->nameSize; }
const std::string& SensorBasic::sorting() const { return d->sorting; }
const std::string& SensorBasic::interface1() const { return d->interface; }
const std::string& SensorBasic::name() const { return d->name; }
const std::string& SensorBasic::id() const { return d->id; }
const std::string& SensorBasic::led() const { return d->led; }
const std::string& SensorBasic::icon() const { return d->icon; }
const std::string& SensorBasic::category() const { return d->category; }
const std::string& SensorBasic::description() const { return d->description; }
const std::string& SensorBasic::comPort() const { return d->comPort; }
const std::string& SensorBasic::sensorStaus() const { return d->sensorStatus; }
const std::string& SensorBasic::baudRate() const { return d->baudRate; }
const std::string& SensorBasic::customDescription() const { return d->customDescription; }
const std::string& SensorBasic::sensorCommInfo() const { return d->sensorCommInfo; }
const std::string& SensorBasic::isSensorVarnholt() const { return d->isSensorVarnholt; }
const QMap<QString, QString>& SensorBasic::getDescriptionLanguage() const { return d->descriptions; }
const std::vector<int>& SensorBasic::type() const { return d->type; }
const int& SensorBasic::group() const { return d->group; }
const qint64& SensorBasic::IDD3() const { return d->IDD3; }
const std::string& SensorBasic::getLanguage() const { return d->language; }
const std::vector<int>& SensorBasic::firmwareVersion() const { return d->firmwareVersion; }
const std::vector<std::string>& SensorBasic::productNames() const { return d->productNames; }
const std::vector<std::string>& SensorBasic::treeGui() const { return d->treeGui; }

void SensorBasic::setNameToVisible(const std::string& value) { d->nameToVisible = value; }
void SensorBasic::setTreeVisible(const std::string& value) { d->treeVisible = value; }
void SensorBasic::setNameSize(const std::string& value) { d->nameSize = value; }
void SensorBasic::setSorting(const std::string& value) { d->sorting = value; }
void SensorBasic::setInterface(const std::string& value) { d->interface = value; }
void SensorBasic::setName(const std::string& value) { d->name = value; }
void SensorBasic::setId(const std::string& value) { d->id = value; }
void SensorBasic::setLed(const std::string& value) { d->led = value; }
void SensorBasic::setIcons(const std::string& value) { d->icon = value; }
void SensorBasic::setCategory(const std::string& value) { d->category = value; }
void SensorBasic::setDescription(const std::string& value) { d->description = value; }
void SensorBasic::setComPort(const std::string& value) { d->comPort = value; }
void SensorBasic::setSensorStatus(const std::string& value) { d->sensorStatus = value; }
void SensorBasic::setBaudRate(const std::string& value) { d->baudRate = value; }
void SensorBasic::setCcustomDescription(const std::string& value) { d->customDescription = value; }
void SensorBasic::setSensorCommInfo(const std::string& value) { d->sensorCommInfo = value; }
void SensorBasic::setSensorVarnholt(const std::string& value) { d->isSensorVarnholt = value; }
void SensorBasic::setDescriptionLanguage(const QMap<QString, QString>& value) { d->descriptions = value; }
void SensorBasic::setType(const std::vector<int>& value) { d->type = value; }
void SensorBasic::setGroup(const int& value) { d->group = value; }
void SensorBasic::setIDD3(const qint64& value) { d->IDD3 = value; }
void SensorBasic::setLanguage(const std::string& value) { d->language = value; }
void SensorBasic::setFirmwareVersion(const std::vector<int>& value) { d->firmwareVersion = value; }
void SensorBasic::setProductNames(const std::vector<std::string>& value) { d->productNames = value; }
void SensorBasic::setTreeGui(const std::vector<std::string>& value) { d->treeGui = value; }

bool SensorBasic::fromXMLStream(std::stringstream& stream)
{
    namespace pt = boost::property_tree;
    pt::ptree tree;
    if (!XmlNesting::bWithinLimit(stream.str())) {
        qWarning().noquote() << QString::fromStdString(XmlNesting::oRefusal("Catalogue entry"));
        return false;
    }
    try {
        pt::read_xml(stream, tree, 0);
    } catch (const std::exception&) {
        return false;
    }
    return fromTree(tree);
}

namespace {
// The children of an entry that fromTree reads.
const char* const kTreeChildren[] = {"treeVisible", "nameToVisible", "nameSize", "sorting", "interface",
                                     "name", "led", "id", "icon", "description", "type", "group",
                                     "IDD3", "firmwareVersion", "productNames"};
} // namespace

bool SensorBasic::bReadsChild(const char* name, std::size_t size)
{
    for (const char* child : kTreeChildren) {
        if (std::strlen(child) == size && std::memcmp(child, name, size) == 0)
            return true;
    }
    return false;
}

bool SensorBasic::fromTree(const boost::property_tree::ptree& tree)
{
    namespace pt = boost::property_tree;
    auto text = [&tree](const char* path) { return tree.get<std::string>(path, std::string()); };
    d->treeVisible = text("treeVisible");
    d->nameToVisible = text("nameToVisible");
    d->nameSize = text("nameSize");
    d->sorting = text("sorting");
    d->interface = text("interface");
    d->name = text("name");
    d->led = text("led");
    d->id = text("id");
    d->icon = text("icon");
    d->description = tree.get<std::string>(pt::ptree::path_type("description.text." + d->language, '.'), std::string());

    QMap<QString, QString> languages;
    for (const char* code : {"de", "it", "es", "fr"}) {
        const std::string value = tree.get<std::string>(std::string("description.text.") + code, std::string());
        languages.insert(QString::fromLatin1(code), QString::fromUtf8(value.c_str(), int(value.size())));
    }
    d->descriptions = languages;

    d->type = vectorFromString(text("type"), ';');
    d->group = tree.get<int>("group", 0);
    d->IDD3 = tree.get<qint64>("IDD3", 0);
    const std::string firmware = text("firmwareVersion");
    d->firmwareVersion = vectorFromString(firmware, ';');
    d->productNames = stringVectorFromString(text("productNames"), ';');

    for (const char* field : {"type", "firmwareVersion"}) {
        const std::string numbers = text(field);
        if (!numbers.empty() && vectorFromString(numbers, ';').empty()) {
            qWarning().noquote() << QStringLiteral("Catalogue entry \"%1\": a number in <%2> does not fit an integer: \"%3\"")
                                        .arg(QString::fromStdString(d->name), QLatin1String(field),
                                             QString::fromStdString(numbers));
            return false;
        }
    }
    return !d->name.empty() && !d->type.empty();
}

std::vector<int> SensorBasic::vectorFromString(const std::string& text, char separator)
{
    std::vector<int> numbers;
    for (const std::string& piece : split(text, separator)) {
        int value = 0;
        if (!leadingInteger(piece, &value))
            return std::vector<int>();  // one number out of range refuses the whole list
        numbers.push_back(value);
    }
    return numbers;
}

std::vector<std::string> SensorBasic::stringVectorFromString(const std::string& text, char separator)
{
    return split(text, separator);
}

} // namespace Morlix
