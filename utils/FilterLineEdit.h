#pragma once

#include "utils/FancyLineEdit.h"

namespace Utils {

// A filter field: a clear button on the right that appears with the first character, and a
// signal that reports each real change of the filter text.
class UTILS_EXPORT FilterLineEdit : public FancyLineEdit
{
    Q_OBJECT
public:
    explicit FilterLineEdit(QWidget* parent = nullptr);

signals:
    void filterChanged(const QString& text);

private slots:
    void slotTextChanged();

private:
    QString m_oLastFilterText;
};

} // namespace Utils
