#include "plugins/framework/iolink/IoLinkAnswer.h"

#include "plugins/framework/iolink/IoLinkFrame.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {
constexpr int CheckTypeMask = 0xC0;
constexpr int CheckType = 0x40;
constexpr int ChecksumMask = 0x3F;
constexpr int FetchCommand = IoLinkFrame::FamilyQuery;
constexpr int MaxLead = 0xFF;
} // namespace

bool IoLinkAnswer::bFits(const QByteArray& answer, int command, int leadBase)
{
    if (answer.size() < HeaderBytes)
        return false;
    const int lead = quint8(answer.at(0));
    const int check = quint8(answer.at(1));
    const int answered = quint8(answer.at(2));
    if (!bNames(answer, command))
        return false;
    const QByteArray data = answer.mid(HeaderBytes);
    if ((check & CheckTypeMask) != CheckType
        || (check & ChecksumMask) != IoLinkFrame::nChecksum(answered, data.constData(), data.size()))
        return false;
    if (lead == answer.size() - 1)
        return true;
    // A lead base counts the value bytes up to the most one byte can hold.
    return leadBase >= 0 && lead == qMin(MaxLead, leadBase + data.size());
}

IoLinkAnswer::Fetched IoLinkAnswer::oFetched(const QByteArray& answer, int leadBase)
{
    Fetched fetched;
    if (!bFits(answer, FetchCommand, leadBase))
        return fetched;
    // Whichever form byte 2 has, only the data tell an error.
    const QByteArray value = answer.mid(HeaderBytes);
    if (value.size() == 2 && quint8(value.at(0)) == ErrorLead) {
        fetched.eStatus = Status::DeviceError;
        fetched.nErrorCode = ErrorLead << 8 | quint8(value.at(1));
        return fetched;
    }
    fetched.eStatus = Status::Value;
    fetched.oValue = value;
    return fetched;
}

bool IoLinkAnswer::bNames(const QByteArray& answer, int command)
{
    return answer.size() >= HeaderBytes && command >= 0
        && (quint8(answer.at(2)) | AnswerFlag) == (command | AnswerFlag);
}

int IoLinkAnswer::nAnswered(const QByteArray& answer)
{
    return answer.size() < HeaderBytes ? -1 : quint8(answer.at(2)) & ~AnswerFlag;
}

qint64 IoLinkAnswer::nNumber(const QByteArray& bytes, int valueBytes, bool isSigned)
{
    const QByteArray used = valueBytes > 0 ? bytes.right(qMin(valueBytes, 8)) : bytes.right(8);
    if (used.isEmpty())
        return 0;
    quint64 value = isSigned && (quint8(used.at(0)) & 0x80) ? ~quint64(0) : 0;
    for (char c : used)
        value = value << 8 | quint8(c);
    return qint64(value);
}

QString IoLinkAnswer::oText(const QByteArray& bytes)
{
    QByteArray text = bytes;
    text.replace(QByteArray(1, '\0'), QByteArray());
    return QString::fromUtf8(text);
}

bool IoLinkAnswer::bErrorText(const QByteArray& bytes)
{
    QByteArray text = bytes;
    text.replace(QByteArray(1, '\0'), QByteArray());
    return text == QByteArray("\x16\x01", 2) || text == QByteArray("\x80\x20", 2) || text == QByteArray("\x80\x11", 2);
}

QString IoLinkAnswer::oErrorText(int code)
{
    return QStringLiteral("%1 %2")
        .arg((code >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg(code & 0xFF, 2, 16, QLatin1Char('0'))
        .toUpper();
}

} // namespace Core
} // namespace CorvelSensorPlugin
