#pragma once

class QGridLayout;
class QTabWidget;
class QTreeWidget;
class QVBoxLayout;
class QWidget;

namespace Utils {
class FilterLineEdit;
}

namespace AppCore {
namespace DeviceManagerSystem {

// The form of the device tree dock: a tab "Device Manager" with the search field and the tree.
class DeviceManagerUi
{
public:
    void setupUi(QWidget* form);
    void retranslateUi(QWidget* form);

    QGridLayout* gridLayout = nullptr;
    QTabWidget* tabWidget = nullptr;
    QWidget* ManualConnect = nullptr;
    QVBoxLayout* pageLayout = nullptr;
    Utils::FilterLineEdit* searchFilter = nullptr;
    QTreeWidget* SensorFamily = nullptr;
};

} // namespace DeviceManagerSystem
} // namespace AppCore
