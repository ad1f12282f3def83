#include "utils/BusyWindow.h"

#include "ui_DataFrameSenderUi.h"

#include <QDialog>

namespace Utils {

QDialog* BusyWindow::poCreate(QWidget* parent)
{
    auto* dialog = new QDialog(parent, Qt::ToolTip);
    Ui::DataFrameSenderUi form;
    form.setupUi(dialog);
    return dialog;
}

} // namespace Utils
