#include "plugins/IoLinkNovrafamily/protocol/NovraProcessData.h"

#include "plugins/framework/iolink/IoLinkFrame.h"
#include "plugins/framework/iolink/IoLinkExchange.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const char* const kStateTexts[] = {
    QT_TRANSLATE_NOOP("NovraProcessData", "Red / Low"),          QT_TRANSLATE_NOOP("NovraProcessData", "Red / Medium"),
    QT_TRANSLATE_NOOP("NovraProcessData", "Red / High"),         QT_TRANSLATE_NOOP("NovraProcessData", "Green / Low"),
    QT_TRANSLATE_NOOP("NovraProcessData", "Green / Medium"),     QT_TRANSLATE_NOOP("NovraProcessData", "Green / High"),
    QT_TRANSLATE_NOOP("NovraProcessData", "Blue / Low"),         QT_TRANSLATE_NOOP("NovraProcessData", "Blue / Medium"),
    QT_TRANSLATE_NOOP("NovraProcessData", "Blue / High"),        QT_TRANSLATE_NOOP("NovraProcessData", "Lightness / Low"),
    QT_TRANSLATE_NOOP("NovraProcessData", "Lightness / Medium"), QT_TRANSLATE_NOOP("NovraProcessData", "Lightness / High"),
    QT_TRANSLATE_NOOP("NovraProcessData", "Color / Low"),        QT_TRANSLATE_NOOP("NovraProcessData", "Color / Medium"),
    QT_TRANSLATE_NOOP("NovraProcessData", "Color / High")};

int word(const QByteArray& bytes, int offset)
{
    return quint8(bytes.at(offset)) << 8 | quint8(bytes.at(offset + 1));
}

} // namespace

std::string NovraProcessData::oRequest(int count, bool jumpMode)
{
    if (count == ReadCount)
        return IoLinkFrame::oReadParameter(jumpMode ? SignalJumpIndex : TeachStatusIndex, 0);
    if (count == FetchCount)
        return IoLinkExchange::oFetchFrame();
    return IoLinkExchange::oPollFrame();
}

bool NovraProcessData::bDecode(const QByteArray& answer, Sample* sample)
{
    if (answer.size() != AnswerBytes)
        return false;
    const QByteArray data = answer.right(9);
    for (int k = 0; k < 4; ++k)
        sample->anColour[k] = word(data, 2 * k);
    sample->nStatus = quint8(data.at(8));
    return true;
}

bool NovraProcessData::bTeachStatus(const QByteArray& answer, int* value)
{
    if (answer.size() != TeachStatusAnswerBytes || quint8(answer.at(0)) != TeachStatusAnswerBytes - 1)
        return false;
    *value = quint8(answer.at(answer.size() - 1));
    return true;
}

bool NovraProcessData::bSignalJump(const QByteArray& answer, int* value)
{
    if (answer.size() != SignalJumpAnswerBytes || quint8(answer.at(0)) != SignalJumpAnswerBytes - 1)
        return false;
    *value = word(answer, answer.size() - 2);
    return true;
}

QString NovraProcessData::oStateText(int code)
{
    if (code < 0 || code >= int(sizeof(kStateTexts) / sizeof(kStateTexts[0])))
        return QString();
    return tr(kStateTexts[code]);
}

} // namespace Core
} // namespace CorvelSensorPlugin
