#pragma once

#include "propertybrowser/PropertyBrowserGlobal.h"
#include "propertybrowser/QtAbstractPropertyManager.h"
#include "propertybrowser/QtNumberRange.h"
#include "propertybrowser/QtPropertyDataMap.h"

#include <limits>

/**
 * Whole-number properties with a range, a single step and a read-only flag.
 * Values always lie in the range: setValue clamps, and narrowing the range
 * clamps the value (emitting valueChanged when it moves). A new property
 * has the value 0 and the full int range.
 */
class PROPERTYBROWSER_EXPORT QtIntPropertyManager : public QtAbstractPropertyManager
{
    Q_OBJECT

public:
    explicit QtIntPropertyManager(QObject* parent = nullptr);
    ~QtIntPropertyManager() override;

    // 0 (and the defaults below) for a property of another manager.
    int value(const QtProperty* property) const;
    int minimum(const QtProperty* property) const;
    int maximum(const QtProperty* property) const;
    int singleStep(const QtProperty* property) const;
    bool isReadOnly(const QtProperty* property) const;

public Q_SLOTS:
    void setValue(QtProperty* property, int value);
    void setMinimum(QtProperty* property, int minimum);
    void setMaximum(QtProperty* property, int maximum);
    // A range given backwards is swapped.
    void setRange(QtProperty* property, int minimum, int maximum);
    // Negative steps are ignored.
    void setSingleStep(QtProperty* property, int step);
    void setReadOnly(QtProperty* property, bool readOnly);

Q_SIGNALS:
    void valueChanged(QtProperty* property, int value);
    void rangeChanged(QtProperty* property, int minimum, int maximum);
    void singleStepChanged(QtProperty* property, int step);
    void readOnlyChanged(QtProperty* property, bool readOnly);

protected:
    QString valueText(const QtProperty* property) const override;
    void initializeProperty(QtProperty* property) override;
    void uninitializeProperty(QtProperty* property) override;

private:
    using Range = QtNumberRange<int>;
    struct Data
    {
        Range range{0, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
        int singleStep = 1;
        bool readOnly = false;
    };
    Range* range(const QtProperty* property);

    QtPropertyDataMap<Data> m_oData;
};
