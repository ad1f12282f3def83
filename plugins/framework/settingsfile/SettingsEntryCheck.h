#pragma once

#include <QCoreApplication>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QtProperty;
class QWidget;

namespace CorvelSensorPlugin {
namespace Core {

class SensorWindowBase;

// The value an entry of a settings file's parameter text gives a property of the tree, checked
// alike for every family: a number must start with one (its leading digits are read, as
// PropertyTreeText does; a text without digits is no number, never 0), and must lie within the
// limits the property has now (an enumeration's index among its items); a file never widens them.
// Texts are taken as they stand.
// Every refused entry is remembered with its reason, so the user can be told which values of the
// file were not taken and why; a property refused again (a file that repeats its entry) is named
// once.
class SettingsEntryCheck
{
    Q_DECLARE_TR_FUNCTIONS(SettingsEntryCheck)

public:
    explicit SettingsEntryCheck(const SensorWindowBase* window);

    // The value for property, or an invalid variant when the entry is refused (then remembered),
    // holds no value (an empty number entry) or the property holds none (a button, a group):
    // these two are passed over without a word.
    QVariant oValue(QtProperty* property, const QString& text);
    // The same against the limits given (a number's limits in another unit than the tree's now).
    QVariant oValue(QtProperty* property, const QString& text, double minimum, double maximum);
    // An entry refused for a reason of the caller's (a text too long for its field): told as one
    // outside the limits.
    void vRefuse(QtProperty* property);
    // The items an enumeration will have once the file is applied (a family whose lists follow a
    // model the file names), by property; below 0, or without a function: the items it has now.
    void vSetItemCounts(std::function<int(QtProperty*)> count) { m_fItemCount = std::move(count); }

    bool bRefused() const { return !m_oOutside.isEmpty() || !m_oNotNumbers.isEmpty(); }
    void vClear();
    // Tells the user which values were refused and why; nothingTaken says that the window took
    // nothing of the file because of them.
    void vReport(QWidget* parent, bool nothingTaken) const;

private:
    // limits: minimum and maximum instead of the property's own; null: its own.
    QVariant oChecked(QtProperty* property, const QString& text, const double* limits);
    // The property's name added to names, unless it is there for that property already.
    void vNote(QStringList& names, QtProperty* property);

    const SensorWindowBase* m_poWindow;
    QStringList m_oOutside;     // names of the entries outside their limits
    QStringList m_oNotNumbers;  // names of the entries that are no numbers
    QSet<const QtProperty*> m_oOutsideNamed;     // the properties m_oOutside names
    QSet<const QtProperty*> m_oNotNumbersNamed;  // the properties m_oNotNumbers names
    std::function<int(QtProperty*)> m_fItemCount;
};

} // namespace Core
} // namespace CorvelSensorPlugin
