#pragma once

#include "plugins/framework-alt/serial/SecondBuildSerialWindow.h"

namespace CorvelSensorPlugin {
namespace Core {

// The family's window on the second build's serial window: temperature sensors that listen at
// 38400 Bd only (the version request up to twelve times), without an output choice; the poll asks
// for the temperature four times, then for the outputs' state, which the two LEDs show.
class SensorWindow : public SecondBuildSerialWindow
{
    Q_OBJECT
public:
    explicit SensorWindow(const Morlix::SensorBasic& sensor, QWidget* parent = nullptr);
    ~SensorWindow() override;

    // The measured temperature is read from the status (else the one the sensor reports beside it).
    bool bReadsMeasuredTemperature() const { return m_bReadTemp; }
    void vSetReadsMeasuredTemperature(bool on) { m_bReadTemp = on; }

    // The output LEDs from the output bits (bit 0 output 1, bit 1 output 2): lit for a set bit, or
    // for a cleared one when the output's type is not the first; off while not connected.
    void updateLeds(int bits);

protected:
    std::vector<int> oIdentificationRates() const override;
    int nVersionWaitMs() const override { return 500; }
    bool bOffersOutputChoice() const override { return false; }
    int nPollIntervalMs() const override { return 65; }
    int nPollMissesAllowed() const override { return 60; }
    void vIdentified(const AsciiAnswer& answer) override;
    // The temperature four times, every fifth poll the output state instead.
    SessionExchange::Reply oPollOnce() override;

private:
    int nTreeInt(const char* id) const;

    int m_nStatusQueryCount = 0;
    bool m_bReadTemp = true;
};

} // namespace Core
} // namespace CorvelSensorPlugin
