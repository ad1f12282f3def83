#include "plugins/framework/settingsfile/SettingsChoicePositions.h"

namespace CorvelSensorPlugin {
namespace Core {

QString SettingsChoicePositions::oToFile(const QStringList& choices, const QString& text)
{
    return QString::number(choices.indexOf(text));
}

QString SettingsChoicePositions::oFromFile(const QStringList& choices, const QString& stored)
{
    bool number = false;
    const int position = stored.trimmed().toInt(&number);
    return number && position >= 0 && position < choices.size() ? choices.at(position) : QString();
}

} // namespace Core
} // namespace CorvelSensorPlugin
