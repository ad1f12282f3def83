#pragma once

#include "utils/assistant/SpinComponentBase.h"

namespace Assistant {

// The password field of an assistant page: the QML side writes each finished entry to textInput,
// which is reported through vTextChanged and not kept.
class UTILS_EXPORT SpinBoxComponent : public SpinComponentBase
{
    Q_OBJECT
    Q_PROPERTY(QString textInput READ textInput WRITE setTextInput NOTIFY editingFinished)

public:
    SpinBoxComponent(QObject* parent, int value, int from, int to, int step, const QString& iconText,
                     const QString& spinText);

    QString textInput() const;
    void setTextInput(const QString& text);

signals:
    void emitButtonClicked();
    void editingFinished();
    void vTextChanged(QString oString);

public slots:
    // The button beside the field was pressed.
    void elementClicked();
    void vTestFinished(QString text);
};

} // namespace Assistant
