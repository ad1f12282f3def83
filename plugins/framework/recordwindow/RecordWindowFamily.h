#pragma once

#include "plugins/framework/recordwindow/RecordImageDecoder.h"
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
    // Ids hidden once the tree is built (after the document's hidden nodes), and ids whose text
    // starts at the first item of its list.
    QStringList oHiddenIds;
    QStringList oFirstItemIds;
    // Read-only texts with fixed item lists.
    QMap<QString, QStringList> oFixedItems;

    // How the parameter record's octets become tree values.
    RecordImageDecoder::Rules eRecordRules = RecordImageDecoder::Rules::Quenna;
    // The master's own initialisation after transfers (else the page reads carry it), the pause
    // before the record's fetch.
    bool bInitialisation = true;
    int nRecordFetchPauseMs = 90;
    // The watchdog re-checks the identity at index 0; entries of group 99 are identified by the
    // 24-bit id of the identification answer.
    bool bIdentityWatchdog = true;
    bool bWideIds = false;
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
};

} // namespace Core
} // namespace CorvelSensorPlugin
