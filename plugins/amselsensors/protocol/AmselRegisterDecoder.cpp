#include "plugins/amselsensors/protocol/AmselRegisterDecoder.h"

#include <QStringList>

#include "plugins/framework/register/RegisterReply.h"

#include <QDebug>
#include <QRegExp>
#include <cmath>
#include <utility>

namespace AmselSensorPlugin {
namespace Core {

using CorvelSensorPlugin::Core::RegisterReply;

AmselRegisterDecoder::AmselRegisterDecoder(AmselTraits traits)
    : m_oTraits(std::move(traits))
{
}

int AmselRegisterDecoder::nOutputMode(int value)
{
    const int bits = (value >> 1) & 3;
    return ((bits & 1) << 1) | ((bits & 2) >> 1);
}

int AmselRegisterDecoder::nDelayMs(unsigned count) const
{
    int cycle = m_oTraits.nCycle;
    if (cycle <= 0) {
        qWarning() << "catalogue entry" << m_oTraits.oName << "has cycle" << cycle << "- taken as 1";
        cycle = 1;
    }
    double delay = double(count / unsigned(cycle));
    if (m_oTraits.bWindowMode)
        delay = std::floor(delay * 0.45004500450045004 + 0.5);
    if (m_oTraits.bDelayTimesFive)
        delay *= 5;
    return int(delay);
}

AmselRegisterDecoder::Values AmselRegisterDecoder::oDecode(const QString& text)
{
    Values values;
    if (text.isEmpty())
        return values;
    const int outputLogic = RegisterReply::nValue(text, 0x23);
    if (outputLogic >= 0)
        values.oOutputLogic = outputLogic & 1;
    const int output = RegisterReply::nValue(text, 0x24);
    if (output >= 0) {
        values.oOutputMode = nOutputMode(output);
        values.oDelayMode = (output >> 6) & 1;
        values.oDelayOn = output & 1;
    }
    const QString teachDigits = RegisterReply::oDigits(text, 0x25);
    if (!teachDigits.isEmpty()) {
        const int teach = teachDigits.toInt(nullptr, 16);
        if (m_oTraits.bWindowMode)
            values.oTeachMode = teachDigits == QLatin1String("04") ? 1 : teachDigits == QLatin1String("40") ? 2 : 0;
        else if (m_oTraits.bExtendedTeach && teach == 0x20)
            values.oTeachMode = 2;
        else
            values.oTeachMode = (teach >> 7) & 1;
    }
    const int readjustment = m_oTraits.bTimeTeach ? RegisterReply::nValue(text, 0x3F) : -1;
    if (readjustment >= 0)
        values.oTeachMode = readjustment == 0x0F ? 1 : readjustment == 0x3C ? 2 : 0;
    const int filter = m_oTraits.bFilter ? RegisterReply::nValue(text, 0x26) : -1;
    if (filter >= 0)
        values.oFilter = filter == 0x80 ? 0 : 1;
    const QString high = RegisterReply::oDigits(text, 0x28);
    if (!high.isEmpty())
        m_oPendingHigh = high;
    const QString low = RegisterReply::oDigits(text, 0x29);
    if (!low.isEmpty()) {
        bool ok = false;
        const unsigned count = (m_oPendingHigh + low).toUInt(&ok, 16);
        if (ok)
            values.oDelayMs = nDelayMs(count);
    }
    const int on = RegisterReply::nValue(text, 0x21);
    if (on >= 0)
        values.oThresholdLow = on;
    const int off = RegisterReply::nValue(text, 0x22);
    if (off >= 0)
        values.oThresholdHigh = off;
    return values;
}

bool AmselRegisterDecoder::bTeach(const QString& match, Teach* teach) const
{
    if (match.size() < 8)
        return false;
    if (!m_oTraits.bWindowMode && !m_oTraits.bExtendedTeach && !m_oTraits.bTimeTeach)
        teach->oFlag = match.at(2) == QLatin1Char('q') ? 1 : 0;
    teach->oHigh = QStringLiteral("22:") + match.mid(3, 2);
    teach->oLow = QStringLiteral("21:") + match.mid(6, 2);
    return true;
}

int AmselRegisterDecoder::nTeachPercent(const QString& text)
{
    QRegExp expression(QStringLiteral("/%:[0-9]{1,2}\\."));
    expression.setMinimal(true);
    if (expression.indexIn(text) < 0 || expression.matchedLength() <= 3)
        return -1;
    const QString match = expression.cap(0);
    return match.mid(3, match.size() - 4).toInt();
}

int AmselRegisterDecoder::nWindowWidth(const QString& text)
{
    static const QStringList widths{QStringLiteral("00."), QStringLiteral("04."), QStringLiteral("08."),
                                    QStringLiteral("10."), QStringLiteral("20."), QStringLiteral("40.")};
    const QString width = text.mid(text.lastIndexOf(QLatin1Char(':')) + 1).simplified();
    if (width.size() < 2)
        return -1;
    return widths.indexOf(width);
}

} // namespace Core
} // namespace AmselSensorPlugin
