#include "plugins/framework/settingsfile/SettingsEntryCheck.h"

#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowBase.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/settingsfile/PropertyTreeText.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/platform/Prompt.h"

#include <cmath>

namespace CorvelSensorPlugin {
namespace Core {

SettingsEntryCheck::SettingsEntryCheck(const SensorWindowBase* window)
    : m_poWindow(window)
{
}

QVariant SettingsEntryCheck::oValue(QtProperty* property, const QString& text)
{
    return oChecked(property, text, nullptr);
}

QVariant SettingsEntryCheck::oValue(QtProperty* property, const QString& text, double minimum, double maximum)
{
    const double limits[2] = {minimum, maximum};
    return oChecked(property, text, limits);
}

QVariant SettingsEntryCheck::oChecked(QtProperty* property, const QString& text, const double* limits)
{
    const SensorWindowData* d = m_poWindow->data();
    const PropertyAccess::Kind kind = PropertyAccess(m_poWindow).eStoredKind(property);
    switch (kind) {
    case PropertyAccess::Kind::Text:
        return text;
    case PropertyAccess::Kind::Bool:
    case PropertyAccess::Kind::Int:
    case PropertyAccess::Kind::Enum:
    case PropertyAccess::Kind::Double:
        break;
    default:
        return QVariant();
    }
    // An entry without a value carries nothing: passed over like one of an unknown id.
    if (text.trimmed().isEmpty())
        return QVariant();
    if (!PropertyTreeText::bStartsWithNumber(text, kind == PropertyAccess::Kind::Double)) {
        vNote(m_oNotNumbers, property);
        return QVariant();
    }
    bool inside = true;
    QVariant value;
    if (kind == PropertyAccess::Kind::Double) {
        const double number = PropertyTreeText::dToDouble(text);
        inside = std::isfinite(number) && number >= (limits ? limits[0] : d->poDoubleManager->minimum(property))
            && number <= (limits ? limits[1] : d->poDoubleManager->maximum(property));
        value = number;
    } else {
        const int number = PropertyTreeText::nToInt(text);
        if (kind == PropertyAccess::Kind::Enum) {
            const int coming = m_fItemCount ? m_fItemCount(property) : -1;
            inside = number >= 0 && number < (coming >= 0 ? coming : d->poEnumManager->enumNames(property).size());
        }
        else if (kind == PropertyAccess::Kind::Int) {
            const auto* ints = static_cast<const QtIntPropertyManager*>(property->propertyManager());
            inside = limits ? number >= limits[0] && number <= limits[1]
                            : number >= ints->minimum(property) && number <= ints->maximum(property);
        }
        value = kind == PropertyAccess::Kind::Bool ? QVariant(number != 0) : QVariant(number);
    }
    if (inside)
        return value;
    vNote(m_oOutside, property);
    return QVariant();
}

void SettingsEntryCheck::vRefuse(QtProperty* property)
{
    vNote(m_oOutside, property);
}

void SettingsEntryCheck::vNote(QStringList& names, QtProperty* property)
{
    QSet<const QtProperty*>& named = &names == &m_oOutside ? m_oOutsideNamed : m_oNotNumbersNamed;
    if (named.contains(property))
        return;
    named.insert(property);
    names.append(property->propertyName());
}

void SettingsEntryCheck::vClear()
{
    m_oOutside.clear();
    m_oNotNumbers.clear();
    m_oOutsideNamed.clear();
    m_oNotNumbersNamed.clear();
}

void SettingsEntryCheck::vReport(QWidget* parent, bool nothingTaken) const
{
    QStringList lines;
    if (!m_oOutside.isEmpty()) {
        const QString list = m_oOutside.join(QLatin1String(", "));
        lines << (nothingTaken
                      ? tr("These values lie outside the limits of the current sensor: %1. Nothing was loaded.").arg(list)
                      : tr("These values lie outside the limits of the current sensor and were not loaded: %1").arg(list));
    }
    if (!m_oNotNumbers.isEmpty()) {
        const QString list = m_oNotNumbers.join(QLatin1String(", "));
        lines << (nothingTaken ? tr("These values are not valid numbers: %1. Nothing was loaded.").arg(list)
                               : tr("These values are not valid numbers and were not loaded: %1").arg(list));
    }
    if (!lines.isEmpty())
        Utils::Prompt::warning(parent, tr("Opening settings..."), lines.join(QLatin1Char('\n')));
}

} // namespace Core
} // namespace CorvelSensorPlugin
