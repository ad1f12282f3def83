#pragma once

#include <QtGlobal>

#include <cmath>
#include <type_traits>
#include <utility>

class QtProperty;

/**
 * Range and value of a number property (internal helper shared by the int
 * and double managers). The value always lies inside [minimum, maximum].
 * Real numbers that differ only by rounding noise count as equal.
 */
template <class Value>
struct QtNumberRange
{
    Value value;
    Value minimum;
    Value maximum;

    // What a change did: the range moved, the value moved (clamped or set).
    struct Change
    {
        bool range = false;
        bool value = false;
    };

    static bool same(Value a, Value b)
    {
        if constexpr (std::is_floating_point<Value>::value)
            return a == b || std::abs(a - b) <= 1e-12 * qMax(std::abs(a), std::abs(b));
        else
            return a == b;
    }

    // Sets the range (swapped when given backwards) and clamps the value.
    Change setRange(Value newMinimum, Value newMaximum)
    {
        if (newMaximum < newMinimum)
            std::swap(newMinimum, newMaximum);
        Change change;
        if (same(minimum, newMinimum) && same(maximum, newMaximum))
            return change;
        minimum = newMinimum;
        maximum = newMaximum;
        change.range = true;
        change.value = clampValue(value);
        return change;
    }

    Change setMinimum(Value newMinimum) { return setRange(newMinimum, qMax(newMinimum, maximum)); }
    Change setMaximum(Value newMaximum) { return setRange(qMin(minimum, newMaximum), newMaximum); }

    Change setValue(Value newValue)
    {
        Change change;
        change.value = clampValue(newValue);
        return change;
    }

    /**
     * Runs apply(range) on the range of property (nothing for a null range)
     * and emits what changed from manager: rangeChanged, then
     * propertyChanged and valueChanged.
     */
    template <class Manager, class Apply>
    static void change(Manager* manager, QtProperty* property, QtNumberRange* range, Apply apply)
    {
        if (!range)
            return;
        const Change change = apply(*range);
        // A copy: a slot may change the property again.
        const QtNumberRange current = *range;
        if (change.range)
            emit manager->rangeChanged(property, current.minimum, current.maximum);
        if (change.value) {
            emit manager->propertyChanged(property);
            emit manager->valueChanged(property, current.value);
        }
    }

private:
    // Clamps newValue into the range; true when the value changed.
    bool clampValue(Value newValue)
    {
        const Value clamped = qBound(minimum, newValue, maximum);
        if (same(clamped, value))
            return false;
        value = clamped;
        return true;
    }
};
