#pragma once

class QDialog;
class QLabel;

namespace AppCore {

// The form of the about box: the picture and the version drawn over its lower right corner.
class AboutDialogUi
{
public:
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);

    QLabel* infoLbl = nullptr;
    QLabel* lblInfo = nullptr;
};

} // namespace AppCore
