#pragma once

#include "utils/assistant/Element.h"

namespace Assistant {

// A floating-point field; values that compare fuzzily equal count as unchanged.
class UTILS_EXPORT DoubleSpinBoxComponent : public Element
{
    Q_OBJECT

public:
    DoubleSpinBoxComponent(QObject* parent, double value, double from, double to, double step,
                           const QString& iconText, const QString& spinText);

    double spinValue() const;
    double spinFrom() const;
    double spinTo() const;
    double step() const;
    QString iconText() const;
    QString spinText() const;
    void restore() override;
    void translate() override;

signals:
    void spinValueChanged(double spinValue);
    void spinFromChanged(double spinFrom);
    void spinToChanged(double spinTo);
    void stepChanged(double step);
    void iconTextChanged(QString iconText);
    void spinTextChanged(QString spinText);

public slots:
    void setSpinValue(double spinValue);
    void setSpinFrom(double spinFrom);
    void setSpinTo(double spinTo);
    void setStep(double step);
    void setSpinText(QString spinText);
    void setIconText(QString iconText);

private:
    static bool assignFuzzy(double& member, double value);

    double m_dSpinValue;
    const double m_dSpinValueInitial;
    double m_dSpinFrom;
    double m_dSpinTo;
    double m_dStep;
    QString m_oIconText;
    const QString m_oIconTextSource;
    QString m_oSpinText;
    const QString m_oSpinTextSource;
};

} // namespace Assistant
