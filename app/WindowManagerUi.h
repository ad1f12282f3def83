#pragma once

class QDialog;
class QGridLayout;
class QHBoxLayout;
class QPushButton;
class QTreeWidget;

namespace AppCore {

// The form of the "Active Windows" dialog: the list of sensor windows and its buttons.
class WindowManagerUi
{
public:
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);

    QGridLayout* gridLayout = nullptr;
    QTreeWidget* treeWidget = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* Activate = nullptr;
    QPushButton* CloseWindow = nullptr;
    QPushButton* pushButton = nullptr;
};

} // namespace AppCore
