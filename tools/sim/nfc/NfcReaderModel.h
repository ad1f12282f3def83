#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// What the simulated reader and the tag on it hold, read from a device file of tools/sim/devices
// ("protocol": "nfc"): the reader's rate and identify text, whether a tag lies on it and its
// signal level, and the tag's registers (4 bytes each; given as "text" or as "hex").
class NfcReaderModel
{
public:
    bool bLoad(const QString& path, QString* error);

    QString m_oName;
    int m_nRate = 9600;
    QByteArray m_oIdentify;
    bool m_bTag = true;
    int m_nLevel = 3;
    QMap<int, QByteArray> m_oRegisters;
};
