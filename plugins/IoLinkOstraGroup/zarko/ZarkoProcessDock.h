#pragma once

#include <QDockWidget>
#include <QPair>
#include <QVector>

class QTreeWidget;
class QTreeWidgetItem;

namespace CorvelSensorPlugin {
namespace Core {

class ZarkoBeamStates;

// The process-data dock of the Zarko window: under "Device to Master" the device's four status
// lamps (rows 0 to 3), under "Master to Device" its two switchable outputs as check boxes (rows 4
// and 5). The rows come from the catalogue's categories: ids beginning with "0" are status rows,
// with "1" output rows, in catalogue order. The outputs give the output byte: bit 0 is set while
// row 4 is not ticked, bit 1 while row 5 is; a click on an output row acts on its check box, in
// whichever column it landed.
class ZarkoProcessDock : public QDockWidget
{
    Q_OBJECT
public:
    enum { CaptionColumn = 1, LampColumn = 2, StateColumn = 3, RowRole = 99, StatusRows = 4, OutputRows = 2 };
    typedef QVector<QPair<QString, QString>> Categories;  // id, caption

    ZarkoProcessDock(const Categories& categories, QWidget* parent);

    QTreeWidget* tree() const { return m_poTree; }
    QTreeWidgetItem* heading(int k) const { return k == 0 ? m_poDeviceToMaster : m_poMasterToDevice; }
    // Dock row k (0..5; null when the catalogue gave fewer rows).
    QTreeWidgetItem* row(int k) const { return k >= 0 && k < m_oRows.size() ? m_oRows.at(k) : nullptr; }
    // Whether status row k shows "On".
    bool bStatusOn(int k) const;

    void vShowStatus(const ZarkoBeamStates& states);
    // Every status row "Off" (offline).
    void vShowStatusOff();
    // The output byte of the check boxes; each output row's state column says "On" or "Off".
    int nOutputValue();
    void vSetExpanded(bool expanded);
    // The texts in the current language; captions: the categories' captions in that language.
    void vRetranslate(const Categories& captions = Categories());

signals:
    // An output row was clicked: the byte the check boxes now give.
    void outputsChanged(int value);

private:
    void vOnClicked(QTreeWidgetItem* item, int column);
    void vSetStatus(int k, bool on);

    QTreeWidget* m_poTree = nullptr;
    QTreeWidgetItem* m_poDeviceToMaster = nullptr;
    QTreeWidgetItem* m_poMasterToDevice = nullptr;
    QVector<QTreeWidgetItem*> m_oRows;
};

} // namespace Core
} // namespace CorvelSensorPlugin
