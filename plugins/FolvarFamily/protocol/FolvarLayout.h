#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace CorvelSensorPlugin {
namespace Core {

// Where the all-parameters reply of a Folvar sensor keeps each parameter: the layout chosen by the
// entry's types and the sensor's version, and the properties read from the reply's hex text (each
// a piece of two or four hex characters, read little-endian), and the single configuration bytes
// of the four settings read from the configuration blocks.
class FolvarLayout
{
public:
    enum class Kind { Standard, Type2, Type8, EarlyType3 };

    // One property of the hex text: its id, its position (hex characters from the reply's first
    // byte) and length, and whether it is a choice (else a number).
    struct Field
    {
        QString oId;
        int nPosition = 0;
        int nChars = 4;
        bool bChoice = false;
    };

    // The layout of types (the entry's list) at version; none for a list without 6, 2, 8 or 3.
    static std::optional<FolvarLayout> oChoose(const std::vector<int>& types, int version);

    Kind eKind() const { return m_eKind; }
    int nOutputs() const { return m_nOutputs; }
    // The teach modes of the outputs (1teach, 2teach, 3teach).
    std::vector<Field> oTeachFields() const;
    // The error output's two choices.
    std::vector<Field> oErrorFields() const;
    // The fields of output (1 to nOutputs()); teachMode is its teach mode as the tree holds it
    // (-1: the tree has none): below 2 its upper value is read at its centre position.
    std::vector<Field> oOutputFields(int output, int teachMode) const;
    // The pin functions (1A, 2A, 3A), Intensity and passwordenable.
    std::vector<Field> oPinFields() const;
    std::vector<Field> oSensorFields() const;
    // The field of id among all of the layout's; teachMode is the teach mode of id's output (see
    // oOutputFields). None for an id the layout does not read.
    std::optional<Field> oField(const QString& id, int teachMode) const;

    // The pin function a sensor of types shows for what output's piece holds: a type-8 sensor's
    // output 2 shows a value above 2 one lower.
    static int nShownPinFunction(const std::vector<int>& types, int output, int value);
    // The configuration byte (0 to 95 from the reply's data) of "measureRate", "laser",
    // "baudrate" or "language" for types at version; -1 for any other id.
    static int nConfigurationByte(const QString& id, const std::vector<int>& types, int version);
    // The old sensors whose first and third output keep no thresholds of their own: a type-2 layout
    // below version 3 at revision 0, an early type-3 layout at version 1, revision 2.
    bool bWithoutOuterThresholds(int version, int revision) const;

private:
    Kind m_eKind = Kind::Standard;
    int m_nOutputs = 3;
    int m_nTeach = 1744;
    int m_nError = 1400;
    std::array<int, 3> m_aBase{{1208, 1264, 1320}};
    // -1: not kept by the layout.
    std::array<int, 3> m_aCentre{{280, 560, 840}};
    std::array<int, 3> m_aLower{{256, 536, 816}};
    std::array<int, 3> m_aUpper{{264, 544, 824}};
    bool m_bHysteresisAndWidth = true;
    int m_nPin = 1434;
    int m_nIntensity = 1656;
    int m_nPassword = 1674;
};

} // namespace Core
} // namespace CorvelSensorPlugin
