// The roller sensor's parameter block as the tag gives it: the decoder into the tree's values and
// the block's CRC, over blocks that may be anything (short, long, any byte) and any model. Input:
// a byte choosing the model's kind, then the block's bytes.
#include "FuzzCheck.h"

#include "plugins/Tornafamily/TornaParameterBlock.h"

#include <QByteArray>
#include <QStringList>

#include <cstdint>

using CorvelSensorPlugin::Core::TornaParameterBlock;

namespace {

QStringList treeOrder()
{
    QStringList ids = TornaParameterBlock::oDelayIds();
    ids << QStringLiteral("switchingDistance") << QStringLiteral("potiFunction") << QStringLiteral("pin2Function")
        << QStringLiteral("pin4Function") << QStringLiteral("blockForwarding") << QStringLiteral("breakingMode")
        << QStringLiteral("automaticRollerShutdown") << QStringLiteral("wakeOnBzPin");
    return ids;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 64)
        return 0;
    static const QStringList order = treeOrder();
    TornaParameterBlock::Context context;
    context.nDeviceType = data[0] & 0x0F;
    context.oModelNumber = QStringLiteral("47%1").arg(10 + (data[0] >> 4) % 10);
    context.bPotiDevice = data[0] & 0x10;
    context.bWakeOnBzPin = data[0] & 0x20;
    context.fValue = [](const QString&) { return 0; };
    context.fShown = [](const QString&) { return true; };
    QByteArray block(reinterpret_cast<const char*>(data + 1), int(size - 1));
    (void)TornaParameterBlock::oDecode(block, order, context);

    block = block.leftJustified(TornaParameterBlock::nSize, '\0', true);
    TornaParameterBlock::vSetCrc(&block);
    KALVIO_FUZZ_CHECK(block.size() == TornaParameterBlock::nSize);
    const quint16 crc = TornaParameterBlock::nCrc(block.left(14));
    KALVIO_FUZZ_CHECK(quint8(block.at(14)) == (crc >> 8) && quint8(block.at(15)) == (crc & 0xFF));
    for (int byte = 0; byte <= 0xFF; byte += 17) {
        quint8 back = 0;
        const int seconds = TornaParameterBlock::nDelaySeconds(quint8(byte));
        if (TornaParameterBlock::bDelayByte(seconds, &back))
            KALVIO_FUZZ_CHECK(TornaParameterBlock::nDelaySeconds(back) == seconds);
        (void)TornaParameterBlock::nDistancePercent(quint8(byte));
    }
    return 0;
}
