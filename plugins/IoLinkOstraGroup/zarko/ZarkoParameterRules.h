#pragma once

#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/iolink/IoLinkRecordLayout.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QVariant>

namespace CorvelSensorPlugin {
namespace Core {

// How the Zarko devices keep their parameters: most one value per index (its width from the
// catalogue's frame size), the switching channels SSC1 and SSC2 as 17-byte records ("SSC1Byte0"
// .. "SSC1Byte16", always written whole), the tags as 32-byte texts, fractions in hundredths,
// the pin functions' last choice as device value 5 and the height buttons as the commands 100
// and 110. Texts and buttons other than these have no device form and are not written.
class ZarkoParameterRules
{
    Q_DECLARE_TR_FUNCTIONS(ZarkoParameterRules)

public:
    enum { RecordBytes = 17, TagBytes = 32, HeightStart = 100, HeightReset = 110, PinChoice = 3, PinDevice = 5 };
    static constexpr double FractionScale = 0.01;  // device number x scale = value

    // The records: SSC1, SSC2 and one per tag id.
    static const IoLinkRecordLayout& layout();
    static bool bTag(const QString& id);
    static bool bSwitchingChannel(const QString& id);
    // The member a read or write of its record goes by ("SSC1Byte0"); false for the others.
    static bool bRecordLead(const QString& id);

    // The number a single value is written as. False without error: nothing to write (logged);
    // with error: refused.
    static bool bDeviceNumber(const QString& id, PropertyAccess::Kind kind, const QVariant& value, qint64* number,
                              QString* error);
    // The tree's value of a single value read from the device (the plain conversion done).
    static QVariant oFromDevice(const QString& id, PropertyAccess::Kind kind, const QVariant& plain);
    // The plain conversion's scale of a kind.
    static double dScale(PropertyAccess::Kind kind) { return kind == PropertyAccess::Kind::Double ? FractionScale : 1.0; }
};

} // namespace Core
} // namespace CorvelSensorPlugin
