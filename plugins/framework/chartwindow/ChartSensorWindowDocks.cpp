// The chart window's docks: the observation and process-data trees, their rows and titles.
#include "plugins/framework/chartwindow/ChartSensorWindow.h"
#include "plugins/framework/chartwindow/ChartSensorWindowParts.h"

#include "plugins/framework/chartwindow/ChartGiveWay.h"

#include "utils/ComboEntriesWhole.h"
#include "plugins/framework/chartwindow/DockTreeBackground.h"
#include "plugins/framework/chartwindow/DockTreeHeader.h"
#include "plugins/framework/chartwindow/DockTreeFit.h"
#include "plugins/framework/chartwindow/DockTreeWidth.h"
#include "plugins/framework/chartwindow/GroupRowColours.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "morlix/Globals.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/widgets/StateOfDeviceMyDelegate.h"
#include "plugins/framework/settingsfile/ChartSettingsFile.h"
#include "plugins/framework/settingsfile/SettingsLoadFlow.h"
#include "propertybrowser/QtBoolPropertyManager.h"
#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/ConnectionStatus.h"
#include "utils/ShownNumber.h"
#include "utils/charts/Plot.h"
#include "utils/charts/PlotMarkerBase.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/generic/ChartTextForm.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/charts/variants/GenericChartMultiBase.h"
#include "utils/csvexport/ExportDialog.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"
#include "utils/thresholds/ThresholdMultiManager.h"

#include <QAction>
#include <QComboBox>
#include <QDebug>
#include <QDockWidget>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <boost/property_tree/ptree.hpp>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const int kCheckPositionRole = 99;

// The untranslated caption of a group of the process-data dock.
const char* groupText(const ChartProfile& profile, int group)
{
    switch (group) {
    case MeasurementGroup:
        return profile.valueGroup;
    case DeviceToMasterGroup:
        return profile.statusGroup;
    case MasterToDeviceGroup:
        return profile.outputGroup;
    default:
        return profile.observationGroup;
    }
}
constexpr int kDockMinimumWidth = 370;

} // namespace

QTreeWidget* ChartSensorWindow::poCreateDockTree(QDockWidget* dock, const QString& title, const QString& objectName,
                                                 const QString& icon)
{
    dock->setWindowTitle(title);
    dock->setObjectName(objectName);
    dock->setAllowedAreas(Qt::AllDockWidgetAreas);
    dock->setStyleSheet(QStringLiteral("QWidget {border: 1px solid lightgray;}"));
    dock->toggleViewAction()->setIcon(QIcon(icon));
    m_poUi->fileToolBar->addAction(dock->toggleViewAction());

    auto* content = new QWidget(dock);
    auto* layout = new QGridLayout(content);
    layout->setContentsMargins(0, 0, 1, 0);
    auto* tree = new QTreeWidget(content);
    // Values of the same size coming in do not make the sections measure every row again.
    tree->setHeader(new DockTreeHeader(tree));
    tree->setObjectName(objectName + QStringLiteral("Tree"));
    tree->setItemDelegate(m_poStateDelegate.get());
    tree->setAlternatingRowColors(true);
    tree->setColumnCount(4);
    tree->setHeaderHidden(true);
    tree->setIconSize(QSize(32, 32));
    tree->setFrameShadow(QFrame::Plain);
    tree->setSelectionMode(QAbstractItemView::NoSelection);
    tree->setItemsExpandable(true);
    for (int section = 0; section < 3; ++section)
        tree->header()->setSectionResizeMode(section, QHeaderView::ResizeToContents);
    tree->header()->setSectionResizeMode(3, QHeaderView::Stretch);
    // The last column stretches by its own mode: a stretched last section would never get
    // narrower than its first width and push the rows sideways.
    tree->header()->setStretchLastSection(false);
    // The dock is as wide as its rows (vFitDocksToRows): no sideways scrolling.
    tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A row's new value repaints the row alone, not the dock and the window under it.
    new DockTreeBackground(tree);
    DockTreeFit::poWatch(tree);
    layout->addWidget(tree, 0, 0, 1, 4);
    dock->setWidget(content);
    dock->setMinimumWidth(kDockMinimumWidth);
    return tree;
}

void ChartSensorWindow::vCreateObservationDock()
{
    m_poObservationDock = new QDockWidget;
    m_poObservationTree =
        poCreateDockTree(m_poObservationDock, tr("Observation"), QStringLiteral("observation"),
                         QStringLiteral(":/newPrefix/icons/Connection_image_new-01.svg"));
    m_poObservationDock->setMinimumHeight(60);
    connect(m_poObservationDock->toggleViewAction(), &QAction::toggled, this, &ChartSensorWindow::vExposureTimeWindow);
}

void ChartSensorWindow::vCreateProcessDataDock()
{
    const SensorWindowData* d = data();
    m_poProcessDataDock = new QDockWidget;
    m_poProcessDataTree = poCreateDockTree(m_poProcessDataDock, tr(" Process data"), QStringLiteral("processdata"),
                                           QStringLiteral(":/newPrefix/icons/Sensorenliste.svg"));
    // A row's new text may need more room than the dock has: it is fitted again once the changes
    // of this pass are in, unless nothing the fit reads changed (a new value of the same size).
    auto* refit = new QTimer(this);
    refit->setSingleShot(true);
    refit->setInterval(0);
    connect(refit, &QTimer::timeout, this, &ChartSensorWindow::vFitDocksToRows);
    connect(DockTreeFit::poWatch(m_poProcessDataTree), &DockTreeFit::cellsChanged, refit, [this, refit]() {
        if (DockTreeFit::bChangedSinceFit(m_poProcessDataTree) || DockTreeFit::bChangedSinceFit(m_poObservationTree))
            refit->start();
    });

    const int creationOrder[4] = {MeasurementGroup, ObservationGroup, DeviceToMasterGroup, MasterToDeviceGroup};
    QFont font(QStringLiteral("Segoe UI"), 12);
    font.setWeight(25);
    for (int group : creationOrder) {
        QTreeWidget* tree = group == ObservationGroup ? m_poObservationTree : m_poProcessDataTree;
        auto* item = new QTreeWidgetItem(tree);
        item->setText(0, tr(groupText(m_oProfile, group)));
        GroupRowColours::vApply(item, 4);
        item->setFont(0, font);
        item->setTextAlignment(0, Qt::AlignHCenter);
        item->setExpanded(true);
        m_apoGroupItems[group] = item;
    }

    vClearGuiCategories();
    m_oProcessDataItems.clear();
    QStringList ownIds;
    if (const auto categories = catalogue().get_child_optional("document.guiCategory.default")) {
        int position = 0;
        for (const auto& child : *categories) {
            if (child.first == "<xmlattr>" || child.first == "<xmlcomment>")
                continue;
            vAddGuiCategory(child.second, position);
            const std::string visible = child.second.get<std::string>("visible", "true");
            const QString id = QString::fromStdString(child.second.get<std::string>("id", ""));
            ownIds.append(id);
            QTreeWidgetItem* item = nullptr;
            if (const ChartProfile::RowRule* rule = m_oProfile.poRule(id, position))
                item = poCreateProcessDataRow(*rule, position);
            else
                qDebug() << "Process-data category without a row rule" << id << "skipped";
            if (item && m_oProfile.ungroupedRows && item->treeWidget() == m_poProcessDataTree) {
                item->parent()->removeChild(item);
                m_poProcessDataTree->addTopLevelItem(item);
            }
            if (item)
                item->setHidden(visible != "true");
            // A skipped row keeps its position so that later rows stay where the layout says.
            m_oProcessDataItems.append(item);
            ++position;
        }
    }
    // A group the catalogue gives no row is no header over nothing.
    for (int group : {MeasurementGroup, DeviceToMasterGroup, MasterToDeviceGroup})
        m_apoGroupItems[group]->setHidden(m_apoGroupItems[group]->childCount() == 0);
    const QStringList ids = m_oProfile.ownCategoryTips ? ownIds : categoryMap().keys();
    for (int i = 0; i < d->oCategoryList.size(); ++i) {
        QTreeWidgetItem* item = poProcessDataItem(i);
        if (!item)
            continue;
        item->setText(0, d->oCategoryList.at(i));
        if (i < ids.size())
            item->setStatusTip(0, ids.at(i));
    }

    addDockWidget(Qt::RightDockWidgetArea, m_poProcessDataDock);
    addDockWidget(Qt::RightDockWidgetArea, m_poObservationDock);
    m_poObservationDock->widget()->setMaximumHeight(150);
    if (!m_oProfile.observationDock) {
        m_poObservationDock->hide();
        m_poObservationDock->toggleViewAction()->setVisible(false);
    }
    if (!m_oProfile.processDataDock) {
        m_poProcessDataDock->hide();
        m_poProcessDataDock->toggleViewAction()->setVisible(false);
    }
    vFitDocksToRows();
}

void ChartSensorWindow::vFitDocksToRows()
{
    DockTreeWidth::vFit(m_poProcessDataDock, m_poProcessDataTree, kDockMinimumWidth);
    DockTreeWidth::vFit(m_poObservationDock, m_poObservationTree, kDockMinimumWidth);
    DockTreeFit::vFitted(m_poProcessDataTree);
    DockTreeFit::vFitted(m_poObservationTree);
}

QTreeWidgetItem* ChartSensorWindow::poCreateProcessDataRow(const ChartProfile::RowRule& rule, int position)
{
    QTreeWidgetItem* item = nullptr;
    switch (rule.kind) {
    case ChartProfile::RowKind::Status:
        item = new QTreeWidgetItem(m_apoGroupItems[DeviceToMasterGroup]);
        item->setText(3, tr("Off"));
        if (!rule.icon.isEmpty())
            item->setIcon(2, QIcon(rule.icon));
        item->setSizeHint(2, QSize(36, 36));
        break;
    case ChartProfile::RowKind::Output:
        item = new QTreeWidgetItem(m_apoGroupItems[MasterToDeviceGroup]);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setSizeHint(2, QSize(36, 36));
        item->setCheckState(2, rule.checked ? Qt::Checked : Qt::Unchecked);
        item->setText(3, rule.checked ? tr("On") : tr("Off"));
        item->setData(2, kCheckPositionRole, position);
        break;
    case ChartProfile::RowKind::Setting:
        item = new QTreeWidgetItem(m_apoGroupItems[MasterToDeviceGroup]);
        item->setSizeHint(2, rule.size.isValid() ? rule.size : QSize(36, 36));
        item->setText(2, rule.value);
        item->setText(3, rule.unit);
        break;
    case ChartProfile::RowKind::Value:
        item = new QTreeWidgetItem(m_apoGroupItems[rule.observation ? ObservationGroup : MeasurementGroup]);
        item->setSizeHint(2, QSize(85, 40));
        // The value's place shows 0 until the first reading; a value in the last column has no unit.
        if (rule.valueColumn != 3)
            item->setText(3, rule.unit);
        item->setText(rule.valueColumn, QStringLiteral(" 0 "));
        break;
    }
    return item;
}

void ChartSensorWindow::vRetranslateDocks()
{
    const SensorWindowData* d = data();
    vSetChartTitles();
    m_poProcessDataDock->setWindowTitle(tr("Process data"));
    m_poObservationDock->setWindowTitle(tr(" Observation"));
    for (int group : {MeasurementGroup, DeviceToMasterGroup, MasterToDeviceGroup, ObservationGroup})
        m_apoGroupItems[group]->setText(0, tr(groupText(m_oProfile, group)));
    QTreeWidgetItem* outputs = m_apoGroupItems[MasterToDeviceGroup];
    // Only the ticked output rows tell a state; setting rows keep their unit.
    for (int i = 0; i < outputs->childCount(); ++i) {
        if (outputs->child(i)->data(2, Qt::CheckStateRole).isValid())
            outputs->child(i)->setText(3, outputs->child(i)->checkState(2) == Qt::Checked ? tr("On") : tr("Off"));
    }
    m_oStateTexts.vRetranslate({m_oProfile.ungroupedRows ? m_poProcessDataTree->invisibleRootItem()
                                                         : m_apoGroupItems[DeviceToMasterGroup]},
                               3);
    // The row captions of the catalogue in the new language.
    for (int i = 0; i < d->oCategoryList.size(); ++i) {
        if (QTreeWidgetItem* item = poProcessDataItem(i))
            item->setText(0, d->oCategoryList.at(i));
    }
    // The readings shown keep their values until the next: their decimal mark of the new language.
    for (QDockWidget* dock : {m_poProcessDataDock, m_poObservationDock}) {
        for (QTreeWidget* tree : dock->findChildren<QTreeWidget*>()) {
            for (QTreeWidgetItemIterator it(tree); *it; ++it) {
                for (int column = 1; column < (*it)->columnCount(); ++column) {
                    const QString shown = Utils::ShownNumber::oInCurrentLanguage((*it)->text(column), m_oDockLocale);
                    if (shown != (*it)->text(column))
                        (*it)->setText(column, shown);
                }
            }
        }
    }
    m_oDockLocale = QLocale();
    // Longer texts of the new language widen the docks (the captions among them).
    vFitDocksToRows();

    QComboBox* ports = d->poPortCombo;
    const int portIndex = ports->currentIndex();
    const bool portsBlocked = ports->blockSignals(true);
    ports->removeItem(0);
    ports->insertItem(0, tr("Offline"));
    ports->setCurrentIndex(portIndex);
    ports->blockSignals(portsBlocked);

    if (m_poOutputCombo) {
        const int outputIndex = m_poOutputCombo->currentIndex();
        const bool blocked = m_poOutputCombo->blockSignals(true);
        m_poOutputCombo->clear();
        m_poOutputCombo->insertItem(0, tr("Output") + QStringLiteral(" 1"));
        m_poOutputCombo->insertItem(1, tr("Output") + QStringLiteral(" 2"));
        m_poOutputCombo->setCurrentIndex(outputIndex);
        m_poOutputCombo->blockSignals(blocked);
    }
    updateWindowTitle();
}

} // namespace Core
} // namespace CorvelSensorPlugin
