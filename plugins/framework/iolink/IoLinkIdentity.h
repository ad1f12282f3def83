#pragma once

#include <QByteArray>
#include <QString>

#include <boost/property_tree/ptree_fwd.hpp>

namespace CorvelSensorPlugin {
namespace Core {

// Whether the device behind a USB IO-Link master is the one a catalogue entry describes, by the
// rule of the program's device search: the product name the device gives is the entry's "id",
// or else the group and type of its device bytes (the answer to 03 62 12 34, its last three
// bytes: group, type, firmware) are the entry's "group" and one of its "type" list.
class IoLinkIdentity
{
public:
    // 03 62 12 34: asks the master for the device bytes.
    static std::string oDeviceBytesFrame();
    static bool bNamed(const boost::property_tree::ptree& entry, const QString& productName);
    static bool bSameKind(const boost::property_tree::ptree& entry, const QByteArray& deviceBytesAnswer);
};

} // namespace Core
} // namespace CorvelSensorPlugin
