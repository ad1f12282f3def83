#pragma once

#include "utils/UtilsGlobal.h"

#include <QWidget>

namespace Ui {
class OutputSelectorUi;
}

namespace Utils {

// A small form with three mutually exclusive "Output" buttons.
class UTILS_EXPORT OutputSelector : public QWidget
{
    Q_OBJECT
public:
    explicit OutputSelector(QWidget* parent = nullptr);
    ~OutputSelector() override;

private:
    Ui::OutputSelectorUi* ui;
};

} // namespace Utils
