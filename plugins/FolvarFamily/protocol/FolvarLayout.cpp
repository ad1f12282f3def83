#include "protocol/FolvarLayout.h"

#include <algorithm>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

bool bHas(const std::vector<int>& types, int type)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

FolvarLayout::Field field(const QString& id, int position, int chars, bool choice)
{
    return FolvarLayout::Field{id, position, chars, choice};
}

} // namespace

std::optional<FolvarLayout> FolvarLayout::oChoose(const std::vector<int>& types, int version)
{
    FolvarLayout layout;
    if (bHas(types, 6))
        return layout;
    if (bHas(types, 2)) {
        layout.m_eKind = Kind::Type2;
        layout.m_nIntensity = version > 2 ? 1656 : 1600;
        return layout;
    }
    if (bHas(types, 8)) {
        layout.m_eKind = Kind::Type8;
        layout.m_nOutputs = 2;
        layout.m_nTeach = version < 2 ? 2056 : 2024;
        // The error output's pieces start in the middle of a reply byte (1721, 1725) where the
        // sensor was read so far: they are read from the byte they start in.
        layout.m_nError = 1720;
        layout.m_aBase = {{1528, 1584, -1}};
        layout.m_aCentre = {{344, 704, -1}};
        layout.m_aLower = {{320, 680, -1}};
        layout.m_aUpper = {{328, 688, -1}};
        layout.m_nPin = 1754;
        layout.m_nIntensity = 1968;
        layout.m_nPassword = 1980;
        return layout;
    }
    if (bHas(types, 3)) {
        if (version >= 4)
            return layout;
        layout.m_eKind = Kind::EarlyType3;
        layout.m_nTeach = 1168;
        layout.m_nError = 848;
        layout.m_aBase = {{728, 760, 792}};
        // The early sensors keep no switching points, no password switch, and their hysteresis
        // and window width pieces overlap: none of these is read.
        layout.m_aCentre = {{-1, -1, -1}};
        layout.m_aLower = {{-1, -1, -1}};
        layout.m_aUpper = {{-1, -1, -1}};
        layout.m_bHysteresisAndWidth = false;
        layout.m_nPin = 952;
        layout.m_nIntensity = 1080;
        layout.m_nPassword = -1;
        return layout;
    }
    return std::nullopt;
}

std::vector<FolvarLayout::Field> FolvarLayout::oTeachFields() const
{
    std::vector<Field> fields;
    for (int output = 1; output <= 3; ++output)
        fields.push_back(field(QStringLiteral("%1teach").arg(output), m_nTeach + 8 * (output - 1), 2, true));
    return fields;
}

std::vector<FolvarLayout::Field> FolvarLayout::oErrorFields() const
{
    return {field(QStringLiteral("erroroutputType"), m_nError, 4, true),
            field(QStringLiteral("erroroperateOutputs"), m_nError + 4, 4, true)};
}

std::vector<FolvarLayout::Field> FolvarLayout::oOutputFields(int output, int teachMode) const
{
    std::vector<Field> fields;
    if (output < 1 || output > m_nOutputs)
        return fields;
    const std::size_t at = std::size_t(output - 1);
    const QString digit = QString::number(output);
    if (m_aCentre[at] >= 0) {
        fields.push_back(field(digit + QStringLiteral("CenterValue"), m_aCentre[at], 4, false));
        fields.push_back(field(digit + QStringLiteral("Upper"), teachMode < 2 ? m_aCentre[at] : m_aUpper[at], 4, false));
        fields.push_back(field(digit + QStringLiteral("Lower"), m_aLower[at], 4, false));
    }
    const int base = m_aBase[at];
    fields.push_back(field(digit + QStringLiteral("delayOn"), base, 4, false));
    fields.push_back(field(digit + QStringLiteral("delayOff"), base + 8, 4, false));
    fields.push_back(field(digit + QStringLiteral("impuls"), base + 16, 4, false));
    fields.push_back(field(digit + QStringLiteral("outputType"), base + 24, 4, true));
    fields.push_back(field(digit + QStringLiteral("operateOutputs"), base + 28, 4, true));
    if (m_bHysteresisAndWidth) {
        fields.push_back(field(digit + QStringLiteral("hysteresis"), base + 32, 4, false));
        fields.push_back(field(digit + QStringLiteral("windowWidth"), base + 40, 4, false));
    }
    return fields;
}

std::vector<FolvarLayout::Field> FolvarLayout::oPinFields() const
{
    std::vector<Field> fields;
    for (int output = 1; output <= 3; ++output)
        fields.push_back(field(QStringLiteral("%1A").arg(output), m_nPin + 8 * (output - 1), 2, true));
    return fields;
}

std::vector<FolvarLayout::Field> FolvarLayout::oSensorFields() const
{
    std::vector<Field> fields{field(QStringLiteral("Intensity"), m_nIntensity, 2, true)};
    if (m_nPassword >= 0)
        fields.push_back(field(QStringLiteral("passwordenable"), m_nPassword, 2, true));
    return fields;
}

std::optional<FolvarLayout::Field> FolvarLayout::oField(const QString& id, int teachMode) const
{
    std::vector<Field> fields = oErrorFields();
    const auto add = [&fields](const std::vector<Field>& more) { fields.insert(fields.end(), more.begin(), more.end()); };
    add(oTeachFields());
    add(oOutputFields(id.left(1).toInt(), teachMode));
    add(oPinFields());
    add(oSensorFields());
    for (const Field& field : fields) {
        if (field.oId == id)
            return field;
    }
    return std::nullopt;
}

int FolvarLayout::nShownPinFunction(const std::vector<int>& types, int output, int value)
{
    return output == 2 && bHas(types, 8) && value > 2 ? value - 1 : value;
}

int FolvarLayout::nConfigurationByte(const QString& id, const std::vector<int>& types, int version)
{
    const bool six = bHas(types, 6);
    const bool two = bHas(types, 2);
    const bool eight = bHas(types, 8);
    const bool three = bHas(types, 3);
    if (id == QLatin1String("measureRate")) {
        if (six || two)
            return 48;
        if (eight)
            return 45;
        return three && version >= 4 ? 48 : 60;
    }
    if (id == QLatin1String("laser"))
        return six || two || three ? 47 : 44;
    if (id == QLatin1String("baudrate"))
        return three && version < 4 ? 8 : 0;
    if (id == QLatin1String("language")) {
        if (six || two)
            return 45;
        if (three)
            return version >= 4 ? 45 : 57;
        return 42;
    }
    return -1;
}

bool FolvarLayout::bWithoutOuterThresholds(int version, int revision) const
{
    return (m_eKind == Kind::Type2 && version < 3 && revision == 0)
           || (m_eKind == Kind::EarlyType3 && version == 1 && revision == 2);
}

} // namespace Core
} // namespace CorvelSensorPlugin
