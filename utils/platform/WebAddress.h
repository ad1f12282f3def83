#pragma once

#include "utils/UtilsGlobal.h"

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

namespace Utils {
namespace Platform {

// Opening a web page (a product's information page) in the desktop's browser. Only complete
// http and https addresses are opened; anything else (a local file, a program's scheme, an
// address without a host) is refused and nothing is started. Tests put a recorder in place of
// the browser.
class UTILS_EXPORT WebAddress
{
public:
    typedef std::function<void(const QUrl&)> Recorder;

    // The page a prefix (the site's address up to the last "/") and one path segment make: the
    // segment is trimmed and percent-encoded, so "/", "?", "#" and "%" stay inside it. An empty
    // segment gives the prefix itself. Invalid (empty) when the prefix is not an http or https
    // address.
    static QUrl oPage(const QString& prefix, const QString& segment);
    // Whether url is a complete http or https address.
    static bool bOpenable(const QUrl& url);
    // Opens url in the desktop's browser (or hands it to the recorder); false, with nothing
    // done, for an address that is not openable or when the desktop could not open it.
    static bool bOpen(const QUrl& url);
    // Opens url as bOpen does; when no browser could show it, the user is told so with the
    // page's address (a warning over parent). false when it was not opened.
    static bool bOpenOrTell(QWidget* parent, const QUrl& url);
    // For tests: every opened address goes to recorder instead of the browser; an empty
    // recorder gives the browser back.
    static void setRecorder(const Recorder& recorder);
    // For tests: the desktop has no browser (true): bOpen opens nothing and fails; false gives
    // the browser (or the recorder) back.
    static void setNoBrowser(bool none);
};

} // namespace Platform
} // namespace Utils
