#pragma once

class QDialog;
class QWidget;

namespace Utils {

// The small borderless "Updating..." window that the busy waiter and the frame-sequence sender
// show while they wait.
class BusyWindow
{
public:
    // A new frameless tool-tip dialog with the busy form, child of parent.
    static QDialog* poCreate(QWidget* parent);
};

} // namespace Utils
