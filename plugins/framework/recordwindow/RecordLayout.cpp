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

} // namespace Core
} // namespace CorvelSensorPlugin
