#include "protocol/Adrel2UnitRules.h"

namespace CorvelSensorPlugin {
namespace Core {

Adrel2UnitRules::Unit Adrel2UnitRules::eUnit(const QString& id)
{
    if (id.contains(QLatin1String("Coupled")))
        return Unit::Coupled;
    if (id.contains(QLatin1String("Master")))
        return Unit::Master;
    return Unit::General;
}

QString Adrel2UnitRules::oPrefix(int selected)
{
    return selected > 0 ? QStringLiteral("Coupled") : QStringLiteral("Master");
}

bool Adrel2UnitRules::bOfSelectedUnit(const QString& id, const Cascade& cascade)
{
    switch (eUnit(id)) {
    case Unit::General:
        return true;
    case Unit::Master:
        return !cascade.bMaster || cascade.nSelected <= 0;
    case Unit::Coupled:
        return cascade.bMaster && cascade.nSelected > 0;
    }
    return false;
}

bool Adrel2UnitRules::bFirmwareLacks(const QString& id, const Cascade& cascade)
{
    const bool coupled = cascade.bMaster && cascade.nSelected > 0;
    const QString prefix = coupled ? QStringLiteral("Coupled") : QStringLiteral("Master");
    if (cascade.bNewEmittingPower)
        return id == prefix + QLatin1String("SSC1CycleOffset");
    if (id == prefix + QLatin1String("SSC1JumpTimeOffset") || id == prefix + QLatin1String("EmittingPowerNewCustm"))
        return true;
    return coupled && (id == QLatin1String("OutputStrategy") || id == QLatin1String("DisplayOrientation"));
}

bool Adrel2UnitRules::bWrittenByWriteAll(const QString& id, const Cascade& cascade)
{
    for (const char* word : {"ReadOnly", "InputMode", "RESETBUTTON", "TEACHBUTTON"})
        if (id.contains(QLatin1String(word)))
            return false;
    return bOfSelectedUnit(id, cascade) && !bFirmwareLacks(id, cascade);
}

int Adrel2UnitRules::nButtonCode(const QString& id)
{
    switch (eTeach(id)) {
    case Teach::Static:
        return 1;
    case Teach::DynamicStart:
        return 2;
    case Teach::DynamicStop:
        return 3;
    case Teach::None:
        break;
    }
    if (id.endsWith(QLatin1String("SCC1TEACHBUTTONSIGNALJUMP")))
        return 1;
    if (id.endsWith(QLatin1String("SCC2TEACHBUTTONSIGNALJUMP")))
        return 2;
    return -1;
}

Adrel2UnitRules::Teach Adrel2UnitRules::eTeach(const QString& id)
{
    if (eUnit(id) == Unit::General)
        return Teach::None;
    const int at = id.indexOf(QLatin1String("TEACHBUTTON"));
    if (at < 0)
        return Teach::None;
    const QString suffix = id.mid(at + 11);
    if (suffix == QLatin1String("1") || suffix == QLatin1String("2"))
        return Teach::Static;
    if (suffix == QLatin1String("12") || suffix == QLatin1String("22"))
        return Teach::DynamicStart;
    if (suffix == QLatin1String("13") || suffix == QLatin1String("23"))
        return Teach::DynamicStop;
    return Teach::None;
}

int Adrel2UnitRules::nOutput(const QString& id)
{
    const int at = id.indexOf(QLatin1String("TEACHBUTTON"));
    if (at >= 0 && at + 11 < id.size()) {
        const QChar output = id.at(at + 11);
        if (output == QLatin1Char('1') || output == QLatin1Char('2'))
            return output == QLatin1Char('1') ? 1 : 2;
    }
    for (const char* one : {"TeachInMode1", "SSC1", "SCC1", "A1"})
        if (id.contains(QLatin1String(one)))
            return 1;
    for (const char* two : {"TeachInMode2", "SSC2", "SCC2", "A2"})
        if (id.contains(QLatin1String(two)))
            return 2;
    return 0;
}

QStringList Adrel2UnitRules::oDynamicTeachEntries(const QString& prefix, int output)
{
    if (output != 1 && output != 2)
        return {};
    const QString n = QString::number(output);
    return {prefix + QLatin1String("TeachInMode") + n, prefix + QLatin1String("SSC") + n + QLatin1String("DynamicTeachDuration"),
            prefix + QLatin1String("SwitchingThresholdA") + n, prefix + QLatin1String("HysteresisA") + n,
            prefix + QLatin1String("TEACHBUTTON") + n + QLatin1Char('2')};
}

const QStringList& Adrel2UnitRules::oReadOnlyEntries()
{
    static const QStringList entries{QStringLiteral("MasterSCC1TeachStatusReadOnly"),
                                     QStringLiteral("MasterSCC2TeachStatusReadOnly"),
                                     QStringLiteral("MasterSSC1MaximumRecordedSignalJumpReadOnly"),
                                     QStringLiteral("MasterSSC2MaximumRecordedSignalJumpReadOnly"),
                                     QStringLiteral("CoupledSCC1TeachStatusReadOnly"),
                                     QStringLiteral("CoupledSCC2TeachStatusReadOnly"),
                                     QStringLiteral("CoupledSSC1MaximumRecordedSignalJumpReadOnly"),
                                     QStringLiteral("CoupledSSC2MaximumRecordedSignalJumpReadOnly"),
                                     QStringLiteral("NunberOfConnectedReadOnly"),
                                     QStringLiteral("SelectedTypeReadOnly")};
    return entries;
}

} // namespace Core
} // namespace CorvelSensorPlugin
