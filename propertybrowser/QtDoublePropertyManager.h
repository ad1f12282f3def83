#pragma once

#include "propertybrowser/PropertyBrowserGlobal.h"
#include "propertybrowser/QtAbstractPropertyManager.h"
#include "propertybrowser/QtNumberRange.h"
#include "propertybrowser/QtPropertyDataMap.h"

#include <limits>

/**
 * Real-number properties with a range, a single step, a number of decimals
 * (0 to 13, default 2; the value is shown and edited with that many) and a
 * read-only flag. Values always lie in the range, as for
 * QtIntPropertyManager. Values that differ only by rounding noise count as
 * equal and emit nothing; NaN is refused.
 */
class PROPERTYBROWSER_EXPORT QtDoublePropertyManager : public QtAbstractPropertyManager
{
    Q_OBJECT

public:
    explicit QtDoublePropertyManager(QObject* parent = nullptr);
    ~QtDoublePropertyManager() override;

    double value(const QtProperty* property) const;
    double minimum(const QtProperty* property) const;
    double maximum(const QtProperty* property) const;
    double singleStep(const QtProperty* property) const;
    int decimals(const QtProperty* property) const;
    bool isReadOnly(const QtProperty* property) const;

public Q_SLOTS:
    void setValue(QtProperty* property, double value);
    void setMinimum(QtProperty* property, double minimum);
    void setMaximum(QtProperty* property, double maximum);
    void setRange(QtProperty* property, double minimum, double maximum);
    // Negative steps are ignored.
    void setSingleStep(QtProperty* property, double step);
    // Clamped to 0 ... 13.
    void setDecimals(QtProperty* property, int decimals);
    void setReadOnly(QtProperty* property, bool readOnly);

Q_SIGNALS:
    void valueChanged(QtProperty* property, double value);
    void rangeChanged(QtProperty* property, double minimum, double maximum);
    void singleStepChanged(QtProperty* property, double step);
    void decimalsChanged(QtProperty* property, int decimals);
    void readOnlyChanged(QtProperty* property, bool readOnly);

protected:
    QString valueText(const QtProperty* property) const override;
    void initializeProperty(QtProperty* property) override;
    void uninitializeProperty(QtProperty* property) override;

private:
    using Range = QtNumberRange<double>;
    struct Data
    {
        Range range{0.0, -std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
        double singleStep = 1.0;
        int decimals = 2;
        bool readOnly = false;
    };
    Range* range(const QtProperty* property);

    QtPropertyDataMap<Data> m_oData;
};
