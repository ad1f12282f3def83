#include "utils/assistant/CheckBoxComponent.h"

namespace Assistant {

CheckBoxComponent::CheckBoxComponent(QObject* parent, int value, int from, int to, int step, const QString& iconText,
                                     const QString& spinText)
    : SpinComponentBase(CheckBox, parent, value, from, to, step, iconText, spinText)
{
}

} // namespace Assistant
