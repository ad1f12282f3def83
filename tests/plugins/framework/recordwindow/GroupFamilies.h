#pragma once

// The record-window entries of the Quenna group, which the framework's record tests take as real
// tables: a family by its short name ("Quenna", "Ulvar16", "Ulvar16Teach", "Lirva").
#include "plugins/IoLinkQuennaGroup/protocol/QuennaGroupFamily.h"

inline const CorvelSensorPlugin::Core::RecordWindowFamily& groupFamily(const QString& name)
{
    return CorvelSensorPlugin::Core::QuennaGroupFamily::oFor(QStringLiteral("IoLink%1family").arg(name));
}
