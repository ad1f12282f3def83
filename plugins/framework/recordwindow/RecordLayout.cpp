#include "plugins/framework/recordwindow/RecordLayout.h"

namespace CorvelSensorPlugin {
namespace Core {

const RecordLayout::Field* RecordLayout::poField(const QList<Field>& fields, const QString& id)
{
    for (const Field& field : fields) {
        if (field.bContained ? id.contains(field.oId) : id == field.oId)
            return &field;
    }
    return nullptr;
}

const RecordLayout::Button* RecordLayout::poButton(const QString& id) const
{
    const Button* other = nullptr;
    for (const Button& button : oButtons) {
        if (button.oId == id)
            return &button;
        if (button.oId.isEmpty())
            other = &button;
    }
    return other;
}

const RecordLayout::Field* RecordLayout::poRoleField(Role role) const
{
    for (const Field& field : oConfig2Fields) {
        if (field.eRole == role)
            return &field;
    }
    return nullptr;
}

const RecordLayout::Field& RecordLayout::oConfig2Field(const QString& id) const
{
    const Field* field = poField(oConfig2Fields, id);
    return field ? *field : oConfig2Other;
}

int RecordLayout::nFieldValue(const QString& id, int position) const
{
    return oValueCodes.value(id).value(position, position);
}

int RecordLayout::nItemPosition(const QString& id, int value) const
{
    const QMap<int, int> codes = oValueCodes.value(id);
    for (auto it = codes.constBegin(); it != codes.constEnd(); ++it) {
        if (it.value() == value)
            return it.key();
    }
    return value;
}

int RecordLayout::nPageOctet(int subIndex) const
{
    const int octet = subIndex + nPageStart;
    return subIndex >= 0 && octet < 20 ? octet : -1;
}

} // namespace Core
} // namespace CorvelSensorPlugin
