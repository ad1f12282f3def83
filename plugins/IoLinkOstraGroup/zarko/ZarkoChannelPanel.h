#pragma once

#include <QWidget>

class QTreeWidget;
class QTreeWidgetItem;

namespace CorvelSensorPlugin {
namespace Core {

class ZarkoBeamStates;
class ZarkoLampDelegate;

// The central widget of the Zarko window: a tree of 17 rows and 10 columns. Row 0 names the
// channels ("CH 1" .. "CH 9"), row 1 is empty, rows 2 to 16 are the modules 1 to 15 with one lamp
// per beam, yellow while the beam's bit is set and grey otherwise. Only the rows of the modules
// the device has are enabled, and only the lamps of the beams it has change.
class ZarkoChannelPanel : public QWidget
{
    Q_OBJECT
public:
    enum { Rows = 17, Columns = 10, LitRole = Qt::UserRole + 1 };

    explicit ZarkoChannelPanel(QWidget* parent = nullptr);

    QTreeWidget* tree() const { return m_poTree; }
    QTreeWidgetItem* row(int row) const;
    // Whether the lamp at row/column shows a set beam.
    bool bLit(int row, int column) const;

    // The lamps of beams 0 .. beamCount - 1 (at most the 135 that have lamps).
    void vShowBeams(const ZarkoBeamStates& states, int beamCount);
    // Every lamp grey; the rows of modules 1 .. modules enabled (none outside 1..15).
    void vEnableModules(int modules);
    // Every lamp grey and every module row enabled (offline).
    void vReset();
    void vRetranslate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void vSetLamp(int row, int column, bool lit);
    // The channels' columns share the room beside the captions, none narrower than its caption
    // or its lamps (a narrower panel scrolls sideways).
    void vSplitChannels();

    int m_nChannelWidth = 0;

    QTreeWidget* m_poTree = nullptr;
    ZarkoLampDelegate* m_poDelegate = nullptr;
};

} // namespace Core
} // namespace CorvelSensorPlugin
