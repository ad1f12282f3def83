#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// A Folvarr sensor as its device file describes it: its rate, its identification block (type,
// group, version, revision, the reply's size), and the data blocks its reads answer with: the
// parameter image (the all-parameters reply's data), process data, analogue outputs and the
// configuration blocks. Positions in the file's "image" are character positions of the
// all-parameters reply's hex text (two per reply byte, counted from the reply's first byte); those
// of "analog", "configuration" and "processData" are byte offsets in their blocks; the process
// data block is 32 bytes unless "processDataSize" says more (36 for the longer block).
//
//   { "rate": 38400, "type": 6, "group": 7, "version": 4, "revision": 0,
//     "identificationSize": 101, "imageSize": 1040,
//     "image": { "280": "f401" }, "analog": { "0": "00000000" }, "configuration": { "0": "03" },
//     "processData": { "8": "e8030000" }, "baudCodes": [9600, 19200, 38400],
//     "writes": [ { "command": 10, "sub": 14, "p1": 1, "p2": 0, "from": "value", "at": 1264, "chars": 4 } ] }
//
// A write row applies a request whose command, sub-command and given p1/p2 match: the field
// "from" names (p1, p2, p3 or value) goes little-endian into `chars` hex characters at `at` of
// the image ("set" in place of "from": that number); "baud": true rows switch the sensor to
// baudCodes[field] after the answer.
//
// A switching point write (3/1) of an output listed in "windows" puts its value into the output's
// centre; in window mode (p3 2) the lower and upper limits follow it, the output's width apart:
//     "windows": [ { "p1": 0, "centre": 280, "lower": 256, "upper": 264, "width": 1248 } ]
class FolvarrDeviceModel
{
public:
    struct Write
    {
        int nCommand = 0;
        int nSub = 0;
        int nP1 = -1;  // -1: any
        int nP2 = -1;
        QString oFrom = QStringLiteral("value");
        int nAt = -1;  // -1: logged only
        int nChars = 4;
        bool bBaud = false;
        qint64 nSet = -1;  // -1: the field "from" names
    };
    // The image positions of one output's switching window.
    struct Window
    {
        int nP1 = 0;
        int nCentre = -1;
        int nLower = -1;
        int nUpper = -1;
        int nWidth = -1;
    };

    bool bLoad(const QString& path, QString* error);

    // The image byte that hex position `at` of the all-parameters reply lies in.
    static int nImageByte(int at) { return at / 2 - 28; }

    int m_nRate = 9600;
    int m_nType = 6;
    int m_nGroup = 7;
    int m_nVersion = 4;
    int m_nRevision = 0;
    int m_nIdentificationSize = 101;
    QByteArray m_oImage;
    QByteArray m_oAnalog;
    QByteArray m_oConfiguration;
    QByteArray m_oProcessData;
    QVector<int> m_oBaudCodes;
    QVector<Write> m_oWrites;
    QVector<Window> m_oWindows;
};
