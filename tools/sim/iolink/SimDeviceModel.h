#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QVariantMap>

class QJsonObject;

// One simulated sensor behind the IO-Link master, read from a JSON file in tools/sim/devices/:
//
// {
//   "name": "Generic IO-Link sensor",
//   "connectionCheckAnswer": "03 40 12 00",          // optional, exactly what the check gets
//   "parameters": [ { "index": 16, "subIndex": 0, "value": "4B 41", "readOnly": true } ],
//   "commands":   { "23 05": "01 02" }                // MC + data (hex) -> answer data bytes
// }
//
// A parameter's value is given in one of these forms:
//   "value": "00 0A"                     bytes in hexadecimal
//   "text": "ESL 320-M12"                the text's bytes
//   "number": "-25", "size": 4           a signed or unsigned integer, big-endian, in size bytes
//   "words12": [1, -2, 2002], "prefix": "01"   12-bit values packed two into three bytes
// and may carry "readOnly" and "variableLength" (writes of another length are taken); "id"
// names the catalogue property the entry stands for and is not read here.
//
// Optional sections for sensors whose master answers reads in the service form:
//   "service": { "leadBase": 5, "lengthCheck": true, "resetIndex": 2, "resetValue": "82" }
//       reads and writes are both fetched with MC 27; the fetch answer is the lead byte
//       (leadBase + value length), the check octet, 27 and the value; a failed service answers
//       80 + error code as its value; a write of resetValue to resetIndex restores every value.
//       Optional "restartIndex": 65, "restartValues": ["01", "02"], "restartSilentMs": 1500: a
//       write of one of the values there restarts the device (silent after the write's fetch).
//       Optional "passwordIndex": 304, "password": "04 D2": the device password (see Service).
//       Optional "leaveIndex": 2, "leaveValue": "83": a write of that value (back-to-box) makes
//       the device leave the master after the write's fetch (see Service).
//   "processData": { "lead": "01", "status": "00", "spare": "00",
//                    "distance": { "from": 120.0, "to": 480.0, "periodMs": 6000 } }
//       the poll (MC 22) answers with lead, the distance in 0.001 mm (signed 32-bit), spare
//       and status: 10 bytes in all; the distance runs up and down between from and to (mm).
//       Optional "distanceBytes": 2 and "unitsPerMm": 1 give a distance word in millimetres
//       (8 bytes in all); "distance HEX" then takes as many hex digits as the distance has.
//       "spare": "" leaves the spare byte out (7 bytes in all with a distance word).
//   "factoryReset": { "index": 2, "value": "82" }   outside the service form too: a write of
//       value to index restores every value (logged "RESET").
//   "backToBox": { "index": 2, "value": "83" }   outside the service form too: the write of value
//       to index is confirmed (logged "LEAVE"); after the fetch that follows it the device has
//       left the master (as "leaveIndex" of the service form).
//   "record": { "index": 1, "teachMask": "81", "teachFailedMask": "04" }
//       the parameter at index (sub-index 0) is a parameter record of 17 octets as a whole-record
//       write sends it after its address (a sub-index octet, then 16 octets): a write to index
//       takes only octets 1-4, 8 and 16 of it (the group octets, the calibration octet, the write
//       mode) and keeps the rest (counter, serial number); a taught bit of teachMask in octet 1
//       is cleared again and gives the teach result in teachFailedMask (set: failed, knob
//       "teachfail 1"); the write mode 94 stores permanently and counts octet 5 up. The fetch
//       after the write answers without data. Logged "RECORD <mode> <octets>".
//       Optional "writableOctets": [1, 2, 3, 4, 6, 16] and "permanentMarker": "92": the octets a
//       write takes and the write mode that stores permanently, for a record of another layout.
//   "answerForm": "plain"   byte 2 of every answer is the command of the request it answers
//       (22, 27, ...); by default ("flagged") it is that command with bit 7 set (A2, A7, ...),
//       as a master answers in 04 xx A2 00 05 and 04 57 A7 80 20. The check octet is the checksum
//       over byte 2 as sent and the data. Frames given whole ("connectionCheckAnswer", the "raw"
//       knob) are sent as they stand; the first byte of "pollFrame" takes the form.
//   "isduErrors": true   a fetch with nothing read before it (after a write) answers without data
//       instead of 80 30. A failed read's fetch answers 80 + its error code in either case;
//       "readerror" also works outside the service form.
//   "profile": { "index": 4628, "chunks": 5, "chunkBytes": 228, "headerBytes": 12,
//                "samples": 1024, "width": 6, "height": 100, "calibration": [9820, 9821, 9822, 9823] }
//       sub-indexes 0 .. chunks-1 of index read a signal profile whose peak lies at the sample
//       whose calibrated distance is nearest the current one; each answer is one lead-in byte
//       (the sub-index) and chunkBytes bytes of the profile, which is taken anew at sub-index 0.
//   "banks": { "selector": 4142, "indexes": [4138, 4139], "count": 14,
//              "values": { "5": { "4138": "07 D0" } } }
//       the parameters at indexes (sub-index 0) hold one value per bank (a cascade's units);
//       a write of n to the selector index picks bank n (0 .. count-1): the values of the bank
//       left are kept, the picked bank's come back (the file's values for a bank not picked
//       before, with "values" giving a bank's own); the log says "BANK n".
//   "models": { "ESL 310-M12": { "parameters": [...], "processData": { ... } } }
//       variants chosen with --model; their entries (parameters, process data, commands)
//       replace those of the file's top level.
class SimDeviceModel
{
public:
    struct Parameter
    {
        QByteArray value;
        bool readOnly = false;
        bool variableLength = false;  // writes may change the length (texts)
        // "pollsBeforeAnswer": N: a fetch that follows the read with fewer polls (MC 22) than N
        // answers error 20 (not available now).
        int nPollsBeforeAnswer = 0;
        // "fetchLead": N: the lead byte of the fetch answers of its reads in the service form
        // (a master that counts the bytes after the lead); -1: leadBase + the value's length.
        int nFetchLead = -1;
        // A teach button: a write makes the parameters at these indexes (sub-index 0) take the
        // distance measured then, in millimetres ("teaches" of the device file).
        QList<int> oTeaches;
        // "sets": { "64": { "index": 513, "value": "2D 00" } }: a write of the value 64 makes the
        // parameter at index 513 (sub-index 0) hold 2D 00 (a device button that changes settings).
        QMap<QByteArray, QPair<int, QByteArray>> oSets;
    };
    typedef QPair<int, int> Address;  // index, sub-index

    struct Service
    {
        bool bEnabled = false;
        int nLeadBase = 5;
        bool bLengthCheck = true;
        int nResetIndex = -1;
        QByteArray oResetValue;
        // A write of one of oRestartValues to nRestartIndex (sub-index 0) restarts the device:
        // it is confirmed, and after the fetch of its answer the device is silent for
        // nRestartSilentMs.
        int nRestartIndex = -1;
        QList<QByteArray> oRestartValues;
        int nRestartSilentMs = 1500;
        // A write to nPasswordIndex (sub-index 0) unlocks the device when it is oPassword: the
        // status poll's last byte (the device state) becomes 02; any other value is refused (40).
        int nPasswordIndex = -1;
        QByteArray oPassword;
        // A write of oLeaveValue to nLeaveIndex (sub-index 0) is confirmed; after the fetch of
        // its answer the device has left: the master still answers polls (MC 22) and write
        // results (MC 25), nothing else, until "replug" on standard input.
        int nLeaveIndex = -1;
        QByteArray oLeaveValue;
    };
    struct ProcessData
    {
        bool bEnabled = false;
        QByteArray oLead = QByteArray(1, '\x01');
        quint8 nStatus = 0;
        QByteArray oSpare = QByteArray(1, '\0');
        double dFrom = 100.0;  // mm
        double dTo = 100.0;
        int nPeriodMs = 6000;
        int nDistanceBytes = 4;
        double dUnitsPerMm = 1000.0;
        // The parameter (index, sub-index 0) whose non-zero value switches the sensor to inches:
        // distances are then sent in units of 1/unitsPerInch inch; -1: millimetres only.
        int nInchIndex = -1;
        double dUnitsPerInch = 10.0;
    };
    struct Record
    {
        int nIndex = -1;
        // A write with a teach bit set teaches; the device clears the bit and reports the
        // result in the failed bits.
        quint8 nTeachMask = 0;
        quint8 nTeachFailedMask = 0;
        // The bits of the record's first octet that choose the second teach mode. In that mode
        // the teach bits are cleared to teach: the record written back as the device holds it,
        // its teach bits clear, teaches (any other write with the mode's bits set is a change of
        // parameters, not a teach).
        quint8 nSecondModeMask = 0;
        // The octets a write takes, the write mode that stores permanently (and counts up).
        QList<int> oWritableOctets{1, 2, 3, 4, 8, 16};
        quint8 nPermanentMarker = 0x94;
    };
    struct Banks
    {
        int nSelector = -1;
        QList<int> oIndexes;
        int nCount = 0;
        QMap<int, QMap<int, QByteArray>> oValues;  // bank -> index -> the bank's own start value
    };
    struct Profile
    {
        int nIndex = -1;
        int nChunks = 5;
        int nChunkBytes = 228;
        int nHeaderBytes = 12;
        int nSamples = 1024;
        double dWidth = 6.0;
        int nHeight = 100;
        QList<int> oCalibration;  // indexes of V1 .. V4
    };

    // Reads the file; a non-empty model picks one entry of "models".
    bool bLoad(const QString& path, const QString& model, QString* error);
    bool bLoad(const QString& path, QString* error) { return bLoad(path, QString(), error); }

    QString m_oName;
    QByteArray m_oConnectionCheckAnswer;  // empty: the engine's default frame
    QMap<Address, Parameter> m_oParameters;
    QMap<QByteArray, QByteArray> m_oCommands;  // MC + data -> answer data
    Service m_oService;
    ProcessData m_oProcessData;
    Profile m_oProfile;
    Banks m_oBanks;
    Record m_oRecord;
    bool m_bIsduErrors = false;
    // "fetchRepeats": a read's answer is given to every fetch until the next read or write.
    bool m_bFetchRepeats = false;
    bool m_bAnswerFlag = true;  // "answerForm": byte 2 of an answer has bit 7 set
    // "readLead": "00": a byte the device puts before every value its read answers carry.
    QByteArray m_oReadLead;
    // "rfid": the process data of an RFID read/write head (SimRfidHead.h).
    QVariantMap m_oRfid;
    // "pollFrame": "A2 00 03 E8 05": the poll (MC 22) answers with this frame body instead: its
    // first byte the command octet of the answer, the rest its data (a level sensor's 7-byte
    // process data); the "pollframe HEX.." knob changes it.
    QByteArray m_oPollFrame;
    // "systemWrites": { "A2": { "67": "01 2C 02 58" } }: a write of the key's bytes to index 2
    // (a teach command) is accepted and gives the parameters at the named indexes (sub-index 0)
    // these values; logged "SYSTEM A2".
    QMap<QByteArray, QMap<int, QByteArray>> m_oSystemWrites;
    // "downloadOnly": [73]: writes to these indexes are taken only inside a parameter download
    // (system command 03 written to index 2, until 05 is); outside it they are refused (20).
    QList<int> m_oDownloadOnly;

    static QByteArray oFromHex(const QString& text);
    // Big-endian bytes of value in size bytes (two's complement for negative values).
    static QByteArray oNumber(qint64 value, int size);
    // Packs 12-bit values, two into three bytes (low value first).
    static QByteArray oPackWords12(const QList<int>& values);

private:
    bool bReadParameters(const QJsonObject& section, QString* error);
    void vReadProcessData(const QJsonObject& section);
};
