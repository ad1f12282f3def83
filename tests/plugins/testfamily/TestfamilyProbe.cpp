// Serial probe of the test family: recognises an IO-Link master that answers the connection
// check with four bytes and reports the first catalogue sensor with a group on that port.
#include "morlix/AbstractDevice.h"
#include "morlix/PortSettings.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/SensorCatalogue.h"
#include "plugins/framework/SensorWindowBase.h"
#include "utils/platform/Pause.h"

#include <QElapsedTimer>

extern "C" Q_DECL_EXPORT Morlix::SensorBasic* scanForSensor(AppCore::Communication::AbstractDevice* device)
{
    using namespace CorvelSensorPlugin::Core;
    if (!device)
        return nullptr;
    Morlix::PortSettings settings;
    if (const Morlix::PortSettings* current = device->poPortSettings())
        settings = *current;
    settings.nBaudRate = 115200;
    device->vSetPortSettings(settings);
    if (!device->bOpen())
        return nullptr;
    device->oReadBytes();
    device->nWriteData(SensorWindowBase::oConnectionCheckFrame());
    QByteArray answer;
    QElapsedTimer timer;
    timer.start();
    // The answer time-out is not scaled; the polling interval is.
    while (answer.size() < 4 && timer.elapsed() < 1000) {
        answer += device->oReadBytes();
        if (answer.size() < 4)
            Utils::Platform::Pause::sleep(10);
    }
    answer += device->oReadBytes();
    device->vClose();
    if (answer.size() != 4)
        return nullptr;
    for (const Morlix::SensorBasic& sensor : oReadSensorList()) {
        if (sensor.group() != 0) {
            auto* found = new Morlix::SensorBasic(sensor);
            found->setComPort(settings.oPortName.toStdString());
            return found;
        }
    }
    return nullptr;
}
