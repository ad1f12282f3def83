#include "plugins/IoLinkOstraGroup/zarko/ZarkoProcessDock.h"

#include "plugins/IoLinkOstraGroup/zarko/ZarkoBeamStates.h"
#include "plugins/framework/iolink/IoLinkOutputByte.h"
#include "plugins/framework/widgets/ItemIcon.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// The status rows' lamps: off, and on (a picture where the row shows one).
const char* const OffIcons[ZarkoProcessDock::StatusRows] = {":/newPrefix/icons/led_state_1_1.svg",
                                                            ":/newPrefix/icons/led_state_1_2.svg",
                                                            ":/newPrefix/icons/led_state_F_2.svg",
                                                            ":/newPrefix/icons/led_state_F_2.svg"};
const char* const OnPictures[ZarkoProcessDock::StatusRows] = {":/newPrefix/icons/led_state_2_1.svg",
                                                              ":/newPrefix/icons/led_state_2_2.svg",
                                                              ":/newPrefix/icons/!_galben_cerc_negru.svg",
                                                              ":/newPrefix/icons/!_galben_cerc_negru.svg"};
const int OnRole = Qt::UserRole + 1;

// Output rows 4 and 5: bit 0 while row 4 is not ticked, bit 1 while row 5 is.
const IoLinkOutputByte& outputs()
{
    static const IoLinkOutputByte byte({{0, true}, {1, false}});
    return byte;
}

QTreeWidgetItem* headingItem(QTreeWidget* tree)
{
    auto* item = new QTreeWidgetItem(tree);
    QFont font = item->font(0);
    font.setBold(true);
    item->setFont(0, font);
    item->setFirstColumnSpanned(true);
    return item;
}

} // namespace

ZarkoProcessDock::ZarkoProcessDock(const Categories& categories, QWidget* parent)
    : QDockWidget(parent)
{
    setObjectName(QStringLiteral("zarkoProcessDock"));
    setMinimumWidth(315);
    m_poTree = new QTreeWidget(this);
    m_poTree->setColumnCount(4);
    m_poTree->setHeaderHidden(true);
    m_poTree->setIconSize(QSize(32, 32));
    m_poTree->setSelectionMode(QAbstractItemView::NoSelection);
    m_poTree->setFocusPolicy(Qt::NoFocus);
    m_poTree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setWidget(m_poTree);
    m_poDeviceToMaster = headingItem(m_poTree);
    m_poMasterToDevice = headingItem(m_poTree);

    int k = 0;
    for (const auto& category : categories) {
        const bool status = category.first.startsWith(QLatin1Char('0'));
        if (!status && !category.first.startsWith(QLatin1Char('1')))
            continue;  // neither a status nor an output row
        auto* item = new QTreeWidgetItem(status ? m_poDeviceToMaster : m_poMasterToDevice);
        item->setText(CaptionColumn, category.second);
        item->setSizeHint(LampColumn, QSize(36, 36));
        if (status) {
            item->setIcon(LampColumn, QIcon(QString::fromLatin1(OffIcons[qMin(k, StatusRows - 1)])));
        } else {
            item->setFlags(item->flags() | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setData(LampColumn, RowRole, k);
            item->setCheckState(LampColumn, k == StatusRows ? Qt::Checked : Qt::Unchecked);
        }
        m_oRows.append(item);
        ++k;
    }
    vShowStatusOff();
    vSetExpanded(true);
    vRetranslate();
    connect(m_poTree, &QTreeWidget::itemClicked, this, &ZarkoProcessDock::vOnClicked);
}

bool ZarkoProcessDock::bStatusOn(int k) const
{
    const QTreeWidgetItem* item = row(k);
    return item && item->data(StateColumn, OnRole).toBool();
}

void ZarkoProcessDock::vSetStatus(int k, bool on)
{
    QTreeWidgetItem* item = row(k);
    if (!item || k >= StatusRows)
        return;
    item->setData(StateColumn, OnRole, on);
    item->setText(StateColumn, on ? tr("On") : tr("Off"));
    if (on)
        item->setData(LampColumn, Qt::DecorationRole,
                      QIcon(QString::fromLatin1(OnPictures[k])).pixmap(40, 40));
    else
        ItemIcon::vSet(item, LampColumn, QString::fromLatin1(OffIcons[k]));
}

void ZarkoProcessDock::vShowStatus(const ZarkoBeamStates& states)
{
    for (int bit = ZarkoBeamStates::StatusBits - 1; bit >= 0; --bit)
        vSetStatus(ZarkoBeamStates::nDockRow(bit), states.bStatusBit(bit));
}

void ZarkoProcessDock::vShowStatusOff()
{
    for (int k = 0; k < StatusRows; ++k)
        vSetStatus(k, false);
}

int ZarkoProcessDock::nOutputValue()
{
    return outputs().nFromRows({row(StatusRows), row(StatusRows + 1)});
}

void ZarkoProcessDock::vOnClicked(QTreeWidgetItem* item, int column)
{
    Q_UNUSED(column)  // the check box of the lamp column decides, wherever the click landed
    if (!IoLinkOutputByte::bIsOutputRow(item))
        return;
    emit outputsChanged(nOutputValue());
}

void ZarkoProcessDock::vSetExpanded(bool expanded)
{
    m_poDeviceToMaster->setExpanded(expanded);
    m_poMasterToDevice->setExpanded(expanded);
}

void ZarkoProcessDock::vRetranslate(const Categories& captions)
{
    int k = 0;
    for (const auto& category : captions) {
        if (!category.first.startsWith(QLatin1Char('0')) && !category.first.startsWith(QLatin1Char('1')))
            continue;
        if (k < m_oRows.size())
            m_oRows.at(k)->setText(CaptionColumn, category.second);
        ++k;
    }
    setWindowTitle(tr("Process data"));
    m_poDeviceToMaster->setText(0, tr("Device to Master"));
    m_poMasterToDevice->setText(0, tr("Master to Device"));
    for (int k = 0; k < m_oRows.size(); ++k) {
        if (k < StatusRows)
            m_oRows.at(k)->setText(StateColumn, bStatusOn(k) ? tr("On") : tr("Off"));
    }
    nOutputValue();  // the outputs' "On"/"Off"
}

} // namespace Core
} // namespace CorvelSensorPlugin
