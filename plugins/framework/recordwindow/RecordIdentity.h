#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <boost/property_tree/ptree_fwd.hpp>
#include <vector>

namespace CorvelSensorPlugin {
namespace Core {

// The identity of the device behind the master, against the window's catalogue entry: the
// identification answer (its last three octets group, device type and device id; for entries of
// the wide-id group the octets 3 to 5 as one 24-bit id) picks the entry's device sub-entry
// ("sensors", first "ID3" equal to the id in decimal); the index-0 page repeats the check.
class RecordIdentity
{
public:
    enum class Verdict { Match, GroupMismatch, TypeMismatch, NoSensors, NoSubEntry, DeviceMismatch };

    struct Entry
    {
        int nGroup = 0;
        std::vector<int> oTypes;
        qint64 nIdd3 = 0;
        // The family identifies entries of group 99 by the 24-bit id (bytes 3 to 5).
        bool bWideIds = false;
        // The index-0 check of such an entry takes the id the connect found (else bytes 3 to 5
        // of the page).
        bool bPageByStoredId = false;
        bool bUsesWideId() const { return bWideIds && nGroup == 99; }
    };

    // Octet n of an answer; 0 when the answer lacks it.
    static int nOctet(const QByteArray& answer, int n);
    // Bytes 3 to 5 as one big-endian number (as far as present).
    static qint64 nWideId(const QByteArray& answer);

    // The identification answer against the entry; deviceId gets the device id (also on a
    // mismatch of group or type), configuration the chosen sub-entry's texts: "name",
    // "guiCategory", "treeGui", the reset values "CONFIG", "TIMING", "SWDIST", "CONFIG_2" and
    // "maxValue" (absent elements as empty texts).
    static Verdict eIdentify(const QByteArray& answer, const Entry& entry, const boost::property_tree::ptree& catalogueEntry,
                             qint64* deviceId, QMap<QString, QString>* configuration);

    // The index-0 page (the fetch answer) against the entry and the id of the connect: the group
    // at byte 13 (0 passes), the type at byte 14 and the id at byte 15 only when present.
    static Verdict eCheckPage(const QByteArray& answer, const Entry& entry, qint64 deviceId);
};

} // namespace Core
} // namespace CorvelSensorPlugin
