#pragma once

class QDialog;
class QLabel;
class QPushButton;

namespace AppCore {

// The form of the about box: the picture with the program's name, the version, the libraries the
// program uses with their licences, and a button that closes the box.
class AboutDialogUi
{
public:
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);

    QLabel* infoLbl = nullptr;
    QLabel* lblInfo = nullptr;
    QLabel* lblLibraries = nullptr;
    QPushButton* closeButton = nullptr;
};

} // namespace AppCore
