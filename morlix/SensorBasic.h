#pragma once

#include "morlix/MorlixGlobal.h"

#include <QMap>
#include <QString>
#include <boost/property_tree/ptree_fwd.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace Morlix {

class SensorBasicPrivate;

// One sensor: a catalogue entry of a plug-in or a device found by a search.
// A copy always starts unregistered: status "Unregister", comm info "NR".
class MORLIX_EXPORT SensorBasic
{
public:
    SensorBasic();
    SensorBasic(const SensorBasic& other);
    SensorBasic& operator=(const SensorBasic& other);
    ~SensorBasic();

    const std::string& nameToVisible() const;
    const std::string& treeVisible() const;
    const std::string& nameSize() const;
    const std::string& sorting() const;
    const std::string& interface1() const;
    const std::string& name() const;
    const std::string& id() const;
    const std::string& led() const;
    const std::string& icon() const;
    const std::string& category() const;
    const std::string& description() const;
    const std::string& comPort() const;
    const std::string& sensorStaus() const;
    const std::string& baudRate() const;
    const std::string& customDescription() const;
    const std::string& sensorCommInfo() const;
    const std::string& isSensorVarnholt() const;
    const QMap<QString, QString>& getDescriptionLanguage() const;
    const std::vector<int>& type() const;
    const int& group() const;
    const qint64& IDD3() const;
    const std::string& getLanguage() const;
    const std::vector<int>& firmwareVersion() const;
    const std::vector<std::string>& productNames() const;
    const std::vector<std::string>& treeGui() const;

    void setNameToVisible(const std::string& value);
    void setTreeVisible(const std::string& value);
    void setNameSize(const std::string& value);
    void setSorting(const std::string& value);
    void setInterface(const std::string& value);
    void setName(const std::string& value);
    void setId(const std::string& value);
    void setLed(const std::string& value);
    void setIcons(const std::string& value);
    void setCategory(const std::string& value);
    void setDescription(const std::string& value);
    void setComPort(const std::string& value);
    void setSensorStatus(const std::string& value);
    void setBaudRate(const std::string& value);
    void setCcustomDescription(const std::string& value);
    void setSensorCommInfo(const std::string& value);
    void setSensorVarnholt(const std::string& value);
    void setDescriptionLanguage(const QMap<QString, QString>& value);
    void setType(const std::vector<int>& value);
    void setGroup(const int& value);
    void setIDD3(const qint64& value);
    void setLanguage(const std::string& value);
    void setFirmwareVersion(const std::vector<int>& value);
    void setProductNames(const std::vector<std::string>& value);
    void setTreeGui(const std::vector<std::string>& value);

    // Fills the record from one catalogue entry (the entry's child elements in a row).
    // False for XML that does not parse or nests too deeply (record unchanged), an entry
    // without name or type, or one whose type or firmware numbers do not fit an int.
    bool fromXMLStream(std::stringstream& stream);
    // The same from the entry's tree as read from a document whose nesting was checked.
    bool fromTree(const boost::property_tree::ptree& tree);
    // Whether fromTree reads the entry's child element of this name: a reader that makes the
    // tree for fromTree alone may leave the other children out (most of an entry's text).
    static bool bReadsChild(const char* name, std::size_t size);

protected:
    // The leading integer of each piece (0 for a piece without one); empty when a number does
    // not fit an int.
    static std::vector<int> vectorFromString(const std::string& text, char separator);
    static std::vector<std::string> stringVectorFromString(const std::string& text, char separator);

private:
    SensorBasicPrivate* d;
};

} // namespace Morlix
