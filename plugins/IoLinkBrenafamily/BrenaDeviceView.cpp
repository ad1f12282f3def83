#include "plugins/IoLinkBrenafamily/BrenaDeviceView.h"

#include "plugins/framework/chartwindow/GroupRowColours.h"
#include "plugins/framework/widgets/CMyDelegate.h"
#include "plugins/framework/widgets/StateOfDeviceMyDelegate.h"

#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTreeWidget>

namespace CorvelSensorPlugin {
namespace Core {

namespace {
const QColor BeamRed(255, 25, 25, 125);

QString text(const char* source)
{
    return QCoreApplication::translate("SensorWindow", source);
}

int nBeamRowHeight(int count)
{
    if (count == 2)
        return 550;
    if (count == 3)
        return 300;
    if (count == 4)
        return 200;
    if (count >= 61)
        return 5;
    if (count >= 31)
        return 10;
    if (count >= 20)
        return 24;
    return 40;
}

// The catalogue text of a node in the language, English when it has none.
QString oCaption(const boost::property_tree::ptree& node, const std::string& language)
{
    const std::string own = node.get<std::string>("text." + language, std::string());
    return QString::fromStdString(own.empty() ? node.get<std::string>("text.en", std::string()) : own);
}
} // namespace

BrenaDeviceView::BrenaDeviceView(QWidget* window)
    : QObject(window)
    , m_poBeamWidget(new QWidget(window))
    , m_poBeamTree(new QTreeWidget(m_poBeamWidget))
    , m_poBeamDelegate(new CMyDelegate(m_poBeamTree))
    , m_poProcessDock(new QDockWidget(text(" Process data"), window))
    , m_poProcessTree(new QTreeWidget)
{
    auto* beamLayout = new QHBoxLayout(m_poBeamWidget);
    beamLayout->setContentsMargins(1, 1, 1, 0);
    beamLayout->addWidget(m_poBeamTree);
    m_poBeamTree->setObjectName(QStringLiteral("beamView"));
    m_poBeamTree->setItemDelegate(m_poBeamDelegate);
    m_poBeamTree->setColumnCount(6);
    m_poBeamTree->setHeaderHidden(true);
    m_poBeamTree->setIconSize(QSize(42, 42));
    m_poBeamTree->setFrameShadow(QFrame::Plain);
    m_poBeamTree->setSelectionMode(QAbstractItemView::NoSelection);
    m_poBeamTree->setIndentation(1);
    m_poBeamTree->setUniformRowHeights(false);
    QHeaderView* header = m_poBeamTree->header();
    header->setStretchLastSection(false);
    const int widths[] = {90, 50, 100, 50, 40, 50};
    for (int column = 0; column < 6; ++column) {
        header->setSectionResizeMode(column, column == 2 ? QHeaderView::Stretch : QHeaderView::Fixed);
        header->resizeSection(column, widths[column]);
    }

    m_poProcessDock->setObjectName(QStringLiteral("processdata"));
    m_poProcessDock->setAllowedAreas(Qt::AllDockWidgetAreas);
    m_poProcessDock->setStyleSheet(QStringLiteral("QWidget {border: 1px solid lightgray;}"));
    m_poProcessDock->toggleViewAction()->setIcon(QIcon(QStringLiteral(":/newPrefix/icons/Process_data_new-01.svg")));
    auto* content = new QWidget(m_poProcessDock);
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(0, 0, 1, 0);
    m_poProcessTree->setParent(content);
    m_poProcessTree->setObjectName(QStringLiteral("processTree"));
    m_poProcessTree->setItemDelegate(new StateOfDeviceMyDelegate(m_poProcessTree));
    m_poProcessTree->setAlternatingRowColors(true);
    m_poProcessTree->setColumnCount(3);
    m_poProcessTree->setHeaderHidden(true);
    m_poProcessTree->setIconSize(QSize(24, 24));
    m_poProcessTree->setFrameShadow(QFrame::Plain);
    m_poProcessTree->setSelectionMode(QAbstractItemView::NoSelection);
    m_poProcessTree->setIndentation(14);
    m_poProcessTree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_poProcessTree->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_poProcessTree->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    m_poProcessTree->header()->setStretchLastSection(false);
    for (const char* caption : {"Device State", "Process data", "Output State", "Input State"}) {
        auto* group = new QTreeWidgetItem(m_poProcessTree);
        group->setText(0, text(caption));
        GroupRowColours::vApply(group, 3);
        group->setTextAlignment(0, Qt::AlignHCenter);
        m_oGroups << group;
    }
    m_oGroups.at(ProcessGroup)->setData(0, 98, QStringLiteral("n"));
    grid->addWidget(m_poProcessTree, 0, 0, 1, 4);
    m_poProcessDock->setWidget(content);
    m_poProcessDock->setMinimumWidth(390);
}

void BrenaDeviceView::vBuildBeamRows(int count)
{
    m_poBeamTree->clear();
    m_oBeamRows.clear();
    m_nBeamCount = qMax(0, count);
    const int n = m_nBeamCount;
    m_poBeamDelegate->m_nLastRow = n + 4;
    const int height = nBeamRowHeight(n);
    for (int row = 0; row <= n + 4; ++row) {
        auto* item = new QTreeWidgetItem(m_poBeamTree);
        const bool beam = row >= BeamMarginTop && row <= n + 2;
        const QSize hint = n > 4 || beam ? QSize(height, height) : QSize(40, 40);
        for (int column : {0, 4, 5})
            item->setSizeHint(column, hint);
        item->setFlags(Qt::NoItemFlags);
        if (row >= 2 && row <= n + 3)
            m_poBeamDelegate->m_oImagePath = QStringLiteral(":/newPrefix/icons/test2.png");
        if (beam) {
            const QString number = QString::number(n + BeamMarginTop - row);
            for (int column : {1, 2, 3})
                item->setBackground(column, BeamRed);
            item->setToolTip(1, number);
            item->setToolTip(3, number);
        }
        m_oBeamRows << item;
    }
}

void BrenaDeviceView::vSetBeams(const QVector<bool>& clear)
{
    if (clear.size() != m_nBeamCount || m_oBeamRows.size() < m_nBeamCount + 5)
        return;
    for (int beam = 1; beam <= m_nBeamCount; ++beam) {
        QTreeWidgetItem* item = m_oBeamRows.at(m_nBeamCount + BeamMarginTop - beam);
        for (int column : {2, 3})
            item->setBackground(column, clear.at(beam - 1) ? QBrush(Qt::white) : QBrush(BeamRed));
    }
}

bool BrenaDeviceView::bBeamClear(int beam) const
{
    if (beam < 1 || beam > m_nBeamCount || m_oBeamRows.size() < m_nBeamCount + 5)
        return false;
    return m_oBeamRows.at(m_nBeamCount + BeamMarginTop - beam)->background(2).color() == Qt::white;
}

void BrenaDeviceView::vBuildProcessRows(const boost::property_tree::ptree& catalogue, const std::string& language)
{
    for (QTreeWidgetItem* group : m_oGroups)
        qDeleteAll(group->takeChildren());
    m_oProcessRows.clear();
    const auto categories = catalogue.get_child_optional("document.guiCategory.default");
    if (!categories)
        return;
    for (const auto& child : *categories) {
        const QString id = QString::fromStdString(child.second.get<std::string>("id", std::string()));
        QTreeWidgetItem* group = poGroupOf(id);
        if (!group)
            continue;
        auto* row = new QTreeWidgetItem(group);
        row->setData(0, Qt::UserRole, oCaption(child.second, language));
        row->setStatusTip(0, id);
        if (group == m_oGroups.at(DeviceStateGroup)) {
            row->setIcon(2, QIcon(QStringLiteral(":/newPrefix/icons/Help_new-01.svg")));
            row->setTextAlignment(1, Qt::AlignCenter);
            row->setForeground(1, QColor(201, 0, 15, 255));
            row->setData(1, 99, QStringLiteral("CUSTOM"));
            row->setData(2, 999, QStringLiteral("CUSTOM_ICONS"));
            row->setSizeHint(2, QSize(42, 42));
        } else {
            row->setText(2, QStringLiteral("0"));
            row->setSizeHint(2, QSize(34, 34));
        }
        row->setHidden(child.second.get<std::string>("visible", "true") != "true");
        m_oProcessRows << row;
    }
    if (QTreeWidgetItem* signal = poRow(SignalRow)) {
        signal->setIcon(1, QIcon(oSignalIcon(0)));
        signal->setSizeHint(1, QSize(42, 52));
    }
    vSetProcessDataType(m_nProcessDataType);
    m_poProcessTree->expandAll();
}

QTreeWidgetItem* BrenaDeviceView::poGroupOf(const QString& id) const
{
    if (id.startsWith(QLatin1Char('0')))
        return m_oGroups.at(OutputGroup);
    if (id.startsWith(QLatin1Char('1')))
        return m_oGroups.at(InputGroup);
    if (id.startsWith(QLatin1Char('n')))
        return m_oGroups.at(ProcessGroup);
    if (id.startsWith(QLatin1Char('2')))
        return m_oGroups.at(DeviceStateGroup);
    return nullptr;
}

void BrenaDeviceView::vRetranslate(const boost::property_tree::ptree& catalogue, const std::string& language)
{
    m_poProcessDock->setWindowTitle(text(" Process data"));
    const char* const captions[] = {"Device State", "Process data", "Output State", "Input State"};
    for (int group = 0; group < m_oGroups.size(); ++group)
        m_oGroups.at(group)->setText(0, text(captions[group]));
    const auto categories = catalogue.get_child_optional("document.guiCategory.default");
    if (!categories)
        return;
    int row = 0;
    for (const auto& child : *categories) {
        if (!poGroupOf(QString::fromStdString(child.second.get<std::string>("id", std::string()))))
            continue;
        if (QTreeWidgetItem* item = poRow(row++))
            item->setData(0, Qt::UserRole, oCaption(child.second, language));
    }
    vSetProcessDataType(m_nProcessDataType);
}

void BrenaDeviceView::vSetGroupsExpanded(bool expanded)
{
    for (QTreeWidgetItem* group : m_oGroups)
        group->setExpanded(expanded || group == m_oGroups.at(ProcessGroup));
}

void BrenaDeviceView::vSetProcessDataType(int type)
{
    m_nProcessDataType = type;
    for (QTreeWidgetItem* row : m_oProcessRows) {
        const QString caption = row->data(0, Qt::UserRole).toString();
        const bool split = row->parent() == m_oGroups.at(ProcessGroup) && caption.contains(QLatin1Char(';'));
        row->setText(0, split ? caption.section(QLatin1Char(';'), type == 0 ? 0 : 1, type == 0 ? 0 : 1) : caption);
    }
}

QTreeWidgetItem* BrenaDeviceView::poRow(int row) const
{
    return row >= 0 && row < m_oProcessRows.size() ? m_oProcessRows.at(row) : nullptr;
}

void BrenaDeviceView::vSetProcessValues(const QStringList& values)
{
    for (int row = 0; row < values.size() && row < StateRow; ++row) {
        if (QTreeWidgetItem* item = poRow(row))
            item->setText(2, values.at(row));
    }
}

void BrenaDeviceView::vSetDetailRowsVisible(bool visible)
{
    for (int group = 1; group < m_oGroups.size(); ++group)
        m_oGroups.at(group)->setHidden(!visible);
    if (QTreeWidgetItem* signal = poRow(SignalRow))
        signal->setHidden(!visible);
}

void BrenaDeviceView::vSetStateText(const QString& text)
{
    if (QTreeWidgetItem* item = poRow(StateRow))
        item->setText(1, text);
}

QString BrenaDeviceView::oStateText() const
{
    QTreeWidgetItem* item = poRow(StateRow);
    return item ? item->text(1) : QString();
}

QString BrenaDeviceView::oSignalIcon(int level)
{
    switch (level) {
    case 1:
        return QStringLiteral(":/newPrefix/icons/signal_bar_low_signal-01.svg");
    case 2:
        return QStringLiteral(":/newPrefix/icons/signal_bar_low_med_signal-01.svg");
    case 3:
        return QStringLiteral(":/newPrefix/icons/signal_bar_med_high_signal-01.svg");
    case 4:
        return QStringLiteral(":/newPrefix/icons/signal_bar_high_signal-01.svg");
    default:
        return QStringLiteral(":/newPrefix/icons/signal_bar_no_signal-01.svg");
    }
}

void BrenaDeviceView::vSetSignalLevel(int level)
{
    m_nSignalLevel = level >= 0 && level <= 4 ? level : 0;
    if (QTreeWidgetItem* item = poRow(SignalRow))
        item->setIcon(1, QIcon(oSignalIcon(m_nSignalLevel)));
}

} // namespace Core
} // namespace CorvelSensorPlugin
