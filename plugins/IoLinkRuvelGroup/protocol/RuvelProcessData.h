#pragma once

#include <QByteArray>
#include <QVector>

namespace CorvelSensorPlugin {
namespace Core {

// The process data of the five windows: the master's answer to the status poll ends in the
// three status bytes (the signal, the switching point, the state bits), a complete answer being
// 7 bytes with the count byte 06; the rows of the process-data dock they go to and what each row
// shows.
class RuvelProcessData
{
public:
    enum { AnswerBytes = 7, CountByte = 0x06, MinimumBytes = 6 };
    enum { ValueRow = 0, ThresholdRow = 1, Output1Row = 2, Output2Row = 3, ContaminationRow = 4, TeachRow = 5,
           TemperatureRow = 6 };
    // The state bits of the third status byte.
    enum { OutputBit = 0, SignalLowBit = 1, TeachBit = 4, TemperatureBit = 6 };

    struct Reading
    {
        bool bValid = false;
        int nSignal = 0;
        int nSwitchingPoint = 0;
        int nBits = 0;
    };
    // The status of answer: its last three bytes; a complete answer's count byte with another
    // length repeats the last status. Answers of fewer than six bytes are not shown (invalid).
    static Reading oDecode(const QByteArray& answer, const Reading& last);

    // What a row shows: its text (untranslated in the "SensorWindow" context unless bPlain) and its
    // picture; a large picture is the 40 x 40 image of an alert.
    struct RowState
    {
        int nRow;
        const char* pcText;
        const char* pcIcon;
        bool bLarge;
        bool bPlain;
    };
    // The state rows of a status, in the order they are shown (the warning row last: on when any
    // of the warnings is). Output 1's row tells the output only while outputLed.
    static QVector<RowState> oStateRows(int bits, bool outputLed);

    // A row of the dock before the sensor tells anything: its picture and its text (the value
    // rows a number, the state rows a word, untranslated in the "SensorWindow" context).
    struct InitialRow
    {
        int nRow;
        const char* pcText;
        const char* pcIcon;
        bool bValue;
    };
    static const QVector<InitialRow>& oInitialRows();
};

} // namespace Core
} // namespace CorvelSensorPlugin
