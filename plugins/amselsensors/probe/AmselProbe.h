#pragma once

#include "plugins/framework/iolink/IoLinkNamingProbe.h"

#include <string>
#include <vector>

namespace AppCore {
namespace Communication {
class AbstractDevice;
}
}
namespace Morlix {
class SensorBasic;
}

namespace AmselSensorPlugin {
namespace Core {

// The register sensors' serial probe, run by the program's probe thread of a port during a
// search. First a USB IO-Link master (the framework's naming probe with this family's
// product-name table): the device behind it, "ioLinkResponse", goes to whichever catalogue holds
// it. Without a master, a register sensor at 9600 Bd, asked slowly for its group ("/PA") and type
// ("/P@", or all registers by "/W" from a sensor that answers at length): "OmbraResponse". The
// probe never writes a register. The device is left closed.
class AmselProbe
{
public:
    static constexpr const char* RegisterDescription = "OmbraResponse";
    static constexpr int CharacterPauseMs = 300;
    static constexpr int AfterTextPauseMs = 1000;
    // A first answer longer than this is read by "/W".
    static constexpr int ShortAnswerLongest = 10;

    static Morlix::SensorBasic* poScanForSensor(AppCore::Communication::AbstractDevice* device);
    // The register sensor alone (at 9600 Bd); null when none answers.
    static Morlix::SensorBasic* poScanRegisterSensor(AppCore::Communication::AbstractDevice* device);

    // The product-name table of the master path, in the order it is searched.
    static const std::vector<CorvelSensorPlugin::Core::IoLinkNamingProbe::NameRow>& oNameRows();
};

// Writes text one character at a time, 300 ms between two characters, then waits 1000 ms; an
// empty text is written once as it stands.
void vWriteSlowly(AppCore::Communication::AbstractDevice* device, const std::string& text);

} // namespace Core
} // namespace AmselSensorPlugin
