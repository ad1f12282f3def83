#pragma once

#include "plugins/framework/SensorWindowBase.h"
#include "plugins/framework/iolink/IoLinkExchange.h"
#include "plugins/framework/iolink/IoLinkParameters.h"
#include "plugins/framework/iolink/IoLinkWindowTransport.h"

namespace CorvelSensorPlugin {
namespace Core {

// The test family's sensor window: the framework's window with the catalogue categories and a
// connection check as its whole connect path. Edits go to the sensor through the IO-Link kit's
// write path with the kit's plain conversions and the family's scales.
class SensorWindow : public SensorWindowBase, private IoLinkParameters::Host
{
    Q_OBJECT
public:
    explicit SensorWindow(const Morlix::SensorBasic& sensor);
    ~SensorWindow() override;

    // The family's pace: a master that reports a refused write in its write result only.
    static IoLinkSchedule oSchedule();
    // The declared scale of a fractional parameter (device number x scale); 0 for none.
    static double dScale(const QString& id);

public slots:
    void sendDelayValue() override;

private:
    bool bDeviceNumber(QtProperty* property, const QVariant& value, qint64* number, QString* error) override;
    bool bReadParameter(const QString& id) override;
    void vSetPropertyValue(QtProperty* property, const QVariant& value) override;
    void vReportWriteProblem(const QString& text) override;

    IoLinkWindowTransport m_oTransport;
    IoLinkParameters m_oParameters;
};

} // namespace Core
} // namespace CorvelSensorPlugin
