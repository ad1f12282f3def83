#pragma once

#include <QString>
#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

// A text chosen from a list, kept in a settings file as its position in the list: -1 for a text
// the list lacks. Read back, a position the list has gives its text; any other stored text gives a
// null text (the property keeps its text).
class SettingsChoicePositions
{
public:
    static QString oToFile(const QStringList& choices, const QString& text);
    static QString oFromFile(const QStringList& choices, const QString& stored);
};

} // namespace Core
} // namespace CorvelSensorPlugin
