#pragma once

#include <QCoreApplication>
#include <QString>

#include <cstring>

namespace CorvelSensorPlugin {
namespace Core {

// The names of colours the colour windows show (chart titles, the colour of an LED), translated
// in this one context: the framework's translations file holds their German texts once for every
// family that shows them.
class ColourWords
{
    Q_DECLARE_TR_FUNCTIONS(CorvelSensorPlugin::Core::ColourWords)
public:
    // Whether the name is one of the colour words.
    static bool bKnows(const char* name)
    {
        static const char* const words[] = {QT_TR_NOOP("Blue"),    QT_TR_NOOP("Cyan"),   QT_TR_NOOP("Green"),
                                            QT_TR_NOOP("Magenta"), QT_TR_NOOP("Orange"), QT_TR_NOOP("Red"),
                                            QT_TR_NOOP("White"),   QT_TR_NOOP("Yellow")};
        if (!name)
            return false;
        for (const char* word : words) {
            if (std::strcmp(word, name) == 0)
                return true;
        }
        return false;
    }

    // The shown text of a colour word; any other name as it stands (untranslated).
    static QString text(const char* name) { return bKnows(name) ? tr(name) : QString::fromUtf8(name); }
};

} // namespace Core
} // namespace CorvelSensorPlugin
