#pragma once

#include "plugins/framework/recordwindow/RecordLayout.h"
#include "plugins/framework/recordwindow/RecordModelVisibility.h"
#include "plugins/framework/recordwindow/RecordStatusWord.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

// What one family of the record windows (parameters in one record at index 1) sets apart from
// the others; RecordSensorWindow does the rest alike for all of them.
struct RecordWindowFamily
{
    QString oPluginName;
    // The parameter tree's document in the program folder; empty: the family's catalogue. The
    // catalogue is read with white space kept (bTrimDocument false), a tree document trimmed.
    QString oTreeDocument;
    bool bTrimDocument = true;
    // A live chart (its form shows the chart actions); without one the chart tool bar is hidden.
    bool bChart = true;
    int nDockMinimumWidth = 290;
    // The process-data dock's narrowest width.
    int nProcessDockMinimumWidth = 240;
    // Intervals of the single-shot timers; 0: the family has no property re-read timer.
    int nThresholdIntervalMs = 10000;
    int nPropsUpdateIntervalMs = 850;
    // Ids whose single write (a tree edit, a teach button) is followed by that re-read, so the
    // tree shows what the sensor made of it (the teach result among it).
    QStringList oRereadAfterEditIds;
    // Ids hidden once the tree is built (after the document's hidden nodes), and ids whose text
    // starts at the first item of its list.
    QStringList oHiddenIds;
    QStringList oFirstItemIds;
    // Read-only texts with fixed item lists.
    QMap<QString, QStringList> oFixedItems;

    // Where the rows lie in the parameter record and how its octets become tree values.
    RecordLayout oLayout;
    // What the model of a catalogue entry shows (the rules in their order).
    QList<RecordModelVisibility::Rule> oModelRules;
    // The process-data rows before the first poll (row n at position n).
    QList<RecordStatusWord::Row> oInitialRows;
    // The live chart's timeline reaches this high (higher for values past the plot's range).
    double dTimelineTop = 257.0;
    // The master's own initialisation after transfers (else the page reads carry it), the pause
    // before the record's fetch.
    bool bInitialisation = true;
    int nRecordFetchPauseMs = 90;
    // The watchdog re-checks the identity at index 0; entries of group 99 are identified by the
    // 24-bit id of the identification answer.
    bool bIdentityWatchdog = true;
    bool bWideIds = false;
    // The watchdog passes an entry of group 99 on the id the connect found.
    bool bWatchdogByStoredId = false;
    // A device variant whose tree section ends in "Nessa" has no measured value.
    bool bNoValueRule = true;
    // A sensor whose catalogue name contains this designation takes its switching point from a
    // fixed source: the source row is locked and the switching point stays editable.
    QString oFixedSourceDesignation;
    // The poll word: the high byte is the measured value (row 0), else all 16 bits are status
    // bits; the status table in the order its rows are set; row 3 follows the pin-2 output.
    bool bValueByte = true;
    QList<RecordStatusWord::Bit> oStatusBits;
    bool bPinA2Row = true;
    // The device sub-entry also tells whether the model has a switching point
    // ("isSwitchingPoint"), its lowest value ("minSwitchVal") and whether it comes from a fixed
    // source ("switchingPointSource" above 0: the source row locked, the point editable).
    bool bSwitchingPointEntry = false;
    // A calibrated model's calibration octet is kept between writes: a temporary write sends the
    // kept value, a permanent one clears it.
    bool bCalibrationKept = false;
    // The group write takes the calibration value from the tree (kept for temporary writes, set
    // to 0 by a permanent one).
    bool bCalibrationFromTree = false;
    // The group write takes only the rows shown (and the switching point's source without a
    // measured value); else every writable row.
    bool bGroupWriteVisibleOnly = true;
    // A switching point from a teach-in (source 0) is read again by the refresh timer, one set by
    // hand leaves it to the identity watchdog; this only when the model has a switching point.
    bool bSwitchingPointRefresh = true;
    // The switching point's editability is shown anew with every row chosen for writing.
    bool bSwitchingPointPerRow = false;
    // Progress steps of a single edit's write and of the factory reset by reset values.
    int nEditSteps = 90;
    int nResetSteps = 120;
    // A factory reset sets this character of CONFIG_2 (the sensor takes its factory values);
    // -1: the reset values of the catalogue entry are written.
    int nFactoryResetCharacter = -1;
    // Each teach point's row holds its own button: the first shown in the first teach mode, the
    // second in the others, after a decoded record and a sent (or offline) teach-mode change.
    QString oFirstTeachPointButton;
    QString oSecondTeachPointButton;
    // A button shown in every teach mode but the first, after a decoded record, each edit of the
    // teach mode and a settings file.
    QString oLaterModesButton;

    // The device picture in the centre of a window without a chart.
    QString oPicture = QStringLiteral(":/newPrefix/icons/LirvaUniv.jpg");
    // A window without a chart writes an empty "chartdata" element into its settings files (and
    // needs one in a file it opens).
    bool bEmptyChartElement = false;
    // Open Settings stays offered while connected (a file then goes to the sensor after the
    // question); otherwise it is greyed from the connect until the window is offline again.
    bool bOpenSettingsConnected = true;
    // A poll answer shorter than this changes no row.
    int nPollAnswerMinimum = 6;
    // A device sub-entry whose "ID3" is oId3 offers these items for the row oId (in place of the
    // document's).
    struct SubEntryItems
    {
        QString oId3;
        QString oId;
        QStringList oItems;
    };
    QList<SubEntryItems> oSubEntryItems;
    // Reset values of the device sub-entry a factory reset cannot do without: a sub-entry that
    // lacks one (or gives no number) has the reset refused with a message, nothing sent.
    QStringList oRequiredResetValues;
};

} // namespace Core
} // namespace CorvelSensorPlugin
