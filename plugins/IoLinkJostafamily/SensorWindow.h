#pragma once

#include "plugins/framework/iolink/IoLinkChartWindow.h"

#include <QString>
#include <QVector>

namespace CorvelSensorPlugin {
namespace Core {

// The Josta sensor window: the kit's IO-Link chart window with the colour shell (the channel
// selector in the process-data dock, "PC -> Sensor" leaving the live data off) and the colour
// sensor's parameters: colour triples per channel, the simulation triple, the test outputs, the
// pin functions and the parameterisation bit (JostaCodec). It identifies the sensor by the first
// four characters of its product name and keeps its geometry in the family's INI file when it
// goes.
class SensorWindow : public IoLinkChartWindow
{
    Q_OBJECT
public:
    explicit SensorWindow(const Morlix::SensorBasic& sensor);
    ~SensorWindow() override;

    static IoLinkSchedule oSchedule();
    static Policy oJostaPolicy();

    ChartSettingsFile::Profile oSettingsProfile() override;
    // "SensorRestart" asks as the factory-defaults action does; other edits go the kit's way.
    void prepareForDelayChange(QtProperty* property, const QVariant& value) override;

    // The parameterisation register and the colour space (0 RGB, 1 HSL) as last read or written.
    int nParameterization() const { return m_nParameterization; }
    int nColorMode() const { return m_nColorMode; }
    // The product name the sensor reported last.
    const QString& oProductName() const { return m_oProductName; }
    // The channel chosen in the process-data dock's selector: 1 to 8.
    int nChannel() const { return m_nChannel; }

protected:
    ChartProfile oChartProfile() const override;
    int nPropertyDockMinimumWidth() const override { return 340; }

    IoLinkQueryCycle::Request oNextRequest() override;
    bool bAnswerFits(const QByteArray& answer) const override;
    void vTakeAnswer(const QByteArray&) override {}

    bool bIdentifySensor() override;
    double dScale(const QString& id) const override;
    int nExtraPolls(const QString& id) const override;
    bool bReadByReadAll(const QString& id) const override;
    bool bWrittenByWriteAll(const QString& id) const override;
    bool bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                      const IoLinkAnswer::Fetched& fetched) override;
    bool bDeviceNumber(QtProperty* property, const QVariant& value, qint64* number, QString* error) override;
    std::string oWriteFrame(QtProperty* property, const QVariant& value, const IoLinkFrame::Address& address,
                            QString* error) override;
    void vDockSelectorChosen(int index) override;
    // Offline, the identification texts show "-".
    void vWentOffline() override;
    // The register and the colour space follow what the sensor confirmed.
    void vAfterWrite(QtProperty* property, qint64 number) override;

private:
    // The tree's value of id, with value standing in for edited's own.
    int nTreeValue(const QString& id, QtProperty* edited, const QVariant& value) const;
    // Sets the entries of a parameter the window decoded (and keeps them as the sensor's).
    void vTake(const QString& id, const QVariant& value);

    QString m_oProductName;
    int m_nParameterization = 0;
    int m_nColorMode = 0;
    int m_nChannel = 1;
};

} // namespace Core
} // namespace CorvelSensorPlugin
