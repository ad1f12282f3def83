#pragma once

#include "utils/assistant/Element.h"

namespace Assistant {

// A framed, flat button with a label; buttonColor colours its frame and text.
class UTILS_EXPORT BoxComponent : public Element
{
    Q_OBJECT
    Q_PROPERTY(QString iconText READ iconText WRITE setIconText NOTIFY iconTextChanged)
    Q_PROPERTY(QString labelText READ labelText WRITE setLabelText NOTIFY labelTextChanged)
    Q_PROPERTY(QString buttonText READ buttonText WRITE setButtonText NOTIFY buttonTextChanged)
    Q_PROPERTY(QString buttonColor READ buttonColor WRITE setButtonColor NOTIFY buttonColorChanged)

public:
    BoxComponent(QObject* parent, QString buttonText, QString iconText, QString labelText);

    QString iconText() const;
    QString labelText() const;
    QString buttonText() const;
    QString buttonColor() const;
    void translate() override;

signals:
    void buttonTextChanged(QString buttonText);
    void buttonColorChanged(QString buttonColor);
    void labelTextChanged(QString labelText);
    void iconTextChanged(QString iconText);

public slots:
    void setButtonText(QString buttonText);
    void setButtonColor(QString buttonColor);
    void setIconText(QString iconText);
    void setLabelText(QString labelText);

private:
    QString m_oIconText;
    const QString m_oIconTextSource;
    QString m_oLabelText;
    const QString m_oLabelTextSource;
    QString m_oButtonText;
    const QString m_oButtonTextSource;
    QString m_oButtonColor;
};

} // namespace Assistant
