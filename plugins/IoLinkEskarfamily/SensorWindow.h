#pragma once

#include "plugins/IoLinkEskarfamily/protocol/EskarExchange.h"
#include "plugins/IoLinkEskarfamily/protocol/EskarModelOptions.h"
#include "plugins/IoLinkEskarfamily/protocol/EskarQuerySchedule.h"
#include "plugins/framework/chartwindow/ChartSensorWindow.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>
#include <vector>

class QTimer;

namespace CorvelSensorPlugin {
namespace Core {

// The Eskar sensor window: the chart window with the Distance (0) and Signal (1) charts of a
// laser distance sensor, its measuring-range limits and its parameter rules. Connected, it
// identifies the model, reads its calibration table and parameters through EskarExchange (for
// which it is the transport) and polls the process data every 55 ms on the query schedule.
class SensorWindow : public ChartSensorWindow, private EskarExchange::Transport
{
    Q_OBJECT
public:
    explicit SensorWindow(const Morlix::SensorBasic& sensor);
    ~SensorWindow() override;

    double dMaximumRange() const { return m_dMaximumRange; }
    double dMinimumRange() const { return m_dMinimumRange; }

    void vSetThresholdsReadOnly(bool readOnly);

    // Request operations of the window (the transport of EskarExchange).
    bool bSendFrame(const std::string& frame, bool showUi) override;
    QByteArray oSendFrameAndRead(const std::string& frame, const std::string& answerPattern) override;
    bool bSendAndWait(const std::string& frame, double timeoutMs, QByteArray* answer) override;

    // Connection: the check (5 attempts), the identity (10 attempts), the model options and the
    // calibration table. False (after the warning) when the sensor does not answer or match.
    bool bConnectToSensor();
    bool bIdentifySensor();
    void vReadCalibrationTable();
    void vApplySensorRanges();

    // Reads one parameter into its property; false when the read gave no usable answer (the
    // property then keeps its value).
    bool bReadParameter(const QString& id, bool showUi);
    // Every parameter of the address map, the retries, then the editing limits of the model.
    void vReadAllParameters();

    const QString& oProductName() const { return m_oProductName; }
    const QString& oModelCode() const { return m_oModelCode; }
    const QVector<double>& oCalibrationTable() const { return m_oCalibrationTable; }
    const EskarModelOptions::Options& oModelOptions() const { return m_oOptions; }
    bool bLiveData() const { return m_bLiveData; }

public slots:
    // The calibration protocol: the linearity deviation over the model's measuring range, handed
    // to the PDF writer (which asks for the file).
    void vPrintDocument();
    void refreshPDF();

    // The query timer's slot and the query cycle (0 starts a query, any other value is a
    // finished request of the channel).
    void queryChartData();
    void queryStatusData(unsigned int index);
    void enableStatusChecking(bool on);
    void actionEnableLiveData();
    // Writes the edits of the last send delay, each in its own write frame, in write mode only.
    void sendDelayValue() override;

public:
    void prepareForDelayChange(QtProperty* property, const QVariant& value) override;
    void vAutoConnect(QString port) override;

protected slots:
    void resetIndependentPlotSlot(int chart) override;
    void vZommResetForNoiseLine();

protected:
    void vSetChartTitles() override;
    void vTreeLoaded() override;
    void vWriteChartThreshold(unsigned int chart, unsigned int index, double value) override;
    void vUpdateCalibrationAction();

    void vSetCoupledRanges();

    bool bConnectSensor() override;
    bool bReadAllFromSensor() override;

    // One edit to the sensor: converted into the device's units, checked against its frame
    // width and written; a value refused (here or by the sensor) is reported and read back.
    void vWriteParameter(QtProperty* property, const QVariant& value);
    // The number the sensor stores for value of property; false for properties that carry no value.
    bool bDeviceValue(QtProperty* property, const QVariant& value, qint64* number) const;

    void vShowProcessData(const QString& hex);
    void vShowExposureTime(const QString& hex);
    void vShowSignalProfile(const QString& hex);
    // Offline: the framework's disconnect plus the window's own state (timer, linearity record).
    void vGoOffline();
    void vStartLiveData();
    void vWarnNoMatch();

    // == Output and pin-function rules, simulation settings ==

    // == Write-all, factory reset, tags and check states ==

    // == Teach read-back and window commands ==

    // == Settings files ==

    // == Progress dialog and process-data output byte ==

    // Parameter transactions stop the query cycle so that no poll slips between a read request
    // and its fetch; the cycle goes on when the last one ends.
    class QuerySuspension
    {
    public:
        explicit QuerySuspension(SensorWindow* window);
        ~QuerySuspension();

    private:
        SensorWindow* m_poWindow;
    };

    double m_dMaximumRange = 1010.0;
    double m_dMinimumRange = 50.0;
    bool m_bRestartLiveData = false;
    QString m_oModelCode;            // three characters of the product name; empty until identified
    std::vector<short> m_oLinearity; // start, end, step (mm), then one deviation (um) per position
    QString m_oSerialNumber;
    QString m_oSensorNumber;

    QString m_oProductName;
    QString m_oExpectedIdentifier;
    QVector<double> m_oCalibrationTable;
    EskarModelOptions::Options m_oOptions;
    EskarQuerySchedule m_oSchedule;
    QStringList m_oRetryList;
    bool m_bReadStrings = false;

    QTimer* m_poQueryTimer = nullptr;
    bool m_bLiveData = false;
    bool m_bStatusChecking = false;
    int m_nQuerySuspended = 0;
    int m_nQueryRetries = 2;
    unsigned int m_nQueryIdentifier = 0;
    std::unique_ptr<Morlix::CommunicationInterface::DataFrame> m_poQueryFrame;
    QMetaObject::Connection m_oQueryConnection;
};

} // namespace Core
} // namespace CorvelSensorPlugin
