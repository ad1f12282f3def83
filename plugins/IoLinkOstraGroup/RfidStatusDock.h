#pragma once

#include <QDockWidget>
#include <QList>
#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

namespace CorvelSensorPlugin {
namespace Core {

// The RFID head's status flags as lamps under "Device to Master": one row per status category
// of the catalogue (ids beginning with "0", in catalogue order), each with its lamp icon and
// "On"/"Off".
class RfidStatusDock : public QDockWidget
{
    Q_OBJECT
public:
    struct Category
    {
        QString oId;
        QString oCaption;
        bool bVisible = true;
    };
    enum { Lamps = 6 };

    explicit RfidStatusDock(QWidget* parent = nullptr);

    // The rows of the categories whose id begins with "0" (others make no row); every lamp off.
    void vBuild(const QList<Category>& categories);
    // The lamps of rows 0 .. 5 (rows the catalogue did not give are left out).
    void vShowLamps(const bool lamps[Lamps]);
    void vReset();
    void vRetranslate(const QList<Category>& categories);
    void vSetExpanded(bool expanded);
    bool bExpanded() const;

    int nRows() const { return m_lRows.size(); }
    QString oRowText(int row) const;
    QString oRowCaption(int row) const;

private:
    void vSetLamp(int row, bool on);

    QTreeWidget* m_poTree = nullptr;
    QTreeWidgetItem* m_poHeading = nullptr;
    QList<QTreeWidgetItem*> m_lRows;
};

} // namespace Core
} // namespace CorvelSensorPlugin
