#include "plugins/amselsensors/protocol/AmselStreamDecoder.h"

#include <QRegularExpression>

namespace AmselSensorPlugin {
namespace Core {

namespace {

// The longest rest the receive buffer keeps after a parse.
constexpr int kBufferLimit = 10000;

// The first match of pattern in text from position *from on (minimal where the pattern says so);
// *from moves behind it. Empty when there is none.
QString oTake(const QRegularExpression& pattern, const QString& text, int* from)
{
    const QRegularExpressionMatch match = pattern.match(text, *from);
    if (!match.hasMatch())
        return QString();
    *from = match.capturedEnd();
    return match.captured();
}

} // namespace

QString AmselStreamDecoder::oFramePattern()
{
    return QStringLiteral("(\r[0-9A-F]{2,4}\n)|(/S[01].)");
}

bool AmselStreamDecoder::bSwitchingFrame(const QString& frame)
{
    return frame.size() == 4 && frame.startsWith(QLatin1String("/S"));
}

unsigned AmselStreamDecoder::nFrameValue(const QString& frame)
{
    bool ok = false;
    const unsigned value = frame.trimmed().toUInt(&ok, 16);
    return ok ? value : 0;
}

AmselStreamDecoder::Sample AmselStreamDecoder::oQueryAnswer(const QString& answer, int mode, bool liveData)
{
    static const QRegularExpression frame(oFramePattern());
    Sample sample;
    const QRegularExpressionMatch match = frame.match(answer);
    if (!match.hasMatch())
        return sample;
    const QString m = match.captured();
    const unsigned v = nFrameValue(m);
    // A switching frame carries no signal: one still on its way when the sensor went over to
    // an analogue mode gives its LED state only, never a chart value of 0.
    const bool switching = bSwitchingFrame(m);
    switch (mode) {
    case 1:
        if (m.size() > 2)
            sample.oLed = m.at(2).digitValue() > 0;
        break;
    case 2:
        if (liveData && !switching)
            sample.oChart = double(v & 0xFF);
        break;
    case 3:
        if (switching) {
            sample.oLed = m.at(2) != QLatin1Char('0');
            break;
        }
        if (liveData)
            sample.oChart = double(v >> 8);
        sample.oLed = (v & 0xFF) != 0;
        break;
    default:
        break;
    }
    return sample;
}

AmselStreamDecoder::Parsed AmselStreamDecoder::oParseBuffer(QString* buffer, bool ledShown)
{
    static const QRegularExpression frame(oFramePattern(), QRegularExpression::InvertedGreedinessOption);
    static const QRegularExpression switching(QStringLiteral("/S[01]."), QRegularExpression::InvertedGreedinessOption);
    static const QRegularExpression command(QStringLiteral("/(.*)\\.{1,}"), QRegularExpression::InvertedGreedinessOption);
    // The "/W" replies: the same text as "/W(.*){1,}\\." finds, without the repeated group whose
    // ways of splitting a reply cut by a line end the engine tries one by one (seconds for a
    // buffer of noise).
    static const QRegularExpression wCommand(QStringLiteral("/W(.*)\\."), QRegularExpression::InvertedGreedinessOption);
    Parsed parsed;
    if (buffer->isEmpty())
        return parsed;
    int p = 0;
    for (;;) {
        bool found = false;
        const QString m = oTake(frame, *buffer, &p);
        if (!m.isEmpty()) {
            found = true;
            const unsigned v = nFrameValue(m);
            if (bSwitchingFrame(m)) {
                // The switching state, and no chart value (it carries no signal).
                parsed.oLeds << (m.at(2) != QLatin1Char('0'));
            } else if (m.size() > 4) {
                parsed.oChart << double(v >> 8);
                if (ledShown)
                    parsed.oLeds << ((v & 0xFF) != 0);
            } else {
                parsed.oChart << double(v);
            }
        }
        const QString s = oTake(switching, *buffer, &p);
        if (!s.isEmpty()) {
            found = true;
            parsed.oLeds << (s.at(2) != QLatin1Char('0'));
        }
        const QString c = oTake(command, *buffer, &p);
        if (!c.isEmpty()) {
            found = true;
            parsed.oCommands << c;
        }
        const QString w = oTake(wCommand, *buffer, &p);
        if (!w.isEmpty()) {
            found = true;
            parsed.oWCommands << w;
        }
        if (!found)
            break;
    }
    buffer->remove(0, p);
    if (buffer->size() > kBufferLimit)
        buffer->clear();
    return parsed;
}

} // namespace Core
} // namespace AmselSensorPlugin
