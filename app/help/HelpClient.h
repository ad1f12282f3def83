#pragma once

#include "app/help/HelpBrowser.h"

namespace AppCore {
namespace HelpSystem {

// The help client as the program would hold it; the browser does all the work.
class HelpClient : public HelpBrowser
{
    Q_OBJECT
public:
    using HelpBrowser::HelpBrowser;
};

} // namespace HelpSystem
} // namespace AppCore
