#include "plugins/framework/iolink/IoLinkStatusWords.h"

namespace CorvelSensorPlugin {
namespace Core {

const QVector<IoLinkStatusWords::Flag>& IoLinkStatusWords::oFlags()
{
    static const QVector<Flag> flags = {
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
    return flags;
}

IoLinkStatusWords::Word IoLinkStatusWords::eWordOf(const QString& id)
{
    if (id == QLatin1String("ErrSignalWarning") || id.contains(QLatin1String("BOOLErr")))
        return Word::Error;
    if (id == QLatin1String("SignalWarning") || id.contains(QLatin1String("BOOL")))
        return Word::Warning;
    return Word::None;
}

QString IoLinkStatusWords::oWordParameter(Word word)
{
    switch (word) {
    case Word::Warning:
        return QStringLiteral("SignalWarning");
    case Word::Error:
        return QStringLiteral("ErrSignalWarning");
    case Word::None:
        break;
    }
    return QString();
}

quint32 IoLinkStatusWords::nCompose(Word word, const std::function<bool(const QString&)>& state)
{
    quint32 value = 0;
    if (word == Word::None)
        return value;
    for (const Flag& flag : oFlags()) {
        if (state(QLatin1String(word == Word::Error ? flag.pcError : flag.pcWarning)))
            value |= quint32(1) << flag.nBit;
    }
    return value;
}

QVector<QPair<QString, bool>> IoLinkStatusWords::oSplit(Word word, quint32 value)
{
    QVector<QPair<QString, bool>> flags;
    if (word == Word::None)
        return flags;
    for (const Flag& flag : oFlags())
        flags.append({QLatin1String(word == Word::Error ? flag.pcError : flag.pcWarning), (value >> flag.nBit & 1u) != 0});
    return flags;
}

} // namespace Core
} // namespace CorvelSensorPlugin
