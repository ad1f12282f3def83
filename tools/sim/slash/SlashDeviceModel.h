#pragma once

#include <QByteArray>
#include <QMap>
#include <QSet>
#include <QString>

// A slash-framed sensor as its device file describes it: the baud rate it listens at, its
// identity (firmware characters, group, type) and its registers, each a request payload head
// ("0E0", "0O0j1") with the value characters its read answer carries. The registers whose writes
// arrive as fixed frames (checksum place "qq") are listed in "fixedWrites". A sensor that also
// answers a fixed binary identity request has "binaryIdentity": the request's bytes in hex, the
// rate it is answered at, the answer's size (first byte 0x24) and the type (byte 40) and group
// (byte 42) it carries; "asciiIdentity": false keeps it from answering the version request.
// "answerPrefix" heads every register answer ("0M" unless given; "" answers with the request
// itself), and "writeAliases" names for a write register the read register its value also goes to
// (a sensor whose reads and writes have heads of their own).
// "status": requests answered with a payload of their own (the status and measurement polls,
// "0D0e" -> "0D01234"), not with the "0M" echo of a register. "confirm": writes whose payload
// begins with a key ("0H1") store the rest under that key and are answered with the given
// payload ("0MH1"); a refusing sensor answers "0E" instead.
// "statusFollows": status requests whose answer ends with what a write stored under another key
// ("0WV1": "0H1", the hysteresis read after "0H1" wrote it), its last characters in place of the
// answer's last ones; the fixed answer until that key is written. A follow given as an object
// ({"from": "0S2", "divide": 10, "less": 1, "digits": 5}) takes the stored characters as a number
// (its digits from the first one), divides it, takes `less` away and puts it, zero-padded, into
// the answer's last `digits` characters: a sensor that reads a point back in other units or
// counted from another origin than it was written.
// "readsFollow": registers whose read answers another register's value ("0M0": "1N", a mode
// query that tells what the mode register holds, however that was set).
class SlashDeviceModel
{
public:
    bool bLoad(const QString& path, QString* error);

    QString m_oName;
    int m_nRate = 9600;
    QString m_oFirmware = QStringLiteral("13");
    int m_nGroup = 0;
    int m_nType = 0;
    QMap<QString, QString> m_oRegisters;
    QSet<QString> m_oFixedWrites;
    QMap<QString, QString> m_oStatus;
    QMap<QString, QString> m_oConfirm;
    QByteArray m_oBinaryRequest;
    int m_nBinaryRate = 9600;
    int m_nBinaryAnswerSize = 101;
    int m_nBinaryGroup = 0;
    int m_nBinaryType = 0;
    bool m_bAsciiIdentity = true;
    QByteArray m_oAnswerPrefix = "0M";
    QMap<QString, QString> m_oWriteAliases;
    QMap<QString, QString> m_oWriteOverlays;
    QMap<QString, QString> m_oReadsFollow;
    QMap<QString, QString> m_oStatusFollows;
    struct NumberFollow
    {
        QString oFrom;
        long nDivide = 1;
        long nLess = 0;
        int nDigits = 0;
    };
    QMap<QString, NumberFollow> m_oStatusNumberFollows;
    // "teachPadding": characters behind every teach answer (a sensor whose answers are longer).
    QByteArray m_oTeachPadding;
    // "resetAnswer": the answer to the factory reset "0R", its frames between "|" (one "0M0R"
    // by default).
    QByteArray m_oResetAnswer = "0M0R";
};
