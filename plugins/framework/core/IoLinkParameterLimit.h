#pragma once

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// The editing limits of one tree parameter, by its id.
struct IoLinkParameterLimit
{
    QString oId;
    double dMinimum;
    double dMaximum;
    bool bInt;  // an int property (else a double one)
};

} // namespace Core
} // namespace CorvelSensorPlugin
