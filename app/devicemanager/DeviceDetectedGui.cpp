#include "app/devicemanager/DeviceDetectedGui.h"

#include "app/devicemanager/DeviceDetectedUi.h"
#include "app/devicemanager/DeviceManager.h"
#include "app/devicemanager/LineItemDelegate.h"
#include "app/devicemanager/PortText.h"
#include "utils/TSingleton.h"
#include "utils/platform/Pause.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QIcon>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

namespace AppCore {
namespace DeviceManagerSystem {

namespace {
DeviceManager* manager()
{
    return TSingleton<DeviceManager>::instance();
}

// The dock's narrowest; it grows for a long product name.
const int kMinimumWidth = 375;

// A row's device as the device manager knows it (its shown name may be translated).
QString oDeviceOf(const QTreeWidgetItem* item)
{
    const QVariant id = item->data(0, Qt::UserRole);
    return id.isValid() ? id.toString() : item->text(0);
}
} // namespace

DeviceDetectedGui::DeviceDetectedGui(QWidget* parent)
    : QDockWidget(parent)
    , m_poUi(new DeviceDetectedUi())
    , m_bEditing(false)
    , m_nInterfaceIndex(0)
    , m_bRestoreInterface(false)
    , m_poDelegate(nullptr)
    , m_nStartTick(-1)
    , m_nPortCount(0)
    , m_poTick(new QTimer(this))
{
    setWindowTitle(tr("Detected Devices"));
    setObjectName(QStringLiteral("DetectedDevices"));
    auto* inner = new QWidget(this);
    m_poUi->setupUi(inner);
    setWidget(inner);

    m_poDelegate = new LineItemDelegate(m_poUi->treeWidget);
    m_poUi->treeWidget->setItemDelegate(m_poDelegate);
    // The columns' captions whole before anything is found, and whatever the dock's width.
    m_poUi->treeWidget->viewport()->installEventFilter(this);
    vFitColumns();
    setMaximumWidth(550);
    setMinimumWidth(kMinimumWidth);
    setMinimumHeight(270);
    m_poUi->treeWidget->setContextMenuPolicy(Qt::CustomContextMenu);

    m_poTick->setSingleShot(true);
    m_poTick->setInterval(10);
    connect(m_poTick, &QTimer::timeout, this, &DeviceDetectedGui::vUpdateProgressBar);

    connect(m_poDelegate, &LineItemDelegate::sendData, this, &DeviceDetectedGui::vFinishEdit);
    connect(m_poDelegate, &LineItemDelegate::textChanged, this, &DeviceDetectedGui::setEditItem);
    connect(m_poUi->treeWidget, &QTreeWidget::customContextMenuRequested, this,
            &DeviceDetectedGui::onCustomContextMenuRequested);
    connect(m_poUi->treeWidget, &QTreeWidget::itemDoubleClicked, this, &DeviceDetectedGui::vItemDoubleClicked);
    connect(m_poUi->tabWidget, &QTabWidget::currentChanged, this, &DeviceDetectedGui::vCurrentTabChanged);
    connect(m_poUi->pushButtonStartSearching, &QPushButton::clicked, this, &DeviceDetectedGui::searchingButtonClicked);
    connect(m_poUi->pushButtonConnectAll, &QPushButton::clicked, this, &DeviceDetectedGui::vConnectAll);
    connect(m_poUi->pushButtonDeleteAll, &QPushButton::clicked, this, &DeviceDetectedGui::vClearAll);
}

DeviceDetectedGui::~DeviceDetectedGui()
{
    m_poUi->treeWidget->viewport()->removeEventFilter(this);
    delete m_poUi;
}

DeviceDetectedUi* DeviceDetectedGui::poUi() const
{
    return m_poUi;
}

int DeviceDetectedGui::nPortCount() const
{
    return manager()->oAvailablePorts().size();
}

void DeviceDetectedGui::searchingButtonClicked()
{
    QPushButton* button = m_poUi->pushButtonStartSearching;
    if (button->accessibleName() == QLatin1String("Start")) {
        emit vStartSearch();
        m_poUi->connectionType->setEnabled(false);
    } else if (button->accessibleName() == QLatin1String("Stop")) {
        m_bStopAsked = true;
        m_poUi->progressBar->setValue(m_poUi->progressBar->maximum());
        m_poUi->connectionType->setEnabled(true);
    }
}

void DeviceDetectedGui::vPrepareSearch(int ports)
{
    m_poUi->progressBar->setMinimum(0);
    m_poUi->progressBar->setMaximum((ports + 30) * 100);
    m_poUi->progressBar->setValue(0);
    m_poUi->progressBar->setTextVisible(false);
    m_bStopAsked = false;
    QTimer::singleShot(0, this, &DeviceDetectedGui::vUpdateProgressBar);
}

void DeviceDetectedGui::vStartProbes()
{
    manager()->vStartSensorScan(m_poUi->connectionType->currentIndex());
    manager()->vSetSearching(true);
}

void DeviceDetectedGui::vUpdateProgressBar()
{
    QProgressBar* bar = m_poUi->progressBar;
    QPushButton* button = m_poUi->pushButtonStartSearching;
    const int value = bar->value();
    if (value >= bar->maximum()) {
        // A port's probe that has not yet offered the port to every plug-in is waited for: the
        // plug-ins' probes together may take longer than the bar (not after the user's stop).
        if (!m_bStopAsked && manager()->bProbing()) {
            m_poTick->start();
            return;
        }
        m_poTick->stop();
        button->setText(tr("Start Searching"));
        button->setAccessibleName(QStringLiteral("Start"));
        m_poUi->connectionType->setEnabled(true);
        // The bar empties and tells what the search found.
        bar->setValue(bar->minimum());
        bar->setTextVisible(true);
        vShowFoundCount();
        emit vStopSearch();
        return;
    }
    if (value == 360) {
        m_nPortCount = nPortCount();
        if (m_nPortCount == 0) {
            m_nStartTick = 700;
        } else {
            m_nStartTick = -1;
            vStartProbes();
        }
    }
    if (value == m_nStartTick) {
        if (m_nPortCount < 1) {
            m_nPortCount = nPortCount();
            if (m_nPortCount < 1) {
                m_nStartTick = 2900;
            } else {
                m_nStartTick = -1;
                vStartProbes();
            }
        } else {
            m_nStartTick = -1;
        }
        if (value == m_nStartTick)
            vStartProbes();
    }
    button->setText(tr("Stop Searching"));
    button->setAccessibleName(QStringLiteral("Stop"));
    bar->setValue(value + 1);
    // One timer: a second start while a search runs does not double the pace.
    m_poTick->start();
}

void DeviceDetectedGui::vSetAutoScan(bool scan)
{
    if (scan)
        manager()->vStartSensorScan(0);
    else
        manager()->vStopSensorScan();
    manager()->vSetSearching(scan);
}

void DeviceDetectedGui::vItemDoubleClicked(QTreeWidgetItem* item, int coulumn)
{
    Q_UNUSED(coulumn);
    if (!item)
        return;
    manager()->vConnectDirectToSesnsor(false, oDeviceOf(item), item->text(1));
}

void DeviceDetectedGui::onCustomContextMenuRequested(QPoint pos)
{
    QTreeWidget* tree = m_poUi->treeWidget;
    QTreeWidgetItem* item = tree->itemAt(pos);
    if (!item || oDeviceOf(item) != QLatin1String("TESK"))
        return;
    QMenu menu(this);
    QAction* change = menu.addAction(tr("Change IP"));
    if (menu.exec(tree->viewport()->mapToGlobal(pos)) != change)
        return;
    m_oOldAddress = item->text(1);
    const Qt::ItemFlags flags = item->flags();
    item->setFlags(flags | Qt::ItemIsEditable);
    tree->editItem(item, 1);
    m_bEditing = true;
    item->setFlags(flags & ~Qt::ItemIsEditable);
}

void DeviceDetectedGui::setEditItem(QString text)
{
    if (m_bEditing)
        m_oNewAddress = text;
}

void DeviceDetectedGui::vFinishEdit()
{
    m_bEditing = false;
    if (manager()->bChangeNetworkAddress(m_oNewAddress, m_oOldAddress))
        Utils::Platform::Pause::singleShot(700, this, [this]() { message(); });
}

void DeviceDetectedGui::message()
{
    emit showMessageBox();
}

void DeviceDetectedGui::vCurrentTabChanged(int index)
{
    Q_UNUSED(index);
}

void DeviceDetectedGui::changeEvent(QEvent* ev)
{
    if (ev->type() == QEvent::LanguageChange) {
        m_poUi->retranslateUi(widget());
        setWindowTitle(tr("Detected Devices"));
        // The names of the listed devices in the new language (not while the program ends).
        if (TSingleton<DeviceManager>::exists())
            vUpdateSensorList();
        else
            vFitColumns();
        if (m_bRestoreInterface) {
            m_poUi->connectionType->setCurrentIndex(m_nInterfaceIndex);
            m_bRestoreInterface = false;
        }
    }
    QDockWidget::changeEvent(ev);
}

void DeviceDetectedGui::closeEvent(QCloseEvent* event)
{
    emit vAboutToClose();
    QDockWidget::closeEvent(event);
}

void DeviceDetectedGui::vResetAutoSearch()
{
    m_nInterfaceIndex = 0;
    m_bRestoreInterface = true;
}

void DeviceDetectedGui::vHaltSearch()
{
    m_poTick->stop();
}

void DeviceDetectedGui::vUpdateSensorList()
{
    QTreeWidget* tree = m_poUi->treeWidget;
    tree->clear();
    const DeviceManager::SensorMap sensors = manager()->oDiscoveredSensors();
    for (auto it = sensors.constBegin(); it != sensors.constEnd(); ++it) {
        const Morlix::SensorBasic& record = it.value();
        const QString name = QString::fromStdString(record.name());
        const QString port = QString::fromStdString(record.comPort());
        auto* item = new QTreeWidgetItem(tree);
        // The product's name in the user's language where the sensors' translations give one.
        const QString id = QString::fromStdString(record.id());
        item->setData(0, Qt::UserRole, id);
        item->setText(0, QCoreApplication::translate("SensorNames", id.toUtf8().constData()));
        item->setIcon(0, QIcon(QString::fromStdString(record.icon())));
        const bool address = name == QLatin1String("TESK") || name.startsWith(QLatin1String("Torna"));
        item->setText(1, address ? PortText::oAddress(port) : port);
    }
    vFitColumns();
    tree->sortByColumn(0, Qt::AscendingOrder);
    vShowFoundCount();
}

void DeviceDetectedGui::vShowFoundCount()
{
    QProgressBar* bar = m_poUi->progressBar;
    const int found = m_poUi->treeWidget->topLevelItemCount();
    bar->setFormat(found == 1 ? tr("1 device found") : tr("%1 devices found").arg(found));
}

void DeviceDetectedGui::vFitColumns()
{
    QTreeWidget* tree = m_poUi->treeWidget;
    QHeaderView* header = tree->header();
    tree->resizeColumnToContents(0);
    // A stretched last column keeps whatever room is left, less than its caption beside a long
    // name; then it is as wide as its caption and texts instead.
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const int caption = header->fontMetrics().horizontalAdvance(tree->headerItem()->text(1)) + 2 * margin;
    // The dock grows (up to its widest) until both columns show whole: the caption of the
    // communication information is not pushed out of sight beside a long product name.
    const int column = qMax(caption, static_cast<QAbstractItemView*>(tree)->sizeHintForColumn(1));
    const int around = width() - tree->viewport()->width();
    const int wanted = qBound(kMinimumWidth, header->sectionSize(0) + column + around, maximumWidth());
    if (isVisible() && wanted != minimumWidth())
        setMinimumWidth(wanted);
    if (tree->viewport()->width() - header->sectionSize(0) >= caption) {
        if (!header->stretchLastSection()) {
            // Stretched, the column never gets narrower than it was before: its caption's width.
            header->resizeSection(1, caption);
            header->setStretchLastSection(true);
        }
    } else {
        header->setStretchLastSection(false);
        tree->resizeColumnToContents(1);
    }
}

bool DeviceDetectedGui::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == m_poUi->treeWidget->viewport())
        vFitColumns();
    return QDockWidget::eventFilter(watched, event);
}

QMap<QString, QString> DeviceDetectedGui::oListedSensors() const
{
    QMap<QString, QString> listed;
    QTreeWidget* tree = m_poUi->treeWidget;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = tree->topLevelItem(i);
        listed.insert(item->text(1), oDeviceOf(item));
    }
    return listed;
}

void DeviceDetectedGui::vUpdateButtons()
{
    const bool any = !oListedSensors().isEmpty();
    m_poUi->pushButtonConnectAll->setEnabled(any);
    m_poUi->pushButtonDeleteAll->setEnabled(any);
}

} // namespace DeviceManagerSystem
} // namespace AppCore
