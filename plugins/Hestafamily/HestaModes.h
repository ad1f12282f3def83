#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace CorvelSensorPlugin {
namespace Core {

class SensorWindow;

// The sensor mode of the colour window (0, 1 or 2) and what the operation mode changes: the chart
// page in the first tab's place, the channel windows and the last two windows' presence, the
// custom window sizes' limit, the output parameters shown and the chart and page titles. It holds
// the sensor mode and the page the mode showed last; the window owns it.
class HestaModes : public QObject
{
    Q_OBJECT
public:
    explicit HestaModes(SensorWindow* window);
    ~HestaModes() override;

    // The sensor mode (0, 1 or 2, from "0M0" or from the tree's operation mode).
    int nSensorMode() const { return m_nSensorMode; }
    void vSetSensorMode(int mode) { m_nSensorMode = mode; }

    // The sensor mode from the tree's operation mode, and what the mode changes: the chart pages,
    // the channel windows (hidden in the colour-values mode), the last two windows' presence, the
    // custom window sizes' limit, the output parameters shown and the chart titles.
    void vApplyOperationMode();
    // The colour charts' titles by the operation mode.
    void vUpdateChartTitles();
    // The operation mode's titles: the colour page's and the colour charts'.
    void vApplyModeTitles();
    // The chart page the expert menu and the operation mode call for in the first tab's place
    // (nothing while a connection's first read or write runs).
    void vUpdateColorToolTabs();
    // After a factory reset of a newer sensor: the colour chart page replaces the first tab.
    void vShowColourPageAfterReset();

private:
    // The page of the mode shown: the HSL Simple page added, or a catalogue page (titled title)
    // with the HSL Simple page taken out; every catalogue page stays a tab.
    void vShowModePage(QWidget* page, const QString& title);
    // The mode's title on the colour page (the last catalogue page).
    void vSetModePageTitle(const QString& title);
    QWidget* poColourPage() const;

    SensorWindow& m_oWindow;
    int m_nSensorMode = 0;
    // The simple colour mode's page last put in the first tab's place by the operation mode: 0 the
    // HSL Simple page (expert menu off), 1 the colour page (on), -1 none since another mode.
    int m_nPageMode = -1;
};

} // namespace Core
} // namespace CorvelSensorPlugin
