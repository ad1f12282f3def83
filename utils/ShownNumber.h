#pragma once

#include "utils/UtilsGlobal.h"

#include <QLocale>
#include <QString>

namespace Utils {

// Numbers as the user reads them beside the parameter tree (process data, observations, the
// plots' value boxes and hints): with the decimal mark of the program's language and without
// group separators, as the tree shows its numbers. Numbers written to files or device requests
// keep the C locale and never go through here.
class UTILS_EXPORT ShownNumber
{
public:
    // `value` with `decimals` decimals: 167.28 with 3 is "167.280" in English, "167,280" in German.
    static QString oFixed(double value, int decimals);
    // `value` with at most `digits` significant digits, as QString::number(value, 'g', digits)
    // writes it, in the program's language.
    static QString oSignificant(double value, int digits = 6);
    // A text that is a number as these write it in `from`'s language ("282,480" in German), with
    // the decimal mark of the program's language now ("282.480" in English); any other text as
    // it is.
    static QString oInCurrentLanguage(const QString& text, const QLocale& from);
};

} // namespace Utils
