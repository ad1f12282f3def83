#include "plugins/framework/iolink/IoLinkDockSelector.h"

#include "plugins/framework/iolink/IoLinkOutputByte.h"
#include "utils/ComboEntriesWhole.h"

#include <QComboBox>
#include <QLayout>
#include <QTreeWidget>

namespace CorvelSensorPlugin {
namespace Core {

IoLinkDockSelector::IoLinkDockSelector(QWidget* parent, const QStringList& items, bool retranslated)
    : QObject(parent)
    , m_poCombo(new QComboBox(parent))
    , m_oItems(items)
    , m_bRetranslated(retranslated)
{
    m_poCombo->setObjectName(QStringLiteral("dockSelector"));
    Utils::ComboEntriesWhole::vApply(m_poCombo);
    vFill();
    // The one connection of the combo: rebuilding the items never adds another.
    connect(m_poCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &IoLinkDockSelector::chosen);
}

int IoLinkDockSelector::nCurrent() const
{
    return m_poCombo->currentIndex();
}

void IoLinkDockSelector::vSetCurrent(int index)
{
    const bool blocked = m_poCombo->blockSignals(true);
    m_poCombo->setCurrentIndex(index);
    m_poCombo->blockSignals(blocked);
}

void IoLinkDockSelector::vRetranslate()
{
    if (!m_bRetranslated)
        return;
    const int current = m_poCombo->currentIndex();
    const bool blocked = m_poCombo->blockSignals(true);
    m_poCombo->clear();
    vFill();
    m_poCombo->setCurrentIndex(current);
    m_poCombo->blockSignals(blocked);
}

void IoLinkDockSelector::vPlaceInRow(QTreeWidget* tree, QTreeWidgetItem* row, int column)
{
    if (!tree || !row)
        return;
    row->setData(column, Qt::CheckStateRole, QVariant());
    row->setData(column, IoLinkOutputByte::RowRole, QVariant());
    row->setText(IoLinkOutputByte::StateColumn, QString());
    row->setSizeHint(column, QSize(21, 21));
    if (QWidget* holder = m_poCombo->parentWidget()) {
        if (holder->layout())
            holder->layout()->removeWidget(m_poCombo);
    }
    tree->setItemWidget(row, column, m_poCombo);
}

void IoLinkDockSelector::vFill()
{
    for (const QString& item : m_oItems)
        m_poCombo->addItem(tr(item.toUtf8().constData()));
}

} // namespace Core
} // namespace CorvelSensorPlugin
