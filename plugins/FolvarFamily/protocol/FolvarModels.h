#pragma once

#include <QString>
#include <vector>

namespace CorvelSensorPlugin {
namespace Core {

// The particular Folvar models: which outputs the output choice offers (the first rule that
// holds, by the catalogue name or id, compared exactly) and where the lower threshold mark starts.
class FolvarModels
{
public:
    // The outputs (1 to 3) the output choice offers for a model.
    static std::vector<int> oOutputs(const QString& name, const QString& id);
    // The outputs of an identified sensor whose types and version call for outputs 1 and 3 (a
    // type 3 from version 4, a type 2 above version 2); empty: the model's own.
    static std::vector<int> oIdentifiedOutputs(const std::vector<int>& types, int version);
    // The lower threshold mark a model's chart starts with.
    static double dLowerMark(const QString& id);
};

} // namespace Core
} // namespace CorvelSensorPlugin
