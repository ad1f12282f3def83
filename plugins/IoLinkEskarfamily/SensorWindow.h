#pragma once

#include "plugins/framework/chartwindow/ChartSensorWindow.h"

#include <QString>
#include <vector>

namespace CorvelSensorPlugin {
namespace Core {

// The Eskar sensor window: the chart window with the Distance (0) and Signal (1) charts of a
// laser distance sensor, its measuring-range limits and its parameter rules.
class SensorWindow : public ChartSensorWindow
{
    Q_OBJECT
public:
    explicit SensorWindow(const Morlix::SensorBasic& sensor);
    ~SensorWindow() override;

    double dMaximumRange() const { return m_dMaximumRange; }
    double dMinimumRange() const { return m_dMinimumRange; }

    void vSetThresholdsReadOnly(bool readOnly);

public slots:
    // The calibration protocol: the linearity deviation over the model's measuring range, handed
    // to the PDF writer (which asks for the file).
    void vPrintDocument();
    void refreshPDF();

public:
    void prepareForDelayChange(QtProperty* property, const QVariant& value) override;

protected slots:
    void resetIndependentPlotSlot(int chart) override;
    void vZommResetForNoiseLine();

protected:
    void vSetChartTitles() override;
    void vTreeLoaded() override;
    void vWriteChartThreshold(unsigned int chart, unsigned int index, double value) override;
    void vUpdateCalibrationAction();

    void vSetCoupledRanges();

    double m_dMaximumRange = 1010.0;
    double m_dMinimumRange = 50.0;
    bool m_bRestartLiveData = false;
    QString m_oModelCode;            // three characters of the product name; empty until identified
    std::vector<short> m_oLinearity; // start, end, step (mm), then one deviation (um) per position
    QString m_oSerialNumber;
    QString m_oSensorNumber;
};

} // namespace Core
} // namespace CorvelSensorPlugin
