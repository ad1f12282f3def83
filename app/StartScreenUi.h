#pragma once

class QGridLayout;
class QLabel;
class QToolButton;
class QWidget;

namespace AppCore {

// The form of the start screen: the program's picture with its name and a line on what it does,
// "Connect to Device" and "Open" with their captions.
class StartScreenUi
{
public:
    void setupUi(QWidget* widget);
    void retranslateUi(QWidget* widget);

    QGridLayout* gridLayout = nullptr;
    QWidget* toolBox = nullptr;
    QToolButton* ConnectToDevice = nullptr;
    QLabel* lblDevice = nullptr;
    QToolButton* Open = nullptr;
    QLabel* lblTemplate = nullptr;
    // What the program does, under its name on the picture.
    QLabel* lblTagline = nullptr;
};

} // namespace AppCore
