#pragma once

#include <QObject>
#include <QStringList>
#include <QVector>
#include <boost/property_tree/ptree.hpp>

class QDockWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace CorvelSensorPlugin {
namespace Core {

class CMyDelegate;

// What the light curtain shows of itself: the beam view (one row per beam between two margin
// rows above and below, red while interrupted) and the process-data dock with the output, input,
// process and device-state rows the catalogue's "guiCategory" lists. Row 19 of the process data
// is the device-state text, row 20 the signal icon; rows 0 to 18 take the process values.
class BrenaDeviceView : public QObject
{
    Q_OBJECT
public:
    enum { BeamMarginTop = 3, StateRow = 19, SignalRow = 20 };

    explicit BrenaDeviceView(QWidget* window);

    QWidget* poBeamWidget() const { return m_poBeamWidget; }
    QTreeWidget* poBeamTree() const { return m_poBeamTree; }
    QDockWidget* poProcessDock() const { return m_poProcessDock; }
    QTreeWidget* poProcessTree() const { return m_poProcessTree; }
    const QList<QTreeWidgetItem*>& processRows() const { return m_oProcessRows; }

    // n + 5 rows; beam k in row n + 3 - k; all beams red until a status tells otherwise.
    void vBuildBeamRows(int count);
    int nBeamCount() const { return m_nBeamCount; }
    // Beam 1 first; a beam list of another size changes nothing.
    void vSetBeams(const QVector<bool>& clear);
    bool bBeamClear(int beam) const;
    // The rows of the catalogue node "guiCategory.default" whose id begins with 0 (output), 1
    // (input), n (process data) or 2 (device state); other entries make no row.
    void vBuildProcessRows(const boost::property_tree::ptree& catalogue, const std::string& language);
    // The captions of the rows and groups again, in the language (after a language change).
    void vRetranslate(const boost::property_tree::ptree& catalogue, const std::string& language);
    // "Process data" stays expanded; the output, input and device-state groups follow expanded
    // (presentation mode collapses them).
    void vSetGroupsExpanded(bool expanded);
    QTreeWidgetItem* poGroup(int group) const { return m_oGroups.value(group); }
    QTreeWidgetItem* poRow(int row) const;
    void vSetProcessValues(const QStringList& values);
    // The process, output and input groups and the signal row: a simple device has none.
    void vSetDetailRowsVisible(bool visible);
    // A caption "a;b" of a process-data row shows a for type 0 and b for any other type.
    void vSetProcessDataType(int type);
    void vSetStateText(const QString& text);
    QString oStateText() const;
    // 0 (no signal) to 4 (high).
    void vSetSignalLevel(int level);
    int nSignalLevel() const { return m_nSignalLevel; }
    static QString oSignalIcon(int level);

    enum Group { DeviceStateGroup, ProcessGroup, OutputGroup, InputGroup };

private:
    // The group of a catalogue category by the first character of its id; null for none.
    QTreeWidgetItem* poGroupOf(const QString& id) const;

    QWidget* m_poBeamWidget;
    QTreeWidget* m_poBeamTree;
    CMyDelegate* m_poBeamDelegate;
    QDockWidget* m_poProcessDock;
    QTreeWidget* m_poProcessTree;
    QList<QTreeWidgetItem*> m_oBeamRows;
    QList<QTreeWidgetItem*> m_oProcessRows;
    QList<QTreeWidgetItem*> m_oGroups;
    int m_nBeamCount = 0;
    int m_nSignalLevel = 0;
    int m_nProcessDataType = 0;
};

} // namespace Core
} // namespace CorvelSensorPlugin
