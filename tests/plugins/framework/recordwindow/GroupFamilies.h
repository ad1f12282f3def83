#pragma once

// The record-window entries of the Quenna group, which the framework's record tests take as real
// tables: a family by its short name ("Quenna", "Ulvar16", "Ulvar16Teach", "Lirva").
#include "plugins/IoLinkQuennaGroup/protocol/QuennaGroupFamily.h"

inline const CorvelSensorPlugin::Core::RecordWindowFamily& groupFamily(const QString& name)
{
    return CorvelSensorPlugin::Core::QuennaGroupFamily::oFor(QStringLiteral("IoLink%1family").arg(name));
}

// Addresses and items of a record's rows at the places the record families keep them, for the
// decoder's tests.
inline QMap<QString, QString> oRecordAddresses()
{
    return {{"ThresholdPercentage", "1;1;1;7.4"}, {"LastTeachState", "1;1;1;5.5"}, {"TeachMode", "1;1;1;6.6"},
            {"PinFunctionA2", "1;1;1;1.2"},        {"SwitchingPoint", "1;3;1;7.0"}, {"CalRegistry", "1;8;1;7.0"},
            {"Hysteresis", "1;2;1;3.3"},           {"Speed", "1;4;1;5.6"},          {"TeachLocked", "1;3;1;1.1"}};
}

inline QMap<QString, QStringList> oRecordItems()
{
    return {{"ThresholdPercentage", {"10 %", "20 %", "30 %"}},
            {"LastTeachState", {"0", "1"}},
            {"TeachMode", {"Static", "Dynamic"}},
            {"PinFunctionA2", {"Out", "Teach", "Alarm", "Off"}},
            {"Hysteresis", {"Small", "Large"}},
            {"Speed", {"Standard", "Fast", "Fine"}},
            {"TeachLocked", {"Unlocked", "Locked"}}};
}
