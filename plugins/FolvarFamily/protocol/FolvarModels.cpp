#include "protocol/FolvarModels.h"

#include <algorithm>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// The output rule's rows, tested in this order: field compared, designation, outputs.
struct OutputRow
{
    bool bByName;
    const char* pcDesignation;
    std::vector<int> oOutputs;
};

const OutputRow kOutputRows[] = {
    {true, "FV 60-3 Pro", {1, 2, 3}},
    {false, "FV21", {1, 3}},
    {false, "FV80", {1, 2}},
    {false, "FV61", {1, 2, 3}},
};

// The model whose lower mark starts low, and the mark of every other model.
const char kLowMarkModel[] = "FV80";
constexpr double kLowMark = 250.0;
constexpr double kLowerMark = 1020.0;

bool bHas(const std::vector<int>& types, int type)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

} // namespace

std::vector<int> FolvarModels::oOutputs(const QString& name, const QString& id)
{
    for (const OutputRow& row : kOutputRows) {
        if ((row.bByName ? name : id) == QLatin1String(row.pcDesignation))
            return row.oOutputs;
    }
    return {1, 2, 3};
}

std::vector<int> FolvarModels::oIdentifiedOutputs(const std::vector<int>& types, int version)
{
    if ((bHas(types, 3) && version >= 4) || (bHas(types, 2) && version > 2))
        return {1, 3};
    return {};
}

double FolvarModels::dLowerMark(const QString& id)
{
    return id == QLatin1String(kLowMarkModel) ? kLowMark : kLowerMark;
}

} // namespace Core
} // namespace CorvelSensorPlugin
