#pragma once

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QString>
#include <QValidator>

#include <functional>
#include <utility>

/**
 * The spin box of a number property (internal helper of the spin-box
 * factories; SpinBox is QSpinBox or QDoubleSpinBox).
 *
 * What the user types is taken once, when editing finishes (Return, or
 * leaving the editor), never keystroke by keystroke; the arrows and the
 * wheel still step at once. While the user types, the editor is not refilled
 * from its property (isTyping). Numbers are read and shown in the program's
 * language, so the editor takes the decimal separator the tree shows.
 *
 * A number beyond the range can be typed in full. When editing finishes it
 * is refused instead of being cut or clamped: the editor shows its value
 * again and hands the typed text, with the limits as the editor shows them,
 * to its refusal handler. Nothing reaches the property.
 */
template <class SpinBox>
class QtNumberEditor : public SpinBox
{
public:
    using Refusal = std::function<void(const QString& typed, const QString& minimum, const QString& maximum)>;

    explicit QtNumberEditor(QWidget* parent = nullptr)
        : SpinBox(parent)
    {
        this->setKeyboardTracking(false);
        this->setLocale(QLocale());
        QObject::connect(this->lineEdit(), &QLineEdit::textEdited, this, [this]() { m_bTyping = true; });
    }

    // The user has typed something that was not taken yet.
    bool isTyping() const { return m_bTyping; }
    void setRefusal(Refusal refusal) { m_oRefusal = std::move(refusal); }

protected:
    QValidator::State validate(QString& text, int& position) const override
    {
        const QValidator::State state = SpinBox::validate(text, position);
        if (state != QValidator::Invalid)
            return state;
        // A number beyond the range is not refused keystroke by keystroke: the user sees all of it
        // (a sign too, where the range has no such numbers).
        const QString typed = number(text);
        const bool sign = typed == this->locale().negativeSign() || typed == this->locale().positiveSign();
        return sign || isBeyondRange(text) ? QValidator::Intermediate : state;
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

private:
    QString number(QString text) const
    {
        if (!this->prefix().isEmpty() && text.startsWith(this->prefix()))
            text.remove(0, this->prefix().size());
        if (!this->suffix().isEmpty() && text.endsWith(this->suffix()))
            text.chop(this->suffix().size());
        return text.trimmed();
    }

    bool isBeyondRange(const QString& text) const
    {
        bool ok = false;
        const double value = this->locale().toDouble(number(text), &ok);
        return ok && (value < double(this->minimum()) || value > double(this->maximum()));
    }

    // Editing ends: a number beyond the range is refused, anything else is left to the spin box.
    void finishTyping()
    {
        const bool typed = m_bTyping;
        m_bTyping = false;
        const QString text = this->lineEdit()->text();
        if (!typed || !isBeyondRange(text))
            return;
        this->setValue(this->value());  // shows the value again; nothing pending any more
        if (m_oRefusal)
            m_oRefusal(number(text), this->textFromValue(this->minimum()), this->textFromValue(this->maximum()));
    }

    Refusal m_oRefusal;
    bool m_bTyping = false;
};
