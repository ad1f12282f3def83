// Test tooling for the Eskar window: the shared sensor-window bench with the simulated Eskar
// sensor, and the window with the direction dialog answered "Sensor -> PC". Shared by the Eskar
// device tests and the benchmark.
#pragma once

#include "SensorWindow.h"
#include "SensorWindowBench.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/generic/GenericChart.h"

#include <QComboBox>
#include <QTest>
#include <QTreeWidgetItem>

namespace EskarTest {

using AppCore::Communication::CommunicationThread;
using CorvelSensorPlugin::Core::SensorWindow;

// The window with the direction dialog answered "Sensor -> PC" (1), or `nDirection`.
class DeviceWindow : public SensorWindow
{
public:
    explicit DeviceWindow(const Morlix::SensorBasic& sensor)
        : SensorWindow(sensor)
    {
    }
    int nAskConnectionDirection() override { return nDirection; }
    int nDirection = 1;
    int nQuerySelector() const { return m_oSchedule.nSelector(); }
    void vSetQuerySelector(int value) { m_oSchedule.vSetSelector(value); }
    // What the direction dialog the window shows its users offers.
    bool bOffersPcToSensorToUser() const { return bOffersPcToSensor(); }
    // No further process-data query; true once the one in flight (if any) has finished.
    bool bStopQuery()
    {
        vSetShowsLiveData(false);
        queryCycle()->vStop();
        return QTest::qWaitFor([this]() { return !queryCycle()->bInFlight(); }, 5000);
    }
    bool bQueryInFlight() const { return queryCycle()->bInFlight(); }
    // Whether an edit of id waits for the send delay; the session that holds the edits.
    bool bEditWaits(const QString& id) const { return bChangePending(id); }
    CorvelSensorPlugin::Core::DeviceSession* session() { return poSession(); }
};

Morlix::SensorBasic eskarSensor()
{
    Morlix::SensorBasic sensor;
    sensor.setName("ESL 320-M12");
    return sensor;
}

// The simulated Eskar sensor with the program's channel and the window on it.
struct Bench : SensorWindowBench<DeviceWindow>
{
    bool bStart(const QStringList& commands = QStringList())
    {
        return SensorWindowBench::bStart(QStringLiteral("kalvio-sim-iolink"), QStringLiteral("eskar-laser.json"),
                                         commands, [] { return new DeviceWindow(eskarSensor()); });
    }
    // Connects "Sensor -> PC". With settle, also waits for the end of the connect phase (the
    // progress dialog's run), after which the live data starts and edits are written.
    void vConnect(bool settle = true)
    {
        window->data()->poPortCombo->setCurrentIndex(2);
        QMetaObject::invokeMethod(window.get(), "actionConnectSensor", Q_ARG(int, 2));
        if (settle)
            (void)bRunUntil([this]() { return !window->bConnectPhase(); }, 30000);
    }
    QString row(int position, int column) const
    {
        QTreeWidgetItem* item = window->poProcessDataItem(position);
        return item ? item->text(column) : QStringLiteral("<no row>");
    }
    double lastChartValue() const
    {
        const Utils::ValueOverTime* values = window->chart()->getData(0);
        return values && values->size() > 0 ? values->oLast().y() : -1.0;
    }
};

} // namespace EskarTest
