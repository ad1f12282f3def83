#include "app/devicemanager/DeviceManagerUi.h"

#include "utils/FilterLineEdit.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QIcon>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace AppCore {
namespace DeviceManagerSystem {

void DeviceManagerUi::setupUi(QWidget* form)
{
    form->setObjectName(QStringLiteral("DeviceManagerUi"));
    form->resize(632, 493);
    gridLayout = new QGridLayout(form);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    tabWidget = new QTabWidget(form);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    ManualConnect = new QWidget();
    ManualConnect->setObjectName(QStringLiteral("ManualConnect"));
    pageLayout = new QVBoxLayout(ManualConnect);

    searchFilter = new Utils::FilterLineEdit(ManualConnect);
    searchFilter->setObjectName(QStringLiteral("searchFilter"));
    pageLayout->addWidget(searchFilter);

    SensorFamily = new QTreeWidget(ManualConnect);
    SensorFamily->setObjectName(QStringLiteral("SensorFamily"));
    SensorFamily->setColumnCount(3);
    SensorFamily->setAlternatingRowColors(true);
    SensorFamily->setSortingEnabled(true);
    SensorFamily->setExpandsOnDoubleClick(true);
    SensorFamily->header()->setStretchLastSection(true);
    pageLayout->addWidget(SensorFamily);

    tabWidget->addTab(ManualConnect, QIcon(QStringLiteral(":/newPrefix/icons/Sensorenliste.svg")), QString());
    gridLayout->addWidget(tabWidget, 0, 0);
    retranslateUi(form);
}

void DeviceManagerUi::retranslateUi(QWidget* form)
{
    form->setWindowTitle(QCoreApplication::translate("DeviceManagerUi", "Form"));
    searchFilter->setPlaceholderText(QCoreApplication::translate("DeviceManagerUi", "Search"));
    SensorFamily->headerItem()->setText(0, QCoreApplication::translate("DeviceManagerUi", "Product Name"));
    SensorFamily->headerItem()->setText(1, QCoreApplication::translate("DeviceManagerUi", "Description"));
    tabWidget->setTabText(tabWidget->indexOf(ManualConnect),
                          QCoreApplication::translate("DeviceManagerUi", "Device Manager"));
}

} // namespace DeviceManagerSystem
} // namespace AppCore
