#pragma once

#include <QMap>
#include <QString>

// A register sensor as its device file describes it: the rate it listens at, its one-byte
// registers (hex address to value, group at 0x31 and type at 0x30), the teach percentage, the
// window width code, the thresholds a teach gives and how often it sends its stream.
class AmselDeviceModel
{
public:
    bool bLoad(const QString& path, QString* error);

    QString m_oName;
    int m_nRate = 9600;
    QMap<int, int> m_oRegisters;
    int m_nPercent = 30;
    int m_nWidth = 0x04;
    int m_nTaughtHigh = 0xC0;
    int m_nTaughtLow = 0x20;
    // Every this many ms the sensor sends the frame of its output mode by itself ("stream"; 0:
    // only once told).
    int m_nStreamMs = 0;
};
