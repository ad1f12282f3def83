#pragma once

class QGridLayout;
class QLabel;
class QToolButton;
class QWidget;

namespace AppCore {

// The form of the start screen: "Connect to Device" and "Open" with their captions.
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
};

} // namespace AppCore
