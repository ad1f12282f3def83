#pragma once

#include "utils/assistant/Element.h"

namespace Assistant {

// Four signal lamps drawn as bars from their background colours. It reports the kind
// DoubleSpinBox, whose QML delegate draws the lamps.
class UTILS_EXPORT SignalComponent : public Element
{
    Q_OBJECT
    Q_PROPERTY(QString backgroundColor READ backgroundColor NOTIFY backgroundColorChanged)
    Q_PROPERTY(QString backgroundColor1 READ backgroundColor1 NOTIFY backgroundColorChanged1)
    Q_PROPERTY(QString backgroundColor2 READ backgroundColor2 NOTIFY backgroundColorChanged2)
    Q_PROPERTY(QString backgroundColor3 READ backgroundColor3 NOTIFY backgroundColorChanged3)

public:
    SignalComponent(QObject* parent, QString firstText, QString iconText, QString thirdText);

    QString backgroundColor() const;
    QString backgroundColor1() const;
    QString backgroundColor2() const;
    QString backgroundColor3() const;
    // Each lamp setter announces its colour on every call, also when it is unchanged.
    void setBackgroundColor(const QString& color);
    void setBackgroundColor1(const QString& color);
    void setBackgroundColor2(const QString& color);
    void setBackgroundColor3(const QString& color);

    QString iconText() const;
    QString labelText() const;
    QString buttonText() const;
    QString buttonColor() const;
    uchar nisDefaultText() const;
    void translate() override;

signals:
    void buttonTextChanged(QString buttonText);
    void buttonColorChanged(QString buttonColor);
    void labelTextChanged(QString labelText);
    void iconTextChanged(QString iconText);
    void backgroundColorChanged();
    void backgroundColorChanged1();
    void backgroundColorChanged2();
    void backgroundColorChanged3();
    void dataColorChanged();
    void stateChanged(QString newState);

public slots:
    void setButtonText(QString buttonText);
    void setButtonColor(QString buttonColor);
    void setIconText(QString iconText);
    void setLabelText(QString labelText);

private:
    QString m_oBackgroundColor[4];
    QString m_oIconText;
    const QString m_oIconTextSource;
    QString m_oLabelText;
    QString m_oButtonText;
    QString m_oButtonColor;
    uchar m_nIsDefaultText = 0;
};

} // namespace Assistant
