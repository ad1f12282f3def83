#pragma once

#include "utils/assistant/Element.h"

namespace Assistant {

// A push button with a label and an optional help icon; the QML side reports a press through
// elementClicked().
class UTILS_EXPORT ButtonComponent : public Element
{
    Q_OBJECT
    Q_PROPERTY(QString iconText READ iconText WRITE setIconText NOTIFY iconTextChanged)
    Q_PROPERTY(QString labelText READ labelText WRITE setLabelText NOTIFY labelTextChanged)
    Q_PROPERTY(QString buttonText READ buttonText WRITE setButtonText NOTIFY buttonTextChanged)
    Q_PROPERTY(bool alignRight READ alignRight CONSTANT)

public:
    ButtonComponent(QObject* parent, const QString& buttonText, QString labelText, QString iconText, bool alignRight);

    QString iconText() const;
    QString labelText() const;
    QString buttonText() const;
    bool alignRight() const;
    void translate() override;

signals:
    void buttonTextChanged(QString buttonText);
    void iconTextChanged(QString iconText);
    void labelTextChanged(QString labelText);

public slots:
    // Makes text the button's new source text and shows its translation.
    void setButtonText(QString text);
    void setIconText(QString iconText);
    void setLabelText(QString labelText);

private:
    void showButtonText(const QString& text);

    QString m_oIconText;
    const QString m_oIconTextSource;
    QString m_oLabelText;
    const QString m_oLabelTextSource;
    QString m_oButtonText;
    QString m_oButtonTextSource;
    const bool m_bAlignRight;
};

} // namespace Assistant
