#include "plugins/framework/iolink/IoLinkMasterSequences.h"

#include "plugins/framework/iolink/IoLinkFrame.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {
IoLinkMasterSequences::Sequence paced(const QList<const char*>& frames, int pauseMs)
{
    IoLinkMasterSequences::Sequence sequence;
    for (const char* frame : frames)
        sequence.append({IoLinkMasterSequences::oHex(frame), pauseMs});
    return sequence;
}

const QList<const char*> kInitialisation{"03 51 12 01", "04 73 11 09 03", "03 70 21 03", "03 62 12 08",
                                         "03 70 12 03", "03 43 12 05", "02 70 22"};
} // namespace

QByteArray IoLinkMasterSequences::oFrame(int command, const QByteArray& data)
{
    const std::string frame = IoLinkFrame::oBuild(command, data.toStdString());
    return QByteArray(frame.data(), int(frame.size()));
}

QByteArray IoLinkMasterSequences::oHex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', QByteArray()));
}

IoLinkMasterSequences::Sequence IoLinkMasterSequences::oInitialisation()
{
    Sequence sequence = paced(kInitialisation, 50);
    sequence[5].nPauseAfterMs = 90;
    sequence.last().nPauseAfterMs = 0;
    return sequence;
}

IoLinkMasterSequences::Sequence IoLinkMasterSequences::oCounterRead()
{
    return paced(kInitialisation, 90)
        + paced({"05 62 26 00 00 00", "02 70 22", "02 70 22", "02 70 22", "02 73 27", "05 73 26 01 00 00",
                 "02 70 22", "02 70 22"},
                90);
}

IoLinkMasterSequences::Sequence IoLinkMasterSequences::oRecordRead(int finalPauseMs)
{
    Sequence sequence = paced({"03 51 12 01", "04 73 11 09 03", "04 70 11 01 01", "03 70 21 03", "03 62 12 08",
                               "03 70 12 03", "03 43 12 05", "02 70 22",
                               "03 40 12 3C", "03 64 12 2F", "05 52 26 BF 43 00", "02 70 22", "02 73 27",
                               "03 40 12 33", "03 62 12 34", "05 62 26 00 00 00", "02 70 22", "02 70 22",
                               "02 70 22", "02 73 28", "02 70 22", "02 73 27",
                               "05 73 26 01 00 00", "02 70 22", "02 70 22", "02 70 22", "02 70 22"},
                              90);
    sequence.last().nPauseAfterMs = finalPauseMs;
    return sequence;
}

IoLinkMasterSequences::Sequence IoLinkMasterSequences::oIndex0Read()
{
    return Sequence{{QByteArray(), 90}} + paced({"05 62 26 00 00 00", "02 70 22", "02 70 22"}, 90);
}

IoLinkMasterSequences::Sequence IoLinkMasterSequences::oIndex1ReRead(int pauseMs, int polls)
{
    Sequence sequence{{QByteArray(), pauseMs}, {oIndex1ReadFrame(), pauseMs}};
    for (int i = 0; i < polls; ++i)
        sequence.append({oPollFrame(), pauseMs});
    return sequence;
}

int IoLinkMasterSequences::nCalculateIoLinkWriteChecksum(const char* data, int count)
{
    return IoLinkFrame::nChecksum(IoLinkFrame::WriteParameter, data, quint16(count));
}

} // namespace Core
} // namespace CorvelSensorPlugin
