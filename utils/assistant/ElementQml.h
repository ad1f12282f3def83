#pragma once

#include "utils/assistant/Element.h"

#include <QtQml/qqml.h>

namespace Assistant {

// Makes the element type known to QML as module "Element" 1.0 (uncreatable), with its pointer
// and list-property types. Inline, so that only what shows the pages in QML links QML: the
// support library, and with it every plug-in and the program, load without it.
inline void registerQmlElement()
{
    qmlRegisterUncreatableType<Assistant::Element>("Element", 1, 0, "Element",
                                                   QStringLiteral("Element type object cannot be created."));
}

} // namespace Assistant
