#pragma once

#include "utils/assistant/Element.h"

namespace Assistant {

// The integer field shared by the number field (CheckBoxComponent) and the password field
// (SpinBoxComponent): value, range, step and two translated texts.
class UTILS_EXPORT SpinComponentBase : public Element
{
    Q_OBJECT
    Q_PROPERTY(QString iconText READ iconText WRITE setIconText NOTIFY iconTextChanged)
    Q_PROPERTY(QString spinText READ spinText WRITE setSpinText NOTIFY spinTextChanged)
    Q_PROPERTY(int spinValue READ spinValue WRITE setSpinValue NOTIFY spinValueChanged)
    Q_PROPERTY(int spinFrom READ spinFrom WRITE setSpinFrom NOTIFY spinFromChanged)
    Q_PROPERTY(int spinTo READ spinTo WRITE setSpinTo NOTIFY spinToChanged)
    Q_PROPERTY(int step READ step WRITE setStep NOTIFY stepChanged)

public:
    QString iconText() const;
    QString spinText() const;
    int spinValue() const;
    int spinFrom() const;
    int spinTo() const;
    int step() const;
    void restore() override;
    void translate() override;

signals:
    void spinValueChanged(int spinValue);
    void spinFromChanged(int spinFrom);
    void spinToChanged(int spinTo);
    void stepChanged(int step);
    void iconTextChanged(QString iconText);
    void spinTextChanged(QString spinText);

public slots:
    void setSpinValue(int spinValue);
    void setSpinFrom(int spinFrom);
    void setSpinTo(int spinTo);
    void setStep(int step);
    void setSpinText(QString spinText);
    void setIconText(QString iconText);

protected:
    SpinComponentBase(Type type, QObject* parent, int value, int from, int to, int step, const QString& iconText,
                      const QString& spinText);

private:
    QString m_oIconText;
    const QString m_oIconTextSource;
    QString m_oSpinText;
    const QString m_oSpinTextSource;
    int m_nSpinValue;
    const int m_nSpinValueInitial;
    int m_nSpinFrom;
    int m_nSpinTo;
    int m_nStep;
};

} // namespace Assistant
