#pragma once

#include <QByteArray>
#include <QMap>
#include <QPair>
#include <QString>

// One simulated sensor behind the IO-Link master, read from a JSON file in tools/sim/devices/:
//
// {
//   "name": "Generic IO-Link sensor",
//   "connectionCheckAnswer": "03 40 12 00",          // optional, exactly what the check gets
//   "parameters": [ { "index": 16, "subIndex": 0, "value": "4B 41", "readOnly": true } ],
//   "commands":   { "23 05": "01 02" }                // MC + data (hex) -> answer data bytes
// }
//
// Families add their identity and process data as parameters and commands, not as code.
class SimDeviceModel
{
public:
    struct Parameter
    {
        QByteArray value;
        bool readOnly = false;
    };
    typedef QPair<int, int> Address;  // index, sub-index

    bool bLoad(const QString& path, QString* error);

    QString m_oName;
    QByteArray m_oConnectionCheckAnswer;  // empty: the engine's default frame
    QMap<Address, Parameter> m_oParameters;
    QMap<QByteArray, QByteArray> m_oCommands;  // MC + data -> answer data

    static QByteArray oFromHex(const QString& text);
};
