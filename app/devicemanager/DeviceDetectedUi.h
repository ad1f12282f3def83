#pragma once

class QComboBox;
class QGridLayout;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QVBoxLayout;
class QWidget;

namespace AppCore {
namespace DeviceManagerSystem {

// The form of the detected-devices dock: a tab "Detected Devices" with the list of recognised
// devices, the interface choice, the three buttons and the search progress.
class DeviceDetectedUi
{
public:
    void setupUi(QWidget* form);
    void retranslateUi(QWidget* form);

    QGridLayout* gridLayout = nullptr;
    QTabWidget* tabWidget = nullptr;
    QWidget* AutoConnect = nullptr;
    QVBoxLayout* pageLayout = nullptr;
    QTreeWidget* treeWidget = nullptr;
    QComboBox* connectionType = nullptr;
    QPushButton* pushButtonStartSearching = nullptr;
    QPushButton* pushButtonConnectAll = nullptr;
    QPushButton* pushButtonDeleteAll = nullptr;
    QProgressBar* progressBar = nullptr;
};

} // namespace DeviceManagerSystem
} // namespace AppCore
