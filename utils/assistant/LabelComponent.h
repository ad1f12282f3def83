#pragma once

#include "utils/assistant/Element.h"

namespace Assistant {

// A text label with an optional help icon, indented to xPos.
class UTILS_EXPORT LabelComponent : public Element
{
    Q_OBJECT
    Q_PROPERTY(QString iconText READ iconText WRITE setIconText NOTIFY iconTextChanged)
    Q_PROPERTY(QString labelText READ labelText WRITE setText NOTIFY textChanged)
    Q_PROPERTY(uchar xPos READ xPos CONSTANT)

public:
    LabelComponent(QObject* parent, const QString& labelText, const QString& iconText, uchar xPos);

    QString iconText() const;
    QString labelText() const;
    uchar xPos() const;
    void translate() override;

signals:
    void iconTextChanged(QString text);
    void textChanged(QString text);

public slots:
    void setIconText(QString text);
    // Makes text the label's new source text and shows its translation.
    void setText(QString text);

private:
    void showLabelText(const QString& text);

    QString m_oIconText;
    const QString m_oIconTextSource;
    QString m_oLabelText;
    QString m_oLabelTextSource;
    const uchar m_nXPos;
};

} // namespace Assistant
