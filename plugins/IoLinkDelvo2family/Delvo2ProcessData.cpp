#include "Delvo2ProcessData.h"

#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

struct Code
{
    const char* hex;
    const char* rowText;
    const char* markerText;
};

const Code DistanceCodes[] = {
    {"7ffc", "No data", "No data"},
    {"7ffffc", "No data", "No data"},
    {"7ffffffc", "No data", "No data"},
    {"7ffffff8", "Object too far", "Obj. too far"},
    {"7ffff8", "Object too far", "Obj. too far"},
    {"fffe", "Object too far", "Obj. too far"},
    {"80000008", "Object too near", "Object too near"},
    {"800008", "Object too near", "Object too near"},
};
const Code SpeedCodes[] = {
    {"7ffc", "No data", "No data"},
    {"7ff8", "Object too far", "Obj. too far"},
    {"8008", "Object too near", "Obj. too near"},
};
const Code IntensityCodes[] = {
    {"ff", "No data", "No data"},
    {"fe", "Object too far", "Obj. too far"},
    {"00", "Object too near", "Obj. too near"},
};
const char ZeroDistance[] = "0000";

template <std::size_t N>
const Code* poCode(const Code (&codes)[N], const QString& text)
{
    for (const Code& code : codes) {
        if (text == QLatin1String(code.hex))
            return &code;
    }
    return nullptr;
}

qint64 nUnsigned(const QString& text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 16);
    return ok ? value : 0;
}

qint64 nSigned16(const QString& text)
{
    return qint64((quint32(nUnsigned(text)) ^ 0x8000u)) - 0x8000;
}

// A 32-bit field that is not a positive signed number reads 0.
qint64 nSigned32(const QString& text)
{
    const qint64 value = nUnsigned(text);
    return value > 0x7fffffffLL ? 0 : value;
}

} // namespace

bool Delvo2ProcessData::bHexDigits(const QString& text, int digits)
{
    if (text.size() != digits)
        return false;
    for (const QChar c : text) {
        if (!c.isDigit() && !(c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')))
            return false;
    }
    return true;
}

Delvo2ProcessData::Sample Delvo2ProcessData::oDecode(const QString& hexAnswer, int unit)
{
    Sample sample;
    const QString hex = hexAnswer.toLower();
    if (!bHexDigits(hex, AnswerDigits))
        return sample;
    sample.bDecoded = true;
    if (m_nZeroAnswers > ZeroAnswerWrap)
        m_nZeroAnswers = 0;

    QString texts[Fields];
    qint64 parsed[Fields] = {0, Missing, Missing};
    switch (unit) {
    case 2:
        texts[Distance] = hex.mid(8, 6);
        texts[Speed] = hex.mid(14, 4);
        parsed[Distance] = nUnsigned(texts[Distance]);
        parsed[Speed] = nSigned16(texts[Speed]);
        break;
    case 3:
        texts[Distance] = hex.mid(8, 4);
        texts[Speed] = hex.mid(12, 4);
        texts[Intensity] = hex.mid(16, 2);
        parsed[Distance] = nUnsigned(texts[Distance]);
        parsed[Speed] = nSigned16(texts[Speed]);
        parsed[Intensity] = nUnsigned(texts[Intensity]);
        break;
    default:
        texts[Distance] = hex.mid(8, 8);
        parsed[Distance] = nSigned32(texts[Distance]);
        break;
    }

    if (hex.mid(6, 13) != QString(13, QLatin1Char('0'))) {
        m_nZeroAnswers = 0;
        for (int field = 0; field < Fields; ++field)
            m_aStored[field] = parsed[field];
    } else {
        ++m_nZeroAnswers;
    }

    for (int field = 0; field < Fields; ++field) {
        Value& value = sample.aValues[field];
        value.bPresent = !texts[field].isEmpty();
        value.bValid = value.bPresent;
        value.nValue = m_aStored[field];
    }

    const auto applyCode = [this, &sample](Field field, const char* rowText, const char* markerText) {
        Value& value = sample.aValues[field];
        value.bValid = false;
        value.oRowText = QLatin1String(rowText);
        value.oMarkerText = QLatin1String(markerText);
        value.bNoValueSample = !m_bNoValueShown;
        m_bNoValueShown = true;
    };
    if (const Code* code = poCode(DistanceCodes, texts[Distance]))
        applyCode(Distance, code->rowText, code->markerText);
    else if (texts[Distance] == QLatin1String(ZeroDistance) && m_nZeroAnswers > 1)
        applyCode(Distance, "Object too near", "Object too near");
    if (texts[Distance] == QLatin1String(ZeroDistance))
        m_nZeroAnswers = 1;
    if (const Code* code = poCode(SpeedCodes, texts[Speed]))
        applyCode(Speed, code->rowText, code->markerText);
    if (const Code* code = poCode(IntensityCodes, texts[Intensity]))
        applyCode(Intensity, code->rowText, code->markerText);

    // Unit 1 shows a tenth of the field's number; the stored value stays as it arrived, so a
    // repeated (all-zero) answer does not divide it once more.
    if (unit == 1 && sample.aValues[Distance].bValid)
        sample.aValues[Distance].nValue = m_aStored[Distance] / 10;

    m_bNoValueShown = false;
    sample.nStatus = quint8(nUnsigned(hex.right(2)));
    return sample;
}

} // namespace Core
} // namespace CorvelSensorPlugin
