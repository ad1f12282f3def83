#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QVector>

namespace CorvelSensorPlugin {
namespace Core {

// One process-data answer of an Adrel2 sensor (hexadecimal text, two digits a byte, the master's
// header and the lead byte first). The layout is the device's, not the answer's length: a cascade
// master sends the master's signal, 13 sub-unit signals and 32 state bits (36 bytes), a
// stand-alone sensor its signal, the SSC1 and SSC2 thresholds and 4 state bits (11 bytes).
class Adrel2ProcessData
{
public:
    static constexpr int SubUnits = 13;
    static constexpr int Rows = 50;

    enum class RowKind { Indication, Output1, Output2 };
    struct StateRow
    {
        int nRow;
        RowKind eKind;
        bool bOn;
    };
    // One chart sample: a value, a state (2 shown) and a colour per curve.
    struct Sample
    {
        QList<double> oValues;
        QList<int> oStates;
        QList<QColor> oColours;
    };

    Adrel2ProcessData(const QString& hex, bool cascade);

    bool bCascade() const { return m_bCascade; }
    // Word k (0 the signal; 1..13 the sub units or 1, 2 the thresholds); 0 beyond the answer.
    int nWord(int k) const { return k >= 0 && k < m_oWords.size() ? m_oWords.at(k) : 0; }
    quint32 nStates() const { return m_nStates; }
    // The state rows this answer writes, in the order they are written.
    QList<StateRow> oStateRows() const;

    // The row of sub unit k's signal (1..13) and of its two outputs.
    static int nSubUnitSignalRow(int k) { return 8 + k; }
    static int nSubUnitOutputRow(int k, int output) { return 22 + 2 * (k - 1) + (output - 1); }
    // The members a cascade sample carries: 2..14 (master included); anything else none.
    static bool bUsableMembers(int members) { return members >= 2 && members <= SubUnits + 1; }

private:
    bool m_bCascade;
    QVector<int> m_oWords;
    quint32 m_nStates = 0;
};

} // namespace Core
} // namespace CorvelSensorPlugin
