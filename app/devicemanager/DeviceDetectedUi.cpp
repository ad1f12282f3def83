#include "app/devicemanager/DeviceDetectedUi.h"

#include "utils/platform/Fonts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QIcon>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace AppCore {
namespace DeviceManagerSystem {

namespace {
QString tr(const char* text)
{
    return QCoreApplication::translate("DeviceDetectedUi", text);
}
} // namespace

void DeviceDetectedUi::setupUi(QWidget* form)
{
    form->setObjectName(QStringLiteral("DeviceDetectedUi"));
    form->resize(310, 310);
    form->setMinimumSize(310, 180);
    form->setWindowIcon(QIcon(QStringLiteral(":/icons/Kalvio.svg")));

    gridLayout = new QGridLayout(form);
    tabWidget = new QTabWidget(form);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    AutoConnect = new QWidget();
    AutoConnect->setObjectName(QStringLiteral("AutoConnect"));
    pageLayout = new QVBoxLayout(AutoConnect);

    treeWidget = new QTreeWidget(AutoConnect);
    treeWidget->setObjectName(QStringLiteral("treeWidget"));
    treeWidget->setColumnCount(2);
    treeWidget->setAlternatingRowColors(true);
    treeWidget->setSortingEnabled(true);
    treeWidget->header()->setStretchLastSection(true);
    treeWidget->header()->setFont(Utils::Platform::Fonts::font(QStringLiteral("Segoe UI"), 9));
    treeWidget->setStyleSheet(QStringLiteral(
        "QTreeWidget::item:hover { background-color: #cce8ff; }"
        "QTreeWidget::item:selected { background-color: #00619E; color: white; }"));
    pageLayout->addWidget(treeWidget);

    connectionType = new QComboBox(AutoConnect);
    connectionType->setObjectName(QStringLiteral("connectionType"));
    connectionType->addItem(QString());
    connectionType->addItem(QString());
    connectionType->addItem(QString());
    pageLayout->addWidget(connectionType);

    pushButtonStartSearching = new QPushButton(AutoConnect);
    pushButtonStartSearching->setObjectName(QStringLiteral("pushButtonStartSearching"));
    pushButtonStartSearching->setIcon(QIcon(QStringLiteral(":/newPrefix/icons/search.svg")));
    pushButtonStartSearching->setCursor(Qt::PointingHandCursor);
    pushButtonStartSearching->setAccessibleName(QStringLiteral("Start"));
    pageLayout->addWidget(pushButtonStartSearching);

    pushButtonConnectAll = new QPushButton(AutoConnect);
    pushButtonConnectAll->setObjectName(QStringLiteral("pushButtonConnectAll"));
    pushButtonConnectAll->setIcon(QIcon(QStringLiteral(":/newPrefix/icons/connect_yes.svg")));
    pushButtonConnectAll->setCursor(Qt::PointingHandCursor);
    pageLayout->addWidget(pushButtonConnectAll);

    pushButtonDeleteAll = new QPushButton(AutoConnect);
    pushButtonDeleteAll->setObjectName(QStringLiteral("pushButtonDeleteAll"));
    pushButtonDeleteAll->setIcon(QIcon(QStringLiteral(":/newPrefix/icons/edit_delete(2).svg")));
    pushButtonDeleteAll->setCursor(Qt::PointingHandCursor);
    pageLayout->addWidget(pushButtonDeleteAll);

    progressBar = new QProgressBar(AutoConnect);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setValue(0);
    progressBar->setTextVisible(false);
    progressBar->setMaximumHeight(20);
    progressBar->setStyleSheet(QStringLiteral(
        "QProgressBar { border: 1px solid grey; background-color: #e6e6e6; }"
        "QProgressBar::chunk { background-color: #00619E; }"));
    pageLayout->addWidget(progressBar);

    tabWidget->addTab(AutoConnect, QString());
    gridLayout->addWidget(tabWidget, 0, 0);
    retranslateUi(form);
}

void DeviceDetectedUi::retranslateUi(QWidget* form)
{
    form->setWindowTitle(tr("Form"));
    treeWidget->headerItem()->setText(0, tr("Product Name"));
    treeWidget->headerItem()->setText(1, tr("Communication information"));
    connectionType->setItemText(0, tr("All interfaces"));
    connectionType->setItemText(1, tr("TCP/IP"));
    connectionType->setItemText(2, tr("SERIAL/IO-Link"));
    connectionType->setCurrentIndex(0);
    pushButtonStartSearching->setText(tr("Start Searching"));
    pushButtonConnectAll->setText(tr("Connect to all "));
    pushButtonDeleteAll->setText(tr("Clear list"));
    tabWidget->setTabText(tabWidget->indexOf(AutoConnect), tr("Detected Devices"));
}

} // namespace DeviceManagerSystem
} // namespace AppCore
