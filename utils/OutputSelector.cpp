#include "utils/OutputSelector.h"

#include "ui_OutputSelectorUi.h"

namespace Utils {

OutputSelector::OutputSelector(QWidget* parent) : QWidget(parent), ui(new Ui::OutputSelectorUi)
{
    ui->setupUi(this);
}

OutputSelector::~OutputSelector()
{
    delete ui;
}

} // namespace Utils
