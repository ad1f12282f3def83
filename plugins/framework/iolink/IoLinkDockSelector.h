#pragma once

#include <QObject>
#include <QStringList>

class QComboBox;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace CorvelSensorPlugin {
namespace Core {

// A selector below a window's process-data tree (a colour window's channel or memory bank): a
// combo box of texts translated in this class's context. Each change of the chosen item is
// reported once through chosen(), however often the language changed before; a language change
// either rebuilds the items in the new language, keeping the chosen one, or leaves them as they
// are.
class IoLinkDockSelector : public QObject
{
    Q_OBJECT
public:
    // items: the untranslated texts, in their order.
    IoLinkDockSelector(QWidget* parent, const QStringList& items, bool retranslated);

    QComboBox* poCombo() const { return m_poCombo; }
    int nCurrent() const;
    // The chosen item, without reporting it.
    void vSetCurrent(int index);
    // After a language change: the items in the new language when the selector is retranslated.
    void vRetranslate();
    // The combo moves from below the tree into row's column of tree (an output row then has no
    // check box, row number or state text of its own). Nothing happens without a row.
    void vPlaceInRow(QTreeWidget* tree, QTreeWidgetItem* row, int column);

signals:
    void chosen(int index);

private:
    void vFill();

    QComboBox* m_poCombo;
    QStringList m_oItems;
    bool m_bRetranslated;
};

} // namespace Core
} // namespace CorvelSensorPlugin
