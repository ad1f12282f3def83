#pragma once

#include "plugins/IoLinkRuvelGroup/protocol/RuvelOutputRules.h"
#include "plugins/framework/iolink/IoLinkCodeMap.h"
#include "plugins/framework/recordwindow/RecordModelVisibility.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

namespace CorvelSensorPlugin {
namespace Core {

// What tells the Ruvel, Kivra, Mokra, Nirvo and Pakso windows apart: one entry per plug-in,
// found by the plug-in's name. Everything else of the five windows is the same.
struct RuvelGroupFamily
{
    // The model designations the rules name (table data, one place).
    static const char* const kRuvelModel1;
    static const char* const kRuvelModel2;
    static const char* const kRuvelModel3;
    static const char* const kRuvelModel4;  // a variant of model 2
    static const char* const kRuvelLine;    // contained in the names of the Ruvel line
    static const char* const kKivraModel1;
    static const char* const kKivraModel2;
    static const char* const kKivraModel3;
    static const char* const kKivraModel4;
    static const char* const kKivraModel5;  // a variant of model 3
    static const char* const kKivraModel6;  // a variant of model 1
    static const char* const kMokraModel;
    // The model lines whose sensors have no display mode to read.
    static const char* const kDisplayModeLine1;
    static const char* const kDisplayModeLine2;
    // The mark of the models whose output 2 keeps pin function 2 whatever the device says.
    static const char* const kPinA2Fixed;

    QString oPluginName;
    int nTeachReadBackMs = 3300;      // a teach write has its taught values read back after this
    int nWriteAllPauseMs = 250;       // after each write of a write-all
    int nReadAllPauseMs = 70;         // before each read of a read-all
    int nDockMinimumWidth = 330;
    int nWatchdogMs = 25000;          // between two identifications of a connected sensor
    // Ruvel alone re-reads, at the end of a read-all, texts the sensor could not give then (its
    // answers 80 20 and 80 11) and revisions that lack "Version".
    bool bRereadsRevisions = false;
    // "PC -> Sensor": Ruvel reads the identification texts before the tree is written and
    // afterwards the texts set aside, the sensor's number and the revisions again; the others write
    // first, then read the identification texts and the number.
    bool bIdentifiesBeforeWritingAll = false;
    // A pin function made a teach input has the output's switching threshold read back (Ruvel and
    // Kivra); the others read nothing after it and write nothing either, and after a read-all
    // read the readjustment time once more straight from the device's own index.
    bool bReadsThresholdAfterPinFunction = false;
    // "DispMode" is not read from a sensor whose name contains one of these designations.
    QStringList oDisplayModeExceptions;
    // The window's form: its own (648 x 625, one write button that writes all) or, Pakso's, the
    // shared chart form; the picture of the form's "Read Thresholds" (empty: the form's).
    bool bSharedForm = false;
    QString oReadThresholdsIcon;
    // The layout of the tool bars and docks comes back from "<plug-in>.ini".
    bool bRestoresLayout = false;
    // "DispMode" is hidden once the window is built (a model rule may show it).
    bool bHidesDisplayMode = false;
    // The master commands sent, without data, before the factory-reset command.
    QVector<int> oResetLeadCommands;
    // The device codes of the pin functions' items.
    IoLinkCodeMap oPinCodes{};
    // The model rules, in order; the rules run with the tree's value handlers off unless
    // bRulesAsEdits, when their changes go through the value handlers like the user's.
    QList<RecordModelVisibility::Rule> oModelRules;
    bool bRulesAsEdits = false;
    // The output rules' variant of the plug-in.
    RuvelOutputRules::Variant eOutputRules = RuvelOutputRules::Variant::Ruvel;

    // The entry of a plug-in name; the Ruvel entry for a name it does not know.
    static const RuvelGroupFamily& oFor(const QString& pluginName);
};

} // namespace Core
} // namespace CorvelSensorPlugin
