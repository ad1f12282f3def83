#pragma once

#include <QList>
#include <QSet>
#include <QString>

class QTreeWidgetItem;

namespace CorvelSensorPlugin {
namespace Core {

// The "On"/"Off" state texts of a window's dock rows across a language switch: the rows keep the
// texts of the language they were set in until the next process data, so the switch puts each
// one into the new language at once. Other texts of the column stay as they are.
class DockStateTexts
{
public:
    DockStateTexts();

    // The state texts in `column` of every row below each of `parents` (all levels, null
    // parents skipped) in the language now installed. Texts of every language met so far are
    // recognised, so a window may put several docks into the new language one after the other.
    void vRetranslate(const QList<QTreeWidgetItem*>& parents, int column);

private:
    void vRetranslateRows(QTreeWidgetItem* parent, int column, const QString& on, const QString& off) const;

    QSet<QString> m_oOn;
    QSet<QString> m_oOff;
};

} // namespace Core
} // namespace CorvelSensorPlugin
