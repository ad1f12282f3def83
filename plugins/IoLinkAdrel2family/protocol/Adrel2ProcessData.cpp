#include "Adrel2ProcessData.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {

int hexField(const QString& text, int from, int length)
{
    if (from < 0 || from + length > text.size())
        return 0;
    bool ok = false;
    const uint value = text.mid(from, length).toUInt(&ok, 16);
    return ok ? int(value) : 0;
}

} // namespace

Adrel2ProcessData::Adrel2ProcessData(const QString& hex, bool cascade)
    : m_bCascade(cascade)
{
    const int keep = cascade ? 64 : 14;
    const QString kept = hex.size() > keep ? hex.right(keep) : hex;
    const int words = cascade ? SubUnits + 1 : 3;
    m_oWords.resize(words);
    for (int k = 0; k < words; ++k)
        m_oWords[k] = hexField(kept, 4 * k, 4);
    const int stateDigits = cascade ? 8 : 2;
    if (kept.size() >= stateDigits) {
        bool ok = false;
        const uint states = kept.right(stateDigits).toUInt(&ok, 16);
        m_nStates = ok ? states : 0;
    }
}

QList<Adrel2ProcessData::StateRow> Adrel2ProcessData::oStateRows() const
{
    QList<StateRow> rows;
    auto bit = [this](int n) { return (m_nStates >> n) & 1u; };
    if (!m_bCascade) {
        rows << StateRow{3, RowKind::Indication, bool(bit(3))} << StateRow{4, RowKind::Indication, bool(bit(2))}
             << StateRow{49, RowKind::Output2, bool(bit(1))} << StateRow{48, RowKind::Output1, bool(bit(0))};
        return rows;
    }
    rows << StateRow{3, RowKind::Indication, bool(bit(31))} << StateRow{4, RowKind::Indication, bool(bit(30))}
         << StateRow{5, RowKind::Output1, bool(bit(29))} << StateRow{6, RowKind::Output2, bool(bit(28))}
         << StateRow{48, RowKind::Output1, bool(bit(27))} << StateRow{49, RowKind::Output2, bool(bit(26))};
    for (int k = 1; k <= SubUnits; ++k) {
        rows << StateRow{nSubUnitOutputRow(k, 1), RowKind::Output1, bool(bit(25 - 2 * (k - 1)))}
             << StateRow{nSubUnitOutputRow(k, 2), RowKind::Output2, bool(bit(24 - 2 * (k - 1)))};
    }
    return rows;
}

} // namespace Core
} // namespace CorvelSensorPlugin
