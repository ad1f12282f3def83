#pragma once

#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

// Which parameters of one output the tree shows: the window sizes, the teach entries, the pin
// test and the timing entries, by the expert menu, the sensor's version, the output's function
// and the operation mode. The names are prefixes the output's number completes.
class HestaOutputVisibility
{
public:
    struct Context
    {
        bool bExpert = false;        // the expert menu is not 0
        bool bNewer = true;          // version 18 or more
        bool bWindowSize = false;    // the output has a window-size enumerator "WindowsSizeA<n>"
        int nFunction = 0;           // the output's enumerator "A<n>"
        int nMode = 0;               // the operation mode property's item
    };
    QStringList oShown;
    QStringList oHidden;

    static HestaOutputVisibility oFor(const Context& context);
    // The per-colour window sizes of an output, in the order the older sensors hide them.
    static QStringList oColourSizes();
};

} // namespace Core
} // namespace CorvelSensorPlugin
