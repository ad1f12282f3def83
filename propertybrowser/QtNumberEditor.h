#pragma once

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QString>
#include <QValidator>

#include <cmath>
#include <functional>
#include <type_traits>
#include <utility>

/**
 * The spin box of a number property (internal helper of the spin-box
 * factories; SpinBox is QSpinBox or QDoubleSpinBox).
 *
 * What the user types is taken once, when editing finishes (Return, or
 * leaving the editor), never keystroke by keystroke; the arrows and the
 * wheel still step at once. While the user types, the editor is not refilled
 * from its property (isTyping). Numbers are read and shown in the program's
 * language, without group separators; the editor follows a change of the
 * language while nothing typed is pending.
 *
 * Either decimal separator, a point or a comma, is read as the decimal mark:
 * it shows as the mark of the program's language the moment it is typed.
 *
 * No keystroke of a number is dropped. A number beyond the range, or with
 * more decimals than the editor holds (any decimal of an integer), can be
 * typed in full. When editing finishes such a number is refused instead of
 * being cut, clamped or rounded: the editor shows its value again and hands
 * the typed text to its refusal handler (with the limits as the editor shows
 * them, or with the decimals the editor holds). Nothing reaches the
 * property. An editor told to round (setRoundsToDecimals) takes a number with
 * more decimals rounded to its decimals, halves upwards, instead.
 */
template <class SpinBox>
class QtNumberEditor : public SpinBox
{
public:
    using Refusal = std::function<void(const QString& typed, const QString& minimum, const QString& maximum)>;
    using DecimalsRefusal = std::function<void(const QString& typed, int decimals)>;

    explicit QtNumberEditor(QWidget* parent = nullptr)
        : SpinBox(parent)
    {
        this->setKeyboardTracking(false);
        followLanguage();
        QObject::connect(this->lineEdit(), &QLineEdit::textEdited, this, [this]() { m_bTyping = true; });
    }

    // The user has typed something that was not taken yet.
    bool isTyping() const { return m_bTyping; }
    void setRefusal(Refusal refusal) { m_oRefusal = std::move(refusal); }
    void setDecimalsRefusal(DecimalsRefusal refusal) { m_oDecimalsRefusal = std::move(refusal); }
    void setRoundsToDecimals(bool round) { m_bRound = round; }

protected:
    QValidator::State validate(QString& text, int& position) const override
    {
        toDecimalMark(text);
        const QValidator::State state = SpinBox::validate(text, position);
        if (state != QValidator::Invalid)
            return state;
        // A number the editor cannot take as it stands (beyond the range, too many decimals, a
        // sign alone) is not refused keystroke by keystroke: the user sees all of it.
        return numberPattern().match(number(text)).hasMatch() ? QValidator::Intermediate : state;
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            finishTyping();
        SpinBox::keyPressEvent(event);
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        finishTyping();
        SpinBox::focusOutEvent(event);
    }

    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange && !m_bTyping)
            followLanguage();
        SpinBox::changeEvent(event);
    }

private:
    // The editor's decimals (none for an integer spin box).
    int heldDecimals() const
    {
        if constexpr (std::is_same<decltype(this->minimum()), double>::value)
            return this->decimals();
        else
            return 0;
    }

    void followLanguage()
    {
        QLocale locale;
        locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
        this->setLocale(locale);
    }

    QString mark() const { return QString(this->locale().decimalPoint()); }

    // Writes the other separator (a point where the mark is a comma, and the other way round)
    // as the decimal mark, between the prefix and the suffix.
    void toDecimalMark(QString& text) const
    {
        const QChar own = mark().at(0);
        const QChar other = own == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
        const int from = text.startsWith(this->prefix()) ? this->prefix().size() : 0;
        const int to = !this->suffix().isEmpty() && text.endsWith(this->suffix()) ? text.size() - this->suffix().size()
                                                                                 : text.size();
        for (int i = from; i < to; ++i) {
            if (text.at(i) == other)
                text[i] = own;
        }
    }

    // Digits with at most one decimal mark, after an optional sign: what a number being typed
    // looks like.
    QRegularExpression numberPattern() const
    {
        const QString sign =
            QRegularExpression::escape(QString(this->locale().negativeSign()) + QString(this->locale().positiveSign()));
        return QRegularExpression(QStringLiteral("^[%1]?\\d*(%2\\d*)?$").arg(sign, QRegularExpression::escape(mark())));
    }

    QString number(QString text) const
    {
        if (!this->prefix().isEmpty() && text.startsWith(this->prefix()))
            text.remove(0, this->prefix().size());
        if (!this->suffix().isEmpty() && text.endsWith(this->suffix()))
            text.chop(this->suffix().size());
        return text.trimmed();
    }

    // The typed number in the C locale's form ("-12.5"); empty when the text is no number.
    QString plain(const QString& typed) const
    {
        if (!numberPattern().match(typed).hasMatch())
            return QString();
        QString text = typed;
        text.replace(mark(), QStringLiteral("."));
        text.replace(QString(this->locale().negativeSign()), QStringLiteral("-"));
        text.replace(QString(this->locale().positiveSign()), QString());
        return text.contains(QRegularExpression(QStringLiteral("\\d"))) ? text : QString();
    }

    // The decimals of a plain number that are not trailing zeros.
    static int decimalsOf(const QString& plain)
    {
        const int point = plain.indexOf(QLatin1Char('.'));
        if (point < 0)
            return 0;
        int last = plain.size() - 1;
        while (last > point && plain.at(last) == QLatin1Char('0'))
            --last;
        return last - point;
    }

    // The plain number rounded to `decimals`, halves upwards: the point moved `decimals` places
    // to the right in the text, so that a half is exact.
    static double rounded(const QString& plain, int decimals)
    {
        QString shifted = plain;
        if (!shifted.contains(QLatin1Char('.')))
            shifted += QLatin1Char('.');
        const int point = shifted.indexOf(QLatin1Char('.'));
        shifted.remove(point, 1);
        while (shifted.size() - point < decimals)
            shifted += QLatin1Char('0');
        shifted.insert(point + decimals, QLatin1Char('.'));
        const double scaled = std::floor(QLocale::c().toDouble(shifted) + 0.5);
        return scaled / std::pow(10.0, decimals);
    }

    bool isBeyondRange(double value) const
    {
        return value < double(this->minimum()) || value > double(this->maximum());
    }

    // Editing ends: a number beyond the range or with too many decimals is refused (or rounded),
    // one with decimals that are only zeros is taken, anything else is left to the spin box.
    void finishTyping()
    {
        const bool typed = m_bTyping;
        m_bTyping = false;
        if (!typed)
            return;
        const QString text = number(this->lineEdit()->text());
        const QString value = plain(text);
        bool ok = false;
        double typedValue = QLocale::c().toDouble(value, &ok);
        if (!ok)
            return;
        const int decimals = heldDecimals();
        const bool inexact = decimalsOf(value) > decimals;
        if (inexact && m_bRound)
            typedValue = rounded(value, decimals);
        if (isBeyondRange(typedValue)) {
            this->setValue(this->value());  // shows the value again; nothing pending any more
            if (m_oRefusal)
                m_oRefusal(text, this->textFromValue(this->minimum()), this->textFromValue(this->maximum()));
        } else if (inexact && !m_bRound) {
            this->setValue(this->value());
            if (m_oDecimalsRefusal)
                m_oDecimalsRefusal(text, decimals);
        } else if (inexact || !takes(this->lineEdit()->text())) {
            // Rounded, or written with zeros the spin box would not read ("13.0" in an integer).
            this->setValue(decltype(this->value())(typedValue));
        }
    }

    // Whether the spin box itself reads text as a number.
    bool takes(QString text) const
    {
        int position = 0;
        return SpinBox::validate(text, position) == QValidator::Acceptable;
    }

    Refusal m_oRefusal;
    DecimalsRefusal m_oDecimalsRefusal;
    bool m_bTyping = false;
    bool m_bRound = false;
};
