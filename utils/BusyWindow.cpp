#include "utils/BusyWindow.h"

#include "ui_DataFrameSenderUi.h"

#include <QDialog>

namespace Utils {

QDialog* BusyWindow::poCreate(QWidget* parent)
{
    auto* dialog = new QDialog(parent, Qt::ToolTip);
    Ui::DataFrameSenderUi form;
    form.setupUi(dialog);
    // As wide as its text in the user's language (the form's size fits the English one).
    dialog->adjustSize();
    return dialog;
}

} // namespace Utils
