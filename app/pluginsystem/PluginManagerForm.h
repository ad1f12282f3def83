#pragma once

class QDialog;
class QGridLayout;
class QHBoxLayout;
class QPushButton;
class QWidget;

namespace AppCore {
namespace PluginSystem {

// The frame of the plug-in manager dialog: a place for the plug-in list and the two buttons.
class PluginManagerForm
{
public:
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);

    QGridLayout* gridLayout = nullptr;
    QWidget* CentralWidget = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* InstallPlugin = nullptr;
    QPushButton* UninstallPlugin = nullptr;
};

} // namespace PluginSystem
} // namespace AppCore
