#pragma once

#include <QValidator>

namespace CorvelSensorPlugin {
namespace Core {

// Whole numbers written in decimal digits only, from 0 to a top that may exceed the range of an
// int (a 32-bit device password goes up to 4294967295). Unlike the locale-aware number
// validators it takes no sign, no group separator and no decimal point in any language: "1.000"
// is never read as 1. An empty text is intermediate (nothing to send yet). A number above the
// top is typed in full, never cut to fewer digits: whoever takes it refuses it whole (bFits).
class DigitsValidator : public QValidator
{
    Q_OBJECT
public:
    explicit DigitsValidator(quint64 top, QObject* parent = nullptr);

    quint64 top() const { return m_nTop; }
    State validate(QString& input, int& pos) const override;
    // Whether `text` is digits only and stands for a number from 0 to the top.
    bool bFits(const QString& text) const;

private:
    quint64 m_nTop;
};

} // namespace Core
} // namespace CorvelSensorPlugin
