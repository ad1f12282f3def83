#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace CorvelSensorPlugin {
namespace Core {

// The process data of the RFID read/write head, both ways, and the tag information it reports.
//
// Reader -> Tag (32 bytes, sent with master command 0x23): byte 0 START (bit 7), antenna
// (bit 4: 1 = off), command (bits 2..0); byte 1 block number; byte 3 address; bytes 4..31 data.
// Tag -> Reader (the 32 bytes after the 4 header bytes of the 36-byte poll answer): byte 0
// status flags (bits 7..4) and the command copy (bits 2..0); byte 1 error code (bits 7..3) and
// the two alarms (bits 1, 0); byte 2 RSSI; byte 3 address; bytes 4..31 data.
// Tag information (the 19-byte fetch answer of index 0x43): count 0x12, 3 header bytes, UID
// (8 bytes), DSFID, AFI, block size, memory, RSSI, IC maker, IC reference.
class RfidProcessData
{
    Q_DECLARE_TR_FUNCTIONS(RfidProcessData)

public:
    enum { Bytes = 32, DataBytes = 28, AnswerBytes = 36, AnswerHeader = 4, TagInformationBytes = 19 };
    enum class Lamp { StatusOn, StatusOff, Alarm1On, Alarm1Off, Alarm2On, Alarm2Off };

    // The head's answer to the poll, decoded.
    struct Output
    {
        int nCommandCopy = 0;  // 0..7; 6 and 7 name no command
        int nErrorCode = 0;
        int nRssi = 0;
        int nAddress = 0;
        QByteArray oData;      // 28 bytes
        QByteArray oBytes;     // the 32 output bytes as they arrived
        // The dock's six lamps by dock row (0..5): on or off.
        bool abLamps[6] = {false, false, false, false, false, false};
    };
    // The head's information about the tag in front of it, as the tree shows it.
    struct TagInformation
    {
        QString oUid;  // "E0 04 01 00 12 34 56 78 "
        int nDsfid = 0, nAfi = 0, nBlock = 0, nMemory = 0, nRssi = 0, nIcMaker = 0, nIcReference = 0;
        // The tree's ids and texts of the eight values, in table order.
        QList<QPair<QString, QString>> oProperties() const;
    };

    // The command names by code (0 "None" .. 5 "UID"), untranslated.
    static QStringList oCommandNames();
    // The translated name of a command code, empty for 6 and 7.
    static QString oCommandName(int code);
    // The translated name of an error code; "0" for 0 and for codes without a name.
    static QString oErrorName(int code);
    // The 36-byte poll answer decoded; nothing for an answer of another length.
    static std::optional<Output> oDecodeAnswer(const QByteArray& answer);
    // The 19-byte tag information decoded; nothing for another length or a first byte not 0x12.
    static std::optional<TagInformation> oDecodeTagInformation(const QByteArray& answer);
    // The dock row's lamp icon and "On"/"Off" text.
    static QString oLampIcon(int row, bool on);
    static QString oLampText(bool on);

    // The command byte of the Reader -> Tag direction: START, antenna off, the command (0..5).
    static quint8 nCommandByte(bool start, bool antennaOff, int command);
    // The 32 bytes: command byte, block number, address, 28 data bytes (missing ones 0).
    static QByteArray oInput(quint8 command, quint8 block, quint8 address, const QByteArray& data);
    // The write of the input: 22 [check] 23 + the 32 bytes.
    static std::string oInputFrame(const QByteArray& input);
    // "ABCDEF" -> "AB CD EF ": one blank after every pair.
    static QString oPairedHexText(const QString& text);
};

} // namespace Core
} // namespace CorvelSensorPlugin
