#include "plugins/Tornafamily/TornaParameterBlock.h"

#include <QCoreApplication>
#include <QtMath>

#include <boost/crc.hpp>

#include <cstddef>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

constexpr quint16 kPolynomial = 0xC599;

// Where the block keeps what, in the block's order.
enum BlockByte {
    kJamByte = 7, kDistanceByte = 8, kPotiByte = 9,  // the settings
    kPinFlags = 10, kPin4Code = 11, kPin2Code = 12,  // the pins: group and mode bits, function codes
    kForwardingFlags = 13,
    kCrcHigh = 14, kCrcLow = 15,                     // the check sum of the bytes before it
};

// The entries of the potentiometer's choice, and the pins' function entries: the sensor
// linking, the first of the second group (outputs, 7 to 10).
constexpr int kPotiEntries = 6;
enum PinEntry { kLinkingEntry = 5, kFirstOutputEntry = 7 };

// The model whose pin entry 3 is written with code 2.
const char kOwnPinCodeModel[] = "7305";

// Each pin's bytes and rows.
struct Pin
{
    int nCode;        // byte of the function code
    int nGroupBit;    // bit of byte 10: the function is an output (second group)
    int nModeBit;     // bit of byte 10: the pin's mode
    const char* function;
    const char* mode;
    const char* outputMode;
    const char* linking;
};
const Pin kPin2{kPin2Code, 2, 3, "pin2Function", "pin2Mode", "pin2ModeOutput", "pin2SensorLinking"};
const Pin kPin4{kPin4Code, 0, 1, "pin4Function", "pin4Mode", "pin4ModeOutput", "pin4SensorLinking"};

// Code written for an entry of the first group (0, 2, 3, 4; -1: code unchanged) and of the
// second group (7 to 10).
int firstGroupCode(int entry)
{
    switch (entry) {
    case 0: return 0;
    case 2: return 2;
    case 3: return 3;
    case 4: return 1;
    default: return -1;
    }
}
int secondGroupCode(int entry)
{
    switch (entry) {
    case 7: return 2;
    case 8: return 4;
    case 9: return 3;
    case 10: return 1;
    default: return -1;
    }
}

// The entry a read code gives (-1: unchanged).
int entryOfCode(bool output, int code)
{
    if (output) {
        switch (code) {
        case 1: return 10;
        case 2: return 7;
        case 3: return 9;
        case 4: return 8;
        default: return -1;
        }
    }
    switch (code) {
    case 0: return 0;
    case 1: return 4;
    case 2: return 2;
    case 3: return 3;
    case 5:
    case 6:
    case 7: return kLinkingEntry;
    default: return -1;
    }
}

// A block being changed, with what its steps do to the tree.
class Steps
{
public:
    Steps(const TornaParameterBlock::Context& context, QByteArray* block, TornaParameterBlock::Effects* effects)
        : m_oContext(context)
        , m_poBlock(block)
        , m_poEffects(effects)
    {
    }

    quint8 byte(int at) const { return quint8(m_poBlock->at(at)); }
    void vSetByte(int at, int value) { (*m_poBlock)[at] = char(quint8(value)); }
    bool bit(int at, int bit) const { return (byte(at) >> bit) & 1; }
    void vSetBit(int at, int bit, bool on)
    {
        int value = byte(at);
        value = on ? (value | (1 << bit)) : (value & ~(1 << bit));
        // Bits 5 and 6 of the forwarding flags are cleared whenever the byte is written.
        if (at == kForwardingFlags)
            value &= ~0x60;
        vSetByte(at, value);
    }

    // The tree's value as the steps so far leave it (-1: no such property).
    int value(const QString& id) const
    {
        const auto set = m_poEffects->oValues.constFind(id);
        if (set != m_poEffects->oValues.constEnd())
            return set.value();
        return m_oContext.fValue ? m_oContext.fValue(id) : -1;
    }
    bool shown(const QString& id) const
    {
        const auto set = m_poEffects->oShown.constFind(id);
        if (set != m_poEffects->oShown.constEnd())
            return set.value();
        return m_oContext.fShown && m_oContext.fShown(id);
    }
    void vShow(const char* id, bool on) { m_poEffects->oShown[QLatin1String(id)] = on; }
    void vSet(const char* id, int value) { m_poEffects->oValues[QLatin1String(id)] = value; }
    void vEnable(const char* id, bool on) { m_poEffects->oEnabled[QLatin1String(id)] = on; }
    int deviceType() const { return m_oContext.nDeviceType; }
    const TornaParameterBlock::Context& context() const { return m_oContext; }
    TornaParameterBlock::Effects* effects() const { return m_poEffects; }

    // Block forwarding: entry 0 frees "jamMonitoring"; 1 and 2 lock it (and clear its byte).
    // flags false: only "jamMonitoring" and its byte change.
    void vForwarding(int entry, bool zeroJam, bool flags = true)
    {
        if (entry < 0 || entry > 2)
            return;
        vEnable("jamMonitoring", entry == 0);
        if (flags) {
            vSetBit(kForwardingFlags, 2, entry == 1);
            vSetBit(kForwardingFlags, 1, entry == 2);
        }
        if (entry != 0 && value(QStringLiteral("jamMonitoring")) > 0) {
            vSetByte(kJamByte, 0);
            if (zeroJam)
                vSet("jamMonitoring", 0);
        }
    }

    // A delay's byte; false when the value does not fit.
    bool bDelay(int at, int seconds, QString* problem)
    {
        quint8 byte = 0;
        if (!TornaParameterBlock::bDelayByte(seconds, &byte)) {
            *problem = QCoreApplication::translate("CorvelSensorPlugin::Core::SensorWindow",
                                                   "A delay of %1 s does not fit the sensor (0 ... %2 s).")
                           .arg(seconds)
                           .arg(TornaParameterBlock::nMaxDelaySeconds);
            return false;
        }
        vSetByte(at, byte);
        return true;
    }

    void vPinOutput(const Pin& pin, int entry)
    {
        vSetBit(kPinFlags, pin.nGroupBit, true);
        const int code = secondGroupCode(entry);
        if (code >= 0)
            vSetByte(pin.nCode, code);
        vShow(pin.mode, false);
        vShow(pin.outputMode, true);
    }

    // The pin steps of a single write.
    void vPin2Edit(int v)
    {
        const bool linked4 = value(QLatin1String(kPin4.function)) == kLinkingEntry && deviceType() == 2;
        if (v >= kFirstOutputEntry) {
            vPinOutput(kPin2, v);
            if (v <= 10 && linked4)
                vSetByte(kPin4Code, 5);
            return;
        }
        vSetBit(kPinFlags, kPin2.nGroupBit, false);
        const int code = firstGroupCode(v);
        if (code >= 0) {
            vSetByte(kPin2Code, code);
            if (linked4)
                vSetByte(kPin4Code, 5);
        } else if (v == kLinkingEntry) {
            if (deviceType() == 2) {
                vShow(kPin2.linking, false);
                vSetByte(kPin2Code, 5);
                if (value(QLatin1String(kPin4.function)) == kLinkingEntry)
                    vSetByte(kPin4Code, 7);
            } else {
                vSetByte(kPin2Code, 7);
                vSet(kPin2.linking, 1);
                vShow(kPin2.linking, true);
            }
        }
        vShow(kPin2.mode, true);
        vShow(kPin2.outputMode, false);
    }
    void vPin4Edit(int v)
    {
        if (v >= kFirstOutputEntry) {
            vPinOutput(kPin4, v);
            return;
        }
        vSetBit(kPinFlags, kPin4.nGroupBit, false);
        const int code = firstGroupCode(v);
        if (code >= 0) {
            vSetByte(kPin4Code, code);
        } else if (v == kLinkingEntry) {
            const bool linked = deviceType() != 2 || value(QLatin1String(kPin2.function)) == kLinkingEntry;
            vSetByte(kPin4Code, linked ? 7 : 5);
            if (linked)
                vSet(kPin4.linking, 1);
            vShow(kPin4.linking, linked);
        }
        vShow(kPin4.outputMode, false);
        vShow(kPin4.mode, v != 0);
    }

    // The pin steps of a full write.
    void vPinAll(const Pin& pin, int v)
    {
        if (v >= kFirstOutputEntry) {
            vPinOutput(pin, v);
        } else {
            vSetBit(kPinFlags, pin.nGroupBit, false);
            int code = v == 3 ? 3 : firstGroupCode(v);
            if (v == 3 && m_oContext.oModelNumber == QLatin1String(kOwnPinCodeModel)) {
                code = 2;
                m_poEffects->bReadBack = true;
            }
            if (code >= 0)
                vSetByte(pin.nCode, code);
            vShow(pin.mode, true);
            vShow(pin.outputMode, false);
        }
        const bool linking = v == kLinkingEntry
                             && (&pin == &kPin2 ? deviceType() != 2
                                                : deviceType() == 0 || value(QLatin1String(kPin2.function)) == kLinkingEntry);
        vShow(pin.linking, linking);
    }
    void vPinMode(const Pin& pin)
    {
        if (shown(QLatin1String(pin.mode)))
            vSetBit(kPinFlags, pin.nModeBit, value(QLatin1String(pin.mode)) > 0);
        if (shown(QLatin1String(pin.outputMode)))
            vSetBit(kPinFlags, pin.nModeBit, value(QLatin1String(pin.outputMode)) > 0);
    }
    void vLinking(const Pin& pin, int v, int code)
    {
        if (value(QLatin1String(pin.function)) != kLinkingEntry)
            return;
        vSetByte(pin.nCode, code >= 0 ? code : (v == 0 ? 6 : 7));
        vShow(pin.linking, code < 0);
    }

private:
    const TornaParameterBlock::Context& m_oContext;
    QByteArray* m_poBlock;
    TornaParameterBlock::Effects* m_poEffects;
};

// Byte of a delay id (2 to 7), -1 for other ids.
int delayByte(const QString& id)
{
    const int at = TornaParameterBlock::oDelayIds().indexOf(id);
    return at < 0 ? -1 : at + 2;
}

} // namespace

const QStringList& TornaParameterBlock::oDelayIds()
{
    static const QStringList ids{QStringLiteral("switchOnDelay"),   QStringLiteral("brakingDelay"),
                                 QStringLiteral("loadingDelay"),    QStringLiteral("offloadingDelay"),
                                 QStringLiteral("automaticRollerShutdown"), QStringLiteral("jamMonitoring")};
    return ids;
}

quint16 TornaParameterBlock::nCrc(const QByteArray& bytes)
{
    // The message augmented with the check sum's two bytes as zeros, as Boost's augmented form
    // takes it.
    QByteArray message = bytes;
    message.append(2, '\0');
    return quint16(boost::augmented_crc<16, kPolynomial>(message.constData(), std::size_t(message.size())));
}

void TornaParameterBlock::vSetCrc(QByteArray* block)
{
    if (block->size() != nSize)
        return;
    const quint16 crc = nCrc(block->left(kCrcHigh));
    (*block)[kCrcHigh] = char(crc >> 8);
    (*block)[kCrcLow] = char(crc & 0xFF);
}

bool TornaParameterBlock::bDelayByte(int seconds, quint8* byte)
{
    if (seconds < 0 || seconds > nMaxDelaySeconds)
        return false;
    *byte = quint8(seconds * 10);
    return true;
}

int TornaParameterBlock::nDelaySeconds(quint8 byte)
{
    return byte / 10;
}

quint8 TornaParameterBlock::nDistanceByte(int percent)
{
    // percent × 2.55 in whole numbers, halves away from zero: 2.55 in binary floating point is
    // a little less, which would write 50 % as 127 where 128 reads as 50 %.
    const int bounded = qBound(0, percent, 100);
    return quint8((bounded * 255 + 50) / 100);
}

int TornaParameterBlock::nDistancePercent(quint8 byte)
{
    return qRound(byte * 100.0 / 255.0);
}

TornaParameterBlock::Effects TornaParameterBlock::oDecode(const QByteArray& block, const QStringList& treeOrder,
                                                          const Context& context)
{
    Effects effects;
    if (block.size() != nSize)
        return effects;
    QByteArray bytes = block;
    Steps steps(context, &bytes, &effects);
    const auto flag = [&](const char* id, int at, int bit) { steps.vSet(id, steps.bit(at, bit) ? 1 : 0); };
    const auto pin = [&](const Pin& p) {
        const bool output = steps.bit(kPinFlags, p.nGroupBit);
        const int code = steps.byte(p.nCode);
        const int entry = entryOfCode(output, code);
        if (entry >= 0)
            steps.vSet(p.function, entry);
        if (output && entry < 0)
            return;
        steps.vShow(p.mode, !output && entry != 0);
        steps.vShow(p.outputMode, output);
    };
    const auto linking = [&](const Pin& p) {
        if (steps.value(QLatin1String(p.function)) != kLinkingEntry) {
            steps.vShow(p.linking, false);
            return;
        }
        const int code = steps.byte(p.nCode);
        if (code == 6 || code == 7) {
            steps.vSet(p.linking, code - 6);
            steps.vShow(p.linking, true);
        } else if (code == 5) {
            steps.vSet(p.linking, 1);
            steps.vShow(p.linking, false);
        }
    };
    for (const QString& id : treeOrder) {
        const int delay = delayByte(id);
        if (delay >= 0) {
            const int seconds = nDelaySeconds(steps.byte(delay));
            effects.oValues[id] = seconds;
            if (id == QLatin1String("brakingDelay")) {
                steps.vShow("breakingMode", seconds != 0);
                if (seconds != 0 && context.bWakeOnBzPin)
                    steps.vEnable("brakingDelay", false);
            }
        } else if (id == QLatin1String("switchingDistance")) {
            effects.oValues[id] = nDistancePercent(steps.byte(kDistanceByte));
        } else if (id == QLatin1String("potiFunction")) {
            if (context.bPotiDevice && steps.byte(kPotiByte) < kPotiEntries)
                effects.oValues[id] = steps.byte(kPotiByte);
        } else if (id == QLatin1String("individualForwarding")) {
            flag("individualForwarding", kForwardingFlags, 0);
        } else if (id == QLatin1String("blockForwarding")) {
            const int entry = steps.bit(kForwardingFlags, 2) ? 1 : steps.bit(kForwardingFlags, 1) ? 2 : 0;
            steps.vSet("blockForwarding", entry);
            steps.vEnable("jamMonitoring", entry == 0);
        } else if (id == QLatin1String("breakingMode")) {
            flag("breakingMode", kForwardingFlags, 3);
        } else if (id == QLatin1String("valveMonitoring")) {
            flag("valveMonitoring", kForwardingFlags, 4);
        } else if (id == QLatin1String("NONCoutput")) {
            flag("NONCoutput", kPinFlags, 4);
        } else if (id == QLatin1String("pinWakeOnBzPin")) {
            flag("pinWakeOnBzPin", kPinFlags, 5);
        } else if (id == QLatin1String(kPin2.function)) {
            pin(kPin2);
        } else if (id == QLatin1String(kPin4.function)) {
            pin(kPin4);
        } else if (id == QLatin1String(kPin2.linking)) {
            linking(kPin2);
        } else if (id == QLatin1String(kPin4.linking)) {
            linking(kPin4);
        } else if (id == QLatin1String(kPin2.mode) || id == QLatin1String(kPin2.outputMode)) {
            effects.oValues[id] = steps.bit(kPinFlags, kPin2.nModeBit) ? 1 : 0;
        } else if (id == QLatin1String(kPin4.mode) || id == QLatin1String(kPin4.outputMode)) {
            effects.oValues[id] = steps.bit(kPinFlags, kPin4.nModeBit) ? 1 : 0;
        }
    }
    return effects;
}

bool TornaParameterBlock::bApplyEdit(const QString& id, int v, const Context& context, QByteArray* block,
                                     Effects* effects, QString* problem)
{
    if (block->size() != nSize)
        return false;
    Steps steps(context, block, effects);
    const int delay = delayByte(id);
    if (delay >= 0 && !steps.bDelay(delay, v, problem))
        return false;
    if (id == QLatin1String("offloadingDelayOFF")) {
        steps.vShow("offloadingDelay", v == 0);
    } else if (id == QLatin1String("switchingDistance")) {
        steps.vSetByte(kDistanceByte, nDistanceByte(v));
    } else if (id == QLatin1String("potiFunction")) {
        if (context.bPotiDevice)
            steps.vSetByte(kPotiByte, v);
    } else if (id == QLatin1String("brakingDelay")) {
        steps.vShow("breakingMode", v != 0);
        if (v == 0) {
            steps.vSetBit(kForwardingFlags, 3, false);
            steps.vForwarding(steps.value(QStringLiteral("blockForwarding")), false);
        }
    } else if (id == QLatin1String("individualForwarding")) {
        steps.vSetBit(kForwardingFlags, 0, v != 0);
    } else if (id == QLatin1String("blockForwarding")) {
        steps.vForwarding(v, true);
        steps.vSetBit(kForwardingFlags, 3, steps.value(QStringLiteral("breakingMode")) > 0);
    } else if (id == QLatin1String("breakingMode")) {
        steps.vSetBit(kForwardingFlags, 3, v != 0);
        steps.vForwarding(steps.value(QStringLiteral("blockForwarding")), true);
    } else if (id == QLatin1String("NONCoutput")) {
        steps.vSetBit(kPinFlags, 4, v != 0);
    } else if (id == QLatin1String("valveMonitoring")) {
        steps.vSetBit(kForwardingFlags, 4, v != 0);
    } else if (id == QLatin1String(kPin2.function)) {
        steps.vPin2Edit(v);
    } else if (id == QLatin1String(kPin4.function)) {
        steps.vPin4Edit(v);
    } else if (id == QLatin1String(kPin2.linking) || id == QLatin1String(kPin4.linking)) {
        const Pin& pin = id == QLatin1String(kPin2.linking) ? kPin2 : kPin4;
        if (steps.value(QLatin1String(pin.function)) == kLinkingEntry) {
            steps.vSetByte(pin.nCode, v == 0 ? 6 : 7);
            steps.vShow(pin.linking, true);
        }
    } else if (id == QLatin1String(kPin2.mode) || id == QLatin1String(kPin2.outputMode)) {
        steps.vSetBit(kPinFlags, kPin2.nModeBit, v != 0);
    } else if (id == QLatin1String(kPin4.mode) || id == QLatin1String(kPin4.outputMode)) {
        steps.vSetBit(kPinFlags, kPin4.nModeBit, v != 0);
    }
    return true;
}

bool TornaParameterBlock::bApplyAll(const QMap<QString, int>& values, const Context& context, QByteArray* block,
                                    Effects* effects, QString* problem)
{
    if (block->size() != nSize)
        return false;
    Steps steps(context, block, effects);
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        const QString& id = it.key();
        const int v = it.value();
        const bool gated = context.fGated ? context.fGated(id) : steps.shown(id);
        const int delay = delayByte(id);
        if (delay >= 0) {
            if (!steps.bDelay(delay, v, problem))
                return false;
            if (id == QLatin1String("brakingDelay")) {
                steps.vShow("breakingMode", v != 0);
                if (v == 0) {
                    steps.vSet("breakingMode", 0);
                    steps.vSetBit(kForwardingFlags, 3, false);
                    steps.vForwarding(steps.value(QStringLiteral("blockForwarding")), true);
                }
            }
        } else if (id == QLatin1String("NONCoutput")) {
            if (gated)
                steps.vSetBit(kPinFlags, 4, v != 0);
        } else if (id == QLatin1String("blockForwarding")) {
            if (gated) {
                steps.vForwarding(v, false);
                steps.vSetBit(kForwardingFlags, 3, steps.value(QStringLiteral("breakingMode")) > 0);
            }
        } else if (id == QLatin1String("breakingMode")) {
            steps.vForwarding(steps.value(QStringLiteral("blockForwarding")), false, false);
            if (v == 0 && context.bWakeOnBzPin)
                effects->bBrakingLock = true;
        } else if (id == QLatin1String("individualForwarding")) {
            if (gated)
                steps.vSetBit(kForwardingFlags, 0, v != 0);
        } else if (id == QLatin1String(kPin2.function) || id == QLatin1String(kPin4.function)) {
            if (gated)
                steps.vPinAll(id == QLatin1String(kPin2.function) ? kPin2 : kPin4, v);
        } else if (id == QLatin1String(kPin2.mode) || id == QLatin1String(kPin2.outputMode)) {
            steps.vPinMode(kPin2);
        } else if (id == QLatin1String(kPin4.mode) || id == QLatin1String(kPin4.outputMode)) {
            const int function = steps.value(QLatin1String(kPin4.function));
            const bool active = id == QLatin1String(kPin4.mode) ? function < kFirstOutputEntry - 1
                                                                 : function >= kFirstOutputEntry;
            if (gated && active)
                steps.vPinMode(kPin4);
        } else if (id == QLatin1String(kPin2.linking)) {
            if (gated)
                steps.vLinking(kPin2, v, steps.deviceType() == 2 ? 5 : -1);
        } else if (id == QLatin1String(kPin4.linking)) {
            if (gated)
                steps.vLinking(kPin4, v,
                               steps.deviceType() == 2 && steps.value(QLatin1String(kPin2.function)) != kLinkingEntry
                                   ? 5
                                   : -1);
        } else if (id == QLatin1String("potiFunction")) {
            if (context.bPotiDevice)
                steps.vSetByte(kPotiByte, v);
        } else if (id == QLatin1String("switchingDistance")) {
            if (gated)
                steps.vSetByte(kDistanceByte, nDistanceByte(v));
        } else if (id == QLatin1String("valveMonitoring")) {
            if (gated)
                steps.vSetBit(kForwardingFlags, 4, v != 0);
        }
    }
    // Block forwarding keeps the jam monitoring off whatever the delays wrote: a full write gives
    // the block a single write would.
    const int forwarding = steps.value(QStringLiteral("blockForwarding"));
    if (forwarding == 1 || forwarding == 2)
        steps.vForwarding(forwarding, true, false);
    return true;
}

} // namespace Core
} // namespace CorvelSensorPlugin
