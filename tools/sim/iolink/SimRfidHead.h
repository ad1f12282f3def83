#pragma once

#include <QByteArray>
#include <QVariantMap>

// The process data of a simulated RFID read/write head (the "rfid" section of a device file):
//
//   "rfid": { "lead": "01", "uid": "E0 04 01 00 12 34 56 78", "tag": true,
//             "memory": "48 65 6C 6C 6F" }
//
// The master's 0x23 frame carries the head's 32 input bytes (byte 0: start bit 7, antenna off
// bit 4, command bits 2..0; byte 1 block; byte 3 address; bytes 4..31 data); the poll (0x22)
// answers lead + 32 output bytes. Output byte 0: ready bit 7, tag present bit 5, antenna off
// bit 4, the copy of the last started command in bits 2..0; byte 1: error code in bits 7..3;
// byte 2 RSSI; byte 3 the address; bytes 4..31 the data. With the start bit set, "Read" (3)
// fills the data from the tag's memory at the address, "Write" (4) stores the data there,
// "UID" (5) puts the UID into the data; without a tag the head answers the error code 6.
// Stdin knobs: "tag on|off", "rfiderror CODE" (the code of every later command, 0 clears),
// "rfidout HEX..." (output bytes from byte 0 on, as given, until the next input).
class SimRfidHead
{
public:
    enum { Bytes = 32 };

    void vLoad(const QVariantMap& section);
    bool bEnabled() const { return m_bEnabled; }
    QByteArray oPollData() const { return m_oLead + m_oOutput; }
    void vTakeInput(const QByteArray& input);
    // A stdin knob of the head; false when the line is none.
    bool bOnCommand(const QStringList& words);

private:
    bool m_bEnabled = false;
    QByteArray m_oLead = QByteArray(1, '\x01');
    QByteArray m_oUid;
    QByteArray m_oMemory = QByteArray(256, '\0');
    QByteArray m_oOutput = QByteArray(Bytes, '\0');
    bool m_bTag = true;
    int m_nError = 0;
};
