#pragma once

#include "plugins/IoLinkHobraGroup/protocol/HobraOutputRules.h"
#include "plugins/IoLinkHobraGroup/protocol/HobraProcessData.h"
#include "plugins/framework/iolink/IoLinkCodeMap.h"

#include <QString>
#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

// What tells the Hobra, Nessa and Mehlo windows apart: one entry per plug-in, found by the
// plug-in's name. Everything else of the three windows is the same.
struct HobraGroupFamily
{
    QString oPluginName;
    // Which rules of the outputs and which process-data layout the plug-in follows.
    HobraOutputRules::Variant eRules = HobraOutputRules::Variant::Hobra;
    HobraProcessData::Layout eLayout = HobraProcessData::Layout::Hobra;

    // A teach write has its taught values read back after this; a switching source written
    // with custom fields has output 1's threshold read back after its own time (0: never).
    int nTeachReadBackMs = 3300;
    int nSourceReadBackMs = 0;
    // Progress lengths in steps of 10 ms.
    int nConnectProgress = 440;
    int nWriteAllProgress = 270;
    int nSettingsFileProgress = 230;
    int nFactoryResetProgress = 500;

    // The teach lock is one bit (bit 2) of a 4-bit device value; otherwise the item itself.
    bool bTeachLockBit = true;
    // The catalogue entry's sensor-list options: "laserTreeGui" (the laser row) and, where the
    // plug-in reads it, "customFields".
    bool bSensorListOptions = false;
    bool bReadsCustomFields = false;
    // The pin functions' device codes, and those with custom fields.
    IoLinkCodeMap oPinCodes{};
    IoLinkCodeMap oCustomPinCodes{};
    // The models whose PinFunctionA2 offers the catalogue's second item list ("items1").
    QStringList oSecondItemModels;
    // The models built with push-pull outputs, and the model that teaches with its second mode
    // (their tree values are the window's, never written for it).
    QStringList oPushPullModels;
    QString oTeachModeModel;

    // The entry of a plug-in name; the Hobra entry for a name it does not know.
    static const HobraGroupFamily& oFor(const QString& pluginName);
};

} // namespace Core
} // namespace CorvelSensorPlugin
