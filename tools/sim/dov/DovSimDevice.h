#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// One simulated sensor read from a device file: its model, identity texts, parameter values and
// measurement. Answers the command protocol's requests and builds its packets.
class DovSimDevice
{
public:
    bool bLoad(const QString& path, QString* error);

    QString model() const { return m_oModel; }
    // "TESK", "Tolk" or the DOV sensors (that send peak packets by themselves).
    bool bIsTolk() const { return m_oModel == QLatin1String("Tolk"); }
    bool bStreams() const { return m_oModel != QLatin1String("TESK") && !bIsTolk(); }

    // True when the bytes are a whole reader or action of the key table ("get_<key>", its slash
    // form, the peak request, the start and stop of the stream): nothing more belongs to it.
    bool bIsWholeReader(const QByteArray& request) const;
    // The answer to one ASCII request (empty: none); writers store their value. A request the key
    // table does not name is refused (refused set, an error answer).
    QByteArray oAnswer(const QByteArray& request, bool* refused = nullptr);
    // A peak measurement packet: the 96-byte head and the line profile.
    QByteArray oPeakPacket() const;
    // Continuous packet number `index` (150 records): the distance runs over the range, the
    // encoder counts on by 150 per packet, outputs 1 and 3 are set; with switching outputs the
    // four output states count up from packet to packet (output 1 changes in every packet).
    QByteArray oContinuousPacket(quint32 index) const;
    void vSetSwitchingOutputs(bool on) { m_bSwitchingOutputs = on; }
    bool bSwitchingOutputs() const { return m_bSwitchingOutputs; }
    // The output states packet number `index` carries (bits 0..3).
    int nOutputStates(quint32 index) const { return m_bSwitchingOutputs ? int(index & 0x0f) : 0x05; }
    // 996 bytes that hold no packet start (no "TESK" mark anywhere), different for each index.
    static QByteArray oGarbage(quint32 index);
    // The "Tolk" status packet (461 bytes, marker 0x2302).
    QByteArray oTolkStatus() const;
    QString value(const QString& key) const { return m_oValues.value(key); }
    // A value the sensor holds from now on (standard input's "set KEY VALUE").
    void vSetValue(const QString& key, const QString& value) { m_oValues[key] = value; }
    // Identity knobs given on the command line.
    void vSetFirmware(const QString& firmware) { m_oFirmware = firmware; }
    void vSetProduct(const QString& product) { m_oProduct = product; }

private:
    // A packet of `size` bytes with its head: kind 'P' (peak) or 'p' (continuous) and 'D'.
    QByteArray oHead(char kind, int size, int rate) const;

    QString m_oModel;
    QString m_oProduct;
    QString m_oSerial;
    QString m_oFirmware;
    int m_nRangeStart = 0;
    int m_nRangeSpan = 100;
    int m_nDistanceRaw = 32768;
    int m_nSamples = 948;
    bool m_bSwitchingOutputs = false;
    QMap<QString, QString> m_oValues;
    QMap<QString, QString> m_oAnswerKeys;
};
