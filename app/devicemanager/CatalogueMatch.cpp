#include "app/devicemanager/CatalogueMatch.h"

#include "app/devicemanager/DesignationTable.h"

#include <algorithm>

namespace AppCore {
namespace DeviceManagerSystem {

namespace {

const char* const kIoLinkResponse = "ioLinkResponse";

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

// The record listed for a find recognised as catalogue entry `entry`. It also keeps how the
// search met the device, the rate it answered at and the kind of its answer (an IO-Link answer's
// kind only where a rule sets it), so that the window opened for it connects that way.
Morlix::SensorBasic oRecordFrom(const Morlix::SensorBasic& entry, const QString& port, const Morlix::SensorBasic& found)
{
    Morlix::SensorBasic record;
    record.setId(entry.name());
    record.setName(entry.name());
    record.setIcons(entry.icon());
    record.setComPort(port.toStdString());
    record.setBaudRate(found.baudRate());
    if (found.customDescription() != kIoLinkResponse)
        record.setCcustomDescription(found.customDescription());
    return record;
}

struct Result
{
    QString* poKey;
    Morlix::SensorBasic* poRecord;

    bool bTake(const QString& key, const Morlix::SensorBasic& record) const
    {
        if (poKey)
            *poKey = key;
        if (poRecord)
            *poRecord = record;
        return true;
    }
};

} // namespace

bool CatalogueMatch::bMatch(const Catalogue& catalogue, const QString& port, const Morlix::SensorBasic& found, QString* key,
                            Morlix::SensorBasic* record)
{
    const Result result{key, record};
    const int group = found.group();
    if (group == 0)
        return false;
    const std::vector<int>& types = found.type();
    const std::vector<int>& firmware = found.firmwareVersion();

    if (group == 99) {
        if (types.empty() || firmware.empty())
            return false;
        for (const auto& plugin : catalogue) {
            for (const Morlix::SensorBasic& entry : plugin.second) {
                for (int type : entry.type()) {
                    if (type == types.front() && entry.IDD3() == qint64(firmware.front())) {
                        Morlix::SensorBasic listed = oRecordFrom(entry, port, found);
                        listed.setCcustomDescription(kIoLinkResponse);
                        return result.bTake(qs(plugin.first), listed);
                    }
                }
            }
        }
        return false;
    }

    for (const auto& plugin : catalogue) {
        const QString pluginName = qs(plugin.first);
        for (const Morlix::SensorBasic& entry : plugin.second) {
            if (!found.id().empty()) {
                if (entry.id() == found.id()) {
                    Morlix::SensorBasic listed = oRecordFrom(entry, port, found);
                    listed.setCcustomDescription(kIoLinkResponse);
                    return result.bTake(pluginName, listed);
                }
                continue;
            }
            if (entry.group() != group || types.empty())
                continue;
            for (int type : entry.type()) {
                if (type != types.front())
                    continue;
                QString listKey = pluginName;
                if (found.customDescription() == "NFC" && entry.name().find("Torna") == std::string::npos)
                    listKey = QStringLiteral("Nfc") + qs(entry.name()) + QStringLiteral("family");

                if (group == 5 && types.front() == 3) {
                    if (firmware.empty())
                        continue;
                    const std::vector<int>& versions = entry.firmwareVersion();
                    if (std::find(versions.begin(), versions.end(), firmware.front()) == versions.end())
                        continue;
                    return result.bTake(listKey, oRecordFrom(entry, port, found));
                }
                if (found.customDescription() != kIoLinkResponse)
                    return result.bTake(listKey, oRecordFrom(entry, port, found));
                const DesignationTable::Row* row =
                    DesignationTable::poLookup(entry.group(), entry.type().front(), firmware);
                const std::string designation = row ? std::string(row->pcDesignation) : entry.name();
                Morlix::SensorBasic listed = oRecordFrom(entry, port, found);
                listed.setId(designation);
                listed.setName(designation);
                listed.setCcustomDescription(kIoLinkResponse);
                return result.bTake(row && row->pcPlugin ? QString::fromLatin1(row->pcPlugin) : listKey, listed);
            }
        }
    }
    return false;
}

} // namespace DeviceManagerSystem
} // namespace AppCore
