#include "utils/ShownNumber.h"

#include <QLocale>
#include <QRegularExpression>

#include <cstring>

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
    // A poll shows the same reading again and again: the text of the last number is kept, for
    // the language it was made in (compared bit by bit: not-a-numbers compare unequal).
    struct Last
    {
        QLocale oLocale;
        double dValue = 0.0;
        int nDecimals = -1;
        QString oText;
    };
    thread_local Last last;
    const QLocale locale;
    if (last.nDecimals == decimals && std::memcmp(&last.dValue, &value, sizeof value) == 0 && last.oLocale == locale)
        return last.oText;
    last.oText = shownLocale().toString(value, 'f', decimals);
    last.oLocale = locale;
    last.dValue = value;
    last.nDecimals = decimals;
    return last.oText;
}

QString ShownNumber::oSignificant(double value, int digits)
{
    return shownLocale().toString(value, 'g', digits);
}

QString ShownNumber::oInCurrentLanguage(const QString& text, const QLocale& from)
{
    const QChar was = from.decimalPoint();
    const QChar now = QLocale().decimalPoint();
    if (was == now)
        return text;
    // Digits, the old mark and digits, nothing else: the shown numbers carry no group separators.
    const QRegularExpression number(QStringLiteral("^\\s*-?\\d+%1\\d+\\s*$").arg(QRegularExpression::escape(QString(was))));
    if (!number.match(text).hasMatch())
        return text;
    QString shown = text;
    shown[shown.indexOf(was)] = now;
    return shown;
}

} // namespace Utils
