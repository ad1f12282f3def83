#pragma once

#include "plugins/framework/serial/SerialSensorWindow.h"

#include <QVariant>

class QAction;
class QToolBar;

namespace Utils {
class ConnectionStatus;
class ValueOverTime;
}

namespace CorvelSensorPlugin {
namespace Core {

class ColourToolDock;

// The colour sensor window of the family: its form (ten actions on five tool bars, the chart
// area, the property tree and colour tool docks, the connection state in the status bar) on the
// serial window base. It starts offline, its sensor operations, chart and temperature bars
// disabled and the colour tool hidden.
class SensorWindow : public SerialSensorWindow
{
    Q_OBJECT
public:
    explicit SensorWindow(const Morlix::SensorBasic& sensor, QWidget* parent = nullptr);
    ~SensorWindow() override;

    // Presentation mode hides the property tree and the colour tool.
    void vSensorUpdate(QVariant on) override;

    ColourToolDock* colourDock() const { return m_poColourDock; }

public slots:
    void vOpenManual();
    // Chart data arrived: the chart tool bar is enabled.
    void updateChart();
    void vSetData(const Utils::ValueOverTime& value);
    void vExportChartData();
    void vPrintDocument();

protected:
    void changeEvent(QEvent* event) override;

private:
    void vCreateForm();
    void vRetranslate();
    QAction* poAction(const char* name, const char* icon);
    QToolBar* poToolBar(const char* name, Qt::ToolBarAreas areas);

    QToolBar* m_poFileBar = nullptr;
    QToolBar* m_poOperationsBar = nullptr;
    QToolBar* m_poChartBar = nullptr;
    QToolBar* m_poConnectionBar = nullptr;
    QToolBar* m_poTemperatureBar = nullptr;
    QAction* m_poOpenSettings = nullptr;
    QAction* m_poSaveSettings = nullptr;
    QAction* m_poExportChartData = nullptr;
    QAction* m_poSettings = nullptr;
    QAction* m_poTemperature = nullptr;
    QAction* m_poDefaultSettings = nullptr;
    QAction* m_poLiveData = nullptr;
    QAction* m_poClearHistory = nullptr;
    QAction* m_poPrintChart = nullptr;
    QAction* m_poExportChart = nullptr;
    ColourToolDock* m_poColourDock = nullptr;
    Utils::ConnectionStatus* m_poConnectionStatus = nullptr;
};

} // namespace Core
} // namespace CorvelSensorPlugin
