#pragma once

#include "utils/UtilsGlobal.h"

#include <QList>
#include <QString>

namespace Utils {
namespace Platform {

// Serial ports the system cannot enumerate (pseudo-terminals, virtual ports), named in the
// environment variable KALVIO_EXTRA_PORTS: "path[=FTDI],path,...". "=FTDI" marks the USB
// serial adapter of an IO-Link master.
class UTILS_EXPORT ExtraPorts
{
public:
    struct Port
    {
        QString path;
        QString manufacturer;  // "FTDI" when marked, else empty
    };

    static QList<Port> ports();
    static QList<Port> parse(const QString& text);
};

} // namespace Platform
} // namespace Utils
