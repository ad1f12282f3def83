#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

// What tells the Kelba, Lumma and Marvo windows apart: one entry per plug-in, found by the
// plug-in's name. Everything else of the three windows is the same.
struct KelbaGroupFamily
{
    QString oPluginName;
    int nConnectProgress = 470;       // progress steps of a connect, and what a progress returns to
    int nReadAllProgress = 515;
    int nFactoryResetProgress = 470;
    int nReadAllPauseMs = 5;          // before each read of a read-all
    QList<int> oIdentificationPauses;  // before the firmware, sensor number, serial number,
                                       // hardware revision and operating-hours reads
    // A product name ending in "4" is a variant these windows do not serve.
    bool bRefusesEnding4 = false;
    // A product name shorter than this selects no model from the catalogue's sensor list.
    int nMinModelNameLength = 7;
    // The switching range (mm) before a model is identified.
    int nUnknownMinRange = 100;
    int nUnknownMaxRange = 1200;
    // How long the sensor takes to teach itself before the taught values are read back.
    int nTeachTimeMs = 4500;
    // The largest hysteresis (mm) the unit limits allow.
    int nMaxHysteresis = 500;
    // The process data's status codes are recognised as sent: a word of 0 or with its top bit set
    // (but 8008) is the distance 0; "No data" shows even while distances are held off.
    bool bExactCodes = false;
    // The model's hysteresis range limits the hysteresis entries; the analog variant has no
    // second switching output (its entries are hidden and not written).
    bool bOutputVariants = false;
    // Row 11 of the process-data dock sets bit 1 of the output byte (else it carries no bit).
    bool bRow11Bit = true;
    // The sensor answers a read of the application tag it has not ready with the text 16 01.
    bool bTagNotReadyText = false;
    // Entries hidden once the window is built; whether the chart's print action is hidden.
    QStringList oHiddenIds;
    bool bHidePrintAction = true;

    // The entry of a plug-in name; the Kelba entry for a name it does not know.
    static const KelbaGroupFamily& oFor(const QString& pluginName);
};

} // namespace Core
} // namespace CorvelSensorPlugin
