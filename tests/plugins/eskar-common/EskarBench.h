// Test tooling for the Eskar window: the simulated Eskar sensor on a pseudo-terminal, a channel
// of the program open on it and a window using that channel, with the direction dialog answered
// "Sensor -> PC". Shared by the Eskar device tests and the benchmark.
#pragma once

#include "SensorWindow.h"
#include "SimProcess.h"
#include "SimChannel.h"
#include "app/communication/CommunicationThread.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/ValueOverTime.h"
#include "utils/charts/generic/GenericChart.h"

#include <QComboBox>
#include <QTest>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QTreeWidgetItem>
#include <memory>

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
        m_bLiveData = false;
        m_poQueryTimer->stop();
        return QTest::qWaitFor([this]() { return m_nQueryIdentifier == 0; }, 5000);
    }
};

Morlix::SensorBasic eskarSensor()
{
    Morlix::SensorBasic sensor;
    sensor.setName("ESL 320-M12");
    return sensor;
}

// The simulator, a channel open on its pseudo-terminal and a window using that channel.
struct Bench
{
    SimProcess process;
    std::unique_ptr<CommunicationThread> channel;
    std::unique_ptr<DeviceWindow> window;

    bool bStart(const QStringList& commands = QStringList())
    {
        if (!process.bStart(QStringLiteral("kalvio-sim-iolink"),
                            {"--device", SimProcess::oDeviceFile("eskar-laser.json")}))
            return false;
        for (const QString& command : commands) {
            if (!bCommand(command.toLatin1()))
                return false;
        }
        channel = poOpenSimChannel(process.oFirstLine());
        if (!channel)
            return false;
        window.reset(new DeviceWindow(eskarSensor()));
        // What the device manager does once the window has picked the port.
        window->vSetChannel(channel.get());
        window->updateComPortList({process.oFirstLine()});
        return true;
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
    // Runs the event loop until done() holds or timeoutMs have passed; done()'s last result.
    // (QTest::qWait and QTRY pause 10 ms between their passes, which stretches the window's
    // 1 ms progress steps of the scaled tests tenfold.)
    template <typename Done>
    static bool bRunUntil(Done done, int timeoutMs)
    {
        QEventLoop loop;
        QTimer check;
        QElapsedTimer clock;
        clock.start();
        QObject::connect(&check, &QTimer::timeout, &loop, [&]() {
            if (done() || clock.elapsed() > timeoutMs)
                loop.quit();
        });
        check.start(1);
        if (!done())
            loop.exec();
        return done();
    }
    bool bCommand(const QByteArray& line)
    {
        process.vWrite(line);
        return process.bWaitForLine(QStringLiteral("CMD %1 OK").arg(QString::fromLatin1(line)));
    }
    QtProperty* property(const char* id) const
    {
        return window->poFindSubProperty(window->data()->poRootProperty, id);
    }
    double doubleValue(const char* id) const { return window->data()->poDoubleManager->value(property(id)); }
    QString row(int position, int column) const
    {
        QTreeWidgetItem* item = window->poProcessDataItem(position);
        return item ? item->text(column) : QStringLiteral("<no row>");
    }
    // The write frames the sensor received: count byte and the bytes from the command on (the
    // check octet left out).
    QStringList writes()
    {
        QStringList frames;
        for (const QString& line : process.oLines(QStringLiteral("RX "))) {
            QStringList bytes = line.split(QLatin1Char(' '));
            if (bytes.size() < 5 || bytes.at(3) != QLatin1String("24") || bytes.last() != QLatin1String("OK"))
                continue;
            bytes.removeLast();
            bytes.removeAt(2);
            bytes.removeFirst();
            frames << bytes.join(QLatin1Char(' '));
        }
        return frames;
    }
    // An edit as the user makes it: through the manager with the value handlers connected.
    void vEdit(const char* id, double value) { window->data()->poDoubleManager->setValue(property(id), value); }
    // Editing limits widened for a test (no edit).
    void vSetRange(const char* id, double minimum, double maximum)
    {
        window->enableTreeDataHandling(false);
        window->data()->poDoubleManager->setRange(property(id), minimum, maximum);
        window->enableTreeDataHandling(true);
    }
    double lastChartValue() const
    {
        const Utils::ValueOverTime* values = window->chart()->getData(0);
        return values && values->size() > 0 ? values->oLast().y() : -1.0;
    }
    ~Bench()
    {
        window.reset();
        channel.reset();
        process.vWrite("quit");
    }
};

} // namespace EskarTest
