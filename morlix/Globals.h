#pragma once

#include "morlix/MorlixGlobal.h"

#include <string>

namespace Morlix {

// Process-wide settings that plug-ins read: the language code and presentation mode.
// Written on the GUI thread, read by probe threads as well; every read returns a whole copy.
class MORLIX_EXPORT Globals
{
public:
    static void setLanguage(const std::string& code);
    static std::string getLanguage();
    static void vSetPresentationMode(bool on);
    static bool getPresentationMode();
};

} // namespace Morlix
