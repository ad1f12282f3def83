#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

class QtProperty;

namespace CorvelSensorPlugin {
namespace Core {

class SensorWindowBase;

// The parameter tree of a sensor window as a family's rules read and change it: the kind of a
// property, properties by id, their values as QVariant, whole numbers (bool, int, enum item) or
// doubles, visibility and enabling. A property the tree does not hold is passed over: it reads
// as missing and is never changed.
class PropertyAccess
{
public:
    // What a property holds, by its manager. Texts are read-only or editable; buttons and groups
    // hold no value.
    enum class Kind { None, Bool, Int, Double, Enum, Text, Button };

    explicit PropertyAccess(const SensorWindowBase* window);

    Kind eKind(const QtProperty* property) const;
    // The kind a settings file and the value accessors see: the counter, which the sensor never
    // gets from the tree, is a whole number there like any other.
    Kind eStoredKind(const QtProperty* property) const;
    // A choice, a number or a switch: a setting that goes to the sensor and into a settings file
    // (groups, buttons and texts do not).
    static bool bHoldsSetting(Kind kind)
    {
        return kind == Kind::Enum || kind == Kind::Int || kind == Kind::Double || kind == Kind::Bool;
    }

    QtProperty* poProperty(const QString& id) const;
    bool bHas(const QString& id) const { return poProperty(id) != nullptr; }
    // The value of a bool, int or enum property (the item index); `missing` for any other.
    int nValue(const QString& id, int missing = -1) const;
    int nValue(QtProperty* property, int missing = -1) const;
    // The value of a double property; `missing` for any other.
    double dValue(const QString& id, double missing = 0.0) const;
    // The value of any value property through its manager (bool, int, double, enum item, text);
    // an invalid QVariant for buttons and groups.
    QVariant oValue(QtProperty* property) const;
    // Sets it the same way; other properties are left as they are. The value handlers stay as
    // they are: the caller decides whether the change counts as an edit.
    void vSetValue(QtProperty* property, const QVariant& value) const;

    void vSetItem(const QString& id, int item) const;
    void vSetDouble(const QString& id, double value) const;
    void vSetDoubleRange(const QString& id, double minimum, double maximum) const;
    void vShow(const QString& id, bool visible) const;
    void vShow(const QStringList& ids, bool visible) const;
    void vEnable(const QString& id, bool enabled) const;
    // The tree shows its numbers again as the present locale writes them (after a language
    // change: "0,500" in German where English shows "0.500").
    void vRefreshNumberTexts() const;

private:
    SensorWindowBase* m_poWindow;
};

} // namespace Core
} // namespace CorvelSensorPlugin
