#include "utils/ShownNumber.h"

#include <QLocale>

namespace Utils {

namespace {

QLocale shownLocale()
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

} // namespace

QString ShownNumber::oFixed(double value, int decimals)
{
    return shownLocale().toString(value, 'f', decimals);
}

QString ShownNumber::oSignificant(double value, int digits)
{
    return shownLocale().toString(value, 'g', digits);
}

} // namespace Utils
