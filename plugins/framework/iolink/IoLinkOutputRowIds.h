#pragma once

#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

// The catalogue ids of the rows that belong to a switching sensor's outputs, as the families
// behind the serial master name them: the rows of output 1 and of output 2 that the output rules
// show or hide together, and the rows of the test mode.
class IoLinkOutputRowIds
{
public:
    static const QStringList& oOutput1();
    static const QStringList& oOutput2();
    static const QStringList& oTests();
};

} // namespace Core
} // namespace CorvelSensorPlugin
