#include "utils/assistant/SpinBoxComponent.h"

namespace Assistant {

SpinBoxComponent::SpinBoxComponent(QObject* parent, int value, int from, int to, int step, const QString& iconText,
                                   const QString& spinText)
    : SpinComponentBase(SpinBox, parent, value, from, to, step, iconText, spinText)
{
}

QString SpinBoxComponent::textInput() const
{
    return spinText();
}

void SpinBoxComponent::setTextInput(const QString& text)
{
    emit vTextChanged(text);
}

void SpinBoxComponent::elementClicked()
{
    emit emitButtonClicked();
}

void SpinBoxComponent::vTestFinished(QString text)
{
    emit vTextChanged(text);
}

} // namespace Assistant
