#pragma once

#include "plugins/IoLinkKelbaGroup/rules/KelbaGroupValues.h"
#include "plugins/framework/ultrasonic/UltrasonicValueCodec.h"

#include <functional>

namespace CorvelSensorPlugin {
namespace Core {

// How the values of the Kelba, Lumma and Marvo sensors go to the device (KelbaGroupValues): a
// button that writes a number of its own writes it (a teach point outside a single change 0),
// Lumma's teach lock its bit in the word the window read last (only "off" and "on" fit), the
// choices with a table their device numbers; Lumma's and Marvo's reset button writes its number
// to the crash counter's index. The rest is the ultrasonic kit's.
class KelbaGroupValueCodec : public UltrasonicValueCodec
{
public:
    // teachLockWord: Lumma's teach-lock word as the window read it last.
    KelbaGroupValueCodec(const Catalogue* catalogue, Context context, KelbaGroupValues::Kind kind,
                         std::function<int()> teachLockWord);

    bool bDeviceNumber(const QString& id, const QVariant& value, qint64* number, QString* error) const override;
    Encoded oWriteFrame(const QString& id, const QVariant& value, const IoLinkFrame::Address& address,
                        QString* error) const override;

private:
    // The device number of a choice, a button or the teach lock; false where the kit's
    // conversion applies (with error set when the value cannot be written at all).
    bool bFamilyNumber(const QString& id, const QVariant& value, qint64* number, QString* error) const;

    KelbaGroupValues::Kind m_eKind;
    std::function<int()> m_fTeachLockWord;
};

} // namespace Core
} // namespace CorvelSensorPlugin
