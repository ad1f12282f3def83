#include "Delvo2StatusWords.h"

#include <QByteArray>

namespace CorvelSensorPlugin {
namespace Core {

const QList<Delvo2StatusWords::Bit>& Delvo2StatusWords::bits()
{
    static const QList<Bit> table = {
        {29, "BOOLShortCircuit", "BOOLErrShortCircuit"},
        {28, "BOOLUndervoltage", "BOOLErrUndervoltage"},
        {22, "BOOLSpeedMesure", "BOOLErrSpeedMesure"},
        {21, "BOOLAnalogError", "BOOLErrAnalogError"},
        {20, "BOOLTempWarnLow", "BOOLErrTempWarnLow"},
        {19, "BOOLTempWarnHigh", "BOOLErrTempWarnHigh"},
        {18, "BOOLTempError", "BOOLErrTempError"},
        {17, "BOOLFatalError", "BOOLErrFatalError"},
        {8, "BOOLLightOff", "BOOLErrLightOff"},
        {6, "BOOLNoData", "BOOLErrNoData"},
        {5, "BOOLTooFar", "BOOLErrTooFar"},
        {4, "BOOLTooClose", "BOOLErrTooClose"},
        {3, "BOOLAmbientLight", "BOOLErrAmbientLight"},
        {2, "BOOLContamonatinRange", "BOOLErrContamonatinRange"},
        {1, "BOOLContamonatinOptic", "BOOLErrContamonatinOptic"},
        {0, "SignalWarning", "ErrSignalWarning"},
    };
    return table;
}

Delvo2StatusWords::Word Delvo2StatusWords::eWordOf(const QString& id)
{
    if (id.contains(QLatin1String("BOOLErr")) || id == QLatin1String("ErrSignalWarning"))
        return Error;
    if (id.contains(QLatin1String("BOOL")) || id == QLatin1String("SignalWarning"))
        return Warning;
    return NoWord;
}

QString Delvo2StatusWords::oWordId(Word word)
{
    return word == Error ? QStringLiteral("ErrSignalWarning") : word == Warning ? QStringLiteral("SignalWarning") : QString();
}

QString Delvo2StatusWords::oBitId(Word word, const Bit& bit)
{
    return QLatin1String(word == Error ? bit.errorId : bit.warningId);
}

quint32 Delvo2StatusWords::nCompose(Word word, const QHash<QString, bool>& values)
{
    quint32 value = 0;
    if (word == NoWord)
        return value;
    for (const Bit& bit : bits()) {
        if (values.value(oBitId(word, bit), false))
            value |= quint32(1) << bit.nBit;
    }
    return value;
}

QHash<QString, bool> Delvo2StatusWords::oSplit(Word word, quint32 value)
{
    QHash<QString, bool> values;
    if (word == NoWord)
        return values;
    for (const Bit& bit : bits())
        values.insert(oBitId(word, bit), (value >> bit.nBit) & 1u);
    return values;
}

bool Delvo2StatusWords::bWordFromBytes(const QByteArray& bytes, quint32* word)
{
    if (bytes.size() < 4)
        return false;
    quint32 value = 0;
    for (const char byte : bytes.right(4))
        value = (value << 8) | quint8(byte);
    *word = value;
    return true;
}

} // namespace Core
} // namespace CorvelSensorPlugin
