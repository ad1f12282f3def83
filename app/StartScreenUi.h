#pragma once

#include <QRect>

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
    // The white panel of the picture (StartScreen.svg) that holds the two buttons and their
    // captions, in the picture's coordinates: everything of them is drawn inside it.
    static QRect oPanel() { return QRect(650, 110, 100, 262); }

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
