#pragma once

#include <QHash>

class QtProperty;

/**
 * Per-property data of a manager (internal helper): a default-constructed
 * Data stands for a property the manager does not hold.
 */
template <class Data>
class QtPropertyDataMap
{
public:
    void insert(const QtProperty* property) { m_oData.insert(property, Data()); }
    void remove(const QtProperty* property) { m_oData.remove(property); }
    // A Data is made only for a property the manager does not hold (some hold a pattern or a
    // text list, and making one costs an allocation).
    Data value(const QtProperty* property) const
    {
        const auto it = m_oData.constFind(property);
        return it == m_oData.cend() ? Data() : *it;
    }
    Data* find(const QtProperty* property)
    {
        auto it = m_oData.find(property);
        return it == m_oData.end() ? nullptr : &it.value();
    }

    // Sets one member of property's data; false when the manager does not
    // hold the property or the member already has that value.
    template <class Member, class Value>
    bool assign(const QtProperty* property, Member Data::*member, const Value& value)
    {
        Data* data = find(property);
        if (!data || data->*member == value)
            return false;
        data->*member = value;
        return true;
    }

private:
    QHash<const QtProperty*, Data> m_oData;
};
