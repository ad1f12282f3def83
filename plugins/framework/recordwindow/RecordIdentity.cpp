#include "plugins/framework/recordwindow/RecordIdentity.h"

#include <algorithm>
#include <boost/property_tree/ptree.hpp>

namespace CorvelSensorPlugin {
namespace Core {

namespace {
QString text(const boost::property_tree::ptree& node, const char* path)
{
    return QString::fromStdString(node.get<std::string>(path, std::string())).trimmed();
}

bool bHasType(const RecordIdentity::Entry& entry, int type)
{
    return std::find(entry.oTypes.begin(), entry.oTypes.end(), type) != entry.oTypes.end();
}
} // namespace

int RecordIdentity::nOctet(const QByteArray& answer, int n)
{
    return n >= 0 && n < answer.size() ? int(quint8(answer.at(n))) : 0;
}

qint64 RecordIdentity::nWideId(const QByteArray& answer)
{
    qint64 id = 0;
    for (int n = 3; n <= 5 && n < answer.size(); ++n)
        id = id << 8 | nOctet(answer, n);
    return id;
}

RecordIdentity::Verdict RecordIdentity::eIdentify(const QByteArray& answer, const Entry& entry,
                                                  const boost::property_tree::ptree& catalogueEntry, qint64* deviceId,
                                                  QMap<QString, QString>* configuration)
{
    const int n = answer.size();
    if (entry.bUsesWideId()) {
        *deviceId = nWideId(answer);
        if (*deviceId != entry.nIdd3)
            return Verdict::DeviceMismatch;
    } else {
        *deviceId = nOctet(answer, n - 1);
        if (nOctet(answer, n - 3) != entry.nGroup)
            return Verdict::GroupMismatch;
        if (!bHasType(entry, nOctet(answer, n - 2)))
            return Verdict::TypeMismatch;
    }
    const auto sensors = catalogueEntry.get_child_optional("sensors");
    if (!sensors)
        return Verdict::NoSensors;
    const QString wanted = QString::number(*deviceId);
    for (const auto& child : *sensors) {
        if (text(child.second, "ID3") != wanted)
            continue;
        configuration->clear();
        const QList<QPair<const char*, const char*>> fields{
            {"name", "name"},
            {"guiCategory", "guiCategory"},
            {"treeGui", "treeGui"},
            {"CONFIG", "resetValues.CONFIG"},
            {"TIMING", "resetValues.TIMING"},
            {"SWDIST", "resetValues.SWDIST"},
            {"CONFIG_2", "resetValues.CONFIG_2"},
            {"maxValue", "maxValue"},
            {"isSwitchingPoint", "isSwitchingPoint"},
            {"minSwitchVal", "minSwitchVal"},
            {"switchingPointSource", "switchingPointSource"}};
        for (const auto& field : fields)
            configuration->insert(QLatin1String(field.first), text(child.second, field.second));
        return Verdict::Match;
    }
    return Verdict::NoSubEntry;
}

RecordIdentity::Verdict RecordIdentity::eCheckPage(const QByteArray& answer, const Entry& entry, qint64 deviceId)
{
    if (entry.bUsesWideId())
        return (entry.bPageByStoredId ? deviceId : nWideId(answer)) == entry.nIdd3 ? Verdict::Match : Verdict::DeviceMismatch;
    const int group = nOctet(answer, 13);
    if (group != 0 && group != entry.nGroup)
        return Verdict::GroupMismatch;
    if (answer.size() > 14 && !bHasType(entry, nOctet(answer, 14)))
        return Verdict::TypeMismatch;
    if (answer.size() > 15 && nOctet(answer, 15) != deviceId)
        return Verdict::DeviceMismatch;
    return Verdict::Match;
}

} // namespace Core
} // namespace CorvelSensorPlugin
