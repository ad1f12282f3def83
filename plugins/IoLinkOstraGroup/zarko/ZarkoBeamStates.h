#pragma once

#include <QByteArray>
#include <QVector>

namespace CorvelSensorPlugin {
namespace Core {

// The process data of a Zarko multi-beam device, as the poll's 22-byte answer brings it: four
// header bytes, 17 bytes of beam bits (beam k is bit k mod 8 of byte k div 8) and a status byte
// whose bits 0 to 3 light the dock's status rows 0, 1, 3 and 2. The beams form up to 15 modules
// of 9: beam k is the lamp of module k div 9 + 1, column k mod 9 + 1.
class ZarkoBeamStates
{
public:
    enum { AnswerBytes = 22, HeaderBytes = 4, BeamBytes = 17, StatusBits = 4, Modules = 15, BeamsPerModule = 9,
           MaxBeams = Modules * BeamsPerModule, FirstModuleRow = 2 };

    // False (nothing decoded) for an answer of another length.
    bool bDecode(const QByteArray& answer);

    bool bBeam(int beam) const { return beam >= 0 && beam < m_oBeams.size() && m_oBeams.at(beam); }
    int nStatus() const { return m_nStatus; }
    bool bStatusBit(int bit) const { return (m_nStatus >> bit) & 1; }

    // Where a beam's lamp is in the channel tree (-1 from MaxBeams on).
    static int nRow(int beam) { return beam < MaxBeams ? beam / BeamsPerModule + FirstModuleRow : -1; }
    static int nColumn(int beam) { return beam < MaxBeams ? beam % BeamsPerModule + 1 : -1; }
    // The dock row a status bit (0..3) lights.
    static int nDockRow(int bit);

private:
    QVector<bool> m_oBeams;
    int m_nStatus = 0;
};

} // namespace Core
} // namespace CorvelSensorPlugin
