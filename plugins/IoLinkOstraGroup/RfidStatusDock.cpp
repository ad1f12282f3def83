#include "RfidStatusDock.h"

#include "plugins/framework/chartwindow/GroupRowColours.h"
#include "protocol/RfidProcessData.h"
#include "plugins/framework/widgets/ItemIcon.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QIcon>
#include <QTreeWidget>

namespace CorvelSensorPlugin {
namespace Core {

RfidStatusDock::RfidStatusDock(QWidget* parent)
    : QDockWidget(parent)
{
    setObjectName(QStringLiteral("processdata"));
    setAllowedAreas(Qt::AllDockWidgetAreas);
    setMinimumWidth(300);
    auto* inside = new QWidget(this);
    auto* layout = new QGridLayout(inside);
    layout->setContentsMargins(0, 0, 1, 0);
    m_poTree = new QTreeWidget(inside);
    m_poTree->setColumnCount(4);
    m_poTree->setHeaderHidden(true);
    m_poTree->setIconSize(QSize(32, 32));
    m_poTree->setAlternatingRowColors(true);
    m_poTree->setSelectionMode(QAbstractItemView::NoSelection);
    for (int column = 0; column < 3; ++column)
        m_poTree->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    m_poTree->header()->setSectionResizeMode(3, QHeaderView::Stretch);
    // Stretched by its own mode: a stretched last section keeps its first width and scrolls.
    m_poTree->header()->setStretchLastSection(false);
    layout->addWidget(m_poTree, 0, 0, 1, 4);
    setWidget(inside);
    m_poHeading = new QTreeWidgetItem(m_poTree);
    m_poHeading->setTextAlignment(0, Qt::AlignCenter);
    GroupRowColours::vApply(m_poHeading, 4);
    m_poHeading->setFirstColumnSpanned(true);
    vRetranslate({});
}

void RfidStatusDock::vBuild(const QList<Category>& categories)
{
    qDeleteAll(m_lRows);
    m_lRows.clear();
    for (const Category& category : categories) {
        if (!category.oId.startsWith(QLatin1Char('0')))
            continue;
        auto* row = new QTreeWidgetItem(m_poHeading);
        row->setText(0, category.oCaption);
        row->setStatusTip(0, category.oId);
        row->setSizeHint(2, QSize(36, 36));
        row->setHidden(!category.bVisible);
        m_lRows << row;
    }
    vReset();
    m_poHeading->setExpanded(true);
}

void RfidStatusDock::vSetLamp(int row, bool on)
{
    if (row >= m_lRows.size())
        return;
    m_lRows.at(row)->setData(3, Qt::UserRole, on);
    m_lRows.at(row)->setText(3, RfidProcessData::oLampText(on));
    ItemIcon::vSet(m_lRows.at(row), 2, RfidProcessData::oLampIcon(row, on));
}

void RfidStatusDock::vShowLamps(const bool lamps[Lamps])
{
    for (int row = 0; row < Lamps; ++row)
        vSetLamp(row, lamps[row]);
}

void RfidStatusDock::vReset()
{
    for (int row = 0; row < m_lRows.size(); ++row)
        vSetLamp(row, false);
}

void RfidStatusDock::vRetranslate(const QList<Category>& categories)
{
    setWindowTitle(tr("Process data"));
    m_poHeading->setText(0, tr("Device to Master"));
    int row = 0;
    for (const Category& category : categories) {
        if (category.oId.startsWith(QLatin1Char('0')) && row < m_lRows.size())
            m_lRows.at(row++)->setText(0, category.oCaption);
    }
    for (QTreeWidgetItem* row : qAsConst(m_lRows))
        row->setText(3, RfidProcessData::oLampText(row->data(3, Qt::UserRole).toBool()));
}

void RfidStatusDock::vSetExpanded(bool expanded)
{
    m_poHeading->setExpanded(expanded);
}

bool RfidStatusDock::bExpanded() const
{
    return m_poHeading->isExpanded();
}

QString RfidStatusDock::oRowText(int row) const
{
    return row < m_lRows.size() ? m_lRows.at(row)->text(3) : QString();
}

QString RfidStatusDock::oRowCaption(int row) const
{
    return row < m_lRows.size() ? m_lRows.at(row)->text(0) : QString();
}

} // namespace Core
} // namespace CorvelSensorPlugin
